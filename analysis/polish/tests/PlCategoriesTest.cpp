/*
 * Checks the steps that flag words as person, thing, time or month, that turn impersonal
 * predicatives into verb groups, and that choose between homonyms. The first tests set readings,
 * genders or flags by hand, so that one step runs on a known input. The last test takes the words
 * as the fixture's look-up gives them and runs several steps in sequence on the same text, each
 * working on the state the one before has left in the words.
 */
#include <string>
#include <vector>

#include "analysis/polish/tests/PlFixture.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

TEST(PolishCategories, PersonsAndThings) {
    struct TCase {
        int Gender;
        std::string NounCode;
        bool Person, Thing;
    };
    // The last two rows share gender 1 and differ only in the noun code: "1" gives neither flag,
    // "1o" gives a person.
    const std::vector<TCase> cases = {
        {0, "0", true, false},  // masculine personal
        {4, "3", false, true},  // neuter
        {3, "2", false, true},  // feminine
        {1, "1", false, false}, // masculine inanimate
        {1, "1o", true, false}, // a noun code that marks a person
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.NounCode);
        TPlText t;
        t.Add({"qwx"});
        TWypSlowoPl& w = t.W(0);
        // With the looked-up readings gone, the one added next is the only source of the noun
        // code; for "1o" its text is "qwx _##1o x *1".
        w.Readings.Clear();
        engine_test::AddParsedReading(w, "qwx _##" + c.NounCode + " x *1", 0, 181);
        w.SourceGender = c.Gender;
        t.U().MarkSemanticCategories();
        EXPECT_EQ(w.HasFeature(pl::FPerson), c.Person);
        EXPECT_EQ(w.HasFeature(pl::FThing), c.Thing);
    }
}

TEST(PolishCategories, ImpersonalPredicatives) {
    struct TCase {
        std::vector<const char*> Tokens;
        int VerbForm;
        std::string Silent; // the words without output, "|"-joined
    };
    // The form is 21 for the predicative alone, 22 with "było" and 23 with "będzie"; the auxiliary
    // then goes silent, while the infinitive is still put out.
    const std::vector<TCase> cases = {
        {{"można", "było", "czytać"}, 22, "było"},
        {{"można", "czytać"}, 21, ""},
        {{"trzeba", "będzie", "czytać"}, 23, "będzie"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tokens.size());
        TPlText t;
        for (const char* token : c.Tokens) t.Add({token});
        // The second run finds the group made by the first.
        for (int run = 0; run < 2; ++run) t.U().MarkImpersonalPredicatives();
        // A step that added a group on each run would leave two here.
        EXPECT_EQ(t.Words().GroupCount(), 1);
        EXPECT_EQ(t.U().GroupOf(0).VerbForm, c.VerbForm);
        EXPECT_EQ(t.W(0).PosCode, 90);
        EXPECT_TRUE(t.W(0).HasFeature(pl::FImpersonalForm));
        // Collects the silenced words in text order, so an infinitive silenced by mistake would
        // show as "było|czytać".
        std::string silent;
        for (int i = 0; i < t.Words().WordCount(); ++i)
            if (!t.W(i).OutputOn) silent += (silent.empty() ? "" : "|") + t.W(i).Text;
        EXPECT_EQ(silent, Pl(c.Silent));
    }
}

TEST(PolishCategories, PremierBeforeAPerson) {
    TPlText t;
    t.Add({"premiera", "Jan"});
    TWypSlowoPl& w = t.W(0);
    w.Readings.Clear();
    engine_test::AddTestReading(w, "premiera", 181);
    engine_test::AddTestReading(w, "premier", 197);
    // Set by hand because the step that marks persons does not run in this test.
    t.W(1).SetFeature(pl::FPerson);
    t.U().ResolveSiePremiera();
    // The assertion ends the test on a wrong count, so the reading below is fetched only when it
    // exists.
    ASSERT_EQ(w.Readings.Count(), 1);
    EXPECT_EQ(w.Readings.Get(0).Lemma, "premier");
}

// The categories and entries of the fixture through the look-up.
TEST(PolishCategories, CategoriesOfTheFixture) {
    struct TCase {
        const char* Word;
        int Feature; // the one of 218, 155, 156 and 33 the word gets
    };
    const std::vector<TCase> cases = {
        {"godzina", pl::FTimeWord},   // "czas$", although feminine
        {"osoba", pl::FPerson},       // "humanperson$", although feminine
        {"premier", pl::FPerson},     // masculine personal
        {"ktoś", pl::FPerson},        // "sb$"
        {"coś", pl::FThing},          // "sth$"
        {"maj", pl::FMonthName},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Word);
        TPlText t;
        t.Add({c.Word});
        t.U().SetPronounCodesAndNumbers();
        t.U().MarkSemanticCategories();
        // Tests all four features for each word, so a second category fails too: "maj" must be a
        // month and neither person, thing nor time word.
        for (int f : {pl::FTimeWord, pl::FPerson, pl::FThing, pl::FMonthName})
            EXPECT_EQ(t.W(0).HasFeature(f), f == c.Feature) << f;
    }
    // "premiera" before a person is the prime minister's genitive.
    TPlText premier;
    premier.Add({"premiera", "Jan"});
    // Both homonyms must be there at the start, or the single reading left at the end would prove
    // no choice.
    ASSERT_EQ(premier.W(0).Readings.Count(), 2);
    premier.U().SetPronounCodesAndNumbers();
    premier.U().MarkSemanticCategories();
    premier.U().ResolveSiePremiera();
    ASSERT_EQ(premier.W(0).Readings.Count(), 1);
    EXPECT_EQ(premier.W(0).Readings.Get(0).Lemma, "premier");
    // The homonyms the lexical rules and the preselection look up.
    TPlText words;
    // "czyta" at index 1 is not checked itself; the lemmas are compared after both steps have run.
    words.Add({"nim", "czyta", "należy", "je"});
    words.U().ApplyLexicalRules();
    words.U().PreselectNalezyJe();
    EXPECT_EQ(words.W(0).Lemma, "nim2");
    EXPECT_EQ(words.W(2).Lemma, Pl("należeć"));
    EXPECT_EQ(words.W(3).Lemma, "je");
}
