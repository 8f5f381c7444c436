// The Polish verb module: the whole conjugation of a verb in 85 slots, with
// the participle modules and the verbal-noun module that decline the verb's
// nominal forms, and VerbForm, the single-form entry.
//
// Slot names (as listed): inf; present p1 p1f p2 p2f p3 p3f p3n p4 p4f p5 p5f
// p6 p6f (the gendered ones only for "powinien" and "winien"); past i1m ..
// i6f by person and gender (m, f, n; in the plural m is masculine personal);
// the mood with "aby" pt1m .. pt6f; future f1 .. f6 with the infinitive and
// f1m .. f6f with the past form; imperative iv1 .. iv6; conditional cn1m ..
// cn6f; ppd present adverbial participle, ppds perfect adverbial participle,
// ppa active adjectival participle, pp passive participle, rzeczodsl verbal
// noun, noto the impersonal past in "-no"/"-to", alny the adjective in
// "-alny". Several slots hold up to four spellings; spelling 1 is the one
// single-form requests read.
//
// The grammar code: a first digit 9 makes the verb perfective; the digits 1
// and 2 after the first character choose between the two conjugations of a
// few verbs ("boleć": 2 "boli", 1 "boleje", neither both). An entry "nie X"
// with a code beginning "%" conjugates X with the negation in every form.
//
// Ending lists ignore letter case, so a capitalised lemma conjugates like a
// lower-case one; whole-word lists and exceptions are exact.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "morphology/untOdmiana.h"
#include "morphology/untOdmianaPolskiPrzymiotnik.h"
#include "morphology/untOdmianaPolskiRzeczownik.h"

// The slots of the module.
enum TVerbSlot : int {
    VbInf = 1,
    VbP1, VbP1f, VbP2, VbP2f, VbP3, VbP3f, VbP3n, VbP4, VbP4f, VbP5, VbP5f, VbP6, VbP6f,
    VbI1m, VbI1f, VbI2m, VbI2f, VbI3m, VbI3f, VbI3n, VbI4m, VbI4f, VbI5m, VbI5f, VbI6m, VbI6f,
    VbPt1m, VbPt1f, VbPt2m, VbPt2f, VbPt3m, VbPt3f, VbPt3n, VbPt4m, VbPt4f, VbPt5m, VbPt5f, VbPt6m, VbPt6f,
    VbF1, VbF1m, VbF1f, VbF2, VbF2m, VbF2f, VbF3, VbF3m, VbF3f, VbF3n, VbF4, VbF4m, VbF4f, VbF5, VbF5m, VbF5f,
    VbF6, VbF6m, VbF6f,
    VbIv1, VbIv2, VbIv3, VbIv4, VbIv5, VbIv6,
    VbCn1m, VbCn1f, VbCn2m, VbCn2f, VbCn3m, VbCn3f, VbCn3n, VbCn4m, VbCn4f, VbCn5m, VbCn5f, VbCn6m, VbCn6f,
    VbPpd, VbPpds, VbPpa, VbPp, VbRzeczodsl, VbNoto, VbAlny
};
constexpr int VerbSlotCount = VbAlny;

// The slot of a TenseMood row (1..11), gender class (1 masculine or masculine
// personal plural, 2 feminine or other plural, 3 neuter) and person (1..6);
// indexes are the values less one.
extern const int TenseTable[11][3][6];
// The present of "powinien" and "winien" by gender class and person.
extern const int PowinienTable[3][6];
// The future with the past form ("będzie mógł") by gender class and person.
extern const int ModalFutureTable[3][6];
// "który" by number (1, 2) and gender (0..4), in the 8-bit Polish form.
const std::string& RelativePronoun(int number, int gender);

class TOdmianaPolskiCzasownik : public TBaseModulOdmiany {
  public:
    explicit TOdmianaPolskiCzasownik(TBaseOdmiana* owner);
    ~TOdmianaPolskiCzasownik() override;

    // One form of the verb: TenseMood, Person and VerbGender choose the cell
    // (the values are listed at the definition); Gender, Number and Case
    // serve the relative-clause form and the declined participles and verbal
    // noun, with nounForm asking a participle for its abstract noun and
    // CompoundForm for its compound stem. Voice 4 gives the form of
    // "zostawać", Voice 5 "zostać" with the passive participle in the
    // nominative of Number2 and VerbGender, any other positive Voice "być"
    // with the declined passive participle. The result is the lemma when the module has no such form;
    // false then.
    bool VerbForm(std::string_view lemma, std::string_view code, const TPolishForm& form, bool nounForm,
                  std::string& result);

    bool Perfective() const { return ModuleFlags[2] != 0; }

    std::unique_ptr<TOdmianaPolskiPrzymiotnik> ActiveParticiple;  // sub-kind 3
    std::unique_ptr<TOdmianaPolskiPrzymiotnik> PassiveParticiple; // sub-kind 4
    std::unique_ptr<TOdmianaPolskiRzeczownik> VerbalNoun;         // sub-kind 1
    int GenderClass = 1; // 1..3, set by VerbForm before it reads a cell
    bool Negated = false; // the entry was "nie" followed by the verb

  protected:
    void InitSlots() override;
    void BuildSyncretism() override;
    bool GenerateParadigm() override;
    bool AfterParadigm() override;

  private:
    std::string FormOf(std::string_view lemma, std::string_view code, const TPolishForm& form, bool nounForm);
    const std::string& Cell(int slot) const { return Form(slot, 0, 1); }
};
