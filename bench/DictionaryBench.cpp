// What a user waits for with the dictionaries: opening a file or a set in a
// fresh process, and the look-ups of a translation, from the first one after
// the load, hits and misses mixed, every answer checked.
//
// The data: a Polish-Spanish main dictionary whose headwords are the words of
// the Polish spelling dictionary (all but every eighth, kept back as real
// words that the file lacks), each with one to three sub-records of Spanish
// meanings drawn from the Spanish spelling dictionary, scrambled as the
// product ships its files (made by dictool build); beside it a Polish forms
// file, so that the pair's set has two large files. User dictionaries of
// 5,000 and 50,000 lines (words of the same list, seven in eight of them
// also in the main file) sit in folders of their own beside links to the two.
//
// Run with --ratios (scripts/dictionary-ratios.sh) for the figures against
// their references, each measured in the same run:
// - a load in a fresh process against reading the same bytes (warm page
//   cache) into a buffer the program reuses;
// - the whole process "open the file, look up one word, exit" against
//   cat FILE > /dev/null;
// - the whole process "open the pair's set with a user dictionary of 5,000
//   and of 50,000 lines, look up one word, exit" against cat of the same
//   files (each line of a user dictionary is placed among the main
//   dictionary's entries as the set opens);
// - the mean time of 100,000 look-ups, half of them absent, from the first
//   look-up after the load (so the headwords the search needs are derived on
//   the way), and the same look-ups again;
// - the memory the process grows by, against the bytes of the file.
// Without --ratios it runs the micro benchmarks below. The data is made in a
// temporary folder, or in the folder that DICTIONARY_BENCH_DATA names, kept.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchDictionaryData.h"
#include "dictionaries/untSlownikHasla.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untTransSlownikOdwolan.h"
#include "dictionaries/untTransSlowniki.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untCodePages.h"
#include "foundation/untCollation.h"
#include "foundation/untInternalForm.h"
#include "foundation/untNumbers.h"
#include "foundation/untQXRConsts.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int LookUpCount = 100000;

struct TBenchData {
    fs::path Folder;
    std::string MainFile;  // polesp2.sg
    std::string FormsFile; // pol2.so
    int MainLines = 0;
    std::vector<std::string> Present; // 8-bit Polish headwords of the main file
    std::vector<std::string> Absent;  // 8-bit Polish words that the main file lacks
    // Folders with the main, forms and a user dictionary (polesp2.su) of so many lines.
    std::vector<std::pair<int, fs::path>> UserFolders;
};

constexpr int UserDictionarySizes[] = {5000, 50000};

const TBenchData& Data() {
    static const TBenchData data = [] {
        TBenchData d;
        const std::vector<std::string> polish = bench::SpellingWords(bench::PolishWordList, true);
        const std::vector<std::string> spanish = bench::SpellingWords(bench::SpanishWordList, false);
        // DICTIONARY_BENCH_DATA: a folder to make the data in and keep.
        d.Folder = bench::DataFolder("DICTIONARY_BENCH_DATA", "dictbench_");
        std::mt19937 random(2026);
        std::uniform_int_distribution<std::size_t> meaning(0, spanish.size() - 1);
        std::uniform_int_distribution<int> few(1, 3);
        std::uniform_int_distribution<int> code(1, 120);
        const std::string source = (d.Folder / "main.txt").string();
        const std::string formsSource = (d.Folder / "forms.txt").string();
        {
            std::ofstream out(source, std::ios::binary);
            std::ofstream forms(formsSource, std::ios::binary);
            std::set<std::string> seen;
            for (std::size_t i = 0; i < polish.size(); ++i) {
                const std::string& word = polish[i];
                if (!seen.insert(word).second) continue;
                if (i % 8 == 7) {
                    d.Absent.push_back(Utf8ToAnsi(word, LangPolish));
                    continue;
                }
                out << word << " _";
                for (int r = few(random); r > 0; --r) {
                    out << "##" << code(random) << ' ';
                    for (int m = few(random); m > 0; --m)
                        out << spanish[meaning(random)] << " *" << code(random) << (m > 1 ? ", " : " ");
                }
                out << '\n';
                d.Present.push_back(Utf8ToAnsi(word, LangPolish));
                if (i % 2 == 0) forms << word << "\\{{#1}}" << polish[i - i % 8] << '\n';
            }
            d.MainLines = static_cast<int>(d.Present.size());
        }
        d.MainFile = (d.Folder / "polesp2.sg").string();
        d.FormsFile = (d.Folder / "pol2.so").string();
        bench::BuildDictionary(source, d.MainFile);
        bench::BuildDictionary(formsSource, d.FormsFile);
        fs::remove(source);
        fs::remove(formsSource);
        for (const int lines : UserDictionarySizes) {
            const fs::path folder = d.Folder / ("user" + std::to_string(lines));
            fs::create_directories(folder);
            for (const std::string& file : {d.MainFile, d.FormsFile}) {
                std::error_code ec;
                fs::remove(folder / fs::path(file).filename(), ec);
                fs::create_symlink(file, folder / fs::path(file).filename());
            }
            const std::string userSource = (folder / "user.txt").string();
            {
                std::ofstream out(userSource, std::ios::binary);
                const std::size_t step = polish.size() / static_cast<std::size_t>(lines);
                // Spread over the list, every eighth word one that the main file lacks.
                for (std::size_t n = 0; n < static_cast<std::size_t>(lines); ++n) {
                    const std::size_t i = std::min(n * step + n % 8, polish.size() - 1);
                    out << polish[i] << " _##" << code(random) << ' ' << spanish[meaning(random)] << " *1\n";
                }
            }
            bench::BuildDictionary(userSource, (folder / "polesp2.su").string());
            fs::remove(userSource);
            d.UserFolders.emplace_back(lines, folder);
        }
        return d;
    }();
    return data;
}

