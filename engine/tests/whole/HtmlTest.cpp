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

// A page's words take the Polish order while the hook records them, each
// with the neighbours the page shows; markup stays around the words it held
// (each text between tags is translated by itself).
TEST(WholeHtml, DescribingAdjectivesLeadTheirNouns) {
    TOpenSet set(LangSpanish, LangPolish, engine_test::TranslationDictionaryFolder());
    const struct {
        const char16_t* Page;
        const char* Translation;
    } cases[] = {
        {u"<p>El perro pequeño come la carne.</p>", "<p>Mały pies je mięso.</p>"},
        {u"<p><a href=\"#p\">El perro pequeño</a> come la carne.</p>", "<p><a href=\"#p\">Mały pies</a> je mięso.</p>"},
    };
    for (const auto& c : cases) {
        THtmlWordList words, contexts;
        TTransThreadHTML worker;
        worker.ContextWords = &words;
        worker.Contexts = &contexts;
        engine_test::RunHtmlWorker(worker, LanguagesToDirection(LangSpanish, LangPolish), c.Page);
        EXPECT_EQ(Utf16ToUtf8(worker.OutputDocument), c.Translation);
        bool small = false;
        for (int k = 0; k < words.Count(); ++k)
            if (words.Items[static_cast<size_t>(k)] == u"Mały") {
                small = true;
                EXPECT_EQ(Utf16ToUtf8(contexts.Items[static_cast<size_t>(k)]), ",pies");
            }
        EXPECT_TRUE(small) << c.Translation;
    }
}

} // namespace
