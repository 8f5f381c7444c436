// Fields of dictionary lines: the small text operations that read and build
// the parts of forms, archive, data and main-type lines; the character
// constants from which the views' character classes are made; and the
// exchange entry model that the import of user-dictionary entries fills.
//
// Positions exchanged here are 1-based (0 = none). Missing separators, short
// lines and empty texts give empty results or 0 bytes, never an error. The
// exchange-model lists answer nullptr (or an empty text) out of range.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/untLangTypes.h"

// --- Constants shared with the views and their configuration. ---

// Markers of a grammar code in a meaning ("dom *1").
inline constexpr TCharSet DefaultCodeMarkers{'*'};
// Meaning separators of the main-type views before a pair takes its own
// removable bytes out; also the default separators of CleanMeaningText.
inline constexpr TCharSet BaseMeaningSeparators{'#', ',', ';', 0x7C, 0xA6};
inline constexpr TCharSet DefaultQualifierMarkers{'+'};
// "×": begins a phrase of a main-type line.
inline constexpr unsigned char PhraseSeparatorChar = 0xD7;
// Two grave accents: the link-word marker of the main-type views.
inline constexpr std::string_view DefaultLinkMarker = "\x60\x60";
// "÷": begins the group part of a text.
inline constexpr unsigned char GroupMarkChar = 0xF7;
// The text before its first group mark (a base form without its group).
inline std::string CutAtGroupMark(std::string_view text) {
    return std::string(text.substr(0, text.find(static_cast<char>(GroupMarkChar))));
}

// --- Record lines of the forms dictionary: form, separator, one code byte
// (two for Hungarian), text and a trailing marker byte for a weight. ---

// The weight that a line without a marker byte has.
inline constexpr int NeutralWeight = 50;

std::string RecordTextBefore(std::string_view line, std::string_view separator);
// The byte right after the first separator; 0 when there is none or nothing
// follows it.
std::uint8_t RecordCodeByte(std::string_view line, std::string_view separator);
// The second byte after the separator; 0 when the line is too short.
std::uint8_t RecordCodeByte2(std::string_view line, std::string_view separator);
std::uint8_t RecordCodeValue(std::string_view line, TLanguageId lang, std::string_view separator);
std::uint8_t RecordCodeValue2(std::string_view line, TLanguageId lang, std::string_view separator);
// Stored code bytes that English, German, Italian and Spanish keep shifted.
std::uint8_t StoredCodeToCode(std::uint8_t stored, TLanguageId lang);
// The text after the separator and its code byte(s); dropMarker removes a
// last marker byte; cutAtGroup deletes from the last "÷" on (a trailing
// marker that stayed is kept). Empty without a separator.
std::string RecordTextAfterCodes(std::string_view line, bool dropMarker, bool cutAtGroup,
                                 std::string_view separator, bool twoCodes);
// The weight of the last byte; 50 for an empty line or a byte that is no marker.
int RecordMarkerWeight(std::string_view line);
// 0 (no marker) for a weight without one.
std::uint8_t WeightToMarker(int weight);
int MarkerToWeight(std::uint8_t marker);
bool IsWeightMarker(std::uint8_t c);
bool UsesTwoCodeBytes(TLanguageId lang);
std::string BuildRecordLine(std::string_view form, std::uint8_t code, std::uint8_t code2,
                            std::string_view separator, int weight, bool twoCodes, std::string_view text);
void AddRecordLine(std::vector<std::string>& list, std::string_view form, std::uint8_t code,
                   std::uint8_t code2, std::string_view separator, int weight, bool twoCodes,
                   std::string_view text);
// Codes of forms files of products that number them the old way.
std::uint8_t RenumberOldCode(std::uint8_t code, int productId, TLanguageId lang);

// --- Keys and texts of lines. ---

// The key of a line: before the separator, trimmed; without one by mode (0
// the whole text, 1 up to the first blank, else empty); then removeSet bytes
// go and bracketed parts opened by bracketSet bytes are removed.
std::string RecordKeyPart(std::string_view text, std::string_view separator, int mode,
                          const TCharSet& bracketSet, const TCharSet& removeSet);
