#pragma once
// The translator window: a menu, the main toolbar, a control bar with the
// language-pair toolbar and the format toolbar, one tab per open document
// (each holding a TfraTranslationWindow) and a status bar with the progress
// and the run times of a translation run.
//
// The window keeps its tabs in a registry whose item index always equals the
// tab's page index, follows the active tab (pair, title, view switches,
// format state) and holds the window-wide state a run relies on: the busy
// and paused flags, the progress range and the title. Window thread only.

#include <QMainWindow>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/untLangTypes.h"
#include "foundation/untQXRConsts.h"
#include "platform/core/FileIO.h"

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QMenu;
class QStatusBar;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QTextEdit;
class QWidget;
class TfraTranslationWindow;
class TTranslatorRunWindow;
class TTranslatorThread;
struct TPlikTymczasowyItem;

// One tab: its frame and its sheet (the sheet owns the frame).
struct TTransWindow {
    TfraTranslationWindow* Frame = nullptr;
    QWidget* TabSheet = nullptr;
};

// The tab registry; item i is the tab at page index i.
class TTransWindows {
  public:
    int Count() const { return static_cast<int>(items_.size()); }
    TTransWindow& Items(int index) { return items_.at(static_cast<std::size_t>(index)); }
    void Add(const TTransWindow& item) { items_.push_back(item); }
    void Move(int from, int to);
    void Delete(int index);
    // -1 when no item has the sheet.
    int IndexOfSheet(const QWidget* sheet) const;

  private:
    std::vector<TTransWindow> items_;
};

// The default bounds of the window on a screen of the size given (the
// products rounded to the nearest integer): 80 % of the screen with a 10 %
// margin from 800 pixels wide up, 90 % with half that margin below.
struct TWindowBounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};
TWindowBounds DefaultWindowBounds(int screenWidth, int screenHeight);
// The screen size the default bounds are computed from; tests set it.
void SetScreenSizeSource(std::function<QSize()> source);

// Makes the frame of a new tab on its sheet; empty: a plain frame. Tests
// give a frame that records what the commands ask of it.
using TTabFrameMaker = std::function<TfraTranslationWindow*(QWidget* sheet)>;
void SetTabFrameMaker(TTabFrameMaker maker);

// The status-bar time of a number of seconds: minutes and seconds, each with
// at least two digits.
QString RunTimeText(std::int64_t seconds);

class TfrmMain : public QMainWindow {
    Q_OBJECT

  public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // ---- tabs
    void AddTab();
    // Closes the active tab: -1 cancelled, else what closing its panes gave.
    int CloseTab(bool keepTemporary, bool noQuestion);
    int CloseAllTabs(bool keepTemporary, bool noQuestion);
    void SelectActiveTab();
    void StoreTabDefaults();
    void UpdateViewChecks();
    void UpdatePairControls();
    // Closes the active tab as a command: a tab is always left.
    void CloseTabCommand();

    // ---- temporary workspaces: the tabs kept from one run to the next.
    // Each kept file stays until a newer list no longer names it, so a copy
    // killed at any time leaves every kept tab listed; the list is merged
    // with what other running copies listed meanwhile. Entries whose file is
    // gone give no tab.
    void RestoreTempWorkspaces();
    // Writes the tabs kept at this exit into the list; false (nothing
    // written) when the list could not be stored.
    bool SaveTempWorkspaceList();
    // The pane backups that copies which ended without closing their tabs
    // (killed, crashed) left in the data folder: offered once the window
    // shows, restored into tabs or removed as the user answers.
    void OfferLeftBackups();

    // ---- pair
    bool SetDirection(TDirectionId pair);
    bool ConfirmStopForPairChange();
    static int PairImageIndex(TLanguageId source, TLanguageId target, bool busy);

    // ---- title and progress
    void UpdateTitleText();
    void UpdateCaption();
    void SetProgressMin(std::int32_t value);
    void SetProgressMax(std::int32_t value);
    void SetProgressPosition(std::int32_t value);
    void SetPaused(bool value);
    void UpdateRunTimes();
    // The right edge of the filled part of the progress bar in a panel
    // running from left to right.
    int ProgressFillRight(int left, int right) const;

