// The few helpers through which the Spanish units apply their rule strings:
// endings compared without regard to letter case, word lists exact, and a
// rule that matches nothing leaving its output as it was.
#pragma once

#include <string>
#include <string_view>

#include "foundation/untLangTypes.h"
#include "foundation/untLiteral.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

inline std::string EsLit(std::string_view utf8) { return Lit(utf8, LangSpanish); }

inline TCharSet EsCharSet(std::string_view utf8) {
    TCharSet set;
    for (char c : EsLit(utf8)) set.Add(static_cast<unsigned char>(c));
    return set;
}

inline bool EsEndsIn(std::string_view s, std::string_view ending) { return EndsWithText(s, ending, TCase::Ignore); }

inline bool EsInList(std::string_view word, std::string_view list) {
    return IsWordInList(word, list, TCase::Exact, false);
}

// out := the first matching pair of an ending list applied to word; out is
// left as it was when none matches or word is empty, so that a form derived
// from an empty one stays empty.
inline bool EsEndings(std::string_view list, std::string_view word, std::string& out) {
    if (word.empty()) return false;
    return ReplaceEndingFromList(word, list, out, TCase::Ignore);
}

// out := the value of key in a key=value list, when there is one.
inline bool EsValue(std::string_view list, std::string_view key, std::string& out) {
    return ListValueOfKey(key, list, out);
}
