#pragma once
// The dictionary window: a virtual headword list over the displayed
// dictionaries of one direction (main and user dictionary merged), a search
// box that looks up while the user types, a letter bar, a history of the
// entries shown, and the entry view into which an entry is rendered part by
// part.
//
// The window has two roles fixed when it is made: the program's main window
// in the dictionary mode (AppModeExtDict; client key 2) and an always-on-top
// secondary window of the translator (client key 3).
//
// The list widget holds only the rows of one page; the window's own scroll
// bar runs over merged positions (0-based) of TSlownikiWyswietlane. A row's
// identity is "view=entry" as the merged display gives it.
//
// Entry-view positions (hidden ranges, CopyVisibleText) are 0-based
// character positions of the entry document. Window thread only.

#include <QMainWindow>
#include <QPoint>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/untSlownikiTypy.h"
#include "foundation/untLangTypes.h"
#include "foundation/untQXRConsts.h"

class QAction;
class QActionGroup;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QScrollBar;
class QSplitter;
class QTextDocument;
class QTextEdit;
class QTimer;
class QToolBar;
class QToolButton;
class QWidget;
class TPagedList;
class TPodZestawSlownikow;
class TTransSlownikPodrekord;
class TTransSlownikRekcja;
class TTransSlownikSlowo;
class TTransSlownikZnaczenie;
class TOdwolania;
class TTrayIcon;
struct TSettingsFont;
struct TOdwolanie;
struct TZnajdzOpcje;

// One part the renderer wrote: its kind, language and 8-bit text.
struct TEntryPart {
    int Kind = 0;
    TLanguageId Lang = 0;
    std::string Text;
    bool operator==(const TEntryPart&) const = default;
};

// Moves a selection (start, length) of an entry document as deleting the
// hidden ranges ("start:end" lines, taken from the last to the first) moves
// it. Lines without ":" and ranges with start >= end are ignored.
void MoveSelectionOverHidden(const QStringList& ranges, int& start, int& length);

class TfrmSlownikZew : public QMainWindow {
    Q_OBJECT
  public:
    // The role follows the application mode at the time of creation.
    explicit TfrmSlownikZew(QWidget* parent = nullptr);
    ~TfrmSlownikZew() override;

    bool MainRole() const { return mainRole_; }

    // ---- what other windows call
    // Switches to the direction, puts the word into the search box and looks
    // it up at once.
    void ShowWord(const std::string& word, TDirectionId direction);
    void ResetList();
    // Search results off, the word into the search box; the change of text
    // looks it up (with quick search off, the search button's look-up runs).
    void SearchFor(const std::string& word);
    void SearchForW(const std::u16string& word);
    // When the main view holds the word exactly, its row is selected and
    // its entry shown with the headword in the search box.
    bool ShowExactHeadword(const std::string& word);
    // The road of a typed word (TDictionaryLookup): the entry found is
    // selected and shown, the readings of an inflected form are listed (in
    // the secondary window only), and a word found nowhere scrolls the list
    // to the nearest headword, which nearest also shows. True when the word
    // was recognised, also when only its readings were.
    bool Lookup(const std::string& word, bool nearest);
    // The hint lines of a word in a direction, joined by CR (mode 1 exact,
    // falling back on mode 2 relaxed); the window is not changed.
    void HintText(const std::string& word, TLanguageId source, TLanguageId target, int mode, std::string& text);
    // The readings of a form written into the entry view after what it
    // holds: a form line per reading and, after the diminutive or affix
    // rules, the whole base entry. Nothing in the main role.
    void ListForms(const TOdwolania& references, const TZnajdzOpcje& options, const std::string& word,
                   bool foundBefore, bool batch, bool small);
    void WriteFormLine(const TOdwolanie& reference, const TZnajdzOpcje& options, const TTransSlownikSlowo& base,
                       bool marked);
    // Empties the rich edit and the range list when given, and always the
    // headword shown.
    void ClearOutput(QTextEdit* edit, QStringList* ranges);
    // The source's content without its hidden ranges: into the target when
    // one is given, else (only where the product lets entry text be copied)
    // the moved selection onto the clipboard.
    void CopyVisibleText(QTextEdit* source, const QStringList& ranges, int start, int length, QTextEdit* target);

    // ---- direction, list and entry
    void SetPair(TDirectionId direction);
    void FillList(int position);
    void SelectPosition(int position);
    void ShowEntry(int row, bool clear, bool searchText);
    void Redisplay();
    void ShowSearchResults(bool on);
    // The pattern search of the search dialog: the list back to all
    // entries, then every visible displayed view searched; at most
    // MaxSearchHits are listed, and a message says how many were found,
    // over `asker`, the window the search came from (this one without it).
    void RunSearch(const QString& pattern, bool matchCase, bool wholeWord, QWidget* asker = nullptr);
    static constexpr int MaxSearchHits = 1000;
    // The search command: the search dialog, searching this window, on the
    // window's direction.
    void actSzukajExecute();
    void FillLetterBar();
    // Row of the letter-image table for a letter of the source language; -1
    // when none serves it.
    int LetterImageIndex(const QString& letter) const;
    void LetterClicked(int tag);

