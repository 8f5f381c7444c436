// Per-language constants of the application: eight word lists and a keyboard
// map of special letters for every language, the alternative Russian keyboard
// map, and the subject-area codes of the qualifiers of dictionary meanings.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/untLangTypes.h"

// One key of a keyboard map. The letters are bytes of the language's Windows
// code page (Russian: Windows-1251, not the internal form); 0 means no letter.
struct TMapKeyInfo {
    std::string ShortCut;    // default shortcut, e.g. "Ctrl+Alt+A"
    std::uint8_t Upper = 0;  // typed with Shift
    std::uint8_t Lower = 0;  // typed without Shift
    std::uint8_t Upper2 = 0; // second pair, not used for typing
    std::uint8_t Lower2 = 0;
};

constexpr int MapKeySlots = 40;

// Font character sets of the system's font table.
constexpr std::uint8_t CharsetWestern = 0;
constexpr std::uint8_t CharsetTurkish = 162;
constexpr std::uint8_t CharsetRussian = 204;
constexpr std::uint8_t CharsetCentralEuropean = 238;

struct TMapKeysInfo {
    std::uint8_t KeyMap = 0;         // 1 when the language has a map of special-letter keys
    std::uint8_t SimilarLetters = 0; // 1 when the language has a similar-letters display form
    std::uint8_t OwnCharset = 0;     // font character set of the language's own letters
    std::uint8_t SimilarCharset = 0; // font character set with the similar-letters option on
    std::string Prefix;              // names the registry values of the map ("PL", "ES" ...)
    std::int32_t KeyCount = 0;       // keys in use: Keys[0 .. KeyCount-1]
    std::array<TMapKeyInfo, MapKeySlots> Keys{};
};

// The roles of the eight word lists ("<word><two words>" lists, tested with
// IsWordInList), as 8-bit text of the language (the internal form where the
// language has one).
constexpr int LangListFrequent = 0;     // frequent words: simplified modes keep one candidate
constexpr int LangListDetect = 1;       // words that identify the language of a text
constexpr int LangListNoPhrase = 2;     // never taken as one multi-word entry
constexpr int LangListAnalysis = 3;     // expressions handled by the source analyses
constexpr int LangListAccentExact = 4;  // accents must match in a look-up (Spanish)
constexpr int LangListAlwaysPhrase = 5; // multi-word matching of the text splitter
constexpr int LangListSentenceOnly = 6;
constexpr int LangListSecondMain = 7;
constexpr int LangListCount = 8;

struct TQXRLangConst {
    std::array<std::string, LangListCount> Lists;
    TMapKeysInfo Keys;
};

// The row of a language; an id outside 0..12 gives a row without lists and
// without a key map.
const TQXRLangConst& QXRLangConsts(TLanguageId lang);
// The map of a Latin keyboard onto the places of the standard Russian
// keyboard ("F" types А), used for Russian when its layout number is 2.
const TMapKeysInfo& RussianAltKeyMap();

// The subject-area code (0..255) of a qualifier abbreviation, compared
// exactly ("ar" 1, "z" 27 ...). An abbreviation not in the table gives the
// number its decimal digits spell when that is 0..255, else 0; an empty
// text gives 0. The product number and variant do not change the table.
int QualifierCodeOf(int productNumber, int variant, std::string_view text);

// The members of a 256-bit set in ascending order, each as "+n " ("+1 +57 ");
// "" for an empty set.
std::string ByteSetToText(const TCharSet& set);
