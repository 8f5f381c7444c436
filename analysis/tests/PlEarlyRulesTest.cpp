/*
 * Exercises single early rules of the Polish analysis, each called directly instead of through the
 * whole pipeline. The tests build one or two words, replace their readings or codes by hand, run
 * the rule and look at the reading, number or priority it leaves.
 */
#include <string>
#include <vector>

#include "analysis/tests/PlFixture.h"
#include "analysis/untFeaturesPl.h"

using namespace pl_test;

TEST(PolishEarlyRules, CapitalisedUnknowns) {
    // Known in lower case as a noun: the readings stay, the text as written.
    TPlText noun;
    // "Jan" goes first so that the capital of the tested word is not merely that of a sentence
    // start; SetUnknown then replaces the placeholder.
    noun.Add({"Jan", "qwx"});
    TWypSlowoPl& w = noun.W(1);
    w.SetUnknown(Pl("Książka"));
    noun.U().RetryCapitalisedUnknowns();
    EXPECT_EQ(w.Text, Pl("Książka"));
    ASSERT_GT(w.Readings.Count(), 0);
    EXPECT_EQ(w.Readings.Get(0).Lemma, Pl("książka"));
    EXPECT_TRUE(w.HasFeature(pl::FKeptUntranslated));
    // Known in lower case as a verb: not taken.
    TPlText verb;
    verb.Add({"Jan", "qwx"});
    verb.W(1).SetUnknown("Czyta");
    verb.U().RetryCapitalisedUnknowns();
    EXPECT_FALSE(verb.W(1).HasFeature(pl::FKeptUntranslated));
}

TEST(PolishEarlyRules, NumbersFromCases) {
    struct TCase {
        std::string Cases;
        int Number;
    };
    // Digits stand for singular cases and letters for plural ones. "14" therefore gives number 1
    // and "AD" gives 2, while the mixed "4A" leaves it at 0.
    for (const TCase& c : std::vector<TCase>{{"14", 1}, {"AD", 2}, {"4A", 0}}) {
        TPlText t;
        t.Add({"qwx"});
        TWypSlowoPl& w = t.W(0);
        w.Readings.Clear();
        TZnaczenie& r = engine_test::AddTestReading(w, "qwx", 181);
        r.GenderCase.SetCases(0, c.Cases);
        t.U().SetPronounCodesAndNumbers();
        EXPECT_EQ(w.SourceNumber, c.Number) << c.Cases;
    }
}

TEST(PolishEarlyRules, DearAsAnAddress) {
    struct TCase {
        std::vector<const char*> Tokens;
        int Word;
        int Class;
    };
    // Every row gets the same two readings, 240 and 109, so only the neighbours can decide the
    // class.
    const std::vector<TCase> cases = {
        {{"drogi", "Janie"}, 0, PosAdjective}, // at the start, before a name
        {{"Jan", "drogi", "czyta"}, 1, PosNoun},
        {{"mój", "drogi"}, 1, PosAdjective},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tokens.size());
        TPlText t;
        for (const char* token : c.Tokens) t.Add({token});
        TWypSlowoPl& w = t.W(c.Word);
        w.Readings.Clear();
        engine_test::AddTestReading(w, "droga", 240);
        engine_test::AddTestReading(w, "drogi", 109);
        t.U().ResolveDearAddress();
        EXPECT_EQ(w.WordClass, c.Class);
    }
}

TEST(PolishEarlyRules, OtherClassReadingsInAPair) {
    TPlText t;
    t.Add({"qwx", "qwy"});
    t.U().InitCodeSets();
    TCustomWypGrupa& g = t.Words().GetGroup(t.Words().AddGroup(0, 0));
    g.SetLast(1);
    TWypSlowoPl& adjective = t.W(0);
    adjective.Readings.Clear();
    // Both readings start at priority 5, so the drop to 2 shows that the rule lowered the one
    // whose class differs from the word's code 109, and left the other alone.
    engine_test::AddTestReading(adjective, "a", 109, '5');
    engine_test::AddTestReading(adjective, "b", 200, '5');
    adjective.PosCode = 109;
    t.W(1).PosCode = 200;
    t.U().DemoteOtherClassReadings();
    EXPECT_EQ(adjective.Readings.Get(0).Priority, '5');
    EXPECT_EQ(adjective.Readings.Get(1).Priority, '2');
}

TEST(PolishEarlyRules, AdjectiveOrNoun) {
    struct TCase {
        std::string NextCases;
        std::string Lemma;
    };
    // Word 0 reads as a noun first; the next word agrees with its adjective
    // reading only in the nominative.
    for (const TCase& c : std::vector<TCase>{{"1", "adjective"}, {"3", "noun"}}) {
        TPlText t;
        t.Add({"qwx", "qwy"});
        t.U().InitCodeSets();
        TWypSlowoPl& w = t.W(0);
        w.Readings.Clear();
        engine_test::AddTestReading(w, "noun", 200);
        engine_test::AddTestReading(w, "adjective", 109);
        w.ResolveAgreement();
        // Selecting the first reading makes the word a noun before the rule runs, so the "noun"
        // row checks that nothing changes and the "adjective" row that the rule really switches.
        w.SelectReading(0, false);
        t.W(1).PosCode = 181;
        t.W(1).SourceGender = 0;
        t.W(1).Cases = c.NextCases;
        t.U().ChooseAdjectiveOrNoun();
        EXPECT_EQ(w.Lemma, c.Lemma) << c.NextCases;
    }
}
