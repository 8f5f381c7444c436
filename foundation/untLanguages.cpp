#include "foundation/untLanguages.h"

#include "foundation/untInternalForm.h"
#include "foundation/untLiteral.h"

// Vowels counted by CountSyllables (in the tables file).
const TCharSet& SyllableVowelSet(TLanguageId lang);

namespace {

// Ids outside the table answer like a language without letters.
const TLangConst& RowOf(TLanguageId lang) {
    static constexpr TLangConst NoLanguage{};
    return lang < LangCount ? LangConsts[lang] : NoLanguage;
}

bool ByteAt(std::string_view s, int pos, std::uint8_t& c) {
    if (pos < 1 || static_cast<std::size_t>(pos) > s.size()) return false;
    c = static_cast<std::uint8_t>(s[pos - 1]);
    return true;
}

std::uint8_t At(std::string_view s, std::size_t i) {
    return static_cast<std::uint8_t>(s[i]);
}

} // namespace

std::string PlUpperCase(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        c = static_cast<char>(PlUpperChar(static_cast<std::uint8_t>(c)));
    return r;
}

std::string PlLowerCase(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        c = static_cast<char>(PlLowerChar(static_cast<std::uint8_t>(c)));
    return r;
}

bool IsLangLetter(std::uint8_t c, TLanguageId lang) {
    return RowOf(lang).LetterSet.Has(c);
}

bool IsLangLetterAt(std::string_view s, int pos, TLanguageId lang) {
    std::uint8_t c;
    return ByteAt(s, pos, c) && IsLangLetter(c, lang);
}

bool IsLangVowelAt(std::string_view s, int pos, TLanguageId lang) {
    std::uint8_t c;
    return ByteAt(s, pos, c) && RowOf(lang).VowelSet.Has(c);
}

bool IsLangUpper(std::uint8_t c, TLanguageId lang) {
    return RowOf(lang).UpperSet.Has(c);
}

bool IsLangUpperAt(std::string_view s, int pos, TLanguageId lang) {
    std::uint8_t c;
    return ByteAt(s, pos, c) && IsLangUpper(c, lang);
}

bool IsLangLower(std::uint8_t c, TLanguageId lang) {
    return RowOf(lang).LowerSet.Has(c);
}

bool IsDigitAt(std::string_view s, int pos) {
    std::uint8_t c;
    return ByteAt(s, pos, c) && IsDigitChar(c);
}

bool IsHyphenAt(std::string_view s, int pos) {
    std::uint8_t c;
    return ByteAt(s, pos, c) && IsHyphenChar(c);
}

bool IsLangLetterOrDigit(std::uint8_t c, TLanguageId lang) {
    return IsDigitChar(c) || IsLangLetter(c, lang);
}

bool IsLangLetterOrDigitAt(std::string_view s, int pos, TLanguageId lang) {
    std::uint8_t c;
    return ByteAt(s, pos, c) && IsLangLetterOrDigit(c, lang);
}

bool IsLetterDigitOrHyphen(std::uint8_t c, TLanguageId lang) {
    return IsHyphenChar(c) || IsLangLetterOrDigit(c, lang);
}

bool IsLetterDigitOrHyphenAt(std::string_view s, int pos, TLanguageId lang) {
    std::uint8_t c;
    return ByteAt(s, pos, c) && IsLetterDigitOrHyphen(c, lang);
}

bool IsLetterDigitOrJoiner(std::uint8_t c, TLanguageId lang) {
    return IsJoinerChar(c) || IsLangLetterOrDigit(c, lang);
}

bool IsWordInnerChar(std::uint8_t c, TLanguageId lang) {
    return c == '&' || c == '\'' || c == '-' || c == '/' || c == AcuteSign || IsLangLetterOrDigit(c, lang);
}

bool IsLangWordChar(std::uint8_t c, TLanguageId lang) {
    return IsLangLetterOrDigit(c, lang) || RowOf(lang).ExtraWordSet.Has(c);
}

TLanguageId LangIdOfCode(std::string_view code) {
    const std::string lower = PlLowerCase(code);
    for (int i = 0; i < LangCount; ++i)
        if (LangConsts[i].Code2 == lower) return static_cast<TLanguageId>(i);
    return LangPolish;
}

std::string LangCode(TLanguageId lang) {
    return std::string(RowOf(lang).Code2);
}

std::string LanguageNamePl(TLanguageId lang, int form) {
    static const std::string names[] = {
        Lit("polski", LangPolish),    Lit("angielski", LangPolish), Lit("francuski", LangPolish),
        Lit("niemiecki", LangPolish), Lit("włoski", LangPolish),    Lit("hiszpański", LangPolish),
        Lit("rosyjski", LangPolish),  Lit("węgierski", LangPolish),
    };
    if (form != 0 || lang >= std::size(names)) return {};
    return names[lang];
}

