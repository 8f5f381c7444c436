// Saving and loading the workspace of a tab whose source pane holds about
// 2 MB of formatted text with 20,000 tracked words, against saving and
// loading the same pane as an RTF file alone, in the same run.
//
// Run with --ratios for the two times (best of several) and their ratio;
// without it, the two benchmarks below.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "foundation/qt/untControlText.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "translator_window/untObszarRoboczy.h"
#include "translator_window/untSledzenie.h"

namespace {

// QApplication keeps a reference to argc and uses argv for as long as it lives, so all of them are
// static. The platform is set before the application is built, and a second call finds the
// instance and does nothing.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "WorkspaceBench";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication app(argc, argv);
    }
}

constexpr int TrackedWords = 20000;
constexpr int WordsPerSentence = 10;

// One tab: about 2 MB of Spanish text in paragraphs with bold and coloured
// words in the source pane, a short translation, the source tracking over
// the first 20,000 words, ten words a sentence.
struct TTab {
    // Workspace is given plain pointers to the panes and trackings declared above it. Members are
    // destroyed in reverse order, so those outlive it.
    QTextEdit Top, Bottom;
    TSledzOkno SourceTracking, TargetTracking;
    TObszarRoboczy Workspace;
    QTemporaryDir Dir;

    TTab() {
        QTextCursor c(Top.document());
        QTextCharFormat plain, bold, red;
        bold.setFontWeight(QFont::Bold);
        red.setForeground(QColor(200, 0, 0));
        int words = 0;
        int sentences = 0;
        int sentenceStart = 0;
        TSledzSlowa chain;
        const QString sentence[WordsPerSentence] = {QStringLiteral("El"),     QStringLiteral("señor"),
                                                    QStringLiteral("pagó"),   QStringLiteral("la"),
                                                    QStringLiteral("cuenta"), QStringLiteral("de"),
                                                    QStringLiteral("mañana"), QStringLiteral("con"),
                                                    QStringLiteral("mucho"),  QStringLiteral("gusto.")};
        // The length is checked between sentences only, so the text may pass the limit by part of
        // a sentence. A sentence takes 51 characters with its spaces, so the 20,000 tracked words
        // cover roughly the first 102,000 characters.
        while (c.position() < 2'000'000) {
            for (int i = 0; i < WordsPerSentence; ++i) {
                const int start = c.position();
                c.insertText(sentence[i], i == 6 ? bold : i == 4 ? red : plain);
                if (words < TrackedWords) {
                    TSledzSlowo w;
                    // Word positions count from the start of their sentence, not of the document:
                    // "señor" runs from 3 to 8 in each sentence.
                    w.Start = start - sentenceStart;
                    w.End = c.position() - sentenceStart;
                    w.Text = "palabra";
                    w.Headword = "lema";
                    chain.Append(w);
                    ++words;
                }
                c.insertText(QStringLiteral(" "), plain);
            }
            // Once all tracked words are used up the list stays empty and no segment is added. The
            // end leaves out the space after the last word: 0 to 50 for the first sentence.
            if (std::vector<TSledzSlowo> tracked = chain.Release(); !tracked.empty())
                SourceTracking.AddSegment(sentenceStart, c.position() - 1, std::move(tracked));
            // A new paragraph starts after every fifth sentence. The next start is read after the
            // break, so that the break does not shift the word positions.
            if (++sentences % 5 == 0) c.insertBlock();
            sentenceStart = c.position();
        }
        // The length can only be taken here, when the whole text is in the pane.
        SourceTracking.TextLength = EditTextLength(&Top);
        Bottom.setPlainText(QStringLiteral("Pan zapłacił rachunek."));
        Workspace.SourceTracking = &SourceTracking;
        Workspace.TargetTracking = &TargetTracking;
        Workspace.SourceEdit = &Top;
        Workspace.TargetEdit = &Bottom;
    }
    QString File(const char* name) const { return Dir.filePath(QString::fromUtf8(name)); }
};

// The tab is built at the first call and then shared by all rounds, so the costly filling happens
// once. The application must exist before any QTextEdit does; being finished first, it is also
// destroyed after the tab.
TTab& Tab() {
    static std::unique_ptr<TTab> tab = [] {
        EnsureApplication();
        return std::make_unique<TTab>();
    }();
    return *tab;
}

// The file is loaded back into the tab it was saved from, so each round works on what the one
// before it left. A failed save skips the load.
bool WorkspaceRound(TTab& tab) {
    const QString file = tab.File("bench.ort");
    return tab.Workspace.SaveToFile(file, 9) == TWorkspaceResult::Ok &&
           tab.Workspace.LoadFromFile(file) == TWorkspaceResult::Ok;
}

// This loads into the same source pane that the workspace rounds use, so the two kinds of rounds
// are not independent of each other.
bool RtfRound(TTab& tab) {
    const QString file = tab.File("bench.rtf");
    return SaveEditLines(&tab.Top, file, false) && LoadEditLines(&tab.Top, file);
}

void WorkspaceSaveAndLoad(benchmark::State& state) {
    // Fetching the tab before the loop keeps its building out of the measured time.
    TTab& tab = Tab();
    for (auto _ : state)
        if (!WorkspaceRound(tab)) state.SkipWithError("workspace round trip failed");
}
BENCHMARK(WorkspaceSaveAndLoad)->Unit(benchmark::kMillisecond);

void RtfSaveAndLoad(benchmark::State& state) {
    TTab& tab = Tab();
    for (auto _ : state)
        if (!RtfRound(tab)) state.SkipWithError("RTF round trip failed");
}
BENCHMARK(RtfSaveAndLoad)->Unit(benchmark::kMillisecond);

// The shortest round is the one least disturbed by the rest of the system. The first failure ends
// the series with -1, which no real time can be, so callers test for a negative result.
template <typename F>
double BestMs(int runs, F round) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!round()) return -1;
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                                  .count());
    }
    return best;
}

int Ratios() {
    TTab& tab = Tab();
    // The length is taken before the rounds, since they load the pane anew.
    const int length = EditTextLength(&tab.Top);
    const double workspace = BestMs(7, [&] { return WorkspaceRound(tab); });
    const double rtf = BestMs(7, [&] { return RtfRound(tab); });
    if (workspace < 0 || rtf < 0) return 1;
    std::printf("source pane: %d characters, %d tracked words\n", length, TrackedWords);
    std::printf("workspace save and load: %.1f ms\n", workspace);
    std::printf("RTF save and load:       %.1f ms\n", rtf);
    std::printf("ratio: %.2f\n", workspace / rtf);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // This is handled before the benchmark library reads the arguments, as the option is not one
    // of its own. It counts only as the first argument, and a failed round becomes exit code 1.
    if (argc >= 2 && std::string(argv[1]) == "--ratios") return Ratios();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
