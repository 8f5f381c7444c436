// The Polish adjective module: adjectives, adjectival pronouns, determiners
// and participles, their degrees, the adverb and the abstract noun in "-ość"
// of an adjective.
//
// Genders are numbered 0 masculine personal, 1 masculine inanimate,
// 2 masculine animate, 3 feminine, 4 neuter, 5 plural only (non-personal),
// 6 plural only (masculine personal). Ending lists ignore letter case, so a
// capitalised lemma declines like a lower-case one; whole-word lists are exact.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "morphology/untOdmiana.h"

// The slots of the module.
enum TAdjectiveSlot : int {
    AdjMNom = 1, AdjMGen, AdjMDat, AdjMZAcc, AdjMNZAcc, AdjMIns, AdjMLoc, AdjMVoc,
    AdjFNom, AdjFGen, AdjFDat, AdjFAcc, AdjFIns, AdjFLoc, AdjFVoc,
    AdjNNom, AdjNGen, AdjNDat, AdjNAcc, AdjNIns, AdjNLoc, AdjNVoc,
    AdjPZNom, AdjPZGen, AdjPZDat, AdjPZAcc, AdjPZIns, AdjPZLoc, AdjPZVoc,
    AdjPNZNom, AdjPNZGen, AdjPNZDat, AdjPNZAcc, AdjPNZIns, AdjPNZLoc, AdjPNZVoc,
    AdjAdv, AdjOsc
};

// The slot of a gender (0..6), number (1, 2) and case (1..7); the vocative
// plural is read from the nominative plural slot.
extern const int AdjectiveTable[7][2][7];

class TOdmianaPolskiPrzymiotnik : public TBaseModulOdmiany {
  public:
    // subKind 0 for the adjective module and the adjectives that nouns and
    // numerals agree with, 3 the active and 4 the passive participle of a verb.
    explicit TOdmianaPolskiPrzymiotnik(TBaseOdmiana* owner, std::uint8_t subKind = 0);

    // One form of the adjective (Case, Number, Gender, Degree, AsAdverb,
    // CompoundForm of form); with abstractNoun its abstract noun. Empty
    // result and false when the module gives no form (the caller answers the
    // lemma then).
    bool AdjectiveForm(std::string_view lemma, std::string_view code, const TPolishForm& form, bool abstractNoun,
                       std::string& result);

    // The comparative (degree 1) or superlative (2) of an adjective (code "5")
    // or adverb (code "6"), analytic ("bardziej ...") where the word has no
    // synthetic one; the lemma for degree 0 or below, empty for other codes.
    static std::string AdjectiveDegree(std::string_view lemma, std::string_view code, int degree);

    int DefaultGender = -1; // gender every request starts from, -1 none
    int LemmaGender = -1;   // gender implied by the lemma's form, -1 none
    std::uint8_t RequireAdverb = 0; // the adverb joins RequiredSlots (export)

  protected:
    void InitSlots() override;
    void BuildSyncretism() override;
    bool GenerateParadigm() override;
    bool AfterParadigm() override;

  private:
    void Set(int slot, const std::string& text, int spelling = 1) { SetForm(slot, 0, spelling, text); }
    const std::string& Get(int slot, int spelling = 1) const { return Form(slot, 0, spelling); }
};
