// Sorting a large Polish word list with the language-aware comparison against
// plain byte order: every sort and every binary search over the dictionary
// files pays this comparison, so it must stay close to a byte comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "foundation/untCollation.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLiteral.h"

namespace {

// Words built from Polish syllables, so that neighbours share prefixes as in a
// dictionary; a few capitals, hyphens and blanks as in headwords.
const std::vector<std::string>& Words() {
    static const std::vector<std::string> words = [] {
        std::vector<std::string> syllables;
        for (const char* s : {"ka", "rze", "szcz", "ął", "ó", "wie", "prze", "dź", "ni", "ło", "ży", "cie", "bą",
                              "ść", "ma", "go", "ję", "zi", "ra", "to", "mi", "ch", "do", "pa", "ń", "sk", "la",
                              "we", "na", "po", "stw", "ą", "ę", "źr", "u", "y", "o", "a", "e", "i"})
            syllables.push_back(Lit(s, LangPolish));
        std::mt19937 random(20261213);
        std::uniform_int_distribution<std::size_t> pick(0, syllables.size() - 1);
        std::uniform_int_distribution<int> count(1, 5), percent(0, 99);
        std::vector<std::string> r;
        r.reserve(100000);
        while (r.size() < 100000) {
            std::string w;
            const int n = count(random);
            for (int k = 0; k < n; ++k) {
                if (k > 0 && percent(random) < 2) w += percent(random) < 50 ? '-' : ' ';
                w += syllables[pick(random)];
            }
            if (percent(random) < 5) w[0] = static_cast<char>(w[0] >= 'a' && w[0] <= 'z' ? w[0] - 0x20 : w[0]);
            r.push_back(std::move(w));
        }
        return r;
    }();
    return words;
}

// The words hold no accents and no skipped signs, so their order is consistent
// and std::sort is safe on them.
void BM_SortPolishCompareLangWords(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> words = Words();
        state.ResumeTiming();
        std::sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
            return CompareLangWords(a, b, AlphabetPolish, StandardCompareFlags) < 0;
        });
        benchmark::DoNotOptimize(words.data());
    }
}
BENCHMARK(BM_SortPolishCompareLangWords)->Unit(benchmark::kMillisecond);

// As the project sorts word lists (see CompareLangWords).
void BM_StableSortPolishCompareLangWords(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> words = Words();
        state.ResumeTiming();
        std::stable_sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
            return CompareLangWords(a, b, AlphabetPolish, StandardCompareFlags) < 0;
        });
        benchmark::DoNotOptimize(words.data());
    }
}
BENCHMARK(BM_StableSortPolishCompareLangWords)->Unit(benchmark::kMillisecond);

void BM_SortPolishBytes(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> words = Words();
        state.ResumeTiming();
        std::sort(words.begin(), words.end());
        benchmark::DoNotOptimize(words.data());
    }
}
BENCHMARK(BM_SortPolishBytes)->Unit(benchmark::kMillisecond);

}  // namespace
