/*
 * Takes apart and builds dictionary record lines, which hold a form, a separator, one or two code
 * bytes, a text and sometimes a closing weight marker. The readers find the first separator and
 * work from there, and the line builder puts the same pieces together in the same order. Further
 * helpers clean keys, codes and meaning texts, and one walker over marked archive text feeds both
 * the plain reading and the placeholder forms. The classes at the end are the bounds-checked lists
 * of an exchange entry, whose display and grammar methods rest on those cleaning helpers. Apart
 * from these lists and their entries the functions keep no state and give their results as new
 * strings, numbers or filled arguments.
 */
#include "dictionaries/untSlowniki.h"

#include "dictionaries/untGenXFunkcje.h"
#include "foundation/untHTMLProcess.h"
#include "foundation/untInternalForm.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

namespace {

constexpr TCharSet Blank{' '};
// Both bytes also stand in WeightMarkers (0x86 for 30, 0x87 for 10), so the same byte ends a code
// in one place and gives a weight in another; only its position tells them apart.
constexpr TCharSet CodeEndMarks{0x86, 0x87};

// The table is searched in both directions, so each weight and each marker may stand in it only
// once. A marker of 0 is ruled out, as WeightToMarker answers 0 for a weight without one.
struct TWeightMarker {
    int Weight;
    std::uint8_t Marker;
};

// Weight 50 is the neutral weight and has no marker byte.
constexpr TWeightMarker WeightMarkers[] = {
    {0, '#'}, {10, 0x87}, {20, '@'}, {30, 0x86}, {70, 0xA4}, {80, '*'}, {90, 0xB1}, {100, '+'},
};

// Index just after the first separator, or npos.
std::size_t AfterSeparator(std::string_view line, std::string_view separator) {
    // Searching for an empty separator would succeed at position 0 and make the first byte of the
    // form read as a code.
    if (separator.empty()) return std::string_view::npos;
    std::size_t p = line.find(separator);
    // The result equals the line's size when the separator ends the line, so callers that read a
    // byte there must check the range first.
    return p == std::string_view::npos ? p : p + separator.size();
}

bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

std::string TrimCodeEndMarks(std::string s) {
    // Takes a whole run of marks off the end; a mark with other text after it stays.
    while (!s.empty() && CodeEndMarks.Has(static_cast<unsigned char>(s.back())))
        s.pop_back();
    return s;
}

// Old codes of product 16; codes not listed renumber to 255.
struct TOldCodePair {
    std::uint8_t Old;
    std::uint8_t New;
};
constexpr TOldCodePair OldCodes16[] = {{1, 100}, {7, 106}, {11, 110}, {181, 1}, {249, 75}};

} // namespace

// ---------------------------------------------------------------------------
// Record lines.

std::string RecordTextBefore(std::string_view line, std::string_view separator) {
    // The text comes back untrimmed, unlike that of RecordKeyPart, and a line without the
    // separator gives an empty text, not the whole line.
    if (separator.empty()) return {};
    std::size_t p = line.find(separator);
    return p == std::string_view::npos ? std::string() : std::string(line.substr(0, p));
}

std::uint8_t RecordCodeByte(std::string_view line, std::string_view separator) {
    std::size_t p = AfterSeparator(line, separator);
    // An answer of 0 covers three cases: no separator, an empty separator, and a separator with
    // nothing after it.
    if (p == std::string_view::npos || p >= line.size()) return 0;
    return static_cast<std::uint8_t>(line[p]);
}

std::uint8_t RecordCodeByte2(std::string_view line, std::string_view separator) {
    std::size_t p = AfterSeparator(line, separator);
    if (p == std::string_view::npos || p + 1 >= line.size()) return 0;
    return static_cast<std::uint8_t>(line[p + 1]);
}

std::uint8_t RecordCodeValue(std::string_view line, TLanguageId lang, std::string_view separator) {
    return StoredCodeToCode(RecordCodeByte(line, separator), lang);
}

std::uint8_t RecordCodeValue2(std::string_view line, TLanguageId lang, std::string_view separator) {
    return StoredCodeToCode(RecordCodeByte2(line, separator), lang);
}

