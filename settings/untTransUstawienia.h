// The settings object: one process-wide TTransUstawienia (Settings()) carries
// every option of both programs, the lists the product offers (pairs,
// languages, interface languages, working modes, document formats, help
// files, unit conversions, text profiles), the keyboard maps of the
// languages, the common interface texts of the interface language, and the
// handler lists and event slots through which windows hear about changes.
// Loading and saving in the registry is in untTransUstawieniaRejestr.cpp.
//
// Threads: the user-interface thread changes the options while a
// translation worker reads them. Every single-value option is a TRelaxed
// (an atomic read and written with relaxed order), so it reads and writes
// like a plain field and a change is seen by the worker's next read; fonts
// are TLockedValue copies; the profiles and unit conversions are locked
// lists. Everything else (the keyboard maps, recent files, search history,
// handler lists, the common texts, the format and help lists) belongs to the
// user-interface thread.
//
// Facts of the platform (the scripts of a font, the keyboard layout, the
// system code page, the global hot key, problem reports) are asked of a
// TSettingsPlatform that the window layer installs; without it a plain
// default answers.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/untLangTypes.h"
#include "foundation/untQXRConsts.h"
#include "settings/untLockedList.h"
#include "settings/untSettingsFont.h"
#include "settings/untTransUstawieniaZdarzenia.h"

class TFormatyPlikow;
class TJezyki;
class TLangugagePairUnitConversionCollection;
class TPlikiPomocy;
class TPlikiTymczasowe;
class TProfileTekstu;
class TTranslationPairs;
class TUserDataSync;
class TZestawSlownikow;
struct TFindOptionSettings;
struct TTranslationWindowDefaults;

// A single value shared between the user-interface thread and workers,
// used as a plain field: reads and writes are relaxed atomic operations.
template <typename T>
class TRelaxed {
  public:
    constexpr TRelaxed(T value = T()) noexcept : value_(value) {}
    TRelaxed(const TRelaxed&) = delete;
    TRelaxed& operator=(const TRelaxed& other) noexcept {
        Set(other.Get());
        return *this;
    }
    TRelaxed& operator=(T value) noexcept {
        Set(value);
        return *this;
    }
    operator T() const noexcept { return Get(); }
    T Get() const noexcept { return value_.load(std::memory_order_relaxed); }
    void Set(T value) noexcept { value_.store(value, std::memory_order_relaxed); }

  private:
    std::atomic<T> value_;
};

// What the settings ask of the platform. The defaults are the answers of a
// system without windows.
class TSettingsPlatform {
  public:
    virtual ~TSettingsPlatform() = default;
    // Whether the face offers the character set (204: Russian). Default: yes.
    virtual bool FontHasScript(const std::string& face, int charset) const;
    // The keyboard layout active now ("00000415"); default "".
    virtual std::string CurrentKeyboardLayout() const;
    // The system's ANSI code page; default 1250.
    virtual std::int32_t AnsiCodePage() const;
    // Registers (or with register false, unregisters) the global hot key of
    // the id; true when done. Default: no hot keys (false).
    virtual bool RegisterHotKey(int id, std::int32_t modifiers, std::int32_t key, bool doRegister);
    // Reports damage found in the stored settings (one report per load or
    // save). Default: a line on stderr.
    virtual void ReportProblem(const std::string& text);
    // The application's title and icon (the icon resource is named by the
    // mode tag, "TRESPL", "SLPLES"). Default: nothing to show them on.
    virtual void SetApplicationTitle(const std::u16string& title);
    virtual void SetApplicationIcon(const std::string& resourceName);
    // The screen's hint, icon and menu fonts take the name, size and
    // character set of the interface font. Default: nothing.
    virtual void SetScreenFonts(const TSettingsFont& font, TLanguageId language);
};

// Installs the platform's answers (nullptr: the defaults again).
void SetSettingsPlatform(std::shared_ptr<TSettingsPlatform> platform);
TSettingsPlatform& SettingsPlatform();

// A handler without arguments; the lists call them in registration order.
using TObjProc = std::function<void()>;
using TObjProcArray = std::vector<TObjProc>;

class TTransUstawienia;
// A single event, with the settings object as sender; empty by default.
using TSettingsEvent = std::function<void(TTransUstawienia& sender)>;

