/*
 * Converts 8-bit text between its Windows code page and the internal form through two 256-byte
 * lookup maps per alphabet, one for each direction. MakeTable builds each pair from the letter
 * arrays and move lists, TableOf keeps them all in one static object, and the string conversions
 * replace byte for byte through Convert or, for part of a line, FromInternalFormPart. Functions
 * that take a language first turn it into an alphabet with LangToAlphabet. The way back is not an
 * exact inverse, since several internal bytes may come back as one Windows byte.
 */
#include "foundation/untInternalForm.h"

namespace {

// Windows-1251 А..Я and а..я (bytes C0..FF) in the internal form.
constexpr std::uint8_t RuUpperLatin[32] = {
    'A',  'B',  'V',  'G',  'D',  'E', 0x8E, 'Z', 'I', 'J', 'K',  'L',  'M',  'N',  'O',  'P',
    'R',  'S',  'T',  'U',  'F',  'H', 'C',  0xC8, 0x8A, 0x8C, 0x24, 'Y', 0x27, 0xCC, 0xDC, 0xC4};
// Index i must be the same letter as in RuUpperLatin, because MakeTable pairs the two arrays by
// index. Equal entries, 0x24 at index 26 and 0x27 at index 28, mark the signs that lose their
// case.
constexpr std::uint8_t RuLowerLatin[32] = {
    'a',  'b',  'v',  'g',  'd',  'e', 0x9E, 'z', 'i', 'j', 'k',  'l',  'm',  'n',  'o',  'p',
    'r',  's',  't',  'u',  'f',  'h', 'c',  0xE8, 0x9A, 0x9C, 0x24, 'y', 0x27, 0xEC, 0xFC, 0xE4};
// Ё and ё lie outside the block C0..FF, so the 32-letter arrays cannot hold them.
constexpr std::uint8_t Cp1251YoUpper = 0xA8, Cp1251YoLower = 0xB8;

struct TByteTable {
    std::uint8_t To[256];
    std::uint8_t From[256];
};

// From is the Windows byte and To the internal one, whereas TByteTable::From is the map that leads
// back to Windows.
struct TMove {
    std::uint8_t From, To;
};

// À È Ò Ù and their lower case: the moves every alphabet but Russian applies.
constexpr TMove CommonMoves[] = {{0xC0, 0xC1}, {0xE0, 0xE1}, {0xC8, 0xCC}, {0xE8, 0xEC},
                                 {0xD2, 0xD5}, {0xF2, 0xF5}, {0xD9, 0xDA}, {0xF9, 0xFA}};
// Portuguese writes Á, Ó, Ú and Õ, so its À Ò Ù go to letters it never uses.
constexpr TMove PortugueseMoves[] = {{0xC0, 0xC4}, {0xE0, 0xE4}, {0xC8, 0xCC}, {0xE8, 0xEC},
                                     {0xD2, 0xD6}, {0xF2, 0xF6}, {0xD9, 0xDB}, {0xF9, 0xFB}};
constexpr TMove FrenchMoves[] = {{0xCF, 0xCD}, {0xEF, 0xED}};    // Ï ï -> Í í
// CommonMoves puts È on 0xCC, the byte of Ì itself, so Ì has to move on to 0xCF to stay distinct.
constexpr TMove ItalianMoves[] = {{0xCC, 0xCF}, {0xEC, 0xEF}};   // Ì ì -> Ď ď
constexpr TMove SwedishMoves[] = {{0xC5, SwedishInternalAringUpper}, {0xE5, SwedishInternalAringLower}};
constexpr TMove TurkishMoves[] = {{0xD0, TurkishInternalGUpper}, {0xF0, TurkishInternalGLower}};

template <std::size_t N>
void ApplyMoves(TByteTable& t, const TMove (&moves)[N]) {
    for (const TMove& m : moves) t.To[m.From] = m.To;
}

// Both maps start as identity, so a byte that no rule names passes through unchanged. In Russian
// the way back also turns plain Latin letters into Cyrillic: 'A' (0x41) stays 0x41 going in and
// returns as 0xC0, while 'Q', which stands for no letter, stays 'Q'.
TByteTable MakeTable(TAlphabetId alphabet) {
    TByteTable t{};
    for (int i = 0; i < 256; ++i) t.To[i] = t.From[i] = static_cast<std::uint8_t>(i);
    if (alphabet == AlphabetRussian) {
        for (int i = 0; i < 32; ++i) {
            t.To[0xC0 + i] = RuUpperLatin[i];
            t.To[0xE0 + i] = RuLowerLatin[i];
            // Hard and soft signs have one byte for both cases; back they read lower case.
            if (RuUpperLatin[i] != RuLowerLatin[i]) t.From[RuUpperLatin[i]] = static_cast<std::uint8_t>(0xC0 + i);
            // Must come before the stress loop below, which copies the entries of the plain
            // vowels: 0xC1 gets the entry of 'A', 0xC0.
            t.From[RuLowerLatin[i]] = static_cast<std::uint8_t>(0xE0 + i);
        }
        t.To[Cp1251YoUpper] = RuYoUpper;
        t.To[Cp1251YoLower] = RuYoLower;
        t.From[RuYoUpper] = Cp1251YoUpper;
        t.From[RuYoLower] = Cp1251YoLower;
        // Stressed vowels come back as their plain Cyrillic vowel.
        for (const TRuStressPair& p : RuStressPairs) t.From[p.Stressed] = t.From[p.Plain];
        // Ş ş is a letter of the form without a Cyrillic letter of its own: read it as Щ щ.
        t.From[0xAA] = 0xD9;
        t.From[0xBA] = 0xF9;
        return t;
    }
    if (alphabet == AlphabetPortuguese)
        ApplyMoves(t, PortugueseMoves);
    else
        ApplyMoves(t, CommonMoves);
    if (alphabet == AlphabetFrench) ApplyMoves(t, FrenchMoves);
    if (alphabet == AlphabetItalian || alphabet == AlphabetItalian2) ApplyMoves(t, ItalianMoves);
    if (alphabet == AlphabetSwedish) ApplyMoves(t, SwedishMoves);
    if (alphabet == AlphabetTurkish) ApplyMoves(t, TurkishMoves);
    // The way back is derived from the finished To map, so a new move needs no second entry. Moves
    // do not chain, since each is one lookup of the original byte: in Italian 0xC8 gives 0xCC and
    // 0xCC gives 0xCF, and back 0xCF gives 0xCC and 0xCC gives 0xC8. A target byte that was
    // already in the Windows text returns as the moved letter: French 0xC1 comes back as 0xC0.
    for (int i = 0; i < 256; ++i)
        if (t.To[i] != i) t.From[t.To[i]] = static_cast<std::uint8_t>(i);
    return t;
}

struct TAllTables {
    TByteTable Alphabet[AlphabetCount];
    TAllTables() {
        for (int a = 0; a < AlphabetCount; ++a) Alphabet[a] = MakeTable(static_cast<TAlphabetId>(a));
    }
};

// The tables are built together on the first call, so this also works during static initialization
// of other units. An alphabet number out of range gets the table of alphabet 0, which still
// applies CommonMoves.
const TByteTable& TableOf(TAlphabetId alphabet) {
    static const TAllTables tables;
    return tables.Alphabet[alphabet < AlphabetCount ? alphabet : 0];
}

std::string Convert(std::string_view s, const std::uint8_t* map) {
    std::string r(s);
    // The cast to unsigned matters where char is signed: a letter from 0x80 up would otherwise be
    // a negative index.
    for (char& c : r) c = static_cast<char>(map[static_cast<std::uint8_t>(c)]);
    return r;
}

constexpr TAlphabetId LangAlphabets[LangCount] = {4, 1, 2, 3, 7, 6, 9, 10, 5, 13, 14, 15, 16};
// Going from a language to its alphabet and back gives the same language, but not the reverse:
// alphabet 8 gives language 4, whose alphabet is 7.
constexpr TLanguageId AlphabetLangs[AlphabetCount] = {0, 1, 2, 3, 0, 8, 5, 4, 4, 6, 7, 0, 0, 9, 10, 11, 12};

}  // namespace

