/*
 * Holds the one settings object and the steps that set it up and keep its parts in agreement.
 * InitDefaults fixes the program mode first, then builds the lists, gives the stored options their
 * defaults and resets fonts and key maps. A new interface language goes through ApplyUILanguage,
 * which renews cached texts and names before it calls the language handlers. The last part opens
 * dictionary sets, saves their user data under a lock and reloads them when another copy reports a
 * change. Calls that depend on the system go through a replaceable platform object.
 */
#include "settings/untTransUstawienia.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <new>

#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untCodePages.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untProductFolder.h"
#include "foundation/untQXRLangConsts.h"
#include "foundation/untRegistry.h"
#include "foundation/untStreams.h"
#include "foundation/untSystemInfo.h"
#include "foundation/untTransTeksty.h"
#include "foundation/untUtils.h"
#include "settings/untFindOptions.h"
#include "settings/untFormatyPlikow.h"
#include "settings/untProfileTekstu.h"
#include "settings/untSettingsLists.h"
#include "settings/untTransUstawieniaTables.h"
#include "settings/untUnitConversions.h"
#include "settings/untUserDataSync.h"

// ---------------------------------------------------------------- platform

bool TSettingsPlatform::FontHasScript(const std::string&, int) const {
    // With this answer InitDefaults stays with Arial for Cyrillic.
    return true;
}

std::string TSettingsPlatform::CurrentKeyboardLayout() const {
    return "";
}

std::int32_t TSettingsPlatform::AnsiCodePage() const {
    return 1250;
}

bool TSettingsPlatform::RegisterHotKey(int, std::int32_t, std::int32_t, bool) {
    return false;
}

void TSettingsPlatform::ReportProblem(const std::string& text) {
    std::fprintf(stderr, "settings: %s\n", text.c_str());
}

void TSettingsPlatform::SetApplicationTitle(const std::u16string&) {}

void TSettingsPlatform::SetApplicationIcon(const std::string&) {}

void TSettingsPlatform::SetScreenFonts(const TSettingsFont&, TLanguageId) {}

namespace {

std::mutex gPlatformMutex;
std::shared_ptr<TSettingsPlatform> gPlatform;

} // namespace

void SetSettingsPlatform(std::shared_ptr<TSettingsPlatform> platform) {
    std::lock_guard lock(gPlatformMutex);
    // The platform replaced here may be destroyed while the mutex is held, so its destructor must
    // not call SettingsPlatform() or this function.
    gPlatform = std::move(platform);
}

TSettingsPlatform& SettingsPlatform() {
    // Serves until a platform is set, and again after a null one is. The mutex covers only the
    // choice, not the use of the returned reference, so a platform must not be replaced while a
    // caller still works with it.
    static TSettingsPlatform plain;
    std::lock_guard lock(gPlatformMutex);
    return gPlatform ? *gPlatform : plain;
}

// ---------------------------------------------------------------- common texts

namespace {

void AddRange(std::vector<int>& numbers, int from, int to) {
    for (int n = from; n <= to; ++n) numbers.push_back(n);
}

// The menu captions cached in both records.
void AddMenuCaptions(std::vector<int>& numbers) {
    for (int n : {353, 354, 410, 411, 435, 436}) numbers.push_back(n);
    AddRange(numbers, 459, 464);
    for (int n : {466, 467, 472, 473, 1495, 1496}) numbers.push_back(n);
}

// The numbers may be added in whatever order, because TTeksty::Load sorts them. Text() answers a
// number that is not listed here with an empty text.
std::vector<int> AnsiTextNumbers() {
    std::vector<int> numbers;
    AddRange(numbers, 11, 32);
    for (int n : {42, 43, 49, 50}) numbers.push_back(n);
    AddRange(numbers, 101, 138);
    AddMenuCaptions(numbers);
    return numbers;
}

// The numbers in kTwoStateTexts have to be in this list too: TTekstyW::Load takes the two-state
// captions from the cache, where an unlisted number is empty.
std::vector<int> WideTextNumbers() {
    std::vector<int> numbers;
    AddRange(numbers, 11, 33);
    for (int n : {42, 43, 49, 50, 56}) numbers.push_back(n);
    AddRange(numbers, 101, 138);
    numbers.push_back(142);
    AddRange(numbers, 144, 148);
    AddMenuCaptions(numbers);
    return numbers;
}

// Element 0 and element 1 of each two-state caption, in enum order.
constexpr int kTwoStateTexts[TwoStateCaptionCount][2] = {
    {353, 354}, {410, 411}, {460, 459}, {473, 472}, {462, 461}, {435, 436}, {464, 463}, {1495, 1496}, {467, 466},
};

template <typename TText>
const TText& FindText(const std::vector<std::pair<int, TText>>& texts, int number) {
    // One lasting object for the numbers not found, so that the function can return a reference in
    // either case. The search is binary and needs the texts sorted by number, which both Load
    // methods see to.
    static const TText empty;
    auto it = std::lower_bound(texts.begin(), texts.end(), number,
                               [](const auto& item, int n) { return item.first < n; });
    return it != texts.end() && it->first == number ? it->second : empty;
}

} // namespace

