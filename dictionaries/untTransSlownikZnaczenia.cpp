#include "dictionaries/untTransSlownikZnaczenia.h"

#include <algorithm>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untSlowniki.h"
#include "foundation/untInternalForm.h"
#include "foundation/untQXRLangConsts.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

namespace {

constexpr unsigned char SpecialCodeByte = 0xEF;
constexpr unsigned char ProductMarkByte = 0x89;  // "‰" in the Polish code page

// Marker codes taken out of the code position. Bytes: 0x89 "‰", 0xF8 "ř",
// 0xAA "Ş", 0xB5 "µ" of the Polish code page.
constexpr std::string_view PolishMarkerCodes = "<*R><*r><*\x89><*\xF8><*t><*i><*h><*C><*T><*x><*y>";
constexpr std::string_view GermanMarkerCodes =
    "<*a><*d><*ad><*t><*s><*r><*R><*i><*h><*o><*v><*g><*\xF8><*\xAA><*\xB5"
    "2><*\xB5"
    "3><*ii><*ih><*is>";

bool IsBlank(char c) { return c == ' '; }

std::size_t SkipBlanks(const std::string& s, std::size_t p) {
    while (p < s.size() && IsBlank(s[p])) ++p;
    return p;
}

std::size_t NextBlank(const std::string& s, std::size_t p) {
    std::size_t b = s.find(' ', p);
    return b == std::string::npos ? s.size() : b;
}

// Index of the partner of the opening bracket at p; the last index when the
// bracket is not closed.
std::size_t PartnerIndex(const std::string& s, std::size_t p) {
    std::size_t e = s.find(BracketPartner(s[p]), p + 1);
    return e == std::string::npos ? s.size() - 1 : e;
}

std::string NormaliseBrackets(std::string s) {
    for (char& c : s) {
        if (c == '{' || c == '[') c = '(';
        else if (c == '}' || c == ']') c = ')';
    }
    return s;
}

bool MarksItemsOfProduct(int p) {
    return p == 6 || p == 8 || p == 11 || p == 12 || (p >= 14 && p <= 16) || (p >= 20 && p <= 26);
}

void AddAttributes(TAttributeSet& to, const TAttributeSet& from) {
    for (int i = 0; i < 29; ++i) to.Bytes[i] |= from.Bytes[i];
}

bool HasMeaningAttribute(const TAttributeSet& a) { return a.Has(223) || a.Has(224) || a.Has(225) || a.Has(226); }

// Deletes the run from the opener up to the first ")" after it (to the end
// when there is none) and reads it into the information.
void TakeInfo(std::string& s, std::string_view opener, TTransSlownikSUInfo& info) {
    std::size_t p = s.find(opener);
    if (p == std::string::npos) return;
    std::size_t e = s.find(')', p);
    e = e == std::string::npos ? s.size() : e + 1;
    info.Parse(std::string_view(s).substr(p, e - p));
    s.erase(p, e - p);
}

template <typename T>
T* GetItem(const std::vector<std::unique_ptr<T>>& items, int index, T*& current) {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    current = items[index].get();
    return current;
}

template <typename T>
bool DeleteItem(std::vector<std::unique_ptr<T>>& items, int index, T*& current) {
    if (index < 0 || index >= static_cast<int>(items.size())) return false;
    if (current == items[index].get()) current = nullptr;
    items.erase(items.begin() + index);
    return true;
}

template <typename T>
bool MoveItem(std::vector<std::unique_ptr<T>>& items, int index, int newIndex) {
    const int count = static_cast<int>(items.size());
    if (index < 0 || index >= count || newIndex < 0 || newIndex > count || index == newIndex) return false;
    std::unique_ptr<T> item = std::move(items[index]);
    items.erase(items.begin() + index);
    items.insert(items.begin() + (newIndex > index ? newIndex - 1 : newIndex), std::move(item));
    return true;
}

bool IsSubjectNumberOutOfRange(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (c < '0' || c > '9') return false;
    std::size_t first = name.find_first_not_of('0');
    return first != std::string_view::npos && (name.size() - first > 3 || std::stoi(std::string(name)) > 255);
}

std::string SlotItem(const std::vector<std::string>& list, int slot) {
    return slot >= 0 && slot < static_cast<int>(list.size()) ? list[slot] : std::string();
}

} // namespace

// ---------------------------------------------------------------------------
// Meaning.

