// Sub-records and meanings of a parsed main-dictionary entry. A sub-record is
// one "#" part of a line: a grammar code with its meanings. A meaning is one
// translation: word slots (word, code, bracketed texts before and after),
// qualifiers, government items, attributes and flags.
//
// Other parts of the system know some fields under other names: a
// sub-record's "special label" is MarkerCode, a meaning's "restricted" and
// "preferred" marks are Chosen and Preferred, its "perfective/imperfective
// variant" is AngleVariant / AngleVariantB1.
//
// Indexes run from 0. Lists own their items, remember their current item
// (last returned by Get or added) and answer nullptr, an empty text, false or
// nothing for an index out of range. No text makes a parse fail.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/untGenXTypy.h"
#include "dictionaries/untMainLineGrammar.h"
#include "dictionaries/untTransSlownikRekcje.h"
#include "foundation/untLangTypes.h"

class TTransSlownikZnaczenia;

class TTransSlownikZnaczenie {
  public:
    explicit TTransSlownikZnaczenie(TTransSlownikZnaczenia* owner) : Owner(owner) {}
    TTransSlownikZnaczenie(const TTransSlownikZnaczenie&) = delete;
    TTransSlownikZnaczenie& operator=(const TTransSlownikZnaczenie&) = delete;

    void Clear();
    // A copy of every field but the owner.
    void Assign(const TTransSlownikZnaczenie& other);
    // May append a variant meaning made of the angle-bracket comments to the
    // owner list, right after this one when this one is the last.
    void Parse(std::string_view text, bool angleVariant, bool angleVariantB1, const TMainLineGrammar& view);
    std::string ToText() const;

    int WordCount() const { return static_cast<int>(Words.size()); }
    std::string Word(int slot) const;
    std::string WordCode(int slot) const;
    std::string WordPrefix(int slot) const;
    std::string WordSuffix(int slot) const;
    std::string WordWithCode(int slot) const;
    std::string WordCodeBare(int slot) const;
    void SetWord(int slot, std::string_view text);
    void SetWordCode(int slot, std::string_view text);
    int AddWord();
    // slot 0 .. WordCount.
    void InsertWord(int slot, std::string_view word, std::string_view code);
    void DeleteWord(int slot);
    std::string Text() const;
    std::string TextWithCodes() const;
    std::string TextWithBrackets() const;
    // The bracketed notes of the meaning without its words.
    std::string DisplayText() const;

    TTransSlownikZnaczenia* Owner;
    // Five lists of one item per word slot.
    std::vector<std::string> Words;
    std::vector<std::string> Codes;    // "*1" or empty
    std::vector<std::string> Prefixes; // "(...)"
    std::vector<std::string> Suffixes; // "(...)"
    std::vector<std::string> Extras;
    TTransSlownikRekcje Government;
    TCharSet Qualifiers; // subject-area codes; {0} when the meaning names none
    bool Preferred = false;
    bool Chosen = false;
    bool AngleVariant = false;
    bool AngleVariantB1 = false;
    bool EndsGroup = false;
    bool ProductMarked = false;
    bool TripleSlash = false;
    bool SpecialCode = false;
    TTransSlownikSUInfo Info;
    bool OldSpelling = false;
    bool NewSpelling = false;
    bool PairedOld = false;
    bool HasOldTwin = false;
    TAttributeSet Attributes;

  private:
    friend class TTransSlownikZnaczenia;
    friend class TTransSlownikPodrekord;
    // The byte classes of a view that meanings are read with, worked out
    // once for all the meanings of a sub-record.
    struct TViewBytes;
    // Parse, told whether the text holds any of the bytes that only the
    // rarer steps of the parse look for.
    void ParseChecked(std::string_view text, bool angleVariant, bool angleVariantB1, bool hasRareBytes,
                      const TViewBytes& bytes, const TMainLineGrammar& view);
    // The word slots, qualifiers and government items of a prepared text.
    void ParseSlots(std::string_view text, const TViewBytes& bytes, const TMainLineGrammar& view);
};

class TTransSlownikZnaczenia {
  public:
    TTransSlownikZnaczenia() = default;
    TTransSlownikZnaczenia(const TTransSlownikZnaczenia&) = delete;
    TTransSlownikZnaczenia& operator=(const TTransSlownikZnaczenia&) = delete;