void TTeksty::Load(TLanguageId language) {
    // Ends the references that Text() gave to cached texts, so no caller may keep one across a
    // Load.
    texts_.clear();
    std::vector<int> numbers = AnsiTextNumbers();
    std::sort(numbers.begin(), numbers.end());
    for (int n : numbers) texts_.emplace_back(n, UiText(language, n));
}

const std::string& TTeksty::Text(int number) const {
    return FindText(texts_, number);
}

void TTekstyW::Load(TLanguageId language) {
    texts_.clear();
    std::vector<int> numbers = WideTextNumbers();
    std::sort(numbers.begin(), numbers.end());
    for (int n : numbers) texts_.emplace_back(n, UiTextW(language, n, false));
    // Has to follow the loop above, because Text() searches the list that the loop fills.
    for (int i = 0; i < TwoStateCaptionCount; ++i)
        for (int state = 0; state < 2; ++state) twoState_[i][state] = Text(kTwoStateTexts[i][state]);
}

const std::u16string& TTekstyW::Text(int number) const {
    return FindText(texts_, number);
}

const std::u16string& TTekstyW::TwoState(TTwoStateCaption caption, bool on) const {
    // On picks element 1: for the row {460, 459} that is text 459, and off is text 460.
    return twoState_[static_cast<std::size_t>(caption)][on ? 1 : 0];
}

// ---------------------------------------------------------------- the object

TTransUstawienia::TTransUstawienia()
    : profiles_(std::make_unique<TProfileTekstu>()),
      openFormats_(std::make_unique<TFormatyPlikow>()),
      saveFormats_(std::make_unique<TFormatyPlikow>()),
      pairs_(std::make_unique<TTranslationPairs>()),
      languages_(std::make_unique<TJezyki>()),
      uiLanguages_(std::make_unique<TJezyki>()),
      tempFiles_(std::make_unique<TPlikiTymczasowe>()),
      helpFiles_(std::make_unique<TPlikiPomocy>()),
      unitConversions_(std::make_unique<TLangugagePairUnitConversionCollection>()),
      windowDefaults_(std::make_unique<TTranslationWindowDefaults>()),
      stored_(std::make_unique<TStoredValues>()),
      userDataSync_(std::make_unique<TUserDataSync>()) {
    // The platform is asked as soon as the object is created, so a platform set after the first
    // call of Settings() does not supply this layout.
    LockedLayout = SettingsPlatform().CurrentKeyboardLayout();
    KeyMapLayout.fill(1);
    // Holds only until InitDefaults puts the product's data folder here.
    DataFolder = AppDir();
    MainHelpFile = AppDir();
}

TTransUstawienia::~TTransUstawienia() {
    SetHotKeyEnabled(false);
}

TTransUstawienia& Settings() {
    // The constructor calls SettingsPlatform(), so the plain platform in there is complete before
    // this object and is destroyed after it. The destructor can therefore still reach it to switch
    // the hot key off.
    static TTransUstawienia settings;
    return settings;
}

