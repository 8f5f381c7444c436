// Helpers shared by the splitter and the longest-phrase match.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/untLangTypes.h"

class TTransSlownik;

// No dictionary headword (a word, an abbreviation, a phrase) is longer. The
// splitter and the token analysis look nothing longer up and grow no phrase
// beyond it, so that a huge token costs no comparisons of all its bytes.
constexpr std::size_t LongestHeadword = 1024;

// The headword at position (0-based) of the view begins with the candidate,
// letter case and accents aside. A forward scan of a view (FindPrefixFrom)
// also goes on past a candidate whose end is punctuation when the headword
// begins with its letters; the splitter's searches grow their candidates
// only while a headword really begins with them.
bool HeadwordBeginsWith(const TTransSlownik& view, int position, std::string_view candidate);

// The text with each no-break space made a plain blank, the length kept.
// Polish text binds a one-letter word to the word after it ("z\u00a0góry do
// dołu"): the words still make the dictionary's phrase.
std::string NoBreakSpacesAsBlanks(std::string_view text, TLanguageId lang);
