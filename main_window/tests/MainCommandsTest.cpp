// The commands of the translator window: every command with its shortcut,
// the call it makes and its enabled state idle and during a run, on a
// window whose tabs hold a frame that records what it is asked; then the
// commands whose logic lives in the window (closing all tabs, the recent
// files, copy and paste, the working-mode button).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QTest>
#include <QPointer>
#include <QDir>
#include <QRadioButton>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "dictionary_window/tests/ModalScript.h"
#include "dictionary_window/untSlownikZew.h"
#include "foundation/qt/untControlText.h"
#include "foundation/qt/untHelp.h"
#include "main_window/tests/RunWindowFixture.h"
#include "main_window/untMain.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTransDataModule.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untSettingsLists.h"
#include "settings/untTransUstawienia.h"
#include "tests/qt/DialogTestTools.h"
#include "translator_window/tests/FrameTestTools.h"
#include "translator_window/untDictionaryPane.h"
#include "translator_window/untOpcjeTrans.h"
#include "translator_window/untTranslationWindow.h"

namespace {

// What a traced command did, in order, and the number of the frame traced
// (frames are numbered as they are made: a new frame may take the place of
// one that went).
QStringList* Record = nullptr;
// Frame numbers start at 1, so 0 is free to mean no frame: it is the starting value here, and as
// the source passed to Note it stands for a call that is reported whichever frame is traced.
int Traced = 0;
// Only ever grows, also across tests, so two frames never share a number even when the second is
// allocated at the address of a deleted one.
int FramesMade = 0;

// Calls a frame makes to itself while it serves a call are not the
// command's; one operation asked twice in a row is one.
int Inside = 0;

// Drops the call when nothing is being traced, when a frame is busy inside its own code, or when
// it comes from a frame other than the traced one; source 0 skips that last test. Only neighbours
// are merged: A, A is kept as A, while A, B, A stays three entries.
void Note(int from, const QString& call) {
    if (!Record || Inside > 0 || (from != 0 && from != Traced)) return;
    if (Record->isEmpty() || Record->last() != call) *Record << call;
}

// Marks a call the frame serves by its own code.
struct TInside {
    // A counter and not a flag, because guarded operations can call one another: with a flag the
    // inner guard's end would switch recording back on while the outer operation is still at work.
    TInside() { ++Inside; }
    ~TInside() { --Inside; }
};

// Gives booleans a fixed spelling, so that the command table can write SetFollowSentences 1 or
// SetFollowWords 0.
QString Flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// A frame that records the operations the commands ask of it. Those that
// open dialogs or change documents only record; the rest also act.
class TRecordingFrame : public TfraTranslationWindow {
  public:
    // The number is given after the base constructor has finished. Virtual calls made in that
    // constructor reach the base versions, not the overrides here, so building a frame records
    // nothing and never reads an unset Number.
    explicit TRecordingFrame(QWidget* parent) : TfraTranslationWindow(parent), Number(++FramesMade) {}
    const int Number;

    // The pattern for the operations that also act: note first, then hold a TInside while the base
    // works. With the order reversed the guard would swallow the note itself.
    void ApplyOptions() override {
        Note(Number, QStringLiteral("ApplyOptions"));
        const TInside inside;
        TfraTranslationWindow::ApplyOptions();
    }
    void SetHorizontalView(bool on) override { Note(Number, QStringLiteral("SetHorizontalView ") + Flag(on)); }
    // Records the position and changes nothing. The same holds for the view and follow switches
    // below, which is why a row of the table can expect the same argument again when its command
    // is triggered a second time during the run.
    void SetDictionaryPane(int position) override {
        Note(Number, QStringLiteral("SetDictionaryPane %1").arg(position));
    }
    void SetWindowCorrection(bool on) override { Note(Number, QStringLiteral("SetWindowCorrection ") + Flag(on)); }
    void SetFollowWords(bool on) override { Note(Number, QStringLiteral("SetFollowWords ") + Flag(on)); }
    void SetFollowSentences(bool on) override { Note(Number, QStringLiteral("SetFollowSentences ") + Flag(on)); }
    void SetSentenceView(bool on) override { Note(Number, QStringLiteral("SetSentenceView ") + Flag(on)); }
    void ChangeCase(int style, bool cycle) override {
        Note(Number, QStringLiteral("ChangeCase %1 %2").arg(style).arg(Flag(cycle)));
    }
    void SelectSentence() override { Note(Number, QStringLiteral("SelectSentence")); }
    void ExtendSelection() override { Note(Number, QStringLiteral("ExtendSelection")); }
    void ApplyStandardFormat() override { Note(Number, QStringLiteral("ApplyStandardFormat")); }
    // Const, yet it can still record, because the list and the counters are globals and not
    // members. The real font has to be returned since the font command goes on to open a dialog
    // after asking for it.
    QTextCharFormat GetEditFont() const override {
        Note(Number, QStringLiteral("GetEditFont"));
        const TInside inside;
        return TfraTranslationWindow::GetEditFont();
    }
    void SetEditFont(const QTextCharFormat&) override { Note(Number, QStringLiteral("SetEditFont")); }
    void PrintActivePane(QPrinter&) override { Note(Number, QStringLiteral("PrintActivePane")); }
    void FocusPane(int pane) override {
        Note(Number, QStringLiteral("FocusPane %1").arg(pane));
        const TInside inside;
        TfraTranslationWindow::FocusPane(pane);
    }
    void ClearHints() override {
        Note(Number, QStringLiteral("ClearHints"));
        const TInside inside;
        TfraTranslationWindow::ClearHints();
    }
    void CheckSpelling() override { Note(Number, QStringLiteral("CheckSpelling")); }
    // Answers true without storing anything, so the caller sees a success and no archive is
    // touched.
    bool AddSelectionToArchive() override {
        Note(Number, QStringLiteral("AddSelectionToArchive"));
        return true;
    }
    void OpenArchiveAddDialog() override { Note(Number, QStringLiteral("OpenArchiveAddDialog")); }
    void PrepareClipboardPaste() override {
        Note(Number, QStringLiteral("PrepareClipboardPaste"));
        const TInside inside;
        TfraTranslationWindow::PrepareClipboardPaste();
    }
    // This and the following file operations claim success at once: no file dialog opens, no
    // document changes, and the caller takes its path for a completed operation.
    bool OpenFile() override { return Noted("OpenFile"); }
    bool OpenFileNamed(const QString& name) override { return Noted("OpenFileNamed " + name.toStdString()); }
    bool AppendFile() override { return Noted("AppendFile"); }
    bool OpenTranslationFile() override { return Noted("OpenTranslationFile"); }
    bool Save() override { return Noted("Save"); }
    bool SaveAs() override { return Noted("SaveAs"); }
    bool ImportFile() override { return Noted("ImportFile"); }
    bool ExportFile() override { return Noted("ExportFile"); }
    bool ClearTranslation() override { return Noted("ClearTranslation"); }
    bool OpenWorkspace() override { return Noted("OpenWorkspace"); }
    bool SaveWorkspace() override { return Noted("SaveWorkspace"); }
    // Has to run the real closing and pass on its result, as the window removes the tab
    // afterwards: the rows expect CloseAll followed by tabs:1.
    int CloseAll(bool noQuestion) override {
        Note(Number, QStringLiteral("CloseAll"));
        const TInside inside;
        return TfraTranslationWindow::CloseAll(noQuestion);
    }
    // Uses source 0 so that background tabs are reported as well, and puts the frame's number into
    // the text instead. The number also keeps the entries of two tabs different; otherwise Note
    // would merge them into one.
    void AutoSave() override { Note(0, QStringLiteral("AutoSave %1").arg(Number)); }
    void ShowFindDialog() override { Note(Number, QStringLiteral("ShowFindDialog")); }
    void ShowReplaceDialog() override { Note(Number, QStringLiteral("ShowReplaceDialog")); }
    void CopyDictionaryPaneSelection() override {
        Note(Number, QStringLiteral("CopyDictionaryPaneSelection"));
    }

