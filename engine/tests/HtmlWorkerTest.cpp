// The HTML worker on the sample dictionaries with the tests' analysis: text
// translated, markup left as it was, charsets, the marker, progress, stops,
// failures and the per-word hook.
#include <gtest/gtest.h>


#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/ProcessMemory.h"
#include "engine/tests/EngineFixture.h"
#include "engine/tests/HtmlFixture.h"
#include "engine/tests/TestAnalysis.h"
#include "engine/untTransThreadText.h"
#include "foundation/untCodePages.h"
#include "foundation/untHTMLProcess.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"

using namespace engine_test;

namespace {

std::u16string U(const std::string& utf8) { return Utf8ToUtf16(utf8); }
std::string Utf8(const std::u16string& text) { return Utf16ToUtf8(text); }

const TDirectionId SpanishPolish = LanguagesToDirection(LangSpanish, LangPolish);

class HtmlWorker : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterTestAnalysis();
        // Made at start-up by the programs.
        if (AppFunctions().TranslatedMarker().empty()) AppFunctions().MakeTranslatedMarker();
    }
    void TearDown() override {
        RegisterUtteranceClass(LangSpanish, nullptr);
        RegisterUtteranceClass(LangPolish, nullptr);
    }
    // The UTF-8 output of a run on a UTF-8 document with the options set by setup.
    std::string Translate(const std::string& document,
                          const std::function<void(TTransThreadHTML&)>& setup = nullptr) {
        TTransThreadHTML worker;
        worker.CallWordHook = false;
        if (setup) setup(worker);
        RunHtmlWorker(worker, SpanishPolish, U(document));
        EXPECT_EQ(worker.ErrorCode(), 0) << document;
        return Utf8(worker.OutputDocument);
    }

    TTestDictionaries spanishPolish{LangSpanish, LangPolish, SampleDictionaryFolder()};
};

} // namespace

TEST_F(HtmlWorker, TextIsTranslatedAndMarkupStays) {
    const struct {
        const char* In;
        const char* Out;
    } cases[] = {
        {"<p>El perro come la carne.</p>", "<p>Pies je mięso.</p>"},
        // Scripts, styles and comments, also over several lines.
        {"<script>El perro come.</script><p>El perro come la carne.</p>",
         "<script>El perro come.</script><p>Pies je mięso.</p>"},
        {"<SCRIPT type=\"x\">\nEl perro\n</Script >El perro come la carne.",
         "<SCRIPT type=\"x\">\nEl perro\n</Script >Pies je mięso."},
        {"<style>\np { El perro come }\n</style>El perro come la carne.",
         "<style>\np { El perro come }\n</style>Pies je mięso."},
        {"<!-- El perro come --><b>El perro come la carne.</b>", "<!-- El perro come --><b>Pies je mięso.</b>"},
        {"<!-- El perro <b>\ncome -->El perro come la carne.", "<!-- El perro <b>\ncome -->Pies je mięso."},
        {"<!-- El perro come la carne.", "<!-- El perro come la carne."},
        // "<scripts>" is no script.
        {"<scripts>El perro come la carne.</scripts>", "<scripts>Pies je mięso.</scripts>"},
        // Attribute values, with ">" and quotes inside, and a tag over lines.
        {"<img alt=\"El perro > come\" title='a>b'>El perro come la carne.",
         "<img alt=\"El perro > come\" title='a>b'>Pies je mięso."},
        {"<p\nclass=\"x\"\ntitle=\"El perro come\">El perro come la carne.</p>",
         "<p\nclass=\"x\"\ntitle=\"El perro come\">Pies je mięso.</p>"},
        // References decoded before and the translation escaped after.
        {"<p>El perro &amp; la carne.</p>", "<p>Pies &amp; mięso.</p>"},
        {"<p>El perro come&#10;la carne.</p>", "<p>Pies je&#10;mięso.</p>"},
        // Line breaks as the document writes them; none after a one-line document.
        {"El perro come.\r\n<br>\rLa carne.\n", "Pies je.\r\n<br>\rMięso.\n"},
        {"El perro come.", "Pies je."},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Translate(c.In), c.Out) << c.In;
}

