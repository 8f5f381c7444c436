// Token tests (number, time, date, money, year, list marker), numbers written
// in digits or words, letter-case styles, and small operations on strings
// treated as sets of characters.
//
// Positions are 1-based. Letter case goes through the engine's own mapping
// (PlUpperChar, PlLowerChar).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/untLangTypes.h"

// --- Number words. ---

// One number word of a language (8-bit) and its value.
struct TLiczbaWartosc {
    TLanguageId Lang;
    std::string Text;
    std::int64_t Value;
};
// One numeral: cardinal and ordinal form (8-bit) and the value.
struct TLiczebnikTekst {
    TLanguageId Lang;
    std::string Cardinal;
    std::string Ordinal;
    std::int64_t Value;
};
// The tables, in search order (English, German, Polish, Spanish number words;
// Polish, Spanish, German numerals).
const std::vector<TLiczbaWartosc>& LiczbaWartosci();
const std::vector<TLiczebnikTekst>& LiczebnikiTekst();

// --- Letter-case styles. ---

using TCaseStyle = std::uint8_t;
constexpr TCaseStyle CaseStyleUpper = 0;       // ABC
constexpr TCaseStyle CaseStyleCapitalised = 1; // Abc
constexpr TCaseStyle CaseStyleLower = 2;       // abc
constexpr TCaseStyle CaseStyleEachWord = 3;    // Abc Def
constexpr TCaseStyle CaseStyleMixed = 4;       // aBc

// --- Token tests; a token has no surrounding blanks. ---

// digitsOnly: nothing but 0-9 (true for ""); otherwise at least one digit and
// nothing but digits, blank, % , - . and the soft hyphen.
bool IsNumberText(std::string_view s, bool digitsOnly);
// Nothing but C D I L M V X in either case (true for "").
bool IsRomanText(std::string_view s);
// Length 4 or 5 with "." or ":" third from the end (9:30, 12.30).
bool IsTimeText(std::string_view s);
// Exactly two "." (or two "/"), more than two digits, nothing else.
bool IsDateText(std::string_view s);
// Holds $, the euro sign or the pound sign, and nothing but those, digits , - .
bool IsMoneyText(std::string_view s);
// Four digits whose value lies in minYear..maxYear.
bool IsYearText(std::string_view s, int minYear, int maxYear);
// 12) 3. a) B. XIV. : digits, one letter or an upper-case Roman numeral, then
// one final ")" or ".".
bool IsListMarker(std::string_view s);

// --- Numbers. ---

// A number in digits (with the language's decimal sign and thousands
// separator, "%", a leading currency sign, an English or French ordinal
// ending) or in number words of the language. A text that begins with a digit
// but does not read as a number gives 0; a text without digits and without any
// number word of the language gives -1.
double TextToNumber(std::string_view s, TLanguageId lang);
// Sum of the ordinal numerals that the blank-separated words of s are
// ("dwudziesty pierwszy" = 21); -1 when a word is no ordinal; 0 for "".
std::int64_t NumeralWordsValue(std::string_view s, TLanguageId lang);

// --- Strings as sets of characters. ---

// The bytes of s that occur in t, each once, in order of first occurrence in s.
std::string CommonChars(std::string_view s, std::string_view t);
bool HasCommonChars(std::string_view s, std::string_view t);
// s with every byte of chars that it lacks added once: appended, or with
// sorted inserted before the first byte of s that is not lower.
std::string MergeChars(std::string_view s, std::string_view chars, bool sorted);
bool IsCharInSetByVal(std::uint8_t c, const TCharSet& set);

// --- Case codes of the grammar (digits 1-7, letters A-F). ---

// Polish and Russian: CaseDigitsToLetters; German: JoinGermanCasePairs; others unchanged.
std::string NormaliseCaseCodes(std::string_view codes, TLanguageId lang);
// Adds the letter of each digit present: 1-6 to A-F, 7 to A.
std::string CaseDigitsToLetters(std::string_view codes);
// For the pairs 15, 26, 37, 48: when one digit is present the other is added.
std::string JoinGermanCasePairs(std::string_view codes);

// --- Letter case of words. ---

// s is not empty and its first byte is lower (upper) case or no letter.
bool IsFirstLower(std::string_view s);
bool IsFirstUpper(std::string_view s);
// s is not empty and its first byte is in the language's UpperSet.
bool IsFirstLangUpper(std::string_view s, TLanguageId lang);
// s is not empty and equals PlUpperCase(s).
bool IsAllUpper(std::string_view s);
std::string LowerFirstChar(std::string_view s);
// First byte upper case; with lowerRest the rest lower case unless the second
// byte is lower case already (or no letter), which keeps "DeLuxe" as it is.
std::string CapitaliseWord(std::string_view s, bool lowerRest);
// Upper-cases the first byte and every byte after a run of blanks and hyphens;
// with lowerRest the text is lowered first unless its second byte is lower case.
std::string CapitaliseEachWord(std::string_view s, bool lowerRest);
TCaseStyle DetectCaseStyle(std::string_view s);
// 0 upper, 1 CapitaliseWord(s, flag), 2 lower when flag (else s), 3 each word, other: s.
std::string ApplyCaseStyle(std::string_view s, TCaseStyle style, bool flag);
TCaseStyle CaseStyleOf(bool firstUpper, bool allUpper, bool eachWord);
// styles: bit n stands for style n (0..7).
bool IsCaseStyleIn(std::string_view s, std::uint8_t styles);
// s + suffix, the suffix upper-cased when s is all upper case.
std::string AppendInCase(std::string_view s, std::string_view suffix);

// --- Sentence marks. ---

// Spanish only: puts ¡ (for endMark "!") or ¿ (for "?") in front of s, after
// its leading blanks, unless s already begins with it there.
std::string AddSpanishOpeningMark(std::string_view s, std::string_view endMark, TLanguageId lang);