// A translation working mode the product offers, with its name in the
// interface language (text 723 + id).
using TTranslationModeId = std::uint8_t;
constexpr int TranslationModeCount = 17;
struct TTrybRecord {
    TTranslationModeId Id = 0;
    std::string Name;     // 8-bit
    std::u16string NameW; // Unicode
};

// The two-state captions of the menus: element 0 while the thing is off or
// hidden, element 1 while it is on or shown.
enum class TTwoStateCaption : std::uint8_t {
    FormattingBar,
    ClipboardImport,
    PaneStatusBars,
    ProgramStatusBar,
    Toolbar,
    PronunciationBar,
    ToolbarIcons,
    LetterBar,
    ScreenSplit,
};
constexpr int TwoStateCaptionCount = 9;

// The cache of common interface texts in the interface language, each known
// by its text number; a number that is not cached reads as "".
class TTeksty {
  public:
    void Load(TLanguageId language);
    const std::string& Text(int number) const;

  private:
    std::vector<std::pair<int, std::string>> texts_; // sorted by number
};

class TTekstyW {
  public:
    void Load(TLanguageId language);
    const std::u16string& Text(int number) const;
    const std::u16string& TwoState(TTwoStateCaption caption, bool on) const;

  private:
    std::vector<std::pair<int, std::u16string>> texts_; // sorted by number
    std::array<std::array<std::u16string, 2>, TwoStateCaptionCount> twoState_;
};

// A special letter found in a keyboard map: a byte of the code page of the
// map's language (Russian: Windows-1251).
struct TMappedLetter {
    std::uint8_t Letter = 0;
    TLanguageId Language = 0; // the language whose map typed it
};

// The system services of the update check and the autostart entry; an empty
// member means the real one.
struct TServiceHooks {
    std::string ProgramPath;   // the running program (absolute)
    std::string ProgramFolder; // where the updater is looked for, with a trailing "/"
    // Starts a program with an argument list without waiting.
    std::function<bool(const std::string& program, const std::vector<std::string>& arguments)> StartProgram;
    std::function<std::int64_t()> Now; // seconds since 1970-01-01 UTC
};

// The desktop's autostart entry of the dictionary mode
// ($XDG_CONFIG_HOME/autostart, ~/.config/autostart when that is not set);
// "" without a home folder.
std::string AutostartEntryPath();

constexpr int LanguageCount = 13;
constexpr int MaxRecentFiles = 4;

class TTransUstawienia {
  public:
    TTransUstawienia();
    ~TTransUstawienia();
    TTransUstawienia(const TTransUstawienia&) = delete;
    TTransUstawienia& operator=(const TTransUstawienia&) = delete;

    // ---- start-up

    // Reads the application mode and direction from the command line
    // (args[0] is the first argument, not the program) and gives every
    // option its default. Vertana passes AppModeTrans, Vertlink AppModeTrInt.
    void InitDefaults(TAppMode defaultMode, const std::vector<std::string>& args = {});
    void BuildPairLists(TDirectionId defaultDirection, TDirectionId startDirection);
    void BuildUILanguages(TLanguageId defaultLanguage);
    void BuildFormatLists();
    void FindHelpFiles();
    void BuildConversionPairs();
    // Whether the product offers the working mode.
    bool IsModeOffered(int mode) const;

    // ---- registry (untTransUstawieniaRejestr.cpp)

    // At start: the dictionary mode's load in "ExtDict", else the
    // translator modes' load.
    void Load();
    void LoadTranslatorModes();
    void ReadTranslatorValues();
    void WriteTranslatorValues();
    void SaveTranslatorModes();
    void ReadRussianNotices();
    void WriteRussianNotices();
    void LoadDictionaryMode();
    void SaveDictionaryMode();
    void ReadDictionaryValues();
    void WriteDictionaryValues();
    void ReadKeyMaps();
    void WriteKeyMaps();
    // The names of the values that the last load or save found of the wrong
    // type or could not write (each kept its default or stored value).
    const std::vector<std::string>& LastProblems() const { return problems_; }

    // ---- handler lists and events

    void AddAfterLoadHandler(TObjProc handler);
    void AddBeforeSaveHandler(TObjProc handler);
    void AddLanguageHandler(TObjProc handler);
    void AddBeforeUserDictHandler(TObjProc handler);
    void AddAfterUserDictHandler(TObjProc handler);
    // How many handlers the after-load, before-save and language lists hold.
    int AfterLoadHandlerCount() const { return static_cast<int>(afterLoad_.size()); }
    int BeforeSaveHandlerCount() const { return static_cast<int>(beforeSave_.size()); }
    int LanguageHandlerCount() const { return static_cast<int>(languageHandlers_.size()); }

