// Membership tests of the sets the engine's word operations and utterance
// predicates take: a value outside a set's range (such as -1, "none") is in
// no set.
#pragma once

#include <cstdint>

#include "foundation/untLangTypes.h"

// A code 0..255 in a 256-bit set.
inline bool CodeInSet(const TCharSet& set, int code) {
    return code >= 0 && code <= 255 && set.Has(static_cast<unsigned char>(code));
}

// The two 256-bit sets share a member.
inline bool CodeSetsMeet(const TCharSet& a, const TCharSet& b) {
    for (int k = 0; k < 4; ++k)
        if (a.Bits[k] & b.Bits[k]) return true;
    return false;
}

// Bit 0..31 of a 32-bit class mask.
inline bool ClassInMask(std::uint32_t mask, int bit) { return bit >= 0 && bit < 32 && ((mask >> bit) & 1u); }
