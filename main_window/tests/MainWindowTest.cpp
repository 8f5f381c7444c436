// The translator program's start and end, its tabs, temporary workspaces and
// status bar. Starts run in a process of their own (a death-test child), as
// the program does: the settings object is made once per process.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "dictionaries/untSlownikiTypy.h"
#include "dictionary_window/untSlownikZew.h"
#include "engine/untTransWypTypy.h"
#include "foundation/qt/untControlText.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untFormatTypes.h"
#include "foundation/untQXRConsts.h"
#include "main_window/tests/TestHome.h"
#include "main_window/untIntro.h"
#include "main_window/untMain.h"
#include "main_window/untVertanaStart.h"
#include "platform/core/FileIO.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untSettingsLists.h"
#include "settings/untTransUstawienia.h"
#include "tests/qt/DialogTestTools.h"
#include "translator_window/tests/FrameTestTools.h"
#include "translator_window/tests/RunTestTools.h"
#include "translator_window/untPaneBackup.h"
#include "translator_window/untTranslationWindow.h"
#include "translator_window/untTranslatorThread.h"

namespace {

// The source language comes first: an EsPl tab has Spanish in its top pane and Polish in the
// bottom one, PlEs the reverse.
const TDirectionId EsPl = LanguagesToDirection(LangSpanish, LangPolish);
const TDirectionId PlEs = LanguagesToDirection(LangPolish, LangSpanish);

// Failures a child collects; it ends with 0 when there are none, else
// prints them and ends with 1.
class TChildChecks {
  public:
    // A failed check is noted and the body runs on, so one child can report several failures. A
    // body whose later lines depend on a check has to return by itself.
    void Check(bool ok, const std::string& what) {
        if (!ok) out_ << "FAILED: " << what << "\n";
    }
    // std::_Exit runs no static destructors or exit handlers and need not flush the streams, hence
    // the explicit fflush. The body has returned by now, so the objects it made on its stack are
    // already destroyed.
    [[noreturn]] void Finish() {
        const std::string text = out_.str();
        std::fputs(text.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(text.empty() ? 0 : 1);
    }

  private:
    std::ostringstream out_;
};

// In the "threadsafe" style gtest starts the test program again and runs the same test up to the
// chosen EXPECT_EXIT, so whatever stands before RunInChild in a test runs once more in the child.
// With several calls in a test, gtest tells them apart by their count, and the child passes over
// the earlier ones. The number of calls before a given one must therefore be the same in parent
// and child.
void RunInChild(const std::function<void(TChildChecks&)>& body) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit code alone decides. The empty pattern matches whatever the child printed, so
    // warnings on stderr fail nothing, and the text from Finish is shown when the code is not 0.
    EXPECT_EXIT(
        {
            TChildChecks checks;
            body(checks);
            checks.Finish();
        },
        ::testing::ExitedWithCode(0), "");
}

// Pane 0 is the source text on top; another number gives the translation at the bottom.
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
        // Created keeps the class names in the order the windows were made. The order depends on
        // the mode: the dictionary start below expects the dictionary window in front.
        c.Check(program->Created.front() == "TfrmMain" && program->Created[1] == "TfrmSlownikZew",
                "the translator window is made first");
        c.Check(main.Action("actWorkplaceOpen")->isVisible(), "workspaces are offered");
        WritePicture(main, QStringLiteral("vertana-main-window"));
        WritePicture(*program->Intro, QStringLiteral("vertana-splash"));
    });
    RunInChild([](TChildChecks& c) {
        // The argument alone turns the direction round, against the default Spanish to Polish of
        // the start above.
        const auto program = StartVertana({"/transples"});
        Pump(50);
        c.Check(program->Main->CurrentPair == PlEs, "Polish to Spanish");
        // Each direction's source has its analysis, or its runs translate nothing.
        c.Check(HasUtteranceClass(LangPolish) && HasUtteranceClass(LangSpanish),
                "the Polish and the Spanish analysis are both registered");
        c.Check(program->Main->windowTitle().startsWith(QStringLiteral("Tłumacz polsko-hiszpański")),
                "title " + program->Main->windowTitle().toStdString());
    });
    // The hidden dictionary mode: nothing shows, and the translator window
    // takes no part in loading, saving or the interface language.
    RunInChild([](TChildChecks& c) {
        // "/slzew" chooses the dictionary mode and "/m" the minimised start; the next child leaves
        // "/m" out and expects the dictionary window to be visible.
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
        // The counts are taken once the program's own windows exist, so a difference afterwards
        // can come only from the window made next. The process is still in dictionary mode, and
        // the constructor must register nothing.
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
        // The counterpart of the check above. The mode has to be set before the window is made,
        // since the constructor decides by it whether to register; in translator mode the count
        // goes up by exactly one.
        SetAppMode(AppModeTrans);
        TfrmMain translator;
        c.Check(s.AfterLoadHandlerCount() == load + 1, "a translator-mode window registers its handler");
    });
}

