// The look-up options of a word from the user's settings, so that the same
// tolerance for capital letters and missing accents applies wherever a word
// is looked up (translation runs, the dictionary window, the spelling check).
// Safe to call from any thread: it reads the caller's copy of the options.
#pragma once

#include <cstdint>
#include <string_view>

#include "dictionaries/untTransSlowniki.h"
#include "foundation/untLangTypes.h"

// The options of the settings that the look-up options are made from, with
// their defaults.
struct TFindOptionSettings {
    bool TlumaczWielkimi = true;   // words in capitals: letter case may be ignored
    bool TlumaczZWielkiej = true;  // words with a capital: the first letter may be lowered
    bool EnTekstArchaiczny = false;
    bool FrBezAkcentow = false;    // French small letters may lack accents
    bool FrBezAkcentowDuze = true; // French capitals may lack accents
    bool DeuSS = true;             // "ss" for "ß"
    bool DeuZapisDwiemaLiterami = false;
    bool DeuWariantyArchaiczne = false;
    bool ItBezAkcentow = false;
};

// The option word of the collation relaxations for words of the language.
std::uint16_t LangFindOptions(const TFindOptionSettings& settings, TLanguageId language);

// Fills the record for a look-up of the word (8-bit, in the internal form of
// the language): the word, the sentence-start flag, the first-letter and
// letter-case relaxations and the option word of the language; every other
// field is reset, except Index and TryPrefixRules, which keep what the
// record holds.
void FindOptionsFromSettings(const TFindOptionSettings& settings, TLanguageId language, std::string_view word,
                             bool sentenceStart, TZnajdzOpcje& options);
