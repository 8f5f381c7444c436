// Spelling helpers of the target-language rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// joined, the Spanish verb form verb with a clitic pronoun appended
// ("diga" + "me"), with the written accent Spanish spelling asks for when
// the joined word is stressed on its third syllable from the end or earlier
// ("dígame"; "dime" stays). Nothing is added to a verb ending in "d", to a
// word that has an accented vowel already or to one of fewer than two
// syllables.
std::string SpanishWithCliticAccent(std::string_view verb, std::string_view joined);

// Contractions of two words into one (Spanish "de el" to "del", French
// "de le" to "du", German "zu dem" to "zum"), shared by the targets'
// contraction rules.

class TCustomWypSlowo;

// text in the case style of w's letter-case flags (a word that starts the
// sentence or has a capital initial, all capitals, each word capitalised).
std::string InWordCase(const TCustomWypSlowo& w, std::string_view text);

// The words as the output writes them in lower case, one blank between
// them, and the word they become.
struct TContractionPair {
    std::string From;
    std::string To;
};
using TContractionPairs = std::vector<TContractionPair>;

// Within the output text of word w: the first pair whose words are all of
// text, or its first words, is contracted. The contraction takes the
// word's letter case; the rest of the text keeps its own, so that names
// keep their capitals. True when a pair applied (w.OutputText rewritten).
bool ContractWithinOutput(TCustomWypSlowo& w, std::string_view text, const TContractionPairs& pairs);

// Across two words: the last word of text (w's output) and the first word
// of next's output, in lower case with one blank between them; when they
// are a pair's words, the contraction takes the place of the last word in
// w's output and the first word of next's output goes. The first word of
// next is read from its generated output when its output has more words.
// When relative is given and text is one word, a joined text in it
// becomes the whole of w's output and next's output goes altogether
// (French "de lequel" after a comma to "dont"). True when anything changed.
bool ContractAcrossWords(TCustomWypSlowo& w, std::string_view text, TCustomWypSlowo& next,
                         const TContractionPairs& pairs, std::string_view relative = {},
                         std::string_view relativeTo = {});
