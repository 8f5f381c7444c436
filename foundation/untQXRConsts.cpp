/*
 * Keeps the installed product record and the application mode in one static object and answers
 * questions about features, directions and modes from it. The record starts as this build's own;
 * InstallAppConst replaces it, refreshes the copied fields and stamps a new translation marker, so
 * values read before that call can be out of date. Direction ids are table positions plus one,
 * with 0 for none, and language pairs, direction codes and registry subkeys are converted through
 * that table.
 */
#include "foundation/untQXRConsts.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <stdexcept>

#include "foundation/untLanguages.h"
#include "foundation/untQXRConstsTables.h"
#include "foundation/untSystemInfo.h"
#include "foundation/untUtils.h"

namespace {

// ProductNumber and the two languages duplicate fields of Record, so code that replaces Record
// must set them too, as InstallAppConst does. Mode is not part of the record and survives a
// replacement.
struct TInstalled {
    TQXRAppConst Record;
    std::int32_t ProductNumber;
    TLanguageId Language1;
    TLanguageId Language2;
    TAppMode Mode = AppModeTrans;

    TInstalled() {
        FindProductRecord(ThisProductNumber, Record);
        ProductNumber = Record.ProductNumber;
        Language1 = Record.Language1;
        Language2 = Record.Language2;
    }
};

// Built on the first call, so the record is ready whichever accessor runs first. There is one
// object for the whole run, so a reference from AppConst shows the new values after
// InstallAppConst.
TInstalled& Installed() {
    static TInstalled installed;
    return installed;
}

const char* const ModeErrorText = "Błąd !!!";

struct TModeSwitch {
    const char* Switch;
    TAppMode Mode;
};
// In the order in which an argument is tested.
constexpr TModeSwitch ModeSwitches[] = {
    {"/trans", AppModeTrans},
    {"/slzew", AppModeExtDict},
    {"/trint", AppModeTrInt},
    {"/trplik", AppModeTrFile},
};

} // namespace

// The range test comes first, which keeps the shift within the 32-bit set: direction 5 tests bit
// 5, and 0 is refused whatever bit 0 holds.
bool IsDirectionEnabled(TDirectionId direction) {
    return direction >= 1 && direction <= DirectionCount &&
           ((AppConst().EnabledDirections >> direction) & 1u) != 0;
}

// --- Product constants ---

void InstallAppConst(const TQXRAppConst& record) {
    TInstalled& inst = Installed();
    inst.Record = record;
    inst.ProductNumber = record.ProductNumber;
    inst.Language1 = record.Language1;
    inst.Language2 = record.Language2;
    // Comes last because the marker text takes its number from AppProductNumber, which must
    // already give the new value.
    AppFunctions().MakeTranslatedMarker();
}

const TQXRAppConst& AppConst() {
    return Installed().Record;
}
std::int32_t AppProductNumber() {
    return Installed().ProductNumber;
}
TLanguageId AppLanguage1() {
    return Installed().Language1;
}
TLanguageId AppLanguage2() {
    return Installed().Language2;
}

// The lookup result is not passed on: for a number without a record dest keeps what it held, so
// callers here pass a fresh record and see empty strings.
void ProductAppConst(int productNumber, TQXRAppConst& dest) {
    if (productNumber == 13) throw std::invalid_argument("Error - undef appid !");
    FindProductRecord(productNumber, dest);
}

std::string ProductDirectionRegKey(int productNumber, TDirectionId direction) {
    TQXRAppConst record;
    ProductAppConst(productNumber, record);
    return record.RegistryKey + "\\" + DirectionCode(direction);
}

// The bounds are tested before shifting because a negative shift count is undefined. With a
// feature set of 5 (binary 101), bits 0 and 2 give true and bit 1 gives false.
bool HasProductFeature(int bit) {
    return bit >= 0 && bit <= 7 && ((AppConst().ProductFeatures >> bit) & 1u) != 0;
}

