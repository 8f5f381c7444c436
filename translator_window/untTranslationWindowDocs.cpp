// The documents of the two panes of a tab: closing, opening, appending,
// saving, importing and exporting them, the autosave backups and the
// workspaces (also the temporary ones kept from one start to the next).
#include "translator_window/untTranslationWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "foundation/qt/RtfReader.h"
#include "foundation/qt/untControlText.h"
#include "foundation/qt/untTextConverters.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untCodePages.h"
#include "foundation/untFormatTypes.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untStreams.h"
#include "foundation/untTransTeksty.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransDataModule.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untFormatyPlikow.h"
#include "settings/untSettingsFont.h"
#include "settings/untSettingsLists.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untPaneBackup.h"

namespace {

// The holder is empty until SetFileDialogRunner fills it. It is handed out by reference so that
// the same object can be assigned there and called in RunDialog.
TFileDialogRunner& Runner() {
    static TFileDialogRunner runner;
    return runner;
}

// A set runner replaces the dialog's own loop and its answer is taken as it is, without the check
// for a selected file. An accepted dialog can therefore still have no file, which ChosenFile turns
// into an empty name.
bool RunDialog(QFileDialog& dialog) {
    if (Runner()) return Runner()(dialog);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
}

QString ChosenFile(const QFileDialog& dialog) {
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

// Gives -1 when the selected filter is not among the dialog's filters. The callers use the result
// as an index into a converter or format list, so a dialog's filters must stand in the same order
// as that list.
int ChosenFilterIndex(const QFileDialog& dialog) {
    return static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter()));
}

std::u16string ConverterDialogFilter(TConverterDirection direction) {
    return AnsiToWideLang(ConverterFilter(direction), InterfaceLanguage());
}

// The language's name as "in ... language" for the save question.
QString LocativeLanguageName(TLanguageId language) {
    // Indexed by the language's number: 0 gives text 14 and 6 gives text 50. A language past the
    // seventh entry gives an empty string, so the question then names no language.
    static constexpr std::array<int, 7> texts{14, 15, 16, 18, 20, 43, 50};
    return language < texts.size() ? UiTextQ(texts[language]) : QString();
}

void Message(QWidget* owner, const QString& text) {
    frmPytanie().Ask(owner, text, TfrmPytanie::KindMessage);
}

// The case of the name does not matter, and the whole ending must match: "Letter.DOC" counts,
// "letter.docx" does not.
bool IsConvertedKind(const QString& fileName) {
    const QString lower = fileName.toLower();
    return lower.endsWith(QLatin1String(".doc")) || lower.endsWith(QLatin1String(".htm")) ||
           lower.endsWith(QLatin1String(".html"));
}

std::string Native(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

constexpr int EditFontProps = FontPropName | FontPropSize | FontPropCharset;

// How a format writes plain text into a new file: the form a later save
// keeps.
TTextFileForm FormWrittenBy(int format) {
    // Starts from the default form, which stays as it is for formats other than the two tested
    // here. SaveDocument stores the result in the pane when the text was not written in the form
    // of the pane's old file.
    TTextFileForm form;
    if (format == FormatUnicodeText) form.Encoding = TTextEncoding::Utf16;
    if (format == FormatUtf8Text) {
        form.Encoding = TTextEncoding::Utf8;
        form.CrLf = false;
    }
    return form;
}

// While a converter works, which takes seconds: the wait cursor, the window
// closed to the user, and a box whose button stops the conversion.
class TConversionBusy {
  public:
    // Lives for exactly one conversion. The progress box and the wait callback both hold this
    // object's address, which is why it cannot be copied and why the destructor has to withdraw
    // both.
    explicit TConversionBusy(QWidget* owner) : owner_(owner) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (owner_) owner_->setEnabled(false);
        TfrmPytanie& box = frmPytanie();
        box.OnAbort = [this](TfrmPytanie*) { Stopped = true; };
        box.Ask(owner_, UiTextQ(134), TfrmPytanie::KindProgress, TfrmPytanie::AlignCentre);
        // The converter's wait calls back here. Handling events for up to 50 ms lets the click on
        // the box's button arrive; OnAbort then sets Stopped, and the false returned asks the
        // converter to end.
        SetConversionWait([this] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            return !Stopped;
        });
    }
    ~TConversionBusy() {
        // The callback goes first, because it refers to this object. Left in place, a later
        // conversion would read Stopped from a destroyed one.
        SetConversionWait(nullptr);
        TfrmPytanie& box = frmPytanie();
        box.OnAbort = nullptr;
        box.hide();
        if (owner_) owner_->setEnabled(true);
        QApplication::restoreOverrideCursor();
    }
    TConversionBusy(const TConversionBusy&) = delete;
    TConversionBusy& operator=(const TConversionBusy&) = delete;

    // The user stopped the conversion: no failure is reported.
    bool Stopped = false;

  private:
    // Events are handled while the converter works, so the window could be destroyed meanwhile.
    // The pointer then turns null and the destructor skips enabling it.
    QPointer<QWidget> owner_;
};

} // namespace

