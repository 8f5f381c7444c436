// Data dictionaries: read-only files of a key, "_" and a text of data (the
// data of a language, the Russian replacement list, the pronunciations).
#pragma once

#include <string>

#include "dictionaries/untTransSlowniki.h"

class TTransSlownikDanych : public TTransSlownik {
  public:
    // Key separator "_", key kind 4.
    TTransSlownikDanych(TDictionaryType dictType, TLanguageId lang1, TLanguageId lang2);

    // The text after the first "_", trimmed (a line without one: after its
    // first blank); empty out of range (0-based). Converted from the internal
    // 8-bit form when ConvertLang2 is set and the second language uses it.
    std::string DataAt(int index) const;
};
