// Homonyms of the prepositions, object pronouns, quantifiers and the first
// person of "yo".
#include <string>
#include <vector>

#include "analysis/spanish/tests/EsFixture.h"
#include "analysis/spanish/untFeaturesEs.h"

using namespace es_test;

TEST(SpanishPrepositions, Homonyms) {
    struct TCase {
        std::vector<const char*> Words;
        std::vector<std::pair<int, const char*>> Texts;
    };
    const std::vector<TCase> cases = {
        {{"el", "perro", "de", "Juan"}, {{2, "de1"}}},
        {{"más", "de", "3"}, {{1, "de3"}}},
        {{"perro", "de", "comer"}, {{1, "de5"}}},
        {{"de", "lunes", "a", "lunes"}, {{0, "de4"}, {2, "a4"}}},
        {{"de", "perro", "en", "perro"}, {{0, "de4"}, {2, "en2"}}},
        {{"viene", "de", "Madrid"}, {{1, "de2"}}},
        // A person after a transitive verb: the personal "a"; a feminine
        // noun may be a person too. A thing takes the preposition.
        {{"veo", "a", "Juan"}, {{1, "a1"}}},
        {{"veo", "a", "su", "madre"}, {{1, "a1"}}},
        {{"quiero", "conectar", "a", "el", "servidor"}, {{2, "a3"}}},
        {{"sé", "si", "viene"}, {{1, "si2"}}},
        {{"come", "si", "viene"}, {{1, "si"}}},
    };
    for (const TCase& c : cases) {
        TEsText t;
        t.AnalyseUpTo(c.Words, &TWypowiedzenieEs::ApplyFirstPerson);
        for (const auto& [word, text] : c.Texts) EXPECT_EQ(t.W(word).Text, Es(text)) << t.Texts();
    }
    // The personal "a" opens the object's group, silent.
    TEsText t;
    t.AnalyseUpTo({"veo", "a", "Juan"}, &TWypowiedzenieEs::ApplyFirstPerson);
    EXPECT_EQ(t.U().GroupOf(1).First, 1);
    EXPECT_TRUE(t.U().SameGroup(1, 2));
    EXPECT_EQ(t.U().GroupOf(2).Type, 11);
    EXPECT_EQ(t.W(1).OutputOn, 0);
}

TEST(SpanishPrepositions, RestrictedPrepositionsAndOtherTargets) {
    // A preposition an earlier pass restricted keeps its text.
    TEsText restricted;
    restricted.Prepare({"perro", "de", "comer"});
    restricted.W(1).SetFeature(es::FRestricted);
    restricted.U().ResolvePrepositions();
    EXPECT_EQ(restricted.W(1).Text, "de");
    // "para" + infinitive is "by" for Polish only.
    TEsText para;
    para.AnalyseUpTo({"para", "comer"}, &TWypowiedzenieEs::ApplyFirstPerson);
    EXPECT_EQ(para.W(0).BaseTranslation(), "by");
}

TEST(SpanishPrepositions, ObjectPronouns) {
    // "lo" doubled by an agreeing object group says nothing.
    TEsText doubled;
    doubled.AnalyseUpTo({"el", "perro", "lo", "come", "el", "gato"}, &TWypowiedzenieEs::ApplyFirstPerson);
    EXPECT_EQ(doubled.W(2).OutputOn, 0);
    // "le" doubled by "a1" and a person says nothing either.
    TEsText le;
    le.AnalyseUpTo({"le", "veo", "a", "Juan"}, &TWypowiedzenieEs::ApplyFirstPerson);
    EXPECT_EQ(le.W(2).Text, "a1");
    EXPECT_EQ(le.W(0).OutputOn, 0);
    EXPECT_TRUE(le.W(0).HasFeature(es::FDoublingClitic));
}

TEST(SpanishPrepositions, FirstPersonOfYo) {
    TEsText t;
    t.AnalyseUpTo({"yo", "iba"}, &TWypowiedzenieEs::ApplyFirstPerson);
    EXPECT_EQ(t.U().GroupOf(1).PersonNumber, 1);
    TEsText alone;
    alone.AnalyseUpTo({"iba"}, &TWypowiedzenieEs::ApplyFirstPerson);
    EXPECT_EQ(alone.U().GroupOf(0).PersonNumber, 3);
}

