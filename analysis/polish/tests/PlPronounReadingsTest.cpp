// Russian possession and agents, the readings of "go", "niego" and "nim" by
// their group's cases, and the Russian "vse" and "godu".
#include <string>
#include <vector>

#include "analysis/polish/tests/PlHandBuilt.h"
#include "dictionaries/untGenXFunkcje.h"

using namespace pl_test;

namespace {

using TVyGuard = engine_test::TSettingGuard<TRelaxed<std::uint8_t>, std::uint8_t>;

// A Russian possessive sentence: "u" (a preposition), the possessor's group
// at 1, then the rest as given; groups: the verb (code 1..50) verbal, any
// other coded word nominal, uncoded words in none.
struct TPossession : THand {
    TPossession() : THand(LangRussian, LangPolish) {}
    void Make(const std::vector<std::pair<const char*, int>>& words, const std::vector<const char*>& cases) {
        Build(words);
        W(0).WordClass = PosPreposition;
        size_t next = 0;
        for (int i = 1; i < Words().WordCount(); ++i) {
            const int code = W(i).PosCode;
            if (code <= 0) continue;
            const bool verb = code <= 50;
            Group(i, i, verb ? 1 : 0, verb ? 1 : 6, verb ? "" : cases[next++]);
        }
    }
};

} // namespace

TEST(PolishPronounReadings, RussianPossessionBecomesMiec) {
    struct TCase {
        std::vector<std::pair<const char*, int>> Words;
        std::vector<const char*> Cases; // of the nominal groups in order
        int Vy;                         // RuPlZaimekVy
        const char* After;              // texts after the possessor's group
        int Negation;                   // the word that takes the form of "mieć", -1 none
        const char* Suffix;
        int ThingCase; // target case of the possessed group
    };
    const std::vector<TCase> cases = {
        {{{"u", 0}, {"menâ", 160}, {"kniga", 181}}, {"2", "1"}, 0, "mam", -1, "", 4},
        {{{"u", 0}, {"nas", 160}, {"net", 0}, {"vremeni", 197}}, {"2", "2"}, 0, "", 2, "mamy", 2},
        {{{"u", 0}, {"tebâ", 160}, {"ne", 0}, {"vremeni", 197}}, {"2", "2"}, 0, "", -1, "", 0}, // "ne" needs "byt'"
        {{{"u", 0}, {"vas", 160}, {"kniga", 181}}, {"2", "1"}, 0, "macie", -1, "", 4},
        {{{"u", 0}, {"vas", 160}, {"kniga", 181}}, {"2", "1"}, 2, "ma", -1, "", 4},  // "vy" as "Pan"
        {{{"u", 0}, {"vas", 160}, {"kniga", 181}}, {"2", "1"}, 6, "mają", -1, "", 4}, // as "Państwo"
        {{{"u", 0}, {"nih", 160}, {"kniga", 181}}, {"2", "1"}, 0, "mają", -1, "", 4},
        {{{"u", 0}, {"brata", 197}, {"kniga", 181}}, {"2", "1"}, 0, "ma", -1, "", 4},
        // Anything after the possessed group leaves the sentence alone.
        {{{"u", 0}, {"menâ", 160}, {"kniga", 181}, {"zdes'", 0}}, {"2", "1"}, 0, "", -1, "", 0},
        // The possessed thing must be a nominative.
        {{{"u", 0}, {"menâ", 160}, {"knigu", 222}}, {"2", "4"}, 0, "", -1, "", 0},
    };
    for (const TCase& c : cases) {
        TVyGuard vy(Settings().RuPlZaimekVy, static_cast<std::uint8_t>(c.Vy));
        TPossession t;
        t.Make(c.Words, c.Cases);
        SCOPED_TRACE(t.Texts() + " vy=" + std::to_string(c.Vy));
        t.U().ResolveRussianPossession();
        const int thing = t.Words().WordCount() - (std::string(c.Words.back().first) == "zdes'" ? 2 : 1);
        const bool changed = c.ThingCase != 0;
        EXPECT_EQ(t.W(0).OutputOn == 0, changed);
        const std::vector<std::string> after = *c.After ? std::vector<std::string>{Pl(c.After)}
                                                         : std::vector<std::string>{};
        EXPECT_EQ(t.G(1).AfterTexts, after);
        if (c.Negation >= 0) {
            EXPECT_EQ(t.W(c.Negation).SuffixList, std::vector<std::string>{Pl(c.Suffix)});
        }
        EXPECT_EQ(t.G(thing).TargetCase, c.ThingCase);
        EXPECT_EQ(t.G(1).Type, changed ? 10 : 6);
        EXPECT_EQ(t.G(thing).Type, changed ? 11 : 6);
    }
}

// With "est'" the verb itself becomes "mieć" of the possessor's person.
TEST(PolishPronounReadings, RussianPossessionWithByt) {
    for (const int form : {2, 1}) {
        TPossession t;
        t.Make({{"u", 0}, {"nego", 160}, {"est'", 4}, {"dom", 181}}, {"2", "1"});
        t.W(2).Lemma = "byt'";
        t.G(2).VerbForm = form;
        t.U().ResolveRussianPossession();
        const bool present = form == 2;
        EXPECT_EQ(t.W(0).OutputOn == 0, present) << form;
        EXPECT_EQ(t.G(2).TargetPersonNumber, present ? 3 : 0);
        EXPECT_TRUE(t.G(1).AfterTexts.empty());
        EXPECT_EQ(t.G(3).TargetCase, present ? 4 : 0);
    }
}

