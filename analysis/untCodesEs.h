// Small helpers of the Spanish rules over grammar codes and code sets.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/untTransWypSets.h"
#include "engine/untTransWypTypy.h"

namespace es {

// The object and reflexive clitics, with their numbered homonyms.
constexpr std::string_view CliticList = "<me><te><se><nos><os><le><les><lo><la><los><las><lo2><la2><los2><las2>";

// first <= code <= last.
inline bool CodeIn(int code, int first, int last) { return code >= first && code <= last; }

// The codes of the ranges, each first..last.
inline TCodeSet CodeRanges(std::initializer_list<std::pair<int, int>> ranges) {
    TCodeSet s;
    for (auto [first, last] : ranges) s.AddRange(static_cast<unsigned char>(first), static_cast<unsigned char>(last));
    return s;
}

// The codes in both sets.
inline TCodeSet CodesInBoth(const TCodeSet& a, const TCodeSet& b) { return a - (a - b); }

} // namespace es
