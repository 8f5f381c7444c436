// The questions the rules ask of an utterance, and the look-up of a word
// again under another key.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/tests/EngineFixture.h"

using namespace engine_test;

namespace {

// The full range 0..255 leaves no valid code out, so a predicate given this set can only answer
// false because of the word or its index, not because of the set.
TCodeSet AllCodes() {
    TCodeSet set;
    set.AddRange(0, 255);
    return set;
}

TFeatureSet Features(std::initializer_list<int> bits) {
    TFeatureSet set;
    for (int b : bits) set.Add(b);
    return set;
}

TGroupFeatureSet GroupFeatures(std::initializer_list<int> bits) {
    TGroupFeatureSet set;
    for (int b : bits) set.Add(b);
    return set;
}

} // namespace

// Words: 0 "el" 1 "perro" 2 "come" | 3 "y" (clause start) 4 "la" 5 "gata".
// Groups: nominal 0..1 (type 6, features 16 and 3), verbal 2, nominal 4..5
// (type 7, feature 17, cases "14").
class PredicatesTest : public ::testing::Test {
  protected:
    // The order matters here: the loop gives word i the code 10 + i, so code 15 belongs to word 5
    // alone, and only then is word 2 set back to -1, a word without a code. Feature 49 on word 3
    // is what splits the text into the clauses 0..2 and 3..5.
    void SetUp() override {
        AddTestWords(words, {"el", "perro", "come", "y", "la", "gata"});
        words.GetWord(3).SetFeature(49);
        for (int i = 0; i < words.WordCount(); ++i) words.GetWord(i).PosCode = 10 + i;
        words.GetWord(2).PosCode = -1;
        words.GetWord(2).WordClass = PosVerb;
        words.GetWord(2).SourceTense = 3;
        // AddGroup takes the first word and the kind, 0 for nominal and 1 for verbal, and SetLast
        // then stretches the group. The work on g1 is finished before the next AddGroup, so the
        // test does not rely on the reference outliving it.
        TCustomWypGrupa& g1 = words.GetGroup(words.AddGroup(0, 0));
        g1.SetLast(1);
        g1.Type = 6;
        g1.AddFeature(16);
        g1.AddFeature(3);
        words.GetGroup(words.AddGroup(2, 1)).Type = 1;
        TCustomWypGrupa& g3 = words.GetGroup(words.AddGroup(4, 0));
        g3.SetLast(5);
        g3.Type = 7;
        g3.AddFeature(17);
        g3.Cases = "14";
    }
    // Must stay declared before u and words: members are initialised in declaration order, and
    // both references are obtained from t.
    TTestText t;
    TCustomWypowiedzenie& u = t.Utterance();
    TCustomWypSlowa& words = t.Words();
};

// The arguments are as permissive as they can be: the full code set, the mask ~0u, empty texts and
// sets, code -1 and PosUnknown. A predicate that went on with a blank default word could easily
// answer true, so false shows that the index itself was refused.
TEST_F(PredicatesTest, AnInvalidIndexAnswersFalseOrItself) {
    const TCodeSet all = AllCodes();
    const std::function<bool(int)> predicates[] = {
        [&](int i) { return u.IsWordIndex(i); },
        [&](int i) { return u.InGroup(i); },
        [&](int i) { return u.SameGroup(i, i); },
        [&](int i) { return u.PosCodeIn(i, all); },
        [&](int i) { return u.PosCodeIs(i, -1); },
        [&](int i) { return u.PosCodeOrReadingIn(i, all, true, false); },
        [&](int i) { return u.ClassInMask(i, ~0u); },
        [&](int i) { return u.ClassIs(i, PosUnknown); },
        [&](int i) { return u.WordInList(i, "<>"); },
        [&](int i) { return u.WordIs(i, ""); },
        [&](int i) { return u.LemmaInList(i, "<>"); },
        [&](int i) { return u.LemmaMatches(i, ""); },
        [&](int i) { return u.HasFeature(i, 82); },
        [&](int i) { return u.HasAllFeatures(i, TFeatureSet()); },
        [&](int i) { return u.IsClauseStart(i, ~0u); },
        [&](int i) { return u.IsClauseEnd(i); },
        [&](int i) { return u.InVerbalGroup(i); },
        [&](int i) { return u.InNominalGroup(i); },
        [&](int i) { return u.IsGroupFirst(i); },
        [&](int i) { return u.IsGroupSingle(i); },
        [&](int i) { return u.GroupTypeIs(i, 0); },
        [&](int i) { return u.GroupHasAnyFeature(i, TGroupFeatureSet()); },
        [&](int i) { return u.GroupCaseMeets(i, "1234567", false); },
        [&](int i) { return u.GroupVerbFormIn(i, all); },
        [&](int i) { return u.PersonIn(i, all); },
        [&](int i) { return u.TenseIn(i, all); },
    };
    for (size_t k = 0; k < std::size(predicates); ++k) EXPECT_FALSE(predicates[k](-1)) << "predicate " << k;

    // Both start at 0 so that the -1 checked below can only have been written by ClauseBounds. The
    // searches that follow likewise hand back the index they were given.
    int first = 0, last = 0;
    u.ClauseBounds(-1, first, last);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(last, -1);
    EXPECT_EQ(u.GroupStart(-1, true), -1);
    EXPECT_EQ(u.GroupEnd(-1, true), -1);
    EXPECT_EQ(u.FindPosCode(-1, all, TSearchDirection::Forward, true), -1);
    EXPECT_EQ(u.SkipClassMask(-1, ~0u, TSearchDirection::Backward), -1);
    EXPECT_EQ(u.FindGroup(-1, TGroupKindSet(), TGroupTypeSet(), TSearchDirection::Forward, false, false), -1);
}