// The two children share one home: the first leaves its tabs there on closing, and the second must
// find them. They cannot be swapped or run singly.
TEST(VertanaStart, TabsComeBackAfterARestart) {
    PrepareHome("restart");
    RunInChild([](TChildChecks& c) {
        const auto program = StartVertana({});
        Pump(50);
        TfrmMain& main = *program->Main;
        main.CurrentFrame->redTop->setPlainText(QStringLiteral("Hola amigo."));
        // AddTab makes the new tab current, so from here on CurrentFrame is the second tab. The
        // first tab's text has to be set before this line.
        main.AddTab();
        c.Check(main.SetDirection(PlEs), "the second tab takes Polish to Spanish");
        // Only the second tab changes its view, so that the next start can tell a view kept for
        // each tab from one view shared by both.
        main.CurrentFrame->SetHorizontalView(false);
        main.CurrentFrame->redTop->setPlainText(QStringLiteral("Dzień dobry."));
        main.CurrentFrame->redBottom->setPlainText(QStringLiteral("Buenos días."));
        Pump(20);
        WritePicture(main, QStringLiteral("vertana-side-by-side"));
        // Closing is what writes the workspaces. The window object outlives it, because program
        // still owns it, and can be asked about its state below.
        main.close();
        c.Check(!main.isVisible(), "the window closes");
        c.Check(Settings().TempFiles().Count() == 2, "two temporary workspaces are kept");
    });
    RunInChild([](TChildChecks& c) {
        const auto program = StartVertana({});
        Pump(50);
        TfrmMain& main = *program->Main;
        c.Check(main.Tabs.Count() == 2, "two tabs, got " + std::to_string(main.Tabs.Count()));
        // Without this return a wrong count would lead to Items(1) on a missing tab. RunInChild
        // still calls Finish after it, so the failed count is reported.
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
        // Until this copy keeps its tabs anew, the files it restored stay.
        const std::string data = Settings().DataFolder;
        // The first kept tab's file has no number in its name and the second has 1.
        c.Check(QFile::exists(QString::fromStdString(data + "tmp.ort")) &&
                    QFile::exists(QString::fromStdString(data + "tmp1.ort")),
                "the kept files stay after the restore");
    });
}

TEST(VertanaStart, TransplesTranslatesPolishAndTheOtherDirectionSpanish) {
    const std::string folder = std::string(VERTANIX_BUILD_DIR) + "/bin/";
    // The test needs the full dictionary files and is skipped, not failed, where the build has
    // none. The macro returns from the test, so no home is prepared and no child started.
    if (!std::filesystem::exists(folder + "polesp2.sg"))
        GTEST_SKIP() << "the real dictionaries were not placed";
    PrepareHome("transples");
    RunInChild([folder](TChildChecks& c) {
        // This has to come before StartVertana, which loads the dictionaries while the splash
        // shows.
        SetDictionaryDataFolder(folder);
        const auto program = StartVertana({"/transples"});
        Pump(50);
        TfrmMain& main = *program->Main;
        TQuestionAnswerer answers; // none expected; a question must not hang the start
        // Runs one translation as the user would: puts the text in the top pane, triggers the
        // action, and keeps events running until neither Busy nor a translator thread is left.
        // After 60 seconds it stops waiting and returns whatever the bottom pane holds, so a hung
        // run ends as a failed check on the words and not as an endless test.
        const auto translate = [&main](const QString& text) {
            main.CurrentFrame->redTop->setPlainText(text);
            main.Action("actTlumacz")->trigger();
            QElapsedTimer clock;
            clock.start();
            while ((main.Busy || ActiveTranslatorThread) && clock.elapsed() < 60000)
                Pump(20);
            Pump(20);
            return FrameText(main.CurrentFrame, 1);
        };
        const QString spanish = translate(QStringLiteral("Kot pije mleko."));
        // Only the key words are compared, which leaves articles, word order and verb forms open.
        c.Check(spanish.contains(QStringLiteral("gato")) && spanish.contains(QStringLiteral("leche")),
                "Polish to Spanish gave \"" + spanish.toStdString() + "\"");
        WritePicture(main, QStringLiteral("vertana-transples-translated"));
        // The other direction, chosen in the direction menu.
        for (QAction* item : main.mniKierunekTlumaczenia->actions())
            if (item->data().toInt() == static_cast<int>(EsPl)) item->trigger();
        c.Check(main.CurrentFrame->Direction == EsPl, "the direction menu switches to Spanish to Polish");
        const QString polish = translate(QStringLiteral("El gato bebe leche."));
        c.Check(polish.contains(QStringLiteral("Kot")) && polish.contains(QStringLiteral("mleko")),
                "Spanish to Polish gave \"" + polish.toStdString() + "\"");
        WritePicture(main, QStringLiteral("vertana-espl-translated"));
        c.Check(answers.Texts.isEmpty(), "no question or message: " + answers.Texts.join(u'|').toStdString());
    });
}

// ---- in this process

class MainWindowTest : public ::testing::Test {
  protected:
    // The settings object outlives the single test, so each test starts by giving it a home named
    // after the test and the defaults again. The two options are set after InitDefaults, which
    // would otherwise overwrite them: workspaces are kept on closing, and no save question appears
    // unless a test asks for it.
    void SetUp() override {
        home = PrepareHome(::testing::UnitTest::GetInstance()->current_test_info()->name());
        InitAppVertana();
        Settings().InitDefaults(AppModeTrans, {});
        Settings().ZapisujPlikiTymczasowe = true;
        Settings().PytajCzyZapisac = false;
        SetScreenSizeSource(nullptr);
    }
    // A test may have put in its own screen size; the source is global and would otherwise stay in
    // force after the test.
    void TearDown() override { SetScreenSizeSource(nullptr); }