// Several stored numbers stand for one code, depending on the language: 209 in English and 26 in
// German both become 9, and 213 in English, 28 in German and 17 in Italian or Spanish all become
// 13. Other values pass through unchanged.
std::uint8_t StoredCodeToCode(std::uint8_t stored, TLanguageId lang) {
    switch (lang) {
    case LangEnglish:
        if (stored == 209 || stored == 210 || stored == 213) return static_cast<std::uint8_t>(stored - 200);
        break;
    case LangGerman:
        if (stored == 26 || stored == 27) return static_cast<std::uint8_t>(stored - 17);
        if (stored == 28) return 13;
        break;
    case LangItalian:
    case LangSpanish:
        if (stored >= 15 && stored <= 17) return static_cast<std::uint8_t>(stored - 4);
        break;
    default:
        break;
    }
    return stored;
}

std::string RecordTextAfterCodes(std::string_view line, bool dropMarker, bool cutAtGroup,
                                 std::string_view separator, bool twoCodes) {
    std::size_t p = AfterSeparator(line, separator);
    if (p == std::string_view::npos) return {};
    p += twoCodes ? 2 : 1;
    if (p >= line.size()) return {};
    std::string text(line.substr(p));
    std::string trailingMarker;
    // The marker is taken off before the group cut because it stands at the very end: the cut
    // erases everything from the last group mark on and would take the marker with it. When it is
    // to be kept, it is put back behind the shortened text.
    if (!text.empty() && IsWeightMarker(static_cast<std::uint8_t>(text.back()))) {
        if (!dropMarker) trailingMarker = text.substr(text.size() - 1);
        text.pop_back();
    }
    if (cutAtGroup) {
        std::size_t g = text.rfind(static_cast<char>(GroupMarkChar));
        if (g != std::string::npos) text.erase(g);
    }
    return text + trailingMarker;
}

int RecordMarkerWeight(std::string_view line) {
    if (line.empty()) return NeutralWeight;
    // Only the last byte counts, whatever stands before it, so a text that itself ends in '+'
    // reads as weight 100.
    return MarkerToWeight(static_cast<std::uint8_t>(line.back()));
}

std::uint8_t WeightToMarker(int weight) {
    for (const auto& wm : WeightMarkers)
        if (wm.Weight == weight) return wm.Marker;
    return 0;
}

int MarkerToWeight(std::uint8_t marker) {
    for (const auto& wm : WeightMarkers)
        if (wm.Marker == marker) return wm.Weight;
    return NeutralWeight;
}

bool IsWeightMarker(std::uint8_t c) {
    // A byte outside the table gives the neutral weight, which has no marker and so turns back
    // into 0; only the table's own bytes survive the round trip. For example '*' gives 80 and then
    // '*', while 'a' gives 50 and then 0. The byte 0 would match itself this way and is therefore
    // excluded by hand.
    return WeightToMarker(MarkerToWeight(c)) == c && c != 0;
}

bool UsesTwoCodeBytes(TLanguageId lang) {
    return lang == LangHungarian;
}

std::string BuildRecordLine(std::string_view form, std::uint8_t code, std::uint8_t code2,
                            std::string_view separator, int weight, bool twoCodes, std::string_view text) {
    std::string line;
    // The 3 spare bytes are the most that can be added to the three texts: two codes and one
    // marker.
    line.reserve(form.size() + separator.size() + text.size() + 3);
    line.append(form).append(separator);
    line.push_back(static_cast<char>(code));
    if (twoCodes && code2 != 0) line.push_back(static_cast<char>(code2));
    line.append(text);
    // A weight that is neither neutral nor in the table, such as 55, is written without a marker,
    // so its exact value is not kept in the line.
    if (weight != NeutralWeight) {
        std::uint8_t marker = WeightToMarker(weight);
        if (marker != 0) line.push_back(static_cast<char>(marker));
    }
    return line;
}

void AddRecordLine(std::vector<std::string>& list, std::string_view form, std::uint8_t code,
                   std::uint8_t code2, std::string_view separator, int weight, bool twoCodes,
                   std::string_view text) {
    list.push_back(BuildRecordLine(form, code, code2, separator, weight, twoCodes, text));
}