void TTransUstawienia::InitDefaults(TAppMode defaultMode, const std::vector<std::string>& args) {
    const TQXRAppConst& product = AppConst();
    KeyboardNoticeShown = false;
    KomunikatKlawiaturaNiePokazuj = false;
    AskRussianLayoutFlag = false;
    KomunikatKoniecTlumaczenia = true;

    TAppMode mode = defaultMode;
    TDirectionId direction = product.DefaultDirection;
    // Both values are set again when the argument is no mode switch, so whatever a failed parse
    // left in them does not count.
    if (args.empty() || !ParseModeSwitch(args[0], mode, direction)) {
        mode = defaultMode;
        direction = product.DefaultDirection;
    }
    // Has to come before the steps below, which ask AppMode() for the registry key, the title and
    // the icon.
    SetAppMode(mode);

    BuildPairLists(product.DefaultDirection, direction);
    BuildUILanguages(product.DefaultUiLanguage);
    MeaningLanguage = product.MeaningLanguage;
    FindHelpFiles();
    BuildConversionPairs();
    SettingsPlatform().SetApplicationTitle(
        WindowTitle(AppMode(), product.DefaultUiLanguage, TranslatorPair, true));
    SettingsPlatform().SetApplicationIcon(AppFunctions().ModeTag(AppMode(), TranslatorPair));

    // The present count picks the next profile code, so profiles that exist are kept and a second
    // call does not add them again.
    while (profiles_->Count() < product.PredefinedProfileCount &&
           profiles_->Count() < PredefinedProfileSlots)
        profiles_->AddProfile("", product.ProfileCodes[static_cast<std::size_t>(profiles_->Count())]);

    // The modes start without names; ApplyUILanguage fills them in.
    modes_.clear();
    for (int m = 0; m < TranslationModeCount; ++m)
        if (IsModeOffered(m)) modes_.push_back({static_cast<TTranslationModeId>(m), "", u""});

    LoadCommonTexts();

    // Every stored option takes the default of its row; the interface
    // language was chosen above.
    const TLanguageId uiLanguage = JezykInterfejsu;
    for (const auto rows :
         {TranslatorOptionRows(), TranslatorGeometryRows(), DictionaryOptionRows(), DeveloperOptionRows()})
        for (const TOptionRow& row : rows) ApplyRowDefault(*this, row);
    // From here on values are set after the row defaults, so they win over a row for the same
    // field.
    TestoweTlumaczSpecjalnie = false;
    JezykInterfejsu = uiLanguage;
    PasekWymowy = HasProductFeature(2);
    // "/m" counts only in the dictionary mode and only as the first or second argument, so it may
    // follow a mode switch.
    HiddenStart = AppMode() == AppModeExtDict &&
                  ((args.size() > 0 && args[0] == "/m") || (args.size() > 1 && args[1] == "/m"));
    IsWin2000 = IsNt5OrLater();
    CzcionkaW2K = IsWin2000.Get();
    AnsiCodePage = SettingsPlatform().AnsiCodePage();
    // The options of no registry table.
    AutozapisPreferencji = true;
    ClipboardImport = false;
    TypingThroughLayout = false;
    RusWymowaOstrzezenie = false;
    RecentFiles.clear();
    SearchHistory.clear();

    CyrillicFontName = "Arial";
    // Tahoma is tried before Times New Roman. When none of the three has the script, the name
    // stays Arial.
    if (!SettingsPlatform().FontHasScript("Arial", CharsetRussian)) {
        if (SettingsPlatform().FontHasScript("Tahoma", CharsetRussian))
            CyrillicFontName = "Tahoma";
        else if (SettingsPlatform().FontHasScript("Times New Roman", CharsetRussian))
            CyrillicFontName = "Times New Roman";
    }
    // Needs CyrillicFontName, which becomes the face when the application's first language is
    // Russian.
    ResetFonts();
    ResetKeyMaps();

    BuildFormatLists();
    DataFolder = ProductDataFolder(product.ProductNumber);
    NewDocumentCounter = 1;
}

void TTransUstawienia::ResetFonts() {
    const std::string face = AppLanguage1() == LangRussian ? CyrillicFontName : std::string("Arial");
    const auto font = [&](std::int32_t size, std::int32_t colour) {
        TSettingsFont f;
        f.Name = face;
        f.Size = size;
        f.Colour = colour;
        return f;
    };
    CzcionkaInterfejsu.Set(font(8, ColourBlack));
    CzcionkaSlownika.Set(font(12, ColourBlack));
    // Takes the interface font that was set just above, so that line has to come first.
    CzcionkaListySlow.Set(CzcionkaInterfejsu.Get());
    CzcionkaEdycji.Set(font(10, ColourBlack));
    NieznaneCzcionka.Set(font(10, ColourRed));
    NieprzetlumaczoneCzcionka.Set(font(10, ColourRed));
    WieloznaczneCzcionka.Set(font(10, ColourTeal));
}

