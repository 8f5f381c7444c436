#include "foundation/untCodePages.h"

#include <array>

#include "foundation/untCodePageTables.h"

namespace {

bool IsOneOf(char16_t c, std::u16string_view set) { return set.find(c) != std::u16string_view::npos; }

// Windows-1251 letters the program never produces or accepts.
constexpr std::u16string_view Cp1251Excluded = u"ЂЃѓЉЌЋђљќћЎўЄІєјЅѕ";

// Byte of the union table for a character above U+00FF (rules 2 to 6); 0 when none.
struct TUnionTable {
    std::array<std::uint8_t, 0x10000> Byte{};
    TUnionTable() {
        // Later rules must not override earlier ones.
        auto put = [this](char16_t c, std::uint8_t b) {
            if (c > 0xFF && c != CodePageUndefined && Byte[c] == 0) Byte[c] = b;
        };
        for (int b = 0x80; b < 256; ++b) {
            char16_t c = Cp1250ToUnicode[b];
            if (c != 0x02D8 && c != 0x02DB && c != 0x02DD) put(c, static_cast<std::uint8_t>(b));
        }
        for (int b = 0x80; b < 256; ++b) {
            char16_t c = Cp1252ToUnicode[b];
            if (c != 0x0192 && c != 0x02C6 && c != 0x02DC) put(c, static_cast<std::uint8_t>(b));
        }
        for (int b = 0x80; b < 256; ++b) {
            char16_t c = Cp1251ToUnicode[b];
            bool cyrillic = c >= 0x0400 && c <= 0x04FF;
            if ((cyrillic && !IsOneOf(c, Cp1251Excluded)) || c == 0x2116) put(c, static_cast<std::uint8_t>(b));
        }
        put(0x011E, 0xD0);  // Ğ
        put(0x011F, 0xF0);  // ğ
        put(0x0130, 0xDD);  // İ
        put(0x0131, 0xFD);  // ı
        put(0x016C, 'U');   // Ŭ
        put(0x016D, 'u');   // ŭ
        put(0x0218, 0xAA);  // Ș
        put(0x0219, 0xBA);  // ș
        put(0x021A, 0xDE);  // Ț
        put(0x021B, 0xFE);  // ț
        put(0x0300, 0x60);
        put(0x0301, 0xB4);
        put(0x0400, 0xA8);  // Ѐ as Ё
        put(0x0450, 0xB8);  // ѐ as ё
        put(0x2010, '-');
        put(0x2032, '\'');
        put(0x2035, 0x60);
        put(0x2038, '^');
    }
};

const TUnionTable& Union() {
    static const TUnionTable table;
    return table;
}

char16_t SameValue(std::uint8_t c) { return static_cast<char16_t>(c); }

char16_t Cp1250Char(std::uint8_t c) {
    switch (c) {
    case 0xA2: case 0xB2: case 0xBD: case 0xC0: case 0xE0:
    case 0x81: case 0x83: case 0x88: case 0x90: case 0x98:
        return SameValue(c);
    }
    char16_t u = Cp1250ToUnicode[c];
    return u == CodePageUndefined ? SameValue(c) : u;
}

char16_t Cp1252Char(std::uint8_t c) {
    switch (c) {
    case 0x83: case 0x88: case 0x98: return SameValue(c);
    case 0xAA: return 0x015E;
    case 0xBA: return 0x015F;
    }
    char16_t u = Cp1252ToUnicode[c];
    return u == CodePageUndefined ? SameValue(c) : u;
}

char16_t Cp1251Char(std::uint8_t c) {
    switch (c) {
    case 0x80: return 0x20AC;
    case 0x8A: return 0x0160;
    case 0x8E: return 0x017D;
    case 0x9A: return 0x0161;
    case 0x9E: return 0x017E;
    case 0xAA: return 0x015E;
    case 0xBA: return 0x015F;
    case 0x81: case 0x83: case 0x88: case 0x8D: case 0x90: case 0x98: case 0x9D:
    case 0xA1: case 0xA2: case 0xB2: case 0xBC: case 0xBD: case 0xBE:
        return SameValue(c);
    }
    char16_t u = Cp1251ToUnicode[c];
    return u == CodePageUndefined ? SameValue(c) : u;
}

char16_t Cp1254Char(std::uint8_t c) {
    switch (c) {
    case 0x83: case 0x88: case 0x8C: case 0x98: case 0x9C: case 0x9F: return SameValue(c);
    case 0x8E: return 0x017D;
    case 0x9E: return 0x017E;
    case 0xAA: return 0x015E;
    case 0xBA: return 0x015F;
    case 0xFF: return 0x02D9;
    }
    char16_t u = Cp1254ToUnicode[c];
    return u == CodePageUndefined ? SameValue(c) : u;
}

char16_t CommonChar(std::uint8_t c) {
    switch (c) {
    case 0xAA: return 0x015E;
    case 0xBA: return 0x015F;
    case 0xD0: return 0x0110;
    case 0xF0: return 0x0111;
    case 0xFF: return 0x02D9;
    }
    if (c >= 0x80 && c <= 0x9F) {
        char16_t u = Cp1252ToUnicode[c];
        // Only the punctuation, € and Š Ž š ž of Windows-1252 belong to the common part.
        if (u == CodePageUndefined || u == 0x0192 || u == 0x02C6 || u == 0x02DC || u == 0x0152 ||
            u == 0x0153 || u == 0x0178)
            return SameValue(c);
        return u;
    }
    return SameValue(c);
}

}  // namespace

char16_t LangCharToWide(std::uint8_t c, TLanguageId lang, bool /*codePageFlag*/) {
    switch (lang) {
    case LangPolish: case LangHungarian: case LangCzech:
        return Cp1250Char(c);
    case LangRussian:
        return Cp1251Char(c);
    case LangTurkish:
        return Cp1254Char(c);
    case LangEnglish: case LangFrench: case LangGerman: case LangItalian: case LangSpanish:
    case LangSwedish: case LangPortuguese: case LangDanish:
        return Cp1252Char(c);
    default:
        return CommonChar(c);
    }
}

std::uint8_t WideCharToLangByte(char16_t c, TLanguageId lang) {
    if (lang == LangRussian) {
        switch (c) {  // Latin look-alikes of Cyrillic letters
        case u'C': return 0xD1;
        case u'P': return 0xD0;
        case u'Y': return 0xD3;
        case u'c': return 0xF1;
        case u'p': return 0xF0;
        case u'y': return 0xF3;
        }
    }
    if (c <= 0xFF) return static_cast<std::uint8_t>(c);
    if (lang == LangTurkish) {
        if (c == 0x015E) return 0xDE;
        if (c == 0x015F) return 0xFE;
    }
    std::uint8_t b = Union().Byte[c];
    return b ? b : UnmappableByte;
}