    TTransSlownikZnaczenie* Get(int index);
    const TTransSlownikZnaczenie* Get(int index) const;
    TTransSlownikZnaczenie* Current() const { return CurrentItem; }
    int Count() const { return static_cast<int>(Items.size()); }
    // Appends a meaning, parses a non-empty text into it; its index.
    int AddParsed(std::string_view text, bool angleVariant, bool angleVariantB1, bool endsGroup,
                  const TMainLineGrammar& view);
    // Appends an empty meaning that is a copy of other; its index.
    int AddCopy(const TTransSlownikZnaczenie& other);
    bool Delete(int index);
    // The item comes to stand before the item that stood at newIndex, or at
    // the end when newIndex equals Count.
    bool Move(int index, int newIndex);
    // First chosen, else first preferred, else 0; -1 for an empty list; the
    // meaning after it when that is a variant the flags ask to skip to.
    int PreferredIndex(bool skipOnVariant, bool skipOnVariantB1) const;
    void Clear();
    void Assign(const TTransSlownikZnaczenia& other);
    std::string ToText() const;

  private:
    friend class TTransSlownikZnaczenie;
    friend class TTransSlownikPodrekord;
    friend class TTransSlownikSlowo;
    // Moves every meaning of other to the end of this list and leaves other
    // empty: what copying them and clearing other gives, without the copies.
    void TakeAll(TTransSlownikZnaczenia& other);
    int AddParsedChecked(std::string_view text, bool angleVariant, bool angleVariantB1, bool endsGroup,
                         bool hasRareBytes, const TTransSlownikZnaczenie::TViewBytes& bytes,
                         const TMainLineGrammar& view);
    TTransSlownikZnaczenie* NewItem(bool clear);

    std::vector<std::unique_ptr<TTransSlownikZnaczenie>> Items;
    // Items taken out by Clear and Delete, kept for reuse so that parsing
    // line after line into one entry does not allocate every meaning anew.
    std::vector<std::unique_ptr<TTransSlownikZnaczenie>> Spare;
    TTransSlownikZnaczenie* CurrentItem = nullptr;
};

class TTransSlownikPodrekord {
  public:
    TTransSlownikPodrekord() = default;
    TTransSlownikPodrekord(const TTransSlownikPodrekord&) = delete;
    TTransSlownikPodrekord& operator=(const TTransSlownikPodrekord&) = delete;

    void Clear();
    void Assign(const TTransSlownikPodrekord& other);
    void Parse(std::string_view text, std::string_view defaultCode, const TMainLineGrammar& view);
    std::string ToText() const;
    void MergeDuplicateMeanings(const TMainLineGrammar& view);
    // Part-of-speech id of the code (a leading "*" allowed).
    std::uint8_t PosOf(TLanguageId lang) const;

    std::string Code;
    std::string GroupId;    // "÷" + group number
    std::string MarkerCode; // reflexive or aspect marker ("*r", "*t"), English dialect marks
    bool Sich = false;
    bool Reflexive = false;
    bool SpecialCode = false;
    TTransSlownikZnaczenia Meanings;
    TTransSlownikSUInfo Info;
};

class TTransSlownikPodrekordy {
  public:
    TTransSlownikPodrekordy() = default;
    // Hands its sub-records to the thread's pool (see Insert).
    ~TTransSlownikPodrekordy();
    TTransSlownikPodrekordy(const TTransSlownikPodrekordy&) = delete;
    TTransSlownikPodrekordy& operator=(const TTransSlownikPodrekordy&) = delete;

    TTransSlownikPodrekord* Get(int index);
    const TTransSlownikPodrekord* Get(int index) const;
    TTransSlownikPodrekord* Current() const { return CurrentItem; }
    int Count() const { return static_cast<int>(Items.size()); }
    // Appends a sub-record parsed from the text unless text and default code
    // are both empty; its index.
    int Add(std::string_view text, std::string_view defaultCode, const TMainLineGrammar& view);
    // Inserts at the index (appends out of range); its index. The item is
    // a spare one of this list, else one that a list of this thread let go
    // of, with the meanings and buffers it grew, else a new one.
    int Insert(int index, std::string_view text, const TMainLineGrammar& view, std::string_view defaultCode);
    bool Delete(int index);
    bool Move(int index, int newIndex);
    void Clear();
    // A copy of the first mostCopied sub-records of other (all when
    // negative).
    void Assign(const TTransSlownikPodrekordy& other, int mostCopied = -1);
    std::string ToText() const;

  private:
    std::vector<std::unique_ptr<TTransSlownikPodrekord>> Items;
    std::vector<std::unique_ptr<TTransSlownikPodrekord>> Spare; // as for meanings
    TTransSlownikPodrekord* CurrentItem = nullptr;
};
