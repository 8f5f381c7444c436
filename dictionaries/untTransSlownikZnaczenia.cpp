/*
 * Parses one sub-record of a dictionary entry into a code plus a list of meanings, and each
 * meaning into word slots with brackets, codes, subject qualifiers and government. The sub-record
 * takes its code off the front, applies rules of the source language, then splits the rest at
 * separators and hands each piece to a meaning, which may append an angle-bracket variant of
 * itself to the list that owns it. The grammar passed in decides which bytes open what; its sets
 * are turned into byte tables cached for each thread. Lists hold items by pointer and recycle
 * removed ones, so reused objects must be cleared or overwritten before use. Duplicate meanings
 * can then be merged and the whole written back as text.
 */
#include "dictionaries/untTransSlownikZnaczenia.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untSlowniki.h"
#include "foundation/untInternalForm.h"
#include "foundation/untQXRLangConsts.h"
#include "foundation/untUtils.h"

namespace {

// When this byte occurs in a code it sets the SpecialCode flag of the sub-record or meaning and is
// then removed from the code.
constexpr unsigned char SpecialCodeByte = 0xEF;
constexpr unsigned char ProductMarkByte = 0x89; // "‰" in the Polish code page

// Marker codes taken out of the code position. Bytes: 0x89 "‰", 0xF8 "ř",
// 0xAA "Ş", 0xB5 "µ" of the Polish code page.
constexpr std::string_view PolishMarkerCodes = "<*R><*r><*\x89><*\xF8><*t><*i><*h><*C><*T><*x><*y>";
// The literal is broken after \xB5 because a hex escape takes every hex digit that follows:
// "\xB52" would be read as one escape instead of the byte 0xB5 and the digit 2.
constexpr std::string_view GermanMarkerCodes =
    "<*a><*d><*ad><*t><*s><*r><*R><*i><*h><*o><*v><*g><*\xF8><*\xAA><*\xB5"
    "2><*\xB5"
    "3><*ii><*ih><*is>";

// Only the space counts here; tabs and control bytes are handled by TrimView, which cuts them from
// the ends alone.
bool IsBlank(char c) {
    return c == ' ';
}

// A position at or past the end comes back unchanged, so callers may pass p + 1 after the last
// byte and simply test the result against the size.
std::size_t SkipBlanks(std::string_view s, std::size_t p) {
    while (p < s.size() && IsBlank(s[p]))
        ++p;
    return p;
}

// Words are short: a plain loop beats a library search here.
std::size_t NextBlank(std::string_view s, std::size_t p) {
    while (p < s.size() && s[p] != ' ')
        ++p;
    return p;
}

// The result is a view into the same buffer, which AppendJoinedTrimmed relies on for its pointer
// arithmetic. The casts matter where char is signed: without them letters above 0x7F would be
// negative and would be trimmed as if they were control bytes.
std::string_view TrimView(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
        s.remove_suffix(1);
    return s;
}

// RemoveBracketed, run only over the text from the first opener on: the
// text before it comes through unchanged anyway.
void RemoveBracketedFromFirst(std::string& s, const TCharSet& openers) {
    std::size_t first = 0;
    while (first < s.size() && !openers.Has(static_cast<unsigned char>(s[first])))
        ++first;
    // Without an opener the string stays untouched and no tail is copied.
    if (first == s.size()) return;
    std::string tail = s.substr(first);
    RemoveBracketed(tail, openers);
    s.resize(first);
    s += tail;
}

// Sets a flag in the class of every member of the set.
void MarkMembers(std::uint8_t (&kind)[256], const TCharSet& set, std::uint8_t flag) {
    // The set is four 64-bit words. The inner loop visits set bits only, since bits & (bits - 1)
    // clears the lowest one. Example: "{" is 123, found as bit 59 of word 1, because 64 + 59 =
    // 123.
    for (int w = 0; w < 4; ++w)
        for (std::uint64_t bits = set.Bits[w]; bits != 0; bits &= bits - 1)
            kind[w * 64 + std::countr_zero(bits)] |= flag;
}

// Index of the partner of the opening bracket at p; the last index when the
// bracket is not closed.
std::size_t PartnerIndex(std::string_view s, std::size_t p) {
    // Brackets are short: a plain loop beats a library search here.
    const char close = BracketPartner(s[p]);
    // Nesting is not counted: in "(a (b) c)" the search from index 0 ends at index 5, the first
    // ")". For an unclosed bracket callers continue at the last index plus one, so the bracket
    // takes the rest of the text.
    for (std::size_t e = p + 1; e < s.size(); ++e)
        if (s[e] == close) return e;
    return s.size() - 1;
}

// With all brackets round, ParseSlots can compare a note with a single spelling, whichever bracket
// kind the dictionary line used.
void NormaliseBracketsIn(std::string& s) {
    for (char& c : s) {
        if (c == '{' || c == '[')
            c = '(';
        else if (c == '}' || c == ']')
            c = ')';
    }
}

// Products in which the product mark byte is taken out of a meaning and kept as a flag; for other
// product numbers the byte stays in the text.
bool MarksItemsOfProduct(int p) {
    return p == 6 || p == 8 || p == 11 || p == 12 || (p >= 14 && p <= 16) || (p >= 20 && p <= 26);
}

void AddAttributes(TAttributeSet& to, const TAttributeSet& from) {
    for (int i = 0; i < 29; ++i)
        to.Bytes[i] |= from.Bytes[i];
}

// Decides whether a category bracket is consumed: with at least one of these four attributes it is
// merged into the meaning and cut from the text, otherwise it stays where it is.
bool HasMeaningAttribute(const TAttributeSet& a) {
    return a.Has(223) || a.Has(224) || a.Has(225) || a.Has(226);
}

// Deletes the run from the opener up to the first ")" after it (to the end
// when there is none) and reads it into the information.
void TakeInfo(std::string& s, std::string_view opener, TTransSlownikSUInfo& info) {
    std::size_t p = s.find(opener);
    if (p == std::string::npos) return;
    std::size_t e = s.find(')', p);
    e = e == std::string::npos ? s.size() : e + 1;
    // The information must be read before the erase, because the view passed to Parse points into
    // s.
    info.Parse(std::string_view(s).substr(p, e - p));
    s.erase(p, e - p);
}

// A successful lookup also makes the item the current one; an index out of range returns null and
// leaves the current item as it was.
template <typename T> T* GetItem(const std::vector<std::unique_ptr<T>>& items, int index, T*& current) {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    current = items[index].get();
    return current;
}

// Bounds the reuse pools; an entry rarely holds more.
constexpr std::size_t MaxSpare = 64;

// Removes an item but keeps the object for reuse while the spare list has room; past that limit
// the erase destroys it. Its contents are not cleared here, so whoever takes it from the spare
// list must do that.
template <typename T>
bool DeleteItem(std::vector<std::unique_ptr<T>>& items, std::vector<std::unique_ptr<T>>& spare, int index,
                T*& current) {
    if (index < 0 || index >= static_cast<int>(items.size())) return false;
    // This comparison has to come before the move, which leaves a null pointer in the slot.
    if (current == items[index].get()) current = nullptr;
    if (spare.size() < MaxSpare) spare.push_back(std::move(items[index]));
    items.erase(items.begin() + index);
    return true;
}

// Sub-records that lists of this thread let go of when they died, for the
// next list that needs one: a reading copies its entry and dies with its
// word, by the thousand in a long text, and a sub-record taken back keeps
// the spare meanings and word buffers it grew, so the copy and the death
// cost few allocations. The flag outlives the pool, whose end it tells, for
// the lists that die after it (those of static objects).
constexpr std::size_t MaxPooledSubRecords = 512;
thread_local bool subRecordPoolGone = false;
struct TSubRecordPool {
    std::vector<std::unique_ptr<TTransSlownikPodrekord>> Items;
    ~TSubRecordPool() { subRecordPoolGone = true; }
};
// The pool is created on the first call in a thread. Callers test subRecordPoolGone first, because
// after the pool's destructor has run this would hand out a dead object.
TSubRecordPool& SubRecordPool() {
    thread_local TSubRecordPool pool;
    return pool;
}

// Empties the list, saving as many items as the spare list can take. With 60 spares and 10 items
// there is room for 4: the first four are moved over and the other six are destroyed by clear().
template <typename T>
void ClearItems(std::vector<std::unique_ptr<T>>& items, std::vector<std::unique_ptr<T>>& spare, T*& current) {
    // The comparison keeps the unsigned subtraction from wrapping round to a huge number.
    const std::size_t room = spare.size() < MaxSpare ? MaxSpare - spare.size() : 0;
    const auto kept = items.begin() + static_cast<std::ptrdiff_t>(std::min(room, items.size()));
    spare.insert(spare.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(kept));
    items.clear();
    current = nullptr;
}

// newIndex is a position in the list before the removal, and the item lands in front of what stood
// there; newIndex equal to the count means the end. Moving index 0 to 2 in A B C D gives B A C D:
// once A is gone, the target 2 has become 1. The objects stay put, so pointers to them remain
// valid.
template <typename T> bool MoveItem(std::vector<std::unique_ptr<T>>& items, int index, int newIndex) {
    const int count = static_cast<int>(items.size());
    if (index < 0 || index >= count || newIndex < 0 || newIndex > count || index == newIndex) return false;
    std::unique_ptr<T> item = std::move(items[index]);
    items.erase(items.begin() + index);
    items.insert(items.begin() + (newIndex > index ? newIndex - 1 : newIndex), std::move(item));
    return true;
}

// The subject code of a qualifier name that is a decimal number: the number
// itself, or -1 (no subject) outside the 256-bit subject set; -2 when the
// name is no number and must be looked up as an abbreviation.
int SubjectNumber(std::string_view name) {
    if (name.empty()) return -2;
    int value = 0;
    for (char c : name) {
        if (c < '0' || c > '9') return -2;
        // Growth stops once the value passes 255, so a long run of digits cannot overflow, while
        // later characters are still checked: "300" gives -1, "9999" gives -1 and "9999a" gives
        // -2.
        if (value <= 255) value = value * 10 + (c - '0');
    }
    return value <= 255 ? value : -1;
}

// Order-sensitive hash of the bytes above the blank in a meaning's slots:
// TextWithBrackets only adds and trims blanks, so equal texts hash equal.
// A rotate and add a byte keeps the chain short; equal hashes are only a
// hint, the texts decide.
std::uint64_t NonBlankHash(const TTransSlownikZnaczenie& m) {
    // Takes in prefix, word and suffix in the order TextWithBrackets joins them; a part added to
    // that text must be added here too, or equal texts could hash differently. For "ab" the value
    // is 97, then 97 * 128 + 98 = 12514.
    std::uint64_t h = 0;
    for (int i = 0; i < m.WordCount(); ++i)
        for (const std::string* part : {&m.Prefixes[i], &m.Words[i], &m.Suffixes[i]})
            for (char c : *part)
                if (static_cast<unsigned char>(c) > ' ') h = std::rotl(h, 7) + static_cast<unsigned char>(c);
    return h;
}

// A cheap test before texts are built: false proves that no two meanings have equal bracketed
// texts, true only says that some might.
bool MayHaveEqualTexts(const TTransSlownikZnaczenia& list) {
    const int count = list.Count();
    // A few meanings are compared pairwise, without a buffer to allocate.
    constexpr int Small = 16;
    if (count <= Small) {
        std::uint64_t hashes[Small];
        for (int i = 0; i < count; ++i) {
            hashes[i] = NonBlankHash(*list.Get(i));
            for (int j = 0; j < i; ++j)
                if (hashes[j] == hashes[i]) return true;
        }
        return false;
    }
    std::vector<std::uint64_t> hashes;
    hashes.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        hashes.push_back(NonBlankHash(*list.Get(i)));
    // Sorting brings equal hashes side by side, so one pass over neighbours finds a repeat without
    // comparing all pairs.
    std::sort(hashes.begin(), hashes.end());
    return std::adjacent_find(hashes.begin(), hashes.end()) != hashes.end();
}

// QualifierCodeOf over a few recently seen abbreviations: a dictionary
// repeats the same handful of subject names line after line.
int CachedQualifierCode(int productNumber, TLanguageId lang, std::string_view name) {
    struct TEntry {
        int Product = -1;
        TLanguageId Lang = 0;
        std::uint8_t Length = 0;
        char Name[8] = {};
        int Code = 0;
    };
    constexpr std::size_t Slots = 8;
    thread_local TEntry cache[Slots];
    thread_local std::size_t next = 0;
    // Names longer than the eight bytes an entry can store go straight to the lookup and are not
    // remembered.
    if (name.size() > sizeof(TEntry::Name)) return QualifierCodeOf(productNumber, lang, name);
    for (const TEntry& e : cache)
        if (e.Product == productNumber && e.Lang == lang && e.Length == name.size() &&
            std::string_view(e.Name, e.Length) == name)
            return e.Code;
    // Entries are replaced in turn, regardless of how often they were used: the ninth new name
    // overwrites the first slot.
    TEntry& e = cache[next];
    next = (next + 1) % Slots;
    e.Product = productNumber;
    e.Lang = lang;
    e.Length = static_cast<std::uint8_t>(name.size());
    std::copy(name.begin(), name.end(), e.Name);
    e.Code = QualifierCodeOf(productNumber, lang, name);
    return e.Code;
}

// The code of a sub-record as the line writes it, cleaned: the bytes the
// view removes from codes go, a special-code byte sets the flag and goes,
// and the end marks 0x86 and 0x87 are trimmed.
std::string ReadSubRecordCode(std::string_view raw, const TMainLineGrammar& view, bool& special) {
    const TAlphabetId alphabet = LangToAlphabet(view.Lang1);
    const TCharSet separator{static_cast<unsigned char>(view.SubRecordSeparator)};
    // A plain code ("1", "8V", "*R") comes through the cleaning unchanged.
    const TCharSet touched =
        view.CodeRemoveChars | separator | TCharSet{'#', '_', 0x86, 0x87, SpecialCodeByte};
    if (alphabet != AlphabetEnglish && alphabet != AlphabetGerman && !ContainsCharInSet(raw, touched))
        return std::string(raw);
    // For English and German source alphabets even a plain code comes this way; the shortcut above
    // serves the other alphabets.
    std::string code = CleanCodeText(raw, alphabet, false, {});
    RemoveCharsInSetVar(code, view.CodeRemoveChars);
    if (code.find(static_cast<char>(SpecialCodeByte)) != std::string::npos) {
        special = true;
        RemoveCharsInSetVar(code, TCharSet{SpecialCodeByte});
    }
    // The marks are trimmed only after the removable bytes and the special byte are gone, so a
    // mark that those bytes had covered at either end is trimmed as well. Marks between other
    // characters are left by this step.
    const TCharSet marks{0x86, 0x87};
    std::size_t first = 0, last = code.size();
    while (first < last && marks.Has(static_cast<unsigned char>(code[first])))
        ++first;
    while (last > first && marks.Has(static_cast<unsigned char>(code[last - 1])))
        --last;
    code = code.substr(first, last - first);
    RemoveCharsInSetVar(code, separator);
    return code;
}

// Out-of-range slots give an empty string, so the slot getters built on this can be called without
// checking the word count.
std::string SlotItem(const std::vector<std::string>& list, int slot) {
    return slot >= 0 && slot < static_cast<int>(list.size()) ? list[slot] : std::string();
}

} // namespace

