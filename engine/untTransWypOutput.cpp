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

std::string TCustomWypSlowo::FullText() const {
    TPrzedPo& around = Words->GetPrzedPo(IndexInList());
    return around.Before + BeforeText + BeforeText2 + OutputText + AfterText2 + AfterText + around.After;
}

std::string TCustomWypSlowo::CandidateFullText(int i) const {
    TPrzedPo& around = Words->GetPrzedPo(IndexInList());
    return around.Before + BeforeText + BeforeText2 + Candidates.Get(i).TargetText() + AfterText2 + AfterText +
           around.After;
}

void TCustomWypowiedzenie::ConvertUnits() {}

void TCustomWypowiedzenie::ApplyTargetRules() {}
