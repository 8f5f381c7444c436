// The look-up of a word over the translation fixture set: which
// dictionaries answer, what a relaxed attempt takes from the spelling found,
// and, for whole sentences, that every base form reached is one that
// dictool lookup (an independent path through the same files) shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/tests/EngineFixture.h"
#include "dictionaries/untGenXNazwy.h"
#include "engine/untTransWypLookUp.h"
#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"

using namespace engine_test;

namespace {

std::string Es(const char* utf8) { return Lit(utf8, LangSpanish); }

// A word with a text of its own and none of the splitter's analysis.
class TCountingWord : public TFakeWypSlowo {
  public:
    TCountingWord(TCustomWypSlowa& words, const std::string& text) : TFakeWypSlowo(words) { Text = text; }
    void PrepareReadings() override { ++Prepared; }
    void ResolveAgreement() override { ++Resolved; }
    int Prepared = 0;
    int Resolved = 0;
};

class LookUpTest : public ::testing::Test {
  protected:
    std::unique_ptr<TCountingWord> Word(const std::string& text) {
        return std::make_unique<TCountingWord>(t.Words(), text);
    }
    TTestDictionaries dictionaries;
    TTestText t{LangSpanish, LangPolish};
};

struct TReadingSeen {
    std::string Lemma;
    int DictionaryType;
};

std::vector<TReadingSeen> Seen(TCustomWypSlowo& w) {
    std::vector<TReadingSeen> seen;
    for (int i = 0; i < w.Readings.Count(); ++i)
        seen.push_back({w.Readings.Get(i).Lemma, w.Readings.Get(i).DictionaryType});
    return seen;
}

std::string Describe(const std::vector<TReadingSeen>& seen) {
    std::string s;
    for (const auto& r : seen) s += r.Lemma + "/" + std::to_string(r.DictionaryType) + " ";
    return s;
}

} // namespace

TEST_F(LookUpTest, DictionariesAnswerInTheirOrder) {
    const struct {
        const char* Form;
        std::vector<TReadingSeen> Expected;
    } cases[] = {
        // User and main headword, no form of the index: the user reading only.
        {"zorro", {{"zorro", 2}}},
        // User headword that the index also leads to main entries.
        {"casa", {{"casa", 2}, {"casa", 0}, {"casa", 0}}},
        // The second main dictionary takes nothing from the index of forms.
        {"vino", {{"vino", 4}}},
        // "{NOPRIOR}": never reached directly; through the index it yields
        // to the names dictionary.
        {"bota", {}},
        {"botines", {{Es("botín").c_str(), 10}}},
        // Main headword reached through the index: its reference's codes.
        {"perros", {{"perro", 0}}},
        {"nada", {}},
    };
    for (const auto& c : cases) {
        auto w = Word(Es(c.Form));
        const bool found = w->LookUp(w->Text, false, false);
        const auto seen = Seen(*w);
        EXPECT_EQ(found, !c.Expected.empty()) << c.Form;
        ASSERT_EQ(seen.size(), c.Expected.size()) << c.Form << ": " << Describe(seen);
        for (size_t k = 0; k < seen.size(); ++k) {
            EXPECT_EQ(seen[k].Lemma, c.Expected[k].Lemma) << c.Form << " " << k;
            EXPECT_EQ(seen[k].DictionaryType, c.Expected[k].DictionaryType) << c.Form << " " << k;
        }
    }

    auto casa = Word("casa");
    casa->LookUp("casa", false, false);
    EXPECT_EQ(casa->Readings.Get(0).Priority, 'd');
    EXPECT_EQ(casa->Readings.Get(2).Priority, 30); // the reference's weight
    EXPECT_EQ(casa->Readings.Get(1).PosCode, 5); // a feminine noun, as the index says

    // The second main reading takes its codes from the first reference of
    // the key in the index of forms.
    auto vino = Word("vino");
    vino->LookUp("vino", false, false);
    EXPECT_EQ(vino->Readings.Get(0).PosCode, 1);
    EXPECT_EQ(vino->Readings.Get(0).Entry.SubRecords.Get(0)->Meanings.Get(0)->Text(),
              Lit("wino stołowe", LangPolish));
}

TEST_F(LookUpTest, AGroupIdKeepsOnlyItsSubRecords) {
    auto w = Word("cuadrados");
    ASSERT_TRUE(w->LookUp(w->Text, false, false));
    const TTransSlownikSlowo& entry = w->Readings.Get(0).Entry;
    ASSERT_EQ(entry.SubRecords.Count(), 1);
    EXPECT_EQ(entry.SubRecords.Get(0)->Code, "1");
    EXPECT_EQ(entry.SubRecords.Get(0)->Meanings.Get(0)->Text(), "kwadrat");
    // The view's own entry keeps both.
    int index = -1;
    ASSERT_TRUE(t.Text.Dictionaries->MainView.FindWord("cuadrado", index));
    EXPECT_EQ(t.Text.Dictionaries->MainView.EntryAt(index).SubRecords.Count(), 2);
}

