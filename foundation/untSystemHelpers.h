#pragma once
// System helpers that need no window system: the special folders, the two
// codings of hot-key modifiers, the names of font character sets, keyboard
// layouts, control placement and the address of an encyclopedia article.
// The helpers that touch the desktop are in foundation/qt/untDesktop.h.

#include <string>
#include <vector>

#include "foundation/untLangTypes.h"

// Ids of the special folders the programs ask for.
constexpr int FolderDesktop = 0;
constexpr int FolderPrograms = 2;
constexpr int FolderCommonPrograms = 23;
constexpr int FolderCommonDesktop = 25;
constexpr int FolderAppData = 26;

// The folder of an id with a trailing "/", or "" for an id that names no
// folder here; the folder is not created. The folders follow the desktop's
// rules (XDG base directories and user directories), as Qt's standard paths
// do: application data is $XDG_DATA_HOME (~/.local/share when unset or not
// absolute); the desktop is XDG_DESKTOP_DIR of $XDG_CONFIG_HOME/user-dirs.dirs
// (~/Desktop when not set there); programs are the "applications" folder of
// the data home; the common programs are the first "applications" folder of
// $XDG_DATA_DIRS (/usr/local/share:/usr/share when unset) that exists, else
// the user's; there is no common desktop, so it is the user's.
std::string SpecialFolderPath(int folderId);
// The shared data folders of $XDG_DATA_DIRS in their order, each with a
// trailing "/" (/usr/local/share/ and /usr/share/ when unset or empty);
// entries that are not absolute paths are left out.
std::vector<std::string> XdgDataDirs();
// The folder with a "/" added at its end when it is not empty and lacks one.
std::string IncludeTrailingSlash(std::string folder);

// Modifier bits of the program and of a registered hot key.
constexpr int ShiftBitShift = 1;
constexpr int ShiftBitAlt = 2;
constexpr int ShiftBitCtrl = 4;
constexpr int HotKeyModAlt = 1;
constexpr int HotKeyModCtrl = 2;
constexpr int HotKeyModShift = 4;
// Between the two codings; other bits are dropped.
int ShiftBitsToHotKeyMods(int bits);
int HotKeyModsToShiftBits(int modifiers);

// Font character-set values that the scripts of a font are named by.
constexpr int AnsiCharset = 0;
constexpr int SymbolCharset = 2;
constexpr int ShiftJisCharset = 128;
constexpr int HangeulCharset = 129;
constexpr int Gb2312Charset = 134;
constexpr int ChineseBig5Charset = 136;
constexpr int GreekCharset = 161;
constexpr int TurkishCharset = 162;
constexpr int VietnameseCharset = 163;
constexpr int HebrewCharset = 177;
constexpr int ArabicCharset = 178;
constexpr int BalticCharset = 186;
constexpr int RussianCharset = 204;
constexpr int ThaiCharset = 222;
constexpr int EastEuropeCharset = 238;
// The constant name of a character-set value ("EASTEUROPE_CHARSET"), or
// "Unknown charset N" for a value without one.
std::string CharsetName(int charset);

// A keyboard layout of a language. There is no portable per-window layout on
// this system, so none is ever loaded and activating one does nothing; text
// typed into a control goes in as Unicode regardless of the layout.
struct TKeyboardLayout {
    std::string Name; // the layout id of the language ("00000415" Polish)
    bool Loaded = false;
};
// French "0000040c", Italian "00000410", Spanish "0000040a", Russian
// "00000419", every other language "00000415" (Polish); never loaded.
TKeyboardLayout LoadKeyboardLayoutFor(TLanguageId lang);
// False: nothing is activated.
bool ActivateKeyboardLayout(const TKeyboardLayout& layout);

// The kinds of control that a control placed below another keeps a gap to.
enum class TControlKind { GroupBox, CheckBox, ComboBox, Other };
// The new top of a control placed below a reference control: the
// reference's top when it is hidden; otherwise its bottom plus a gap of 8
// (group box), 4 (check box) or 24 (combo box); under any other control the
// control keeps currentTop.
int PlaceBelowTop(TControlKind referenceKind, bool referenceHidden, int referenceTop, int referenceHeight,
                  int currentTop);

// The address of the online encyclopedia's article on an 8-bit word of a
// language, in the encyclopedia of another language (its two-letter code
// names the encyclopedia; the word is escaped as UTF-8, "?" included, so the
// whole word stays the article name).
std::string EncyclopediaArticleAddress(const std::string& word, TLanguageId wordLang,
                                       TLanguageId encyclopediaLang);

// Why a file could not be read or written, in the interface language, for a
// message beside the file's name: error is an errno value or one of the
// FileError values of platform/core/FileIO.h; 0 or a number without a text
// of its own gives a general reason with the number. Polish and Spanish
// have their own texts; the other interface languages read English.
std::u16string FileErrorText(int error, TLanguageId uiLang);