    // ---- translation runs (untMainTlumacz.cpp); positions are 0-based
    // characters of the source pane, a negative start meaning its start and
    // a negative end its end
    void StartTranslation(QTextEdit* source, QTextEdit* target, std::int32_t start, std::int32_t end,
                          std::uint8_t pauseMode, bool inPlace, bool keepTarget);
    void SetBusy(bool busy);
    // True when no run is active or the user agreed to stop it; then it
    // returns only once the run has ended and TlumaczTerminate has run, so
    // its tab and window may go.
    bool ConfirmStopRun();
    // The run's last act, on the window thread.
    void TlumaczTerminate(TTranslatorThread& run);
    // The clipboard's text translated: 1 appended to the current tab, 2 in a new tab.
    void TlumaczSchowek(int mode);
    // ---- file runs (untMainPlikHTML.cpp): an HTML or XML file translated
    // from disk. While one lasts the window is busy and FileRunActive is
    // set: no run starts and no tab, pair or window change is accepted.
    void TranslateHtmlFile();
    // The progress box's stop button: the file run ends after its line.
    void StopHtmlFileRun();
    bool FileRunActive = false;
    QMenu* pmnTlumacz = nullptr;

    // ---- settings handlers and events
    // A copy started while others run puts its window this far down and to
    // the right of where it would stand for each copy before it, as windows
    // of one program cascade, so that it does not hide the others exactly.
    static constexpr int WindowCascadeStep = 32;
    int WindowPlace() const { return place_; }
    void ApplySettings();
    void StoreWindowState();
    void ApplyInterfaceTexts();
    void TranslationModeChanged();
    void ToolbarVisibilityChanged();
    void UpdateRecentFilesMenu();
    void AutosaveOptionsChanged();
    void FrameSelectionChanged(TfraTranslationWindow* frame);
    // The format boxes and buttons from the caret's format in the frame's
    // active pane.
    void ShowPaneFormat(TfraTranslationWindow* frame);
    void FormatChange(int tag);
    // One tick of the autosave timer: every tab saves or backs up.
    void AutosaveTick();
    // The first idle moment and every idle moment after it.
    void AppEventsIdle();

    // ---- commands (untMainKomendy.cpp)
    // The menus by name ("mniEdycja", "mniZmienWielkosc" ...).
    std::map<QString, QMenu*> Menus;
    QMenu* Menu(const char* name) const;
    QAction* pmiZmien = nullptr; // pmnMain's submenu of the frame's changes
    QAction* pmiWiki = nullptr;  // pmnMain's submenu of encyclopedia articles
    QToolButton* btnOpcje = nullptr;
    void actZamknijWszystkieZakladkiExecute();
    void actKopiujExecute();
    void actWklej2Execute();
    // The working-mode button: 0 and 3 (4) alternate, so do 5 and 6 (7).
    void btnTrybPracyClick();
    // The item at a position of pmnTrybPracy.
    void pmiTrybPracyClick(int position);
    // The options dialog on a page (0: the page it showed last), then the
    // interface language chosen in it.
    void ShowOptions(int page);
    void ShowDictionaryWindow();
    // The toggling captions of the menus by the present state.
    void UpdateToggleCaptions();
    // "Grammar (language)" on each grammar item of the options menu.
    void UpdateGrammarCaptions();
    void BuildHelpFileItems();

    // ---- state
    TfraTranslationWindow* CurrentFrame = nullptr;
    TTransWindows Tabs;
    bool Busy = false;
    bool Paused = false;
    bool HtmlStopRequested = false;
    bool InCommand = false;
    bool IdleDone = false;
    TfraTranslationWindow* RunFrame = nullptr;
    QWidget* RunTabSheet = nullptr;
    TDirectionId CurrentPair = 0;
    std::int32_t ProgressMin = 0;
    std::int32_t ProgressMax = 100;
    std::int32_t ProgressPosition = 100;
    std::int32_t PreviousPosition = 0;
    bool ProgressChanged = false;
    std::int64_t ElapsedSeconds = 0;
    std::int64_t RemainingSeconds = 0;
    QString TitleText;
    // How often the automatic update check ran (at most once a process).
    int UpdateChecks = 0;

    // ---- controls
    QMenu* mniPlik = nullptr;
    QMenu* mniKierunekTlumaczenia = nullptr;
    QMenu* mniJezykInterfejsu = nullptr;
    QMenu* pmnTrybPracy = nullptr;
    QMenu* pmnMain = nullptr;
    QMenu* pmnPage = nullptr;
    std::array<QAction*, 4> mniPlikN{};
    QAction* mniOpcjePasekNarz = nullptr;
    QAction* mniFormatPasek = nullptr;
    QToolBar* tbrMain = nullptr;
    QToolBar* tbrLanguagePair = nullptr;
    QToolBar* tbrFormat = nullptr;
    QToolButton* btnTlumacz = nullptr;
    QToolButton* btnTrybPracy = nullptr;
    QComboBox* cmbLanguagePair = nullptr;
    QComboBox* cmbCzcionka = nullptr;
    QComboBox* cmbCzcionkaRozmiar = nullptr;
    std::array<QAction*, 11> FormatActions{}; // by tag; 0 and 1 are the boxes
    QTabWidget* pgcTrans = nullptr;
    QStatusBar* stbMain = nullptr;
    QWidget* stbProgress = nullptr; // panel 0
    QLabel* stbElapsed = nullptr;   // panel 1
    QLabel* stbRemaining = nullptr; // panel 2
    QTimer* tmrTlumaczenie = nullptr;
    QTimer* tmrAutozapis = nullptr;
    // The actions by name ("actNowy" ...).
    std::map<QString, QAction*> Actions;
    QAction* Action(const char* name) const;