std::unique_ptr<TTransSlownik> MainView(TCustomSlownikHasla& file) {
    auto view =
        std::make_unique<TTransSlownik>(DictMain, 1, LangPolish, LangSpanish, '_', '#', ',', '\xD7', '$', "``",
                                        TCharSet(), TCharSet(), TCharSet(), TCharSet{'('}, TCharSet{'[', '{'});
    view->Coded = AppConst().ScrambledDictionaries;
    view->HeadwordRemoveChars = TCharSet{'[', ']'};
    file.SetIdentity(AppProductNumber(), DictMain, LangPolish, LangSpanish);
    view->Bind(&file);
    return view;
}

// The resident memory of this process in bytes.
long ResidentBytes() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6) * 1024;
    return 0;
}

double Nanoseconds(Clock::duration d) {
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// --- The modes that run in a fresh process ---

// Loads the file once; prints the load time (ns) and the growth of the
// resident memory (bytes).
int LoadOnce(const std::string& name) {
    TSlownikHaslaLocal file;
    auto view = MainView(file);
    const long before = ResidentBytes();
    const auto start = Clock::now();
    const bool ok = file.LoadFromFile(name, false) && file.Count() > 0;
    const double ns = Nanoseconds(Clock::now() - start);
    std::printf("%.0f %ld\n", ns, ResidentBytes() - before);
    return ok ? 0 : 1;
}

// Opens the Polish-Spanish set of the folder as a translation does.
int OpenSetOnce(const std::string& folder) {
    {
        // A set of a folder without files first: the process-wide tables that
        // any set makes are not the set's memory.
        const fs::path none = fs::path(folder) / "none";
        fs::create_directories(none);
        SetDictionaryDataFolder(none.string() + "/");
        TZestawSlownikow empty(LangPolish, LangSpanish);
        empty.SubSet(ClientKeyTranslation);
        empty.Open(true, false, std::string(), none.string() + "/", false);
    }
    SetDictionaryDataFolder(folder);
    const long before = ResidentBytes();
    const auto start = Clock::now();
    TZestawSlownikow set(LangPolish, LangSpanish);
    TPodZestawSlownikow& s = set.SubSet(ClientKeyTranslation);
    set.Open(true, false, std::string(), folder, false);
    const double ns = Nanoseconds(Clock::now() - start);
    std::printf("%.0f %ld\n", ns, ResidentBytes() - before);
    return s.MainView.Count() > 0 && s.FormsView.Count() > 0 ? 0 : 1;
}

// The whole program with the set: open the Polish-Spanish set of the folder
// as a translation does (with the folder's user dictionary), look up one
// word, exit.
int OpenSetAndLookUp(const std::string& folder, const std::string& word) {
    SetDictionaryDataFolder(folder);
    TZestawSlownikow set(LangPolish, LangSpanish);
    TPodZestawSlownikow& s = set.SubSet(ClientKeyTranslation);
    set.Open(true, false, std::string(), folder, false);
    TZnajdzOpcje o;
    InitFindOptions(word, false, false, false, 0, false, false, o);
    return s.UserView.Count() > 0 && s.MainView.Find(o) ? 0 : 1;
}

// The whole program: open the file, look up one word, exit.
int OpenAndLookUp(const std::string& name, const std::string& word) {
    TSlownikHaslaLocal file;
    auto view = MainView(file);
    if (!file.LoadFromFile(name, false)) return 1;
    TZnajdzOpcje o;
    InitFindOptions(word, false, false, false, 0, false, false, o);
    return view->Find(o) ? 0 : 1;
}

// The answers of the look-ups against a plain scan of the file: the
// headword of every line unscrambled and derived on its own, the lines in
// order, a hit on the first line equal to the word and a miss on the place
// where it belongs.
bool CheckAnswers(const TSlownikHaslaLocal& file, const TTransSlownik& view, const std::vector<std::string>& words,
                  const std::vector<int>& indexes, const std::vector<char>& found, int& hits) {
    std::vector<std::string> headwords(static_cast<std::size_t>(file.Count()));
    for (int i = 0; i < file.Count(); ++i)
        headwords[static_cast<std::size_t>(i)] =
            DictionaryHeadword(view.DecodeLine(file.RawLine(i)), "_", TCharSet{'(', '[', '{'},
                               TCharSet{'[', ']'}, false, LangPolish, LangToAlphabet(LangPolish));
    const TAlphabetId alphabet = LangToAlphabet(LangPolish);
    const auto compare = [&](const std::string& w, std::size_t i) {
        return CompareLangWords(w, headwords[i], alphabet, StandardCompareFlags);
    };
    for (std::size_t i = 1; i < headwords.size(); ++i)
        if (CompareLangWords(headwords[i - 1], headwords[i], alphabet, StandardCompareFlags) > 0) {
            std::cerr << "line " << i << " out of order\n";
            return false;
        }
    hits = 0;
    for (std::size_t q = 0; q < words.size(); ++q) {
        const std::size_t at = static_cast<std::size_t>(indexes[q]);
        const bool afterAbove = at == 0 || compare(words[q], at - 1) > 0;
        const bool ok = found[q] ? at < headwords.size() && compare(words[q], at) == 0 && afterAbove
                                 : at <= headwords.size() && afterAbove &&
                                       (at == headwords.size() || compare(words[q], at) < 0);
        if (!ok) {
            std::cerr << "wrong answer for " << words[q] << " at " << at << '\n';
            return false;
        }
        hits += found[q] ? 1 : 0;
    }
    return true;
}

// 100,000 look-ups through a main view, hits and misses alternating in a
// random order, from the first look-up after the load, then the same again.
// Prints the mean of each (ns), the hits, and the memory growth after the
// load and after the look-ups (bytes).
int LookUps(const std::string& name, const std::string& wordFile) {
    std::vector<std::string> words;
    {
        std::ifstream in(wordFile, std::ios::binary);
        for (std::string w; std::getline(in, w);)
            words.push_back(w);
    }
    std::vector<int> indexes(words.size());
    std::vector<char> found(words.size());
    TSlownikHaslaLocal file;
    auto view = MainView(file); // the process-wide tables are made here, before the count starts
    const long before = ResidentBytes();
    if (!file.LoadFromFile(name, false)) return 1;
    const long loaded = ResidentBytes() - before;
    double means[2];
    for (double& mean : means) {
        TZnajdzOpcje o;
        const auto start = Clock::now();
        for (std::size_t q = 0; q < words.size(); ++q) {
            InitFindOptions(words[q], false, false, false, 0, false, false, o);
            found[q] = view->Find(o);
            indexes[q] = o.Index;
        }
        mean = Nanoseconds(Clock::now() - start) / static_cast<double>(words.size());
    }
    const long afterLookUps = ResidentBytes() - before;
    int hits = 0;
    if (!CheckAnswers(file, *view, words, indexes, found, hits)) return 1;
    std::printf("%.1f %.1f %d %ld %ld\n", means[0], means[1], hits, loaded, afterLookUps);
    return 0;
}

// --- The parent of the ratios ---

// Runs a program to its end with its output to a file (or nowhere); the wall time.
double Run(const std::vector<std::string>& args, const std::string& output = "/dev/null") {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const auto start = Clock::now();
    pid_t pid = 0;
    int status = 0;
    const bool ok = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                    waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const double ns = Nanoseconds(Clock::now() - start);
    posix_spawn_file_actions_destroy(&actions);
    if (!ok) {
        std::cerr << args[0] << " " << (args.size() > 1 ? args[1] : "") << " failed\n";
        std::exit(1);
    }
    return ns;
}

std::vector<double> NumbersOf(const std::string& file) {
    std::ifstream in(file);
    std::vector<double> out;
    double x;
    while (in >> x)
        out.push_back(x);
    return out;
}

// Reads the files into one buffer that every run reuses; the median (ns).
double ReadIntoReusedBuffer(const std::vector<std::string>& names, int runs) {
    std::uintmax_t largest = 0;
    for (const std::string& name : names)
        largest = std::max(largest, fs::file_size(name));
    std::vector<char> buffer(largest + 1, 1);
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        const auto start = Clock::now();
        for (const std::string& name : names) {
            const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
            std::size_t done = 0;
            for (ssize_t n; (n = ::read(fd, buffer.data() + done, buffer.size() - done)) > 0;)
                done += static_cast<std::size_t>(n);
            ::close(fd);
            benchmark::DoNotOptimize(buffer.data());
        }
        times.push_back(Nanoseconds(Clock::now() - start));
    }
    return Median(times);
}

