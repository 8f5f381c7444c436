#include <string>
#include <vector>

#include "analysis/polish/tests/PlFixture.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

TEST(PolishEarlyRules, CapitalisedUnknowns) {
    // Known in lower case as a noun: the readings stay, the text as written.
    TPlText noun;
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
        w.SelectReading(0, false);
        t.W(1).PosCode = 181;
        t.W(1).SourceGender = 0;
        t.W(1).Cases = c.NextCases;
        t.U().ChooseAdjectiveOrNoun();
        EXPECT_EQ(w.Lemma, c.Lemma) << c.NextCases;
    }
}

// Multi-word entries of the fixture joined over the words as looked up.
TEST(PolishEarlyRules, MultiWordEntries) {
    struct TCase {
        std::vector<const char*> Tokens;
        std::string Texts;
        std::string Lemma; // of the joined word; empty: nothing joined
    };
    const std::vector<TCase> cases = {
        {{"Jan", "bierze", "udział"}, "Jan|bierze udział", "brać udział"},
        // Only past the pronoun; the pronoun stays a word after the joined one.
        {{"Jan", "daje", "mu", "spokój"}, "Jan|daje spokój|mu", "dawać spokój"},
        // An oblique plural joins the entry under its nominative plural,
        // which then stands first in its text too.
        {{"w", "Stanach", "Zjednoczonych"}, "w|Stany Zjednoczonych", "Stany Zjednoczone"},
        {{"Jan", "bierze", "górę"}, "Jan|bierze|górę", ""}, // "{NOPRIOR}"
        {{"Jan", "ma", "za", "nic"}, "Jan|ma|za|nic", ""},   // read word by word
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Texts);
        TPlText t;
        for (const char* token : c.Tokens) t.Add({token});
        t.U().InitCodeSets();
        const int code = t.W(1).PosCode;
        t.U().JoinMultiWordEntries();
        EXPECT_EQ(t.Texts(), Pl(c.Texts));
        if (c.Lemma.empty()) {
            for (int i = 0; i < t.Words().WordCount(); ++i) EXPECT_FALSE(t.W(i).HasFeature(pl::FJoinedEntry));
            continue;
        }
        TWypSlowoPl& w = t.W(1);
        EXPECT_EQ(w.Lemma, Pl(c.Lemma));
        EXPECT_TRUE(w.HasFeature(pl::FJoinedEntry));
        EXPECT_EQ(w.PosCode, code);
        ASSERT_GT(w.Readings.Count(), 0);
        EXPECT_EQ(w.Readings.Get(0).PosCode, code);
    }
}

TEST(PolishEarlyRules, PhraseText) {
    TPlText t;
    engine_test::AddTestWord(t.Words(), "Stanach", "", " ");
    engine_test::AddTestWord(t.Words(), "l'", "", "  ");
    engine_test::AddTestWord(t.Words(), "x", "", " ");
    t.W(0).CapitalInitial = 1;
    EXPECT_EQ(t.U().BuildPhraseText(0, 2, -1, "stany", false), "Stany l'x");
    EXPECT_EQ(t.U().BuildPhraseText(0, 2, 1, "", true), "Stan x");
}
