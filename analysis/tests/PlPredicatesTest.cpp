/*
 * Exercises the small query helpers of the utterance class on hand-made words: which grammar codes
 * make a predicate or an infinitive, which genders agree, where a clause has its predicate, and
 * how a reading gets another dictionary entry. Each test that needs words builds its own utterance
 * and sets codes, groups or marks directly, without running the analysis steps. State carries over
 * inside a test, so later expectations rest on earlier changes and the order of the statements
 * matters.
 */
#include <string>
#include <vector>

#include "analysis/tests/PlFixture.h"
#include "analysis/untFeaturesPl.h"

using namespace pl_test;

TEST(PolishPredicates, PredicateWordsAndInfinitives) {
    struct TCase {
        int Code;
        bool Strict, Loose, Infinitive;
    };
    const std::vector<TCase> cases = {
        {4, true, true, false},  {50, false, true, false}, {90, false, true, false},
        {1, false, false, true}, {51, false, false, false}, {181, false, false, false},
    };
    TPlText t;
    t.Add({"czyta"});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        // Overwriting the code alone is enough, as the same word serves every row. Codes 50 and 90
        // pass the loose test but fail the strict one.
        t.W(0).PosCode = c.Code;
        EXPECT_EQ(t.U().IsPredicateWord(0, true), c.Strict);
        EXPECT_EQ(t.U().IsPredicateWord(0, false), c.Loose);
        EXPECT_EQ(t.U().IsInfinitive(0), c.Infinitive);
        EXPECT_EQ(t.U().InfinitiveOf(0), -1);
    }
    // Index 5 lies past the one word; the answer must be a plain false.
    EXPECT_FALSE(t.U().IsPredicateWord(5, false));
}

TEST(PolishPredicates, GendersAgree) {
    struct TCase {
        int A, B;
        bool Agree;
    };
    for (const TCase& c : std::vector<TCase>{{2, 3, true}, {1, 2, false}, {0, 1, true}, {4, 4, true},
                                              {3, 4, false}, {255, 0, true}, {-1, 0, false}})
        EXPECT_EQ(TWypowiedzeniePl::GendersAgree(c.A, c.B), c.Agree) << c.A << " " << c.B;
}

TEST(PolishPredicates, RoleGroupsAndPredicates) {
    TPlText t;
    t.Add({"Jan", "czyta", "książkę"});
    TWypSlowaPl& list = t.Words();
    list.GroupPl(list.AddGroup(0, 0)).Type = 6;
    list.GroupPl(list.AddGroup(2, 0)).Type = 11;
    TWypowiedzeniePl& u = t.U();
    u.InitCodeSets();
    EXPECT_EQ(u.PredicateOf(2, false), 0);
    EXPECT_EQ(u.FindRoleGroupInClause(2, false, true, true, true, true), -1);
    EXPECT_EQ(u.FindPredicate(0), 1);
    t.W(1).OutputOn = 0;
    EXPECT_EQ(u.FindPredicate(0), -1);
    // The word still has its output off here, so it is the copula mark that lets the search find
    // it again.
    pl::CopulaMark(t.W(1)) = 1;
    EXPECT_EQ(u.FindPredicate(0), 1);
    EXPECT_EQ(u.PersonOfPronoun(0, false), 0);
}

TEST(PolishPredicates, ReplaceReadingEntry) {
    TPlText t;
    t.Add({"czyta"});
    TWypSlowoPl& w = t.W(0);
    engine_test::AddTestReading(w, "czytanie", 91);
    ASSERT_EQ(w.Readings.Count(), 2);
    // A key no dictionary holds: the lemma changes, the later reading goes,
    // the first keeps its entry.
    EXPECT_TRUE(t.U().ReplaceReadingEntry(0, Pl("czytać9")));
    EXPECT_EQ(w.Lemma, Pl("czytać9"));
    ASSERT_EQ(w.Readings.Count(), 1);
    EXPECT_EQ(w.Readings.Get(0).Lemma, Pl("czytać"));
    // A key the main dictionary holds: the reading takes its entry.
    EXPECT_TRUE(t.U().ReplaceReadingEntry(0, Pl("książka")));
    EXPECT_EQ(w.Readings.Get(0).Lemma, Pl("książka"));
    EXPECT_EQ(w.Readings.Get(0).Entry.Headword, Pl("książka"));
    EXPECT_FALSE(t.U().ReplaceReadingEntry(9, "x"));
}
