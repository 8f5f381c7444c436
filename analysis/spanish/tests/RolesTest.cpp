// Group persons, syntactic roles and reflexive clitics.
#include <string>
#include <vector>

#include "analysis/spanish/tests/EsFixture.h"
#include "analysis/spanish/untFeaturesEs.h"

using namespace es_test;

TEST(SpanishRoles, GroupTypes) {
    struct TCase {
        std::vector<const char*> Words;
        std::vector<std::pair<int, int>> Types; // word, type of its group
    };
    const std::vector<TCase> cases = {
        // A group before a third-person verb is its subject.
        {{"el", "perro", "come"}, {{0, 6}}},
        {{"el", "perro", "come", "la", "carne"}, {{0, 6}, {3, 11}}},
        // Group, "lo", verb, group: the group "lo" agrees with is the object.
        {{"el", "perro", "lo", "come", "el", "gato"}, {{0, 11}, {2, 11}, {4, 6}}},
        // After "ser": an adjective group, a noun group.
        {{"el", "perro", "es", "alto"}, {{0, 6}, {3, 17}}},
        {{"el", "gato", "es", "un", "perro"}, {{0, 6}, {3, 24}}},
        // A group after "ser" alone is no object, however "ser" is coded.
        {{"es", "un", "perro"}, {{1, 6}}},
        // Pronouns.
        {{"yo", "como"}, {{0, 6}}},
        {{"me", "lava"}, {{0, 14}}},
        // Impersonal "haber": the group after it is the subject.
        {{"había", "perros"}, {{1, 6}}},
        // The auxiliary of a compound tense is no impersonal "haber".
        {{"se", "ha", "comido"}, {{0, 14}}},
    };
    for (const TCase& c : cases) {
        TEsText t;
        t.AnalyseUpTo(c.Words, &TWypowiedzenieEs::MarkReflexives);
        for (const auto& [word, type] : c.Types) EXPECT_EQ(t.U().GroupOf(word).Type, type) << t.Texts() << " @" << word;
    }
}

TEST(SpanishRoles, PersonsDoublingAndHaber) {
    TEsText plural;
    plural.AnalyseUpTo({"los", "perros", "comen"}, &TWypowiedzenieEs::MarkReflexives);
    EXPECT_EQ(plural.U().GroupOf(0).PersonNumber, 6);

    TEsText doubled;
    doubled.AnalyseUpTo({"el", "perro", "lo", "come", "el", "gato"}, &TWypowiedzenieEs::MarkReflexives);
    EXPECT_TRUE(doubled.W(2).HasFeature(es::FDoublingClitic));
    EXPECT_TRUE(doubled.U().GroupOf(3).HasFeature(es::GSubjectAfterVerb));

    TEsText haber;
    haber.AnalyseUpTo({"había", "perros"}, &TWypowiedzenieEs::MarkReflexives);
    EXPECT_EQ(haber.W(0).BaseTranslation(), Lit("być", LangPolish));
    EXPECT_EQ(haber.W(0).TargetGender, 4);
    EXPECT_TRUE(haber.U().GroupOf(0).HasFeature(es::GImpersonalHaber));
    EXPECT_TRUE(haber.U().GroupOf(0).HasFeature(es::GSubjectAfterVerb));
}