    // A tab's text kept in a file as the program keeps it; the file's name.
    std::string KeepTab(const QString& text) {
        // The frame ends with this function, but its file stays on disk. The file is not listed
        // anywhere yet: a window finds it only after SetKeptFiles has named it.
        TfraTranslationWindow frame;
        frame.redTop->setPlainText(text);
        TPlikTymczasowyItem item;
        // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and cannot
        // stand in a function that returns one.
        EXPECT_TRUE(frame.SaveTempWorkspace(item));
        return item.FileName;
    }
    // The stored list of kept tabs: these files, of Spanish to Polish.
    static void SetKeptFiles(const std::vector<std::string>& files) {
        // Works on a list of its own and not on Settings().TempFiles(), so the stored list changes
        // behind the back of an open window, as when another copy of the program writes it. The
        // given files replace the whole stored list, in their order.
        TPlikiTymczasowe list;
        for (const std::string& file : files) {
            TPlikTymczasowyItem item;
            item.FileName = file;
            item.Direction = EsPl;
            list.Add(item);
        }
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(list.SaveToRegistry(AppFunctions().ModeRegKey(AppModeTrans)));
    }
    static std::vector<std::string> StoredKeptFiles() {
        // Reads the store anew into a fresh list. The result is what a program started at this
        // moment would find, whatever the open window holds in memory.
        TPlikiTymczasowe list;
        list.LoadFromRegistry(AppFunctions().ModeRegKey(AppModeTrans));
        std::vector<std::string> files;
        for (const TPlikTymczasowyItem& item : list.Items())
            files.push_back(item.FileName);
        return files;
    }
    // The source text of a kept tab.
    static QString KeptText(const std::string& file) {
        // The direction given here need not be the one the tab was kept with, because only the
        // source text is read: the tests also read tabs of Polish to Spanish this way. A file that
        // cannot be restored gives a marker text, so that the comparison fails with a readable
        // message.
        TfraTranslationWindow frame;
        TPlikTymczasowyItem item;
        item.FileName = file;
        item.Direction = EsPl;
        return frame.RestoreTempWorkspace(item) ? FrameText(&frame, 0) : QStringLiteral("<not restored>");
    }

    // On return the window has had time to bring back the kept tabs, and the tests count them at
    // once. The caller owns the window: close() goes through the program's exit, whereas
    // destroying the pointer alone skips it and serves as a killed copy.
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
    // The rule changes between 799 and 800. From 800 on the margins are a tenth of the screen and
    // the window takes 80%: 1920 gives Left 192 and Width 1536. Below that they are a twentieth
    // and 90%: 799 gives 39.95, rounded to 40, and 719.1, rounded to 719.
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
    // Left decides whether the stored bounds count at all. With 0 the stored 300 x 200 is passed
    // over and the size from the screen stays; with 10, set further down, the same stored size is
    // taken.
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
    // The list goes to the store and is then emptied in memory, so the window can get the entries
    // only by reading the store, as in a new process.
    ASSERT_TRUE(list.SaveToRegistry(AppFunctions().ModeRegKey(AppModeTrans)));
    list.Clear();

