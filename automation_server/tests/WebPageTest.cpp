// The web-page translator over in-memory pages: title, body and frames,
// progress shared out over 0..1000, the stop, and the depth of frames.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "automation_server/tests/AutomationFixture.h"
#include "automation_server/tests/MemoryHosts.h"
#include "automation_server/untTalvikCommControl.h"
#include "automation_server/untTranslatorThreadIE.h"
#include "settings/qt/untPytanie.h"

using namespace automation_test;

namespace {

// The translator with its reports: those of a frame's start and end (no
// worker running) apart from those a body's worker makes.
struct TPage {
    // Everything below is filled from the translator's callbacks, so one TPage serves one page: a
    // second Translate on it would add its reports to those of the first.
    TTranslatorIE Translator;
    std::vector<int> Begin;
    std::vector<int> FrameReports;
    std::vector<int> WorkerReports;
    std::function<void()> OnWorkerReport;

    // The handlers hold this TPage's address; a copy or a moved TPage would still write into the
    // old object. CurrentWorker() decides where a position goes: set, the report comes from the
    // worker of a body; null, from the start or end of a frame.
    TPage() {
        Translator.OnProgressBegin = [this](int minimum, int position, int maximum) {
            Begin = {minimum, position, maximum};
        };
        Translator.OnProgress = [this](int minimum, int position, int maximum) {
            // Checked for both kinds of report: a worker's position arrives already scaled to the
            // page's 0..1000, not counted in its own lines.
            EXPECT_EQ(minimum, 0);
            EXPECT_EQ(maximum, 1000);
            if (Translator.CurrentWorker()) {
                WorkerReports.push_back(position);
                // Called after the position is stored, so a stop made from the hook still leaves
                // the report that triggered it. An empty std::function would throw when called,
                // hence the test.
                if (OnWorkerReport) OnWorkerReport();
            } else {
                FrameReports.push_back(position);
            }
        };
    }
    // The call returns only when the page is done, so Busy() can be checked right after it.
    // Stopped() must be false even when a hook stopped the job: the stop ends with its page and
    // does not reach the next one.
    void Translate(const THostRef& document) {
        Translator.TranslateDocument(document, DirEsPl);
        EXPECT_FALSE(Translator.Busy());
        EXPECT_FALSE(Translator.Stopped());
    }
};

using TLog = std::vector<std::string>;

} // namespace

TEST(WebPage, TitleThenBodyWithTheWorkersProgress) {
    auto doc = std::make_shared<TMemoryHtmlDocument>();
    doc->TitleText = u"El perro.";
    // The line break between the paragraphs makes two lines for the worker, and with them the step
    // of 1000 / 2 = 500 expected below.
    doc->BodyElement->Inner = u"<p>El gato.</p>\n<p>La casa.</p>";
    TPage page;
    page.Translate(doc);
    EXPECT_EQ(doc->TitleText, u"Pies.");
    EXPECT_EQ(doc->BodyElement->Inner, u"<p>Kot.</p>\n<p>Dom.</p>");
    // The title is read and written back before the body is touched. Checked here because the
    // second translation below adds to the same log.
    EXPECT_EQ(doc->Log, (TLog{"read title", "write title", "read body", "write body"}));
    EXPECT_EQ(page.Begin, (std::vector<int>{0, 0, 1000}));
    EXPECT_EQ(page.FrameReports, (std::vector<int>{0, 1000, 1000}));
    // Two lines: half, all, and the worker's closing report.
    EXPECT_EQ(page.WorkerReports, (std::vector<int>{500, 1000, 1000}));

    // A title is text, not HTML: its "&" and "<" come back as they were.
    doc->TitleText = u"X & Y <Z>";
    TPage again;
    again.Translate(doc);
    EXPECT_EQ(doc->TitleText, u"X & Y <Z>");

    // Not a page: nothing but the range and its end.
    TPage other;
    // A host object of another kind must neither fail nor leave the progress open: the caller
    // still gets a start at 0 and an end at 1000.
    other.Translate(std::make_shared<TMemoryMailItem>());
    EXPECT_EQ(other.FrameReports, (std::vector<int>{0, 1000, 1000}));
    EXPECT_TRUE(other.WorkerReports.empty());
}

