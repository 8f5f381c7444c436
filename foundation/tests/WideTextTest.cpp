/*
 * Checks the wide-text helpers through literal expectations: case mapping, capitalising, detecting
 * and applying case styles, formatting with typed arguments, and trimming. Most tests loop over a
 * table whose rows pair an input with its result, and stream that input into the assertion so a
 * failure names its row. Non-ASCII text is mostly written as UTF-8 and passes through W, so those
 * checks also depend on Utf8ToUtf16. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/untLiteral.h"
#include "foundation/untWideText.h"

namespace {

std::u16string W(std::string_view utf8) {
    return Utf8ToUtf16(utf8);
}

std::string Show(std::u16string_view s) {
    std::string r;
    for (char16_t c : s)
        r += c < 0x80 ? std::string(1, static_cast<char>(c)) : "\\u" + std::to_string(c);
    return r;
}

} // namespace

// × (U+00D7) and ÷ (U+00F7) lie 0x20 apart, just like the Latin-1 letter pairs, so shifting the
// whole range would turn one into the other. Distances vary too: щ is 0x20 from its capital, ѐ is
// 0x50, and Ÿ (U+0178) lies outside Latin-1.
TEST(WideText, CaseMapping) {
    struct Case {
        const char* in;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"ąść", "ĄŚĆ", "ąść"},
        {"straße", "STRAßE", "straße"}, // ß has no upper case here
        {"ё", "Ё", "ё"},
        {"ľť", "ľť", "ľť"}, // not among the pairs
        {"ÿ", "Ÿ", "ÿ"},
        {"Ÿ", "Ÿ", "ÿ"},
        {"×÷", "×÷", "×÷"}, // between the Latin-1 letter ranges
        {"ŻÓŁW żółw", "ŻÓŁW ŻÓŁW", "żółw żółw"},
        {"Щука ѐїњџ", "ЩУКА ЀЇЊЏ", "щука ѐїњџ"},
        {"ўЎ", "ўЎ", "ўЎ"}, // other Cyrillic letters stay
        {"ŐőŰű", "ŐŐŰŰ", "őőűű"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WideToUpper(W(c.in)), W(c.upper)) << c.in;
        EXPECT_EQ(WideToLower(W(c.in)), W(c.lower)) << c.in;
    }
}

TEST(WideText, CapitaliseAndSwap) {
    EXPECT_EQ(WideCapitalise(u"deLuxe", false), u"DeLuxe");
    EXPECT_EQ(WideCapitalise(u"deLuxe", true), u"Deluxe");
    // An upper-case second letter has the rest lowered even when the flag is false; deLuxe above
    // keeps its L because its second letter is lower.
    EXPECT_EQ(WideCapitalise(u"mIXED", false), u"Mixed");
    EXPECT_EQ(WideCapitalise(u"mIXED", true), u"Mixed");
    EXPECT_EQ(WideCapitalise(W("ż"), false), W("Ż"));
    EXPECT_EQ(WideCapitalise(u"", true), u"");

    EXPECT_EQ(WideCapitaliseWords(u"nowa-wola dolna", true), u"Nowa-Wola Dolna");
    // Both spaces survive: separators are copied, not collapsed.
    EXPECT_EQ(WideCapitaliseWords(u"nOWA  wOLA", true), u"Nowa  Wola");
    // The second letter of the whole text decides, here the b of abc, so dEF keeps its EF although
    // its own second letter is upper.
    EXPECT_EQ(WideCapitaliseWords(u"abc dEF", false), u"Abc DEF"); // second letter lower: kept
    // A soft hyphen starts a new word just as a hyphen or space does.
    EXPECT_EQ(WideCapitaliseWords(u"x\u00ADy -z-", true), u"X\u00ADY -Z-");

    EXPECT_EQ(WideSwapCase(W("aBcŻ1")), W("AbCż1"));
}

// A lone capital counts as capitalised, not upper, and text without letters counts as lower.
TEST(WideText, DetectAndApplyCaseStyle) {
    struct Case {
        const char* word;
        TCaseStyle style;
    } cases[] = {
        {"A", CaseStyleCapitalised},    {"ABC", CaseStyleUpper},  {"Abc", CaseStyleCapitalised},
        {"Abc Def", CaseStyleEachWord}, {"aBc", CaseStyleMixed},  {"123", CaseStyleLower},
        {"", CaseStyleLower},           {"ŻÓŁW", CaseStyleUpper}, {"Щука", CaseStyleCapitalised},
        {"DeLuxe", CaseStyleMixed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WideDetectCaseStyle(W(c.word)), c.style) << c.word;

    EXPECT_EQ(WideApplyCaseStyle(u"nowy dom", CaseStyleUpper, true), u"NOWY DOM");
    EXPECT_EQ(WideApplyCaseStyle(u"nowy dom", CaseStyleCapitalised, true), u"Nowy dom");
    EXPECT_EQ(WideApplyCaseStyle(u"Nowy Dom", CaseStyleLower, true), u"nowy dom");
    // With the flag false, the lower style leaves existing capitals alone.
    EXPECT_EQ(WideApplyCaseStyle(u"Nowy Dom", CaseStyleLower, false), u"Nowy Dom");
    EXPECT_EQ(WideApplyCaseStyle(u"nowy dom", CaseStyleEachWord, true), u"Nowy Dom");
    EXPECT_EQ(WideApplyCaseStyle(u"Nowy dom", WideCaseStyleSwap, true), u"nOWY DOM");
    EXPECT_EQ(WideApplyCaseStyle(u"nOwy", CaseStyleMixed, true), u"nOwy");
    // A number that matches no style returns the text unchanged, as the mixed style does.
    EXPECT_EQ(WideApplyCaseStyle(u"nOwy", 9, true), u"nOwy");
}

// Stars take their values from the arguments in order: %-*.*d reads width 5, precision 3 and then
// value 2, giving 002 padded on the right to five places. A negative number under %u wraps at 64
// bits, hence 2^64 - 1 for -1.
TEST(WideText, FormatPlainArguments) {
    struct Case {
        const char16_t* format;
        std::vector<TFormatArg> args;
        const char16_t* out;
    } cases[] = {
        {u"%d%%", {5}, u"5%"},
        {u"100%% of %d", {std::int64_t{-7}}, u"100% of -7"},
        {u"[%5d][%-5d][%.3d]", {1, 2, 3}, u"[    1][2    ][003]"},
        {u"[%*d][%-*.*d]", {4, 1, 5, 3, 2}, u"[   1][002  ]"},
        {u"%u %x %p", {std::int64_t{-1}, 255, 255}, u"18446744073709551615 FF 000000FF"},
        {u"%.2f|%e|%g", {3.14159, 1500.0, 0.5}, u"3.14|1.500000E+03|0.5"},
        {u"%f", {2}, u"2.000000"}, // an integer is a number too
        {u"%n|%.0m", {1234567.891, 1234.5}, u"1,234,567.89|1,234"},
        {u"%s and %.2s", {std::string("abc"), std::string("xyz")}, u"abc and xy"},
        {u"no args", {}, u"no args"},
        {u"tail %", {}, u"tail %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WideFormatVar(c.format, c.args, LangEnglish), c.out) << Show(c.format);
    // Polish groups with dots and writes a decimal comma.
    EXPECT_EQ(WideFormatVar(u"%n", {1234.5}, LangPolish), u"1.234,50");
}

TEST(WideText, FormatTextArguments) {
    // A bare %s keeps every Unicode character.
    EXPECT_EQ(WideFormatVar(u"<%s>", {W("жук")}, LangPolish), W("<жук>"));
    // Any other directive goes through the code page of the language:
    // the Polish code page has no ж.
    const std::u16string padded = WideFormatVar(u"<%5s>", {W("ж")}, LangPolish);
    // Seven units are the two brackets plus a field of five: four spaces and one substitute
    // character at index 5. The substitute itself is left open; it just must not be ж.
    EXPECT_EQ(padded.size(), 7u);
    EXPECT_EQ(padded.substr(0, 5), u"<    ");
    EXPECT_NE(padded[5], u'ж');
    // The same with Russian keeps it; 8-bit text is read in the code page.
    EXPECT_EQ(WideFormatVar(u"<%3s>", {W("ж")}, LangRussian), W("<  ж>"));
    EXPECT_EQ(WideFormatVar(u"%s", {Lit("żółw", LangPolish)}, LangPolish), W("żółw"));
}

// A mismatched argument yields a %! marker naming the directive and the problem, and formatting
// goes on. A bad width uses up just the width argument: after "w" is rejected, the next %d prints
// 5 and 6 is left over.
TEST(WideText, FormatNeverTrustsItsArguments) {
    struct Case {
        const char16_t* format;
        std::vector<TFormatArg> args;
        // Null marks a result too long to spell out; the loop then checks just its length, 1024
        // units.
        const char16_t* out;
    } cases[] = {
        {u"%d", {std::string("%s%n")}, u"%!d(text)"},
        {u"%s", {1.5}, u"%!s(number)"},
        {u"%f", {u"x"}, u"%!f(wide text)"},
        {u"%x", {2.0}, u"%!x(number)"},
        {u"%d %d", {1}, u"1 %!d(missing)"},
        {u"%*d|%d", {std::string("w"), 5, 6}, u"%!d(width)|5"},
        {u"%5.2.1d|%d", {1, 2}, u"%5.2.1d|2"},   // malformed: copied, argument taken
        {u"%s", {std::string("%d%s")}, u"%d%s"}, // text is never a format
        {u"%99999d", {1}, nullptr},
    };
    for (const Case& c : cases) {
        const std::u16string r = WideFormatVar(c.format, c.args, LangEnglish);
        if (c.out)
            EXPECT_EQ(r, c.out) << Show(c.format);
        else
            EXPECT_EQ(r.size(), 1024u) << Show(c.format);
    }
}

// Just the plain space is trimmed, at both ends; a tab or no-break space stays and also shields
// what lies behind it.
TEST(WideText, TrimBlanks) {
    EXPECT_EQ(WideTrimBlanks(u"  a\t"), u"a\t");
    EXPECT_EQ(WideTrimBlanks(u" \u00A0x "), u"\u00A0x");
    EXPECT_EQ(WideTrimBlanks(u"   "), u"");
    EXPECT_EQ(WideTrimBlanks(u""), u"");
}