void SetFileDialogRunner(TFileDialogRunner runner) {
    Runner() = std::move(runner);
}

bool RunFileDialog(QFileDialog& dialog) { return RunDialog(dialog); }

// Any pane number other than 0 and 1 closes both, the source first. The result is -1 when the user
// cancelled or the save did not succeed, 1 when a changed pane was asked about and then closed,
// and 0 when there was nothing to ask.
int TfraTranslationWindow::ClosePane(int pane, bool noQuestion) {
    if (pane != 0 && pane != 1) {
        const int source = ClosePane(0, noQuestion);
        // A cancel at the source pane leaves before the translation is touched, so both panes keep
        // their text.
        if (source == -1) return -1;
        const int target = ClosePane(1, noQuestion);
        if (target == -1) {
            // The source pane is gone already: it becomes a new document.
            Panes[0].FileName = QString::fromStdString(Settings().NewDocumentName());
            UpdateCaptions();
        }
        // Both values are 0 or 1 by now, so the result is 1 when at least one pane was asked
        // about: 0 and 1 give 1.
        return source | target;
    }
    SetSentenceView(false);
    TDaneOkna& p = Panes[static_cast<std::size_t>(pane)];
    int result = 0;
    // A changed pane whose text has been emptied is closed without a question, as is any pane when
    // noQuestion is set.
    if (p.Modified && EditTextLength(p.Editor) > 0 && !noQuestion) {
        QString question = UiTextQ(103);
        question.replace(QLatin1String("%s"), LocativeLanguageName(p.Language));
        const int answer = frmPytanie().Ask(window(), question, TfrmPytanie::KindYesNoCancel);
        if (answer == TfrmPytanie::ResultCancel) return -1;
        // A pane without a file of its own asks for a name first. Cancelling that dialog makes
        // SaveDocument return false, which counts as cancelling the close, so the text is not
        // lost.
        if (answer == TfrmPytanie::ResultYes &&
            !SaveDocument(pane, p.Editor, p.FileName, p.Format, !p.HasOwnFile, false))
            return -1;
        result = 1;
    }
    // The source pane's tracking goes whichever pane is closed: a translation run records its
    // segments for both panes side by side, and those of the source would be left without a
    // counterpart. ResetPaneState clears the closed pane's own tracking.
    Panes[0].Tracking->Clear();
    ResetEditor(p.Editor, p.Language);
    ResetPaneState(pane);
    UpdateCaptions();
    return result;
}

