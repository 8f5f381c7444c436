// The translator program among other programs on a real X server. This test
// program runs on the xcb platform against the private X server that
// DesktopX11Test starts (DISPLAY, QT_QPA_PLATFORM and a private session bus
// are set by it). The program is started as a user starts it (StartVertana:
// its settings platform with the X11 hot key, its messenger between running
// copies), with the fake engine for its runs. Other programs are real other
// clients: clipboard-x11-owner copies and selects text and takes the focus,
// xdotool presses keys, userdict-peer is a second running copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <optional>

#include "dictionary_window/untOpcjeWspolne.h"
#include "dictionary_window/untSlownikZew.h"
#include "foundation/qt/untControlText.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untSystemHelpers.h"
#include "main_window/tests/TestHome.h"
#include "main_window/tests/XProcessTools.h"
#include "main_window/tests/x11/X11ChildTools.h"
#include "main_window/untMain.h"
#include "main_window/untVertanaStart.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untKeyShortcuts.h"
#include "settings/untTransUstawienia.h"
#include "settings/untTransUstawieniaZdarzenia.h"
#include "tests/qt/DialogTestTools.h"
#include "translator_window/tests/FrameTestTools.h"
#include "translator_window/tests/RunTestTools.h"
#include "translator_window/untOpcjeTrans.h"
#include "translator_window/untTranslationWindow.h"

namespace {

// A line-oriented helper program: a command and the answer it waits for.
class THelper {
  public:
    bool Start(const QString& program, const QStringList& arguments) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(program, arguments);
        return process_.waitForStarted(10000);
    }
    ~THelper() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.write("quit\n");
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(2000);
        }
    }
    // The next line that starts with the prefix (lines before it are kept
    // in Heard); "" after the time.
    QString WaitFor(const QString& prefix, int ms = 20000) {
        QString found;
        (void)QTest::qWaitFor(
            [&] {
                while (process_.canReadLine()) {
                    const QString line = QString::fromUtf8(process_.readLine()).trimmed();
                    if (line.startsWith(prefix)) {
                        found = line;
                        return true;
                    }
                    Heard << line;
                }
                return false;
            },
            ms);
        return found;
    }
    QString Ask(const QString& command, const QString& answer) {
        process_.write(command.toUtf8() + '\n');
        return WaitFor(answer);
    }
    QStringList Heard;

  private:
    QProcess process_;
};

// The question and messages of the settings object: recorded, answered No.
class TRecordingUi : public TSettingsUi {
  public:
    bool AskYesNo(const std::u16string& text) override {
        Questions.push_back(QString::fromStdU16String(text));
        return false;
    }
    void ShowMessage(const std::u16string& text) override {
        Messages.push_back(QString::fromStdU16String(text));
    }
    QStringList Questions;
    QStringList Messages;
};

bool Active() {
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

class DesktopX11 : public ::testing::Test {
  protected:
    // The program is started once for all tests: its settings object is
    // made once a process.
    static void SetUpTestSuite() {
        home_ = PrepareHome("desktop-x11");
        SetDictionaryDataFolder(VERTANIX_BUILD_DIR "/translation-dictionaries/");
        program_ = StartVertana({}).release();
        environment_ = new TRunTestEnvironment();
        watchdog_ = StartDialogWatchdog();
        owner_ = new THelper();
        if (owner_->Start(QStringLiteral(VERTANIX_CLIPBOARD_OWNER), {}))
            ownerWindow_ = owner_->WaitFor(QStringLiteral("WINDOW ")).section(u' ', 1);
    }
    static void TearDownTestSuite() {
        delete watchdog_;
        delete owner_;
        delete environment_;
        // The program's windows ask nothing at the end.
        Settings().PytajCzyZapisac = false;
        delete program_;
    }
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_FALSE(ownerWindow_.isEmpty()) << "the other program did not show its window";
        main = program_->Main;
        ASSERT_NE(main, nullptr);
        ASSERT_NE(main->CurrentFrame, nullptr);
        ui = std::make_shared<TRecordingUi>();
        SetSettingsUi(ui);
    }
    void TearDown() override {
        SetSettingsUi(nullptr);
        if (Settings().ClipboardImport) main->mniNarzedziaImportujClick();
    }

    // The other program's window takes the focus: this program is in the
    // background.
    static void ToBackground() {
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), ownerWindow_});
        EXPECT_TRUE(QTest::qWaitFor([] { return !Active(); }, 10000)) << "the program stayed active";
    }
    static void ToFront(QWidget* window) {
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())});
        EXPECT_TRUE(QTest::qWaitFor([] { return Active(); }, 10000)) << "the program did not become active";
    }
    static void Copy(const QString& text) {
        ASSERT_EQ(owner_->Ask(QStringLiteral("copy ") + text, "COPIED"), "COPIED");
    }
    static void Select(const QString& text) {
        ASSERT_EQ(owner_->Ask(QStringLiteral("select ") + text, "SELECTED"), "SELECTED");
    }
    QString Source() const { return EditTextW(main->CurrentFrame->redTop); }
    // The run over the source pane holding the fake engine's archived
    // sentence has ended with its translation.
    void ExpectArchivedSentenceTranslated() {
        EXPECT_TRUE(QTest::qWaitFor(
            [this] {
                return !main->Busy && EditTextW(main->CurrentFrame->redBottom) ==
                                          QString::fromUtf8(fake_engine::ArchivedTranslation);
            },
            20000))
            << EditTextW(main->CurrentFrame->redBottom).toStdString();
        EXPECT_EQ(Source(), QString::fromUtf8(fake_engine::ArchivedSentence));
    }
    void SetSource(const QString& text, int caret) {
        SetEditTextW(main->CurrentFrame->redTop, text);
        QTextCursor cursor = main->CurrentFrame->redTop->textCursor();
        cursor.setPosition(caret);
        main->CurrentFrame->redTop->setTextCursor(cursor);
    }

    TfrmMain* main = nullptr;
    std::shared_ptr<TRecordingUi> ui;
    static inline std::string home_;
    static inline TVertanaProgram* program_ = nullptr;
    static inline TRunTestEnvironment* environment_ = nullptr;
    static inline THelper* owner_ = nullptr;
    static inline QTimer* watchdog_ = nullptr;
    static inline QString ownerWindow_;
};

