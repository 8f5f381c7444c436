// The word feature numbers that the Polish-source analysis sets and tests,
// by name, and its small code-range helpers. The numbering is the engine's
// (0..231 for words); the names say what the Polish-source rules mean by
// them.
#pragma once

#include <string_view>
#include <initializer_list>
#include <utility>

#include "engine/untTransWypTypy.h"
#include "foundation/untLanguages.h"

namespace pl {

// Word features.
constexpr int FImperfective = 21;      // a verb joined with its future "być"
constexpr int FNumber = 22;            // a number written in digits
constexpr int FOrdinalNumber = 23;     // a number read as an ordinal
constexpr int FDigitsOnly = 25;        // a number of digits only
constexpr int FYearNumber = 34;
constexpr int FMonthName = 33;
constexpr int FClauseStart = 49;
constexpr int FMoved = 61;             // moved by a word-order rule; not moved again
constexpr int FTransitive = 52;
constexpr int FIntransitive = 53;
constexpr int FReflexive = 55;
constexpr int FPronounReading = 62;    // the reading's sub-record has a pronoun code
constexpr int FSieAfterNoun = 67;      // "się" after a participle or verbal noun
constexpr int FReflexiveUse = 68;
constexpr int FAspectPair = 69;
constexpr int FNegatedVerb = 70;       // the verb a negation belongs to
constexpr int FPredicative = 75;       // a nominal in the role of a predicative
constexpr int FImpersonalPast = 77;    // verb code 50
constexpr int FImpersonalForm = 78;    // verb code 90
constexpr int FUnknownWord = 82;
constexpr int FKeptUntranslated = 83;
constexpr int FNoReadings = 84;
constexpr int FPluralOnly = 85;
constexpr int FOpensQuestion = 8;      // the interrogative word that opens a question
constexpr int FQuestionPredicate = 80; // the predicate of a question
constexpr int FMovesFirst = 88;        // an inserted subject word that opens its clause
constexpr int FVerbFirst = 89;         // a verb whose subject was inserted
constexpr int FSamAfterPronoun = 93;   // "sam" after a personal pronoun ("ja sam")
constexpr int FGermanVerbMark = 120;   // a German subordinate clause starts here
constexpr int FSamAlone = 125;         // "sam" standing alone: "solo"
constexpr int FPossessiveBefore = 127; // "ich3" before its noun (Spanish "su")
constexpr int FCompoundPart = 144;     // a word of a hyphenated compound
constexpr int FCompoundFirst = 145;
constexpr int FCompoundLast = 146;
constexpr int FPerson = 155;
constexpr int FThing = 156;
constexpr int FFirstName = 166;
constexpr int FAfterFirstName = 169;
constexpr int FGroupHead = 183;
constexpr int FQuestionOpensAfter = 188; // a comma after a call or an aside: the Spanish "¿" goes after it
constexpr int FCodeNineVerb = 196;     // a verb with a sub-record of code "9..."
constexpr int FJoinedParticiple = 206; // a participle joined with its "być" or "zostać"
constexpr int FTimeWord = 218;
constexpr int FJoinedEntry = 227;     // a multi-word entry joined from several words
constexpr int FLatinScript = 216;      // a Russian word typed in Latin letters
// Group cases and the Spanish-target rules.
constexpr int FAfterNumeral = 154;     // a noun right after a number or numeral

// Group features.
constexpr int GGovernedByVerb = 38;  // its verb's government put the text before it
constexpr int GCasePreposition = 39; // a preposition stands among the group's before texts

// Dictionary feature of an entry ("LOWPRIOR"): passed over by the exact
// look-up, such as a proper name that is also a common word.
constexpr int EntryLowPriority = 3;

// The word class of a Polish dictionary phrase (grammar code "795").
constexpr TWordClassId PhraseClass = 27;

// The copula mark of a word: 1 on a hidden copula auxiliary, 2 to 4 on
// its participle or predicative. It is the word's voice, which the
// generator reads: 2 to 4 make the participle a passive form.
inline std::int32_t& CopulaMark(TCustomWypSlowo& w) { return w.Voice; }

// first <= code <= last.
inline bool CodeIn(int code, int first, int last) { return code >= first && code <= last; }

// The noun codes: verbal nouns and the nouns proper.
inline bool IsNounCode(int code) { return CodeIn(code, 91, 99) || CodeIn(code, 181, 250); }

// The set of the codes listed.
inline TCodeSet Codes(std::initializer_list<int> codes) {
    TCodeSet s;
    for (int c : codes) s.Add(static_cast<unsigned char>(c));
    return s;
}

// The set of the word features listed (the feature set is a plain array:
// braces around numbers would fill its bytes, not name its members).
inline TFeatureSet Features(std::initializer_list<int> features) {
    TFeatureSet s;
    for (int f : features) s.Add(f);
    return s;
}

// The codes of the ranges, each first..last.
inline TCodeSet CodeRanges(std::initializer_list<std::pair<int, int>> ranges) {
    TCodeSet s;
    for (auto [first, last] : ranges) s.AddRange(static_cast<unsigned char>(first), static_cast<unsigned char>(last));
    return s;
}

// The part-of-speech codes of the pronouns of Russian source text.
inline const TCodeSet& RussianPronounCodes() {
    static const TCodeSet codes = CodeRanges({{66, 69}, {83, 86}, {114, 117}, {147, 150}});
    return codes;
}

// A form of "który" ("której", "Którego"), whatever key the analysis gave it.
bool IsKtoryForm(std::string_view text);

// A sign between the items of a menu path: "Plik ▸ Zapisz jako",
// "Edycja → Preferencje".
inline bool IsMenuPathSign(const TCustomWypSlowo& w) {
    return w.WideText == u"\u25B8" || w.WideText == u"\u2192" || w.WideText == u"\u203A";
}

// Word w opens an item of a menu path: after a path sign, or written
// together with the item before it ("EdycjaDodaj pliki"), whose last
// letter it follows at once with a capital.
inline bool StartsMenuItem(const TCustomWypSlowo& previous, const TCustomWypSlowo& w) {
    if (IsMenuPathSign(previous)) return true;
    // A word made of several ("Nowy katalog") starts where its text starts.
    const int start = w.Text.find(' ') != std::string::npos && w.EndPos >= static_cast<int>(w.Text.size())
                          ? w.EndPos - static_cast<int>(w.Text.size())
                          : w.StartPos;
    return w.CapitalInitial && !w.SentenceStart && previous.EndPos > 0 &&
           (previous.EndPos == w.StartPos || previous.EndPos == start) &&
           !previous.Text.empty() && IsLangLetter(static_cast<std::uint8_t>(previous.Text.back()), w.SourceLang);
}

// What stands between a word and the label after it: blanks and at most an
// opening quote ("kliknij „Zapisz”" names the button as "kliknij Zapisz").
inline bool BlankOrOpeningQuote(std::string_view text) {
    int quotes = 0;
    for (const char c : text) {
        if (c == '\x84' || c == '"') ++quotes;
        else if (c != ' ' && c != '\t') return false;
    }
    return quotes <= 1;
}

} // namespace pl
