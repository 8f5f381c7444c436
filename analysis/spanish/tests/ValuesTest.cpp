/*
 * Checks the values a word gets from its text, its grammar code and its readings: article or
 * pronoun, gender, number, person, tense and the marks of first names. The tests build a small
 * text and call one or two passes on it directly, so a failure points to that pass. Many set
 * PosCode by hand first, which frees the expected values from what the dictionaries hold; "xyz"
 * serves where the code or the added readings alone should decide.
 */
#include <vector>

#include "analysis/spanish/tests/EsFixture.h"
#include "analysis/spanish/untFeaturesEs.h"

using namespace es_test;

TEST(SpanishValues, ArticlesAreMarked) {
    TEsText t;
    t.Add({"lo", "bueno", "lo", "vi", "los", "perros"});
    // Code 51 is adjectival and 120 a finite verb, so the first "lo" must become an article (216)
    // and the second stay a pronoun (205).
    t.W(1).PosCode = 51;
    t.W(3).PosCode = 120;
    // A "la" split off a verb stays a pronoun.
    TEsText s;
    s.Add({"Dámela"});
    // An assertion that stops the test, as W(2) below exists only if the token was split in three.
    ASSERT_EQ(s.Texts(), "da|me|la");
    t.U().MarkArticles();
    s.U().MarkArticles();
    EXPECT_EQ(t.W(0).PosCode, 216);
    EXPECT_EQ(t.W(2).PosCode, 205);
    EXPECT_EQ(t.W(4).PosCode, 216);
    EXPECT_EQ(s.W(2).PosCode, 205);
}

TEST(SpanishValues, GenderAndNumber) {
    TEsText t;
    t.Add({"el", "agua", "el", "perro", "las", "cuáles", "quién", "nosotras"});
    t.W(7).PosCode = 201;
    t.U().MarkArticles();
    t.U().SetWordValues();
    struct TCase {
        int I, Gender, Number;
    };
    // A 0 means the value is left open: "cuáles" is plural of either gender, and "quién" settles
    // neither.
    const std::vector<TCase> cases = {
        {0, 0, 1}, // "el" before a stressed a leaves the gender open
        {1, 2, 1}, {2, 1, 1}, {3, 1, 1}, {4, 2, 2}, {5, 0, 2}, {6, 0, 0}, {7, 2, 2},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(t.W(c.I).SourceGender, c.Gender) << t.W(c.I).Text;
        EXPECT_EQ(t.W(c.I).SourceNumber, c.Number) << t.W(c.I).Text;
    }
    EXPECT_TRUE(t.W(6).HasFeature(es::FPersonWord));
}

// A noun of both genders is open only when its readings are asked.
TEST(SpanishValues, ReadingsOpenGenderAndNumber) {
    TEsText t;
    t.Add({"xyz"});
    TCustomWypSlowo& w = t.W(0);
    engine_test::AddTestReading(w, "xyz", 1);
    engine_test::AddTestReading(w, "xyz", 5);
    w.PosCode = 1;
    // Codes 1 and 5 differ in gender but agree in number, so with the readings asked only the
    // gender opens. With false, PosCode 1 alone decides.
    t.U().SetGenderNumber(0, true);
    EXPECT_EQ(w.SourceGender, 0);
    EXPECT_EQ(w.SourceNumber, 1);
    t.U().SetGenderNumber(0, false);
    EXPECT_EQ(w.SourceGender, 1);
    // Code 3 shares the gender of 1 but not its number, so now the number opens instead.
    w.Readings.Get(1).PosCode = 3;
    t.U().SetGenderNumber(0, true);
    EXPECT_EQ(w.SourceGender, 1);
    EXPECT_EQ(w.SourceNumber, 0);
}

