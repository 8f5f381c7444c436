// The Polish numeral module, with the two adjective modules that decline the
// adjectival parts of numerals.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "morphology/untOdmiana.h"
#include "morphology/untOdmianaPolskiPrzymiotnik.h"

class TOdmianaPolskiLiczebnik : public TBaseModulOdmiany {
  public:
    explicit TOdmianaPolskiLiczebnik(TBaseOdmiana* owner);
    ~TOdmianaPolskiLiczebnik() override;

    // One form of the numeral (Case, Number, Gender, CompoundForm of form).
    // Empty result and false when the module gives no form.
    bool NumeralForm(std::string_view lemma, std::string_view code, const TPolishForm& form, std::string& result);

    // Not nested: they serve the numeral as modules of their own.
    std::unique_ptr<TOdmianaPolskiPrzymiotnik> FirstAdjective;
    std::unique_ptr<TOdmianaPolskiPrzymiotnik> SecondAdjective;

  protected:
    void InitSlots() override;
    void BuildSyncretism() override;
    bool GenerateParadigm() override;
    bool AfterParadigm() override;
};