// IsLastWord treats an index at or past the end as last: with six words, 5, 6 and 100 all answer
// true. In an empty text even -1 does, unlike the other predicates, which refuse it.
TEST_F(PredicatesTest, LastWordCodesAndFeatures) {
    EXPECT_FALSE(u.IsLastWord(4));
    for (int i : {5, 6, 100}) EXPECT_TRUE(u.IsLastWord(i)) << i;
    TTestText empty;
    for (int i : {-1, 0, 3}) EXPECT_TRUE(empty.Utterance().IsLastWord(i)) << i;

    // A word without a code is in no set, not even the full one.
    EXPECT_FALSE(u.PosCodeIn(2, AllCodes()));
    EXPECT_TRUE(u.PosCodeIn(1, AllCodes()));

    // Despite its name: every feature of the set.
    EXPECT_TRUE(u.GroupHasAnyFeature(0, GroupFeatures({16, 3})));
    EXPECT_FALSE(u.GroupHasAnyFeature(0, GroupFeatures({16, 5})));
    EXPECT_TRUE(u.GroupFeaturesMeet(0, GroupFeatures({3})));
    // Index 7 lies past the six words and the three groups, so even an empty set, which asks for
    // nothing, is answered with false.
    EXPECT_FALSE(u.GroupFeaturesMeet(7, GroupFeatures({})));

    // Only 144 of the pair 144 and 145 is set, which separates the "any" question from the "all"
    // question; 144 alone is enough for IsCompoundPart.
    words.GetWord(1).SetFeature(144);
    EXPECT_TRUE(u.IsCompoundPart(1));
    EXPECT_TRUE(u.HasAnyFeature(1, Features({144, 145})));
    EXPECT_FALSE(u.HasAllFeatures(1, Features({144, 145})));

    // Word 2 has SourceTense 3, so both functions must agree and answer true for 3 only. The codes
    // -1 and 300 lie outside 0..255 and must simply give false.
    for (int code : {-1, 0, 3, 4, 300}) {
        EXPECT_EQ(u.TenseIs(2, code), u.TenseEquals(2, code)) << code;
        EXPECT_EQ(u.TenseIs(2, code), code == 3) << code;
    }
}

