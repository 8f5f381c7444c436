// The grammatical values with which a word form is generated: the block that
// a word of an utterance keeps of its last generation and that the windows
// hand to the inflection of meanings. Callers list these values in different
// orders; the fields are named so that no caller depends on an order.
#pragma once

struct TFormBlock {
    int Number = 0;      // 1 singular, 2 plural
    int Case = 0;        // 1..7 nominative .. vocative
    int Gender = 0;      // in the scheme of the language generated
    int SourceTense = 0; // the tense of the source word (not read by the generators)
    int Person = 0;      // 1..6, 9 third singular neuter, 10 polite plural
    int TenseMood = 0;   // tense, mood or non-finite form
    int VerbGender = 0;  // gender of a verb's own forms
    int Number2 = 0;     // number of a verb's own forms
    int WordClass = 0;   // class byte of the word (not read by the generators)
    int Voice = 0;
};