    TSettingsEvent OnTranslationModeChanged;
    TSettingsEvent OnToolbarChanged;
    TSettingsEvent OnRecentFilesChanged;
    TSettingsEvent OnAutosaveChanged;
    TSettingsEvent OnDictionariesReloaded;
    TSettingsEvent OnLetterBarChanged;
    TSettingsEvent OnStayOnTopChanged;

    // ---- setters that announce the change

    // Ignored for a mode the product does not offer; otherwise stores it and
    // fires the event, also when it did not change.
    void SetTranslationMode(int mode);
    // These store and fire their event, changed or not.
    void SetToolbarVisible(bool visible);
    void SetLetterBarVisible(bool visible);
    void SetStayOnTop(bool onTop);
    void SetAutosave(bool on);
    void SetAutosaveMinutes(std::int32_t minutes);
    // Only an offered language that differs: stores it and applies it.
    void SetUILanguage(TLanguageId language);
    // Only when it differs: stores it and applies the interface language.
    void SetSimilarLetters(bool on);
    void SetDictionaryPair(TDirectionId direction);
    // When on, the layout active now becomes the locked one.
    void SetLockLayout(bool on);
    // Registers or unregisters the hot key through the platform; the option
    // takes the flag whether or not that succeeded.
    void SetHotKeyEnabled(bool on);
    std::uint8_t GetInputFormat() const { return FormatTekstuIn; }
    void SetInputFormat(std::uint8_t format);

    // ---- recent files (newest first, at most MaxRecentFiles)

    // Moves or inserts the name at the top (names compare without regard to
    // case), drops the fifth and later, fires the event.
    void AddRecentFile(const std::string& fileName);
    // Removes the name when present; fires the event in any case.
    void RemoveRecentFile(const std::string& fileName);

    // ---- texts

    // The window title of a mode for the interface language and direction,
    // with the version text when asked; "" for a mode without a title.
    std::u16string WindowTitle(TAppMode mode, TLanguageId language, TDirectionId direction, bool withVersion,
                               bool versionWithRelease = false) const;
    // Refreshes everything that depends on the interface language, then calls
    // the texts-refreshed handlers.
    void ApplyUILanguage();
    void LoadCommonTexts();
    void NameProfiles();
    void NameFormats();
    void FindMainHelpFile();

    // ---- dictionary sets

    // Opens the dictionary set of the direction (quietly: no wait box).
    void LoadPairDictionaries(TDirectionId direction, bool quiet, bool reload);
    // Opens the set of the pair unless it is open already and reload is
    // false (then nothing at all happens). Not quiet: behind the wait box
    // (text 148) with the busy cursor. A reload takes again only the files
    // that are newer on disk. A failure to open (out of memory: text 128,
    // anything else: text 129) is shown in a message; the set stays as the
    // open left it.
    void LoadDictionarySet(TLanguageId source, TLanguageId target, bool quiet, bool reload);
    // The change handler given to every set opened here: saves the user data
    // of every set (see SaveUserData), posts "TransZmianaSU" to the other
    // running copies, in every mode, and fires the dictionaries-reloaded event.
    void UserDictionaryChanged();
    // A "TransZmianaSU" message that reached this copy: ignored when it is of
    // another product, when this copy is in neither "Trans" nor "ExtDict", or
    // when this copy sent it; otherwise the user is asked (text 147) and on
    // Yes the user dictionaries are reloaded. One question at a time: a
    // message that comes while it is open (the question's event loop runs)
    // is gathered into that question, whose Yes reloads once afterwards.
    TUserDictMessageAction HandleUserDictMessage(const TUserDictMessage& message);
    // Saves the user data of every set (of `only` alone when given) under the
    // user-data lock, first taking in what other copies wrote meanwhile;
    // nothing in "TrInt" and "TrFile". Files that already hold their lines
    // are not written. Whatever could not be saved (the lock not held, a
    // write that failed, a file that cannot be read) is shown in one message
    // (text 131, then each file with its reason) and false is answered.
    bool SaveUserData(TZestawSlownikow* only, bool full, bool notes);
    // Reloads the user data of every set and fires the event.
    void ReloadUserDictionaries();
    // Makes index (0-based, as in the user-dictionary list) the current user
    // dictionary of the direction's set: the before handlers, the save of
    // the set's user data when asked, the switch, the reload of every set,
    // the after handlers. Nothing when it is current already, unless forced,
    // and nothing for an index outside the list (-1 only for an empty one).
    void SetCurrentUserDictionary(TDirectionId direction, int index, bool force, bool save);

