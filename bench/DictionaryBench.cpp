// A main dictionary of 200,000 lines, made by dictool from a synthetic UTF-8
// source: loading it against a plain read of the same bytes, and look-ups
// through a view (exact, and relaxed to a lowered first letter). Entries read
// through the main-type view (unscrambled, references resolved, parsed)
// against the parse of the same line alone, and the readings of a form from
// a forms dictionary of 400,000 lines against the plain look-up of the form.
// Opening the dictionary set of a pair (the sample folder, and the folder of
// the two large files) against a plain read of the files it loads.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "dictionaries/untSlownikHasla.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untTransSlownikOdwolan.h"
#include "dictionaries/untTransSlowniki.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untQXRConsts.h"

namespace {

constexpr int LineCount = 200000;

struct TBenchData {
    std::string FileName;
    std::string FormsFileName;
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
        std::vector<std::string> utf8Words;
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
                utf8Words.push_back(word);
            }
        }
        d.FileName = (dir / "esppol2.sg").string();
        static const std::filesystem::path removeAtExit = dir;
        std::atexit([] { std::filesystem::remove_all(removeAtExit); });
        const auto build = [](const std::string& from, const std::string& to) {
            const std::string command =
                std::string("\"") + DICTOOL_PATH + "\" build \"" + from + "\" \"" + to + "\"";
            if (std::system(command.c_str()) != 0) std::abort();
        };
        build(source, d.FileName);
        // Two readings per word: the form itself and a plural, the plural
        // heavier than the base reading.
        const std::string formsSource = (dir / "forms.txt").string();
        {
            std::ofstream out(formsSource, std::ios::binary);
            for (const std::string& word : utf8Words)
                out << word << "\\{{#1}}" << word << "\n" << word << "\\{{#3}}" << word << "s+\n";
        }
        d.FormsFileName = (dir / "esp2.so").string();
        build(formsSource, d.FormsFileName);
        return d;
    }();
    return data;
}

