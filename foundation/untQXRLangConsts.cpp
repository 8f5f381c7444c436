/*
 * Serves language tables that are built once on first use and then returned by reference, looks up
 * the codes of qualifier abbreviations and spells byte sets as text.
 */
#include "foundation/untQXRLangConsts.h"

#include <charconv>

#include "foundation/untQXRLangConstsTables.h"

const TQXRLangConst& QXRLangConsts(TLanguageId lang) {
    static const std::array<TQXRLangConst, LangCount> rows = BuildQXRLangConsts();
    static const TQXRLangConst none{};
    return lang < LangCount ? rows[lang] : none;
}

const TMapKeysInfo& RussianAltKeyMap() {
    static const TMapKeysInfo map = BuildRussianAltKeyMap();
    return map;
}

int QualifierCodeOf(int /*productNumber*/, int /*variant*/, std::string_view text) {
    if (text.empty()) return 0;
    for (const TQualifierRow& row : QualifierRows())
        if (row.Abbrev == text) return row.Code;
    // A number outside 0..255 names no subject area; taking it would put a
    // wrong member into a 256-bit set.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number in range: "57" gives 57, while "12a" stops before the end,
    // "-5" and "300" miss the range and a value too large for int sets ec, so these give 0.
    if (ec != std::errc{} || ptr != end || value < 0 || value > 255) return 0;
    return value;
}

std::string ByteSetToText(const TCharSet& set) {
    std::string text;
    for (int b = 0; b < 256; ++b)
        if (set.Has(static_cast<unsigned char>(b))) {
            text += '+';
            text += std::to_string(b);
            text += ' ';
        }
    return text;
}