void TTransUstawienia::ResetKeyMaps() {
    for (int lang = 0; lang < LanguageCount; ++lang) {
        // Set before the test for a key map, so languages without one get the value as well; their
        // other key map fields are left alone.
        KeyMapLayout[lang] = 1;
        const TMapKeysInfo& map = QXRLangConsts(static_cast<TLanguageId>(lang)).Keys;
        if (!map.KeyMap) continue;
        KeyMapEnabled[lang] = true;
        // Emptied first, because the shortcuts are appended: a second reset would otherwise double
        // them.
        KeyMapTexts[lang].clear();
        KeyMapAltTexts[lang].clear();
        // Shortcut k belongs to key k of the map, so the order has to be kept. Russian gets a
        // second list, from its alternative map.
        for (int k = 0; k < map.KeyCount; ++k) KeyMapTexts[lang].push_back(map.Keys[static_cast<std::size_t>(k)].ShortCut);
        if (lang == LangRussian) {
            const TMapKeysInfo& alt = RussianAltKeyMap();
            for (int k = 0; k < alt.KeyCount; ++k)
                KeyMapAltTexts[lang].push_back(alt.Keys[static_cast<std::size_t>(k)].ShortCut);
        }
    }
}

void TTransUstawienia::BuildPairLists(TDirectionId defaultDirection, TDirectionId startDirection) {
    TranslatorPair = startDirection;
    DictionaryPair = startDirection;
    pairs_->Clear();
    // The default goes in first, whether or not its bit is set, and the loop leaves it out so that
    // it is not listed twice. With default 3 and the bits 1, 3 and 5 set, the list is 3, 1, 5.
    pairs_->Add({defaultDirection});
    const std::uint32_t enabled = AppConst().EnabledDirections;
    for (int d = 0; d <= DirectionCount; ++d)
        if (d != defaultDirection && ((enabled >> d) & 1u)) pairs_->Add({static_cast<TDirectionId>(d)});
    // Built from the finished pair list: each language once, in the order of its first appearance,
    // source before target.
    languages_->Clear();
    for (const TTranslationPairItem& pair : pairs_->Items())
        for (TLanguageId lang : {pair.SourceLanguage(), pair.TargetLanguage()})
            if (!languages_->HasLanguage(lang)) languages_->Add({lang});
}

void TTransUstawienia::BuildUILanguages(TLanguageId defaultLanguage) {
    uiLanguages_->Clear();
    uiLanguages_->Add({defaultLanguage});
    const std::uint16_t offered = AppConst().UiLanguages;
    for (int lang = 0; lang < LanguageCount; ++lang)
        if (lang != defaultLanguage && ((offered >> lang) & 1u)) uiLanguages_->Add({static_cast<TLanguageId>(lang)});
    JezykInterfejsu = defaultLanguage;
    // With a single language there is nothing to choose, so the registry is not asked.
    if (uiLanguages_->Count() > 1) {
        std::int32_t value = 0;
        const std::string modeKey = AppFunctions().ModeRegKey(AppMode());
        // The first value found wins: the user's key for this mode, then the user's key for the
        // product, then the machine's. Only the low byte counts, so 258 is read as language 2.
        if (ReadRegInt(TRegRoot::CurrentUser, modeKey, "JezykInterfejsu", value) ||
            ReadRegInt(TRegRoot::CurrentUser, AppConst().RegistryKey, "JezykInterfejsu", value) ||
            ReadRegInt(TRegRoot::LocalMachine, AppConst().RegistryKey, "JezykInterfejsu", value))
            JezykInterfejsu = static_cast<TLanguageId>(value & 0xFF);
    }
    FixInterfaceLanguage();
}

// Falls back to the first item, where BuildUILanguages puts its default language, when the
// language held is not offered.
void TTransUstawienia::FixInterfaceLanguage() {
    if (!uiLanguages_->HasLanguage(JezykInterfejsu) && uiLanguages_->Count() > 0)
        JezykInterfejsu = uiLanguages_->GetItem(0)->Language;
}

void TTransUstawienia::BuildFormatLists() {
    openFormats_->FillFromTable(AppConst().OpenFormats);
    saveFormats_->FillFromTable(AppConst().SaveFormats);
    // Descriptions are set on the entries just filled in, so this has to come last.
    NameFormats();
}

void TTransUstawienia::FindHelpFiles() {
    helpFiles_->FindHelpFiles(AppProductNumber(), AppDir());
}

void TTransUstawienia::BuildConversionPairs() {
    std::vector<TDirectionId> pairs;
    for (const TTranslationPairItem& pair : pairs_->Items()) pairs.push_back(pair.Pair);
    unitConversions_->SetPairs(pairs);
}

