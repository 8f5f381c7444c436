#include "foundation/untWordLists.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "foundation/untLanguages.h"
#include "foundation/untUtils.h"

namespace {

bool SameText(std::string_view a, std::string_view b, TCase textCase) {
    if (a.size() != b.size()) return false;
    if (textCase == TCase::Exact) return a == b;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (PlLowerChar(static_cast<std::uint8_t>(a[i])) != PlLowerChar(static_cast<std::uint8_t>(b[i])))
            return false;
    return true;
}

// Calls test(item) for each item of a comma list until it answers true.
template <class F> bool AnyItem(std::string_view list, F test) {
    std::size_t pos = 0;
    while (pos < list.size()) {
        std::size_t end = list.find(',', pos);
        if (end == std::string_view::npos) end = list.size();
        if (test(list.substr(pos, end - pos))) return true;
        pos = end + 1;
    }
    return false;
}

// The same for the pairs of a pair list: the old side runs to the next "=",
// the new side from after it to the next ",".
template <class F> bool AnyPair(std::string_view list, F test) {
    std::size_t pos = 0;
    while (pos < list.size()) {
        std::size_t eq = list.find('=', pos);
        if (eq == std::string_view::npos) eq = list.size();
        std::size_t end = eq < list.size() ? list.find(',', eq + 1) : list.size();
        if (end == std::string_view::npos) end = list.size();
        const std::string_view oldSide = list.substr(pos, eq - pos);
        const std::string_view newSide =
            eq < list.size() ? list.substr(eq + 1, end - eq - 1) : std::string_view();
        if (test(oldSide, newSide)) return true;
        pos = end + 1;
    }
    return false;
}

// B C D F G H J K L M N P R S T W X Z, both cases, and Ś Ź Ł Ż Ć Ń ś ź ł ż ć ń.
constexpr TCharSet PolishConsonants = [] {
    TCharSet set;
    for (char c : std::string_view("BCDFGHJKLMNPRSTWXZ"))
        set.Add(c).Add(c + 0x20);
    for (unsigned char c : {0x8C, 0x8F, 0xA3, 0xAF, 0xC6, 0xD1})
        set.Add(c).Add(PlLowerChar(c));
    return set;
}();

std::size_t Clamp(int n, std::size_t size) {
    if (n < 0) return 0;
    return static_cast<std::size_t>(n) < size ? static_cast<std::size_t>(n) : size;
}

} // namespace

namespace {

// Whether only the byte c itself lowers to c.
constexpr bool LowersOnlyFromItself(char c) {
    const auto self = static_cast<std::uint8_t>(c);
    for (int b = 0; b < 256; ++b)
        if (b != self && PlLowerChar(static_cast<std::uint8_t>(b)) == self) return false;
    return true;
}
// The brackets are then found in the list as they are, lowered or not.
static_assert(LowersOnlyFromItself('<') && LowersOnlyFromItself('>'));

// Whether "<" + word + ">" occurs in the list, read in place (the list lowered
// byte by byte with ignore).
bool ScanWordList(std::string_view word, std::string_view list, bool ignore) {
    const std::size_t need = word.size() + 2;
    const std::size_t length = word.size();
    for (std::size_t at = 0; at + need <= list.size(); ++at) {
        if (list[at] != '<' || list[at + need - 1] != '>') continue;
        const char* item = list.data() + at + 1;
        std::size_t k = 0;
        if (ignore)
            while (k < length && static_cast<char>(PlLowerChar(static_cast<std::uint8_t>(item[k]))) == word[k])
                ++k;
        else
            while (k < length && item[k] == word[k])
                ++k;
        if (k == length) return true;
    }
    return false;
}

// The items of an angle-bracket list: for each "<", the text up to the first
// ">" after it when no other "<" comes between. A word holding neither "<" nor
// ">" occurs in the list as "<" + word + ">" exactly when it is one of these,
// whatever else the list holds, so the answer stays that of a plain search.
struct TListItems {
    std::string Text;   // the list as given, lowered when case is ignored
    std::unordered_set<std::string_view> Items;
    // One bit for each item by its length and its first and last byte: most
    // words asked are in no list, and most of those are answered by a bit
    // that is not set, without hashing the word.
    std::uint64_t Sketch[8] = {};