  private:
    // Takes a std::string so that a caller can pass a literal or one joined with an argument, as
    // OpenFileNamed does. The constant true is the success each of its callers returns.
    bool Noted(const std::string& call) {
        Note(Number, QString::fromStdString(call));
        return true;
    }
};

// Catches the addresses of new mails.
class TMailCatcher : public QObject {
    Q_OBJECT
  public slots:
    // Found by its name through the meta-object system, so it must stay a slot called open: SetUp
    // registers it with that string, and renaming it would compile but no longer receive the
    // address.
    void open(const QUrl&) { Note(0, QStringLiteral("mail")); }
};

// A row of the command table. idle: what the command does in an idle
// window, nullptr when it is disabled then. busy: the same during a run:
// nullptr disabled, "=" as idle, "~" not triggered. "ask:N" stands for the
// question of interface text N.
struct TCommandRow {
    const char* Name;
    // Compared with the action's shortcut in full; an empty string demands that the action has
    // none.
    const char* Keys;
    // Written in the order Trace reports: recorded calls and dialogs first, then run, tabs,
    // setting and shown. An empty string differs from nullptr: the command is enabled and
    // triggered, but must leave no trace.
    const char* Idle;
    // The sign for "as idle" needs an Idle that is a real expectation, since that text is looked
    // up and compared; a row with nullptr or the skip sign in Idle cannot use it.
    const char* Busy;
};

// The order of the rows matters because they run one after another in one window. The first
// actNowy makes the second tab that actZamknijZakladke closes, giving tabs:2 and later tabs:1;
// actNowy then stands a second time to give actZamknijWszystkieZakladki two tabs again. Moving one
// of these rows changes the counts the others expect.
const TCommandRow CommandRows[] = {
    // file
    {"actNowy", "Ctrl+N", "tabs:2", nullptr},
    {"actOtworz", "Ctrl+O", "OpenFile", nullptr},
    // Left enabled during a run; on the run's own tab (the one traced here)
    // they keep off its panes, on another tab they act (below).
    {"actOtworzTlumaczenie", "", "OpenTranslationFile", ""},
    {"actDolaczPlik", "", "AppendFile", nullptr},
    {"actZapisz", "Ctrl+S", "Save", nullptr},
    {"actZapiszJako", "", "SaveAs", nullptr},
    {"actZamknijZakladke", "Ctrl+W", "CloseAll;tabs:1", "ask:112"},
    {"actNowy", "Ctrl+N", "tabs:2", nullptr},
    {"actZamknijWszystkieZakladki", "", "CloseAll;tabs:1", "ask:112"},
    {"actWorkplaceOpen", "", "OpenWorkspace", ""},
    {"actWorkplaceSave", "", "SaveWorkspace", "="},
    {"actImport", "", "ImportFile", nullptr},
    {"actEksport", "", "ExportFile", nullptr},
    {"actWyslijTlumaczenie", "", "mail", "="},
    {"actTlumaczPlikHTML", "", "modal:frmTlumaczPlikHTML", nullptr},
    {"actDrukuj", "Ctrl+P", "ask:106", nullptr},
    {"actUstawieniaDrukarki", "", "ask:106", "="},
    {"mniPlikZakoncz", "Alt+F4", "~", "ask:112"},
    // edit (the edit operations of the focused control are in a test of
    // their own)
    {"actCofnij", "Ctrl+Z", "", "="},
    {"actWytnij", "Ctrl+X", "", "="},
    {"actKopiuj", "Ctrl+C", "", "="},
    {"actKopiuj2", "Ctrl+Ins", "", "="},
    {"actWklej", "Ctrl+V", "PrepareClipboardPaste", "="},
    {"actWklej2", "Shift+Ins", "PrepareClipboardPaste", "="},
    {"actWyczysc", "", "", "="},
    {"actZaznaczWszystko", "Ctrl+A", "", "="},
    {"actZmienWielkoscDuze", "", "ChangeCase 0 0", "="},
    {"actZmienWielkoscMale", "", "ChangeCase 2 0", "="},
    {"actZmienWielkoscZdanie", "", "ChangeCase 1 0", "="},
    {"actZmienWielkoscKapitalizuj", "", "ChangeCase 3 0", "="},
    {"actZmienWielkoscZamien", "", "ChangeCase 5 0", "="},
    {"actZmienWielkoscAuto", "Shift+F3", "ChangeCase 0 1", "="},
    {"actZaznaczZdanie", "", "SelectSentence", "="},
    {"actRozszerzZaznaczenie", "", "ExtendSelection", "="},
    {"actSzukaj", "Ctrl+F", "ShowFindDialog", nullptr},
    {"actZamien", "Ctrl+H", "ShowReplaceDialog", nullptr},
    {"mniEdycjaUsunPrzeklad", "", "ClearTranslation", nullptr},
    // tools
    {"actTlumacz", "F12", "SetSentenceView 0;run", "~"},
    {"actTlumaczOdKursora", "", "SetSentenceView 0;run", nullptr},
    {"actTlumaczDoKursora", "", "SetSentenceView 0;run", nullptr},
    {"actTlumaczBiezaceZdanie", "", "SelectSentence;SetSentenceView 0;run", nullptr},
    {"actTlumaczZaznaczenie", "", "SetSentenceView 0;run", nullptr},
    {"actTlumaczPoAkapicie", "", "SetSentenceView 0;run", nullptr},
    {"actTlumaczPoZdaniu", "", "SetSentenceView 0;run", nullptr},
    {"actPonowniePrzetlumacz", "", nullptr, nullptr},
    {"actDodajZdanieDoArchiwum", "", nullptr, nullptr},
    {"mniTlumaczSchowekDolacz", "", "ask:136", "~"},
    {"mniTlumaczSchowekNowy", "", "ask:136", "~"},
    {"mniNarzedziaSlownikWOknieZLewej", "", "SetDictionaryPane 1", "="},
    {"mniNarzedziaSlownikWOknieZPrawej", "", "SetDictionaryPane 2", "="},
    {"mniNarzedziaSlownikWOknieBrak", "", "SetDictionaryPane 0", "="},
    {"mniAutokorektaWOknie", "", "SetWindowCorrection 1", "="},
    {"actSledzZdania", "", "SetFollowSentences 1", "="},
    {"actSledzSlowa", "", "SetFollowWords 0", "="},
    {"actZdania", "", "SetSentenceView 1", nullptr},
    {"actNarzedziaPodpowiedziWDymkach", "", "setting:OdmianaWHincie", "="},
    {"mniNarzedziaSprawdzPisownie", "F7", "SetSentenceView 0;CheckSpelling", nullptr},
    {"actPisowniaOpcje", "", "modal:frmPisowniaOpcje", "="},
    // The export belongs to the desktop integration, which has tests of
    // its own.
    {"mniNarzedziaImportuj", "", "setting:ClipboardImport", "="},
    {"actWordEksport", "", "~", nullptr},
    {"mniNarzedziaUsunZnaki", "", "ask:109", nullptr},
    // dictionaries
    {"actSlownik", "F11", "shown:frmSlownikZew", "="},
    {"actDodaj", "F10", "shown:frmSU", "="},
    {"actSlownikiUzytkownika", "", "modal:frmSlownikiUzytkownika", "="},
    {"actArchiwumZdan", "F9", "shown:frmArchiwumZdan", "="},
    {"actArchiwumZdanDodaj", "", "OpenArchiveAddDialog", "="},
    {"actSlowaNietlumaczone", "", "shown:frmSlowaNietlumaczone", "="},
    {"actSlownikiArchiwizacjaZapis", "", "modal:frmSlownikiArchiwizacja", "="},
    {"actSlownikiArchiwizacjaOdczyt", "", "modal:opdOtworz", "="},
    // options
    {"mniOpcjeTrybPracy", "Ctrl+F1", "ClearHints;modal:frmOpcjeTrans", "="},
    {"mniOpcjeTekst", "Ctrl+F2", "ClearHints;modal:frmOpcjeTrans", "="},
    {"mniOpcjeInne", "Ctrl+F3", "ClearHints;modal:frmOpcjeTrans", "="},
    {"mniOpcjePreferencje", "Ctrl+F4", "ClearHints;modal:frmOpcjeTrans", "="},
    {"mniOpcjeKlawiatura", "Ctrl+F5", "ClearHints;modal:frmOpcjeTrans", "="},
    {"mniOpcjeGramatykaPl", "Ctrl+F7", "ClearHints;modal:frmOpcjeTrans", "="},
    {"mniOpcjeGramatykaEs", "Ctrl+F6", "ClearHints;modal:frmOpcjeTrans", "="},
    {"mniOpcjeHotKey", "Ctrl+F8", "ClearHints;modal:frmOpcjeTrans", "="},
    {"actKonwersjaPodczasTlumaczenia", "", "~", "~"},
    {"actCzcionkaInterfejsu", "", "modal:QFontDialog", "="},
    {"actWidok", "", "SetHorizontalView 0", "="},
    {"mniOpcjePaskiStanu", "", "ApplyOptions;setting:PaskiStanu", "="},
    {"mniOpcjePasekNarz", "", "setting:PasekNarzedziowy", "="},
    {"mniOpcjePasekStanuProgramu", "", "setting:PasekStanuProgramu", "="},
    {"mniOpcjeZapiszPref", "", "", "="},
    // format
    {"actCzcionka", "Ctrl+D", "GetEditFont;modal:QFontDialog", nullptr},
    {"mniFormatPasek", "", "setting:PasekFormatowania", "="},
    {"mniFormatOdrebne", "", "setting:OdrebnyFormat", "="},
    {"mniFormatUstawieniaStand", "", "ApplyStandardFormat", "="},
    {"actCzcionkaEdycji", "", "modal:QFontDialog", "="},
    // help
    {"actPomoc", "", "help", "="},
    {"mniPomocOdmieniacz", "", "shown:frmOdmieniacz", "="},
    {"mniKonwerterJedn", "", "~", "~"},
    {"actSprawdzAktualizacje", "", "~", "~"},
    {"mniPomocInformacje", "", "modal:frmInfo", "="},
};

// The settings the commands toggle.
struct TSettingProbe {
    // Serves both as the word after "setting:" in the table and as the key under which Trace keeps
    // the old value.
    const char* Name;
    // A pointer to member, so that one loop can read every listed setting with Settings().*Field
    // before and after a command.
    TRelaxed<bool> TTransUstawienia::*Field;
};
// A toggled setting shows up in a trace only if it is listed here. Trace reports that the value
// changed, not which way, so a command that switches on when idle and off during the run matches
// the same text both times.
const TSettingProbe SettingProbes[] = {
    {"OdmianaWHincie", &TTransUstawienia::OdmianaWHincie},
    {"PaskiStanu", &TTransUstawienia::PaskiStanu},
    {"PasekNarzedziowy", &TTransUstawienia::PasekNarzedziowy},
    {"PasekStanuProgramu", &TTransUstawienia::PasekStanuProgramu},
    {"PasekFormatowania", &TTransUstawienia::PasekFormatowania},
    {"OdrebnyFormat", &TTransUstawienia::OdrebnyFormat},
    {"ClipboardImport", &TTransUstawienia::ClipboardImport},
};

// "ask:N" as the question's text.
std::string Expected(const char* calls) {
    // Splitting comes before the texts are put in, so a semicolon inside an interface text cannot
    // break an entry apart. Empty parts are skipped, which turns an empty expectation into the
    // empty string Trace returns for no action.
    QStringList parts = QString::fromLatin1(calls).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // For "ask:112" the first four characters are cut off, 112 is looked up, and the entry becomes
    // "ask:" followed by that text. Entries such as "modal:frmInfo" pass unchanged.
    for (QString& part : parts)
        if (part.startsWith(QLatin1String("ask:"))) part = QStringLiteral("ask:") + UiTextQ(part.mid(4).toInt());
    return parts.join(QLatin1Char(';')).toStdString();
}

class CommandWindowTest : public TRunWindowFixture {
  protected:
    void SetUp() override {
        // Must come before the base set-up, so that the window's first tab already holds a
        // recording frame. Trace casts CurrentFrame to that type without a check, and a plain
        // frame there would be undefined behaviour.
        SetTabFrameMaker([](QWidget* sheet) { return new TRecordingFrame(sheet); });
        TRunWindowFixture::SetUp();
        dictionary = std::make_unique<TfrmSlownikZew>();
        SetFramesDictionaryWindow(dictionary.get());
        // An empty printer list makes the two printing commands end in question 106 on every
        // machine, whatever printers are installed there.
        dmTrans().PrinterNames = [] { return QStringList(); };
        SetHelpMessageHandler([](const QString&) { Note(0, QStringLiteral("help")); });
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mail, "open");
        // The clipboard outlives a single test, and the rows that translate it expect question
        // 136, which a text left there could change.
        QApplication::clipboard()->clear();
    }
    // The base part is torn down while the dictionary window still exists, because the frames hold
    // a pointer to it. The shared pointer is then cleared before the window is deleted, so it
    // never points at freed memory.
    void TearDown() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        SetHelpMessageHandler(nullptr);
        dmTrans().PrinterNames = nullptr;
        TRunWindowFixture::TearDown();
        SetFramesDictionaryWindow(nullptr);
        dictionary.reset();
        SetTabFrameMaker(nullptr);
    }

    // Runs the act and tells what it did: the frame's operations, the
    // modal windows that came up (closed at once), the windows it showed
    // (hidden again), the settings it toggled, a change of the tab count
    // and a run it started (waited for).
    std::string Trace(const std::function<void()>& act, bool waitForRun) {
        // Record points at this local list, so it has to be reset before the function returns; a
        // later note would otherwise write into a dead object.
        QStringList calls;
        Record = &calls;
        // Read before the act, since closing the tab may delete this frame and put another in its
        // place. Calls of the replacement carry a new number and are left out.
        Traced = static_cast<TRecordingFrame*>(main->CurrentFrame)->Number;
        const int tabs = main->Tabs.Count();
        // The map compares the keys as pointers, not as text. That works because both loops take
        // the names from the same table entries.
        std::map<const char*, bool> before;
        for (const TSettingProbe& probe : SettingProbes) before[probe.Name] = Settings().*probe.Field;
        // Windows already open are remembered, so that only those the command brings up are
        // reported and hidden.
        QList<QWidget*> visible;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) visible << window;
        // A question is recorded by its text, any other dialog by its object name, or by its class
        // name when it has none, which gives entries like modal:QFontDialog. The zero-width spaces
        // are taken out of the label so that it can equal the plain interface text.
        const auto close = [&calls](QWidget* modal) {
            if (auto* box = qobject_cast<TfrmPytanie*>(modal))
                calls << QStringLiteral("ask:") + box->lblPytanie->text().remove(QChar(0x200B));
            else
                calls << QStringLiteral("modal:") +
                             (modal->objectName().isEmpty() ? QString::fromLatin1(modal->metaObject()->className())
                                                            : modal->objectName());
            TModalScript::Close(modal);
        };
        bool ran = false;
        {
            // Up to three dialogs in a row are noted and closed. Fewer may come, and Trace does
            // not check how many handlers were used.
            TModalScript script({close, close, close});
            act();
            // Has to be read before the wait, as the window is no longer busy once the run has
            // ended.
            ran = main->Busy;
            // Skipped for commands traced from within a pause: the run is held by that very code,
            // so waiting for its end there could not succeed.
            if (waitForRun) WaitRunEnd();
            // Lets queued events through while the script is still in force, so a dialog that
            // opens a little late is closed and recorded too.
            PumpFor(5);
        }
        Record = nullptr;
        // During a held run the window is busy for every command, so Busy alone proves nothing
        // there; the second condition keeps "run" out of those traces.
        if (ran && waitForRun) calls << QStringLiteral("run");
        if (main->Tabs.Count() != tabs) calls << QStringLiteral("tabs:%1").arg(main->Tabs.Count());
        for (const TSettingProbe& probe : SettingProbes)
            if (before[probe.Name] != Settings().*probe.Field) calls << QStringLiteral("setting:") + probe.Name;
        // Menus are top-level windows as well and would show up as noise, hence the exclusion.
        // Hiding each window gives the next command a fresh start; left open, the same window
        // would count as already visible and go unreported.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && !visible.contains(window) && !qobject_cast<QMenu*>(window)) {
                calls << QStringLiteral("shown:") + window->objectName();
                window->hide();
            }
        return calls.join(QLatin1Char(';')).toStdString();
    }

    // A member, so the object registered as mail handler lives until TearDown has removed the
    // registration.
    TMailCatcher mail;
    std::unique_ptr<TfrmSlownikZew> dictionary;
};

