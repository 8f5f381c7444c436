// Helpers shared by the splitter and the longest-phrase match.
#pragma once

#include <string_view>

class TTransSlownik;

// The headword at position (0-based) of the view begins with the candidate,
// letter case and accents aside. A forward scan of a view (FindPrefixFrom)
// also goes on past a candidate whose end is punctuation when the headword
// begins with its letters; the splitter's searches grow their candidates
// only while a headword really begins with them.
bool HeadwordBeginsWith(const TTransSlownik& view, int position, std::string_view candidate);
