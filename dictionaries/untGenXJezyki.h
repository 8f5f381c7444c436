// Small language rules of the language pairs: vowel forms of prepositions,
// articles and elision, Polish numerals, Spanish output forms, spelling
// variants for the affix rules, the marking of shared words in the sentence
// archive, the Hungarian suffix cases and the Polish code of a translation of
// a Russian entry.
//
// Texts are 8-bit texts of their language; French, Italian and Russian ones
// are in the internal form of their language. Pure functions over constant
// lists (MarkSharedWords changes only the two texts it is given).
#pragma once

#include <string>
#include <string_view>

#include "dictionaries/untGenXTypy.h"
#include "foundation/untLangTypes.h"

// True when a Polish preposition takes its vowel form before the word
// ("we wtorek", "ze szkoły", "przeze mnie"). A multi-word preposition is
// judged by its last word; the preposition is expected in lower case.
bool PlPrepositionVowel(std::string_view preposition, std::string_view word);

// The letters appended to a Russian preposition before the word ("o", "bo",
// "b" or empty); base is the base form of the word.
std::string RuPrepositionVowel(std::string_view preposition, std::string_view word, std::string_view base);

// The article adjusted to the word that follows (Italian "lo", "l'", "gli",
// "un'"; Spanish "el" before a stressed a); other languages unchanged.
std::string ArticleBeforeWord(std::string_view article, std::string_view word, TLanguageId lang);

// A Spanish word that begins with a stressed "a" or "ha" (agua, área, hacha).
bool EsStressedAWord(std::string_view word);

// An Italian word that takes "lo", "gli", "uno" (zio, studente, psicologo).
bool ItTakesLo(std::string_view word);
// The Italian word elides before the next one.
bool ItElides(std::string_view word, std::string_view next);
// ItElides for Italian; false for every other language.
bool ItElisionBeforeWord(std::string_view word, std::string_view next, TLanguageId lang);

// A French word that begins with a vowel or a mute "h".
bool FrElidesBefore(std::string_view word);
// A French word beginning with "h" that is not an aspirated-h form.
bool FrMuteH(std::string_view word);
// The word begins with "h" and is an aspirated-h lemma (lemma set) or form.
bool FrHAspireWord(std::string_view word, bool lemma);

// Agreement class of a Polish numeral word with its value: 0 (dwa, 22),
// 1 (pięć, dużo, 21), 2 (collectives, round thousands), 3 (fractions).
int PlNumeralAgreementClass(std::string_view word, double value);

// The ordinal of a cardinal numeral word of any language (dwa: drugi), or empty.
std::string NumeralPairLookup(std::string_view word);
// The collective numeral of a Polish cardinal (dwa: dwoje), or empty.
std::string PlCollectiveNumeral(std::string_view word);

// With mode 1, the Spanish output word in Latin-American usage: the pronouns
// of the plural "you" when the Polish source word is "wy" or "wasz", else the
// Latin-American spellings; any other mode leaves the word unchanged.
std::string EsAmericanPronounForm(std::string_view word, std::string_view previous, std::string_view polishSource,
                                  int mode);

// The Spanish word with its interrogative accent (como: cómo), or unchanged.
std::string EsInterrogativeAccent(std::string_view word);

// Spelling-variant candidates of a stem for the affix rules, as a list of
// quoted variants separated by commas ("stop","stopp","stoppe"), or empty.
std::string EnCandidatesDoubledConsonant(std::string_view stem);
std::string EnCandidatesIToY(std::string_view stem);
std::string EnCandidatesPlural(std::string_view stem);
std::string FrCandidatesGraveE(std::string_view stem);

// Replaces the numbers and proper names that a sentence and its translation
// share by marks (<info tekst="12" typ="%number%">) in both texts.
void MarkSharedWords(std::string& sentence, std::string& translation);

// The case number of a Hungarian government suffix, or 0.
int HuGovernmentCase(std::string_view suffix);

// The Polish grammar code ("0" .. "3", "02", "5") for a translation word of a
// Russian entry that has none, or empty. Only for a Russian source with the
// flag clear.
std::string RuSourceWordCode(TLanguageId sourceLang, bool flag, std::string_view word, std::string_view code,
                             const TAttributeSet& attributes);
