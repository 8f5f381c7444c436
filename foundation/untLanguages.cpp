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

std::uint8_t At(std::string_view s, std::size_t i) { return static_cast<std::uint8_t>(s[i]); }

}  // namespace

std::string PlUpperCase(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(PlUpperChar(static_cast<std::uint8_t>(c)));
    return r;
}

std::string PlLowerCase(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(PlLowerChar(static_cast<std::uint8_t>(c)));
    return r;
}

bool IsLangLetter(std::uint8_t c, TLanguageId lang) { return RowOf(lang).LetterSet.Has(c); }

bool IsLangLetterAt(std::string_view s, int pos, TLanguageId lang) {
    std::uint8_t c;
    return ByteAt(s, pos, c) && IsLangLetter(c, lang);
}

bool IsLangVowelAt(std::string_view s, int pos, TLanguageId lang) {
    std::uint8_t c;
    return ByteAt(s, pos, c) && RowOf(lang).VowelSet.Has(c);
}

bool IsLangUpper(std::uint8_t c, TLanguageId lang) { return RowOf(lang).UpperSet.Has(c); }

bool IsLangUpperAt(std::string_view s, int pos, TLanguageId lang) {
    std::uint8_t c;
    return ByteAt(s, pos, c) && IsLangUpper(c, lang);
}

bool IsLangLower(std::uint8_t c, TLanguageId lang) { return RowOf(lang).LowerSet.Has(c); }

bool IsDigitAt(std::string_view s, int pos) {
    std::uint8_t c;
    return ByteAt(s, pos, c) && IsDigitChar(c);
}

bool IsHyphenAt(std::string_view s, int pos) {
    std::uint8_t c;
    return ByteAt(s, pos, c) && IsHyphenChar(c);
}

bool IsLangLetterOrDigit(std::uint8_t c, TLanguageId lang) { return IsDigitChar(c) || IsLangLetter(c, lang); }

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

std::string LangCode(TLanguageId lang) { return std::string(RowOf(lang).Code2); }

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
bool UpperOrNonLetter(std::uint8_t c) { return IsUpperChar(c); }

}  // namespace

