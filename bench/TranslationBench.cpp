// What a user waits for when the engine translates: running prose through
// the whole engine against looking the same tokens up in the dictionaries
// directly, the first sentence after the dictionaries are open against the
// same sentence again, and a fresh "dictool translate" of a sentence against
// a fresh "dictool lookup" of a word. Every figure is taken on one core, in
// fresh processes, with the answers checked.
//
// The data: a Spanish-Polish main dictionary whose headwords are the words
// of the Spanish spelling dictionary (verbs by their infinitive ending,
// everything else a noun), each with Polish meanings drawn from the Polish
// spelling dictionary with real grammar codes (verbs *8, nouns *1); beside
// it the Spanish forms index, made by our Spanish generator (the present,
// preterite and future of every verb, the plural of every noun). The prose:
// the Spanish manual pages that Debian packages install (dpkg, man-db,
// fakeroot ...), stripped of their markup, words missing from the
// dictionaries included. The source analysis is the engine tests' analysis.
//
// Run with --ratios [N] (N fresh processes per figure, default 11). The data
// is made in a temporary folder, or kept in the folder that
// TRANSLATION_BENCH_DATA names. Without --ratios the micro benchmark below
// runs.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
#include "dictionaries/untSlowniki.h"
#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untTransSlownikOdwolan.h"
#include "dictionaries/untZestawSlownikow.h"
#include "engine/tests/TestAnalysis.h"
#include "engine/untTransThreadText.h"
#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"
#include "morphology/untHiszpFormy.h"
#include "settings/untTransUstawienia.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char SpanishManPages[] = "/usr/share/man/es";
const char Sentence[] = "El perro come la carne en casa.";

std::string Gunzip(const fs::path& file) {
    std::string text;
    FILE* in = popen(("zcat '" + file.string() + "'").c_str(), "r");
    if (!in) return text;
    char buffer[65536];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, n);
    pclose(in);
    return text;
}

// The running text of a manual page: macro lines dropped, font escapes and
// the other roff escapes taken out.
std::vector<std::string> ProseLines(const std::string& roff) {
    std::vector<std::string> lines;
    std::istringstream in(roff);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '\'') continue;
        if (line[0] == '.') {
            // The text of a heading or a highlighted line stays.
            const std::size_t blank = line.find(' ');
            if (line.rfind(".\\\"", 0) == 0 || blank == std::string::npos) continue;
            line = line.substr(blank + 1);
        }
        std::string text;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] != '\\') {
                if (line[i] != '"') text += line[i];
                continue;
            }
            if (++i >= line.size()) break;
            if (line[i] == 'f' || line[i] == 's') i += 1; // \fB, \s0
            else if (line[i] == '(') i += 2;               // \(em
            else if (line[i] == '-') text += '-';
            else if (line[i] == '*') i += 1;
        }
        if (text.find_first_not_of(" \t") != std::string::npos) lines.push_back(text);
    }
    return lines;
}

struct TBenchData {
    fs::path Folder;      // the dictionaries
    fs::path Prose;       // UTF-8, one piece of text a line
    int Headwords = 0;
    int FormLines = 0;
    int ProseWords = 0;
};

bool EndsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() > t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

