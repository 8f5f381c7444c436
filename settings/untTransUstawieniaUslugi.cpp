// The small services of the settings object: special letters typed through
// the keyboard maps, the code-page tests, the hot key, the update check, the
// autostart entry of the dictionary mode, new document names and the
// recognition of the unknown-word marking.

#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "foundation/untCodePages.h"
#include "foundation/untLanguages.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untQXRLangConsts.h"
#include "foundation/untRegistry.h"
#include "foundation/untSystemHelpers.h"
#include "foundation/untSystemInfo.h"
#include "foundation/untTransTeksty.h"
#include "platform/core/FileIO.h"
#include "platform/core/ProcessStart.h"
#include "settings/untKeyShortcuts.h"
#include "settings/untTransUstawienia.h"

// ---------------------------------------------------------------- keyboard maps

namespace {

// The 1-based position of the shortcut text in the list; 0 when absent.
int FindShortcut(const std::vector<std::string>& texts, const std::string& text) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (SameShortcutText(texts[i], text)) return static_cast<int>(i) + 1;
    return 0;
}

} // namespace

bool TTransUstawienia::FindMappedLetter(int tag, int key, int shiftState, TMappedLetter& letter) const {
    // Any input form of Russian other than Cyrillic is typed with Polish letters.
    // A tag that names no language types nothing (not the language of its low byte).
    if (FormatTekstuIn == 0 && (tag < 0 || tag >= LanguageCount)) return false;
    const int language = FormatTekstuIn != 0 ? LangPolish : TagLanguage(tag);
    const TMapKeysInfo& ownMap = QXRLangConsts(static_cast<TLanguageId>(language)).Keys;
    if (!ownMap.KeyMap || !(KeyMapEnabled[language] || FormatTekstuIn != 0)) return false;

    const int modifiers = shiftState & (ShiftBitShift | ShiftBitAlt | ShiftBitCtrl);
    const bool shiftOn = (modifiers & ShiftBitShift) != 0;
    const std::string shifted = ShortcutText(key, modifiers);
    const std::string plain = ShortcutText(key, modifiers & ~ShiftBitShift);
    if (plain.empty()) return false;

    const TMapKeysInfo* map = &ownMap;
    int number = 0;
    if (language == LangRussian && KeyMapLayout[LangRussian] == 2) {
        map = &RussianAltKeyMap();
        number = FindShortcut(KeyMapAltTexts[LangRussian], shifted);
        if (number == 0) number = FindShortcut(KeyMapAltTexts[LangRussian], plain);
    } else {
        number = FindShortcut(KeyMapTexts[language], plain);
    }
    if (number < 1 || number > map->KeyCount || number > MapKeySlots) return false;
    const TMapKeyInfo& mapKey = map->Keys[static_cast<std::size_t>(number - 1)];
    if (mapKey.Upper == 0) return false;
    letter.Letter = shiftOn ? mapKey.Upper : mapKey.Lower;
    letter.Language = static_cast<TLanguageId>(language);
    return true;
}

bool TTransUstawienia::CodePageSuits(TLanguageId language) const {
    const std::int32_t codePage = AnsiCodePage;
    switch (language & 0x7F) {
    case LangPolish:
    case LangHungarian: return codePage == 1250;
    case LangGerman: return codePage == 1250 || codePage == 1252;
    case LangEnglish: return true;
    case LangRussian: return codePage == 1251;
    default: return codePage == 1252;
    }
}

bool TTransUstawienia::NeedsKeyboardTyping(TLanguageId language) const {
    if (!IsWin2000 && !CzcionkaW2K) return false;
    return !LiteryPodobne && !CodePageSuits(language);
}

void TTransUstawienia::AskRussianLayout(const std::function<bool(const std::u16string&)>& askYesNo) {
    if (!AskRussianLayoutFlag || !askYesNo) return;
    if (AppMode() != AppModeTrans && AppMode() != AppModeExtDict) return;
    const bool russianKeyboard = askYesNo(UiTextW(JezykInterfejsu, 141, true));
    KeyMapLayout[LangRussian] = russianKeyboard ? 2 : 1;
    WriteKeyMaps();
    AskRussianLayoutFlag = false;
}

// ---------------------------------------------------------------- hot key

bool TTransUstawienia::HotKeyFree(int key, int shiftState) {
    const std::int32_t code = key & 0xFFFF;
    const std::int32_t modifiers = ShiftBitsToHotKeyMods(shiftState);
    if (HotKeyWlaczony && HotKey == code && HotKeyModifier == modifiers) return true;
    TSettingsPlatform& platform = SettingsPlatform();
    if (!platform.RegisterHotKey(HotKeyTrialId, modifiers, code, true)) return false;
    platform.RegisterHotKey(HotKeyTrialId, modifiers, code, false);
    return true;
}

