// The function words ("nie", "tak", "je", "czy", "który", "jaki", "jak",
// "wolno", "im … tym" …), the verbs a negation belongs to with the groups
// they govern, and "to" and "ci": whole sentences through the splitter and
// the driver, stopped right after the step under test.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/polish/tests/PlGroupsBuilt.h"
#include "analysis/polish/tests/PlHandBuilt.h"
#include "analysis/polish/tests/PlStepRun.h"
#include "analysis/polish/tests/PlTranslate.h"
#include "analysis/polish/untFeaturesPl.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untCodePages.h"

using namespace pl_test;

namespace {

// One sentence split as the worker splits it and analysed up to a step.
struct TSentence {
    TSentence(const char* utf8, const std::string& step, TLanguageId target = LangSpanish)
        : Text((EnsurePolishSetUp(), &Worker), LangPolish, target) {
        const std::string sentence = Pl(utf8);
        EXPECT_TRUE(Text.Split(sentence, AnsiToWideLang(sentence, LangPolish), TSentenceStart::Yes, 0, "", "",
                               TBilingual::No));
        EXPECT_EQ(Text.Count(), 1) << utf8;
        U().StepObserver = [this, step](std::string_view name) {
            if (name == step) Worker.Terminate();
        };
        U().Analyse(0);
    }
    TWypowiedzeniePl& U() { return static_cast<TWypowiedzeniePl&>(*Text.Get(0)); }
    TWypSlowoPl& W(int i) { return U().WordPl(i); }

    TPlRun::TIdle Worker;
    TWypowiedzenia Text;
};

struct TKeyCase {
    const char* Sentence;
    int Word;
    const char* Key; // the word's lemma after the step
};

void ExpectKeys(const std::vector<TKeyCase>& cases, const std::string& step) {
    for (const TKeyCase& c : cases) {
        TSentence s(c.Sentence, step);
        EXPECT_EQ(s.W(c.Word).Lemma, Pl(c.Key)) << c.Sentence;
    }
}

} // namespace

TEST(PolishFunctionWords, NieByWhatItNegates) {
    ExpectKeys({
                   {"Nie.", 0, "nie6"},             // an answer on its own
                   {"Nie, dziękuję.", 0, "nie6"},
                   {"A nie.", 1, "nie6"},           // after an opener
                   {"nie idę", 0, "nie1"},          // a verb's negation
                   {"Nie wiem.", 0, "nie1"},
                   {"nikt nie przyszedł", 1, "nie2"}, // beside a negative word
                   {"nie idę nikt", 0, "nie2"},     // the negative word after the verb
                   {"na nie", 1, "nie3"},           // the pronoun after a preposition
                   {"nie dom", 0, "nie4"},          // the negation of another word
               },
               "ResolveFunctionWords");
    TSentence pronoun("na nie", "ResolveFunctionWords");
    EXPECT_EQ(pronoun.W(1).WordClass, PosPronoun);
}