TEST_F(CommandWindowTest, EveryCommandMakesItsCallWithItsShortcutAndIsEnabledAsTheRunAllows) {
    // Commands that pause between sentences or paragraphs are told to go on at once; without this
    // the wait in Trace would stay on a paused run.
    env->Dialogs.OnPause = [](TTranslatorThread& run) { run.RequestContinue(); };
    for (const TCommandRow& row : CommandRows) {
        SCOPED_TRACE(row.Name);
        QAction* action = main->Action(row.Name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(row.Keys)));
        // The selection makes the selection's translation possible.
        main->CurrentFrame->redTop->setPlainText(QStringLiteral("El perro come."));
        // Text, selection and active pane are set up afresh for each row, because cutting,
        // clearing or translating in an earlier row really changes them.
        QTextCursor all(main->CurrentFrame->redTop->document());
        all.select(QTextCursor::Document);
        main->CurrentFrame->redTop->setTextCursor(all);
        main->CurrentFrame->UpdateSelectionState();
        // Setting the text counts as a modification. Cleared here, it brings no question about
        // unsaved text, and the closing rows yield just "CloseAll;tabs:1".
        main->CurrentFrame->Panes[0].Modified = false;
        main->CurrentFrame->SetActivePane(0);
        // The shortcut has been checked by now; for these rows neither the enabled state nor the
        // effect is.
        if (row.Idle && QLatin1String(row.Idle) == QLatin1String("~")) continue;
        EXPECT_EQ(action->isEnabled(), row.Idle != nullptr);
        if (!row.Idle) continue;
        EXPECT_EQ(Trace([action] { action->trigger(); }, true), Expected(row.Idle));
    }

    // During a run (held in a pause after its first sentence).
    main->CurrentFrame->redTop->setPlainText(QStringLiteral("El perro come.\nEl gato come."));
    // Leaves only this run's calls in the list, which is printed if the pause is never reached.
    env->Dialogs.Calls.clear();
    // Keeps the table from being walked again should the handler be called for another pause.
    bool paused = false;
    // Replaces the handler that went on at once. This one does not ask to continue, so the run
    // stays held while the rows are tried, until the translate command at the end stops it.
    env->Dialogs.OnPause = [&](TTranslatorThread&) {
        if (paused) return;
        paused = true;
        ASSERT_TRUE(main->Busy);
        for (const TCommandRow& row : CommandRows) {
            SCOPED_TRACE(row.Name);
            QAction* action = main->Action(row.Name);
            // Triggering a disabled action does nothing in Qt; the empty trace confirms that no
            // other path carries the command out.
            if (!row.Busy) {
                EXPECT_FALSE(action->isEnabled());
                EXPECT_EQ(Trace([action] { action->trigger(); }, false), "");
                continue;
            }
            // Includes actTlumacz, which would stop the run and spoil all the rows after it; it is
            // triggered last, on purpose, below.
            if (QLatin1String(row.Busy) == QLatin1String("~")) continue;
            EXPECT_TRUE(action->isEnabled());
            const char* expected = QLatin1String(row.Busy) == QLatin1String("=") ? row.Idle : row.Busy;
            EXPECT_EQ(Trace([action] { action->trigger(); }, false), Expected(expected));
            // Checked after each row, as the later ones mean nothing without a run. Closing the
            // question of text 112 counts as a refusal, so even the tab-closing commands leave the
            // run going.
            ASSERT_TRUE(main->Busy);
        }
        // On another tab the file commands left enabled act as when idle.
        const int runTab = main->pgcTrans->currentIndex();
        // The new tab becomes the current one, and so its frame becomes the traced one; the two
        // commands below had empty traces on the run's own tab.
        main->AddTab();
        ASSERT_NE(main->pgcTrans->currentIndex(), runTab);
        for (const char* name : {"actOtworzTlumaczenie", "actWorkplaceOpen"}) {
            SCOPED_TRACE(name);
            QAction* action = main->Action(name);
            EXPECT_TRUE(action->isEnabled());
            EXPECT_EQ(Trace([action] { action->trigger(); }, false),
                      QLatin1String(name) == QLatin1String("actWorkplaceOpen") ? "OpenWorkspace"
                                                                               : "OpenTranslationFile");
        }
        // Goes back to the tab of the run, whose lower pane is read through CurrentFrame once the
        // run has ended.
        main->pgcTrans->setCurrentIndex(runTab);
        ASSERT_TRUE(main->Busy);
        ASSERT_NE(main->Menu("mniTlumaczSchowek"), nullptr);
        EXPECT_FALSE(main->Menu("mniTlumaczSchowek")->menuAction()->isEnabled());
        Settings().KomunikatKoniecTlumaczenia = false;
        // The translate command is then the stop command.
        EXPECT_TRUE(main->Action("actTlumacz")->isEnabled());
        main->Action("actTlumacz")->trigger();
    };
    // Chosen because it pauses after a sentence: with two sentences in the text, the pause comes
    // while there is still work left.
    main->Action("actTlumaczPoZdaniu")->trigger();
    WaitRunEnd(20000);
    EXPECT_TRUE(paused) << ::testing::PrintToString(env->Dialogs.Calls);
    EXPECT_FALSE(main->Busy);
    // Only the first of the two sentences is there, which shows that the stop took effect before
    // "El gato come." was added.
    EXPECT_EQ(EditTextW(main->CurrentFrame->redBottom), QStringLiteral("Ten pies je."));

    // The exit closes the window.
    main->Action("mniPlikZakoncz")->trigger();
    EXPECT_FALSE(main->isVisible());
}