// --- Folding. ---

namespace {

void FoldRussian(std::string_view text, bool foldYo, std::string& out) {
    for (char ch : text) {
        const auto c = static_cast<std::uint8_t>(ch);
        std::uint8_t plain = RuPlainVowel(c);
        if (plain == 0 && foldYo) plain = c == RuYoUpper ? 'E' : c == RuYoLower ? 'e' : 0;
        out.push_back(static_cast<char>(plain ? plain : c));
    }
}

// Upper case or not a letter at all (a digit, a sign): IsUpperChar of the byte.
bool UpperOrNonLetter(std::uint8_t c) {
    return IsUpperChar(c);
}

} // namespace

namespace {

// When a byte of the folding table folds.
enum class TFoldWhen : std::uint8_t {
    Always,
    UnlessPolish, // always, Polish only when asked
    PolishAsked,
    SpanishOrPolishAsked,
    CzechAsked,
    Czech,
    NotCzech,
};

struct TFoldRow {
    std::uint8_t From;
    char To;
    TFoldWhen When;
};

// Letters in Windows-1250, the Western letter of the same byte in brackets.
// The first row of a byte that applies wins.
constexpr TFoldRow FoldRows[] = {
    // Ŕ [À] Á Â, Ç, É Ë, Í Î, Ô Ő [Õ], Ů [Ù] Ú Ű [Û] and lower case
    {0xC0, 'A', TFoldWhen::Always},
    {0xC1, 'A', TFoldWhen::Always},
    {0xC2, 'A', TFoldWhen::Always},
    {0xE0, 'a', TFoldWhen::Always},
    {0xE1, 'a', TFoldWhen::Always},
    {0xE2, 'a', TFoldWhen::Always},
    {0xC7, 'C', TFoldWhen::Always},
    {0xE7, 'c', TFoldWhen::Always},
    {0xC9, 'E', TFoldWhen::Always},
    {0xCB, 'E', TFoldWhen::Always},
    {0xE9, 'e', TFoldWhen::Always},
    {0xEB, 'e', TFoldWhen::Always},
    {0xCD, 'I', TFoldWhen::Always},
    {0xCE, 'I', TFoldWhen::Always},
    {0xED, 'i', TFoldWhen::Always},
    {0xEE, 'i', TFoldWhen::Always},
    {0xD4, 'O', TFoldWhen::Always},
    {0xD5, 'O', TFoldWhen::Always},
    {0xF4, 'o', TFoldWhen::Always},
    {0xF5, 'o', TFoldWhen::Always},
    {0xD9, 'U', TFoldWhen::Always},
    {0xDA, 'U', TFoldWhen::Always},
    {0xDB, 'U', TFoldWhen::Always},
    {0xF9, 'u', TFoldWhen::Always},
    {0xFA, 'u', TFoldWhen::Always},
    {0xFB, 'u', TFoldWhen::Always},
    // Ą ą Ć ć Ę ę Ó ó
    {0xA5, 'A', TFoldWhen::UnlessPolish},
    {0xB9, 'a', TFoldWhen::UnlessPolish},
    {0xC6, 'C', TFoldWhen::UnlessPolish},
    {0xE6, 'c', TFoldWhen::UnlessPolish},
    {0xCA, 'E', TFoldWhen::UnlessPolish},
    {0xEA, 'e', TFoldWhen::UnlessPolish},
    {0xD3, 'O', TFoldWhen::UnlessPolish},
    {0xF3, 'o', TFoldWhen::UnlessPolish},
    // Ś ś Ź ź Ł ł Ż ż
    {0x8C, 'S', TFoldWhen::PolishAsked},
    {0x9C, 's', TFoldWhen::PolishAsked},
    {0x8F, 'Z', TFoldWhen::PolishAsked},
    {0x9F, 'z', TFoldWhen::PolishAsked},
    {0xA3, 'L', TFoldWhen::PolishAsked},
    {0xB3, 'l', TFoldWhen::PolishAsked},
    {0xAF, 'Z', TFoldWhen::PolishAsked},
    {0xBF, 'z', TFoldWhen::PolishAsked},
    // Ń ń [Ñ ñ]
    {0xD1, 'N', TFoldWhen::SpanishOrPolishAsked},
    {0xF1, 'n', TFoldWhen::SpanishOrPolishAsked},
    // Č č [È è], Š š, Ž ž, Ř ř
    {0xC8, 'C', TFoldWhen::CzechAsked},
    {0xE8, 'c', TFoldWhen::CzechAsked},
    {0xC8, 'E', TFoldWhen::NotCzech},
    {0xE8, 'e', TFoldWhen::NotCzech},
    {0x8A, 'S', TFoldWhen::CzechAsked},
    {0x9A, 's', TFoldWhen::CzechAsked},
    {0x8E, 'Z', TFoldWhen::CzechAsked},
    {0x9E, 'z', TFoldWhen::CzechAsked},
    {0xD8, 'R', TFoldWhen::CzechAsked},
    {0xF8, 'r', TFoldWhen::CzechAsked},
    // Ť ť, Ď ď [Ï ï], Ě ě [Ì ì], Ň ň [Ò ò], Ý ý
    {0x8D, 'T', TFoldWhen::Czech},
    {0x9D, 't', TFoldWhen::Czech},
    {0xCF, 'D', TFoldWhen::Czech},
    {0xEF, 'd', TFoldWhen::Czech},
    {0xCF, 'I', TFoldWhen::NotCzech},
    {0xEF, 'i', TFoldWhen::NotCzech},
    {0xCC, 'E', TFoldWhen::Czech},
    {0xEC, 'e', TFoldWhen::Czech},
    {0xCC, 'I', TFoldWhen::NotCzech},
    {0xEC, 'i', TFoldWhen::NotCzech},
    {0xD2, 'N', TFoldWhen::Czech},
    {0xF2, 'n', TFoldWhen::Czech},
    {0xD2, 'O', TFoldWhen::NotCzech},
    {0xF2, 'o', TFoldWhen::NotCzech},
    {0xDD, 'Y', TFoldWhen::Czech},
    {0xFD, 'y', TFoldWhen::Czech},
    // Ä Ö Ü ä ö ü (German spells them out before this table is asked)
    {0xC4, 'A', TFoldWhen::Always},
    {0xD6, 'O', TFoldWhen::Always},
    {0xDC, 'U', TFoldWhen::Always},
    {0xE4, 'a', TFoldWhen::Always},
    {0xF6, 'o', TFoldWhen::Always},
    {0xFC, 'u', TFoldWhen::Always},
};

struct TFoldMap {
    std::uint8_t To[256];
};

TFoldMap MakeFoldMap(TLanguageId lang, bool foldPolishLetters, bool foldCzechLetters) {
    const bool polish = lang == LangPolish, czech = lang == LangCzech;
    TFoldMap map{};
    bool decided[256] = {};
    for (int b = 0; b < 256; ++b)
        map.To[b] = static_cast<std::uint8_t>(b);
    for (const TFoldRow& row : FoldRows) {
        bool applies = false;
        switch (row.When) {
        case TFoldWhen::Always:
            applies = true;
            break;
        case TFoldWhen::UnlessPolish:
            applies = !polish || foldPolishLetters;
            break;
        case TFoldWhen::PolishAsked:
            applies = polish && foldPolishLetters;
            break;
        case TFoldWhen::SpanishOrPolishAsked:
            applies = lang == LangSpanish || (polish && foldPolishLetters);
            break;
        case TFoldWhen::CzechAsked:
            applies = czech && foldCzechLetters;
            break;
        case TFoldWhen::Czech:
            applies = czech;
            break;
        case TFoldWhen::NotCzech:
            applies = !czech;
            break;
        }
        if (!applies || decided[row.From]) continue;
        decided[row.From] = true;
        map.To[row.From] = static_cast<std::uint8_t>(row.To);
    }
    return map;
}

} // namespace

