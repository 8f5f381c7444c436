/*
 * Pins the conversions between Unicode, UTF-8, the program's own 8-bit text and the Windows, ISO,
 * DOS and KOI8-R code pages, mostly as tables of input and expected result. Where a page can be
 * walked completely, loops over its bytes check that text survives the way there and back, or else
 * turns into '?'. Expected bytes come from Lit, which gives a language's engine text, from
 * Windows, which gives Windows bytes, or are spelled out with Bytes. For Russian the first two
 * differ, so the choice of helper is part of each expectation.
 */
#include <gtest/gtest.h>

#include "foundation/untCodePageTables.h"
#include "foundation/untCodePages.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLiteral.h"

namespace {

// Takes int so that values such as 0xE0 can stand in braces; with a signed char they would be a
// narrowing error.
std::string Bytes(std::initializer_list<int> values) {
    std::string r;
    for (int v : values)
        r.push_back(static_cast<char>(v));
    return r;
}

// English is used because the Russian look-alike rule and the Turkish rule for Ş do not apply to
// it, so each character gets its ordinary byte, Cyrillic ones included.
std::string Windows(const char16_t* text) {
    return WideToAnsiLang(text, LangEnglish);
}

} // namespace

// One byte reads differently by language: 0x8C is Ś in Polish, Њ in Russian, Œ in Spanish, and in
// Turkish stays the control character U+008C. The tables are not plain Windows pages either:
// Polish 0xE0 is expected as à, where Windows-1250 has ŕ.
TEST(CodePages, LangCharToWideReadsTheLanguagesCodePage) {
    constexpr TLanguageId Other = 13;
    struct Case {
        TLanguageId lang;
        std::uint8_t byte;
        char16_t expected;
    } cases[] = {
        {LangPolish, 0xE0, 0x00E0},  {LangPolish, 0xA2, 0x00A2},  {LangPolish, 0x8C, u'Ś'},
        {LangPolish, 0x81, 0x0081},  {LangPolish, 0xB9, u'ą'},    {LangCzech, 0x8D, u'Ť'},
        {LangRussian, 0xE0, u'а'},   {LangRussian, 0x80, u'€'},   {LangRussian, 0x8A, u'Š'},
        {LangRussian, 0xAA, u'Ş'},   {LangRussian, 0xA1, 0x00A1}, {LangRussian, 0x88, 0x0088},
        {LangRussian, 0x8C, u'Њ'},   {LangRussian, 0xB9, u'№'},   {LangRussian, 0xA8, u'Ё'},
        {LangSpanish, 0x83, 0x0083}, {LangSpanish, 0xAA, u'Ş'},   {LangSpanish, 0x8C, u'Œ'},
        {LangSpanish, 0x8D, 0x008D}, {LangSpanish, 0xF1, u'ñ'},   {LangTurkish, 0xD0, u'Ğ'},
        {LangTurkish, 0x8C, 0x008C}, {LangTurkish, 0x8E, u'Ž'},   {LangTurkish, 0xFF, 0x02D9},
        {LangTurkish, 0xDE, u'Ş'},   {LangTurkish, 0xAA, u'Ş'},   {Other, 0xD0, u'Đ'},
        {Other, 0x8C, 0x008C},       {Other, 0x9A, u'š'},         {Other, 0xE0, 0x00E0},
        {Other, 0xFF, 0x02D9},       {Other, 0x83, 0x0083},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LangCharToWide(c.byte, c.lang), c.expected) << int(c.lang) << " " << int(c.byte);
}

