// Russian written as heard: candidates confirmed against a small Russian-Polish
// dictionary set whose files the test writes and loads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/untLiteral.h"
#include "morphology/untRuZeSluchu.h"

namespace fs = std::filesystem;

namespace {

// Heard words and Russian headwords are both Windows-1250 letters.
std::string Pl(const char* utf8) {
    return Lit(utf8, LangPolish);
}

class HeardRussianTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = fs::temp_directory_path() / ("vertanix-heard-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        set_ = std::make_unique<TZestawSlownikow>(LangRussian, LangPolish);
        TPodZestawSlownikow& sub = set_->SubSet(ClientKeyOtherWindows);
        WriteAndLoad(set_->MainFile, sub.MainView, '_', "rospol.sg",
                     {"požalujsta_##9 proszę *6", "s_##75 z *75", "solnce_##3 słońce *4",
                      "zdravstvujte_##9 dzień dobry *6", "myš'_##2 mysz *2", "pod$ezd_##1 podjazd *1",
                      "privet_##9 cześć *6", "klass_##1 klasa *2",
                      "čuvstvovat'_##6 czuć *6", "hleb_##1 chleb *1", "lev_##1 lew *1",
                      "eto_##9 to *6", "den'_##1 dzień *1", "čaj_##1 herbata *2", "vožži_##4 lejce *4",
                      // борщ, щи, дядя, ключ in the internal form
                      "borś_##1 barszcz *1", "śi_##4 kapuśniak *1", "dädä_##1 wujek *1", "klüč_##1 klucz *1"});
        WriteAndLoad(set_->FormsFile, sub.FormsView, '\\', "ros.so", {"solnca\\\x01solnce"});
        WriteAndLoad(set_->RussianFile, sub.RussianView, '_', "ros.sr", {"spasiba_spasibo"});
        sub.Refresh();
    }
    static void TearDownTestSuite() {
        set_.reset();
        fs::remove_all(folder_);
    }

    // Writes the lines as a dictionary file in the order its view searches
    // and loads the file back, as a shipped file is loaded.
    static void WriteAndLoad(TSlownikHaslaLocal& file, TTransSlownik& view, char keySeparator,
                             const std::string& name, const std::vector<const char*>& lines) {
        for (const char* utf8 : lines) {
            const std::string line = Pl(utf8);
            int index = 0;
            view.FindWord(line.substr(0, line.find(keySeparator)), index);
            file.Insert(index, view.EncodeLine(line));
        }
        const std::string path = (folder_ / name).string();
        ASSERT_TRUE(file.SaveToFile(path, false));
        file.Clear();
        ASSERT_TRUE(file.LoadFromFile(path, false));
        ASSERT_EQ(file.Count(), static_cast<int>(lines.size()));
    }

    static std::string Heard(const std::string& text, bool replacements = false, bool forms = false) {
        return RussianHeardToSpelling(text, LangRussian, replacements, forms, set_->SubSet(ClientKeyOtherWindows));
    }

    static inline fs::path folder_;
    static inline std::unique_ptr<TZestawSlownikow> set_;
};

TEST_F(HeardRussianTest, WordsTheDictionaryKnows) {
    struct {
        const char* Heard;
        const char* Russian;
    } cases[] = {
        {"pożałusta", "požalujsta"},      // a whole word of its own
        {"pażałsta", "požalujsta"},
        {"z", "s"},
        {"Z", "S"},                       // capitals are kept
        {"Pożałusta", "Požalujsta"},
        {"POŻAŁUSTA", "POŽALUJSTA"},
        {"sonce", "solnce"},              // o before "nc" may hide an l
        {"Sonce", "Solnce"},
        {"priviet", "privet"},            // i before e may only soften
        {"mysz", "myš'"},                 // the soft sign after a final sz
        {"podjezd", "pod$ezd"},           // the hard sign before a j
        {"zdrastwujtie", "zdravstvujte"}, // cluster mode: a silent v
        {"kłas", "klass"},                // cluster mode: a doubled consonant
        {"chlep", "hleb"},                // cluster mode: a final consonant heard voiceless
        {"lef", "lev"},
        // A cluster rewritten early, the last point spelt plainly although
        // it might be doubled.
        {"czustwowat'", "čuvstvovat'"},
        {"eta", "eto"},                   // whole words of their own
        {"Eta", "Eto"},
        {"wożżi", "vožži"},
        {"dień", "den'"},                 // i before e, a soft n
        {"czaj", "čaj"},                  // cz, and an a that stays
        {"borszcz", "borś"},              // szcz is щ
        {"Szczi", "Śi"},
        {"diadia", "dädä"},               // я and ю without a stress mark
        {"kliucz", "klüč"},
        {"kot", "kot"},                   // unknown, also in cluster mode
        {"xyzzy", "xyzzy"},               // unknown, no alternatives at all
        {"", ""},
        {" ,.! 12", " ,.! 12"},
        {"Sonce, z pożałusta!", "Solnce, s požalujsta!"},
    };
    for (const auto& c : cases) EXPECT_EQ(Heard(Pl(c.Heard)), Pl(c.Russian)) << c.Heard;
}

