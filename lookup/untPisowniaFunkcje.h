#pragma once
// The spelling check's two questions about a word: do the dictionaries of a
// direction know it (trying again without clitics, elided articles and the
// punctuation around it), and which strings at edit distance 1 are worth
// looking up as corrections. A candidate is kept only when the runs of
// vowels and of consonants around its change are clusters the language
// has; a language without a cluster list keeps no candidate changed inside
// such a run.
//
// Words are 8-bit text of their language. Positions are 1-based.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/untLangTypes.h"
#include "foundation/untQXRConsts.h"

class TPodZestawSlownikow;
struct TFindOptionSettings;

// ---- Known words

// The word one round of the known-word test tries next: without an English
// clitic ending, a French or Italian elided article, a Spanish opening
// mark, or one quotation mark, apostrophe, hyphen or closing sign at its
// start or end. The word itself when there is nothing to drop.
std::string StripForKnownWord(std::string_view word, TLanguageId lang);

// The rounds of the known-word test over a look-up: true when found(word)
// holds for the word or for what the rounds strip it to, and for a word that
// strips down to nothing (punctuation only).
bool IsKnownWordBy(std::string_view word, TLanguageId lang, const std::function<bool(std::string_view)>& found);

// Whether one sub-set knows the word as it stands: in the user dictionary,
// among the inflected forms, in the main dictionary, and for Polish, English
// and German by the affix rules of the forms dictionary.
bool DictionariesKnow(TPodZestawSlownikow& subSet, TLanguageId lang, const TFindOptionSettings& settings,
                      std::string_view word, bool sentenceStart);

// The known-word test of the spelling check over the direction's sub-set of
// client key 4 (the pair's dictionaries loaded first when they are not).
bool IsKnownWord(std::string_view word, TDirectionId direction, bool sentenceStart);

// ---- Proposals

// Where proposals may come from.
struct TProposalSources {
    bool User = true;  // the user dictionary
    bool Main = true;  // the main dictionary
    bool Forms = true; // the inflected forms
};

// The headword under which the dictionaries allowed by sources know the
// candidate (tested in the order user, main, forms); empty when none does.
std::string ProposalFor(TPodZestawSlownikow& subSet, TLanguageId lang, const TFindOptionSettings& settings,
                        std::string_view candidate, bool sentenceStart, const TProposalSources& sources);

// ---- Candidates

// Every string at edit distance 1 from the word that the cluster filter
// lets through: deletions, transpositions, insertions and substitutions, in
// that order, position by position; the letters inserted or substituted
// follow the word's letter case. None for a word of one character or less.
// Duplicates are possible.
void SpellingCandidates(std::string_view word, TLanguageId lang, std::vector<std::string>& list);

// The run of vowels or of consonants of the language around position p, as
// [From, To) (To exclusive); a character that is no letter, or a position
// outside the word, is a run of its own.
struct TClusterRun {
    int From = 0;
    int To = 0;
    int Length() const { return To - From; }
};
TClusterRun ClusterBounds(std::string_view word, int p, TLanguageId lang);

// Whether a change at position p leaves runs the language has: the run
// around p and, when p stands at the edge of its run, the run next to it.
bool ClusterAllowed(std::string_view word, int p, TLanguageId lang);

// The cluster lists: anywhere in a word, at its start, at its end.
enum class TClusterPlace { Anywhere, Start, End };
// The number of clusters of a list (0 for a language without it).
int ClusterCount(TLanguageId lang, TClusterPlace place);
// Whether the lower-case 8-bit cluster is in the list.
bool IsClusterListed(std::string_view cluster, TLanguageId lang, TClusterPlace place);
