// What makes this build the product it is: the record of application
// constants, the table of translation directions, the application modes with
// their command-line switches, and the helper object that derives registry
// keys, help-file names and the version text from the installed record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/untLangTypes.h"

// 0 is no direction; 1..30 are the pairs of the direction table.
using TDirectionId = std::uint8_t;
constexpr TDirectionId DirectionCount = 30;

// The application mode of a start: 1 translator, 3 and 7 translator variants
// with settings of their own, 5 dictionary window.
using TAppMode = int;
constexpr TAppMode AppModeTrans = 1;
constexpr TAppMode AppModeTrInt = 3;
constexpr TAppMode AppModeExtDict = 5;
constexpr TAppMode AppModeTrFile = 7;

// Variants and key kinds of the dictionary-line scrambler.
constexpr int KodVariantCount = 26;
constexpr int KodKeyKindCount = 6;
constexpr int KodKeyLength = 10;

// One escape class of the scrambler's XOR forms: its marker byte (also the
// class's extra member) and the shift added to an escaped byte. Only the low
// byte of each value is used.
struct TKodEscape {
    std::uint32_t Marker;
    std::uint32_t Shift;
};

// The scrambler's keys. Dictionary files written with one set can only be
// read back with the same set, so they travel with the product's record.
struct TKodKeys {
    // Keys[variant - 1][keyKind - 1][position mod 10].
    std::uint8_t Keys[KodVariantCount][KodKeyKindCount][KodKeyLength];
    // Classes 1 (bytes 0..32), 2 (126..190) and 3 (191..255), in that order.
    TKodEscape Escapes[3];
    // Starting value of the check byte.
    std::uint8_t CheckStart;
};

constexpr int PredefinedProfileSlots = 131;

struct TQXRAppConst {
    std::int32_t ProductNumber = 0;
    std::uint8_t ProductFeatures = 0; // bit 0 entry-pane copy, 2 speech, 3 inflection window, 4 units
    std::uint8_t ProductExtras = 0;
    std::int32_t MajorVersion = 0;
    std::int32_t MinorVersion = 0;
    std::int32_t ReleaseNumber = 0;
    TLanguageId Language1 = 0;
    TLanguageId Language2 = 0;
    std::int32_t DictFileVersion = 0;
    std::uint8_t Language1Features = 0; // bit 1 pronunciation, 2 sub-set views, 3 inflection window
    std::uint8_t Language2Features = 0;
    std::string FullName1; // shown when the interface language is Language1
    std::string FullName2; // shown otherwise
    TDirectionId DefaultDirection = 0;
    std::uint32_t EnabledDirections = 0; // bit n for direction n
    TLanguageId DefaultUiLanguage = 0;
    std::uint16_t UiLanguages = 0; // bit n for language n
    TLanguageId MeaningLanguage = 0;
    std::string ProgramFileName;
    std::string UpdaterFileName;
    std::string DataFolderName;
    std::string RegistryKey;        // base of every settings key, below the user's hive
    std::uint32_t WorkingModes = 0; // bit n for working mode n
    TCharSet OpenFormats;
    TCharSet SaveFormats;
    std::int32_t PredefinedProfileCount = 0;
    std::array<std::int32_t, PredefinedProfileSlots> ProfileCodes{}; // unused slots hold -1
    // Whether the lines of this product's dictionary files are scrambled.
    bool ScrambledDictionaries = false;
    TKodKeys Kod{};
};

// The product number of this build.
constexpr std::int32_t ThisProductNumber = 24;

// --- Product constants ---

// Copies the record into the installed copy, sets the product-number and
// language copies and builds the translation marker.
void InstallAppConst(const TQXRAppConst& record);
// The installed record; this build's own record until InstallAppConst runs.
const TQXRAppConst& AppConst();
std::int32_t AppProductNumber();
TLanguageId AppLanguage1();
TLanguageId AppLanguage2();

// Copies the record of a product number into dest; a number without a record
// leaves dest untouched. Number 13 is reserved and throws
// std::invalid_argument("Error - undef appid !").
void ProductAppConst(int productNumber, TQXRAppConst& dest);
// That product's registry key, a backslash and the direction code.
std::string ProductDirectionRegKey(int productNumber, TDirectionId direction);
// Bits 0..7 of the product's feature sets; false above.
bool HasProductFeature(int bit);
bool HasProductExtra(int bit);
// Bit of the feature set of one of the two product languages; false for
// other languages and bits above 7.
bool HasLangFeature(TLanguageId lang, int bit);

// --- Directions ---

// Leaves source and target untouched for an id outside 1..30.
void DirectionLanguages(TDirectionId direction, TLanguageId& source, TLanguageId& target);
// Defined for 1..30; any other id gives Polish.
TLanguageId DirectionSource(TDirectionId direction);
TLanguageId DirectionTarget(TDirectionId direction);
// 0 when no direction has that pair.
TDirectionId LanguagesToDirection(TLanguageId source, TLanguageId target);
TDirectionId ReverseDirection(TDirectionId direction);
// The two two-letter codes run together ("espl").
std::string DirectionCodeOfLangs(TLanguageId source, TLanguageId target);
std::string DirectionCode(TDirectionId direction);
// Characters 1-2 and 3-4 as language codes (an unknown code counts as
// Polish); 0 for anything that names no direction.
TDirectionId DirectionOfCode(std::string_view code);
// Whether the product offers the direction (1..30 and enabled).
bool IsDirectionEnabled(TDirectionId direction);
// Bit n for every language that is the source or target of an enabled direction.
std::uint16_t EnabledLanguages();

// --- Application modes ---

void SetAppMode(TAppMode mode);
TAppMode AppMode();
// "Trans", "TrInt", "ExtDict", "TrFile"; throws std::invalid_argument("Błąd !!!")
// for any other mode.
std::string AppModeName(TAppMode mode);
// True when the argument starts with "/trans", "/slzew", "/trint" or
// "/trplik" (letter case ignored); the rest is the direction code, replaced by
// the default direction when it names no enabled direction. False leaves both
// outputs untouched.
bool ParseModeSwitch(std::string_view argument, TAppMode& mode, TDirectionId& direction);
// The switch of the mode followed by the direction code ("/slzewespl");
// throws std::invalid_argument("Błąd !!!") for an unknown mode.
std::string ModeSwitch(TAppMode mode, TDirectionId direction);

// --- Derived names ---

class TQXRAppFunctions {
  public:
    std::string ProductName(TLanguageId lang) const;
    std::string ModeRegKey(TAppMode mode) const;
    std::string PairRegKey(TDirectionId direction) const;
    std::string PairRegKeyOf(TDirectionId direction) const;
    std::string PairRegKeyOfLangs(TLanguageId source, TLanguageId target) const;
    std::string LangRegKey(TLanguageId lang) const;
    std::string ProfilesRegKey() const;
    // Program folder + "slzew" (mode 5) or "trans", "_", language code, ".chm".
    std::string HelpFileName(TAppMode mode, TLanguageId uiLanguage) const;
    // "top" or "bot" and the two language codes, ".rtf".
    std::string FrameRtfName(TLanguageId source, TLanguageId target, bool upper) const;
    // " 2.0", or " 2.0.1" with the release when there is one.
    std::u16string VersionText(bool withRelease) const;
    // "SL" for mode 5, "TR" otherwise, then both codes, upper case.
    std::string ModeTag(TAppMode mode, TDirectionId direction) const;
    // Stamps the marker that translated HTML pages carry.
    void MakeTranslatedMarker();
    const std::string& TranslatedMarker() const { return marker_; }

  private:
    std::string marker_;
};

TQXRAppFunctions& AppFunctions();