    // The look-up options read now from the options.
    TFindOptionSettings FindOptionSettings() const;

    // ---- keyboard typing, hot key, updates, start with the desktop
    // (untTransUstawieniaUslugi.cpp). Keys are virtual-key codes and
    // modifier states the program's bits (untKeyShortcuts.h).

    // The language whose keyboard map an edit of the language uses (the
    // language itself; windows keep it in the edit's tag), and back.
    static TLanguageId KeyboardLanguage(TLanguageId language) { return language; }
    static TLanguageId TagLanguage(int tag) { return static_cast<TLanguageId>(tag); }
    // The special letter that a key with a modifier state types in an edit
    // of the tag's language, as a byte of the map language's code page (see
    // TMappedLetter); false when the key types none and goes on as typed.
    // The modifier state has Shift already inverted by Caps Lock.
    bool FindMappedLetter(int tag, int key, int shiftState, TMappedLetter& letter) const;
    // Whether the system's code page holds the language's letters (the
    // language id's low seven bits count).
    bool CodePageSuits(TLanguageId language) const;
    // Whether text of the language must go into a plain edit as typed
    // characters through its keyboard layout.
    bool NeedsKeyboardTyping(TLanguageId language) const;
    // When the loads asked for it and the mode is "Trans" or "ExtDict":
    // asks (Yes/No) which layout Cyrillic letters are typed with, stores the
    // answer in the Russian map and writes the maps; the flag is cleared.
    void AskRussianLayout(const std::function<bool(const std::u16string& question)>& askYesNo);
    // Whether the key with the modifier state can become the hot key: the
    // registered hot key itself is, without a trial registration.
    bool HotKeyFree(int key, int shiftState);
    // Stores the key when it is free (registered again when the hot key is
    // on); the answer of HotKeyFree.
    bool SetHotKey(int key, int shiftState);
    static std::string ShortcutText(int key, int shiftState);
    // Whether the updater program lies in the program's folder.
    bool UpdaterPresent() const;
    // Starts the updater with "/lang:" and the interface language's code,
    // and "/s" when silent, without waiting; false when it is missing or
    // could not start.
    bool RunUpdater(bool silent);
    // Starts the updater when the automatic check is on and its days have
    // passed since the last check ("UpdateLastCheck", written by the updater
    // as "2026-12-14" or "14.12.2026"; whole local days count); true when it
    // was started. A stored date that cannot be read counts as missing: no
    // check runs.
    bool AutoUpdateCheck(bool silent);
    void GetUpdateOptions(bool& check, std::int32_t& days) const;
    void SetUpdateOptions(bool check, std::int32_t days);
    // The option takes the flag in "ExtDict" (false in every other mode);
    // then the desktop's autostart entry of the dictionary mode is written
    // or removed. Failures are swallowed.
    void SetRunAtStartup(bool on);
    // The name of the next new document: "Dokument<n>.rtf" for the first
    // counter value whose names do not exist in the current folder.
    std::string NewDocumentName();
    // The stem of new documents' names ("Dokument") in a language, UTF-8;
    // "Dokument" when the language names none a file name may hold.
    static std::string NewDocumentStem(TLanguageId language);
    // Whether a font or text attributes carry the marking of unknown words.
    bool IsUnknownMarkFont(const TSettingsFont& font) const;
    bool IsUnknownMarkAttr(std::uint8_t style, std::int32_t colour) const;

    // What the services above ask of the system; tests replace it.
    TServiceHooks ServiceHooks;
    // A key-down was just turned into a special letter: the key press that
    // follows is swallowed.
    bool KeyMapped = false;
    // A mapped letter is being inserted into a rich edit.
    bool TypingLetter = false;

    // ---- owned lists

