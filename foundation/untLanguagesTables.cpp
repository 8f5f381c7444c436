// The language table. The sets are given by byte value (Windows-1250 letters
// in the comments, the Western letter of the same byte in brackets); the
// Russian row is built from the bytes of the internal form.
#include <cstddef>
#include <initializer_list>

#include "foundation/untInternalForm.h"
#include "foundation/untLanguages.h"

namespace {

constexpr TCharSet Range(unsigned char first, unsigned char last) {
    return TCharSet().AddRange(first, last);
}

constexpr TCharSet AsciiLetters(const char* letters) {
    TCharSet r;
    for (; *letters; ++letters)
        r.Add(static_cast<unsigned char>(*letters));
    return r;
}

// Upper-case ASCII letters given once, both cases added.
constexpr TCharSet BothCases(const char* upper) {
    TCharSet r;
    for (; *upper; ++upper) {
        r.Add(static_cast<unsigned char>(*upper));
        r.Add(static_cast<unsigned char>(*upper + 0x20));
    }
    return r;
}

constexpr TCharSet AsciiAz = Range('A', 'Z') | Range('a', 'z');

// Š Ś Ž Ź š ś ž ź Ł Ą Ş Ż ł ą ş ż, and every byte from C0 to FF except × and ÷.
constexpr TCharSet CommonLetters = AsciiAz | TCharSet{0x8A, 0x8C, 0x8E, 0x8F, 0x9A, 0x9C, 0x9E, 0x9F,
                                                      0xA3, 0xA5, 0xAA, 0xAF, 0xB3, 0xB9, 0xBA, 0xBF} |
                                   Range(0xC0, 0xD6) | Range(0xD8, 0xF6) | Range(0xF8, 0xFF);
// ß (DF) is in both cases; ÿ (FF) in neither.
constexpr TCharSet CommonUpper = Range('A', 'Z') | TCharSet{0x8A, 0x8C, 0x8E, 0x8F, 0xA3, 0xA5, 0xAA, 0xAF} |
                                 Range(0xC0, 0xD6) | Range(0xD8, 0xDF);
constexpr TCharSet CommonLower = Range('a', 'z') | TCharSet{0x9A, 0x9C, 0x9E, 0x9F, 0xB3, 0xB9, 0xBA, 0xBF} |
                                 Range(0xDF, 0xF6) | Range(0xF8, 0xFE);

constexpr TCharSet PlainVowels = BothCases("AEIOUY");
// Ą ą, Á Â Ă Ä, É Ę Ë Ě Í Î, Ó Ô Ő Ö, Ů Ú Ű Ü Ý and the same in lower case.
constexpr TCharSet CentralVowels =
    PlainVowels | TCharSet{0xA5, 0xB9} | Range(0xC1, 0xC4) | Range(0xC9, 0xCE) | Range(0xD3, 0xD6) |
    Range(0xD9, 0xDD) | Range(0xE1, 0xE4) | Range(0xE9, 0xEE) | Range(0xF3, 0xF6) | Range(0xF9, 0xFD);
// Adds [À Å È Ï Ò] and their lower case.
constexpr TCharSet WesternVowels =
    CentralVowels | TCharSet{0xC0, 0xC5, 0xC8, 0xCF, 0xD2, 0xE0, 0xE5, 0xE8, 0xEF, 0xF2};

constexpr TCharSet PlainConsonants = BothCases("BCDFGHJKLMNPQRSTVWXZ");
constexpr TCharSet CentralConsonants =
    PlainConsonants | TCharSet{0x8A, 0x8C, 0x8E, 0x8F, 0x9A, 0x9C, 0x9E, 0x9F, 0xA3, 0xAA,
                               0xAF, 0xB3, 0xBA, 0xBF, 0xC0, 0xD8, 0xF8, 0xFE, 0xFF} |
    Range(0xC5, 0xC8) | Range(0xCF, 0xD2) | Range(0xDE, 0xE0) | Range(0xE5, 0xE8) | Range(0xEF, 0xF2);
constexpr TCharSet WesternConsonants =
    PlainConsonants | TCharSet{0x8A, 0x8E, 0x8F, 0x9A, 0x9E, 0x9F, 0xA3, 0xAA, 0xAF, 0xB3, 0xBA, 0xBF, 0xC6,
                               0xC7, 0xD0, 0xD1, 0xD8, 0xDE, 0xDF, 0xE6, 0xE7, 0xF0, 0xF1, 0xF8, 0xFE, 0xFF};

// Ś Ź ś ź Ł Ą Ż ł ą ż Ć Ę Ń ć ę ń
constexpr TCharSet PolishSpecial{0x8C, 0x8F, 0x9C, 0x9F, 0xA3, 0xA5, 0xAF, 0xB3,
                                 0xB9, 0xBF, 0xC6, 0xCA, 0xD1, 0xE6, 0xEA, 0xF1};
// [À È Ï Ù à è ï ù]
constexpr TCharSet FrenchSpecial{0xC0, 0xC8, 0xCF, 0xD9, 0xE0, 0xE8, 0xEF, 0xF9};
// Ä É Ö Ü ä é ö ü
constexpr TCharSet GermanVowels = PlainVowels | TCharSet{0xC4, 0xC9, 0xD6, 0xDC, 0xE4, 0xE9, 0xF6, 0xFC};
// Spanish has none of Ś Ź Ą Ż (nor their lower case, nor ł).
constexpr TCharSet SpanishNotUpper{0x8C, 0x8F, 0xA5, 0xAF};
constexpr TCharSet SpanishNotLower{0x9C, 0x9F, 0xB3, 0xB9, 0xBF};

constexpr TCharSet PointOnly{'.'};
constexpr TCharSet ApostropheAndPoint{'\'', '.'};

// --- Russian, in its internal form. ---

struct TRussianSets {
    TCharSet Letters, Upper, Lower, Vowels, Consonants;
};

constexpr TRussianSets MakeRussianSets() {
    TRussianSets r;
    for (std::size_t i = 0; RuAlphabetUpper[i]; ++i) {
        auto c = static_cast<unsigned char>(RuAlphabetUpper[i]);
        auto lower = PlLowerChar(c);
        r.Lower.Add(lower);
        if (lower != c) r.Upper.Add(c); // the hard and soft signs are one byte, counted lower case
    }
    // Ş ş: a letter of the form without a Cyrillic letter of its own.
    r.Upper.Add(0xAA);
    r.Lower.Add(0xBA);
    r.Upper.Add(RuYoUpper);
    r.Lower.Add(RuYoLower);
    for (const TRuStressPair& p : RuStressPairs) {
        (PlUpperChar(p.Plain) == p.Plain ? r.Upper : r.Lower).Add(p.Stressed);
        r.Vowels.Add(p.Plain).Add(p.Stressed);
    }
    r.Vowels.Add(RuYoUpper).Add(RuYoLower);
    r.Letters = r.Upper | r.Lower;
    r.Consonants = r.Letters - r.Vowels - TCharSet{RuHardSign, RuSoftSign};
    return r;
}

constexpr TRussianSets Russian = MakeRussianSets();

// The language names hold two non-ASCII letters (ç, ñ); both lie in the range
// where UTF-8 encodes a byte value directly, so they are decoded at compile time.
template <std::size_t N> struct TByteName {
    char Text[N]{};
    std::size_t Length = 0;
    constexpr std::string_view View() const { return {Text, Length}; }
};

template <std::size_t N> constexpr TByteName<N> ByteName(const char (&utf8)[N]) {
    TByteName<N> r;
    for (std::size_t i = 0; i + 1 < N; ++i) {
        auto b = static_cast<unsigned char>(utf8[i]);
        if (b >= 0xC2 && b <= 0xC3 && i + 2 < N) {
            r.Text[r.Length++] =
                static_cast<char>(((b & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        } else {
            if (b >= 0x80) throw "name letter outside U+0000..U+00FF"; // stops the compilation
            r.Text[r.Length++] = static_cast<char>(b);
        }
    }
    return r;
}

constexpr auto FrenchName = ByteName("français");
constexpr auto SpanishName = ByteName("español");

// The upper-case letters given and their lower case (ASCII or bytes C0 to DE).
constexpr TCharSet UpperAndLower(std::initializer_list<unsigned char> upper) {
    TCharSet r;
    for (unsigned char c : upper)
        r.Add(c).Add(PlLowerChar(c));
    return r;
}

constexpr TLangConst Row(std::string_view name, std::string_view code2, std::string_view code3,
                         TCharSet vowels, TCharSet consonants, TCharSet special = {},
                         TCharSet extra = PointOnly) {
    return {name, code2, code3, CommonLetters, CommonUpper, CommonLower, vowels, consonants, special, extra};
}

} // namespace

constinit const TLangConst LangConsts[LangCount] = {
    Row("polski", "pl", "pol", CentralVowels, CentralConsonants, PolishSpecial),
    Row("english", "en", "eng", WesternVowels, WesternConsonants, {}, ApostropheAndPoint),
    Row(FrenchName.View(), "fr", "fra", WesternVowels, WesternConsonants, FrenchSpecial),
    Row("deutsch", "de", "deu", GermanVowels, WesternConsonants),
    Row("italiano", "it", "ita", WesternVowels, WesternConsonants),
    {SpanishName.View(),
     "es",
     "esp",
     CommonLetters - SpanishNotUpper - SpanishNotLower,
     CommonUpper - SpanishNotUpper,
     CommonLower - SpanishNotLower,
     WesternVowels,
     WesternConsonants,
     {},
     PointOnly},
    {"russkij",
     "ru",
     "rus",
     Russian.Letters,
     Russian.Upper,
     Russian.Lower,
     Russian.Vowels,
     Russian.Consonants,
     {},
     PointOnly},
    Row("", "hu", "hun", CentralVowels, CentralConsonants),
    Row("", "sv", "sve", WesternVowels, WesternConsonants),
    Row("", "po", "por", WesternVowels, WesternConsonants),
    Row("", "cz", "cze", CentralVowels, CentralConsonants),
    Row("", "da", "dan", WesternVowels, WesternConsonants),
    Row("", "tu", "tur", WesternVowels, WesternConsonants),
};

namespace {

// Vowels of the syllable count, per language; Danish has none.
constinit const TCharSet SyllableVowels[LangCount] = {
    // Ą Ę Ó
    PlainVowels | UpperAndLower({0xA5, 0xCA, 0xD3}),
    // É
    PlainVowels | UpperAndLower({0xC9}),
    // [À Â È] É Ę [Ê] Ë Î [Ï] Ô [Ù] Ű [Û]; Y is not a French vowel
    UpperAndLower(
        {'A', 'E', 'I', 'O', 'U', 0xC0, 0xC2, 0xC8, 0xC9, 0xCA, 0xCB, 0xCE, 0xCF, 0xD4, 0xD9, 0xDB}),
    // Ä Ö Ü
    PlainVowels | UpperAndLower({0xC4, 0xD6, 0xDC}),
    // [À È] É [Ì Ò] Ó [Ù]
    PlainVowels | UpperAndLower({0xC0, 0xC8, 0xC9, 0xCC, 0xD2, 0xD3, 0xD9}),
    // Á É Í Ó Ú Ü
    PlainVowels | UpperAndLower({0xC1, 0xC9, 0xCD, 0xD3, 0xDA, 0xDC}),
    Russian.Vowels,
    // Á É Í Ó Ő Ö Ú Ű Ü
    UpperAndLower({'A', 'E', 'I', 'O', 'U', 0xC1, 0xC9, 0xCD, 0xD3, 0xD5, 0xD6, 0xDA, 0xDB, 0xDC}),
    // [Ă Ä Å] É Ö
    PlainVowels | UpperAndLower({0xC3, 0xC4, 0xC5, 0xC9, 0xD6}),
    // [À Á Â Ã Ä È] É [Ê Ì] Í [Ò] Ó Ô [Õ Ù] Ú Ü: È Ò Ù too, which the internal
    // form moves and the count reads back
    PlainVowels | UpperAndLower({0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC8, 0xC9, 0xCA, 0xCC, 0xCD, 0xD2, 0xD3, 0xD4,
                                 0xD5, 0xD9, 0xDA, 0xDC}),
    // Á É Ě Í Ó Ů Ú Ý
    UpperAndLower({'A', 'E', 'I', 'O', 'U', 0xC1, 0xC9, 0xCC, 0xCD, 0xD3, 0xD9, 0xDA, 0xDD}),
    TCharSet{},
    // Â Í Î [Û Ý]
    PlainVowels | UpperAndLower({0xC2, 0xCD, 0xCE, 0xDB, 0xDD}),
};

} // namespace

const TCharSet& SyllableVowelSet(TLanguageId lang) {
    static constexpr TCharSet none{};
    return lang < LangCount ? SyllableVowels[lang] : none;
}
