#include "morphology/untOdmianaPolskiLiczebnik.h"

TOdmianaPolskiLiczebnik::TOdmianaPolskiLiczebnik(TBaseOdmiana* owner) : TBaseModulOdmiany(owner, PosNumeral, 0) {
    FirstAdjective = CreateModule<TOdmianaPolskiPrzymiotnik>(owner, 0);
    SecondAdjective = CreateModule<TOdmianaPolskiPrzymiotnik>(owner, 0);
}

TOdmianaPolskiLiczebnik::~TOdmianaPolskiLiczebnik() = default;

// The declension is not written yet: the module lists no slots and
// understands no code, so every caller falls back to the lemma.
void TOdmianaPolskiLiczebnik::InitSlots() {
    SetSlots({});
}

void TOdmianaPolskiLiczebnik::BuildSyncretism() {}

bool TOdmianaPolskiLiczebnik::GenerateParadigm() {
    SplitMultiword();
    return false;
}

bool TOdmianaPolskiLiczebnik::AfterParadigm() {
    return true;
}

bool TOdmianaPolskiLiczebnik::NumeralForm(std::string_view lemma, std::string_view code,
                                          const TPolishForm& /*form*/, std::string& result) {
    result.clear();
    if (!Generate(lemma, code, lemma, {}, {})) return false;
    return !result.empty();
}