    TProfileTekstu& Profiles() { return *profiles_; }
    TFormatyPlikow& OpenFormats() { return *openFormats_; }
    TFormatyPlikow& SaveFormats() { return *saveFormats_; }
    TTranslationPairs& Pairs() { return *pairs_; }
    TJezyki& Languages() { return *languages_; }
    TJezyki& UILanguages() { return *uiLanguages_; }
    TPlikiTymczasowe& TempFiles() { return *tempFiles_; }
    TPlikiPomocy& HelpFiles() { return *helpFiles_; }
    TLangugagePairUnitConversionCollection& UnitConversions() { return *unitConversions_; }
    TTranslationWindowDefaults& WindowDefaults() { return *windowDefaults_; }
    const std::vector<TTrybRecord>& TranslationModes() const { return modes_; }
    const TTeksty& Teksty() const { return teksty_; }
    const TTekstyW& TekstyW() const { return tekstyW_; }

    // ---- start-up, language and folders
    TRelaxed<TTranslationModeId> TrybPracy{0}; // set through SetTranslationMode
    TRelaxed<TDirectionId> TranslatorPair{0};
    TRelaxed<TDirectionId> DictionaryPair{0};
    TRelaxed<TLanguageId> JezykInterfejsu{0};
    TRelaxed<bool> HiddenStart{false};
    TRelaxed<TLanguageId> MeaningLanguage{0};
    std::string DataFolder;
    std::string CyrillicFontName = "Arial";
    std::string MainHelpFile;
    TRelaxed<bool> IsWin2000{true};
    TRelaxed<std::int32_t> AnsiCodePage{1250};
    TRelaxed<bool> CzcionkaW2K{true};
    TRelaxed<bool> LiteryPodobne{false};
    TRelaxed<std::uint8_t> FormatTekstuIn{0};

    // ---- translation
    TRelaxed<bool> UzywajArchiwum{true};
    TRelaxed<bool> TlumaczenieDoArchiwum{false};
    TRelaxed<std::int32_t> ArchiwumProcent{100};
    TRelaxed<bool> SzybkieTlumaczenie{false};
    TRelaxed<bool> UzywajAutokorekty{true};
    TRelaxed<bool> DrugieZnaczenie{true};
    TRelaxed<bool> TlumaczWielkimi{true};
    TRelaxed<bool> TlumaczZWielkiej{true};
    TRelaxed<std::int32_t> KopiujTekstZrodlowy{0};
    TRelaxed<bool> TlumaczPoImporcie{false};
    TRelaxed<bool> OdrebnyFormat{false};
    TRelaxed<bool> KursorWDolnym{true};
    TRelaxed<bool> ZachowujPrzeklad{false};
    TRelaxed<bool> KomunikatKoniecTlumaczenia{true};
    TRelaxed<bool> SprawdzajKierunekTekstu{true};
    TRelaxed<bool> RodzajTekstuAuto{false};
    TRelaxed<bool> ZaznaczNieznane{true};
    TRelaxed<bool> ZaznaczNieprzetlumaczone{true};
    TRelaxed<bool> ZaznaczWieloznaczne{true};
    TRelaxed<bool> TransWszystkieSlowniki{false};
    TRelaxed<bool> SlZewWszystkieSlowniki{false};
    TRelaxed<bool> SpeechRecoAutoTranslate{true};

    // ---- windows and documents
    TRelaxed<bool> PasekNarzedziowy{true};
    TRelaxed<bool> PasekFormatowania{true};
    TRelaxed<bool> PaskiStanu{false};
    TRelaxed<bool> PasekStanuProgramu{true};
    TRelaxed<bool> PasekWymowy{false};
    TRelaxed<bool> PasekLitery{false};
    TRelaxed<bool> NaWierzchu{false};
    TRelaxed<bool> MinimalizujDoTraya{false};
    TRelaxed<bool> UruchomPrzyStarcie{false};
    TRelaxed<bool> AutozapisPreferencji{true};
    TRelaxed<bool> ZapamietujPolozenieOkna{true};
    TRelaxed<bool> PytajCzyZapisac{false};
    TRelaxed<bool> ZapisujPlikiTymczasowe{true};
    TRelaxed<bool> PytajCzyNadpisac{true};
    TRelaxed<bool> UsuwajPrzetlumaczone{true};
    std::string DomyslneRozszerzenie = "_tlum";
    TRelaxed<bool> Autozapis{false};
    TRelaxed<std::int32_t> AutozapisTimeMin{10};
    TRelaxed<bool> AutozapisTylkoTlum{true};
    TRelaxed<bool> OdmianaWHincie{true};
    TRelaxed<bool> PokazujBiezaceSlowoWSlowniku{true};
    std::vector<std::string> RecentFiles; // newest first
    TRelaxed<std::int32_t> NewDocumentCounter{1};
    TRelaxed<bool> ClipboardImport{false};
    TRelaxed<bool> KeyboardNoticeShown{false};
    TRelaxed<bool> KomunikatKlawiaturaNiePokazuj{false};
    TRelaxed<bool> RusWymowaOstrzezenie{false};