TEST_F(PredicatesTest, ClausesAndSearches) {
    int first = 0, last = 0;
    // The bounds are inclusive: word 1 gives 0..2, because the next clause begins at word 3.
    u.ClauseBounds(1, first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 2);
    u.ClauseBounds(5, first, last);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 5);
    EXPECT_TRUE(u.IsClauseEnd(2));
    EXPECT_TRUE(u.IsClauseStart(3, 0));

    // Forwards with the clause stop: the clause's last word, code or not.
    TCodeSet fifteen;
    fifteen.Add(15);
    // Code 15 sits at word 5, in the next clause. With the stop the result is 2, a word whose code
    // is -1, so a caller must check the code of the returned word before treating it as a match.
    EXPECT_EQ(u.FindPosCode(0, fifteen, TSearchDirection::Forward, true), 2);
    EXPECT_EQ(u.FindPosCode(0, fifteen, TSearchDirection::Forward, false), 5);
    // An empty set matches nothing, so backwards with the stop the search ends at the clause's
    // first word, 3; without the stop it runs out of words and gives -1.
    EXPECT_EQ(u.FindPosCode(5, TCodeSet(), TSearchDirection::Backward, true), 3);
    EXPECT_EQ(u.FindPosCode(5, TCodeSet(), TSearchDirection::Backward, false), -1);

    // Within the clause a group of the next clause is not found.
    const TGroupKindSet nominal = TGroupKindSet::Of({0});
    EXPECT_EQ(u.FindGroup(2, nominal, TGroupTypeSet(), TSearchDirection::Forward, true, false), -1);
    EXPECT_EQ(u.FindGroup(2, nominal, TGroupTypeSet(), TSearchDirection::Forward, false, false), 4);
    // The result is a group's first word: group 0..1 is met from the right, yet the answer is 0,
    // not 1. The group 4..5 that holds the starting word is passed over.
    EXPECT_EQ(u.FindGroup(5, nominal, TGroupTypeSet(), TSearchDirection::Backward, false, true), 0);
    // An empty kind set or type set sets no condition; here the type 7 alone decides.
    EXPECT_EQ(u.FindGroup(1, TGroupKindSet(), TGroupTypeSet::Of({7}), TSearchDirection::Forward, false, false), 4);
    // Nothing nominal follows word 2 inside its clause, so the search turns back and finds the
    // group at 0.
    EXPECT_EQ(u.FindGroupEitherSide(2, nominal, TGroupTypeSet(), TSearchDirection::Forward, true), 0);

    // The chained group continues at the group with feature 17.
    EXPECT_EQ(u.ChainedGroupWord(1), 4);
    EXPECT_EQ(u.ChainedGroupWord(4), 4);

    // The group's cases are "14". Asking for "4" succeeds with false and fails with true, so the
    // last argument makes the test stricter.
    EXPECT_TRUE(u.GroupCaseMeets(5, "4", false));
    EXPECT_FALSE(u.GroupCaseMeets(5, "4", true));
    EXPECT_EQ(u.FindGroupCaseInClause(3, "1"), 4);
    // "el" is in the list too, but it stands at word 0 in the other clause; from word 4 only "y"
    // at 3 counts.
    EXPECT_EQ(u.FindListWordInClause(4, "<y><el>"), 3);
    EXPECT_EQ(u.SkipListWords(0, "<el><perro>", TSearchDirection::Forward), 2);

    // No index check: the word past the end adds the default word's text.
    EXPECT_TRUE(u.PhraseInList(4, 3, "<la gata >"));
    EXPECT_TRUE(u.PhraseInList(0, 2, "<el perro>"));
    // The texts must follow one another from the given word: "y" is in the text, but at word 3,
    // not at word 2.
    EXPECT_TRUE(u.WordsMatch(1, {"perro", "come"}));
    EXPECT_FALSE(u.WordsMatch(1, {"perro", "y"}));
}

TEST(Predicates, ReLookUpWordUnderAnotherKey) {
    TTestDictionaries dictionaries;
    TTestText t(LangSpanish, LangPolish);
    TCustomWypowiedzenie& u = t.Utterance();
    AddTestWords(t.Words(), {"perros"});
    TCustomWypSlowo& w = t.Words().GetWord(0);
    // The starting point for all that follows: "perros" was found under the lemma "perro", so
    // later changes of the lemma come from ReLookUpWord.
    ASSERT_EQ(w.Lemma, "perro");

    // A missing key leaves the word without readings, all else as it was.
    EXPECT_FALSE(u.ReLookUpWord(0, "nada", 86, std::string("otro")));
    EXPECT_EQ(w.Readings.Count(), 0);
    EXPECT_EQ(w.Text, "perros");
    EXPECT_EQ(w.Lemma, "perro");
    EXPECT_EQ(w.PosCode, 3); // the masculine plural of the fixture's forms

    // Code 0 keeps the readings' codes.
    ASSERT_TRUE(u.ReLookUpWord(0, "gatos", 0));
    EXPECT_EQ(w.Lemma, "gato");
    EXPECT_EQ(w.Readings.Get(0).PosCode, 1);
    EXPECT_EQ(w.Text, "perros");

    // A code above 0 is forced on the readings and the word, the text replaced.
    ASSERT_TRUE(u.ReLookUpWord(0, "gato", 86, std::string("gatito")));
    EXPECT_EQ(w.Readings.Get(0).PosCode, 86);
    EXPECT_EQ(w.Readings.Get(0).WordClass, PosVerb);
    EXPECT_EQ(w.PosCode, 86);
    EXPECT_EQ(w.WordClass, PosVerb);
    EXPECT_EQ(w.Text, "gatito");

    // The key "gato" has just been found, so false here comes from index 5 in a text of one word.
    EXPECT_FALSE(u.ReLookUpWord(5, "gato", 0));
}
