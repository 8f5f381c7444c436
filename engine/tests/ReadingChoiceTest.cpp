// Reading choice, the sub-record that serves a word, and the choice of a
// candidate with what it tells the group.
#include <gtest/gtest.h>

#include <string>

#include "engine/tests/EngineFixture.h"
#include "foundation/untLiteral.h"

using namespace engine_test;

namespace {

std::string Order(TCustomWypSlowo& w) {
    std::string s;
    for (int i = 0; i < w.Readings.Count(); ++i) s += w.Readings.Get(i).Lemma;
    return s;
}

} // namespace

TEST(ReadingChoice, SortByPriorityIsStableHighestFirst) {
    TTestText t;
    TCustomWypSlowo& w = AddTestWord(t.Words(), "x");
    w.Readings.Clear();
    AddTestReading(w, "a", 1, '2');
    AddTestReading(w, "b", 1, 'd');
    AddTestReading(w, "c", 1, '3');
    AddTestReading(w, "e", 1, '2');
    AddTestReading(w, "f", 1, '1');
    w.SortReadingsByPriority();
    EXPECT_EQ(Order(w), "bcaef");
}

TEST(ReadingChoice, SelectionByIndexClassAndLemma) {
    TTestText t;
    TCustomWypSlowo& w = AddTestWord(t.Words(), "x");
    w.Readings.Clear();
    AddTestReading(w, "noun", 1).Paradigm = 7; // Spanish code 1: a noun
    AddTestReading(w, "verb", 86);             // a verb
    for (TWordClassId c : {PosUnknown, PosSeveral}) EXPECT_FALSE(w.SelectReadingByClass(c)) << int(c);
    EXPECT_EQ(w.ReadingSelected, 0);

    ASSERT_TRUE(w.SelectReadingByClass(PosVerb));
    EXPECT_EQ(Order(w), "verbnoun");
    EXPECT_EQ(w.Lemma, "verb");
    EXPECT_EQ(w.PosCode, 86);
    EXPECT_EQ(w.WordClass, PosVerb);

    // Keeping the codes takes only the lemma.
    ASSERT_TRUE(w.SelectReadingByLemma("noun", true));
    EXPECT_EQ(w.Lemma, "noun");
    EXPECT_EQ(w.PosCode, 86);
    EXPECT_FALSE(w.SelectReadingByLemma("none", false));

    // An invalid index makes the word unknown.
    EXPECT_FALSE(w.SelectReading(5, false));
    EXPECT_EQ(w.Readings.Count(), 0);
    EXPECT_TRUE(w.HasFeature(82));
}

TEST(ReadingChoice, VerbSubRecordsByLabel) {
    TTestText t;
    TCustomWypSlowo& w = AddTestWord(t.Words(), "x");
    w.Readings.Clear();
    // Parsed as a user line, so that sub-records of one code stay apart.
    const auto parsed = [&](const char* line) -> TZnaczenie& {
        TZnaczenie& reading = AddParsedReading(w, line, 2);
        reading.DictionaryType = 0;
        return reading;
    };
    TZnaczenie& r = parsed("x _##6 r *8 ##6 c *8 ##6 p *8 ##6 t *8");
    ASSERT_EQ(r.Entry.SubRecords.Count(), 4);
    const char* labels[] = {"*r", "*C", "", "*T"};
    for (int s = 0; s < 4; ++s) r.Entry.SubRecords.Get(s)->MarkerCode = labels[s];
    TZnaczenie& only = parsed("y _##6 c *8 ##6 m *8");
    ASSERT_EQ(only.Entry.SubRecords.Count(), 2);
    only.Entry.SubRecords.Get(0)->MarkerCode = "*C";
    only.Entry.SubRecords.Get(1)->MarkerCode = Lit("*‰", LangPolish);
    w.WordClass = PosVerb;

    const struct {
        int Reading, Feature, Flags;
        bool AnyOfClass;
        int Expected;
    } cases[] = {
        {0, 69, 0, false, 1}, // only "*C" or "*T"
        {0, 55, 0, false, 0}, // the reflexive label
        {0, 68, 0, false, 0},
        {0, -1, 0, false, 2}, // none of the labelled ones
        {1, -1, 0, false, -1}, {1, -1, 1, false, -1}, // not by the label steps either
        {1, -1, 1, true, 0},  // any sub-record of the class
    };
    for (const auto& c : cases) {
        w.Features.Clear();
        if (c.Feature >= 0) w.SetFeature(c.Feature);
        EXPECT_EQ(w.ChooseSubRecord(c.Reading, c.Flags, c.AnyOfClass, 0), c.Expected)
            << c.Reading << " " << c.Feature << " " << c.Flags;
    }
    EXPECT_EQ(w.ChooseSubRecord(7, 1, true, 0), -1);
}

TEST(ReadingChoice, ChosenCandidateGivesTheGroupNumberAndGender) {
    TTestText t(LangSpanish, LangPolish);
    TCustomWypSlowa& words = t.Words();
    TCustomWypSlowo& w = AddTestWord(words, "todo");
    AddTestWord(words, "esto");
    TCustomWypGrupa& group = words.GetGroup(words.AddGroup(0, 0));
    group.SetLast(1);
    w.SetFeature(183);
    for (bool feature85 : {true, false}) {
        if (feature85) w.SetFeature(85); else w.ClearFeature(85);
        group.TargetNumber = -5;
        group.TargetGender = -5;
        SetTestCandidates(w, {"dom *1", "wszystko *51"});
        ASSERT_TRUE(w.ChooseTranslation(1));
        EXPECT_EQ(w.Candidates.Get(0).TargetWords[0], "wszystko *51");
        EXPECT_EQ(w.ChosenIndex, 0);
        EXPECT_EQ(group.TargetNumber, feature85 ? 1 : 0);
        EXPECT_EQ(group.TargetGender, 4);
    }
    // A word whose code has no gender does not end the search.
    w.Candidates.Clear();
    w.Candidates.Get(w.Candidates.Add()).TargetWords = {"dobrze *6", "dom *1"};
    w.ChooseTranslation(0);
    EXPECT_EQ(group.TargetGender, 1);
}

TEST(ReadingChoice, OnChosenFiresOnceAndAlsoForAnInvalidIndex) {
    TTestText t;
    TCustomWypSlowo& w = AddTestWord(t.Words(), "x");
    SetTestCandidates(w, {"a", "b", "c"});
    int calls = 0;
    int index = -2;
    w.OnChosen = [&](TCustomWypSlowo& word, int i) {
        ++calls;
        index = i;
        word.ChooseTranslation(2);
    };
    w.ChooseTranslation(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(index, 0);
    // The callback's own choice happened, without a second call.
    EXPECT_EQ(w.Candidates.Get(0).TargetWords[0], "c");

    calls = 0;
    w.OnChosen = [&](TCustomWypSlowo&, int) { ++calls; };
    EXPECT_FALSE(w.ChooseTranslation(9));
    EXPECT_EQ(w.ChosenIndex, -1);
    EXPECT_EQ(calls, 1);
}