TEST_F(LookUpTest, RelaxedAttemptTakesTheSpellingFound) {
    auto exact = Word("Casa");
    EXPECT_FALSE(exact->LookUp("Casa", false, false));

    const struct {
        const char* Written;
        bool Capital, Upper;
    } cases[] = {{"Casa", true, false}, {"CASA", false, true}};
    for (const auto& c : cases) {
        auto w = Word(c.Written);
        ASSERT_TRUE(w->LookUp(w->Text, true, false)) << c.Written;
        EXPECT_EQ(w->Text, "casa") << c.Written;
        EXPECT_EQ(w->WrittenText, c.Written);
        EXPECT_EQ(w->CapitalInitial != 0, c.Capital) << c.Written;
        EXPECT_EQ(w->AllUpper != 0, c.Upper) << c.Written;
        EXPECT_EQ(w->EachWordCapital, 0) << c.Written;
    }

    // A form ending in "." is looked up exactly even in the relaxed attempt.
    auto dotted = Word("Sra.");
    EXPECT_FALSE(dotted->LookUp("Sra.", true, false));
    auto plain = Word("sra.");
    EXPECT_TRUE(plain->LookUp("sra.", true, false));
    EXPECT_EQ(plain->CapitalInitial, 0);
}

TEST_F(LookUpTest, PreparationRunsOnlyWhenAskedAndFound) {
    auto a = Word("perro");
    ASSERT_TRUE(a->LookUp("perro", false, true));
    EXPECT_EQ(a->Prepared + a->Resolved, 0);

    auto b = Word("perro");
    ASSERT_TRUE(b->LookUp("perro", false, false));
    EXPECT_EQ(b->Prepared, 1);
    EXPECT_EQ(b->Resolved, 1);

    auto c = Word("nada");
    EXPECT_FALSE(c->LookUp("nada", false, false));
    EXPECT_EQ(c->Prepared, 0);

    // Readings already there stay; the new ones come after them.
    auto d = Word("zorro");
    AddTestReading(*d, "keep", 5);
    ASSERT_TRUE(d->LookUp("zorro", false, true));
    ASSERT_EQ(d->Readings.Count(), 2);
    EXPECT_EQ(d->Readings.Get(0).Lemma, "keep");
}

namespace {

std::string RunDictool(const std::string& word) {
    const std::string command = std::string("\"") + DICTOOL_PATH + "\" lookup es '" + word + "' --folder '" +
                                TranslationDictionaryFolder() + "' 2>&1";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    pclose(pipe);
    return out;
}

} // namespace