TEST(PolishFunctionWords, HomonymsOfTheOtherFunctionWords) {
    ExpectKeys({
                   {"Tak.", 0, "tak1"},
                   {"tak dobry dom", 0, "tak2"},
                   {"widzę je", 1, "je1"},             // after a verb: the pronoun
                   {"je dom", 0, "je2"},               // neither: the verb "come"
                   {"Wiem, czy przyjdzie.", 2, "czy2"}, // whether
                   {"kawa czy herbata", 1, "czy3"},     // or, between two nouns
                   {"Czy przyjdziesz?", 0, "czy"},      // the question particle stays
                   {"czy idę", 0, "czy4"},              // no question mark
                   {"Który dom?", 0, "który3"},
                   {"pan, który czyta", 2, "który0"},   // after a person
                   {"pan, w którym czyta", 3, "który06"}, // after a person and a preposition
                   {"dom, który czyta", 2, "który1"},   // after a thing
                   {"dom który czyta", 1, "który4"},    // without a comma
                   {"Nie wolno palić.", 1, "wolno12"},
                   {"wolno palić", 0, "wolno11"},
                   {"Nie wolno było palić.", 1, "wolno22"}, // the negated past
                   {"wolno idę", 0, "wolno3"},          // with a finite verb: "slowly"
                   {"wolno", 0, "wolno4"},              // with no verb at all
                   {"bardzo dobry", 0, "bardzo1"},
                   {"bardzo idę", 0, "bardzo2"},        // beside a verb
                   {"aby zrobić", 0, "aby1"},
                   {"im więcej, tym lepiej", 0, "im2"},
                   {"im więcej, tym lepiej", 3, "tym2"},
                   {"Jak idę?", 0, "jak2"},             // its verb follows in a question
                   {"idę jak", 1, "jak1"},              // its verb stands before it
                   {"wiem jak", 1, "jak0"},             // after "wiedzieć"
                   {"idę, jak czytam", 2, "jak3"},      // a verb before, its own after
                   {"jak dom czyta", 0, "jak0"},        // a group, then its verb
                   {"jak dom czyta, idę", 0, "jak4"},   // another verb after its own
                   {"raz idę", 0, "raz1"},
                   {"dwa lata temu", 2, "temu2"},
                   {"ten sam dom", 1, "tensam"},
               },
               "ResolveFunctionWords");
    // "wolno było": the past of the predicative, "było" silent.
    TSentence past("wolno było", "ResolveFunctionWords");
    EXPECT_EQ(past.W(0).Lemma, "wolno21");
    EXPECT_EQ(past.W(1).OutputOn, 0);
    EXPECT_EQ(past.W(0).SourceTense, 22);
    // "byli" before a noun of its case and gender, with a verb in the
    // clause, is the adjective "former" and opens the noun's group.
    TSentence former("byli ludzie idą", "ResolveFunctionWords");
    EXPECT_EQ(former.W(0).Lemma, Pl("były"));
    EXPECT_TRUE(former.U().SameGroup(0, 1));
    // The verb reading stays below it (a tie would offer both).
    for (int r = 0; r < former.W(0).Readings.Count(); ++r) {
        const TZnaczenie& reading = former.W(0).Readings.Get(r);
        if (reading.PosCode == 24) {
            EXPECT_LT(reading.Priority, 'd');
        }
    }
    TSentence were("ludzie byli tu", "ResolveFunctionWords");
    EXPECT_EQ(were.W(1).Lemma, Pl("być"));
    // "ten sam" is one word: "ten" gives nothing.
    TSentence same("ten sam dom", "ResolveFunctionWords");
    EXPECT_EQ(same.W(0).PosCode, 0);
    // "im" without its "tym" stays the pronoun.
    TSentence alone("im więcej", "ResolveFunctionWords");
    EXPECT_EQ(alone.W(0).Lemma, "on");
}

// "jaki": a question's opener (with its noun or standing alone), a relative
// after a comma (with a noun before the comma or not), or inside a clause.
TEST(PolishFunctionWords, JakiByItsPlace) {
    ExpectKeys({
                   {"Jaki dom?", 0, "jaki0"},
                   {"Jaki?", 0, "jaki0S"},
                   {"dom, jaki widzę", 2, "jaki2"},
                   {"Wiem, jaki dom", 2, "jaki1"},
                   {"widzę jaki dom", 1, "jaki4"},
                   {"widzę jaki", 1, "jaki4S"},
               },
               "ResolveFunctionWords");
}

// "którego" after "i" or a comma before a nominal group is "whose".
TEST(PolishFunctionWords, KtoryWhose) {
    for (const char* joint : {"i", ","}) {
        THand whose;
        whose.Build({{"dom", 187}, {joint, 0}, {"którego", 0}, {"dom", 187}});
        whose.W(2).Lemma = Pl("który");
        for (const int k : {0, 2, 3}) whose.Group(k, k, 0);
        whose.U().ResolveFunctionWords();
        EXPECT_EQ(whose.W(2).Lemma, Pl("który2")) << joint;
    }
}

// A preposition before a time noun is marked; a negation another step asked
// for is put in as "nie5"; "nie ma" is still found once "nie" is "nie1".
TEST(PolishFunctionWords, TimePrepositionsInsertedNegationAndNieMa) {
    TSentence time("przez godzinę", "ResolveFunctionWords");
    EXPECT_TRUE(time.W(0).HasFeature(219));
    TSentence place("przez dom", "ResolveFunctionWords");
    EXPECT_FALSE(place.W(0).HasFeature(219));

    TPlText t;
    BuildGroups(t, {"widzę", "dom"});
    t.W(0).SetFeature(73);
    t.U().ResolveFunctionWords();
    EXPECT_EQ(t.Texts(), Pl("nie5|widzę|dom"));
    EXPECT_FALSE(t.W(1).HasFeature(73));

    TSentence nieMa("nie ma czasu", "ResolveFunctionWords");
    EXPECT_EQ(nieMa.W(0).Lemma, "nie1");
    EXPECT_TRUE(nieMa.U().FollowsNegatedExistential(2));
}

