#include <string>
#include <vector>

#include "analysis/polish/tests/PlFixture.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

namespace {

// A word of the text whose readings the test sets: each a lemma and a code,
// in order; the agreement values follow from the codes.
void SetReadings(TPlText& t, int i, const std::vector<std::pair<const char*, int>>& readings) {
    TWypSlowoPl& w = t.W(i);
    w.Readings.Clear();
    for (const auto& [lemma, code] : readings) engine_test::AddTestReading(w, lemma, code);
    w.ResolveAgreement();
    w.UseFirstReading(true);
    w.ReadingSelected = 0;
}

} // namespace

TEST(PolishReadingChoice, SingleReadingsNumbersAndUnknownWords) {
    TPlText t;
    t.Add({"czyta", "qwx", "12"});
    t.U().InitCodeSets();
    t.W(2).Readings.Clear();
    engine_test::AddTestReading(t.W(2), "a", 168);
    engine_test::AddTestReading(t.W(2), "b", 247);
    for (int i = 0; i < 3; ++i) t.U().ChooseReading(i);
    EXPECT_TRUE(t.W(0).ReadingSelected);
    EXPECT_EQ(t.W(0).PosCode, 4);
    EXPECT_TRUE(t.W(1).Unknown);
    // A number keeps its readings as they stand.
    EXPECT_FALSE(t.W(2).ReadingSelected);
    EXPECT_EQ(t.W(2).Readings.Get(0).Lemma, "a");
}

// "może", "stara" and "należy" as the look-up gives them, chosen by the
// words around them.
TEST(PolishReadingChoice, AmbiguousWordsOfTheFixture) {
    struct TCase {
        std::vector<const char*> Tokens;
        int Word;
        std::string Lemma;
    };
    const std::vector<TCase> cases = {
        {{"na", "może"}, 1, "może"},                  // after a preposition: the adverb
        {{"może", "Jan", "czyta"}, 0, "może"},        // another finite verb in the clause
        {{"Jan", "czyta", "może"}, 2, "może"},
        {{"Jan", "nie", "może"}, 2, "móc"},           // negated: the verb
        {{"Jan", "może", "czytać"}, 1, "móc"},        // before an infinitive
        {{"Jan", "stara", "się", "czytać"}, 1, "starać"},
        {{"Jan", "należy"}, 1, "należeć"},            // chosen before, left alone
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tokens.size() * 10 + c.Word);
        TPlText t;
        for (const char* token : c.Tokens) t.Add({token});
        ASSERT_GT(t.W(c.Word).Readings.Count(), 1);
        t.U().InitCodeSets();
        t.U().PreselectNalezyJe();
        t.U().ChooseReadings();
        EXPECT_EQ(t.W(c.Word).Lemma, Pl(c.Lemma));
    }
    // Alone in its clause "może" stays the adverb of both readings raised,
    // read as a third person present.
    TPlText alone;
    alone.Add({"Jan", "może"});
    alone.U().InitCodeSets();
    alone.U().ChooseReadings();
    TWypSlowoPl& w = alone.W(1);
    EXPECT_EQ(w.Lemma, Pl("może"));
    EXPECT_EQ(w.Readings.Get(1).Priority, 'd');
    EXPECT_EQ(w.TargetPerson, 3);
    EXPECT_EQ(w.SourceTense, 1);
}

