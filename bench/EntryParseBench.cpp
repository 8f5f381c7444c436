// Parses every line of a synthetic main dictionary of 200,000 lines with one
// reused entry object, as a view does; reports the time per line.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "dictionaries/tests/EntryViews.h"
#include "dictionaries/untTransSlownikSlowo.h"
#include "foundation/untLiteral.h"

namespace {

// Builds dictionary lines from fixed tables of words, codes and suffixes, then times the parser
// over the whole set. A generator with a fixed seed picks the parts, so runs of one build parse
// the same text and their times can be compared. One benchmark iteration is a full pass over the
// set; the counters bring that down to a single line.
constexpr int LineCount = 200000;

std::vector<std::string> SyntheticDictionary() {
    const std::vector<std::string> words = {
        Lit("dom", LangPolish),   Lit("chata", LangPolish),  Lit("biały", LangPolish),
        Lit("iść", LangPolish),   Lit("wielki", LangPolish), Lit("żółty", LangPolish),
        Lit("rzeka", LangPolish), Lit("mówić", LangPolish),  Lit("szybko", LangPolish),
        Lit("zamek", LangPolish), Lit("pióro", LangPolish),  Lit("łódź", LangPolish)};
    const char* codes[] = {"1", "2", "3", "6", "7", "8", "10", "20"};
    const char* extras[] = {"", " (pot.)", " *1", " +ar", " $de2:z2", " [x]", " <chata>", " +57"};
    std::vector<std::string> lines;
    lines.reserve(LineCount);
    unsigned seed = 12345;
    auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int i = 0; i < LineCount; ++i) {
        // With one sub-record of one meaning a line may read "palabra0 _##1 dom *1".
        std::string line = "palabra" + std::to_string(i) + " _";
        const unsigned subRecords = 1 + next(3);
        for (unsigned s = 0; s < subRecords; ++s) {
            line += "##";
            line += codes[next(8)];
            const unsigned meanings = 1 + next(4);
            for (unsigned m = 0; m < meanings; ++m) {
                line += m == 0 ? " " : (next(2) ? " ; " : ", ");
                const unsigned wordCount = 1 + next(2);
                for (unsigned w = 0; w < wordCount; ++w)
                    line += (w ? " " : "") + words[next(12)];
                line += extras[next(8)];
            }
        }
        if (next(10) == 0) line += " {nazwisko}";
        if (next(8) == 0)
            line += " \xD7palabra " + std::to_string(i) + "_1 " + words[next(12)] + " " + words[next(12)];
        lines.push_back(std::move(line));
    }
    return lines;
}

void BM_ParseMainDictionary(benchmark::State& state) {
    // Static, so the lines are built once even when the library calls this function again to
    // settle its iteration count, and outside the timed loop.
    static const std::vector<std::string> lines = SyntheticDictionary();
    const TMainLineGrammar view = SpanishPolishView();
    TTransSlownikSlowo entry;
    for (auto _ : state) {
        for (const std::string& line : lines) {
            entry.Parse(line, true, view);
            benchmark::DoNotOptimize(entry.SubRecords.Count());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
    std::size_t bytes = 0;
    for (const std::string& line : lines) bytes += line.size();
    state.counters["bytes_per_line"] = static_cast<double>(bytes) / static_cast<double>(lines.size());
    // Seconds a line, shown with its unit prefix ("1.9u" is 1.9 microseconds).
    state.counters["per_line"] =
        benchmark::Counter(static_cast<double>(lines.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// The reported time is for a pass: 1.9 microseconds a line shows as 380 ms.
BENCHMARK(BM_ParseMainDictionary)->Unit(benchmark::kMillisecond);

} // namespace