TBenchData MakeData() {
    TBenchData d;
    const char* keep = std::getenv("TRANSLATION_BENCH_DATA");
    d.Folder = bench::DataFolder("TRANSLATION_BENCH_DATA", "translationbench_");
    d.Prose = d.Folder / "prose.txt";
    if (keep && fs::exists(d.Folder / "esppol2.sg") && fs::exists(d.Prose)) return d;

    std::vector<std::string> spanish = bench::SpellingWords(bench::SpanishWordList, false);
    // Abbreviations and words with an apostrophe make no headwords.
    std::erase_if(spanish, [](const std::string& w) { return w.find_first_of(" .'") != std::string::npos; });
    const std::vector<std::string> polish = bench::SpellingWords(bench::PolishWordList, true);
    std::vector<std::string> polishVerbs, polishNouns;
    for (const std::string& w : polish) (EndsWith(w, "ć") ? polishVerbs : polishNouns).push_back(w);
    std::mt19937 random(2026);
    const auto pick = [&](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };

    const std::string mainSource = (d.Folder / "main.txt").string();
    const std::string formsSource = (d.Folder / "forms.txt").string();
    {
        std::ofstream main(mainSource, std::ios::binary);
        std::ofstream forms(formsSource, std::ios::binary);
        // The words of the sentence the figures translate have entries of
        // their own below.
        std::set<std::string> seen = {"perro", "comer", "carne", "en", "come"};
        for (const std::string& word : spanish) {
            if (!seen.insert(word).second) continue;
            const std::string ansi = Utf8ToAnsi(word, LangSpanish);
            const bool lower = !ansi.empty() && ansi[0] >= 'a' && ansi[0] <= 'z';
            const bool verb = lower && (EndsWith(word, "ar") || EndsWith(word, "er") || EndsWith(word, "ir"));
            if (verb) {
                main << word << " _##6 " << pick(polishVerbs) << " *8, " << pick(polishVerbs) << " *8\n";
                // The forms a translation meets most: present, preterite, future.
                TSpanishForm f;
                for (int tense : {EsTensePresent, EsTensePreterite, EsTenseFuture})
                    for (int person = 1; person <= 6; ++person) {
                        f.Tense = tense;
                        f.Person = person;
                        const std::string form = GenerateSpanishForm(ansi, "6", f);
                        if (form != ansi) forms << AnsiToUtf8Text(form, LangSpanish) << "\\{{#86}}" << word << '\n';
                        ++d.FormLines;
                    }
            } else {
                const bool feminine = EndsWith(word, "a");
                main << word << " _##" << (feminine ? 2 : 1) << ' ' << pick(polishNouns) << " *1\n";
                TSpanishForm f;
                f.Number = 2;
                const std::string plural = GenerateSpanishForm(ansi, feminine ? "2" : "1", f);
                if (plural != ansi) {
                    forms << AnsiToUtf8Text(plural, LangSpanish) << "\\{{#" << (feminine ? 2 : 1) << "}}" << word
                          << '\n';
                    ++d.FormLines;
                }
            }
            ++d.Headwords;
        }
        // The words of the sentence the figures translate.
        main << "perro _##1 pies *1\ncomer _##6 jeść *8\ncarne _##2 mięso *4\nen _##91 w *75\n";
        forms << "come\\{{#90}}comer\n";
    }
    bench::BuildDictionary(mainSource, (d.Folder / "esppol2.sg").string());
    bench::BuildDictionary(formsSource, (d.Folder / "esp2.so").string());
    fs::remove(mainSource);
    fs::remove(formsSource);

    std::ofstream prose(d.Prose, std::ios::binary);
    for (const auto& entry : fs::recursive_directory_iterator(SpanishManPages))
        if (entry.is_regular_file() && entry.path().extension() == ".gz")
            for (const std::string& line : ProseLines(Gunzip(entry.path()))) prose << line << '\n';
    return d;
}

