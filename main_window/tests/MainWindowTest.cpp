// The translator program's start and end, its tabs, temporary workspaces and
// status bar. Starts run in a process of their own (a death-test child), as
// the program does: the settings object is made once per process.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QAction>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "dictionaries/untSlownikiTypy.h"
#include "dictionary_window/untSlownikZew.h"
#include "foundation/qt/untControlText.h"
#include "foundation/untQXRConsts.h"
#include "main_window/untIntro.h"
#include "main_window/untMain.h"
#include "main_window/tests/TestHome.h"
#include "main_window/untVertanaStart.h"
#include "settings/qt/untPytanie.h"
#include "settings/untSettingsLists.h"
#include "settings/untTransUstawienia.h"
#include "tests/qt/DialogTestTools.h"
#include "translator_window/tests/FrameTestTools.h"
#include "translator_window/untTranslationWindow.h"

namespace {

const TDirectionId EsPl = LanguagesToDirection(LangSpanish, LangPolish);
const TDirectionId PlEs = LanguagesToDirection(LangPolish, LangSpanish);

// Failures a child collects; it ends with 0 when there are none, else
// prints them and ends with 1.
class TChildChecks {
  public:
    void Check(bool ok, const std::string& what) {
        if (!ok) out_ << "FAILED: " << what << "\n";
    }
    [[noreturn]] void Finish() {
        const std::string text = out_.str();
        std::fputs(text.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(text.empty() ? 0 : 1);
    }

  private:
    std::ostringstream out_;
};

void RunInChild(const std::function<void(TChildChecks&)>& body) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TChildChecks checks;
            body(checks);
            checks.Finish();
        },
        ::testing::ExitedWithCode(0), "");
}

QString FrameText(TfraTranslationWindow* frame, int pane) {
    return EditTextW(pane == 0 ? frame->redTop : frame->redBottom);
}

} // namespace

TEST(VertanaStart, EachModeStartsItsMainWindow) {
    PrepareHome("modes");
    // No arguments: the translator with one empty tab of the default direction.
    RunInChild([](TChildChecks& c) {
        const auto program = StartVertana({});
        Pump(50);
        TfrmMain& main = *program->Main;
        c.Check(program->SplashShown, "the splash shows");
        c.Check(program->MainWindow() == &main && main.isVisible(), "the translator is the main window");
        c.Check(!program->Intro->isVisible(), "the splash is hidden after the load");
        c.Check(main.Tabs.Count() == 1, "one tab");
        c.Check(main.CurrentFrame && main.CurrentFrame->Panes[0].FileName == QLatin1String("Dokument1.rtf"),
                "the new document is Dokument1.rtf");
        c.Check(main.windowTitle().startsWith(QStringLiteral("Tłumacz hiszpańsko-polski")),
                "title " + main.windowTitle().toStdString());
        c.Check(program->Created.front() == "TfrmMain" && program->Created[1] == "TfrmSlownikZew",
                "the translator window is made first");
        c.Check(main.Action("actWorkplaceOpen")->isVisible(), "workspaces are offered");
        WritePicture(main, QStringLiteral("vertana-main-window"));
        WritePicture(*program->Intro, QStringLiteral("vertana-splash"));
    });
    RunInChild([](TChildChecks& c) {
        const auto program = StartVertana({"/transples"});
        Pump(50);
        c.Check(program->Main->CurrentPair == PlEs, "Polish to Spanish");
        c.Check(program->Main->windowTitle().startsWith(QStringLiteral("Tłumacz polsko-hiszpański")),
                "title " + program->Main->windowTitle().toStdString());
    });
    // The hidden dictionary mode: nothing shows, and the translator window
    // takes no part in loading, saving or the interface language.
    RunInChild([](TChildChecks& c) {
        const auto program = StartVertana({"/slzew", "/m"});
        Pump(50);
        c.Check(!program->SplashShown, "no splash");
        // Offscreen there is no notification area: the dictionary window
        // starts minimised so that it can still be reached.
        c.Check(!program->Main->isVisible(), "the translator window stays hidden");
        c.Check(program->Dictionary->isMinimized(), "the dictionary window starts minimised");
        c.Check(program->MainWindow() == program->Dictionary, "the dictionary is the main window");
        c.Check(program->Created.front() == "TfrmSlownikZew", "the dictionary window is made first");
        TTransUstawienia& s = Settings();
        const int load = s.AfterLoadHandlerCount(), save = s.BeforeSaveHandlerCount(),
                  language = s.LanguageHandlerCount();
        TfrmMain another;
        c.Check(s.AfterLoadHandlerCount() == load && s.BeforeSaveHandlerCount() == save &&
                    s.LanguageHandlerCount() == language,
                "no handler registered");
    });
    RunInChild([](TChildChecks& c) {
        const auto program = StartVertana({"/slzew"});
        Pump(50);
        c.Check(program->Dictionary->isVisible() && program->Dictionary->MainRole(), "the dictionary window shows");
        c.Check(!program->Main->isVisible(), "the translator stays hidden");
        TTransUstawienia& s = Settings();
        const int load = s.AfterLoadHandlerCount();
        SetAppMode(AppModeTrans);
        TfrmMain translator;
        c.Check(s.AfterLoadHandlerCount() == load + 1, "a translator-mode window registers its handler");
    });
}

