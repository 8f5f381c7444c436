// Russian text between the forms in which the program holds or shows it:
// Cyrillic (Windows-1251), a Latin transliteration and a Polish phonetic
// spelling (both Windows-1250), and the internal 8-bit form of Russian; and
// the comparison of Russian words with or without their stress marks.
// Characters a conversion does not know pass through unchanged; nothing here
// reports an error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/untCollation.h"
#include "foundation/untLangTypes.h"

// The form in which Russian text is held or shown.
using TRuTextForm = std::uint8_t;
constexpr TRuTextForm RuFormCyrillic = 0;
// 1, 5 and 6: a Polish phonetic spelling (they convert alike; one way only).
constexpr TRuTextForm RuFormPolishPhonetic = 1;
// 2, 3 and 4: a Latin transliteration with diacritics (they convert alike).
constexpr TRuTextForm RuFormLatin = 2;
constexpr TRuTextForm RuFormInternal = 7;

// Text of language lang from one form to another, through Cyrillic. Text of
// another language, equal forms, and a phonetic spelling as the source (it
// cannot be read back) give the text unchanged.
std::string TransliterateRu(std::string_view text, TLanguageId lang, TRuTextForm source, TRuTextForm target);
// Cyrillic (or, with internalInput, the internal form) to the Latin
// transliteration: Щука gives Ščuka, ЩУКА gives ŠČUKA.
std::string CyrillicToLatin(std::string_view text, bool internalInput);
// Cyrillic (or the internal form) to the Polish phonetic spelling: ельник
// gives jelnik, день gives dień.
std::string CyrillicToPolishPhonetic(std::string_view text, bool internalInput);
// The Latin transliteration (also the Polish digraphs sz, cz, szcz) back to
// Cyrillic.
std::string PolishTranscriptionToCyrillic(std::string_view text);
// A Russian word in Polish phonetic spelling to the internal form of Russian.
std::string PolishSpellingToRuInternal(std::string_view word);
// Russian words in the internal form with foldStress: equal without their
// stress marks (ё counting as е when flags hold CmpYoAsYe). Otherwise the
// words must be equal byte for byte.
bool SameWordText(std::string_view a, std::string_view b, TLanguageId lang, bool foldStress,
                  CompareFlags flags);
