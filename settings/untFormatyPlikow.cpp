/*
 * Builds lists of document formats from a fixed table, turns a list into a dialog filter, and maps
 * a file name back to an entry of the list. FillFromTable has to run before SetDescriptions,
 * because the latter only fills in entries that already exist, matching them by type. FilterString
 * then joins the entries in list order, the same order that IndexForFileName counts in.
 * QtFileDialogFilter works apart from the class, on a finished filter in UTF-16, whereas
 * FilterString gives 8-bit text, so the text has to be converted between the two.
 */
#include "settings/untFormatyPlikow.h"

#include "foundation/untLanguages.h"
#include "foundation/untTransTeksty.h"

namespace {

struct TFormatRow {
    std::int32_t Type;
    const char* Mask;
    const char* Extension;
    int OpenText; // interface text of the description in the opening list, 0 none
    int SaveText; // the same in the saving list
};

// Row order becomes list order and so decides which entry a first match finds. Three rows share
// the extension "txt", so only the type tells them apart.
const TFormatRow FormatTable[] = {
    {FormatAllDocuments, "*.rtf;*.txt", "", 558, 0},
    {FormatRtf, "*.rtf", "rtf", 559, 564},
    {FormatText, "*.txt", "txt", 560, 565},
    {FormatUnicodeText, "*.txt", "txt", 561, 566},
    // Saved, never offered for opening: every text file opens by its bytes.
    {FormatUtf8Text, "*.txt", "txt", 0, 2280},
    {FormatWordDocument, "*.doc", "doc", 0, 567},
    {FormatAnyFile, "*.*", "", 562, 568},
};

} // namespace

// The closing bar lets FilterString join entries without a separator: description "Text" with mask
// "*.txt" gives "Text (*.txt)|*.txt|".
std::string TFormatPliku::FilterEntry() const {
    return Description + " (" + Mask + ")|" + Mask + "|";
}

TFormatPliku* TFormatyPlikow::GetFormat(int index) {
    return index >= 0 && index < Count() ? formats_[static_cast<std::size_t>(index)].get() : nullptr;
}

const TFormatPliku* TFormatyPlikow::GetFormat(int index) const {
    return index >= 0 && index < Count() ? formats_[static_cast<std::size_t>(index)].get() : nullptr;
}

int TFormatyPlikow::AddFormat() {
    formats_.push_back(std::make_unique<TFormatPliku>());
    return Count() - 1;
}

// Deleting frees the format, so a pointer got from GetFormat for it must not be used afterwards,
// and later formats move down by one index.
bool TFormatyPlikow::DeleteFormat(int index) {
    if (index < 0 || index >= Count()) return false;
    formats_.erase(formats_.begin() + index);
    return true;
}

void TFormatyPlikow::FillFromTable(const TCharSet& types) {
    Clear();
    for (const TFormatRow& row : FormatTable) {
        if (!types.Has(static_cast<unsigned char>(row.Type))) continue;
        // The index was made just now, so GetFormat cannot return nullptr here.
        TFormatPliku& format = *GetFormat(AddFormat());
        format.Type = row.Type;
        format.Mask = row.Mask;
        format.Extension = row.Extension;
    }
}

void TFormatyPlikow::SetDescriptions(TFormatListKind kind, TLanguageId uiLanguage) {
    for (const auto& format : formats_)
        for (const TFormatRow& row : FormatTable) {
            if (row.Type != format->Type) continue;
            // A text number of 0 leaves the description alone: the Word row has 0 for opening, so
            // in an opening list that format would keep what it had.
            const int text = kind == TFormatListKind::Open ? row.OpenText : row.SaveText;
            if (text) format->Description = UiText(uiLanguage, text);
        }
}

std::string TFormatyPlikow::FilterString() const {
    std::string filter;
    for (const auto& format : formats_) filter += format->FilterEntry();
    return filter;
}