TEST(VertanaStart, TabsComeBackAfterARestart) {
    PrepareHome("restart");
    RunInChild([](TChildChecks& c) {
        const auto program = StartVertana({});
        Pump(50);
        TfrmMain& main = *program->Main;
        main.CurrentFrame->redTop->setPlainText(QStringLiteral("Hola amigo."));
        main.AddTab();
        c.Check(main.SetDirection(PlEs), "the second tab takes Polish to Spanish");
        main.CurrentFrame->SetHorizontalView(false);
        main.CurrentFrame->redTop->setPlainText(QStringLiteral("Dzień dobry."));
        main.CurrentFrame->redBottom->setPlainText(QStringLiteral("Buenos días."));
        Pump(20);
        WritePicture(main, QStringLiteral("vertana-side-by-side"));
        main.close();
        c.Check(!main.isVisible(), "the window closes");
        c.Check(Settings().TempFiles().Count() == 2, "two temporary workspaces are kept");
    });
    RunInChild([](TChildChecks& c) {
        const auto program = StartVertana({});
        Pump(50);
        TfrmMain& main = *program->Main;
        c.Check(main.Tabs.Count() == 2, "two tabs, got " + std::to_string(main.Tabs.Count()));
        if (main.Tabs.Count() != 2) return;
        TfraTranslationWindow* first = main.Tabs.Items(0).Frame;
        TfraTranslationWindow* second = main.Tabs.Items(1).Frame;
        c.Check(FrameText(first, 0) == QStringLiteral("Hola amigo.") && first->Direction == EsPl, "first tab");
        c.Check(FrameText(second, 0) == QStringLiteral("Dzień dobry.") &&
                    FrameText(second, 1) == QStringLiteral("Buenos días.") && second->Direction == PlEs,
                "second tab's text and direction");
        c.Check(!second->WidokPoziomy && first->WidokPoziomy, "each tab keeps its view");
        main.pgcTrans->setCurrentIndex(1);
        Pump(20);
        WritePicture(main, QStringLiteral("vertana-two-tabs"));
        const std::string data = Settings().DataFolder;
        c.Check(!QFile::exists(QString::fromStdString(data + "tmp.ort")) &&
                    !QFile::exists(QString::fromStdString(data + "tmp1.ort")),
                "the temporary files are gone");
    });
}

// ---- in this process

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        home = PrepareHome(::testing::UnitTest::GetInstance()->current_test_info()->name());
        InitAppVertana();
        Settings().InitDefaults(AppModeTrans, {});
        Settings().ZapisujPlikiTymczasowe = true;
        Settings().PytajCzyZapisac = false;
        SetScreenSizeSource(nullptr);
    }
    void TearDown() override { SetScreenSizeSource(nullptr); }

    std::unique_ptr<TfrmMain> ShownWindow() {
        auto main = std::make_unique<TfrmMain>();
        main->show();
        Pump(30);
        return main;
    }

    std::string home;
};

