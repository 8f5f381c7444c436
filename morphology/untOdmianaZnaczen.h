// Output words and dictionary meanings fitted to a form: the text shown for
// a word the engine keeps as a dictionary key (homonym numbers dropped), the
// meanings of an entry rewritten for a form that a look-up derived from the
// headword, and the Spanish "de" before the meanings marked for it.
//
// Texts are 8-bit, in the internal form of their language. The adapting
// operations change the entry they are given; callers pass their own copy.
#pragma once

#include <string>
#include <string_view>

#include "dictionaries/untTransSlownikSlowo.h"
#include "dictionaries/untTransSlowniki.h"
#include "foundation/untLangTypes.h"

// The text of a word for showing and for looking up again: "jaki0S",
// "jaki4S" and "o1G" lose their last two characters, "tensam" becomes
// "ten sam", and a homonym key of the language's list loses the trailing
// digits of each of its words ("wind1 down" -> "wind down"). Any other text,
// and every text of a language without a list (Italian, Hungarian and
// beyond), comes back unchanged.
std::string CleanOutputWord(std::string_view text, TLanguageId lang);

// Rewrites every meaning of the entry for the derived form that the look-up
// options describe: the derivation numbers of options.RuleFlags (bit n is
// derivation n; 6..17, 19, 23 and 24 change meanings) and the two affix texts
// options.RuleMeaningText1 (put before each meaning) and
// options.RuleMeaningText2 (put after it). Nothing happens when all three are
// empty; meanings without text are passed over. sourceLang is not read.
void AdaptMeaningsToForm(TLanguageId sourceLang, TLanguageId meaningLang, TTransSlownikSlowo& entry,
                         const TZnajdzOpcje& options);

// Polish to Spanish only: every meaning with attribute 223 loses the codes of
// its words and gets "de" before its first word with text.
void InsertSpanishDe(TLanguageId sourceLang, TLanguageId targetLang, TTransSlownikSlowo& entry);
