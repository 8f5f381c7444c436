/*
 * Checks the number-word tables, the conversion of text to numbers, the tests that classify a
 * token, and helpers for character sets, letter case and Spanish punctuation. Most tests walk a
 * table of inputs and expected answers. Accented text goes through Lit with its language, on the
 * input and the expected side alike, so that the two compare in the same form.
 */
#include <gtest/gtest.h>

#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"

namespace {

std::string Pl(const char* utf8) {
    return Lit(utf8, LangPolish);
}

} // namespace

TEST(Numbers, TablesHoldTheirRowsInOrder) {
    const auto& words = LiczbaWartosci();
    // ASSERT rather than EXPECT, because front and back below must not be called on an empty
    // table.
    ASSERT_EQ(words.size(), 149u);
    EXPECT_EQ(words.front().Text, "one");
    EXPECT_EQ(words.back().Text, Lit("millón", LangSpanish));
    EXPECT_EQ(words.back().Value, 1'000'000);
    int spanish = 0;
    for (const auto& w : words) {
        // The comparison adds 1 for a Spanish row. Values 23 to 28 must have no such row, which
        // fits the -1 for veintitrés in the next test.
        spanish += w.Lang == LangSpanish;
        // Only the twenties the table lists are single Spanish words.
        if (w.Lang == LangSpanish && w.Value > 22 && w.Value < 29) ADD_FAILURE() << w.Text;
    }
    EXPECT_EQ(spanish, 44);
    const auto& numerals = LiczebnikiTekst();
    ASSERT_EQ(numerals.size(), 85u);
    EXPECT_EQ(numerals[0].Ordinal, "zerowy");
    EXPECT_EQ(numerals.back().Ordinal, Lit("zwölfte", LangGerman));
}