    auto main = ShownWindow();
    // Three restored tabs and an empty one. The restored ones all belong to the other pair, so a
    // tab of the current pair is added behind them and becomes the current tab.
    ASSERT_EQ(main->Tabs.Count(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(main->Tabs.Items(i).Frame->Direction, PlEs);
        EXPECT_EQ(FrameText(main->Tabs.Items(i).Frame, 0), QStringLiteral("Tekst %1").arg(i));
    }
    TfraTranslationWindow* last = main->Tabs.Items(3).Frame;
    EXPECT_EQ(last->Direction, EsPl);
    EXPECT_TRUE(FrameText(last, 0).isEmpty());
    EXPECT_EQ(main->CurrentFrame, last);
    // The list in memory is used up by the restore, while the stored one stays until the exit.
    EXPECT_EQ(Settings().TempFiles().Count(), 0);
    // Killed now, the program would find every tab again: the list and its
    // files are as they were.
    EXPECT_EQ(StoredKeptFiles(), files);
    for (const std::string& file : files)
        EXPECT_TRUE(std::filesystem::exists(file)) << file;

    // A tab of two empty panes is not kept; the others are, at exit, in new
    // files that replace the old ones.
    main->close();
    EXPECT_EQ(Settings().TempFiles().Count(), 3);
    const std::vector<std::string> kept = StoredKeptFiles();
    ASSERT_EQ(kept.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(KeptText(kept[static_cast<std::size_t>(i)]), QStringLiteral("Tekst %1").arg(i));
    // A new file may take an old file's name. An old file must therefore exist exactly when the
    // new list names it, and be gone otherwise.
    for (const std::string& file : files)
        EXPECT_EQ(std::filesystem::exists(file), std::find(kept.begin(), kept.end(), file) != kept.end())
            << file;
}

TEST_F(MainWindowTest, StaleEntriesGiveNoTabsAndOtherCopiesEntriesStayListed) {
    Settings().TranslatorPair = EsPl;
    const std::string mine = KeepTab(QStringLiteral("Mío"));
    // This file is never made, so its entry is stale from the start.
    const std::string gone = home + "/data/gone.ort";
    SetKeptFiles({gone, mine});
    auto main = ShownWindow();
    // The stale entry gives no tab, and no empty tab is added either, because the restored one
    // already has the current pair.
    ASSERT_EQ(main->Tabs.Count(), 1);
    EXPECT_EQ(FrameText(main->CurrentFrame, 0), QStringLiteral("Mío"));
    WritePicture(*main, QStringLiteral("vertana-stale-entry-no-tab"));

    // Another copy lists its tab meanwhile.
    const std::string other = KeepTab(QStringLiteral("Del otro"));
    // The list changes while the window is open, so the exit must read the store again and merge.
    // Writing back what was read at the start would lose the other copy's entry.
    SetKeptFiles({gone, mine, other});
    main->close();
    const std::vector<std::string> kept = StoredKeptFiles();
    // Of the three entries the missing file is dropped, this window's own tab is listed under its
    // new file, and the other copy's entry follows with its name unchanged.
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(KeptText(kept[0]), QStringLiteral("Mío"));
    EXPECT_EQ(kept[1], other);
    EXPECT_FALSE(std::filesystem::exists(mine)) << "replaced by the newly kept file";
}

TEST_F(MainWindowTest, ATabThatCannotBeKeptStaysOpenAndTheUserIsTold) {
    auto main = ShownWindow();
    main->CurrentFrame->redTop->setPlainText(QStringLiteral("Primero"));
    main->AddTab();
    main->CurrentFrame->redTop->setPlainText(QStringLiteral("Segundo"));
    // The data folder cannot be written to (a file stands in its place).
    const std::string data = Settings().DataFolder;
    {
        // The file object closes at the end of the block and leaves an empty file. A path that
        // goes on below a plain file cannot be opened, which makes each write fail without
        // touching any permissions.
        QFile blocker(QString::fromStdString(home + "/blocker"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    Settings().DataFolder = home + "/blocker/";
    TMessageCatcher messages;
    // close() returns false when the window refuses the close event.
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    // Two tabs could not be kept, yet the user gets one message and not one for each tab.
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_EQ(messages.Texts[0], UiTextQ(131));
    ASSERT_EQ(main->Tabs.Count(), 2);
    EXPECT_EQ(FrameText(main->Tabs.Items(0).Frame, 0), QStringLiteral("Primero"));
    EXPECT_EQ(FrameText(main->Tabs.Items(1).Frame, 0), QStringLiteral("Segundo"));
    WritePicture(*main, QStringLiteral("vertana-tab-not-kept"));

    // With room again, both are kept and the window closes.
    Settings().DataFolder = data;
    EXPECT_TRUE(main->close());
    std::vector<QString> texts;
    for (const std::string& file : StoredKeptFiles())
        texts.push_back(KeptText(file));
    // The order is that of the tabs, so the refused exit has neither reordered nor doubled them.
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("Primero"), QStringLiteral("Segundo")}));
}

TEST_F(MainWindowTest, KeptTabsThatCannotBeListedComeBack) {
    // Here the workspace files can be written but the list that names them cannot. A file that no
    // list names would be lost to the next start, so the exit has to be undone.
    const std::string old = KeepTab(QStringLiteral("Antes"));
    SetKeptFiles({old});
    auto main = ShownWindow();
    ASSERT_EQ(main->Tabs.Count(), 1);
    main->CurrentFrame->redTop->setPlainText(QStringLiteral("Después"));
    // The settings store cannot be written: its folder is a file.
    const QByteArray registry = qgetenv("VERTANIX_REGISTRY_DIR");
    {
        QFile blocker(QString::fromStdString(home + "/no-registry"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    qputenv("VERTANIX_REGISTRY_DIR", QByteArray::fromStdString(home + "/no-registry"));
    TMessageCatcher messages;
    EXPECT_FALSE(main->close());
    // The variable goes back before the checks, because StoredKeptFiles reads through the same
    // store and would otherwise look into the blocked place.
    if (registry.isNull())
        qunsetenv("VERTANIX_REGISTRY_DIR");
    else
        qputenv("VERTANIX_REGISTRY_DIR", registry);
    EXPECT_EQ(messages.Texts, QStringList{UiTextQ(131)});
    // The tab comes back with the text typed since the start, not with the older text in the
    // listed file.
    ASSERT_EQ(main->Tabs.Count(), 1);
    EXPECT_EQ(FrameText(main->CurrentFrame, 0), QStringLiteral("Después"));
    WritePicture(*main, QStringLiteral("vertana-kept-tab-reopened"));
    // The stored list and its file are as they were; no new file is left.
    EXPECT_EQ(StoredKeptFiles(), std::vector<std::string>{old});
    EXPECT_TRUE(std::filesystem::exists(old));
    // The one file is the old workspace. A second would be the file written during the failed exit
    // and left without an entry.
    EXPECT_EQ(QDir(QString::fromStdString(Settings().DataFolder)).entryList({QStringLiteral("*.ort")}).size(),
              1);
    main->close();
}

TEST_F(MainWindowTest, TabsKeptBeforeACancelledCloseAreNotLost) {
    Settings().PytajCzyZapisac = true;
    auto main = ShownWindow();
    main->CurrentFrame->redTop->setPlainText(QStringLiteral("Guardada"));
    // Setting the text would make the tab ask before it closes. With the mark taken off, the first
    // tab closes without a question, and the only question comes from the second tab.
    main->CurrentFrame->Panes[0].Modified = false;
    main->AddTab();
    main->CurrentFrame->redTop->setPlainText(QStringLiteral("Sin guardar"));
    // The answer has to be arranged before close(), which does not return while the question is
    // open.
    AnswerNextQuestion(TfrmPytanie::ResultCancel);
    EXPECT_FALSE(main->close());
    // The exit goes through the tabs in order: the first is kept and closed already, the cancelled
    // second stays, and the window with it.
    ASSERT_EQ(main->Tabs.Count(), 1);
    WritePicture(*main, QStringLiteral("vertana-close-cancelled"));
    // The first tab is closed: its file is listed, so a kill now loses nothing.
    std::vector<std::string> kept = StoredKeptFiles();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(KeptText(kept[0]), QStringLiteral("Guardada"));

    Settings().PytajCzyZapisac = false;
    EXPECT_TRUE(main->close());
    std::vector<QString> texts;
    for (const std::string& file : StoredKeptFiles())
        texts.push_back(KeptText(file));
    // The file kept by this exit comes first, followed by the entry that the cancelled one had
    // already stored.
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("Sin guardar"), QStringLiteral("Guardada")}));
}

TEST_F(MainWindowTest, TwoCopiesRestoringTheSameListShowAndKeepEachTabOnce) {
    Settings().TranslatorPair = EsPl;
    // Both orders of closing are run, since the copy that closes last must neither drop nor double
    // the entries the other has just stored. Two windows in one process stand for the two copies.
    for (const bool firstClosesFirst : {true, false}) {
        SetKeptFiles({KeepTab(QStringLiteral("Uno")), KeepTab(QStringLiteral("Dos"))});
        auto first = ShownWindow();
        // The second copy starts while the first shows the kept tabs.
        auto second = ShownWindow();
        ASSERT_EQ(first->Tabs.Count(), 2);
        // The first window still holds the listed tabs, so the second passes over them and opens
        // with one empty tab.
        ASSERT_EQ(second->Tabs.Count(), 1) << "the second copy shows the first copy's tabs again";
        EXPECT_TRUE(FrameText(second->CurrentFrame, 0).isEmpty());
        second->CurrentFrame->redTop->setPlainText(QStringLiteral("Tres"));
        if (firstClosesFirst) {
            EXPECT_TRUE(first->close());
            EXPECT_TRUE(second->close());
        } else {
            EXPECT_TRUE(second->close());
            EXPECT_TRUE(first->close());
        }
        std::vector<QString> texts;
        for (const std::string& file : StoredKeptFiles())
            texts.push_back(KeptText(file));
        // The order in the list depends on which window closed first and is not what is tested
        // here, so both sides are compared sorted.
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("Dos"), QStringLiteral("Tres"), QStringLiteral("Uno")}))
            << (firstClosesFirst ? "the first closed first" : "the second closed first");
        // Killed, the first copy lets its tabs go to the next start.
        SetKeptFiles({KeepTab(QStringLiteral("Cuatro"))});
        // The new window is made before the assignment destroys the closed one, so for a moment
        // both exist.
        first = ShownWindow();
        ASSERT_EQ(first->Tabs.Count(), 1);
        // Destroyed without close(), the window stores nothing. The list still names the file, and
        // the next window can take it.
        first.reset();
        second = ShownWindow();
        ASSERT_EQ(second->Tabs.Count(), 1);
        EXPECT_EQ(FrameText(second->CurrentFrame, 0), QStringLiteral("Cuatro"));
        second.reset();
    }
}

