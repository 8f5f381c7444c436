/*
 * Counts words into lists, keeps the lists in a binary file and turns them into text reports. New
 * words collect in pending_, and JoinPending merges them into words_ and counts_ as soon as a
 * member needs positions. Those two vectors must change together, since a count is tied to its
 * word by index alone. SortByCount gives up the collation order that the lookup in AddWord needs,
 * so counting comes before sorting. The collection owns its lists and streams them one after
 * another, with an in-memory string between the stream and the file.
 */
#include "foundation/untFrequency.h"

#include <algorithm>
#include <istream>
#include <limits>
#include <numeric>
#include <ostream>
#include <sstream>

#include "foundation/untCollation.h"
#include "foundation/untStreams.h"
#include "platform/core/FileIO.h"

namespace {

// Given both to words_ and to the order of pending_; JoinPending can merge the two only while they
// agree.
constexpr TAlphabetId FrequencyAlphabet = 0;

// Lines of a text ended by CR, LF or CR LF; an unterminated last line counts.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, end - pos));
        // CR LF is a single line end, so the step is 2 there and 1 for a lone CR or LF: a, CR LF,
        // LF, b gives "a", "" and "b". A line end that closes the text adds no empty line after
        // it.
        pos = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

} // namespace

// ---------------------------------------------------------------- one list

TFrekwencjaListaNowa::TFrekwencjaListaNowa() : words_(FrequencyAlphabet) {}

TFrekwencjaListaNowa::~TFrekwencjaListaNowa() {
    Clear();
}

// Two spellings the collation calls equal are neither less than the other, so the map holds one
// entry for both.
bool TFrekwencjaListaNowa::TCollationLess::operator()(const std::string& a, const std::string& b) const {
    return CompareLangWords(a, b, FrequencyAlphabet, StandardCompareFlags) < 0;
}

// Merges two sorted runs in one pass: with a and c in the list and b pending, a is taken first,
// then b, then the rest. It is const, with mutable members, because the readers by index call it.
void TFrekwencjaListaNowa::JoinPending() const {
    if (pending_.empty()) return;
    std::vector<std::string>& old = words_.Strings;
    std::vector<std::string> words;
    std::vector<std::int32_t> counts;
    words.reserve(old.size() + pending_.size());
    counts.reserve(old.size() + pending_.size());
    std::size_t i = 0;
    for (auto& [word, count] : pending_) {
        // No pending word equals an old one, since AddWord looks in words_ before it touches the
        // map. So the merge never has two counts to add up.
        while (i < old.size() && TCollationLess()(old[i], word)) {
            words.push_back(std::move(old[i]));
            counts.push_back(counts_[i++]);
        }
        words.push_back(word);
        counts.push_back(count);
    }
    for (; i < old.size(); ++i) {
        words.push_back(std::move(old[i]));
        counts.push_back(counts_[i]);
    }
    old = std::move(words);
    counts_ = std::move(counts);
    pending_.clear();
}

std::string TFrekwencjaListaNowa::Words(int index) const {
    // Count() includes the pending words, so it is the same before and after the join, but only
    // after it does every counted index have a slot in the vectors.
    JoinPending();
    return index >= 0 && index < Count() ? words_.Strings[static_cast<std::size_t>(index)] : std::string();
}

std::int32_t TFrekwencjaListaNowa::Counts(int index) const {
    JoinPending();
    return index >= 0 && index < Count() ? counts_[static_cast<std::size_t>(index)] : 0;
}

void TFrekwencjaListaNowa::AddWord(std::string_view word) {
    // A count that cannot grow stays at its highest value.
    const auto countOne = [](std::int32_t& count) {
        if (count < std::numeric_limits<std::int32_t>::max()) ++count;
    };
    int index = 0;
    if (words_.Find(word, index)) {
        countOne(counts_[static_cast<std::size_t>(index)]);
        return;
    }
    // A new word starts at 1 and an existing entry is left as it is, so only a repeat goes through
    // countOne: three calls with one new word give 1, 2, 3.
    const auto [it, added] = pending_.try_emplace(std::string(word), 1);
    if (!added) countOne(it->second);
}

bool TFrekwencjaListaNowa::Delete(int index) {
    if (index < 0 || index >= Count()) return false;
    // Without the join, an index that passed the check against Count() could lie past the end of
    // words_.
    JoinPending();
    words_.Delete(index);
    counts_.erase(counts_.begin() + index);
    return true;
}

void TFrekwencjaListaNowa::Clear() {
    words_.Clear();
    counts_.clear();
    pending_.clear();
}

void TFrekwencjaListaNowa::SortByCount() {
    JoinPending();
    const int n = Count();
    if (n < 2) return;
    std::vector<int> order(static_cast<std::size_t>(n));
    // Positions are sorted first, so that words and counts can then be rearranged alike: counts 2,
    // 5, 2 give the order 1, 0, 2.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return Counts(a) > Counts(b); });
    std::vector<std::string> words;
    std::vector<std::int32_t> counts;
    words.reserve(order.size());
    counts.reserve(order.size());
    // Counts(i) still reads the old order here, because both vectors are replaced only after the
    // loop.
    for (int i : order) {
        words.push_back(std::move(words_.Strings[static_cast<std::size_t>(i)]));
        counts.push_back(Counts(i));
    }
    words_.Strings = std::move(words);
    counts_ = std::move(counts);
}