bool TTransUstawienia::IsModeOffered(int mode) const {
    // The range is tested before the shift, so a caller may pass whatever number it has and get
    // false for one outside the modes.
    return mode >= 0 && mode < TranslationModeCount && ((AppConst().WorkingModes >> mode) & 1u);
}

// ---------------------------------------------------------------- handlers and setters

void TTransUstawienia::AddAfterLoadHandler(TObjProc handler) {
    afterLoad_.push_back(std::move(handler));
}
void TTransUstawienia::AddBeforeSaveHandler(TObjProc handler) {
    beforeSave_.push_back(std::move(handler));
}
void TTransUstawienia::AddLanguageHandler(TObjProc handler) {
    languageHandlers_.push_back(std::move(handler));
}
void TTransUstawienia::AddBeforeUserDictHandler(TObjProc handler) {
    beforeUserDict_.push_back(std::move(handler));
}
void TTransUstawienia::AddAfterUserDictHandler(TObjProc handler) {
    afterUserDict_.push_back(std::move(handler));
}

void TTransUstawienia::CallHandlers(const TObjProcArray& handlers) {
    // By index: a handler may register another one.
    for (std::size_t i = 0; i < handlers.size(); ++i)
        if (handlers[i]) handlers[i]();
}

// The callers in this file change their field before they call this, so a listener that reads the
// settings finds the new value. An event without a listener is passed over.
void TTransUstawienia::Fire(const TSettingsEvent& event) {
    if (event) event(*this);
}

void TTransUstawienia::SetTranslationMode(int mode) {
    // A mode that is not offered changes nothing and raises no event. Choosing the present mode
    // again does raise it.
    if (!IsModeOffered(mode)) return;
    TrybPracy = static_cast<TTranslationModeId>(mode);
    Fire(OnTranslationModeChanged);
}

void TTransUstawienia::SetToolbarVisible(bool visible) {
    PasekNarzedziowy = visible;
    Fire(OnToolbarChanged);
}

void TTransUstawienia::SetLetterBarVisible(bool visible) {
    PasekLitery = visible;
    Fire(OnLetterBarChanged);
}

void TTransUstawienia::SetStayOnTop(bool onTop) {
    NaWierzchu = onTop;
    Fire(OnStayOnTopChanged);
}

void TTransUstawienia::SetAutosave(bool on) {
    Autozapis = on;
    Fire(OnAutosaveChanged);
}

void TTransUstawienia::SetAutosaveMinutes(std::int32_t minutes) {
    AutozapisTimeMin = minutes;
    Fire(OnAutosaveChanged);
}

void TTransUstawienia::SetUILanguage(TLanguageId language) {
    // Leaves early, because ApplyUILanguage loads the texts anew and calls each language handler.
    if (language == JezykInterfejsu || !uiLanguages_->HasLanguage(language)) return;
    JezykInterfejsu = language;
    ApplyUILanguage();
}

void TTransUstawienia::SetSimilarLetters(bool on) {
    if (on == LiteryPodobne) return;
    LiteryPodobne = on;
    // The language stays the same, but this is the way the language handlers get to hear of the
    // new letter form.
    ApplyUILanguage();
}

void TTransUstawienia::SetDictionaryPair(TDirectionId direction) {
    if (direction != DictionaryPair) DictionaryPair = direction;
}

void TTransUstawienia::SetLockLayout(bool on) {
    BlokujUkladKlawiatury = on;
    // The layout to lock is the one in use at the moment of switching on. Switching off leaves the
    // old name in LockedLayout.
    if (on) LockedLayout = SettingsPlatform().CurrentKeyboardLayout();
}

void TTransUstawienia::SetHotKeyEnabled(bool on) {
    // A call with the present state never reaches the platform. To change HotKey or
    // HotKeyModifier, switch off first, set the new values and then switch on, so that the key
    // given back is the one that was registered.
    if (on == HotKeyWlaczony) return;
    SettingsPlatform().RegisterHotKey(HotKeyId, HotKeyModifier, HotKey, on);
    HotKeyWlaczony = on;
}

void TTransUstawienia::SetInputFormat(std::uint8_t format) {
    FormatTekstuIn = format;
}

// ---------------------------------------------------------------- recent files

namespace {

bool SameFileName(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal takes only the start of b and would run past
    // the end of a shorter one. Case is folded for A to Z alone: "A.TXT" equals "a.txt", while
    // accented capitals differ from their small letters.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return fold(x) == fold(y);
           });
}

} // namespace

