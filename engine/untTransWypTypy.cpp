// Readings, translation candidates and whole-sentence variants, the small
// sets, and the engine's switches.
#include "engine/untTransWypTypy.h"

#include <mutex>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untSlowniki.h"
#include "foundation/untNumbers.h"
#include "foundation/untWordLists.h"
#include "settings/untTransUstawienia.h"

// ---------------------------------------------------------------------------
// Sets and switches

TGroupKindSet TGroupKindSet::Of(std::initializer_list<int> kinds) {
    // Kinds outside 0..7 are dropped without notice, which matches Has answering false for them.
    // Of({0, 2, 9}) sets bits 0 and 2, so Bits becomes 5.
    TGroupKindSet set;
    for (int k : kinds)
        if (k >= 0 && k < 8) set.Bits = static_cast<std::uint8_t>(set.Bits | (1u << k));
    return set;
}

TGroupTypeSet TGroupTypeSet::Of(std::initializer_list<int> types) {
    TGroupTypeSet set;
    // The one must be 64 bits wide before the shift: types run up to 63, and a plain int could not
    // carry the higher ones.
    for (int t : types)
        if (t >= 0 && t < 64) set.Bits |= std::uint64_t{1} << t;
    return set;
}

int CurrentTranslationMode() { return Settings().TrybPracy.Get(); }

namespace {
// The flag guards no other data, so relaxed loads and stores suffice; a thread may merely see a
// change a little later.
std::atomic<bool> diagnosticsOn{false};
std::mutex tagFilterLock;
std::string tagFilter;
} // namespace

bool EngineDiagnostics() { return diagnosticsOn.load(std::memory_order_relaxed); }
void SetEngineDiagnostics(bool on) { diagnosticsOn.store(on, std::memory_order_relaxed); }

std::string EngineDebugTagFilter() {
    // The text is copied out while the lock is held. A reference handed out instead could be read
    // while SetEngineDebugTagFilter rewrites the string.
    std::lock_guard<std::mutex> guard(tagFilterLock);
    return tagFilter;
}

void SetEngineDebugTagFilter(const std::string& filter) {
    std::lock_guard<std::mutex> guard(tagFilterLock);
    tagFilter = filter;
}

// ---------------------------------------------------------------------------
// Readings

TZnaczenie::TZnaczenie() = default;

// Entry, Priority, Lemma, PosCode and the other dictionary values stay. The unset values differ:
// genders, numbers and sub-record indexes go back to -1, but cases, persons and tenses to 0. They
// must agree with the initial values in the class.
void TZnaczenie::ResetAgreement() {
    Gender = -1;
    TargetGender = -1;
    CaseLetters.clear();
    TargetCase = 0;
    Number = -1;
    TargetNumber = -1;
    Person = 0;
    TargetPerson = 0;
    Tense = 0;
    TargetTense = 0;
    Persons = TCodeSet();
    Tenses = TCodeSet();
    Genders = TCodeSet();
    ChosenSubRecord = -1;
    SecondSubRecord = -1;
    AgreementFeatures.Clear();
    VerbFeatures.Clear();
    GenderCase.Clear();
}

void TZnaczenie::Assign(const TZnaczenie& other, int mostSubRecords) {
    // Assigning a reading to itself changes nothing, even with a limit that would otherwise cut
    // its sub-records.
    if (&other == this) return;
    // The copy constructor is deleted, so this list is how a reading is copied: a field added to
    // the class must be added here too.
    Entry.Assign(other.Entry, mostSubRecords);
    DictionaryType = other.DictionaryType;
    EntryIndex = other.EntryIndex;
    Priority = other.Priority;
    Lemma = other.Lemma;
    PosCode = other.PosCode;
    Paradigm = other.Paradigm;
    WordClass = other.WordClass;
    Gender = other.Gender;
    TargetGender = other.TargetGender;
    CaseLetters = other.CaseLetters;
    TargetCase = other.TargetCase;
    Number = other.Number;
    TargetNumber = other.TargetNumber;
    Person = other.Person;
    TargetPerson = other.TargetPerson;
    Tense = other.Tense;
    TargetTense = other.TargetTense;
    Persons = other.Persons;
    Tenses = other.Tenses;
    Genders = other.Genders;
    ChosenSubRecord = other.ChosenSubRecord;
    SecondSubRecord = other.SecondSubRecord;
    AgreementFeatures = other.AgreementFeatures;
    VerbFeatures = other.VerbFeatures;
    GenderCase.Assign(other.GenderCase);
}

TZnaczenia::TZnaczenia(TLanguageId source, TLanguageId target)
    : SourceLang(source), TargetLang(target), default_(std::make_unique<TZnaczenie>()) {}