// Run this once per code, since results fall into ranges that are themselves renumbered. For
// product 20, code 15 becomes 205, and a second pass would turn 205 into 65.
std::uint8_t RenumberOldCode(std::uint8_t code, int productId, TLanguageId lang) {
    if (lang != LangPolish) return code;
    if (productId == 20) {
        struct TShift {
            int First, Last, By;
        };
        // The ranges do not overlap, so the order of the entries does not matter. Every sum stays
        // within a byte: the highest result is 240, from 227 + 13. Codes below 15 and above 240
        // keep their number.
        static constexpr TShift Shifts[] = {{15, 19, 190},    {20, 109, 80},  {110, 132, -33}, {133, 140, 88},
                                            {141, 215, -140}, {216, 227, 13}, {230, 240, -20}};
        for (const auto& s : Shifts)
            if (code >= s.First && code <= s.Last) return static_cast<std::uint8_t>(code + s.By);
        return code;
    }
    if (productId == 16) {
        for (const auto& pair : OldCodes16)
            if (pair.Old == code) return pair.New;
        return 255;
    }
    return code;
}

// ---------------------------------------------------------------------------
// Keys and texts.

std::string RecordKeyPart(std::string_view text, std::string_view separator, int mode,
                          const TCharSet& bracketSet, const TCharSet& removeSet) {
    // A separator that is found decides the key, and mode is then ignored. Without one, mode 0
    // takes the whole text, mode 1 the first word, and another mode leaves the key empty.
    std::string key;
    std::size_t p = separator.empty() ? std::string_view::npos : text.find(separator);
    if (p != std::string_view::npos) {
        key = TrimBlanks(text.substr(0, p));
    } else if (mode == 0) {
        key = std::string(text);
    } else if (mode == 1) {
        std::size_t b = text.find(' ');
        // A text that starts with a blank is taken whole, as cutting at position 0 would give an
        // empty key.
        key = (b == std::string_view::npos || b == 0) ? std::string(text) : std::string(text.substr(0, b));
    }
    // Single characters go before bracketed parts, so a bracket that is also in removeSet no
    // longer marks a part to be dropped in the next step.
    if (!removeSet.Empty()) key = TrimBlanks(RemoveCharsInSet(key, removeSet));
    if (!bracketSet.Empty()) {
        RemoveBracketed(key, bracketSet);
        key = CollapseBlanks(key);
    }
    return key;
}

std::string RecordTextAfter(std::string_view text, std::string_view separator, int mode, bool skipFirstItem) {
    std::size_t p = AfterSeparator(text, separator);
    if (p != std::string_view::npos) {
        if (skipFirstItem) {
            // The first item ends at the next blank, and that blank stays at the front of the
            // result: "dom_n house" with separator "_" gives " house". The mode 1 branch below
            // starts after the blank instead, so "dom house" gives "house".
            p = text.find(' ', p);
            if (p == std::string_view::npos) return {};
        }
        return std::string(text.substr(p));
    }
    if (mode == 1) {
        std::size_t b = text.find(' ');
        return b == std::string_view::npos ? std::string() : std::string(text.substr(b + 1));
    }
    return {};
}

bool IsCodeInList(std::string_view code, std::string_view list) {
    const std::size_t n = code.size();
    // The list has the form "<v><n>". The search starts at 1 because the byte before a hit is
    // read, and a hit must end before the last byte because the one after it is read too. Code "n"
    // is found at 4, between '<' at 3 and '>' at 5; in "<vn>" it has 'v' before it and does not
    // count.
    for (std::size_t p = list.find(code, 1); p != std::string_view::npos && p + n < list.size();
         p = list.find(code, p + 1)) {
        if (list[p - 1] == '<' && list[p + n] == '>') return true;
    }
    return false;
}

