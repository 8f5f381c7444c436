#include "morphology/untOdmianaPolskiCzasownik.h"

TOdmianaPolskiCzasownik::TOdmianaPolskiCzasownik(TBaseOdmiana* owner) : TBaseModulOdmiany(owner, PosVerb, 0) {
    ActiveParticiple = CreateModule<TOdmianaPolskiPrzymiotnik>(owner, 3);
    ActiveParticiple->Nested = 1;
    PassiveParticiple = CreateModule<TOdmianaPolskiPrzymiotnik>(owner, 4);
    PassiveParticiple->Nested = 1;
    VerbalNoun = CreateModule<TOdmianaPolskiRzeczownik>(owner, 1, true);
    VerbalNoun->Nested = 1;
}

TOdmianaPolskiCzasownik::~TOdmianaPolskiCzasownik() = default;

// The conjugation is not written yet: the module lists no slots and
// understands no code, so every caller falls back to the lemma.
void TOdmianaPolskiCzasownik::InitSlots() {
    SetSlots({});
}

void TOdmianaPolskiCzasownik::BuildSyncretism() {}

bool TOdmianaPolskiCzasownik::GenerateParadigm() {
    SplitMultiword();
    return false;
}

bool TOdmianaPolskiCzasownik::AfterParadigm() {
    return true;
}

bool TOdmianaPolskiCzasownik::VerbForm(std::string_view lemma, std::string_view code, const TPolishForm& /*form*/,
                                       bool /*nounForm*/, std::string& result) {
    result.clear();
    if (!Generate(lemma, code, lemma, {}, {})) return false;
    return !result.empty();
}
