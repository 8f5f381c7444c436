/*
 * Checks the small questions that the Spanish rules ask about words and groups, without running an
 * analysis pass. The tests add words, set codes, persons, genders or groups by hand where a
 * question needs them, and then ask the utterance. Words, groups and utterance share state: a
 * value written through t.W or a group reference is seen by the next call, so several tests change
 * one field between two expectations and their statements cannot be reordered.
 */
#include <vector>

#include "analysis/spanish/tests/EsFixture.h"

using namespace es_test;

namespace {

// Words with given codes, no dictionary in the way.
void SetCodes(TEsText& t, std::initializer_list<int> codes) {
    int i = 0;
    for (int c : codes) t.W(i++).PosCode = c;
}

// AddGroup gets only the first word; SetLast stretches the group to its end. Tests keep writing
// through an earlier reference after adding another group, so adding one must leave existing
// references valid.
TCustomWypGrupa& Group(TEsText& t, int first, int last, int kind, int type) {
    TCustomWypGrupa& g = t.Words().GetGroup(t.Words().AddGroup(first, kind));
    g.SetLast(last);
    g.Type = static_cast<std::uint8_t>(type);
    return g;
}

} // namespace

// The result is the index of the first word not skipped, so a run that reaches an end gives -1 or
// the word count: the clitics at 4 and 5 yield 6.
TEST(SpanishPredicates, SkipsStopAtTheFirstOtherWord) {
    TEsText t;
    t.Add({"ya", "no", "muy", "perro", "lo", "se"});
    SetCodes(t, {250, 213, 250, 1, 205, 201});
    TWypowiedzenieEs& u = t.U();
    EXPECT_EQ(u.SkipAdverbs(0, TSearchDirection::Forward), 1);
    EXPECT_EQ(u.SkipAdverbsAndNo(0, TSearchDirection::Forward), 3);
    EXPECT_EQ(u.SkipAdverbsAndNo(2, TSearchDirection::Backward), -1);
    EXPECT_EQ(u.SkipClitics(4, TSearchDirection::Forward), 6);
    // An index outside the list comes back unchanged.
    EXPECT_EQ(u.SkipAdverbs(9, TSearchDirection::Forward), 9);
    EXPECT_EQ(u.SkipAdverbs(-3, TSearchDirection::Backward), -3);
}

TEST(SpanishPredicates, PersonSets) {
    TEsText t;
    t.Add({"perro", "come", "habla"});
    TWypowiedzenieEs& u = t.U();
    // Nothing anywhere: empty, and an empty set never matches.
    EXPECT_TRUE(u.PersonSetOf(0, true).Empty());
    EXPECT_FALSE(u.PersonsMatch(0, 0, true, true, true));
    t.W(1).SourcePerson = 3;
    t.W(1).FeatureSetA = TCodeSet{2, 3};
    t.W(2).SourcePerson = 2;
    EXPECT_EQ(u.PersonSetOf(1, false), (TCodeSet{3}));
    EXPECT_EQ(u.PersonSetOf(1, true), (TCodeSet{2, 3}));
    EXPECT_FALSE(u.PersonsMatch(1, 2, false, false, false));
    // Word 1 now offers {2, 3} instead of {3}, which shares 2 with word 2.
    EXPECT_TRUE(u.PersonsMatch(1, 2, false, true, false));
    // The group's values come before the word's.
    TCustomWypGrupa& g = Group(t, 1, 1, 1, 1);
    // The group's 6 hides the word's 3 and {2, 3}, even when the wide set is asked for.
    g.PersonNumber = 6;
    EXPECT_EQ(u.PersonSetOf(1, true), (TCodeSet{6}));
    g.PersonCodes = TCodeSet{4, 6};
    EXPECT_EQ(u.PersonSetOf(1, true), (TCodeSet{4, 6}));
    EXPECT_EQ(u.PersonSetOf(1, false), (TCodeSet{6}));
}

