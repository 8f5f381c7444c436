// The per-alphabet look-up tables of the comparison, in the shape the
// comparison reads them: a rank and a letter flag for every byte.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/untLangTypes.h"

struct TCollationAlphabet {
    std::string SortOrder;
    std::string Letters;
    std::uint8_t Rank[256];  // 1-based position of the byte in SortOrder, 0 when absent
    TCharSet LetterSet;      // the bytes of Letters
};

// Alphabet ids above 16 give the table of alphabet 0.
const TCollationAlphabet& CollationAlphabet(TAlphabetId alphabet);
