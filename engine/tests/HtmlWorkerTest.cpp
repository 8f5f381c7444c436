// The HTML worker on the sample dictionaries with the tests' analysis: text
// between tags translated, markup passed byte for byte, references, line
// breaks, charsets, the marker, progress, stops and failures, the per-word
// hook, and a corpus of hostile documents.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/tests/EngineFixture.h"
#include "engine/tests/HtmlMarkup.h"
#include "engine/tests/TestAnalysis.h"
#include "engine/untTransThreadHTML.h"
#include "foundation/untHTMLProcess.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLists.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"

using namespace engine_test;

namespace {

std::u16string U(const std::string& utf8) {
    return Utf8ToUtf16(utf8);
}
std::string S(const std::u16string& wide) {
    return Utf16ToUtf8(wide);
}

void RunWorker(TTransThreadHTML& worker) {
    worker.Start();
    worker.WaitFor([] { std::this_thread::sleep_for(std::chrono::microseconds(100)); });
}

struct TOptions {
    TLanguageId Source = LangSpanish;
    TLanguageId Target = LangPolish;
    bool AddMarker = false;
    bool DetectCharset = false;
    bool ConvertOutput = false;
    bool CharsetFromDocument = false;
    TEncodingId OutputCharset = 0;
};

class HtmlWorker : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterTestAnalysis();
        if (AppFunctions().TranslatedMarker().empty()) AppFunctions().MakeTranslatedMarker();
    }
    void TearDown() override {
        RegisterUtteranceClass(LangSpanish, nullptr);
        RegisterUtteranceClass(LangPolish, nullptr);
    }

    TTestDictionaries spanishPolish{LangSpanish, LangPolish, SampleDictionaryFolder()};
    TTestDictionaries polishSpanish{LangPolish, LangSpanish, SampleDictionaryFolder()};

    static void Configure(TTransThreadHTML& worker, const std::u16string& doc, const TOptions& o) {
        worker.SetDirection(LanguagesToDirection(o.Source, o.Target));
        worker.InputDocument = doc;
        worker.AddMarker = o.AddMarker;
        worker.DetectCharset = o.DetectCharset;
        worker.ConvertOutput = o.ConvertOutput;
        worker.CharsetFromDocument = o.CharsetFromDocument;
        worker.OutputCharset = o.OutputCharset;
        worker.SynchronizeHooks = false;
    }

    static std::u16string Translate(const std::u16string& doc, const TOptions& o = TOptions()) {
        TTransThreadHTML worker;
        Configure(worker, doc, o);
        RunWorker(worker);
        EXPECT_EQ(worker.ErrorCode(), 0);
        return worker.OutputDocument;
    }
};

const std::string Sentence = "El perro come la carne.";
const std::string Translated = "Pies je mięso.";

} // namespace