bool TTransUstawienia::SetHotKey(int key, int shiftState) {
    if (!HotKeyFree(key, shiftState)) return false;
    const bool wasOn = HotKeyWlaczony;
    SetHotKeyEnabled(false);
    HotKey = key & 0xFFFF;
    HotKeyModifier = ShiftBitsToHotKeyMods(shiftState);
    SetHotKeyEnabled(wasOn);
    return true;
}

std::string TTransUstawienia::ShortcutText(int key, int shiftState) {
    return ::ShortcutText(key, shiftState);
}

// ---------------------------------------------------------------- updates

namespace {

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

bool ReadNumber(std::string_view& text, std::size_t digits, unsigned& value) {
    if (text.size() < digits) return false;
    value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
    }
    text.remove_prefix(digits);
    return true;
}

bool ReadChar(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

// A date as the updater writes it, "2026-12-14", or in the Polish short form
// "14.12.2026", as days since 1970; false for anything else, including a
// day that the month does not have.
bool ParseCheckDate(std::string_view text, long long& days) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    unsigned y = 0, m = 0, d = 0;
    std::string_view iso = text, local = text;
    const bool isIso = ReadNumber(iso, 4, y) && ReadChar(iso, '-') && ReadNumber(iso, 2, m) &&
                       ReadChar(iso, '-') && ReadNumber(iso, 2, d) && iso.empty();
    if (!isIso) {
        const bool isLocal = ReadNumber(local, 2, d) && ReadChar(local, '.') && ReadNumber(local, 2, m) &&
                             ReadChar(local, '.') && ReadNumber(local, 4, y) && local.empty();
        if (!isLocal) return false;
    }
    if (y < 1900 || m < 1 || m > 12 || d < 1) return false;
    static constexpr unsigned kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > kMonthDays[m - 1] + (m == 2 && leap ? 1u : 0u)) return false;
    days = DaysFromCivil(y, m, d);
    return true;
}

// The local calendar day of a moment, as days since 1970.
long long LocalDay(std::int64_t seconds) {
    const time_t t = static_cast<time_t>(seconds);
    struct tm local {};
    localtime_r(&t, &local);
    return DaysFromCivil(local.tm_year + 1900LL, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday));
}

std::string WithoutExe(std::string name) {
    if (name.size() > 4) {
        std::string tail = name.substr(name.size() - 4);
        for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        if (tail == ".exe") name.resize(name.size() - 4);
    }
    return name;
}

} // namespace

namespace {

// The updater's path in the folder ("" when it is not there): the product's
// name for it, or that name without the ".exe" of other systems.
std::string UpdaterPath(const std::string& folder) {
    const std::string& name = AppConst().UpdaterFileName;
    if (name.empty() || folder.empty()) return "";
    std::error_code ec;
    for (const std::string& candidate : {WithoutExe(name), name})
        if (std::filesystem::is_regular_file(folder + candidate, ec)) return folder + candidate;
    return "";
}

} // namespace

bool TTransUstawienia::UpdaterPresent() const {
    return !UpdaterPath(ServiceHooks.ProgramFolder.empty() ? AppDir() : ServiceHooks.ProgramFolder).empty();
}

bool TTransUstawienia::RunUpdater(bool silent) {
    const std::string program =
        UpdaterPath(ServiceHooks.ProgramFolder.empty() ? AppDir() : ServiceHooks.ProgramFolder);
    if (program.empty()) return false;
    std::vector<std::string> arguments{"/lang:" + LangCode(JezykInterfejsu)};
    if (silent) arguments.push_back("/s");
    return ServiceHooks.StartProgram ? ServiceHooks.StartProgram(program, arguments)
                                     : StartDetached(program, arguments);
}

bool TTransUstawienia::AutoUpdateCheck(bool silent) {
    if (!UpdaterPresent()) return false;
    const std::string& key = AppConst().RegistryKey;
    bool check = false;
    std::string lastCheck;
    std::int32_t days = 0;
    if (!ReadRegBoolAnyRoot(key, "UpdateAutoCheck", check) || !check) return false;
    if (!ReadRegStrAnyRoot(key, "UpdateLastCheck", lastCheck) || !ReadRegIntAnyRoot(key, "UpdateAutoCheckDays", days))
        return false;
    long long lastDay = 0;
    if (!ParseCheckDate(lastCheck, lastDay)) return false;
    const std::int64_t now = ServiceHooks.Now ? ServiceHooks.Now() : static_cast<std::int64_t>(::time(nullptr));
    // Whole days: a check on the day the period ends runs at any hour.
    const long long elapsed = LocalDay(now) - lastDay;
    if (days > elapsed) return false;
    return RunUpdater(silent);
}