// Other targets: the fixture set has no dictionary for them, so the words
// take their classes by hand.
TEST(PolishFunctionWords, NieForAnEnglishTarget) {
    struct TCase {
        std::vector<const char*> Tokens;
        int Verb; // the word made a verb, -1 none
        const char* Texts;
        bool Silent;
        const char* Fixed;
    };
    const std::vector<TCase> cases = {
        {{"nie"}, -1, "nie6", false, "no"},
        {{"nie", "idę"}, 1, "nie1|idę", true, ""},
        {{"nie", "dom"}, -1, "nie4|dom", false, "not"},
    };
    for (const TCase& c : cases) {
        TPlText t(nullptr, LangPolish, LangEnglish);
        for (const char* token : c.Tokens) t.Add({token});
        t.U().InitCodeSets();
        for (int i = 0; i < t.Words().WordCount(); ++i) t.W(i).WordClass = i == c.Verb ? PosVerb : PosNoun;
        t.U().ResolveFunctionWords();
        EXPECT_EQ(t.Texts(), Pl(c.Texts));
        EXPECT_EQ(t.W(0).OutputOn == 0, c.Silent) << c.Texts;
        EXPECT_EQ(t.W(0).FixedText, c.Fixed) << c.Texts;
    }
}

// French puts "ne" before a verb (or the adverbial participle) and "non"
// before what is not one.
TEST(PolishFunctionWords, NieForAFrenchTarget) {
    struct TCase {
        std::vector<const char*> Tokens;
        int Nie;
        int Code; // of the word after "nie", made a verb when 1-99
        const char* Fixed;
        bool VerbMarked; // feature 74 on the word after "nie"
    };
    const std::vector<TCase> cases = {
        {{"nie", "idzie"}, 0, 4, "ne", true},
        {{"nie", "czytać"}, 0, 1, "ne pas", false},
        {{"nikt", "nie", "idzie"}, 1, 4, "ne", false},
        {{"nikt", "nie", "czytając"}, 1, 51, "ne", false},
        {{"nikt", "nie", "czytany"}, 1, 64, "non", false},
        {{"nikt", "nie", "dom"}, 1, 181, "non", false},
    };
    for (const TCase& c : cases) {
        TPlText t(nullptr, LangPolish, LangFrench);
        for (const char* token : c.Tokens) t.Add({token});
        t.U().InitCodeSets();
        TWypSlowoPl& next = t.W(c.Nie + 1);
        next.PosCode = c.Code;
        next.WordClass = c.Code < 100 ? PosVerb : PosNoun;
        t.U().ResolveFunctionWords();
        SCOPED_TRACE(t.Texts());
        EXPECT_EQ(t.W(c.Nie).FixedText, c.Fixed);
        EXPECT_EQ(next.HasFeature(74), c.VerbMarked);
    }
}

// "dość" before an adjective goes behind it for English with the option on,
// once only.
TEST(PolishFunctionWords, DoscMovesBehindItsAdjectiveForEnglish) {
    for (const bool on : {true, false}) {
        TBoolGuard option(Settings().PlZmieniajSzykPlEn, on);
        TPlText t(nullptr, LangPolish, LangEnglish);
        t.Add({"dość", "dobry", "szybko"});
        t.U().InitCodeSets();
        t.W(1).WordClass = PosAdjective;
        t.W(2).WordClass = PosAdverb;
        t.U().ResolveFunctionWords();
        EXPECT_EQ(t.Texts(), Pl(on ? "dobry|dość|szybko" : "dość|dobry|szybko"));
    }
}

TEST(PolishNegatedVerbs, TheVerbAndTheGroupsItGoverns) {
    TSentence s("nie widzę domu", "MarkNegatedVerbs");
    EXPECT_TRUE(s.W(1).HasFeature(pl::FNegatedVerb));
    EXPECT_FALSE(s.W(2).HasFeature(pl::FNegatedVerb));
    EXPECT_TRUE(s.U().GroupOf(2).HasFeature(5));
    // Without the negation nothing is marked.
    TSentence plain("widzę domu", "MarkNegatedVerbs");
    EXPECT_FALSE(plain.W(0).HasFeature(pl::FNegatedVerb));
    EXPECT_FALSE(plain.U().GroupOf(1).HasFeature(5));
    // The genitive object of a negated verb becomes the object of negation.
    // Beside a negative word the verb is marked as well.
    TSentence nobody("nikt nie przyszedł", "MarkNegatedVerbs");
    EXPECT_TRUE(nobody.W(2).HasFeature(pl::FNegatedVerb));
    TSentence genitive("nie mam czasu", "MarkNegatedVerbs");
    EXPECT_EQ(genitive.U().GroupOf(2).Type, 39);
    // A negative word after the verb makes "nie2"; the verb is still marked.
    TSentence after("nie czytam niczym", "MarkNegatedVerbs");
    EXPECT_EQ(after.W(0).Lemma, "nie2");
    EXPECT_TRUE(after.W(1).HasFeature(pl::FNegatedVerb));
}