// ---------------------------------------------------------------------------
// Meaning.

void TTransSlownikZnaczenie::Clear() {
    // The five slot lists are emptied together to stay parallel. Owner is left alone: a recycled
    // meaning still belongs to its list.
    Words.clear();
    Codes.clear();
    Prefixes.clear();
    Suffixes.clear();
    Extras.clear();
    if (Government.Count() > 0) Government.Clear();
    Qualifiers = TCharSet{};
    Preferred = Chosen = AngleVariant = AngleVariantB1 = EndsGroup = false;
    ProductMarked = TripleSlash = SpecialCode = false;
    OldSpelling = NewSpelling = PairedOld = HasOldTwin = false;
    Info.Clear();
    Attributes.Clear();
}

// Copies the content but not Owner, so the copy stays attached to the list that holds it. A new
// field has to be added both here and in Clear, since recycled items otherwise carry old values
// over.
void TTransSlownikZnaczenie::Assign(const TTransSlownikZnaczenie& other) {
    if (&other == this) return;
    // Every field is assigned: the word lists keep their buffers for the
    // copies.
    Words = other.Words;
    Codes = other.Codes;
    Prefixes = other.Prefixes;
    Suffixes = other.Suffixes;
    Extras = other.Extras;
    Government.Assign(other.Government);
    Qualifiers = other.Qualifiers;
    Preferred = other.Preferred;
    Chosen = other.Chosen;
    AngleVariant = other.AngleVariant;
    AngleVariantB1 = other.AngleVariantB1;
    EndsGroup = other.EndsGroup;
    ProductMarked = other.ProductMarked;
    TripleSlash = other.TripleSlash;
    SpecialCode = other.SpecialCode;
    Info.CopyFrom(other.Info);
    OldSpelling = other.OldSpelling;
    NewSpelling = other.NewSpelling;
    PairedOld = other.PairedOld;
    HasOldTwin = other.HasOldTwin;
    Attributes = other.Attributes;
}

