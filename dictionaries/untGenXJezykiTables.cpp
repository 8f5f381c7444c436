/*
 * Supplies constant word lists and lookup tables for Polish, Spanish, Hungarian and Russian. They
 * come in two shapes: arrays of records, whose lengths the header repeats, and strings whose
 * entries are marked off by angle brackets. The text is UTF-8 and is not converted here, so a
 * reader has to bring it into the 8-bit form of the language before comparing.
 */
#include "dictionaries/untGenXJezykiTables.h"

const TTextPair PlCollectiveNumerals[27] = {
    {"kilku", "kilkoro"},
    {"dwa", "dwoje"},
    {"trzy", "troje"},
    {"cztery", "czworo"},
    {"pięć", "pięcioro"},
    {"sześć", "sześcioro"},
    {"siedem", "siedmioro"},
    {"osiem", "ośmioro"},
    {"dziewięć", "dziewięcioro"},
    {"dziesięć", "dziesięcioro"},
    {"jedenaście", "jedenaścioro"},
    {"dwanaście", "dwanaścioro"},
    {"trzynaście", "trzynaścioro"},
    {"czternaście", "czternaścioro"},
    {"piętnaście", "piętnaścioro"},
    {"szesnaście", "szesnaścioro"},
    {"siedemnaście", "siedemnaścioro"},
    {"osiemnaście", "osiemnaścioro"},
    {"dziewiętnaście", "dziewiętnaścioro"},
    {"dwadzieścia", "dwadzieścioro"},
    {"trzydzieści", "trzydzieścioro"},
    {"czterdzieści", "czterdzieścioro"},
    {"pięćdziesiąt", "pięćdziesięcioro"},
    {"sześćdziesiąt", "sześćdziesięcioro"},
    {"siedemdziesiąt", "siedemdziesięcioro"},
    {"osiemdziesiąt", "osiemdziesięcioro"},
    {"dziewięćdziesiąt", "dziewięćdziesięcioro"},
};

const TTextPair EsAmericanSpellings[4] = {
    {"mejicano", "mexicano"},
    {"mejicana", "mexicana"},
    {"mejicanos", "mexicanos"},
    {"mejicanas", "mexicanas"},
};

const char* const PlNumeralsLikeFive =
    "<parę><paru><kilku><kilka><trochę><bardzo dużo><dużo><mało><za mało><bardzo mało><wiele><niewiele>"
    "<mniej><więcej><najmniej><najwięcej><tyle><zbyt wiele><zbyt dużo><ilu><ile><za dużo><dość><dosyć>"
    "<trochę więcej><jeszcze kilka>";

// Holds the second members of PlCollectiveNumerals except kilkoro, so a numeral added there may
// need an entry here too.
const char* const PlCollectiveNumeralList =
    "<dwoje><troje><czworo><pięcioro><sześcioro><siedmioro><ośmioro><dziewięcioro><dziesięcioro>"
    "<jedenaścioro><dwanaścioro><trzynaścioro><czternaścioro><piętnaścioro><szesnaścioro><siedemnaścioro>"
    "<osiemnaścioro><dziewiętnaścioro><dwadzieścioro><trzydzieścioro><czterdzieścioro><pięćdziesięcioro>"
    "<sześćdziesięcioro><siedemdziesięcioro><osiemdziesięcioro><dziewięćdziesięcioro>";

const char* const PlQuantityNouns = "<duża ilość><pewna ilość><większość><pewna liczba>";

// A suffix is listed in one vowel variant, such as ben without ban, and t and 4 both give case 2.
// Whole suffixes have to be compared: n is also the end of ben and képpen, yet gives 5 and not 12
// or 19. No row gives 15.
const THuRekcjaToCasusRec HuRekcjaToCasus[21] = {
    {"t", 2},     {"4", 2},     {"nek", 3},   {"vel", 4},    {"n", 5},       {"re", 6},    {"ről", 7},
    {"hez", 8},   {"nél", 9},   {"től", 10},  {"be", 11},    {"ben", 12},    {"ből", 13},  {"ig", 14},
    {"ért", 16},  {"vé", 17},   {"képp", 18}, {"képpen", 19}, {"ként", 20},  {"kor", 21},  {"ül", 22},
};

// The values are matched to the members of TRuVowelLists by position; as they are all const char*,
// the compiler does not notice two that are swapped.
const TRuVowelLists RuVowelLists = {
    "<в><с><к><под><над><перед>",
    "<о>",
    "<в>",
    "<с>",
    "<к>",
    "<под>",
    "<мне><мной><мною>",
    "<мне><мной><мною><всём><всех><всё>",
    "<многом><многих><всём><всех><сне>",
    "<мной><мною>",
    "<всему><всем><всей>",
    "<лёд>",
    "<весь>",
};
