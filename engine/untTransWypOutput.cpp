// The output of a word, unit conversion in text and the rules of the target
// language.
//
// Until they are built: a word writes its first candidate, its fixed text,
// or its own text untranslated; no target rule runs.
#include "engine/untTransWypTypy.h"

void TCustomWypSlowo::CacheOutput() {
    OutputLang = TargetLang;
    if (!OutputOn) {
        OutputText.clear();
        return;
    }
    if (Translatable && Candidates.Count() > 0) {
        OutputText = Candidates.Get(0).TargetText();
        return;
    }
    if (Translatable && !FixedText.empty()) {
        OutputText = BaseTranslation();
        return;
    }
    OutputText = Text;
    OutputLang = SourceLang;
}

std::string TCustomWypSlowo::FullText() const { return BeforeText + OutputText + AfterText; }

std::string TCustomWypSlowo::CandidateFullText(int i) const {
    return BeforeText + Candidates.Get(i).TargetText() + AfterText;
}

void TCustomWypowiedzenie::ConvertUnits() {}

void TCustomWypowiedzenie::ApplyTargetRules() {}