// Turns the sets of a grammar into two tables of 256 entries, so a scan needs one lookup a byte
// instead of a test of each set. The values are bit flags because a byte may be in several
// classes. Kind serves the split of a sub-record into meanings, Slot the reading of a single
// meaning.
struct TTransSlownikZnaczenie::TViewBytes {
    // Classes of a byte for the scan that splits the meanings of a sub-record.
    // A backslash keeps the separator after it inside the meaning ("po tym\,
    // jak" is one meaning with a comma).
    enum : std::uint8_t { Opener = 1, Separator = 2, Dropped = 4, Rare = 8, Escape = 16 };
    // Classes of a byte that starts a part of a meaning's word slot.
    enum : std::uint8_t {
        SlotDropped = 1,
        SlotQualifier = 2,
        SlotGovernment = 4,
        SlotAffix = 8,
        SlotExtra = 16,
        SlotCode = 32,
        SlotNotWord = 64
    };

    // The classes of the view, built anew only when the view's sets differ
    // from those of the last call on this thread. A parse calls nested
    // parses with its own view only, so the classes it reads stay put.
    static const TViewBytes& For(const TMainLineGrammar& view) {
        thread_local TViewBytes last; // constant-initialised, so read without a guard
        if (!last.Built || !last.IsFor(view)) last = TViewBytes(view);
        return last;
    }

    // Gives the cached object its unbuilt starting state; the first call of For then replaces it.
    TViewBytes() = default;

    explicit TViewBytes(const TMainLineGrammar& view)
        : Built(false), Affix(view.AffixOpeners), Extra(view.ExtraOpeners), Category(view.CategoryOpeners),
          CodeMarkers(view.CodeMarkers), CodeRemove(view.CodeRemoveChars), Separators(view.MeaningSeparators),
          DroppedSet(view.DroppedOpeners), Qualifiers(view.QualifierMarkers),
          GovernmentMarker(view.GovernmentMarker),
          SubRecordSeparator(view.SubRecordSeparator), Lang1(view.Lang1),
          EnglishTarget(view.Lang2 == LangEnglish), Openers(view.AffixOpeners | view.ExtraOpeners),
          RareBytes(view.CategoryOpeners | TCharSet{'<', ProductMarkByte, '/', '\\'}),
          NotWord(TCharSet{'+'} | view.CodeMarkers | view.AffixOpeners | view.ExtraOpeners |
                  TCharSet{static_cast<unsigned char>(view.GovernmentMarker)}),
          CodeDrop((view.CodeRemoveChars | TCharSet{SpecialCodeByte}) - view.CodeMarkers),
          CodeTouched(view.CodeRemoveChars | TCharSet{static_cast<unsigned char>(view.SubRecordSeparator)} |
                      TCharSet{'#', '_', 0x86, 0x87, SpecialCodeByte}) {
        // The tables are filled from here on, and For may reuse the object for a later view that
        // IsFor accepts.
        Built = true;
        const TAlphabetId alphabet = LangToAlphabet(view.Lang1);
        PlainCodesKept = alphabet != AlphabetEnglish && alphabet != AlphabetGerman;
        // ParseChecked rewrites "(of%)" for an English target, so an opening bracket must send the
        // meaning down the slower path; read in place, the rewrite would be skipped.
        if (view.Lang2 == LangEnglish) RareBytes.Add('(');
        std::memset(Kind, 0, sizeof Kind);
        MarkMembers(Kind, Openers, Opener);
        MarkMembers(Kind, view.MeaningSeparators, Separator);
        MarkMembers(Kind, view.DroppedOpeners, Dropped);
        MarkMembers(Kind, RareBytes, Rare);
        // The backslash is also among the rare bytes: the scan uses Escape to step over the byte
        // after it, and Rare makes ParseChecked run, which takes the backslash out of the word.
        Kind[static_cast<unsigned char>('\\')] |= Escape;
        MarkMembers(Slot, view.DroppedOpeners, SlotDropped);
        MarkMembers(Slot, view.QualifierMarkers, SlotQualifier);
        Slot[static_cast<unsigned char>(view.GovernmentMarker)] |= SlotGovernment;
        MarkMembers(Slot, view.AffixOpeners, SlotAffix);
        MarkMembers(Slot, view.ExtraOpeners, SlotExtra);
        MarkMembers(Slot, view.CodeMarkers, SlotCode);
        MarkMembers(Slot, NotWord, SlotNotWord);
    }