// A verb-or-nominal form with readings set by the test; a choice by rule
// differs from the first reading.
TEST(PolishReadingChoice, VerbOrNominal) {
    using TReadings = std::vector<std::pair<const char*, int>>;
    struct TCase {
        std::vector<const char*> Tokens;
        int Word;
        TReadings Readings;
        std::string Lemma;
    };
    const TReadings verb4 = {{"verb", 4}, {"nominal", 181}};
    const TReadings verb16 = {{"verb", 16}, {"nominal", 181}};
    const std::vector<TCase> cases = {
        {{"w", "qwx"}, 1, verb4, "nominal"},           // after a preposition
        {{"qwx", "czyta"}, 0, verb16, "nominal"},      // another verb, same priority
        {{"będę", "qwx"}, 1, verb16, "verb"},          // a future that builds with it
        {{"będę", "qwx"}, 1, verb4, "nominal"},        // one that does not
        {{"Jan", "nie", "qwx"}, 2, {{"nominal", 181}, {"verb", 4}}, "verb"}, // negated
        {{"qwx", "się"}, 0, {{"nominal", 181}, {"verb", 4}}, "verb"},        // "się" with no verb after it
        {{"były"}, 0, {{"nominal", 109}, {"verb", 25}}, "verb"},
        {{"qwx"}, 0, {{"nominal", 66}, {"verb", 17}}, "verb"}, // a past form before its participle
    };
    // Both preferred: a preferred reading of another kind does not keep
    // the past form from its participle.
    TPlText both;
    both.Add({"qwx"});
    both.U().InitCodeSets();
    SetReadings(both, 0, {{"nominal", 66}, {"verb", 17}, {"other", 168}});
    for (int r = 0; r < 3; ++r) both.W(0).Readings.Get(r).Priority = '5';
    both.U().ChooseReading(0);
    EXPECT_EQ(both.W(0).Lemma, "verb");
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Tokens[0]) + " " + std::to_string(c.Readings[0].second));
        TPlText t;
        for (const char* token : c.Tokens) t.Add({token});
        t.U().InitCodeSets();
        SetReadings(t, c.Word, c.Readings);
        t.U().ChooseReading(c.Word);
        EXPECT_EQ(t.W(c.Word).Lemma, c.Lemma);
    }
}

// Words without a verb-and-nominal pair: the codes of the top priority tier.
TEST(PolishReadingChoice, CodePairs) {
    struct TCase {
        std::vector<std::pair<const char*, int>> Readings;
        std::string Lemma;
    };
    const std::vector<TCase> cases = {
        {{{"adverb", 168}, {"noun", 247}}, "noun"},
        {{{"adverb", 168}, {"noun", 224}}, "noun"},
        {{{"adverb", 168}, {"preposition", 161}}, "preposition"},
        {{{"adverb", 168}, {"noun", 248}}, "adverb"},
        {{{"adverb", 168}, {"noun", 247}, {"other", 163}}, "adverb"},
        // "141 or 215" without an agreeing noun beside it: nothing chosen.
        {{{"noun", 215}, {"adjective", 141}}, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Lemma + std::to_string(c.Readings.size()));
        TPlText t;
        t.Add({"qwx"});
        t.U().InitCodeSets();
        SetReadings(t, 0, c.Readings);
        t.U().ChooseReading(0);
        EXPECT_EQ(t.W(0).ReadingSelected ? t.W(0).Lemma : "", c.Lemma);
    }
    // A preferred reading of another kind is taken.
    TPlText preferred;
    preferred.Add({"qwx"});
    preferred.U().InitCodeSets();
    SetReadings(preferred, 0, {{"noun", 247}, {"adverb", 168}});
    preferred.W(0).Readings.Get(1).Priority = '5';
    preferred.U().ChooseReading(0);
    EXPECT_EQ(preferred.W(0).Lemma, "adverb");
}

TEST(PolishReadingChoice, FuturesAndSpans) {
    TPlText t;
    EXPECT_TRUE(t.U().IsBeFutureWith(Pl("będę"), 16));
    EXPECT_TRUE(t.U().IsBeFutureWith(Pl("będzie"), 18));
    EXPECT_FALSE(t.U().IsBeFutureWith(Pl("będę"), 18));
    EXPECT_FALSE(t.U().IsBeFutureWith("budu", 1)); // a Russian form in Polish text
    TPlText ru(nullptr, LangRussian);
    EXPECT_TRUE(ru.U().IsBeFutureWith("budu", 1));
    EXPECT_FALSE(ru.U().IsBeFutureWith("budu", 16));

    // 0 Jan 1 czyta 2 i 3 wie 4 że 5 Jan 6 czyta
    TPlText s;
    s.Add({"Jan", "czyta", "i", "wie", "qwx", "Jan", "czyta"});
    s.W(2).WordClass = PosConjunction;
    s.W(4).WordClass = PosConjunction;
    struct TCase {
        int Word;
        bool Phrase;
        int P, Q;
    };
    for (const TCase& c : std::vector<TCase>{{1, false, 0, 4}, {1, true, 0, 2}, {3, true, 3, 4}, {6, false, 5, 6}}) {
        int p = -5;
        int q = -5;
        if (c.Phrase)
            s.U().PhraseSpan(c.Word, p, q);
        else
            s.U().ClauseSpan(c.Word, p, q);
        EXPECT_EQ(p, c.P) << c.Word << c.Phrase;
        EXPECT_EQ(q, c.Q) << c.Word << c.Phrase;
    }
}