TEST(SpanishRoles, PoliteImperative) {
    // A third-person present subjunctive opening its clause with no subject
    // is the imperative of the one addressed.
    struct TCase {
        std::vector<const char*> Words;
        int Verb;
        bool Imperative;
    };
    const std::vector<TCase> cases = {
        {{"consulte", "el", "manual"}, 0, true},
        {{"no", "consulte", "el", "manual"}, 1, true},
        {{"consulte", "el", "manual", "y", "introduzca", "su", "contraseña"}, 4, true},
        {{"que", "consulte"}, 1, false},
        {{"consulte", "Juan"}, 0, false},
        {{"el", "perro", "come", "y", "consulte"}, 4, false},
    };
    for (const TCase& c : cases) {
        TEsText t;
        t.AnalyseUpTo(c.Words, &TWypowiedzenieEs::AssignRoles);
        SCOPED_TRACE(t.Texts());
        EXPECT_EQ(t.U().GroupOf(c.Verb).VerbForm == 10, c.Imperative);
        EXPECT_EQ(t.U().GroupOf(c.Verb).PersonNumber, c.Imperative ? 2 : 3);
    }
    // "su" of such a clause is the reader's own.
    TEsText t;
    t.AnalyseUpTo({"introduzca", "su", "contraseña"}, &TWypowiedzenieEs::AssignRoles);
    EXPECT_EQ(t.W(1).BaseTranslation(), Lit("swój", LangPolish));
}

TEST(SpanishRoles, CoordinatedGroupsCopyTheRole) {
    const std::vector<std::pair<int, int>> cases = {{6, 7}, {11, 12}, {4, 5}, {17, 26}, {3, 0}};
    for (const auto& [first, copied] : cases) {
        TEsText t;
        t.Prepare({"el", "perro", "y", "el", "gato"});
        t.U().BuildGroups();
        t.U().GroupOf(0).SetType(first);
        t.U().CopyCoordinatedType(3);
        EXPECT_EQ(t.U().GroupOf(3).Type, copied) << first;
    }
}

TEST(SpanishReflexives, Clitics) {
    struct TCase {
        std::vector<const char*> Words;
        int Clitic;
        int Verb;
        bool Silent;            // the clitic says nothing
        bool Reflexive;         // the verb reads reflexively
        const char* Translated; // else the clitic's restricted text ("" none)
        bool Impersonal = false;
    };
    const std::vector<TCase> cases = {
        {{"se", "lava"}, 0, 1, true, true, ""},
        // An enclitic "se" needs no person test; "me", "te" are the verb's
        // own in its person only, an infinitive's being that of its verb.
        {{"lavarse"}, 1, 0, true, true, ""},
        {{"dame"}, 1, 0, false, false, ""},
        {{"veo", "lavarte"}, 2, 1, false, false, ""},
        {{"veo", "lavarme"}, 2, 1, true, true, ""},
        // "me" before a third-person verb is not its clitic.
        {{"me", "lava"}, 0, 1, false, false, ""},
        // No reflexive reading: "się".
        {{"el", "perro", "se", "come"}, 2, 3, false, false, "się"},
        // With no subject "se" is impersonal: the verb says it.
        {{"se", "come"}, 0, 1, true, false, "", true},
        {{"no", "se", "come", "la", "carne"}, 1, 2, true, false, "", true},
        // The "se" of the polite imperative, opening its clause, follows
        // the verb in Polish.
        {{"no", "se", "preocupe"}, 1, 2, true, false, ""},
    };
    for (const TCase& c : cases) {
        TEsText t;
        t.AnalyseUpTo(c.Words, &TWypowiedzenieEs::MarkReflexives);
        SCOPED_TRACE(t.Texts());
        TCustomWypSlowo& clitic = t.W(c.Clitic);
        EXPECT_EQ(clitic.OutputOn == 0, c.Silent);
        EXPECT_EQ(t.W(c.Verb).HasFeature(es::FReflexive), c.Reflexive);
        EXPECT_EQ(t.W(c.Verb).HasFeature(es::FImpersonal), c.Impersonal);
        EXPECT_EQ(clitic.HasFeature(es::FRestricted), *c.Translated != 0);
        if (*c.Translated) {
            EXPECT_EQ(clitic.BaseTranslation(), Lit(c.Translated, LangPolish));
        }
    }
    // A clitic of a group of type 16 is "sobie".
    TEsText t;
    t.Prepare({"se", "come"});
    t.U().BuildGroups();
    t.U().GroupOf(0).SetType(16);
    t.U().MarkReflexives();
    EXPECT_EQ(t.W(0).BaseTranslation(), "sobie");
}