// One window goes through all the steps in turn, so a step that changes shared state, such as the
// mail handler or the help files, puts it back before the next one.
TEST_F(CommandWindowTest, MenusPairBoxOptionsButtonAndAutosaveTicks) {
    // Turns a menu into one line of object names with a dash for each separator, so a moved,
    // missing or extra item shows in a single comparison.
    const auto names = [](const QMenu* menu) {
        QStringList list;
        for (const QAction* action : menu->actions())
            list << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
        return list.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(names(main->pmnMain),
              "pmiZmien actPonowniePrzetlumacz actDodajZdanieDoArchiwum - actTlumacz actTlumaczBiezaceZdanie "
              "actTlumaczZaznaczenie - actSlownik actCzcionka - actWytnij actKopiuj actWklej actCofnij - "
              "actZaznaczZdanie actRozszerzZaznaczenie - actSzukaj actZamien - actWordEksport pmiWiki - actPomoc");
    EXPECT_EQ(names(main->pmnPage), "actNowy actZamknijZakladke");
    // The frame's changes show only when it has put some in.
    QMetaObject::invokeMethod(main->pmnMain, "aboutToShow");
    // The signal is sent by name, which runs the menu's preparation without opening a popup that
    // would wait for input.
    EXPECT_FALSE(main->pmiZmien->isVisible());
    main->pmiZmien->menu()->addAction(QStringLiteral("kot"));
    // Visibility is worked out only when the menu is about to show, so the signal is needed again
    // after the item has been added.
    QMetaObject::invokeMethod(main->pmnMain, "aboutToShow");
    EXPECT_TRUE(main->pmiZmien->isVisible());
    // The frame is handed the window's own menu items to fill, so the two must be the same
    // objects, not copies.
    EXPECT_EQ(main->CurrentFrame->OwnerChangeItem, main->pmiZmien);
    EXPECT_EQ(main->CurrentFrame->OwnerEncyclopediaItem, main->pmiWiki);
    // Offered only where the product has the feature or the program (set
    // after the settings are loaded).
    main->ApplySettings();
    EXPECT_FALSE(main->Action("actKonwersjaPodczasTlumaczenia")->isVisible());
    EXPECT_FALSE(main->Action("mniKonwerterJedn")->isVisible());
    EXPECT_TRUE(main->Action("mniPomocOdmieniacz")->isVisible());
    // Depends on the installation under test, so it is compared with the setting's own answer and
    // not with a fixed value.
    EXPECT_EQ(main->Action("actSprawdzAktualizacje")->isVisible(), Settings().UpdaterPresent());
    EXPECT_TRUE(main->Action("mniOpcjeGramatykaPl")->isVisible());
    EXPECT_TRUE(main->Action("mniOpcjeGramatykaEs")->isVisible());
    EXPECT_FALSE(main->Action("mniOpcjeGramatykaEn")->isVisible());
    // Ctrl+F6 belongs to every foreign grammar item; only the product's is
    // offered, so the key is not ambiguous.
    main->activateWindow();
    // A shortcut fires only in the active window, and the key is sent to this pane, so focus has
    // to settle before the click.
    main->CurrentFrame->redTop->setFocus();
    PumpFor(5);
    EXPECT_EQ(Trace([&] { QTest::keyClick(main->CurrentFrame->redTop, Qt::Key_F6, Qt::ControlModifier); }, false),
              "ClearHints;modal:frmOpcjeTrans");

    // The help files of the settings come after the first help item.
    Settings().HelpFiles().Add({"/nowhere/gramatyka.html", THelpFileKind::Grammar, LangSpanish, 0, 0, u"&Gramatyka"});
    // The help menu takes over the list of files only when the settings are applied; adding the
    // entry is not enough.
    main->ApplySettings();
    const QList<QAction*> help = main->Menu("mniPomoc")->actions();
    ASSERT_GE(help.size(), 3);
    EXPECT_EQ(help[0], main->Action("actPomoc"));
    EXPECT_EQ(help[1]->text(), QStringLiteral("&Gramatyka"));
    EXPECT_EQ(Trace([&] { help[1]->trigger(); }, false), "help");
    Settings().HelpFiles().Clear();

    // A translated sentence selected: it can go into the archive.
    main->CurrentFrame->CanRetranslate = true;
    // The flag was set by hand in place of a real translation. This call is how a frame tells the
    // window of a changed selection, and the window then enables the archive command.
    main->FrameSelectionChanged(main->CurrentFrame);
    ASSERT_TRUE(main->Action("actDodajZdanieDoArchiwum")->isEnabled());
    EXPECT_EQ(Trace([&] { main->Action("actDodajZdanieDoArchiwum")->trigger(); }, false), "AddSelectionToArchive");
    // Has the frame work out its selection state afresh, after the flag was forced for the step
    // above.
    main->CurrentFrame->UpdateSelectionState();

    // The pair box changes the pair and gives the source pane the focus.
    const int other = main->cmbLanguagePair->currentIndex() == 0 ? 1 : 0;
    // Emits the signal a user's choice would send, with the other index as its argument: 1 when
    // the box stands at 0, otherwise 0. At least two language pairs are therefore needed.
    EXPECT_EQ(Trace([&] { main->cmbLanguagePair->activated(other); }, false), "FocusPane 0");
    EXPECT_EQ(main->CurrentFrame->Direction, Settings().Pairs().GetItem(other)->Pair);
    // The options button opens the dialog on the page it showed last.
    EXPECT_EQ(Trace([&] { main->btnOpcje->click(); }, false), "ClearHints;modal:frmOpcjeTrans");

    // With a printer: the print dialog, then the frame prints its pane.
    dmTrans().PrinterNames = [] { return QStringList{QStringLiteral("PDF")}; };
    {
        // Recorded by hand and not through Trace, whose handlers close every dialog: here the
        // print dialog has to be accepted for the printing to follow.
        QStringList calls;
        Record = &calls;
        Traced = static_cast<TRecordingFrame*>(main->CurrentFrame)->Number;
        TModalScript script({[&calls](QWidget* modal) {
            calls << QStringLiteral("modal");
            static_cast<QDialog*>(modal)->accept();
        }});
        main->Action("actDrukuj")->trigger();
        // The list is local to this block, so recording must stop before the block ends.
        Record = nullptr;
        // The order matters too: the dialog is answered before the frame is asked to print.
        EXPECT_EQ(calls.join(QLatin1Char(';')).toStdString(), "modal;PrintActivePane");
    }

    // A mail the desktop does not take: text 135. (A handler without the
    // named method is how the desktop refuses here.)
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mail, "refuse");
    EXPECT_EQ(Trace([&] { main->Action("actWyslijTlumaczenie")->trigger(); }, false), Expected("ask:135"));
    // Registers the working slot again under the same scheme, replacing the handler that could not
    // be called.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mail, "open");

    // The preferences are written at once.
    const std::string registry = qEnvironmentVariable("XDG_CONFIG_HOME").toStdString() +
                                 "/Talvik/Vertanix/user-registry.txt";
    // A file left from an earlier write would satisfy the check below, so it is removed first.
    std::filesystem::remove(registry);
    main->Action("mniOpcjeZapiszPref")->trigger();
    EXPECT_TRUE(std::filesystem::exists(registry));

    // Every tab saves on a tick of the autosave timer.
    main->AddTab();
    const auto* first = static_cast<TRecordingFrame*>(main->Tabs.Items(0).Frame);
    const auto* second = static_cast<TRecordingFrame*>(main->Tabs.Items(1).Frame);
    // Both tabs appear although Trace follows only the current frame, because AutoSave notes
    // itself with source 0. With frames numbered 7 and 8 the expected text is "AutoSave 7;AutoSave
    // 8", in tab order.
    EXPECT_EQ(Trace([&] { main->AutosaveTick(); }, false),
              QStringLiteral("AutoSave %1;AutoSave %2").arg(first->Number).arg(second->Number).toStdString());
}

