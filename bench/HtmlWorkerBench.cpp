// What the markup costs: a 1 MB page through the HTML worker against the
// plain worker translating the same text pieces one by one (the same
// translations, without the scan, the references and the escaping). Both on
// the sample dictionaries with the engine tests' analysis; prints the two
// times (best of N runs) and their ratio.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/tests/EngineFixture.h"
#include "engine/tests/TestAnalysis.h"
#include "engine/untTransThreadHTML.h"
#include "foundation/untCodePages.h"
#include "foundation/untQXRConsts.h"
#include "bench/BenchPiecesWorker.h"

namespace {

using Clock = std::chrono::steady_clock;

template <class T> double Seconds(T& worker) {
    const auto start = Clock::now();
    worker.Start();
    worker.WaitFor([] { std::this_thread::yield(); });
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    engine_test::RegisterTestAnalysis();
    engine_test::TSampleDictionaries set(LangSpanish, LangPolish);
    const std::u16string block =
        u"<div class=\"row\" title=\"El perro > come\"><p>El perro come la carne.</p>\n"
        u"<!-- El perro --><script>var a = '<b>';</script><b>El perro toma vino &amp; la llave.</b></div>\n";
    const std::vector<std::u16string> pieces = {u"El perro come la carne.",
                                                u"El perro toma vino & la llave."};
    std::u16string page;
    std::vector<std::u16string> allPieces;
    while (page.size() < 1024 * 1024) {
        page += block;
        allPieces.insert(allPieces.end(), pieces.begin(), pieces.end());
    }
    double html = 1e9, plain = 1e9;
    for (int i = 0; i < runs; ++i) {
        TTransThreadHTML worker;
        worker.SetDirection(LanguagesToDirection(LangSpanish, LangPolish));
        worker.SynchronizeHooks = false;
        worker.CallWordHook = false;
        worker.InputDocument = page;
        html = std::min(html, Seconds(worker));
        if (worker.ErrorCode() != 0 || worker.OutputDocument.size() < page.size() / 2) return 1;
        TPiecesWorker pw;
        pw.SetDirection(LanguagesToDirection(LangSpanish, LangPolish));
        pw.SynchronizeHooks = false;
        pw.CallWordHook = false;
        pw.Pieces = allPieces;
        plain = std::min(plain, Seconds(pw));
        if (pw.ErrorCode() != 0) return 1;
    }
    std::printf(
        "page %zu characters, %zu text pieces\nHTML worker  %.3f s\nplain worker %.3f s\nratio        %.2f\n",
        page.size(), allPieces.size(), html, plain, html / plain);
    return 0;
}
