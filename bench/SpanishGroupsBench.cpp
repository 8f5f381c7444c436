// The Spanish phrase joins over a dictionary of realistic size: a text in
// which "el que" and "tener que" occur often (phrases the joins look up but
// never take) against the same text with other words in their place. Both
// should cost about the same: a refused phrase must not send the search for
// the longer candidates back to the dictionary's first line.
//
// The data: a Spanish-Polish main dictionary whose headwords are the words
// of the Spanish spelling dictionary, each a noun with one Polish meaning,
// plus the lines of the translation fixture (tests/data/translation), whose
// forms index it takes as it stands. The analysis is the Spanish one.
//
// Run with no arguments: N rounds (default 7, or the first argument) of both
// texts in one process; the medians and their ratio are printed. The data is
// made in a temporary folder, or kept in the folder that
// SPANISH_GROUPS_BENCH_DATA names.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "bench/BenchDictionaryData.h"
#include "bench/BenchSpanishText.h"
#include "foundation/untQXRConsts.h"

namespace {

namespace fs = std::filesystem;

const std::string Fixture = std::string(VERTANIX_TEST_DATA) + "/translation/";

// The sentence with the refused phrases, and the same with other words.
const char WithPhrases[] = "El que tiene que comer come. Tengo que ver el que come la carne. ";
const char WithoutPhrases[] = "El gato tiene perro comer come. Tengo gato ver el perro come la carne. ";

fs::path MakeData(int& headwords) {
    const fs::path folder = bench::DataFolder("SPANISH_GROUPS_BENCH_DATA", "spanishgroupsbench_");
    headwords = 0;
    if (fs::exists(folder / "esppol2.sg")) return folder;
    std::set<std::string> fixtureKeys;
    std::vector<std::string> fixtureLines;
    {
        std::ifstream in(Fixture + "esppol2.sg.txt", std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            fixtureKeys.insert(line.substr(0, line.find(" _")));
            fixtureLines.push_back(line);
        }
    }
    const std::string mainSource = (folder / "main.txt").string();
    {
        std::ofstream main(mainSource, std::ios::binary);
        for (const std::string& word : bench::SpellingWords(bench::SpanishWordList, false)) {
            if (word.find_first_of(" .'") != std::string::npos || fixtureKeys.count(word)) continue;
            main << word << " _##1 rzecz *3\n";
            ++headwords;
        }
        for (const std::string& line : fixtureLines) main << line << '\n';
    }
    bench::BuildDictionary(mainSource, (folder / "esppol2.sg").string());
    bench::BuildDictionary(Fixture + "esp2.so.txt", (folder / "esp2.so").string());
    fs::remove(mainSource);
    return folder;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = bench::Rounds(argc, argv, 7);
    int headwords = 0;
    const fs::path folder = MakeData(headwords);
    bench::OpenSpanishSet(folder);

    std::string with, without;
    for (int k = 0; k < 40; ++k) {
        with += WithPhrases;
        without += WithoutPhrases;
    }
    std::vector<double> a, b;
    std::u16string outA, outB;
    for (int r = 0; r < rounds; ++r) {
        a.push_back(bench::TranslateSpanish(with, outA));
        b.push_back(bench::TranslateSpanish(without, outB));
    }
    if (outA.empty() || outB.empty()) {
        std::fprintf(stderr, "no translation\n");
        return 1;
    }
    std::printf("main dictionary: %d generated headwords + the fixture's lines\n", headwords);
    std::printf("with \"el que\"/\"tener que\" %8.2f ms / with other words %8.2f ms = %5.2fx (median of %d)\n",
                bench::Median(a) * 1000, bench::Median(b) * 1000, bench::Median(a) / bench::Median(b), rounds);
    return 0;
}
