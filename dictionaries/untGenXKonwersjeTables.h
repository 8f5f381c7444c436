// Tense conversion tables and tense names, read by untGenXKonwersje only.
#pragma once

#include <cstdint>

#include "foundation/untLangTypes.h"

// Source tense From gives To, or ToPerfective when the perfective flag is set.
struct TTenseRow {
    std::uint8_t From;
    std::uint8_t To;
    std::uint8_t ToPerfective;
};

struct TTensePair {
    TLanguageId Source;
    TLanguageId Target;
    int Default;
    const TTenseRow* Rows;
    int Count;
};

extern const TTensePair TensePairs[];
extern const int TensePairCount;

// English source: per tense and target (Polish, German, Hungarian base
// value), the value for variants 0-2 and for variants 3-4.
struct TEnglishTenseRow {
    std::uint8_t Tense;
    std::uint8_t Low[3];
    std::uint8_t High[3];
};
extern const TEnglishTenseRow EnglishTenseRows[];
extern const int EnglishTenseRowCount;

struct TTenseName {
    std::uint8_t Code;
    const char* Name;      // UTF-8
    const char* Genitive;  // UTF-8; Polish and Russian only
};
struct TTenseNameTable {
    const TTenseName* Rows;
    int Count;
};
// Indexed by language 0..7; English and Hungarian have none.
extern const TTenseNameTable TenseNameTables[8];
