// Collocations of Polish source text: the fixture's records applied to
// sentences analysed up to the collocation step, the record tags and
// context kinds, and the records that must not apply.
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/polish/tests/PlStepRun.h"
#include "analysis/polish/untFeaturesPl.h"
#include "dictionaries/untZestawSlownikow.h"
#include "engine/tests/CollocationFixture.h"
#include "morphology/tests/HunspellCheck.h"

using namespace pl_test;
using engine_test::ParsedCollocation;

namespace {

// The sentence analysed up to the collocation step and then through it.
struct TCollocationRun : TPlRun {
    explicit TCollocationRun(const std::vector<const char*>& tokens) { Through(tokens, "ApplyCollocationsPl"); }
    std::string Translation(int i) { return W(i).BaseTranslation(false); }
};

// A record of the key "k" with the rest of a collocation line.
TKolokacja Record(TWypowiedzeniePl& u, const std::string& rest) { return ParsedCollocation(u, Pl("k_ " + rest)); }

} // namespace

// Every record of the fixture in a sentence that it fits: the word's
// translation becomes the record's; where two records fit, the first.
// Where none fits the dictionary's translation stays.
TEST(PolishCollocations, FixtureRecordsInSentences) {
    struct TCase {
        std::vector<const char*> Tokens;
        int Word;
        const char* Spanish;
        bool Restricted = true;
    };
    const std::vector<TCase> cases = {
        {{"Jan", "zrobił", "zdjęcie"}, 1, "sacar"},       // the first of two "vt" records
        {{"Jan", "zrobił", "kawę"}, 1, "hacer"},          // the general one
        {{"Jan", "pije"}, 1, "beber"},                    // "vi": no object
        {{"Jan", "pije", "kawę"}, 1, "tomar"},            // "vi" fails, "vt" holds
        {{"mocna", "kawa"}, 0, "cargado"},                // "a.", the noun of its group
        {{"Jan", "gra", "na", "gitarze"}, 1, "tocar"},    // "na6": "na" with a locative
        {{"ufam", "Janowi"}, 0, "confiar en"},            // "c3": a dative group
        {{"dzban", "jest", "pełny", "wody"}, 2, "lleno"}, // "$2": a genitive group
        {{"na", "stronie"}, 1, "página"},                 // "na X": the preposition of its group
        {{"za", "godzinę"}, 0, "dentro de"},              // "p.", of the homonym "za3"
        {{"Jan", "gra"}, 1, "jugar", false},              // no "na" with a locative
        {{"mocny", "dom"}, 0, "fuerte", false},           // another noun
        {{"ufam"}, 0, "confiar", false},                  // no dative group
        {{"Jan", "czyta", "stronie"}, 2, "lado", false},  // "X": no preposition before the group
    };
    for (const TCase& c : cases) {
        TCollocationRun r(c.Tokens);
        SCOPED_TRACE(r.Text.Texts());
        EXPECT_EQ(r.Translation(c.Word), Pl(c.Spanish));
        EXPECT_EQ(r.W(c.Word).HasFeature(185), c.Restricted);
    }
}

// A word an earlier rule restricted, or one of the other marks that end
// the look-up, keeps its translation.
TEST(PolishCollocations, MarkedWordsAreNotLookedUp) {
    for (const int mark : {185, 112, 181}) {
        TPlRun r;
        r.Through({"Jan", "zrobił", "zdjęcie"}, "InsertImpliedSubjects");
        r.W(1).SetFeature(mark);
        r.U().ApplyCollocationsPl();
        EXPECT_EQ(r.W(1).BaseTranslation(false), "hacer") << mark;
    }
}

// An adjective record applies to a word of another class only when it has
// feature 6 (a participle used as an adjective).
TEST(PolishCollocations, AdjectiveRecordsAndOtherClasses) {
    for (const bool adjectival : {false, true}) {
        TPlRun r;
        r.Through({"mocna", "kawa"}, "InsertImpliedSubjects");
        r.W(0).WordClass = PosVerb;
        if (adjectival) r.W(0).SetFeature(6);
        r.U().ApplyCollocationsPl();
        EXPECT_EQ(r.W(0).HasFeature(185), adjectival);
    }
}

