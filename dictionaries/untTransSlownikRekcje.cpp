/*
 * Parses the grammar parts of a main dictionary line into lists: government items, phrases, and
 * the key:value information of a user entry. Both list types append through AddParsed, which
 * splits the text, applies language rules from the TMainLineGrammar passed in and makes the new
 * item current. The lists own their items, and the current pointer refers to the item itself, so
 * it survives growth of the list but must be reset when that item goes. The shared templates for
 * getting, deleting and copying keep to this.
 */
#include "dictionaries/untTransSlownikRekcje.h"

#include <charconv>
#include <cstdio>

#include "dictionaries/untGenXJezyki.h"
#include "dictionaries/untSlownikHasla.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLanguages.h"
#include "foundation/untWordLists.h"

namespace {

// A whole text read as a decimal integer, with an optional sign.
bool ReadInt(std::string_view text, long long& value) {
    if (text.empty()) return false;
    // The sign is handled here because from_chars takes no plus. The digit test after it rejects a
    // second sign, as in --5 or +-5.
    std::size_t start = (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (start == text.size() || text[start] < '0' || text[start] > '9') return false;
    long long v = 0;
    auto [end, ec] = std::from_chars(text.data() + start, text.data() + text.size(), v);
    // Trailing characters and overflow both fail, and value is then left as it was.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    value = text[0] == '-' ? -v : v;
    return true;
}

// Gives -1 for an empty, unreadable or out-of-range text, the same result as for a written -1.
int CaseNumber(const std::string& text) {
    long long v = 0;
    if (!ReadInt(text, v) || v < -1 || v > 1000000) return -1;
    return static_cast<int>(v);
}

// Splits at the first digit: auf4 gives auf and 4, and 4j gives an empty preposition and 4j.
// Without a digit the whole side is the preposition.
void SplitSide(std::string_view side, std::string& preposition, std::string& caseText) {
    std::size_t d = 0;
    while (d < side.size() && !(side[d] >= '0' && side[d] <= '9'))
        ++d;
    preposition.assign(side.data(), d);
    caseText.assign(side.data() + d, side.size() - d);
}

// Getting an item also makes it the current one; an index out of range gives null and leaves the
// current one alone.
template <typename T> T* GetItem(std::vector<std::unique_ptr<T>>& items, int index, T*& current) {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    current = items[index].get();
    return current;
}

template <typename T> bool DeleteItem(std::vector<std::unique_ptr<T>>& items, int index, T*& current) {
    if (index < 0 || index >= static_cast<int>(items.size())) return false;
    // Only deleting the current item clears the pointer, which would otherwise dangle; the other
    // items stay in place in memory.
    if (current == items[index].get()) current = nullptr;
    items.erase(items.begin() + index);
    return true;
}

// Makes separate copies, so the two lists share no item. The current item was destroyed with the
// old ones and is not taken over.
template <typename T>
void AssignItems(std::vector<std::unique_ptr<T>>& items, const std::vector<std::unique_ptr<T>>& other,
                 T*& current) {
    items.clear();
    current = nullptr;
    for (const auto& item : other)
        items.push_back(std::make_unique<T>(*item));
}

} // namespace

bool ConvertsFromInternalForm(TLanguageId lang) {
    return lang == LangFrench || lang == LangItalian || lang == LangSwedish || lang == LangPortuguese ||
           lang == LangTurkish;
}

// A number is true unless it is zero, so the -1 written by ToText reads as true. Otherwise only
// the word true counts, in any case; an empty text is false.
bool ReadBooleanText(std::string_view text) {
    long long v = 0;
    if (ReadInt(text, v)) return v != 0;
    return PlLowerCase(text) == "true";
}

// ---------------------------------------------------------------------------
// Government items.

int TTransSlownikRekcja::SourceCase() const {
    return CaseNumber(SourceCaseText);
}
int TTransSlownikRekcja::TargetCase() const {
    return CaseNumber(TargetCaseText);
}

int TTransSlownikRekcje::AddParsed(std::string_view text, const TMainLineGrammar& view) {
    std::unique_ptr<TTransSlownikRekcja> item;
    if (Spare.empty()) {
        item = std::make_unique<TTransSlownikRekcja>();
    } else {
        // The four texts are all assigned below; only the flags need resetting.
        item = std::move(Spare.back());
        Spare.pop_back();
        item->EndingJ = item->EndingE = false;
    }
    // The text auf4:na4 has the source side auf4 and the target side na4. Without a colon
    // everything belongs to the target, and the source texts become empty.
    std::size_t colon = text.find(':');
    std::string_view source = colon == std::string_view::npos ? std::string_view() : text.substr(0, colon);
    std::string_view target = colon == std::string_view::npos ? text : text.substr(colon + 1);
    SplitSide(source, item->SourcePreposition, item->SourceCaseText);
    SplitSide(target, item->TargetPreposition, item->TargetCaseText);

    // Where HuGovernmentCase knows the text, its number replaces both the preposition and any case
    // digits read before.
    if (view.Lang1 == LangHungarian) {
        int c = HuGovernmentCase(item->SourcePreposition);
        if (c > 0) {
            item->SourcePreposition.clear();
            item->SourceCaseText = std::to_string(c);
        }
    }
    if (view.Lang2 == LangHungarian) {
        int c = HuGovernmentCase(item->TargetPreposition);
        if (c > 0) {
            item->TargetPreposition.clear();
            item->TargetCaseText = std::to_string(c);
        }
    }
    if (view.Lang2 == LangPolish) {
        static const struct {
            std::string_view Joined, Spelled;
        } spelled[] = {{"zpowodu", "z powodu"}, {"zestrony", "ze strony"}, {"natemat", "na temat"}};
        // The case digits are already split off, so zpowodu2 matches here as well. The comparison
        // is exact.
        for (const auto& s : spelled)
            if (item->TargetPreposition == s.Joined) item->TargetPreposition = std::string(s.Spelled);
    }
    if (view.Lang1 == LangGerman || view.Lang2 == LangGerman) {
        // Letters after the number are taken off so that TargetCase can read it. The ending je
        // must be tested before e, which it also ends in: 4j leaves 4 with EndingJ, 4e leaves 4
        // with EndingE, and 4je leaves 4 with neither.
        std::string& t = item->TargetCaseText;
        if (EndsWithText(t, "je", TCase::Ignore)) {
            t.resize(t.size() - 2);
        } else if (EndsWithText(t, "j", TCase::Ignore)) {
            t.pop_back();
            item->EndingJ = true;
        } else if (EndsWithText(t, "e", TCase::Ignore)) {
            t.pop_back();
            item->EndingE = true;
        }
    }
    Items.push_back(std::move(item));
    CurrentItem = Items.back().get();
    return Count() - 1;
}

TTransSlownikRekcja* TTransSlownikRekcje::Get(int index) {
    return GetItem(Items, index, CurrentItem);
}
bool TTransSlownikRekcje::Delete(int index) {
    return DeleteItem(Items, index, CurrentItem);
}

// Up to 16 items are kept for AddParsed to reuse and the rest are freed. A pointer from Get must
// not be used after this: its item may be gone or later hold another text.
void TTransSlownikRekcje::Clear() {
    constexpr std::size_t MaxSpare = 16;
    for (auto& item : Items)
        if (Spare.size() < MaxSpare) Spare.push_back(std::move(item));
    Items.clear();
    CurrentItem = nullptr;
}

void TTransSlownikRekcje::Assign(const TTransSlownikRekcje& other) {
    if (&other != this) AssignItems(Items, other.Items, CurrentItem);
}

// ---------------------------------------------------------------------------
// Phrases.

int TTransSlownikZwroty::AddParsed(std::string_view text, const TMainLineGrammar& view) {
    // The phrase is cut up in a fixed order: leading separator, key, code, marked item, and what
    // is left becomes the translation.
    auto item = std::make_unique<TTransSlownikZwrot>();
    if (!text.empty() && text[0] == view.PhraseSeparator) text.remove_prefix(1);

    const std::string_view sep(&view.KeySeparator, 1);
    item->Key = DictionaryHeadword(text, sep, view.HeadwordNoteOpeners | view.HeadwordCutChars,
                                   view.HeadwordRemoveChars, view.ConvertLang1, view.Lang1,
                                   LangToAlphabet(view.Lang1));
    // Without a key separator the whole text goes on as the remainder, although it has also served
    // as the source of the key.
    std::size_t k = text.find(view.KeySeparator);
    std::string rest(k == std::string_view::npos ? text : text.substr(k + 1));

    // A code stands directly after the separator and ends at the first space: 12 na temat gives
    // the code 12 and the rest na temat. A leading space means no code and stays in the text.
    // Without any space everything is the code and the translation is empty.
    if (!rest.empty() && rest[0] != ' ') {
        std::size_t b = rest.find(' ');
        if (b == std::string::npos) {
            item->Code = rest;
            rest.clear();
        } else {
            item->Code = rest.substr(0, b);
            rest.erase(0, b + 1);
        }
    }

    const int p = view.ProductNumber;
    const bool marksItems =
        p == 6 || p == 8 || p == 11 || p == 12 || (p >= 14 && p <= 16) || (p >= 20 && p <= 26);
    // For other products the mark is not looked for and stays in the translation.
    std::size_t mark = marksItems ? rest.find(" \x89") : std::string::npos;
    if (mark != std::string::npos) {
        rest.erase(mark, 2);
        // Finds the comma-separated item that held the mark. In a,b,c with the mark after b,
        // MarkedLater becomes ,b and a,c remains; with the mark after a, MarkedFirst becomes a,
        // and b,c remains. The comma goes with the item, so the remaining list stays well formed.
        // The test for 0 keeps mark - 1 from wrapping.
        std::size_t before = mark == 0 ? std::string::npos : rest.rfind(',', mark - 1);
        std::size_t after = rest.find(',', mark);
        if (before != std::string::npos) {
            std::size_t end = after == std::string::npos ? rest.size() : after;
            item->MarkedLater = rest.substr(before, end - before);
            rest.erase(before, end - before);
        } else {
            std::size_t end = after == std::string::npos ? rest.size() : after + 1;
            item->MarkedFirst = rest.substr(0, end);
            rest.erase(0, end);
        }
    }

    // Converted last, so that the separators and the mark are sought in the bytes as stored.
    if (view.ConvertLang2 && ConvertsFromInternalForm(view.Lang2)) rest = FromInternalForm(rest, view.Lang2);
    item->Translation = std::move(rest);
    Items.push_back(std::move(item));
    CurrentItem = Items.back().get();
    return Count() - 1;
}

TTransSlownikZwrot* TTransSlownikZwroty::Get(int index) {
    return GetItem(Items, index, CurrentItem);
}
bool TTransSlownikZwroty::Delete(int index) {
    return DeleteItem(Items, index, CurrentItem);
}

void TTransSlownikZwroty::Clear() {
    Items.clear();
    CurrentItem = nullptr;
}

void TTransSlownikZwroty::Assign(const TTransSlownikZwroty& other) {
    if (&other != this) AssignItems(Items, other.Items, CurrentItem);
}

// ---------------------------------------------------------------------------
// User-entry information.

void TTransSlownikSUInfo::Parse(std::string_view text) {
    // Keys absent from the text are left cleared rather than keeping values from an earlier parse.
    Clear();
    std::size_t p = 0;
    while (p < text.size()) {
        while (p < text.size() && text[p] == ' ')
            ++p;
        std::size_t keyEnd = p;
        while (keyEnd < text.size() && text[keyEnd] != ' ' && text[keyEnd] != ':')
            ++keyEnd;
        std::string_view key = text.substr(p, keyEnd - p);
        // A word without a colon is skipped. p then stands on a space or at the end, so the loop
        // always advances.
        if (keyEnd >= text.size() || text[keyEnd] != ':') {
            p = keyEnd;
            continue;
        }
        // A value ends at the next space: it may be empty or hold colons, but not spaces. If a key
        // occurs twice, the later one wins.
        std::size_t valueEnd = text.find(' ', keyEnd + 1);
        if (valueEnd == std::string_view::npos) valueEnd = text.size();
        std::string_view value = text.substr(keyEnd + 1, valueEnd - keyEnd - 1);
        p = valueEnd;
        if (key == "cm") {
            long long v = 0;
            // Only the low byte is kept, so 300 becomes 44; an unreadable number gives 0.
            PartOfSpeech = ReadInt(value, v) ? static_cast<std::uint8_t>(v & 0xFF) : 0;
        } else if (key == "kwal") {
            Qualifier = std::string(value);
        } else if (key == "formy") {
            Forms = ReadBooleanText(value);
        } else if (key == "kwalodm") {
            InflectionQualifier = std::string(value);
        }
    }
}

// Writes the four keys that Parse reads, empty values included. The text reads back unchanged as
// long as the two qualifiers hold no space, which would end the value early.
std::string TTransSlownikSUInfo::ToText() const {
    return "cm:" + std::to_string(PartOfSpeech) + " kwal:" + Qualifier + " formy:" + (Forms ? "-1" : "0") +
           " kwalodm:" + InflectionQualifier;
}
