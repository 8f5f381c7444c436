// The internal 8-bit text form and the language/alphabet mapping.
//
// Inside the engine and in dictionary data every language is one byte per
// letter. Polish, English, German, Spanish, Hungarian, Czech and Danish keep
// their Windows text unchanged. French, Italian, Swedish, Portuguese and
// Turkish move the few letters that Windows-1250 lacks onto Windows-1250
// letters the language never uses; Russian is held as a Latin transliteration
// with stressed vowels of its own. This unit is the only place that knows
// those bytes; everything else asks it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/untLangTypes.h"

constexpr TAlphabetId AlphabetAscii = 0;
constexpr TAlphabetId AlphabetEnglish = 1;
constexpr TAlphabetId AlphabetFrench = 2;
constexpr TAlphabetId AlphabetGerman = 3;
constexpr TAlphabetId AlphabetPolish = 4;
constexpr TAlphabetId AlphabetSwedish = 5;
constexpr TAlphabetId AlphabetSpanish = 6;
constexpr TAlphabetId AlphabetItalian = 7;
constexpr TAlphabetId AlphabetItalian2 = 8;
constexpr TAlphabetId AlphabetRussian = 9;
constexpr TAlphabetId AlphabetHungarian = 10;
constexpr TAlphabetId AlphabetEnglish2 = 11;
constexpr TAlphabetId AlphabetPolish2 = 12;
constexpr TAlphabetId AlphabetPortuguese = 13;
constexpr TAlphabetId AlphabetCzech = 14;
constexpr TAlphabetId AlphabetDanish = 15;
constexpr TAlphabetId AlphabetTurkish = 16;
constexpr int AlphabetCount = 17;

TAlphabetId LangToAlphabet(TLanguageId lang);
TLanguageId AlphabetToLang(TAlphabetId alphabet);
// Column of the interface-text table: 1..6 stay, everything else gives 0.
int LangToUiColumn(TLanguageId lang);

// --- Bytes of the internal form that other tables refer to by role. ---
// They are constexpr so that constant tables built from them (the Russian row
// of the language table) are complete before any code runs.

// Russian: a stressed vowel and its plain vowel. Nine vowels take a stress;
// the table lists the upper-case pairs first, then the lower-case ones.
struct TRuStressPair {
    std::uint8_t Plain;
    std::uint8_t Stressed;
};
inline constexpr TRuStressPair RuStressPairs[18] = {
    {'A', 0xC1}, {'E', 0xC9}, {'I', 0xCD}, {'O', 0xD3}, {'U', 0xDA}, {'Y', 0xDD},
    {0xCC, 0xCA}, {0xDC, 0xDB}, {0xC4, 0xC2},  // Э Ю Я
    {'a', 0xE1}, {'e', 0xE9}, {'i', 0xED}, {'o', 0xF3}, {'u', 0xFA}, {'y', 0xFD},
    {0xEC, 0xEA}, {0xFC, 0xFB}, {0xE4, 0xE2},  // э ю я
};
constexpr std::uint8_t RuYoUpper = 0xCB;  // Ё
constexpr std::uint8_t RuYoLower = 0xEB;  // ё
constexpr std::uint8_t RuHardSign = 0x24;  // ъ and Ъ: '$'
constexpr std::uint8_t RuSoftSign = 0x27;  // ь and Ь: '\''
// The 32 Russian letters А..Я without Ё, upper case, in alphabetical order.
inline constexpr char RuAlphabetUpper[33] = "ABVGDE\x8EZIJKLMNOPRSTUFHC\xC8\x8A\x8C$Y'\xCC\xDC\xC4";
// Stressed form of a Russian internal-form vowel, or 0 when the byte takes no stress.
std::uint8_t RuStressedVowel(std::uint8_t plain);
// Plain form of a stressed Russian vowel, or 0 when the byte is not one.
std::uint8_t RuPlainVowel(std::uint8_t stressed);

constexpr std::uint8_t TurkishInternalGUpper = 0xC3;  // Ğ
constexpr std::uint8_t TurkishInternalGLower = 0xE3;  // ğ
constexpr std::uint8_t SwedishInternalAringUpper = 0xC3;  // Å
constexpr std::uint8_t SwedishInternalAringLower = 0xE3;  // å

// --- Conversions. They never change the length of a text. ---

// One byte to (toInternal) or from the internal form of an alphabet.
std::uint8_t CharToInternalForm(std::uint8_t c, bool toInternal, TAlphabetId alphabet);
std::string AlphabetToInternalForm(std::string_view s, TAlphabetId alphabet);
std::string AlphabetFromInternalForm(std::string_view s, TAlphabetId alphabet);
std::string LangToInternalForm(std::string_view s, TLanguageId lang);
// To and from the internal form for French, Italian, Russian, Swedish,
// Portuguese and Turkish only; any other language is returned unchanged.
std::string ToInternalForm(std::string_view s, TLanguageId lang);
std::string FromInternalForm(std::string_view s, TLanguageId lang);
// The same for Russian only.
std::string RuToInternalForm(std::string_view s, TLanguageId lang);
std::string RuFromInternalForm(std::string_view s, TLanguageId lang);
// True for the languages whose internal form differs from their Windows text.
bool HasOwnInternalForm(TLanguageId lang);

// Which characters of a dictionary line FromInternalFormPart converts.
constexpr int InternalFormPartBeforeUnderscore = 1;  // before the first '_' (none without one)
constexpr int InternalFormPartAfterUnderscore = 2;   // after the first '_'
constexpr int InternalFormPartWhole = 3;             // the whole line
constexpr int InternalFormPartRuns = 4;              // runs from a runStart character up to a runEnd one
// A dictionary line from the internal form of an alphabet, in part. A run of
// part 4 begins at a character of runStart (converted too) and ends before the
// next character of runEnd, or at the end of the line. Any other part number
// returns the line unchanged.
std::string FromInternalFormPart(std::string_view s, TAlphabetId alphabet, int part, const TCharSet& runStart,
                                 const TCharSet& runEnd);