// 0 can mean "none" because no pair contains it. A vowel that is already stressed also gives 0, as
// does Ё, which is not in the pairs.
std::uint8_t RuStressedVowel(std::uint8_t plain) {
    for (const TRuStressPair& p : RuStressPairs)
        if (p.Plain == plain) return p.Stressed;
    return 0;
}

std::uint8_t RuPlainVowel(std::uint8_t stressed) {
    for (const TRuStressPair& p : RuStressPairs)
        if (p.Stressed == stressed) return p.Plain;
    return 0;
}

TAlphabetId LangToAlphabet(TLanguageId lang) { return lang < LangCount ? LangAlphabets[lang] : 0; }

TLanguageId AlphabetToLang(TAlphabetId alphabet) {
    return alphabet < AlphabetCount ? AlphabetLangs[alphabet] : 0;
}

int LangToUiColumn(TLanguageId lang) { return lang >= 1 && lang <= 6 ? lang : 0; }

std::uint8_t CharToInternalForm(std::uint8_t c, bool toInternal, TAlphabetId alphabet) {
    const TByteTable& t = TableOf(alphabet);
    return toInternal ? t.To[c] : t.From[c];
}

std::string AlphabetToInternalForm(std::string_view s, TAlphabetId alphabet) {
    return Convert(s, TableOf(alphabet).To);
}

