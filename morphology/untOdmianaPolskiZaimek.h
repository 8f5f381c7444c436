// The Polish pronoun module: personal, reflexive, interrogative and negative
// pronouns and a few plural determiners from a fixed table, with the forms
// used after a preposition ("niego", "niej", "nich") and the short and long
// variants ("go"/"jego", "mi"/"mnie"). The particles "ś", "że", "kolwiek"
// are split off and put back after every form.
#pragma once

#include <string>
#include <string_view>

#include "morphology/untOdmiana.h"

enum TPronounSlot : int {
    PronNom = 1, PronGen, PronGenP, PronDat, PronDatP, PronAcc, PronAccP, PronIns, PronInsP, PronLoc,
    PronLocP, PronVoc, PronPNom, PronPGen, PronPGenP, PronPDat, PronPDatP, PronPAcc, PronPAccP, PronPIns,
    PronPInsP, PronPLoc, PronPLocP, PronUnknown
};

// The slot of a number (1, 2) and case (1..7), plain and after a preposition.
extern const int PronounTable[2][7];
extern const int PronounAfterPrepositionTable[2][7];

class TOdmianaPolskiZaimek : public TBaseModulOdmiany {
  public:
    explicit TOdmianaPolskiZaimek(TBaseOdmiana* owner);

    // One form of the pronoun (Case and AfterPreposition of form); the plain
    // form when there is no form after a preposition. The lemma and false
    // when the module gives no form.
    bool PronounForm(std::string_view lemma, std::string_view code, const TPolishForm& form, std::string& result);

    int PronounNumber = 1; // 2 when the declined pronoun is plural

  protected:
    void InitSlots() override;
    void BuildSyncretism() override;
    bool GenerateParadigm() override;
    bool AfterParadigm() override;
};
