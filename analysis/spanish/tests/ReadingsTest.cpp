// Ambiguous readings settled by the neighbouring words.
#include <string>
#include <vector>

#include "analysis/spanish/tests/EsFixture.h"
#include "analysis/spanish/untFeaturesEs.h"

using namespace es_test;

TEST(SpanishReadings, ChosenByTheNeighbours) {
    struct TCase {
        std::vector<const char*> Words;
        int I;
        int Code;
    };
    const std::vector<TCase> cases = {
        // "la" is a pronoun before a finite verb (clitics stepped over), else an article.
        {{"la", "come"}, 0, 205},
        {{"la", "me", "come"}, 0, 205},
        {{"la", "carne"}, 0, 216},
        // A noun or a finite verb: by the clitic or the article before it.
        {{"me", "cura"}, 1, 83},
        {{"el", "cura"}, 1, 1},
        // An infinitive or a noun; "a el haber" + participle is the compound infinitive.
        {{"el", "haber"}, 1, 1},
        {{"a", "el", "haber", "comido"}, 2, 80},
    };
    for (const TCase& c : cases) {
        TEsText t;
        t.Prepare(c.Words);
        t.U().ResolveReadings();
        EXPECT_EQ(t.W(c.I).PosCode, c.Code) << t.Texts();
    }
}

TEST(SpanishReadings, HeIsTheAuxiliaryInItsOwnPerson) {
    // "he" is first the pronoun; read as "haber" it takes that reading's
    // person and tense.
    TEsText t;
    t.Prepare({"he", "comido"});
    ASSERT_NE(t.W(0).Readings.Get(0).Lemma, "haber");
    t.U().ResolveReadings();
    EXPECT_EQ(t.W(0).Lemma, "haber");
    EXPECT_EQ(t.W(0).SourcePerson, 1);
    EXPECT_EQ(t.W(0).SourceTense, 1);
}

TEST(SpanishReadings, DecisionsThatStand) {
    // A decision made before (feature 208) is not reconsidered.
    TEsText decided;
    decided.Prepare({"me", "cura"});
    const int before = decided.W(1).PosCode;
    ASSERT_NE(before, 83);
    decided.W(1).SetFeature(es::FReadingDecided);
    decided.U().ResolveReadings();
    EXPECT_EQ(decided.W(1).PosCode, before);

    // A word whose first reading is the user's keeps its readings.
    TEsText user;
    user.Prepare({"me", "casa"});
    ASSERT_TRUE(user.W(1).Readings.Get(0).IsFromUserDictionary());
    const int code = user.W(1).PosCode;
    user.U().ResolveReadings();
    EXPECT_TRUE(user.W(1).Readings.Get(0).IsFromUserDictionary());
    EXPECT_EQ(user.W(1).PosCode, code);
}

TEST(SpanishReadings, NounOrAdjective) {
    struct TCase {
        std::vector<const char*> Words;
        int Code;      // of "joven", the last word
        bool Decided;  // feature 208
    };
    const std::vector<TCase> cases = {
        {{"un", "joven"}, 1, true},      // after an article: a noun
        {{"perro", "joven"}, 51, true},  // beside a noun: an adjective
        {{"comer", "joven"}, 51, false}, // no evidence: an adjective
    };
    for (const TCase& c : cases) {
        TEsText t;
        t.Prepare(c.Words);
        const int last = t.Words().WordCount() - 1;
        t.U().ResolveNounAdjective(last);
        EXPECT_EQ(t.W(last).PosCode, c.Code) << t.Texts();
        EXPECT_EQ(t.W(last).HasFeature(es::FReadingDecided), c.Decided) << t.Texts();
        EXPECT_EQ(t.W(last).Readings.Get(0).Priority, 'd') << t.Texts();
    }
    // After "como" with no other evidence nothing changes.
    TEsText como;
    como.Prepare({"como", "joven"});
    const int code = como.W(1).PosCode;
    como.U().ResolveNounAdjective(1);
    EXPECT_EQ(como.W(1).PosCode, code);
    EXPECT_NE(como.W(1).Readings.Get(0).Priority, 'd');
}
