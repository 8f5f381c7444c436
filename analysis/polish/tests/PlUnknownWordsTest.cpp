#include <string>
#include <vector>

#include "analysis/polish/tests/PlFixture.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

// Unknown words derived from the fixture's words by one step each; each is
// the second word of its text.
TEST(PolishUnknownWords, Derivations) {
    using TStep = void (TWypowiedzeniePl::*)();
    const TStep adverbs = &TWypowiedzeniePl::AnalyseUnknownAdverbs;
    const TStep diminutives = &TWypowiedzeniePl::AnalyseDiminutives;
    const TStep plurals = &TWypowiedzeniePl::AnalyseUnknownPlurals;
    struct TCase {
        TStep Step;
        const char* Word;
        std::string Lemma; // empty: stays unknown
        int Code;
        int Derivation; // -1 none
    };
    const std::vector<TCase> cases = {
        {adverbs, "ładnie", "ładny", 168, 28}, // an adverb of a known adjective
        {adverbs, "qwxnie", "", -1, -1},
        {diminutives, "domki", "dom", 239, 23}, // a diminutive plural
        {diminutives, "dzbaneczek", "dzban", 187, 23}, // found through "ecz="
        {diminutives, "Domki", "", -1, -1},    // capitalised inside a sentence
        {plurals, "panowie", "pan", 240, -1},  // a masculine personal plural
        {plurals, "Panowie", "", -1, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Word);
        TPlText t;
        t.Add({"Jan", c.Word});
        t.U().InitCodeSets();
        (t.U().*c.Step)();
        TWypSlowoPl& w = t.W(1);
        EXPECT_EQ(w.Text, Pl(c.Word));
        if (c.Lemma.empty()) {
            EXPECT_EQ(w.Readings.Count(), 0);
            continue;
        }
        ASSERT_GT(w.Readings.Count(), 0);
        EXPECT_EQ(w.Readings.Get(0).Lemma, Pl(c.Lemma));
        EXPECT_EQ(w.PosCode, c.Code);
        if (c.Derivation >= 0) {
            EXPECT_TRUE(w.HasDerivation(c.Derivation));
        }
    }
}
