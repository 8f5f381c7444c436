#include "foundation/untCodePages.h"

#include <array>
#include <cstdlib>

#include "foundation/untCodePageTables.h"
#include "foundation/untInternalForm.h"

namespace {

bool IsOneOf(char16_t c, std::u16string_view set) {
    return set.find(c) != std::u16string_view::npos;
}

// Characters of the Windows pages that the union leaves out: the breve,
// ogonek and double acute of Windows-1250, ƒ and the modifier circumflex and
// tilde of Windows-1252, and the Cyrillic letters of other languages than
// Russian that the program never writes.
constexpr std::u16string_view Cp1250Left = u"\u02D8\u02DB\u02DD";
constexpr std::u16string_view Cp1252Left = u"ƒ\u02C6\u02DC";
constexpr std::u16string_view Cp1251Left = u"ЂЃѓЉЌЋђљќћЎўЄІєјЅѕ";

// Characters outside the Windows pages that still have a byte.
constexpr struct {
    char16_t Char;
    std::uint8_t Byte;
} UnionExtras[] = {
    {u'Ğ', 0xD0},  {u'ğ', 0xF0},   {u'İ', 0xDD},  {u'ı', 0xFD}, // Windows-1254
    {u'Ŭ', 'U'},   {u'ŭ', 'u'},    {u'Ș', 0xAA},  {u'ș', 0xBA}, // Ș ș as Ş ş
    {u'Ț', 0xDE},  {u'ț', 0xFE},   {u'Ѐ', 0xA8},  {u'ѐ', 0xB8}, // Ț ț as Ţ ţ, Ѐ ѐ as Ё ё
    {0x0300, '`'}, {0x0301, 0xB4}, // combining grave and acute as the spacing accents
    {0x2010, '-'}, {0x2032, '\''}, {0x2035, '`'}, {0x2038, '^'}, // hyphen, primes, caret
};

// Byte of a character above U+00FF, 0 when none holds it. A character of
// several pages keeps the byte of the first page: Windows-1250, 1252, 1251.
struct TUnionTable {
    std::array<std::uint8_t, 0x10000> Byte{};
    TUnionTable() {
        auto put = [this](char16_t c, std::uint8_t b) {
            if (c > 0xFF && c != CodePageUndefined && Byte[c] == 0) Byte[c] = b;
        };
        for (int b = 0x80; b < 256; ++b)
            if (!IsOneOf(Cp1250ToUnicode[b], Cp1250Left))
                put(Cp1250ToUnicode[b], static_cast<std::uint8_t>(b));
        for (int b = 0x80; b < 256; ++b)
            if (!IsOneOf(Cp1252ToUnicode[b], Cp1252Left))
                put(Cp1252ToUnicode[b], static_cast<std::uint8_t>(b));
        for (int b = 0x80; b < 256; ++b) {
            char16_t c = Cp1251ToUnicode[b];
            bool cyrillic = c >= 0x0400 && c <= 0x04FF;
            if ((cyrillic && !IsOneOf(c, Cp1251Left)) || c == u'№') put(c, static_cast<std::uint8_t>(b));
        }
        for (const auto& e : UnionExtras)
            put(e.Char, e.Byte);
    }
};

const TUnionTable& Union() {
    static const TUnionTable table;
    return table;
}

// A byte that reads differently from its published code page. OwnValue reads
// the byte as the code point of the same value.
constexpr char16_t OwnValue = 0xFFFF;
struct TByteChar {
    std::uint8_t Byte;
    char16_t Char;
};

// Windows-1250 reads the signs and letters of Windows-1252 where the two
// differ on something Polish text never needs.
constexpr TByteChar Cp1250Changes[] = {
    {0xA2, OwnValue}, {0xB2, OwnValue}, {0xBD, OwnValue}, {0xC0, OwnValue}, {0xE0, OwnValue},
};
constexpr TByteChar Cp1252Changes[] = {
    {0x83, OwnValue}, {0x88, OwnValue}, {0x98, OwnValue}, {0xAA, u'Ş'}, {0xBA, u'ş'},
};
// Windows-1251 keeps only the Russian letters and those few others the
// program writes; the rest of its Cyrillic letters read as their own value.
constexpr TByteChar Cp1251Changes[] = {
    {0x80, u'€'},     {0x8A, u'Š'},     {0x8E, u'Ž'},     {0x9A, u'š'},     {0x9E, u'ž'},
    {0xAA, u'Ş'},     {0xBA, u'ş'},     {0x81, OwnValue}, {0x83, OwnValue}, {0x88, OwnValue},
    {0x8D, OwnValue}, {0x90, OwnValue}, {0x98, OwnValue}, {0x9D, OwnValue}, {0xA1, OwnValue},
    {0xA2, OwnValue}, {0xB2, OwnValue}, {0xBC, OwnValue}, {0xBD, OwnValue}, {0xBE, OwnValue},
};
constexpr TByteChar Cp1254Changes[] = {
    {0x83, OwnValue}, {0x88, OwnValue}, {0x8C, OwnValue}, {0x98, OwnValue},
    {0x9C, OwnValue}, {0x9F, OwnValue}, {0x8E, u'Ž'},     {0x9E, u'ž'},
    {0xAA, u'Ş'},     {0xBA, u'ş'},     {0xFF, 0x02D9}, // dot above
};
// The part every language shares: Latin-1 with these letters, and of the
// range 0x80..0x9F the signs and letters of Windows-1252 in CommonCp1252.
constexpr TByteChar CommonChanges[] = {
    {0xAA, u'Ş'}, {0xBA, u'ş'}, {0xD0, u'Đ'}, {0xF0, u'đ'}, {0xFF, 0x02D9},
};
constexpr std::u16string_view CommonCp1252 = u"€‚„…†‡‰Š‹Ž‘’“”•–—™š›ž";

using TPage = std::array<char16_t, 256>;

// A published page with its changes; its undefined bytes read as their own value.
template <std::size_t N> TPage MakePage(const char16_t (&published)[256], const TByteChar (&changes)[N]) {
    TPage page{};
    for (int b = 0; b < 256; ++b)
        page[b] = published[b] == CodePageUndefined ? char16_t(b) : published[b];
    for (const TByteChar& c : changes)
        page[c.Byte] = c.Char == OwnValue ? char16_t(c.Byte) : c.Char;
    return page;
}

TPage MakeCommonPage() {
    TPage page{};
    for (int b = 0; b < 256; ++b) {
        char16_t c = Cp1252ToUnicode[b];
        page[b] = b >= 0x80 && b <= 0x9F && IsOneOf(c, CommonCp1252) ? c : char16_t(b);
    }
    for (const TByteChar& c : CommonChanges)
        page[c.Byte] = c.Char;
    return page;
}

struct TPages {
    TPage Cp1250 = MakePage(Cp1250ToUnicode, Cp1250Changes);
    TPage Cp1251 = MakePage(Cp1251ToUnicode, Cp1251Changes);
    TPage Cp1252 = MakePage(Cp1252ToUnicode, Cp1252Changes);
    TPage Cp1254 = MakePage(Cp1254ToUnicode, Cp1254Changes);
    TPage Common = MakeCommonPage();
};

const TPages& Pages() {
    static const TPages pages;
    return pages;
}

const TPage& PageOfLanguage(TLanguageId lang) {
    const TPages& pages = Pages();
    switch (lang) {
    case LangPolish:
    case LangHungarian:
    case LangCzech:
        return pages.Cp1250;
    case LangRussian:
        return pages.Cp1251;
    case LangTurkish:
        return pages.Cp1254;
    case LangEnglish:
    case LangFrench:
    case LangGerman:
    case LangItalian:
    case LangSpanish:
    case LangSwedish:
    case LangPortuguese:
    case LangDanish:
        return pages.Cp1252;
    default:
        return pages.Common;
    }
}

// The countries whose locale names the program's interface language; a
// locale without a country stands for every row of its language.
struct TLocaleRow {
    std::string_view Language;
    std::string_view Territory;
    TLanguageId Lang;
};
constexpr TLocaleRow LocaleRows[] = {
    {"de", "DE", LangGerman},  {"de", "CH", LangGerman},  {"de", "AT", LangGerman},
    {"de", "LU", LangGerman},  {"de", "LI", LangGerman},  {"es", "ES", LangSpanish},
    {"es", "MX", LangSpanish}, {"fr", "FR", LangFrench},  {"fr", "BE", LangFrench},
    {"fr", "CA", LangFrench},  {"it", "IT", LangItalian}, {"it", "CH", LangItalian},
    {"ru", "RU", LangRussian},
};

// A locale name is language[_territory][.codeset][@modifier].
struct TLocaleName {
    std::string_view Language, Territory, Codeset;
};

TLocaleName SplitLocaleName(std::string_view name) {
    TLocaleName r;
    name = name.substr(0, name.find('@'));
    std::size_t dot = name.find('.');
    if (dot != std::string_view::npos) {
        r.Codeset = name.substr(dot + 1);
        name = name.substr(0, dot);
    }
    std::size_t bar = name.find('_');
    r.Language = name.substr(0, bar);
    if (bar != std::string_view::npos) r.Territory = name.substr(bar + 1);
    return r;
}

bool IsUtf8Codeset(std::string_view codeset) {
    std::string folded;
    for (char ch : codeset) {
        if (ch == '-' || ch == '_') continue;
        folded.push_back(ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + ('a' - 'A')) : ch);
    }
    return folded == "utf8";
}