TEST_F(LookUpTest, EveryBaseFormReachedIsOneDictoolShows) {
    const char* sentences[] = {
        "el perro come",          "la casa es grande",         "mi gato ve el vino",
        "tengo tres gatos",       "el chico alto habla",        "los perros vienen",
        "hablamos de la luz",     "la llave de mi casa",        "veo dos millas",
        "el zorro come y habla",  "tiene una casita",           "el año de la casa",
        "mi pie es pequeño",      "los metros altos",           "vengo de la casa",
        "como en casa",           "el botín y las botas",       "cuadrados grandes",
        "el tonelada de vino",    "altísimo y rápidamente",
    };
    int checked = 0;
    for (const char* sentence : sentences) {
        std::istringstream words{Es(sentence)};
        std::string token;
        while (words >> token) {
            auto w = Word(token);
            if (!w->LookUp(token, false, false)) w->LookUp(token, true, false);
            if (w->Readings.Count() == 0) continue;
            const std::string shown = RunDictool(AnsiToUtf8Text(token, LangSpanish));
            for (int i = 0; i < w->Readings.Count(); ++i) {
                const std::string lemma = AnsiToUtf8Text(w->Readings.Get(i).Lemma, LangSpanish);
                const bool asEntry = shown.find(": " + lemma + " _") != std::string::npos;
                const bool asBase = shown.find(" -> " + lemma + "  code") != std::string::npos;
                EXPECT_TRUE(asEntry || asBase) << sentence << ": " << lemma << "\n" << shown;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 30);
}

// Every case of names of both genders, Polish letters in the stem or the
// ending, and words that share a name's stem without being one of its cases.
TEST(DeclinedNames, CaseFormsOfEachName) {
    TTestDictionaries dictionaries(LangPolish, LangSpanish);
    TZestawSlownikow& set = DictionarySets().SetOfPair(LangPolish, LangSpanish);
    TTransSlownikGlowny& names = set.SubSet(TWypowiedzenia::ClientKey).NamesView;
    const auto nameOf = [&](const std::string& form) {
        const int index = FindDeclinedName(names, Lit(form, LangPolish));
        return index < 0 ? std::string() : names.EntryKey(index);
    };
    const struct {
        const char* Form;
        const char* Name; // empty: no case form of a name
    } cases[] = {
        {"Jana", "Jan"},          {"Janowi", "Jan"},          {"Janem", "Jan"},
        {"Janie", "Jan"},         {"Adama", "Adam"},          {"Adamowi", "Adam"},
        {"Nowaka", "Nowak"},      {"Anny", "Anna"},           {"Annie", "Anna"},
        {"Annę", "Anna"},         {"Anną", "Anna"},           {"Warszawy", "Warszawa"},
        {"Warszawie", "Warszawa"}, {"Warszawę", "Warszawa"},  {"Warszawą", "Warszawa"},
        {"Górze", "Góra"},        {"Górę", "Góra"},           {"Gorze", ""},
        {"Janusz", ""},           {"Janami", ""},             {"Annami", ""},
        {"Warszawka", ""},        {"Jan", ""},                {"Anna", ""},
    };
    for (int round = 0; round < 2; ++round) // the second answers come from what the worker kept
        for (const auto& c : cases)
            EXPECT_EQ(nameOf(c.Form), Lit(c.Name, LangPolish)) << c.Form << " round " << round;
}

// A case form of a name is found in the names dictionary, and the answers a
// worker keeps follow the file: a name added or taken out is seen at once.
TEST(DeclinedNames, FollowTheNamesFile) {
    TTestDictionaries dictionaries(LangPolish, LangSpanish);
    TZestawSlownikow& set = DictionarySets().SetOfPair(LangPolish, LangSpanish);
    TTransSlownikGlowny& names = set.SubSet(TWypowiedzenia::ClientKey).NamesView;
    const std::string pl = "Warszawy";
    const auto nameAt = [&](int index) { return index < 0 ? std::string() : names.EntryKey(index); };
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(nameAt(FindDeclinedName(names, pl)), "Warszawa");
        EXPECT_EQ(FindDeclinedName(names, "Warszawa"), -1); // the name itself is no case form of it
        EXPECT_EQ(FindDeclinedName(names, "Krakowa"), -1);
    }
    int at = 0;
    const std::string krakow = Lit("Kraków", LangPolish);
    names.FindWord(krakow, at);
    set.NamesFile.Insert(at, names.EncodeLine(krakow + " _##1 Cracovia *1"));
    EXPECT_EQ(nameAt(FindDeclinedName(names, "Krakowa")), krakow);
    ASSERT_TRUE(names.FindWord("Warszawa", at));
    set.NamesFile.Delete(at);
    EXPECT_EQ(FindDeclinedName(names, pl), -1);
}

// A name declines by its own code (a neuter, a masculine in -u, a plural-only
// country) and gives the cases the form stands for; a key of another letter
// case among the names of its letter ends nothing.
TEST(DeclinedNames, OwnCodesCasesAndKeysOfEitherCase) {
    TTestDictionaries dictionaries(LangPolish, LangSpanish);
    TZestawSlownikow& set = DictionarySets().SetOfPair(LangPolish, LangSpanish);
    TTransSlownikGlowny& names = set.SubSet(TWypowiedzenia::ClientKey).NamesView;
    const auto insert = [&](const std::string& line) {
        const std::string key = line.substr(0, line.find(" _"));
        int at = 0;
        names.FindWord(key, at);
        set.NamesFile.Insert(at, names.EncodeLine(line));
    };
    insert(Lit("Madryt _##11 Madrid *1", LangPolish));
    insert(Lit("Opole _##3 Opole *1", LangPolish));
    insert(Lit("Niemcy _##4 Alemania *1", LangPolish));
    insert(Lit("Poznań _##1 Poznan *1", LangPolish));
    insert(Lit("pierwsza wojna światowa _##2 Primera *1 Guerra *1 Mundial", LangPolish));
    insert(Lit("Polska _##2 Polonia *1", LangPolish));
    const auto nameOf = [&](const char* form, int& code) {
        const int index = FindDeclinedName(names, Lit(form, LangPolish), &code);
        return index < 0 ? std::string() : names.EntryKey(index);
    };
    const struct {
        const char* Form;
        const char* Name;
        const char* Cases; // the cases of the form code given
    } cases[] = {
        {"Madrytu", "Madryt", "2"}, {"Opolu", "Opole", "36"},    {"Niemiec", "Niemcy", "B"},
        {"Niemcom", "Niemcy", "C"},  {"Niemczech", "Niemcy", "F"},  {"Poznaniu", "Poznań", "67"}, {"Polsce", "Polska", "36"},
        {"Polski", "Polska", "2"},   {"Warszawy", "Warszawa", "2"},
    };
    for (const auto& c : cases) {
        int code = 0;
        EXPECT_EQ(nameOf(c.Form, code), Lit(c.Name, LangPolish)) << c.Form;
        EXPECT_EQ(PlInflectionPatternText(static_cast<std::uint8_t>(code), -1), c.Cases) << c.Form;
    }
}
