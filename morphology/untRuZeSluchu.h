// Russian that somebody wrote down as he heard it, in Polish spelling
// ("pożałusta", "sonce", "zdrastwujtie"), turned into Russian in the internal
// Latin form in which the Russian dictionaries hold their headwords
// ("požalujsta", "solnce", "zdravstvujte").
//
// A Polish letter or cluster that can stand for several Russian spellings
// (unstressed a/o, e/э, soft consonants, assimilated clusters, final
// devoicing) opens alternatives, tried depth-first in a fixed order; a
// complete candidate is accepted when a dictionary knows it. When the plain
// spellings find nothing, the search runs once more in cluster mode, which
// also tries the spellings of consonant clusters that differ from their
// sound and doubled consonants. A word without an accepted candidate stays as
// written, and so does a word whose search needs more than LookUpLimit
// dictionary look-ups or that is longer than MaxHeardWordLength letters.
//
// Texts are 8-bit: the heard text in Windows-1250, the result in the internal
// form of Russian (whose Latin letters are the same bytes). Positions are
// 1-based. A search reads through the views of one dictionary sub-set, so it
// runs on the thread that owns that sub-set's client key.
#pragma once

#include <string>
#include <string_view>

#include "dictionaries/untTransSlownikDanych.h"
#include "dictionaries/untTransSlowniki.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untLangTypes.h"

// Dictionary look-ups allowed for one word; every ambiguous letter doubles
// the candidates, so a long word would otherwise keep the window waiting.
constexpr int HeardLookUpLimit = 5000;
// Longer words are left as written (no Russian headword is that long, and
// the search goes one level deeper per letter).
constexpr int MaxHeardWordLength = 64;

// The views that confirm a candidate and the replacement list; a null view is
// not asked.
struct THeardViews {
    TTransSlownik* User = nullptr;
    TTransSlownik* Forms = nullptr;
    TTransSlownik* Main = nullptr;
    TTransSlownikDanych* Replacements = nullptr;
};
THeardViews HeardViewsOf(TPodZestawSlownikow& subSet);

// What every attempt on one word shares.
struct THeardSearch {
    TLanguageId Lang = LangRussian;
    THeardViews Views;
    bool UseForms = false; // also accept a candidate that the forms index knows
    int LookUpLimit = HeardLookUpLimit;
    int LookUps = 0;      // made so far for the word
    bool Stopped = false; // the limit ended the search
};

// Every word of the text (a run of Polish letters and apostrophes) replaced:
// with useReplacementList by its entry in the Russian replacement list when
// that holds the word, else by the candidate that the search accepts. The
// language is 6 (Russian) or 5; the whole-word rules and most alternatives
// belong to these two. useForms lets the forms index confirm a candidate.
std::string RussianHeardToSpelling(std::string_view text, TLanguageId lang, bool useReplacementList,
                                   bool useForms, TPodZestawSlownikow& subSet);
// The same through the sub-set of client key 3 of the product's language
// pair, Russian first when it is one of the two.
std::string RussianHeardToSpelling(std::string_view text, TLanguageId lang, bool useReplacementList,
                                   bool useForms);

// The candidate search for one word from position start; true when a
// candidate was accepted, result then holding it in the word's letter case.
// result also carries the text built so far into a nested attempt (start
// above 1). noSplit is a position at which cluster handling is skipped (0
// none); variant is 1 for the first attempt, 2 for nested ones and 4 in
// cluster mode; mode is the variant of the attempt that started this one.
// search.LookUps should be 0 at the first attempt of a word.
bool ConvertHeardWord(std::string_view word, int start, std::string& result, int noSplit, int mode, int variant,
                      THeardSearch& search);

// Russian (6) only, on a lower-case word: the position starts a consonant or
// cluster whose spelling may differ from its sound. Any other language, and a
// position outside the word, gives false.
bool IsClusterPoint(std::string_view lowerWord, int pos, TLanguageId lang);
// Some position from first to the end, other than excluded, is a cluster point.
bool HasClusterPointFrom(std::string_view lowerWord, int first, int excluded, TLanguageId lang);
