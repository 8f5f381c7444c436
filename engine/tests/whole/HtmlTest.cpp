// The HTML worker over the analyses: what its word hook records is what the
// page shows.
#include <string>

#include "engine/tests/HtmlFixture.h"
#include "engine/tests/whole/WholeFixture.h"
#include "engine/untTransThreadHTML.h"
#include "foundation/untLiteral.h"

using namespace whole_test;

namespace {

// The target rules turn "w" into "we" before "Wroclaw": the page and the
// word hook say the same.
TEST(WholeHtml, TheWordHookRecordsWhatThePageShows) {
    TOpenSet set(LangSpanish, LangPolish, engine_test::TranslationDictionaryFolder());
    THtmlWordList words, contexts, sources, translations;
    TTransThreadHTML worker;
    worker.ContextWords = &words;
    worker.Contexts = &contexts;
    worker.SourceWords = &sources;
    worker.Translations = &translations;
    engine_test::RunHtmlWorker(worker, LanguagesToDirection(LangSpanish, LangPolish), u"<p>Vivo en Wroclaw.</p>");
    const std::string page = Utf16ToUtf8(worker.OutputDocument);
    ASSERT_NE(page.find(" we "), std::string::npos) << page;
    bool recorded = false;
    for (int k = 0; k < words.Count(); ++k) {
        EXPECT_NE(Utf16ToUtf8(words.Items[static_cast<size_t>(k)]), "w");
        recorded = recorded || words.Items[static_cast<size_t>(k)] == u"we";
    }
    EXPECT_TRUE(recorded);
    for (int k = 0; k < contexts.Count(); ++k)
        EXPECT_EQ(Utf16ToUtf8(contexts.Items[static_cast<size_t>(k)]).find("w,"), std::string::npos);
}

} // namespace
