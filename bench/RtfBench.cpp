// Reading a 5 MB RTF document into a QTextDocument and writing it back,
// against QTextDocument loading the same text as HTML in the same run.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "foundation/qt/RtfReader.h"
#include "foundation/qt/RtfWriter.h"

namespace {

// The argument count and array are static because QGuiApplication refers to them for as long as it
// lives. The platform has to be set before the application is constructed, since that is when it
// is read; offscreen lets the run do without a display.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "RtfBench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

// About 5 MB of RTF: Polish and Spanish paragraphs with bold, italic and
// coloured words.
const QTextDocument& Sample() {
    // Built once, on first use, and held by a pointer that is not deleted, so no destructor of
    // this document runs at exit.
    static QTextDocument* doc = [] {
        EnsureApplication();
        auto* d = new QTextDocument;
        QTextCursor c(d);
        QTextCharFormat plain, bold, red;
        bold.setFontWeight(QFont::Bold);
        red.setForeground(QColor(200, 0, 0));
        red.setFontItalic(true);
        // Each paragraph is 72 characters and a block separator, so 30,000 of them with the empty
        // last block give a characterCount of 2,190,001.
        for (int i = 0; i < 30000; ++i) {
            c.insertText(QStringLiteral("Zażółć gęślą jaźń, dijo el señor "), plain);
            c.insertText(QStringLiteral("mañana"), bold);
            c.insertText(QStringLiteral(" y pagó la cuenta; "), plain);
            c.insertText(QStringLiteral("koniec zdania."), red);
            c.insertBlock();
        }
        return d;
    }();
    return *doc;
}

const QByteArray& SampleRtf() {
    static const QByteArray rtf = WriteRtf(Sample());
    return rtf;
}

const QString& SampleHtml() {
    static const QString html = Sample().toHtml();
    return html;
}

void RtfReadAndWrite(benchmark::State& state) {
    const QByteArray& rtf = SampleRtf();
    for (auto _ : state) {
        QTextDocument doc;
        // Only the length is compared, not the text or its formats. The comparison is timed
        // together with the reading and the writing.
        if (!ReadRtf(rtf, doc).Ok() || doc.characterCount() != Sample().characterCount()) {
            state.SkipWithError("the RTF did not read back whole");
            break;
        }
        QByteArray out = WriteRtf(doc);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["rtf_bytes"] = static_cast<double>(rtf.size());
}
BENCHMARK(RtfReadAndWrite)->Unit(benchmark::kMillisecond);

void HtmlLoadReference(benchmark::State& state) {
    const QString& html = SampleHtml();
    for (auto _ : state) {
        QTextDocument doc;
        doc.setHtml(html);
        // Up to two characters fewer are accepted, so 2,189,999 still passes, while the RTF test
        // asks for an equal count.
        if (doc.characterCount() < Sample().characterCount() - 2) {
            state.SkipWithError("the HTML did not load whole");
            break;
        }
    }
}
BENCHMARK(HtmlLoadReference)->Unit(benchmark::kMillisecond);

} // namespace
