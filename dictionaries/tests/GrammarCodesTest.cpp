/*
 * Checks how the textual grammar codes of dictionary entries relate to class numbers, to numeric
 * grammar codes and to gender and number, language by language. GrammarCodeToPos reads a textual
 * code into a class and GrammarCodeToNumber reads it into a numeric code; GrammarNumberToPos leads
 * from the numeric code to a class, and the default functions go from a class back to a code. The
 * same digits mean different things in different languages, so the tests are tables whose rows
 * carry their language. Several results stand for no answer: 13 or 0 for a class, 255 or -1 for a
 * numeric code, 255 for a gender and an empty text for a label.
 */
#include <gtest/gtest.h>

#include <string>

#include "dictionaries/untGenXFunkcje.h"

namespace {

// One row of the class table. UnknownAs13 chooses the answer for an unrecognised code: Polish "7"
// gives 13 with it and 0 without. Strip removes a leading asterisk before reading, so Polish "*R"
// is class 1 without it and 13 with it.
struct PosCase {
    TLanguageId Lang;
    std::string Code;
    bool UnknownAs13;
    bool Strip;
    int Pos;
};

TEST(GrammarCodeToPos, RecognisesTheCodesOfEachLanguage) {
    // Longer codes take priority over their first digit: Polish "5" is class 2, but "51", "52" and
    // "53" are 4, 8 and 9, while "57" falls back to 2. A known first digit is no guarantee, since
    // "6" is 3 and "60" is unknown. The text after "\x86" is a separate literal because a
    // hexadecimal escape in C++ takes in any hex digits that follow it, so "\x861" would be a
    // single escape.
    const PosCase cases[] = {
        // Polish: verbs by digit and by marker, the 5x group, and what is left unknown.
        {LangPolish, "8", true, false, 1},
        {LangPolish, "81", true, false, 1},
        {LangPolish, "9x", true, false, 1},
        {LangPolish, "*R", true, false, 1},
        {LangPolish, "*R", true, true, 13},
        {LangPolish, "5", true, false, 2},
        {LangPolish, "57", true, false, 2},
        {LangPolish, "51", true, false, 4},
        {LangPolish, "51b", true, false, 4},
        {LangPolish, "52", true, false, 8},
        {LangPolish, "53", true, false, 9},
        {LangPolish, "6", true, false, 3},
        {LangPolish, "60", true, false, 13},
        {LangPolish, "7", true, false, 13},
        {LangPolish, "7", false, false, 0},
        {LangPolish, "795", true, false, 27},
        {LangPolish, "796", true, false, 25},
        {LangPolish, "%<5", true, false, 2},
        {LangPolish, "*%5", true, true, 2},
        // The display marker byte is dropped and a meaning separator ends the code.
        {LangPolish, std::string("\xF0") + "52", true, false, 8},
        {LangPolish, std::string("52\x86") + "1", true, false, 8},
        {LangPolish, std::string(1, '\x86'), true, false, 13},
        // English list rules read the code as passed: a leading percent sign hides it.
        {LangEnglish, "5", true, false, 3},
        {LangEnglish, "%5", true, false, 13},
        {LangEnglish, "596", true, false, 25},
        {LangEnglish, "58", true, false, 26},
        {LangEnglish, "591", true, false, 12},
        {LangEnglish, "R", true, false, 0},
        // German
        {LangGerman, "91", true, false, 1},
        {LangGerman, "96", true, false, 0},
        {LangGerman, "961", true, false, 0},
        {LangGerman, "90", true, false, 12},
        {LangGerman, "9", true, false, 12},
        {LangGerman, "8", true, false, 2},
        {LangGerman, "60b", true, false, 4},
        {LangGerman, "661", true, false, 1},
        {LangGerman, "*d", true, false, 3},
        {LangGerman, "*s", true, false, 1},
        {LangGerman, "%", true, false, 13},
        {LangGerman, "%", false, false, 0},
        // French, Italian, Spanish
        {LangSpanish, "5", true, false, 13},
        {LangSpanish, "5", false, false, 0},
        {LangSpanish, "97", true, false, 13},
        {LangSpanish, "9", true, false, 3},
        {LangSpanish, "996", true, false, 25},
        {LangSpanish, "48", true, false, 2},
        {LangSpanish, "99", true, false, 12},
        {LangItalian, "99", true, false, 13},
        {LangItalian, "910", true, false, 5},
        {LangFrench, "94", true, false, 7},
        {LangFrench, "996", true, false, 13},
        // Russian and Hungarian
        {LangRussian, "991", true, false, 27},
        {LangRussian, "6", true, false, 1},
        {LangHungarian, "91", true, false, 22},
        {LangHungarian, "957", true, false, 24},
        {LangHungarian, "3", true, false, 13},
        // No scheme beyond language 7.
        {LangSwedish, "1", true, false, 13},
        {LangSwedish, "1", false, false, 0},
    };
    // Each row passes an empty word, so the outcome rests on the code and the flags. Casting the
    // language to int prints it as a number if the row fails.
    for (const auto& c : cases)
        EXPECT_EQ(GrammarCodeToPos(c.Code, c.Lang, c.UnknownAs13, "", c.Strip), c.Pos)
            << "lang " << int(c.Lang) << " code " << c.Code;
}

TEST(GrammarCodeToPos, EmptyCodeReadsTheWord) {
    // With no code, a word containing a space is taken as class 12 in English and French. A single
    // word gives 0, and so does the Spanish phrase.
    EXPECT_EQ(GrammarCodeToPos("", LangEnglish, false, "ice cream"), 12);
    EXPECT_EQ(GrammarCodeToPos("", LangFrench, false, "pomme de terre"), 12);
    // UnknownAs13 wins over the reading of the word: the same phrase that gave 12 above now gives
    // 13.
    EXPECT_EQ(GrammarCodeToPos("", LangEnglish, true, "ice cream"), 13);
    EXPECT_EQ(GrammarCodeToPos("", LangEnglish, false, "ice"), 0);
    EXPECT_EQ(GrammarCodeToPos("", LangSpanish, false, "de nuevo"), 0);
}

TEST(DefaultGrammarCodeText, IsTheTableNotTheInverse) {
    // Some defaults do survive the round trip: "8" reads back as class 1 in Polish and "996" as
    // class 25 in Spanish.
    EXPECT_EQ(DefaultGrammarCodeText(1, LangPolish), "8");
    EXPECT_EQ(DefaultGrammarCodeText(25, LangSpanish), "996");
    // An empty text stands for a class without a default, for the unknown class 13 and for a
    // language without a scheme.
    EXPECT_EQ(DefaultGrammarCodeText(11, LangSpanish), "");
    EXPECT_EQ(DefaultGrammarCodeText(13, LangPolish), "");
    EXPECT_EQ(DefaultGrammarCodeText(0, LangSwedish), "");
    // The French pronoun default reads back as an interjection, the Hungarian
    // preposition default as a postposition.
    EXPECT_EQ(GrammarCodeToPos(DefaultGrammarCodeText(4, LangFrench), LangFrench, true), 7);
    EXPECT_EQ(GrammarCodeToPos(DefaultGrammarCodeText(5, LangHungarian), LangHungarian, true), 22);
}

TEST(GrammarNumber, ClassesOfNumericCodes) {
    // The numbers are a separate scheme from the textual codes. The rows sit mostly near range
    // edges: in Polish 99 is still class 1 and 100 is class 2, and in Russian 7 is class 1 while 8
    // has none. A number with no class gives 0 in Polish and Russian, but Hungarian 0 and Swedish
    // 1 give 13. Spanish and Italian differ at 197.
    struct {
        TLanguageId Lang;
        int Code;
        int Pos;
    } cases[] = {
        {LangPolish, 1, 1},      {LangPolish, 99, 1},    {LangPolish, 100, 2},  {LangPolish, 165, 9},
        {LangPolish, 170, 27},   {LangPolish, 200, 0},   {LangPolish, 0, 0},    {LangEnglish, 81, 15},
        {LangEnglish, 253, 25},  {LangEnglish, 22, 11},  {LangSpanish, 197, 1}, {LangItalian, 197, 0},
        {LangSpanish, 251, 25},  {LangRussian, 7, 1},    {LangRussian, 8, 0},   {LangRussian, 37, 0},
        {LangRussian, 121, 1},   {LangRussian, 110, 2},  {LangRussian, 200, 0}, {LangHungarian, 0, 13},
        {LangHungarian, 201, 22}, {LangHungarian, 209, 23}, {LangGerman, 251, 27}, {LangSwedish, 1, 13},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GrammarNumberToPos(c.Code, c.Lang), c.Pos) << int(c.Lang) << " " << c.Code;

    // Builds the expected mask with bit c set for class c, so the classes 2, 4, 8 and 9 become 4 +
    // 16 + 256 + 512 = 788.
    auto set = [](std::initializer_list<int> classes) {
        std::uint32_t r = 0;
        for (int c : classes) r |= 1u << c;
        return r;
    };
    // GrammarNumberToPos must settle on one class, whereas this mask holds each class a number can
    // serve as; Polish 120 fits four of them.
    EXPECT_EQ(GrammarNumberFeatures(120, LangPolish), set({2, 4, 8, 9}));
    EXPECT_EQ(GrammarNumberFeatures(182, LangRussian), set({0, 4, 8}));
    EXPECT_EQ(GrammarNumberFeatures(9, LangEnglish), set({0, 1, 2, 11}));
    EXPECT_EQ(GrammarNumberFeatures(96, LangEnglish), set({3, 5, 6}));
    // The same number keeps class 8 in Spanish and loses it in Italian, so the two languages
    // cannot share one table here.
    EXPECT_EQ(GrammarNumberFeatures(60, LangSpanish), set({2, 8}));
    EXPECT_EQ(GrammarNumberFeatures(60, LangItalian), set({2}));
    EXPECT_EQ(GrammarNumberFeatures(5, LangPolish), set({1}));
    // A number without a class sets bit 13, in line with the 13 that GrammarNumberToPos gives for
    // it.
    EXPECT_EQ(GrammarNumberFeatures(0, LangHungarian), set({13}));
}

TEST(GrammarNumber, ConversionFamiliesAndDefaults) {
    // The second argument steers the result: 113 becomes 80 for 8 and 82 for 4. With 0 as the
    // third argument the number is returned unchanged.
    EXPECT_EQ(ConvertGrammarNumber(113, 8, 1), 80);
    EXPECT_EQ(ConvertGrammarNumber(113, 4, 1), 82);
    EXPECT_EQ(ConvertGrammarNumber(113, 4, 0), 113);
    EXPECT_EQ(ConvertGrammarNumber(17, 0, 1), 15);
    EXPECT_EQ(ConvertGrammarNumber(17, 1, 1), 32);
    EXPECT_EQ(ConvertGrammarNumber(96, 3, 1), 99);
    // A number that needs no change for the requested value comes back as it went in.
    EXPECT_EQ(ConvertGrammarNumber(7, 0, 1), 7);

    // The border between families 1 and 2 in Polish runs between 69 and 70.
    EXPECT_EQ(GrammarNumberFamily(69, LangPolish), 1);
    EXPECT_EQ(GrammarNumberFamily(70, LangPolish), 2);
    EXPECT_EQ(GrammarNumberFamily(41, LangEnglish), 6);
    // Zero means the number belongs to no family in that language.
    EXPECT_EQ(GrammarNumberFamily(75, LangRussian), 0);
    EXPECT_EQ(GrammarNumberFamily(60, LangGerman), 0);
    EXPECT_TRUE(IsGrammarNumberOfFamily(195, 1, LangItalian));
    EXPECT_FALSE(IsGrammarNumberOfFamily(195, 2, LangItalian));

    EXPECT_EQ(DefaultGrammarNumber(10, LangEnglish, true), 86);
    EXPECT_EQ(DefaultGrammarNumber(7, LangEnglish, false), 86);
    // The flag matters for the unknown class: English gives 0 with it and 1 without it.
    EXPECT_EQ(DefaultGrammarNumber(13, LangEnglish, true), 0);
    EXPECT_EQ(DefaultGrammarNumber(13, LangEnglish, false), 1);
    EXPECT_EQ(DefaultGrammarNumber(0x80 | 2, LangPolish, false), 109);  // bit 7 ignored
    // 255 says that the language has numbers but none for this class, while -1 below says that the
    // language has no numbers. Callers must test for both before using the result as a code.
    EXPECT_EQ(DefaultGrammarNumber(11, LangPolish, false), 255);
    EXPECT_EQ(DefaultGrammarNumber(5, LangHungarian, false), 20);
    // This one survives the round trip, as 251 is class 25 in Spanish in the table above.
    EXPECT_EQ(DefaultGrammarNumber(25, LangSpanish, true), 251);
    EXPECT_EQ(DefaultGrammarNumber(0, LangSwedish, false), -1);
}

TEST(GrammarCodeToNumber, DirectRulesThenTheClassDefault) {
    // The same code can lead to different numbers: "48" is 62 in Spanish and 51 in Italian. The
    // flag shows where no proper number is found, as Polish "796" gives 0 with it and 255 without,
    // and French "zz" gives 0 and 12. Trailing digits may be ignored, since Polish "59" and "599"
    // both give 100.
    struct {
        TLanguageId Lang;
        const char* Code;
        bool Flag;
        int Number;
    } cases[] = {
        {LangPolish, "49a", true, 237}, {LangPolish, "40", true, 240},  {LangPolish, "41", true, 239},
        {LangPolish, "2", true, 183},   {LangPolish, "59", true, 100},  {LangPolish, "599", true, 100},
        {LangPolish, "52", true, 109},  {LangPolish, "796", true, 0},   {LangPolish, "796", false, 255},
        {LangPolish, "8", true, 1},     {LangEnglish, "44", true, 65},  {LangEnglish, "04", true, 15},
        {LangEnglish, "\xA5", true, 255},  // the single byte A5
        {LangGerman, "9601", true, 23}, {LangGerman, "290", true, 11},  {LangRussian, "09", true, 237},
        {LangRussian, "4", true, 239},  {LangRussian, "79", true, 100}, {LangSpanish, "01", true, 3},
        {LangSpanish, "02", true, 7},   {LangSpanish, "03", true, 13},  {LangSpanish, "48", true, 62},
        {LangItalian, "48", true, 51},  {LangSpanish, "04", true, 12},  {LangFrench, "zz", false, 12},
        {LangFrench, "zz", true, 0},    {LangHungarian, "1", true, 20}, {LangSwedish, "1", true, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GrammarCodeToNumber(c.Code, c.Lang, c.Flag), c.Number) << int(c.Lang) << " " << c.Code;
    // The last argument strips the asterisk, so the code reads as "41" and gives 239 as in the
    // table.
    EXPECT_EQ(GrammarCodeToNumber("*41", LangPolish, true, "", true), 239);
}

TEST(GrammarCodeGenderAndNumber, PerLanguage) {
    // Gender 255 means that none was found. Number 2 is the plural, as English "04" has the label
    // "pl" in the label test, and 0 is given otherwise. The two are read independently: Polish
    // "548" has a plural but no gender. Languages sharing digits still differ, as "12" is gender 3
    // in Spanish and Italian but 1 in French.
    struct {
        TLanguageId Lang;
        const char* Code;
        int Gender;
        int Number;
    } cases[] = {
        {LangPolish, "409", 0, 2},    {LangPolish, "417", 3, 2},  {LangPolish, "101", 2, 0},
        {LangPolish, "11", 1, 0},     {LangPolish, "3", 4, 0},    {LangPolish, "548", 255, 2},
        {LangPolish, "5", 255, 0},    {LangPolish, "", 255, 0},   {LangItalian, "12", 3, 0},
        {LangSpanish, "12", 3, 0},    {LangFrench, "12", 1, 0},   {LangSpanish, "3", 3, 0},
        {LangFrench, "F", 2, 0},      {LangFrench, "02", 2, 2},   {LangGerman, "961", 1, 0},
        {LangGerman, "0", 4, 2},      {LangRussian, "10", 0, 0},  {LangRussian, "4", 1, 2},
        {LangHungarian, "10", 255, 2}, {LangEnglish, "04", 255, 2}, {LangSwedish, "0", 255, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GrammarCodeGender(c.Code, c.Lang), c.Gender) << int(c.Lang) << " " << c.Code;
        EXPECT_EQ(GrammarCodeNumber(c.Code, c.Lang), c.Number) << int(c.Lang) << " " << c.Code;
    }
    // The combined call must agree with the two separate ones: "417" gives gender 3 and number 2
    // in the table as well.
    const TGenderNumber gn = GrammarCodeGenderNumber("*417", LangPolish, true);
    EXPECT_EQ(gn.Number, 2);
    EXPECT_EQ(gn.Gender, 3);
    // Without stripping, the asterisk hides the digit and no gender is found.
    EXPECT_EQ(GrammarCodeGender("*2", LangPolish, false), 255);
}

TEST(GenderNumberLabel, Labels) {
    // A label is the gender letter, then "pl" for a plural, and either half may be missing. The
    // digit 3 shows the language at work, giving "mf" in Spanish and "n" in Polish.
    struct {
        TLanguageId Lang;
        const char* Code;
        const char* Label;
    } cases[] = {
        {LangSpanish, "01", "m pl"}, {LangSpanish, "02", "f pl"}, {LangSpanish, "0", "pl"},
        {LangSpanish, "2", "f"},     {LangSpanish, "3", "mf"},    {LangSpanish, "5", ""},
        {LangPolish, "4", "pl"},     {LangPolish, "10", "m"},     {LangPolish, "3", "n"},
        {LangPolish, "7", ""},       {LangEnglish, "04", "pl"},   {LangEnglish, "1", ""},
        {LangGerman, "2", "f"},      {LangGerman, "0", "pl"},     {LangRussian, "20", "f"},
        {LangHungarian, "0", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GenderNumberLabel(c.Code, c.Lang), c.Label) << int(c.Lang) << c.Code;
    EXPECT_EQ(GenderNumberLabel("*01", LangSpanish, true), "m pl");
    // Stripping leaves an empty code, which has an empty label.
    EXPECT_EQ(GenderNumberLabel("*", LangSpanish, true), "");
    // Gender values are not shared between languages: 3 has the letter "f" in Russian and none in
    // Polish.
    EXPECT_EQ(GenderLetter(LangRussian, 3), "f");
    EXPECT_EQ(GenderLetter(LangPolish, 3), "");
}

}  // namespace