// Takes -1 for both panes, or the number of one. Only the record of the document is reset; the
// editor's text is cleared separately by ResetEditor, and the pane keeps its editor and language.
void TfraTranslationWindow::ResetPaneState(int pane) {
    for (int each = 0; each < 2; ++each) {
        if (pane != -1 && pane != each) continue;
        TDaneOkna& p = Panes[static_cast<std::size_t>(each)];
        p.Tracking->Clear();
        p.FileName.clear();
        p.HasOwnFile = false;
        p.CurrentSegment = -1;
        p.Format = 2;
        p.TextForm = TTextFileForm();
        p.Modified = false;
        p.HoverInfo = TEdytorInfo();
        p.WordList.clear();
    }
}

void TfraTranslationWindow::ResetEditor(QTextEdit* editor, TLanguageId language) {
    // The former value is put back at the end instead of false, so that a caller which had already
    // set the flag still finds it set afterwards.
    const bool updating = Updating;
    Updating = true;
    // Without this, an editor that was read-only for the last document would refuse typing in the
    // next one.
    editor->setReadOnly(false);
    editor->clear();
    // The page of the document that was open goes with it.
    SetRtfPage(*editor->document(), TRtfPage());
    // The caret's format of the last document would carry over into the
    // next one (a text file opened after a 24 pt document came in 24 pt).
    editor->setCurrentCharFormat(QTextCharFormat());
    SetEditPlainText(editor, false);
    ApplyFontToRichEdit(editor, Settings().CzcionkaEdycji.Get(), language, EditFontProps);
    Updating = updating;
}

// Discards both texts without asking, so a caller that may hold unsaved work goes through
// ClosePane first. The name is given after ResetPaneState, which would otherwise clear it again.
void TfraTranslationWindow::NewDocument() {
    ResetEditor(redTop, SourceLanguage);
    ResetEditor(redBottom, TargetLanguage);
    ResetPaneState(-1);
    Panes[0].FileName = QString::fromStdString(Settings().NewDocumentName());
    UpdateCaptions();
    redTop->setFocus();
}

// Carries the name of an empty new document over to the current interface language. A file of its
// own, a change or any text in either pane counts as touched and keeps the name. The captions are
// not refreshed here.
void TfraTranslationWindow::RenameUntouchedNewDocument() {
    TDaneOkna& source = Panes[0];
    TDaneOkna& target = Panes[1];
    if (source.HasOwnFile || target.HasOwnFile || source.Modified || target.Modified ||
        EditTextLength(source.Editor) > 0 || EditTextLength(target.Editor) > 0)
        return;
    const QString stem = QString::fromStdString(TTransUstawienia::NewDocumentStem(Settings().JezykInterfejsu));
    // The columns of the interface texts are the languages Polish to Russian.
    for (TLanguageId language = LangPolish; language <= LangRussian; ++language) {
        const QString other = QString::fromStdString(TTransUstawienia::NewDocumentStem(language));
        // A language whose stem equals the current one is passed over, since replacing the stem
        // would change nothing.
        if (other == stem || !source.FileName.startsWith(other)) continue;
        const QString rest = source.FileName.mid(other.size());
        static const QRegularExpression numbered(QStringLiteral("^[0-9]+\\.rtf$"));
        // The rest must be just a number and ".rtf". If the stems were "Old" and "New", "Old3.rtf"
        // would leave "3.rtf" and become "New3.rtf". Where one stem begins another, the longer
        // name leaves extra letters before the number, and the search goes on to the next
        // language.
        if (!numbered.match(rest).hasMatch()) continue;
        // A file of that name, or of its translation, in the current folder
        // keeps the old name.
        const QString renamed = stem + rest;
        if (QFileInfo::exists(renamed) ||
            QFileInfo::exists(
                DerivedTranslationName(renamed, QString::fromStdString(Settings().DomyslneRozszerzenie))))
            return;
        source.FileName = renamed;
        target.FileName.clear();
        return;
    }
}

