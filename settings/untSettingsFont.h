// A font as the settings keep it, without a window system: face, size,
// character set, style and colour, and how it is stored in the registry
// under a prefix (the font's name in the settings): "%sName" (string),
// "%sSize" (integer), "%sCharset" (integer, 0 to 255), "%sStyle" (string of
// the letters "B", "I", "U", "S" for bold, italic, underline and strike-out,
// in that order, empty for a plain font) and "%sColour" (integer colour).
#pragma once

#include <cstdint>
#include <string>

class TRegistryKey;

// Style bits of TSettingsFont::Style.
constexpr std::uint8_t FontStyleBold = 1;
constexpr std::uint8_t FontStyleItalic = 2;
constexpr std::uint8_t FontStyleUnderline = 4;
constexpr std::uint8_t FontStyleStrikeOut = 8;

// Property mask of the font operations.
constexpr int FontPropName = 1;
constexpr int FontPropSize = 2;
constexpr int FontPropCharset = 4;
constexpr int FontPropStyle = 8;
constexpr int FontPropColour = 16;
constexpr int FontPropAll = 31;

// Colours are 0x00BBGGRR, as the system's colour values.
constexpr std::int32_t ColourBlack = 0x000000;
constexpr std::int32_t ColourRed = 0x0000FF;
constexpr std::int32_t ColourBlue = 0xFF0000;
constexpr std::int32_t ColourPurple = 0x800080;
constexpr std::int32_t ColourTeal = 0x808000;
constexpr std::int32_t ColourWhite = 0xFFFFFF;

struct TSettingsFont {
    std::string Name = "Arial";
    std::int32_t Size = 10;
    std::uint8_t Charset = 1; // the system's default character set
    std::uint8_t Style = 0;   // FontStyle* bits
    std::int32_t Colour = ColourBlack;

    bool operator==(const TSettingsFont&) const = default;
};

// The style letters of the style bits ("BU"), and back: only the capital
// letters count, anything else in the text is ignored.
std::string FontStyleText(std::uint8_t style);
std::uint8_t FontStyleFromText(const std::string& text);

// The values of the mask under the prefix, handed to putInt(name, int) and
// putStr(name, text), in the order name, size, character set, style, colour.
template <typename FInt, typename FStr>
void PutFontValues(const TSettingsFont& font, const std::string& prefix, int mask, FInt&& putInt, FStr&& putStr) {
    if (mask & FontPropName) putStr(prefix + "Name", font.Name);
    if (mask & FontPropSize) putInt(prefix + "Size", font.Size);
    if (mask & FontPropCharset) putInt(prefix + "Charset", std::int32_t{font.Charset});
    if (mask & FontPropStyle) putStr(prefix + "Style", FontStyleText(font.Style));
    if (mask & FontPropColour) putInt(prefix + "Colour", font.Colour);
}

// Sets each property of the mask for which getInt(name, int&) or
// getStr(name, text&) answers true.
template <typename FInt, typename FStr>
void GetFontValues(TSettingsFont& font, const std::string& prefix, int mask, FInt&& getInt, FStr&& getStr) {
    std::string text;
    std::int32_t number = 0;
    if ((mask & FontPropName) && getStr(prefix + "Name", text)) font.Name = text;
    if ((mask & FontPropSize) && getInt(prefix + "Size", number)) font.Size = number;
    // A character set outside 0 to 255 is no character set: the font keeps its own.
    if ((mask & FontPropCharset) && getInt(prefix + "Charset", number) && number >= 0 && number <= 255)
        font.Charset = static_cast<std::uint8_t>(number);
    if ((mask & FontPropStyle) && getStr(prefix + "Style", text)) font.Style = FontStyleFromText(text);
    if ((mask & FontPropColour) && getInt(prefix + "Colour", number)) font.Colour = number;
}

// For each property of the mask whose value exists in the open key, sets it
// on the font; a style value replaces the whole style. A value of the wrong
// type is left out (the property keeps what it held) and makes the answer
// false; every other property is still read.
bool ReadFontFromRegistry(const TRegistryKey& key, TSettingsFont& font, const std::string& prefix, int mask);
// Writes the values of the mask; false when one could not be written (the
// others are still written).
bool WriteFontToRegistry(TRegistryKey& key, const TSettingsFont& font, const std::string& prefix, int mask);