    // Compares just the settings the tables are derived from. A setting newly used in the
    // constructor must be compared here too, or For would serve tables of another grammar. Others,
    // such as DictType and WordRemoveChars, are read from the view directly and need no check.
    bool IsFor(const TMainLineGrammar& view) const {
        // All words at once: cheaper than stopping at the first difference,
        // as the sets nearly always match.
        std::uint64_t diff = 0;
        auto compare = [&diff](const TCharSet& a, const TCharSet& b) {
            for (int w = 0; w < 4; ++w)
                diff |= a.Bits[w] ^ b.Bits[w];
        };
        compare(Affix, view.AffixOpeners);
        compare(Extra, view.ExtraOpeners);
        compare(Category, view.CategoryOpeners);
        compare(CodeMarkers, view.CodeMarkers);
        compare(CodeRemove, view.CodeRemoveChars);
        compare(Separators, view.MeaningSeparators);
        compare(DroppedSet, view.DroppedOpeners);
        compare(Qualifiers, view.QualifierMarkers);
        return diff == 0 && GovernmentMarker == view.GovernmentMarker &&
               SubRecordSeparator == view.SubRecordSeparator && Lang1 == view.Lang1 &&
               EnglishTarget == (view.Lang2 == LangEnglish);
    }

    // The settings of the view the classes come from.
    bool Built = false;
    TCharSet Affix, Extra, Category, CodeMarkers, CodeRemove, Separators, DroppedSet, Qualifiers;
    char GovernmentMarker = 0;
    char SubRecordSeparator = 0;
    TLanguageId Lang1 = 0;
    bool EnglishTarget = false;

    TCharSet Openers;   // affix and extra openers
    TCharSet RareBytes; // bytes that only the rarer steps of the parse look for
    TCharSet NotWord;   // bytes that cannot start a word
    TCharSet CodeDrop;  // bytes removed from a word's code
    // A sub-record code without these bytes is kept as written, when the
    // source alphabet leaves plain codes alone.
    TCharSet CodeTouched;
    bool PlainCodesKept = false;
    std::uint8_t Kind[256] = {};
    std::uint8_t Slot[256] = {};
};

void TTransSlownikZnaczenie::Parse(std::string_view text, bool angleVariant, bool angleVariantB1,
                                   const TMainLineGrammar& view) {
    const TViewBytes& bytes = TViewBytes::For(view);
    // The scan for rare bytes is done here for callers who hold only the text; the sub-record
    // parse has noted the answer while splitting and calls ParseChecked itself.
    ParseChecked(text, angleVariant, angleVariantB1, ContainsCharInSet(text, bytes.RareBytes), bytes, view);
}

// hasRareBytes may be true without need, which costs only time, but must not be false when such a
// byte is present, as the angle, mark, slash, category and escape steps would then be left out.
void TTransSlownikZnaczenie::ParseChecked(std::string_view text, bool angleVariant, bool angleVariantB1,
                                          bool hasRareBytes, const TViewBytes& bytes,
                                          const TMainLineGrammar& view) {
    Clear();
    // The variant flags are set after Clear, which resets them, and before ParseSlots, which reads
    // them.
    AngleVariant = angleVariant;
    AngleVariantB1 = angleVariantB1;

    // Most meanings hold none of the bytes that the rarer steps look for and
    // are read in place.
    if (view.DictType != 2 && !hasRareBytes) {
        ParseSlots(text, bytes, view);
        return;
    }
    // The flags describe the text as it came in. Later steps may cut out the byte that set one, so
    // those steps search again and accept that nothing is found.
    bool hasAngle = false, hasMark = false, hasSlash = false, hasCategory = false;
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        hasAngle |= c == '<';
        hasMark |= c == ProductMarkByte;
        hasSlash |= c == '/';
        hasCategory |= view.CategoryOpeners.Has(c);
    }
    std::string s(text);
    // The information block goes first, so that its bytes are not taken for marks, categories or
    // words, and so that ParseSlots can use the inflection qualifier it holds.
    if (view.DictType == 2) TakeInfo(s, "(ZNACZSUINFO", Info);
    if (view.Lang2 == LangEnglish) s = ReplaceAllText(s, "(of%)", "of%");

    if (hasAngle && view.Lang1 != LangPolish && view.Lang1 != LangRussian && view.ProductNumber != 13) {
        if (s.find("<\xB5") == std::string::npos) {
            // The text with its angle comments worked in becomes a meaning of its own, while the
            // present one continues without them. The byte 0xB1 selects which of the two variant
            // flags it gets.
            std::string variant = StripAngleComments(s, view.CodeMarkers);
            if (!variant.empty() && Owner) {
                const bool b1 = s.find('\xB1') != std::string::npos;
                // This appends to the very list that holds the present meaning. The list may
                // reallocate, but it stores pointers, so this object does not move. As the present
                // meaning was the last one when added through the list, its variant follows
                // directly behind it, which PreferredIndex counts on.
                Owner->AddParsedChecked(variant, !b1, b1, false, ContainsCharInSet(variant, bytes.RareBytes),
                                        bytes, view);
            }
        }
        static constexpr TCharSet angleOpener{'<'};
        RemoveBracketedFromFirst(s, angleOpener);
    }

    if (hasMark && MarksItemsOfProduct(view.ProductNumber)) {
        std::size_t m = s.find(static_cast<char>(ProductMarkByte));
        // The byte may have gone with an angle bracket removed above, so the search can fail
        // although hasMark is set; the flag then stays false.
        if (m != std::string::npos) {
            ProductMarked = true;
            s.erase(m, 1);
        }
    }
    if (std::size_t t = hasSlash ? s.find("///") : std::string::npos; t != std::string::npos) {
        TripleSlash = true;
        s.erase(t, 3);
    }

    // After an erase p stays in place, because the following text has slid down to it; a bracket
    // that is kept is stepped over whole, so brackets nested in it are not examined.
    if (hasCategory) {
        std::size_t p = 0;
        while (p < s.size()) {
            if (!view.CategoryOpeners.Has(static_cast<unsigned char>(s[p]))) {
                ++p;
                continue;
            }
            std::size_t e = PartnerIndex(s, p);
            TAttributeSet a;
            NameCategoryAttributes(std::string_view(s).substr(p, e - p + 1), a);
            if (HasMeaningAttribute(a)) {
                AddAttributes(Attributes, a);
                s.erase(p, e - p + 1);
            } else {
                p = e + 1;
            }
        }
    }

    // Only the words lose their escaping backslashes below; prefixes, suffixes and extras keep
    // them.
    ParseSlots(s, bytes, view);
    // An escaped separator is the character itself in the word.
    for (std::string& word : Words)
        for (std::size_t at = word.find('\\'); at != std::string::npos; at = word.find('\\', at))
            if (at + 1 < word.size() && bytes.Separators.Has(static_cast<unsigned char>(word[at + 1])))
                word.erase(at, 1);
            else
                ++at;
}

