// Word-frequency lists of developer builds: how often each word occurred in
// translated text, kept from one run to the next in a binary file.
//
// The file (integers 32-bit signed little-endian, no header):
//   N                     number of lists
//   per list: L, text     the words in list order, each followed by CR LF,
//                         as a stream string (L bytes)
//             W counts    one per line of the text
// W is not stored: a reader splits the text into lines (at CR, LF or CR LF).
// A list without words is L = 0 and nothing more.
//
// Indexes are 0-based; reports number the lists from 1.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/untLists.h"

// One word-count list: the words in collation order (alphabet 0, which
// compares bytes, so "Ala" and "ala" are two words) with a count each.
class TFrekwencjaListaNowa {
  public:
    TFrekwencjaListaNowa();
    TFrekwencjaListaNowa(const TFrekwencjaListaNowa&) = delete;
    TFrekwencjaListaNowa& operator=(const TFrekwencjaListaNowa&) = delete;
    ~TFrekwencjaListaNowa();

    int Count() const { return words_.Count() + static_cast<int>(pending_.size()); }
    // "" and 0 for an index out of range.
    std::string Words(int index) const;
    std::int32_t Counts(int index) const;

    // Counts one occurrence; a word the collation finds equal to a counted one
    // is counted under the spelling counted first. Relies on the collation
    // order, so it must not follow SortByCount. New words wait in a side map
    // and join the list at the next access by index (so counting n distinct
    // words takes n log n, not n squared); even the const members may do
    // that, so one list is never used from two threads at once.
    void AddWord(std::string_view word);
    // Removes the word and its count; false for an index out of range.
    bool Delete(int index);
    void Clear();
    // Orders words and counts by count, highest first; words of equal counts
    // come in no particular order.
    void SortByCount();
    // Appends one line "word - count" per word, in list order, after
    // SortByCount when sortFirst.
    void ToStrings(std::vector<std::string>& lines, bool sortFirst);

    // This list's part of the file at the stream's current position.
    void SaveToStream(std::ostream& stream) const;
    // Clears, then reads this list's part. False on a short or failed read;
    // the words whose counts were read stay loaded.
    bool LoadFromStream(std::istream& stream);

  private:
    struct TCollationLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    // Merges the pending words into words_ and counts_.
    void JoinPending() const;

    mutable TSortedStringList words_;
    mutable std::vector<std::int32_t> counts_; // counts_[i] belongs to words_ string i
    // Words not yet in words_, none equal to one there.
    mutable std::map<std::string, std::int32_t, TCollationLess> pending_;
};

// A numbered collection of word-count lists, stored in one file.
class TFrekwencja {
  public:
    TFrekwencja();
    TFrekwencja(const TFrekwencja&) = delete;
    TFrekwencja& operator=(const TFrekwencja&) = delete;
    ~TFrekwencja();

    int Count() const { return static_cast<int>(lists_.size()); }
    // nullptr for an index out of range.
    TFrekwencjaListaNowa* Lists(int index) const;

    // Appends an empty list and gives it.
    TFrekwencjaListaNowa* Add();
    // Frees and removes the list; nothing for an index out of range.
    void Delete(int index);
    void Clear();
    // Deletes lists from the end, or appends empty ones, until there are
    // `count` (a negative count counts as 0).
    void SetCount(int count);
    void SortAll();

    void SaveToStream(std::ostream& stream) const;
    // Clears, then reads the whole collection. False on bad or short data;
    // the lists read so far stay loaded.
    bool LoadFromStream(std::istream& stream);
    // A missing file is success and changes nothing; an unreadable, short or
    // bad file gives false and leaves what was loaded so far.
    bool LoadFromFile(const std::string& fileName);
    // Written whole to a temporary file beside it and renamed over it; false
    // (the old file left as it was) when that fails.
    bool SaveToFile(const std::string& fileName) const;

    // Per list: "Frekwencja: " and its number from 1, an empty line, the
    // list's lines (ToStrings), an empty line, 37 "=".
    void Report(std::vector<std::string>& lines, bool sortFirst);
    // The report as a text file, each line ended by CR LF, written as
    // SaveToFile writes.
    bool SaveReportToFile(const std::string& fileName, bool sortFirst);

  private:
    std::vector<std::unique_ptr<TFrekwencjaListaNowa>> lists_;
};