TEST(SpanishPredicates, GenderAndNumberAgreement) {
    TEsText t;
    t.Add({"a", "b", "c", "d"});
    TWypowiedzenieEs& u = t.U();
    struct TCase {
        int A, B;
        bool Agree;
    };
    // 0 agrees with either gender, while 1 and 2 exclude each other.
    for (const TCase& c : std::vector<TCase>{{0, 1, true}, {0, 2, true}, {1, 2, false}, {2, 2, true}}) {
        t.W(0).SourceGender = c.A;
        t.W(1).SourceGender = c.B;
        EXPECT_EQ(u.GendersAgree(0, 1, false), c.Agree) << c.A << " " << c.B;
    }
    // By group: a word outside any group has the default group's -1.
    TCustomWypGrupa& g = Group(t, 1, 1, 0, 6);
    // A is not written anywhere here; it records the -1 that word 0 gets from the default group.
    // That -1 agrees with 0 only, not with 1 or 2.
    for (const TCase& c : std::vector<TCase>{{-1, 1, false}, {-1, 2, false}, {-1, 0, true}}) {
        g.Gender = c.B;
        EXPECT_EQ(u.GendersAgree(0, 1, true), c.Agree) << c.B;
    }
    TCustomWypGrupa& h = Group(t, 2, 2, 0, 7);
    g.Gender = 1;
    g.Number = 1;
    h.Gender = 1;
    h.Number = 2;
    EXPECT_FALSE(u.NumbersAgree(1, 2, true));
    EXPECT_FALSE(u.GenderNumberAgree(1, 2, true));
    // Now the numbers are equal and the genders differ, the reverse of the step before: the
    // combined test needs both to agree.
    g.Number = 2;
    h.Gender = 2;
    EXPECT_TRUE(u.NumbersAgree(1, 2, true));
    EXPECT_FALSE(u.GenderNumberAgree(1, 2, true));
}

TEST(SpanishPredicates, ArticleFitsNext) {
    TEsText t;
    t.Add({"el", "agua", "el", "carne"});
    TWypowiedzenieEs& u = t.U();
    struct TCase {
        const char* Article;
        const char* Next;
        TCodeSet Codes;
        int I;
        bool Fits;
    };
    const std::vector<TCase> cases = {
        {"el", "agua", TCodeSet{5}, 0, true},   // stressed a: feminine takes "el"
        {"el", "carne", TCodeSet{5}, 2, false},
        {"el", "perro", TCodeSet{1}, 2, true},
        {"el", "perros", TCodeSet{3}, 2, false},
        {"la", "carne", TCodeSet{5}, 2, true},
        {"un", "perro", TCodeSet{1}, 2, true},
        {"una", "perro", TCodeSet{1}, 2, false},
        {"lo", "bueno", TCodeSet{51}, 2, true},
        {"lo", "perro", TCodeSet{1}, 2, false},
        {"los", "perros", TCodeSet{3}, 2, true},
        {"las", "perros", TCodeSet{3}, 2, false},
        {"unas", "casas", TCodeSet{7}, 2, true},
        {"los", "que", TCodeSet{}, 2, true},
        {"el", "cual", TCodeSet{}, 2, true},
        {"los", "cuales", TCodeSet{}, 2, true},
        {"los", "cual", TCodeSet{}, 2, false},
        {"mi", "perro", TCodeSet{1}, 2, false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(u.ArticleFitsNext(c.Article, c.Next, c.Codes, c.I), c.Fits) << c.Article << " " << c.Next;
}

TEST(SpanishPredicates, PersonalAAndDoubledPronouns) {
    TEsText t;
    t.Add({"lo", "vi", "a", "usted", "a1", "Juan", "a2", "casa"});
    TWypowiedzenieEs& u = t.U();
    EXPECT_TRUE(u.IsDoubledPronoun(0, 2));
    EXPECT_FALSE(u.IsDoubledPronoun(0, 1));
    Group(t, 4, 5, 0, 11);
    TCustomWypGrupa& prep = Group(t, 7, 7, 0, 4);
    (void)prep;
    // Word 5 is "Juan", not the preposition: its group starts at "a1". For "casa" the "a2" stands
    // just before the group instead.
    EXPECT_TRUE(u.IsPersonalA(5, true));
    // "a2" passes as "a" in the loose tests only.
    EXPECT_FALSE(u.IsPersonalA(7, true));
    EXPECT_TRUE(u.IsPersonalA(7, false));
    EXPECT_TRUE(u.IsPersonalA(6, false));
    EXPECT_FALSE(u.IsPersonalA(3, false));
}

TEST(SpanishPredicates, GroupHasNounOrPronoun) {
    TEsText t;
    t.Add({"muy", "bueno", "el", "perro"});
    SetCodes(t, {250, 51, 216, 1});
    TWypowiedzenieEs& u = t.U();
    Group(t, 0, 1, 0, 17);
    TCustomWypGrupa& g = Group(t, 2, 3, 0, 6);
    EXPECT_FALSE(u.GroupHasNounOrPronoun(1));
    EXPECT_TRUE(u.GroupHasNounOrPronoun(2));
    // Only the type changes; the noun is still inside, yet the answer turns to no.
    g.Type = 18;
    EXPECT_FALSE(u.GroupHasNounOrPronoun(2));
}
