// Word lists and tables of untGenXJezyki (UTF-8; turned into the 8-bit form
// of their language when first read).
#pragma once

struct TTextPair {
    const char* From;
    const char* To;
};

// Polish cardinal numerals and their collectives.
extern const TTextPair PlCollectiveNumerals[27];
// Spanish spellings and their Latin-American forms.
extern const TTextPair EsAmericanSpellings[4];

// Polish numeral words of the agreement classes 1 and 2.
extern const char* const PlNumeralsLikeFive;
extern const char* const PlCollectiveNumeralList;
extern const char* const PlQuantityNouns;

struct THuRekcjaToCasusRec {
    const char* Suffix;
    int Case;
};
extern const THuRekcjaToCasusRec HuRekcjaToCasus[21];

// The Russian prepositions that take a vowel, and the words before which they
// take it.
struct TRuVowelLists {
    const char* P1;  // six prepositions that take "o" before the words of W1
    const char* A;   // "о": "об" before a vowel, "обо" before the words of W2
    const char* B;   // "в"
    const char* C;   // "с"
    const char* D;   // "к"
    const char* E;   // "под"
    const char* W1;
    const char* W2;
    const char* W3;
    const char* W4;
    const char* W5;
    const char* B1;
    const char* B2;
};
extern const TRuVowelLists RuVowelLists;

// The French words with an aspirated h: lemmas and all their forms, sorted.
extern const char* const FrHAspireLemmas;
extern const char* const FrHAspireForms;
