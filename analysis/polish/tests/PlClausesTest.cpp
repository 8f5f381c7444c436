#include <string>
#include <vector>

#include "analysis/polish/tests/PlStepRun.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

// A numeral joins the group it counts; a numeral group before "temu" is a
// date.
TEST(PolishNumeralGroups, NumeralsJoinWhatTheyCount) {
    TPlRun r;
    r.Through({"pięć", "domów"}, "ResolveNumeralGroups");
    const TCustomWypGrupa& g = r.G(0);
    EXPECT_EQ(g.Last, 1);
    EXPECT_EQ(g.Cases, "AD");
    EXPECT_EQ(g.Number, 2);
    EXPECT_TRUE(g.HasFeature(8));
    EXPECT_EQ(r.U().GroupHeadIndex(0), 1);

    TPlRun ago;
    ago.Through({"dwa", "lata", "temu"}, "MarkAgoPhrases");
    EXPECT_EQ(ago.G(0).Type, 50);
    TPlRun plain;
    plain.Through({"dwa", "lata"}, "MarkAgoPhrases");
    EXPECT_EQ(plain.G(0).Type, 0);
}

// The substance after a measure word is marked for a German target only.
TEST(PolishNumeralGroups, MeasuresForAGermanTarget) {
    for (const TLanguageId target : {LangGerman, LangSpanish}) {
        TPlRun r(LangPolish, target);
        r.Through({"kilogram", "cukru"}, "InitCodeSets");
        TWypSlowaPl& words = r.U().Words();
        words.GetGroup(words.AddGroup(0, 0));
        words.GetGroup(words.AddGroup(1, 0)).Cases = "2";
        r.W(0).Lemma = "kilogram";
        r.U().ResolveMeasureGroups();
        const TCustomWypGrupa& g = r.G(1);
        const bool german = target == LangGerman;
        EXPECT_EQ(g.Type, german ? 20 : 0);
        EXPECT_EQ(g.Cases, german ? "1" : "2");
        EXPECT_EQ(g.TargetCase, german ? 1 : 0);
        EXPECT_EQ(g.HasFeature(15), german);
    }
}

// An adjective and a noun that the dictionary holds as one entry become one
// word, whatever their case; words of two groups never join.
TEST(PolishCompounds, AdjectiveAndNounBecomeOneWord) {
    struct TCase {
        std::vector<const char*> Tokens;
        const char* Texts; // the word texts afterwards, "|" between words (UTF-8)
        const char* Lemma; // of the joined word
    };
    const std::vector<TCase> cases = {
        {{"czerwoną", "kartkę"}, "czerwoną kartkę", "czerwona kartka"},
        // Found only as the plural phrase.
        {{"białe", "kartki"}, "białe kartki", "białe kartki"},
        {{"Morze", "Czerwone"}, "Morze Czerwone", "Morze Czerwone"},
        // A phrase whose entry is no adjective-noun compound.
        {{"biały", "dom"}, "biały|dom", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Texts);
        TPlRun r;
        r.Through(c.Tokens, "JoinAdjectiveNounCompounds");
        EXPECT_EQ(r.Text.Texts(), Pl(c.Texts));
        if (*c.Lemma) {
            EXPECT_EQ(r.W(0).Lemma, Pl(c.Lemma));
        }
    }
    TPlRun capital;
    capital.Through({"Morze", "Czerwone"}, "JoinAdjectiveNounCompounds");
    EXPECT_TRUE(capital.W(0).CapitalInitial || capital.W(0).EachWordCapital);

    TPlRun apart;
    apart.Through({"czerwoną", ",", "kartkę"}, "JoinAdjectiveNounCompounds");
    EXPECT_EQ(apart.Text.Texts(), Pl("czerwoną|,|kartkę"));
}