// The commands whose logic lives in the window, on real frames.
class CommandLogicTest : public TRunWindowFixture {
  protected:
    // No frame maker is set here, so the tabs hold the ordinary frames and the commands change
    // real text, tabs and files.
    void SetUp() override {
        TRunWindowFixture::SetUp();
        dictionary = std::make_unique<TfrmSlownikZew>();
        SetFramesDictionaryWindow(dictionary.get());
    }
    void TearDown() override {
        // The same order as in the other fixture: the frames' side goes first, then the shared
        // pointer, and the dictionary window last.
        TRunWindowFixture::TearDown();
        SetFramesDictionaryWindow(nullptr);
        dictionary.reset();
    }
    std::unique_ptr<TfrmSlownikZew> dictionary;
};

TEST_F(CommandLogicTest, ClosingAllTabsStopsAtACancelledQuestion) {
    // Without this setting the unsaved tab might close without a question, and there would be
    // nothing to cancel.
    Settings().PytajCzyZapisac = true;
    // The window starts with one tab, so after the two additions there are three: an untouched
    // one, the one with unsaved text, and another untouched one.
    main->AddTab();
    main->CurrentFrame->redTop->setPlainText(QStringLiteral("sin guardar"));
    TfraTranslationWindow* modified = main->CurrentFrame;
    main->AddTab();
    TfraTranslationWindow* last = main->CurrentFrame;
    ASSERT_EQ(main->Tabs.Count(), 3);

    QStringList texts;
    {
        // The assertion inside the handler leaves only the handler, not the test; the checks after
        // the block catch a dialog that was not the expected question.
        TModalScript script({[&texts](QWidget* modal) {
            auto* box = qobject_cast<TfrmPytanie*>(modal);
            ASSERT_NE(box, nullptr);
            texts << box->lblPytanie->text();
            box->btnAnuluj->click();
        }});
        main->Action("actZamknijWszystkieZakladki")->trigger();
        EXPECT_EQ(script.Left(), 0);
    }
    // Untouched tabs close silently, so the only question belongs to the tab with unsaved text.
    EXPECT_EQ(texts.size(), 1);
    // Three tabs become two: the first is closed, the second is cancelled, and the third is kept
    // because closing stops there and does not move on to the remaining tabs.
    ASSERT_EQ(main->Tabs.Count(), 2);
    EXPECT_EQ(main->Tabs.Items(0).Frame, modified);
    EXPECT_EQ(main->Tabs.Items(1).Frame, last);
    EXPECT_EQ(main->CurrentFrame, modified);
    EXPECT_EQ(EditTextW(modified->redTop), QStringLiteral("sin guardar"));

    // Without the question every tab goes and one new tab is left.
    modified->Panes[0].Modified = false;
    // These pointers turn null when their objects are deleted, so the check below proves that the
    // frames were destroyed and not just taken out of the tab bar.
    const QPointer<TfraTranslationWindow> gone1(modified), gone2(last);
    main->Action("actZamknijWszystkieZakladki")->trigger();
    // The window is not left without a tab: both old frames are gone and a new one has taken their
    // place.
    ASSERT_EQ(main->Tabs.Count(), 1);
    EXPECT_TRUE(gone1.isNull());
    EXPECT_TRUE(gone2.isNull());
}

