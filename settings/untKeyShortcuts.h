#pragma once
// Keys and shortcut texts as the settings keep them: keys are virtual-key
// codes (the letter keys are the capital letters' codes, the digit keys the
// digits', 186 to 222 the punctuation keys of a US keyboard), the modifier
// state is the program's bits (Shift 1, Alt 2, Ctrl 4; untSystemHelpers.h),
// and a shortcut text names the modifiers and then the key, such as
// "Ctrl+Alt+A" or "Ctrl+Alt+Shift+F5".

#include <string>
#include <string_view>

// Virtual-key codes the windows and tests name.
constexpr int VkBack = 8;
constexpr int VkTab = 9;
constexpr int VkReturn = 13;
constexpr int VkEscape = 27;
constexpr int VkSpace = 32;
constexpr int VkPrior = 33;
constexpr int VkNext = 34;
constexpr int VkEnd = 35;
constexpr int VkHome = 36;
constexpr int VkLeft = 37;
constexpr int VkUp = 38;
constexpr int VkRight = 39;
constexpr int VkDown = 40;
constexpr int VkInsert = 45;
constexpr int VkDelete = 46;
constexpr int VkNumpad0 = 96;
constexpr int VkMultiply = 106;
constexpr int VkAdd = 107;
constexpr int VkSubtract = 109;
constexpr int VkDecimal = 110;
constexpr int VkDivide = 111;
constexpr int VkF1 = 112;
constexpr int VkF24 = 135;
constexpr int VkOemSemicolon = 186; // ;
constexpr int VkOemPlus = 187;      // =
constexpr int VkOemComma = 188;     // ,
constexpr int VkOemMinus = 189;     // -
constexpr int VkOemPeriod = 190;    // .
constexpr int VkOemSlash = 191;     // /
constexpr int VkOemTilde = 192;     // `
constexpr int VkOemOpen = 219;      // [
constexpr int VkOemBackslash = 220; // backslash
constexpr int VkOemClose = 221;     // ]
constexpr int VkOemQuote = 222;     // '

// The name of a key ("A", "F5", "PgUp", ";"); "" for a key without one.
std::string KeyName(int key);
// The shortcut text of a key with a modifier state: the modifiers in the
// order Ctrl, Alt, Shift, each followed by "+", then the key's name; "" when
// the key has no name.
std::string ShortcutText(int key, int shiftState);
// Whether two shortcut texts name the same keys: the modifiers may stand in
// any order, and letter case does not count. An empty text matches nothing.
bool SameShortcutText(std::string_view a, std::string_view b);
