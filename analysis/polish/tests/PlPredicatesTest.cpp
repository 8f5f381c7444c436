/*
 * Builds small Polish texts word by word, overwrites the codes, classes, groups or marks a rule
 * reads, and checks what the sentence object answers or changes. Setting the fields by hand fixes
 * the input of a rule, so a failure points at that rule and not at the tagging of the words. Word
 * arguments and results are zero-based positions, and the searches give -1 when nothing fits.
 * Several tests change one text step by step, so the order of their statements matters.
 */
#include <string>
#include <vector>

#include "analysis/polish/tests/PlFixture.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

TEST(PolishPredicates, PredicateWordsAndInfinitives) {
    struct TCase {
        int Code;
        bool Strict, Loose, Infinitive;
    };
    // Code 4 passes both tests, while 50 and 90 pass only the loose one. The infinitive, code 1,
    // is no predicate word in either mode.
    const std::vector<TCase> cases = {
        {4, true, true, false},  {50, false, true, false}, {90, false, true, false},
        {1, false, false, true}, {51, false, false, false}, {181, false, false, false},
    };
    // One word serves for every case: only its PosCode is overwritten, so the differing answers
    // come from the code and not from the token.
    TPlText t;
    t.Add({"czyta"});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        t.W(0).PosCode = c.Code;
        EXPECT_EQ(t.U().IsPredicateWord(0, true), c.Strict);
        EXPECT_EQ(t.U().IsPredicateWord(0, false), c.Loose);
        EXPECT_EQ(t.U().IsInfinitive(0), c.Infinitive);
        EXPECT_EQ(t.U().InfinitiveOf(0), c.Infinitive ? 0 : -1);
    }
    // The text has one word, so position 5 lies past its end and must give false.
    EXPECT_FALSE(t.U().IsPredicateWord(5, false));
}

TEST(PolishPredicates, GendersAgree) {
    struct TCase {
        int A, B;
        bool Agree;
    };
    // Agreement is wider than equality: 2 goes with 3, and 0 goes with 1 and 255. It has limits
    // too: -1 fails even against 0.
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
    // A word whose output is off no longer counts as the predicate, but the copula mark set next
    // brings it back although OutputOn is still 0.
    t.W(1).OutputOn = 0;
    EXPECT_EQ(u.FindPredicate(0), -1);
    pl::CopulaMark(t.W(1)) = 1;
    EXPECT_EQ(u.FindPredicate(0), 1);
    EXPECT_EQ(u.PersonOfPronoun(0, false), 0);
}

TEST(PolishPredicates, ReplaceReadingEntry) {
    TPlText t;
    t.Add({"czyta"});
    TWypSlowoPl& w = t.W(0);
    // The second reading is there so that its removal by the first replacement can be seen.
    engine_test::AddTestReading(w, "czytanie", 91);
    ASSERT_EQ(w.Readings.Count(), 2);
    // A key no dictionary holds: the lemma changes, the later reading goes,
    // the first keeps its entry.
    EXPECT_TRUE(t.U().ReplaceReadingEntry(0, Pl("czytać9")));
    // The call returns true for the unknown key too, so its result does not tell whether the
    // dictionary holds the key. Word and reading then differ in lemma: "czytać9" against "czytać".
    EXPECT_EQ(w.Lemma, Pl("czytać9"));
    ASSERT_EQ(w.Readings.Count(), 1);
    EXPECT_EQ(w.Readings.Get(0).Lemma, Pl("czytać"));
    // A key the main dictionary holds: the reading takes its entry.
    EXPECT_TRUE(t.U().ReplaceReadingEntry(0, Pl("książka")));
    EXPECT_EQ(w.Readings.Get(0).Lemma, Pl("książka"));
    EXPECT_EQ(w.Readings.Get(0).Entry.Headword, Pl("książka"));
    EXPECT_FALSE(t.U().ReplaceReadingEntry(9, "x"));
}

TEST(PolishPredicates, SubjectKeys) {
    TPlText t;
    t.Add({"czytałem"});
    struct TCase {
        std::string Key;
        int Code, Gender, Number;
    };
    // For "ja", "my" and "wy" the gender follows the word's code: 11 and 22 give 0, 12 and 21 give
    // 3, and code 4 gives 255. The third-person keys share code 4, so there the key itself
    // decides, as with "on31" giving 1 and "ona2" giving 3.
    const std::vector<TCase> cases = {
        {"on0", 4, 0, 1},  {"on31", 4, 1, 1},  {"ona2", 4, 3, 1}, {"ono32", 4, 4, 1}, {"ja0", 11, 0, 1},
        {"ja0", 12, 3, 1}, {"ja0", 4, 255, 1}, {"my0", 21, 3, 2}, {"wy0", 22, 0, 2},  {"oni0", 4, 0, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Key + " " + std::to_string(c.Code));
        t.W(0).PosCode = c.Code;
        EXPECT_EQ(t.U().GenderOfSubjectKey(c.Key, 0), c.Gender);
        EXPECT_EQ(TWypowiedzeniePl::NumberOfSubjectKey(c.Key), c.Number);
    }
}