TEST_F(MainWindowTest, AnExitCutShortLeavesEachTabListedOnceInItsNewestText) {
    Settings().TranslatorPair = EsPl;
    Settings().PytajCzyZapisac = true;
    SetKeptFiles({KeepTab(QStringLiteral("Uno")), KeepTab(QStringLiteral("Dos"))});
    auto main = ShownWindow();
    ASSERT_EQ(main->Tabs.Count(), 2);
    // Only the first tab is changed, yet two questions are expected below: a restored tab counts
    // as unsaved even when nobody has touched it.
    main->Tabs.Items(0).Frame->redTop->setPlainText(QStringLiteral("Uno cambiado"));
    // The exit asks about each tab's pane in turn: what the list names while
    // the second question shows is what a kill at that moment would leave.
    std::vector<QString> whileAsked;
    int asked = 0;
    QTimer answerer;
    answerer.setInterval(5);
    // close() stays in its own event loop while a question shows, so the answers must come from a
    // timer that runs inside that loop. Ticks that find no visible question do nothing.
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<TfrmPytanie*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        // By the second question the first tab is dealt with. The list must already name its new
        // file, and still the old file of the tab being asked about.
        if (++asked == 2)
            for (const std::string& file : StoredKeptFiles())
                whileAsked.push_back(KeptText(file));
        // "No" declines saving the document; the text is still kept as a temporary workspace.
        box->done(TfrmPytanie::ResultNo);
    });
    answerer.start();
    EXPECT_TRUE(main->close());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(whileAsked, (std::vector<QString>{QStringLiteral("Uno cambiado"), QStringLiteral("Dos")}));
    // At the end every kept file is listed, each tab once.
    const std::vector<std::string> kept = StoredKeptFiles();
    std::vector<QString> texts;
    for (const std::string& file : kept)
        texts.push_back(KeptText(file));
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("Uno cambiado"), QStringLiteral("Dos")}));
    // As many workspace files as entries: the replaced ones are gone, and none lies in the folder
    // without being listed.
    EXPECT_EQ(QDir(QString::fromStdString(Settings().DataFolder)).entryList({QStringLiteral("*.ort")}).size(),
              static_cast<qsizetype>(kept.size()));
}

