/*
 * Checks three Polish rules by calling each directly on a small text: the person and thing marks,
 * the impersonal predicatives with their auxiliary, and the choice of "premier" before a person.
 * Where a reading matters, the dictionary's own are cleared and replaced by hand, so the result
 * depends on the rule alone.
 */
#include <string>
#include <vector>

#include "analysis/tests/PlFixture.h"
#include "analysis/untFeaturesPl.h"

using namespace pl_test;

TEST(PolishCategories, PersonsAndThings) {
    struct TCase {
        int Gender;
        std::string NounCode;
        bool Person, Thing;
    };
    // The last two rows share gender 1 and differ only in the noun code, so the person mark in the
    // last row must come from the code.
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
    // The auxiliary changes the verb form and then falls silent: "było" turns 21 into 22, "będzie"
    // into 23.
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
        EXPECT_EQ(t.Words().GroupCount(), 1);
        EXPECT_EQ(t.U().GroupOf(0).VerbForm, c.VerbForm);
        EXPECT_EQ(t.W(0).PosCode, 90);
        EXPECT_TRUE(t.W(0).HasFeature(pl::FImpersonalForm));
        // Gathers the words whose output is off, so a wrongly silenced word fails the test as well
        // as a missing one.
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
    // Both lemmas fit the written form; the person mark on "Jan" must leave only "premier".
    engine_test::AddTestReading(w, "premiera", 181);
    engine_test::AddTestReading(w, "premier", 197);
    t.W(1).SetFeature(pl::FPerson);
    t.U().ResolveSiePremiera();
    ASSERT_EQ(w.Readings.Count(), 1);
    EXPECT_EQ(w.Readings.Get(0).Lemma, "premier");
}