bool HasProductExtra(int bit) {
    return bit >= 0 && bit <= 7 && ((AppConst().ProductExtras >> bit) & 1u) != 0;
}

bool HasLangFeature(TLanguageId lang, int bit) {
    if (bit < 0 || bit > 7) return false;
    const TInstalled& inst = Installed();
    if (lang == inst.Language1) return ((inst.Record.Language1Features >> bit) & 1u) != 0;
    if (lang == inst.Language2) return ((inst.Record.Language2Features >> bit) & 1u) != 0;
    return false;
}

// --- Directions ---

void DirectionLanguages(TDirectionId direction, TLanguageId& source, TLanguageId& target) {
    if (direction < 1 || direction > DirectionCount) return;
    source = DirectionPairs[direction - 1].Source;
    target = DirectionPairs[direction - 1].Target;
}

TLanguageId DirectionSource(TDirectionId direction) {
    // These starting values are the answer for an id out of range, since DirectionLanguages then
    // writes nothing.
    TLanguageId source = LangPolish, target = LangPolish;
    DirectionLanguages(direction, source, target);
    return source;
}

TLanguageId DirectionTarget(TDirectionId direction) {
    TLanguageId source = LangPolish, target = LangPolish;
    DirectionLanguages(direction, source, target);
    return target;
}

// Index i of the table holds id i + 1, so a match at index 4 returns 5 and 0 stays free to mean no
// match.
TDirectionId LanguagesToDirection(TLanguageId source, TLanguageId target) {
    for (int i = 0; i < DirectionCount; ++i)
        if (DirectionPairs[i].Source == source && DirectionPairs[i].Target == target)
            return static_cast<TDirectionId>(i + 1);
    return 0;
}

TDirectionId ReverseDirection(TDirectionId direction) {
    // Without this test an invalid id would be looked up as Polish to Polish. A valid id still
    // gives 0 when the table lacks the swapped pair.
    if (direction < 1 || direction > DirectionCount) return 0;
    return LanguagesToDirection(DirectionTarget(direction), DirectionSource(direction));
}

std::string DirectionCodeOfLangs(TLanguageId source, TLanguageId target) {
    return std::string(LangCode(source)) + std::string(LangCode(target));
}

std::string DirectionCode(TDirectionId direction) {
    // Keeps an invalid id from yielding the Polish code twice.
    if (direction < 1 || direction > DirectionCount) return std::string();
    return DirectionCodeOfLangs(DirectionSource(direction), DirectionTarget(direction));
}

TDirectionId DirectionOfCode(std::string_view code) {
    // Shorter text has no complete second code to cut out; characters past the fourth are ignored.
    if (code.size() < 4) return 0;
    return LanguagesToDirection(LangIdOfCode(std::string(code.substr(0, 2))),
                                LangIdOfCode(std::string(code.substr(2, 2))));
}

std::uint16_t EnabledLanguages() {
    std::uint16_t set = 0;
    for (int d = 1; d <= DirectionCount; ++d) {
        if (!IsDirectionEnabled(static_cast<TDirectionId>(d))) continue;
        set |= static_cast<std::uint16_t>(1u << DirectionPairs[d - 1].Source);
        set |= static_cast<std::uint16_t>(1u << DirectionPairs[d - 1].Target);
    }
    return set;
}

// --- Application modes ---

void SetAppMode(TAppMode mode) {
    Installed().Mode = mode;
}
TAppMode AppMode() {
    return Installed().Mode;
}

std::string AppModeName(TAppMode mode) {
    switch (mode) {
    case AppModeTrans:
        return "Trans";
    case AppModeTrInt:
        return "TrInt";
    case AppModeExtDict:
        return "ExtDict";
    case AppModeTrFile:
        return "TrFile";
    }
    throw std::invalid_argument(ModeErrorText);
}

