// The role of a relative "que", the Polish word choices and the government
// of verbs, nouns and prepositions.
#include <string>
#include <vector>

#include "analysis/spanish/tests/EsFixture.h"
#include "analysis/spanish/untFeaturesEs.h"

using namespace es_test;

TEST(SpanishRelativeQue, RoleByPersonAndTheGroupAfterIt) {
    struct TCase {
        std::vector<const char*> Words;
        const char* Before; // the homonym the "que" rules chose
        const char* After;
        int Type;            // of the group of "que"; -1: it has none left
        int SubjectAt;       // a word whose group became the subject, or -1
    };
    const std::vector<TCase> cases = {
        // The antecedent agrees with the verb after "que": the subject.
        {{"veo", "a", "ella", "que", "nunca", "viene"}, "que2", "que3", 6, -1},
        // A first-person verb cannot agree with "ella": an object, "which".
        {{"veo", "a", "ella", "que", "nunca", "veo"}, "que2", "que3", 11, -1},
        // A third-person verb that does not agree: an object, still open.
        {{"veo", "a", "ellas", "que", "nunca", "viene"}, "que2", "que2", 11, -1},
        // A subject follows: "que" is the object of a transitive verb ...
        {{"veo", "a", "ella", "que", "Juan", "come"}, "que2", "que2", 11, 4},
        // ... and the conjunction before an intransitive one.
        {{"veo", "a", "ella", "que", "Juan", "duerme"}, "que2", "que1", -1, 4},
    };
    for (const TCase& c : cases) {
        TEsText t;
        t.AnalyseUpTo(c.Words, &TWypowiedzenieEs::ApplyFirstPerson);
        ASSERT_EQ(t.W(3).Text, c.Before) << t.Texts();
        t.U().ResolveRelativeQue();
        EXPECT_EQ(t.W(3).Text, c.After) << t.Texts();
        EXPECT_EQ(t.U().InGroup(3) ? t.U().GroupOf(3).Type : -1, c.Type) << t.Texts();
        if (c.SubjectAt >= 0) {
            EXPECT_EQ(t.U().GroupOf(c.SubjectAt).Type, 6) << t.Texts();
        }
    }
}

TEST(SpanishRelativeQue, AntecedentBeforeDe) {
    // "los perros de Juan que comen": the verb agrees with the group before
    // "de", which "que" then follows in gender and number, not in case.
    TEsText t;
    t.AnalyseUpTo({"los", "perros", "de", "Juan", "que", "nunca", "comen"}, &TWypowiedzenieEs::ResolveRelativeQue);
    EXPECT_EQ(t.W(4).Text, "que3");
    const TCustomWypGrupa& g = t.U().GroupOf(4);
    EXPECT_EQ(g.Type, 6);
    EXPECT_TRUE(g.HasFeature(es::GAgreesWithSecondBefore));
    EXPECT_TRUE(g.HasFeature(es::GKeepsOwnCase));
    EXPECT_FALSE(g.HasFeature(es::GStandsForNoun));
    EXPECT_FALSE(g.HasFeature(es::GRelativeQue));
}

TEST(SpanishWordChoices, PolishTargetOnly) {
    struct TCase {
        std::vector<const char*> Words;
        int Word;
        const char* Polish;
    };
    const std::vector<TCase> cases = {
        {{"en", "el", "disco", "duro"}, 0, "na"},
        {{"todo", "el", "perro"}, 0, "cały"},
    };
    for (const TCase& c : cases) {
        TEsText polish;
        polish.AnalyseUpTo(c.Words, &TWypowiedzenieEs::ApplyPolishLexicalRules);
        EXPECT_EQ(polish.W(c.Word).BaseTranslation(), Lit(c.Polish, LangPolish)) << polish.Texts();
        EXPECT_TRUE(polish.W(c.Word).HasFeature(es::FRestricted)) << polish.Texts();

        TEsText other;
        other.U().TargetLang = LangEnglish;
        other.AnalyseUpTo(c.Words, &TWypowiedzenieEs::ApplyPolishLexicalRules);
        EXPECT_FALSE(other.W(c.Word).HasFeature(es::FRestricted)) << other.Texts();
    }
}

TEST(SpanishGovernment, CasesAndPolishPrepositions) {
    struct TCase {
        std::vector<const char*> Words;
        int Group;           // a word of the governed group
        int Case;
        const char* Before;  // the Polish preposition put before the group
        int Preposition;     // the Spanish preposition, or -1
        const char* Fixed;   // its Polish text; nullptr: its output is off
    };
    const std::vector<TCase> cases = {
        // The object of a verb whose list has a "D" entry: its case, and
        // the Polish preposition when it names one.
        {{"ayudo", "a", "Juan"}, 2, 3, "", -1, ""},
        {{"espero", "a", "Juan"}, 2, 4, "na", -1, ""},
        // The verb names the Polish preposition of a prepositional group.
        {{"pienso", "en", "Juan"}, 2, 6, "", 1, "o"},
        // The noun before the group governs it first; its preposition is
        // silent.
        {{"el", "interés", "en", "el", "libro"}, 4, 5, "", 2, nullptr},
        // Without a governing word the preposition's own case.
        {{"de", "lunes", "a", "viernes"}, 1, 2, "", 0, ""},
        {{"de", "lunes", "a", "viernes"}, 3, 2, "", 2, ""},
    };
    for (const TCase& c : cases) {
        TEsText t;
        t.AnalyseUpTo(c.Words, &TWypowiedzenieEs::ApplyGovernment);
        const TCustomWypGrupa& g = t.U().GroupOf(c.Group);
        EXPECT_EQ(g.Case, c.Case) << t.Texts();
        std::string before;
        for (const std::string& text : g.BeforeTexts) before += text;
        EXPECT_EQ(before, c.Before) << t.Texts();
        EXPECT_EQ(g.HasFeature(es::GHasBeforeText), !before.empty()) << t.Texts();
        if (c.Preposition < 0) continue;
        if (c.Fixed == nullptr) {
            EXPECT_EQ(t.W(c.Preposition).OutputOn, 0) << t.Texts();
        } else {
            EXPECT_EQ(t.W(c.Preposition).FixedText, c.Fixed) << t.Texts();
            EXPECT_NE(t.W(c.Preposition).OutputOn, 0) << t.Texts();
        }
    }
}

TEST(SpanishGovernment, AGroupWithACaseIsNotGovernedAgain) {
    TEsText t;
    t.AnalyseUpTo({"pienso", "en", "Juan"}, &TWypowiedzenieEs::ApplyCollocations);
    t.U().GroupOf(2).Case = 4;
    t.U().ApplyGovernment();
    EXPECT_EQ(t.U().GroupOf(2).Case, 4);
    EXPECT_EQ(t.W(1).FixedText, "");
}
