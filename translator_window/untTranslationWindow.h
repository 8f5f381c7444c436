#pragma once
// The editor of one tab of the translator window: a source pane (redTop)
// above or beside a translation pane (redBottom), each with a header that
// shows the language's flag, its name and the document name; around them a
// dictionary side pane, a sentence view and the meanings menu, which later
// windows fill through the handler members below (until then those calls do
// nothing).
//
// The main window creates one frame per tab and talks to the frame of the
// current tab only; the operations its commands call are virtual, so a
// test can stand a frame of its own in a tab. A translation run writes into the translation pane and
// fills the two trackings while the frame is Running.
//
// Positions: the frame's own interfaces (the trackings, PasteForTranslation,
// TEdytorInfo) count 0-based with one character per paragraph break, which
// is the control's-text position of untControlText.h less 1; every call into
// untControlText converts at the call. Window thread only.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untLangTypes.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untRuTranslit.h"
#include "translator_window/untDictionaryPane.h"
#include "translator_window/untObszarRoboczy.h"
#include "translator_window/untSledzenie.h"

class QAction;
class QFileDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTextEdit;
class QTimer;
struct TPlikTymczasowyItem;
class TSearchDialog;
class TfrmZamien;
class TfrmZnajdz;

// The hover state of an editor: the mouse point and the word under it.
struct TEdytorInfo {
    std::int32_t X = -1;
    std::int32_t Y = -1;
    QString Word;
    std::int32_t Start = -1; // 0-based start of the word in the editor
    std::int32_t Length = 0;
};

// The state of one pane.
struct TDaneOkna {
    bool Modified = false;
    TLanguageId Language = 0;
    QTextEdit* Editor = nullptr;
    std::unique_ptr<TSledzOkno> Tracking;
    std::int32_t CurrentSegment = -1; // ordinal of the sentence last followed
    bool HasOwnFile = false;          // chosen or confirmed by the user, not derived
    QString FileName;                 // full path or bare name; empty for none
    std::int32_t Format = 2;          // document format id
    TTextFileForm TextForm;           // how a plain-text document's file holds it
    TEdytorInfo HoverInfo;
    QStringList WordList; // emptied whenever the hovered word changes
};

// 0 the source pane, 1 the translation pane.
using TDaneOkien = std::array<TDaneOkna, 2>;

class TfraTranslationWindow : public QWidget {
    Q_OBJECT

  public:
    explicit TfraTranslationWindow(QWidget* parent = nullptr);
    ~TfraTranslationWindow() override;

    // ---- set-up by the owner
    void SetDirection(TDirectionId direction);
    virtual void ApplyOptions();
    void ApplyInterfaceTexts();
    void SetContextMenu(QMenu* menu);
    // The shared find and replace dialogs act on this frame from now on.
    void BindSharedDialogs();
    void ApplyViewDefaults();
    void StoreViewDefaults() const;
    void RestoreViewState(const TPlikTymczasowyItem& item);
    void StoreViewState(TPlikTymczasowyItem& item) const;

    // ---- view switches (each does nothing when the value does not change,
    // but for the follow and correction switches)
    virtual void SetHorizontalView(bool on);
    virtual void SetDictionaryPane(int position);
    virtual void SetWindowCorrection(bool on);
    virtual void SetFollowWords(bool on);
    virtual void SetFollowSentences(bool on);
    virtual void SetSentenceView(bool on);

    // ---- run support
    void SetRunning(bool on);
    TLanguageId DetectPaneLanguage(int pane) const;
    int DetectPaneProfile(int pane) const;
    // Whether to offer the removal of single line breaks before a run: more
    // than two line breaks among the first thirty, and no line before one of
    // them 80 characters or longer.
    bool ShouldOfferLineBreakRemoval() const;

    // ---- editing commands
    // Case styles of WideApplyCaseStyle (0 upper, 1 first upper, 2 lower,
    // 3 every word capitalised, 5 swapped); with cycle the style follows
    // the selection's present one.
    virtual void ChangeCase(int style, bool cycle);
    virtual void SelectSentence();
    virtual void ExtendSelection();
    void ConvertSelection(TRuTextForm textForm);
    virtual void ApplyStandardFormat();
    virtual QTextCharFormat GetEditFont() const;
    virtual void SetEditFont(const QTextCharFormat& font);
    virtual void PrintActivePane(QPrinter& printer);
    virtual void FocusPane(int pane);
    virtual void ClearHints();
    virtual void CheckSpelling();
    // False when nothing could be stored (no selection in a pane, or the
    // archive refused the texts).
    virtual bool AddSelectionToArchive();
    virtual void OpenArchiveAddDialog();
    virtual void PrepareClipboardPaste();
    // Pastes the clipboard into the source pane (at its end with append);
    // start and length of the pasted text, 0-based.
    void PasteForTranslation(bool append, int& start, int& length);

