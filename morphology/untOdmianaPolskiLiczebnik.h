// The Polish numeral module: cardinals ("dwa", "oba", "obydwa" with their
// gender forms, "trzy", "cztery", all others through one oblique form),
// collectives, and the phrases declined word by word: compound cardinals
// ("dwadzieścia jeden"), compound ordinals ("dwudziesty pierwszy",
// "jedna trzecia") and fractions ("dwie trzecie").
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "morphology/untOdmiana.h"
#include "morphology/untOdmianaPolskiPrzymiotnik.h"

enum TNumeralSlot : int {
    NumNomMos = 1, NumNomFem, NumNomNmos, NumGenMos, NumGenNmos, NumDatMos, NumDatNmos, NumAccMos, NumAccFem,
    NumAccNmos, NumInsMos, NumInsFem, NumInsNmos, NumLocMos, NumLocNmos
};

// The slot of a gender (0..4) and case (1..7).
extern const int NumeralTable[5][7];

class TOdmianaPolskiLiczebnik : public TBaseModulOdmiany {
  public:
    explicit TOdmianaPolskiLiczebnik(TBaseOdmiana* owner);
    ~TOdmianaPolskiLiczebnik() override;

    // One form of the numeral (Case, Number, Gender, CompoundForm of form);
    // CompoundForm gives the first part of a compound word ("dwu", "pięcio").
    // The lemma and false when the module gives no form.
    bool NumeralForm(std::string_view lemma, std::string_view code, const TPolishForm& form, std::string& result);

    int NumeralGender = -1; // 3 for "dwie", "obie", ..., 0 for "dwaj", "trzej", ...; -1 none
    // Not nested: they serve the numeral as modules of their own. The first
    // declines the first word of a compound ordinal and holds the joined
    // forms; the second the second word, or the ordinal of a fraction.
    std::unique_ptr<TOdmianaPolskiPrzymiotnik> FirstAdjective;
    std::unique_ptr<TOdmianaPolskiPrzymiotnik> SecondAdjective;
    std::uint8_t IsCompoundOrdinal = 0;
    std::uint8_t IsCompoundCardinal = 0;
    std::uint8_t IsFraction = 0;
    int OrdinalGender = -1; // gender forced on a compound ordinal, -1 none

  protected:
    void InitSlots() override;
    void BuildSyncretism() override;
    bool GenerateParadigm() override;
    bool AfterParadigm() override;

  private:
    void DeclineDwa();
    void DeclineTrzy();
    void DeclineOther();
    // Declines the tens word of a compound cardinal; made on first use.
    std::unique_ptr<TOdmianaPolskiLiczebnik> Tens;
};