    // ---- dictionary window
    TRelaxed<bool> SzybkieSzukanie{true};
    TRelaxed<bool> WyswietlajZwroty{true};
    TRelaxed<std::uint8_t> WyswietlajWymowe{0};
    TRelaxed<std::uint8_t> RusWyswietlajPodHaslem{1};
    TRelaxed<bool> DrukujHaslo{true};
    TRelaxed<bool> DrukujNotatki{true};
    TRelaxed<bool> NotatkiPodHaslem{true};
    TRelaxed<bool> MatchCase{false};
    TRelaxed<bool> WholeWord{false};
    TRelaxed<bool> SlownikPrzechodzenie{true};
    TRelaxed<bool> SlListaSlowVisible{true};
    TRelaxed<bool> SlWyswietlajNajblizszeSlowo{false};
    TRelaxed<std::int32_t> SlHistoriaMax{20};
    std::vector<std::string> SearchHistory;
    TRelaxed<std::int32_t> KolorHaslo{ColourBlack};
    TRelaxed<std::int32_t> KolorGramCzescMowy{ColourBlue};
    TRelaxed<std::int32_t> KolorGramRodzaj{ColourPurple};
    TRelaxed<std::int32_t> KolorGramInne{ColourTeal};
    TRelaxed<std::int32_t> KolorOdpowiednik{ColourBlack};
    TRelaxed<std::int32_t> KolorTlo{ColourWhite};

    // ---- fonts
    TLockedValue<TSettingsFont> CzcionkaInterfejsu;
    TLockedValue<TSettingsFont> CzcionkaSlownika;
    TLockedValue<TSettingsFont> CzcionkaListySlow;
    TLockedValue<TSettingsFont> CzcionkaEdycji;
    TLockedValue<TSettingsFont> NieznaneCzcionka;
    TLockedValue<TSettingsFont> NieprzetlumaczoneCzcionka;
    TLockedValue<TSettingsFont> WieloznaczneCzcionka;

    // ---- hot key and keyboard
    TRelaxed<std::int32_t> HotKey{84};        // virtual-key code (T)
    TRelaxed<std::int32_t> HotKeyModifier{2}; // 1 Alt, 2 Ctrl, 4 Shift
    TRelaxed<bool> HotKeyWlaczony{false};
    TRelaxed<bool> HotKeyAktywujOkno{true};
    TRelaxed<bool> HotKeySlownik{true};
    TRelaxed<bool> HotKeyTlumacz{false};
    TRelaxed<bool> HotKeyTlumaczWyczysc{false};
    TRelaxed<bool> HotKeyTlumaczOdRazu{false};
    TRelaxed<bool> BlokujUkladKlawiatury{true};
    std::string LockedLayout;
    TRelaxed<bool> TypingThroughLayout{false};
    static constexpr int HotKeyId = 1;
    static constexpr int HotKeyTrialId = 2;

    // ---- keyboard maps, per language id 0..12
    std::array<bool, LanguageCount> KeyMapEnabled{};
    std::array<std::vector<std::string>, LanguageCount> KeyMapTexts;
    std::array<std::vector<std::string>, LanguageCount> KeyMapAltTexts; // Russian only
    std::array<std::int32_t, LanguageCount> KeyMapLayout{};             // 1; Russian may be 2
    // Set by a load that found no Russian layout number or created a mode key.
    bool AskRussianLayoutFlag = false;

    // ---- spelling check
    TRelaxed<bool> IgnorujWielkimi{true};
    TRelaxed<bool> IgnorujZCyframi{true};
    TRelaxed<bool> IgnorujPowtorzone{false};
    TRelaxed<bool> ProponujZSG{true};
    TRelaxed<bool> ProponujZSO{true};
    TRelaxed<bool> ProponujZSU{true};