// The tags of a record against the words of "Jan nie pije kawę?".
TEST(PolishCollocations, Tags) {
    TCollocationRun r({"Jan", "nie", "pije", "kawę"});
    TWypowiedzeniePl& u = r.U();
    r.Text.Words().GetPrzedPo(3).After = "?";
    r.W(2).Negation = 1;
    struct TCase {
        const char* Tags;
        int Word;
        bool Holds;
    };
    const std::vector<TCase> cases = {
        {"vt", 2, true},  {"vi", 2, false}, {"vi vt", 2, false}, {"VS", 0, true},       {"VS", 3, false},
        {"VO", 3, true},  {"VO", 0, false}, {"{sing}", 0, true}, {"{plur}", 0, false},   {"{question}", 2, true},
        {"{AT}", 0, true}, {"{be}", 0, false},
        {"{pass}", 2, false}, {"vr", 2, false}, {"Praed", 3, false}, {"", 3, true},
        {"{neg}", 2, true}, {"{neg}", 0, false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(u.CollocationTagsHold(c.Word, Record(u, std::string(c.Tags) + " = t")), c.Holds)
            << c.Tags << " at " << c.Word;
    // Without an object in its clause a verb is intransitive.
    TCollocationRun alone({"Jan", "pije"});
    EXPECT_TRUE(alone.U().CollocationTagsHold(1, Record(alone.U(), "vi = t")));
    EXPECT_FALSE(alone.U().CollocationTagsHold(1, Record(alone.U(), "vt = t")));
}

// The context kind of records for the words of "Jan gra na gitarze".
TEST(PolishCollocations, ContextKinds) {
    TCollocationRun r({"Jan", "gra", "na", "gitarze"});
    TWypowiedzeniePl& u = r.U();
    struct TCase {
        const char* Rest;
        int Class;
        int Word;
        int Kind;
    };
    const std::vector<TCase> cases = {
        // A case element gives 16 whatever the class.
        {"$2", PosVerb, 1, 16},
        {"c3", PosNoun, 3, 16},
        {"a. $2", PosAdjective, 3, 16},
        {"AF c3", PosVerb, 1, 14},
        // A preposition, with or without its case.
        {"na6", PosVerb, 1, 18},
        {"na", PosAdjective, 3, 8},
        {"na6", PosNoun, 3, 8},
        {"kawa + P", PosNoun, 3, 8},
        {"W:duży", PosNoun, 3, 14},
        {"W:duży", PosVerb, 1, 14},
        {"inf$", PosVerb, 1, 13},
        {"kawa", PosNoun, 3, 6},
        {"sb's", PosNoun, 3, 7},
        {"VS kawa", PosNoun, 3, 5},
        {"ZS kawa", PosNoun, 3, 0},
        {"SA kawa", PosNoun, 3, 10},
        {"Praed kawa", PosNoun, 3, 1},
        // Verbs: with "vi" or "S", and without.
        {"vi kawa", PosVerb, 1, 1},
        {"S kawa", PosVerb, 1, 1},
        {"kawa", PosVerb, 1, 2},
        {"VO kawa", PosAdjective, 3, 5},
        {"kawa", PosAdjective, 3, 3},
        {"kawa", PosPreposition, 2, 15},
        {"kawa", PosAdverb, 2, -1},
    };
    for (const TCase& c : cases) {
        TKolokacja record = Record(u, std::string(c.Rest) + " = t");
        EXPECT_EQ(u.CollocationContextKindPl(c.Word, c.Class, record), c.Kind) << c.Rest << " at " << c.Word;
    }
}

// "na X": the head of a prepositional group loses the "X" and is matched by
// its preposition; any other word has no context for it.
TEST(PolishCollocations, PrepositionAndXOnlyForAGroupHead) {
    TCollocationRun r({"na", "stronie"});
    TWypowiedzeniePl& u = r.U();
    TKolokacja head = Record(u, "s. na X = t");
    ASSERT_TRUE(r.W(1).HasFeature(pl::FGroupHead));
    EXPECT_EQ(u.CollocationContextKindPl(1, PosNoun, head), 9);
    EXPECT_EQ(head.Elements, std::vector<std::string>{"na"});
    r.W(1).ClearFeature(pl::FGroupHead);
    TKolokacja other = Record(u, "s. na X = t");
    EXPECT_EQ(u.CollocationContextKindPl(1, PosNoun, other), -1);
    EXPECT_EQ(other.Elements.size(), 2u);
    EXPECT_FALSE(u.ApplyCollocationPl(1, other, -1));
}

// The verb kinds follow the copula mark and the participle codes.
TEST(PolishCollocations, VerbKindsOfParticiples) {
    TCollocationRun r({"Jan", "gra"});
    TWypowiedzeniePl& u = r.U();
    struct TCase {
        int Mark, Code;
        int WithVi, Without;
    };
    const std::vector<TCase> cases = {
        {0, 4, 1, 2},   // a finite verb
        {2, 66, 4, 1},  // joined with "być": passive
        {4, 66, 4, 1},  // joined with "zostać"
        {0, 66, 17, 3}, // a passive participle alone
        {0, 55, 3, 2},  // an active participle
    };
    for (const TCase& c : cases) {
        pl::CopulaMark(r.W(1)) = c.Mark;
        r.W(1).PosCode = c.Code;
        TKolokacja vi = Record(u, "vi = t");
        TKolokacja plain = Record(u, "= t");
        EXPECT_EQ(u.CollocationContextKindPl(1, PosVerb, vi), c.WithVi) << c.Mark << "/" << c.Code;
        EXPECT_EQ(u.CollocationContextKindPl(1, PosVerb, plain), c.Without) << c.Mark << "/" << c.Code;
    }
}

// The context condition of the kinds the Polish rules answer themselves.
TEST(PolishCollocations, ContextConditions) {
    // 0 Jan (subject) 1 pije 2 mocną 3 kawę (object)
    TCollocationRun r({"Jan", "pije", "mocną", "kawę"});
    TWypowiedzeniePl& u = r.U();
    SCOPED_TRACE(r.Text.Texts());
    EXPECT_TRUE(u.CollocationContextHolds(1, 3, 2, "kawa")) << "an object group's head";
    EXPECT_FALSE(u.CollocationContextHolds(1, 0, 2, "Jan")) << "the subject";
    EXPECT_TRUE(u.CollocationContextHolds(3, 2, 11, "mocny")) << "an adjective of the group";
    EXPECT_FALSE(u.CollocationContextHolds(3, 0, 11, "Jan"));
    EXPECT_TRUE(u.CollocationContextHolds(2, 3, 6, "kawa")) << "a noun of the group";
    EXPECT_FALSE(u.CollocationContextHolds(2, 1, 6, "pić"));
    EXPECT_FALSE(u.CollocationContextHolds(1, 3, 19, "kawa")) << "no kinds above 18";
    EXPECT_FALSE(u.CollocationContextHolds(1, 9, 0, "kawa")) << "a word outside the utterance";
}

// The fixture holds the records the step reads: every word class it
// applies, the tags and elements of the tests, and a main-dictionary entry
// for every key; the Polish and Spanish words are spelled right.
TEST(PolishCollocations, FixtureHoldsTheRecords) {
    TPlText t;
    TTransSlownikKolokacji& view = t.U().Dictionaries->CollocView1;
    std::set<std::string> classes;
    std::set<std::string> tagsAndElements;
    for (const char* key : {"zrobić", "pić", "grać", "ufać", "mocny", "pełny", "strona", "za3", "duży"}) {
        int index = 0;
        ASSERT_TRUE(view.FindWord(Pl(key), index)) << key;
        for (int k = 0; k < view.Found.Count(); ++k) {
            const TKolokacja& record = *view.Found.Get(k);
            classes.insert(record.WordClass);
            tagsAndElements.insert(record.Conditions);
            for (const std::string& e : record.Elements) tagsAndElements.insert(e);
        }
        TPlText entry;
        entry.Add({"x"});
        EXPECT_TRUE(entry.U().ReLookUpWord(0, Pl(key), 0)) << key << " has no main-dictionary entry";
    }
    EXPECT_EQ(classes, (std::set<std::string>{"v.", "a.", "s.", "p."}));
    for (const char* wanted : {"<vt>", "<vi>", "$2", "c3", "X", "na6", "<AF>"})
        EXPECT_EQ(tagsAndElements.count(wanted), 1u) << wanted;

    const std::string hunspell = FindProgram("hunspell");
    if (hunspell.empty() || !HaveHunspellDictionary("es_ES") || !HaveHunspellDictionary("pl_PL"))
        GTEST_SKIP() << "hunspell with es_ES and pl_PL is missing (scripts/setup.sh installs them)";
    std::ifstream in(std::string(VERTANIX_TEST_DATA) + "/translation/polesp2.skl.txt");
    ASSERT_TRUE(in) << "cannot read the fixture source";
    std::set<std::string> polish;
    std::set<std::string> spanish;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t equals = line.find(" = {{es}}");
        ASSERT_NE(equals, std::string::npos) << line;
        polish.insert(line.substr(0, line.find('_')));
        std::istringstream pattern(line.substr(line.find("{{pl}}") + 6, equals - line.find("{{pl}}") - 6));
        for (std::string w; pattern >> w;) {
            std::istringstream words(w);
            for (std::string item; std::getline(words, item, ',');)
                if (item.size() > 2 && item.find_first_of("$.{}:+0123456789") == std::string::npos &&
                    item != "vt" && item != "vi")
                    polish.insert(item);
        }
        std::istringstream rest(line.substr(equals + 9));
        for (std::string w; rest >> w;)
            if (w[0] != '*' && w[0] != '$') spanish.insert(w);
    }
    EXPECT_EQ(HunspellRejects(hunspell, "pl_PL", polish), std::set<std::string>());
    EXPECT_EQ(HunspellRejects(hunspell, "es_ES", spanish), std::set<std::string>());
}

namespace {

// An utterance in which the element "inf$" matches the word Infinitive
// alone, whatever the words' codes say.
class TInfinitiveUtterance : public TWypowiedzeniePl {
  public:
    using TWypowiedzeniePl::TWypowiedzeniePl;
    bool MatchPatternElement(int i, std::string_view element) override {
        return element == "inf$" ? i == Infinitive : TWypowiedzeniePl::MatchPatternElement(i, element);
    }
    static inline int Infinitive = -1;
};

// The utterances of Polish text are of that class while it lives.
struct TInfinitiveClass {
    TInfinitiveClass() {
        EnsurePolishSetUp();
        RegisterUtteranceClass(LangPolish, [](TWypowiedzenia& owner) -> std::unique_ptr<TCustomWypowiedzenie> {
            return std::make_unique<TInfinitiveUtterance>(owner);
        });
    }
    ~TInfinitiveClass() { RegisterPolishAnalysis(); }
};

} // namespace

// After an "inf$" element the next element is sought after the infinitive.
TEST(PolishCollocations, AfterAnInfinitiveTheWordAfterIt) {
    TInfinitiveClass infinitives;
    TPlRun r;
    r.Through({"Jan", "pije", "czytać", "kawa"}, "InsertImpliedSubjects");
    TWypowiedzeniePl& u = r.U();
    TInfinitiveUtterance::Infinitive = 2;
    EXPECT_TRUE(u.ApplyCollocationPl(1, Record(u, "inf$ kawa = t"), 13));
    EXPECT_EQ(r.W(1).BaseTranslation(false), "t");
    EXPECT_FALSE(u.ApplyCollocationPl(1, Record(u, "inf$ dom = t"), 13));
    TInfinitiveUtterance::Infinitive = -1;
    EXPECT_FALSE(u.ApplyCollocationPl(1, Record(u, "inf$ kawa = t"), 13));
}

// A collocation's translation keeps the government it names: the genitive
// after "pełny" takes "de" by it.
TEST(PolishCollocations, TranslationWithItsGovernment) {
    TPlRun r;
    r.Through({"pełny", "wody"}, "ApplyGovernment");
    EXPECT_TRUE(r.W(0).HasFeature(185));
    EXPECT_EQ(r.W(0).BaseTranslation(false), "lleno");
    const TCustomWypGrupa& g = r.G(1);
    EXPECT_EQ(g.BeforeTexts.empty() ? std::string() : g.BeforeTexts.front(), "de");
}