TEST_F(DesktopX11, TextCopiedInAnotherProgramIsImportedAtTheCaretAndTranslated) {
    SetSource(QStringLiteral("Uno dos"), 3);
    main->mniNarzedziaImportujClick();
    ASSERT_TRUE(Settings().ClipboardImport);
    EXPECT_EQ(main->Action("mniNarzedziaImportuj")->text(), UiTextQ(411));
    ToBackground();
    Copy(QStringLiteral(" tres"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Source() == QStringLiteral("Uno tres dos"); }, 10000))
        << Source().toStdString();

    // With the translation after an import the program comes to the front
    // and translates the pane.
    Settings().TlumaczPoImporcie = true;
    SetSource(QString(), 0);
    ToBackground();
    Copy(QString::fromUtf8(fake_engine::ArchivedSentence));
    ExpectArchivedSentenceTranslated();
    EXPECT_TRUE(QTest::qWaitFor([] { return Active(); }, 10000)) << "the program came to the front";
    Settings().TlumaczPoImporcie = false;
    QTest::qWait(200);
    WritePicture(*main, QStringLiteral("vertana-clipboard-import-translated"));

    main->mniNarzedziaImportujClick();
    EXPECT_FALSE(Settings().ClipboardImport);
    EXPECT_EQ(main->Action("mniNarzedziaImportuj")->text(), UiTextQ(410));
    ToBackground();
    Copy(QStringLiteral("cuatro"));
    QTest::qWait(500);
    EXPECT_EQ(Source(), QString::fromUtf8(fake_engine::ArchivedSentence)) << "the import is off";
}

TEST_F(DesktopX11, NothingIsImportedWhileTheProgramIsActiveInACommandOrCopiesItself) {
    SetSource(QStringLiteral("Uno"), 3);
    main->mniNarzedziaImportujClick();
    // Copied elsewhere while the program is in front.
    ToFront(main);
    Copy(QStringLiteral("activo"));
    QTest::qWait(500);
    EXPECT_EQ(Source(), QStringLiteral("Uno"));
    // In the background, but within a command.
    ToBackground();
    main->InCommand = true;
    Copy(QStringLiteral("orden"));
    QTest::qWait(500);
    main->InCommand = false;
    EXPECT_EQ(Source(), QStringLiteral("Uno"));
    // In the background while a run goes on.
    main->Busy = true;
    Copy(QStringLiteral("ocupado"));
    QTest::qWait(500);
    main->Busy = false;
    EXPECT_EQ(Source(), QStringLiteral("Uno"));
    // A copy of the program's own, whichever window is in front.
    QApplication::clipboard()->setText(QStringLiteral("propio"));
    QTest::qWait(500);
    EXPECT_EQ(Source(), QStringLiteral("Uno"));
    // Then the next copy elsewhere is imported again.
    Copy(QStringLiteral(" fuera"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Source() == QStringLiteral("Uno fuera"); }, 10000))
        << Source().toStdString();
}

