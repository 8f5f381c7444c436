// Spelling helpers of the target-language rules.
#pragma once

#include <string>
#include <string_view>

// joined, the Spanish verb form verb with a clitic pronoun appended
// ("diga" + "me"), with the written accent Spanish spelling asks for when
// the joined word is stressed on its third syllable from the end or earlier
// ("dígame"; "dime" stays). Nothing is added to a verb ending in "d", to a
// word that has an accented vowel already or to one of fewer than two
// syllables.
std::string SpanishWithCliticAccent(std::string_view verb, std::string_view joined);