TEST_F(HeardRussianTest, ReplacementListAndFormsIndexOnlyWhenAsked) {
    EXPECT_EQ(Heard("spasiba"), "spasiba");
    EXPECT_EQ(Heard("spasiba", true), "spasibo");
    EXPECT_EQ(Heard("sonca"), "sonca");
    EXPECT_EQ(Heard("sonca", false, true), "solnca");
    // The replacement list takes the word before any search.
    EXPECT_EQ(Heard("spasiba sonce", true, true), "spasibo solnce");
}

TEST_F(HeardRussianTest, LongNonsenseStopsAtTheLookUpLimit) {
    // Every a and e doubles the candidates: 2^30 of them.
    const std::string word = "aeaeaeaeaeaeaeaeaeaeaeaeaeaeae";
    THeardSearch search;
    search.Views = HeardViewsOf(set_->SubSet(ClientKeyOtherWindows));
    std::string result;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ConvertHeardWord(word, 1, result, 0, 1, 1, search));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(search.Stopped);
    EXPECT_EQ(search.LookUps, HeardLookUpLimit);
    EXPECT_LT(elapsed, std::chrono::seconds(1));

    // The word stays as written, and the next word gets a fresh allowance.
    EXPECT_EQ(Heard(word + " sonce"), word + " solnce");
    // Every byte value and a long run of words: each word answers alone.
    std::string allBytes;
    for (int b = 1; b < 256; ++b) allBytes += static_cast<char>(b);
    EXPECT_EQ(Heard(allBytes).size(), allBytes.size());
    std::string many;
    for (int i = 0; i < 2000; ++i) many += Pl("pożałusta ");
    EXPECT_EQ(Heard(many).size(), many.size() + 2000);
    // A word too long to search is left alone at once.
    const std::string longWord(MaxHeardWordLength + 1, 'a');
    EXPECT_EQ(Heard(longWord), longWord);
}

TEST(ClusterPointTest, PositionsWhoseSpellingMayDifferFromTheSound) {
    struct {
        const char* Word;
        int Pos;
        bool Expected;
    } cases[] = {
        {"kot", 3, true},       // a consonant after a vowel
        {"kot", 1, false},      {"kot", 2, false}, {"kot", 4, false}, {"kot", 0, false},
        {"klass", 4, false},    // the same letter follows
        {"ball", 3, false},     {"bał", 3, true},
        {"serce", 3, true},     // rc
        {"jeż", 1, true},       // je
        {"brand", 1, true},     // at the start
        {"xbrand", 2, false},   // not after a vowel
        {"czustwo", 4, true},   // stw after a vowel
        {"sneg", 1, true},      // sn
        {"miasto", 2, true},    // ia
        {"zna", 1, true},       // zn anywhere
        {"xhk", 2, true},       // hk anywhere
        {"xh", 2, false},       // h alone is no point
        {"munsz", 1, true},     // at the start
        {"amunsz", 2, true},    // after a vowel
        {"kmunsz", 2, false},   // after a consonant
        {"xdoł", 2, false},
        {"doł", 1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsClusterPoint(Pl(c.Word), c.Pos, LangRussian), c.Expected) << c.Word << " " << c.Pos;
    EXPECT_FALSE(IsClusterPoint("kot", 3, LangSpanish));

    EXPECT_TRUE(HasClusterPointFrom("kot", 1, 0, LangRussian));
    EXPECT_FALSE(HasClusterPointFrom("kot", 1, 3, LangRussian));
    EXPECT_FALSE(HasClusterPointFrom("xyzzy", 1, 0, LangRussian));
}

} // namespace