std::string RecordCodeField(std::string_view line, std::string_view codeList, TAlphabetId alphabet,
                            bool whole) {
    // The parts follow the first '_' and are divided by '#', each with its code in front of the
    // first blank. In "dom_#n house#v live" with the list "<v>", the part of "n" is passed over
    // and that of "v" gives " live", or "#v live" when whole is set.
    std::size_t p = line.find('_');
    if (p == std::string_view::npos) return {};
    ++p;
    while (p < line.size()) {
        // Remembered before the '#' signs are skipped, so that a whole part comes back with them.
        std::size_t partStart = p;
        while (p < line.size() && line[p] == '#')
            ++p;
        if (p >= line.size()) break;
        std::size_t partEnd = line.find('#', p);
        if (partEnd == std::string_view::npos) partEnd = line.size();
        std::size_t codeEnd = line.find(' ', p);
        // A blank beyond the end of the part belongs to a later one; a part without a blank is all
        // code and has an empty text.
        if (codeEnd == std::string_view::npos || codeEnd > partEnd) codeEnd = partEnd;
        std::string code = CleanCodeText(line.substr(p, codeEnd - p), alphabet, false, TCharSet{});
        // An empty list accepts the first part whatever its code.
        if (codeList.empty() || IsCodeInList(code, codeList)) {
            if (whole) return std::string(line.substr(partStart, partEnd - partStart));
            return std::string(line.substr(codeEnd, partEnd - codeEnd));
        }
        p = partEnd;
    }
    return {};
}

std::string CleanCodeText(std::string_view code, TAlphabetId alphabet, bool cutAtMarker,
                          const TCharSet& extraRemove) {
    std::string s = RemoveCharsInSet(code, TCharSet{' ', '#', '_'} | extraRemove);
    if (alphabet == AlphabetGerman) {
        while (!s.empty() && s.back() == '>')
            s.pop_back();
    } else if (alphabet == AlphabetEnglish && !s.empty()) {
        // An English code is cut down to what follows from its first digit on, so "v12" gives
        // "12"; without a digit only the last character stays, so "vt" gives "t". That last
        // character exists because the branch is entered only with a non-empty text.
        std::size_t d = 0;
        while (d < s.size() && !IsDigit(static_cast<unsigned char>(s[d])))
            ++d;
        s = d < s.size() ? s.substr(d) : s.substr(s.size() - 1);
    }
    if (cutAtMarker) {
        std::size_t m = 0;
        while (m < s.size() && !CodeEndMarks.Has(static_cast<unsigned char>(s[m])))
            ++m;
        // With no mark found, m equals the size and nothing is erased.
        s.erase(m);
    }
    return TrimCodeEndMarks(std::move(s));
}

std::string CleanMeaningText(std::string_view text, TAlphabetId alphabet, bool dropBrackets,
                             const TCharSet& removeSet, const TCharSet& separatorSet,
                             const TCharSet& keptBrackets, bool keepCodes) {
    // An empty set asks for the default separators; it does not mean that there are none.
    const TCharSet separators = separatorSet.Empty() ? BaseMeaningSeparators : separatorSet;
    std::string s = RemoveCharsInSet(text, removeSet);
    if (dropBrackets) RemoveBracketed(s, TCharSet{'(', '<', '[', '{'} - keptBrackets);
    // A stop character removes everything from itself up to the next blank, so "house *n big"
    // loses "*n". The blanks on both sides stay and are made one near the end.
    const TCharSet stops = separators | TCharSet{'$', '*', '+', '`'};
    std::size_t p = 0;
    while (p < s.size()) {
        while (p < s.size() && !stops.Has(static_cast<unsigned char>(s[p])))
            ++p;
        if (p >= s.size()) break;
        unsigned char c = static_cast<unsigned char>(s[p]);
        std::size_t blank = s.find(' ', p);
        if (blank == std::string::npos) blank = s.size();
        // In Russian text a '$' inside a word is part of that word, so only the sign is stepped
        // over; one at the start of a word is handled like the other stops.
        if (alphabet == AlphabetRussian && c == '$' && p > 0 && s[p - 1] != ' ') {
            ++p;
        } else if (keepCodes && DefaultCodeMarkers.Has(c)) {
            // A kept code is passed whole, up to its blank, so that a stop character inside it
            // cannot cut it short.
            p = blank;
        } else {
            s.erase(p, blank - p);
        }
    }
    if (s.find('/') != std::string::npos) {
        // The longest run goes first: replacing "//" before "///" would leave a single '/' behind.
        s = ReplaceAllText(s, "///", "");
        s = ReplaceAllText(s, "//", "");
        s = ReplaceAllText(s, "/-/", "");
    }
    std::size_t d;
    // Each pass takes one blank out, so a run of any length shrinks to one, including the gaps
    // left by the removals above.
    while ((d = s.find("  ")) != std::string::npos)
        s.erase(d, 1);
    return TrimBlanks(s);
}