TEST(WebPage, FramesetsShareTheRangeAndKeepTheirOwnBody) {
    struct TCase {
        const char* Name;
        std::u16string Tag;
        bool OtherObjectFirst;
        // Read as the page's start, a start and an end for each frame, then the page's end and the
        // closing report. With two frames each share is 1000 / 2 = 500: 0, then 0 and 500, then
        // 500 and 1000, then 1000 twice.
        std::vector<int> Reports;
    };
    const std::vector<TCase> cases{
        {"frameset", u"<FRAMESET rows=\"*,*\">", false, {0, 0, 500, 500, 1000, 1000, 1000}},
        {"lower-case frameset", u"<frameset cols=\"50%,50%\">", false, {0, 0, 500, 500, 1000, 1000, 1000}},
        // The frames are numbered 1 and 2 behind the plug-in: 500..1000 and
        // 1000..1500, the last clamped to 1000.
        {"plug-in before the frames", u"<FRAMESET rows=\"*,*\">", true, {0, 500, 1000, 1000, 1000, 1000, 1000}},
    };
    for (const TCase& c : cases) {
        auto doc = std::make_shared<TMemoryHtmlDocument>();
        doc->TitleText = u"La casa.";
        doc->BodyElement->Tag = c.Tag;
        doc->BodyElement->Inner = u"<frame src=\"a.html\"><frame src=\"b.html\">";
        // Goes in before the frames, so it takes the first number and moves both frames up by one.
        // The share stays 500, as only frames count towards it: the first frame starts at 1 * 500.
        if (c.OtherObjectFirst) doc->Embedded.push_back(std::make_shared<TMemoryOtherItem>());
        auto first = doc->AddFrame(u"<p>El perro.</p>");
        auto second = doc->AddFrame(u"<p>El gato.</p>");
        TPage page;
        page.Translate(doc);
        EXPECT_EQ(doc->TitleText, u"Dom.") << c.Name;
        // No "read body" here: the body of a frameset holds only the frame tags, and it is neither
        // read nor written, whatever the case of its tag.
        EXPECT_EQ(doc->Log, (TLog{"read title", "write title"})) << c.Name;
        EXPECT_EQ(doc->BodyElement->Inner, u"<frame src=\"a.html\"><frame src=\"b.html\">") << c.Name;
        EXPECT_EQ(first->BodyElement->Inner, u"<p>Pies.</p>") << c.Name;
        EXPECT_EQ(second->BodyElement->Inner, u"<p>Kot.</p>") << c.Name;
        EXPECT_EQ(page.FrameReports, c.Reports) << c.Name;
    }
}

TEST(WebPage, StopKeepsWhatWasWritten) {
    // During the title: the title stays, body and frames are skipped, the
    // progress still ends at 1000.
    {
        auto doc = std::make_shared<TMemoryHtmlDocument>();
        doc->TitleText = u"El perro.";
        doc->BodyElement->Inner = u"<p>El gato.</p>";
        auto frame = doc->AddFrame(u"<p>La casa.</p>");
        TPage page;
        // Runs while the title is being read, so the stop is already set when the translated title
        // would be written; the log therefore has no "write title".
        doc->OnTitle = [&] { page.Translator.Stop(); };
        page.Translate(doc);
        EXPECT_EQ(doc->TitleText, u"El perro.");
        EXPECT_EQ(doc->Log, TLog{"read title"});
        EXPECT_EQ(frame->BodyElement->Inner, u"<p>La casa.</p>");
        // Only bodies make worker reports, so an empty list shows that no body was started.
        EXPECT_TRUE(page.WorkerReports.empty());
        EXPECT_EQ(page.FrameReports.back(), 1000);
    }
    // During a body: it gets its translated beginning and untranslated
    // rest; the frame after it is skipped.
    {
        auto doc = std::make_shared<TMemoryHtmlDocument>();
        doc->TitleText = u"El perro.";
        doc->BodyElement->Inner = u"<p>El perro.</p>\n<p>El gato.</p>\n<p>La casa.</p>";
        auto frame = doc->AddFrame(u"<p>La casa.</p>");
        TPage page;
        // The title makes no worker reports, so the first call comes from the body, after line one
        // of three. That line is kept in Polish, the other two go back in Spanish, and the body is
        // still written as a whole.
        page.OnWorkerReport = [&] { page.Translator.Stop(); };
        page.Translate(doc);
        EXPECT_EQ(doc->TitleText, u"Pies.");
        EXPECT_EQ(doc->BodyElement->Inner, u"<p>Pies.</p>\n<p>El gato.</p>\n<p>La casa.</p>");
        EXPECT_EQ(frame->BodyElement->Inner, u"<p>La casa.</p>");
        EXPECT_EQ(page.FrameReports.back(), 1000);
    }
}