// The text after the separator (with skipFirstItem from the first blank on);
// without a separator mode 1 gives the text after the first blank, else empty.
std::string RecordTextAfter(std::string_view text, std::string_view separator, int mode, bool skipFirstItem);
// "<" + code + ">" occurs in the angle-bracket code list (exact case); the
// form of IsWordInList that the entry parse asks many times a line.
bool IsCodeInList(std::string_view code, std::string_view list);
// One "#" part of a main-type line whose cleaned code is in the angle-bracket
// code list (the first part when the list is empty); whole keeps the code and
// the "#" bytes before it. Empty when no part qualifies.
std::string RecordCodeField(std::string_view line, std::string_view codeList, TAlphabetId alphabet,
                            bool whole);
std::string CleanCodeText(std::string_view code, TAlphabetId alphabet, bool cutAtMarker,
                          const TCharSet& extraRemove);
// A meaning reduced to its words: separators, codes, qualifiers, government
// items and link words go, optionally bracketed parts too.
std::string CleanMeaningText(std::string_view text, TAlphabetId alphabet, bool dropBrackets,
                             const TCharSet& removeSet, const TCharSet& separatorSet,
                             const TCharSet& keptBrackets, bool keepCodes);
// Each word before a "<" ... ">" comment replaced by the comment; empty when
// the text holds no such comment.
std::string StripAngleComments(std::string_view text, const TCharSet& codeMarkers);
// The first field (split at 0x86 and 0x87, trimmed) that is in the word list.
std::string FindFieldWithWord(std::string_view text, std::string_view wordList);

// --- Marked words of sentence-archive texts. A marked word is the tag
// <info tekst="word" typ="%class%"> standing for the word; at a lower
// similarity level some classes read as a placeholder instead. A mark
// without a class is text that would otherwise read as markup: it is never
// a placeholder and takes no number. ---

// The four readings of a text with marked words: every mark as its word
// (Plain), and with the marks of the classes that count as placeholders at
// levels 90, 80 and 70 replaced by one. The placeholder is the class name, or
// with numbered the running number of the mark between percent signs (%1%).
struct TMarkedTextForms {
    std::string Plain;
    std::string Level90;
    std::string Level80;
    std::string Level70;
};
void ParseMarkedText(std::string_view text, bool numbered, TMarkedTextForms& forms);
// Only the plain reading; a text without marks comes back as it is.
std::string MarkedTextPlain(std::string_view text);
// Plain text as it is stored among marks, so that it reads back as it is:
// the "<" of every "<info " becomes the mark <info tekst="<"> (which a
// reader that knows no such mark also reads as "<"). Other text is kept.
std::string MarkedTextLiteral(std::string_view text);
// The reading for a similarity level: Level70 at 70 and below, Level80 up to
// 80, Level90 up to 90, Plain above.
const std::string& MarkedTextForLevel(const TMarkedTextForms& forms, int level);

// --- Exchange entry model of the user-dictionary import. ---

class TCustomSlownikHaslo;
class TCustomSlownikPodrekord;

class TCustomSlownikZnaczenie {
  public:
    TCustomSlownikZnaczenie(TCustomSlownikHaslo* entry, TCustomSlownikPodrekord* owner)
        : Entry(entry), Owner(owner) {}
    // The meaning reduced to its words; English verbs lose a leading "to ".
    std::string DisplayText() const;

    std::string Text;
    TCustomSlownikHaslo* Entry;
    TCustomSlownikPodrekord* Owner;
};

class TCustomSlownikZnaczenia {
  public:
    TCustomSlownikZnaczenia(TCustomSlownikHaslo* entry, TCustomSlownikPodrekord* owner)
        : Entry(entry), Owner(owner) {}
    int AddNew();
    TCustomSlownikZnaczenie* Get(int index) const;
    int Count() const { return static_cast<int>(Items.size()); }
    void Delete(int index);
    void Clear() { Items.clear(); }