// Markup that reads like something else: CDATA holding ">", SCRIPT and STYLE
// closed by "/>", a piece of "&nbsp;" only; and one progress step per line,
// a break at the end opening no further line.
TEST_F(HtmlWorker, CDataSelfClosedTagsBlankReferencesAndLineCount) {
    const struct {
        const char* In;
        const char* Out;
        int Lines;
    } cases[] = {
        {"<r><![CDATA[ a > x ]]>El perro come.</r>", "<r><![CDATA[ a > x ]]>Pies je.</r>", 1},
        {"<![CDATA[ El perro\n<b> come > ]]>\nEl perro come.", "<![CDATA[ El perro\n<b> come > ]]>\nPies je.", 3},
        {"<script src=a.js/>El perro come.", "<script src=a.js/>Pies je.", 1},
        {"<style href=\"a\" />El perro come.", "<style href=\"a\" />Pies je.", 1},
        // A "/" in a quoted value closes nothing.
        {"<script src='a/'>El perro</script>El perro come.", "<script src='a/'>El perro</script>Pies je.", 1},
        {"<td>&nbsp;</td><td> &nbsp;&#160; </td>El perro come.", "<td>&nbsp;</td><td> &nbsp;&#160; </td>Pies je.", 1},
        {"El perro come.\nEl perro come.\n", "Pies je.\nPies je.\n", 2},
        {"El perro come.\r\n", "Pies je.\r\n", 1},
    };
    for (const auto& c : cases) {
        TTransThreadHTML worker;
        worker.CallWordHook = false;
        int max = -1;
        worker.OnStart = [&](TCustomTransThread2&, const TTransProgress& p) { max = p.Max; };
        RunHtmlWorker(worker, SpanishPolish, U(c.In));
        EXPECT_EQ(worker.ErrorCode(), 0) << c.In;
        EXPECT_EQ(Utf8(worker.OutputDocument), c.Out) << c.In;
        EXPECT_EQ(max, c.Lines) << c.In;
    }
}

TEST_F(HtmlWorker, TheMarkerOfAnyStartStopsASecondTranslation) {
    const std::string product = std::to_string(AppProductNumber());
    const std::string page = "<p>El perro come.</p>";
    const auto marking = [](TTransThreadHTML& w) { w.AddMarker = true; };
    const std::string translated = Translate(page, marking);
    EXPECT_EQ(translated, "<p>Pies je.</p>" + AppFunctions().TranslatedMarker());
    const std::string unchanged[] = {
        translated,
        page + "<!-- Translated: [" + product + ":123:4] [2020-01-01 10:00:00] -->",
        page + "<!-- TRANSLATED: [" + product + ":5] [x] -->",
    };
    for (const std::string& doc : unchanged) EXPECT_EQ(Translate(doc, marking), doc);
    // Another product's marker, or none asked for: translated.
    const std::string other = page + "<!-- Translated: [" + std::to_string(AppProductNumber() + 1) + ":1] [x] -->";
    EXPECT_EQ(Translate(other, marking).rfind("<p>Pies je.</p>", 0), 0u);
    EXPECT_EQ(Translate(page), "<p>Pies je.</p>");
}

TEST_F(HtmlWorker, CharsetsOfThePage) {
    const std::string head = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=";
    // Declared charset kept with CharsetFromDocument, rewritten to the output's without.
    EXPECT_EQ(Translate(head + "windows-1252\">El perro come.",
                        [](TTransThreadHTML& w) {
                            w.DetectCharset = w.ConvertOutput = w.CharsetFromDocument = true;
                        }),
              head + "windows-1252\">Pies je.");
    EXPECT_EQ(Translate(head + "windows-1252\">El perro come.",
                        [](TTransThreadHTML& w) {
                            w.DetectCharset = w.ConvertOutput = true;
                            w.OutputCharset = EncodingUtf8;
                        }),
              head + "UTF-8\">Pies je.");

    // A page in ISO-8859-2 (its bytes widened by the language's mapping):
    // the text is read from it and the translation written in it.
    const auto iso = [](const std::string& utf8, TLanguageId lang) {
        return AnsiToWideLang(ConvertEncoding(Lit(utf8, lang), EncodingWindows, EncodingIso88592, lang), lang);
    };
    const std::u16string page = U(head + "iso-8859-2\">") + iso("La luz está.", LangSpanish);
    TTransThreadHTML worker;
    worker.CallWordHook = false;
    worker.DetectCharset = worker.ConvertOutput = worker.CharsetFromDocument = true;
    RunHtmlWorker(worker, SpanishPolish, page);
    EXPECT_EQ(worker.OutputCharset, EncodingIso88592);
    EXPECT_EQ(worker.OutputDocument, U(head + "iso-8859-2\">") + iso("Światło está.", LangPolish));
}

