// Grammar codes and word classes.
//
// A word of the dictionaries carries its grammar code in two shapes: the code
// text written after " *" behind a word of a meaning ("musieć *8"), and the
// one-byte numeric code of the forms dictionary that the engine keeps for
// every reading. Each language has its own scheme for both; every operation
// here maps them onto the part-of-speech ids (TWordClassId) or reads gender
// and number from them. Only the languages 0 to 7 have a scheme: a language
// of 8 or more gets the empty answer of each operation.
//
// All operations are pure functions over constant tables and may be called
// from any thread. Code texts are compared byte for byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dictionaries/untGenXTypy.h"
#include "foundation/untLangTypes.h"

// Gender answered for a code that carries none, in every language.
constexpr std::uint8_t GenderNone = 255;
// Number answered for a plural-only code.
constexpr std::uint8_t NumberPluralOnly = 2;

// Part-of-speech id of a code text. A code that no rule of the language
// recognises gives 13 when unknownAs13 is set, else 0 (noun). The word is read
// only when the code is empty: an English or French multi-word expression
// then counts as a phrase (12) unless unknownAs13 is set. With strip, a
// leading "*" is dropped first (Polish verb marker codes keep it otherwise).
TWordClassId GrammarCodeToPos(std::string_view code, TLanguageId lang, bool unknownAs13,
                              std::string_view word = {}, bool strip = false);

// The code text that a new entry of the class gets, or empty.
std::string DefaultGrammarCodeText(TWordClassId pos, TLanguageId lang);

// Part-of-speech id of a numeric code; an unlisted code gives the language's
// default (0, Hungarian 13), a language above 7 gives 13.
TWordClassId GrammarNumberToPos(std::uint8_t code, TLanguageId lang);

// The classes a numeric code may stand for: bit i stands for class i.
std::uint32_t GrammarNumberFeatures(std::uint8_t code, TLanguageId lang);

// With mode 1, an English code shared by several classes becomes the code of
// the asked class; otherwise (and for every other code) the code unchanged.
std::uint8_t ConvertGrammarNumber(std::uint8_t code, TWordClassId pos, int mode);

// The family (1, 2, 3 or 6) of a numeric code for agreement tests; 0 none.
std::uint8_t GrammarNumberFamily(std::uint8_t code, TLanguageId lang);
bool IsGrammarNumberOfFamily(std::uint8_t code, std::uint8_t family, TLanguageId lang);

// The language's default numeric code of a class (bit 7 of the class is
// ignored). A class without a code gives 0 when noneAs0 is set, else the
// language's fallback. A language above 7 gives -1.
int DefaultGrammarNumber(TWordClassId pos, TLanguageId lang, bool noneAs0);

// The numeric code that stands for a code text. The flag is the unknown-as-13
// flag of GrammarCodeToPos and the none-as-0 flag of DefaultGrammarNumber.
// A language above 7 gives -1.
int GrammarCodeToNumber(std::string_view code, TLanguageId lang, bool flag, std::string_view word = {},
                        bool strip = false);

// Gender code of a code text (per language: Polish 0-2 masculine, 3 feminine,
// 4 neuter; German 1 m, 2 f, 3 n, 4 plural only; French, Italian, Spanish
// 1 m, 2 f, 3 both; Russian 0-1 m, 2-3 f, 4 n), GenderNone when it has none.
std::uint8_t GrammarCodeGender(std::string_view code, TLanguageId lang, bool strip = false);

// NumberPluralOnly for a plural-only code, else 0.
std::uint8_t GrammarCodeNumber(std::string_view code, TLanguageId lang, bool strip = false);

struct TGenderNumber {
    std::uint8_t Number;
    std::uint8_t Gender;
};
TGenderNumber GrammarCodeGenderNumber(std::string_view code, TLanguageId lang, bool strip = false);

// Label printed beside a word: "m", "f", "n", "mf", "pl", "m pl" ...; empty
// when the code says nothing.
std::string GenderNumberLabel(std::string_view code, TLanguageId lang, bool strip = false);

// Letter of a gender code: French, Italian, Spanish and Russian only.
std::string GenderLetter(TLanguageId lang, std::uint8_t gender);
