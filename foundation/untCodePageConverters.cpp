// Encodings of imported and exported files: the byte-table converters, UTF-8,
// encoding names and the one conversion entry point between any two of them.
#include <array>

#include "foundation/untCodePageTables.h"
#include "foundation/untCodePages.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLanguages.h"

namespace {

std::uint8_t Byte(char c) {
    return static_cast<std::uint8_t>(c);
}

// Byte of a character in a published table; 0 when the table lacks it.
std::uint8_t ByteInTable(const char16_t (&table)[256], char16_t c) {
    for (int b = 0x80; b < 256; ++b)
        if (table[b] == c) return static_cast<std::uint8_t>(b);
    return 0;
}

using TByteMap = std::array<std::uint8_t, 256>;

TByteMap IdentityMap() {
    TByteMap m{};
    for (int b = 0; b < 256; ++b)
        m[b] = static_cast<std::uint8_t>(b);
    return m;
}

std::string MapBytes(std::string_view s, const TByteMap& map) {
    std::string r(s.size(), '\0');
    for (std::size_t i = 0; i < s.size(); ++i)
        r[i] = static_cast<char>(map[Byte(s[i])]);
    return r;
}

// Byte of a character in a Windows page as the program reads it for the
// language; 0 when the page does not hold it.
std::uint8_t WindowsByteOf(char16_t c, TLanguageId lang) {
    for (int b = 0x80; b < 256; ++b)
        if (LangCharToWide(static_cast<std::uint8_t>(b), lang) == c) return static_cast<std::uint8_t>(b);
    return 0;
}

std::uint8_t OrUnmappable(std::uint8_t b) {
    return b ? b : UnmappableByte;
}

// The bytes from `first` up that the tables of the ISO converters do not
// convert start as the byte of the same character in the target page, or '?'
// when the target lacks it; kept as they were they would read as other
// characters (№ as Й, © as Š).
TByteMap ToIsoFallback(TLanguageId lang, const char16_t (&iso)[256]) {
    TByteMap m = IdentityMap();
    for (int b = 0x80; b < 256; ++b)
        m[b] = OrUnmappable(ByteInTable(iso, LangCharToWide(static_cast<std::uint8_t>(b), lang)));
    return m;
}

TByteMap FromIsoFallback(const char16_t (&iso)[256], int first, TLanguageId lang) {
    TByteMap m = IdentityMap();
    for (int b = first; b < 256; ++b)
        m[b] = OrUnmappable(WindowsByteOf(iso[b], lang));
    return m;
}

// The Cyrillic letters that pass between ISO-8859-5 and Windows-1251 by the
// table: А to я and Ё ё Ї ї Ј Њ Џ њ џ.
bool IsSharedCyrillic(char16_t c) {
    return (c >= 0x0410 && c <= 0x044F) ||
           std::u16string_view(u"ЁёЇїЈЊЏњџ").find(c) != std::u16string_view::npos;
}

const TByteMap& Iso88595Cp1251Map() {
    static const TByteMap map = [] {
        TByteMap m = FromIsoFallback(Iso88595ToUnicode, 0xA1, LangRussian);
        for (int b = 0xA1; b < 256; ++b) {
            char16_t c = Iso88595ToUnicode[b];
            if (IsSharedCyrillic(c)) m[b] = ByteInTable(Cp1251ToUnicode, c);
        }
        return m;
    }();
    return map;
}

const TByteMap& Cp1251Iso88595Map() {
    static const TByteMap map = [] {
        TByteMap m = ToIsoFallback(LangRussian, Iso88595ToUnicode);
        for (int b = 0x80; b < 256; ++b) {
            char16_t c = Cp1251ToUnicode[b];
            if (IsSharedCyrillic(c) || c == 0x00AD) m[b] = ByteInTable(Iso88595ToUnicode, c);
        }
        return m;
    }();
    return map;
}

const TByteMap& Cp1250Iso88592Map() {
    static const TByteMap map = [] {
        TByteMap m = ToIsoFallback(LangPolish, Iso88592ToUnicode);
        // The first entry that holds the byte wins.
        for (int j = 95; j >= 0; --j)
            m[Iso88592Cp1250Bytes[j]] = static_cast<std::uint8_t>(0xA0 + j);
        return m;
    }();
    return map;
}

// Bytes from `first` up through a DOS or KOI8-R table to Unicode, then to the
// union table as any text taken in from Unicode; lower bytes stay.
TByteMap DosMap(const char16_t (&table)[256], int first) {
    TByteMap m = IdentityMap();
    for (int b = first; b < 256; ++b) {
        char16_t c = table[b];
        if (c != CodePageUndefined) m[b] = WideCharToLangByte(c, LangEnglish);
    }
    return m;
}

std::u16string TableToWide(std::string_view s, const char16_t (&table)[256]) {
    std::u16string r(s.size(), u'\0');
    for (std::size_t i = 0; i < s.size(); ++i) {
        char16_t c = table[Byte(s[i])];
        r[i] = c == CodePageUndefined ? Byte(s[i]) : c;
    }
    return r;
}

constexpr std::string_view EncodingNames[EncodingCount] = {
    "Windows", "Windows-1250", "Windows-1252", "ISO-8859-2", "ISO-8859-5", "UTF-8",   "KOI8R",
    "CP850",   "CP852",        "CP855",        "CP866",      "TALVIK",     "Unknown",
};

// Text in a file encoding to the Windows code page of the language.
std::string ToWindows(std::string_view text, TEncodingId source, TLanguageId lang) {
    switch (source) {
    case EncodingIso88592:
        return Iso88592ToCp1250(text);
    case EncodingIso88595:
        return Iso88595ToCp1251(text);
    case EncodingUtf8:
        return Utf8ToAnsi(text, LangEnglish);
    case EncodingKoi8r:
        return Koi8rToCp1251(text);
    case EncodingCp850:
        return Cp850ToCp1252(text);
    case EncodingCp852:
        return Cp852ToCp1250(text);
    case EncodingCp855:
        return Cp855ToCp1251(text);
    case EncodingCp866:
        return Cp866ToCp1251(text);
    case EncodingInternal:
        return FromInternalForm(text, lang);
    default:
        return std::string(text);
    }
}

// Text in the Windows code page of the language to a file encoding.
std::string FromWindows(std::string_view text, TEncodingId target, TLanguageId lang) {
    switch (target) {
    case EncodingIso88592:
        return Cp1250ToIso88592(text);
    case EncodingIso88595:
        return Cp1251ToIso88595(text);
    case EncodingUtf8:
        return AnsiToUtf8Text(text, lang);
    case EncodingInternal:
        return ToInternalForm(text, lang);
    default:
        return std::string(text);
    }
}

bool IsWindowsEncoding(TEncodingId id) {
    return id == EncodingWindows || id == EncodingWindows1250 || id == EncodingWindows1252;
}

} // namespace

