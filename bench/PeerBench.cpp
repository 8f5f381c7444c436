// The in-process half of bench/peer-ratios.sh, over the real dictionaries
// and the real analyses. Two figures, each from a fresh process:
//
//   --first DIR es-pl|pl-es TEXT: the first line of TEXT translated right
//     after the pair's dictionaries are open, then the same line again
//     (best of 20); prints "first <us> warm <us> ratio <first/warm>".
//   --workers DIR es-pl|pl-es TEXT N [ROUNDS]: the lines of TEXT translated by one
//     worker, then by N workers at once (each all the lines); prints
//     "one <s> many <s> speedup <N*one/many>", each time the best of
//     ROUNDS (3 unless given). Run it on N cores.
//
// Every answer is checked: the translations are not empty and the N workers
// give the lone worker's text, line for line. The exit status is 1 when an
// answer is wrong, 2 on unusable arguments or data.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "analysis/polish/untTranslatorPl.h"
#include "analysis/spanish/untTranslatorEs.h"
#include "bench/BenchPiecesWorker.h"
#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
#include "settings/untTransUstawienia.h"

namespace {

using Clock = std::chrono::steady_clock;

struct TPair {
    TLanguageId Source = LangSpanish;
    TLanguageId Target = LangPolish;
};

bool OpenPair(const std::string& folder, const TPair& pair) {
    RegisterSpanishAnalysis();
    RegisterPolishAnalysis();
    std::string dir = folder;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    SetDictionaryDataFolder(dir);
    TZestawSlownikow& set = DictionarySets().SetOfPair(pair.Source, pair.Target);
    set.Open(true, false, std::string(), dir, false);
    SetDictionaryDataFolder("");
    return set.SubSet(ClientKeyTranslation).MainView.Count() > 0;
}

std::vector<std::u16string> ReadLines(const std::string& path) {
    std::vector<std::u16string> lines;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) lines.push_back(Utf8ToUtf16(line));
    return lines;
}

std::unique_ptr<TPiecesWorker> MakeWorker(const TPair& pair, std::vector<std::u16string> pieces) {
    auto w = std::make_unique<TPiecesWorker>();
    w->KeepOutputs = true;
    w->SetDirection(LanguagesToDirection(pair.Source, pair.Target));
    w->Pieces = std::move(pieces);
    return w;
}

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

bool AllTranslated(const std::vector<std::u16string>& in, const std::vector<std::u16string>& out) {
    if (in.size() != out.size()) return false;
    return std::none_of(out.begin(), out.end(), [](const std::u16string& s) { return s.empty(); });
}

int First(const TPair& pair, const std::vector<std::u16string>& lines) {
    const std::vector<std::u16string> one{lines.front()};
    std::u16string firstOut;
    double first = 0, warm = 1e9;
    for (int round = 0; round <= 20; ++round) {
        auto w = MakeWorker(pair, one);
        const Clock::time_point t = Clock::now();
        w->Start();
        w->WaitFor();
        const double s = Seconds(t);
        if (w->ErrorCode() != 0 || !AllTranslated(one, w->Outputs)) {
            std::fprintf(stderr, "the first line was not translated\n");
            return 1;
        }
        if (round == 0) {
            first = s;
            firstOut = w->Outputs.front();
        } else {
            warm = std::min(warm, s);
            if (w->Outputs.front() != firstOut) {
                std::fprintf(stderr, "the same line translated differently the second time\n");
                return 1;
            }
        }
    }
    std::printf("first %.0f warm %.0f ratio %.2f\n", first * 1e6, warm * 1e6, first / warm);
    return 0;
}

int Workers(const TPair& pair, const std::vector<std::u16string>& lines, int n, int rounds) {
    // A first pass that is not counted: every table a translation builds on
    // first use is there for both figures.
    {
        auto w = MakeWorker(pair, lines);
        w->Start();
        w->WaitFor();
    }
    // Each figure is the best of its rounds, one and many in turn, so that a
    // moment of load from elsewhere on the machine falls on one round only.
    double one = 1e9, all = 1e9;
    for (int round = 0; round < rounds; ++round) {
        Clock::time_point t = Clock::now();
        auto lone = MakeWorker(pair, lines);
        lone->Start();
        lone->WaitFor();
        one = std::min(one, Seconds(t));
        if (lone->ErrorCode() != 0 || !AllTranslated(lines, lone->Outputs)) {
            std::fprintf(stderr, "the lone worker left lines untranslated\n");
            return 1;
        }
        std::vector<std::unique_ptr<TPiecesWorker>> many;
        for (int i = 0; i < n; ++i) many.push_back(MakeWorker(pair, lines));
        t = Clock::now();
        for (auto& w : many) w->Start();
        for (auto& w : many) w->WaitFor();
        all = std::min(all, Seconds(t));
        for (auto& w : many)
            if (w->ErrorCode() != 0 || w->Outputs != lone->Outputs) {
                std::fprintf(stderr, "a worker of several translated differently from the lone one\n");
                return 1;
            }
    }
    std::printf("one %.3f many %.3f speedup %.2f\n", one, all, n * one / all);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc < 5 || (mode != "--first" && mode != "--workers") || (mode == "--workers" && argc < 6)) {
        std::fprintf(stderr,
                     "usage: PeerBench --first DIR es-pl|pl-es TEXT | --workers DIR es-pl|pl-es TEXT N [ROUNDS]\n");
        return 2;
    }
    TPair pair;
    if (std::string(argv[3]) == "pl-es") std::swap(pair.Source, pair.Target);
    if (!OpenPair(argv[2], pair)) {
        std::fprintf(stderr, "no dictionaries of the pair in %s\n", argv[2]);
        return 2;
    }
    const std::vector<std::u16string> lines = ReadLines(argv[4]);
    if (lines.empty()) {
        std::fprintf(stderr, "no text in %s\n", argv[4]);
        return 2;
    }
    if (mode == "--first") return First(pair, lines);
    return Workers(pair, lines, std::max(1, std::atoi(argv[5])), argc > 6 ? std::max(1, std::atoi(argv[6])) : 3);
}