    // ---- documents and workspaces (untTranslationWindowDocs.cpp)
    // Pane 0 the source, 1 the translation, -1 (or 2) both. Closing gives
    // -1 when the user cancelled, 0 when it closed without a question and 1
    // after a question was answered (Yes with a good save, or No).
    int ClosePane(int pane, bool noQuestion);
    void ResetPaneState(int pane);
    void ResetEditor(QTextEdit* editor, TLanguageId language);
    void NewDocument();
    // Pane 2 loads into an editor that is no pane (no record changes). An
    // empty name asks in the open dialog (the import dialog with import).
    bool OpenDocument(int pane, QTextEdit* editor, const QString& fileName, bool import, TLanguageId language);
    bool SaveDocument(int pane, QTextEdit* editor, const QString& fileName, int format, bool askName, bool exportFile);
    virtual bool OpenFile();
    virtual bool OpenFileNamed(const QString& fileName);
    // Appends a chosen file at the end of the source pane; the clipboard
    // is not touched.
    virtual bool AppendFile();
    virtual bool OpenTranslationFile();
    virtual bool Save();
    virtual bool SaveAs();
    virtual bool ImportFile();
    virtual bool ExportFile();
    virtual bool ClearTranslation();
    virtual int CloseAll(bool noQuestion);
    // One tick of the autosave timer.
    virtual void AutoSave();
    virtual bool OpenWorkspace();
    virtual bool SaveWorkspace();
    // False when both panes are empty (nothing is written) or on failure.
    bool SaveTempWorkspace(TPlikTymczasowyItem& item);
    bool RestoreTempWorkspace(const TPlikTymczasowyItem& item);

    // ---- find and replace
    virtual void ShowFindDialog();
    virtual void ShowReplaceDialog();
    void FindAction(TfrmZnajdz& dialog, int action);
    void ReplaceAction(TfrmZamien& dialog, int action);
    bool FindNext(const QString& text, bool wholeWords, bool& wrapped, bool wholeText, bool matchCase);
    bool ReplaceText(const QString& findText, const QString& replacement, bool wholeText, bool all,
                     bool matchCase, bool wholeWords);

    // ---- handlers of the panes
    void PaneChanged(int pane);
    void SetActivePane(int pane);
    void UpdateSelectionState();
    void UpdateCaptions();
    // A new document that nothing was done with takes the name new documents
    // get in the interface language, keeping its number.
    void RenameUntouchedNewDocument();

    // ---- sentence view and following (untSentenceView.cpp); the follow
    // operations answer whether they handled the double click
    void FillSentenceView();
    void AlignSentenceView();
    bool FollowSentenceAtCaret();
    bool FollowWordAtCaret();
    // position: 0-based, in the translation pane
    void FollowWordFromTranslation(int position);

    // ---- dictionary services (untDictionaryPane.cpp); points are in the
    // viewport of their pane
    void LookUpCaretWord(bool useSelection);
    void ShowInDictionaryPane(const std::string& word);
    void ShowSourceHint(int x, int y);
    void TrackTranslationHover(int x, int y);
    void TranslationMouseDown(Qt::MouseButton button, QPoint point);
    void BuildMeaningsMenu(TEdytorInfo& info, bool render);
    void ReplaceHoveredWord(TEdytorInfo& info, const QString& text);
    void OfferUnitConversion(const TSledzZdanie& segment, const TSledzSlowo& word);
    void CopyMeaningsToOwnerMenu();
    // A left-button press going to the widget: true when the frame took it.
    bool HandleLeftClick(const QObject* target);
    void DictionaryPaneMouseMove(QPoint point);
    virtual void CopyDictionaryPaneSelection();
    void BuildEncyclopediaMenus();

    // ---- controls
    QWidget* pnlTransMain = nullptr;
    QSplitter* splSlownik = nullptr; // side pane | pnlTrans
    QWidget* pnlTransSlownik = nullptr;
    QWidget* pnlTransSlownikNagl = nullptr;
    QLabel* lblTransSlownik = nullptr;
    QWidget* pnlTransSlownikEdit = nullptr;
    QLineEdit* edtSlownik = nullptr;
    QTextEdit* redTransSlownik = nullptr;
    QWidget* pnlTrans = nullptr;
    QSplitter* splTrans = nullptr; // source pane | translation pane
    QWidget* pnlTransTopOkno = nullptr;
    QWidget* pnlTransTopNagl = nullptr;
    QLabel* imgTransTop = nullptr;
    QLabel* lblTransTop = nullptr;
    QTextEdit* redTop = nullptr;
    QTextEdit* redUkryty = nullptr; // hidden: paste preparation and file append
    QWidget* pnlTransBottomOkno = nullptr;
    QWidget* pnlTransBottomNagl = nullptr;
    QLabel* imgTransBottom = nullptr;
    QLabel* lblTransBottom = nullptr;
    QTextEdit* redBottom = nullptr;
    QStackedWidget* stkWidok = nullptr; // pnlTransMain or the sentence view
    QWidget* pnlZdania = nullptr;
    QSplitter* splZdania = nullptr;
    QWidget* pnlZdaniaLeft = nullptr;
    QLabel* pnlZdaniaLeftStatus = nullptr;
    QTextEdit* redZdaniaLeft = nullptr;
    QWidget* pnlZdaniaRight = nullptr;
    QLabel* pnlZdaniaRightStatus = nullptr;
    QTextEdit* redZdaniaRight = nullptr;
    QPushButton* btnZdaniaZamknij = nullptr;
    QMenu* pmnZnaczenia = nullptr;
    QAction* pmiTlumaczZawsze = nullptr;
    QAction* pmiTlumaczProfil = nullptr;
    QAction* pmiKonwersja = nullptr;
    QAction* pmiWiki = nullptr;
    QAction* pmiPrzerwa = nullptr;
    QAction* pmiKonwersjaBreak = nullptr;
    QAction* N1 = nullptr;
    QTimer* tmrSlownik = nullptr;

