/*
 * Holds the constant data behind the grammar code lookups: ranges of one-byte codes with a class
 * id, a class set or a family as their value, and the default codes for each class. The range
 * arrays are private to this unit and are reached through three tables of eight entries, indexed
 * by language id. IsRussianVerbCode adds the Russian verb codes that the class ranges leave out.
 * The two default tables are read together with their class lists, which say which class a column
 * or row belongs to, so list and table must change together.
 */
#include "dictionaries/untGenXFunkcjeTables.h"

#include <initializer_list>

namespace {

// Builds a class set with one bit per class id, so ids must lie in 0 to 31. S({2, 4, 8, 9}) is 4 +
// 16 + 256 + 512 = 788.
constexpr std::uint32_t S(std::initializer_list<int> classes) {
    std::uint32_t r = 0;
    for (int c : classes) r |= std::uint32_t{1} << c;
    return r;
}

// --- Part-of-speech id of a numeric code ---

const TCodeRange PolishPos[] = {
    {1, 99, 1},    {100, 150, 2}, {151, 159, 9}, {165, 165, 9}, {160, 160, 4}, {161, 161, 5},
    {162, 162, 6}, {163, 163, 10}, {164, 164, 7}, {168, 168, 3}, {169, 169, 12}, {170, 170, 27},
};
// Value 15 is given to codes such as 4 or 9 that stand for several classes, which EnglishFeatures
// then lists. Code 1 has no row and becomes a noun by default. Codes shared by classes 4 and 8
// still name one of them here: 105 gives 8 and 106 gives 4.
const TCodeRange EnglishPos[] = {
    {2, 6, 15},     {8, 14, 15},    {16, 17, 15},   {23, 27, 15},   {81, 81, 15},   {95, 97, 15},
    {21, 21, 2},    {28, 29, 2},    {22, 22, 11},   {31, 32, 1},    {35, 35, 1},    {41, 41, 1},
    {51, 53, 1},    {56, 57, 1},    {80, 80, 8},    {104, 105, 8},  {116, 130, 8},  {82, 82, 4},
    {101, 103, 4},  {106, 115, 4},  {86, 86, 7},    {87, 87, 10},   {90, 90, 5},    {91, 91, 6},
    {98, 98, 12},   {250, 252, 12}, {99, 99, 3},    {253, 253, 25},
};
// Noun codes are not listed, as GrammarNumberToPos answers noun for a missing row. The single
// codes 210 and 215 belong to class 8 and interrupt the class 4 ranges, so those ranges must not
// be merged.
const TCodeRange FrenchPos[] = {
    {31, 49, 8},    {210, 210, 8},  {215, 215, 8},  {50, 79, 2},    {80, 205, 1},   {211, 214, 4},
    {216, 235, 4},  {241, 241, 5},  {242, 242, 6},  {243, 243, 10}, {244, 244, 7},  {245, 245, 9},
    {250, 250, 3},  {252, 252, 27}, {255, 255, 12},
};
const TCodeRange GermanPos[] = {
    {50, 80, 2},    {90, 90, 2},    {98, 200, 1},   {201, 209, 9},  {210, 230, 8},  {246, 247, 8},
    {231, 238, 4},  {241, 241, 5},  {242, 242, 6},  {243, 243, 10}, {244, 244, 7},  {250, 250, 3},
    {252, 253, 3},  {251, 251, 27}, {255, 255, 12},
};
// Class 5 has two separate codes, 211 and 221, on either side of other classes.
const TCodeRange ItalianPos[] = {
    {31, 49, 8},    {216, 216, 8},  {50, 79, 2},    {80, 196, 1},   {201, 210, 4},  {211, 211, 5},
    {221, 221, 5},  {212, 212, 6},  {213, 213, 10}, {214, 214, 7},  {215, 215, 9},  {250, 250, 3},
};
// Close to the Italian ranges but not interchangeable: verbs run to 198 instead of 196, and 251,
// 252 and 255 have rows.
const TCodeRange SpanishPos[] = {
    {31, 49, 8},    {216, 216, 8},  {50, 79, 2},    {80, 198, 1},   {201, 210, 4},  {211, 211, 5},
    {221, 221, 5},  {212, 212, 6},  {213, 213, 10}, {214, 214, 7},  {215, 215, 9},  {250, 250, 3},
    {251, 251, 25}, {252, 252, 27}, {255, 255, 12},
};
// The Russian verbs among 1..99 and 121..150 are answered by IsRussianVerbCode.
const TCodeRange RussianPos[] = {
    {100, 120, 2}, {171, 172, 2}, {151, 159, 9},  {160, 160, 4},  {161, 161, 5},
    {162, 162, 6}, {163, 163, 10}, {164, 164, 7}, {168, 168, 3},  {169, 169, 12}, {170, 170, 27},
};
// The noun range 20 to 29 has to be listed, because an unlisted Hungarian code gives 13 and not
// noun; 87 is such a code.
const TCodeRange HungarianPos[] = {
    {20, 29, 0},    {30, 39, 2},    {40, 49, 9},    {50, 59, 4},    {60, 86, 1},    {90, 96, 1},
    {100, 106, 1},  {110, 116, 22}, {119, 126, 22}, {201, 201, 22}, {130, 139, 8},  {140, 149, 24},
    {202, 202, 6},  {203, 203, 7},  {204, 204, 10}, {208, 208, 3},  {209, 209, 23},
};

// --- Class sets of the codes that stand for more than one class ---

const TCodeRange PolishFeatures[] = {
    {100, 150, S({2, 4, 8, 9})},
    {181, 250, S({0, 4, 8})},
};
// Only codes that need a set of their own appear; for others GrammarNumberFeatures sets the bit of
// their single class. Code 96 gives 8 + 32 + 64 = 104 for the classes 3, 5 and 6.
const TCodeRange EnglishFeatures[] = {
    {2, 2, S({0, 2})},         {3, 3, S({0, 11})},        {4, 4, S({0, 1})},       {10, 14, S({0, 1})},
    {17, 17, S({0, 1})},       {5, 5, S({0, 1, 2})},      {6, 6, S({0, 1, 11})},   {8, 8, S({0, 2, 11})},
    {9, 9, S({0, 1, 2, 11})},  {16, 16, S({0})},          {23, 23, S({1, 2})},     {24, 24, S({1, 11})},
    {25, 25, S({2, 11})},      {26, 26, S({1, 2, 11})},   {27, 27, S({2, 3})},     {81, 81, S({4, 8})},
    {105, 106, S({4, 8})},     {109, 110, S({4, 8})},     {113, 113, S({4, 8})},   {115, 115, S({4, 8})},
    {118, 126, S({4, 8})},     {129, 129, S({4, 8})},     {95, 95, S({5, 6})},     {96, 96, S({3, 5, 6})},
};
const TCodeRange GermanFeatures[] = {
    {50, 50, S({2, 3})},
    {60, 60, S({2, 3})},
    {210, 230, S({4, 8, 9})},
    {246, 247, S({4, 8})},
};
// Narrower than the adjective range 50 to 79 in SpanishPos: 51 gives 4 + 256 = 260, while 50 and
// 70 stay adjectives only and give 4.
const TCodeRange SpanishFeatures[] = {
    {51, 69, S({2, 8})},
};
// Codes 181 to 250 have no row in RussianPos, so their class is noun, yet their set also holds 4
// and 8.
const TCodeRange RussianFeatures[] = {
    {100, 120, S({2, 4, 8, 9})},
    {171, 172, S({2, 4, 8, 9})},
    {181, 250, S({0, 4, 8})},
};

// --- Families of numeric codes for the agreement tests ---

const TCodeRange PolishFamily[] = {
    {53, 69, 1}, {70, 86, 2}, {91, 99, 3}, {121, 133, 1}, {134, 150, 2},
};
// 11 and 12 share family 2 with 51 and 53, the codes ConvertGrammarNumber turns them into for a
// verb, so the family survives the conversion.
const TCodeRange EnglishFamily[] = {
    {11, 12, 2}, {51, 51, 2}, {53, 53, 2}, {41, 41, 6},
};
const TCodeRange FrenchFamily[] = {
    {190, 199, 2}, {200, 204, 1},
};
const TCodeRange ItalianFamily[] = {
    {181, 182, 1}, {191, 194, 2}, {195, 196, 1},
};
// Code 181 is in family 2 here but in family 1 in Italian, so the two tables cannot be shared.
const TCodeRange SpanishFamily[] = {
    {181, 182, 2}, {191, 198, 2},
};
const TCodeRange RussianFamily[] = {
    {53, 69, 1}, {70, 74, 2}, {91, 99, 3}, {121, 133, 1},
};

// N is deduced from the array, so adding a row needs no count to be updated. Only a pointer is
// stored, which stays valid because the arrays have static storage.
template <int N>
constexpr TCodeRangeTable T(const TCodeRange (&rows)[N]) {
    return {rows, N};
}
// Stands for a language without rows. The Count of 0 ends the lookup before the null pointer is
// read, and the caller's fallback value is returned.
constexpr TCodeRangeTable None{nullptr, 0};

}  // namespace