TEST_F(HtmlWorker, ProgressStopsAndFailures) {
    std::string page;
    for (int i = 1; i <= 10; ++i) page += "<p>El perro come.</p>\n";
    page.pop_back();
    std::vector<TTransProgress> seen;
    TTransThreadHTML worker;
    worker.CallWordHook = false;
    worker.AddMarker = true;
    worker.OnStart = [&](TCustomTransThread2&, const TTransProgress& p) { seen.push_back(p); };
    worker.OnProgress = [&](TCustomTransThread2& w, const TTransProgress& p) {
        seen.push_back(p);
        if (p.Position == 3) w.Terminate();
    };
    RunHtmlWorker(worker, SpanishPolish, U(page));
    EXPECT_EQ(worker.ErrorCode(), 0);
    std::string expected;
    for (int i = 1; i <= 10; ++i) expected += i <= 3 ? "<p>Pies je.</p>\n" : "<p>El perro come.</p>\n";
    expected.pop_back();
    // The rest byte for byte and no marker: a later run translates it.
    EXPECT_EQ(Utf8(worker.OutputDocument), expected);
    ASSERT_EQ(seen.size(), 5u);
    const int positions[] = {0, 1, 2, 3, 10};
    for (std::size_t k = 0; k < seen.size(); ++k) {
        EXPECT_EQ(seen[k].Min, 0);
        EXPECT_EQ(seen[k].Max, 10);
        EXPECT_EQ(seen[k].Position, positions[k]);
    }

    // A failing analysis: error code 2 and no document.
    TFakeUtteranceClass fake({LangSpanish});
    FakeAnalyseHook() = [](TFakeWypowiedzenie&) { throw std::runtime_error("analysis"); };
    TTransThreadHTML failing;
    failing.CallWordHook = false;
    RunHtmlWorker(failing, SpanishPolish, U(page));
    EXPECT_EQ(failing.ErrorCode(), 2);
    EXPECT_TRUE(failing.OutputDocument.empty());
}

TEST_F(HtmlWorker, TheWordHookRecordsEveryWordWithItsNeighbours) {
    THtmlWordList words, contexts, sources, translations;
    words.Sorted = true;
    TTransThreadHTML worker;
    worker.ContextWords = &words;
    worker.Contexts = &contexts;
    worker.SourceWords = &sources;
    worker.Translations = &translations;
    RunHtmlWorker(worker, SpanishPolish, U("<p>El perro come la carne.</p>"));
    ASSERT_EQ(words.Count(), 3);
    const char* expected[][4] = {
        {"Pies", ",je", "perro", "Pies"},
        {"je", "Pies,mięso", "come", "je"},
        {"mięso", "je,", "carne", "mięso"},
    };
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Utf8(words.Items[k]), expected[k][0]);
        EXPECT_EQ(Utf8(contexts.Items[k]), expected[k][1]);
        EXPECT_EQ(Utf8(sources.Items[k]), expected[k][2]);
        EXPECT_EQ(Utf8(translations.Items[k]), expected[k][3]);
    }
}

