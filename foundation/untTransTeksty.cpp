#include "foundation/untTransTeksty.h"

#include <array>

#include "foundation/untCodePages.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLiteral.h"

namespace {

constexpr int ColumnRussian = LangRussian;

bool HasCyrillic(std::u16string_view s) {
    for (char16_t c : s)
        if (c >= 0x0400 && c <= 0x04FF) return true;
    return false;
}

// The 8-bit form in which a column holds a text of the data file.
std::string CellOf(std::u16string_view text, int column) {
    if (column != ColumnRussian) return WideToAnsiLang(text, static_cast<TLanguageId>(column));
    // Russian text goes into the internal form. A text without Cyrillic (a
    // Polish word every column shares) stays as it is, read without the
    // Russian look-alike rule, so that it can be recognised and shown in the
    // Polish code page.
    return HasCyrillic(text) ? WideToLangText(text, LangRussian) : WideToAnsiLang(text, LangEnglish);
}

int ColumnOf(TLanguageId lang) {
    return LangToUiColumn(static_cast<TLanguageId>(lang & 0x7F));
}

const std::string& PanstwoUpper() {
    static const std::string s = Lit("Państwo", LangPolish);
    return s;
}

const std::string& PanstwoLower() {
    static const std::string s = Lit("państwo", LangPolish);
    return s;
}

// Numbers of the texts that name the measure units 1..29.
constexpr std::array<std::uint16_t, 30> UnitTextNumbers = {
    0,                                                    // no unit
    2192, 2220, 2193, 2222, 2194, 2195, 2196, 2197, 2199, // lengths
    2200, 2201, 2202, 2203,                               // areas
    2204, 2206, 2205, 2209, 2219, 2207,                   // volumes
    2210, 2211, 2221, 2212, 2213, 2214, 2215,             // masses
    2216, 2217, 2218,                                     // temperatures
};

} // namespace

TUiTextTable::TUiTextTable() : Cells(static_cast<std::size_t>(UiTextMaxNumber) * UiTextColumnCount) {
    for (std::size_t i = 0; i < UiTextSourceCellCount; ++i) {
        const TUiTextSourceCell& src = UiTextSourceCells[i];
        if (src.Number < 1 || src.Number > UiTextMaxNumber || src.Column >= UiTextColumnCount) continue;
        Cells[static_cast<std::size_t>(src.Number - 1) * UiTextColumnCount + src.Column] =
            CellOf(Utf8ToUtf16(src.Utf8), src.Column);
    }
}

const TUiTextTable& TUiTextTable::Instance() {
    static const TUiTextTable table;
    return table;
}

const std::string& TUiTextTable::Cell(int number, int column) const {
    static const std::string empty;
    if (number < 1 || number > UiTextMaxNumber || column < 0 || column >= UiTextColumnCount) return empty;
    return Cells[static_cast<std::size_t>(number - 1) * UiTextColumnCount + column];
}

std::string UiTextRuFromInternal(std::string_view cell) {
    std::string out = FromInternalForm(cell, LangRussian);
    if (out.size() != cell.size()) return out;
    // The internal form spells Russian with Latin letters, so its reading
    // turns the "d" and "s" of a placeholder into Cyrillic; put them back.
    for (std::size_t i = 0; i + 1 < cell.size(); ++i)
        if (cell[i] == '%' && (cell[i + 1] == 'd' || cell[i + 1] == 's')) out[i + 1] = cell[i + 1];
    return out;
}

std::string UiText(TLanguageId lang, int number) {
    int column = ColumnOf(lang);
    const std::string& cell = TUiTextTable::Instance().Cell(number, column);
    return column == ColumnRussian ? UiTextRuFromInternal(cell) : cell;
}

std::u16string UiTextW(TLanguageId lang, int number, bool codePageFlag) {
    int column = ColumnOf(lang);
    const std::string& cell = TUiTextTable::Instance().Cell(number, column);
    std::u16string result;
    if (cell == PanstwoUpper() || cell == PanstwoLower() || number == 779) {
        // Polish words that every column holds in Polish letters.
        result = AnsiToWideLang(cell, LangPolish, true);
    } else if (column == ColumnRussian) {
        result = AnsiToWideLang(UiTextRuFromInternal(cell), LangRussian, codePageFlag);
    } else {
        // The cell is read in its own column's code page; an id without a
        // column of its own reads the Polish column, so the Polish code page.
        result = AnsiToWideLang(cell, static_cast<TLanguageId>(column), codePageFlag);
    }
    // The last letter of this option is the French à, which the Polish code
    // page does not hold; systems that are not Unicode show it as á.
    if (number == 789 && !cell.empty() && static_cast<std::uint8_t>(cell.back()) == 0xE0 && !result.empty())
        result.back() = LangCharToWide(IsNtFamilySystem() ? 0xE0 : 0xE1, LangFrench, codePageFlag);
    return result;
}

std::u16string UnitNameText(TLanguageId lang, std::uint8_t unitCode, bool codePageFlag) {
    if (unitCode == 0 || unitCode >= UnitTextNumbers.size()) return {};
    return UiTextW(lang, UnitTextNumbers[unitCode], codePageFlag);
}