// The entries must follow the language ids: Polish, English, French, German, Italian, Spanish,
// Russian, Hungarian. There is no bounds check here, so callers must rule out ids above 7.
const TCodeRangeTable GrammarNumberPosTables[8] = {
    T(PolishPos), T(EnglishPos), T(FrenchPos), T(GermanPos),
    T(ItalianPos), T(SpanishPos), T(RussianPos), T(HungarianPos),
};
const TCodeRangeTable GrammarNumberFeatureTables[8] = {
    T(PolishFeatures), T(EnglishFeatures), None, T(GermanFeatures),
    None, T(SpanishFeatures), T(RussianFeatures), None,
};
const TCodeRangeTable GrammarNumberFamilyTables[8] = {
    T(PolishFamily), T(EnglishFamily), T(FrenchFamily), None,
    T(ItalianFamily), T(SpanishFamily), T(RussianFamily), None,
};

// Called after RussianPos has no row for the code. The gaps 8 to 10, 13, 19, 34, 37 and 87 are not
// verbs and end up as nouns.
bool IsRussianVerbCode(std::uint8_t c) {
    // Only First and Last are read; the third value merely completes the row.
    static const TCodeRange verbs[] = {
        {1, 7, 1}, {11, 12, 1}, {14, 18, 1}, {20, 33, 1}, {35, 36, 1},
        {38, 86, 1}, {88, 99, 1}, {121, 150, 1},
    };
    for (const auto& r : verbs)
        if (c >= r.First && c <= r.Last) return true;
    return false;
}

