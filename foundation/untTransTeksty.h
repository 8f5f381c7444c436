// The interface texts of both programs (captions, buttons, hints, messages,
// file-dialog filters, names of languages and measure units), taken by number
// from one table compiled into the program, in the interface language.
//
// Numbers run from 1 to 2291; the columns are the seven interface languages
// 0 Polish, 1 English, 2 French, 3 German, 4 Italian, 5 Spanish, 6 Russian.
// A number out of range, an absent cell and an unknown unit code all read as
// the empty text; there is no fall-back from one column to another.
// Every function here is safe to call from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/untLangTypes.h"

constexpr int UiTextMaxNumber = 2291;
constexpr int UiTextColumnCount = 7;

// One cell as the data file gives it: UTF-8, escapes already resolved. The
// build generates the list from data/uitexts.tsv (tools/gen_uitexts.py),
// sorted by number and column; the table below is made from it.
struct TUiTextSourceCell {
    std::uint16_t Number;
    std::uint8_t Column;
    const char* Utf8;
};
extern const TUiTextSourceCell UiTextSourceCells[];
extern const std::size_t UiTextSourceCellCount;

// The table of 8-bit cells, (number - 1) * 7 + column. A cell holds its text
// in the code page of its column's language (Windows-1250 for Polish,
// Windows-1252 for the Western languages); the Russian column holds Russian
// text in the internal form, and a text without Cyrillic letters there (a
// Polish word left untranslated) as it stands.
class TUiTextTable {
  public:
    // The one table, made on first use.
    static const TUiTextTable& Instance();

    // The cell of a text number and a column 0..6; an empty text outside
    // 1..2291 or 0..6 and for an absent cell.
    const std::string& Cell(int number, int column) const;

  private:
    TUiTextTable();
    std::vector<std::string> Cells;
};

// The 8-bit text of a number in an interface language. The language byte is
// masked to its low seven bits; ids 1 to 6 read their own column, every other
// id the Polish column. Russian comes out in Windows-1251.
std::string UiText(TLanguageId lang, int number);

// The same text in Unicode, read in its column's code page. The code-page
// flag goes on to the character conversion (LangCharToWide).
std::u16string UiTextW(TLanguageId lang, int number, bool codePageFlag);

// The name of a measure unit (code 1 to 29) in the interface language; the
// empty text for code 0, a code above 29, or a language without unit names.
std::u16string UnitNameText(TLanguageId lang, std::uint8_t unitCode, bool codePageFlag);

// A Russian cell (internal form) in Windows-1251, byte for byte; "%d" and
// "%s" keep their Latin letters so that they still format.
std::string UiTextRuFromInternal(std::string_view cell);