TEST_F(DesktopX11, TheHotKeyLooksUpTheLongestKnownPhraseOfTheSelectionElseItsFirstWord) {
    TTransUstawienia& s = Settings();
    s.HotKeySlownik = true;
    s.HotKeyTlumacz = false;
    ASSERT_TRUE(s.SetHotKey('T', ShiftBitCtrl | ShiftBitAlt));
    s.SetHotKeyEnabled(true);
    s.HotKeyWlaczony = true;
    TfrmSlownikZew& dictionary = *program_->Dictionary;
    struct {
        const char* selection;
        const char* shown;
    } const cases[] = {
        {"  agua dulce fría ", "agua dulce"},
        {"agua fría", "agua"},
    };
    for (const auto& c : cases) {
        // The source pane looks up Spanish. The program coming to the front
        // gives the focus back to the pane that had it, which makes that
        // pane the active one, so the source pane is chosen for every case.
        main->CurrentFrame->SetActivePane(0);
        ToBackground();
        Select(QString::fromUtf8(c.selection));
        Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+t")});
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return dictionary.isVisible() &&
                       dictionary.edtSzukajZew->text() == QString::fromUtf8(c.shown);
            },
            10000))
            << c.selection << " showed " << dictionary.edtSzukajZew->text().toStdString();
    }
    QTest::qWait(200);
    WritePicture(dictionary, QStringLiteral("vertana-hot-key-phrase"));

    // While the translator options' hot-key box has the focus the key only
    // shows in it.
    TfrmOpcjeTrans* options = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<TfrmOpcjeTrans*>(window)) options = found;
    ASSERT_NE(options, nullptr);
    THotKeyEdit* box = options->findChild<THotKeyEdit*>();
    ASSERT_NE(box, nullptr);
    options->show();
    options->pgcOpcje->setCurrentWidget(options->tabHotKey);
    ToFront(options);
    box->setFocus();
    box->setText(QString());
    Select(QStringLiteral("perro grande"));
    ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::focusWidget() == box; }, 5000));
    Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+t")});
    EXPECT_TRUE(QTest::qWaitFor([box] { return !box->text().isEmpty(); }, 10000));
    EXPECT_TRUE(SameShortcutText(box->text().toStdString(), "Ctrl+Alt+T")) << box->text().toStdString();
    QTest::qWait(300);
    EXPECT_EQ(dictionary.edtSzukajZew->text(), QStringLiteral("agua")) << "no look-up";
    WritePicture(*options, QStringLiteral("vertana-hot-key-in-options"));
    options->hide();
    s.SetHotKeyEnabled(false);
    s.HotKeyWlaczony = false;
}

TEST_F(DesktopX11, TheHotKeyPutsTheSelectionIntoTheTranslatorAndTranslatesIt) {
    TTransUstawienia& s = Settings();
    s.HotKeySlownik = false;
    s.HotKeyTlumacz = true;
    s.HotKeyTlumaczWyczysc = false;
    s.HotKeyTlumaczOdRazu = false;
    ASSERT_TRUE(s.SetHotKey('T', ShiftBitCtrl | ShiftBitAlt));
    s.SetHotKeyEnabled(true);
    s.HotKeyWlaczony = true;
    const auto press = [] { Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+t")}); };

    // Appended at the end of the source pane, wherever its caret stands.
    SetSource(QStringLiteral("Uno "), 0);
    ToBackground();
    Select(QStringLiteral(" Buenos "));
    press();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Source() == QStringLiteral("Uno Buenos"); }, 10000))
        << Source().toStdString();

    // A new document for it, translated at once.
    s.HotKeyTlumaczWyczysc = true;
    s.HotKeyTlumaczOdRazu = true;
    s.PytajCzyZapisac = false;
    SetEditTextW(main->CurrentFrame->redBottom, QStringLiteral("Stare."));
    // Both changed panes ask whether to save them first: no.
    AnswerNextQuestion(TfrmPytanie::ResultNo);
    AnswerNextQuestion(TfrmPytanie::ResultNo);
    ToBackground();
    Select(QString::fromUtf8(fake_engine::ArchivedSentence));
    press();
    ExpectArchivedSentenceTranslated();
    s.SetHotKeyEnabled(false);
    s.HotKeyWlaczony = false;
    s.HotKeySlownik = true;
    s.HotKeyTlumacz = false;
}