TEST_F(CommandLogicTest, RecentFilesOpenTheirFilesAndAMissingOneIsRemoved) {
    const std::string folder = QDir::currentPath().toStdString();
    const std::string present = folder + "/cuento.txt";
    const std::string missing = folder + "/perdido.txt";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the command opens the file.
    std::ofstream(present) << "Erase una vez.";
    Settings().RecentFiles.clear();
    // The newest entry comes first: added second, cuento.txt gets position 1 and pushes the
    // missing file to position 2.
    Settings().AddRecentFile(missing);
    Settings().AddRecentFile(present);
    // The menu follows the list straight away, with no call here to apply the settings.
    ASSERT_TRUE(main->mniPlikN[0]->isVisible());
    EXPECT_EQ(main->mniPlikN[0]->text(), QStringLiteral("&1 cuento.txt"));
    EXPECT_EQ(main->mniPlikN[1]->text(), QStringLiteral("&2 perdido.txt"));
    EXPECT_FALSE(main->mniPlikN[2]->isVisible());

    QStringList opened; // a plain-text file may bring the question of its conversion
    {
        TModalScript script({TModalScript::Answer(opened, true)});
        main->mniPlikN[0]->trigger();
    }
    EXPECT_EQ(EditTextW(main->CurrentFrame->redTop), QStringLiteral("Erase una vez."));
    EXPECT_EQ(main->CurrentFrame->Panes[0].FileName, QString::fromStdString(present));

    QStringList texts;
    {
        TModalScript script({TModalScript::Answer(texts, true)});
        // The file was never created, so opening it fails and the window puts a question, which is
        // answered with yes.
        main->mniPlikN[1]->trigger();
    }
    ASSERT_EQ(texts.size(), 1);
    // The text carries a placeholder for the file name, so only the part before the first percent
    // sign can be compared.
    EXPECT_TRUE(texts[0].startsWith(UiTextQ(104).section(QLatin1Char('%'), 0, 0))) << texts[0].toStdString();
    ASSERT_EQ(Settings().RecentFiles.size(), 1u);
    // Only the missing entry is dropped; the other one keeps its place at the front.
    EXPECT_EQ(Settings().RecentFiles[0], present);
    EXPECT_FALSE(main->mniPlikN[1]->isVisible());
}

