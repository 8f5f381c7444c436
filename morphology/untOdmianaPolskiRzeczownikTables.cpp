/*
 * Builds the set of lower-case Polish vowels on first call and shares it afterwards.
 */
#include "morphology/untOdmianaPolskiRzeczownikTables.h"

const TCharSet& NounLowerVowels() {
    static const TCharSet vowels = [] {
        TCharSet set;
        for (char c : Lit("aeiouyąęó", LangPolish)) set.Add(static_cast<unsigned char>(c));
        return set;
    }();
    return vowels;
}