TEST_F(DesktopX11, TheHotKeyDoesNothingWhenOffOnABlankSelectionOrToTranslateDuringARun) {
    TTransUstawienia& s = Settings();
    s.HotKeySlownik = false;
    s.HotKeyTlumacz = true;
    s.HotKeyTlumaczWyczysc = false;
    s.HotKeyTlumaczOdRazu = false;
    s.HotKeyAktywujOkno = false;
    ASSERT_TRUE(s.SetHotKey('T', ShiftBitCtrl | ShiftBitAlt));
    s.SetHotKeyEnabled(true);
    const auto press = [] { Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+t")}); };
    SetSource(QStringLiteral("Uno"), 0);
    // A window of the program had the focus last, so that the program
    // hears it go.
    ToFront(main);

    // The key arrives, but the hot key is switched off; a selection of
    // blanks only; a run going on, which the text would have to wait for.
    struct {
        bool on;
        bool busy;
        const char* selection;
    } const cases[] = {{false, false, "dos"}, {true, false, "   "}, {true, true, "tres"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        s.HotKeyWlaczony = c.on;
        ToBackground();
        Select(QString::fromUtf8(c.selection));
        main->Busy = c.busy;
        press();
        QTest::qWait(700);
        main->Busy = false;
        EXPECT_EQ(Source(), QStringLiteral("Uno"));
    }
    s.HotKeyWlaczony = true;

    // The text goes in; the program stays behind the other program unless
    // it is to come to the front.
    ToBackground();
    Select(QStringLiteral(" cuatro"));
    press();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Source() == QStringLiteral("Unocuatro"); }, 10000))
        << Source().toStdString();
    QTest::qWait(300);
    EXPECT_FALSE(Active()) << "the program came to the front";
    s.HotKeyAktywujOkno = true;
    ToBackground();
    Select(QStringLiteral(" cinco"));
    press();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Source() == QStringLiteral("Unocuatrocinco"); }, 10000))
        << Source().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Active() && QApplication::activeWindow() == main; }, 10000))
        << "the translator window did not come to the front";

    // In the dictionary mode the hot key always looks the text up, in the
    // dictionary window's own pair, and brings that window to the front.
    TfrmSlownikZew& dictionary = *program_->Dictionary;
    const TDirectionId polishSpanish = LanguagesToDirection(LangPolish, LangSpanish);
    dictionary.ShowWord("dom", polishSpanish);
    ASSERT_EQ(dictionary.Direction, polishSpanish);
    ASSERT_NE(main->CurrentPair, polishSpanish);
    dictionary.hide();
    const TAppMode mode = AppMode();
    SetAppMode(AppModeExtDict);
    ToBackground();
    Select(QStringLiteral(" kot "));
    press();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return dictionary.isVisible() && dictionary.edtSzukajZew->text() == QStringLiteral("kot"); }, 10000))
        << dictionary.edtSzukajZew->text().toStdString();
    EXPECT_EQ(dictionary.Direction, polishSpanish);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dictionary; }, 10000))
        << "the dictionary window did not come to the front";
    EXPECT_EQ(Source(), QStringLiteral("Unocuatrocinco")) << "nothing goes into the translator";
    QTest::qWait(200);
    WritePicture(dictionary, QStringLiteral("vertana-hot-key-dictionary-mode"));
    SetAppMode(mode);
    dictionary.hide();
    s.SetHotKeyEnabled(false);
    s.HotKeyTlumacz = false;
    s.HotKeySlownik = true;
}

TEST_F(DesktopX11, AnotherCopysUserEntryAsksToReloadAndTheProgramsOwnDoesNot) {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) GTEST_SKIP() << "no session bus";
    ASSERT_NE(UserDictMessenger(), nullptr) << "the program listens to the other copies";
    const std::string user = home_ + "/peer";
    std::filesystem::create_directories(user);
    THelper peer;
    ASSERT_TRUE(peer.Start(QStringLiteral(VERTANIX_USERDICT_PEER),
                           {QStringLiteral("/trans"), QString::fromStdString(user),
                            QStringLiteral(VERTANIX_BUILD_DIR "/translation-dictionaries")}));
    ASSERT_FALSE(peer.WaitFor(QStringLiteral("READY")).isEmpty());
    ASSERT_FALSE(peer.Ask(QStringLiteral("add mesa stół"), QStringLiteral("ADDED")).isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !ui->Questions.isEmpty(); }, 10000));
    EXPECT_EQ(ui->Questions, QStringList{UiTextQ(147)});

    // The program's own change: heard, and passed over.
    ui->Questions.clear();
    Settings().UserDictionaryChanged();
    QTest::qWait(1000);
    EXPECT_TRUE(ui->Questions.isEmpty()) << ui->Questions.join(u'|').toStdString();
}

} // namespace
