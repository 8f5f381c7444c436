// Feeds arbitrary bytes to the HTML worker (Spanish-Polish, the sample
// dictionaries, the tests' analysis). The first byte chooses the options
// and whether the rest is read as UTF-16 code units (lone surrogates and
// NULs included) or byte by byte. The translation may change nothing but
// the text between the tags, and must end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/tests/EngineFixture.h"
#include "engine/tests/HtmlFixture.h"
#include "engine/tests/TestAnalysis.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Kept for the whole run and never destroyed (see SplitFuzz).
    static auto* set = new engine_test::TSampleDictionaries(LangSpanish, LangPolish);
    (void)set;
    engine_test::RegisterTestAnalysis();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t flags = data[0];
    std::u16string document;
    if (flags & 1) {
        for (std::size_t i = 1; i + 1 < size; i += 2) document += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    } else {
        for (std::size_t i = 1; i < size; ++i) document += static_cast<char16_t>(data[i]);
    }
    TTransThreadHTML worker;
    worker.CallWordHook = false;
    worker.DetectCharset = (flags & 2) != 0;
    worker.DocumentKind = (flags & 4) ? 1 : 0;
    engine_test::RunHtmlWorker(worker, LanguagesToDirection(LangSpanish, LangPolish), document);
    if (worker.ErrorCode() != 0 || engine_test::MarkupOf(worker.OutputDocument) != engine_test::MarkupOf(document))
        std::abort();
    return 0;
}