// Reads the text from left to right. Dropped brackets, qualifiers and government items are handled
// between slots; anything else starts a slot, whose parts are optional but come in a fixed order:
// prefix, word, code, extra, suffix. If "(" opens an affix and "*" a code, "(a) kot *1 (b)" is one
// slot holding all but an extra. A part out of order starts the next slot.
void TTransSlownikZnaczenie::ParseSlots(std::string_view s, const TViewBytes& bytes,
                                        const TMainLineGrammar& view) {
    const bool angleVariant = AngleVariant, angleVariantB1 = AngleVariantB1;
    const bool germanTarget = view.Lang2 == LangGerman;
    // Copies the bracket with both its ends and moves p behind it. Brackets are made round before
    // the comparison, so "[nowa pisownia]" sets the flag just as "(nowa pisownia)" does.
    auto readBracket = [&](std::size_t& p, std::string& b) {
        std::size_t e = PartnerIndex(s, p);
        b.assign(s.data() + p, e - p + 1);
        NormaliseBracketsIn(b);
        if (germanTarget) {
            if (b == "(nowa pisownia)") NewSpelling = true;
            if (b == "(stara pisownia)") OldSpelling = true;
        }
        p = e + 1;
    };
    const TCharSet& codeDrop = bytes.CodeDrop;
    const std::uint8_t* slotClasses = bytes.Slot;
    auto slotOf = [slotClasses](char ch) { return slotClasses[static_cast<unsigned char>(ch)]; };
    const bool removeFromWords = !view.WordRemoveChars.Empty();

    std::size_t p = 0;
    while (true) {
        p = SkipBlanks(s, p);
        if (p >= s.size()) break;
        const unsigned char c = static_cast<unsigned char>(s[p]);
        const std::uint8_t k = slotOf(c);
        // The order of these tests settles what happens to a byte that is in more than one class:
        // dropped brackets win over qualifiers, and qualifiers over government.
        if (k & TViewBytes::SlotDropped) {
            p = PartnerIndex(s, p) + 1;
            continue;
        }
        if (k & TViewBytes::SlotQualifier) {
            std::size_t b = NextBlank(s, p);
            std::string_view item = s.substr(p, b - p);
            p = b;
            if (item == "+") {
                // An angle variant is made from the text of its base meaning and so repeats its
                // "+"; the preference is left with the base.
                if (!angleVariant && !angleVariantB1) Preferred = true;
            } else {
                // The subject table holds abbreviations only, so a number is
                // its own code; one outside the 256-bit subject set names no
                // subject and is ignored rather than read as some other code.
                std::string_view name = item.substr(1);
                int q = SubjectNumber(name);
                if (q == -2) q = CachedQualifierCode(view.ProductNumber, view.Lang1, name);
                // A number from 0 to 255 or a code found for the abbreviation is added; a negative
                // result adds nothing, and if no other qualifier follows the meaning ends up with
                // code 0.
                if (q >= 0 && q <= 255) Qualifiers.Add(static_cast<unsigned char>(q));
            }
            continue;
        }
        if (k & TViewBytes::SlotGovernment) {
            std::size_t b = NextBlank(s, p);
            // A marker standing alone, with a blank or the end behind it, is skipped without
            // adding an empty government item.
            if (b > p + 1) Government.AddParsed(s.substr(p + 1, b - p - 1), view);
            p = b;
            continue;
        }

        // p stands on a non-blank byte here, so finding it unchanged after all five parts means
        // that none matched; the slot is then taken back and p advanced, without which the loop
        // would never end.
        const std::size_t start = p;
        const int slot = AddWord();
        p = SkipBlanks(s, p);
        if (p < s.size() && (slotOf(s[p]) & TViewBytes::SlotAffix)) readBracket(p, Prefixes[slot]);
        p = SkipBlanks(s, p);
        if (p < s.size() && !(slotOf(s[p]) & TViewBytes::SlotNotWord)) {
            std::size_t b = NextBlank(s, p);
            std::string& word = Words[slot];
            if (!removeFromWords)
                word.append(s.data() + p, b - p); // the slot's word is new and empty
            else
                word = RemoveCharsInSet(s.substr(p, b - p), view.WordRemoveChars);
            if (germanTarget && !word.empty() && static_cast<unsigned char>(word.back()) == GroupMarkChar)
                word.back() = '-';
            // The first word takes its code from the information block. A code written in the text
            // is read afterwards and replaces this one.
            if (view.DictType == 2 && slot == 0 && !Info.InflectionQualifier.empty())
                Codes[slot] = "*" + Info.InflectionQualifier;
            p = b;
        }
        p = SkipBlanks(s, p);
        if (p < s.size() && (slotOf(s[p]) & TViewBytes::SlotCode)) {
            std::size_t b = NextBlank(s, p);
            std::string& code = Codes[slot];
            code.assign(s.data() + p, b - p);
            // Whatever marker introduced the code, it is stored with "*", the form WordCodeBare
            // strips.
            code[0] = '*';
            // The flag has to be taken before the next step, since the special byte is itself
            // among those removed.
            if (code.find(static_cast<char>(SpecialCodeByte)) != std::string::npos) SpecialCode = true;
            if (ContainsCharInSet(code, codeDrop)) RemoveCharsInSetVar(code, codeDrop);
            p = b;
        }
        p = SkipBlanks(s, p);
        if (p < s.size() && (slotOf(s[p]) & TViewBytes::SlotExtra)) {
            // The extra runs on to the next blank after its closing bracket: from "<ab>c d" it
            // takes "<ab>c".
            std::size_t b = NextBlank(s, PartnerIndex(s, p) + 1);
            Extras[slot].append(s.data() + p, b - p); // new and empty
            p = b;
        }
        p = SkipBlanks(s, p);
        if (p < s.size() && (slotOf(s[p]) & TViewBytes::SlotAffix)) readBracket(p, Suffixes[slot]);
        if (p == start) {
            // A byte that opens no part of a slot (a "+" that is no qualifier
            // marker) is passed over.
            DeleteWord(slot);
            ++p;
        }
    }
    // A parsed meaning therefore has at least one qualifier, with 0 meaning that no subject was
    // given. ToText and the merging of duplicates both see that 0.
    if (Qualifiers.Empty()) Qualifiers.Add(0);
}

// Writes the parts in the order ParseSlots reads them and ends with the information block in the
// form TakeInfo looks for. Word codes and government are not part of this text.
std::string TTransSlownikZnaczenie::ToText() const {
    std::string t = " ";
    if (Preferred) t += "+ ";
    if (!Qualifiers.Empty()) t += ByteSetToText(Qualifiers) + " ";
    for (int i = 0; i < WordCount(); ++i)
        for (const std::string* part : {&Prefixes[i], &Words[i], &Extras[i], &Suffixes[i]})
            if (!part->empty()) t += *part + " ";
    return t + "(ZNACZSUINFO " + Info.ToText() + " ) ";
}

std::string TTransSlownikZnaczenie::Word(int slot) const {
    return SlotItem(Words, slot);
}
std::string TTransSlownikZnaczenie::WordCode(int slot) const {
    return SlotItem(Codes, slot);
}
std::string TTransSlownikZnaczenie::WordPrefix(int slot) const {
    return SlotItem(Prefixes, slot);
}
std::string TTransSlownikZnaczenie::WordSuffix(int slot) const {
    return SlotItem(Suffixes, slot);
}

// The trim removes the joining blank again when the word or the code is empty.
std::string TTransSlownikZnaczenie::WordWithCode(int slot) const {
    return TrimBlanks(Word(slot) + " " + WordCode(slot));
}

std::string TTransSlownikZnaczenie::WordCodeBare(int slot) const {
    std::string code = WordCode(slot);
    if (!code.empty() && code[0] == '*') code.erase(0, 1);
    return code;
}

void TTransSlownikZnaczenie::SetWord(int slot, std::string_view text) {
    if (slot >= 0 && slot < WordCount()) Words[slot] = std::string(text);
}

void TTransSlownikZnaczenie::SetWordCode(int slot, std::string_view text) {
    if (slot >= 0 && slot < WordCount()) Codes[slot] = std::string(text);
}