void TTransUstawienia::AddRecentFile(const std::string& fileName) {
    // Removing the old entry first moves a reopened file to the front without listing it twice.
    // From a, b, c the name "B" gives B, a, c, in the new spelling. The entry at the end is the
    // one dropped when the list is too long.
    std::erase_if(RecentFiles, [&](const std::string& f) { return SameFileName(f, fileName); });
    RecentFiles.insert(RecentFiles.begin(), fileName);
    if (RecentFiles.size() > MaxRecentFiles) RecentFiles.resize(MaxRecentFiles);
    Fire(OnRecentFilesChanged);
}

void TTransUstawienia::RemoveRecentFile(const std::string& fileName) {
    std::erase_if(RecentFiles, [&](const std::string& f) { return SameFileName(f, fileName); });
    Fire(OnRecentFilesChanged);
}

// ---------------------------------------------------------------- texts

std::u16string TTransUstawienia::WindowTitle(TAppMode mode, TLanguageId language, TDirectionId direction,
                                             bool withVersion, bool versionWithRelease) const {
    // The translator and the dictionary have a separate title for this one direction; the other
    // two modes use the same title for every direction.
    const TDirectionId plEs = LanguagesToDirection(LangPolish, LangSpanish);
    int text = 0;
    switch (mode) {
    case AppModeTrans: text = direction == plEs ? 41 : 40; break;
    case AppModeTrInt: text = 1315; break;
    case AppModeExtDict: text = direction == plEs ? 1420 : 1419; break;
    case AppModeTrFile: text = 1361; break;
    default: return u"";
    }
    std::u16string title = UiTextW(language, text, true);
    if (withVersion) title += AppFunctions().VersionText(versionWithRelease);
    return title;
}

void TTransUstawienia::FindMainHelpFile() {
    MainHelpFile = AppFunctions().HelpFileName(AppMode(), JezykInterfejsu);
    // The file of the product's default language is the last resort and is taken without a further
    // test.
    if (FindHelpPageFile(MainHelpFile).empty()) // help is installed as HTML pages
        MainHelpFile = AppFunctions().HelpFileName(AppMode(), AppConst().DefaultUiLanguage);
}

// Has to run after each change of JezykInterfejsu, or CommonTextW goes on answering in the
// language loaded before. Both caches are loaded together so that they agree.
void TTransUstawienia::LoadCommonTexts() {
    teksty_.Load(JezykInterfejsu);
    tekstyW_.Load(JezykInterfejsu);
}

void TTransUstawienia::NameProfiles() {
    const TQXRAppConst& product = AppConst();
    while (profiles_->Count() < product.PredefinedProfileCount && profiles_->Count() < PredefinedProfileSlots)
        profiles_->AddProfile("", product.ProfileCodes[static_cast<std::size_t>(profiles_->Count())]);
    // The names are changed in a copy, which Assign then hands back as a whole.
    std::vector<TProfilTekstu> profiles = profiles_->Profiles();
    for (TProfilTekstu& profile : profiles) {
        // A profile whose code lies outside the named range keeps the name it has.
        if (profile.Code < 0 || profile.Code > LastNamedProfileCode) continue;
        // Code 3 takes text 1814. The "&" that marks a menu accelerator is removed below, as it is
        // no part of the name.
        std::u16string name = UiTextW(JezykInterfejsu, 1811 + profile.Code, true);
        std::erase(name, u'&');
        profile.Name = WideToAnsiLang(name, LangEnglish);
    }
    profiles_->Assign(std::move(profiles));
}

void TTransUstawienia::NameFormats() {
    openFormats_->SetDescriptions(TFormatListKind::Open, JezykInterfejsu);
    saveFormats_->SetDescriptions(TFormatListKind::Save, JezykInterfejsu);
}

void TTransUstawienia::ApplyUILanguage() {
    FindMainHelpFile();
    SettingsPlatform().SetScreenFonts(CzcionkaInterfejsu.Get(), JezykInterfejsu);
    LoadCommonTexts();
    NameProfiles();
    NameFormats();
    helpFiles_->SetCaptions(JezykInterfejsu);
    for (TTrybRecord& mode : modes_) {
        mode.Name = UiText(JezykInterfejsu, 723 + mode.Id);
        mode.NameW = UiTextW(JezykInterfejsu, 723 + mode.Id, true);
    }
    // Comes last, so that the handlers find the help file, the cached texts and the names already
    // in the new language.
    CallHandlers(languageHandlers_);
}