TEST_F(CommandLogicTest, EditCommandsActOnTheFocusedEditAndThePasteTrimsForTheDictionarySearch) {
    struct TRow {
        const char* Command;
        const char* Clipboard;
        const char* Text;     // after the command; the edit holds "uno dos" with "dos" selected
        const char* Copied;   // the clipboard after it
    };
    // Copy and cut start with an empty clipboard, so "dos" can only have come from the command.
    // For actWyczysc it holds "x" beforehand, and the unchanged "x" shows that clearing does not
    // go through the clipboard.
    const TRow rows[] = {
        {"actKopiuj", "", "uno dos", "dos"},  {"actKopiuj2", "", "uno dos", "dos"},
        {"actWytnij", "", "uno ", "dos"},     {"actWyczysc", "x", "uno ", "x"},
        {"actWklej", "tres", "uno tres", "tres"}, {"actWklej2", "tres", "uno tres", "tres"},
    };
    QTextEdit* pane = main->CurrentFrame->redTop;
    main->activateWindow();
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Command);
        pane->setPlainText(QStringLiteral("uno dos"));
        QTextCursor cursor = pane->textCursor();
        // "uno " takes positions 0 to 3, so 4 to 7 selects exactly "dos".
        cursor.setPosition(4);
        cursor.setPosition(7, QTextCursor::KeepAnchor);
        pane->setTextCursor(cursor);
        pane->setFocus();
        PumpFor(5);
        // The edit commands work on whichever control has the focus; without it the failures below
        // would mislead.
        ASSERT_EQ(QApplication::focusWidget(), pane);
        QApplication::clipboard()->setText(QString::fromUtf8(row.Clipboard));
        main->Action(row.Command)->trigger();
        EXPECT_EQ(EditTextW(pane), QString::fromUtf8(row.Text));
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(row.Copied));
    }
    // Builds on the last row of the loop, whose paste left "uno tres" in the pane.
    main->Action("actZaznaczWszystko")->trigger();
    EXPECT_EQ(pane->textCursor().selectedText(), QStringLiteral("uno tres"));
    // The paste is the latest change, as selecting is not an edit, so one undo brings back the
    // text it replaced.
    main->Action("actCofnij")->trigger();
    EXPECT_EQ(EditTextW(pane), QStringLiteral("uno dos"));

    // The dictionary window's search box takes the clipboard trimmed, and
    // the clipboard keeps it so.
    dictionary->show();
    dictionary->activateWindow();
    dictionary->edtSzukajZew->clear();
    dictionary->edtSzukajZew->setFocus();
    PumpFor(5);
    ASSERT_EQ(QApplication::focusWidget(), dictionary->edtSzukajZew);
    QApplication::clipboard()->setText(QStringLiteral(" gato "));
    // The action belongs to the main window but acts on the focused control in another one, which
    // is the case being tried.
    main->Action("actWklej")->trigger();
    EXPECT_EQ(dictionary->edtSzukajZew->text(), QStringLiteral("gato"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("gato"));
    // Anywhere else the blanks stay.
    main->activateWindow();
    // Emptied first, so that the pane holds nothing but the pasted text, both blanks included.
    pane->clear();
    pane->setFocus();
    PumpFor(5);
    QApplication::clipboard()->setText(QStringLiteral(" gato "));
    main->Action("actWklej")->trigger();
    EXPECT_EQ(EditTextW(pane), QStringLiteral(" gato "));
    dictionary->hide();
}

