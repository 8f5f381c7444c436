// The translation fixture holds what the Spanish rules write and read, and
// its words are spelled right.
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "analysis/spanish/tests/EsFixture.h"
#include "morphology/tests/HunspellCheck.h"

using namespace es_test;

TEST(SpanishFixture, HasEveryKeyTheRulesWrite) {
    // The numbered homonyms the rules rewrite "que" and "qué" to, and the
    // entry a participle of "tener" before "que" is looked up as.
    // The homonyms of the prepositions and of "si" too.
    for (const char* key : {"que1", "que2", "que3", "que4", "que5", "que6", "que7", "que8", "que11", "qué2", "tener que",
                            "de1", "de2", "de3", "de4", "de5", "de6", "de7", "a1", "a2", "a3", "a4", "a5", "a6", "en2",
                            "si2"}) {
        TEsText t;
        t.Add({"x"});
        EXPECT_TRUE(t.U().ReLookUpWord(0, Es(key), 0)) << key << " is missing from the fixture";
        EXPECT_EQ(t.W(0).Lemma, Es(key)) << key << " is reached only through another entry";
    }
}

// The lines of the groups and "que" block of the main dictionary source are
// Spanish headwords and Polish meanings that hunspell accepts.
TEST(SpanishFixture, SpellingOfTheGroupEntries) {
    const std::string hunspell = FindProgram("hunspell");
    if (hunspell.empty() || !HaveHunspellDictionary("es_ES") || !HaveHunspellDictionary("pl_PL"))
        GTEST_SKIP() << "hunspell with es_ES and pl_PL is missing (scripts/setup.sh installs them)";
    std::ifstream in(std::string(VERTANIX_TEST_DATA) + "/translation/esppol2.sg.txt");
    ASSERT_TRUE(in) << "cannot read the fixture source";
    std::set<std::string> spanish;
    std::set<std::string> polish;
    bool inBlock = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("# Groups, periphrases", 0) == 0) inBlock = true;
        if (!inBlock || line.empty() || line[0] == '#') continue;
        const size_t cut = line.find(" _");
        ASSERT_NE(cut, std::string::npos) << line;
        std::istringstream key(line.substr(0, cut));
        for (std::string w; key >> w;) {
            while (!w.empty() && std::isdigit(static_cast<unsigned char>(w.back()))) w.pop_back();
            spanish.insert(w);
        }
        std::istringstream rest(line.substr(cut + 2));
        for (std::string w; rest >> w;) {
            if (w.rfind("##", 0) == 0 || w[0] == '*' || w[0] == '{' || w[0] == '$') continue;
            std::erase_if(w, [](char c) { return c == '<' || c == '>' || c == ','; });
            if (!w.empty()) polish.insert(w);
        }
    }
    ASSERT_FALSE(spanish.empty());
    EXPECT_EQ(HunspellRejects(hunspell, "es_ES", spanish), std::set<std::string>());
    EXPECT_EQ(HunspellRejects(hunspell, "pl_PL", polish), std::set<std::string>());
}