TEST_F(MainWindowTest, DefaultBoundsFollowTheScreenWidth) {
    struct TCase {
        int W, H;
        TWindowBounds Expected;
    };
    for (const TCase& t : {TCase{800, 600, {80, 60, 640, 480}}, TCase{799, 600, {40, 30, 719, 540}},
                           TCase{1920, 1080, {192, 108, 1536, 864}}}) {
        const TWindowBounds b = DefaultWindowBounds(t.W, t.H);
        EXPECT_EQ(b.Left, t.Expected.Left) << t.W;
        EXPECT_EQ(b.Top, t.Expected.Top) << t.W;
        EXPECT_EQ(b.Width, t.Expected.Width) << t.W;
        EXPECT_EQ(b.Height, t.Expected.Height) << t.W;
    }
    // The window takes them, and a stored position with Left 0 keeps them.
    SetScreenSizeSource([] { return QSize(799, 600); });
    TfrmMain main;
    EXPECT_EQ(main.size(), QSize(719, 540));
    Settings().Left = 0;
    Settings().Top = 5;
    Settings().Width = 300;
    Settings().Height = 200;
    main.ApplySettings();
    EXPECT_EQ(main.size(), QSize(719, 540));
    Settings().Left = 10;
    main.ApplySettings();
    EXPECT_EQ(main.size(), QSize(300, 200));
    Settings().Left = -1;
}

TEST_F(MainWindowTest, TemporaryWorkspacesOfTheOtherPairAddATabOfTheCurrentOne) {
    Settings().TranslatorPair = EsPl;
    // Three workspaces of Polish to Spanish, as a previous run left them.
    TPlikiTymczasowe& list = Settings().TempFiles();
    list.Clear();
    std::vector<std::string> files;
    for (int i = 0; i < 3; ++i) {
        TfraTranslationWindow frame;
        frame.SetDirection(PlEs);
        frame.redTop->setPlainText(QStringLiteral("Tekst %1").arg(i));
        TPlikTymczasowyItem item;
        ASSERT_TRUE(frame.SaveTempWorkspace(item));
        files.push_back(item.FileName);
        list.Add(item);
    }
    ASSERT_TRUE(list.SaveToRegistry(AppFunctions().ModeRegKey(AppModeTrans)));
    list.Clear();

    auto main = ShownWindow();
    ASSERT_EQ(main->Tabs.Count(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(main->Tabs.Items(i).Frame->Direction, PlEs);
        EXPECT_EQ(FrameText(main->Tabs.Items(i).Frame, 0), QStringLiteral("Tekst %1").arg(i));
    }
    TfraTranslationWindow* last = main->Tabs.Items(3).Frame;
    EXPECT_EQ(last->Direction, EsPl);
    EXPECT_TRUE(FrameText(last, 0).isEmpty());
    EXPECT_EQ(main->CurrentFrame, last);
    for (const std::string& file : files) EXPECT_FALSE(std::filesystem::exists(file)) << file;
    EXPECT_EQ(Settings().TempFiles().Count(), 0);

    // A tab of two empty panes is not kept; the others are, at exit.
    main->close();
    EXPECT_EQ(Settings().TempFiles().Count(), 3);
}

TEST_F(MainWindowTest, TemporaryWorkspacesOffReadAndWriteNothing) {
    Settings().ZapisujPlikiTymczasowe = false;
    TPlikiTymczasowe& list = Settings().TempFiles();
    list.Clear();
    TPlikTymczasowyItem stored;
    stored.FileName = home + "/data/never.ort";
    stored.Direction = PlEs;
    list.Add(stored);
    ASSERT_TRUE(list.SaveToRegistry(AppFunctions().ModeRegKey(AppModeTrans)));
    list.Clear();

    auto main = ShownWindow();
    EXPECT_EQ(main->Tabs.Count(), 1);
    EXPECT_EQ(main->CurrentFrame->Direction, static_cast<TDirectionId>(Settings().TranslatorPair));
    main->CurrentFrame->redTop->setPlainText(QStringLiteral("Texto"));
    main->close();
    EXPECT_EQ(Settings().TempFiles().Count(), 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Settings().DataFolder + "tmp.ort")));
    TPlikiTymczasowe again;
    again.LoadFromRegistry(AppFunctions().ModeRegKey(AppModeTrans));
    ASSERT_EQ(again.Count(), 1);
    EXPECT_EQ(again.GetItem(0)->FileName, stored.FileName);
}

