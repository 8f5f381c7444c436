// The Polish pronoun module.
#pragma once

#include <string>
#include <string_view>

#include "morphology/untOdmiana.h"

class TOdmianaPolskiZaimek : public TBaseModulOdmiany {
  public:
    explicit TOdmianaPolskiZaimek(TBaseOdmiana* owner);

    // One form of the pronoun (Case and AfterPreposition of form). Empty
    // result and false when the module gives no form.
    bool PronounForm(std::string_view lemma, std::string_view code, const TPolishForm& form, std::string& result);

  protected:
    void InitSlots() override;
    void BuildSyncretism() override;
    bool GenerateParadigm() override;
    bool AfterParadigm() override;
};