TEST(WebPage, FramesNestedDeeperThanTheLimitAreSkipped) {
    auto top = std::make_shared<TMemoryHtmlDocument>();
    // The index is the depth: levels[0] is the page itself, levels[1] its frame, and so on down.
    std::vector<std::shared_ptr<TMemoryHtmlDocument>> levels{top};
    // Each document is added to the one before it, giving a single chain. The 40 must stay above
    // MaxFrameDepth, or levels[MaxFrameDepth + 1] would lie outside the vector.
    for (int depth = 1; depth <= 40; ++depth)
        levels.push_back(levels.back()->AddFrame(u"<p>El perro.</p>"));
    TPage page;
    page.Translate(top);
    // The limit is inclusive: a frame at exactly MaxFrameDepth is translated, the next one down is
    // not, and nothing below it is taken up again.
    EXPECT_EQ(levels[TTranslatorIE::MaxFrameDepth]->BodyElement->Inner, u"<p>Pies.</p>");
    EXPECT_EQ(levels[TTranslatorIE::MaxFrameDepth + 1]->BodyElement->Inner, u"<p>El perro.</p>");
    EXPECT_EQ(levels[40]->BodyElement->Inner, u"<p>El perro.</p>");
    EXPECT_EQ(page.FrameReports.back(), 1000);
}

TEST(WebPage, TheStopButtonOfAPageJob) {
    TTalvikCommControl control;
    auto doc = std::make_shared<TMemoryHtmlDocument>();
    doc->TitleText = u"El perro.";
    doc->BodyElement->Inner = u"<p>El gato.</p>";
    doc->OnTitle = [&] {
        // The click is made from inside the running job, as Translate does not return before the
        // page ends. If the form were not visible there would be no click, the title would be
        // translated, and the checks below would fail.
        if (frmPytanie().isVisible()) QTest::mouseClick(frmPytanie().btnTak, Qt::LeftButton);
    };
    control.Translate(HostWebPage, doc, true, DirEsPl, false);
    EXPECT_EQ(doc->TitleText, u"El perro.");
    EXPECT_EQ(doc->BodyElement->Inner, u"<p>El gato.</p>");
    EXPECT_FALSE(control.Busy());
    // The control still has its translator after the job; ASSERT ends the test here, since the
    // next line dereferences the pointer.
    ASSERT_NE(control.WebPageTranslator(), nullptr);
    EXPECT_FALSE(control.WebPageTranslator()->Busy());

    // The next page runs whole.
    doc->OnTitle = nullptr;
    // The same control and the same document, still in Spanish because the stopped run wrote
    // nothing: a stop must not carry over into the next job.
    control.Translate(HostWebPage, doc, true, DirEsPl, false);
    EXPECT_EQ(doc->TitleText, u"Pies.");
    EXPECT_EQ(doc->BodyElement->Inner, u"<p>Kot.</p>");
    // The form is reached through a function and outlives this test's control, so it is put away
    // for the tests that follow.
    frmPytanie().hide();
}
