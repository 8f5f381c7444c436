// The translator window as a user works in it on a desktop with a window
// manager. This test program runs on the xcb platform against the private
// X server with openbox that PanesX11Test starts; the program is started as
// a user starts it (StartVertana), with the fake engine for its runs, and
// xdotool presses the keys and clicks the mouse: focus and activation show
// only so.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcessEnvironment>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/qt/untControlText.h"
#include "main_window/tests/TestHome.h"
#include "main_window/tests/XProcessTools.h"
#include "main_window/tests/x11/X11ChildTools.h"
#include "main_window/untMain.h"
#include "main_window/untVertanaStart.h"
#include "settings/qt/untTransDataModule.h"
#include "settings/untTransUstawienia.h"
#include "tests/qt/DialogTestTools.h"
#include "translator_window/tests/RunTestTools.h"
#include "translator_window/untTranslationWindow.h"

namespace {

void Key(const QString& keys) {
    Xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30"), keys});
}

void TypeText(const QString& text) {
    Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

// A click as the user makes it, at a point of the widget.
void ClickAt(QWidget* widget, QPoint at) {
    const QPoint global = widget->mapToGlobal(at);
    Xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

class PanesX11 : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        home_ = PrepareHome("panes-x11");
        SetDictionaryDataFolder(VERTANIX_BUILD_DIR "/translation-dictionaries/");
        program_ = StartVertana({}).release();
        environment_ = new TRunTestEnvironment();
        watchdog_ = StartDialogWatchdog();
    }
    static void TearDownTestSuite() {
        delete watchdog_;
        delete environment_;
        Settings().PytajCzyZapisac = false;
        delete program_;
    }
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        main = program_->Main;
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
        Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(main->winId())});
        ASSERT_TRUE(QTest::qWaitForWindowActive(main)) << "the window did not come to the front";
        ASSERT_NE(main->CurrentFrame, nullptr);
        frame = main->CurrentFrame;
    }

    TfrmMain* main = nullptr;
    TfraTranslationWindow* frame = nullptr;
    static inline std::string home_;
    static inline TVertanaProgram* program_ = nullptr;
    static inline TRunTestEnvironment* environment_ = nullptr;
    static inline QTimer* watchdog_ = nullptr;
};

// Whether a list of a completer shows anywhere.
bool CompleterListShown() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<QAbstractItemView*>(window)) return true;
    return false;
}

// Opens the file through the open dialog, typing its name as a user does.
// The dialog runs its own loop: the typing starts from a timer once it shows.
void OpenTyped(TfrmMain* main, const QString& file) {
    QFileDialog* dialog = dmTrans().dlgPlikOtworz;
    bool typed = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (typed || !dialog->isVisible()) return;
        typed = true;
        poll.stop();
        QTest::qWait(300);
        TypeText(file);
        Key(QStringLiteral("Return"));
    });
    poll.start();
    Key(QStringLiteral("ctrl+o"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return typed && !dialog->isVisible(); }, 20000))
        << "the dialog did not end";
    ASSERT_TRUE(QTest::qWaitFor([main] { return !EditTextW(main->CurrentFrame->redTop).isEmpty(); }, 10000));
}

TEST_F(PanesX11, TheNameListOfTheFileDialogGoesWithItAndTakesNoKey) {
    // A folder the program has not read yet: its list comes late.
    std::filesystem::create_directories(home_ + "/names");
    const QString file = QString::fromStdString(home_ + "/names/uno.txt");
    { std::ofstream(file.toStdString()) << "Uno.\r\n"; }
    Settings().PytajCzyZapisac = false;
    frame->ClosePane(-1, true);
    OpenTyped(main, file);
    QTest::qWait(1500);
    const bool shown = CompleterListShown();
    ScreenPicture(QProcessEnvironment::systemEnvironment(),
                  QStringLiteral("vertana-file-dialog-closed-xvfb"));
    EXPECT_FALSE(shown) << "the name list stayed on the screen";
    // The next key goes to the pane.
    ClickAt(frame->redTop->viewport(), QPoint(frame->redTop->viewport()->width() - 10, 8));
    Key(QStringLiteral("End"));
    TypeText(QStringLiteral(" Dos"));
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return EditTextW(frame->redTop).startsWith(QStringLiteral("Uno. Dos")); }, 5000))
        << EditTextW(frame->redTop).toStdString();
    frame->ClosePane(-1, true);
}

TEST_F(PanesX11, AfterARunThePaneTheUserEditsIsTheActiveOne) {
    Settings().KursorWDolnym = true;
    Settings().PytajCzyZapisac = false;
    std::filesystem::create_directories(home_ + "/texts");
    const std::string file = home_ + "/texts/texto.txt";
    { std::ofstream(file) << fake_engine::ArchivedSentence << "\r\n"; }
    frame->ClosePane(-1, true);
    OpenTyped(main, QString::fromStdString(file));
    ASSERT_EQ(frame->Panes[0].FileName, QString::fromStdString(file));
    // The folder is read meanwhile; the user clicks into the text.
    QTest::qWait(1500);
    ClickAt(frame->redTop->viewport(), QPoint(30, 8));
    QTest::qWait(300);
    Key(QStringLiteral("F12"));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return !main->Busy && EditTextW(frame->redBottom)
                                      .startsWith(QString::fromUtf8(fake_engine::ArchivedTranslation));
        },
        20000))
        << "not translated: " << EditTextW(frame->redBottom).toStdString();
    QTest::qWait(300);
    std::printf("after the run: window active %d, focus on %s, active pane %d\n", main->isActiveWindow(),
                QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName())
                                            : "nothing",
                frame->ActivePane);

    // The user goes back to the source and edits it.
    ClickAt(frame->redTop->viewport(), QPoint(frame->redTop->viewport()->width() - 10, 8));
    QTest::qWait(200);
    Key(QStringLiteral("End"));
    TypeText(QStringLiteral(" Hola"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return EditTextW(frame->redTop).contains(QStringLiteral(" Hola")); },
                                10000));
    EXPECT_EQ(frame->ActivePane, 0);
    EXPECT_EQ(frame->ActiveEditor, frame->redTop);
    // Ctrl+S writes the user's own file, without a question.
    Key(QStringLiteral("ctrl+s"));
    QTest::qWait(800);
    if (QWidget* modal = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "Ctrl+S asked: " << modal->windowTitle().toStdString();
        ScreenPicture(QProcessEnvironment::systemEnvironment(),
                      QStringLiteral("vertana-active-pane-save-asked-xvfb"));
        Key(QStringLiteral("Escape"));
        QTest::qWait(300);
    }
    std::ifstream in(file);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(content.find(" Hola"), std::string::npos) << content;
    // The bold button acts on what the user types in the source.
    QWidget* bold = main->tbrFormat->widgetForAction(main->FormatActions[2]);
    if (bold && bold->isVisible()) {
        ClickAt(bold, bold->rect().center());
        TypeText(QStringLiteral(" Bien"));
        QTest::qWait(300);
        EXPECT_TRUE(frame->redTop->currentCharFormat().fontWeight() >= QFont::Bold) << "bold went elsewhere";
        ClickAt(bold, bold->rect().center());
    }
    WritePicture(*main, QStringLiteral("vertana-active-pane-after-run-xvfb"));
    frame->ClosePane(-1, true);
}

} // namespace