// Clause starts: the comma before a conjunction or a relative word, the
// coordinator between two verbs, and the group before a second verb; an
// unknown word after a group is a name in apposition.
TEST(PolishClauses, ClauseStarts) {
    struct TCase {
        std::vector<const char*> Tokens;
        std::vector<int> Starts;
    };
    const std::vector<TCase> cases = {
        {{"Wiem", ",", "że", "przyjdzie"}, {0, 1}},
        {{"dom", ",", "w", "którym", "mieszkam"}, {0, 1}},
        {{"Przyszedł", "i", "zobaczył"}, {0, 1}},
        {{"Jan", "czyta", "Jan", "czyta"}, {0, 2}},
        {{"Jan", "czyta", "książkę"}, {0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tokens[1]);
        TPlRun r;
        r.Through(c.Tokens, "MarkClauseStarts");
        std::vector<int> starts;
        for (int k = 0; k < r.U().Words().WordCount(); ++k)
            if (r.W(k).HasFeature(pl::FClauseStart)) starts.push_back(k);
        EXPECT_EQ(starts, c.Starts);
    }
    TPlRun name;
    name.Through({"dom", "Kowalski"}, "SetGroupTypesByPosition");
    EXPECT_EQ(name.G(1).Type, 19);
}

// A preposition narrows the case of its group to the cases it governs and
// the noun takes the reading of that case; "za" before an adjective is
// "too" and is left alone.
TEST(PolishClauses, PrepositionGovernment) {
    TPlRun r;
    r.Through({"w", "stanie"}, "ApplyPrepositionGovernment");
    EXPECT_EQ(r.W(0).Text, "w1");
    EXPECT_EQ(r.G(1).Cases, "6");

    // "za" before an adjective is "too": its group keeps its letters.
    for (const bool noun : {true, false}) {
        TPlRun za;
        za.Through({"za", noun ? "dom" : "duży"}, "SetGroupTypesByPosition");
        const std::string before = za.G(1).Cases;
        za.U().ApplyPrepositionGovernment();
        EXPECT_EQ(za.G(1).Cases, noun ? "4" : before) << za.W(0).Text;
    }

    // The noun's first reading has no locative: the first that has one is
    // taken unless it is disfavoured.
    for (const char priority : {'2', '1'}) {
        TPlRun hand;
        hand.Through({"w", "stanie"}, "SetGroupTypesByPosition");
        TWypSlowoPl& noun = hand.W(1);
        ASSERT_EQ(noun.Readings.Count(), 3);
        noun.Readings.Get(0).CaseLetters = "2";
        noun.Readings.Get(0).Priority = '2';
        noun.Readings.Get(1).CaseLetters = "";
        noun.Readings.Get(2).CaseLetters = "6F";
        noun.Readings.Get(2).Priority = priority;
        const std::string first = noun.Readings.Get(0).Lemma;
        const std::string fitting = noun.Readings.Get(2).Lemma;
        hand.G(1).Cases = "26F";
        hand.U().ApplyPrepositionGovernment();
        EXPECT_EQ(hand.G(1).Cases, "6F");
        EXPECT_EQ(noun.Lemma, priority == '2' ? fitting : first);
        EXPECT_EQ(noun.Readings.Get(0).CaseLetters, priority == '2' ? "6F" : "2");
    }
}

// Russian numerals: a paucal numeral ("dva", "22") takes a genitive
// singular noun into its group; another numeral only a genitive plural.
TEST(PolishNumeralGroups, RussianNumerals) {
    struct TCase {
        const char* Numeral;
        const char* NounCases;
        bool Joined;
    };
    const std::vector<TCase> cases = {
        {"dva", "2", true}, {"22", "2", true}, {"12", "2", false}, {"12", "B", true}, {"5", "B", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Numeral) + " " + c.NounCases);
        TPlRun r(LangRussian, LangSpanish);
        r.Through({c.Numeral, "stola"}, "InitCodeSets");
        TWypSlowaPl& words = r.U().Words();
        words.AddGroup(0, 0);
        words.GetGroup(words.AddGroup(1, 0)).Cases = c.NounCases;
        r.W(1).PosCode = 197;
        if (std::string(c.Numeral) == "dva") r.W(0).PosCode = 151;
        r.U().ResolveNumeralGroups();
        EXPECT_EQ(r.G(0).Last, c.Joined ? 1 : 0);
        EXPECT_EQ(r.G(0).HasFeature(8), c.Joined);
    }
}