std::string FoldDiacritics(std::string_view text, TLanguageId lang, bool foldYo, bool foldPolishLetters,
                           bool foldCzechLetters) {
    std::string out;
    out.reserve(text.size() + 4);
    if (lang == LangRussian) {
        FoldRussian(text, foldYo, out);
        return out;
    }
    const bool polish = lang == LangPolish;
    const bool czech = lang == LangCzech;
    const bool german = lang == LangGerman;
    const bool foldPl = polish && foldPolishLetters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::uint8_t c = At(text, i);
        const char* two = nullptr;  // a replacement of two letters
        std::uint8_t one = c;
        switch (c) {
        case 0xC0: case 0xC1: case 0xC2: one = 'A'; break;  // Ŕ [À] Á Â
        case 0xE0: case 0xE1: case 0xE2: one = 'a'; break;
        case 0xC7: one = 'C'; break;  // Ç
        case 0xE7: one = 'c'; break;
        case 0xC9: case 0xCB: one = 'E'; break;  // É Ë
        case 0xE9: case 0xEB: one = 'e'; break;
        case 0xCD: case 0xCE: one = 'I'; break;  // Í Î
        case 0xED: case 0xEE: one = 'i'; break;
        case 0xD4: case 0xD5: one = 'O'; break;  // Ô Ő [Õ]
        case 0xF4: case 0xF5: one = 'o'; break;
        case 0xD9: case 0xDA: case 0xDB: one = 'U'; break;  // Ů [Ù] Ú Ű [Û]
        case 0xF9: case 0xFA: case 0xFB: one = 'u'; break;
        // Ą ą Ć ć Ę ę Ó ó: Polish keeps them unless asked.
        case 0xA5: if (!polish || foldPl) one = 'A'; break;
        case 0xB9: if (!polish || foldPl) one = 'a'; break;
        case 0xC6: if (!polish || foldPl) one = 'C'; break;
        case 0xE6: if (!polish || foldPl) one = 'c'; break;
        case 0xCA: if (!polish || foldPl) one = 'E'; break;
        case 0xEA: if (!polish || foldPl) one = 'e'; break;
        case 0xD3: if (!polish || foldPl) one = 'O'; break;
        case 0xF3: if (!polish || foldPl) one = 'o'; break;
        case 0x8C:  // Ś [Œ]
            if (lang == LangFrench) two = i > 0 && UpperOrNonLetter(At(text, i - 1)) ? "OE" : "Oe";
            else if (foldPl) one = 'S';
            break;
        case 0x9C:  // ś [œ]
            if (lang == LangFrench) two = "oe";
            else if (foldPl) one = 's';
            break;
        case 0x8F: case 0xAF: if (foldPl) one = 'Z'; break;  // Ź Ż
        case 0x9F: case 0xBF: if (foldPl) one = 'z'; break;
        case 0xA3: if (foldPl) one = 'L'; break;  // Ł
        case 0xB3: if (foldPl) one = 'l'; break;
        case 0xD1: if (lang == LangSpanish || foldPl) one = 'N'; break;  // Ń [Ñ]
        case 0xF1: if (lang == LangSpanish || foldPl) one = 'n'; break;
        case 0xC8: if (!czech || foldCzechLetters) one = czech ? 'C' : 'E'; break;  // Č [È]
        case 0xE8: if (!czech || foldCzechLetters) one = czech ? 'c' : 'e'; break;
        case 0x8A: if (czech && foldCzechLetters) one = 'S'; break;  // Š
        case 0x9A: if (czech && foldCzechLetters) one = 's'; break;
        case 0x8E: if (czech && foldCzechLetters) one = 'Z'; break;  // Ž
        case 0x9E: if (czech && foldCzechLetters) one = 'z'; break;
        case 0xD8: if (czech && foldCzechLetters) one = 'R'; break;  // Ř
        case 0xF8: if (czech && foldCzechLetters) one = 'r'; break;
        case 0x8D: if (czech) one = 'T'; break;  // Ť
        case 0x9D: if (czech) one = 't'; break;
        case 0xCF: one = czech ? 'D' : 'I'; break;  // Ď [Ï]
        case 0xEF: one = czech ? 'd' : 'i'; break;
        case 0xCC: one = czech ? 'E' : 'I'; break;  // Ě [Ì]
        case 0xEC: one = czech ? 'e' : 'i'; break;
        case 0xD2: one = czech ? 'N' : 'O'; break;  // Ň [Ò]
        case 0xF2: one = czech ? 'n' : 'o'; break;
        case 0xDD: if (czech) one = 'Y'; break;  // Ý
        case 0xFD: if (czech) one = 'y'; break;
        case 0xC4: case 0xD6: case 0xDC: {  // Ä Ö Ü
            const char base = c == 0xC4 ? 'A' : c == 0xD6 ? 'O' : 'U';
            if (!german) {
                one = static_cast<std::uint8_t>(base);
                break;
            }
            // Capitals before capitals or signs, title case before a small letter or at the end.
            const bool nextUpper = i + 1 < text.size() && UpperOrNonLetter(At(text, i + 1));
            out.push_back(base);
            out.push_back(nextUpper ? 'E' : 'e');
            continue;
        }
        case 0xE4: one = 'a'; if (german) two = "ae"; break;  // ä
        case 0xF6: one = 'o'; if (german) two = "oe"; break;  // ö
        case 0xFC: one = 'u'; if (german) two = "ue"; break;  // ü
        case 0xDF:  // ß
            if (german) two = i > 0 && UpperOrNonLetter(At(text, i - 1)) ? "SS" : "ss";
            break;
        default: break;
        }
        if (two) out.append(two);
        else out.push_back(static_cast<char>(one));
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
        {0xE4, 0xE0, 0xE1},  // ä à á
        {0xEB, 0xE8, 0xE9},  // ë è é
        {0xEF, 0xEC, 0xED},  // ï ì í
        {0xF6, 0xF2, 0xF3},  // ö ò ó
        {0xFC, 0xF9, 0xFA},  // ü ù ú
    };
    constexpr std::string_view vowels = "aeiou";
    const std::size_t row = vowels.find(static_cast<char>(c));
    if (row == std::string_view::npos) return c;
    return accented[row][diaeresis ? 0 : grave ? 1 : 2];
}

std::string DigraphsToUmlauts(std::string_view text) {
    // The digraphs end in e/E and begin with a/o/u, so no two of them overlap
    // and one pass gives the same text as replacing each throughout in turn.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        std::uint8_t umlaut = 0;
        const bool upperE = next == 'E', lowerE = next == 'e';
        switch (c) {
        case 'A': umlaut = upperE || lowerE ? 0xC4 : 0; break;  // Ä
        case 'a': umlaut = lowerE ? 0xE4 : 0; break;             // ä
        case 'O': umlaut = upperE || lowerE ? 0xD6 : 0; break;  // Ö
        case 'o': umlaut = lowerE ? 0xF6 : 0; break;             // ö
        case 'U': umlaut = upperE || lowerE ? 0xDC : 0; break;  // Ü
        case 'u': umlaut = lowerE ? 0xFC : 0; break;             // ü
        default: break;
        }
        if (umlaut) {
            out.push_back(static_cast<char>(umlaut));
            ++i;
        } else {
            out.push_back(c);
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
        if (c == 0x8C) out.append("Oe");       // Œ
        else if (c == 0x9C) out.append("oe");  // œ
        else out.push_back(ch);
    }
    return out;
}

int CountSyllables(std::string_view word, TLanguageId lang) {
    const TCharSet& vowels = SyllableVowelSet(lang);
    const auto isVowel = [&](std::size_t i) { return vowels.Has(At(word, i)); };
    int count = 0;
    if (lang == LangRussian) {
        for (std::size_t i = 0; i < word.size(); ++i) count += isVowel(i);
        return count;
    }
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
            if (lowerSlice(i, 3) == "oeu") i += 3;
            else if (two == "au" || two == "ai" || two == "eu" || two == "ei") i += 2;
            else ++i;
        } else {
            while (i < word.size() && isVowel(i)) ++i;
        }
    }
    return count;
}
