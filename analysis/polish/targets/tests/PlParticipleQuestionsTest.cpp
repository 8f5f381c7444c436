// The questions about the words around a verb or participle that the
// English word-order, existential and modal steps ask.
#include <string>
#include <vector>

#include "analysis/polish/targets/tests/PlTargetText.h"

using namespace pl_test;

TEST(PolishParticipleQuestions, TranslatesAsBeOrHave) {
    struct TCase {
        const char* Translation;
        bool BeOrHave;
        bool Have;
    };
    const std::vector<TCase> cases = {
        {"to have", true, true},  {"have got", true, true}, {"To Be", true, false},
        {"be able", true, false}, {"having", false, false}, {"to behave", false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Translation);
        TTargetText en(LangEnglish);
        const int v = en.Word("ma", 4, PosVerb, c.Translation);
        EXPECT_EQ(en.U().TranslatesAsBeOrHave(v), c.BeOrHave);
        EXPECT_EQ(en.U().TranslatesAsHave(v), c.Have);
        // Another target never translates as English "be" or "have".
        TTargetText de(LangGerman);
        const int w = de.Word("ma", 4, PosVerb, c.Translation);
        EXPECT_FALSE(de.U().TranslatesAsBeOrHave(w));
        EXPECT_FALSE(de.U().TranslatesAsHave(w));
    }
}

TEST(PolishParticipleQuestions, GroupBefore) {
    // "książkę mi bardzo daje": a dative pronoun and an adverb before the verb.
    TTargetText t(LangEnglish);
    const int book = t.Word("książkę", 222, PosNoun);
    const int mi = t.Word("mi", 201, PosPronoun);
    t.Word("bardzo", 168, PosAdverb);
    const int v = t.Word("daje", 4, PosVerb);
    t.Group(book, book, 0, 11, "4");
    t.Group(mi, mi, 0, 0, "3");
    t.Group(v, v, 1);
    EXPECT_TRUE(t.U().GroupBeforeIs(v, mi, false, false));
    EXPECT_FALSE(t.U().GroupBeforeIs(v, book, false, false));
    EXPECT_TRUE(t.U().GroupBeforeIs(v, book, true, false));
    EXPECT_TRUE(t.U().TwoGroupsBefore(v, book, mi));
    EXPECT_TRUE(t.U().TwoGroupsBefore(v, mi, book));
    EXPECT_FALSE(t.U().TwoGroupsBefore(v, book, v));

    // "dom ojca stoi": a genitive attribute is passed over only when asked.
    TTargetText a(LangEnglish);
    const int house = a.Word("dom", 181, PosNoun);
    const int father = a.Word("ojca", 182, PosNoun);
    const int stands = a.Word("stoi", 4, PosVerb);
    a.Group(house, house, 0, 6, "1");
    a.Group(father, father, 0, 0, "2").Subtype = 1;
    a.Group(stands, stands, 1);
    EXPECT_FALSE(a.U().GroupBeforeIs(stands, house, false, false));
    EXPECT_TRUE(a.U().GroupBeforeIs(stands, house, false, true));
}

TEST(PolishParticipleQuestions, GroupsAfterAndBetween) {
    // "daje Jan mi książkę"
    TTargetText t(LangEnglish);
    const int v = t.Word("daje", 4, PosVerb);
    const int jan = t.Word("Jan", 181, PosNoun);
    const int mi = t.Word("mi", 201, PosPronoun);
    const int book = t.Word("książkę", 222, PosNoun);
    t.Group(v, v, 1);
    t.Group(jan, jan, 0, 6, "1");
    t.Group(mi, mi, 0, 0, "3");
    t.Group(book, book, 0, 11, "4");
    EXPECT_TRUE(t.U().TwoGroupsAfter(v, mi, jan));
    EXPECT_FALSE(t.U().TwoGroupsAfter(v, book, jan));
    // Only the dative stands beside subject and object; an accusative does not pass.
    EXPECT_TRUE(t.U().OnlyObliqueGroupsBetween(0, 3, jan, false, true, book));
    EXPECT_FALSE(t.U().OnlyObliqueGroupsBetween(0, 3, jan, false, true, mi));
    EXPECT_FALSE(t.U().OnlyObliqueGroupsBetween(0, 3, jan, false, false, -1));
    // Without b the subject counts as any other nominative group.
    EXPECT_FALSE(t.U().OnlyObliqueGroupsBetween(0, 3, -1, false, false, book));
}

