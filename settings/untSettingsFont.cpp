/*
 * Converts font style bits to letters and back, and moves a font record between memory and an open
 * registry key. The two registry functions supply only callbacks: GetFontValues and PutFontValues
 * choose the value names and their order, and each callback folds its status into one shared
 * result.
 */
#include "settings/untSettingsFont.h"

#include "platform/core/RegistryStore.h"

namespace {

// The order of the rows is the order of the letters in the stored text: bits 1 and 4 together give
// "BU".
const struct {
    std::uint8_t Bit;
    char Letter;
} kStyleLetters[] = {
    {FontStyleBold, 'B'}, {FontStyleItalic, 'I'}, {FontStyleUnderline, 'U'}, {FontStyleStrikeOut, 'S'}};

// Ok or a missing value count as read; a value of the other type does not.
bool ReadOk(TRegStatus s) {
    return s == TRegStatus::Ok || s == TRegStatus::NoValue || s == TRegStatus::NoKey;
}

} // namespace

std::string FontStyleText(std::uint8_t style) {
    std::string text;
    for (const auto& s : kStyleLetters)
        if (style & s.Bit) text += s.Letter;
    return text;
}

std::uint8_t FontStyleFromText(const std::string& text) {
    std::uint8_t style = 0;
    for (const auto& s : kStyleLetters)
        if (text.find(s.Letter) != std::string::npos) style |= s.Bit;
    return style;
}

bool ReadFontFromRegistry(const TRegistryKey& key, TSettingsFont& font, const std::string& prefix, int mask) {
    bool ok = true;
    GetFontValues(
        font, prefix, mask,
        [&](const std::string& name, std::int32_t& value) {
            const TRegStatus s = key.ReadInt(name, value);
            ok = ReadOk(s) && ok;
            // A missing value does not spoil the result, but it answers false here, so the font
            // keeps that property.
            return s == TRegStatus::Ok;
        },
        [&](const std::string& name, std::string& value) {
            const TRegStatus s = key.ReadStr(name, value);
            ok = ReadOk(s) && ok;
            return s == TRegStatus::Ok;
        });
    return ok;
}

bool WriteFontToRegistry(TRegistryKey& key, const TSettingsFont& font, const std::string& prefix, int mask) {
    bool ok = true;
    PutFontValues(
        font, prefix, mask,
        [&](const std::string& name, std::int32_t value) { ok = key.WriteInt(name, value) == TRegStatus::Ok && ok; },
        [&](const std::string& name, const std::string& value) {
            // The write stands left of &&, so it still runs after an earlier one has failed.
            ok = key.WriteStr(name, value) == TRegStatus::Ok && ok;
        });
    return ok;
}
