#include <string>
#include <vector>

#include "analysis/spanish/tests/EsFixture.h"
#include "analysis/spanish/untFeaturesEs.h"

using namespace es_test;

namespace {

std::string Features(TCustomWypSlowo& w) {
    std::string s;
    for (int f : {es::FEnclitic, es::FArticleOfAl, es::FEncliticHost, es::FSplitOffWord})
        if (w.HasFeature(f)) s += (s.empty() ? "" : ",") + std::to_string(f);
    return s;
}

} // namespace

// A token becomes its words in text order, with the features the later
// passes read and the texts between words where they were written.
TEST(SpanishWords, TokensBecomeWords) {
    struct TCase {
        std::string Token;
        std::string Texts;
        std::vector<std::string> Features;
        std::string Spelled;
    };
    const std::vector<TCase> cases = {
        {"Del", "de|el", {"", ""}, "de el "},
        {"al", "a|el", {"", "107"}, "a el "},
        // Two enclitics: the stem (accent folded) and both pronouns, the
        // outer one keeping the text after the token.
        {"Dámelo", "da|me|lo", {"190", "62,195", "62,195"}, "da me lo "},
        {"comerlo", "comer|lo", {"190", "62,195"}, "comer lo "},
        // "os" after a lost "d": only the imperative of "vosotros".
        {"sentaos", "sentad|os", {"190", "62,195"}, "sentad os "},
        // "nos" after a lost "s".
        {"vámonos", "vamos|nos", {"190", "62,195"}, "vamos nos "},
        // Refused: "come" is a verb form, but not one "os" follows.
        {"comeos", "comeos", {""}, "comeos "},
        // Refused: two equal pronouns, and "le" before "lo".
        {"comerlolo", "comerlolo", {""}, "comerlolo "},
        {"darlelo", "darlelo", {""}, "darlelo "},
        // Ends in a pronoun, but the stem is no verb form.
        {"perrole", "perrole", {""}, "perrole "},
        {"\"perro\"", "perro", {""}, "\"perro\" "},
        {Es("\xC2\xBFperro"), "perro", {""}, Es("\xC2\xBF") + "perro "},
        // Quotes outside the list stay part of the word.
        {"\xC2\xAB" "perro\xC2\xBB", Es("\xC2\xAB" "perro\xC2\xBB"), {""}, Es("\xC2\xAB" "perro\xC2\xBB ")},
        {"carne.", "carne", {""}, "carne. "},
        {"'perro", "perro", {""}, "'perro "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Token);
        TEsText t;
        t.Add({c.Token.c_str()});
        EXPECT_EQ(t.Texts(), Es(c.Texts));
        ASSERT_EQ(t.Words().WordCount(), static_cast<int>(c.Features.size()));
        for (int i = 0; i < t.Words().WordCount(); ++i) EXPECT_EQ(Features(t.W(i)), c.Features[i]) << i;
        EXPECT_EQ(engine_test::SpelledOut(t.Words()), c.Spelled);
    }
}

TEST(SpanishWords, SplitWordsKeepTheirReadings) {
    TEsText t;
    engine_test::AddTestWord(t.Words(), Es("Dámelo"), "", ", ");
    ASSERT_EQ(t.Texts(), "da|me|lo");
    EXPECT_EQ(t.W(0).PosCode, 92);
    EXPECT_EQ(t.W(0).Lemma, "dar");
    EXPECT_EQ(t.W(1).PosCode, 201);
    EXPECT_EQ(t.W(2).PosCode, 205);
    EXPECT_EQ(t.Words().GetPrzedPo(0).After, "");
    EXPECT_EQ(t.Words().GetPrzedPo(2).After, ", ");
    // The "el" of "al" stands where the contraction ended.
    TEsText a;
    a.Add({"perro", "al"});
    EXPECT_EQ(a.W(2).StartPos, a.W(1).EndPos);
    EXPECT_EQ(a.W(2).PosCode, 216);
    // "Del" keeps its capital inside a sentence too.
    TEsText d;
    d.Add({"perro", "Del"});
    EXPECT_TRUE(d.W(1).Text == "De" || d.W(1).CapitalInitial) << d.W(1).Text;
}

// A Roman numeral is written in capitals, and a word the dictionaries know
// is never one: "mi" and "MIL" stay words.
TEST(SpanishWords, RomanNumeralsOnlyInCapitalsAndUnknown) {
    TEsText t;
    t.Add({"mi", "MIL", "vi", "XIV", "civil"});
    for (int i : {0, 1, 2, 4}) EXPECT_FALSE(t.W(i).HasFeature(22)) << t.W(i).Text;
    EXPECT_EQ(t.W(1).Lemma, "mil");
    EXPECT_TRUE(t.W(3).HasFeature(22));
    EXPECT_EQ(t.W(3).PosCode, 215);
}

// Pruning after a look-up: split words keep the readings of their kind, but
// never lose their last reading.
TEST(SpanishWords, PruningKeepsTheLastReading) {
    struct TCase {
        int Feature;
        std::vector<int> Codes;
        std::vector<int> Kept;
    };
    const std::vector<TCase> cases = {
        {es::FEncliticHost, {1, 83, 5}, {83}},
        {es::FEncliticHost, {1, 5}, {5}},
        {es::FEnclitic, {216, 205}, {205}},
        {es::FArticleOfAl, {205, 216}, {216}},
        {0, {1, 83}, {1, 83}},
    };
    for (const TCase& c : cases) {
        TEsText t;
        t.Add({"xyz"});
        TCustomWypSlowo& w = t.W(0);
        if (c.Feature) w.SetFeature(c.Feature);
        for (int code : c.Codes) engine_test::AddTestReading(w, "xyz", code);
        w.PrepareReadings();
        std::vector<int> kept;
        for (int r = 0; r < w.Readings.Count(); ++r) kept.push_back(w.Readings.Get(r).PosCode);
        EXPECT_EQ(kept, c.Kept) << c.Feature;
    }
}

// A noun reading keeps only the sub-record of its gender.
TEST(SpanishWords, NounReadingKeepsItsGendersSubRecord) {
    TEsText t;
    t.Add({"xyz"});
    TZnaczenie& r = engine_test::AddTestReading(t.W(0), "xyz", 5);
    engine_test::SetTestSubRecords(r, "##1 kot *1 ##2 kotka *2 ##4 koci *5");
    t.W(0).PrepareReadings();
    ASSERT_EQ(r.Entry.SubRecords.Count(), 1);
    EXPECT_EQ(r.Entry.SubRecords.Get(0)->Code, "2");
}