// An empty name brings up a dialog, the import one or the open one. Pane 0 or 1 also gets its
// document record updated; with another number, such as the 2 of AppendFile, the text is just
// loaded into the given editor. False covers a cancel and a stopped conversion, both without a
// message, and a failure, which is reported.
bool TfraTranslationWindow::OpenDocument(int pane, QTextEdit* editor, const QString& fileName, bool import,
                                         TLanguageId language) {
    QString name = fileName;
    int format = FormatRtf;
    std::string converter;
    QString message;
    if (!name.isEmpty()) {
        format = DocFormatOfFileName(Native(name));
        // A folder or a missing file fails here. The text set in message makes the loading step
        // below be skipped and is shown after it, on the same path as a loading error.
        if (!QFileInfo(name).isFile()) {
            message = UiTextQ(104);
            message.replace(QLatin1String("%s"), FileNameWithoutFolder(name));
            Settings().RemoveRecentFile(Native(name));
        }
    } else if (import) {
        QFileDialog& dialog = *dmTrans().dlgImport;
        SetFileDialogFilter(dialog, ConverterDialogFilter(TConverterDirection::Import));
        if (!RunDialog(dialog)) return false;
        name = ChosenFile(dialog);
        // Needs the filters set just above: the converter is looked up by the position of the
        // chosen filter.
        converter = ConverterNameAt(ChosenFilterIndex(dialog), TConverterDirection::Import);
        format = FormatAnyFile;
    } else {
        QFileDialog& dialog = *dmTrans().dlgPlikOtworz;
        if (!RunDialog(dialog)) return false;
        name = ChosenFile(dialog);
        const TFormatPliku* chosen = OpenFormatList().GetFormat(ChosenFilterIndex(dialog));
        format = chosen ? chosen->Type : FormatAllDocuments;
        // The two catch-all filters say nothing about the file, so its name decides the format.
        if (format == FormatAllDocuments || format == FormatAnyFile) format = DocFormatOfFileName(Native(name));
    }
    // A web page without a converter of its kind comes in through the
    // program's own reader of pages: as the page's text, not its markup.
    bool converted = false;
    TTextFileForm textForm;
    if (message.isEmpty()) {
        // For an import the converter was already chosen in the dialog; here it is looked up by
        // the name among the installed importers.
        if (!import && IsConvertedKind(name)) {
            // The import converter that reads this kind of document.
            std::vector<std::string> importers;
            ConverterNames(TConverterDirection::Import, &importers);
            converter = ConverterForFileNameOf(Native(name), importers);
        }
        // A page named "page.htm" with no importer for it leaves the converter empty but still
        // counts as converted: it gets no code page question and no progress box, and later
        // becomes a new rich text document.
        converted = !converter.empty() || (!import && IsHtmlFileName(name));
        bool byCodePage = false;
        // Only text in a code page needs one; UTF-8 and UTF-16 say what they hold.
        if (!converted && (format == FormatText || format == FormatAnyFile) &&
            Settings().NeedsKeyboardTyping(language) &&
            TextFileFormOf(name).Encoding == TTextEncoding::CodePage) {
            const int answer = frmPytanie().Ask(window(), UiTextQ(138), TfrmPytanie::KindYesNoCancel);
            // Cancel leaves before the current folder or the editor has been changed.
            if (answer == TfrmPytanie::ResultCancel) return false;
            byCodePage = answer == TfrmPytanie::ResultYes;
        }
        const QFileInfo info(name);
        // Names without a folder are completed from the current folder in SaveDocument, so a
        // converted document, which gets such a name, is saved beside its source unless another
        // folder is chosen.
        QDir::setCurrent(info.absolutePath());
        const bool updating = Updating;
        Updating = true;
        std::optional<TConversionBusy> busy;
        if (!converter.empty()) busy.emplace(window());
        TEditFileError error;
        const bool loaded = LoadEditFile(editor, info.absoluteFilePath(), format, language, byCodePage,
                                         converter, &textForm, &error);
        // Has to be read before the reset, which destroys the object holding it.
        const bool stopped = busy && busy->Stopped;
        // Ends the busy state before any message: both use the same frmPytanie box, and the window
        // must be enabled again for the user to answer.
        busy.reset();
        Updating = updating;
        // A stop wins over the result of the loading: no message is shown and the pane's record
        // stays as it was.
        if (stopped) return false;
        if (!loaded)
            message = EditFileErrorMessage(converter.empty() ? 130 : 125, info.absoluteFilePath(), error,
                                           converter, InterfaceLanguage());
    }
    if (!message.isEmpty()) {
        Message(window(), message);
        return false;
    }
    if (pane == 0 || pane == 1) {
        TDaneOkna& p = Panes[static_cast<std::size_t>(pane)];
        const QFileInfo info(name);
        p.Tracking->Clear();
        p.Modified = false;
        p.TextForm = textForm;
        if (converted) {
            // A converted document is kept as rich text under a name of its
            // own; its first save asks where.
            p.Format = FormatRtf;
            // Just the last extension is replaced: "my.letter.doc" becomes "my.letter.rtf".
            p.FileName = info.completeBaseName() + QStringLiteral(".rtf");
            p.HasOwnFile = false;
        } else {
            p.Format = format;
            p.FileName = info.absoluteFilePath();
            p.HasOwnFile = true;
        }
        // Translations and appended files stay out of the recent list, which holds documents of
        // the source pane.
        if (pane == 0) Settings().AddRecentFile(Native(info.absoluteFilePath()));
        UpdateCaptions();
        UpdateSelectionState();
    }
    return true;
}