template <typename TView = TTransSlownik> std::unique_ptr<TView> MainView() {
    auto view =
        std::make_unique<TView>(DictMain, 1, LangSpanish, LangPolish, '_', '#', ',', '\xD7', '$', "``",
                                TCharSet(), TCharSet(), TCharSet(), TCharSet{'('}, TCharSet{'[', '{'});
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

// Entries at random indexes through the main-type view, and the same lines
// unscrambled and parsed without it.
void BM_ParseLineAlone(benchmark::State& state) {
    TSlownikHaslaLocal file;
    file.SetIdentity(AppProductNumber(), DictMain, LangSpanish, LangPolish);
    auto view = MainView<TTransSlownikGlowny>();
    view->Bind(&file);
    file.LoadFromFile(Data().FileName, false);
    const TMainLineGrammar& grammar = view->LineGrammar();
    TTransSlownikSlowo entry;
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pick(0, file.Count() - 1);
    for (auto _ : state) {
        entry.Parse(view->DecodeLine(file.Line(pick(random))), false, grammar);
        if (entry.SubRecords.Count() != 2) state.SkipWithError("wrong parse");
    }
}
BENCHMARK(BM_ParseLineAlone)->Iterations(200000)->Unit(benchmark::kMicrosecond);

void BM_MainViewEntryAt(benchmark::State& state) {
    TSlownikHaslaLocal file;
    file.SetIdentity(AppProductNumber(), DictMain, LangSpanish, LangPolish);
    auto view = MainView<TTransSlownikGlowny>();
    view->Bind(&file);
    file.LoadFromFile(Data().FileName, false);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pick(0, file.Count() - 1);
    for (auto _ : state) {
        if (view->EntryAt(pick(random)).SubRecords.Count() != 2) state.SkipWithError("wrong parse");
    }
}
BENCHMARK(BM_MainViewEntryAt)->Iterations(200000)->Unit(benchmark::kMicrosecond);

// The same entry asked for again: the cached parse.
void BM_MainViewEntryAtCached(benchmark::State& state) {
    TSlownikHaslaLocal file;
    file.SetIdentity(AppProductNumber(), DictMain, LangSpanish, LangPolish);
    auto view = MainView<TTransSlownikGlowny>();
    view->Bind(&file);
    file.LoadFromFile(Data().FileName, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(&view->EntryAt(1234));
}
BENCHMARK(BM_MainViewEntryAtCached)->Iterations(1000000)->Unit(benchmark::kNanosecond);

// Random forms: the plain look-up of the forms view, then every reading.
void Forms(benchmark::State& state, bool readings) {
    TSlownikHaslaLocal file;
    TTransSlownikOdwolan view(LangSpanish, LangPolish);
    view.Coded = AppConst().ScrambledDictionaries;
    file.SetIdentity(AppProductNumber(), DictForms, LangSpanish, LangPolish);
    view.Bind(&file);
    file.LoadFromFile(Data().FormsFileName, false);
    const std::vector<std::string>& words = Data().Words;
    std::mt19937 random(13);
    std::uniform_int_distribution<std::size_t> pick(0, words.size() - 1);
    TZnajdzOpcje o;
    std::int64_t wrong = 0;
    for (auto _ : state) {
        InitFindOptions(words[pick(random)], false, false, false, 0, false, false, o);
        if (readings) {
            if (!view.FindForms(o) || view.References.Count() != 2 || view.References.Get(0)->Weight != 100)
                ++wrong;
        } else if (!view.Find(o)) {
            ++wrong;
        }
    }
    if (wrong) state.SkipWithError("a look-up went wrong");
}
void BM_FormsPlainFind(benchmark::State& state) {
    Forms(state, false);
}
void BM_FindForms(benchmark::State& state) {
    Forms(state, true);
}
BENCHMARK(BM_FormsPlainFind)->Iterations(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindForms)->Iterations(100000)->Unit(benchmark::kMicrosecond);

std::vector<std::string> SampleSetFiles() {
    const std::string folder = SAMPLE_DICTIONARIES "/";
    return {folder + "esppol2.sg", folder + "esp2.so", folder + "esppol2.su"};
}
std::vector<std::string> BenchSetFiles() {
    return {Data().FileName, Data().FormsFileName};
}

void PlainRead(benchmark::State& state, const std::vector<std::string>& files) {
    for (auto _ : state)
        for (const std::string& name : files) {
            std::ifstream in(name, std::ios::binary);
            in.seekg(0, std::ios::end);
            std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
            in.seekg(0, std::ios::beg);
            in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (bytes.empty()) state.SkipWithError("missing file");
            benchmark::DoNotOptimize(bytes.data());
        }
}

// The set of Spanish-Polish from the folder of the files, as a translation
// opens it, with its translation sub-set refreshed; the user folder is the
// same folder.
void OpenSet(benchmark::State& state, const std::vector<std::string>& files, int mainLines) {
    const std::string folder = std::filesystem::path(files.front()).parent_path().string() + "/";
    SetDictionaryDataFolder(folder);
    for (auto _ : state) {
        TZestawSlownikow set(LangSpanish, LangPolish);
        TPodZestawSlownikow& s = set.SubSet(ClientKeyTranslation);
        set.Open(true, false, std::string(), folder, false);
        if (s.MainView.Count() < mainLines || s.FormsView.Count() == 0) state.SkipWithError("open failed");
    }
    SetDictionaryDataFolder("");
}

void BM_PlainReadOfTheSampleSet(benchmark::State& state) {
    PlainRead(state, SampleSetFiles());
}
void BM_OpenSampleSet(benchmark::State& state) {
    OpenSet(state, SampleSetFiles(), 1);
}
void BM_PlainReadOfTheBenchSet(benchmark::State& state) {
    PlainRead(state, BenchSetFiles());
}
void BM_OpenBenchSet(benchmark::State& state) {
    OpenSet(state, BenchSetFiles(), LineCount);
}
BENCHMARK(BM_PlainReadOfTheSampleSet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenSampleSet)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PlainReadOfTheBenchSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenBenchSet)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