// "nie2" before a silent copula marks the participle it carries; before a
// form of the future "być" the finite verb of the clause.
TEST(PolishNegatedVerbs, NieBeforeACopulaOrTheFutureBe) {
    THand copula;
    copula.Build({{"nikt", 160}, {"nie2", 0}, {"jest", 4}, {"czytany", 64}});
    copula.W(2).WordClass = PosVerb;
    copula.W(2).OutputOn = 0;
    pl::CopulaMark(copula.W(2)) = 1;
    pl::CopulaMark(copula.W(3)) = 2;
    copula.Group(2, 3, 1);
    copula.U().MarkNegatedVerbs();
    EXPECT_TRUE(copula.W(3).HasFeature(pl::FNegatedVerb));
    EXPECT_FALSE(copula.W(2).HasFeature(pl::FNegatedVerb));

    THand future;
    future.Build({{"nikt", 160}, {"nie2", 0}, {"będzie", 0}, {"czytał", 16}});
    future.W(2).SetPosCode(0);
    future.U().MarkNegatedVerbs();
    EXPECT_TRUE(future.W(3).HasFeature(pl::FNegatedVerb));
    EXPECT_FALSE(future.W(2).HasFeature(pl::FNegatedVerb));
}

TEST(PolishToAndCi, ReadingsOfTo) {
    ExpectKeys({
                   {"To jest dom.", 0, "to2"},      // before a finite verb
                   {"Dziecko, to dom.", 2, "to1"},  // a neuter nominative before it
                   {"Ludzie, a to?", 3, "to32"},    // verbless after a plural nominative
                   {"Dziecko to dom.", 1, "to1"},   // a neuter group right before it
                   {"dom to ojciec", 1, "to30"},    // verbless: the clause-opening pronoun
                   {"Widzę dom to ojciec.", 2, "to4"}, // with a verb: the copula between two groups
               },
               "ResolveToAndPronouns");
    TSentence opens("Ludzie, a to?", "ResolveToAndPronouns");
    EXPECT_TRUE(opens.W(3).HasFeature(pl::FClauseStart));
    EXPECT_EQ(opens.W(3).SourceGender, 4);
}

TEST(PolishToAndCi, CiTheseOrYou) {
    TSentence these("Ci ludzie", "ResolveToAndPronouns");
    EXPECT_EQ(these.W(0).Lemma, "ci1");
    EXPECT_TRUE(these.U().SameGroup(0, 1));
    EXPECT_EQ(these.U().GroupOf(1).Cases, "A");
    EXPECT_EQ(these.U().GroupOf(1).Number, 2);

    TSentence you("Dam ci książkę.", "ResolveToAndPronouns");
    EXPECT_EQ(you.W(1).Lemma, "ci2");
    EXPECT_EQ(you.U().GroupOf(1).Type, 16);
    EXPECT_EQ(you.U().GroupOf(1).Cases, "3");
    EXPECT_FALSE(you.U().SameGroup(1, 2));

    // The subject of a plural verb.
    TSentence subject("idą ci", "ResolveToAndPronouns");
    EXPECT_EQ(subject.W(1).Lemma, "ci3");

    // Before ", którzy": "those", the plural subject.
    TSentence those("Ci, którzy czytają.", "ResolveToAndPronouns");
    EXPECT_EQ(those.W(0).Lemma, "ci1");
    EXPECT_TRUE(those.W(0).HasFeature(pl::FPluralOnly));
    EXPECT_EQ(those.U().GroupOf(0).Type, 6);
    EXPECT_EQ(those.U().GroupOf(0).Cases, "A");
    EXPECT_EQ(those.U().GroupOf(0).Number, 2);
}

