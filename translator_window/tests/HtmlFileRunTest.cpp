// Translation of HTML and XML files from disk with the core's HTML worker
// over the fake engine: the file dialog, the output's bytes and encodings,
// stopping, and files that cannot be read or written.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QApplication>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"
#include "platform/core/FileIO.h"
#include "tests/qt/DialogTestTools.h"
#include "translator_window/tests/RunTestTools.h"
#include "translator_window/untKodowanieHTML.h"
#include "translator_window/untTlumaczPlikHTML.h"
#include "translator_window/untTranslationWindow.h"

namespace {

std::string ReadBytes(const QString& name) {
    std::string bytes;
    ReadWholeFile(name.toStdString(), bytes);
    return bytes;
}

void WriteBytes(const QString& name, const std::string& bytes) { ASSERT_TRUE(WriteFileAtomically(name.toStdString(), bytes)); }

class HtmlFileRunTest : public ::testing::Test {
  protected:
    // The program's constants as the program installs them at its start:
    // they stamp the marker that a translated page carries.
    static void SetUpTestSuite() {
        TQXRAppConst record;
        ProductAppConst(ThisProductNumber, record);
        InstallAppConst(record);
    }

    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // Translates the file into out.html (Spanish to Polish).
    THtmlFileRunEnd Run(const QString& input, bool encodingChosen = false, TEncodingId encoding = 0,
                        const std::function<bool()>& stop = [] { return false; }) {
        THtmlFileJob job;
        job.InputName = input;
        job.OutputName = Path("out.html");
        job.Direction = LanguagesToDirection(LangSpanish, LangPolish);
        job.EncodingChosen = encodingChosen;
        job.Encoding = encoding;
        return RunHtmlFile(job, stop);
    }
    std::string Output() const { return ReadBytes(Path("out.html")); }
    static std::string Marker() { return AppFunctions().TranslatedMarker(); }

    TRunTestEnvironment env;
    QTemporaryDir dir;
};

TEST_F(HtmlFileRunTest, SuggestedOutputNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"/strony/strona.html", "/strony/strona_tlum.html"},
        {"/strony/strona", "/strony/strona_tlum"},
        {"/strony.v2/strona", "/strony.v2/strona_tlum"},
        {"/strony.v2/strona.x.htm", "/strony.v2/strona.x_tlum.htm"},
    };
    for (const auto& [input, output] : cases)
        EXPECT_EQ(TfrmTlumaczPlikHTML::SuggestedOutputName(QString::fromUtf8(input)), QString::fromUtf8(output));

    // The input button fills both names.
    TfrmTlumaczPlikHTML& dialog = frmTlumaczPlikHTML();
    const QString chosen = Path("strona.html");
    WriteBytes(chosen, "<p>El perro come.</p>");
    SetFileDialogRunner([&](QFileDialog& d) {
        d.selectFile(chosen);
        return true;
    });
    dialog.btnPlikInClick();
    SetFileDialogRunner(nullptr);
    // The program's own dialogs, whose patterns match "STRONA.HTM" too.
    for (QFileDialog* files : {dialog.dlgIn, dialog.dlgOut}) {
        EXPECT_TRUE(files->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_FALSE(files->filter().testFlag(QDir::CaseSensitive));
    }
    EXPECT_EQ(dialog.dlgIn->nameFilters().value(0), QStringLiteral("Pliki HTML (*.htm *.html)"));
    EXPECT_EQ(dialog.edtPlikIn->text(), chosen);
    EXPECT_EQ(dialog.edtPlikOut->text(), Path("strona_tlum.html"));
    EXPECT_EQ(dialog.cmbKodowanie->count(), 5);
    EXPECT_EQ(dialog.cmbKodowanie->currentIndex(), 0);
    EXPECT_EQ(dialog.cmbKodowanie->itemText(4), QStringLiteral("UTF-8"));
    WritePicture(frmKodowanie(), QStringLiteral("TfrmKodowanie"));

    dialog.cmbKodowanie->setCurrentIndex(4);
    EXPECT_TRUE(EncodingChosen(dialog.cmbKodowanie));
    EXPECT_EQ(ChosenEncoding(dialog.cmbKodowanie), EncodingUtf8);
    dialog.cmbKodowanie->setCurrentIndex(0);
    EXPECT_FALSE(EncodingChosen(dialog.cmbKodowanie));
}