    static unsigned SketchBit(std::string_view item) {
        if (item.empty()) return 0;
        return (static_cast<unsigned>(item.size()) * 131u + static_cast<unsigned char>(item.front()) * 7u +
                static_cast<unsigned char>(item.back())) & 511u;
    }
    bool MayHold(std::string_view word) const {
        const unsigned bit = SketchBit(word);
        return (Sketch[bit >> 6] >> (bit & 63)) & 1u;
    }

    TListItems(const TListItems&) = delete; // the items point into Text
    TListItems& operator=(const TListItems&) = delete;
    TListItems(std::string_view list, bool ignore) : Text(ignore ? PlLowerCase(list) : std::string(list)) {
        const std::string_view items = Text;
        for (std::size_t open = items.find('<'); open != std::string_view::npos;) {
            const std::size_t close = items.find('>', open + 1);
            if (close == std::string_view::npos) break;
            const std::size_t next = items.find('<', open + 1);
            if (next > close) {
                const std::string_view item = items.substr(open + 1, close - open - 1);
                Items.insert(item);
                const unsigned bit = SketchBit(item);
                Sketch[bit >> 6] |= std::uint64_t{1} << (bit & 63);
            }
            open = next;
        }
    }
};

struct TTextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};
using TListsByText = std::unordered_map<std::string, TListItems, TTextHash, std::equal_to<>>;

struct TListPlace {
    const char* Data;
    std::size_t Size;
    bool Ignore;
    bool operator==(const TListPlace&) const = default;
};

struct TListPlaceHash {
    std::size_t operator()(const TListPlace& k) const {
        return std::hash<const void*>()(k.Data) ^ (k.Size * 2 + (k.Ignore ? 1 : 0)) * 0x9E3779B97F4A7C15ull;
    }
};

// Short lists are searched as they are: a set would not pay.
constexpr std::size_t ShortList = 24;
// The tables of a thread are emptied when they grow past these.
constexpr std::size_t MostLists = 4096;
constexpr std::size_t MostPlaces = 16384;
constexpr std::size_t RecentPlaces = 512;

// The lists are mostly literals, asked again and again from the same place:
// each thread keeps the items of every list it met, by the list's text, and
// remembers where it met each text, so that a list asked again from its
// place needs only its bytes compared. A list built anew for each question
// is found by its text.
const TListItems& ItemsOfList(std::string_view list, bool ignore) {
    thread_local TListsByText byText[2];
    thread_local std::unordered_map<TListPlace, const TListsByText::value_type*, TListPlaceHash> byPlace;
    // The places asked last, one a slot by the place's address: most
    // questions are answered here without a search of the table above.
    struct TRecent {
        TListPlace Place{nullptr, 0, false};
        const TListsByText::value_type* Found = nullptr;
    };
    thread_local TRecent recent[RecentPlaces];
    const TListPlace place{list.data(), list.size(), ignore};
    TRecent& slot = recent[(reinterpret_cast<std::uintptr_t>(list.data()) >> 3 ^ list.size()) % RecentPlaces];
    if (slot.Found && slot.Place == place && slot.Found->first == list) return slot.Found->second;
    if (const auto known = byPlace.find(place); known != byPlace.end() && known->second->first == list) {
        slot = {place, known->second};
        return known->second->second;
    }
    TListsByText& lists = byText[ignore ? 1 : 0];
    auto found = lists.find(list);
    if (found == lists.end()) {
        if (lists.size() >= MostLists) {
            lists.clear();
            byPlace.clear();
            for (TRecent& r : recent)
                r = TRecent();
        }
        found = lists.try_emplace(std::string(list), list, ignore).first;
    }
    if (byPlace.size() >= MostPlaces) byPlace.clear();
    byPlace[place] = &*found;
    slot = {place, &*found};
    return found->second;
}

} // namespace

bool IsWordInList(std::string_view word, std::string_view list, TCase textCase, bool stripDigits) {
    if (stripDigits) word = TrailingDigitsStripped(word);
    const bool ignore = textCase == TCase::Ignore;
    thread_local std::string lowered;
    if (ignore) {
        lowered.resize(word.size());
        for (std::size_t i = 0; i < word.size(); ++i)
            lowered[i] = static_cast<char>(PlLowerChar(static_cast<std::uint8_t>(word[i])));
        word = lowered;
    }
    if (list.size() < word.size() + 2) return false;
    if (list.size() < ShortList || HasAngleBracket(word))
        return ScanWordList(word, list, ignore);
    const TListItems& items = ItemsOfList(list, ignore);
    return items.MayHold(word) && items.Items.contains(word);
}

