// Constant tables of untGenXNazwy. Texts are UTF-8 and are turned into the
// 8-bit form of their language when first read.
#pragma once

#include <cstdint>

// Names and abbreviations of the word classes: rows for the classes 0..11,
// 22, 23, 24; columns Polish, English, French, German, Italian, Spanish,
// Hungarian (Russian reads the Polish column). nullptr: none.
constexpr int PosNameRows = 15;
extern const std::uint8_t PosNameClasses[PosNameRows];
extern const char* const PosNameTable[PosNameRows][7];
extern const char* const PosAbbreviationTable[PosNameRows][7];

// The seventy case patterns of the codes 181..250.
constexpr int PatternNumberFirst = 181;
constexpr int PatternNumberCount = 70;
extern const char* const PatternNumberTable[PatternNumberCount];

// Polish codes whose pattern depends on the gender: columns gender 0..4 and
// the union (255); nullptr: no pattern.
struct TPlGenderPatternRow {
    std::uint8_t Codes[4];  // unused places are 0
    const char* Patterns[6];
};
extern const TPlGenderPatternRow PlGenderPatterns[];
extern const int PlGenderPatternCount;

struct TFixedPattern {
    std::uint8_t Code;
    const char* Pattern;
};
extern const TFixedPattern PlFixedPatterns[];
extern const int PlFixedPatternCount;
extern const TFixedPattern RuFixedPatterns[];
extern const int RuFixedPatternCount;
extern const TFixedPattern DeFixedPatterns[];
extern const int DeFixedPatternCount;

// Measure units 1..29: Polish lemma with grammar codes, English word.
extern const char* const MeasureUnitWords[29][2];

// Word lists by language 0..6 (UTF-8).
extern const char* const PrepositionLists[7];
extern const char* const AgentPrepositionLists[7];
extern const char* const NegationParticleLists[7];

extern const char* const PlConditionalParticles[6];
extern const char* const PlPersonEndings[6];
extern const char* const EsPersonalPronouns[11][4];
