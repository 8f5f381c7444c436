// The constant vocabulary around the grammar codes: names and abbreviations
// of the word classes, the case patterns of inflected forms, closed word
// lists of function words, the words of the measure units and a few tables
// that the source-language analyses read.
//
// Case-pattern text: a set of cases written as characters in a fixed order.
// Polish and Russian: "1" to "7" the singular cases (nominative, genitive,
// dative, accusative, instrumental, locative, vocative), "A" to "G" the
// plural ones, digits first. German: "1" to "4" singular, "5" to "8" plural.
//
// Pure functions over constants; callable from any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dictionaries/untGenXTypy.h"
#include "foundation/untLangTypes.h"

// Name of a word class in the given language (Russian uses the Polish names);
// bit 7 of both arguments is ignored; empty when there is none.
std::string PosName(TWordClassId pos, TLanguageId nameLang);
std::string PosAbbreviation(TWordClassId pos, TLanguageId nameLang);
// Abbreviation of the class of a code text; empty for an unknown code.
std::string GrammarCodeAbbreviation(std::string_view code, TLanguageId codeLang, TLanguageId nameLang);
std::u16string GrammarCodeAbbreviationW(std::string_view code, TLanguageId codeLang, TLanguageId nameLang);

// The label the dictionary window prints beside a derived or reflexive form
// ("(~ się)", "forma pl od", "(lavar) "), or empty.
std::string DerivedFormLabel(std::string_view word, std::string_view code, std::string_view markerCode,
                             TLanguageId lang);

// Gender 0..4 selects that gender's pattern, 255 the union over all genders;
// any other value, NoGender (-1) among them, selects only the patterns that
// do not depend on gender. The gender is an int, not a byte, so that -1 does
// not turn into 255.
constexpr int AnyGender = 255;
constexpr int NoGender = -1;

// Case pattern of a numeric code of the forms dictionary, or empty. For
// Polish and Russian every "G" is dropped unless the pattern is "G" alone.
std::string InflectionPatternText(std::uint8_t code, TLanguageId lang, int gender);
// Polish and Russian patterns with their "G" kept.
std::string PlInflectionPatternText(std::uint8_t code, int gender);
std::string RuInflectionPatternText(std::uint8_t code, int gender);
// Pattern number 181..250 of a pattern text (with "G" as listed), else 0.
int InflectionPatternToNumber(std::string_view pattern);
// Number (1 singular, 2 plural) and case of the first case of a code's
// pattern; false, with the outputs unchanged, when the code has no pattern.
// German plural cases come back as 5 to 8.
bool InflectionPatternGroup(std::uint8_t code, TLanguageId lang, int gender, int& number, int& caseNo);

// Closed word lists ("<a><al><ante>..."); bit 7 of the language is ignored,
// languages 7 and up have empty lists. French, Italian and Russian lists are
// in the internal form of their language.
const std::string& PrepositionList(TLanguageId lang);
const std::string& AgentPrepositionList(TLanguageId lang);
const std::string& NegationParticleList(TLanguageId lang);

// Word of a measure unit (1..29): Polish, with grammar codes for the form
// generator, or English; empty for other codes and languages.
std::string MeasureUnitWord(int unit, TLanguageId lang);

// Persons are 0..5: first, second, third singular, then plural.
// Polish conditional particle with its person ending ("bym" .. "by").
const std::string& PlConditionalParticle(int person);
// Polish person ending of the past and conditional ("m", "ś", "" ...).
const std::string& PlPersonEnding(int person);
// Spanish personal pronouns: row 0..10 (yo, tú, él, ella, nosotros,
// nosotras, vosotros, vosotras, ellos, ellas, sí), form 0 subject,
// 1 indirect object, 2 direct object, 3 after a preposition.
constexpr int EsPronounRows = 11;
const std::string& EsPersonalPronoun(int row, int form);
// All three return the empty text for indexes out of range.