void TZnaczenia::Clear() {
    items_.clear();
    // current_ is a bare pointer into items_ and would dangle once the readings are freed. The
    // default reading survives a Clear.
    current_ = nullptr;
}

TZnaczenie& TZnaczenia::Get(int i) {
    // Out-of-range calls all answer the same object, so a value written through this reference is
    // still there at the next such call.
    if (i < 0 || i >= Count()) return *default_;
    current_ = items_[static_cast<size_t>(i)].get();
    return *current_;
}

// Unlike the overload above, this one leaves the current reading as it was.
const TZnaczenie& TZnaczenia::Get(int i) const {
    if (i < 0 || i >= Count()) return *default_;
    return *items_[static_cast<size_t>(i)];
}

int TZnaczenia::Add() {
    // Each reading is allocated on its own, so references to earlier readings stay valid when the
    // vector grows; only Delete and Clear end them.
    items_.push_back(std::make_unique<TZnaczenie>());
    current_ = items_.back().get();
    return Count() - 1;
}

bool TZnaczenia::Delete(int i) {
    if (i < 0 || i >= Count()) return false;
    // This comparison has to come before the erase, which frees the reading and puts the next one
    // in its place.
    if (current_ == items_[static_cast<size_t>(i)].get()) current_ = nullptr;
    items_.erase(items_.begin() + i);
    return true;
}

namespace {
// Takes item from out of items and puts it before the item that stood at to.
template <class T>
bool MoveItem(std::vector<std::unique_ptr<T>>& items, int from, int to) {
    const int count = static_cast<int>(items.size());
    // to may equal the count, which moves the item to the end. A move onto itself answers false,
    // while to == from + 1 answers true although the order stays the same.
    if (from < 0 || from >= count || to < 0 || to > count || to == from) return false;
    std::unique_ptr<T> item = std::move(items[static_cast<size_t>(from)]);
    items.erase(items.begin() + from);
    // Taking the item out shifts everything behind it down by one. With A B C D, from 0 and to 3,
    // B C D remains, to becomes 2, and the result is B C A D, with A before D.
    if (to > from) --to;
    items.insert(items.begin() + to, std::move(item));
    return true;
}
} // namespace

// Only the owning pointers change places, so the current reading remains the same object though
// its index may be another.
bool TZnaczenia::Move(int from, int to) { return MoveItem(items_, from, to); }

std::string TZnaczenia::MergedCodeLetters() const {
    std::string letters;
    for (const auto& r : items_) letters = MergeChars(letters, r->CaseLetters, false);
    return letters;
}

TCodeSet TZnaczenia::CodeUnion() const {
    TCodeSet set;
    for (const auto& r : items_) {
        // The range test keeps the cast from wrapping, as 256 would turn into code 0. Persons is
        // merged even when Person is out of range.
        if (r->Person >= 0 && r->Person <= 255) set.Add(static_cast<unsigned char>(r->Person));
        set = set | r->Persons;
    }
    return set;
}

TCodeSet TZnaczenia::PosCodeSetsByPriority(bool fallback, bool topTierOnly) const {
    TCodeSet tiers[4];
    for (const auto& r : items_) {
        // User-dictionary readings are left out before the tiers are formed, so their priority,
        // however high, never decides the result.
        if (r->IsFromUserDictionary() || r->PosCode < 0 || r->PosCode > 255) continue;
        int tier;
        // Tier 0 is above '2', tier 1 is '2' itself, tier 2 runs from 1 up to '1', and tier 3
        // holds 0 and below.
        if (r->Priority > '2')
            tier = 0;
        else if (r->Priority == '2')
            tier = 1;
        else if (r->Priority >= 1)
            tier = 2;
        else
            tier = 3;
        tiers[tier].Add(static_cast<unsigned char>(r->PosCode));
    }
    // topTierOnly wins over fallback. For readings of priority '3', '2' and '1' it gives the codes
    // of '3' alone; fallback gives those of '3' and '2'; with neither flag all three count.
    if (topTierOnly) {
        for (const TCodeSet& t : tiers)
            if (!t.Empty()) return t;
        return TCodeSet();
    }
    if (!fallback) return tiers[0] | tiers[1] | tiers[2] | tiers[3];
    // Preferred and normal readings count as one level here. Lower tiers are asked only when both
    // are empty, and then one tier at a time.
    TCodeSet top = tiers[0] | tiers[1];
    if (!top.Empty()) return top;
    return !tiers[2].Empty() ? tiers[2] : tiers[3];
}

