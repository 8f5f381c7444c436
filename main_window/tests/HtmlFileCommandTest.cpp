// The file command of the translator window: the dialog, the run under the
// progress box with its stop button, the end messages, and the window's
// state while the file run lasts (nothing else starts, no tab, pair or
// window closes), with the fake engine.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

#include "foundation/qt/untUtilsEdytor.h"
#include "main_window/tests/RunWindowFixture.h"
#include "main_window/untMain.h"
#include "main_window/untVertanaStart.h"
#include "platform/core/FileIO.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "tests/qt/DialogTestTools.h"
#include "translator_window/tests/RunTestTools.h"
#include "translator_window/untTlumaczPlikHTML.h"
#include "translator_window/untTranslationWindow.h"

namespace {

std::string ReadBytes(const QString& name) {
    std::string bytes;
    ReadWholeFile(name.toStdString(), bytes);
    return bytes;
}

class HtmlFileCommandTest : public TRunWindowFixture {
  protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // The command with the dialog filled in and confirmed.
    void TranslateFile(const QString& input, const QString& output) {
        TfrmTlumaczPlikHTML& dialog = frmTlumaczPlikHTML();
        WhileModal(
            dialog,
            [&] {
                dialog.edtPlikIn->setText(input);
                dialog.edtPlikOut->setText(output);
                dialog.chbOtworzPoTlumaczeniu->setChecked(false);
                EXPECT_EQ(dialog.ChosenDirection(), Settings().TranslatorPair.Get());
                WritePicture(dialog, QStringLiteral("TfrmTlumaczPlikHTML"));
                dialog.btnOK->click();
            },
            [&] {
                main->Action("actTlumaczPlikHTML")->trigger();
                return 0;
            });
    }

    QTemporaryDir dir;
};

TEST_F(HtmlFileCommandTest, WhileTheFileRunLastsNothingElseStartsOrCloses) {
    const std::string page = "<p>El perro come.</p>\n<p>El gato come.</p>\n<p>El perro come.</p>\n";
    ASSERT_TRUE(WriteFileAtomically(Path("strona.html").toStdString(), page));
    std::atomic<bool> acted{false};
    std::atomic<bool> secondLine{false};
    int calls = 0;
    fake_engine::FakeEngineHooks().OnAnalyse = [&](TCustomWypowiedzenie& u) {
        // The second line waits until the window has been tried.
        if (++calls != 2) return;
        secondLine = true;
        for (int i = 0; i < 500 && !acted && !u.Owner->IsTerminated(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    const int tabs = main->pgcTrans->count();
    const TDirectionId pair = main->CurrentFrame->Direction;
    bool wasBusy = false;
    bool refused = false;
    QTimer trier;
    trier.setInterval(5);
    QObject::connect(&trier, &QTimer::timeout, [&] {
        if (!secondLine || acted) return;
        wasBusy = main->Busy && !main->Action("actTlumaczPlikHTML")->isEnabled();
        main->close();
        main->Action("actZamknijZakladke")->trigger();
        main->CloseTab(false, true);
        main->SetDirection(LanguagesToDirection(LangPolish, LangSpanish));
        main->Action("actTlumacz")->trigger();
        main->Action("actTlumaczZaznaczenie")->trigger();
        refused = main->isVisible() && main->pgcTrans->count() == tabs && main->CurrentFrame &&
                  main->CurrentFrame->Direction == pair && ActiveTranslatorThread == nullptr;
        // Then the stop button of the progress box.
        main->StopHtmlFileRun();
        acted = true;
    });
    trier.start();
    TQuestionAnswerer answers;
    TranslateFile(Path("strona.html"), Path("strona_tlum.html"));
    trier.stop();
    EXPECT_TRUE(acted);
    EXPECT_TRUE(wasBusy);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(main->FileRunActive);
    EXPECT_FALSE(main->Busy);
    EXPECT_TRUE(main->Action("actTlumaczPlikHTML")->isEnabled());
    // The stop wrote what was translated and said the run had ended.
    EXPECT_EQ(ReadBytes(Path("strona_tlum.html")), "<p>Ten pies je.</p>\n<p>El gato come.</p>\n<p>El perro come.</p>\n");
    ASSERT_EQ(answers.Texts.size(), 1);
    EXPECT_EQ(answers.Texts[0], UiTextQ(1385));
    // Afterwards the window closes as ever.
    main->close();
    EXPECT_FALSE(main->isVisible());
}

TEST_F(HtmlFileCommandTest, EndMessages) {
    ASSERT_TRUE(WriteFileAtomically(Path("out.html").toStdString(), "earlier"));
    TQuestionAnswerer answers;
    TranslateFile(Path("missing.html"), Path("out.html"));
    EXPECT_EQ(ReadBytes(Path("out.html")), "earlier");
    ASSERT_TRUE(WriteFileAtomically(Path("strona.html").toStdString(), "<p>El perro come.</p>"));
    TranslateFile(Path("strona.html"), Path("no-such-folder/out.html"));
    TranslateFile(Path("strona.html"), Path("out.html"));
    EXPECT_EQ(ReadBytes(Path("out.html")), "<p>Ten pies je.</p>" + AppFunctions().TranslatedMarker());
    ASSERT_EQ(answers.Texts.size(), 3);
    // the file that could not be read or written, and why
    EXPECT_EQ(answers.Texts[0], EditFileErrorMessage(130, Path("missing.html"),
                                                     {TEditFileFailure::System, ENOENT}, "", LangPolish));
    EXPECT_EQ(answers.Texts[1], EditFileErrorMessage(131, Path("no-such-folder/out.html"),
                                                     {TEditFileFailure::System, ENOENT}, "", LangPolish));
    EXPECT_EQ(answers.Texts[2], UiTextQ(1385));
}

} // namespace
