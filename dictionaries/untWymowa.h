#pragma once
// Pronunciation for the dictionary window: the stored English and French
// pronunciations (a plain 8-bit notation) turned into the byte positions of
// the phonetic font the window writes with, or, for English, a Polish-style
// respelling; and Russian headwords spelled the way a Pole writes what he
// hears, from their spelling with the stress mark.
//
// Russian words are in the internal form of Russian; every result is 8-bit
// text (Windows-1250 for the respellings). The stress mark of a result is
// the byte 0xB4 ("´"). Pure functions, safe on any thread.

#include <string>
#include <string_view>

#include "dictionaries/untGenXTypy.h"
#include "foundation/untLangTypes.h"

// Mode of the English and French conversions.
constexpr int PronunciationFont = 0;
constexpr int PronunciationPolish = 1;

// The display text of a pronunciation (or, for Russian, of the word itself):
// trimmed, braces made brackets, then English and French through their
// conversions and Russian through RuPhoneticSpelling; other languages keep it.
std::string PronunciationSpelling(std::string_view text, TLanguageId lang, int mode, TWordClassId wordClass);
std::string EnPronunciationSpelling(std::string_view text, int mode);
// Only the font mode converts; any other mode gives the text back.
std::string FrPronunciationSpelling(std::string_view text, int mode);
// The Polish phonetic spelling of a Russian word; empty when the word has
// more than one vowel and no stress mark. A word of one vowel is stressed on
// it (and shows no mark), except prepositions, conjunctions and particles.
std::string RuPhoneticSpelling(std::string_view word, TWordClassId wordClass);
// text + ch, or ch put in before a final stress mark.
std::string InsertBeforeStress(std::string_view text, char ch);