// A slot number addresses the same word in all five lists, so they must grow and shrink together;
// adding, inserting and deleting words go through these three methods for that reason.
int TTransSlownikZnaczenie::AddWord() {
    Words.emplace_back();
    Codes.emplace_back();
    Prefixes.emplace_back();
    Suffixes.emplace_back();
    Extras.emplace_back();
    return WordCount() - 1;
}

void TTransSlownikZnaczenie::InsertWord(int slot, std::string_view word, std::string_view code) {
    // A slot equal to the word count is allowed and appends; anything beyond it is ignored.
    if (slot < 0 || slot > WordCount()) return;
    Words.insert(Words.begin() + slot, std::string(word));
    Codes.insert(Codes.begin() + slot, std::string(code));
    for (auto* list : {&Prefixes, &Suffixes, &Extras})
        list->insert(list->begin() + slot, std::string());
}

void TTransSlownikZnaczenie::DeleteWord(int slot) {
    if (slot < 0 || slot >= WordCount()) return;
    for (auto* list : {&Words, &Codes, &Prefixes, &Suffixes, &Extras})
        list->erase(list->begin() + slot);
}

std::string TTransSlownikZnaczenie::Text() const {
    std::string t;
    // An empty word still adds its blank, so a slot without a word leaves two blanks between its
    // neighbours.
    for (const auto& w : Words)
        t += w + " ";
    return TrimBlanks(t);
}

std::string TTransSlownikZnaczenie::TextWithCodes() const {
    std::string t;
    for (int i = 0; i < WordCount(); ++i)
        t += WordWithCode(i) + " ";
    return TrimBlanks(t);
}

namespace {

// Appends TrimBlanks(a + " " + b) without building the joined text.
void AppendJoinedTrimmed(std::string& out, std::string_view a, std::string_view b) {
    // The trimmed views serve only to find which outer ends to cut. For a = "(x) " and b = " y"
    // the result is "(x)", three blanks and "y": one from each side and one from the join.
    std::string_view ta = TrimView(a), tb = TrimView(b);
    if (ta.empty()) {
        out += tb;
    } else if (tb.empty()) {
        out += ta;
    } else {
        // Blanks inside the join stay: the right end of a and the left end of b.
        out += a.substr(static_cast<std::size_t>(ta.data() - a.data()));
        out += ' ';
        out += b.substr(0, static_cast<std::size_t>(tb.data() - b.data()) + tb.size());
    }
}

} // namespace

// This text is what MergeDuplicateMeanings compares. Codes and extras are left out, so meanings
// that differ only in those count as equal.
std::string TTransSlownikZnaczenie::TextWithBrackets() const {
    std::string t, front;
    for (int i = 0; i < WordCount(); ++i) {
        front.clear();
        AppendJoinedTrimmed(front, Prefixes[i], Words[i]);
        AppendJoinedTrimmed(t, front, Suffixes[i]);
        t += ' ';
    }
    return std::string(TrimView(t));
}

std::string TTransSlownikZnaczenie::DisplayText() const {
    std::string t;
    for (int i = 0; i < WordCount(); ++i) {
        t = TrimCharsRight(t, ControlAndBlank) + " ";
        if (!Prefixes[i].empty()) t += Prefixes[i] + " ";
        t += Suffixes[i] + " ";
    }
    return TrimCharsRight(t, ControlAndBlank);
}

// ---------------------------------------------------------------------------
// Meaning list.

TTransSlownikZnaczenie* TTransSlownikZnaczenia::Get(int index) {
    // Unlike the const overload below, this one also moves the current item when the index is
    // valid.
    return GetItem(Items, index, CurrentItem);
}

const TTransSlownikZnaczenie* TTransSlownikZnaczenia::Get(int index) const {
    return index >= 0 && index < Count() ? Items[index].get() : nullptr;
}

// Takes a recycled meaning if there is one. With clear false it may still hold its old content, so
// the caller must parse into it or assign to it at once. Its Owner is already this list.
TTransSlownikZnaczenie* TTransSlownikZnaczenia::NewItem(bool clear) {
    if (Spare.empty()) {
        Items.push_back(std::make_unique<TTransSlownikZnaczenie>(this));
    } else {
        Items.push_back(std::move(Spare.back()));
        Spare.pop_back();
        if (clear) Items.back()->Clear();
    }
    CurrentItem = Items.back().get();
    return CurrentItem;
}

int TTransSlownikZnaczenia::AddParsed(std::string_view text, bool angleVariant, bool angleVariantB1,
                                      bool endsGroup, const TMainLineGrammar& view) {
    const TTransSlownikZnaczenie::TViewBytes& bytes = TTransSlownikZnaczenie::TViewBytes::For(view);
    return AddParsedChecked(text, angleVariant, angleVariantB1, endsGroup,
                            ContainsCharInSet(text, bytes.RareBytes), bytes, view);
}

int TTransSlownikZnaczenia::AddParsedChecked(std::string_view text, bool angleVariant, bool angleVariantB1,
                                             bool endsGroup, bool hasRareBytes,
                                             const TTransSlownikZnaczenie::TViewBytes& bytes,
                                             const TMainLineGrammar& view) {
    // Parse and Assign clear the item themselves.
    TTransSlownikZnaczenie* m = NewItem(text.empty());
    // The index is taken before parsing, because ParseChecked may append an angle variant behind
    // this meaning and Count() - 1 would then point to the variant.
    const int index = Count() - 1;
    if (!text.empty()) m->ParseChecked(text, angleVariant, angleVariantB1, hasRareBytes, bytes, view);
    // Set after the parse, which would have reset it. It goes to the meaning itself, not to a
    // variant that the parse placed behind it.
    if (endsGroup) m->EndsGroup = true;
    return index;
}

int TTransSlownikZnaczenia::AddCopy(const TTransSlownikZnaczenie& other) {
    NewItem(false)->Assign(other);
    return Count() - 1;
}

// Moves the pointers over without copying any meaning. Owner must be changed along with them, or a
// later parse of a moved meaning would add its variant to the list it came from.
void TTransSlownikZnaczenia::TakeAll(TTransSlownikZnaczenia& other) {
    if (&other == this || other.Items.empty()) return;
    for (auto& item : other.Items) {
        item->Owner = this;
        Items.push_back(std::move(item));
    }
    other.Items.clear();
    other.CurrentItem = nullptr;
    CurrentItem = Items.back().get();
}

bool TTransSlownikZnaczenia::Delete(int index) {
    return DeleteItem(Items, Spare, index, CurrentItem);
}
bool TTransSlownikZnaczenia::Move(int index, int newIndex) {
    return MoveItem(Items, index, newIndex);
}

// The order of choice is the first chosen meaning, then the first preferred one, then the first of
// all; an empty list gives -1. The result moves on by one when the next meaning is a variant of a
// requested kind: with a preferred meaning at 1 and an angle variant at 2, skipOnVariant gives 2
// and otherwise the answer is 1.
int TTransSlownikZnaczenia::PreferredIndex(bool skipOnVariant, bool skipOnVariantB1) const {
    if (Items.empty()) return -1;
    int found = -1;
    for (int i = 0; i < Count() && found < 0; ++i)
        if (Items[i]->Chosen) found = i;
    for (int i = 0; i < Count() && found < 0; ++i)
        if (Items[i]->Preferred) found = i;
    if (found < 0) found = 0;
    if (found + 1 < Count()) {
        const TTransSlownikZnaczenie& next = *Items[found + 1];
        if ((skipOnVariant && next.AngleVariant) || (skipOnVariantB1 && next.AngleVariantB1))
            return found + 1;
    }
    return found;
}

