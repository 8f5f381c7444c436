// The Polish noun module: declension of nouns, with the adjectives that
// agree with a noun inside a multiword entry and the second part of a
// hyphenated noun.
//
// Slots: 1..7 the singular cases nominative .. vocative, 8..14 the plural
// cases, 18 the archaic genitive plural, 15 the relational adjective in -owy,
// 19 the adjective in -ski, 20 the inhabitant noun, 16 the diminutive and 17
// the feminine counterpart. Every request regenerates the whole paradigm.
//
// The grammar code is normalised before it is read (dictionary codes "2.."
// become class 3 feminine, "3.." class 4 neuter, "4.." plural only, "10.."
// class 2 masculine animate); the first digit then gives the class:
//   0 masculine personal, 1 masculine inanimate, 2 masculine animate,
//   3 feminine, 4 neuter, 5 plural only, 6 plural only masculine personal.
#pragma once

#include <array>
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

    // One form of the noun (Case, Number, Gender, CompoundForm of form). A
    // singular-only noun answers the singular, a plural-only one the plural;
    // a case outside 1..7 is the nominative. With CompoundForm the genitive
    // (or the -owy adjective agreeing with Gender when the genitive differs
    // from the nominative). An empty form gives the lemma; false when the
    // module gives no paradigm (result is then the lemma).
    bool NounForm(std::string_view lemma, std::string_view code, const TPolishForm& form, std::string& result);
    // The cases 1..7 of the number that NounForm answers for a singular
    // form (index 0 unused), from one paradigm; each empty where NounForm
    // would give the lemma. False when the module gives no paradigm.
    bool SingularCases(std::string_view lemma, std::string_view code, std::array<std::string, 8>& cells);
    // The singular case form of a foreign name written with apostrophe
    // endings; kind 3 feminine, any other value masculine.
    bool ApostropheForm(std::string_view word, int kind, int caseNo, std::string& result);

    // The slot of a case (1..7) and number (1..2).
    static constexpr int CaseSlot(int caseNo, int number) { return (number - 1) * 7 + caseNo; }

    std::unique_ptr<TOdmianaPolskiPrzymiotnik> BeforeAdjective; // inflects AdjectiveBefore
    std::unique_ptr<TOdmianaPolskiPrzymiotnik> AfterAdjective;  // inflects AdjectiveAfter
    std::unique_ptr<TOdmianaPolskiRzeczownik> SecondNoun;       // inflects SecondWord; may be null

    // What the last request read from its code (for the tests and the
    // derived words): -1 before a code was read.
    int NounClass = -1;
    int NounSubtype = 0;
    int StemMarker = 0; // 0 none, 7 fleeting e, 8 o/ą alternation
    std::string ObliqueStem;

    // The stem of the oblique cases of a masculine noun (fleeting e, ó/ą
    // alternation); sets StemMarker. Uses Lemma, NounClass, StemMarker, Code.
    void MasculineObliqueStem();

  protected:
    void InitSlots() override;
    void BuildSyncretism() override;
    bool GenerateParadigm() override;
    bool AfterParadigm() override;

  private:
    std::array<bool, 10> CodeDigits{};
    std::string PluralPattern;
    // Off while only the cases are asked for: the derived words write their
    // own slots alone and cost most of a paradigm.
    bool WithDerivedWords = true;
    // Off while only the singular cases are asked for: a masculine noun's
    // plural writes only plural slots and costs half its declension.
    bool WithPlural = true;

    bool HasDigit(int d) const { return d >= 0 && d <= 9 && CodeDigits[d]; }
    void NormaliseCode();
    void FillIndeclinable();
    void DeclineNeuter();
    void DeclinePluralOnly();
    bool IsIrregularCompound() const;
    void DeclineIrregularCompound();
    void DeclineMasculine();
    void MasculineGenitive(bool& aStem);
    bool MasculinePlural(const std::string& genitiveStem, bool aStem);
    void SpellXAsKs(int from, int to);
    // Slots 1..14 of a name with apostrophe endings: rules 3 feminine, 0
    // masculine, any other value the name unchanged; pointIsVowel lets a
    // final "." stop the masculine endings as a vowel does.
    void DeclineWithApostrophe(const std::string& w, int rules, bool pointIsVowel);
    void DeclineForeignName();
    bool IsEnkoSurname() const;
    void DeclineEnkoSurname();
    // The derived words (slots 15..17, 19, 20) from the lemma and the case forms.
    void DeriveWords();
    void DeriveOwyAdjective();
    void DeriveSkiAdjective();
    void DeriveAninNoun();
    void DeriveDiminutive();
    void DeriveFeminine();
    void DiminutivePass(const std::string& w, int first);
    void DeclineFeminine();
    void FeminineGenitivePlural(const std::string& gen);
    void CopySpellings(int from, int to);
    void DeclineAdjectivalPlural();
    void AssembleParts();

    // Rule helpers on the working text. Lists and pairs are 8-bit texts.
    bool LemmaIn(const std::string& list, bool ignoreCase = false) const;
    // The first pair of list whose old side ends word (case ignored) writes
    // word with that ending replaced into the cell; false when none applies.
    bool ApplyPairs(std::string_view word, const std::string& list, int slot, int spelling = 1);
    // The value of Lemma's key in a key=value table (exact) into the cell.
    bool ApplyTable(const std::string& table, int slot, int spelling = 1);
    std::string Cell(int slot, int spelling = 1) const { return Form(slot, 0, spelling); }
    void Put(int slot, std::string_view text, int spelling = 1) { SetForm(slot, 0, spelling, text); }
};