std::string_view EnvValue(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string_view(v) : std::string_view();
}

} // namespace

TSystemLocale SystemLocaleOf(std::string_view messagesLocale, std::string_view ctypeLocale) {
    TSystemLocale r;
    TLocaleName messages = SplitLocaleName(messagesLocale);
    for (const TLocaleRow& row : LocaleRows) {
        if (row.Language == messages.Language &&
            (messages.Territory.empty() || row.Territory == messages.Territory)) {
            r.Language = row.Lang;
            break;
        }
    }
    // Without a locale the system names no 8-bit code page of its own.
    bool noLocale = ctypeLocale.empty() || ctypeLocale == "C" || ctypeLocale == "POSIX";
    r.NtFamily = noLocale || IsUtf8Codeset(SplitLocaleName(ctypeLocale).Codeset);
    return r;
}

const TSystemLocale& SystemLocale() {
    static const TSystemLocale locale = [] {
        std::string_view all = EnvValue("LC_ALL");
        std::string_view lang = EnvValue("LANG");
        std::string_view messages = !all.empty()                       ? all
                                    : !EnvValue("LC_MESSAGES").empty() ? EnvValue("LC_MESSAGES")
                                                                       : lang;
        std::string_view ctype = !all.empty()                    ? all
                                 : !EnvValue("LC_CTYPE").empty() ? EnvValue("LC_CTYPE")
                                                                 : lang;
        return SystemLocaleOf(messages, ctype);
    }();
    return locale;
}