std::u16string TTransUstawienia::CommonTextW(int number) const {
    const std::u16string& cached = tekstyW_.Text(number);
    // A number outside the cache comes back empty, and so does a cached text that is empty; in
    // both cases the text is looked up directly.
    return cached.empty() ? UiTextW(JezykInterfejsu, number, false) : cached;
}

// ---------------------------------------------------------------- dictionary sets

namespace {

// The full set in the translator modes, the dictionary-only set (with the
// notes) in the dictionary mode.
bool FullSet() {
    return AppMode() != AppModeExtDict;
}

} // namespace

void TTransUstawienia::LoadPairDictionaries(TDirectionId direction, bool quiet, bool reload) {
    TLanguageId source = 0, target = 0;
    DirectionLanguages(direction, source, target);
    LoadDictionarySet(source, target, quiet, reload);
}

void TTransUstawienia::LoadDictionarySet(TLanguageId source, TLanguageId target, bool quiet, bool reload) {
    TZestawSlownikow& set = DictionarySets().SetOfPair(source, target);
    // An open set is left alone unless a reload is asked for, so this may be called whenever a
    // pair is needed.
    if (set.Opened && !reload) return;
    // Set before Open, so it is in place as soon as the set has dictionaries. It holds this
    // object's address and must not be called after the object is gone.
    set.OnUserDictChanged = [this](TTransSlownikGlowny&, int, int) { UserDictionaryChanged(); };
    TSettingsUi& ui = SettingsUi();
    if (!quiet) ui.ShowWaitBox(CommonTextW(148));
    // Becomes the number of the text to show: 128 when memory ran out, 129 for whatever else was
    // thrown. No exception from Open gets past this method.
    int failure = 0;
    try {
        set.Open(FullSet(), !FullSet(), AppFunctions().PairRegKeyOfLangs(source, target), DataFolder, reload);
    } catch (const std::bad_alloc&) {
        failure = 128;
    } catch (...) {
        failure = 129;
    }
    if (failure != 0) {
        ui.ProcessPendingEvents();
        if (!quiet) ui.HideWaitBox();
        ui.ShowMessage(CommonTextW(failure));
    }
    // In this file Remember follows each loading and each saving of a set's user data. New code
    // that reads or writes these files has to call it as well.
    userDataSync_->Remember(set);
    ui.ProcessPendingEvents();
    if (!quiet) ui.HideWaitBox();
}

namespace {

// The modes whose sets write user data; the others only tell the others.
bool SavesUserData() {
    return AppMode() != AppModeTrInt && AppMode() != AppModeTrFile;
}

} // namespace

bool TTransUstawienia::SaveUserData(TZestawSlownikow* only, bool full, bool notes) {
    // A mode that does not write user data answers true, since nothing failed.
    if (!SavesUserData()) return true;
    // Declared outside the block so that it outlives the lock. The message is shown only after the
    // block has ended, so other copies do not wait while the user reads it.
    std::vector<TSaveProblem> problems;
    {
        // Another copy may have saved since this one last read the files:
        // its lines come in first, so this save does not write them away.
        TUserDataLock lock(DataFolder);
        // Only a lock that is not held and gives an error text stops the save, and then no set is
        // written.
        if (!lock.Held() && !lock.Error().empty()) {
            problems.push_back({lock.FileName(), TSaveProblemKind::LockNotTaken, lock.ErrorCode()});
        } else {
            TZestawySlownikow& sets = DictionarySets();
            for (int i = 0; i < sets.Count(); ++i) {
                TZestawySlownikowItem* item = sets.Get(i);
                if (!item || !item->Set || (only && item->Set.get() != only)) continue;
                // Collects the problems of this set alone, because Remember has to be told what
                // was not saved in it. The merge comes before the save and Remember after it, all
                // under the same lock.
                std::vector<TSaveProblem> unsaved;
                userDataSync_->MergeFromDisk(*item->Set, &unsaved);
                item->Set->Save(full, notes, &unsaved);
                userDataSync_->Remember(*item->Set, unsaved);
                problems.insert(problems.end(), unsaved.begin(), unsaved.end());
            }
        }
    }
    if (problems.empty()) return true;
    std::u16string text = CommonTextW(131);
    // Each problem becomes a line of one message. The user has been told by the time false is
    // returned.
    for (const TSaveProblem& problem : problems) text += u"\n" + SaveProblemText(problem, JezykInterfejsu);
    SettingsUi().ShowMessage(text);
    return false;
}

