// Collocations of a language pair: multi-word patterns around a key word,
// each with its translation. A line is the key word, "_", blank-separated
// elements (words, argument slots "$1", categories "name$", markers), a
// word-class abbreviation ("v."), grammar conditions ("{neg}"), "=", the
// translation and an optional note from its first "{".
//
// As shipped, one line may hold alternatives (";" between whole
// alternatives, "," between words of one position, "|" for a "," that is not
// one) and categories in its pattern. Once per load of the file the lines are
// rewritten (BuildIndex, then ExpandCategories), so that every line is one
// pattern whose categories are spelled out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/untTransSlownikKategorii.h"
#include "dictionaries/untTransSlowniki.h"
#include "foundation/untLists.h"

// One collocation.
class TKolokacja {
  public:
    // Never fails on the shape of the line.
    void Parse(std::string_view line, const TTransSlownik& view);
    void AssignFrom(const TKolokacja& other) { *this = other; }

    std::string Key;
    std::string WordClass;             // the abbreviation ("v."), empty when none
    std::vector<std::string> Elements; // "W:" + word, "$2 word", "DC", "out of", ...
    std::string Translation;
    std::string Note;       // from the first "{" of the translation on
    std::string Conditions; // each "<" + condition + ">", in order
};

class TKolokacje : public TOwnedList<TKolokacja> {};

// A line split at its first ";"-alternative or "sb"/"sth"/"time$" alternative
// is written as one pattern per line; these are the steps, open for tests.
// The alternatives of one position that share their first or last words
// have them moved out of the alternatives ("look after sb,look after sth"
// becomes "look after sb,sth"); every "|" then becomes ",".
std::string KolokacjaFactorAlternatives(std::string_view line);
// Splits the first of "sb", "sth", "time$" that stands among alternatives:
// the line keeps the word alone, second gets the rest of the alternatives.
// False (second empty) when none does.
bool KolokacjaSplitPlaceholder(std::string& line, std::string& second);

class TTransSlownikKolokacji : public TTransSlownik {
  public:
    // Key separator "_", alternative separator ";", key kind 4.
    TTransSlownikKolokacji(TDictionaryType dictType, TLanguageId lang1, TLanguageId lang2);

    // Parses the entry into the scratch collocation; out of range it stays.
    TKolokacja& RecordAt(int index);
    // Every collocation of the key word found, in file order, into Found.
    bool FindAll(TZnajdzOpcje& options);
    // FindAll for the word alone; index is the first line of the key.
    bool FindWord(std::string_view word, int& index);
    // The load-time rewrites (see the top of this file); each runs once per
    // load of the file and changes all lines in one step under the file's
    // change lock. ExpandCategories expects the categories expanded.
    void BuildIndex();
    void ExpandCategories(TTransSlownikKategorii& categories);

    TKolokacja Scratch;
    TKolokacje Found;

  private:
    // Rewrites every line (decoded) by the function, which appends the lines
    // that replace it; the file changes only when some line did.
    template <class Rewrite> void RewriteLines(unsigned kind, Rewrite rewrite);
};