// Saves under the given name, or asks for one when it is empty or askName is set; exportFile picks
// a converter in the export dialog instead. The pane's record changes only after a successful save
// without a converter, so a failure or a cancel leaves the pane modified.
bool TfraTranslationWindow::SaveDocument(int pane, QTextEdit* editor, const QString& fileName, int format,
                                         bool askName, bool exportFile) {
    QString name = fileName;
    std::string converter;
    bool formChosen = false;
    if (name.contains(QLatin1Char('/'))) QDir::setCurrent(QFileInfo(name).absolutePath());
    if (exportFile) {
        QFileDialog& dialog = *dmTrans().dlgEksport;
        SetFileDialogFilter(dialog, ConverterDialogFilter(TConverterDirection::Export));
        dialog.selectFile(name);
        if (!RunDialog(dialog)) return false;
        name = ChosenFile(dialog);
        converter = ConverterNameAt(ChosenFilterIndex(dialog), TConverterDirection::Export);
    } else if (name.isEmpty() || askName) {
        QFileDialog& dialog = *dmTrans().dlgPlikZapisz;
        std::string proposal = Native(name);
        const int index = SaveFormatList().IndexForFileName(proposal, format);
        const QStringList filters = dialog.nameFilters();
        // When the proposed format has no filter at its index, the dialog keeps the filter it had.
        if (index >= 0 && index < filters.size()) dialog.selectNameFilter(filters[index]);
        if (const TFormatPliku* proposed = SaveFormatList().GetFormat(index))
            dialog.setDefaultSuffix(QString::fromStdString(proposed->Extension));
        dialog.selectFile(QFile::decodeName(proposal.c_str()));
        if (!RunDialog(dialog)) return false;
        name = ChosenFile(dialog);
        if (const TFormatPliku* chosen = SaveFormatList().GetFormat(ChosenFilterIndex(dialog))) {
            // Another format chosen: the text is written as that format
            // writes it, not in the form of the file it came from.
            if (chosen->Type != format) formChosen = true;
            format = chosen->Type;
        }
    } else if (format < FormatRtf || (format > FormatAnyFile && format != FormatUtf8Text)) {
        format = DocFormatOfFileName(Native(name));
    }
    // Completes a bare name: with "/docs" as the current folder, "letter.rtf" becomes
    // "/docs/letter.rtf". The pane then stores a full path, which a later change of folder does
    // not affect.
    if (!name.contains(QLatin1Char('/'))) name = QDir::current().absoluteFilePath(name);
    // The save goes through a temporary file renamed over the old one, so a
    // failed save leaves the old file as it was; a read-only file may be
    // saved over.
    // A pane's plain text goes back in the form its file had (UTF-8 as UTF-8).
    const TTextFileForm* textForm = converter.empty() && (pane == 0 || pane == 1) && !formChosen
                                        ? &Panes[static_cast<std::size_t>(pane)].TextForm
                                        : nullptr;
    std::optional<TConversionBusy> busy;
    if (!converter.empty()) busy.emplace(window());
    TEditFileError error;
    const bool saved = SaveEditFile(editor, name, format, converter, textForm, &error);
    const bool stopped = busy && busy->Stopped;
    busy.reset();
    if (!saved) {
        // A stop can show in the busy object or in the error returned by the save. Either way the
        // user asked for it, so nothing is reported.
        if (!stopped && error.Failure != TEditFileFailure::Stopped)
            Message(window(), EditFileErrorMessage(exportFile ? 126 : 131, name, error, converter,
                                                   InterfaceLanguage()));
        return false;
    }
    // A converted file is a copy in a foreign format, not the pane's document: the pane keeps its
    // name, its format and its modified state.
    if (converter.empty() && (pane == 0 || pane == 1)) {
        TDaneOkna& p = Panes[static_cast<std::size_t>(pane)];
        // A text opened as UTF-16 and saved with the UTF-8 format chosen arrives here with no
        // form. The pane then remembers UTF-8 without CR LF, and the next plain save writes it the
        // same way again.
        if (!textForm) p.TextForm = FormWrittenBy(format);
        p.Modified = false;
        p.HasOwnFile = true;
        p.Format = format;
        p.FileName = name;
        if (pane == 0) Settings().AddRecentFile(Native(name));
        UpdateCaptions();
    }
    return true;
}