TLanguageId LocaleLanguage() {
    return SystemLocale().Language;
}

bool IsNtFamilySystem() {
    return SystemLocale().NtFamily;
}

TLanguageId CodePageLanguage(TLanguageId lang, bool codePageFlag, const TSystemLocale& locale) {
    return codePageFlag || locale.NtFamily ? lang : locale.Language;
}

char16_t LangCharToWide(std::uint8_t c, TLanguageId lang, bool codePageFlag) {
    return PageOfLanguage(CodePageLanguage(lang, codePageFlag, SystemLocale()))[c];
}

std::u16string AnsiToWideLang(std::string_view s, TLanguageId lang, bool codePageFlag) {
    const TPage& page = PageOfLanguage(CodePageLanguage(lang, codePageFlag, SystemLocale()));
    std::u16string r(s.size(), u'\0');
    for (std::size_t i = 0; i < s.size(); ++i)
        r[i] = page[static_cast<std::uint8_t>(s[i])];
    return r;
}

std::uint8_t WideCharToLangByte(char16_t c, TLanguageId lang) {
    if (lang == LangRussian) {
        switch (c) { // Latin look-alikes of Cyrillic letters
        case u'C':
            return 0xD1;
        case u'P':
            return 0xD0;
        case u'Y':
            return 0xD3;
        case u'c':
            return 0xF1;
        case u'p':
            return 0xF0;
        case u'y':
            return 0xF3;
        }
    }
    if (c <= 0xFF) return static_cast<std::uint8_t>(c);
    if (lang == LangTurkish) {
        if (c == 0x015E) return 0xDE; // Ş
        if (c == 0x015F) return 0xFE; // ş
    }
    std::uint8_t b = Union().Byte[c];
    return b ? b : UnmappableByte;
}

std::string WideToAnsiLang(std::u16string_view s, TLanguageId lang) {
    std::string r(s.size(), '\0');
    for (std::size_t i = 0; i < s.size(); ++i)
        r[i] = static_cast<char>(WideCharToLangByte(s[i], lang));
    return r;
}

bool IsIjLigature(char16_t c) {
    return c == 0x0132 || c == 0x0133;
}

std::string WideCharToLangStr(char16_t c, TLanguageId lang) {
    if (c == 0x0132) return "IJ";
    if (c == 0x0133) return "ij";
    return std::string(1, static_cast<char>(WideCharToLangByte(c, lang)));
}

bool IsUnmappableWideChar(char16_t c, TLanguageId lang) {
    return c > 0xFF && WideCharToLangByte(c, lang) == UnmappableByte;
}

std::u16string InternalToWide(std::string_view s, TLanguageId lang, bool codePageFlag) {
    return AnsiToWideLang(FromInternalForm(s, lang), lang, codePageFlag);
}

std::u16string LangTextToWide(std::string_view s, TLanguageId lang) {
    return lang == LangRussian ? InternalToWide(s, lang) : AnsiToWideLang(s, lang);
}

std::string WideToLangText(std::u16string_view s, TLanguageId lang) {
    std::string r = WideToAnsiLang(s, LangEnglish);
    return lang == LangRussian ? ToInternalForm(r, lang) : r;
}

std::uint8_t WideCharToLangChar(char16_t c, TLanguageId lang) {
    std::uint8_t b = WideCharToLangByte(c, lang);
    return lang == LangRussian ? CharToInternalForm(b, true, AlphabetRussian) : b;
}