    // ---- state
    TLanguageId SourceLanguage = 0;
    TLanguageId TargetLanguage = 0;
    TDirectionId Direction = 0;
    QTextEdit* ActiveEditor = nullptr;
    int ActivePane = 0;
    TLanguageId ActiveLanguage = 0;
    TLanguageId OtherLanguage = 0;
    TDaneOkien Panes;
    TEdytorInfo DictionaryPaneHover;
    TObszarRoboczy Workspace;
    std::function<void(TfraTranslationWindow*)> OnActivePaneChanged;
    std::function<void(TfraTranslationWindow*)> OnStateChanged;
    bool Running = false;
    bool WindowCorrection = false;
    bool WordLocked = false;
    bool Updating = false;
    bool Synchronising = false;
    bool WordSynchronising = false;
    bool ViewKeyGuard = false;
    // View switches and ratios, named as the temporary-workspace list keeps them.
    bool WidokPoziomy = true;
    int SlownikWOknie = 0; // 0 none, 1 left, 2 right
    int MainRatio = 50;
    int OknoWidthRatio = 50;
    int OknoBottomRatio = 30;
    int OknoZdaniaRatio = 50;
    int TransSlownikRatio = 20;
    bool SledzSlowa = true;
    bool SledzZdania = false;
    bool SentenceView = false;
    QPointer<QMenu> ContextMenu;
    QPointer<QAction> OwnerChangeItem;
    QPointer<QAction> OwnerEncyclopediaItem;
    bool CanTranslateSelection = false;
    bool CanTranslateCurrentSentence = false;
    bool CanRetranslate = false;
    bool FindStop = false;
    bool ReplaceStop = false;
    QStringList DictionaryHistory; // at most 20 words
    QStringList DictionaryHiddenRanges;
    std::int32_t SearchTicks = 0;
    bool ShowingWord = false;
    TDaneKonwersji Conversion;
    // The menu a right click in the translation pane opens: the meanings
    // menu when the word under it has meanings, else ContextMenu.
    QPointer<QMenu> BottomPopupMenu;
    // The tab's caption when the owner is a tab sheet (also kept without one).
    QString TabCaption;

    // ---- what windows of later work do for the frame; empty: nothing
    // Runs the interactive spelling check over the source pane.
    std::function<void(TfraTranslationWindow&)> SpellingCheckHandler;
    // Opens the sentence-archive add dialog with the two selected texts.
    std::function<void(TfraTranslationWindow&, const std::string& source, const std::string& translation)>
        ArchiveAddDialogHandler;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildControls();
    // Hooks the events of the sentence view and of the dictionary services.
    void InstallSentenceViewEvents();
    void InstallDictionaryEvents();
    void ApplySentenceView(bool on);
    // The search box's delay ended.
    void SearchBoxLookup();
    void UnitConversionChosen(const QString& caption);
    void StoreMeaning(const QAction& item, bool inProfile);
    void ClearDictionaryPane();
    void InitState();
    void ApplyLayout();
    void ApplySideLayout();
    void ViewSplitterMoved();
    int PaneOf(const QObject* editor) const;
    void ResetTypingFormat(QTextEdit* editor);
    bool ShowNotFound(const QString& text);
    void ShowSearchDialog(TSearchDialog& shown, TSearchDialog& other);
    // From the end of the selection: FindNext with the dialog's options, the
    // not-found box when nothing is found.
    void SearchOnward(const TSearchDialog& dialog, bool wholeText);
    QString PaneCaption(int pane) const;

    // The orientation the panes were last laid out in.
    bool laidOutHorizontal_ = true;
    bool changingFormat_ = false;
};

// The translation file name derived from a source file name: the suffix
// goes before the extension of the file name (the part after the last "/"
// or "\"), or at its end when it has none.
QString DerivedTranslationName(const QString& sourceName, const QString& suffix);
// The file name without its folder.
QString FileNameWithoutFolder(const QString& path);

// How the frame runs its file dialogs: true when the user chose a file.
// Tests put in a runner that chooses without showing the dialog.
using TFileDialogRunner = std::function<bool(QFileDialog& dialog)>;
void SetFileDialogRunner(TFileDialogRunner runner);
// Runs a file dialog through that runner (or shows it); true when the user
// chose a file.
bool RunFileDialog(QFileDialog& dialog);

// The shared find and replace dialogs, made on first use.
TfrmZnajdz& frmZnajdz();
TfrmZamien& frmZamien();