    TCustomSlownikHaslo* Entry;
    TCustomSlownikPodrekord* Owner;

  private:
    std::vector<std::unique_ptr<TCustomSlownikZnaczenie>> Items;
};

class TCustomSlownikPodrekord {
  public:
    explicit TCustomSlownikPodrekord(TCustomSlownikHaslo* owner) : Owner(owner), Meanings(owner, this) {}
    std::string CleanCode() const;
    std::uint8_t PosOf() const;

    std::string Code;
    TCustomSlownikHaslo* Owner;
    TCustomSlownikZnaczenia Meanings;
};

class TCustomSlownikPodrekordy {
  public:
    explicit TCustomSlownikPodrekordy(TCustomSlownikHaslo* owner) : Owner(owner) {}
    void AddNew();
    TCustomSlownikPodrekord* Get(int index) const;
    int Count() const { return static_cast<int>(Items.size()); }
    void Delete(int index);
    void Clear() { Items.clear(); }

    TCustomSlownikHaslo* Owner;

  private:
    std::vector<std::unique_ptr<TCustomSlownikPodrekord>> Items;
};

class TCustomSlownikZwroty {
  public:
    explicit TCustomSlownikZwroty(TCustomSlownikHaslo* owner) : Owner(owner) {}
    int Count() const { return static_cast<int>(Items.size()); }
    const std::string* Get(int index) const;
    void Delete(int index);
    void Clear() { Items.clear(); }

    TCustomSlownikHaslo* Owner;

  private:
    std::vector<std::string> Items;
};

class TCustomSlownikHaslo {
  public:
    TCustomSlownikHaslo(TAlphabetId alphabet1, TAlphabetId alphabet2)
        : SubRecords(this), Alphabet1(alphabet1), Alphabet2(alphabet2), Phrases(this) {}
    TCustomSlownikHaslo(const TCustomSlownikHaslo&) = delete;
    TCustomSlownikHaslo& operator=(const TCustomSlownikHaslo&) = delete;
    // The trimmed text before "_", or the whole headword.
    std::string HeadwordPart() const;

    std::string Headword;
    TCustomSlownikPodrekordy SubRecords;
    TAlphabetId Alphabet1;
    TAlphabetId Alphabet2;
    TCustomSlownikZwroty Phrases;
};

class TCustomSlownikHasloItems;

class TCustomSlownikHasloItem {
  public:
    explicit TCustomSlownikHasloItem(const TCustomSlownikHasloItems& collection);
    TCustomSlownikHaslo& Entry() { return *Haslo; }
    const TCustomSlownikHaslo& Entry() const { return *Haslo; }

  private:
    std::unique_ptr<TCustomSlownikHaslo> Haslo;
};

class TCustomSlownikHasloItems {
  public:
    TCustomSlownikHasloItems(TAlphabetId alphabet1, TAlphabetId alphabet2)
        : Alphabet1(alphabet1), Alphabet2(alphabet2) {}
    TCustomSlownikHasloItem& Add();
    TCustomSlownikHasloItem* GetItem(int index) const;
    int Count() const { return static_cast<int>(Items.size()); }
    void Delete(int index);
    void Clear() { Items.clear(); }

    TAlphabetId Alphabet1;
    TAlphabetId Alphabet2;

  private:
    std::vector<std::unique_ptr<TCustomSlownikHasloItem>> Items;
};

// The words of a meaning, each with the code item that follows it ("dom *1").
class TCustomSlownikZnaczenieSTL {
  public:
    explicit TCustomSlownikZnaczenieSTL(std::string_view separator) : Separator(separator) {}
    void SplitWords(std::string_view text);
    int Count() const { return static_cast<int>(Items.size()); }
    const std::string& Item(int index) const;
    // The item up to its first blank.
    std::string ItemWord(int index) const;
    // The code after the blank and the separator, without the separator.
    std::string ItemRest(int index) const;

    std::string Separator;
    std::vector<std::string> Items;
};