bool TfraTranslationWindow::OpenFile() {
    return OpenFileNamed(QString());
}

// Both panes are closed before the file is opened. A cancelled question leaves them as they were;
// a failed or cancelled opening finds them already emptied, so NewDocument gives the source pane a
// name again.
bool TfraTranslationWindow::OpenFileNamed(const QString& fileName) {
    if (ClosePane(-1, false) == -1) return false;
    if (OpenDocument(0, redTop, fileName, false, SourceLanguage)) return true;
    NewDocument();
    return false;
}

bool TfraTranslationWindow::ImportFile() {
    if (ClosePane(-1, false) == -1) return false;
    if (OpenDocument(0, redTop, QString(), true, SourceLanguage)) return true;
    NewDocument();
    return false;
}

bool TfraTranslationWindow::OpenTranslationFile() {
    if (ClosePane(1, false) == -1) return false;
    return OpenDocument(1, redBottom, QString(), false, TargetLanguage);
}

// Loads the file into the hidden editor redUkryty first, so that a cancel or a failure leaves the
// source pane's text alone. Pane number 2 keeps OpenDocument from changing the record of either
// pane.
bool TfraTranslationWindow::AppendFile() {
    ResetEditor(redUkryty, SourceLanguage);
    if (!OpenDocument(2, redUkryty, QString(), false, SourceLanguage)) return false;
    // Inserted directly, not through the clipboard, so the user's clipboard
    // keeps what it held.
    const QTextDocumentFragment appended(redUkryty->document());
    QTextCursor end = redTop->textCursor();
    end.movePosition(QTextCursor::End);
    redTop->setTextCursor(end);
    end.insertFragment(appended);
    redTop->setTextCursor(end);
    // Empties the hidden editor, so the appended text is not held in memory twice.
    ResetEditor(redUkryty, SourceLanguage);
    return true;
}

bool TfraTranslationWindow::Save() {
    SetSentenceView(false);
    // ActivePane is used directly as an index here and in SaveAs and ExportFile, so it has to be 0
    // or 1.
    const TDaneOkna& p = Panes[static_cast<std::size_t>(ActivePane)];
    return SaveDocument(ActivePane, p.Editor, p.FileName, p.Format, !p.HasOwnFile, false);
}