std::string TZnaczenia::SubRecordCodeOfReading(int i, TWordClassId wordClass) const {
    if (wordClass == 13 || wordClass == 14 || wordClass == 15 || i < 0 || i >= Count()) return {};
    const TZnaczenie& r = *items_[static_cast<size_t>(i)];
    // For these Polish noun codes the answer is fixed, whatever sub-records the entry has, so this
    // test must precede the search.
    if (wordClass == PosNoun && SourceLang == LangPolish && r.PosCode >= 91 && r.PosCode <= 99) return "3";
    const TTransSlownikPodrekordy& subs = r.Entry.SubRecords;
    for (int k = 0; k < subs.Count(); ++k) {
        const TTransSlownikPodrekord* sub = subs.Get(k);
        if (GrammarCodeToPos(sub->Code, SourceLang, true) == wordClass) return sub->Code;
    }
    return {};
}

std::string TZnaczenia::SubRecordCodeForClass(TWordClassId wordClass) const {
    if (wordClass == 13 || wordClass == 14 || wordClass == 15) return {};
    for (int i = 0; i < Count(); ++i) {
        // User readings are skipped only in this search; SubRecordCodeOfReading answers for them
        // when asked directly.
        if (items_[static_cast<size_t>(i)]->IsFromUserDictionary()) continue;
        std::string code = SubRecordCodeOfReading(i, wordClass);
        if (!code.empty()) return code;
    }
    return {};
}

int TZnaczenia::FindSubRecordCodeInList(std::string_view list, bool stopAtDrop) const {
    if (list.empty()) return -1;
    for (int i = 0; i < Count(); ++i) {
        const TZnaczenie& r = *items_[static_cast<size_t>(i)];
        if (stopAtDrop && i > 0) {
            const int before = items_[static_cast<size_t>(i - 1)]->Priority;
            // The search ends where the priority falls to a level below '2'. In '3', '2', '1' the
            // step to '2' goes on and the step to '1' stops. Readings that start low are still
            // searched, since without a fall there is no stop. The answer therefore depends on the
            // order of the readings.
            if (r.Priority < before && r.Priority < '2') break;
        }
        const TTransSlownikPodrekordy& subs = r.Entry.SubRecords;
        for (int k = 0; k < subs.Count(); ++k)
            if (!FindFieldWithWord(subs.Get(k)->Code, list).empty()) return i;
    }
    return -1;
}

int TZnaczenia::FindSubRecordCode(std::string_view code, bool stopAtDrop) const {
    // The code is wrapped as a one-word list, "5" becoming "<5>", so that the list search serves
    // single codes too.
    std::string list = "<";
    list += code;
    list += '>';
    return FindSubRecordCodeInList(list, stopAtDrop);
}

int TZnaczenia::FindRecordTextIn(std::string_view text) const {
    for (int i = 0; i < Count(); ++i) {
        const std::string& head = items_[static_cast<size_t>(i)]->Entry.Headword;
        // The headword is sought inside text, not the reverse, and as a plain substring: "art" is
        // found in "party". An empty headword must be skipped because it would be found in every
        // text.
        if (!head.empty() && text.find(head) != std::string_view::npos) return i;
    }
    return -1;
}

int TZnaczenia::FindSubRecordLabel(std::string_view list) const {
    for (int i = 0; i < Count(); ++i) {
        const TTransSlownikPodrekordy& subs = items_[static_cast<size_t>(i)]->Entry.SubRecords;
        for (int k = 0; k < subs.Count(); ++k) {
            const std::string& label = subs.Get(k)->MarkerCode;
            if (!label.empty() && IsWordInList(label, list, TCase::Exact, false)) return i;
        }
    }
    return -1;
}

int TZnaczenia::FindFlaggedSubRecord() const {
    for (int i = 0; i < Count(); ++i) {
        const TTransSlownikPodrekordy& subs = items_[static_cast<size_t>(i)]->Entry.SubRecords;
        for (int k = 0; k < subs.Count(); ++k)
            if (subs.Get(k)->Reflexive) return i;
    }
    return -1;
}

int TZnaczenia::FindPosCodeFrom(const TCodeSet& codes, int from) const {
    // A negative start counts as 0, so a caller can step through the matches by passing the last
    // answer plus 1, beginning from -1 + 1.
    for (int i = from < 0 ? 0 : from; i < Count(); ++i) {
        const int code = items_[static_cast<size_t>(i)]->PosCode;
        if (code >= 0 && code <= 255 && codes.Has(static_cast<unsigned char>(code))) return i;
    }
    return -1;
}