std::string AlphabetFromInternalForm(std::string_view s, TAlphabetId alphabet) {
    return Convert(s, TableOf(alphabet).From);
}

// Applies the table whatever the language, so even German text has its 0xC0 moved to 0xC1.
// ToInternalForm is the variant that leaves such languages alone.
std::string LangToInternalForm(std::string_view s, TLanguageId lang) {
    return AlphabetToInternalForm(s, LangToAlphabet(lang));
}

// Gates both ToInternalForm and FromInternalForm: a language given moves in MakeTable but not
// listed here would pass through them unchanged.
bool HasOwnInternalForm(TLanguageId lang) {
    return lang == LangFrench || lang == LangItalian || lang == LangRussian || lang == LangSwedish ||
           lang == LangPortuguese || lang == LangTurkish;
}

std::string ToInternalForm(std::string_view s, TLanguageId lang) {
    return HasOwnInternalForm(lang) ? LangToInternalForm(s, lang) : std::string(s);
}

std::string FromInternalForm(std::string_view s, TLanguageId lang) {
    return HasOwnInternalForm(lang) ? AlphabetFromInternalForm(s, LangToAlphabet(lang)) : std::string(s);
}

std::string RuToInternalForm(std::string_view s, TLanguageId lang) {
    return lang == LangRussian ? LangToInternalForm(s, lang) : std::string(s);
}

std::string RuFromInternalForm(std::string_view s, TLanguageId lang) {
    return lang == LangRussian ? AlphabetFromInternalForm(s, AlphabetRussian) : std::string(s);
}

std::string FromInternalFormPart(std::string_view s, TAlphabetId alphabet, int part, const TCharSet& runStart,
                                 const TCharSet& runEnd) {
    const std::uint8_t* from = TableOf(alphabet).From;
    std::string r(s);
    auto convert = [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) r[i] = static_cast<char>(from[static_cast<std::uint8_t>(r[i])]);
    };
    // The underscore itself is never converted: in "ab_cd" it is at index 2, so part 1 covers 0
    // and 1, part 2 covers 3 and 4.
    const std::size_t underscore = s.find('_');
    switch (part) {
    case InternalFormPartBeforeUnderscore:
        if (underscore != std::string_view::npos) convert(0, underscore);
        break;
    case InternalFormPartAfterUnderscore:
        if (underscore != std::string_view::npos) convert(underscore + 1, r.size());
        break;
    case InternalFormPartWhole:
        convert(0, r.size());
        break;
    case InternalFormPartRuns: {
        std::size_t i = 0;
        while (i < s.size()) {
            // Run limits are tested on s, the unconverted line, so bytes already rewritten in r
            // cannot start or end a run.
            if (!runStart.Has(static_cast<std::uint8_t>(s[i]))) {
                ++i;
                continue;
            }
            // The search for the end begins one past the start, so a character in both sets still
            // opens a run and the loop always advances. With 'a' as start and a blank as end, "1
            // ab c" has only indexes 2 and 3 converted.
            std::size_t end = i + 1;
            while (end < s.size() && !runEnd.Has(static_cast<std::uint8_t>(s[end]))) ++end;
            convert(i, end);
            // The ending character is not skipped: it is tested again and may open the next run at
            // once.
            i = end;
        }
        break;
    }
    default:
        break;
    }
    return r;
}