// "ani … ani": English marks the first (and takes the negation off the
// clause's verbs), German the second; Spanish keeps both.
TEST(PolishToAndCi, AniAni) {
    struct TCase {
        TLanguageId Target;
        const char* Texts;
    };
    for (const TCase& c : std::vector<TCase>{{LangEnglish, "ani1|dom|,|ani|kawa"},
                                             {LangGerman, "ani|dom|,|ani2|kawa"},
                                             {LangSpanish, "ani|dom|,|ani|kawa"}}) {
        TSentence s("ani dom, ani kawa", "ResolveToAndPronouns", c.Target);
        EXPECT_EQ(Joined(s.U(), &TWypSlowoPl::Text), c.Texts);
    }
    THand t(LangPolish, LangEnglish);
    t.Build({{"nie1", 0}, {"czyta", 4}, {"ani", 0}, {"kawy", 181}});
    t.W(1).SetFeature(pl::FNegatedVerb);
    t.U().ResolveToAndPronouns();
    EXPECT_EQ(t.W(2).Text, "ani1");
    EXPECT_FALSE(t.W(1).HasFeature(pl::FNegatedVerb));
}

// Every numbered homonym the function-word, negation and "to" rules write is
// an entry of the fixture set and of the hand-written Polish-Spanish data: a
// key missing there would come out as the Polish word.
TEST(PolishFunctionWords, EveryKeyWrittenIsAnEntry) {
    const std::vector<const char*> keys = {
        "nie1",   "nie2",   "nie3",    "nie4",    "nie5",    "nie6",    "tak1",    "tak2",   "je1",    "je2",
        "czy2",   "czy3",   "czy4",    "który0",  "który06", "który1",  "który2",  "który3", "który4", "który5",
        "który14", "jaki0", "jaki0S",  "jaki1",   "jaki2",   "jaki4",   "jaki4S",  "jak0",   "jak1",   "jak2",
        "jak3",   "jak30",  "jak4",    "wolno3",  "wolno4",  "wolno11", "wolno12", "wolno21", "wolno22", "bardzo1",
        "bardzo2", "aby1",  "żeby1",   "by11",    "raz1",    "raz2",    "dość2",   "tensam", "im2",    "tym2",
        "temu2",  "to1",    "to2",     "to30",    "to31",    "to32",    "to4",     "ci1",    "ci2",    "ci3",
        "niczym1", "niczym2", "ani1",  "ani2",
    };
    TPlText t;
    std::ifstream data(std::filesystem::path(VERTANIX_TEST_DATA).parent_path().parent_path() / "data" /
                       "dictionaries" / "polesp.txt");
    ASSERT_TRUE(data.good());
    std::vector<std::string> headwords;
    for (std::string line; std::getline(data, line);)
        if (const std::size_t end = line.find(" _"); !line.starts_with("#") && end != std::string::npos)
            headwords.push_back(line.substr(0, end));
    for (const char* key : keys) {
        EXPECT_TRUE(t.U().IsKnownWord(Pl(key), false)) << key << " is not in the fixture";
        EXPECT_NE(std::find(headwords.begin(), headwords.end(), key), headwords.end())
            << key << " is not in the hand-written data";
    }
}

// Whole sentences, target Spanish, working mode 0: the homonyms come out as
// their own words, the silent ones not at all.
TEST(PolishFunctionWords, SentencesEndToEnd) {
    struct TCase {
        const char* Polish;
        const char* Spanish;
    };
    const std::vector<TCase> cases = {
        {"Nie.", "No."},
        {"Nie, dziękuję.", "No, agradezco."},
        {"Wiem, czy przyjdzie.", "Sé si vendrá."},
        {"Czy przyjdziesz?", "¿Vendrás?"},
        {"Kawa czy herbata?", "¿El café o el té?"},
        {"Nie wolno palić.", "No se puede fumar."},
        {"Wolno było palić.", "Estaba permitido fumar."},
        {"Nie wolno było palić.", "No estaba permitido fumar."},
        {"Im więcej, tym lepiej.", "Cuanto más, tanto mejor."},
        {"Ci ludzie idą.", "Estas personas van."},
        {"Dam ci książkę.", "Te daré el libro."},
        {"Byli ludzie idą.", "Las antiguas personas van."},
        {"Który dom?", "¿Qué casa?"},
        {"O piątej idę do domu.", "A las 5 voy a la casa."}, // a clock time: "o1G"
    };
    TModeGuard guard(Settings().TrybPracy, TTranslationModeId{0});
    for (const TCase& c : cases) EXPECT_EQ(Translate(c.Polish), c.Spanish) << c.Polish;
}