TEST(Numbers, TextToNumber) {
    struct Case {
        TLanguageId lang;
        // A multiplier works on what precedes it: two thousand is 2000, a bare thousand 1000.
        // Other words add up, so two hundred thirty is 200 + 30. In trzy tysiące the second word
        // adds nothing, leaving 3.
        const char* text;
        // -1 means that no number was recognised, as for abc or empty text; 0 is the answer for
        // 12abc or 1.2.3, which start with a digit but do not parse as a whole.
        double value;
    } cases[] = {
        {LangPolish, "1.234,5", 1234.5},
        {LangPolish, "15%", 15},
        {LangPolish, " 7 ", 7},
        {LangEnglish, "1,234.5", 1234.5},
        {LangEnglish, "21st", 21},
        {LangEnglish, "3RD", 3},
        {LangEnglish, "$100", 100},
        {LangEnglish, "£5", 5},
        {LangEnglish, "two thousand", 2000},
        {LangEnglish, "thousand", 1000},
        {LangEnglish, "two hundred thirty", 230},
        {LangEnglish, "twenty-one", 21},
        {LangEnglish, "abc", -1},
        {LangEnglish, "12abc", 0},
        {LangEnglish, "1.2.3", 0},
        {LangEnglish, "", -1},
        {LangPolish, "trzy tysiące", 3},
        {LangPolish, "dwieście", 200},
        {LangPolish, "zero pięć", 5},
        {LangGerman, "drei Million", 3'000'000},
        {LangGerman, "dreißig", 30},
        {LangSpanish, "veintidós", 22},
        {LangSpanish, "veintitrés", -1},
        {LangFrench, "3ème", 3},
        {LangFrench, "1er", 1},
        {LangFrench, "deux", -1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TextToNumber(Lit(c.text, c.lang), c.lang), c.value) << c.text;
}

TEST(Numbers, NumeralWordsValue) {
    EXPECT_EQ(NumeralWordsValue(Pl("dwudziesty pierwszy"), LangPolish), 21);
    EXPECT_EQ(NumeralWordsValue(Pl("pierwszy"), LangPolish), 1);
    // Cardinals are not accepted here. The phrase on the next line gives -1 as a whole, not the 20
    // of its first word.
    EXPECT_EQ(NumeralWordsValue(Pl("jeden"), LangPolish), -1);
    EXPECT_EQ(NumeralWordsValue(Pl("dwudziesty  jeden"), LangPolish), -1);
    EXPECT_EQ(NumeralWordsValue("", LangPolish), 0);
    EXPECT_EQ(NumeralWordsValue("pierwszy", LangSpanish), -1);
    EXPECT_EQ(NumeralWordsValue(Lit("vigésimo nono", LangSpanish), LangSpanish), 29);
    EXPECT_EQ(NumeralWordsValue("siebente", LangGerman), 7);
}

TEST(Numbers, TokenTests) {
    struct Case {
        // The literal with \x80 is split before the 5, because a hex escape takes in every hex
        // digit that follows it.
        const char* text;
        // One token can pass several tests, so a row states all seven answers: 12.30 is both a
        // number and a time. Empty text passes the digits and Roman tests, as it holds no wrong
        // character, but not the number test.
        bool number, digits, roman, time, date, money, listMarker;
    } cases[] = {
        // text, then: number, digits only, Roman, time, date, money, list marker
        {"123", true, true, false, false, false, false, false},
        {"1 234,5%", true, false, false, false, false, false, false},
        {"-", false, false, false, false, false, false, false},
        {"", false, true, true, false, false, false, false},
        {"XIV", false, false, true, false, false, false, false},
        {"mix", false, false, true, false, false, false, false},
        {"9:30", false, false, false, true, false, false, false},
        {"12.30", true, false, false, true, false, false, false},
        {"ab:cd", false, false, false, true, false, false, false},
        {"12.05.2004", true, false, false, false, true, false, false},
        {"12/05/04", false, false, false, false, true, false, false},
        {"1.2", true, false, false, false, false, false, false},
        {"12.05.2004.", true, false, false, false, false, false, false},
        {"1.2.", true, false, false, true, false, false, false}, // only the separator is examined
        {"$1,50", false, false, false, false, false, true, false},
        {"\x80"
         "5",
         false, false, false, false, false, true, false},
        {"$", false, false, false, false, false, true, false},
        {"$5x", false, false, false, false, false, false, false},
        {"12)", false, false, false, false, false, false, true},
        {"3.", true, false, false, false, false, false, true},
        {"a)", false, false, false, false, false, false, true},
        {"B.", false, false, false, false, false, false, true},
        {"XIV.", false, false, false, false, false, false, true},
        {"ab)", false, false, false, false, false, false, false},
        {"iv.", false, false, false, false, false, false, false},
        {"IVa.", false, false, false, false, false, false, false},
        {"1a)", false, false, false, false, false, false, false},
        {"12).", false, false, false, false, false, false, false},
        {")", false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsNumberText(c.text, false), c.number) << c.text;
        EXPECT_EQ(IsNumberText(c.text, true), c.digits) << c.text;
        EXPECT_EQ(IsRomanText(c.text), c.roman) << c.text;
        EXPECT_EQ(IsTimeText(c.text), c.time) << c.text;
        EXPECT_EQ(IsDateText(c.text), c.date) << c.text;
        EXPECT_EQ(IsMoneyText(c.text), c.money) << c.text;
        // A marker is digits, one letter or an upper-case Roman numeral, then a single closing
        // sign: XIV. passes, while iv., 1a) and 12). do not.
        EXPECT_EQ(IsListMarker(c.text), c.listMarker) << c.text;
    }
    EXPECT_TRUE(IsYearText("2004", 1800, 2050));
    EXPECT_TRUE(IsYearText("1800", 1800, 2050));
    EXPECT_FALSE(IsYearText("0999", 1800, 2050));
    EXPECT_FALSE(IsYearText("2051", 1800, 2050));
    EXPECT_FALSE(IsYearText("204a", 0, 9999));
    // Four digits are needed: 20045 lies within 0 to 99999 and still fails.
    EXPECT_FALSE(IsYearText("20045", 0, 99999));
}

TEST(Numbers, CharacterSetsOfStringsAndCaseCodes) {
    EXPECT_EQ(CommonChars("abcab", "bxa"), "ab");
    EXPECT_EQ(CommonChars("abc", ""), "");
    EXPECT_TRUE(HasCommonChars("abc", "zc"));
    EXPECT_FALSE(HasCommonChars("abc", "xyz"));
    // New characters of the second string follow the first: a is already there, so d and b are
    // appended. With true the result is sorted, giving abcd.
    EXPECT_EQ(MergeChars("ac", "dba", false), "acdb");
    EXPECT_EQ(MergeChars("ac", "dba", true), "abcd");
    EXPECT_EQ(MergeChars("", "bb", true), "b");
    EXPECT_TRUE(IsCharInSetByVal(0xB3, TCharSet{0xB3}));
    EXPECT_FALSE(IsCharInSetByVal('a', TCharSet{}));

    struct Case {
        // Which codes are added depends on the language: in Polish 263 gains BCF, in German 1
        // gains 5 and 7 gains 3, and the Spanish 1 stays as it is.
        const char* codes;
        TLanguageId lang;
        const char* out;
    } cases[] = {
        {"17", LangPolish, "17A"},     {"4", LangPolish, "4D"},  {"1A", LangRussian, "1A"},
        {"263", LangPolish, "263BCF"}, {"1", LangGerman, "15"},  {"7", LangGerman, "73"},
        {"62", LangGerman, "62"},      {"48", LangGerman, "48"}, {"1", LangSpanish, "1"},
        {"", LangPolish, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormaliseCaseCodes(c.codes, c.lang), c.out) << c.codes;
}

TEST(Numbers, LetterCaseStyles) {
    struct Detect {
        const char* text;
        // A single capital counts as capitalised, not upper, and text without letters as lower. A
        // later capital does not spoil the capitalised style, as in DeLuxe, but a small first
        // letter does, as in aBC.
        TCaseStyle style;
    } detect[] = {
        {"ABC", CaseStyleUpper},          {"A", CaseStyleCapitalised},
        {"Abc", CaseStyleCapitalised},    {"abc", CaseStyleLower},
        {"123", CaseStyleLower},          {"", CaseStyleLower},
        {"aBC", CaseStyleMixed},          {"Nowy Dom", CaseStyleCapitalised},
        {"DeLuxe", CaseStyleCapitalised}, {"ŻÓŁW", CaseStyleUpper},
        {"Żółw", CaseStyleCapitalised},   {"NOWY dom", CaseStyleMixed},
    };
    for (const Detect& d : detect)
        EXPECT_EQ(DetectCaseStyle(Pl(d.text)), d.style) << d.text;

    struct Apply {
        const char* text;
        TCaseStyle style;
        // With true the remaining letters are lowered, so ŻÓŁW becomes Żółw; with false they stay.
        // CaseStyleEachWord lowers them even with false, as NOWY DOM shows. Style 9 matches no
        // case, and the text comes back unchanged.
        bool flag;
        const char* out;
    } apply[] = {
        {"żółw", CaseStyleUpper, false, "ŻÓŁW"},
        {"żółw", CaseStyleCapitalised, false, "Żółw"},
        {"ŻÓŁW", CaseStyleCapitalised, true, "Żółw"},
        {"ŻÓŁW", CaseStyleCapitalised, false, "ŻÓŁW"},
        {"ŻÓŁW", CaseStyleLower, true, "żółw"},
        {"ŻÓŁW", CaseStyleLower, false, "ŻÓŁW"},
        {"nowy dom-ogród", CaseStyleEachWord, false, "Nowy Dom-Ogród"},
        {"NOWY  DOM", CaseStyleEachWord, false, "Nowy  Dom"},
        {"aBc", 9, true, "aBc"},
        {"", CaseStyleCapitalised, true, ""},
    };
    for (const Apply& a : apply)
        EXPECT_EQ(ApplyCaseStyle(Pl(a.text), a.style, a.flag), Pl(a.out)) << a.text;

    EXPECT_EQ(CapitaliseWord("x", false), "X");
    EXPECT_EQ(CapitaliseEachWord("aBC dEF", false), "ABC DEF");
    EXPECT_EQ(LowerFirstChar(Pl("ŻAK")), Pl("żAK"));
    // With all three flags set the second wins over the third; the first alone gives capitalised.
    EXPECT_EQ(CaseStyleOf(true, true, true), CaseStyleUpper);
    EXPECT_EQ(CaseStyleOf(true, false, true), CaseStyleEachWord);
    EXPECT_EQ(CaseStyleOf(true, false, false), CaseStyleCapitalised);
    EXPECT_EQ(CaseStyleOf(false, false, false), CaseStyleLower);
    // The accepted styles form a bit set, with bit n standing for style n.
    EXPECT_TRUE(IsCaseStyleIn("Abc", 1u << CaseStyleCapitalised | 1u << CaseStyleUpper));
    EXPECT_FALSE(IsCaseStyleIn("abc", 1u << CaseStyleCapitalised));
    EXPECT_EQ(AppendInCase("KOT", "ami"), "KOTAMI");
    EXPECT_EQ(AppendInCase("Kot", "ami"), "Kotami");

    // A digit has no case and passes both tests, while empty text fails both. IsFirstLangUpper
    // below is stricter: it needs a letter of the given language, so 5 fails there.
    EXPECT_TRUE(IsFirstUpper("5x") && IsFirstLower("5x"));
    EXPECT_FALSE(IsFirstUpper("") || IsFirstLower(""));
    EXPECT_TRUE(IsFirstLangUpper(Pl("Łódź"), LangPolish));
    EXPECT_FALSE(IsFirstLangUpper(Pl("Żaba"), LangSpanish)); // Ż is no Spanish letter
    EXPECT_FALSE(IsFirstLangUpper("5", LangPolish));
    EXPECT_TRUE(IsAllUpper("AB1"));
    EXPECT_FALSE(IsAllUpper(""));
}

TEST(Numbers, SpanishOpeningMarks) {
    const std::string es = Lit("¿Qué?", LangSpanish);
    EXPECT_EQ(AddSpanishOpeningMark(Lit("Qué?", LangSpanish), "?", LangSpanish), es);
    // Text that already opens with the mark gets no second one, so the call can be repeated.
    EXPECT_EQ(AddSpanishOpeningMark(es, "?", LangSpanish), es);
    EXPECT_EQ(AddSpanishOpeningMark("Hola!", "!", LangSpanish), Lit("¡Hola!", LangSpanish));
    EXPECT_EQ(AddSpanishOpeningMark("Hola!", "!", LangPolish), "Hola!");
    EXPECT_EQ(AddSpanishOpeningMark("Hola.", ".", LangSpanish), "Hola.");
}