void TTransSlownikZnaczenia::Clear() {
    ClearItems(Items, Spare, CurrentItem);
}

// Clearing first puts the old items into the spare list, from which the copies are then made. No
// item is current afterwards.
void TTransSlownikZnaczenia::Assign(const TTransSlownikZnaczenia& other) {
    if (&other == this) return;
    Clear();
    for (const auto& m : other.Items)
        AddCopy(*m);
    CurrentItem = nullptr;
}

std::string TTransSlownikZnaczenia::ToText() const {
    std::string t;
    for (int i = 0; i < Count(); ++i) {
        if (i > 0) t += " ; ";
        t += Items[i]->ToText();
    }
    return t + " ";
}

// ---------------------------------------------------------------------------
// Sub-record.

void TTransSlownikPodrekord::Clear() {
    // Meanings.Clear() keeps the removed meanings as spares inside this sub-record, so they travel
    // with it into the pools.
    Code.clear();
    GroupId.clear();
    MarkerCode.clear();
    Sich = Reflexive = SpecialCode = false;
    Meanings.Clear();
    Info.Clear();
}

void TTransSlownikPodrekord::Assign(const TTransSlownikPodrekord& other) {
    if (&other == this) return;
    Clear();
    Code = other.Code;
    GroupId = other.GroupId;
    MarkerCode = other.MarkerCode;
    Sich = other.Sich;
    Reflexive = other.Reflexive;
    SpecialCode = other.SpecialCode;
    Meanings.Assign(other.Meanings);
    Info.CopyFrom(other.Info);
}

void TTransSlownikPodrekord::Parse(std::string_view text, std::string_view defaultCode,
                                   const TMainLineGrammar& view) {
    // Needed first, since the object may come from a pool with the content of another entry.
    Clear();
    using TBytes = TTransSlownikZnaczenie::TViewBytes;
    const TBytes& bytes = TBytes::For(view);
    // The text is read in place; only the rare steps that delete inside it
    // work on a copy.
    std::string_view s = text;
    std::string owned;
    while (!s.empty() && s[0] == '#')
        s.remove_prefix(1);

    // The code is the first word, directly after any "#" signs. A blank in that place means that
    // no code was written, and Code stays empty for the language rules below, of which the Polish
    // and German ones fill in the default.
    if (!s.empty() && s[0] != ' ') {
        const std::size_t b = NextBlank(s, 0);
        const std::string_view raw = s.substr(0, b);
        if (bytes.PlainCodesKept && !ContainsCharInSet(raw, bytes.CodeTouched))
            Code.assign(raw);
        else
            Code = ReadSubRecordCode(raw, view, SpecialCode);
        // When the code is the whole text, b + 1 lies past the end, and remove_prefix must not be
        // given more than the size.
        s.remove_prefix(std::min(s.size(), b + 1));
    } else if (!s.empty()) {
        s.remove_prefix(1);
    }

    // A marker standing in the code position is not a code: it moves to MarkerCode and the default
    // takes its place. With default "V", "*t" gives the marker "*t" and the code "V"; "*R" is
    // stored as "*r".
    if (view.Lang1 == LangPolish) {
        if (IsCodeInList(Code, PolishMarkerCodes)) {
            MarkerCode = Code == "*R" ? "*r" : Code;
            Code = std::string(defaultCode);
        } else if (Code.empty()) {
            Code = std::string(defaultCode);
        }
        // Tested on the code that is left after the default was applied, so a default containing
        // this byte counts too.
        Reflexive = Code.find('\xF8') != std::string::npos;
    } else if (view.Lang1 == LangGerman) {
        if (IsCodeInList(Code, GermanMarkerCodes)) {
            MarkerCode = Code;
            Code = std::string(defaultCode);
        } else if (!Code.empty() && (Code.back() == 'r' || Code.back() == 'R')) {
            // The code itself is kept: "5r" stays the code, with the reflexive flag and the marker
            // "*r" added. A default code is not tested for the ending.
            Reflexive = true;
            MarkerCode = "*r";
        } else if (Code.empty()) {
            Code = std::string(defaultCode);
        }
        if (s.find("(sich)") != std::string_view::npos) {
            // Taken out of the text so that the slot parse does not read it as a bracket of a
            // word. From here s views owned, which therefore has to live as long as the scan
            // below.
            owned = ReplaceAllText(s, "(sich)", "");
            s = owned;
            Sich = true;
        }
    } else if (view.Lang1 == LangEnglish && Code == "\xA5") {
        // The sign and everything glued to it up to the next blank are removed, but only the sign
        // is stored: "==%abc kot" leaves the marker "==%" and the text "kot".
        std::size_t p = SkipBlanks(s, 0);
        std::string_view rest = s.substr(p);
        std::size_t len = rest.starts_with("==%") ? 3 : rest.starts_with("===%") ? 4 : 0;
        if (len > 0) {
            MarkerCode = std::string(rest.substr(0, len));
            std::size_t b = s.find(' ', p + len);
            s.remove_prefix(b == std::string_view::npos ? s.size() : b + 1);
        }
    }

    if (view.DictType == 2) {
        // s may already be a view of owned, so a separate string is built before owned is
        // replaced. After TakeInfo has erased from it, s must be set anew.
        owned = std::string(s);
        TakeInfo(owned, "(PODSUINFO", Info);
        s = owned;
    }

    // One scan splits the meanings and notes what the meaning parse and the
    // removal of dropped brackets will have to look at.
    const std::uint8_t* kind = bytes.Kind;
    std::size_t from = SkipBlanks(s, 0);
    while (from < s.size()) {
        std::size_t p = from;
        std::uint8_t seen = 0; // classes met inside the meaning
        while (p < s.size()) {
            const std::uint8_t k = kind[static_cast<unsigned char>(s[p])];
            if (k == 0) {
                ++p;
                continue;
            }
            seen |= k;
            if (k & TBytes::Opener) {
                const std::size_t e = PartnerIndex(s, p);
                // The bytes in a bracket cannot end the meaning, but their classes are still
                // noted, because the meaning parse must know of a rare byte wherever it is. If ","
                // separates meanings and "(" opens an affix, "pies (a, b), kot" gives two
                // meanings, not three.
                for (std::size_t i = p + 1; i <= e && i < s.size(); ++i)
                    seen |= kind[static_cast<unsigned char>(s[i])];
                p = e + 1;
            } else if (k & TBytes::Escape) {
                // Steps over the escaped byte unseen. With a backslash at the very end p passes
                // the size by one, which the min below corrects.
                p += 2;
            } else if (k & TBytes::Separator) {
                break;
            } else {
                ++p;
            }
        }
        p = std::min(p, s.size());
        // The text's end is no separator, so the last meaning ends a group only when such a
        // separator is written after it.
        const bool endsGroup = p < s.size() && view.NewGroupSeparators.Has(static_cast<unsigned char>(s[p]));
        std::string_view meaning = s.substr(from, p - from);
        if (seen & TBytes::Dropped) {
            // The brackets are cut from a copy, and rare bytes are looked for again because the
            // noted ones may have been inside a removed bracket.
            std::string kept(meaning);
            RemoveBracketedFromFirst(kept, view.DroppedOpeners);
            const std::string_view trimmed = TrimView(kept);
            if (!trimmed.empty())
                Meanings.AddParsedChecked(trimmed, false, false, endsGroup,
                                          ContainsCharInSet(trimmed, bytes.RareBytes), bytes, view);
        } else {
            // A piece of blanks only is skipped, so separators in a row or at the end create no
            // empty meanings.
            meaning = TrimView(meaning);
            if (!meaning.empty())
                Meanings.AddParsedChecked(meaning, false, false, endsGroup, (seen & TBytes::Rare) != 0, bytes,
                                          view);
        }
        // After the last meaning p + 1 is past the end; SkipBlanks returns it as it is and the
        // loop stops.
        from = SkipBlanks(s, p + 1);
    }
}

