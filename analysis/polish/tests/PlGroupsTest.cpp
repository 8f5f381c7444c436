#include <string>
#include <vector>

#include "analysis/polish/tests/PlGroupsBuilt.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

namespace {

// The groups as "first-last" spans with their kind, joined by "|".
std::string Spans(TPlText& t) {
    std::string s;
    for (int g = 0; g < t.Words().GroupCount(); ++g) {
        const TCustomWypGrupa& group = t.Words().GetGroup(g);
        s += (g ? "|" : "") + std::to_string(group.First) + "-" + std::to_string(group.Last) +
             (group.Kind == 0 ? "n" : "v");
    }
    return s;
}

} // namespace

TEST(PolishGroups, NominalGroups) {
    struct TCase {
        std::vector<const char*> Tokens;
        std::string Spans;
        int Head;          // of the first group, -1 none
        std::string Cases; // of the first group
        int Number;
    };
    const std::vector<TCase> cases = {
        // Two agreeing adjectives and their noun (a singular noun's reading
        // gives the group no number).
        {{"dobra", "stara", "książka"}, "0-2n", 2, "1", -1},
        // A masculine adjective does not agree with a feminine noun; without
        // a head the group takes the adjective's cases.
        {{"biały", "książka"}, "0-0n|1-1n", -1, "147", 1},
        // A personal pronoun stands alone.
        {{"on", "książka"}, "0-0n|1-1n", 0, "1", 1},
        // A quantity word before a genitive plural.
        {{"dużo", "domów"}, "0-1n", 1, "ABD", 2},
        // A year and "roku".
        {{"1999", "roku"}, "0-1n", 1, "2", -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Spans);
        TPlText t;
        for (const char* token : c.Tokens) t.Add({token});
        BuildGroups(t);
        EXPECT_EQ(Spans(t), c.Spans);
        const TCustomWypGrupa& g = t.Words().GetGroup(0);
        for (int i = g.First; i <= g.Last; ++i) EXPECT_EQ(t.W(i).HasFeature(pl::FGroupHead), i == c.Head) << i;
        EXPECT_EQ(g.Cases, c.Cases);
        EXPECT_EQ(g.Number, c.Number);
    }
}

TEST(PolishGroups, VerbalGroupsAndTheFuture) {
    TPlText future;
    future.Add({"będę", "czytał"});
    BuildGroups(future);
    EXPECT_EQ(Spans(future), "0-1v");
    EXPECT_EQ(future.Words().GetGroup(0).Type, 2);
    EXPECT_EQ(future.W(0).PosCode, 0);
    EXPECT_FALSE(future.W(0).OutputOn);
    EXPECT_EQ(future.W(1).PosCode, 26);
    EXPECT_EQ(future.W(1).Readings.Get(0).PosCode, 26);
    EXPECT_TRUE(future.W(1).HasFeature(pl::FImperfective));

    // "będę" before a noun: a verbal group of its own.
    TPlText alone;
    alone.Add({"będę", "książka"});
    BuildGroups(alone);
    EXPECT_EQ(Spans(alone), "0-0v|1-1n");
    EXPECT_EQ(alone.Words().GetGroup(0).Type, 1);
    EXPECT_TRUE(alone.W(0).OutputOn);
}
