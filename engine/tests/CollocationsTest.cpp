// Collocation matching: the matcher's slots on one constructed utterance,
// the records of the sample collocation file, damaged records, the marking
// of time, person and thing words, and whole sentences.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/tests/CollocationFixture.h"
#include "foundation/untLiteral.h"

using namespace engine_test;

namespace {

using TIndexes = std::vector<int>;

TIndexes Range(int from, int to) {
    TIndexes r;
    for (int k = from; k <= to; ++k) r.push_back(k);
    return r;
}

TIndexes AllBut(int count, const TIndexes& left) {
    TIndexes r;
    for (int k = 0; k < count; ++k)
        if (std::find(left.begin(), left.end(), k) == left.end()) r.push_back(k);
    return r;
}

std::string Pl(const char* utf8) { return Lit(utf8, LangPolish); }

// The words of the utterance for which the test holds.
TIndexes Where(TCustomWypowiedzenie& u, const std::function<bool(int)>& test) {
    TIndexes r;
    for (int k = 0; k < u.WordList().WordCount(); ++k)
        if (test(k)) r.push_back(k);
    return r;
}

class ConstructedUtterance : public ::testing::Test {
  protected:
    void SetUp() override { BuildConstructedUtterance(u); }
    TCollocationText t;
    TCollocationUtterance& u = t.Utterance();
    const int n = 24;
};

// The same utterance looked up in the sample dictionaries, whose
// collocation file (esppol2.skl) the matcher then searches.
class SampleCollocations : public ::testing::Test {
  protected:
    void SetUp() override { BuildConstructedUtterance(u); }
    // The records of a key, in file order, as the matcher gets them.
    std::vector<TKolokacja> Records(const std::string& key) {
        TTransSlownikKolokacji& view = u.Dictionaries->CollocView1;
        int index = 0;
        std::vector<TKolokacja> records;
        if (!view.FindWord(key, index)) return records;
        for (int k = 0; k < view.Found.Count(); ++k) records.push_back(*view.Found.Get(k));
        return records;
    }
    TSampleDictionaries dictionaries;
    TCollocationText t;
    TCollocationUtterance& u = t.Utterance();
};

} // namespace

TEST_F(ConstructedUtterance, TheWordRangeOfEveryContextKind) {
    const struct {
        int Kind, Key, From, To;
    } cases[] = {
        {0, 4, 0, 23},
        {1, 4, 2, 2},    // the verb of the key's clause
        {1, 12, 13, 13},
        {2, 2, 3, 9},    // no gerund: to the clause end
        {2, 18, 19, 20}, // to the gerund
        {2, 19, 20, 20}, // the gerund comes next: it alone
        {16, 2, 3, 9},
        {3, 5, 4, 4},
        {4, 2, 3, 9},    // from the word after the key to the clause end
        {4, 12, 13, 13}, // cut at the next verbal word
        {5, 0, 2, 2},    // a subject: the verb after it
        {5, 23, 14, 14}, // otherwise the nearest verb before
        {6, 4, 3, 9},
        {10, 12, 11, 23},
        {7, 4, 3, 3},
        {11, 3, -1, -1},
        {8, 2, 3, 9},
        {18, 6, 7, 7},
        {9, 8, 6, 6},
        {9, 4, -1, -1},
        {12, 4, 6, 9},
        {12, 12, 13, 23},
        {13, 0, 1, 2},
        {14, 4, 5, 5},
        {14, 23, -1, -1},
        {15, 6, 7, 8},
        {15, 16, 17, 18},
        {15, 4, -1, -1},
        {17, 6, 5, 5},
        {17, 7, -1, -1},
        {19, 2, 3, 5},
        {19, 3, -1, -1},
        {20, 6, 3, 5},
        {21, 6, 4, 4},
        {22, 0, 0, 1},
        {22, 23, 22, 23},
        {23, 4, 3, 3},
        {23, 0, -1, -1},
        {24, 4, 2, 2},
        {255, 4, -1, -1},
    };
    for (const auto& c : cases) {
        int from = 7, to = 7;
        u.ContextRange(c.Key, c.Kind, from, to);
        EXPECT_EQ(from, c.From) << "kind " << c.Kind << " key " << c.Key;
        EXPECT_EQ(to, c.To) << "kind " << c.Kind << " key " << c.Key;
    }
}