// With sortFirst the list itself stays reordered, so no word may be counted into it afterwards
// unless it is cleared first.
void TFrekwencjaListaNowa::ToStrings(std::vector<std::string>& lines, bool sortFirst) {
    if (sortFirst) SortByCount();
    for (int i = 0; i < Count(); ++i)
        lines.push_back(Words(i) + " - " + std::to_string(Counts(i)));
}

void TFrekwencjaListaNowa::SaveToStream(std::ostream& stream) const {
    JoinPending();
    std::string text;
    for (const std::string& word : words_.Strings) {
        text += word;
        text += "\r\n";
    }
    // The words go out before the first count because the reader learns from them how many counts
    // follow.
    StreamWriteString(stream, text);
    for (int i = 0; i < Count(); ++i)
        StreamWriteInt(stream, Counts(i));
}

bool TFrekwencjaListaNowa::LoadFromStream(std::istream& stream) {
    Clear();
    const std::string text = StreamReadString(stream);
    if (!stream) return false;
    std::vector<std::string> words = SplitLines(text);
    for (std::string& word : words) {
        const std::int32_t count = StreamReadInt(stream);
        // Words without their count are dropped, so that words and counts stay paired.
        if (!stream) return false;
        words_.Add(std::move(word));
        counts_.push_back(count);
    }
    return true;
}

// ---------------------------------------------------------------- the collection

TFrekwencja::TFrekwencja() = default;

TFrekwencja::~TFrekwencja() {
    Clear();
}

TFrekwencjaListaNowa* TFrekwencja::Lists(int index) const {
    return index >= 0 && index < Count() ? lists_[static_cast<std::size_t>(index)].get() : nullptr;
}

// The pointer stays valid while other lists are added or deleted, as the vector moves only the
// owning pointers. It ends with its own list.
TFrekwencjaListaNowa* TFrekwencja::Add() {
    lists_.push_back(std::make_unique<TFrekwencjaListaNowa>());
    return lists_.back().get();
}

void TFrekwencja::Delete(int index) {
    if (index >= 0 && index < Count()) lists_.erase(lists_.begin() + index);
}

void TFrekwencja::Clear() {
    while (!lists_.empty())
        Delete(0);
}

// At most one of the loops does any work, and the lists that remain keep their words and their
// addresses.
void TFrekwencja::SetCount(int count) {
    count = std::max(count, 0);
    while (Count() > count)
        Delete(Count() - 1);
    while (Count() < count)
        Add();
}

void TFrekwencja::SortAll() {
    for (const auto& list : lists_)
        list->SortByCount();
}

void TFrekwencja::SaveToStream(std::ostream& stream) const {
    StreamWriteInt(stream, Count());
    for (const auto& list : lists_)
        list->SaveToStream(stream);
}

bool TFrekwencja::LoadFromStream(std::istream& stream) {
    Clear();
    const std::int32_t count = StreamReadInt(stream);
    if (!stream || count < 0) return false;
    // Lists are added as they are read rather than all at once, so that a
    // damaged count cannot make thousands of millions of empty lists.
    for (std::int32_t i = 0; i < count; ++i)
        if (!Add()->LoadFromStream(stream)) return false;
    return true;
}

bool TFrekwencja::LoadFromFile(const std::string& fileName) {
    // Read through FileIO, which takes regular files only: a pipe in the
    // file's place would otherwise wait for a writer for ever.
    std::string content;
    const TFileRead read = ReadWholeFile(fileName, content);
    // Returning before LoadFromStream also avoids its Clear, so the lists in memory survive.
    if (read == TFileRead::Missing) return true;
    if (read != TFileRead::Ok) return false;
    std::istringstream stream(std::move(content));
    return LoadFromStream(stream);
}

bool TFrekwencja::SaveToFile(const std::string& fileName) const {
    std::ostringstream stream;
    SaveToStream(stream);
    // The whole collection is built in memory first; if that fails, no write is tried.
    return stream && WriteFileAtomically(fileName, stream.str());
}

void TFrekwencja::Report(std::vector<std::string>& lines, bool sortFirst) {
    for (int i = 0; i < Count(); ++i) {
        lines.push_back("Frekwencja: " + std::to_string(i + 1));
        lines.emplace_back();
        // Sorting happens in the list itself and outlasts the report.
        lists_[static_cast<std::size_t>(i)]->ToStrings(lines, sortFirst);
        lines.emplace_back();
        lines.emplace_back(37, '=');
    }
}

bool TFrekwencja::SaveReportToFile(const std::string& fileName, bool sortFirst) {
    std::vector<std::string> lines;
    Report(lines, sortFirst);
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return WriteFileAtomically(fileName, text);
}