void TTransUstawienia::UserDictionaryChanged() {
    // Saved before the message is posted, because a copy that receives it reads the files again.
    // The message and the event follow whatever the save answered.
    SaveUserData(nullptr, FullSet(), !FullSet());
    if (TUserDictMessenger* messenger = UserDictMessenger())
        messenger->Post({AppProductNumber(), AppMode(), messenger->Identity()});
    Fire(OnDictionariesReloaded);
}

TUserDictMessageAction TTransUstawienia::HandleUserDictMessage(const TUserDictMessage& message) {
    // The tests that need no user come first, so the question appears only for a message of the
    // same product, in a mode that listens, from another sender.
    if (message.Product != AppProductNumber()) return TUserDictMessageAction::OtherProduct;
    if (AppMode() != AppModeTrans && AppMode() != AppModeExtDict) return TUserDictMessageAction::NotListening;
    // By the sender's identity, not by a flag of "my message is on its way":
    // another copy's message may arrive before this copy's own one.
    const TUserDictMessenger* messenger = UserDictMessenger();
    if (messenger != nullptr && !message.Sender.empty() && message.Sender == messenger->Identity())
        return TUserDictMessageAction::OwnMessage;
    // The question runs an event loop, in which more messages arrive: asking
    // again from inside it would nest one question in the other for every
    // message, until the stack runs out. The open question stands for them.
    if (askingAboutUserDicts_) return TUserDictMessageAction::Gathered;
    askingAboutUserDicts_ = true;
    const bool yes = SettingsUi().AskYesNo(CommonTextW(147));
    // Cleared before the reload, so a message that arrives after the answer leads to a new
    // question and is not taken as covered by the old one.
    askingAboutUserDicts_ = false;
    if (!yes) return TUserDictMessageAction::Declined;
    ReloadUserDictionaries();
    return TUserDictMessageAction::Reloaded;
}

void TTransUstawienia::ReloadUserDictionaries() {
    TZestawySlownikow& sets = DictionarySets();
    for (int i = 0; i < sets.Count(); ++i)
        if (TZestawySlownikowItem* item = sets.Get(i); item && item->Set) {
            item->Set->LoadUserData(FullSet(), !FullSet(), DataFolder);
            userDataSync_->Remember(*item->Set);
        }
    // Raised once, after the last set, so a listener does not find some sets renewed and others
    // not.
    Fire(OnDictionariesReloaded);
}

void TTransUstawienia::SetCurrentUserDictionary(TDirectionId direction, int index, bool force, bool save) {
    TZestawSlownikow& set = DictionarySets().SetOfDirection(direction);
    // An index outside the list would leave the set without a user
    // dictionary although it has some: what is added next would have nowhere
    // to be saved. Only an empty list has none (-1).
    const bool none = index == -1 && set.UserDictionaries.Count() == 0;
    // With two dictionaries the indexes 0 and 1 pass, while -1 and 2 change nothing. With an empty
    // list only -1 passes.
    if (!none && !set.UserDictionaries.Get(index)) return;
    if (!force && index == set.UserDictionaries.Current) return;
    // The refusals above come before these handlers, so a refused call runs neither this list nor
    // the one at the end.
    CallHandlers(beforeUserDict_);
    // Comes before the switch, because the reload below reads the user data of every set from the
    // files again. Only the set being switched is saved.
    if (save) SaveUserData(&set, FullSet(), !FullSet());
    set.UserDictionaries.SetCurrent(index);
    ReloadUserDictionaries();
    CallHandlers(afterUserDict_);
}

TFindOptionSettings TTransUstawienia::FindOptionSettings() const {
    // The result is a copy, so an option changed later shows only in the next call. A new find
    // option has to be added here to reach the callers.
    TFindOptionSettings s;
    s.TlumaczWielkimi = TlumaczWielkimi;
    s.TlumaczZWielkiej = TlumaczZWielkiej;
    s.EnTekstArchaiczny = EnTekstArchaiczny;
    s.FrBezAkcentow = FrBezAkcentow;
    s.FrBezAkcentowDuze = FrBezAkcentowDuze;
    s.DeuSS = DeuSS;
    s.DeuZapisDwiemaLiterami = DeuZapisDwiemaLiterami;
    s.DeuWariantyArchaiczne = DeuWariantyArchaiczne;
    s.ItBezAkcentow = ItBezAkcentow;
    return s;
}