TEST_F(HtmlWorker, TranslatesOnlyTheTextBetweenTags) {
    const struct {
        std::string In, Out;
    } cases[] = {
        {"<p>" + Sentence + "</p>", "<p>" + Translated + "</p>"},
        // Attribute values stay, also with ">" inside quotes and over lines.
        {"<p title=\"" + Sentence + " > x\">" + Sentence + "</p>",
         "<p title=\"" + Sentence + " > x\">" + Translated + "</p>"},
        {"<p class='a>b' title=El>" + Sentence, "<p class='a>b' title=El>" + Translated},
        {"<p\ntitle=\"" + Sentence + "\"\n>" + Sentence, "<p\ntitle=\"" + Sentence + "\"\n>" + Translated},
        {"<p title=\"a\n" + Sentence + " >\n\">" + Sentence,
         "<p title=\"a\n" + Sentence + " >\n\">" + Translated},
        // Scripts, styles, comments and CDATA, also over several lines.
        {"<script>" + Sentence + "</script>" + Sentence, "<script>" + Sentence + "</script>" + Translated},
        {"<SCRIPT type=x>if (a<b) {}\n" + Sentence + "\n</Script >" + Sentence,
         "<SCRIPT type=x>if (a<b) {}\n" + Sentence + "\n</Script >" + Translated},
        {"<style>\n" + Sentence + "\n</style>\n" + Sentence,
         "<style>\n" + Sentence + "\n</style>\n" + Translated},
        {"<!-- " + Sentence + " <b>\n" + Sentence + " -->" + Sentence,
         "<!-- " + Sentence + " <b>\n" + Sentence + " -->" + Translated},
        {"<![CDATA[ a > " + Sentence + " ]]>" + Sentence, "<![CDATA[ a > " + Sentence + " ]]>" + Translated},
        // A name that only starts like one is no script; a self-closed one
        // has no contents.
        {"<scripts>" + Sentence + "</scripts>", "<scripts>" + Translated + "</scripts>"},
        {"<script src=a.js/>" + Sentence, "<script src=a.js/>" + Translated},
        // References decoded before and escaped after; a line break from a
        // reference stays a reference.
        {"<b>Xqz &amp; &lt;zzw&gt;</b>", "<b>Xqz &amp; &lt;zzw&gt;</b>"},
        {"<b>Xqz&#10;zzw</b>", "<b>Xqz&#10;zzw</b>"},
        {"<td>&nbsp;</td>", "<td>&nbsp;</td>"},
        // Breaks as the document has them; one line gets none.
        {Sentence, Translated},
        {Sentence + "\r\n<br>\r\n" + Sentence + "\n", Translated + "\r\n<br>\r\n" + Translated + "\n"},
        {"<p>\r" + Sentence + "\r</p>", "<p>\r" + Translated + "\r</p>"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(S(Translate(U(c.In))), c.Out) << c.In;
}

TEST_F(HtmlWorker, TheMarkerOfAnyStartStopsASecondTranslation) {
    const std::string marker = AppFunctions().TranslatedMarker();
    const std::string number = std::to_string(AppProductNumber());
    TOptions marked;
    marked.AddMarker = true;
    for (const std::string& doc :
         {"<p>" + Sentence + "</p>" + marker,
          "<p>" + Sentence + "</p><!-- TRANSLATED: [" + number + ":7] [2001-01-01] -->"})
        EXPECT_EQ(S(Translate(U(doc), marked)), doc);
    // Another product's marker does not count; a finished run is marked.
    const std::string other = "<!-- Translated: [" + std::to_string(AppProductNumber() + 1) + ":7] [x] -->";
    EXPECT_EQ(S(Translate(U(other + Sentence), marked)), other + Translated + marker);
    EXPECT_TRUE(HasTranslatedMarker(U(marker)));
}

TEST_F(HtmlWorker, Charsets) {
    // The bytes of a page as the caller reads them: widened in the code
    // page of the language.
    auto page = [](const std::string& bytes) { return AnsiToWideLang(bytes, LangPolish); };
    auto bytes = [](const std::u16string& page) { return WideToAnsiLang(page, LangPolish); };
    const std::string isoMeta =
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\">";
    // "śnieżny" in ISO-8859-2 and in Windows-1250.
    const std::string isoWord = "\xB6nie\xBFny";
    const std::string winWord = "\x9Cnie\xBFny";
    TOptions o;
    o.Source = LangPolish;
    o.Target = LangSpanish;
    o.DetectCharset = true;
    // Read in the declared charset, written in the Windows code page.
    EXPECT_EQ(bytes(Translate(page(isoMeta + "<p>" + isoWord + "</p>"), o)),
              isoMeta + "<p>" + winWord + "</p>");
    // Read and written in the page's own charset; the declaration stays.
    o.ConvertOutput = true;
    o.CharsetFromDocument = true;
    EXPECT_EQ(bytes(Translate(page(isoMeta + "<p>" + isoWord + "</p>\n<p>Wracam z kina.</p>"), o)),
              isoMeta + "<p>" + isoWord + "</p>\n<p>Vuelvo del cine.</p>");
    // Converted output names its charset.
    o.CharsetFromDocument = false;
    o.OutputCharset = EncodingIso88592;
    const std::string winMeta =
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">";
    const std::string out = bytes(Translate(page(winMeta + "\n<p>" + winWord + "</p>"), o));
    EXPECT_EQ(DocCharsetId(DocKindHtml, out), EncodingIso88592) << out;
    EXPECT_NE(out.find("<p>" + isoWord + "</p>"), std::string::npos) << out;
    // XML: the encoding of the declaration.
    TTransThreadHTML worker;
    Configure(worker, page("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<a>x</a>"), o);
    worker.DocumentKind = DocKindXml;
    RunWorker(worker);
    EXPECT_EQ(DocCharsetId(DocKindXml, bytes(worker.OutputDocument)), EncodingIso88592);
}

TEST_F(HtmlWorker, ProgressAndStop) {
    std::string doc;
    std::string expected;
    for (int i = 1; i <= 10; ++i) {
        doc += "<p>" + Sentence + "</p>\n";
        expected += "<p>" + (i <= 3 ? Translated : Sentence) + "</p>\n";
    }
    std::vector<std::vector<int>> events;
    auto record = [&events](const char* kind) {
        return [&events, kind](TCustomTransThread2&, const TTransProgress& p) {
            events.push_back({kind[0] == 'S', p.Min, p.Max, p.Position});
        };
    };
    {
        TTransThreadHTML worker;
        TOptions o;
        o.AddMarker = true;
        Configure(worker, U(doc), o);
        worker.OnStart = record("Start");
        worker.OnProgress = record("Progress");
        RunWorker(worker);
        ASSERT_EQ(events.size(), 12u);
        EXPECT_EQ(events.front(), (std::vector<int>{1, 0, 10, 0}));
        for (int i = 1; i <= 10; ++i)
            EXPECT_EQ(events[i], (std::vector<int>{0, 0, 10, i}));
        EXPECT_EQ(events.back(), (std::vector<int>{0, 0, 10, 10}));
    }
    // A stop after line 3: the rest byte for byte, and no marker.
    TTransThreadHTML worker;
    TOptions o;
    o.AddMarker = true;
    Configure(worker, U(doc), o);
    worker.OnProgress = [&worker](TCustomTransThread2&, const TTransProgress& p) {
        if (p.Position == 3) worker.Terminate();
    };
    RunWorker(worker);
    EXPECT_EQ(S(worker.OutputDocument), expected);
}

TEST_F(HtmlWorker, AFailureLeavesNoOutput) {
    TFakeUtteranceClass fake;
    FakeAnalyseHook() = [](TFakeWypowiedzenie&) { throw std::runtime_error("broken analysis"); };
    TTransThreadHTML worker;
    Configure(worker, U("<p>Xqz</p>"), TOptions{});
    RunWorker(worker);
    FakeAnalyseHook() = nullptr;
    EXPECT_EQ(worker.ErrorCode(), 2);
    EXPECT_TRUE(worker.OutputDocument.empty());
}

TEST_F(HtmlWorker, TheWordHookRecordsWordsWithTheirNeighbours) {
    TSortedStringList words(LangToAlphabet(LangPolish));
    std::vector<std::string> contexts, sources, translations;
    TTransThreadHTML worker;
    Configure(worker, U("<p>" + Sentence + "</p>"), TOptions{});
    worker.ContextWords = &words;
    worker.Contexts = &contexts;
    worker.SourceWords = &sources;
    worker.Translations = &translations;
    RunWorker(worker);
    ASSERT_EQ(words.Count(), 3);
    EXPECT_EQ(words.Strings, (std::vector<std::string>{"je", WideToAnsiLang(u"mięso", LangPolish), "Pies"}));
    EXPECT_EQ(contexts,
              (std::vector<std::string>{"Pies," + WideToAnsiLang(u"mięso", LangPolish), "je,", ",je"}));
    EXPECT_EQ(sources, (std::vector<std::string>{"come", "carne", "perro"}));
    EXPECT_EQ(translations[0], "je");
}

// Markup never changes, whatever the document: the output's markup equals
// the input's, byte for byte, and every run ends.
TEST_F(HtmlWorker, HostileDocumentsKeepTheirMarkup) {
    std::vector<std::string> corpus = {
        "<a title=\"x > y\" alt='<b>'>" + Sentence + "</a>",
        "<div\nclass=\"a\nb\"\n>" + Sentence + "\n</div>",
        "<!-- unclosed " + Sentence + "\n" + Sentence,
        "<script>" + Sentence + "\n" + Sentence,
        "a < b " + Sentence + " > c",
        "<![CDATA[ " + Sentence + " ]]> " + Sentence,
        "<?xml version=\"1.0\"?><?pi " + Sentence + "?>" + Sentence,
        "<p title=\"unclosed>" + Sentence + "\n" + Sentence,
        "&#0; &#99999999; &#xD800; &amp &; " + Sentence,
        std::string("\0<p>\0", 5) + Sentence,
    };
    std::string nested;
    for (int i = 0; i < 10000; ++i)
        nested += "<b>x ";
    corpus.push_back(nested);
    corpus.push_back("<p " + std::string(5 * 1024 * 1024, 'a') + " " + Sentence);

    std::vector<std::u16string> docs;
    for (const std::string& c : corpus)
        docs.push_back(U(c));
    std::mt19937 random(54);
    const std::u16string alphabet = u"<>/!-'\"= \n\rascriptSTYLE&;#x\xD800\xDC00";
    for (int i = 0; i < 80; ++i) {
        std::u16string doc = docs[random() % corpus.size() % 10];
        for (int k = 0; k < 6; ++k) {
            const std::size_t at = random() % (doc.size() + 1);
            const char16_t c = alphabet[random() % alphabet.size()];
            if (random() % 2 == 0 || at == doc.size())
                doc.insert(doc.begin() + static_cast<std::ptrdiff_t>(at), c);
            else
                doc.erase(at, 1);
        }
        docs.push_back(doc);
    }
    for (int i = 0; i < 20; ++i) {
        std::u16string doc(random() % 200, u' ');
        for (char16_t& c : doc)
            c = static_cast<char16_t>(random() % 0x10000);
        docs.push_back(doc);
    }
    for (std::size_t i = 0; i < docs.size(); ++i) {
        TOptions o;
        o.DetectCharset = i % 2 == 1;
        const std::u16string out = Translate(docs[i], o);
        ASSERT_EQ(HtmlMarkup(out), HtmlMarkup(docs[i])) << "document " << i;
    }
}