int Ratios(const std::string& self, int runs) {
    const TBenchData& d = Data();
    const std::string out = (d.Folder / "out.txt").string();
    const double fileBytes = static_cast<double>(fs::file_size(d.MainFile));
    const double setBytes = fileBytes + static_cast<double>(fs::file_size(d.FormsFile));
    std::printf("main file: %d lines, %.1f MiB; forms file %.1f MiB\n", d.MainLines, fileBytes / 1048576,
                (setBytes - fileBytes) / 1048576);
    Run({"/bin/cat", d.MainFile}); // the page cache holds the files from here on
    Run({"/bin/cat", d.FormsFile});

    std::vector<double> loads, loadMemory, sets, setMemory, wholes, cats;
    for (int r = 0; r < runs; ++r) {
        Run({self, "--load-once", d.MainFile}, out);
        const std::vector<double> l = NumbersOf(out);
        loads.push_back(l.at(0));
        loadMemory.push_back(l.at(1));
        Run({self, "--open-set", d.Folder.string() + "/"}, out);
        const std::vector<double> s = NumbersOf(out);
        sets.push_back(s.at(0));
        setMemory.push_back(s.at(1));
        wholes.push_back(Run({self, "--open-look-up", d.MainFile, d.Present[d.Present.size() / 3]}));
        cats.push_back(Run({"/bin/cat", d.MainFile}));
    }
    // The set with a user dictionary against cat of its three files.
    std::vector<std::pair<double, double>> userRatios; // process, cat medians
    for (const auto& [lines, folder] : d.UserFolders) {
        const std::string user = (folder / "polesp2.su").string();
        std::vector<double> processes, userCats;
        Run({"/bin/cat", user});
        for (int r = 0; r < runs; ++r) {
            processes.push_back(
                Run({self, "--open-set-look-up", folder.string() + "/", d.Present[d.Present.size() / 3]}));
            userCats.push_back(Run({"/bin/cat", d.MainFile, d.FormsFile, user}));
        }
        userRatios.emplace_back(Median(processes), Median(userCats));
    }
    const double read = ReadIntoReusedBuffer({d.MainFile}, 4 * runs);
    const double readSet = ReadIntoReusedBuffer({d.MainFile, d.FormsFile}, 4 * runs);
    const std::string wordFile = (d.Folder / "words.txt").string();
    {
        std::ofstream words(wordFile, std::ios::binary);
        std::mt19937 random(7);
        std::uniform_int_distribution<std::size_t> present(0, d.Present.size() - 1),
            absent(0, d.Absent.size() - 1);
        for (int i = 0; i < LookUpCount; ++i)
            words << (i % 2 ? d.Absent[absent(random)] : d.Present[present(random)]) << '\n';
    }
    // Each figure of the look-ups from a fresh process; the medians.
    std::vector<double> firsts, agains, lookUpMemory;
    int hits = 0;
    for (int r = 0; r < std::max(3, runs / 4); ++r) {
        Run({self, "--look-ups", d.MainFile, wordFile}, out);
        const std::vector<double> l = NumbersOf(out);
        firsts.push_back(l.at(0));
        agains.push_back(l.at(1));
        hits = static_cast<int>(l.at(2));
        lookUpMemory.push_back(l.at(4));
    }
    double load1 = 0;
    std::ifstream("/proc/loadavg") >> load1;

    const auto ms = [](double ns) { return ns / 1e6; };
    std::printf("load of the main file in a fresh process   %8.2f ms  / read into a reused buffer %6.2f ms = %5.2fx "
                "(goal <= 2)\n",
                ms(Median(loads)), ms(read), Median(loads) / read);
    std::printf("open of the set in a fresh process         %8.2f ms  / read into a reused buffer %6.2f ms = %5.2fx "
                "(goal <= 2)\n",
                ms(Median(sets)), ms(readSet), Median(sets) / readSet);
    std::printf("process: open, look up one word, exit      %8.2f ms  / cat FILE > /dev/null      %6.2f ms = %5.2fx "
                "(goal <= 3)\n",
                ms(Median(wholes)), ms(Median(cats)), Median(wholes) / Median(cats));
    for (std::size_t u = 0; u < userRatios.size(); ++u)
        std::printf("process: open the set with a %d-line user dictionary, look up one word, exit %8.2f ms / "
                    "cat of the three files %6.2f ms = %5.2fx (goal <= 3)\n",
                    d.UserFolders[u].first, ms(userRatios[u].first), ms(userRatios[u].second),
                    userRatios[u].first / userRatios[u].second);
    std::printf("exact look-up from the first after the load %7.3f us  (%d look-ups, %d hits, answers checked; "
                "goal < 1.5)\n",
                Median(firsts) / 1000, LookUpCount, hits);
    std::printf("the same look-ups again                     %7.3f us\n", Median(agains) / 1000);
    std::printf("memory after the load                      %8.2f MiB / file %.2f MiB = %5.2fx (goal <= 1.3)\n",
                Median(loadMemory) / 1048576, fileBytes / 1048576, Median(loadMemory) / fileBytes);
    std::printf("memory after the load and the look-ups     %8.2f MiB / file %.2f MiB = %5.2fx (goal <= 1.3)\n",
                Median(lookUpMemory) / 1048576, fileBytes / 1048576, Median(lookUpMemory) / fileBytes);
    std::printf("memory of the opened set                   %8.2f MiB / files %.2f MiB = %5.2fx (goal <= 1.3)\n",
                Median(setMemory) / 1048576, setBytes / 1048576, Median(setMemory) / setBytes);
    std::printf("(medians of %d fresh processes; %u cores, load average %.1f: threads of the load share them)\n",
                runs, std::thread::hardware_concurrency(), load1);
    return 0;
}

