// The whole Polish-source analysis against the context-free working mode:
// 1,000 Polish sentences made of the translation fixture's words,
// translated into Spanish in working mode 0 (every one of the 96 rule
// positions of the Polish driver, then the word step and the word order)
// and in working mode 5 (the common rules and the word step only), in the
// same process and on the same dictionaries.
//
// The data: the fixture's Polish-Spanish main and names dictionaries, forms
// index, categories and collocations (tests/data/translation), built with
// dictool into a temporary folder, or kept in the folder that
// POLISH_PIPELINE_BENCH_DATA names.
//
// Run with no arguments: N rounds (default 7, or the first argument) of both
// modes; the medians, their ratio and the sentences per second are printed.
// POLISH_PIPELINE_BENCH_SHOW prints the translation of mode 0.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/polish/untTranslatorPl.h"
#include "bench/BenchDictionaryData.h"
#include "bench/BenchSpanishText.h"
#include "settings/untTransUstawienia.h"

namespace {

namespace fs = std::filesystem;

constexpr int SentenceCount = 1000;

// Sentence patterns over the fixture's words; "#" stands for a noun that
// can be a subject. They reach the negation, prepositions by case, numeral
// groups, "ago" phrases, compounds, clauses, roles, the reflexive, the
// passive, clock times, the relative "który" and the late rules.
const char* const Patterns[] = {
    "# czyta książkę.",
    "Nie wiem.",
    "# nie może czytać.",
    "Widzę ich dom.",
    "Jadę z Warszawy do Krakowa.",
    "Mieszkam w Krakowie.",
    "O piątej # czyta.",
    "Kobieta, która czyta książkę.",
    "# zaś czyta książkę.",
    "Książka została przeczytana.",
    "Pięć domów.",
    "Dwa lata temu # czytał książkę.",
    "# czyta z kolegą.",
    "Wiem, że # przyjdzie.",
    "Nie boi się.",
    "# bierze udział.",
    "Dom czerwony.",
    "O godzinie piątej # czyta.",
    "Mam dom.",
    "Może # czyta.",
};
const char* const Nouns[] = {"Jan", "Kot", "Pies", "Dziecko", "Kolega", "Ojciec"};

// The sentences, one text.
std::string Sentences() {
    return bench::PatternText(Patterns, SentenceCount, [](std::string pattern, int k) {
        bench::FillMark(pattern, '#', Nouns, k, "Jan");
        return pattern;
    });
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = bench::Rounds(argc, argv, 7);
    const fs::path folder = bench::FixtureData("POLISH_PIPELINE_BENCH_DATA", "polishpipelinebench_",
                                               {"polesp2.sg", "polesp2.snw", "pol2.so", "pol2.skt", "polesp2.skl"});
    bench::OpenSet(folder, LangPolish, LangSpanish);
    RegisterPolishAnalysis();
    return bench::CompareWithContextFreeMode(Sentences(), SentenceCount, rounds, LangPolish, LangSpanish,
                                             "POLISH_PIPELINE_BENCH_SHOW");
}