TEST_F(CommandLogicTest, TheDictionaryCommandLooksUpTheSelectionInTheActivePanesLanguage) {
    TfraTranslationWindow& frame = *main->CurrentFrame;
    frame.redTop->setPlainText(QStringLiteral("El  gato  come."));
    QTextCursor cursor = frame.redTop->textCursor();
    // With the doubled spaces the word stands at positions 4 to 7. Selecting from 3 to 9 takes one
    // blank on each side, so the search box shows "gato" only if the command trims the selection.
    cursor.setPosition(3);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    frame.redTop->setTextCursor(cursor);
    frame.SetActivePane(0);
    // Visible but minimised: the command has to restore the window, as showing it alone would not
    // be enough.
    dictionary->showMinimized();
    main->Action("actSlownik")->trigger();
    EXPECT_TRUE(dictionary->isVisible());
    EXPECT_FALSE(dictionary->isMinimized());
    EXPECT_EQ(dictionary->edtSzukajZew->text(), QStringLiteral("gato"));
    // Pane 0 holds the Spanish source, so the lookup goes from Spanish to Polish.
    EXPECT_EQ(dictionary->Direction, LanguagesToDirection(LangSpanish, LangPolish));
    dictionary->hide();
}

TEST_F(CommandLogicTest, TheWorkingModeButtonAlternatesAndTheModeMenuChecksItsItem) {
    // Starts from a given mode, presses the button three times and lists the mode after each
    // press; the third press shows that it swaps back and forth and does not walk on through the
    // list.
    const auto presses = [this](int from) {
        Settings().SetTranslationMode(from);
        QStringList modes;
        for (int i = 0; i < 3; ++i) {
            main->btnTrybPracy->click();
            modes << QString::number(Settings().TrybPracy);
        }
        return modes.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(presses(0), "3 0 3");
    EXPECT_EQ(presses(5), "6 5 6");
    // Mode 4 lies outside the two pairs tried above, 0 with 3 and 5 with 6; from there a press
    // leads to mode 0.
    Settings().SetTranslationMode(4);
    main->btnTrybPracy->click();
    EXPECT_EQ(Settings().TrybPracy, 0);

    // An item of the drop-down: its mode, its check, and the options
    // dialog's working-mode group at the same position.
    const QList<QAction*> items = main->pmnTrybPracy->actions();
    ASSERT_GE(items.size(), 2);
    items[1]->trigger();
    // The menu items follow the order of the mode list, so position 1 in the menu is position 1
    // there; the mode's Id need not equal its position.
    EXPECT_EQ(Settings().TrybPracy, Settings().TranslationModes()[1].Id);
    EXPECT_TRUE(items[1]->isChecked());
    EXPECT_FALSE(items[0]->isChecked());
    // The dialog is looked up among the top-level widgets, hidden ones included, since choosing a
    // mode does not show it.
    TfrmOpcjeTrans* options = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<TfrmOpcjeTrans*>(window)) options = found;
    ASSERT_NE(options, nullptr);
    ASSERT_GE(options->ModeButtons.size(), 2u);
    EXPECT_TRUE(options->ModeButtons[1]->isChecked());
    // The settings are shared by the whole process, so the mode is put back for the tests that
    // follow.
    Settings().SetTranslationMode(0);
}

} // namespace

#include "MainCommandsTest.moc"