// --- Micro benchmarks ---

void BM_ReadIntoReusedBuffer(benchmark::State& state) {
    std::vector<char> buffer(fs::file_size(Data().MainFile) + 1);
    for (auto _ : state) {
        const int fd = ::open(Data().MainFile.c_str(), O_RDONLY | O_CLOEXEC);
        std::size_t done = 0;
        for (ssize_t n; (n = ::read(fd, buffer.data() + done, buffer.size() - done)) > 0;)
            done += static_cast<std::size_t>(n);
        ::close(fd);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_ReadIntoReusedBuffer)->Unit(benchmark::kMillisecond);

// Each load into a new file object, as a program start does.
void BM_LoadFromFile(benchmark::State& state) {
    for (auto _ : state) {
        TSlownikHaslaLocal file;
        auto view = MainView(file);
        if (!file.LoadFromFile(Data().MainFile, false) || file.Count() != Data().MainLines)
            state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// Look-ups of words of the file and words it lacks, alternating, through a
// view whose headwords are all known by then.
void LookUps(benchmark::State& state, bool relaxed) {
    TSlownikHaslaLocal file;
    auto view = MainView(file);
    file.LoadFromFile(Data().MainFile, false);
    std::vector<std::string> present = Data().Present;
    if (relaxed)
        for (std::string& w : present)
            w = CapitaliseWord(w, false); // found by lowering the first letter
    const std::vector<std::string>& absent = Data().Absent;
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pickPresent(0, present.size() - 1), pickAbsent(0, absent.size() - 1);
    TZnajdzOpcje o;
    for (const std::string& w : present) { // every headword derived before the timing
        InitFindOptions(w, relaxed, false, false, 0, false, false, o);
        view->Find(o);
    }
    std::int64_t n = 0, hits = 0;
    for (auto _ : state) {
        const std::string& word = n++ % 2 ? absent[pickAbsent(random)] : present[pickPresent(random)];
        InitFindOptions(word, relaxed, false, false, 0, false, false, o);
        hits += view->Find(o) ? 1 : 0;
    }
    if (hits < n / 2) state.SkipWithError("a look-up of a word of the file missed");
}
void BM_ExactLookUp(benchmark::State& state) {
    LookUps(state, false);
}
void BM_RelaxedLookUp(benchmark::State& state) {
    LookUps(state, true);
}
BENCHMARK(BM_ExactLookUp)->Iterations(LookUpCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RelaxedLookUp)->Iterations(LookUpCount)->Unit(benchmark::kMicrosecond);

// Entries at random indexes through the main-type view, and the same lines
// unscrambled and parsed without it.
template <typename TView> std::unique_ptr<TView> BoundMainView(TCustomSlownikHasla& file) {
    auto view = std::make_unique<TView>(DictMain, 1, LangPolish, LangSpanish, '_', '#', ',', '\xD7', '$', "``",
                                        TCharSet(), TCharSet(), TCharSet(), TCharSet{'('}, TCharSet{'[', '{'});
    view->Coded = AppConst().ScrambledDictionaries;
    file.SetIdentity(AppProductNumber(), DictMain, LangPolish, LangSpanish);
    view->Bind(&file);
    return view;
}

void BM_ParseLineAlone(benchmark::State& state) {
    TSlownikHaslaLocal file;
    auto view = BoundMainView<TTransSlownikGlowny>(file);
    file.LoadFromFile(Data().MainFile, false);
    const TMainLineGrammar& grammar = view->LineGrammar();
    TTransSlownikSlowo entry;
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pick(0, file.Count() - 1);
    for (auto _ : state) {
        entry.Parse(view->DecodeLine(file.Line(pick(random))), false, grammar);
        if (entry.SubRecords.Count() < 1) state.SkipWithError("wrong parse");
    }
}
BENCHMARK(BM_ParseLineAlone)->Iterations(200000)->Unit(benchmark::kMicrosecond);

void BM_MainViewEntryAt(benchmark::State& state) {
    TSlownikHaslaLocal file;
    auto view = BoundMainView<TTransSlownikGlowny>(file);
    file.LoadFromFile(Data().MainFile, false);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pick(0, file.Count() - 1);
    for (auto _ : state) {
        if (view->EntryAt(pick(random)).SubRecords.Count() < 1) state.SkipWithError("wrong parse");
    }
}
BENCHMARK(BM_MainViewEntryAt)->Iterations(200000)->Unit(benchmark::kMicrosecond);

// Random forms: the plain look-up of the forms view, then every reading.
void Forms(benchmark::State& state, bool readings) {
    TSlownikHaslaLocal file;
    TTransSlownikOdwolan view(LangPolish, LangSpanish);
    view.Coded = AppConst().ScrambledDictionaries;
    file.SetIdentity(AppProductNumber(), DictForms, LangPolish, LangPolish);
    view.Bind(&file);
    file.LoadFromFile(Data().FormsFile, false);
    std::vector<std::string> words;
    for (int i = 0; i < file.Count(); i += 7)
        words.push_back(view.EntryKey(i));
    std::mt19937 random(13);
    std::uniform_int_distribution<std::size_t> pick(0, words.size() - 1);
    TZnajdzOpcje o;
    std::int64_t wrong = 0;
    for (auto _ : state) {
        InitFindOptions(words[pick(random)], false, false, false, 0, false, false, o);
        if (readings ? !view.FindForms(o) || view.References.Count() < 1 : !view.Find(o)) ++wrong;
    }
    if (wrong) state.SkipWithError("a look-up went wrong");
}
void BM_FormsPlainFind(benchmark::State& state) {
    Forms(state, false);
}
void BM_FindForms(benchmark::State& state) {
    Forms(state, true);
}
BENCHMARK(BM_FormsPlainFind)->Iterations(LookUpCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindForms)->Iterations(LookUpCount)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    if (args.size() == 3 && args[1] == "--load-once") return LoadOnce(args[2]);
    if (args.size() == 3 && args[1] == "--open-set") return OpenSetOnce(args[2]);
    if (args.size() == 4 && args[1] == "--open-look-up") return OpenAndLookUp(args[2], args[3]);
    if (args.size() == 4 && args[1] == "--open-set-look-up") return OpenSetAndLookUp(args[2], args[3]);
    if (args.size() == 4 && args[1] == "--look-ups") return LookUps(args[2], args[3]);
    if (args.size() >= 2 && args[1] == "--ratios") {
        const int runs = args.size() >= 3 ? std::max(3, std::atoi(args[2].c_str())) : 21;
        return Ratios(fs::canonical("/proc/self/exe").string(), runs);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