// Gives the class of each column of DefaultNumberTable, in the same order. Classes without a
// column, such as 13 or 26, get 0 or the language's fallback.
const std::uint8_t DefaultNumberClasses[DefaultNumberColumns] = {0, 1, 2,  3,  4,  5,  6,  7,  8,
                                                                9, 10, 11, 12, 22, 23, 24, 25, 27};

// clang-format off
const std::int16_t DefaultNumberTable[8][DefaultNumberColumns] = {
    //   0    1    2    3    4    5    6    7    8    9   10   11   12   22   23   24   25   27
    {  182,   1, 109, 168, 160, 161, 162, 164, 109, 165, 163,  -1, 169,  -1,  -1,  -1,  -1, 170},  // Polish
    {    1,  31,  21,  99,  82,  90,  91,  86,  80,  80,  86,  22,  98,  -1,  -1,  -1,  -1,  -1},  // English
    {   12,  80,  51, 250, 211, 241, 242, 244,  31, 245, 243,  -1, 255,  -1,  -1,  -1,  -1,  -1},  // French
    {   12, 100,  51, 250, 231, 241, 242, 244, 230, 201, 243,  -1, 255,  -1,  -1,  -1,  -1, 251},  // German
    {   12,  80,  51, 250, 210, 211, 212, 214,  31, 215, 213,  -1, 255,  -1,  -1,  -1, 251, 252},  // Italian
    {   12,  80,  51, 250, 210, 211, 212, 214,  31, 215, 213,  -1, 255,  -1,  -1,  -1, 251, 252},  // Spanish
    {  182,   1, 101, 168, 160, 161, 162, 164, 101, 151, 163,  -1, 169,  -1,  -1,  -1,  -1, 170},  // Russian
    {   20,  60,  30, 208,  50,  -1, 202, 203, 130,  40, 204,  -1,  -1, 110, 209, 140,  -1,  -1},  // Hungarian
};
// clang-format on
const std::uint8_t DefaultNumberFallback[8] = {255, 1, 1, 1, 1, 1, 255, 20};

// Gives the class of each row of DefaultCodeTextTable, which has classes as rows and languages as
// columns, the reverse of DefaultNumberTable. Class 23 has no row and so yields an empty text. A
// text need not lead back to its class: Polish class 11 gets "5", which PolishCodePos reads as an
// adjective.
const std::uint8_t DefaultCodeTextClasses[DefaultCodeTextRows] = {0, 1,  2,  3,  4,  5,  6,  7,  8,
                                                                  9, 10, 11, 12, 22, 24, 25, 27};

// clang-format off
const char* const DefaultCodeTextTable[DefaultCodeTextRows][8] = {
    //  Polish   English  French   German   Italian  Spanish  Russian  Hungarian
    {   "1",     "1",     "1",     "1",     "3",     "3",     "1",     "1"     },  // 0
    {   "8",     "8",     "4",     "4",     "8",     "8",     "5",     "4"     },  // 1
    {   "5",     "4",     "7",     "7",     "4",     "4",     "7",     "7"     },  // 2
    {   "6",     "5",     "8",     "69",    "9",     "9",     "8",     "8"     },  // 3
    {   "51",    "50",    "94",    "60",    "90",    "90",    "90",    "90"    },  // 4
    {   "75",    "51",    "91",    "61",    "91",    "91",    "91",    "91"    },  // 5
    {   "76",    "52",    "92",    "62",    "92",    "92",    "92",    "92"    },  // 6
    {   "77",    "53",    "96",    "64",    "94",    "94",    "94",    "93"    },  // 7
    {   "52",    "56",    "95",    "60",    "96",    "96",    "96",    "96"    },  // 8
    {   "53",    "55",    "93",    "65",    "95",    "95",    "95",    "95"    },  // 9
    {   "78",    "54",    "97",    "63",    "93",    "93",    "93",    "94"    },  // 10
    {   "5",     "41",    "7",     nullptr, nullptr, nullptr, "7",     nullptr },  // 11
    {   "79",    "591",   nullptr, "99",    "99",    "99",    "99",    "99"    },  // 12
    {   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "91"    },  // 22
    {   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "957"   },  // 24
    {   nullptr, nullptr, nullptr, nullptr, nullptr, "996",   nullptr, nullptr },  // 25
    {   "795",   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr },  // 27
};
// clang-format on
