// The Polish adjective module: adjectives and participles, their degrees,
// the adverb and the abstract noun of an adjective.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "morphology/untOdmiana.h"

class TOdmianaPolskiPrzymiotnik : public TBaseModulOdmiany {
  public:
    // subKind 0 for the adjective module and the adjectives that nouns and
    // numerals agree with, 3 the active and 4 the passive participle of a verb.
    explicit TOdmianaPolskiPrzymiotnik(TBaseOdmiana* owner, std::uint8_t subKind = 0);

    // One form of the adjective (Case, Number, Gender, Degree, AsAdverb,
    // CompoundForm of form); with abstractNoun its abstract noun. Empty
    // result and false when the module gives no form.
    bool AdjectiveForm(std::string_view lemma, std::string_view code, const TPolishForm& form, bool abstractNoun,
                       std::string& result);

  protected:
    void InitSlots() override;
    void BuildSyncretism() override;
    bool GenerateParadigm() override;
    bool AfterParadigm() override;
};
