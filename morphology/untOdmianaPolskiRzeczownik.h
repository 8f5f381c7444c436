// The Polish noun module: declension of nouns, with the adjectives that
// agree with a noun inside a multiword entry and the second part of a
// hyphenated noun.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "morphology/untOdmiana.h"
#include "morphology/untOdmianaPolskiPrzymiotnik.h"

class TOdmianaPolskiRzeczownik : public TBaseModulOdmiany {
  public:
    // subKind 0 for a noun module, 1 the verbal-noun module of a verb. With
    // withSecondNoun the module owns a nested noun module for the part after
    // a hyphen (which owns no further noun module).
    TOdmianaPolskiRzeczownik(TBaseOdmiana* owner, std::uint8_t subKind, bool withSecondNoun);
    ~TOdmianaPolskiRzeczownik() override;

    // One form of the noun (Case, Number, Gender, CompoundForm of form).
    // Empty result and false when the module gives no form.
    bool NounForm(std::string_view lemma, std::string_view code, const TPolishForm& form, std::string& result);
    // The singular case form of a foreign name written with apostrophe
    // endings; kind 3 feminine, any other value masculine.
    bool ApostropheForm(std::string_view word, int kind, int caseNo, std::string& result);

    std::unique_ptr<TOdmianaPolskiPrzymiotnik> BeforeAdjective; // inflects AdjectiveBefore
    std::unique_ptr<TOdmianaPolskiPrzymiotnik> AfterAdjective;  // inflects AdjectiveAfter
    std::unique_ptr<TOdmianaPolskiRzeczownik> SecondNoun;       // inflects SecondWord; may be null

  protected:
    void InitSlots() override;
    void BuildSyncretism() override;
    bool GenerateParadigm() override;
    bool AfterParadigm() override;
};