std::string StripAngleComments(std::string_view text, const TCharSet& codeMarkers) {
    static constexpr TCharSet inEmpty{' ', 0xB1, 0xB5};
    static constexpr TCharSet angleMarks{'<', '>', 0xB1, 0xB5};
    // Each comment in angle brackets replaces the word in front of it: "duzy dom <house>" gives
    // "duzy house". The answer is empty when nothing was replaced, so a caller cannot take it for
    // the cleaned text.
    std::string s(text);
    bool replaced = false;
    std::size_t p = 0;
    while ((p = s.find('<', p)) != std::string::npos) {
        std::size_t q = p + 1;
        while (q < s.size() && inEmpty.Has(static_cast<unsigned char>(s[q])))
            ++q;
        if (q < s.size() && s[q] == '>') {
            // A comment holding only blanks or the two marks has nothing to put in place of a
            // word, so it is dropped whole and does not count as a replacement.
            s.erase(p, q - p + 1);
            continue;
        }
        std::size_t close = s.find('>', p + 1);
        // The closing bracket goes first because it lies further on; erasing the opening one first
        // would shift its position. A missing '>' is tolerated, and then only the '<' goes.
        if (close != std::string::npos) s.erase(close, 1);
        s.erase(p, 1);
        replaced = true;
        // The word before the comment, with the blanks after it; a code word
        // takes the word before it along.
        std::size_t start = p;
        // At most two words are taken, walking backwards. In "big dom *n <house>" with '*' a code
        // marker, "*n" is taken first and, being a code, lets "dom" go too, which leaves "big
        // house".
        for (int words = 0; words < 2; ++words) {
            std::size_t j = start;
            while (j > 0 && s[j - 1] == ' ')
                --j;
            std::size_t w = j;
            while (w > 0 && s[w - 1] != ' ')
                --w;
            // The start of the text is reached and there is no word left to take.
            if (w == j) break;
            start = w;
            if (!codeMarkers.Has(static_cast<unsigned char>(s[w]))) break;
        }
        s.erase(start, p - start);
        // The search goes on at the start of the inserted text, as the erased part shifted
        // everything after it.
        p = start;
    }
    if (!replaced) return {};
    RemoveCharsInSetVar(s, angleMarks);
    return s;
}

std::string FindFieldWithWord(std::string_view text, std::string_view wordList) {
    std::size_t p = 0;
    // The end position itself is allowed, so that an empty text or an empty last field is still
    // looked up; the step past the end mark then ends the loop.
    while (p <= text.size()) {
        std::size_t e = p;
        while (e < text.size() && !CodeEndMarks.Has(static_cast<unsigned char>(text[e])))
            ++e;
        std::string field = TrimBlanks(text.substr(p, e - p));
        if (IsWordInList(field, wordList, TCase::Exact, false)) return field;
        p = e + 1;
    }
    return {};
}

// ---------------------------------------------------------------------------
// Marked words of archive texts.

namespace {

// The blank belongs to the opener, so a longer word that begins the same way remains plain text.
constexpr std::string_view MarkOpener = "<info ";

// The highest level at which a class reads as a placeholder; 0 for never.
int PlaceholderLevel(std::string_view cls) {
    // A class with a high level is replaced in more forms: one of 90 reads as a placeholder in all
    // three level forms, one of 70 only in Level70.
    if (cls == "%number%" || cls == "%propname%" || cls == "%cityname%") return 90;
    if (cls == "%numeral%" || cls == "%determiner%") return 80;
    if (cls == "%verb%" || cls == "%article%" || cls == "%perspron%") return 70;
    return 0;
}

// Walks the marks of a text: copy(part) for the text between them and
// mark(word, class) for each mark (a mark without its ">" runs to the end).
template <class Copy, class Mark> void WalkMarkedText(std::string_view text, Copy copy, Mark mark) {
    // The position from marks the start of text not yet copied, while at may run ahead over '<'
    // signs that open no mark. Parts handed to copy may be empty, for instance between two
    // adjoining marks.
    std::size_t from = 0;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        if (text.substr(at, MarkOpener.size()) != MarkOpener) {
            ++at; // any other "<" is text
            continue;
        }
        copy(text.substr(from, at - from));
        const std::size_t close = text.find('>', at);
        const std::size_t end = close == std::string_view::npos ? text.size() : close + 1;
        const std::string_view tag = text.substr(at, end - at);
        mark(TagAttrValue(tag, "tekst"), TagAttrValue(tag, "typ"));
        from = at = end;
    }
    copy(text.substr(from));
}

} // namespace

