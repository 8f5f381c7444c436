#include "morphology/untOdmianaPolskiZaimek.h"

TOdmianaPolskiZaimek::TOdmianaPolskiZaimek(TBaseOdmiana* owner) : TBaseModulOdmiany(owner, PosPronoun, 0) {}

// The declension is not written yet: the module lists no slots and
// understands no code, so every caller falls back to the lemma.
void TOdmianaPolskiZaimek::InitSlots() {
    SetSlots({});
}

void TOdmianaPolskiZaimek::BuildSyncretism() {}

bool TOdmianaPolskiZaimek::GenerateParadigm() {
    SplitMultiword();
    return false;
}

bool TOdmianaPolskiZaimek::AfterParadigm() {
    return true;
}

bool TOdmianaPolskiZaimek::PronounForm(std::string_view lemma, std::string_view code, const TPolishForm& /*form*/,
                                       std::string& result) {
    result.clear();
    if (!Generate(lemma, code, lemma, {}, {})) return false;
    return !result.empty();
}