TEST_F(HtmlFileRunTest, MarkupStaysByteForByteAndASecondRunChangesNothing) {
    const std::string page =
        "<html>\r\n<head><script>var s = \"El perro come.\";</script>\r\n<!-- El perro come. -->\r\n"
        "<style>p { color: red }</style></head>\n<body class=\"x\"><p>El perro come.</p>\n</body></html>\n";
    WriteBytes(Path("strona.html"), page);
    ASSERT_EQ(Run(Path("strona.html")), THtmlFileRunEnd::Translated);
    std::string expected = page;
    expected.replace(expected.find("<p>El perro come.") + 3, 14, "Ten pies je.");
    expected += Marker();
    EXPECT_EQ(Output(), expected);

    const std::string first = Output();
    WriteBytes(Path("again.html"), first);
    ASSERT_EQ(Run(Path("again.html")), THtmlFileRunEnd::Translated);
    EXPECT_EQ(Output(), first);
}

// A page that carries the marker passes through byte for byte, also when
// reading and writing it again would change its bytes: a page without a
// declaration is read in the source's code page and written in the
// target's, and random bytes hold every kind of byte.
TEST_F(HtmlFileRunTest, AMarkedPagePassesThroughUnchanged) {
    std::mt19937 random(20261215);
    std::string noise(256 * 1024, '\0');
    for (char& c : noise)
        c = static_cast<char>(random() & 0xFF);
    for (const std::string& page : {std::string("<p>Buenos d\xED"
                                                "as.</p>\n"),
                                    noise}) {
        WriteBytes(Path("strona.html"), page);
        ASSERT_EQ(Run(Path("strona.html")), THtmlFileRunEnd::Translated);
        const std::string first = Output();
        ASSERT_NE(first.find(Marker()), std::string::npos);
        WriteBytes(Path("again.html"), first);
        ASSERT_EQ(Run(Path("again.html")), THtmlFileRunEnd::Translated);
        EXPECT_TRUE(Output() == first) << page.size();
        // also when another encoding was chosen: the page is translated already
        ASSERT_EQ(Run(Path("again.html"), true, EncodingUtf8), THtmlFileRunEnd::Translated);
        EXPECT_TRUE(Output() == first) << page.size();
    }
}

TEST_F(HtmlFileRunTest, OutputEncodingAndXmlRules) {
    const std::string page = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"
                             "</head><body>Buenos d\xED" "as.</body></html>";
    WriteBytes(Path("strona.html"), page);
    // The first item: the page's own encoding and declaration.
    ASSERT_EQ(Run(Path("strona.html")), THtmlFileRunEnd::Translated);
    EXPECT_NE(Output().find("<body>Dzie\xF1 dobry.</body>"), std::string::npos) << Output();
    EXPECT_NE(Output().find("charset=windows-1250"), std::string::npos);
    // UTF-8: the text converted, the declaration names it.
    ASSERT_EQ(Run(Path("strona.html"), true, EncodingUtf8), THtmlFileRunEnd::Translated);
    EXPECT_NE(Output().find("<body>Dzie\xC5\x84 dobry.</body>"), std::string::npos) << Output();
    EXPECT_EQ(Output().find("windows-1250"), std::string::npos);

    // A UTF-8 document declared the XML way is read as UTF-8 only under the
    // XML rules, which a name ending in ".XML" selects.
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>Buenos d\xC3\xAD" "as.</a>\n";
    WriteBytes(Path("dane.XML"), xml);
    ASSERT_EQ(Run(Path("dane.XML")), THtmlFileRunEnd::Translated);
    EXPECT_NE(Output().find("<a>Dzie\xC5\x84 dobry.</a>"), std::string::npos) << Output();
    WriteBytes(Path("dane.html"), xml);
    ASSERT_EQ(Run(Path("dane.html")), THtmlFileRunEnd::Translated);
    EXPECT_EQ(Output().find("Dzie"), std::string::npos) << Output();
}