// Writing uses one table for all languages, so Ś, Œ and Њ all land on 0x8C and the byte alone no
// longer tells them apart. The language matters for two rules: Russian turns a Latin P into the
// Cyrillic Р at 0xD0, and Turkish puts Ş at 0xDE instead of 0xAA.
TEST(CodePages, WideCharToLangByteIsOneUnionTable) {
    struct Case {
        char16_t c;
        TLanguageId lang;
        int expected;
    } cases[] = {
        {u'Ś', LangPolish, 0x8C},    {u'Œ', LangPolish, 0x8C},   {u'Њ', LangSpanish, 0x8C},
        {u'А', LangPolish, 0xC0},    {0x4E00, LangPolish, '?'},  {u'P', LangPolish, 0x50},
        {u'P', LangRussian, 0xD0},   {u'y', LangRussian, 0xF3},  {u'Ş', LangTurkish, 0xDE},
        {u'Ş', LangSpanish, 0xAA},   {u'ğ', LangPolish, 0xF0},   {u'ı', LangEnglish, 0xFD},
        {u'€', LangRussian, 0x80},   {u'№', LangPolish, 0xB9},   {0x02D9, LangPolish, 0xFF},
        {0x02D8, LangPolish, '?'},   {u'ƒ', LangEnglish, '?'},   {0x02DC, LangEnglish, '?'},
        {u'Ђ', LangRussian, '?'},    {u'ј', LangRussian, '?'},   {u'Ŭ', LangPolish, 'U'},
        {u'Ș', LangPolish, 0xAA},    {u'ț', LangPolish, 0xFE},   {0x0301, LangPolish, 0xB4},
        {u'ѐ', LangRussian, 0xB8},   {0x2032, LangPolish, '\''}, {0x2038, LangPolish, '^'},
        {0x00E9, LangRussian, 0xE9}, {0x0132, LangPolish, '?'},
    };
    // A character without a byte of its own may still come down to a near one: Ŭ becomes U, U+2032
    // an apostrophe, and ѐ the byte 0xB8 of ё. The rest, such as 0x4E00, become '?'.
    for (const Case& c : cases)
        EXPECT_EQ(WideCharToLangByte(c.c, c.lang), c.expected) << int(c.c) << " " << int(c.lang);
}

TEST(CodePages, EveryByteOfEveryLanguageRoundTrips) {
    // Through Unicode and through UTF-8. The exceptions are by design: Russian
    // reads the Latin look-alikes as Cyrillic, and Turkish writes Ş ş, which
    // every code page reads from 0xAA 0xBA, at its own bytes.
    for (int lang = 0; lang <= LangCount; ++lang) {
        for (int b = 0; b < 256; ++b) {
            std::string byte(1, static_cast<char>(b));
            char16_t wide = LangCharToWide(b, lang);
            // The second route goes out to UTF-8 and back, and must give the starting byte just as
            // the direct route does.
            std::string back = Utf8ToAnsi(AnsiToUtf8Text(byte, lang), lang);
            bool lookAlike =
                lang == LangRussian && std::string_view("CPYcpy").find(char(b)) != std::string_view::npos;
            bool turkishS = lang == LangTurkish && (b == 0xAA || b == 0xBA);
            if (lookAlike) {
                // Example: byte 0x50 reads as Latin P, but writing P in Russian gives 0xD0.
                EXPECT_NE(WideCharToLangByte(wide, lang), b);
                EXPECT_EQ(back, byte); // ASCII is never decoded
            } else if (turkishS) {
                // The UTF-8 result is not compared here, because Utf8ToAnsi follows the Turkish
                // rule as well and would return 0xDE for 0xAA.
                EXPECT_EQ(WideCharToLangByte(wide, lang), b == 0xAA ? 0xDE : 0xFE);
            } else {
                EXPECT_EQ(WideCharToLangByte(wide, lang), b) << lang << " " << b;
                EXPECT_EQ(back, byte) << lang << " " << b;
            }
        }
    }
}

TEST(CodePages, StringsAndLigatures) {
    EXPECT_EQ(AnsiToWideLang(Lit("Zażółć", LangPolish), LangPolish), u"Zażółć");
    // The string conversion writes one byte for each character, so a ligature can only become '?'.
    // WideCharToLangStr returns a string and has room for both letters.
    EXPECT_EQ(WideToAnsiLang(u"Ĳsel ĳs", LangPolish), "?sel ?s");
    EXPECT_EQ(WideCharToLangStr(0x0132, LangPolish), "IJ");
    EXPECT_EQ(WideCharToLangStr(0x0133, LangPolish), "ij");
    EXPECT_EQ(WideCharToLangStr(u'ą', LangPolish), Lit("ą", LangPolish));
    EXPECT_TRUE(IsIjLigature(0x0132));
    EXPECT_FALSE(IsIjLigature(u'I'));
    EXPECT_TRUE(IsUnmappableWideChar(0x4E00, LangPolish));
    // A ligature counts as unmappable although WideCharToLangStr can spell it, since the test is
    // about a single byte.
    EXPECT_TRUE(IsUnmappableWideChar(0x0132, LangPolish));
    EXPECT_FALSE(IsUnmappableWideChar(u'Ś', LangPolish));
    EXPECT_FALSE(IsUnmappableWideChar(0x00FF, LangPolish)); // never above U+00FF, never unmappable
}