    // ---- history
    void AddToHistory(const std::string& word);
    void ResetHistoryPosition();
    void GoToHistory(int index);
    void HistoryBack();
    void HistoryNext();
    void ClearHistory();
    void BuildHistoryMenus();

    // ---- click-through between the directions (main role)
    // Takes the word under a point of the entry view; it stays clickable
    // when it is written as a meaning (plain: looked up in the reverse
    // direction) or as a bold word of the source language.
    void TrackWordAtPoint(const QPoint& point);
    // A click on a clickable word shows it in its direction.
    bool ClickHoverWord();

    // ---- settings handlers
    void ApplySettings();
    void StoreWindowState();
    void UserDictionarySwitching();
    void UserDictionarySwitched();
    void DictionariesReloaded();
    void LetterBarChanged();

    // ---- rendering
    void RenderEntry(const TTransSlownikSlowo& entry, TDictionaryType dictType, std::string_view group,
                     std::uint8_t formCode, std::string_view label, bool showPhrases, bool small);
    static std::string GovernmentPlaceholder(TLanguageId lang, int caseNumber, std::string_view preposition);

    // ---- commands (untSlownikZewKomendy.cpp)
    // The actions by name ("actSzukaj" ...); a command the role or the source
    // language does not offer is hidden and disabled.
    std::map<QString, QAction*> Actions;
    QAction* Action(const char* name) const;
    // Captions, hints, help context, fonts and the caption of the window in
    // the interface language (the settings' language handler).
    void ApplyTexts();
    // The main role: the dictionary mode's title of the direction, also the
    // application's; the secondary role: "Słownik".
    void UpdateCaption();
    // Which commands the role and the source language offer, and the ticks
    // of the options.
    void ApplyCommandStates();
    // The encyclopedia items: the default one, then one per language of the
    // product's directions; each opens the search box's word.
    void BuildEncyclopediaMenus();
    void OpenEncyclopediaArticleIn(TLanguageId articleLanguage);
    // Prints the entry and its note as DrukujHaslo and DrukujNotatki say.
    void actDrukujExecute();
    void actUstawieniaDrukarkiExecute();
    void actEditCopyExecute();
    void actKopiujHasloExecute();
    void actKonfiguracjaExecute();
    void actDodajNotatkeExecute();
    void SetInputFormat(int tag);
    void ChooseInterfaceFont();
    void ChooseDictionaryFont();
    void ChooseListFont();
    // The letters command's caption follows the bar.
    void UpdateLettersCaption();

    // ---- notification area and closing (untSlownikZewTray.cpp)
    void PrepareTrayIcon();
    // Adds the icon with the application's icon and title and hides the
    // window.
    void HideToTray();
    // Shows the window and removes the icon.
    void pmiTrayOtworzClick();
    // Saves the dictionary mode's settings and the user data, removes the
    // icon and ends the program.
    void actKoniecExecute();
    void actZawszeNaWierzchuExecute();
    void StayOnTopChanged();
    // Whether minimising and closing go to the notification area: the option
    // is on and the desktop has a notification area now.
    bool MinimisesToTray() const;
    TTrayIcon* Tray() const { return tray_.get(); }
    // Ends the program; empty: the application's quit. Tests replace it.
    std::function<void()> OnEndProgram;
    // How often the program was told to end.
    int EndRequests = 0;

    // ---- controls
    QToolBar* tbrMainZew = nullptr;
    QMenu* mniHaslo = nullptr;
    QMenu* mniEdycja = nullptr;
    QMenu* mniHistoria = nullptr;
    QMenu* mniOpcje = nullptr;
    QMenu* mniPomoc = nullptr;
    QMenu* mniWikipedia = nullptr;
    QMenu* mniWyswietlajSlowniki = nullptr;
    QMenu* mniWyswietlajPodHaslem = nullptr;
    QMenu* mniWymowa = nullptr;
    QMenu* mniJezykInterfejsu = nullptr;
    QMenu* mniFormatTekstu = nullptr;
    QMenu* pmnWiki = nullptr;
    QMenu* pmnFormatTekstu = nullptr;
    QMenu* pmnTray = nullptr;
    QAction* pmiTrayOtworz = nullptr;
    QAction* pmiTrayZamknij = nullptr;
    QToolButton* btnWiki = nullptr;
    QToolButton* btnFormatTekstu = nullptr;
    QWidget* tbrLitery = nullptr;
    std::vector<QToolButton*> LetterButtons; // Tag 1..32 is index + 1
    QComboBox* cmbLanguagePair = nullptr;
    QToolButton* btnSlownikAng = nullptr;
    QToolButton* btnSlownikPol = nullptr;
    QToolButton* btnHistoriaBackZew = nullptr;
    QToolButton* btnHistoriaNextZew = nullptr;
    QMenu* pmnHistoriaBack = nullptr;
    QMenu* pmnHistoriaNext = nullptr;
    QLineEdit* edtSzukajZew = nullptr;
    QToolButton* btnSzukajZew = nullptr;
    QToolButton* btnPokazWszystkie = nullptr;
    QWidget* pnlListaSlow = nullptr;
    QListWidget* lsbSlownik = nullptr;
    QScrollBar* scbSlownik = nullptr;
    QSplitter* splSlownik = nullptr;
    QTextEdit* redSlownik = nullptr;
    QTextDocument* redSlownikUkryty = nullptr;
    // Invisible: what is printed.
    QTextEdit* redPrint = nullptr;
    QTimer* EditTimer = nullptr;
    QTimer* ListTimer = nullptr;

