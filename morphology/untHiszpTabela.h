// The inflection table of a Spanish verb for the windows, and the grammatical
// values of the form codes of the Spanish index of inflected forms.
#pragma once

#include <bitset>
#include <cstdint>
#include <string_view>

#include "dictionaries/untOdmianaTab.h"

// The whole conjugation of a verb: a header row ("", "singular", "plural"),
// then per tense a title row (the tense's name, two empty texts) and its rows:
// persons "1" to "3" with the singular and plural person, the imperative as
// row "2", the participle as rows "masculino" and "femenino", the infinitive
// and the gerunds as one row without label. "soler" shows only the present
// and the imperfect; code "71" has no imperative, gerunds or participle.
// False, with no rows, when the code is not a verb code ("6", "7" or "8",
// after a leading "%"); true with no rows when the word is no infinitive.
// Rows are 8-bit Spanish text. Rewrites this thread's verb table.
bool SpanishVerbTable(std::string_view word, std::string_view code, TOdmianaTabArray& rows);

// The values of one form code; a value the code does not give keeps its
// initial value.
struct TSpanishFormCode {
    int Person = 0;       // 1..6, 0 none
    int Tense = 0;        // a Spanish tense code, 0 none
    int Gender = -1;      // 1 masculine, 2 feminine, 0 common, -1 none
    int Number = -1;      // 1 singular, 2 plural, 0 both, -1 none
    std::bitset<256> PersonSet;  // {1, 3} for the forms those persons share
};

// True for the codes of the valid ranges (1-19, 31-49, 51-69, 80-198), also
// when a code gives no values; false otherwise, values left at their initial
// values. Keeps no state.
bool DecodeSpanishFormCode(std::uint8_t code, TSpanishFormCode& values);