// The result is 0 for an empty list as well, so 0 alone does not prove that an entry exists.
int TFormatyPlikow::IndexForFileName(std::string& fileName, std::int32_t type) const {
    if (fileName.empty()) {
        for (int i = 0; i < Count(); ++i)
            if (formats_[static_cast<std::size_t>(i)]->Type == type) return i;
        return 0;
    }
    const std::size_t nameStart = fileName.rfind('/') == std::string::npos ? 0 : fileName.rfind('/') + 1;
    const std::size_t dot = fileName.rfind('.');
    // The dot must lie in the last path component: in "a.d/b" the dot is at 1 and the name starts
    // at 4, so the file has no extension.
    const bool hasExtension = dot != std::string::npos && dot >= nameStart;
    const std::string extension = hasExtension ? PlLowerCase(std::string_view(fileName).substr(dot + 1)) : "";
    const std::size_t baseEnd = hasExtension ? dot : fileName.size();

    int found = -1;
    // The exact pass comes first so that the chosen type decides between the formats that share
    // "txt".
    for (int i = 0; found < 0 && i < Count(); ++i) {
        const TFormatPliku& format = *formats_[static_cast<std::size_t>(i)];
        if (format.Extension == extension && format.Type == type) found = i;
    }
    // Here the earliest entry wins, whether by extension or as the any-file format, so list order
    // matters. A name without an extension matches an entry whose extension is empty.
    for (int i = 0; found < 0 && i < Count(); ++i) {
        const TFormatPliku& format = *formats_[static_cast<std::size_t>(i)];
        if (format.Extension == extension || format.Type == FormatAnyFile) found = i;
    }
    if (found < 0) return 0;
    // In "a.b.txt" the first dot is at 1, before the base end 3, so the name stays whole; cut to
    // "a.b" it would seem to have the extension "b". In "a.txt" both are 1, so it is cut. With no
    // dot, npos is larger than any base end.
    const bool dotInName = fileName.find('.', nameStart) < baseEnd;
    if (formats_[static_cast<std::size_t>(found)]->Type != FormatAnyFile && !dotInName)
        fileName.resize(baseEnd);
    return found;
}

// ---- the Qt form of a filter

namespace {

std::u16string_view TrimBlanks16(std::u16string_view s) {
    while (!s.empty() && s.front() == u' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == u' ') s.remove_suffix(1);
    return s;
}

// "*.RTF;*.txt" as "*.rtf *.txt": the dialogs match in any letter case, and
// a pattern shown in capitals would tell the user otherwise.
std::u16string BlankSeparated(std::u16string_view patterns) {
    std::u16string out;
    while (!patterns.empty()) {
        const std::size_t semicolon = patterns.find(u';');
        // When no semicolon is left, the npos length takes the whole rest. Empty pieces are
        // dropped below, so "*.rtf;;*.txt" gets a single blank.
        const std::u16string_view one = TrimBlanks16(patterns.substr(0, semicolon));
        if (!one.empty()) {
            if (!out.empty()) out += u' ';
            for (const char16_t c : one) out += c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
        }
        // Without this break the loop would not end: npos + 1 wraps to 0 and nothing would be
        // removed.
        if (semicolon == std::u16string_view::npos) break;
        patterns.remove_prefix(semicolon + 1);
    }
    return out;
}

// The description without a pattern list in brackets at its end.
std::u16string_view WithoutPatternList(std::u16string_view description) {
    description = TrimBlanks16(description);
    if (description.empty() || description.back() != u')') return description;
    const std::size_t open = description.rfind(u'(');
    if (open == std::u16string_view::npos) return description;
    // For "Pliki (*.txt)" the size is 13 and the bracket is at 6, so 13 - 6 - 2 = 5 characters are
    // taken: "*.txt". Brackets without a wildcard, as in "Text (Unicode)", belong to the
    // description and stay.
    const std::u16string_view inside = description.substr(open + 1, description.size() - open - 2);
    if (inside.find_first_of(u"*?") == std::u16string_view::npos) return description;
    return TrimBlanks16(description.substr(0, open));
}

} // namespace

std::u16string QtFileDialogFilter(std::u16string_view filter) {
    std::u16string out;
    while (!filter.empty()) {
        const std::size_t bar1 = filter.find(u'|');
        if (bar1 == std::u16string_view::npos) break; // a description without patterns
        const std::u16string_view description = filter.substr(0, bar1);
        filter.remove_prefix(bar1 + 1);
        const std::size_t bar2 = filter.find(u'|');
        const std::u16string patterns = BlankSeparated(filter.substr(0, bar2));
        // A last entry without its closing bar is still accepted and uses up the rest.
        filter.remove_prefix(bar2 == std::u16string_view::npos ? filter.size() : bar2 + 1);
        // Skipping comes before the separator is added, so an entry without patterns leaves no
        // stray ";;".
        if (patterns.empty()) continue;
        if (!out.empty()) out += u";;";
        const std::u16string_view shown = WithoutPatternList(description);
        out += shown;
        if (!shown.empty()) out += u' ';
        out += u'(' + patterns + u')';
    }
    return out;
}