    // ---- state
    TDirectionId Direction = 0;
    TLanguageId SourceLanguage = 0;
    TLanguageId TargetLanguage = 0;
    TPodZestawSlownikow* SubSet = nullptr;
    int TopPosition = 0;
    int TotalCount = 0;
    int PageRows = 0;
    std::vector<std::string> PageHeadwords;
    std::vector<std::string> PageIds;
    std::string CurrentHeadword;
    int CurrentRow = 0;
    QStringList HiddenRanges;
    bool Busy = false;
    bool Switching = false;
    bool TypingDelay = true;
    // The check of the quick-search command: typing looks up only with it.
    bool QuickSearch = true;
    QStringList History;
    int HistoryIndex = -1;
    bool HistoryBusy = false;
    QPoint HoverPoint{-1, -1};
    std::string HoverWord;
    TDirectionId HoverDirection = 0;

    // What happened, for the window's users and tests: look-ups run, entries
    // shown, and the parts of the last rendering.
    int LookupCount = 0;
    int ShowEntryCount = 0;
    std::vector<TEntryPart> WrittenParts;

    // Narrower than this the headword list shows no word whole: a stored
    // width below it is not taken.
    static constexpr int MinListWidth = 120;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The window was on the screen: only then does its list's width mean
    // anything to store.
    bool shown_ = false;
    void BuildCommands();
    void BuildMenus();
    void BuildToolbar(QToolBar* bar);
    void BuildPairAndLanguageMenus();
    void BuildHelpFileItems();
    void CollapseEntrySelection();
    // Row height of the list and the rows that fit.
    int RowHeight() const;
    int FittingRows() const;
    void ListClicked();
    void ListDelayEnded();
    void ListResized();
    bool ListKey(int key, bool ctrl);
    void SetRowQuietly(int row);
    // The text of a list row for a headword: a homonym key without its number.
    std::string HomonymShown(const std::string& headword);
    // Sets the search box without a lookup.
    void SetSearchTextQuietly(const std::string& word);
    void SearchTextChanged();
    void TypingDelayEnded();
    void SearchButtonClicked();
    void SearchBoxLookup();
    void ApplyPairControls();
    void FlagButtonClicked(QToolButton* button);
    void EnableHistoryButtons(bool back, bool next);
    std::string SearchText() const;

    // Writers of the renderer (untSlownikZewRender.cpp).
    void Put(std::string_view text, int kind, TLanguageId lang, bool lineBefore = false, bool lineAfter = false,
             bool small = false);
    void PutHidden(std::string_view text, TLanguageId lang);
    void NewLine();
    void WriteHeadword(std::string_view text, bool lineAfter);
    void WriteHeadwordExtras(const TTransSlownikSlowo& entry, TDictionaryType dictType);
    void WritePronunciation(const TTransSlownikSlowo& entry);
    static bool EntryHasOneCode(const TTransSlownikSlowo& entry);
    void WriteGrammarLabels(std::string_view headword, std::string_view code, bool lineAfter);
    void WriteSubRecord(const TTransSlownikSlowo& entry, const TTransSlownikPodrekord& subRecord, int number,
                        bool withLabels);
    void WriteDerivedFormLabel(std::string_view headword, std::string_view code, std::string_view specialCode,
                               std::string_view extra, bool& derived);
    void WriteMeaning(const TTransSlownikSlowo& entry, const TTransSlownikPodrekord& subRecord,
                      const TTransSlownikZnaczenie& meaning, bool separatorWanted, bool hideSeparator,
                      bool derived);
    void WriteGovernment(std::string_view headword, const TTransSlownikRekcja& item);
    void WriteNotes(const TTransSlownikSlowo& entry);
    void WritePhrases(const TTransSlownikSlowo& entry);
    int EndPosition() const;

    bool mainRole_ = false;
    bool smallText_ = false;
    bool clicked_ = false;
    bool fillingList_ = false;
    TPagedList* pages_ = nullptr;
    std::unique_ptr<TTrayIcon> tray_;
    QList<QAction*> pairItems_;
    QActionGroup* pairGroup_ = nullptr;
    QActionGroup* languageGroup_ = nullptr;
    QList<QAction*> historyItems_;
    QList<QAction*> helpFileItems_;
    QList<QAction*> mainSeparators_;
    QAction* historyEnd_ = nullptr;
    QAction* helpFilesEnd_ = nullptr;
    bool ending_ = false;
};
