#include <string>
#include <vector>

#include "analysis/polish/tests/PlGroupsBuilt.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

namespace {

// The steps up to the special words, as the analysis runs them.
void RunToSpecialWords(TPlText& t) {
    BuildGroups(t);
    t.U().SpecialWords();
}

} // namespace

TEST(PolishSpecialWords, AmbiguousWords) {
    struct TCase {
        std::vector<const char*> Tokens;
        int Word;
        std::string Lemma;
        int Code;          // -1: not checked
        std::string Cases; // of the word's group, or of the next word's
        int Group;         // the first word of that group
    };
    const std::vector<TCase> cases = {
        // After a comma at the end: the address.
        {{"Proszę", "pana", ",", "panie"}, 3, "pan", -1, "7", 3},
        {{"dwie", "panie"}, 1, "pani", -1, "AD", 0},
        // A one-word group before a genitive: the preposition, which opens
        // the prepositional group.
        {{"koło", "książki"}, 0, "koło", 161, "2", 1},
        {{"do", "około", "5"}, 1, "około", 168, "", 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tokens[c.Word]);
        TPlText t;
        for (const char* token : c.Tokens) t.Add({token});
        RunToSpecialWords(t);
        TWypSlowoPl& w = t.W(c.Word);
        EXPECT_EQ(w.Lemma, Pl(c.Lemma));
        if (c.Code >= 0) {
            EXPECT_EQ(w.PosCode, c.Code);
        }
        const TCustomWypGrupa& g = t.U().GroupOf(c.Group == c.Word ? c.Word : c.Group);
        EXPECT_EQ(g.First, c.Group);
        if (!c.Cases.empty()) {
            EXPECT_EQ(g.Cases, c.Cases);
        }
    }
}

TEST(PolishSpecialWords, PhrasesThatActAsOnePreposition) {
    TPlText known;
    known.Add({"w", "celu", "ochrony"});
    RunToSpecialWords(known);
    EXPECT_EQ(known.Texts(), "w celu|ochrony");
    EXPECT_EQ(known.U().GroupOf(1).Type, 4);
    // Not in the dictionary: the words stay apart.
    TPlText unknown;
    unknown.Add({"w", "wyniku", "ochrony"});
    RunToSpecialWords(unknown);
    EXPECT_EQ(unknown.Texts(), "w|wyniku|ochrony");
}
