// Utterances of the further-target rules (English, German, Italian, French
// and Russian), built word by word: the fixture set is Polish-Spanish, so
// with another target nothing is looked up and every code, class, group and
// base translation a rule reads is set by hand.
#pragma once

#include <initializer_list>
#include <string>

#include "analysis/polish/tests/PlHandBuilt.h"

namespace pl_test {

struct TTargetText : THand {
    explicit TTargetText(TLanguageId target, TLanguageId source = LangPolish) : THand(source, target) {
        U().InitCodeSets();
    }

    // Appends a word (UTF-8) with its code, class and base translation
    // (none when empty); its lemma is its text. Answers its index.
    int Word(const char* text, int code = -1, TWordClassId wordClass = PosUnknown, const std::string& translation = "") {
        Add({text});
        const int i = Words().WordCount() - 1;
        TWypSlowoPl& w = W(i);
        // What a look-up in the fixture set (Spanish target) found goes.
        w.Text = Pl(text);
        w.Readings.Clear();
        w.Features = TFeatureSet();
        w.PosCode = code;
        w.WordClass = wordClass;
        w.Lemma = w.Text;
        w.Translatable = 1;
        w.OutputOn = 1;
        w.FixedText = translation;
        return i;
    }
    // A reading so that the word counts as one with readings.
    void Reading(int i, int code) { engine_test::AddTestReading(W(i), W(i).Lemma, code); }
};

} // namespace pl_test
