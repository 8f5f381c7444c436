// Conversion of tense, gender, verb and case values between the numbering
// schemes of two languages, and the names of the tense and mood codes.
//
// The translation core knows the grammatical values of a source word in the
// source language's own numbering; before the form generators are called
// every value is converted into the target's scheme. Pure functions.
#pragma once

#include <string>

#include "foundation/untLangTypes.h"

// Tense code of the target language; 0 when the pair has no table. The first
// tense is used when above 0, else the second; an English source reads only
// the second, with the variant (0..4) and the form flags (bits 2, 4, 8). The
// perfective flag is read for a Polish source only.
int ConvertTenseCode(TLanguageId source, TLanguageId target, int tense, int secondTense, int variant,
                     int formFlags, bool perfective);

// Name of a tense or mood code in the language's own terms, or empty.
std::string TenseName(TLanguageId lang, int tense);
// The Polish genitive phrase for a tense code, or empty.
std::string TenseNameGenitive(TLanguageId lang, int tense);

// A verb value in the target language's scheme; 0 when none.
int MapFormValue(TLanguageId source, TLanguageId target, int value);

// Gender code of the target language, -1 when the code has no counterpart.
int ConvertGenderCode(TLanguageId source, TLanguageId target, int gender);

// The case value of a word from English to Hungarian; other pairs unchanged.
int ConvertCategoryEnHu(TLanguageId source, TLanguageId target, int value);
