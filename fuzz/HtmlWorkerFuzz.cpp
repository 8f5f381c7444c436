// Feeds arbitrary documents through the HTML worker on the sample
// dictionaries with the tests' analysis. The first byte chooses the
// direction, the charset options and whether the rest is read as UTF-16 (so
// that it holds NULs, lone surrogates and characters no code page has).
// Markup must come back byte for byte: the output's markup equals the
// input's.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/tests/EngineFixture.h"
#include "engine/tests/HtmlMarkup.h"
#include "engine/tests/TestAnalysis.h"
#include "engine/untTransThreadHTML.h"
#include "foundation/untCodePages.h"
#include "foundation/untQXRConsts.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Kept for the whole run and never destroyed (see SplitFuzz).
    engine_test::RegisterTestAnalysis();
    static auto* spanishSet = new engine_test::TSampleDictionaries(LangSpanish, LangPolish);
    static auto* polishSet = new engine_test::TSampleDictionaries(LangPolish, LangSpanish);
    (void)spanishSet;
    (void)polishSet;
    AppFunctions().MakeTranslatedMarker();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t flags = data[0];
    std::u16string doc;
    if (flags & 32) {
        for (std::size_t i = 1; i + 1 < size; i += 2)
            doc += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    } else {
        doc = AnsiToWideLang(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), LangPolish);
    }
    TTransThreadHTML worker;
    const bool polish = flags & 1;
    worker.SetDirection(
        LanguagesToDirection(polish ? LangPolish : LangSpanish, polish ? LangSpanish : LangPolish));
    worker.InputDocument = doc;
    worker.DetectCharset = flags & 2;
    worker.DocumentKind = (flags & 4) ? 1 : 0;
    worker.SynchronizeHooks = false;
    worker.Start();
    worker.WaitFor([] { std::this_thread::yield(); });
    if (worker.ErrorCode() != 0 ||
        engine_test::HtmlMarkup(worker.OutputDocument) != engine_test::HtmlMarkup(doc))
        std::abort();
    return 0;
}