bool TfraTranslationWindow::SaveAs() {
    SetSentenceView(false);
    const TDaneOkna& p = Panes[static_cast<std::size_t>(ActivePane)];
    return SaveDocument(ActivePane, p.Editor, p.FileName, p.Format, true, false);
}

// Writes a converted copy straight through SaveEditWithConverter and leaves the pane's name,
// format and modified state alone, so the document still counts as unsaved afterwards.
bool TfraTranslationWindow::ExportFile() {
    SetSentenceView(false);
    const TDaneOkna& p = Panes[static_cast<std::size_t>(ActivePane)];
    QFileDialog& dialog = *dmTrans().dlgEksport;
    SetFileDialogFilter(dialog, ConverterDialogFilter(TConverterDirection::Export));
    dialog.selectFile(QFileInfo(p.FileName).completeBaseName());
    if (!RunDialog(dialog)) return false;
    QString name = ChosenFile(dialog);
    const int index = ChosenFilterIndex(dialog);
    const std::string converter = ConverterNameAt(index, TConverterDirection::Export);
    if (QFileInfo(name).suffix().isEmpty()) {
        const QStringList extensions =
            QString::fromStdString(ConverterExtensions(TConverterDirection::Export)).split(QStringLiteral("\r\n"));
        // The extensions stand in the order of the filters, one to a line, and the entry is
        // appended as it stands. An index outside the list, such as -1 for an unknown filter,
        // leaves the name without an extension.
        if (index >= 0 && index < extensions.size()) name += extensions[index];
    }
    std::optional<TConversionBusy> busy(window());
    TEditFileError error;
    const bool saved = SaveEditWithConverter(p.Editor, name, converter, &error);
    const bool stopped = busy->Stopped;
    busy.reset();
    if (!saved) {
        if (!stopped && error.Failure != TEditFileFailure::Stopped)
            Message(window(), EditFileErrorMessage(126, name, error, converter, InterfaceLanguage()));
        return false;
    }
    return true;
}

bool TfraTranslationWindow::ClearTranslation() {
    return ClosePane(1, false) != -1;
}

int TfraTranslationWindow::CloseAll(bool noQuestion) {
    return ClosePane(-1, noQuestion);
}

void TfraTranslationWindow::AutoSave() {
    // A translation run writes into the panes, so nothing is saved or backed up while one is going
    // on.
    if (Running) return;
    const auto saveOrBackUp = [this](int pane, bool source) {
        TDaneOkna& p = Panes[static_cast<std::size_t>(pane)];
        if (!p.Modified) return;
        if (p.HasOwnFile) {
            // The pane has a file and askName is false, so no name is asked for. Unlike that of a
            // backup, a failure here is reported.
            SaveDocument(pane, p.Editor, p.FileName, p.Format, false, false);
            return;
        }
        // A backup leaves the pane modified, and its failure is silent.
        BackUpPane(p.Editor, Settings().DataFolder, SourceLanguage, TargetLanguage, source);
    };
    // The setting can leave the source pane out; the translation is handled in either case.
    if (!Settings().AutozapisTylkoTlum) saveOrBackUp(0, true);
    saveOrBackUp(1, false);
}

