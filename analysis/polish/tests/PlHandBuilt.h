// Utterances of the late steps built by hand: words with the codes the
// look-up would give and groups with the values the earlier steps would
// leave, so that a step is tried on exactly the situation it reads, in any
// source and target language (the fixture set is Polish-Spanish only).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "analysis/polish/tests/PlFixture.h"

namespace pl_test {

struct THand : TPlText {
    explicit THand(TLanguageId source = LangPolish, TLanguageId target = LangSpanish)
        : TPlText(nullptr, source, target) {}

    // Adds the words (UTF-8; Russian in the internal Latin form) with their
    // codes (0: the word's own, as looked up) and fills the code sets.
    void Build(const std::vector<std::pair<const char*, int>>& words) {
        for (const auto& [text, code] : words) {
            Add({text});
            if (code > 0) W(Words().WordCount() - 1).SetPosCode(code);
        }
        U().InitCodeSets();
    }
    // Words first..last become one group of kind (0 nominal, 1 verbal).
    TCustomWypGrupa& Group(int first, int last, int kind, int type = 0, const char* cases = "") {
        TCustomWypGrupa& g = Words().GetGroup(Words().AddGroup(first, kind));
        g.SetLast(last);
        g.Type = static_cast<std::uint8_t>(type);
        g.Cases = cases;
        return g;
    }
    TCustomWypGrupa& G(int i) { return U().GroupOf(i); }
};

} // namespace pl_test