    // ---- window geometry (-1 for the main window: not stored yet)
    TRelaxed<std::int32_t> Left{-1}, Top{-1}, Width{-1}, Height{-1};
    TRelaxed<std::int32_t> SlLeft{0}, SlTop{0}, SlWidth{0}, SlHeight{0}, SlListaSlowWidth{0};
    TRelaxed<std::int32_t> TabelaOknoLeft{0}, TabelaOknoTop{0}, TabelaOknoWidth{0}, TabelaOknoHeight{0};
    TRelaxed<std::int32_t> SULeft{0}, SUTop{0}, SUWidth{0}, SUHeight{0}, SUListaSlowWidth{0};

    // ---- developer options: stored and read only in developer builds
    // (registry values of the translator mode's key); they steer what the
    // engine's analysis output shows and what runs collect.
    TRelaxed<bool> TestoweZapisujKod{false};
    TRelaxed<bool> TestoweZapisujKomentarze{false};
    TRelaxed<bool> TestowePokazujKwal{false};
    TRelaxed<bool> TestoweSledzFrekwencje{false};
    std::string TestoweKomentarze; // only these comments, "|"-separated; empty: all
    TRelaxed<bool> TestowePokazZwroty{false};
    TRelaxed<bool> TestoweOpcjeKoduPokazKod{false};
    TRelaxed<bool> TestoweOpcjeKoduPokazRdz{false};
    TRelaxed<bool> TestoweOpcjeKoduPokazLba{false};
    TRelaxed<bool> TestoweOpcjeKoduPokazRdzDoc{false};
    TRelaxed<bool> TestoweOpcjeKoduPokazLbaDoc{false};
    TRelaxed<bool> TestoweOpcjeKoduPokazPn{false};
    TRelaxed<bool> TestoweOpcjeKoduPokazVt{false};
    TRelaxed<bool> TestoweOpcjeKoduPokazPnDoc{false};
    TRelaxed<bool> TestoweOpcjeKoduPokazVtDoc{false};
    // Translate specially: never stored.
    TRelaxed<bool> TestoweTlumaczSpecjalnie{false};