TEST(PolishPronounReadings, RussianAgentAfterAPassiveParticiple) {
    struct TCase {
        std::vector<std::pair<const char*, int>> Words;
        int Agent; // -1: none
    };
    const std::vector<TCase> cases = {
        {{{"kniga", 181}, {"napisana", 71}, {"im", 160}}, 2},
        {{{"kniga", 181}, {"napisana", 71}, {"bystro", 0}, {"avtorom", 224}}, 3}, // past the adverb
        {{{"kniga", 181}, {"čitaet", 4}, {"avtorom", 224}}, -1},                   // no participle
    };
    for (const TCase& c : cases) {
        THand t(LangRussian, LangPolish);
        t.Build(c.Words);
        t.Group(0, 1, 0, 6, "1");
        if (c.Words[2].second == 0) t.W(2).WordClass = PosAdverb;
        const int last = t.Words().WordCount() - 1;
        t.Group(last, last, 0, 0, "5");
        SCOPED_TRACE(t.Texts());
        t.U().ResolveRussianAgents();
        const TCustomWypGrupa& g = t.G(last);
        EXPECT_EQ(g.BeforeTexts, c.Agent >= 0 ? std::vector<std::string>{"przez"} : std::vector<std::string>{});
        EXPECT_EQ(g.TargetCase, c.Agent >= 0 ? 4 : 0);
        EXPECT_EQ(t.W(last).HasFeature(211), c.Agent >= 0);
    }
}

// "odin iz" before a group whose gender the numeral's record knows.
TEST(PolishPronounReadings, RussianOneOf) {
    for (const int gender : {0, 3}) {
        THand t(LangRussian, LangPolish);
        t.Build({{"odin", 151}, {"iz", 0}, {"druzej", 197}});
        t.Group(0, 0, 0, 6, "1");
        t.Group(2, 2, 0, 0, "B").Gender = gender;
        t.W(0).GenderCase.SetCases(0, "14");
        t.U().ResolveRussianAgents();
        EXPECT_EQ(t.G(0).HasFeature(21), gender == 0) << gender;
    }
}

TEST(PolishPronounReadings, PronounReadingsByCase) {
    struct TCase {
        const char* Word;
        const char* Cases;
        std::vector<const char*> Lemmas;
        const char* Kept; // joined by "|"
    };
    const std::vector<TCase> cases = {
        {"go", "4", {"on", "ono", "iść"}, "on"},
        {"go", "24", {"on", "ono"}, "on|ono"},
        {"niego", "6", {"ono", "on"}, "on"},
        {"nim", "C", {"on", "ono", "oni", "one"}, "oni|one"}, // after a preposition with "C"
        {"nim", "56", {"on", "ono", "oni", "one"}, "on|ono"},
        {"nim", "5C", {"on", "oni"}, "on|oni"},
        {"jego", "4", {"on", "jego3"}, "on|jego3"}, // other words are left alone
    };
    for (const TCase& c : cases) {
        THand t;
        t.Build({{"dla", 0}, {c.Word, 160}});
        t.Group(1, 1, 0, 0, c.Cases);
        TWypSlowoPl& w = t.W(1);
        w.Readings.Clear();
        for (const char* lemma : c.Lemmas) engine_test::AddTestReading(w, lemma, 160);
        t.U().FilterPronounReadings();
        std::string kept;
        for (int r = 0; r < w.Readings.Count(); ++r) kept += (r ? "|" : "") + w.Readings.Get(r).Lemma;
        EXPECT_EQ(kept, c.Kept) << c.Word << " " << c.Cases;
    }
}

namespace {

// Word i gets the reading of the dictionary line, its class the line's.
void GiveReading(THand& t, int i, const std::string& line) {
    TWypSlowoPl& w = t.W(i);
    w.Readings.Clear();
    const TZnaczenie& r = engine_test::AddParsedReading(w, line);
    w.SelectionClass = GrammarCodeToPos(r.Entry.SubRecords.Get(0)->Code, t.U().SourceLang, false);
}

} // namespace

// A lone "vse" is "wszystko", a plural one stays "wszyscy".
TEST(PolishPronounReadings, RussianVseAndGodu) {
    for (const int number : {1, 2}) {
        THand t(LangRussian, LangPolish);
        t.Build({{"vsë", 160}, {"v", 0}, {"prošlom", 0}, {"godu", 198}});
        t.Group(0, 0, 0, 6, "1").Number = number;
        t.Group(3, 3, 0, 0, "6");
        GiveReading(t, 0, Pl("vsë _##51 wszyscy *40"));
        t.U().ResolveRussianVse();
        EXPECT_EQ(t.W(0).HasFeature(185), number == 1);
        EXPECT_EQ(t.W(0).BaseTranslation(), number == 1 ? "wszystko" : "wszyscy");
        EXPECT_EQ(t.W(3).TargetCase, 6);
    }
}
