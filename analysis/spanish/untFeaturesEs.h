// The word and group feature numbers that the Spanish analysis sets and
// tests, by name. The numbering is the engine's (0..231 for words, 0..47 for
// groups); the names say what the Spanish rules mean by them.
#pragma once

#include "engine/untTransWypTypy.h"

namespace es {

// Word features.
constexpr int FAspectPerfective = 20;   // "DOK": the verb is rendered perfective
constexpr int FAspectImperfective = 21; // the verb is rendered imperfective
constexpr int FNumberWord = 22;         // a number written in digits or words
constexpr int FParticipleOfPerfect = 36; // the participle of "haber" + participle
constexpr int FSilentAuxiliary = 42;   // the "haber" of a compound tense
constexpr int FClauseStart = 49;
constexpr int FReflexive = 55;         // a reflexive verb
constexpr int FEnclitic = 62;           // a pronoun split off a verb
constexpr int FAdjectiveAfterNoun = 91; // a word of class 27 that reads as an adjective
constexpr int FImpersonal = 132;        // Polish renders the verb impersonally ("można", "używa się")
constexpr int FArticleOfAl = 107;       // the "el" split off "al"
constexpr int FPersonWord = 155;        // "quien" and its forms; a word naming a person
constexpr int FThingWord = 156;         // a word naming a thing
constexpr int FFirstName = 166;
constexpr int FFirstNameMasculine = 167;
constexpr int FFirstNameFeminine = 168;
constexpr int FAfterFirstName = 169;    // a capitalised word after a first name
constexpr int FCommaBefore = 182;      // an indirect question opens here: Polish puts a comma before it
constexpr int FGroupHead = 183;
constexpr int FRestricted = 185;        // the translations were restricted to listed texts
constexpr int FEncliticHost = 190;      // the verb part of an enclitic split
constexpr int FDoublingClitic = 193;    // a clitic that doubles the object group
constexpr int FSplitOffWord = 195;      // a word made by an enclitic split
constexpr int FBuiltTwice = 204;        // candidates built again after the heads
constexpr int FReadingOfEste = 207;     // "este" read as a noun or a determiner by its neighbours
constexpr int FReadingDecided = 208;    // the reading was chosen by the neighbours; not reconsidered

// Group features.
constexpr int GUnknownName = 20;     // a capitalised unknown word after a subject
// A one-word group of a "que" that stands for a noun (relative "que3",
// "que4") gets both; 20 is the bit the name rule sets too.
constexpr int GStandsForNoun = 20;
constexpr int GRelativeQue = 24;
// A relative "que" whose antecedent is the group before "de": it takes that
// group's gender and number (26) but keeps a case of its own (27).
constexpr int GAgreesWithSecondBefore = 26;
constexpr int GKeepsOwnCase = 27;
constexpr int GHasBeforeText = 38;   // a text was added to the group's before-texts
constexpr int GIndefiniteOfDe = 21;  // "una/unos/unas de ..." before a prepositional group
constexpr int GNoCase = 22;
constexpr int GNoPersonAgreement = 35;
constexpr int GPredicative = 36;
constexpr int GImpersonalHaber = 37;
constexpr int GSubjectAfterVerb = 40;

// The two values the verb-group rules give a word: its participle value and
// its form value (2: part of a participle construction). They live in the
// engine word's further agreement values.
inline std::int32_t& ParticipleValue(TCustomWypSlowo& w) { return w.AgreementValue2; }
inline std::int32_t& FormValue(TCustomWypSlowo& w) { return w.AgreementValue3; }

} // namespace es