TEST(CodePages, EngineTextOfALanguage) {
    // Russian goes through its internal form both ways.
    const std::string internal = Lit("Щи да каша", LangRussian);
    // Lit gives Russian in the internal form, so both readers have to undo that form before they
    // reach Unicode.
    EXPECT_EQ(LangTextToWide(internal, LangRussian), u"Щи да каша");
    EXPECT_EQ(InternalToWide(internal, LangRussian), u"Щи да каша");
    EXPECT_EQ(WideToLangText(u"Щи да каша", LangRussian), internal);
    EXPECT_EQ(InternalToWide(Lit("à très", LangFrench), LangFrench), u"à très");
    // Taking text in applies neither the look-alike rule nor the Turkish rule.
    EXPECT_EQ(WideToLangText(u"P", LangRussian), ToInternalForm("P", LangRussian));
    // Contrast with WideCharToLangByte, which writes the same letter at 0xDE for Turkish.
    EXPECT_EQ(WideToLangText(u"Ş", LangTurkish), Bytes({0xAA}));
    EXPECT_EQ(WideToLangText(u"żółć", LangPolish), Lit("żółć", LangPolish));
    // A single character does apply the look-alike rule before the internal form.
    EXPECT_EQ(WideCharToLangChar(u'P', LangRussian), std::uint8_t(Lit("Р", LangRussian)[0]));
    // The cast is needed because char may be signed: a byte above 0x7F would turn negative and not
    // match the unsigned result.
    EXPECT_EQ(WideCharToLangChar(u'ж', LangRussian), std::uint8_t(Lit("ж", LangRussian)[0]));
    EXPECT_EQ(WideCharToLangChar(u'ż', LangPolish), std::uint8_t(Lit("ż", LangPolish)[0]));
}

// The two inputs decide different things. The messages locale gives the language, and the region
// counts: es_MX is Spanish but es_AR falls to Polish, like English and an empty name. The ctype
// locale decides NtFamily, which is true for UTF-8 and also for an empty or POSIX locale, but
// false for an 8-bit charset or for "it_IT", which names none.
TEST(CodePages, SystemLocale) {
    struct Case {
        const char* messages;
        const char* ctype;
        bool ntFamily;
        TLanguageId lang;
    } cases[] = {
        {"de_AT.UTF-8", "de_AT.UTF-8", true, LangGerman},
        {"es_MX.utf8", "C.UTF-8", true, LangSpanish},
        {"es_AR.UTF-8", "es_AR.UTF-8", true, LangPolish},
        {"fr_CA.utf8@euro", "fr_CA.utf8", true, LangFrench},
        {"it", "it_IT", false, LangItalian},
        {"ru_RU.KOI8-R", "ru_RU.KOI8-R", false, LangRussian},
        {"pl_PL.ISO-8859-2", "pl_PL.ISO-8859-2", false, LangPolish},
        {"en_US.UTF-8", "en_US.UTF-8", true, LangPolish},
        {"", "", true, LangPolish},
        {"C", "POSIX", true, LangPolish},
    };
    for (const Case& c : cases) {
        TSystemLocale locale = SystemLocaleOf(c.messages, c.ctype);
        EXPECT_EQ(locale.NtFamily, c.ntFamily) << c.messages;
        EXPECT_EQ(locale.Language, c.lang) << c.messages;
    }
    // Only a false code-page flag on an 8-bit system reads in the locale's language.
    EXPECT_EQ(CodePageLanguage(LangSpanish, false, {false, LangRussian}), LangRussian);
    EXPECT_EQ(CodePageLanguage(LangSpanish, true, {false, LangRussian}), LangSpanish);
    EXPECT_EQ(CodePageLanguage(LangSpanish, false, {true, LangRussian}), LangSpanish);
    // The locale of the machine running the test is unknown, so the live values are checked
    // against each other, not against constants.
    EXPECT_EQ(LocaleLanguage(), SystemLocale().Language);
    EXPECT_EQ(IsNtFamilySystem(), SystemLocale().NtFamily);
}

