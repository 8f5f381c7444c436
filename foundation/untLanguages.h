// The languages the engine knows, their letter classes, and the engine's own
// letter-case mapping of 8-bit text. Nothing here asks the operating system's
// locale: the same bytes give the same answer on every machine.
//
// Positions are 1-based. The "At" tests answer false for a position outside
// the text (0, negative, or past the last character).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/untLangTypes.h"

// One row of the language table.
struct TLangConst {
    std::string_view NativeName; // the language's own name (8-bit); empty for ids 7 to 12
    std::string_view Code2;      // two-letter code
    std::string_view Code3;      // three-letter code
    TCharSet LetterSet;          // bytes that are letters of the language
    TCharSet UpperSet;           // upper-case letters
    TCharSet LowerSet;           // lower-case letters
    TCharSet VowelSet;
    TCharSet ConsonantSet;
    TCharSet SpecialSet;   // letters that mark text as being of this language
    TCharSet ExtraWordSet; // non-letters that still belong to a word when they end it
};

// Indexed by TLanguageId (0..12). The Russian row describes its internal form.
extern const TLangConst LangConsts[LangCount];

// --- Letter case: one mapping for every language. ---

constexpr std::uint8_t PlUpperChar(std::uint8_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if ((c >= 0xE0 && c <= 0xF6) || (c >= 0xF8 && c <= 0xFE)) return c - 0x20;
    switch (c) {
    case 0x9A:
    case 0x9C:
    case 0x9D:
    case 0x9E:
    case 0x9F:
        return c - 0x10; // š ś ť ž ź
    case 0xB3:
        return 0xA3; // ł
    case 0xB9:
        return 0xA5; // ą
    case 0xBA:
        return 0xAA; // ş
    case 0xBF:
        return 0xAF; // ż
    default:
        return c; // ß, ÿ and ľ among them
    }
}

constexpr std::uint8_t PlLowerChar(std::uint8_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if ((c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xDE)) return c + 0x20;
    switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8D:
    case 0x8E:
    case 0x8F:
        return c + 0x10; // Š Ś Ť Ž Ź
    case 0xA3:
        return 0xB3; // Ł
    case 0xA5:
        return 0xB9; // Ą
    case 0xAA:
        return 0xBA; // Ş
    case 0xAF:
        return 0xBF; // Ż
    default:
        return c; // × and ß among them
    }
}

std::string PlUpperCase(std::string_view s);
std::string PlLowerCase(std::string_view s);
// True when the case mapping leaves c as it is, so also for digits and signs.
constexpr bool IsUpperChar(std::uint8_t c) {
    return PlUpperChar(c) == c;
}
constexpr bool IsLowerChar(std::uint8_t c) {
    return PlLowerChar(c) == c;
}

// --- Character classes. An id outside 0..12 has no letters. ---

bool IsLangLetter(std::uint8_t c, TLanguageId lang);
bool IsLangLetterAt(std::string_view s, int pos, TLanguageId lang);
bool IsLangVowelAt(std::string_view s, int pos, TLanguageId lang);
bool IsLangUpper(std::uint8_t c, TLanguageId lang);
bool IsLangUpperAt(std::string_view s, int pos, TLanguageId lang);
bool IsLangLower(std::uint8_t c, TLanguageId lang);
constexpr std::uint8_t SoftHyphen = 0xAD;
constexpr std::uint8_t AcuteSign = 0xB4;
constexpr bool IsDigitChar(std::uint8_t c) {
    return c >= '0' && c <= '9';
}
bool IsDigitAt(std::string_view s, int pos);
constexpr bool IsHyphenChar(std::uint8_t c) {
    return c == '-' || c == SoftHyphen;
}
bool IsHyphenAt(std::string_view s, int pos);
// '&', ',', '-' or the soft hyphen.
constexpr bool IsJoinerChar(std::uint8_t c) {
    return c == '&' || c == ',' || IsHyphenChar(c);
}
bool IsLangLetterOrDigit(std::uint8_t c, TLanguageId lang);
bool IsLangLetterOrDigitAt(std::string_view s, int pos, TLanguageId lang);
bool IsLetterDigitOrHyphen(std::uint8_t c, TLanguageId lang);
bool IsLetterDigitOrHyphenAt(std::string_view s, int pos, TLanguageId lang);
bool IsLetterDigitOrJoiner(std::uint8_t c, TLanguageId lang);
// Letter, digit, or one of & ' - / and the acute sign.
bool IsWordInnerChar(std::uint8_t c, TLanguageId lang);
// Letter, digit, or a member of the language's ExtraWordSet.
bool IsLangWordChar(std::uint8_t c, TLanguageId lang);

// --- Language table look-ups. ---

// Id of a two-letter code, case ignored; 0 (Polish) for an unknown code.
TLanguageId LangIdOfCode(std::string_view code);
std::string LangCode(TLanguageId lang);
// Polish adjective naming the language ("hiszpański"), 8-bit; empty for ids
// above 7 and whenever form is not 0.
std::string LanguageNamePl(TLanguageId lang, int form);

// --- Folding and spelling variants. ---

// Accented letters to base letters. Russian folds only its stress marks (and
// ё to е with foldYo); Polish letters fold only with foldPolishLetters, the
// Czech č š ž ř only with foldCzechLetters. German umlauts and ß and the
// French œ become two letters. text is in the internal form of lang; a letter
// that form moved folds as the letter it stands for (French and Italian è to
// e, not to the i of the byte it sits on), and comes back moved when it stays.
std::string FoldDiacritics(std::string_view text, TLanguageId lang, bool foldYo, bool foldPolishLetters,
                           bool foldCzechLetters);
// Russian: stressed vowels to plain ones, with the acute sign put after
// (signAfter) or before each of them when insertSign. Other languages: unchanged.
std::string SplitStressMarks(std::string_view text, TLanguageId lang, bool insertSign, bool signAfter);
// Accented form of a vowel: with stressForm the Russian stressed vowel of the
// internal form; otherwise a lower-case a e i o u with diaeresis, grave or acute.
std::uint8_t ComposeAccent(std::uint8_t c, bool diaeresis, bool grave, bool stressForm);
// German spelling without umlauts back to umlauts: "ae" to ä, "Oe" to Ö, ...
std::string DigraphsToUmlauts(std::string_view text);
// French only: Œ to "Oe", œ to "oe"; other languages unchanged.
std::string ExpandOeLigature(std::string_view text, TLanguageId lang);
// Syllables counted by vowel groups of the language; 0 for Danish and unknown
// ids. The word is in the internal form of lang; moved letters count as the
// letters they stand for.
int CountSyllables(std::string_view word, TLanguageId lang);