    // ---- grammar options
    TRelaxed<bool> PlZmieniajSzykPlEn{true};
    TRelaxed<bool> PlZmieniajSzykPlDe{true};
    TRelaxed<bool> PlZmieniajSzykPlFr{true};
    TRelaxed<bool> PlZmieniajSzykPlIt{true};
    TRelaxed<bool> PlZmieniajSzykPlEs{true};
    TRelaxed<bool> PlPanPaniGrzecznosciowe{false};
    TRelaxed<bool> PlTyWyZWielkiejXxPl{false};
    TRelaxed<bool> PlPomijajZaimkiOsoboweXxPl{true};
    TRelaxed<bool> PlImperativProszeXxPl{false};
    TRelaxed<std::uint8_t> PlTrybRozkazujacyPlRu{0};
    TRelaxed<bool> PlZmieniajSzykPrzydawkiPrzymPlRu{true};
    TRelaxed<std::uint8_t> EsZaimekUsted{0};
    TRelaxed<std::uint8_t> EsZaimekUstedes{0};
    TRelaxed<bool> EsPodmiotMeski{true};
    TRelaxed<bool> EsZaimekTuMeski{true};
    TRelaxed<std::int32_t> EsTekstWyjsciowy{0};
    TRelaxed<bool> PodmiotMeski{true};
    TRelaxed<std::uint8_t> EnZaimekYouEnPl{0};
    TRelaxed<std::uint8_t> EnZaimekYouEnDe{0};
    TRelaxed<bool> EnZmieniajSzykEnPlPrzydawkaDopelniaczowa{true};
    TRelaxed<bool> EnTekstArchaiczny{false};
    TRelaxed<bool> EnWstawiajPrzedimki{true};
    TRelaxed<std::int32_t> EnTekstWyjsciowy{0};
    TRelaxed<bool> PrzeszloscDokonane{true};
    TRelaxed<bool> PrzyszloscDokonane{true};
    TRelaxed<bool> ModalDokonane{true};
    TRelaxed<bool> InfDokonane{true};
    TRelaxed<std::uint8_t> DeuZaimekSie{4};
    TRelaxed<bool> DeuPodmiotMeski{true};
    TRelaxed<bool> DeuSS{true};
    TRelaxed<bool> DeuZapisDwiemaLiterami{false};
    TRelaxed<bool> DeuWariantyArchaiczne{false};
    TRelaxed<bool> DeuZapisSkroconyE{false};
    TRelaxed<bool> DeuWylaczZlozenia3{false};
    TRelaxed<bool> DeuWylaczZlozenia{false};
    TRelaxed<bool> DeuZlozeniaWszystkie{false};
    TRelaxed<bool> DeuZmieniajSzyk{true};
    TRelaxed<bool> DeuWerdenDokonane{true};
    TRelaxed<bool> DeDuIhrZWielkiejXxDe{false};
    TRelaxed<std::uint8_t> FrZaimekVousFrPl{0};
    TRelaxed<std::uint8_t> FrZaimekVousFrDe{1};
    TRelaxed<bool> FrPodmiotMeski{true};
    TRelaxed<bool> FrZaimekTuMeski{true};
    TRelaxed<bool> FrZmieniajSzykPrzydawkiPrzym{true};
    TRelaxed<bool> FrWlaczRozroznianieA{false};
    TRelaxed<bool> FrTlumaczOnJakoMyFrPl{false};
    TRelaxed<bool> FrTlumaczOnJakoWirFrDe{false};
    TRelaxed<bool> FrBezAkcentow{false};
    TRelaxed<bool> FrBezAkcentowDuze{true};
    TRelaxed<std::uint8_t> ItZaimekLei{0};
    TRelaxed<std::uint8_t> ItZaimekLoro{0};
    TRelaxed<bool> ItPodmiotMeski{true};
    TRelaxed<bool> ItZaimekTuMeski{true};
    TRelaxed<bool> ItApostrofJakoAkcent{true};
    TRelaxed<bool> ItBezAkcentow{false};
    TRelaxed<std::uint8_t> RuPlZaimekVy{0};
    TRelaxed<std::uint8_t> RuGramZaimekMyRuPl{0};
    TRelaxed<std::uint8_t> RuGramZaimekOniRuPl{0};
    TRelaxed<std::uint8_t> RusGramCzasPrzyszly{0};
    TRelaxed<std::uint8_t> RusGramTrybRozkazujacy{0};
    // Two options, each read and written under its own value.
    TRelaxed<std::uint8_t> RuXxKonwersjaNieznanych{0};
    TRelaxed<std::uint8_t> RuXxKonwersjaNietlumaczonych{0};
    TRelaxed<std::uint8_t> XxRuKonwersjaNieznanych{0};
    TRelaxed<std::uint8_t> XxRuKonwersjaNietlumaczonych{0};
    TRelaxed<bool> RuSovetskijRadziecki{true};

  private:
    struct TStoredValues;
    class TRegistryScope;
    void CallHandlers(const TObjProcArray& handlers);
    void Fire(const TSettingsEvent& event);
    void ResetKeyMaps();
    void ResetFonts();
    void FixInterfaceLanguage();
    std::u16string CommonTextW(int number) const;

    std::unique_ptr<TProfileTekstu> profiles_;
    std::unique_ptr<TFormatyPlikow> openFormats_;
    std::unique_ptr<TFormatyPlikow> saveFormats_;
    std::unique_ptr<TTranslationPairs> pairs_;
    std::unique_ptr<TJezyki> languages_;
    std::unique_ptr<TJezyki> uiLanguages_;
    std::unique_ptr<TPlikiTymczasowe> tempFiles_;
    std::unique_ptr<TPlikiPomocy> helpFiles_;
    std::unique_ptr<TLangugagePairUnitConversionCollection> unitConversions_;
    std::unique_ptr<TTranslationWindowDefaults> windowDefaults_;
    std::vector<TTrybRecord> modes_;
    TTeksty teksty_;
    TTekstyW tekstyW_;

    TObjProcArray afterLoad_;
    TObjProcArray beforeSave_;
    TObjProcArray languageHandlers_;
    TObjProcArray beforeUserDict_;
    TObjProcArray afterUserDict_;

    // The values as last read from or written to the registry, so that a
    // save writes only what changed and keeps what another process stored.
    std::unique_ptr<TStoredValues> stored_;
    // What each set's user dictionary held when last read or written here.
    std::unique_ptr<TUserDataSync> userDataSync_;
    // The question about another copy's change is open.
    bool askingAboutUserDicts_ = false;
    std::vector<std::string> problems_;
};

// The process-wide settings object, made on first use.
TTransUstawienia& Settings();