    // ---- desktop integration (untMainIntegracja.cpp)
    // The clipboard import's state is Settings().ClipboardImport: off at
    // every start and never stored. The tools item "mniNarzedziaImportuj"
    // toggles it and shows the two-state caption TTwoStateCaption::
    // ClipboardImport of it (text 410 while off, 411 while on).
    void mniNarzedziaImportujClick();
    // The tools item's caption by the import's state (untMainTeksty.cpp).
    void UpdateImportCaption();
    // The clipboard changed: its text goes into the current tab's source
    // pane unless this program is active, busy or in a command.
    void DrawClip();
    void HotKeyPressed();
    void ShowWordInDictionary(const QString& text, TLanguageId language, std::uint8_t inputFormat);
    // Files dropped on the window: one new tab each, in the order given.
    void OpenDroppedFiles(const QStringList& files);
    void actWordEksportExecute();
    // A help request (F1 anywhere in the program): the main help file of
    // the mode at the topic of the focused control, unless Ctrl is held
    // (Ctrl+F1 is a command) or the command is 13; true when it opened.
    bool AppEventsHelp(int command);
    void AppEventsActivate();
    // Every event of the application before it reaches its object: true
    // when it was handled here.
    bool AppEventsMessage(QObject* watched, QEvent* event);
    void BuildDesktopIntegration();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildActions();
    void BuildMenus();
    void BuildToolbars();
    void BuildStatusBar();
    void BuildPairMenus();
    bool CloseQuery();
    // The list of kept tabs as this copy found it at start: the files of
    // its restored tabs, replaced by the files its exit keeps.
    std::vector<TPlikTymczasowyItem> restoredKept_;
    // Stores this copy's kept tabs merged with the stored list; at the last
    // exit (final) the entries this copy restored are dropped and their
    // files removed, before it (an exit that was cancelled) nothing is.
    bool StoreKeptList(bool final);
    // Opens again, each in a tab, the kept tabs that could not be listed,
    // and removes their files.
    void ReopenKeptTabs();
    // The kept files this copy restored, each held for as long as it is
    // listed, so that a second running copy does not show the same tabs.
    std::map<std::string, TFileHold> keptHolds_;
    // The kept file each restored tab came from.
    std::map<const TfraTranslationWindow*, std::string> keptFrom_;
    // Lists a tab kept at an exit as soon as its file is written, in place
    // of the file the tab was restored from (from, "" for none), which goes:
    // a copy killed before its exit is done leaves each tab listed once.
    void ListKeptTab(const TPlikTymczasowyItem& item, const std::string& from);
    void UpdateBarEdges();
    void SetBusyImages();

    // Translation runs (untMainTlumacz.cpp).
    void BuildRunCommands();
    // The dictionaries menu's commands that open the language tools
    // (untMainSlowniki.cpp).
    void BuildDictionaryToolCommands();
    // Every other command of the menus, toolbars and popup menus
    // (untMainKomendy.cpp).
    void BuildCommands();
    QList<QAction*> helpFileItems_;
    QAction* helpFilesEnd_ = nullptr;
    bool AskToStopRun(int textNumber);
    void FreeRun();
    std::unique_ptr<TTranslatorThread> run_;
    std::unique_ptr<TTranslatorRunWindow> runWindow_;
    bool freeingRun_ = false;

    QMetaObject::Connection clipboardWatch_;
    // The filter of the application's events; it goes before the window's
    // own parts, so no event reaches a window half taken apart.
    std::unique_ptr<QObject> appEvents_;
    bool shownOnce_ = false;
    bool idleQueued_ = false;
    bool closing_ = false;
    // This copy's place among the running copies' windows (0 the first),
    // held in the data folder while the copy runs, and where the window was
    // put by it.
    TFileHold placeHold_;
    int place_ = -1;
    QPoint placedAt_;
    QPoint basePos_;
    void TakeWindowPlace();
};