// Whatever the document, the translation changes nothing but the text
// between the tags: hand-made cases, random mutations of them and random
// code units.
TEST_F(HtmlWorker, MarkupIsNeverChanged) {
    std::vector<std::u16string> corpus;
    for (const char* doc : {
             "<a href=\"x>y\" title='El > perro'>El perro come.</a>",
             "<p\nclass=\"a\nb\">El perro\ncome.</p>",
             "<!-- El <b> perro\n--> come <!-- sin fin",
             "<script>if (a < b && c > d) { x = '</p>'; }\nEl perro</script>El perro come.",
             "<style>p>b { color: red }</style>El perro come.",
             "El perro < come > la carne. a<b c>d",
             "<![CDATA[ El perro <b> come ]]>El perro come.",
             "<![CDATA[ El > perro\n<b> come ]]>El perro come.",
             "<script src=a.js/>El perro come.<style/>El perro come.",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>El perro come.</r>",
             "<p>El perro &amp; &lt;b&gt; &#10; &#99999999; &bogus; come.</p>",
             "<scripT>\nEl perro\n</SCRIPTX>\n</script\n>El perro come.",
             "<p class=x'y>El perro come.</p><br/ >",
         })
        corpus.push_back(U(doc));
    std::u16string nested;
    for (int k = 0; k < 10000; ++k) nested += u"<b>";
    nested += u"El perro come.";
    for (int k = 0; k < 10000; ++k) nested += u"</b>";
    corpus.push_back(nested);
    corpus.push_back(u"<p>El perro come.</p><" + std::u16string(5 * 1024 * 1024, u'a'));

    std::mt19937 random(42);
    const std::size_t handMade = corpus.size() - 2;
    const char16_t alphabet[] = {u'<', u'>', u'"', u'\'', u'=', u'/', u'!', u'-', u'\n', u'\r', u'&', u';', u' ',
                                 u's', u'c', u'r', u'i', u'p', u't', u'e', u'l', u'y', 0, 0xD800, 0xDC00};
    for (int round = 0; round < 200; ++round) {
        std::u16string doc = corpus[random() % handMade];
        for (int m = 0, count = 1 + static_cast<int>(random() % 8); m < count && !doc.empty(); ++m) {
            const std::size_t at = random() % doc.size();
            const char16_t c = alphabet[random() % std::size(alphabet)];
            switch (random() % 3) {
            case 0: doc[at] = c; break;
            case 1: doc.insert(doc.begin() + static_cast<std::ptrdiff_t>(at), c); break;
            default: doc.erase(at, 1 + random() % 4); break;
            }
        }
        corpus.push_back(doc);
    }
    for (int round = 0; round < 50; ++round) {
        std::u16string doc(random() % 300, u' ');
        for (char16_t& c : doc) c = static_cast<char16_t>(random() % 4 == 0 ? random() % 0x10000 : random() % 128);
        corpus.push_back(doc);
    }

    for (const std::u16string& doc : corpus) {
        TTransThreadHTML worker;
        worker.CallWordHook = false;
        worker.DetectCharset = doc.size() % 2 == 0;
        const auto start = std::chrono::steady_clock::now();
        RunHtmlWorker(worker, SpanishPolish, doc);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(worker.ErrorCode(), 0);
        EXPECT_LT(seconds, 20.0) << Utf8(doc.substr(0, 60));
        EXPECT_TRUE(MarkupOf(worker.OutputDocument) == MarkupOf(doc)) << Utf8(doc.substr(0, 200));
    }
}

// A page of about 1 MB against the plain worker on its text pieces alone
// (joined by line breaks into one text). Run by hand:
//   engine_tests --gtest_also_run_disabled_tests --gtest_filter='*HtmlWorkerSpeed*'
namespace {
// Notes how many utterances the text object holds whenever a word is written.
class TCountingHtmlWorker : public TTransThreadHTML {
  public:
    int Most = 0;

  protected:
    void WordTranslated() override {
        Most = std::max(Most, Engine->Count());
        TTransThreadHTML::WordTranslated();
    }
};
} // namespace

// A page whose text is one long paragraph holds only the utterance being
// written and the one before it; the translation is that of each sentence.
TEST_F(HtmlWorker, ALongParagraphKeepsOnlyTheUtteranceAtHand) {
    const std::string sentence = "El perro come.";
    const std::string one = Translate("<p>" + sentence + "</p>");
    ASSERT_TRUE(one.starts_with("<p>") && one.ends_with("</p>")) << one;
    const std::string translated = one.substr(3, one.size() - 7);
    std::string paragraph, expected;
    for (int i = 0; i < 300; ++i) {
        paragraph += (i > 0 ? " " : "") + sentence;
        expected += (i > 0 ? " " : "") + translated;
    }
    TCountingHtmlWorker worker;
    RunHtmlWorker(worker, SpanishPolish, U("<p>" + paragraph + "</p>"));
    EXPECT_EQ(worker.ErrorCode(), 0);
    EXPECT_LE(worker.Most, 2);
    EXPECT_EQ(Utf8(worker.OutputDocument), "<p>" + expected + "</p>");
}

namespace {
// The bytes the heap holds now, small blocks and mapped ones.
std::size_t HeapInUse() { return static_cast<std::size_t>(HeapBytesInUse()); }

// Notes the most the heap held, every 64 words written.
class TMeasuringHtmlWorker : public TTransThreadHTML {
  public:
    std::size_t Most = 0;
    int Words = 0;

  protected:
    void WordTranslated() override {
        if (++Words % 64 == 0) Most = std::max(Most, HeapInUse());
    }
};
} // namespace