TEST_F(MainWindowTest, TheFormatBoxesShowThePanesFontFromTheStart) {
    auto main = ShownWindow();
    QTextEdit* pane = main->CurrentFrame->redTop;
    const QFont font = pane->document()->defaultFont();
    ASSERT_GT(main->cmbCzcionka->count(), 0);
    // Qt puts the foundry in square brackets behind a family name that several foundries offer.
    // The box must show the names without it.
    for (int i = 0; i < main->cmbCzcionka->count(); ++i)
        EXPECT_FALSE(main->cmbCzcionka->itemText(i).contains(QLatin1Char('[')))
            << main->cmbCzcionka->itemText(i).toStdString();
    // The family asked for may not be installed, and Qt then draws with another. Both names are
    // accepted, the one requested and the one in use.
    EXPECT_TRUE(main->cmbCzcionka->currentText() == font.family() ||
                main->cmbCzcionka->currentText() == QFontInfo(font).family())
        << main->cmbCzcionka->currentText().toStdString() << " for " << font.family().toStdString();
    // The size in use can be a fraction, and the box shows it rounded to whole points.
    EXPECT_EQ(main->cmbCzcionkaRozmiar->currentText(),
              QString::number(std::lround(QFontInfo(font).pointSizeF())));
    WritePicture(*main, QStringLiteral("vertana-format-boxes"));
}

TEST_F(MainWindowTest, TemporaryWorkspacesOffReadAndWriteNothing) {
    Settings().ZapisujPlikiTymczasowe = false;
    TPlikiTymczasowe& list = Settings().TempFiles();
    list.Clear();
    TPlikTymczasowyItem stored;
    // No file of this name is made. Only the stored entry matters: it must neither give a tab nor
    // be removed.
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
    // A fresh list shows what the store holds after the exit. The entry is still there, so with
    // the option off the list was not written anew.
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
    // The pointer is kept to show below that the same frame stays, not a new one filled with the
    // same text.
    TfraTranslationWindow* modified = main->CurrentFrame;
    main->AddTab();
    ASSERT_EQ(main->Tabs.Count(), 3);

    AnswerNextQuestion(TfrmPytanie::ResultCancel);
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    // The first tab was empty and closed without a question, the second was cancelled, and the
    // third was never reached. The modified tab has therefore moved to index 0.
    ASSERT_EQ(main->Tabs.Count(), 2);
    EXPECT_EQ(main->Tabs.Items(0).Frame, modified);
    EXPECT_EQ(FrameText(modified, 0), QStringLiteral("sin guardar"));

    // Closing the last tab leaves an empty tab of the current pair.
    Settings().PytajCzyZapisac = false;
    main->CloseAllTabs(false, true);
    main->AddTab();
    // This moves the current pair away from the pair at the start, so the direction of the
    // replacement tab shows which of the two it follows.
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
    // No translation runs here; the flag is set by hand so that the caption shows the per cent.
    main.Busy = true;
    // An empty range: no per cent yet, the bar full.
    main.SetProgressMin(40);
    main.SetProgressMax(40);
    main.UpdateCaption();
    EXPECT_TRUE(main.windowTitle().startsWith(QStringLiteral("[0%] ") + main.TitleText)) << main.windowTitle().toStdString();
    EXPECT_EQ(main.ProgressFillRight(10, 110), 110);
    main.SetProgressMax(140);
    main.SetProgressPosition(90);
    // Position 90 in the range 40 to 140 is 50 of 100, so half of the width from 10 to 110 is
    // filled: 10 + 50 = 60.
    EXPECT_EQ(main.ProgressFillRight(10, 110), 60);
    main.UpdateCaption();
    EXPECT_TRUE(main.windowTitle().startsWith(QStringLiteral("[50%] ")));

    // No progress after ten seconds over a range of 100: 10 x 100 - 10.
    main.SetProgressPosition(40);
    // Each call of UpdateRunTimes counts one second. Nine calls here and one after the flag is set
    // make ten.
    for (int second = 1; second < 10; ++second) main.UpdateRunTimes();
    // The remaining time is worked out anew only after progress was reported. The position is
    // still at the minimum, and the expected 990 is what one step done in ten seconds gives, so
    // nothing is divided by zero.
    main.ProgressChanged = true;
    main.UpdateRunTimes();
    EXPECT_EQ(main.RemainingSeconds, 990);
    // Without new progress the estimate only counts down by the second, from 990 to 989, which is
    // 16 minutes and 29 seconds. The elapsed time goes on to 11.
    main.UpdateRunTimes();
    EXPECT_EQ(main.RemainingSeconds, 989);
    EXPECT_EQ(main.stbElapsed->text(), QStringLiteral("00:11"));
    EXPECT_EQ(main.stbRemaining->text(), QStringLiteral("16:29"));
    // There is no hours field: from 6000 seconds on the minutes simply take a third digit.
    EXPECT_EQ(RunTimeText(6000), QStringLiteral("100:00"));
    EXPECT_EQ(RunTimeText(5999), QStringLiteral("99:59"));
    main.Busy = false;
}

TEST_F(MainWindowTest, ShowingAgainKeepsTheTabsAndAClosedFormatToolbarSwitchesItsOptionOff) {
    Settings().PasekFormatowania = true;
    auto main = ShownWindow();
    // The toolbar follows the option when the settings are applied, so the option is set before
    // this call.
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
    // The counter is at 1 from the first showing and must not rise with the second.
    EXPECT_EQ(main->UpdateChecks, 1);

    // Hiding the toolbar directly stands for the user closing it. The option and the menu item's
    // caption have to follow, or the toolbar would be back at the next start.
    main->tbrFormat->hide();
    Pump(30);
    EXPECT_FALSE(Settings().PasekFormatowania);
    EXPECT_EQ(main->mniFormatPasek->text(),
              QString::fromStdU16String(Settings().TekstyW().TwoState(TTwoStateCaption::FormattingBar, false)));
    Settings().PasekFormatowania = true;
    main->CloseAllTabs(false, true);
}