TEST_F(MainWindowTest, CancellingASaveQuestionKeepsTheWindowWithTheLaterTabs) {
    Settings().ZapisujPlikiTymczasowe = false;
    Settings().PytajCzyZapisac = true;
    auto main = ShownWindow();
    main->AddTab();
    main->CurrentFrame->redTop->setPlainText(QStringLiteral("sin guardar"));
    TfraTranslationWindow* modified = main->CurrentFrame;
    main->AddTab();
    ASSERT_EQ(main->Tabs.Count(), 3);

    AnswerNextQuestion(TfrmPytanie::ResultCancel);
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    ASSERT_EQ(main->Tabs.Count(), 2);
    EXPECT_EQ(main->Tabs.Items(0).Frame, modified);
    EXPECT_EQ(FrameText(modified, 0), QStringLiteral("sin guardar"));

    // Closing the last tab leaves an empty tab of the current pair.
    Settings().PytajCzyZapisac = false;
    main->CloseAllTabs(false, true);
    main->AddTab();
    ASSERT_TRUE(main->SetDirection(PlEs));
    main->CloseTabCommand();
    ASSERT_EQ(main->Tabs.Count(), 1);
    EXPECT_EQ(main->CurrentFrame->Direction, PlEs);
    // Choosing the pair the tab has already changes nothing.
    EXPECT_FALSE(main->SetDirection(PlEs));
    EXPECT_TRUE(main->SetDirection(EsPl));
    main->close();
}

TEST_F(MainWindowTest, StatusBarShowsProgressAndRunTimes) {
    TfrmMain main;
    main.Busy = true;
    // An empty range: no per cent yet, the bar full.
    main.SetProgressMin(40);
    main.SetProgressMax(40);
    main.UpdateCaption();
    EXPECT_TRUE(main.windowTitle().startsWith(QStringLiteral("[0%] ") + main.TitleText)) << main.windowTitle().toStdString();
    EXPECT_EQ(main.ProgressFillRight(10, 110), 110);
    main.SetProgressMax(140);
    main.SetProgressPosition(90);
    EXPECT_EQ(main.ProgressFillRight(10, 110), 60);
    main.UpdateCaption();
    EXPECT_TRUE(main.windowTitle().startsWith(QStringLiteral("[50%] ")));

    // No progress after ten seconds over a range of 100: 10 x 100 - 10.
    main.SetProgressPosition(40);
    for (int second = 1; second < 10; ++second) main.UpdateRunTimes();
    main.ProgressChanged = true;
    main.UpdateRunTimes();
    EXPECT_EQ(main.RemainingSeconds, 990);
    main.UpdateRunTimes();
    EXPECT_EQ(main.RemainingSeconds, 989);
    EXPECT_EQ(main.stbElapsed->text(), QStringLiteral("00:11"));
    EXPECT_EQ(main.stbRemaining->text(), QStringLiteral("16:29"));
    EXPECT_EQ(RunTimeText(6000), QStringLiteral("100:00"));
    EXPECT_EQ(RunTimeText(5999), QStringLiteral("99:59"));
    main.Busy = false;
}

TEST_F(MainWindowTest, ShowingAgainKeepsTheTabsAndAClosedFormatToolbarSwitchesItsOptionOff) {
    Settings().PasekFormatowania = true;
    auto main = ShownWindow();
    main->ApplySettings();
    Pump(30);
    ASSERT_TRUE(main->IdleDone);
    ASSERT_TRUE(main->tbrFormat->isVisible());
    main->CurrentFrame->redTop->setPlainText(QStringLiteral("Se queda."));

    // Shown again after it was hidden (or minimised): nothing is closed
    // or restored, and the update check does not run again.
    main->hide();
    main->show();
    Pump(30);
    ASSERT_EQ(main->Tabs.Count(), 1);
    EXPECT_EQ(FrameText(main->CurrentFrame, 0), QStringLiteral("Se queda."));
    EXPECT_EQ(main->UpdateChecks, 1);

    main->tbrFormat->hide();
    Pump(30);
    EXPECT_FALSE(Settings().PasekFormatowania);
    EXPECT_EQ(main->mniFormatPasek->text(),
              QString::fromStdU16String(Settings().TekstyW().TwoState(TTwoStateCaption::FormattingBar, false)));
    Settings().PasekFormatowania = true;
    main->CloseAllTabs(false, true);
}