std::string Iso88592ToCp1250(std::string_view s) {
    static const TByteMap map = [] {
        TByteMap m = IdentityMap();
        for (int j = 0; j < 96; ++j)
            m[0xA0 + j] = Iso88592Cp1250Bytes[j];
        return m;
    }();
    return MapBytes(s, map);
}

std::string Cp1250ToIso88592(std::string_view s) {
    return MapBytes(s, Cp1250Iso88592Map());
}

std::string Iso88595ToCp1251(std::string_view s) {
    return MapBytes(s, Iso88595Cp1251Map());
}

std::string Cp1251ToIso88595(std::string_view s) {
    return MapBytes(s, Cp1251Iso88595Map());
}

std::string Koi8rToCp1251(std::string_view s) {
    static const TByteMap map = DosMap(Koi8rToUnicode, 0x80);
    return MapBytes(s, map);
}

std::string Cp855ToCp1251(std::string_view s) {
    static const TByteMap map = DosMap(Cp855ToUnicode, 0x20);
    return MapBytes(s, map);
}

std::string Cp866ToCp1251(std::string_view s) {
    static const TByteMap map = [] {
        TByteMap m = DosMap(Cp866ToUnicode, 0x20);
        m[0xF9] = WideCharToLangByte(0x2022, LangEnglish); // read as the bullet, not the bullet operator
        return m;
    }();
    return MapBytes(s, map);
}

std::u16string Cp850ToWide(std::string_view s) {
    return TableToWide(s, Cp850ToUnicode);
}