bool IsInCommaList(std::string_view item, std::string_view list) {
    if (item.empty()) return false;
    return AnyItem(list, [&](std::string_view it) { return it == item; });
}

bool StartsWithText(std::string_view s, std::string_view prefix, TCase textCase) {
    return prefix.size() <= s.size() && SameText(s.substr(0, prefix.size()), prefix, textCase);
}

bool EndsWithText(std::string_view s, std::string_view suffix, TCase textCase) {
    return suffix.size() <= s.size() && SameText(s.substr(s.size() - suffix.size()), suffix, textCase);
}

std::string LeftChars(std::string_view s, int n) {
    return std::string(s.substr(0, Clamp(n, s.size())));
}

std::string RightChars(std::string_view s, int n) {
    return std::string(s.substr(s.size() - Clamp(n, s.size())));
}

std::string DropFirstChars(std::string_view s, int n) {
    return std::string(s.substr(Clamp(n, s.size())));
}

std::string DropLastChars(std::string_view s, int n) {
    return std::string(s.substr(0, s.size() - Clamp(n, s.size())));
}

bool EndsWithAfterCharIn(std::string_view s, const TCharSet& set, std::string_view suffix) {
    return suffix.size() < s.size() && EndsWithText(s, suffix, TCase::Ignore) &&
           set.Has(static_cast<unsigned char>(s[s.size() - suffix.size() - 1]));
}

bool ReplacePrefix(std::string& s, std::string_view oldPrefix, std::string_view newPrefix) {
    if (!StartsWithText(s, oldPrefix, TCase::Exact)) return false;
    s = std::string(newPrefix) + s.substr(oldPrefix.size());
    return true;
}

bool ReplaceEnding(std::string& s, std::string_view oldEnding, std::string_view newEnding, TCase textCase) {
    if (!EndsWithText(s, oldEnding, textCase)) return false;
    s = s.substr(0, s.size() - oldEnding.size()) + std::string(newEnding);
    return true;
}

int LastConsonantPos(std::string_view word) {
    for (std::size_t i = word.size(); i > 0; --i)
        if (PolishConsonants.Has(static_cast<unsigned char>(word[i - 1]))) return static_cast<int>(i);
    return 0;
}

bool StartsWithAnyOf(std::string_view s, std::string_view list, TCase textCase) {
    return AnyItem(list, [&](std::string_view it) { return StartsWithText(s, it, textCase); });
}

bool EndsWithAnyOf(std::string_view s, std::string_view list, TCase textCase) {
    return AnyItem(list, [&](std::string_view it) { return EndsWithText(s, it, textCase); });
}

bool EndsWithAnyOfAfterCharIn(std::string_view s, const TCharSet& set, std::string_view list,
                              TCase textCase) {
    return AnyItem(list, [&](std::string_view it) {
        return it.size() < s.size() && EndsWithText(s, it, textCase) &&
               set.Has(static_cast<unsigned char>(s[s.size() - it.size() - 1]));
    });
}

std::string RemovePrefixFromList(std::string_view s, std::string_view list, TCase textCase) {
    std::string_view rest = s;
    AnyItem(list, [&](std::string_view it) {
        if (!StartsWithText(s, it, textCase)) return false;
        rest = s.substr(it.size());
        return true;
    });
    return std::string(rest);
}

std::string RemoveEndingFromList(std::string_view s, std::string_view list, TCase textCase) {
    std::string_view rest = s;
    AnyItem(list, [&](std::string_view it) {
        if (!EndsWithText(s, it, textCase)) return false;
        rest = s.substr(0, s.size() - it.size());
        return true;
    });
    return std::string(rest);
}

bool SplitEndingFromList(std::string_view s, std::string_view list, std::string& stem, std::string& ending,
                         TCase textCase) {
    return AnyItem(list, [&](std::string_view it) {
        if (!EndsWithText(s, it, textCase)) return false;
        std::string newStem(s.substr(0, s.size() - it.size()));
        std::string newEnding(s.substr(s.size() - it.size()));
        stem = std::move(newStem);
        ending = std::move(newEnding);
        return true;
    });
}

bool ReplaceEndingFromList(std::string_view s, std::string_view list, std::string& result, TCase textCase) {
    return AnyPair(list, [&](std::string_view oldSide, std::string_view newSide) {
        if (!EndsWithText(s, oldSide, textCase)) return false;
        result = std::string(s.substr(0, s.size() - oldSide.size())) + std::string(newSide);
        return true;
    });
}

