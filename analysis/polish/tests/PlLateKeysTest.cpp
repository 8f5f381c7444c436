// The homonym keys that the clock-time, English-phrase and late rules write
// and read are entries of the translation fixture and of the hand-written
// Polish-Spanish data, and the fixture's words of these rules and of the
// function-word rules are spelled right.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "analysis/polish/tests/PlFixture.h"
#include "morphology/tests/HunspellCheck.h"

using namespace pl_test;

namespace {

// Written by ResolveClockTimes ("o1G", "godzina1") and ApplyEnglishPhrases
// ("z6"); read by the Spanish branch of the late rules.
const char* const Keys[] = {"o1G", "godzina1", "z6", "czy1", "ja0", "my0", "ty0", "wy0", "chcieć2"};

// The fixture blocks whose words are checked, by the start of their heading.
const char* const FixtureBlocks[] = {"# Clock times, relatives and the late rules",
                                     "# Function words and their numbered homonyms"};

// Keys made of two words joined, checked as those words.
struct TJoinedKey {
    const char* Key;
    const char* Words[2];
};
const TJoinedKey JoinedKeys[] = {{"tensam", {"ten", "sam"}}};

// The word a homonym key stands for: "który06" and "jaki0S" are "który" and
// "jaki".
std::string WordOfKey(std::string key) {
    if (key.size() > 1 && key.back() == 'S' && std::isdigit(static_cast<unsigned char>(key[key.size() - 2])))
        key.pop_back();
    while (!key.empty() && std::isdigit(static_cast<unsigned char>(key.back()))) key.pop_back();
    return key;
}

} // namespace

TEST(PolishLateKeys, FixtureHoldsEveryKey) {
    for (const char* key : Keys) {
        TPlText t;
        t.Add({"x"});
        EXPECT_TRUE(t.U().ReLookUpWord(0, Pl(key), 0)) << key << " is missing from the fixture";
        EXPECT_EQ(t.W(0).Lemma, Pl(key)) << key << " is reached only through another entry";
    }
}

// A key the real data lacks would come out as the Polish word.
TEST(PolishLateKeys, HandWrittenDataHoldsEveryKey) {
    std::ifstream in(std::string(VERTANIX_TEST_DATA) + "/../../data/dictionaries/polesp.txt");
    ASSERT_TRUE(in) << "cannot read the hand-written Polish-Spanish data";
    std::set<std::string> keys;
    for (std::string line; std::getline(in, line);)
        if (const size_t cut = line.find(" _"); !line.empty() && line[0] != '#' && cut != std::string::npos)
            keys.insert(line.substr(0, cut));
    for (const char* key : Keys) EXPECT_TRUE(keys.count(key)) << key << " is missing from data/dictionaries/polesp.txt";
}

TEST(PolishLateKeys, SpellingOfTheFixtureBlocks) {
    const std::string hunspell = FindProgram("hunspell");
    if (hunspell.empty() || !HaveHunspellDictionary("es_ES") || !HaveHunspellDictionary("pl_PL"))
        GTEST_SKIP() << "hunspell with es_ES and pl_PL is missing (scripts/setup.sh installs them)";
    std::ifstream in(std::string(VERTANIX_TEST_DATA) + "/translation/polesp2.sg.txt");
    ASSERT_TRUE(in) << "cannot read the fixture source";
    std::set<std::string> polish;
    std::set<std::string> spanish;
    bool inBlock = false;
    bool entries = false; // a comment after the block's entries ends it
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#", 0) == 0) {
            bool heading = false;
            for (const char* block : FixtureBlocks) heading = heading || line.rfind(block, 0) == 0;
            if (heading) {
                inBlock = true;
                entries = false;
            } else if (entries) {
                inBlock = false;
            }
            continue;
        }
        if (!inBlock || line.empty()) continue;
        entries = true;
        const size_t cut = line.find(" _");
        ASSERT_NE(cut, std::string::npos) << line;
        const std::string key = line.substr(0, cut);
        const auto joined = std::find_if(std::begin(JoinedKeys), std::end(JoinedKeys),
                                         [&](const TJoinedKey& j) { return key == j.Key; });
        if (joined == std::end(JoinedKeys))
            polish.insert(WordOfKey(key));
        else
            polish.insert(std::begin(joined->Words), std::end(joined->Words));
        std::istringstream rest(line.substr(cut + 2));
        for (std::string w; rest >> w;)
            if (w.rfind("##", 0) != 0 && w[0] != '*') spanish.insert(w);
    }
    ASSERT_FALSE(polish.empty());
    EXPECT_EQ(HunspellRejects(hunspell, "pl_PL", polish), std::set<std::string>());
    EXPECT_EQ(HunspellRejects(hunspell, "es_ES", spanish), std::set<std::string>());
}