void TTransSlownikZnaczenie::Clear() {
    Words.clear();
    Codes.clear();
    Prefixes.clear();
    Suffixes.clear();
    Extras.clear();
    Government.Clear();
    Qualifiers = TCharSet{};
    Preferred = Chosen = AngleVariant = AngleVariantB1 = EndsGroup = false;
    ProductMarked = TripleSlash = SpecialCode = false;
    OldSpelling = NewSpelling = PairedOld = HasOldTwin = false;
    Info.Clear();
    Attributes.Clear();
}

void TTransSlownikZnaczenie::Assign(const TTransSlownikZnaczenie& other) {
    if (&other == this) return;
    Clear();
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

void TTransSlownikZnaczenie::Parse(std::string_view text, bool angleVariant, bool angleVariantB1,
                                   const TMainLineGrammar& view) {
    Clear();
    AngleVariant = angleVariant;
    AngleVariantB1 = angleVariantB1;
    std::string s(text);

    if (view.DictType == 2) TakeInfo(s, "(ZNACZSUINFO", Info);
    if (view.Lang2 == LangEnglish) s = ReplaceAllText(s, "(of%)", "of%");

    if (view.Lang1 != LangPolish && view.Lang1 != LangRussian && s.find('<') != std::string::npos &&
        view.ProductNumber != 13) {
        if (s.find("<\xB5") == std::string::npos) {
            std::string variant = StripAngleComments(s, view.CodeMarkers);
            if (!variant.empty() && Owner) {
                const bool b1 = s.find('\xB1') != std::string::npos;
                Owner->AddParsed(variant, !b1, b1, false, view);
            }
        }
        RemoveBracketed(s, TCharSet{'<'});
    }

    if (MarksItemsOfProduct(view.ProductNumber)) {
        std::size_t m = s.find(static_cast<char>(ProductMarkByte));
        if (m != std::string::npos) {
            ProductMarked = true;
            s.erase(m, 1);
        }
    }
    if (std::size_t t = s.find("///"); t != std::string::npos) {
        TripleSlash = true;
        s.erase(t, 3);
    }

    if (!view.CategoryOpeners.Empty()) {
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

    const bool germanTarget = view.Lang2 == LangGerman;
    auto bracketText = [&](std::size_t& p) {
        std::size_t e = PartnerIndex(s, p);
        std::string b = NormaliseBrackets(s.substr(p, e - p + 1));
        if (germanTarget) {
            if (b == "(nowa pisownia)") NewSpelling = true;
            if (b == "(stara pisownia)") OldSpelling = true;
        }
        p = e + 1;
        return b;
    };
    const TCharSet codeDrop = (view.CodeRemoveChars | TCharSet{SpecialCodeByte}) - view.CodeMarkers;
    const TCharSet notWord = TCharSet{'+'} | view.CodeMarkers | view.AffixOpeners | view.ExtraOpeners |
                             TCharSet{static_cast<unsigned char>(view.GovernmentMarker)};

    std::size_t p = 0;
    while (true) {
        p = SkipBlanks(s, p);
        if (p >= s.size()) break;
        const unsigned char c = static_cast<unsigned char>(s[p]);
        if (view.DroppedOpeners.Has(c)) {
            s.erase(p, PartnerIndex(s, p) - p + 1);
            continue;
        }
        if (view.QualifierMarkers.Has(c)) {
            std::size_t b = NextBlank(s, p);
            std::string item = s.substr(p, b - p);
            p = b;
            if (item == "+") {
                if (!angleVariant && !angleVariantB1) Preferred = true;
            } else {
                // A number outside the 256-bit subject set names no subject
                // and is ignored rather than read as some other code.
                std::string_view name = std::string_view(item).substr(1);
                if (!IsSubjectNumberOutOfRange(name)) {
                    int q = QualifierCodeOf(view.ProductNumber, view.Lang1, name);
                    if (q >= 0 && q <= 255) Qualifiers.Add(static_cast<unsigned char>(q));
                }
            }
            continue;
        }
        if (c == static_cast<unsigned char>(view.GovernmentMarker)) {
            std::size_t b = NextBlank(s, p);
            if (b > p + 1) Government.AddParsed(std::string_view(s).substr(p + 1, b - p - 1), view);
            p = b;
            continue;
        }

        const std::size_t start = p;
        const int slot = AddWord();
        p = SkipBlanks(s, p);
        if (p < s.size() && view.AffixOpeners.Has(static_cast<unsigned char>(s[p]))) Prefixes[slot] = bracketText(p);
        p = SkipBlanks(s, p);
        if (p < s.size() && !notWord.Has(static_cast<unsigned char>(s[p]))) {
            std::size_t b = NextBlank(s, p);
            std::string word = RemoveCharsInSet(std::string_view(s).substr(p, b - p), view.WordRemoveChars);
            if (germanTarget && !word.empty() && static_cast<unsigned char>(word.back()) == GroupMarkChar)
                word.back() = '-';
            Words[slot] = std::move(word);
            if (view.DictType == 2 && slot == 0 && !Info.InflectionQualifier.empty())
                Codes[slot] = "*" + Info.InflectionQualifier;
            p = b;
        }
        p = SkipBlanks(s, p);
        if (p < s.size() && view.CodeMarkers.Has(static_cast<unsigned char>(s[p]))) {
            std::size_t b = NextBlank(s, p);
            std::string code = s.substr(p, b - p);
            code[0] = '*';
            if (code.find(static_cast<char>(SpecialCodeByte)) != std::string::npos) SpecialCode = true;
            Codes[slot] = RemoveCharsInSet(code, codeDrop);
            p = b;
        }
        p = SkipBlanks(s, p);
        if (p < s.size() && view.ExtraOpeners.Has(static_cast<unsigned char>(s[p]))) {
            std::size_t b = NextBlank(s, PartnerIndex(s, p) + 1);
            Extras[slot] = s.substr(p, b - p);
            p = b;
        }
        p = SkipBlanks(s, p);
        if (p < s.size() && view.AffixOpeners.Has(static_cast<unsigned char>(s[p]))) Suffixes[slot] = bracketText(p);
        if (p == start) {
            // A byte that opens no part of a slot (a "+" that is no qualifier
            // marker) is passed over.
            DeleteWord(slot);
            ++p;
        }
    }
    if (Qualifiers.Empty()) Qualifiers.Add(0);
}

std::string TTransSlownikZnaczenie::ToText() const {
    std::string t = " ";
    if (Preferred) t += "+ ";
    if (!Qualifiers.Empty()) t += ByteSetToText(Qualifiers) + " ";
    for (int i = 0; i < WordCount(); ++i)
        for (const std::string* part : {&Prefixes[i], &Words[i], &Extras[i], &Suffixes[i]})
            if (!part->empty()) t += *part + " ";
    return t + "(ZNACZSUINFO " + Info.ToText() + " ) ";
}

std::string TTransSlownikZnaczenie::Word(int slot) const { return SlotItem(Words, slot); }
std::string TTransSlownikZnaczenie::WordCode(int slot) const { return SlotItem(Codes, slot); }
std::string TTransSlownikZnaczenie::WordPrefix(int slot) const { return SlotItem(Prefixes, slot); }
std::string TTransSlownikZnaczenie::WordSuffix(int slot) const { return SlotItem(Suffixes, slot); }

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

int TTransSlownikZnaczenie::AddWord() {
    for (auto* list : {&Words, &Codes, &Prefixes, &Suffixes, &Extras}) list->emplace_back();
    return WordCount() - 1;
}

void TTransSlownikZnaczenie::InsertWord(int slot, std::string_view word, std::string_view code) {
    if (slot < 0 || slot > WordCount()) return;
    Words.insert(Words.begin() + slot, std::string(word));
    Codes.insert(Codes.begin() + slot, std::string(code));
    for (auto* list : {&Prefixes, &Suffixes, &Extras}) list->insert(list->begin() + slot, std::string());
}

void TTransSlownikZnaczenie::DeleteWord(int slot) {
    if (slot < 0 || slot >= WordCount()) return;
    for (auto* list : {&Words, &Codes, &Prefixes, &Suffixes, &Extras}) list->erase(list->begin() + slot);
}

std::string TTransSlownikZnaczenie::Text() const {
    std::string t;
    for (const auto& w : Words) t += w + " ";
    return TrimBlanks(t);
}

std::string TTransSlownikZnaczenie::TextWithCodes() const {
    std::string t;
    for (int i = 0; i < WordCount(); ++i) t += WordWithCode(i) + " ";
    return TrimBlanks(t);
}

std::string TTransSlownikZnaczenie::TextWithBrackets() const {
    std::string t;
    for (int i = 0; i < WordCount(); ++i)
        t += TrimBlanks(TrimBlanks(Prefixes[i] + " " + Words[i]) + " " + Suffixes[i]) + " ";
    return TrimBlanks(t);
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

TTransSlownikZnaczenie* TTransSlownikZnaczenia::Get(int index) { return GetItem(Items, index, CurrentItem); }

const TTransSlownikZnaczenie* TTransSlownikZnaczenia::Get(int index) const {
    return index >= 0 && index < Count() ? Items[index].get() : nullptr;
}

int TTransSlownikZnaczenia::AddParsed(std::string_view text, bool angleVariant, bool angleVariantB1, bool endsGroup,
                                      const TMainLineGrammar& view) {
    Items.push_back(std::make_unique<TTransSlownikZnaczenie>(this));
    TTransSlownikZnaczenie* m = Items.back().get();
    const int index = Count() - 1;
    CurrentItem = m;
    if (!text.empty()) m->Parse(text, angleVariant, angleVariantB1, view);
    if (endsGroup) m->EndsGroup = true;
    return index;
}

int TTransSlownikZnaczenia::AddCopy(const TTransSlownikZnaczenie& other) {
    Items.push_back(std::make_unique<TTransSlownikZnaczenie>(this));
    Items.back()->Assign(other);
    CurrentItem = Items.back().get();
    return Count() - 1;
}

bool TTransSlownikZnaczenia::Delete(int index) { return DeleteItem(Items, index, CurrentItem); }
bool TTransSlownikZnaczenia::Move(int index, int newIndex) { return MoveItem(Items, index, newIndex); }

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
        if ((skipOnVariant && next.AngleVariant) || (skipOnVariantB1 && next.AngleVariantB1)) return found + 1;
    }
    return found;
}

void TTransSlownikZnaczenia::Clear() {
    Items.clear();
    CurrentItem = nullptr;
}

void TTransSlownikZnaczenia::Assign(const TTransSlownikZnaczenia& other) {
    if (&other == this) return;
    Clear();
    for (const auto& m : other.Items) AddCopy(*m);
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

void TTransSlownikPodrekord::Parse(std::string_view text, std::string_view defaultCode, const TMainLineGrammar& view) {
    Clear();
    std::string s(text);
    std::size_t lead = 0;
    while (lead < s.size() && s[lead] == '#') ++lead;
    s.erase(0, lead);

    if (!s.empty() && s[0] != ' ') {
        std::size_t b = NextBlank(s, 0);
        std::string code = CleanCodeText(std::string_view(s).substr(0, b), LangToAlphabet(view.Lang1), false, {});
        RemoveCharsInSetVar(code, view.CodeRemoveChars);
        if (code.find(static_cast<char>(SpecialCodeByte)) != std::string::npos) {
            SpecialCode = true;
            RemoveCharsInSetVar(code, TCharSet{SpecialCodeByte});
        }
        Code = TrimChars(code, TCharSet{0x86, 0x87});
        s.erase(0, std::min(s.size(), b + 1));
    } else if (!s.empty()) {
        s.erase(0, 1);
    }
    RemoveCharsInSetVar(Code, TCharSet{static_cast<unsigned char>(view.SubRecordSeparator)});

    if (view.Lang1 == LangPolish) {
        if (IsWordInList(Code, PolishMarkerCodes, false, false)) {
            MarkerCode = Code == "*R" ? "*r" : Code;
            Code = std::string(defaultCode);
        } else if (Code.empty()) {
            Code = std::string(defaultCode);
        }
        Reflexive = Code.find('\xF8') != std::string::npos;
    } else if (view.Lang1 == LangGerman) {
        if (IsWordInList(Code, GermanMarkerCodes, false, false)) {
            MarkerCode = Code;
            Code = std::string(defaultCode);
        } else if (!Code.empty() && (Code.back() == 'r' || Code.back() == 'R')) {
            Reflexive = true;
            MarkerCode = "*r";
        } else if (Code.empty()) {
            Code = std::string(defaultCode);
        }
        std::string before = s;
        s = ReplaceAllText(s, "(sich)", "");
        Sich = s != before;
    } else if (view.Lang1 == LangEnglish && Code == "\xA5") {
        std::size_t p = SkipBlanks(s, 0);
        std::string_view rest = std::string_view(s).substr(p);
        std::size_t len = rest.starts_with("==%") ? 3 : rest.starts_with("===%") ? 4 : 0;
        if (len > 0) {
            MarkerCode = std::string(rest.substr(0, len));
            std::size_t b = s.find(' ', p + len);
            s.erase(0, b == std::string::npos ? s.size() : b + 1);
        }
    }

    if (view.DictType == 2) TakeInfo(s, "(PODSUINFO", Info);

    const TCharSet openers = view.AffixOpeners | view.ExtraOpeners;
    const TCharSet stops = openers | view.MeaningSeparators;
    s = TrimBlanks(s);
    while (!s.empty()) {
        std::size_t p = 0;
        while (p < s.size()) {
            const unsigned char c = static_cast<unsigned char>(s[p]);
            if (!stops.Has(c)) {
                ++p;
            } else if (openers.Has(c)) {
                p = PartnerIndex(s, p) + 1;
            } else {
                break;
            }
        }
        const bool endsGroup = p < s.size() && view.NewGroupSeparators.Has(static_cast<unsigned char>(s[p]));
        std::string meaning = s.substr(0, p);
        RemoveBracketed(meaning, view.DroppedOpeners);
        meaning = TrimBlanks(meaning);
        if (!meaning.empty()) Meanings.AddParsed(meaning, false, false, endsGroup, view);
        s = TrimBlanks(std::string_view(s).substr(std::min(s.size(), p + 1)));
    }
}

std::string TTransSlownikPodrekord::ToText() const {
    return "##" + Code + " (PODSUINFO " + Info.ToText() + " ) " + Meanings.ToText() + " ";
}

std::uint8_t TTransSlownikPodrekord::PosOf(TLanguageId lang) const {
    return GrammarCodeToPos(Code, lang, false, {}, true);
}

void TTransSlownikPodrekord::MergeDuplicateMeanings(const TMainLineGrammar& view) {
    const bool englishVerb = view.Lang2 == LangEnglish && PosOf(view.Lang1) == 1;
    auto same = [&](const std::string& a, const std::string& b) {
        if (a == b) return true;
        if (!englishVerb) return false;
        return (a.size() == b.size() + 3 && a.starts_with("to ") && a.compare(3, std::string::npos, b) == 0) ||
               (b.size() == a.size() + 3 && b.starts_with("to ") && b.compare(3, std::string::npos, a) == 0);
    };
    for (int i = 0; i < Meanings.Count() - 1; ++i) {
        for (int j = 0; j < Meanings.Count();) {
            TTransSlownikZnaczenie* mi = Meanings.Get(i);
            TTransSlownikZnaczenie* mj = Meanings.Get(j);
            if (j == i || !same(mi->TextWithBrackets(), mj->TextWithBrackets())) {
                ++j;
                continue;
            }
            mi->Qualifiers = mi->Qualifiers | mj->Qualifiers;
            if (mj->Preferred) mi->Preferred = true;
            Meanings.Delete(j);
            if (j < i) --i;
        }
    }
}

// ---------------------------------------------------------------------------
// Sub-record list.

TTransSlownikPodrekord* TTransSlownikPodrekordy::Get(int index) { return GetItem(Items, index, CurrentItem); }

const TTransSlownikPodrekord* TTransSlownikPodrekordy::Get(int index) const {
    return index >= 0 && index < Count() ? Items[index].get() : nullptr;
}

int TTransSlownikPodrekordy::Add(std::string_view text, std::string_view defaultCode, const TMainLineGrammar& view) {
    return Insert(Count(), text, view, defaultCode);
}

int TTransSlownikPodrekordy::Insert(int index, std::string_view text, const TMainLineGrammar& view,
                                    std::string_view defaultCode) {
    if (index < 0 || index > Count()) index = Count();
    auto item = std::make_unique<TTransSlownikPodrekord>();
    if (!text.empty() || !defaultCode.empty()) item->Parse(text, defaultCode, view);
    CurrentItem = item.get();
    Items.insert(Items.begin() + index, std::move(item));
    return index;
}

bool TTransSlownikPodrekordy::Delete(int index) { return DeleteItem(Items, index, CurrentItem); }
bool TTransSlownikPodrekordy::Move(int index, int newIndex) { return MoveItem(Items, index, newIndex); }

void TTransSlownikPodrekordy::Clear() {
    Items.clear();
    CurrentItem = nullptr;
}

void TTransSlownikPodrekordy::Assign(const TTransSlownikPodrekordy& other) {
    if (&other == this) return;
    Clear();
    for (const auto& s : other.Items) {
        Items.push_back(std::make_unique<TTransSlownikPodrekord>());
        Items.back()->Assign(*s);
    }
}

std::string TTransSlownikPodrekordy::ToText() const {
    std::string t;
    for (const auto& s : Items) t += s->ToText();
    return t;
}
