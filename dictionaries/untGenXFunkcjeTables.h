// Constant tables of the numeric grammar codes, read by untGenXFunkcje only.
#pragma once

#include <cstdint>

// Codes First..Last (inclusive) give Value.
struct TCodeRange {
    std::uint8_t First;
    std::uint8_t Last;
    std::uint32_t Value;
};

struct TCodeRangeTable {
    const TCodeRange* Rows;
    int Count;
};

// Indexed by language 0..7.
extern const TCodeRangeTable GrammarNumberPosTables[8];
extern const TCodeRangeTable GrammarNumberFeatureTables[8];  // values are class sets
extern const TCodeRangeTable GrammarNumberFamilyTables[8];

// Codes 1..99 and 121..150 that are Russian verbs.
bool IsRussianVerbCode(std::uint8_t code);

// Default numeric code of a class per language: -1 marks a class without one.
// Columns: classes 0..12, 22, 23, 24, 25, 27.
constexpr int DefaultNumberColumns = 18;
extern const std::uint8_t DefaultNumberClasses[DefaultNumberColumns];
extern const std::int16_t DefaultNumberTable[8][DefaultNumberColumns];
extern const std::uint8_t DefaultNumberFallback[8];

// Default code text of a class per language (nullptr: none). Rows follow
// DefaultCodeTextClasses.
constexpr int DefaultCodeTextRows = 17;
extern const std::uint8_t DefaultCodeTextClasses[DefaultCodeTextRows];
extern const char* const DefaultCodeTextTable[DefaultCodeTextRows][8];