// The pane backups a killed copy left: offered at the next start, restored
// into tabs or removed as the user answers; a running copy's stay its own.
TEST_F(MainWindowTest, BackupsThatAKilledCopyLeftAreOfferedAndRestoredOrRemoved) {
    const std::string data = Settings().DataFolder;
    // Writes a backup as a file the program can load, and returns its full path for the later
    // checks.
    const auto write = [&data](const std::string& name, const QString& text) {
        QTextEdit edit;
        edit.setPlainText(text);
        EXPECT_TRUE(SaveEditLines(&edit, QString::fromStdString(data + name), false)) << name;
        return data + name;
    };
    // Loads a file through the program's own reader and gives its plain text. A missing or
    // unreadable file gives the marker, which no expected text equals.
    const auto text = [](const std::string& file) {
        QTextEdit edit;
        return LoadEditFile(&edit, QString::fromStdString(file), FormatRtf, LangPolish, false, "")
                   ? edit.toPlainText()
                   : QStringLiteral("<none>");
    };
    // A copy running meanwhile holds its mark.
    const std::string runningMark = data + "panes-4242-runs.hold";
    { std::ofstream(runningMark) << ""; }
    TFileHold running;
    // Taken outside the loop, so the mark stays held through both rounds.
    ASSERT_EQ(running.Take(runningMark), TFileHoldResult::Taken);

    for (const bool restore : {true, false}) {
        SCOPED_TRACE(restore ? "restored" : "discarded");
        // Three files but two documents: number 1 has both panes, number 3 only the source. The
        // question must therefore name 2, and two tabs must come back.
        std::vector<std::string> left{write("topespl-4141-gone-1.rtf", QStringLiteral("Hola.")),
                                      write("botespl-4141-gone-1.rtf", QStringLiteral("Cześć.")),
                                      write("topples-4141-gone-3.rtf", QStringLiteral("Dzień dobry."))};
        // The killed copy's mark, let go when it died.
        { std::ofstream(data + "panes-4141-gone.hold") << ""; }
        const std::string others = write("topespl-4242-runs-1.rtf", QStringLiteral("Mío."));

        TMessageCatcher none;
        QString asked;
        auto* answer = new QTimer;
        answer->setInterval(10);
        // The question opens from inside the window's start and blocks there, so a timer answers
        // it. The timer has no parent and removes itself once it has clicked.
        QObject::connect(answer, &QTimer::timeout, [answer, &asked, restore] {
            auto* box = qobject_cast<TfrmPytanie*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            // The text is read before the click, which ends the question.
            asked = box->lblPytanie->text();
            (restore ? box->btnTak : box->btnNie)->click();
            answer->deleteLater();
        });
        answer->start();
        auto main = ShownWindow();
        // The offer may come later than the short wait in ShownWindow. Up to three seconds are
        // allowed, and an empty text means that nothing was asked.
        EXPECT_TRUE(QTest::qWaitFor([&asked] { return !asked.isEmpty(); }, 3000)) << "nothing was offered";
        Pump(30);
        EXPECT_TRUE(asked.contains(QStringLiteral("2"))) << asked.toStdString();
        if (restore) {
            WritePicture(*main, QStringLiteral("vertana-left-backups-restored"));
            // Two tabs and not three: the empty tab of a plain start does not stay beside the
            // restored ones.
            ASSERT_EQ(main->Tabs.Count(), 2);
            TfraTranslationWindow* first = main->Tabs.Items(0).Frame;
            TfraTranslationWindow* second = main->Tabs.Items(1).Frame;
            EXPECT_EQ(first->Direction, EsPl);
            EXPECT_EQ(FrameText(first, 0), QStringLiteral("Hola."));
            EXPECT_EQ(FrameText(first, 1), QStringLiteral("Cześć."));
            // The restored text exists in no document the user has saved, so it must count as
            // modified.
            EXPECT_TRUE(first->Panes[0].Modified);
            EXPECT_EQ(second->Direction, PlEs);
            EXPECT_EQ(FrameText(second, 0), QStringLiteral("Dzień dobry."));
            // Number 3 had no backup of its translation, so that pane stays empty.
            EXPECT_TRUE(FrameText(second, 1).isEmpty());
            // Killed again now, this copy would leave them as its own.
            EXPECT_EQ(text(data + PaneBackupFileName(second->redTop, LangPolish, LangSpanish, true)),
                      QStringLiteral("Dzień dobry."));
        } else {
            ASSERT_EQ(main->Tabs.Count(), 1);
            EXPECT_TRUE(FrameText(main->CurrentFrame, 0).isEmpty());
        }
        // The old files go in both cases. After a restore the text lives on under this copy's own
        // names, as checked above.
        for (const std::string& file : left) EXPECT_FALSE(std::filesystem::exists(file)) << file;
        EXPECT_FALSE(std::filesystem::exists(data + "panes-4141-gone.hold"));
        // The running copy's backup has neither been offered nor removed.
        EXPECT_EQ(text(others), QStringLiteral("Mío."));
        EXPECT_TRUE(none.Texts.isEmpty());
        main->CloseAllTabs(false, true);
    }
}

