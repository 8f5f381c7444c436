// What the translator window adds to a translation: a 200-paragraph text
// through a translation run into a translation pane (formatting, markings,
// tracking, the hand-offs to the window thread) against the same paragraphs
// through a plain worker alone, both with the fake engine. Prints the two
// times (best of N runs) and their ratio.
#include <QApplication>
#include <QTextEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchPaneRun.h"
#include "bench/BenchPiecesWorker.h"
#include "engine/untTranslatorThreadCommon.h"
#include "foundation/qt/untControlText.h"
#include "foundation/untCodePages.h"
#include "platform/qt/QtSyncDispatcher.h"
#include "settings/untTransUstawienia.h"
#include "tests/fake_engine/FakeEngine.h"
#include "translator_window/untTranslatorThread.h"

namespace {

using Clock = std::chrono::steady_clock;

// Each paragraph joins four neighbouring sentences of the table, starting one further along each
// time and wrapping round: i = 4 takes sentences 4, 5, 0 and 1. After six paragraphs the texts
// repeat. RUN_BENCH_PARAGRAPHS replaces the count of 200; a value that is not a number reads as 0
// and gives an empty list.
std::vector<std::u16string> Paragraphs() {
    const char16_t* sentences[] = {u"El perro come y el gato come.", u"El banco es grande.", u"El xanadu come.",
                                   u"Veo una vela.", u"El perro (grande) come.", u"Buenos días."};
    std::vector<std::u16string> list;
    const int count = qEnvironmentVariableIsSet("RUN_BENCH_PARAGRAPHS") ? qEnvironmentVariableIntValue("RUN_BENCH_PARAGRAPHS") : 200;
    for (int i = 0; i < count; ++i) {
        std::u16string p;
        for (int k = 0; k < 4; ++k) p += std::u16string(sentences[(i + k) % 6]) + u" ";
        // The loop leaves a space after the last sentence too; it must not count as text.
        p.pop_back();
        list.push_back(p);
    }
    return list;
}

} // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for anything that is not a number, so the lower bound keeps at least one run
    // and the times below are always real ones.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // Qt picks its platform when the application object is built, so this has to come first. A
    // platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees the program name alone, so it never tries to read the run count as an option of its
    // own.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    InstallQtSyncDispatcher();
    Settings().ZapisujPlikiTymczasowe = false;
    fake_engine::TFakeEngine fake;
    const std::vector<std::u16string> paragraphs = Paragraphs();
    QString text;
    for (const std::u16string& p : paragraphs) text += QString::fromStdU16String(p) + u'\n';
    // Without this the last line end would give the source pane one more, empty paragraph than the
    // plain worker gets.
    text.chop(1);

    double alone = 1e9;
    double run = 1e9;
    std::size_t chars = 0;
    int written = 0;
    for (int r = 0; r < runs; ++r) {
        {
            TPiecesWorker worker;
            worker.SourceLang = LangSpanish;
            worker.TargetLang = LangPolish;
            worker.CallWordHook = false;
            worker.Pieces = paragraphs;
            // The clock starts after the worker is filled, so copying the paragraphs is not timed.
            const auto start = Clock::now();
            worker.Start();
            WaitForWorker(worker);
            alone = std::min(alone, std::chrono::duration<double>(Clock::now() - start).count());
            chars = worker.Chars;
        }
        {
            QTextEdit source;
            QTextEdit target;
            source.resize(800, 600);
            target.resize(800, 600);
            // The panes stay hidden unless asked for; shown ones add their own window work to the
            // time.
            if (qEnvironmentVariableIsSet("RUN_BENCH_SHOWN")) {
                source.show();
                target.show();
            }
            // Loading the source pane and building the run stay outside the timed part, as the
            // set-up of the plain worker does above.
            source.setPlainText(text);
            TBenchPaneRun pane(source, target, LangSpanish, LangPolish);
            TTranslatorThread& worker = pane.Run;
            const auto start = Clock::now();
            worker.Start();
            WaitForWorker(worker);
            run = std::min(run, std::chrono::duration<double>(Clock::now() - start).count());
            written = EditTextLength(&target);
        }
    }
    std::printf("paragraphs %zu, characters out %zu (engine alone) and %d (pane)\n", paragraphs.size(), chars,
                written);
    std::printf("engine alone   %.4f s\ntranslation run %.4f s\nratio          %.2f\n", alone, run, run / alone);
    RemoveQtSyncDispatcher();
    return 0;
}