std::string TTransSlownikPodrekord::ToText() const {
    // Starts with the "##", code and information block that Parse takes off again in the same
    // order; MarkerCode and GroupId are not written.
    return "##" + Code + " (PODSUINFO " + Info.ToText() + " ) " + Meanings.ToText() + " ";
}

std::uint8_t TTransSlownikPodrekord::PosOf(TLanguageId lang) const {
    return GrammarCodeToPos(Code, lang, false, {}, true);
}

void TTransSlownikPodrekord::MergeDuplicateMeanings(const TMainLineGrammar& view) {
    const bool englishVerb = view.Lang2 == LangEnglish && PosOf(view.Lang1) == 1;
    // For an English verb the leading "to " is ignored: "to go" with 5 bytes and "go" with 2
    // differ by 3 and match from the fourth byte on.
    auto same = [&](const std::string& a, const std::string& b) {
        if (a == b) return true;
        if (!englishVerb) return false;
        return (a.size() == b.size() + 3 && a.starts_with("to ") &&
                a.compare(3, std::string::npos, b) == 0) ||
               (b.size() == a.size() + 3 && b.starts_with("to ") && b.compare(3, std::string::npos, a) == 0);
    };
    if (Meanings.Count() < 2) return;
    if (!englishVerb && !MayHaveEqualTexts(Meanings)) return;
    // Without the English verb rule only equal texts merge, and equal texts
    // hash equal: a meaning whose hash no other shares needs no text.
    const int count = Meanings.Count();
    // With the English verb rule the hashes stay 0, so the hash test below lets every pair through
    // and the texts alone decide; real hashes would keep "to go" and "go" apart.
    std::vector<std::uint64_t> hashes(static_cast<std::size_t>(count), 0);
    if (!englishVerb)
        for (int i = 0; i < count; ++i)
            hashes[i] = NonBlankHash(*Meanings.Get(i));
    std::vector<std::string> keys(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        bool shared = englishVerb;
        for (int j = 0; j < count && !shared; ++j)
            shared = j != i && hashes[j] == hashes[i];
        // A meaning without a partner keeps an empty key, which does no harm because its hash
        // already rules out every comparison.
        if (shared) keys[i] = Meanings.Get(i)->TextWithBrackets();
    }
    // Meaning i absorbs each match j and keeps its own text. After a deletion the next meaning has
    // slid to j, so j does not advance, and the counts are read anew.
    for (int i = 0; i < Meanings.Count() - 1; ++i) {
        for (int j = 0; j < Meanings.Count();) {
            if (j == i || hashes[i] != hashes[j] || !same(keys[i], keys[j])) {
                ++j;
                continue;
            }
            TTransSlownikZnaczenie* mi = Meanings.Get(i);
            TTransSlownikZnaczenie* mj = Meanings.Get(j);
            // The survivor gets the subjects of both and the preference of either; the rest of the
            // deleted meaning is dropped. Merging code 0 with code 5 gives both.
            mi->Qualifiers = mi->Qualifiers | mj->Qualifiers;
            if (mj->Preferred) mi->Preferred = true;
            Meanings.Delete(j);
            // Keys and hashes must lose the same element as the list, or later indexes would
            // compare the wrong meanings.
            keys.erase(keys.begin() + j);
            hashes.erase(hashes.begin() + j);
            // Deleting in front of the survivor moves it down one place, so i has to follow it.
            if (j < i) --i;
        }
    }
}

// ---------------------------------------------------------------------------
// Sub-record list.

TTransSlownikPodrekord* TTransSlownikPodrekordy::Get(int index) {
    return GetItem(Items, index, CurrentItem);
}

const TTransSlownikPodrekord* TTransSlownikPodrekordy::Get(int index) const {
    return index >= 0 && index < Count() ? Items[index].get() : nullptr;
}

int TTransSlownikPodrekordy::Add(std::string_view text, std::string_view defaultCode,
                                 const TMainLineGrammar& view) {
    return Insert(Count(), text, view, defaultCode);
}

// Objects are taken first from this list's spares, then from the thread's pool, and only then
// created. An index out of range appends, and the position actually used is returned.
int TTransSlownikPodrekordy::Insert(int index, std::string_view text, const TMainLineGrammar& view,
                                    std::string_view defaultCode) {
    if (index < 0 || index > Count()) index = Count();
    std::unique_ptr<TTransSlownikPodrekord> item;
    if (!Spare.empty()) {
        item = std::move(Spare.back());
        Spare.pop_back();
    } else if (!subRecordPoolGone && !SubRecordPool().Items.empty()) {
        item = std::move(SubRecordPool().Items.back());
        SubRecordPool().Items.pop_back();
    } else {
        item = std::make_unique<TTransSlownikPodrekord>();
    }
    // Parse clears the item itself.
    if (!text.empty() || !defaultCode.empty())
        item->Parse(text, defaultCode, view);
    else
        item->Clear();
    // The address is taken before the move, after which item is null. The object itself does not
    // move.
    CurrentItem = item.get();
    Items.insert(Items.begin() + index, std::move(item));
    return index;
}

// Hands its sub-records, spares included, to the thread's pool until that holds its maximum; the
// rest are destroyed with the vectors. They go in uncleared, as Insert parses into or clears
// whatever it takes out.
TTransSlownikPodrekordy::~TTransSlownikPodrekordy() {
    if (subRecordPoolGone) return;
    std::vector<std::unique_ptr<TTransSlownikPodrekord>>& pool = SubRecordPool().Items;
    for (auto* list : {&Items, &Spare})
        for (auto& item : *list) {
            if (pool.size() >= MaxPooledSubRecords) return;
            pool.push_back(std::move(item));
        }
}

bool TTransSlownikPodrekordy::Delete(int index) {
    return DeleteItem(Items, Spare, index, CurrentItem);
}
bool TTransSlownikPodrekordy::Move(int index, int newIndex) {
    return MoveItem(Items, index, newIndex);
}

void TTransSlownikPodrekordy::Clear() {
    ClearItems(Items, Spare, CurrentItem);
}

// A negative mostCopied copies everything, 0 copies nothing, and another value limits the copy to
// that many sub-records from the front.
void TTransSlownikPodrekordy::Assign(const TTransSlownikPodrekordy& other, int mostCopied) {
    if (&other == this) return;
    Clear();
    for (const auto& s : other.Items) {
        if (mostCopied >= 0 && Count() >= mostCopied) break;
        // With text and default code both empty Insert only clears the object and never looks at
        // the grammar, so an empty grammar is enough.
        Insert(Count(), "", TMainLineGrammar{}, "");
        Items.back()->Assign(*s);
    }
    CurrentItem = nullptr;
}

// No separator is needed, because the text of each sub-record begins with its own "##".
std::string TTransSlownikPodrekordy::ToText() const {
    std::string t;
    for (const auto& s : Items)
        t += s->ToText();
    return t;
}
