// A main dictionary of 200,000 lines, made by dictool from a synthetic UTF-8
// source: loading it against a plain read of the same bytes, and look-ups
// through a view (exact, and relaxed to a lowered first letter).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "dictionaries/untSlownikHasla.h"
#include "dictionaries/untTransSlowniki.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untQXRConsts.h"

namespace {

constexpr int LineCount = 200000;

struct TBenchData {
    std::string FileName;
    std::vector<std::string> Words; // 8-bit Spanish headwords
};

// Spanish-looking words from syllables, unique, with Polish meanings.
const TBenchData& Data() {
    static const TBenchData data = [] {
        TBenchData d;
        const std::vector<std::string> syllables = {"ca", "che", "lla", "ño",  "ra", "te", "mi",
                                                    "lu", "so",  "pa",  "ven", "di", "go", "al",
                                                    "tu", "qui", "ba",  "es",  "ro", "ma"};
        std::mt19937 random(2026);
        std::uniform_int_distribution<std::size_t> pick(0, syllables.size() - 1);
        std::uniform_int_distribution<int> length(2, 6);
        std::set<std::string> seen;
        const auto dir = std::filesystem::temp_directory_path() / ("dictbench_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        const std::string source = (dir / "source.txt").string();
        {
            std::ofstream out(source, std::ios::binary);
            while (static_cast<int>(seen.size()) < LineCount) {
                std::string word;
                for (int n = length(random); n > 0; --n)
                    word += syllables[pick(random)];
                if (!seen.insert(word).second) continue;
                out << word << " _##1 słowo *1, wyraz *1 ##2 znaczenie *3\n";
                d.Words.push_back(Lit(word, LangSpanish));
            }
        }
        d.FileName = (dir / "esppol2.sg").string();
        static const std::filesystem::path removeAtExit = dir;
        std::atexit([] { std::filesystem::remove_all(removeAtExit); });
        const std::string command =
            std::string("\"") + DICTOOL_PATH + "\" build \"" + source + "\" \"" + d.FileName + "\"";
        if (std::system(command.c_str()) != 0) std::abort();
        return d;
    }();
    return data;
}

std::unique_ptr<TTransSlownik> MainView() {
    auto view = std::make_unique<TTransSlownik>(DictMain, 1, LangSpanish, LangPolish, '_', '#', ',', '\xD7',
                                                '$', "``", TCharSet(), TCharSet(), TCharSet(), TCharSet{'('},
                                                TCharSet{'[', '{'});
    view->Coded = AppConst().ScrambledDictionaries;
    view->HeadwordRemoveChars = TCharSet{'[', ']'};
    return view;
}

void BM_PlainReadOfTheFile(benchmark::State& state) {
    const std::string& name = Data().FileName;
    for (auto _ : state) {
        std::ifstream in(name, std::ios::binary);
        in.seekg(0, std::ios::end);
        std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
        in.seekg(0, std::ios::beg);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_PlainReadOfTheFile)->Unit(benchmark::kMillisecond);

void BM_LoadFromFile(benchmark::State& state) {
    const std::string& name = Data().FileName;
    TSlownikHaslaLocal file;
    file.SetIdentity(AppProductNumber(), DictMain, LangSpanish, LangPolish);
    auto view = MainView();
    view->Bind(&file);
    for (auto _ : state) {
        if (!file.LoadFromFile(name, false) || file.Count() != LineCount) state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// One look-up per iteration, each of a random headword of the file.
void LookUps(benchmark::State& state, bool relaxed) {
    TSlownikHaslaLocal file;
    file.SetIdentity(AppProductNumber(), DictMain, LangSpanish, LangPolish);
    auto view = MainView();
    view->Bind(&file);
    file.LoadFromFile(Data().FileName, false);
    std::vector<std::string> words = Data().Words;
    if (relaxed)
        for (std::string& w : words)
            w = CapitaliseWord(w, false); // found by lowering the first letter
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, words.size() - 1);
    TZnajdzOpcje o;
    std::int64_t misses = 0;
    for (auto _ : state) {
        InitFindOptions(words[pick(random)], relaxed, false, false, 0, false, false, o);
        if (!view->Find(o)) ++misses;
    }
    if (misses) state.SkipWithError("a look-up missed");
}
void BM_ExactLookUp(benchmark::State& state) {
    LookUps(state, false);
}
void BM_RelaxedLookUp(benchmark::State& state) {
    LookUps(state, true);
}
BENCHMARK(BM_ExactLookUp)->Iterations(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RelaxedLookUp)->Iterations(100000)->Unit(benchmark::kMicrosecond);

} // namespace