void ParseMarkedText(std::string_view text, bool numbered, TMarkedTextForms& forms) {
    forms.Plain.clear();
    forms.Level90.clear();
    forms.Level80.clear();
    forms.Level70.clear();
    int number = 0;
    WalkMarkedText(
        text,
        [&](std::string_view part) {
            forms.Plain += part;
            forms.Level90 += part;
            forms.Level80 += part;
            forms.Level70 += part;
        },
        [&](const std::string& word, const std::string& cls) {
            // Every mark with a class is counted, even one that never reads as a placeholder, so a
            // number names the same mark in all three forms.
            if (!cls.empty()) ++number;
            const std::string placeholder = numbered ? "%" + std::to_string(number) + "%" : cls;
            const int level = PlaceholderLevel(cls);
            // A number mark with the word "5" gives "5" here and "%number%" in the level forms, or
            // "%1%" when numbered and first. A verb mark keeps its word in Level90 and Level80. A
            // mark without a class has level 0 and keeps its word everywhere.
            forms.Plain += word;
            forms.Level90 += level >= 90 ? placeholder : word;
            forms.Level80 += level >= 80 ? placeholder : word;
            forms.Level70 += level >= 70 ? placeholder : word;
        });
}

std::string MarkedTextPlain(std::string_view text) {
    if (text.find(MarkOpener) == std::string_view::npos) return std::string(text);
    std::string plain;
    WalkMarkedText(
        text, [&](std::string_view part) { plain += part; },
        [&](const std::string& word, const std::string&) { plain += word; });
    return plain;
}

std::string MarkedTextLiteral(std::string_view text) {
    std::string stored;
    std::size_t from = 0;
    // The counterpart of MarkedTextPlain for text that must not be read as marks: the '<' of each
    // opener becomes a mark whose word is that sign, and the rest of the opener follows as
    // ordinary text because the search resumes one byte later.
    for (std::size_t at; (at = text.find(MarkOpener, from)) != std::string_view::npos; from = at + 1) {
        stored.append(text.substr(from, at - from));
        stored += "<info tekst=\"<\">";
    }
    stored.append(text.substr(from));
    return stored;
}

const std::string& MarkedTextForLevel(const TMarkedTextForms& forms, int level) {
    // A level between two steps takes the form above it, so 75 gives Level80; anything over 90
    // gives the plain words.
    if (level <= 70) return forms.Level70;
    if (level <= 80) return forms.Level80;
    if (level <= 90) return forms.Level90;
    return forms.Plain;
}

// ---------------------------------------------------------------------------
// Exchange entry model.

int TCustomSlownikZnaczenia::AddNew() {
    // Each item is allocated on its own, so pointers obtained from Get stay valid while the list
    // grows, until that item is deleted.
    Items.push_back(std::make_unique<TCustomSlownikZnaczenie>(Entry, Owner));
    return Count() - 1;
}

TCustomSlownikZnaczenie* TCustomSlownikZnaczenia::Get(int index) const {
    return index >= 0 && index < Count() ? Items[index].get() : nullptr;
}

void TCustomSlownikZnaczenia::Delete(int index) {
    // An index out of range is ignored. Deleting destroys the item and moves the later ones down
    // by one, so indexes kept by a caller must be adjusted.
    if (index >= 0 && index < Count()) Items.erase(Items.begin() + index);
}

std::string TCustomSlownikZnaczenie::DisplayText() const {
    std::string s = CleanMeaningText(Text, Entry->Alphabet2, true, TCharSet{}, TCharSet{}, TCharSet{}, false);
    // The leading "to " is dropped only for an English meaning whose owner has part of speech 1,
    // so "to go" shows as "go". The cleaning above has already trimmed the text, which puts the
    // word at its very start.
    if (Entry->Alphabet2 == AlphabetEnglish && Owner->PosOf() == 1 && s.starts_with("to ")) s.erase(0, 3);
    return s;
}

std::string TCustomSlownikPodrekord::CleanCode() const {
    return CleanCodeText(Code, Owner->Alphabet1, false, TCharSet{});
}

