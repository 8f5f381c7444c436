/*
 * Fetches one line of a data dictionary by position, cuts off its key and converts the remaining
 * text when the second language calls for it.
 */
#include "dictionaries/untTransSlownikDanych.h"

#include "dictionaries/untSlowniki.h"
#include "foundation/untInternalForm.h"
#include "foundation/untUtils.h"

TTransSlownikDanych::TTransSlownikDanych(TDictionaryType dictType, TLanguageId lang1, TLanguageId lang2)
    : TTransSlownik(dictType, 4, lang1, lang2, '_', 0, 0, 0, 0, "", TCharSet(), TCharSet(), TCharSet(),
                    TCharSet(), TCharSet()) {}

std::string TTransSlownikDanych::DataAt(int index) const {
    if (!File || index < 0 || index >= Count()) return {};
    std::string line;
    {
        // Only reading and decoding the line need the lock; the later steps work on a local copy.
        std::lock_guard<std::recursive_mutex> guard(Lock);
        line = DecodeLine(File->Line(index));
    }
    const std::string data = TrimBlanks(RecordTextAfter(line, std::string_view(&KeySeparator, 1), 1, false));
    // For other languages the text is returned as decoded, even with ConvertLang2 set.
    const bool internalForm = Lang2 == LangFrench || Lang2 == LangItalian || Lang2 == LangSwedish ||
                              Lang2 == LangPortuguese || Lang2 == LangTurkish;
    return ConvertLang2 && internalForm ? AlphabetFromInternalForm(data, Alphabet2) : data;
}