int CountWords(const fs::path& prose) {
    std::ifstream in(prose, std::ios::binary);
    std::string word;
    int n = 0;
    while (in >> word) ++n;
    return n;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void OpenSet(const std::string& folder) {
    SetDictionaryDataFolder(folder);
    DictionarySets().SetOfPair(LangSpanish, LangPolish).Open(true, false, std::string(), folder, false);
    SetDictionaryDataFolder("");
}

// A plain worker that translates its lines one by one, as the workers that
// translate documents line by line do, and notes every word it writes out.
class TCountingWorker : public TTransThreadText {
  public:
    TCountingWorker() { CallWordHook = true; }
    ~TCountingWorker() override { Stop(); }
    std::vector<std::u16string> Lines;
    std::vector<std::string> Tokens; // 8-bit, as the splitter made them
    int Found = 0;                   // words with readings
    std::size_t OutputSize = 0;

  protected:
    void DoTranslate() override {
        for (const std::u16string& line : Lines) {
            InputWideText = line;
            InputText = WideToAnsiLang(line, SourceLang);
            TranslateText();
            OutputSize += OutputWideText.size();
        }
    }
    void WordTranslated() override {
        Tokens.push_back(CurrentWord->Text);
        if (CurrentWord->Readings.Count() > 0) ++Found;
    }
};

std::u16string Translate(TTransThreadText& worker, const std::u16string& text) {
    worker.SetDirection(LanguagesToDirection(LangSpanish, LangPolish));
    worker.InputWideText = text;
    worker.InputText = WideToAnsiLang(text, LangSpanish);
    worker.Start();
    worker.WaitFor([] { std::this_thread::sleep_for(std::chrono::microseconds(50)); });
    return worker.OutputWideText;
}

// --- The modes that run in a fresh process; each prints its figures. ---

// The prose through the engine, line by line: seconds, tokens, tokens with
// readings, output characters; the tokens go to a file for the direct
// look-ups.
int EngineChild(const std::string& folder, const std::string& prose, const std::string& tokensFile) {
    OpenSet(folder);
    engine_test::RegisterTestAnalysis();
    TCountingWorker worker;
    {
        std::ifstream in(prose, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) worker.Lines.push_back(Utf8ToUtf16(line));
    }
    worker.SetDirection(LanguagesToDirection(LangSpanish, LangPolish));
    const auto start = Clock::now();
    worker.Start();
    worker.WaitFor([] { std::this_thread::sleep_for(std::chrono::microseconds(50)); });
    const double seconds = Seconds(Clock::now() - start);
    std::ofstream tokens(tokensFile, std::ios::binary);
    for (const std::string& t : worker.Tokens) tokens << t << '\n';
    std::printf("%.6f %zu %d %zu\n", seconds, worker.Tokens.size(), worker.Found, worker.OutputSize);
    return worker.ErrorCode() == 0 && worker.OutputSize > 0 ? 0 : 1;
}

// The same tokens looked up in the four views a word's look-up asks: user
// dictionary, second main dictionary, forms index (whose bases lead to the
// main-type views) and main dictionary, exactly and then with the first
// letter lowered, as a word at the start of a sentence.
int DirectChild(const std::string& folder, const std::string& tokensFile) {
    OpenSet(folder);
    TPodZestawSlownikow& views = DictionarySets().SubSetOfPair(LangSpanish, LangPolish, ClientKeyTranslation);
    std::vector<std::string> tokens;
    {
        std::ifstream in(tokensFile, std::ios::binary);
        std::string t;
        while (std::getline(in, t)) tokens.push_back(t);
    }
    for (TTransSlownikGlowny* view : {&views.UserView, &views.SecondMainView, &views.MainView, &views.NamesView})
        views.FormsView.LinkedViews.push_back(view);
    int found = 0;
    const auto start = Clock::now();
    for (const std::string& token : tokens) {
        bool hit = false;
        for (int attempt = 0; attempt < 2 && !hit; ++attempt) {
            std::string word = token;
            if (attempt == 1) {
                if (word.empty() || word[0] < 'A' || word[0] > 'Z') break;
                word[0] = static_cast<char>(word[0] - 'A' + 'a');
            }
            int index = -1;
            hit = views.UserView.FindWord(word, index) || views.SecondMainView.FindWord(word, index);
            if (!hit) {
                TZnajdzOpcje o;
                InitFindOptions(word, false, false, false, 0, true, true, o);
                hit = views.FormsView.FindForms(o);
            }
            hit = hit || views.MainView.FindWord(word, index);
        }
        found += hit;
    }
    const double seconds = Seconds(Clock::now() - start);
    views.FormsView.LinkedViews.clear();
    std::printf("%.6f %zu %d\n", seconds, tokens.size(), found);
    return 0;
}

// The first sentence after the set is open, then the same sentence again.
int FirstChild(const std::string& folder) {
    // The program makes its settings object before it opens the dictionaries.
    Settings();
    OpenSet(folder);
    engine_test::RegisterTestAnalysis();
    const std::u16string sentence = Utf8ToUtf16(Sentence);
    double seconds[2];
    std::u16string outputs[2];
    for (int i = 0; i < 2; ++i) {
        TTransThreadText worker;
        const auto start = Clock::now();
        outputs[i] = Translate(worker, sentence);
        seconds[i] = Seconds(Clock::now() - start);
    }
    std::printf("%.9f %.9f\n", seconds[0], seconds[1]);
    return outputs[0] == outputs[1] && outputs[0].rfind(u"Pies je mi\u0119so w ", 0) == 0 ? 0 : 1;
}

// --- The parent: fresh processes, one core ---

std::string RunChild(const std::vector<std::string>& args) {
    std::string command;
    for (const std::string& a : args) command += "'" + a + "' ";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    const int status = pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << "failed: " << command << "\n" << out;
        std::exit(1);
    }
    return out;
}

