// The one language-aware comparison of the system. Every sorted word list and
// every dictionary file is ordered and searched with CompareLangWords: words
// are ordered by an alphabet of their language, and accents, letter case and
// punctuation decide only ties. Options let a look-up match words whose case,
// accents or German spelling differ.
//
// Positions in this interface are 1-based (0 means "none").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/untLangTypes.h"

// The 16-bit option word of CompareLangWords.
using CompareFlags = std::uint16_t;

// The first character of the first word is lowered before the main comparison.
constexpr CompareFlags CmpFirstLetterCase = 0x0001;
// The first word is lowered; equal when it equals the lowered second word.
constexpr CompareFlags CmpIgnoreCase = 0x0002;
// English and French: an accented letter of the second word counts as its base
// letter where the first word has a capital or a non-letter.
constexpr CompareFlags CmpCapitalsWithoutAccents = 0x0004;
// Both words are folded with the accent fold table of the alphabet first.
constexpr CompareFlags CmpIgnoreAccents = 0x0008;
// German: ß counts as ss.
constexpr CompareFlags CmpSharpS = 0x0010;
// German: ß counts as ss and Ä Ö Ü ä ö ü as the vowel followed by e.
constexpr CompareFlags CmpUmlauts = 0x0020;
// Russian words keep their stress marks.
constexpr CompareFlags CmpKeepRussianStress = 0x0040;
// ё counts as е in Russian words.
constexpr CompareFlags CmpYoAsYe = 0x0080;
// Russian: equal when the first word equals the second without stress and with ё as е.
constexpr CompareFlags CmpRussianUnstressedMatch = 0x0100;
// The stress folding applies to every alphabet.
constexpr CompareFlags CmpFoldStressAlways = 0x0200;
// Hungarian long consonants are written out as two digraphs first.
constexpr CompareFlags CmpHungarianLongDigraphs = 0x0400;
// Soft hyphens are removed from both words first.
constexpr CompareFlags CmpIgnoreSoftHyphens = 0x0800;

// The option word of every sorted list and dictionary search.
constexpr CompareFlags StandardCompareFlags = CmpIgnoreSoftHyphens | CmpRussianUnstressedMatch;

// Negative when a sorts before b, 0 when they count as equal, positive when a
// sorts after b. Callers test only the sign: the last tie-break answers a byte
// difference. An alphabet id above 16 compares as alphabet 0 (plain bytes).
//
// The order is a dictionary's, not a mathematical one: for a few words that
// differ only in accents, capitals and signs at several places the tie-breaks
// are not transitive (for instance áÁ < aá < áa, yet áa < áÁ). Sort with
// std::stable_sort or by insertion, never with std::sort, which may read past
// the range when an order is inconsistent.
int CompareLangWords(std::string_view a, std::string_view b, TAlphabetId alphabet, CompareFlags flags);
// CompareLangWords as it reads the words step by step: the same answers, more
// slowly; the reference the faster paths are checked against.
int CompareLangWordsWithoutShortcuts(std::string_view a, std::string_view b, TAlphabetId alphabet,
                                     CompareFlags flags);
// CompareLangWords with the alphabet of the language; 0 for an id outside 0..12.
int CompareLangWordsByLang(std::string_view a, std::string_view b, TLanguageId lang, CompareFlags flags);
// Each argument sets the bit 0x01, 0x02, 0x04, 0x08, 0x10, 0x20 in this order.
CompareFlags MakeCompareFlags(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5);

// --- Tables, indexed by TAlphabetId (0..16). ---

// The characters that are compared, upper case, in sort order. A character's
// rank is its 1-based position here; a character not in it has rank 0.
const std::string& AlphabetSortOrder(TAlphabetId alphabet);
// The characters that take part in the comparison at all (upper case): the
// sort order plus the accented letters folded to base letters. Every other
// character is skipped and counts only in tie-breaks.
const std::string& AlphabetLetters(TAlphabetId alphabet);

// Byte-to-byte maps of the accents; an alphabet without a table maps every
// byte to itself.
struct TAccentMap {
    bool Present = false;
    std::uint8_t Base[256];   // base letter, or the byte itself
    std::uint8_t Index[256];  // accent tie table: 1-based position of the byte, 0 when absent
};
// The accent fold table used with CmpIgnoreAccents (Index is unused).
const TAccentMap& AccentFoldTable(TAlphabetId alphabet);
// The accent table of the tie-breaks: base letter and accent index.
const TAccentMap& AccentTieTable(TAlphabetId alphabet);

// --- Digraph placeholders: bytes that stand for a two-letter letter. ---

constexpr std::uint8_t SpanishChLower = 0xE6;  // "ch" as ć
constexpr std::uint8_t SpanishChUpper = 0xC6;  // "Ch", "CH" as Ć
constexpr std::uint8_t SpanishLlLower = 0xB3;  // "ll" as ł
constexpr std::uint8_t SpanishLlUpper = 0xA3;  // "Ll", "LL" as Ł
constexpr std::uint8_t CzechChLower = 0xFE;    // "ch" as ţ
constexpr std::uint8_t CzechChUpper = 0xDE;    // "Ch", "CH" as Ţ
// Hungarian markers written after the first letter of a digraph; they sort after Z.
constexpr std::uint8_t HunMarkerLower = 0x9F;     // ź
constexpr std::uint8_t HunMarkerUpper = 0x8F;     // Ź
constexpr std::uint8_t HunDzsMarkerLower = 0xBF;  // ż
constexpr std::uint8_t HunDzsMarkerUpper = 0xAF;  // Ż

// Hungarian: each digraph (cs, dzs, dz, gy, ly, ny, sz, ty, zs) becomes its
// first letter followed by a marker, so that it sorts as a letter of its own.
void HunDigraphsToSortForm(std::string& s);

// One row of the Hungarian long-consonant rewrite.
struct THunSortZamienAlt {
    const char* Find;
    const char* Insert;
    int InsertOffset;
    int DeleteCount;
    int Advance;
    bool WordStartOnly;
};
extern const THunSortZamienAlt HunSortZamienAltRows[10];
// Writes a Hungarian long consonant out as two digraphs ("ccs" as "cscs").
void HunSortReplaceAlt(std::string& s);
