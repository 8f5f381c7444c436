// Three small parts of a parsed main-dictionary entry: the government items
// of a meaning (preposition and case of each side), the phrases of an entry,
// and the user-entry information that user dictionaries keep per sub-record
// and per meaning.
//
// The lists own their items, remember their current item (the one last
// returned by Get or added) and answer nullptr for an index out of range.
// None of the parses fails on the shape of its text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/untMainLineGrammar.h"

// One government item, as written after the government marker: "2",
// "de2:z2", "zestrony2".
class TTransSlownikRekcja {
  public:
    // The case texts as numbers; -1 when empty or not a number.
    int SourceCase() const;
    int TargetCase() const;

    std::string SourcePreposition; // for Hungarian a suffix; empty when none
    std::string TargetPreposition; // multi-word Polish prepositions spelled out
    std::string SourceCaseText;
    std::string TargetCaseText;
    bool EndingJ = false; // German: the target side carried the ending "j"
    bool EndingE = false; // German: the target side carried the ending "e"
};

class TTransSlownikRekcje {
  public:
    // Appends an item parsed from the text (without the marker); its index.
    int AddParsed(std::string_view text, const TMainLineGrammar& view);
    TTransSlownikRekcja* Get(int index);
    TTransSlownikRekcja* Current() const { return CurrentItem; }
    int Count() const { return static_cast<int>(Items.size()); }
    bool Delete(int index);
    void Clear();
    void Assign(const TTransSlownikRekcje& other);

  private:
    std::vector<std::unique_ptr<TTransSlownikRekcja>> Items;
    // Items taken out by Clear, kept for reuse by the next parse.
    std::vector<std::unique_ptr<TTransSlownikRekcja>> Spare;
    TTransSlownikRekcja* CurrentItem = nullptr;
};

// One phrase of an entry: "×" key "_" code blank translation.
class TTransSlownikZwrot {
  public:
    std::string Key;
    std::string Code;
    std::string Translation;
    // A comma item of the translation marked " " + 0x89, taken out of it:
    // the first item with its comma, or a later one with the comma before it.
    std::string MarkedFirst;
    std::string MarkedLater;
};

class TTransSlownikZwroty {
  public:
    // Appends a phrase parsed from a run that may begin with the phrase
    // separator; its index.
    int AddParsed(std::string_view text, const TMainLineGrammar& view);
    TTransSlownikZwrot* Get(int index);
    TTransSlownikZwrot* Current() const { return CurrentItem; }
    int Count() const { return static_cast<int>(Items.size()); }
    bool Delete(int index);
    void Clear();
    void Assign(const TTransSlownikZwroty& other);

  private:
    std::vector<std::unique_ptr<TTransSlownikZwrot>> Items;
    TTransSlownikZwrot* CurrentItem = nullptr;
};

// User-entry information, text form "cm:%d kwal:%s formy:%s kwalodm:%s".
class TTransSlownikSUInfo {
  public:
    void Clear() {
        PartOfSpeech = 13;
        Qualifier.clear();
        Forms = false;
        InflectionQualifier.clear();
    }
    void CopyFrom(const TTransSlownikSUInfo& other) { *this = other; }
    // Clear, then the known items of the text; unknown keys, items without
    // ":" and values that cannot be read keep their defaults ("formy" then
    // reads as false).
    void Parse(std::string_view text);
    std::string ToText() const;

    std::uint8_t PartOfSpeech = 13;  // "cm"; 13 unknown
    std::string Qualifier;           // "kwal"
    bool Forms = false;              // "formy": take the forms from the forms dictionary
    std::string InflectionQualifier; // "kwalodm": code of the meaning's first word without "*"
};

// "0" and the other texts of false, "-1" and the other texts of true; false
// for anything else.
bool ReadBooleanText(std::string_view text);
// True for the languages whose dictionary texts may be held in the internal
// 8-bit form and converted when read (French, Italian, Swedish, Portuguese,
// Turkish).
bool ConvertsFromInternalForm(TLanguageId lang);
