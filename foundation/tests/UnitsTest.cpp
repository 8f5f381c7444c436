/*
 * Tests the unit helpers: finding a unit's code from its name in a language, parsing a number with
 * its unit, converting between units and listing a unit's group. Codes run from 1 to 29, and 0
 * stands for no unit. Conversion makes sense inside one group, and the masks of the last test show
 * where the groups begin and end.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "foundation/untLiteral.h"
#include "foundation/untUnits.h"

// Names match whole and without regard to case: "metr" gives 1 while its beginning "met" gives 0,
// and "STÓP" shows that accented letters fold too. Names belong to their language, so "metres" is
// unknown in Polish.
TEST(Units, UnitCodeOfText) {
    struct Case {
        const char* text;
        TLanguageId lang;
        TUnitCode code;
    } cases[] = {
        {"KM", LangPolish, 4},       {"km", LangGerman, 0},          {"mile", LangEnglish, 8},
        {"°F", LangEnglish, 28},     {"mila lądowa", LangPolish, 9}, {"STÓP", LangPolish, 6},
        {"galon", LangPolish, 15},   {"ounce", LangEnglish, 24},     {"UK qt", LangEnglish, 18},
        {"metr", LangPolish, 1},     {"met", LangPolish, 0},         {"", LangPolish, 0},
        {"m><metry", LangPolish, 0}, {"metres", LangPolish, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnitCodeOfText(Lit(c.text, c.lang), c.lang), c.code) << c.text;
}

// The language decides which sign is decimal: "1.234,5" in Polish and "1,234.5" in English are
// both 1234.5. Number and unit must both be valid.
TEST(Units, ParseNumberWithUnit) {
    struct Case {
        const char* number;
        const char* unit;
        TLanguageId lang;
        bool ok;
        double value;
        TUnitCode code;
    } cases[] = {
        {"2,5", "litry", LangPolish, true, 2.5, 14},    {"2,5", "litra", LangPolish, false, 0, 0},
        {"1.234,5", "km", LangPolish, true, 1234.5, 4}, {"1,234.5", "miles", LangEnglish, true, 1234.5, 8},
        {"12", "lbs.", LangEnglish, true, 12, 23},      {"-3", "°C", LangEnglish, true, -3, 27},
        {"dwa", "litry", LangPolish, false, 0, 0},      {"1,2,3", "litry", LangPolish, false, 0, 0},
        {"nan", "litres", LangEnglish, false, 0, 0},    {"", "litry", LangPolish, false, 0, 0},
        {"5", "litry", LangSpanish, false, 0, 0},
    };
    // A desktop locale with a decimal comma must change nothing.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the text behind the pointer.
    std::string saved = old ? old : "C";
    std::setlocale(LC_NUMERIC, "pl_PL.UTF-8");
    for (const Case& c : cases) {
        // Values no successful row expects: on failure both outputs must still hold -1 and 99,
        // which shows that the parser leaves them untouched.
        double value = -1;
        TUnitCode code = 99;
        EXPECT_EQ(ParseNumberWithUnit(c.number, Lit(c.unit, c.lang), c.lang, value, code), c.ok) << c.number;
        EXPECT_DOUBLE_EQ(value, c.ok ? c.value : -1) << c.number;
        EXPECT_EQ(code, c.ok ? c.code : 99) << c.number;
    }
    // The locale belongs to the whole process, so tests that run later would inherit the change.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// Units of different groups, and codes 0 and 30, leave the value as it is: 5 stays 5 from 1 to 14.
// Temperatures need an offset besides a factor: 212 °F is (212 - 32) * 5 / 9 = 100 °C.
TEST(Units, ConvertUnit) {
    struct Case {
        TUnitCode from, to;
        double value, expected;
    } cases[] = {
        {9, 4, 1, 1.609344},
        {7, 1, 1, 0.9143992},
        {28, 27, 212, 100},
        {29, 28, 0, -459.67},
        {1, 14, 5, 5},
        {0, 4, 5, 5},
        {4, 4, 5, 5},
        {30, 1, 5, 5},
        {27, 29, 0, 273.15},
        {13, 12, 1, 0.404685642},
        {23, 20, 2, 0.90718474},
        {15, 14, 1, 3.785411784},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ConvertUnit(c.from, c.to, c.value), c.expected, 1e-9) << int(c.from) << "->" << int(c.to);
    EXPECT_DOUBLE_EQ(ConvertUnit(9, 4, 1), 1.609344);
}

// Bit n stands for unit code n, and the mask holds the whole group of the given code. 0x3FE is
// bits 1 to 9, 0x3C00 is 10 to 13, 0xFC000 is 14 to 19, 0x7F00000 is 20 to 26 and 0x38000000 is 27
// to 29.
TEST(Units, GroupMask) {
    EXPECT_EQ(UnitGroupMask(0), 0u);
    EXPECT_EQ(UnitGroupMask(30), 0u);
    EXPECT_EQ(UnitGroupMask(5), 0x3FEu);
    EXPECT_EQ(UnitGroupMask(12), 0x3C00u);
    EXPECT_EQ(UnitGroupMask(19), 0xFC000u);
    EXPECT_EQ(UnitGroupMask(20), 0x7F00000u);
    EXPECT_EQ(UnitGroupMask(28), 0x38000000u);
}