void TZnaczenia::KeepClasses(std::uint32_t mask) {
    // Going backwards, a deletion shifts only readings already tested, so none is passed over.
    // DeleteLemmas relies on the same order.
    for (int i = Count() - 1; i >= 0; --i) {
        const TWordClassId c = items_[static_cast<size_t>(i)]->WordClass;
        // The test for 32 comes first because shifting a 32-bit mask that far is undefined. Mask 5
        // keeps classes 0 and 2; mask 0 empties the list.
        if (c >= 32 || !((mask >> c) & 1u)) Delete(i);
    }
}

void TZnaczenia::DeleteLemmas(std::string_view list) {
    for (int i = Count() - 1; i >= 0; --i)
        if (IsWordInList(items_[static_cast<size_t>(i)]->Lemma, list, TCase::Exact, false)) Delete(i);
}

// A keep outside the list, such as -1, changes every reading. The list is not sorted again here.
void TZnaczenia::SetOthersPriority(int value, int keep) {
    for (int i = 0; i < Count(); ++i)
        if (i != keep) items_[static_cast<size_t>(i)]->Priority = value;
}

// ---------------------------------------------------------------------------
// Candidates

std::string TTlumaczenie::TargetText() const {
    std::string text;
    for (const std::string& item : TargetWords) {
        std::string word, marks;
        SplitAtStarMark(item, word, marks, true);
        // The blank waits until text holds something, so the result does not open with a
        // separator.
        if (!text.empty()) text += ' ';
        text += word;
    }
    return text;
}

TTlumaczenia::TTlumaczenia() : default_(std::make_unique<TTlumaczenie>()) {}

TTlumaczenie& TTlumaczenia::Get(int i) {
    if (i < 0 || i >= Count()) return *default_;
    return *items_[static_cast<size_t>(i)];
}

const TTlumaczenie& TTlumaczenia::Get(int i) const {
    if (i < 0 || i >= Count()) return *default_;
    return *items_[static_cast<size_t>(i)];
}

int TTlumaczenia::Add() {
    items_.push_back(std::make_unique<TTlumaczenie>());
    return Count() - 1;
}

bool TTlumaczenia::Insert(int i) {
    // i may equal Count(), which appends. Candidates from i on move up by one, and indexes kept
    // elsewhere are not adjusted.
    if (i < 0 || i > Count()) return false;
    items_.insert(items_.begin() + i, std::make_unique<TTlumaczenie>());
    return true;
}

bool TTlumaczenia::InsertFixed(int i, std::string_view text) {
    if (!Insert(i)) return false;
    items_[static_cast<size_t>(i)]->FixedText = text;
    return true;
}

bool TTlumaczenia::Delete(int i) {
    if (i < 0 || i >= Count()) return false;
    items_.erase(items_.begin() + i);
    return true;
}

void TTlumaczenia::Clear() { items_.clear(); }

bool TTlumaczenia::Move(int from, int to) { return MoveItem(items_, from, to); }

// ---------------------------------------------------------------------------
// Variants

int TZdanieSlowo::GetSub(int j) const {
    return j >= 0 && j < SubCount() ? SubVariants[static_cast<size_t>(j)] : 0;
}

void TZdanieSlowo::SetSub(int j, int v) {
    if (j >= 0 && j < SubCount()) SubVariants[static_cast<size_t>(j)] = v;
}

void TZdanieSlowo::SetSubCount(int n) {
    if (n < 0) n = 0;
    if (n == SubCount()) return;
    // assign overwrites where resize would keep old values: {5, 6, 7} set to length 4 becomes four
    // zeros.
    SubVariants.assign(static_cast<size_t>(n), 0);
}

TZdanie::TZdanie(int n) {
    for (int i = 0; i < n; ++i) items_.push_back(std::make_unique<TZdanieSlowo>());
}

TZdanieSlowo* TZdanie::Get(int i) {
    // A bad index answers the item fetched last, not nullptr, so a loop must be bounded by
    // Count().
    if (i >= 0 && i < Count()) current_ = items_[static_cast<size_t>(i)].get();
    return current_;
}

void TZdania::Clear() {
    items_.clear();
    current_ = nullptr;
    // The word count goes too, so it has to be set again before the next Add.
    WordCount = 0;
}

int TZdania::Add() {
    // The variant takes its length from WordCount at this moment; changing WordCount later does
    // not resize variants already made.
    items_.push_back(std::make_unique<TZdanie>(WordCount));
    current_ = items_.back().get();
    return Count() - 1;
}

TZdanie* TZdania::Get(int i) {
    if (i >= 0 && i < Count()) current_ = items_[static_cast<size_t>(i)].get();
    return current_;
}