TEST_F(ConstructedUtterance, TheContextWordsOfEveryKind) {
    const TIndexes all = Range(0, n - 1);
    const struct {
        int Kind, Key;
        const char* Element;
        TIndexes Fitting;
    } cases[] = {
        {0, 4, "", all},
        {14, 4, "", all},
        {22, 4, "", all},
        {23, 4, "", all},
        {24, 4, "", all},
        {1, 4, "", {0}}, // heads only for kinds 1-4 and 15
        {2, 4, "", {4}},
        {2, 4, "DC", {4, 22}},
        {3, 4, "", {4}},
        {3, 23, "", {22}}, // a one-word group of type 27: the group before it
        {4, 4, "", {18}},  // after the agent preposition "por"
        {17, 4, "", {17, 18}},
        {5, 4, "", {2, 13, 14}},
        {6, 4, "", {4, 12, 19}},
        {7, 4, "", {}},
        {19, 4, "", {}},
        {20, 4, "", {}},
        {21, 4, "", {}},
        {8, 4, "", {6, 16}},
        {9, 4, "", {6, 16}},
        {18, 4, "", {6, 16}},
        {10, 4, "", {5}},
        {10, 12, "", {15}},
        {11, 4, "", {5}},
        {11, 13, "", {14}}, // adjectival by its participle code
        {12, 12, "", {15}},
        {12, 4, "", {}},
        {13, 4, "", Range(5, 23)},
        {15, 4, "", {8, 18}},
        {16, 4, "", {3, 4, 5, 9, 15, 19, 21, 22, 23}},
        {99, 4, "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Where(u, [&](int j) { return u.ContextConditionHolds(c.Key, j, c.Kind, c.Element); }), c.Fitting)
            << "kind " << c.Kind << " key " << c.Key << " " << c.Element;
}

TEST_F(ConstructedUtterance, EveryPatternElement) {
    const TIndexes nominal = {0, 3, 4, 5, 7, 8, 9, 11, 12, 15, 17, 18, 19, 21, 22, 23};
    const struct {
        std::string Element;
        TIndexes Matching;
    } cases[] = {
        {"P", {7, 8, 17, 18}},
        {"+", {7, 8, 17, 18}},
        {"ODOGNP", {1, 6, 9, 16}},
        {"GNB", {0, 3, 4, 5, 9, 11, 12, 15, 19, 21, 22, 23}},
        {"GN", nominal},
        {"cipher$", {3}},
        {"datexth$", {21}},
        {"proc$", {21}},
        {"ordinal$", {21}},
        {"time$", {9, 21}},
        {"year$", {18}},
        {"moneynumber$", {21}},
        {"sb", {0, 12, 19}},
        {"sb's", {0, 19}},
        {"Sax", {0, 19}},
        {"sth", {4, 8}},
        {"S", {0}},
        {"DC", {3, 4, 5, 21, 22}},
        {"D", {3, 4, 5}},
        {"A$", {15, 23}},
        {"G$", {20}},
        {"ger$", {20}},
        {"ing$", {20}}, // 14 has a role but feature 37
        {"inf$", {13}},
        {"infbe$", {13}},
        {"that", {10}},
        {"sax+ger", {20}},
        {"W:sb", {0, 12, 19}},
        {"w:casa", {8}},
        {"$2", {17, 18}},
        {"$14", {0, 3, 4, 5}},
        {"casa,perro", {8, 12}},
        {"que", {10}},              // the homonym number of "que3" is dropped
        {"Ana\x89Maria", {19}},     // a blank of the lemma is byte 137
        {Lit("año,el", LangSpanish), {7, 11, 17, 18}},
        // Damaged elements match nothing.
        {"$999", {}},
        {"$", {}},
        {"W:", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Where(u, [&](int j) { return u.MatchPatternElement(j, c.Element); }), c.Matching) << c.Element;
    EXPECT_FALSE(u.MatchPatternElement(-1, "GN"));
    EXPECT_FALSE(u.MatchPatternElement(n, "el"));
}

TEST_F(ConstructedUtterance, TheTagsOfARecord) {
    const TIndexes plural = {3, 4, 5, 17, 18};
    const struct {
        const char* Tags;
        TIndexes Holding;
    } cases[] = {
        {"", Range(0, 23)},
        {"{neg}", {2}},
        {"{question}", {}},
        {"{pass}", {20}},
        {"vi", Range(10, 23)},
        {"vt", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20}},
        {"vr", {20}},
        {"vi vt", Range(0, 23)},
        {"vi {neg}", {}},
        {"{be}", {15}},
        {"{AT}", AllBut(n, {15})},
        {"{Uppercase}", {0, 19}},
        {"{compar}", {5}},
        {"{superl}", {15}},
        {"U", {4}},
        {"C", {8}},
        {"VO", AllBut(n, {0, 7, 8, 11, 12, 17, 18})},
        {"VS", {0, 11, 12}},
        {"{plur}", plural},
        {"{sing}", AllBut(n, plural)},
        {"Praed", {9}},
        {"VS {sing}", {0, 11, 12}},
    };
    for (const auto& c : cases) {
        const TKolokacja record = ParsedCollocation(u, std::string("k_ ") + c.Tags + " = t");
        EXPECT_EQ(Where(u, [&](int i) { return u.CollocationConditionsHold(i, record); }), c.Holding) << c.Tags;
    }

    u.WordList().GetPrzedPo(n - 1).After = "?";
    EXPECT_TRUE(u.CollocationConditionsHold(4, ParsedCollocation(u, "k_ {question} = t")));
    // "<vi><vt>" takes a transitive and an intransitive verb, not one that is neither.
    u.NoValency = {13};
    const TKolokacja either = ParsedCollocation(u, "k_ vi vt = t");
    EXPECT_TRUE(u.CollocationConditionsHold(2, either));
    EXPECT_TRUE(u.CollocationConditionsHold(14, either));
    EXPECT_FALSE(u.CollocationConditionsHold(13, either));
}

// The context kind of every record of the sample file, for key words that
// take the different branches of each word class.
TEST_F(SampleCollocations, TheContextKindOfEveryRecord) {
    const struct {
        const char* Key;
        int Kind, Word;
        std::vector<int> Expected;
    } cases[] = {
        {"alto", PosAdjective, 5, {14, 23, 24, 8, 8, 8, 3, 3, 3}},
        {"alto", PosAdjective, 23, {14, 23, 24, 8, 8, 8, 1, 1, 1}}, // feature 75
        {"alto", PosAdjective, 15, {14, 23, 24, 8, 8, 8, 1, 1, 1}}, // group type 17
        {"casa", PosNoun, 8, {5, 5, 0, 10, 1, 9, 8, 8, 7, 7, 14, 6}},
        {"casa", PosNoun, 7, {5, 5, 0, 10, 1, 255, 8, 8, 7, 7, 14, 6}}, // "X" needs a head
        {"hablar", PosVerb, 2, {13, 13, 13, 13, 14, 18, 18, 1, 1, 2}},
        {"hablar", PosVerb, 20, {13, 13, 13, 13, 14, 18, 18, 4, 4, 1}}, // passive
        {"hablar", PosVerb, 14, {13, 13, 13, 13, 14, 18, 18, 17, 17, 2}},
        {"hablar", PosVerb, 5, {13, 13, 13, 13, 14, 18, 18, 17, 17, 3}}, // in a nominal group
        {"tomar", PosVerb, 2, {14}},
        {"venir", PosVerb, 2, {16, 16}},
        {"en", PosPreposition, 6, {15}},
        {"cada", PosModifier, 21, {255}},
        {"muy", PosAdverb, 1, {255}},
    };
    for (const auto& c : cases) {
        std::vector<TKolokacja> records = Records(Lit(c.Key, LangSpanish));
        std::vector<int> kinds;
        for (TKolokacja& record : records) kinds.push_back(u.CollocationContextKind(c.Word, c.Kind, record));
        EXPECT_EQ(kinds, c.Expected) << c.Key << " at " << c.Word;
    }

    // The head of a prepositional group loses the "X" of its copy only.
    std::vector<TKolokacja> records = Records("casa");
    ASSERT_EQ(records.size(), 12u);
    EXPECT_EQ(u.CollocationContextKind(8, PosNoun, records[5]), 9);
    EXPECT_EQ(records[5].Elements, std::vector<std::string>{"en"});
    EXPECT_EQ(Records("casa")[5].Elements, (std::vector<std::string>{"en", "X"}));

    // Family 1 of the source's codes (Polish participles) with "vi": 3.
    TCollocationText polish(LangPolish, LangSpanish);
    AddAnalysedWord(polish.Words(), "czytany", "czytać", PosVerb, 53);
    TKolokacja intransitive = ParsedCollocation(polish.Utterance(), "czytać_ vi = leer");
    EXPECT_EQ(polish.Utterance().CollocationContextKind(0, PosVerb, intransitive), 3);
}

TEST_F(SampleCollocations, TheFirstFittingRecordRestrictsTheWord) {
    // "casa" after "en": the record with "X"; the head stays the head.
    u.Word(7).SetFeature(183);
    u.ApplyCollocationsAt(8);
    EXPECT_TRUE(u.Word(8).HasFeature(185));
    EXPECT_EQ(u.Word(8).BaseTranslation(), "domostwo");
    EXPECT_TRUE(u.Word(8).HasFeature(183));
    EXPECT_FALSE(u.Word(7).HasFeature(183));

    // "año" in a plural group: the first record, without elements; the
    // second would fit too but is never tried.
    u.ApplyCollocationsAt(18);
    EXPECT_EQ(u.Word(18).BaseTranslation(), "lata");
    const TTransSlownikZnaczenia& senses = u.Word(18).Readings.Get(0).Entry.SubRecords.Get(0)->Meanings;
    for (int k = 0; k < senses.Count(); ++k) EXPECT_NE(senses.Get(k)->Text(), "rocznik");

    // An unknown word-class token ("x.") never applies.
    u.ApplyCollocationsAt(12);
    EXPECT_FALSE(u.Word(12).HasFeature(185));
    EXPECT_EQ(u.Word(12).BaseTranslation(), "pies");

    // A kind token of one dot is no kind either.
    TTransSlownikKolokacji& view = u.Dictionaries->CollocView1;
    view.File->Add(view.EncodeLine("zz_ . = t"));
    TCustomWypSlowo& dotted = u.Word(2);
    dotted.Lemma = "zz";
    AddParsedReading(dotted, "zz _##6 jeść *8");
    u.ApplyCollocationsAt(2);
    EXPECT_FALSE(dotted.HasFeature(185));
}

TEST_F(SampleCollocations, ASingularYearAndANumberedHomonym) {
    TCollocationText other;
    TCustomWypSlowa& words = other.Words();
    AddTestWord(words, Lit("año", LangSpanish));
    // "de1" is not a key; it is also looked for as "deX".
    TCustomWypSlowo& de = AddAnalysedWord(words, "de1", "", PosPreposition, 91);
    AddParsedReading(de, "de _##91 z *75");
    other.Utterance().ApplyCollocations();
    EXPECT_EQ(words.GetWord(0).BaseTranslation(), "rocznik");
    EXPECT_TRUE(de.HasFeature(185));
    EXPECT_EQ(de.BaseTranslation(), "od");
}

// The second head still has the "X" that the first one's search deleted;
// a word marked 112, 181 or 185 is not looked up.
TEST_F(SampleCollocations, EveryHeadAfterItsPrepositionSeesTheWholeRecord) {
    TCollocationText other;
    TCustomWypSlowa& words = other.Words();
    for (int k = 0; k < 5; ++k) {
        AddAnalysedWord(words, "en", "en", PosPreposition, 91);
        AddTestWord(words, "casa").SetFeature(183);
        AddTestGroup(words, 2 * k + 1, 2 * k + 1, 0, 4);
    }
    words.GetWord(5).SetFeature(112);
    words.GetWord(7).SetFeature(181);
    words.GetWord(9).SetFeature(185);
    other.Utterance().ApplyCollocations();
    const char* expected[] = {"domostwo", "domostwo", "dom", "dom", "dom"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(words.GetWord(2 * k + 1).BaseTranslation(), expected[k]) << k;
}

TEST_F(ConstructedUtterance, ApplyingWithoutAndWithElements) {
    // Without elements a record applies at once unless it has no context.
    const TKolokacja bare = ParsedCollocation(u, "k_ = t");
    EXPECT_TRUE(u.ApplyCollocation(4, bare, 6));
    EXPECT_FALSE(u.ApplyCollocation(4, bare, 255));
    EXPECT_FALSE(u.ApplyCollocation(4, bare, -1));

    // Kind 4 looks from the word after the key to the end of its cut
    // clause: the agent group of clause 2 is out of reach of "come".
    const TKolokacja agent = ParsedCollocation(u, "k_ GN = t");
    EXPECT_TRUE(u.ApplyCollocation(14, agent, 4));
    EXPECT_FALSE(u.ApplyCollocation(2, agent, 4));

    // Further elements follow the context word, group heads standing for
    // their groups: "come" + object + "en" + the place.
    EXPECT_TRUE(u.ApplyCollocation(2, ParsedCollocation(u, "k_ D ODOGNP casa = t"), 2));
    EXPECT_FALSE(u.ApplyCollocation(2, ParsedCollocation(u, "k_ D ODOGNP perro = t"), 2));
    // The next element is looked for past the context word's group, never
    // inside it; a word element after a context word before the key, after
    // the key.
    EXPECT_FALSE(u.ApplyCollocation(2, ParsedCollocation(u, "k_ W tres manzana = t"), 14));
    EXPECT_TRUE(u.ApplyCollocation(2, ParsedCollocation(u, "k_ Juan W manzana = t"), 0));
    // "+" is matched without moving on.
    EXPECT_TRUE(u.ApplyCollocation(6, ParsedCollocation(u, "k_ casa + GN = t"), 15));
    // An infinitive element: the next element follows the infinitive.
    EXPECT_TRUE(u.ApplyCollocation(12, ParsedCollocation(u, "k_ inf$ rico = t"), 13));
}

TEST_F(ConstructedUtterance, DamagedRecordsMatchNothing) {
    std::string many = "k_ W tres";
    for (int k = 0; k < 999; ++k) many += " GN";
    std::string words = "k_";
    for (int k = 0; k < 1000; ++k) words += " zz";
    const std::string lines[] = {
        "k_ X = t", "k_ de X = t", many + " = t", words + " = t", "k_ W: = t", "k_ $ = t", "k_ $999 = t",
        "k_ W = t",
    };
    for (const std::string& line : lines) {
        for (int i = 0; i < n; ++i)
            for (int kind : {PosNoun, PosVerb, PosAdjective, PosPreposition}) {
                TKolokacja record = ParsedCollocation(u, line);
                const int context = u.CollocationContextKind(i, kind, record);
                EXPECT_FALSE(record.Elements.empty() ? false : u.ApplyCollocation(i, record, context))
                    << line.substr(0, 20) << " at " << i << " kind " << kind;
            }
    }
}

TEST_F(SampleCollocations, TimePersonAndThingWords) {
    TCollocationText other;
    TCustomWypSlowa& words = other.Words();
    const struct {
        const char* Lemma;
        const char* Line;
        int Before;
        std::vector<int> Features;
    } cases[] = {
        {"ayer", "x _##1 wczoraj *0", -1, {218}},
        {"lunes", "x _##1 poniedziałek *1", -1, {218}}, // through the category "día$"
        {"juez", "x _##1 sędzia *0", -1, {155}},
        {"mesa", "x _##1 stół *1", -1, {156}},
        {"pueblo", "x _##1 miasteczko *3", -1, {156}},
        {"mujer", "x _##1 kobieta *2", -1, {}},
        {"gato", "x _##1 kot *10", -1, {}},
        {"dueño", "x _##1 właściciel *1", 155, {155}},
        {"objeto", "x _##1 obiekt *0", 156, {156}},
    };
    for (const auto& c : cases) {
        TCustomWypSlowo& w = AddAnalysedWord(words, "x", Lit(c.Lemma, LangSpanish), PosNoun, 1);
        w.Readings.Clear();
        AddParsedReading(w, Pl(c.Line));
        if (c.Before >= 0) w.SetFeature(c.Before);
    }
    other.Utterance().MarkTimePersonThing();
    for (int k = 0; k < words.WordCount(); ++k) {
        std::vector<int> features;
        for (int f : {155, 156, 218})
            if (words.GetWord(k).HasFeature(f)) features.push_back(f);
        EXPECT_EQ(features, cases[k].Features) << cases[k].Lemma;
    }

    // A Spanish target marks time words only.
    TTestDictionaries polishSpanish(LangPolish, LangSpanish, SampleDictionaryFolder());
    TCollocationText polish(LangPolish, LangSpanish);
    TCustomWypSlowo& time = AddAnalysedWord(polish.Words(), "wczoraj", "wczoraj", PosAdverb, 168);
    TCustomWypSlowo& thing = AddAnalysedWord(polish.Words(), "dom", "dom", PosNoun, 1);
    thing.Readings.Clear();
    AddParsedReading(thing, "dom _##1 casa *2");
    polish.Utterance().MarkTimePersonThing();
    EXPECT_TRUE(time.HasFeature(218));
    EXPECT_FALSE(thing.HasFeature(155) || thing.HasFeature(156) || thing.HasFeature(218));
}
