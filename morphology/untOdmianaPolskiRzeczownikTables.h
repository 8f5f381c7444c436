// Word lists and rule texts of the Polish noun module, written in UTF-8 and
// turned into the 8-bit Polish form once, on first use.
#pragma once

#include <string>

#include "foundation/untLiteral.h"

// The 8-bit Polish form of a UTF-8 literal, converted once per use site.
#define PL_TEXT(utf8)                                                                                                \
    ([]() -> const std::string& {                                                                                    \
        static const std::string text = Lit(utf8, LangPolish);                                                       \
        return text;                                                                                                 \
    }())

// Exception lists of the masculine oblique stem, each an angle-bracket list
// ("<word><word>"). What makes a word belong is said at each definition.
extern const char* const NounErFleetingList;
extern const char* const NounEcKeepList;
extern const char* const NounEcAccentKeepList;
extern const char* const NounEkKeepList;
extern const char* const NounKielKeepList;
extern const char* const NounBelKeepList;
extern const char* const NounDelKeepList;
extern const char* const NounFelKeepList;
extern const char* const NounChelKeepList;
extern const char* const NounHelFleetingList;
extern const char* const NounMelFleetingList;
extern const char* const NounSelKeepList;
extern const char* const NounTelFleetingList;
extern const char* const NounVelFleetingList;
extern const char* const NounWazKeepList;
extern const char* const NounFleetingWordList;
// Exception lists of the masculine declension.
extern const char* const NounDeclinableEList;
extern const char* const NounSoftLabialList;
extern const char* const NounOSurnameList;
extern const char* const NounGenitivePluralOwList;
extern const char* const NounAStemThingPluralList;
extern const char* const NounNoPluralNameList;
// Exception lists of the feminine declension.
extern const char* const NounIaNameList;
extern const char* const NounIaGenitiveIList;
extern const char* const NounEndearingList;
extern const char* const NounOAlternationList;
extern const char* const NounNiaLiFirstList;
extern const char* const NounLaGenitiveLiList;
extern const char* const NounNiaNiiList;
// Bands known by one plural foreign word, left undeclined.
extern const char* const NounBandNameList;

#include "foundation/untLangTypes.h"

// The vowels of the stem rules: A E I O U Y a e i o u y Ą ą Ę Ó ę ó.
const TCharSet& NounVowels();
// The lower-case vowels a e i o u y ą ę ó.
const TCharSet& NounLowerVowels();