// Copies started while others run cascade their windows from the stored
// place; the first place a copy ends frees is taken again.
TEST_F(MainWindowTest, ASecondCopyOpensItsWindowCascadedFromTheFirst) {
    SetScreenSizeSource([] { return QSize(1024, 768); });
    Settings().ZapamietujPolozenieOkna = true;
    Settings().Left = 100;
    Settings().Top = 80;
    Settings().Width = 600;
    Settings().Height = 400;
    const int step = TfrmMain::WindowCascadeStep;
    // The first copy runs (its place held as another process holds it).
    const std::string firstPlace = Settings().DataFolder + "window-0.hold";
    { std::ofstream(firstPlace) << ""; }
    TFileHold first;
    ASSERT_EQ(first.Take(firstPlace), TFileHoldResult::Taken);

    TfrmMain second;
    second.ApplySettings();
    // Place 0 is held, so the window takes 1 and stands one step further right and down.
    EXPECT_EQ(second.WindowPlace(), 1);
    EXPECT_EQ(second.pos(), QPoint(100 + step, 80 + step));
    // Left where it was put, it stores the place it came from.
    second.StoreWindowState();
    EXPECT_EQ(Settings().Left, 100);
    EXPECT_EQ(Settings().Top, 80);
    // The second window still exists and holds place 1, so 2 is the next one free.
    TfrmMain third;
    third.ApplySettings();
    EXPECT_EQ(third.WindowPlace(), 2);
    EXPECT_EQ(third.pos(), QPoint(100 + 2 * step, 80 + 2 * step));

    // The first ends: the next copy stands where the stored place says.
    first.Release();
    TfrmMain fourth;
    fourth.ApplySettings();
    EXPECT_EQ(fourth.WindowPlace(), 0);
    EXPECT_EQ(fourth.pos(), QPoint(100, 80));
    Settings().Left = -1;
}

TEST(VertanaStart, AnUntouchedNewDocumentIsNamedInTheInterfaceLanguage) {
    PrepareHome("new-document-names");
    RunInChild([](TChildChecks& c) {
        const auto program = StartVertana({});
        Pump(50);
        TfrmMain& main = *program->Main;
        TfraTranslationWindow* untouched = main.CurrentFrame;
        main.AddTab();
        TfraTranslationWindow* typed = main.CurrentFrame;
        // Text in the pane is what fixes the name here: the document has not been saved.
        typed->redTop->setPlainText(QStringLiteral("hola"));
        // A file of the next number in the current folder keeps that name.
        main.AddTab();
        TfraTranslationWindow* taken = main.CurrentFrame;
        c.Check(taken->Panes[0].FileName == QLatin1String("Dokument3.rtf"), "the third tab is Dokument3.rtf");
        // The relative name puts the file into the current folder. The third tab would become
        // Documento3.rtf, a name now taken, so it has to keep its Polish one.
        std::ofstream("Documento3.rtf") << "{\\rtf1}";

        Settings().SetUILanguage(LangSpanish);
        Pump(20);
        c.Check(untouched->Panes[0].FileName == QLatin1String("Documento1.rtf"),
                "the untouched new document: " + untouched->Panes[0].FileName.toStdString());
        // The translation's name is built from the document's, so it must change along with it.
        c.Check(untouched->lblTransBottom->text().contains(QLatin1String("Documento1_tlum")),
                "its translation's name: " + untouched->lblTransBottom->text().toStdString());
        c.Check(typed->Panes[0].FileName == QLatin1String("Dokument2.rtf"),
                "a document with text keeps its name: " + typed->Panes[0].FileName.toStdString());
        c.Check(taken->Panes[0].FileName == QLatin1String("Dokument3.rtf"),
                "a name another file has is not taken: " + taken->Panes[0].FileName.toStdString());
        main.AddTab();
        // The number goes on from the third tab, although the names now mix both languages.
        c.Check(main.CurrentFrame->Panes[0].FileName == QLatin1String("Documento4.rtf"),
                "a new tab: " + main.CurrentFrame->Panes[0].FileName.toStdString());

        Settings().SetUILanguage(LangPolish);
        Pump(20);
        // The change works both ways: the first tab still has no text, so its name follows the
        // language again.
        c.Check(untouched->Panes[0].FileName == QLatin1String("Dokument1.rtf"),
                "back in Polish: " + untouched->Panes[0].FileName.toStdString());
    });
}

TEST(VertanaStart, TheStoredInterfaceLanguageSpeaksFromTheSplashOn) {
    const std::string home = PrepareHome("stored-spanish");
    // The child runs this code again on its way to RunInChild. Only the parent writes the store,
    // so the child reads what was there before it started, as a real start does.
    if (!IsDeathTestChild()) {
        std::filesystem::create_directories(home + "/config/Talvik/Vertanix");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the child starts. The first check in the child shows that the stored 5 is read as
        // LangSpanish.
        std::ofstream(home + "/config/Talvik/Vertanix/user-registry.txt")
            << "Vertanix registry 1\n\n[SOFTWARE\\Talvik\\Vertanix\\Trans]\n\"JezykInterfejsu\"=int:5\n\nend\n";
    }
    RunInChild([](TChildChecks& c) {
        const auto program = StartVertana({});
        Pump(50);
        c.Check(Settings().JezykInterfejsu == LangSpanish, "the interface is Spanish");
        // The splash is hidden by now but keeps its title. A Spanish title shows that the stored
        // language was in force for the splash and not just for the main window.
        c.Check(program->Intro->windowTitle() == QLatin1String("Cargando diccionarios"),
                "the splash: " + program->Intro->windowTitle().toStdString());
        c.Check(program->Main->CurrentFrame->Panes[0].FileName == QLatin1String("Documento1.rtf"),
                "the new document: " + program->Main->CurrentFrame->Panes[0].FileName.toStdString());
        WritePicture(*program->Intro, QStringLiteral("vertana-splash-es"));
        WritePicture(*program->Main, QStringLiteral("vertana-main-window-es"));
    });
}