// A page whose text is one long paragraph costs the worker, beyond the page
// and its translation, about the paragraph's 8-bit text: its pieces are read
// where the page holds them and each utterance's translation goes straight
// into the page's. Holding the paragraph's text and its translation as
// whole copies several times over, as a worker that finished each piece
// before writing it would, costs several times the page.
TEST_F(HtmlWorker, ALongParagraphCostsAboutItsOwnSize) {
    // The most the heap held beyond the page while a page of one paragraph
    // of about that many characters was translated, and the page's size.
    const auto measure = [](std::size_t characters, std::size_t& page) {
        std::u16string paragraph;
        while (paragraph.size() < characters) paragraph += u"El perro come la carne. ";
        TMeasuringHtmlWorker worker;
        worker.SetDirection(SpanishPolish);
        worker.SynchronizeHooks = false;
        worker.InputDocument = u"<html><body><p>" + paragraph + u"</p></body></html>";
        std::u16string().swap(paragraph);
        page = worker.InputDocument.size() * sizeof(char16_t);
        const std::size_t before = HeapInUse();
        worker.Start();
        worker.WaitFor([] { std::this_thread::sleep_for(std::chrono::microseconds(50)); });
        EXPECT_EQ(worker.ErrorCode(), 0);
        EXPECT_GT(worker.Words, static_cast<int>(characters / 8));
        EXPECT_TRUE(Utf8(worker.OutputDocument).starts_with("<html><body><p>Pies je mięso. Pies je mięso."));
        return worker.Most > before ? worker.Most - before : 0;
    };
    // What every run costs whatever its length (a worker thread's own
    // objects among them) is the small page's; the growth from it to the
    // large one is what the paragraph's length costs.
    std::size_t small = 0, large = 0;
    const std::size_t smallExtra = measure(32 * 1024, small);
    const std::size_t largeExtra = measure(512 * 1024, large);
    const std::size_t growth = largeExtra > smallExtra ? largeExtra - smallExtra : 0;
    // The page's translation (its room made at once, a quarter larger than
    // the page) and the 8-bit paragraph, with a margin.
    EXPECT_LT(growth, (large - small) * 9 / 4) << growth / 1024 << " KB more for a page " << (large - small) / 1024
                                               << " KB larger";
}

TEST_F(HtmlWorker, DISABLED_HtmlWorkerSpeedOfAMegabytePage) {
    std::u16string page, pieces;
    while (page.size() < 1024 * 1024) {
        page += u"<div class=\"row\"><p title=\"a > b\">El perro come la carne.</p>\n"
                u"<a href=\"x.html\">Vivo en Wroclaw.</a><!-- note --></div>\n";
        pieces += u"El perro come la carne.\nVivo en Wroclaw.\n";
    }
    const auto seconds = [](const std::function<void()>& run) {
        const auto start = std::chrono::steady_clock::now();
        run();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    TTransThreadHTML html;
    html.CallWordHook = false;
    const double htmlSeconds = seconds([&] { RunHtmlWorker(html, SpanishPolish, page); });
    // The plain worker takes the text in runs of 100 pieces (one long text
    // costs it more than its length).
    const auto plainRun = [&](std::u16string_view text) {
        TTransThreadText plain;
        plain.SetDirection(SpanishPolish);
        plain.InputWideText = text;
        plain.InputText = WideToAnsiLang(text, LangSpanish);
        plain.Start();
        plain.WaitFor([] { std::this_thread::sleep_for(std::chrono::microseconds(50)); });
    };
    const double plainSeconds = seconds([&] {
        std::size_t from = 0;
        for (int lines = 0, k = 0; k < static_cast<int>(pieces.size()); ++k)
            if (pieces[k] == u'\n' && ++lines % 100 == 0) {
                plainRun(std::u16string_view(pieces).substr(from, k + 1 - from));
                from = k + 1;
            }
        if (from < pieces.size()) plainRun(std::u16string_view(pieces).substr(from));
    });
    const double wholeSeconds = seconds([&] { plainRun(pieces); });
    std::printf("HTML worker, %zu characters: %.3f s; plain worker on its %zu characters of text in runs of 100 "
                "pieces: %.3f s (ratio %.2f), as one text: %.3f s\n",
                page.size(), htmlSeconds, pieces.size(), plainSeconds, htmlSeconds / plainSeconds, wholeSeconds);
    EXPECT_EQ(html.ErrorCode(), 0);
    EXPECT_LT(htmlSeconds / plainSeconds, 1.5);
}
