// The Polish verb module: conjugation, with the participle modules and the
// verbal-noun module that decline the verb's nominal forms.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "morphology/untOdmiana.h"
#include "morphology/untOdmianaPolskiPrzymiotnik.h"
#include "morphology/untOdmianaPolskiRzeczownik.h"

class TOdmianaPolskiCzasownik : public TBaseModulOdmiany {
  public:
    explicit TOdmianaPolskiCzasownik(TBaseOdmiana* owner);
    ~TOdmianaPolskiCzasownik() override;

    // One form of the verb (Gender, VerbGender, Number, Number2, TenseMood,
    // Person, Case, Voice, CompoundForm of form); nounForm asks for the
    // nominal reading of the form. Empty result and false when the module
    // gives no form.
    bool VerbForm(std::string_view lemma, std::string_view code, const TPolishForm& form, bool nounForm,
                  std::string& result);

    std::unique_ptr<TOdmianaPolskiPrzymiotnik> ActiveParticiple;  // sub-kind 3
    std::unique_ptr<TOdmianaPolskiPrzymiotnik> PassiveParticiple; // sub-kind 4
    std::unique_ptr<TOdmianaPolskiRzeczownik> VerbalNoun;         // sub-kind 1

  protected:
    void InitSlots() override;
    void BuildSyncretism() override;
    bool GenerateParadigm() override;
    bool AfterParadigm() override;
};
