// Affix rules: constant tables of rows that derive a base form from a word
// form the forms dictionary lacks, by replacing or removing an ending (suffix
// kinds 0, 1 and 3) or a prefix (kind 2), with the grammar codes the base
// must have, how its codes change, and data handed back to the caller.
//
// Rows are numbered from 1. Tables exist for Spanish (kinds 0 and 2) and
// Polish (kind 0, and kind 2 with Spanish as second language); every other
// table has 0 rows. Language ids are taken modulo 128.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionaries/untGenXTypy.h"
#include "foundation/untLangTypes.h"

// Condition bits of a row besides the LangOptions bits it asks for.
constexpr std::uint16_t RuleNotForCapitals = 0x1000; // prefix rules
constexpr std::uint16_t RuleGermanStemE = 0x0010;
constexpr std::uint16_t RulePolishVowelGroup = 0x0400;
constexpr std::uint16_t RulePolishVowelEnd = 0x0800;

// Candidate-list kinds: the candidate is expanded into spelling variants.
constexpr std::uint8_t CandidatesDoubledConsonant = 1;
constexpr std::uint8_t CandidatesPlural = 2;
constexpr std::uint8_t CandidatesIToY = 4;
constexpr std::uint8_t CandidatesGraveE = 8;

constexpr int RuleKindSuffix0 = 0;
constexpr int RuleKindSuffix1 = 1;
constexpr int RuleKindPrefix = 2;
constexpr int RuleKindSuffix3 = 3;

struct TSymulowaneDane {
    std::uint16_t Conditions = 0;
    std::uint8_t CandidateKind = 0;
    std::string Replacements; // "old=new,old=new"
    std::string Removals;     // "a,b"
    std::string Affix;
    std::string TextToAdd;
    TCharSet BaseCodes;
    TCharSet BaseCodes2;
    std::uint8_t NewCode = 0;
    std::uint8_t NewCode2 = 0;
    std::string CodeMap; // "12=13,14=15"
    std::uint8_t CodeIncrement = 0;
    std::uint8_t Code2Increment = 0;
    std::int32_t ReadingValue = -1;
    std::int32_t WordValue = 0;
    // By language id: texts appended to the options' rule texts.
    std::array<std::string, LangCount> WordText1;
    std::array<std::string, LangCount> WordText2;
    std::array<std::string, LangCount> MeaningText1;
    std::array<std::string, LangCount> MeaningText2;
    TAttributeSet Attributes;
    TRuleFlags Flags = 0;
};

// Bits 1, 2, 4, 8 for the kinds 0, 1, 2, 3 that the language uses.
std::uint8_t AffixRuleKinds(TLanguageId lang, TLanguageId lang2);
int AffixRuleCount(TLanguageId lang, TLanguageId lang2, int kind);
// Copies row n (1-based); leaves row as it was when there is no such row.
void AffixRuleRow(TLanguageId lang, TLanguageId lang2, int kind, int n, TSymulowaneDane& row);
// Row n (1-based) where it lies in its constant table, for reading in place;
// null when there is no such row.
const TSymulowaneDane* AffixRuleAt(TLanguageId lang, TLanguageId lang2, int kind, int n);

struct TZnajdzOpcje;
bool SuffixRuleFits(TLanguageId lang, TLanguageId lang2, std::string_view stem, const TZnajdzOpcje& options,
                    const TSymulowaneDane& row);
bool PrefixRuleFits(TLanguageId lang, TLanguageId lang2, std::string_view word, const TZnajdzOpcje& options,
                    const TSymulowaneDane& row, std::string_view stem);
// German: the first letter of a candidate follows the word class the row
// moves between (nouns capitalised).
void AffixRuleCase(TLanguageId lang, TLanguageId lang2, std::string& candidate, const TSymulowaneDane& row);

// The ten adjective forms of the Polish derivation rows that share one
// replacement list: the list written for the "-y" form (stems in "k": "-i"),
// rewritten for form n (0..9: y a e ego ej emu ą ym ych ymi). UTF-8 in and out.
std::string PolishAdjectiveFormList(std::string_view list, int form);
