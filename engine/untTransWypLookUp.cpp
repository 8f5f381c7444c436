// Look-up, reading choice, meaning selection, candidates and sense queries
// of a word.
//
// Until they are built: a look-up finds nothing, so every word is unknown
// and is written as it stands.
#include "engine/untTransWypTypy.h"

bool TCustomWypSlowo::LookUp(std::string_view form, bool relaxed, bool noPreparation) {
    (void)form;
    (void)relaxed;
    (void)noPreparation;
    return Readings.Count() > 0;
}

void TCustomWypSlowo::ChooseSubRecord() {}
void TCustomWypSlowo::CollectSenses() {}
void TCustomWypSlowo::SelectMeanings() {}
void TCustomWypSlowo::BuildTranslations() {}

void TCustomWypSlowo::UseFirstReading(bool withCodes) {
    if (Readings.Count() == 0) return;
    const TZnaczenie& r = Readings.Get(0);
    Lemma = r.Lemma;
    if (withCodes) {
        SetPosCode(r.PosCode);
        SetParadigm(r.Paradigm);
    }
    ReadingSelected = 1;
}

bool TCustomWypSlowo::SelectReading(int i, bool keepCode) {
    if (i < 0 || i >= Readings.Count()) {
        SetUnknown(Text);
        return false;
    }
    Readings.Move(i, 0);
    const TZnaczenie& r = Readings.Get(0);
    Lemma = r.Lemma;
    if (!keepCode) {
        SetPosCode(r.PosCode);
        SetParadigm(r.Paradigm);
    }
    return true;
}

bool TCustomWypSlowo::SelectReadingByPosSet(const TCodeSet& codes, bool keepCode) {
    const int i = Readings.FindPosCodeFrom(codes, 0);
    return i >= 0 && SelectReading(i, keepCode);
}

bool TCustomWypSlowo::ChooseTranslation(int i) {
    if (i < 0 || i >= Candidates.Count()) return false;
    Candidates.Move(i, 0);
    ChosenIndex = 0;
    return true;
}

std::string TCustomWypSlowo::BaseTranslation() const {
    if (!OutputOn) return {};
    if (!Translatable) return Text;
    if (!FixedText.empty()) {
        const size_t star = FixedText.find(" *");
        return star == std::string::npos ? FixedText : FixedText.substr(0, star);
    }
    return Candidates.Get(0).TargetText();
}
