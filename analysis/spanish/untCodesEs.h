// Small helpers of the Spanish rules over grammar codes and code sets.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/untTransWypSets.h"
#include "engine/untTransWypTypy.h"
#include "foundation/untLiteral.h"

// A Spanish or Polish literal (UTF-8 in the source) in the engine's 8-bit
// form of its language, converted once per use site.
#define ES_LIT(utf8)                                                                                                 \
    ([]() -> const std::string& {                                                                                    \
        static const std::string text = Lit(utf8, LangSpanish);                                                      \
        return text;                                                                                                 \
    }())
#define PL_LIT(utf8)                                                                                                 \
    ([]() -> const std::string& {                                                                                    \
        static const std::string text = Lit(utf8, LangPolish);                                                       \
        return text;                                                                                                 \
    }())

namespace es {

// The object and reflexive clitics, with their numbered homonyms.
constexpr std::string_view CliticList = "<me><te><se><nos><os><le><les><lo><la><los><las><lo2><la2><los2><las2>";
// What may stand between a clause's start or a "que" and its verb: "no"
// and the clitics.
constexpr std::string_view NoAndClitics = "<no><me><te><se><nos><os><le><les><lo><la><los><las><lo2><la2><los2><las2>";
// Short Spanish words whose spelling in capitals is more often part of a
// name or an abbreviation ("Mac OS", "SE", "LA").
constexpr std::string_view FunctionWordsInNames =
    "<os><me><te><se><le><lo><la><el><los><las><les><en><de><del><al><no><un><una><y><o><a><con><por><sin><mi><tu><su>";

// first <= code <= last.
inline bool CodeIn(int code, int first, int last) { return code >= first && code <= last; }

// The codes of the ranges, each first..last.
inline TCodeSet CodeRanges(std::initializer_list<std::pair<int, int>> ranges) {
    TCodeSet s;
    for (auto [first, last] : ranges) s.AddRange(static_cast<unsigned char>(first), static_cast<unsigned char>(last));
    return s;
}

// The codes in both sets.
inline TCodeSet CodesInBoth(const TCodeSet& a, const TCodeSet& b) { return a - (a - b); }

// The code sets the reading and group rules name.
inline const TCodeSet& NounCodes() { // 1-19
    static const TCodeSet s = CodeRanges({{1, 19}});
    return s;
}
inline const TCodeSet& AdjectivalCodes() { // adjectives and participles
    static const TCodeSet s = CodeRanges({{51, 69}, {181, 182}, {191, 198}});
    return s;
}
inline const TCodeSet& ParticipleCodes() {
    static const TCodeSet s = CodeRanges({{181, 182}, {191, 198}});
    return s;
}
inline const TCodeSet& FiniteVerbCodes() { // 81-179
    static const TCodeSet s = CodeRanges({{81, 179}});
    return s;
}
inline const TCodeSet& VerbFormCodes() { // 80-198
    static const TCodeSet s = CodeRanges({{80, 198}});
    return s;
}
inline const TCodeSet& PronounCodes() { // 201-210
    static const TCodeSet s = CodeRanges({{201, 210}});
    return s;
}
inline const TCodeSet& PrepositionCodes() {
    static const TCodeSet s{211, 221};
    return s;
}
// Nouns, determiners, adjectives and numerals.
inline const TCodeSet& NominalCodes() {
    static const TCodeSet s = CodeRanges({{1, 19}, {31, 49}, {51, 69}, {215, 215}});
    return s;
}

} // namespace es
