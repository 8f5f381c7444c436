// The tests' analysis of a source utterance: the smallest analysis that
// lets a whole sentence through the engine. It switches articles off, takes
// a verb's person and tense from its form code by the table below, marks
// time, person and thing words and applies the pair's collocations, puts each
// word whose lemma the table names into a definite nominal group of its own,
// builds every word's candidates and moves the sentence capital to the first
// word that is written out. It registers in the utterance factory the way the
// real source analyses do.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/untTransWypTypy.h"

namespace engine_test {

struct TTestAnalysisTable {
    // Words written out as nothing (exact text, letter case ignored).
    std::string Articles = "<el><la><los><las>";
    // Form code -> source person and source tense of a verb.
    std::map<int, std::pair<int, int>> VerbForms = {
        {90, {3, 1}}, // come
        {91, {1, 1}}, // vivo
        {2, {1, 1}},  // wracam
    };
    // Lemmas that stand in a definite group of their own.
    std::string DefiniteLemmas = "<kino>";
};

TTestAnalysisTable& TestAnalysisTable();

// Registers the analysis for Spanish and Polish source text.
void RegisterTestAnalysis();

} // namespace engine_test