TEST(SpanishPrepositions, VerbalNounsOfLabelsAndPurposes) {
    // An infinitive opening the text, and one joined to it, is a verbal
    // noun; after a finite verb it stays an infinitive.
    TEsText label;
    label.AnalyseUpTo({"comer", "y", "leer", "el", "libro"}, &TWypowiedzenieEs::ApplyGovernment);
    for (int k : {0, 2}) {
        EXPECT_EQ(label.W(k).TargetTense, 9) << k;
        EXPECT_EQ(label.W(k).TargetCase, 1) << k;
    }
    TEsText finite;
    finite.AnalyseUpTo({"el", "perro", "come", "y", "leer"}, &TWypowiedzenieEs::ApplyGovernment);
    EXPECT_NE(finite.W(4).TargetTense, 9);

    // "para" + infinitive: "do" and the verbal noun after a bare noun, "aby"
    // after a clause.
    struct TCase {
        std::vector<const char*> Words;
        int Para;
        const char* Polish;
        bool VerbalNoun;
    };
    const std::vector<TCase> cases = {
        {{"perro", "para", "comer"}, 1, "do", true},
        {{"come", "la", "carne", "para", "leer"}, 3, "aby", false},
    };
    for (const TCase& c : cases) {
        TEsText t;
        t.AnalyseUpTo(c.Words, &TWypowiedzenieEs::ApplyGovernment);
        EXPECT_EQ(t.W(c.Para).BaseTranslation(), c.Polish) << t.Texts();
        EXPECT_EQ(t.W(c.Para + 1).TargetTense == 9, c.VerbalNoun) << t.Texts();
    }

    // "al" + infinitive: "przy" and the imperfective verbal noun in the
    // locative; after an error "podczas" and the genitive.
    TEsText al;
    al.AnalyseUpTo({"leo", "al", "comer"}, &TWypowiedzenieEs::ApplyGovernment);
    ASSERT_EQ(al.Texts(), "leo|a3|el|comer");
    EXPECT_EQ(al.W(1).BaseTranslation(), "przy");
    EXPECT_EQ(al.W(3).TargetTense, 9);
    EXPECT_EQ(al.W(3).TargetCase, 6);
    EXPECT_TRUE(al.W(3).HasFeature(es::FAspectImperfective));
}

TEST(SpanishPrepositions, NoBeforeAnAdjectiveAndObjectCases) {
    // "no" before an adjective is written with it: "niemały".
    TEsText adjective;
    adjective.AnalyseUpTo({"el", "perro", "no", "grande"}, &TWypowiedzenieEs::ResolveNegationAndQue);
    EXPECT_EQ(adjective.W(2).OutputOn, 0);
    EXPECT_EQ(adjective.W(3).PrefixList, std::vector<std::string>{"nie"});
    TEsText verb;
    verb.AnalyseUpTo({"el", "perro", "no", "come"}, &TWypowiedzenieEs::ResolveNegationAndQue);
    EXPECT_TRUE(verb.W(3).PrefixList.empty());

    // The object of a verb whose Polish takes the genitive ("używać");
    // of another, the accusative.
    for (const auto& [verbText, caseNo] : {std::pair{"usa", 2}, std::pair{"come", 4}}) {
        TEsText t;
        t.AnalyseUpTo({verbText, "el", "libro"}, &TWypowiedzenieEs::ApplyGovernment);
        t.U().SetGroupCases();
        EXPECT_EQ(t.U().GroupOf(2).Case, caseNo) << verbText;
    }
}

TEST(SpanishPrepositions, AdjectiveAfterABareNounOfDe) {
    // "pequeño" agrees with "perro", not with the "casa" it follows: it
    // takes the case of the first group and the gender of "pies".
    TEsText t;
    t.AnalyseUpTo({"el", "perro", "de", "casa", "pequeño"}, &TWypowiedzenieEs::ApplyGovernment);
    t.U().SetGroupCases();
    ASSERT_EQ(t.Texts(), "el|perro|de1|casa|" + Es("pequeño"));
    EXPECT_EQ(t.W(4).TargetCase, t.U().GroupOf(1).Case);
    EXPECT_EQ(t.W(4).TargetGender, t.W(1).TargetGenderOfSenses());
    // One that agrees with the bare noun only is left to its group.
    TEsText inner;
    inner.AnalyseUpTo({"el", "perro", "de", "casa", "alta"}, &TWypowiedzenieEs::ApplyGovernment);
    inner.U().SetGroupCases();
    EXPECT_LT(inner.W(4).TargetCase, 1);
}