TEST(PolishParticipleQuestions, OnlyObliqueAttributeAndSingleGroups) {
    // "widzę dom ojca": the genitive attribute after the object passes only
    // with allowAttribute; a two-word object fails requireSingle.
    TTargetText t(LangEnglish);
    const int v = t.Word("widzę", 2, PosVerb);
    const int big = t.Word("duży", 100, PosAdjective);
    const int house = t.Word("dom", 181, PosNoun);
    const int father = t.Word("ojca", 182, PosNoun);
    t.Group(v, v, 1);
    t.Group(big, house, 0, 11, "4");
    t.Group(father, father, 0, 0, "2").Subtype = 1;
    EXPECT_TRUE(t.U().OnlyObliqueGroupsBetween(0, 3, -1, true, false, house));
    EXPECT_FALSE(t.U().OnlyObliqueGroupsBetween(0, 3, -1, false, false, house));
    EXPECT_FALSE(t.U().OnlyObliqueGroupsBetween(0, 3, -1, true, true, house));
}

TEST(PolishParticipleQuestions, ClauseEdgesAndOpeners) {
    // "i że śpi a bo dobrze"
    TTargetText t(LangEnglish);
    const int i = t.Word("i", -1, PosConjunction);
    const int ze = t.Word("że", -1, PosConjunction);
    const int v = t.Word("śpi", 4, PosVerb);
    const int a = t.Word("a", -1, PosConjunction);
    t.Word("bo", -1, PosConjunction);
    const int last = t.Word("dobrze", 168, PosAdverb);
    t.Group(v, v, 1);
    EXPECT_TRUE(t.U().GroupAfterConjunction(i, v));
    EXPECT_TRUE(t.U().GroupAfterConjunction(ze, v));
    EXPECT_FALSE(t.U().GroupAfterConjunction(v, v));
    EXPECT_FALSE(t.U().ClauseEndsAfter(v, false)); // "a" does not end a clause
    EXPECT_TRUE(t.U().ClauseEndsAfter(a, false));  // "bo" does
    EXPECT_TRUE(t.U().ClauseEndsAfter(last, false));
    EXPECT_FALSE(t.U().ClauseEndsAfter(last, true));
}

TEST(PolishParticipleQuestions, VerbalAndLoneGroups) {
    // "chcąc czytać w domu dobrze książkę śpi"
    TTargetText t(LangEnglish);
    const int wanting = t.Word("chcąc", 53, PosVerb);
    const int read = t.Word("czytać", 1, PosVerb);
    const int in = t.Word("w", -1, PosPreposition);
    const int home = t.Word("domu", 186, PosNoun);
    t.Word("dobrze", 168, PosAdverb);
    const int v = t.Word("śpi", 4, PosVerb);
    t.Group(read, read, 1);
    t.Group(home, home, 0, 4, "6");
    t.Group(v, v, 1);
    EXPECT_TRUE(t.U().FollowsInfinitiveOrParticiple(in));
    EXPECT_TRUE(t.U().FollowsInfinitiveOrParticiple(read));
    EXPECT_FALSE(t.U().FollowsInfinitiveOrParticiple(home));
    // Only a prepositional group and an adverb stand between "czytać" and "śpi".
    EXPECT_TRUE(t.U().VerbalGroupAfter(in, v));
    EXPECT_FALSE(t.U().VerbalGroupAfter(read, v));
    EXPECT_FALSE(t.U().VerbalGroupAfter(v, wanting));

    // Lone groups: one word, or an adjective before its head at the end.
    TTargetText n(LangEnglish);
    const int old = n.Word("stary", 100, PosAdjective);
    const int man = n.Word("człowiek", 181, PosNoun);
    const int sleeps = n.Word("śpi", 4, PosVerb);
    const int cat = n.Word("kot", 181, PosNoun);
    const int dog = n.Word("psa", 182, PosNoun);
    n.Group(old, man, 0, 6, "1");
    n.Group(sleeps, sleeps, 1);
    n.Group(cat, cat, 0, 6, "1");
    n.Group(dog, dog, 0, 0, "2");
    for (int k : {old, man, cat}) n.Reading(k, n.W(k).PosCode);
    EXPECT_TRUE(n.U().IsLoneNounGroup(man));
    EXPECT_FALSE(n.U().IsLoneNounGroup(cat)); // a nominal group follows it
    EXPECT_FALSE(n.U().IsLoneNounGroup(dog)); // no readings
    n.W(old).PosCode = 181;
    EXPECT_FALSE(n.U().IsLoneNounGroup(man)); // no adjective before the head
}