void TTransUstawienia::GetUpdateOptions(bool& check, std::int32_t& days) const {
    check = false;
    days = 30;
    if (!UpdaterPresent()) return;
    const std::string& key = AppConst().RegistryKey;
    ReadRegBoolAnyRoot(key, "UpdateAutoCheck", check);
    ReadRegIntAnyRoot(key, "UpdateAutoCheckDays", days);
}

void TTransUstawienia::SetUpdateOptions(bool check, std::int32_t days) {
    if (!UpdaterPresent()) return;
    const std::string& key = AppConst().RegistryKey;
    WriteRegBoolBothRoots(key, "UpdateAutoCheck", check);
    WriteRegIntBothRoots(key, "UpdateAutoCheckDays", days);
}

// ---------------------------------------------------------------- autostart

namespace {

// The desktop's configuration folder: $XDG_CONFIG_HOME when absolute, else
// ~/.config; "" without a home.
std::string ConfigHome() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return config;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.config";
    return "";
}

// One argument of an Exec line: quoted, with the characters that quoting
// leaves special escaped, then escaped again as a string value of the entry
// file (backslashes doubled) and with "%" doubled, so no field code is read.
std::string ExecArgument(const std::string& argument) {
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    std::string value;
    for (char c : quoted) {
        if (c == '\\')
            value += "\\\\";
        else if (c == '%')
            value += "%%";
        else
            value += c;
    }
    return value;
}

bool HasControlCharacters(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

} // namespace

std::string AutostartEntryPath() {
    const std::string config = ConfigHome();
    if (config.empty()) return "";
    return config + "/autostart/SlZew" + std::to_string(AppProductNumber()) + ".desktop";
}

void TTransUstawienia::SetRunAtStartup(bool on) {
    UruchomPrzyStarcie = AppMode() == AppModeExtDict && on;
    const std::string entry = AutostartEntryPath();
    if (entry.empty()) return;
    if (!UruchomPrzyStarcie) {
        DeleteRegularFile(entry);
        return;
    }
    const std::string program = ServiceHooks.ProgramPath.empty() ? ExeFileName() : ServiceHooks.ProgramPath;
    // A line break cannot stand in an Exec line; such a path gets no entry.
    if (program.empty() || program.front() != '/' || HasControlCharacters(program)) return;
    std::string name = AnsiToUtf8Text(AppFunctions().ProductName(JezykInterfejsu), JezykInterfejsu);
    if (HasControlCharacters(name) || name.empty()) name = "Vertana";
    const std::string text = "[Desktop Entry]\nType=Application\nName=" + name +
                             "\nExec=" + ExecArgument(program) + " " + ModeSwitch(AppModeExtDict, DictionaryPair) +
                             " /m\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(entry).parent_path(), ec);
    WriteFileAtomically(entry, text);
}

// ---------------------------------------------------------------- documents and marking

namespace {

// The stem of new documents' names ("Dokument").
constexpr int NewDocumentStemText = 2290;

} // namespace

std::string TTransUstawienia::NewDocumentStem(TLanguageId language) {
    // A name of no letters but those a file name may hold.
    std::string stem = AnsiToUtf8Text(UiText(language, NewDocumentStemText), language);
    if (stem.empty() || stem.find_first_of("/\\.") != std::string::npos) stem = "Dokument";
    return stem;
}

std::string TTransUstawienia::NewDocumentName() {
    const std::string stem = NewDocumentStem(JezykInterfejsu);
    const auto name = [&stem](std::int32_t n, const std::string& suffix) {
        return stem + std::to_string(n) + suffix + ".rtf";
    };
    std::error_code ec;
    while (std::filesystem::exists(name(NewDocumentCounter, ""), ec) ||
           std::filesystem::exists(name(NewDocumentCounter, DomyslneRozszerzenie), ec))
        NewDocumentCounter = NewDocumentCounter + 1;
    std::string result = name(NewDocumentCounter, "");
    NewDocumentCounter = NewDocumentCounter + 1;
    return result;
}

bool TTransUstawienia::IsUnknownMarkFont(const TSettingsFont& font) const {
    return IsUnknownMarkAttr(font.Style, font.Colour);
}

bool TTransUstawienia::IsUnknownMarkAttr(std::uint8_t style, std::int32_t colour) const {
    if (!ZaznaczNieznane) return false;
    const TSettingsFont mark = NieznaneCzcionka.Get();
    if (mark.Style != 0 && style != mark.Style) return false;
    return colour == mark.Colour;
}
