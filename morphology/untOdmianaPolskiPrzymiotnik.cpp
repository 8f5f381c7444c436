#include "morphology/untOdmianaPolskiPrzymiotnik.h"

TOdmianaPolskiPrzymiotnik::TOdmianaPolskiPrzymiotnik(TBaseOdmiana* owner, std::uint8_t subKind)
    : TBaseModulOdmiany(owner, PosAdjective, subKind) {}

// The declension is not written yet: the module lists no slots and
// understands no code, so every caller falls back to the lemma.
void TOdmianaPolskiPrzymiotnik::InitSlots() {
    SetSlots({});
}

void TOdmianaPolskiPrzymiotnik::BuildSyncretism() {}

bool TOdmianaPolskiPrzymiotnik::GenerateParadigm() {
    SplitMultiword();
    return false;
}

bool TOdmianaPolskiPrzymiotnik::AfterParadigm() {
    return true;
}

bool TOdmianaPolskiPrzymiotnik::AdjectiveForm(std::string_view lemma, std::string_view code,
                                              const TPolishForm& /*form*/, bool /*abstractNoun*/,
                                              std::string& result) {
    result.clear();
    if (!Generate(lemma, code, lemma, {}, {})) return false;
    return !result.empty();
}