double TimedRun(const std::vector<std::string>& args, const std::string& expect) {
    const auto start = Clock::now();
    const std::string out = RunChild(args);
    const double seconds = Seconds(Clock::now() - start);
    if (out.find(expect) == std::string::npos) {
        std::cerr << "unexpected answer of " << args[1] << ": " << out;
        std::exit(1);
    }
    return seconds;
}

int Ratios(const char* self, int runs) {
    // One core for this process and every process it starts.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(0, &one);
    sched_setaffinity(0, sizeof one, &one);
    const TBenchData d = MakeData();
    const std::string folder = d.Folder.string() + "/";
    const std::string tokens = (d.Folder / "tokens.txt").string();
    std::printf("data: %s, prose %d words\n", folder.c_str(), CountWords(d.Prose));

    std::vector<double> engine, direct;
    std::size_t tokenCount = 0;
    int engineFound = 0, directFound = 0;
    for (int r = 0; r < runs; ++r) {
        double s;
        std::size_t n, outputSize;
        std::istringstream e(RunChild({self, "--engine", folder, d.Prose.string(), tokens}));
        e >> s >> n >> engineFound >> outputSize;
        engine.push_back(s);
        tokenCount = n;
        std::istringstream l(RunChild({self, "--direct", folder, tokens}));
        l >> s >> n >> directFound;
        direct.push_back(s);
    }
    const double engineSeconds = Median(engine);
    const double directSeconds = Median(direct);
    std::printf("engine: %zu tokens (%d found) in %.3f s = %.0f words/s\n", tokenCount, engineFound, engineSeconds,
                tokenCount / engineSeconds);
    std::printf("direct look-ups: %d found in %.3f s = %.0f words/s\n", directFound, directSeconds,
                tokenCount / directSeconds);
    std::printf("ratio engine / direct look-ups: %.1f (target 10)\n", engineSeconds / directSeconds);
    // The engine tries the settings' relaxations too, so it may find a few
    // words more, never fewer.
    if (engineFound < directFound || engineFound > directFound + directFound / 100) {
        std::fprintf(stderr, "the engine found %d tokens, the direct look-ups %d\n", engineFound, directFound);
        return 1;
    }

    std::vector<double> first, again;
    for (int r = 0; r < runs; ++r) {
        double a, b;
        std::istringstream f(RunChild({self, "--first", folder}));
        f >> a >> b;
        first.push_back(a);
        again.push_back(b);
    }
    std::printf("first sentence after open: %.3f ms, again: %.3f ms, ratio %.1f (target 5)\n", Median(first) * 1e3,
                Median(again) * 1e3, Median(first) / Median(again));

    std::vector<double> translate, lookup;
    for (int r = 0; r < runs; ++r) {
        translate.push_back(TimedRun(
            {DICTOOL_TEST_ANALYSIS_PATH, "translate", "es-pl", Sentence, "--folder", folder}, "Pies je"));
        lookup.push_back(TimedRun({DICTOOL_PATH, "lookup", "es", "perro", "--folder", folder}, "pies"));
    }
    std::printf("fresh dictool translate: %.1f ms, fresh dictool lookup: %.1f ms, ratio %.2f (target 1.5)\n",
                Median(translate) * 1e3, Median(lookup) * 1e3, Median(translate) / Median(lookup));
    return 0;
}

// --- The micro benchmark: one sentence through a fresh worker. ---

void BM_TranslateSentence(benchmark::State& state) {
    static const TBenchData d = MakeData();
    OpenSet(d.Folder.string() + "/");
    engine_test::RegisterTestAnalysis();
    const std::u16string sentence = Utf8ToUtf16(Sentence);
    std::u16string out;
    for (auto _ : state) {
        TTransThreadText worker;
        out = Translate(worker, sentence);
    }
    if (out.rfind(u"Pies je", 0) != 0) state.SkipWithError("wrong translation");
}
BENCHMARK(BM_TranslateSentence)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--engine" && argc == 5) return EngineChild(argv[2], argv[3], argv[4]);
    if (mode == "--direct" && argc == 4) return DirectChild(argv[2], argv[3]);
    if (mode == "--first" && argc == 3) return FirstChild(argv[2]);
    if (mode == "--ratios") return Ratios(argv[0], argc > 2 ? std::atoi(argv[2]) : 11);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