// A page is read as the text it is and written back in its own encoding:
// the short HTML5 declaration, the long one, and UTF-16 by its byte-order
// mark. A character the page's 8-bit encoding cannot hold is written as a
// character reference.
TEST_F(HtmlFileRunTest, PagesAreReadAsTheTextTheyAre) {
    ASSERT_FALSE(Marker().empty());
    const std::string shortForm = "<html><head><meta charset=\"utf-8\"></head><body><p>Buenos d\xC3\xAD" "as.</p>"
                                  "<p>Mu\xC3\xB1oz</p></body></html>";
    WriteBytes(Path("krotka.html"), shortForm);
    ASSERT_EQ(Run(Path("krotka.html")), THtmlFileRunEnd::Translated);
    EXPECT_NE(Output().find("<p>Dzie\xC5\x84 dobry.</p><p>Mu\xC3\xB1oz</p>"), std::string::npos) << Output();
    EXPECT_NE(Output().find("<meta charset=\"utf-8\">"), std::string::npos) << Output();

    const std::string longForm = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
                                 "<p>Buenos d\xC3\xAD" "as.</p><p>Mu\xC3\xB1oz</p>";
    WriteBytes(Path("dluga.html"), longForm);
    ASSERT_EQ(Run(Path("dluga.html")), THtmlFileRunEnd::Translated);
    EXPECT_NE(Output().find("<p>Dzie\xC5\x84 dobry.</p><p>Mu\xC3\xB1oz</p>"), std::string::npos) << Output();
    EXPECT_NE(Output().find("charset=utf-8"), std::string::npos) << Output();

    // Polish in a page declared in the Western code page.
    const std::string western = "<meta charset=windows-1252><p>Buenos d\xED" "as.</p>";
    WriteBytes(Path("zachodnia.html"), western);
    ASSERT_EQ(Run(Path("zachodnia.html")), THtmlFileRunEnd::Translated);
    EXPECT_NE(Output().find("<p>Dzie&#324; dobry.</p>"), std::string::npos) << Output();

    std::string utf16 = "\xFF\xFE";
    for (char c : std::string("<p>Buenos d\xED" "as.</p>")) utf16 += std::string{c, '\0'};
    WriteBytes(Path("utf16.html"), utf16);
    ASSERT_EQ(Run(Path("utf16.html")), THtmlFileRunEnd::Translated);
    std::string expected = "\xFF\xFE";
    for (char16_t c : u"<p>Dzie\u0144 dobry.</p>" + Utf8ToUtf16(Marker()))
        expected += std::string{static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    EXPECT_EQ(Output(), expected);
}

TEST_F(HtmlFileRunTest, StopWritesWhatWasTranslated) {
    const std::string page = "<p>El perro come.</p>\n<p>El gato come.</p>\n<p>El perro come.</p>\n";
    WriteBytes(Path("strona.html"), page);
    std::atomic<bool> stop{false};
    int analysed = 0;
    fake_engine::FakeEngineHooks().OnAnalyse = [&](TCustomWypowiedzenie& u) {
        if (++analysed != 2) return;
        // The user presses stop (an event of the window thread) while the
        // second line is being translated.
        QMetaObject::invokeMethod(qApp, [&] { stop = true; }, Qt::QueuedConnection);
        for (int i = 0; i < 500 && !u.Owner->IsTerminated(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    ASSERT_EQ(Run(Path("strona.html"), false, 0, [&] { return stop.load(); }), THtmlFileRunEnd::Translated);
    EXPECT_EQ(Output(), "<p>Ten pies je.</p>\n<p>El gato come.</p>\n<p>El perro come.</p>\n");
}

TEST_F(HtmlFileRunTest, UnreadableInputOrUnwritableOutputWriteNothing) {
    WriteBytes(Path("out.html"), "earlier");
    EXPECT_EQ(Run(Path("missing.html")), THtmlFileRunEnd::InputUnreadable);
    EXPECT_EQ(Run(dir.path()), THtmlFileRunEnd::InputUnreadable);
    EXPECT_EQ(Run(QString()), THtmlFileRunEnd::InputUnreadable);
    EXPECT_EQ(Output(), "earlier");

    WriteBytes(Path("strona.html"), "<p>El perro come.</p>");
    THtmlFileJob job;
    job.InputName = Path("strona.html");
    job.OutputName = Path("no-such-folder/out.html");
    job.Direction = LanguagesToDirection(LangSpanish, LangPolish);
    EXPECT_EQ(RunHtmlFile(job, [] { return false; }), THtmlFileRunEnd::OutputUnwritten);
}

} // namespace
