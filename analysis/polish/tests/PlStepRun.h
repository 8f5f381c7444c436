// Runs the Polish-source analysis of one utterance through the driver and
// stops it right after a named step, so that a test sees the words and
// groups exactly as that step left them.
#pragma once

#include <string>
#include <vector>

#include "analysis/polish/tests/PlFixture.h"
#include "platform/core/BaseThread.h"

namespace pl_test {

struct TPlRun {
    // A worker that never runs; the steps poll its stop request.
    class TIdle : public TBaseThread {
      protected:
        void Execute() override {}
    };

    explicit TPlRun(TLanguageId source = LangPolish, TLanguageId target = LangSpanish)
        : Text(&Worker, source, target) {}

    // Adds the tokens and analyses them up to and including step.
    void Through(const std::vector<const char*>& tokens, const std::string& step) {
        for (const char* t : tokens) Text.Add({t});
        U().StepObserver = [this, step](std::string_view name) {
            if (name == step) Worker.Terminate();
        };
        U().Analyse(0);
    }
    TWypowiedzeniePl& U() { return Text.U(); }
    TWypSlowoPl& W(int i) { return Text.W(i); }
    TCustomWypGrupa& G(int i) { return U().GroupOf(i); }

    TIdle Worker;
    TPlText Text;
};

} // namespace pl_test