std::string Cp850ToCp1252(std::string_view s) {
    return WideToAnsiLang(Cp850ToWide(s), LangEnglish);
}

std::u16string Cp852ToWide(std::string_view s) {
    return TableToWide(s, Cp852ToUnicode);
}

std::string Cp852ToCp1250(std::string_view s) {
    return WideToAnsiLang(Cp852ToWide(s), LangPolish);
}

std::string Utf8ToAnsi(std::string_view s, TLanguageId lang) {
    std::string r;
    r.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        std::uint8_t b1 = Byte(s[i]);
        std::uint8_t b2 = i + 1 < s.size() ? Byte(s[i + 1]) : 0;
        std::uint8_t b3 = i + 2 < s.size() ? Byte(s[i + 2]) : 0;
        // Continuation bytes are only checked for their high bit; a four-byte
        // sequence reads as a three-byte one and leaves its last byte.
        if (b1 >= 0xE0 && b2 >= 0x80 && b3 >= 0x80) {
            r += WideCharToLangStr(
                static_cast<char16_t>(((b1 & 0x0F) << 12) | ((b2 & 0x7F) << 6) | (b3 & 0x7F)), lang);
            i += 3;
        } else if (b1 >= 0xC0 && b2 >= 0x80) {
            r += WideCharToLangStr(static_cast<char16_t>(((b1 & 0x3F) << 6) | (b2 & 0x7F)), lang);
            i += 2;
        } else {
            r.push_back(static_cast<char>(b1));
            ++i;
        }
    }
    return r;
}

std::string AnsiToUtf8Text(std::string_view s, TLanguageId lang) {
    std::string r;
    r.reserve(s.size());
    for (char16_t c : AnsiToWideLang(s, lang, true)) {
        if (c < 0x80) {
            r.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            r.push_back(static_cast<char>(0xC0 | (c >> 6)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            r.push_back(static_cast<char>(0xE0 | (c >> 12)));
            r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return r;
}

std::string EncodingName(TEncodingId id) {
    return id < EncodingCount ? std::string(EncodingNames[id]) : std::string();
}

TEncodingId EncodingIdOfName(std::string_view name) {
    std::string bare;
    for (char ch : name)
        if (ch != ' ' && ch != '-') bare.push_back(ch);
    bare = PlUpperCase(bare);
    constexpr struct {
        std::string_view Name;
        TEncodingId Id;
    } known[] = {
        {"WINDOWS", EncodingWindows},
        {"WINDOWS1250", EncodingWindows1250},
        {"WINDOWS1252", EncodingWindows1252},
        {"ISO88592", EncodingIso88592},
        {"ISO88595", EncodingIso88595},
        {"UTF8", EncodingUtf8},
        {"KOI8R", EncodingKoi8r},
    };
    for (const auto& k : known)
        if (k.Name == bare) return k.Id;
    return EncodingWindows;
}

std::string ConvertEncoding(std::string_view text, TEncodingId source, TEncodingId target, TLanguageId lang) {
    if (source == target) return std::string(text);
    if (source != EncodingWindows && target != EncodingWindows)
        return ConvertEncoding(ConvertEncoding(text, source, EncodingWindows, lang), EncodingWindows, target,
                               lang);
    if (source == EncodingUnknown) return std::string(text);
    if (IsWindowsEncoding(source)) return FromWindows(text, target, lang);
    return ToWindows(text, source, lang);
}

namespace {

// Default extension and kind of the document formats, first match wins.
struct TDocFormatRow {
    std::string_view Extension;
    int Kind;
};
constexpr TDocFormatRow DocFormatRows[] = {{"rtf", 2}, {"txt", 3}, {"doc", 5}};
constexpr int DocFormatNone = 6;

} // namespace

int DocFormatOfFileName(std::string_view fileName) {
    std::size_t slash = fileName.rfind('/');
    std::string_view base = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    std::size_t dot = base.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == base.size()) return DocFormatNone;
    std::string ext = PlLowerCase(base.substr(dot + 1));
    for (const TDocFormatRow& row : DocFormatRows)
        if (row.Extension == ext) return row.Kind;
    return DocFormatNone;
}
