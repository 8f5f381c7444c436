// Meanings and inflected forms as the windows show them: the words of a
// dictionary meaning put into the form of a source word, a number written
// with its measure unit inflected for it, and the translation of an inflected
// form found in the index of inflected forms with the labels of its person,
// tense, gender and number.
//
// Texts are 8-bit, in the internal form of their language. The Polish and
// Spanish generators keep per-thread working state, so any thread may call
// these; an entry given to TranslateInflectedForm is changed in place, and
// callers pass their own copy.
#pragma once

#include <bitset>
#include <string>

#include "dictionaries/untGenXTypy.h"
#include "dictionaries/untSlowniki.h"
#include "dictionaries/untTransSlownikOdwolan.h"
#include "dictionaries/untTransSlownikSlowo.h"
#include "dictionaries/untTransSlowniki.h"
#include "foundation/untLangTypes.h"
#include "morphology/untFormBlock.h"

// Each item ("word *code") in the form of the block, joined by blanks, with
// no blank at either end. Polish items go whole to the Polish generator with
// Case, Number, Gender, VerbGender, Number2, TenseMood, Person and Voice;
// Spanish word and code to the Spanish one with Gender, Number, Person,
// TenseMood (its tense), Voice, VerbGender and Number2 (Spanish has no case).
// Any other language gives the empty text.
std::string InflectMeaningItems(const TCustomSlownikZnaczenieSTL& items, const TFormBlock& block,
                                TLanguageId lang);
// The words of the meaning with their codes through InflectMeaningItems;
// lang is the language of the meaning.
std::string InflectMeaningEntry(const TTransSlownikZnaczenie& meaning, const TFormBlock& block, TLanguageId lang);

// The value with two decimals and grouped thousands, at most nine
// significant digits, then a blank and the measure unit (1..29) inflected by
// the block in lang (Polish: the only language whose unit words carry
// codes). The separators are those of the interface language uiLang, never
// the process locale: "1,234.50" for English, "1.234,50" for every other
// language, as the unit converter reads numbers. Without a unit word the
// number stands alone.
std::string NumberWithUnitForm(int unitCode, const TFormBlock& block, TLanguageId lang, double value,
                               TLanguageId uiLang);

// What the dictionary window shows beside a translated inflected form.
struct TInflectedFormLabels {
    std::string PersonsSingular; // "1, 3": the persons of the form in the singular
    std::string PersonsPlural;   // the plural persons, counted 1 to 3 ("1" for the first plural)
    std::string TenseName;       // in the Polish genitive ("czasu teraźniejszego")
    std::string GenderNumber;    // "f sing", "plur", "m sing/plur"; empty without gender or number
};

// The labels of a decoded form: persons is the set of persons 1..6 (the
// person alone when the set is empty); the gender letter is left out for a
// noun (class 0).
TInflectedFormLabels InflectedFormLabels(TLanguageId sourceLang, int tense, int person, std::bitset<256> persons,
                                         int gender, int number, TWordClassId formClass);

// Translates an inflected form of the index (its text and code) of a Spanish
// or Polish source: entry is the dictionary entry of its base form, fitted
// first to the derived form that options describe. The meaning preferred for
// the form's tense, of the first sub-record whose class the form allows, is
// generated in Polish in the form's case, number, gender, person and tense.
// A Spanish form needs a tense (a noun form answers false); a Polish form
// needs derivation 23 or 31 in options.RuleFlags and takes its case from the
// first case of its code's pattern and its number from that case's group.
// False when the code does not decode, nothing fits or the meanings are not
// Polish; translation is then empty when the entry was searched and as given
// otherwise, and labels stay as they were.
bool TranslateInflectedForm(TLanguageId sourceLang, TLanguageId meaningLang, const TOdwolanie& form,
                            TTransSlownikSlowo& entry, TZnajdzOpcje options, std::string& translation,
                            TInflectedFormLabels& labels);
// The case form of a noun or adjective that TranslateInflectedForm leaves
// out (a Spanish form without a tense, a Polish form of a case pattern
// found without derivation marks), for the dictionary window's form line:
// the meaning of the first sub-record whose class the form allows, put in
// the form's number (a Polish translation in the nominative), in Polish or
// Spanish. labels.GenderNumber takes the number label (after the gender
// letter for a Spanish adjective); caseNo the Polish case of the form's
// pattern, 1..7, or 0 for a Spanish form. False for verb forms, codes that
// do not decode, and when nothing fits.
bool TranslateCaseForm(TLanguageId sourceLang, TLanguageId meaningLang, const TOdwolanie& form,
                       TTransSlownikSlowo& entry, const TZnajdzOpcje& options, std::string& translation,
                       TInflectedFormLabels& labels, int& caseNo);

// A Polish verb or adjective form of the forms index, whose code names the
// paradigm slot it fills (the person and tense of a verb form, the case,
// number and gender of an adjective form), for the dictionary window's form
// line: the meaning of the first sub-record of the form's class put in that
// form where the generator of the meaning language can (else as it stands),
// with the labels of the form; caseNo the case of an adjective form, 0 for a
// verb form. False for any other code and when no sub-record has a meaning.
bool TranslatePolishSlotForm(TLanguageId meaningLang, const TOdwolanie& form, TTransSlownikSlowo& entry,
                             const TZnajdzOpcje& options, std::string& translation,
                             TInflectedFormLabels& labels, int& caseNo);
// The translation alone; empty when TranslateInflectedForm answers false.
std::string TranslateInflectedFormText(TLanguageId sourceLang, TLanguageId meaningLang, const TOdwolanie& form,
                                       TZnajdzOpcje options, TTransSlownikSlowo& entry);
