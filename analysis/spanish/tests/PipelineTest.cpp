#include <string>
#include <vector>

#include "analysis/spanish/tests/EsFixture.h"
#include "analysis/spanish/untFeaturesEs.h"
#include "dictionaries/untGenXTypy.h"
#include "platform/core/BaseThread.h"

using namespace es_test;

namespace {

// A worker that never runs; its stop request is what the passes poll.
class TIdleThread : public TBaseThread {
  protected:
    void Execute() override {}
};

// "el perro come la carne" with a verbal group built by hand at "come".
void Sentence(TEsText& t) {
    t.Add({"el", "perro", "come", "la", "carne"});
    TCustomWypGrupa& v = t.Words().GetGroup(t.Words().AddGroup(2, 1));
    v.Type = 1;
}

} // namespace

TEST(SpanishPipeline, RegisteredForSpanishSource) {
    TEsText t;
    EXPECT_TRUE(HasUtteranceClass(LangSpanish));
    EXPECT_NE(dynamic_cast<TWypowiedzenieEs*>(t.Text.Get(0)), nullptr);
    EXPECT_NE(dynamic_cast<TWypSlowoEs*>(&t.Words().DefaultWord()), nullptr);
    // Without words only the sub-utterances are analysed: nothing happens.
    EXPECT_FALSE(t.U().Analyse(0));
    EXPECT_EQ(t.Words().WordCount(), 0);
}

// The context-free modes mark articles, values and the final rules but run
// no grouping pass; the test modes build no candidates.
TEST(SpanishPipeline, WorkingModes) {
    struct TCase {
        int Mode;
        bool Aspect;
        bool Candidates;
    };
    const std::vector<TCase> cases = {
        {0, true, true}, {5, false, true}, {6, false, true}, {7, false, true},
        {13, true, false}, {15, true, false}, {16, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Mode);
        TModeGuard mode(Settings().TrybPracy, TTranslationModeId{static_cast<std::uint8_t>(c.Mode)});
        TEsText t;
        Sentence(t);
        EXPECT_FALSE(t.U().Analyse(0));
        EXPECT_EQ(t.W(0).PosCode, 216);
        EXPECT_EQ(t.W(0).OutputOn, 0); // articles are silent in every mode
        EXPECT_EQ(t.W(3).OutputOn, 0);
        EXPECT_EQ(t.W(2).SourcePerson, 3);
        EXPECT_EQ(t.W(2).HasFeature(es::FAspectImperfective), c.Aspect);
        EXPECT_EQ(t.W(1).Candidates.Count() > 0, c.Candidates);
    }
}

TEST(SpanishPipeline, AStopEndsTheAnalysisAfterThePassThatRuns) {
    TIdleThread worker;
    TEsText t(&worker);
    Sentence(t);
    worker.Terminate();
    EXPECT_TRUE(t.U().Analyse(0));
    EXPECT_EQ(t.W(0).PosCode, 216);       // the first pass ran
    EXPECT_EQ(t.W(2).SourcePerson, 0);    // the second did not
    EXPECT_EQ(t.W(1).Candidates.Count(), 0);
}

// Whatever a rule writes to the word or group beyond the ends is gone by
// the next pass.
TEST(SpanishPipeline, TheDefaultWordIsFreshForEveryPass) {
    TEsText t;
    Sentence(t);
    TWypowiedzenieEs& u = t.U();
    u.Word(99).SourceGender = 2;
    u.Word(-1).SetFeature(es::FEncliticHost);
    u.GroupOf(-1).Gender = 2;
    u.Analyse(0);
    EXPECT_EQ(u.Word(99).SourceGender, -1);
    EXPECT_FALSE(u.Word(-1).HasFeature(es::FEncliticHost));
    EXPECT_EQ(u.GroupOf(-1).Gender, -1);
    EXPECT_EQ(&u.Word(-1).GetGroup(), &t.Words().DefaultGroup());
}

TEST(SpanishPipeline, TheSlotsTheSharedRulesAsk) {
    TEsText t;
    t.Add({"el", "perro", "come", "comer"});
    TWypowiedzenieEs& u = t.U();
    TCustomWypGrupa& subject = t.Words().GetGroup(t.Words().AddGroup(0, 0));
    subject.SetLast(1);
    subject.Type = 6;
    t.Words().GetGroup(t.Words().AddGroup(2, 1)).Type = 1;
    t.W(3).SourceTense = 30;
    EXPECT_TRUE(u.IsPredicateWord(2, false));
    EXPECT_FALSE(u.IsPredicateWord(3, false));
    EXPECT_TRUE(u.IsGroupVerb(2));
    EXPECT_TRUE(u.IsInfinitive(3));
    EXPECT_EQ(u.InfinitiveOf(3), 3);
    EXPECT_FALSE(u.IsAdjectivePhrase(1));
    EXPECT_EQ(u.PredicateOf(2, false), 0);
    EXPECT_EQ(u.PredicateOf(-5, false), -1);
}

// A word with feature 204 is built with the heads and again after them.
TEST(SpanishPipeline, AWordOfFeature204IsBuiltTwice) {
    TEsText t;
    Sentence(t);
    t.W(1).SetFeature(es::FGroupHead);
    t.W(4).SetFeature(es::FBuiltTwice);
    std::vector<int> built;
    for (int i = 0; i < t.Words().WordCount(); ++i)
        t.W(i).OnChosen = [&built](TCustomWypSlowo& w, int) { built.push_back(w.IndexInList()); };
    t.U().TranslateWords();
    EXPECT_EQ(built, (std::vector<int>{1, 4, 0, 2, 3, 4}));
}

TEST(SpanishPipeline, DumpOfATwoWordGroup) {
    TEsText t;
    Sentence(t);
    TCustomWypGrupa& g = t.Words().GetGroup(t.Words().AddGroup(0, 0));
    g.SetLast(1);
    g.Type = 6;
    g.Gender = 1;
    g.Number = 1;
    g.Case = 1;
    t.W(0).PosCode = 216;
    t.W(1).PosCode = 1;
    t.U().AppendAnalysisDump();
    const std::string expected = "  |  { " + SyntacticRoleLabel(6, 0) + " (rdzpod:1,lbapod:1,casus:1) el [216] perro [1] } ";
    EXPECT_EQ(t.U().DumpText.substr(0, expected.size()), expected);
    EXPECT_NE(t.U().DumpText.find("< "), std::string::npos);
}
