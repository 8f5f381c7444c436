/*
 * Names virtual keys, composes shortcut texts from a key and its modifiers, and compares two such
 * texts. A comparison never turns a text back into a key code: Split reduces each text to modifier
 * bits and a key name, and those are compared, which makes the order of the modifiers irrelevant.
 */
#include "settings/untKeyShortcuts.h"

#include <array>
#include <utility>

#include "foundation/untSystemHelpers.h"

namespace {

constexpr std::pair<int, const char*> kNamedKeys[] = {
    {VkBack, "BkSp"},      {VkTab, "Tab"},        {VkReturn, "Enter"},      {VkEscape, "Esc"},
    {VkSpace, "Space"},    {VkPrior, "PgUp"},     {VkNext, "PgDn"},         {VkEnd, "End"},
    {VkHome, "Home"},      {VkLeft, "Left"},      {VkUp, "Up"},             {VkRight, "Right"},
    {VkDown, "Down"},      {VkInsert, "Ins"},     {VkDelete, "Del"},        {VkMultiply, "Num *"},
    {VkAdd, "Num +"},      {VkSubtract, "Num -"}, {VkDecimal, "Num ."},     {VkDivide, "Num /"},
    {VkOemSemicolon, ";"}, {VkOemPlus, "="},      {VkOemComma, ","},        {VkOemMinus, "-"},
    {VkOemPeriod, "."},    {VkOemSlash, "/"},     {VkOemTilde, "`"},        {VkOemOpen, "["},
    {VkOemBackslash, "\\"}, {VkOemClose, "]"},    {VkOemQuote, "'"},
};

// Folds only ASCII letters and does not depend on the locale.
char Fold(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool StartsWithFolded(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Fold(text[i]) != Fold(prefix[i])) return false;
    return true;
}

// Splits a shortcut text into its modifier bits and its key name; a modifier
// named twice is still one bit.
std::pair<int, std::string_view> Split(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, int>, 3> kModifiers = {
        {{"Ctrl+", ShiftBitCtrl}, {"Alt+", ShiftBitAlt}, {"Shift+", ShiftBitShift}}};
    int bits = 0;
    // Passes repeat until one finds nothing, since the modifiers may stand in any order:
    // "Shift+Ctrl+A" loses "Shift+" in the first pass and "Ctrl+" in the second.
    for (bool found = true; found;) {
        found = false;
        // The text must be longer than the modifier, so "Ctrl+" alone stays as a key name with no
        // bits set.
        for (const auto& [name, bit] : kModifiers)
            if (text.size() > name.size() && StartsWithFolded(text, name)) {
                bits |= bit;
                text.remove_prefix(name.size());
                found = true;
            }
    }
    return {bits, text};
}

} // namespace

std::string KeyName(int key) {
    // Letters need their capital codes: 'a' is 97, which the next line would name "Num 1".
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, static_cast<char>(key));
    if (key >= VkNumpad0 && key <= VkNumpad0 + 9) return "Num " + std::to_string(key - VkNumpad0);
    // F5 has the code 116, and 116 - 112 + 1 = 5.
    if (key >= VkF1 && key <= VkF24) return "F" + std::to_string(key - VkF1 + 1);
    for (const auto& [code, name] : kNamedKeys)
        if (code == key) return name;
    return "";
}

std::string ShortcutText(int key, int shiftState) {
    std::string name = KeyName(key);
    // Modifiers without a named key give no text at all.
    if (name.empty()) return "";
    std::string text;
    if (shiftState & ShiftBitCtrl) text += "Ctrl+";
    if (shiftState & ShiftBitAlt) text += "Alt+";
    if (shiftState & ShiftBitShift) text += "Shift+";
    return text + name;
}

bool SameShortcutText(std::string_view a, std::string_view b) {
    const auto [bitsA, keyA] = Split(a);
    const auto [bitsB, keyB] = Split(b);
    // With equal sizes the prefix test becomes a test for equality.
    return !keyA.empty() && bitsA == bitsB && keyA.size() == keyB.size() && StartsWithFolded(keyA, keyB);
}
