// The translator window's ties to the desktop: the automatic import of text
// copied in other programs, the global hot key, files dropped on the window,
// the export of a translation to the word processor, help, the activation
// of the program and the events of the whole application that the current
// tab sees first.
#include "main_window/untMainIntegracja.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QTemporaryFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/untOpcjeWspolne.h"
#include "dictionary_window/untSlownikZew.h"
#include "foundation/qt/RtfWriter.h"
#include "foundation/qt/untDesktop.h"
#include "foundation/qt/untHelp.h"
#include "foundation/qt/untTextConverters.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untCodePages.h"
#include "foundation/untQXRConsts.h"
#include "lookup/untFrequencyAnalysis.h"
#include "main_window/untMain.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untSettingsPlatformQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untDictionaryPane.h"
#include "translator_window/untTranslationWindow.h"

namespace {

TWordProcessorLauncher& Launcher() {
    static TWordProcessorLauncher launcher;
    return launcher;
}

bool StartWordProcessor(const QString& rtfFile) {
    if (Launcher()) return Launcher()(rtfFile);
    const QString writer = LibreOfficeProgram();
    if (!writer.isEmpty()) return QProcess::startDetached(writer, WriterArguments(rtfFile));
    return ShellOpen(rtfFile);
}

// Every event of the application passes the translator window first, as the
// application-events component of the program sees every message.
class TAppEvents : public QObject {
  public:
    explicit TAppEvents(TfrmMain& main) : main_(main) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return main_.AppEventsMessage(watched, event);
    }

  private:
    TfrmMain& main_;
};

// The local files of a drag, in the order given; addresses of anything else
// are left out.
QStringList LocalFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty()) files.append(url.toLocalFile());
    return files;
}

void ShowRestored(QWidget* window) {
    if (!window) return;
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

bool ApplicationActive() {
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

} // namespace

void SetWordProcessorLauncher(TWordProcessorLauncher launcher) {
    Launcher() = std::move(launcher);
}

QStringList WriterArguments(const QString& rtfFile) {
    return {QStringLiteral("--writer"), rtfFile};
}

void TfrmMain::BuildDesktopIntegration() {
    appEvents_ = std::make_unique<TAppEvents>(*this);
    qApp->installEventFilter(appEvents_.get());

    connect(Action("mniNarzedziaImportuj"), &QAction::triggered, this, [this] { mniNarzedziaImportujClick(); });
    connect(Action("actWordEksport"), &QAction::triggered, this, [this] { actWordEksportExecute(); });

    if (auto* platform = dynamic_cast<TQtSettingsPlatform*>(&SettingsPlatform()))
        connect(&platform->HotKeys(), &THotKeyBackend::Activated, this, [this](int id) {
            if (id == TTransUstawienia::HotKeyId) HotKeyPressed();
        });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) AppEventsActivate();
    });
}

// ---- clipboard import

void TfrmMain::mniNarzedziaImportujClick() {
    TTransUstawienia& s = Settings();
    s.ClipboardImport = !s.ClipboardImport;
    UpdateImportCaption();
    disconnect(clipboardWatch_);
    if (s.ClipboardImport)
        clipboardWatch_ =
            connect(QApplication::clipboard(), &QClipboard::changed, this, [this](QClipboard::Mode mode) {
                if (mode == QClipboard::Clipboard) DrawClip();
            });
}

void TfrmMain::DrawClip() {
    if (!Settings().ClipboardImport || closing_) return;
    if (ApplicationActive() || Busy || InCommand) return;
    const QClipboard* clipboard = QApplication::clipboard();
    // A copy made by this program itself is never taken in, whichever of its
    // windows was in front.
    if (clipboard->ownsClipboard()) return;
    const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
    if (!CurrentFrame || !data || !data->hasText() || data->text().isEmpty()) return;
    QTextEdit* source = CurrentFrame->redTop;
    QTextCursor cursor = source->textCursor();
    cursor.setPosition(cursor.selectionStart());
    source->setTextCursor(cursor);
    source->paste();
    if (Settings().TlumaczPoImporcie) {
        ShowRestored(this);
        Action("actTlumacz")->trigger();
    }
}

// ---- hot key

void TfrmMain::HotKeyPressed() {
    // The hot-key box of an options dialog shows the key instead: the key
    // never reaches it while the program holds it.
    if (ApplicationActive())
        if (auto* box = qobject_cast<THotKeyEdit*>(QApplication::focusWidget()))
            for (QObject* up = box->parent(); up; up = up->parent())
                if (auto* group = qobject_cast<THotKeyGroup*>(up)) {
                    group->ShowStoredHotKey();
                    return;
                }
    TTransUstawienia& s = Settings();
    if (!s.HotKeyWlaczony) return;
    QString text;
    GrabForeignSelection(text);
    text = text.trimmed();
    if (text.isEmpty()) return;
    const bool dictionaryMode = AppMode() == AppModeExtDict;
    if (!dictionaryMode && !s.HotKeySlownik && !(s.HotKeyTlumacz && !Busy)) return;
    TfrmSlownikZew* dictionary = FramesDictionaryWindow();
    if (s.HotKeyAktywujOkno) ShowRestored(dictionaryMode ? static_cast<QWidget*>(dictionary) : this);
    if (dictionaryMode || s.HotKeySlownik) {
        if (!dictionary) return;
        ShowRestored(dictionary);
        ShowWordInDictionary(text, dictionary->SourceLanguage, s.GetInputFormat());
        return;
    }
    if (!CurrentFrame) return;
    if (s.HotKeyTlumaczWyczysc && CurrentFrame->CloseAll(false) < 0) return;
    QTextEdit* source = CurrentFrame->redTop;
    QTextCursor cursor = source->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    source->setTextCursor(cursor);
    if (s.HotKeyTlumaczOdRazu) Action("actTlumacz")->trigger();
}