// "/slzewespl" leaves "espl" after the switch. A bare "/slzew" leaves nothing, which gives
// direction 0; that is not enabled, so the default direction is taken.
bool ParseModeSwitch(std::string_view argument, TAppMode& mode, TDirectionId& direction) {
    for (const TModeSwitch& sw : ModeSwitches) {
        std::string_view name = sw.Switch;
        if (!TextAtPos(name, argument, 1, TCase::Ignore)) continue;
        TDirectionId d = DirectionOfCode(argument.substr(name.size()));
        mode = sw.Mode;
        direction = IsDirectionEnabled(d) ? d : AppConst().DefaultDirection;
        return true;
    }
    return false;
}

// The inverse of ParseModeSwitch for an enabled direction. Direction 0 adds no code, and parsing
// the bare switch then gives the default direction.
std::string ModeSwitch(TAppMode mode, TDirectionId direction) {
    for (const TModeSwitch& sw : ModeSwitches)
        if (sw.Mode == mode) return sw.Switch + DirectionCode(direction);
    throw std::invalid_argument(ModeErrorText);
}

// --- Derived names ---

std::string TQXRAppFunctions::ProductName(TLanguageId lang) const {
    const TInstalled& inst = Installed();
    return lang == inst.Language1 ? inst.Record.FullName1 : inst.Record.FullName2;
}

std::string TQXRAppFunctions::ModeRegKey(TAppMode mode) const {
    return AppConst().RegistryKey + "\\" + AppModeName(mode);
}

std::string TQXRAppFunctions::PairRegKey(TDirectionId direction) const {
    return AppConst().RegistryKey + "\\" + DirectionCode(direction);
}

std::string TQXRAppFunctions::PairRegKeyOf(TDirectionId direction) const {
    return PairRegKey(direction);
}

std::string TQXRAppFunctions::PairRegKeyOfLangs(TLanguageId source, TLanguageId target) const {
    return PairRegKey(LanguagesToDirection(source, target));
}

std::string TQXRAppFunctions::LangRegKey(TLanguageId lang) const {
    return AppConst().RegistryKey + "\\" + std::string(LangCode(lang));
}

std::string TQXRAppFunctions::ProfilesRegKey() const {
    return AppConst().RegistryKey + "\\Profiles";
}

// FindHelpPageFile accepts this ".chm" name and looks for the ".html" or ".htm" page beside it.
std::string TQXRAppFunctions::HelpFileName(TAppMode mode, TLanguageId uiLanguage) const {
    return std::string(AppDir()) + (mode == AppModeExtDict ? "slzew" : "trans") + "_" +
           std::string(LangCode(uiLanguage)) + ".chm";
}

std::string TQXRAppFunctions::FrameRtfName(TLanguageId source, TLanguageId target, bool upper) const {
    return std::string(upper ? "top" : "bot") + std::string(LangCode(source)) +
           std::string(LangCode(target)) + ".rtf";
}

std::u16string TQXRAppFunctions::VersionText(bool withRelease) const {
    const TQXRAppConst& c = AppConst();
    std::string text = " " + std::to_string(c.MajorVersion) + "." + std::to_string(c.MinorVersion);
    if (withRelease && c.ReleaseNumber > 0) text += "." + std::to_string(c.ReleaseNumber);
    // Widening char by char is enough here because the text holds only ASCII characters.
    return std::u16string(text.begin(), text.end());
}

std::string TQXRAppFunctions::ModeTag(TAppMode mode, TDirectionId direction) const {
    return PlUpperCase((mode == AppModeExtDict ? "SL" : "TR") + DirectionCode(direction));
}

// Each call draws a number from 0..99999 and reads the local clock, so a repeated call replaces
// the marker with a new text; before the first call the marker is empty.
void TQXRAppFunctions::MakeTranslatedMarker() {
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> number(0, 99999);
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char when[64];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
    char text[160];
    std::snprintf(text, sizeof text, "<!-- Translated: [%d:%d] [%s] -->",
                  static_cast<int>(AppProductNumber()), number(random), when);
    marker_ = text;
}

TQXRAppFunctions& AppFunctions() {
    static TQXRAppFunctions functions;
    return functions;
}
