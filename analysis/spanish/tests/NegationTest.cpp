// Negation, the homonyms of "que" and nouns narrowed by their group.
#include <string>
#include <vector>

#include "analysis/spanish/tests/EsFixture.h"
#include "analysis/spanish/untFeaturesEs.h"

using namespace es_test;

namespace {

// The words through the passes up to negation and "que".
void Analysed(TEsText& t, const std::vector<const char*>& words) {
    t.Prepare(words);
    t.U().ResolveReadings();
    t.U().BuildGroups();
    t.U().ResolveNegationAndQue();
}

} // namespace

TEST(SpanishNegation, NoAndTheNegativeWords) {
    struct TCase {
        std::vector<const char*> Words;
        const char* Outputs; // per word: "1" writes, "0" is silent
        const char* Negated; // per word: "1" when its group is negated
    };
    const std::vector<TCase> cases = {
        {{"no", "como"}, "01", "01"},
        {{"no", "lo", "come"}, "011", "001"},
        // "no" at the end stays and negates nothing.
        {{"como", "no"}, "11", "00"},
        // A negative word negates the next verbal group only.
        {{"come", "y", "nunca", "viene"}, "1111", "0001"},
    };
    for (const TCase& c : cases) {
        TEsText t;
        Analysed(t, c.Words);
        std::string outputs, negated;
        for (int i = 0; i < t.Words().WordCount(); ++i) {
            outputs += t.W(i).OutputOn ? '1' : '0';
            negated += t.U().InGroup(i) && t.U().GroupOf(i).Negation > 0 ? '1' : '0';
        }
        EXPECT_EQ(outputs, c.Outputs) << t.Texts();
        EXPECT_EQ(negated, c.Negated) << t.Texts();
    }
}

TEST(SpanishNegation, HomonymsOfQue) {
    struct TCase {
        std::vector<const char*> Words;
        int At;
        const char* Text;
    };
    const std::vector<TCase> cases = {
        {{"el", "que", "come"}, 1, "que3"},
        {{"que", "venga"}, 0, "que11"},
        {{"el", "perro", "que", "come"}, 2, "que3"},
        {{"come", "que", "si", "viene"}, 1, "que1"},
        {{"más", "alto", "que", "perro"}, 2, "que5"},
        // In "tener que" the "que" is silent and left alone.
        {{"tengo", "que", "comer"}, 1, "que"},
        // After "y" before a verb, the homonym of the earlier "que" before a verb.
        {{"el", "perro", "que", "come", "y", "que", "viene"}, 5, "que3"},
        {{"el", "perro", "que", "come", "y", "que", "no", "viene"}, 5, "que3"},
    };
    for (const TCase& c : cases) {
        TEsText t;
        Analysed(t, c.Words);
        EXPECT_EQ(t.W(c.At).Text, c.Text) << t.Texts();
    }
    // A relative "que" standing alone gets a nominal group of its own.
    TEsText t;
    Analysed(t, {"el", "perro", "que", "come"});
    EXPECT_TRUE(t.U().IsNominalGroupSingle(2));
    EXPECT_EQ(t.U().GroupOf(2).Type, 3);
    EXPECT_TRUE(t.U().GroupOf(2).HasFeature(es::GRelativeQue));
    EXPECT_EQ(t.W(2).Readings.Get(0).Lemma, "que3");
}

TEST(SpanishNegation, QueBeforeANoun) {
    // "qué" alone before a noun's group joins it as "qué2"; a preposition
    // before it makes the group prepositional.
    for (bool preposition : {false, true}) {
        TEsText t;
        t.Prepare(preposition ? std::vector<const char*>{"de", "qué", "perro"} : std::vector<const char*>{"qué", "perro"});
        const int q = preposition ? 1 : 0;
        t.Words().AddGroup(q, 0);
        t.Words().AddGroup(q + 1, 0);
        t.U().ResolveQueInterrogative(q);
        EXPECT_EQ(t.W(q).Readings.Get(0).Lemma, Es("qué2"));
        EXPECT_TRUE(t.U().SameGroup(q, q + 1));
        EXPECT_EQ(t.U().GroupOf(q).First, q);
        EXPECT_EQ(t.U().GroupOf(q).Type, preposition ? 4 : 0);
    }
}

TEST(SpanishNegation, NounsTakeTheNumberOfTheirGroup) {
    TEsText plural;
    Analysed(plural, {"los", "lunes"});
    EXPECT_EQ(plural.W(1).PosCode, 3);
    EXPECT_EQ(plural.W(1).SourceNumber, 2);
    TEsText singular;
    Analysed(singular, {"el", "lunes"});
    EXPECT_EQ(singular.W(1).PosCode, 1);
}