std::string FoldDiacritics(std::string_view text, TLanguageId lang, bool foldYo, bool foldPolishLetters,
                           bool foldCzechLetters) {
    std::string out;
    out.reserve(text.size() + 4);
    if (lang == LangRussian) {
        FoldRussian(text, foldYo, out);
        return out;
    }
    const TFoldMap map = MakeFoldMap(lang, foldPolishLetters, foldCzechLetters);
    const bool german = lang == LangGerman, french = lang == LangFrench;
    // The table reads Windows bytes: a letter that the internal form moved is
    // looked up as the letter it stands for, and given back as it came when
    // it does not fold.
    const std::string converted = HasOwnInternalForm(lang) ? FromInternalForm(text, lang) : std::string();
    const std::string_view windows = HasOwnInternalForm(lang) ? std::string_view(converted) : text;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const std::uint8_t c = At(windows, i);
        const bool afterUpper = i > 0 && UpperOrNonLetter(At(windows, i - 1));
        if (french && c == 0x8C) { // [Œ]
            out.append(afterUpper ? "OE" : "Oe");
        } else if (french && c == 0x9C) { // [œ]
            out.append("oe");
        } else if (german && (c == 0xC4 || c == 0xD6 || c == 0xDC)) { // Ä Ö Ü
            // Capitals before a capital or a sign; title case before a small letter or at the end.
            const bool beforeUpper = i + 1 < windows.size() && UpperOrNonLetter(At(windows, i + 1));
            out.push_back(static_cast<char>(map.To[c]));
            out.push_back(beforeUpper ? 'E' : 'e');
        } else if (german && (c == 0xE4 || c == 0xF6 || c == 0xFC)) { // ä ö ü
            out.push_back(static_cast<char>(map.To[c]));
            out.push_back('e');
        } else if (german && c == 0xDF) { // ß
            out.append(afterUpper ? "SS" : "ss");
        } else {
            out.push_back(map.To[c] != c ? static_cast<char>(map.To[c]) : text[i]);
        }
    }
    return out;
}

