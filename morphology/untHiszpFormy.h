// Spanish single forms: the one form of a dictionary word that a sentence
// needs, from the word and its grammar code. Nouns take number, adjectives and
// determiners number and gender, verbs go to the conjugation
// (untHiszpCzasownik); a few pronouns and numerals and the articles are here
// too.
//
// Text is Spanish 8-bit (Windows-1252). A grammar code is a short digit text:
// nouns "0" to "3" ("1" masculine, "2" feminine, "3", "12" and "21" both;
// "01" and "02" a word that is itself plural), adjectives and determiners "4"
// or "96" ("48" invariable), verbs "6" to "8". The digits "88" are ignored.
// Leading markers: "%" inflects the first word of a multi-word entry instead
// of the last; for nouns ">" does so too and makes the words after the noun
// agree with it in the plural, "<" makes the words before it agree.
//
// No operation fails: whatever has no form comes back as the word given.
// The working tables are per thread, like the verb table.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "morphology/untHiszpCzasownik.h"

// The values a Spanish form is asked for with.
struct TSpanishForm {
    int Gender = 1;   // 1 masculine, 2 feminine
    int Number = 1;   // 2 plural, else singular
    int Person = 3;   // 1..6
    int Tense = 0;    // a Spanish tense code (EsTense...)
    int Voice = 0;    // EsVoicePassive for the passive
    int VerbGender = 1;  // gender and number of a verb's participle
    int VerbNumber = 1;
    TVerbNegation Negation = TVerbNegation::Affirmative;
    bool PronounFlag = false;
};

// The form of word with grammar code code. The code is cut before its first
// byte 0x86 and then before its first byte 0x87, and a leading "*" goes; its
// part of speech picks the rule. Never empty: word when no rule gives a form.
std::string GenerateSpanishForm(std::string_view word, std::string_view code, const TSpanishForm& form);

// definiteness 1 "el" "la" "los" "las", 2 "un" "una"; empty for other values,
// a gender other than 1 and 2, and the indefinite plural.
std::string SpanishArticle(int definiteness, int number, int gender);

// Result codes of InflectSpanishNoun and InflectSpanishAdjective.
enum TSpanishInflectResult : int {
    sirDone = 0,
    sirEmptyWord = 1,
    sirEmptyCode = 2,
    sirOtherClass = 3,  // the code is not one of the part of speech
};

// The noun table: masculine, feminine and common (both genders), singular
// and plural; only the cells of the noun's gender class are filled.
enum TSpanishNounCell : int {
    sncMascSingular, sncMascPlural, sncFemSingular, sncFemPlural, sncCommonSingular, sncCommonPlural,
    sncCellCount
};
struct TSpanishNounForms {
    std::array<std::string, sncCellCount> Forms;
    std::string Lemma;  // the inflected word of the entry
    std::string Code;   // without "88" and leading markers
    int GenderClass = 0;  // 0 common, 1 masculine, 2 feminine
    std::string Prefix; // words before the inflected one, ending with a blank
    std::string Suffix; // words after it, beginning with a blank
};
const TSpanishNounForms& SpanishNounForms();

enum TSpanishAdjectiveCell : int { sacMascSingular, sacMascPlural, sacFemSingular, sacFemPlural, sacCellCount };
struct TSpanishAdjectiveForms {
    std::array<std::string, sacCellCount> Forms;
    std::string Lemma;
    std::string Code;
    std::string Prefix;
    std::string Suffix;
};
const TSpanishAdjectiveForms& SpanishAdjectiveForms();

// Fill this thread's tables.
TSpanishInflectResult InflectSpanishNoun(std::string_view word, std::string_view code);
TSpanishInflectResult InflectSpanishAdjective(std::string_view word, std::string_view code);

// number 2 plural; gender 2 feminine, else masculine.
std::string SpanishNounForm(std::string_view word, std::string_view code, int number);
std::string SpanishAdjectiveForm(std::string_view word, std::string_view code, int number, int gender);
std::string SpanishPronounForm(std::string_view word, bool pronounFlag);
std::string SpanishNumeralForm(std::string_view word, int gender);
