// Polish diminutives read back to the nouns they come from: "domku" as a
// form of "domek", the diminutive of "dom". The case ending of the
// diminutive is stripped, candidate forms of the base noun are rebuilt and
// the forms index confirms one whose base is a noun of a fitting gender in
// the main dictionary. On success the forms view's references point to the
// base noun and carry the form code that the diminutive's ending stands for.
//
// Words are 8-bit Polish text. One thread at a time: the forms view's
// reference list is rewritten by every candidate.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/untTransSlowniki.h"
#include "foundation/untLangTypes.h"
#include "settings/untFindOptions.h"

class TTransSlownikGlowny;
class TTransSlownikOdwolan;

// Genders of Polish nouns as a set: bit g for gender g (0, 1, 2 the three
// masculine genders, 3 feminine, 4 neuter).
using TGenderMask = std::uint8_t;
constexpr TGenderMask AllGenders = 0x1F;
constexpr TGenderMask GenderBit(int gender) { return static_cast<TGenderMask>(1u << gender); }

// The form codes of the forms index that confirm a candidate.
extern const TCharSet DiminutiveCodesA;
extern const TCharSet DiminutiveCodesB;
extern const TCharSet DiminutiveCodesC;

// The form mark that tells the forms listing a word came by the diminutive
// rules (bit of TZnajdzOpcje::RuleFlags).
constexpr int DiminutiveMark = 23;

// One candidate put to the forms index, as a trace for the curious.
struct TDiminutiveTry {
    std::string Candidate;
    TCharSet Codes;
    TGenderMask Allowed = 0;
};

class TDiminutiveRules {
  public:
    TDiminutiveRules(TTransSlownikOdwolan& forms, TTransSlownikGlowny& main, const TFindOptionSettings& settings,
                     TLanguageId sourceLang);

    // The whole rule set over options.Word. False at once for a source other
    // than Polish and for a word in none of the diminutive case endings. On
    // success every reference of the forms view gets the ending's code for
    // the lowest gender found (183 where the ending has none for it) and
    // options.RuleFlags gets DiminutiveMark.
    bool DiminutiveLookup(TZnajdzOpcje& options);

    // The candidate confirmed by the forms index with a code in codes and a
    // base that the main view holds as a noun of an allowed gender; found
    // gets the genders that confirmed it.
    bool ListFormsCandidate(std::string_view candidate, const TCharSet& codes, TGenderMask allowed,
                            TGenderMask& found);
    bool IrregularDiminutive(std::string_view stem, TGenderMask& found);
    bool DiminutiveIk(std::string_view word, TGenderMask& found, bool shortForm);
    bool DiminutiveYk(std::string_view word, TGenderMask& found);
    bool DiminutiveEk(std::string_view word, TGenderMask& found, TGenderMask allowed);

    // When set, every candidate put to the forms index is appended.
    std::vector<TDiminutiveTry>* Trace = nullptr;

  private:
    TTransSlownikOdwolan& forms_;
    TTransSlownikGlowny& main_;
    TFindOptionSettings settings_;
    TLanguageId sourceLang_;
};