void TfrmMain::ShowWordInDictionary(const QString& text, TLanguageId language, std::uint8_t inputFormat) {
    TfrmSlownikZew* dictionary = FramesDictionaryWindow();
    if (!dictionary) return;
    TDirectionId pair = dictionary->Direction;
    if (AppMode() != AppModeExtDict && CurrentFrame) {
        const TDirectionId own =
            LanguagesToDirection(CurrentFrame->ActiveLanguage, CurrentFrame->OtherLanguage);
        if (own != 0) pair = own;
    }
    // The text is read as the language it is looked up in: the code page of
    // another language would turn its own letters into "?".
    if (pair != 0) language = DirectionSource(pair);
    std::string word =
        ConvertTextForm(WideToAnsiLang(text.toStdU16String(), EditTextLang(language, inputFormat)), language,
                        inputFormat, RuFormCyrillic);
    const std::size_t blank = word.find(' ');
    if (blank != std::string::npos && pair != 0) {
        // The longest phrase the dictionaries know at the start, else the
        // first word.
        const TLanguageId source = DirectionSource(pair);
        const TLanguageId target = DirectionTarget(pair);
        Settings().LoadDictionarySet(source, target, false, false);
        TPodZestawSlownikow& sub = DictionarySets().SubSetOfPair(source, target, ClientKeyOtherWindows);
        const int length = LongestPhraseAt(sub.FormsView, sub.MainView, sub.UserView, word, true, source);
        word.resize(length > 0 ? static_cast<std::size_t>(length) : blank);
    }
    dictionary->ShowWord(word, pair);
}

// ---- dropped files

void TfrmMain::OpenDroppedFiles(const QStringList& files) {
    // Like a new tab from the menu, not while a run goes on.
    if (Busy || closing_) return;
    InCommand = true;
    for (const QString& file : files) {
        AddTab();
        if (CurrentFrame) CurrentFrame->OpenFileNamed(file);
    }
    InCommand = false;
}

// ---- export to the word processor

void TfrmMain::actWordEksportExecute() {
    if (!CurrentFrame || !CurrentFrame->ActiveEditor) return;
    const QTextEdit* editor = CurrentFrame->ActiveEditor;
    const QTextCursor selection = editor->textCursor();
    QByteArray rtf;
    if (selection.hasSelection()) {
        QTextDocument part;
        QTextCursor(&part).insertFragment(selection.selection());
        rtf = WriteRtf(part);
    } else {
        rtf = WriteRtf(*editor->document());
    }
    // The word processor reads the file after this call: it stays.
    QTemporaryFile file(QDir(QDir::tempPath()).filePath(QStringLiteral("vertana-XXXXXX.rtf")));
    file.setAutoRemove(false);
    bool started = file.open() && file.write(rtf) == rtf.size() && file.flush();
    file.close();
    if (started) started = StartWordProcessor(file.fileName());
    if (started) return;
    if (!file.fileName().isEmpty()) QFile::remove(file.fileName());
    InCommand = true;
    frmPytanie().Ask(this, UiTextQ(114), TfrmPytanie::KindMessage);
    InCommand = false;
}

// ---- help and activation

bool TfrmMain::AppEventsHelp(int command) {
    // Ctrl+F1 is a command of its own.
    if ((ModifierKeyState() & 4) != 0 || command == 13) return false;
    const TTransUstawienia& s = Settings();
    return OpenHelp(QString::fromStdString(s.MainHelpFile), 0, true, s.JezykInterfejsu) ==
           THelpResult::Opened;
}

void TfrmMain::AppEventsActivate() {
    TfrmSlownikZew* dictionary = FramesDictionaryWindow();
    if (!dictionary || QApplication::activeWindow() != dictionary) return;
    QLineEdit* box = dictionary->edtSzukajZew;
    if (!box || !box->isVisible() || !box->isEnabled()) return;
    box->setFocus();
    box->selectAll();
}

// ---- events of the whole application

bool TfrmMain::AppEventsMessage(QObject* watched, QEvent* event) {
    // The toolkit hands mouse and key events to the window first and then
    // to the widget: only the widget's turn counts.
    if (!watched->isWidgetType()) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (CurrentFrame && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            return CurrentFrame->HandleLeftClick(watched);
        return false;
    case QEvent::MouseButtonDblClick:
        if (!CurrentFrame || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        if (CurrentFrame->SledzZdania) return CurrentFrame->FollowSentenceAtCaret();
        if (CurrentFrame->SledzSlowa) return CurrentFrame->FollowWordAtCaret();
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // Files dropped anywhere on the window open in new tabs, the panes
        // included, which would take the names as text.
        if (closing_ || static_cast<QWidget*>(watched)->window() != this) return false;
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = LocalFiles(drop->mimeData());
        if (files.isEmpty()) return false;
        // While a run goes on no tab is added, and no pane takes the names.
        if (Busy) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop)
            // Opening may ask questions: not within the drop.
            QTimer::singleShot(0, this, [self = QPointer<TfrmMain>(this), files] {
                if (self) self->OpenDroppedFiles(files);
            });
        return true;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The hot-key box takes F1 as a key like any other.
        if (key->key() != Qt::Key_F1 || qobject_cast<THotKeyEdit*>(watched)) return false;
        AppEventsHelp(HelpCommandContext);
        return true;
    }
    default:
        return false;
    }
}