bool ReplacePrefixFromList(std::string_view s, std::string_view list, std::string& result, TCase textCase) {
    return AnyPair(list, [&](std::string_view oldSide, std::string_view newSide) {
        if (!StartsWithText(s, oldSide, textCase)) return false;
        result = std::string(newSide) + std::string(s.substr(oldSide.size()));
        return true;
    });
}

std::vector<std::string_view> CommaListItems(std::string_view list) {
    std::vector<std::string_view> items;
    AnyItem(list, [&](std::string_view it) {
        items.push_back(it);
        return false;
    });
    return items;
}

std::vector<std::string_view> PairListOldSides(std::string_view list) {
    std::vector<std::string_view> sides;
    AnyPair(list, [&](std::string_view oldSide, std::string_view) {
        sides.push_back(oldSide);
        return false;
    });
    return sides;
}

bool ListValueOfKey(std::string_view key, std::string_view list, std::string& value) {
    // A key that matches an old side occurs in the list; most keys asked
    // (the lemmas of a declension's exception tables) occur in none, and
    // one search of the whole text is cheaper than reading it pair by pair.
    if (list.find(key) == std::string_view::npos) return false;
    return AnyPair(list, [&](std::string_view oldSide, std::string_view newSide) {
        if (oldSide != key) return false;
        value = std::string(newSide);
        return true;
    });
}

bool ReplaceLastFromList(std::string_view list, int n, std::string& s) {
    if (n < 1 || static_cast<std::size_t>(n) > s.size()) return false;
    const std::size_t width = static_cast<std::size_t>(n);
    for (std::size_t start = s.size() - width + 1; start >= 1; --start) {
        const std::string_view window = std::string_view(s).substr(start - 1, width);
        std::string replaced;
        const bool found = AnyPair(list, [&](std::string_view oldSide, std::string_view newSide) {
            if (!StartsWithText(window, oldSide, TCase::Exact)) return false;
            replaced = s.substr(0, start - 1) + std::string(newSide) + s.substr(start - 1 + oldSide.size());
            return true;
        });
        if (found) {
            s = std::move(replaced);
            return true;
        }
    }
    return false;
}

void SplitAtStarMark(std::string_view s, std::string& name, std::string& marks, bool dropStar) {
    const std::size_t at = s.find(" *");
    if (at == std::string_view::npos) {
        std::string whole(s);
        name = std::move(whole);
        marks.clear();
        return;
    }
    std::string before(s.substr(0, at));
    std::string after(s.substr(at + (dropStar ? 2 : 1)));
    name = std::move(before);
    marks = std::move(after);
}

namespace {

// Where SplitAtText cuts s: left is s[0, leftEnd), right is s[rightStart, end).
// Without sep in s leftEnd is the whole length and rightStart too.
void FindSplit(std::string_view s, std::string_view sep, TSeparator place, std::size_t& leftEnd,
               std::size_t& rightStart) {
    // An empty separator would be found everywhere without ever cutting
    // anything, so repeated splitting would not end; it counts as absent.
    std::size_t at = std::string_view::npos;
    if (!sep.empty()) {
        const std::size_t from =
            place == TSeparator::ToRight && StartsWithText(s, sep, TCase::Exact) ? sep.size() : 0;
        at = s.find(sep, from);
    }
    if (at == std::string_view::npos) {
        leftEnd = rightStart = s.size();
        return;
    }
    leftEnd = place == TSeparator::ToLeft ? at + sep.size() : at;
    rightStart = place == TSeparator::ToRight ? at : at + sep.size();
}

} // namespace

void SplitAtText(std::string_view s, std::string_view sep, std::string& left, std::string& right,
                 TSeparator place) {
    std::size_t leftEnd = 0, rightStart = 0;
    FindSplit(s, sep, place, leftEnd, rightStart);
    std::string l(s.substr(0, leftEnd));
    std::string r(s.substr(rightStart));
    left = std::move(l);
    right = std::move(r);
}

void SplitToList(std::string_view s, std::string_view sep, std::vector<std::string>& list, TSeparator place) {
    list.clear();
    // The rest is a view of s, not a copy, so a long text is not copied
    // again for every piece.
    std::string_view rest = s;
    while (!rest.empty()) {
        std::size_t leftEnd = 0, rightStart = 0;
        FindSplit(rest, sep, place, leftEnd, rightStart);
        if (leftEnd > 0) list.emplace_back(rest.substr(0, leftEnd));
        rest.remove_prefix(rightStart);
    }
}