bool TfraTranslationWindow::OpenWorkspace() {
    if (ClosePane(-1, false) == -1) return false;
    QFileDialog& dialog = *dmTrans().dlgWorkplaceOpen;
    if (!RunDialog(dialog)) return false;
    const QString name = ChosenFile(dialog);
    TWorkspaceHeader header;
    TWorkspaceResult result = TObszarRoboczy::ReadHeader(name, header);
    // The product is compared on the header alone, so a workspace of another product is refused
    // before the direction or the panes change.
    if (result == TWorkspaceResult::Ok && header.Product != AppProductNumber()) result = TWorkspaceResult::OtherProduct;
    if (result == TWorkspaceResult::Ok) {
        // The direction comes from the header and is set before the contents are loaded, so the
        // panes already have their languages when the text arrives.
        SetDirection(header.Pair);
        const bool updating = Updating;
        Updating = true;
        result = Workspace.LoadFromFile(name);
        Updating = updating;
    }
    if (result != TWorkspaceResult::Ok) {
        Message(window(), UiTextQ(WorkspaceResultText(result, false)));
        return false;
    }
    // The text now equals what the workspace file holds, so closing the panes does not ask to save
    // it.
    Panes[0].Modified = Panes[1].Modified = false;
    UpdateCaptions();
    return true;
}

bool TfraTranslationWindow::SaveWorkspace() {
    QFileDialog& dialog = *dmTrans().dlgWorkplaceSave;
    if (!RunDialog(dialog)) return false;
    const TWorkspaceResult result = Workspace.SaveToFile(ChosenFile(dialog), Direction);
    if (result != TWorkspaceResult::Ok) {
        Message(window(), UiTextQ(WorkspaceResultText(result, true)));
        return false;
    }
    // The workspace file covers both panes, so neither counts as modified any more. Their own
    // files are not written, and their names and HasOwnFile stay as they were.
    Panes[0].Modified = Panes[1].Modified = false;
    UpdateCaptions();
    return true;
}

// Keeps a tab for the next start. False means nothing was kept, either because both panes are
// empty or because of a failure; no message is shown, and exceptions end here too.
bool TfraTranslationWindow::SaveTempWorkspace(TPlikTymczasowyItem& item) {
    if (EditTextLength(redTop) == 0 && EditTextLength(redBottom) == 0) return false;
    try {
        std::string folder = Settings().DataFolder;
        if (folder.empty()) return false;
        if (folder.back() != '/') folder += '/';
        // The name is claimed by creating the file: another copy of the
        // program keeping its tabs at the same moment takes the next one.
        std::string name;
        for (int attempt = 0; name.empty(); ++attempt) {
            // Gives up after attempts 0 to 99, so a folder in which every name is taken in turn
            // cannot hold up the program for ever.
            if (attempt == 100) return false;
            name = UniqueFileName(folder, "tmp", "ort", false, true);
            QFile claim(QFile::decodeName(name.c_str()));
            if (!claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                // NewOnly fails when the file exists. If it is there, another program took the
                // name first and the loop tries the next; if it is not, the folder cannot be
                // written to and more attempts would not help.
                if (!claim.exists()) return false;
                name.clear();
            }
        }
        if (Workspace.SaveToFile(QFile::decodeName(name.c_str()), Direction) != TWorkspaceResult::Ok) {
            // The claimed file would otherwise stay behind empty or half written.
            QFile::remove(QFile::decodeName(name.c_str()));
            return false;
        }
        // The item is filled in after the save has succeeded, so a failed one never points at a
        // removed file.
        item.Direction = Direction;
        item.FileName = name;
        StoreViewState(item);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The direction and the view state are restored before the file is looked for, so a tab kept
// without text still gets them although the result is false.
bool TfraTranslationWindow::RestoreTempWorkspace(const TPlikTymczasowyItem& item) {
    try {
        SetDirection(item.Direction);
        RestoreViewState(item);
        const QString name = QFile::decodeName(item.FileName.c_str());
        if (item.FileName.empty() || !QFileInfo(name).isFile()) return false;
        const bool updating = Updating;
        Updating = true;
        const TWorkspaceResult result = Workspace.LoadFromFile(name);
        Updating = updating;
        // The restored text was never saved by the user: closing it asks
        // again, as it would have before the program ended.
        for (TDaneOkna& p : Panes) p.Modified = EditTextLength(p.Editor) > 0;
        UpdateCaptions();
        return result == TWorkspaceResult::Ok;
    } catch (const std::exception&) {
        return false;
    }
}
