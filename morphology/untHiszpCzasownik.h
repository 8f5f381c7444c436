// Spanish verb conjugation.
//
// ConjugateSpanishVerb builds every simple form of a verb (its 56 form rows)
// from the infinitive and its grammar code; SelectSpanishVerbForm then picks
// the form a sentence asks for by tense, person, number, gender and negation,
// with the reflexive pronoun of a reflexive verb before or after it and the
// compound tenses built on the participle. SpanishVerbForm does both at once
// and adds the passive.
//
// Text is Spanish 8-bit (Windows-1252). All rules are literal rule strings of
// this unit; nothing is read from a file.
//
// Threads: each thread has its own tables (the ones it built, kept for the
// same word and code asked again), so the translation worker and the windows
// may conjugate at the same time; a SelectSpanishVerbForm reads the table of
// the same thread's last ConjugateSpanishVerb.
#pragma once

#include <array>
#include <string>
#include <string_view>

// The form rows. Persons 1 and 3 share one row where the forms are alike
// (I13 ...); persons 1-3 are singular, 4-6 plural.
enum TSpanishVerbRow : int {
    svInf,  // infinitive as given, with "se" for a reflexive verb
    svPr1, svPr2, svPr3, svPr4, svPr5, svPr6,   // presente de indicativo
    svI13, svI2, svI4, svI5, svI6,              // pretérito imperfecto
    svPs1, svPs2, svPs3, svPs4, svPs5, svPs6,   // pretérito perfecto simple
    svF1, svF2, svF3, svF4, svF5, svF6,         // futuro simple
    svC13, svC2, svC4, svC5, svC6,              // condicional simple
    svSpr13, svSpr2, svSpr4, svSpr5, svSpr6,    // presente de subjuntivo
    svSi13, svSi2, svSi4, svSi5, svSi6,         // imperfect subjunctive in -ra
    svSib13, svSib2, svSib4, svSib5, svSib6,    // imperfect subjunctive in -se
    svSf13, svSf2, svSf4, svSf5, svSf6,         // future subjunctive
    svIv2, svIv5,                               // imperative, persons 2 and 5
    svGer,                                      // gerund
    svPp1, svPp2, svPp3, svPp4,                 // participle: m sg, f sg, m pl, f pl
    svRowCount
};

// The short name of a row ("inf", "pr1", "i13", "spr13", "pp4" ...).
const char* SpanishVerbRowName(TSpanishVerbRow row);

// Tense and mood codes of the Spanish scheme that the selection knows.
constexpr int EsTensePresent = 1;
constexpr int EsTenseImperfect = 2;
constexpr int EsTensePreterite = 3;
constexpr int EsTenseFuture = 4;
constexpr int EsTenseConditional = 5;
constexpr int EsTensePresentSubjunctive = 6;
constexpr int EsTenseImperfectSubjunctiveRa = 7;
constexpr int EsTenseImperfectSubjunctiveSe = 8;
constexpr int EsTenseFutureSubjunctive = 9;
constexpr int EsTenseImperative = 10;
constexpr int EsTensePerfect = 11;
constexpr int EsTensePerfectSubjunctive = 16;
constexpr int EsTenseGerund = 25;
constexpr int EsTenseCompoundGerund = 26;
constexpr int EsTenseParticiple = 28;
constexpr int EsTenseInfinitive = 30;

// Voice value of the passive.
constexpr int EsVoicePassive = 2;

// The table of the last build on this thread and the values it was built from.
struct TSpanishVerbForms {
    std::array<std::string, svRowCount> Rows;
    std::string VerbWord;    // the inflected word of the entry, "se" kept
    std::string Infinitive;  // the verb word without the reflexive ending
    std::string Code;        // the trimmed grammar code without leading "%"
    std::string VerbPrefix;  // text before the verb word, ending with its blank
    std::string VerbSuffix;  // text after it, beginning with its blank
    std::string Reflexive;   // "se" or empty
    int Conjugation = 0;     // 1 -ar, 2 -er, 3 -ir/-ír
    int Family = 0;          // 101 tener/venir ... 106 ver, 0 none
    int StemClass = 0;

    const std::string& operator[](TSpanishVerbRow row) const { return Rows[row]; }
};

// This thread's table (empty until the first build).
const TSpanishVerbForms& SpanishVerbForms();

// Result codes of ConjugateSpanishVerb.
enum TSpanishConjugateResult : int {
    scrBuilt = 0,
    scrEmptyWord = 1,
    scrEmptyCode = 2,
    scrNotInfinitive = 3,  // the word does not end in -ar, -er, -ir or -ír
};

// Builds this thread's table. A code beginning with "%" inflects the first
// word of a multi-word entry ("echar de menos"), otherwise the last; the rest
// of the entry is kept around every form. On a failure the table stays empty.
TSpanishConjugateResult ConjugateSpanishVerb(std::string_view word, std::string_view code);

// Family: 101 tener and venir with compounds, 102 decir, 103 hacer, 104 poner,
// 105 traer, 106 ver (0 none). Stem class: 1 o>ue (12 for the verbs that are
// also conjugated without the change), 2 o>ue/u, 3 e>ie, 4 e>ie/i, 5 e>i,
// 6 i>ie, 7 four verbs with a third person of their own (0 none).
struct TSpanishVerbClass {
    int Family = 0;
    int StemClass = 0;
};
TSpanishVerbClass SpanishVerbClass(std::string_view infinitive);

// The infinitive with its stem vowel changed as the stem class asks; the
// preterite flag picks the narrow change (o>u, e>i) of classes 2 and 4.
enum class TStemTense { Present, Preterite };
std::string SpanishStemChange(std::string_view infinitive, int stemClass, TStemTense tense);

// The last occurrence of oldText in the stem of text (the infinitive ending,
// or an oldText that ends the text, is passed over) replaced by newText;
// letter case is ignored in the search.
std::string ReplaceLastInStem(std::string_view text, std::string_view oldText, std::string_view newText);

// The written accent that a form needs once a pronoun is attached to it
// ("levanta" > "levánta" for "levántate", "cree" > "crée" for "créete"): on
// the syllable before the last; a form that has an accent already, has one
// syllable only or ends in a consonant other than n and s comes back unchanged.
std::string AddStressForEnclitic(std::string_view form);

// The reflexive pronoun of the last built verb for a person 1-6: proclitic is
// the pronoun and a blank ("me "), enclitic the pronoun alone; both empty for
// a verb that is not reflexive.
struct TSpanishClitics {
    std::string Proclitic;
    std::string Enclitic;
};
TSpanishClitics SpanishReflexivePronoun(int person);

// Negation of a verb form: it changes the imperative.
enum class TVerbNegation { Affirmative, Negated };

// A form of this thread's last built verb: tense code, person 1-6 (else 3),
// number 2 plural (else singular), gender 2 feminine (else masculine). A tense
// that is not generated or an empty row gives word.
std::string SelectSpanishVerbForm(std::string_view word, int tense, int person, int number, int gender,
                                  TVerbNegation negation);

// Builds the table of word and selects the form; voice 2 is the passive ("ser"
// in the tense asked for and the agreeing participle). The result is never
// empty: word comes back when no form can be made.
std::string SpanishVerbForm(std::string_view word, std::string_view code, int tense, int person, int voice,
                            int number, int gender, TVerbNegation negation);