TEST(PolishPredicates, WalksAndSearches) {
    TPlText t;
    t.Add({"nie", "ma", "czasu", "i", "nie", "czyta", "książkę"});
    TWypowiedzeniePl& u = t.U();
    t.W(1).PosCode = 4;
    t.W(5).PosCode = 4;
    t.W(3).WordClass = PosAdverb;
    // From 3 the walk passes the adverb and "nie" and stops at 5; with true it runs backwards from
    // 4 to 2. The flag of NearestCodeInSet has the opposite sense: false finds the verb at 1,
    // before the start, and true the one at 5, after it.
    EXPECT_EQ(u.SkipNegationAndAdverbs(3, false), 5);
    EXPECT_EQ(u.SkipNegationAndAdverbs(4, true), 2);
    EXPECT_EQ(u.NearestCodeInSet(3, TWypowiedzeniePl::FiniteVerbCodes(), false, false), 1);
    EXPECT_EQ(u.NearestCodeInSet(3, TWypowiedzeniePl::FiniteVerbCodes(), true, false), 5);
    EXPECT_EQ(u.NearestCodeInSet(0, TCodeSet{200}, false, false), -1);
    EXPECT_TRUE(u.FollowsNegatedExistential(2));
    EXPECT_FALSE(u.FollowsNegatedExistential(1));
    EXPECT_TRUE(u.IsNextToFiniteVerb(6));
    TWypSlowaPl& list = t.Words();
    TCustomWypGrupa& g = list.GroupPl(list.AddGroup(5, 0));
    g.SetLast(6);
    t.W(5).WordClass = PosNoun;
    t.W(6).WordClass = PosAdjective;
    // The group covers 5 and 6, but its last word is now an adjective, so the answer falls back to
    // 5. Word 0 was given no group and yields -1.
    EXPECT_EQ(u.LastNounOfGroup(6), 5);
    EXPECT_EQ(u.LastNounOfGroup(0), -1);
}

TEST(PolishPredicates, DictionaryTests) {
    TPlText t;
    t.Add({"Jan", "czyta"});
    TWypowiedzeniePl& u = t.U();
    EXPECT_TRUE(u.IsKnownWord(Pl("książkę"), false));
    EXPECT_TRUE(u.IsKnownWord(Pl("książka"), false));
    EXPECT_FALSE(u.IsKnownWord("qwx", false));
    TGenderSet genders;
    EXPECT_TRUE(u.NounFormsOfGenders(0, Pl("książkę"), genders, TGenderSet{3}, TCodeSet{222}));
    EXPECT_EQ(genders, (TGenderSet{3}));
    // The form is found for gender 3 only, so asking for 0 and 1 fails. An empty set of wanted
    // genders matches nothing; it does not mean any gender.
    EXPECT_FALSE(u.NounFormsOfGenders(0, Pl("książkę"), genders, TGenderSet{0, 1}, TCodeSet{222}));
    EXPECT_FALSE(u.NounFormsOfGenders(0, Pl("książkę"), genders, TGenderSet(), TCodeSet{222}));
    // Spanish target: no preposition test.
    EXPECT_FALSE(u.VerbTranslationEndsInPreposition(1));
}

TEST(PolishPredicates, SubordinateTargetVerbForm) {
    struct TCase {
        std::vector<const char*> Tokens;
        int VerbForm;
        bool Feature7, Subjunctive;
        int Expected;
    };
    // Form 1 gives 6, or 10 with feature 7. Form 2 gives 7, but 6 when "aby" stands before the
    // verb. Form 22 is tried with the subjunctive flag and gives 6, and form 5 ends with 0.
    const std::vector<TCase> cases = {
        {{"czyta"}, 1, false, false, 6},     {{"czyta"}, 1, true, false, 10},
        {{"czytał"}, 2, false, false, 7},    {{"aby", "czytał"}, 2, false, false, 6},
        {{"czytał"}, 22, false, true, 6},    {{"czyta"}, 5, false, false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.VerbForm);
        TPlText t;
        for (const char* token : c.Tokens) t.Add({token});
        // The verb is the last token, so its position moves from 0 to 1 when "aby" precedes it.
        const int verb = t.Words().WordCount() - 1;
        TCustomWypGrupa& g = t.Words().GetGroup(t.Words().AddGroup(verb, 1));
        g.AddFeature(6);
        if (c.Feature7) g.AddFeature(7);
        g.VerbForm = c.VerbForm;
        t.U().SetSubordinateTargetVerbForm(verb, c.Subjunctive);
        EXPECT_EQ(g.TargetVerbForm, c.Expected);
    }
}