std::string SplitStressMarks(std::string_view text, TLanguageId lang, bool insertSign, bool signAfter) {
    if (lang != LangRussian) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    for (char ch : text) {
        const std::uint8_t plain = RuPlainVowel(static_cast<std::uint8_t>(ch));
        if (plain == 0) {
            out.push_back(ch);
            continue;
        }
        if (insertSign && !signAfter) out.push_back(static_cast<char>(AcuteSign));
        out.push_back(static_cast<char>(plain));
        if (insertSign && signAfter) out.push_back(static_cast<char>(AcuteSign));
    }
    return out;
}

std::uint8_t ComposeAccent(std::uint8_t c, bool diaeresis, bool grave, bool stressForm) {
    if (stressForm) {
        const std::uint8_t stressed = RuStressedVowel(c);
        return stressed ? stressed : c;
    }
    // Columns: diaeresis, grave, acute.
    static constexpr std::uint8_t accented[5][3] = {
        {0xE4, 0xE0, 0xE1}, // ä à á
        {0xEB, 0xE8, 0xE9}, // ë è é
        {0xEF, 0xEC, 0xED}, // ï ì í
        {0xF6, 0xF2, 0xF3}, // ö ò ó
        {0xFC, 0xF9, 0xFA}, // ü ù ú
    };
    constexpr std::string_view vowels = "aeiou";
    const std::size_t row = vowels.find(static_cast<char>(c));
    if (row == std::string_view::npos) return c;
    return accented[row][diaeresis ? 0 : grave ? 1 : 2];
}

std::string DigraphsToUmlauts(std::string_view text) {
    // "AE" "Ae" to Ä, "ae" to ä, and the same for O and U. The digraphs begin
    // with a vowel and end in e/E, so no two overlap and one pass gives the
    // same text as replacing each of them throughout in turn.
    static constexpr std::uint8_t upperUmlauts[] = {0xC4, 0xD6, 0xDC}; // Ä Ö Ü
    static constexpr std::uint8_t lowerUmlauts[] = {0xE4, 0xF6, 0xFC}; // ä ö ü
    constexpr std::string_view upperBases = "AOU", lowerBases = "aou";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t upper = upperBases.find(text[i]), lower = lowerBases.find(text[i]);
        if (upper != std::string_view::npos && (next == 'E' || next == 'e')) {
            out.push_back(static_cast<char>(upperUmlauts[upper]));
            ++i;
        } else if (lower != std::string_view::npos && next == 'e') {
            out.push_back(static_cast<char>(lowerUmlauts[lower]));
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string ExpandOeLigature(std::string_view text, TLanguageId lang) {
    if (lang != LangFrench) return std::string(text);
    std::string out;
    out.reserve(text.size() + 4);
    for (char ch : text) {
        const auto c = static_cast<std::uint8_t>(ch);
        if (c == 0x8C)
            out.append("Oe"); // Œ
        else if (c == 0x9C)
            out.append("oe"); // œ
        else
            out.push_back(ch);
    }
    return out;
}

int CountSyllables(std::string_view internalWord, TLanguageId lang) {
    const TCharSet& vowels = SyllableVowelSet(lang);
    int count = 0;
    if (lang == LangRussian) {
        for (char c : internalWord)
            count += vowels.Has(static_cast<std::uint8_t>(c));
        return count;
    }
    // The vowel sets hold Windows bytes: moved letters count as the letters they stand for.
    const std::string converted =
        HasOwnInternalForm(lang) ? FromInternalForm(internalWord, lang) : std::string();
    const std::string_view word = HasOwnInternalForm(lang) ? std::string_view(converted) : internalWord;
    const auto isVowel = [&](std::size_t i) { return vowels.Has(At(word, i)); };
    const auto lowerSlice = [&](std::size_t i, std::size_t n) { return PlLowerCase(word.substr(i, n)); };
    std::size_t i = 0;
    while (i < word.size()) {
        if (!isVowel(i)) {
            ++i;
            continue;
        }
        ++count;
        if (lang == LangFrench) {
            // French vowel letters that are read as one sound.
            const std::string two = lowerSlice(i, 2);
            if (lowerSlice(i, 3) == "oeu")
                i += 3;
            else if (two == "au" || two == "ai" || two == "eu" || two == "ei")
                i += 2;
            else
                ++i;
        } else {
            while (i < word.size() && isVowel(i))
                ++i;
        }
    }
    return count;
}
