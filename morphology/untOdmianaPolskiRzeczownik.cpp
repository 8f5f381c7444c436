#include "morphology/untOdmianaPolskiRzeczownik.h"

TOdmianaPolskiRzeczownik::TOdmianaPolskiRzeczownik(TBaseOdmiana* owner, std::uint8_t subKind,
                                                   bool withSecondNoun)
    : TBaseModulOdmiany(owner, PosNoun, subKind) {
    BeforeAdjective = CreateModule<TOdmianaPolskiPrzymiotnik>(owner, 0);
    BeforeAdjective->Nested = 1;
    AfterAdjective = CreateModule<TOdmianaPolskiPrzymiotnik>(owner, 0);
    AfterAdjective->Nested = 1;
    if (withSecondNoun) {
        SecondNoun = CreateModule<TOdmianaPolskiRzeczownik>(owner, 0, false);
        SecondNoun->Nested = 1;
    }
}

TOdmianaPolskiRzeczownik::~TOdmianaPolskiRzeczownik() = default;

// The declension is not written yet: the module lists no slots and
// understands no code, so every caller falls back to the lemma.
void TOdmianaPolskiRzeczownik::InitSlots() {
    SetSlots({});
}

void TOdmianaPolskiRzeczownik::BuildSyncretism() {}

bool TOdmianaPolskiRzeczownik::GenerateParadigm() {
    SplitMultiword();
    return false;
}

bool TOdmianaPolskiRzeczownik::AfterParadigm() {
    return true;
}

bool TOdmianaPolskiRzeczownik::NounForm(std::string_view lemma, std::string_view code,
                                        const TPolishForm& /*form*/, std::string& result) {
    result.clear();
    if (!Generate(lemma, code, lemma, {}, {})) return false;
    return !result.empty();
}

bool TOdmianaPolskiRzeczownik::ApostropheForm(std::string_view /*word*/, int /*kind*/, int /*caseNo*/,
                                              std::string& result) {
    result.clear();
    return false;
}