TEST(CodePages, EncodingNames) {
    // The position in this list is the encoding id, and the conversion tests below use those
    // numbers.
    const char* names[] = {"Windows", "Windows-1250", "Windows-1252", "ISO-8859-2", "ISO-8859-5",
                           "UTF-8",   "KOI8R",        "CP850",        "CP852",      "CP855",
                           "CP866",   "TALVIK",       "Unknown"};
    // The list must grow together with EncodingCount, or this loop reads past its end.
    for (int id = 0; id < EncodingCount; ++id)
        EXPECT_EQ(EncodingName(id), names[id]);
    EXPECT_EQ(EncodingName(13), "");

    // The search ignores case and accepts a missing hyphen or a blank in its place, but not an
    // underscore. Result 0 is ambiguous: it means "Windows" and also a name that was not accepted.
    // Even CP850 and TALVIK, which have ids of their own, give 0 here.
    struct Case {
        const char* name;
        TEncodingId id;
    } cases[] = {
        {"Windows-1250", 1}, {"windows-1252", 2}, {"utf-8", 5},  {"UTF8", 5},
        {"iso-8859-2", 3},   {"ISO 8859-5", 4},   {"koi8-r", 6}, {"Windows", 0},
        {"cp866", 0},        {"CP850", 0},        {"TALVIK", 0}, {"", 0},
        {"utf-16", 0},       {"utf_8", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodingIdOfName(c.name), c.id) << c.name;
}

TEST(CodePages, ConvertEncoding) {
    const std::string polish = Lit("Zażółć gęślą", LangPolish);
    const std::string utf8 = "Zażółć gęślą";
    const std::string iso2 = Cp1250ToIso88592(polish);
    // If the two pages gave the same bytes, the rows with encoding 3 would prove nothing.
    ASSERT_NE(iso2, polish);
    // Ids 0, 1, 2 and 12 all count as Windows text, so moving between them changes nothing. Id 11
    // is the internal form. Where no table exists, as from 0 to 6, the text is expected back
    // unchanged and not as question marks.
    struct Case {
        std::string text;
        TEncodingId source, target;
        TLanguageId lang;
        std::string expected;
    } cases[] = {
        {polish, 1, 2, LangPolish, polish}, // the Windows ids are one encoding
        {polish, 0, 12, LangPolish, polish},
        {polish, 12, 0, LangPolish, polish},
        {utf8, 5, 3, LangPolish, iso2}, // through Windows
        {iso2, 3, 5, LangPolish, utf8},
        {utf8, 5, 0, LangPolish, polish},
        {polish, 2, 5, LangPolish, utf8},
        {Bytes({0xB4, 0xA1}), 4, 5, LangRussian, "ДЁ"},
        {Lit("каша", LangRussian), 11, 0, LangRussian, Windows(u"каша")},
        {Windows(u"каша"), 0, 11, LangRussian, Lit("каша", LangRussian)},
        {Bytes({0x8F, 0xE0, 0xA8}), 10, 1, LangRussian, Windows(u"При")},
        {Windows(u"каша"), 0, 6, LangRussian, Windows(u"каша")}, // no table from Windows to KOI8-R
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertEncoding(c.text, c.source, c.target, c.lang), c.expected)
            << int(c.source) << "->" << int(c.target);
}

TEST(CodePages, Iso88592AndWindows1250) {
    // ˇ ą Ś, then ¦ © „ that ISO-8859-2 lacks, an undefined byte and a letter
    EXPECT_EQ(Cp1250ToIso88592(Bytes({0xA1, 0xB9, 0x8C, 0xA6, 0xA9, 0x84, 0x81, 0x41})),
              Bytes({0xB7, 0xB1, 0xA6, '?', '?', '?', 0x81, 0x41}));
    // 0xA6 becomes 0x8C, and 0x8C, a control code in ISO-8859-2, passes through as it is. Two
    // inputs thus share one result.
    EXPECT_EQ(Iso88592ToCp1250(Bytes({0xB7, 0xB1, 0xA6, 0x8C})), Bytes({0xA1, 0xB9, 0x8C, 0x8C}));
    // Starts at 0xA0 because the control codes below it pass unchanged and can collide with
    // converted letters, so they would not survive the way back.
    for (int b = 0xA0; b < 256; ++b) {
        std::string iso(1, static_cast<char>(b));
        std::string windows = Iso88592ToCp1250(iso);
        EXPECT_EQ(Cp1250ToUnicode[std::uint8_t(windows[0])], Iso88592ToUnicode[b]) << b;
        EXPECT_EQ(Cp1250ToIso88592(windows), iso) << b;
    }
    // A Windows byte becomes the same character or '?', never another one.
    for (int b = 0x80; b < 256; ++b) {
        std::uint8_t iso = Cp1250ToIso88592(std::string(1, static_cast<char>(b)))[0];
        // '?' is a permitted loss; what is ruled out is a wrong letter.
        if (iso == '?') continue;
        // Either reading of the Windows byte is accepted, since the plain Windows-1250 table and
        // the program's Polish reading differ at places such as 0xE0, ŕ in the one and à in the
        // other.
        EXPECT_TRUE(Iso88592ToUnicode[iso] == Cp1250ToUnicode[b] ||
                    Iso88592ToUnicode[iso] == LangCharToWide(b, LangPolish))
            << b;
    }
}

TEST(CodePages, Iso88595AndWindows1251) {
    // А..я and Ё ё Ї ї Ј Њ Џ њ џ move between the two pages and back.
    const std::u16string shared =
        u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюяЁЇїЈЊЏњџ";
    for (char16_t c : shared) {
        std::string cp1251(1, static_cast<char>(WideCharToLangByte(c, LangRussian)));
        std::string iso = Cp1251ToIso88595(cp1251);
        // Without this check a conversion that did nothing would pass the round trip.
        EXPECT_NE(iso, cp1251) << int(c);
        EXPECT_EQ(Iso88595ToCp1251(iso), cp1251) << int(c);
    }
    // № § і and the soft hyphen move too; І, which the program never writes,
    // and €, which ISO-8859-5 lacks, become '?'.
    EXPECT_EQ(Iso88595ToCp1251(Bytes({0xF0, 0xFD, 0xF6, 0xAD, 0xA6, 0xB4})),
              Bytes({0xB9, 0xA7, 0xB3, 0xAD, '?', 0xC4}));
    // The way back for four of the signs above; € has no place in ISO-8859-5 and ASCII stays as it
    // is.
    EXPECT_EQ(Cp1251ToIso88595(Bytes({0xB9, 0xA7, 0xB3, 0xAD, 0x80, 0x41})),
              Bytes({0xF0, 0xFD, 0xF6, 0xAD, '?', 0x41}));
    // No byte ever turns into another character.
    for (int b = 0x80; b < 256; ++b) {
        std::uint8_t iso = Cp1251ToIso88595(std::string(1, static_cast<char>(b)))[0];
        if (iso != '?') {
            EXPECT_EQ(Iso88595ToUnicode[iso], LangCharToWide(b, LangRussian)) << b;
        }
        // Bytes 0x80 to 0x9F are control codes in ISO-8859-5 but letters and signs in
        // Windows-1251, so comparing characters makes sense only from 0xA0 on.
        if (b < 0xA0) continue;
        std::uint8_t windows = Iso88595ToCp1251(std::string(1, static_cast<char>(b)))[0];
        if (windows != '?') {
            EXPECT_EQ(LangCharToWide(windows, LangRussian), Iso88595ToUnicode[b]) << b;
        }
    }
}

TEST(CodePages, DosAndKoi8rPages) {
    // One text in three source pages must give the same Windows bytes. Ё and ё are included
    // because they lie outside the main run of letters in Windows-1251 and need table entries of
    // their own.
    const std::string privet = Windows(u"Привет Ёё");
    EXPECT_EQ(Koi8rToCp1251(Bytes({0xF0, 0xD2, 0xC9, 0xD7, 0xC5, 0xD4, 0x20, 0xB3, 0xA3})), privet);
    EXPECT_EQ(Cp866ToCp1251(Bytes({0x8F, 0xE0, 0xA8, 0xA2, 0xA5, 0xE2, 0x20, 0xF0, 0xF1})), privet);
    EXPECT_EQ(Cp855ToCp1251(Bytes({0xDD, 0xE1, 0xB7, 0xEB, 0xA8, 0xE5, 0x20, 0x85, 0x84})), privet);
    EXPECT_EQ(Cp866ToCp1251(Bytes({0xF9, 0xB0, 0x07})), Bytes({0x95, '?', 0x07})); // bullet; shade
    // 0x80 is a line-drawing character in KOI8-R, which Windows has no byte for.
    EXPECT_EQ(Koi8rToCp1251(Bytes({0x80, 0x41})), "?A");
    EXPECT_EQ(Cp852ToCp1250(Bytes({0x5A, 0x61, 0xBE, 0xA2, 0x88, 0x86, 0x20, 0x97})),
              Lit("Zażółć Ś", LangPolish));
    EXPECT_EQ(Cp852ToWide(Bytes({0xBE, 0xA2})), u"żó");
    // The wide variants keep what a Windows page would lose: the shade 0xB0 survives here but
    // becomes '?' in the next check.
    EXPECT_EQ(Cp850ToWide(Bytes({0xA4, 0xB0})), u"ñ░");
    // The last byte, 0xD5, is the dotless ı, which Windows-1252 lacks. It becomes 0xFD, the byte
    // WideCharToLangByte gives for ı.
    EXPECT_EQ(Cp850ToCp1252(Bytes({0x53, 0x65, 0xA4, 0x6F, 0x72, 0x20, 0x82, 0xB0, 0xD5})),
              Bytes({'S', 'e', 0xF1, 'o', 'r', ' ', 0xE9, '?', 0xFD}));
}

// A byte that does not belong to a complete sequence is kept, so text that is already 8-bit comes
// through: 0xE9 0x41 0xC4 is returned unchanged.
TEST(CodePages, Utf8ToAnsi) {
    struct Case {
        std::string utf8;
        TLanguageId lang;
        std::string expected;
    } cases[] = {
        {Bytes({0xC4, 0x85}), LangPolish, Bytes({0xB9})},      // ą
        {Bytes({0xC4, 0xB2, 0xC4, 0xB3}), LangPolish, "IJij"}, // the ligatures
        {Bytes({0xE9}), LangPolish, Bytes({0xE9})},            // a lone Latin-1 byte
        {Bytes({0xE9, 0x41, 0xC4}), LangPolish, Bytes({0xE9, 0x41, 0xC4})},
        {Bytes({0xE2, 0x82, 0xAC}), LangPolish, Bytes({0x80})}, // €
        {Bytes({0xD0, 0x94}), LangEnglish, Bytes({0xC4})},      // Д
        {Bytes({0xE4, 0xB8, 0x80}), LangPolish, "?"},
        {Bytes({0xF0, 0x9F, 0x98, 0x80}), LangPolish, Bytes({'?', 0x80})}, // four bytes are not recognised
        {Bytes({0xC5, 0x9E}), LangTurkish, Bytes({0xDE})},                 // Ş
        {"plain", LangRussian, "plain"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8ToAnsi(c.utf8, c.lang), c.expected);
    EXPECT_EQ(AnsiToUtf8Text(Lit("¿Señor? €", LangSpanish), LangSpanish), "¿Señor? €");
    // The Russian input is in Windows bytes, not in the internal form that Lit would give.
    EXPECT_EQ(AnsiToUtf8Text(Windows(u"Привет"), LangRussian), "Привет");
}

// The last extension decides, in any letter case. A dot in a folder name does not count, so
// "dir.d/README" has no extension, and no extension, an empty one or an unknown one all give 6.
TEST(CodePages, DocFormatOfFileName) {
    struct Case {
        const char* name;
        int kind;
    } cases[] = {
        {"notes.txt", 3}, {"NOTES.TXT", 3},    {"a.Rtf", 2},     {"letter.doc", 5}, {"archive.tar.txt", 3},
        {"README", 6},    {"dir.d/README", 6}, {"trailing.", 6}, {"x.pdf", 6},      {"", 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DocFormatOfFileName(c.name), c.kind) << c.name;
}