TEST(SpanishValues, PersonAndTenseByCode) {
    struct TCase {
        int Code;
        int Person, Tense;
        TCodeSet Persons, Tenses;
    };
    // The sets are filled only for forms that can be read in several ways, and the single value is
    // then one of the set: 84 gives person 3 out of {2, 3}.
    const std::vector<TCase> cases = {
        {80, 0, 30, {}, {}},
        {83, 3, 1, {}, {}},
        {84, 3, 1, {2, 3}, {1, 10}},
        {87, 4, 1, {}, {1, 3}},
        {95, 5, 10, {}, {}},
        {101, 3, 6, {1, 3}, {}},
        {121, 1, 3, {}, {}},
        {123, 3, 3, {}, {}},
        {113, 0, 0, {}, {}}, // a 3 outside 12x and 15x says nothing
        {156, 6, 4, {}, {}},
        {172, 2, 9, {}, {}},
        {177, 0, 0, {}, {}},
        {180, 0, 25, {}, {}},
    };
    for (const TCase& c : cases) {
        TEsText t;
        t.Add({"xyz"});
        t.W(0).PosCode = c.Code;
        t.U().SetPersonTense(0);
        EXPECT_EQ(t.W(0).SourcePerson, c.Person) << c.Code;
        EXPECT_EQ(t.W(0).SourceTense, c.Tense) << c.Code;
        EXPECT_EQ(t.W(0).FeatureSetA, c.Persons) << c.Code;
        EXPECT_EQ(t.W(0).FeatureSetB, c.Tenses) << c.Code;
    }
    // Participles carry gender and number.
    for (int code : {191, 192, 193, 194, 197}) {
        TEsText t;
        t.Add({"xyz"});
        t.W(0).PosCode = code;
        t.U().SetPersonTense(0);
        // The codes run in fours from 191: masculine, feminine, then the same in the plural. For
        // 197, 6 % 4 = 2, a masculine plural, and being past 194 it has tense 29.
        const int k = (code - 191) % 4;
        EXPECT_EQ(t.W(0).SourceGender, k % 2 ? 2 : 1) << code;
        EXPECT_EQ(t.W(0).SourceNumber, k < 2 ? 1 : 2) << code;
        EXPECT_EQ(t.W(0).SourceTense, code < 195 ? 28 : 29) << code;
    }
}

TEST(SpanishValues, PronounPersons) {
    TEsText t;
    t.Add({"yo", "os", "se", "ellas"});
    // All four share code 201, so the person can come only from the text.
    for (int i = 0; i < 4; ++i) t.W(i).PosCode = 201;
    for (int i = 0; i < 4; ++i) t.U().SetPersonTense(i);
    EXPECT_EQ(t.W(0).SourcePerson, 1);
    EXPECT_EQ(t.W(1).SourcePerson, 5);
    EXPECT_EQ(t.W(2).SourcePerson, 3);
    EXPECT_EQ(t.W(2).FeatureSetA, (TCodeSet{3, 6}));
    EXPECT_EQ(t.W(3).SourcePerson, 6);
}

TEST(SpanishValues, FirstNamesMarkTheCapitalisedWordsAfterThem) {
    TEsText t;
    t.Add({"Juan", "Carlos", "Pereda", "Maria", "come", "Pereda"});
    // The capitalised word at index 2 continues the run of names; the same word at index 5 does
    // not, because "come" stands between.
    for (int i = 0; i < 6; ++i) t.U().MarkNames(i);
    EXPECT_TRUE(t.W(0).HasFeature(es::FFirstNameMasculine));
    EXPECT_EQ(t.W(0).SourceGender, 1);
    EXPECT_TRUE(t.W(1).HasFeature(es::FAfterFirstName));
    EXPECT_TRUE(t.W(2).HasFeature(es::FAfterFirstName));
    EXPECT_TRUE(t.W(3).HasFeature(es::FFirstNameFeminine));
    EXPECT_EQ(t.W(3).SourceGender, 2);
    EXPECT_FALSE(t.W(4).HasFeature(es::FAfterFirstName));
    EXPECT_FALSE(t.W(5).HasFeature(es::FAfterFirstName));
}
