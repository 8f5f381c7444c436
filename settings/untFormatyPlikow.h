// The document formats that the translator window opens and saves: two
// ordered lists (one for opening, one for saving) built from a fixed table
// of six formats, which give the filters of the file dialogs and tell which
// format a file name stands for.
//
// Filled and read on the user-interface thread only. Indexes are 0-based.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/untFormatTypes.h" // the format types, the rows of the format table
#include "foundation/untLangTypes.h"

struct TFormatPliku {
    std::int32_t Type = 0;
    std::string Description; // 8-bit, in the interface language's code page
    std::string Mask;        // "*.rtf", several joined by ";"
    std::string Extension;   // without the dot; empty when the format has none

    // Description, " (", mask, ")|", mask, "|": one entry of a dialog filter.
    std::string FilterEntry() const;
};

enum class TFormatListKind : std::uint8_t { Open, Save };

class TFormatyPlikow {
  public:
    int Count() const { return static_cast<int>(formats_.size()); }
    // nullptr outside the list.
    TFormatPliku* GetFormat(int index);
    const TFormatPliku* GetFormat(int index) const;
    // Appends an empty format; its index.
    int AddFormat();
    // False outside the list.
    bool DeleteFormat(int index);
    void Clear() { formats_.clear(); }

    // Replaces the list with the rows of the format table whose type is in
    // the set (the product's open or save formats), in table order, without
    // descriptions.
    void FillFromTable(const TCharSet& types);
    // Gives each format the description of its type for that list in the
    // interface language; a type without one keeps its description.
    void SetDescriptions(TFormatListKind kind, TLanguageId uiLanguage);

    // The filter entries of all formats, in order, joined without separator.
    std::string FilterString() const;

    // The index of the format that a file name stands for, for a dialog
    // whose chosen type is `type`:
    // - an empty name: the first format of that type, or 0;
    // - else the first format with the name's extension (letter case
    //   ignored) and that type; failing that the first with the extension or
    //   of the any-file type; failing that 0.
    // Unless the format found is the any-file one, the extension is taken off
    // the name when what remains of its last path component holds no dot
    // ("a.txt" becomes "a", "a.b.txt" stays).
    int IndexForFileName(std::string& fileName, std::int32_t type) const;

  private:
    std::vector<std::unique_ptr<TFormatPliku>> formats_;
};

// A dialog filter of description|patterns| pairs ("Pliki (*.txt)|*.txt|")
// in the form a Qt file dialog takes: "Pliki (*.txt)", entries joined by
// ";;", the patterns of an entry separated by blanks and in lower case. A
// description that ends with its own pattern list in brackets has that list
// replaced.
std::u16string QtFileDialogFilter(std::u16string_view filter);
