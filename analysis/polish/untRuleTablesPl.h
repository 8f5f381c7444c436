// The constant tables of the Polish-source rules: combinability of
// homographs after prepositions, pronoun families, diminutive and
// comparative endings, person endings, contracted prepositions and the
// future forms of "być". Texts are 8-bit Polish text; the Russian forms are
// in the internal transliteration. Each table is made once, on first use,
// and never changes.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/untTransWypTypy.h"

namespace pl {

// Which reading a homograph after a preposition takes: word lists of
// prepositions, forms and lemmas, and the case letters of the reading.
struct TListaLaczliwosciItem {
    std::string Prepositions;
    std::string Forms;
    std::string Lemmas;
    std::string Case;
};
const std::vector<TListaLaczliwosciItem>& CombinabilityTable();

// The eight families of Polish personal pronouns (first person singular to
// "one"), each a word list of its forms.
const std::vector<std::string>& PronounFamilies();

// A diminutive ending with the part-of-speech codes it gives a base noun of
// gender 0 to 4 (0: none).
struct TZdrobnienieKoncowkaInfo {
    std::string Ending;
    std::array<int, 5> Codes;
};
const std::vector<TZdrobnienieKoncowkaInfo>& DiminutiveEndings();

// Diminutives that no ending rule reaches, with their base nouns.
const std::vector<std::pair<std::string, std::string>>& IrregularDiminutives();

// Comparative endings and the positive endings that replace them, in the
// order tried.
const std::vector<std::pair<std::string, std::string>>& ComparativeEndings();

// The pronouns that form a nominal group of their own, of Polish and of
// Russian source text (a word list).
const std::string& PolishGroupPronouns();
const std::string& RussianGroupPronouns();
// The quantity words of Polish source text ("dużo", "trochę"; a word list).
const std::string& PolishQuantityWords();
// Foods and drinks that are a substance, some of which one takes ("woda",
// "kawa", "chleb"; a word list).
const std::string& SubstanceNouns();
// "tysiąc", "milion" and the larger ones (a word list).
const std::string& ThousandsWords();
// "być", "zostać", "zostawać": the lemmas that join a participle (a word list).
const std::string& CopulaLemmas();
// The impersonal predicatives settled to their homonyms ("wolno11", "można było").
const std::string& SettledPredicatives();
// Personal pronouns in the nominative, with the keys of implied subjects.
const std::string& NominativePronouns();
// Personal pronouns in the oblique cases, long and short forms.
const std::string& ObliquePronouns();
// Adverbs that never modify the adjective or noun after them (a word list).
const std::string& NonModifyingAdverbs();

// Adverb comparatives and their positives (a pair list, "lepiej=dobrze").
const std::string& AdverbComparatives();
// Irregular adjective comparatives and their positives (a pair list).
const std::string& IrregularComparatives();

// Endings of adjective forms in -szy with the part-of-speech code of the
// comparative form.
struct TCodedEnding {
    std::string Ending;
    int Code;
};
const std::vector<TCodedEnding>& SzyEndings();

// A person ending written on another word, the implied-subject key it
// stands for, the past-tense codes it changes on the verb (old, new) and
// the verb endings that accept it.
struct TPersonEnding {
    std::string Ending;
    std::string Subject;
    std::vector<std::pair<int, int>> CodeChanges;
    std::string VerbEndings;
};
const std::vector<TPersonEnding>& PersonEndings();

// A contracted preposition ("doń") with its preposition and pronoun.
struct TContraction {
    std::string Contracted;
    std::string Preposition;
    std::string Pronoun;
};
const std::vector<TContraction>& ContractedPrepositions();

// A future form of "być" (Polish) or "byt'" (Russian), the codes of the verb
// forms that may follow it, and the code the following verb form takes when
// it joins it.
struct TBedeRec {
    std::string Form;
    TCodeSet Following;
    int Code;
};
const std::vector<TBedeRec>& FutureBeForms();

// The group types of objects.
TGroupTypeSet ObjectGroupTypes();
// Whether a verbal group's form is an imperative (a command to the second
// person, or "niech" with the third).
bool IsCommandForm(int verbForm);
// What Spanish says for "na" with the accusative right after a noun that
// takes it ("czas na czytanie": "para"; "ochota na spacer": "de";
// "odpowiedź na pytanie": "a"); empty for any other noun.
std::string SpanishNaAfterNoun(std::string_view lemma);

} // namespace pl