std::uint8_t TCustomSlownikPodrekord::PosOf() const {
    // The part of speech is worked out from the cleaned code and the headword together, so a
    // change to either can change the answer; nothing is cached.
    return GrammarCodeToPos(CleanCode(), AlphabetToLang(Owner->Alphabet1), false, Owner->HeadwordPart());
}

void TCustomSlownikPodrekordy::AddNew() {
    Items.push_back(std::make_unique<TCustomSlownikPodrekord>(Owner));
}

TCustomSlownikPodrekord* TCustomSlownikPodrekordy::Get(int index) const {
    return index >= 0 && index < Count() ? Items[index].get() : nullptr;
}

void TCustomSlownikPodrekordy::Delete(int index) {
    if (index >= 0 && index < Count()) Items.erase(Items.begin() + index);
}

const std::string* TCustomSlownikZwroty::Get(int index) const {
    // The pointer leads into the list's own storage, so it must not be kept across an addition or
    // a deletion.
    return index >= 0 && index < Count() ? &Items[index] : nullptr;
}

void TCustomSlownikZwroty::Delete(int index) {
    if (index >= 0 && index < Count()) Items.erase(Items.begin() + index);
}

std::string TCustomSlownikHaslo::HeadwordPart() const {
    // Mode 0 makes a headword without "_" count whole; otherwise the trimmed text in front of it
    // is used.
    return RecordKeyPart(Headword, "_", 0, TCharSet{}, TCharSet{});
}

TCustomSlownikHasloItem::TCustomSlownikHasloItem(const TCustomSlownikHasloItems& collection)
    : Haslo(std::make_unique<TCustomSlownikHaslo>(collection.Alphabet1, collection.Alphabet2)) {}

TCustomSlownikHasloItem& TCustomSlownikHasloItems::Add() {
    Items.push_back(std::make_unique<TCustomSlownikHasloItem>(*this));
    // The item lives on the heap, so the reference outlasts later additions to the collection.
    return *Items.back();
}

TCustomSlownikHasloItem* TCustomSlownikHasloItems::GetItem(int index) const {
    return index >= 0 && index < Count() ? Items[index].get() : nullptr;
}

void TCustomSlownikHasloItems::Delete(int index) {
    if (index >= 0 && index < Count()) Items.erase(Items.begin() + index);
}

// ---------------------------------------------------------------------------
// Words of a meaning.

void TCustomSlownikZnaczenieSTL::SplitWords(std::string_view text) {
    Items.clear();
    std::size_t p = 0;
    while (p < text.size()) {
        while (p < text.size() && text[p] == ' ')
            ++p;
        if (p >= text.size()) break;
        std::size_t e = text.find(' ', p);
        if (e == std::string_view::npos) e = text.size();
        std::string_view word = text.substr(p, e - p);
        // A word that begins with the separator is joined to the word before it: with "_", the
        // text "go _v home" gives the items "go _v" and "home". As the first word it has nothing
        // to join and becomes an item itself. An empty separator must be excluded, since every
        // word starts with an empty text and all would merge into one.
        if (!Items.empty() && !Separator.empty() && word.starts_with(Separator))
            Items.back().append(" ").append(word);
        else
            Items.emplace_back(word);
        p = e;
    }
}

const std::string& TCustomSlownikZnaczenieSTL::Item(int index) const {
    // A shared empty string lets the method return a reference for a bad index too.
    static const std::string empty;
    return index >= 0 && index < Count() ? Items[index] : empty;
}

std::string TCustomSlownikZnaczenieSTL::ItemWord(int index) const {
    const std::string& item = Item(index);
    // Without a blank, find gives npos and substr returns the whole item.
    return item.substr(0, item.find(' '));
}

std::string TCustomSlownikZnaczenieSTL::ItemRest(int index) const {
    const std::string& item = Item(index);
    std::size_t b = item.find(' ');
    if (b == std::string::npos) return {};
    std::string_view rest = std::string_view(item).substr(b + 1);
    // Only the first separator is taken off: "go _v _x" gives "v _x". An item of a single word has
    // no rest and gives an empty text.
    if (!rest.starts_with(Separator)) return {};
    return std::string(rest.substr(Separator.size()));
}
