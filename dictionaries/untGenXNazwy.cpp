/*
 * Answers small questions about grammar codes and words: names and abbreviations of word classes,
 * labels for derived forms, inflection patterns with their number and case, and word lists per
 * language. Names and labels are converted by Lit at the call, while the word lists and pronoun
 * tables are converted once, on first use, and handed out by reference. An unknown language, code
 * or index is no error: it gives an empty result, 0 or false. InflectionPatternGroup builds on
 * InflectionPatternText, which picks the lookup for the language.
 */
#include "dictionaries/untGenXNazwy.h"

#include <array>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untGenXNazwyTables.h"
#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
#include "foundation/untWordLists.h"

namespace {

// Column of the name tables for a language; -1 for none. Russian reads the
// Polish column of the names only.
int NameColumn(TLanguageId lang, bool russianAsPolish) {
    switch (lang) {
    case LangPolish: return 0;
    case LangEnglish: return 1;
    case LangFrench: return 2;
    case LangGerman: return 3;
    case LangItalian: return 4;
    case LangSpanish: return 5;
    case LangRussian: return russianAsPolish ? 0 : -1;
    // Hungarian gets column 6, not its id 7, because Russian has no column of its own.
    case LangHungarian: return 6;
    default: return -1;
    }
}

std::string NameFromTable(const char* const (&table)[PosNameRows][7], TWordClassId pos, TLanguageId lang,
                          bool russianAsPolish) {
    pos &= 0x7F;
    lang &= 0x7F;
    const int column = NameColumn(lang, russianAsPolish);
    if (column < 0) return {};
    for (int row = 0; row < PosNameRows; ++row)
        if (PosNameClasses[row] == pos) {
            // A cell may be null where a class has no text in this language; the result is then
            // empty.
            const char* text = table[row][column];
            return text ? Lit(text, lang == LangRussian ? LangPolish : lang) : std::string();
        }
    return {};
}

// The word lists of the languages 0..6 in their 8-bit form, made once.
struct TWordLists {
    std::array<std::string, 7> Prepositions, Agents, Negations;
    TWordLists() {
        for (TLanguageId lang = 0; lang < 7; ++lang) {
            Prepositions[lang] = Lit(PrepositionLists[lang], lang);
            Agents[lang] = Lit(AgentPrepositionLists[lang], lang);
            Negations[lang] = Lit(NegationParticleLists[lang], lang);
        }
    }
};

// The lists are built at the first call, not at program start, and live until the program ends, so
// references handed out stay valid.
const TWordLists& WordLists() {
    static const TWordLists lists;
    return lists;
}

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

const std::string& ListOf(const std::array<std::string, 7>& lists, TLanguageId lang) {
    lang &= 0x7F;
    return lang < 7 ? lists[lang] : Empty();
}

const char* FindFixed(const TFixedPattern* rows, int count, std::uint8_t code) {
    for (int i = 0; i < count; ++i)
        if (rows[i].Code == code) return rows[i].Pattern;
    return nullptr;
}

const char* PatternOfNumber(std::uint8_t code) {
    if (code >= PatternNumberFirst && code < PatternNumberFirst + PatternNumberCount)
        return PatternNumberTable[code - PatternNumberFirst];
    return nullptr;
}

}  // namespace

std::string PosName(TWordClassId pos, TLanguageId nameLang) { return NameFromTable(PosNameTable, pos, nameLang, true); }

std::string PosAbbreviation(TWordClassId pos, TLanguageId nameLang) {
    return NameFromTable(PosAbbreviationTable, pos, nameLang, false);
}

// Goes from the code to the word class and from there to the abbreviation, so codes of one class
// share it. With Russian as nameLang the result is empty, since abbreviations are read without the
// Polish fallback.
std::string GrammarCodeAbbreviation(std::string_view code, TLanguageId codeLang, TLanguageId nameLang) {
    return PosAbbreviation(GrammarCodeToPos(code, codeLang, true, {}, false), nameLang);
}

std::u16string GrammarCodeAbbreviationW(std::string_view code, TLanguageId codeLang, TLanguageId nameLang) {
    return AnsiToWideLang(GrammarCodeAbbreviation(code, codeLang, nameLang), nameLang, true);
}

std::string DerivedFormLabel(std::string_view word, std::string_view code, std::string_view markerCode,
                             TLanguageId lang) {
    auto pl = [](const char* text) { return Lit(text, LangPolish); };
    switch (lang) {
    // Markers are tested before code, so a reflexive marker together with code 781 gives (~ się).
    // In the literals the > ends the hex escape; a hex digit in its place would be read as part of
    // it.
    case LangPolish: {
        // ‰ is the byte 0x89, ř the byte 0xF8: the reflexive markers of verbs.
        if (IsWordInList(markerCode, "<*R><*r><*\x89><*\xF8>", TCase::Exact, false)) return pl("(~ się)");
        if (IsWordInList(markerCode, "<*C><*T>", TCase::Exact, false)) return pl("(~ sobie)");
        if (code == "781") return pl("forma imiesłowu czynnego od");
        if (code == "782") return pl("forma imiesłowu biernego od");
        if (code == "783") return pl("forma rzeczownika odsłownego od");
        return {};
    }
    case LangEnglish: {
        static const struct {
            const char* Code;
            const char* Label;
        } labels[] = {
            {"91", "forma pl od"},
            {"94", "forma past simple i past participle od"},
            {"92", "forma past simple od"},
            {"93", "forma past participle od"},
            {"95", "forma 3 osoby present simple od"},
            {"96", "forma gerund od"},
            {"E", "skrót od"},
            {"V", "ściągnięcie od"},
            {"3V", "ściągnięcie od"},
            {"71", "(~ oneself)"},
        };
        for (const auto& l : labels)
            if (code == l.Code) return pl(l.Label);
        return {};
    }
    case LangFrench:
        return IsWordInList(code, "<6><R><*r>", TCase::Exact, false) ? "(se ~)" : "";
    case LangGerman:
        if (markerCode == "*r" || markerCode == "*R" || markerCode == "*\xF8") return "(sich ~)";  // ř: 0xF8
        if (markerCode == "*s") return "(perf. z sein)";
        if (markerCode == "*d") return "(adv.)";
        return {};
    case LangItalian:
    case LangSpanish: {
        if (code != "71" || word.find(' ') != std::string_view::npos) return {};
        std::string infinitive;
        // Italian porre gives porsi by rre=rsi and parlare gives parlarsi by re=rsi; Spanish
        // lavarse gives lavar. So for Italian the variable infinitive holds the reflexive form.
        const char* endings = lang == LangItalian ? "rre=rsi,re=rsi" : "rse=r";
        if (!ReplaceEndingFromList(word, endings, infinitive, TCase::Ignore)) return {};
        return "(" + infinitive + ") ";
    }
    default: return {};
    }
}

// Tries numbered patterns first, then fixed ones, then those that depend on gender. A gender
// without a column therefore matters for the last group only.
std::string PlInflectionPatternText(std::uint8_t code, int gender) {
    if (const char* p = PatternOfNumber(code)) return p;
    if (const char* p = FindFixed(PlFixedPatterns, PlFixedPatternCount, code)) return p;
    const int column = gender >= 0 && gender <= 4 ? gender : gender == AnyGender ? 5 : -1;
    if (column < 0) return {};
    // Zero entries in Codes are skipped, or code 0 would match the first row that has one.
    for (int i = 0; i < PlGenderPatternCount; ++i)
        for (std::uint8_t c : PlGenderPatterns[i].Codes)
            if (c != 0 && c == code) {
                const char* p = PlGenderPatterns[i].Patterns[column];
                return p ? p : "";
            }
    return {};
}

std::string RuInflectionPatternText(std::uint8_t code, int /*gender: Russian patterns ignore it*/) {
    if (const char* p = PatternOfNumber(code)) return p;
    if (const char* p = FindFixed(RuFixedPatterns, RuFixedPatternCount, code)) return p;
    return {};
}

std::string InflectionPatternText(std::uint8_t code, TLanguageId lang, int gender) {
    std::string pattern;
    switch (lang) {
    case LangPolish: pattern = PlInflectionPatternText(code, gender); break;
    case LangRussian: pattern = RuInflectionPatternText(code, gender); break;
    // German returns at once, so the removal of G below applies to Polish and Russian.
    case LangGerman: {
        const char* p = FindFixed(DeFixedPatterns, DeFixedPatternCount, code);
        return p ? p : "";
    }
    default: return {};
    }
    // The vocative plural equals the nominative plural; it stays only where
    // it is the whole pattern.
    if (pattern != "G") std::erase(pattern, 'G');
    return pattern;
}

// Reverses PatternOfNumber: index i gives PatternNumberFirst + i, and 0 is returned when nothing
// matches. The text must equal the table entry exactly, and what InflectionPatternText returns may
// lack a G that the table has.
int InflectionPatternToNumber(std::string_view pattern) {
    for (int i = 0; i < PatternNumberCount; ++i)
        if (pattern == PatternNumberTable[i]) return PatternNumberFirst + i;
    return 0;
}

// Reads the first character of the pattern, so a pattern for several cases is classed by its
// first. In Polish and Russian, 3 gives number 1 and case 3, and C gives number 2 and case 3; in
// German, 6 gives number 2 but caseNo 6, as the digit is kept. On false, number and caseNo keep
// their former values.
bool InflectionPatternGroup(std::uint8_t code, TLanguageId lang, int gender, int& number, int& caseNo) {
    const std::string pattern = InflectionPatternText(code, lang, gender);
    if (pattern.empty()) return false;
    const char c = pattern[0];
    if (lang == LangGerman) {
        number = c >= '5' && c <= '8' ? 2 : 1;
        caseNo = c - '0';
    } else if (c >= 'A' && c <= 'G') {
        number = 2;
        caseNo = c - 'A' + 1;
    } else {
        number = 1;
        caseNo = c - '0';
    }
    return true;
}

const std::string& PrepositionList(TLanguageId lang) { return ListOf(WordLists().Prepositions, lang); }
const std::string& AgentPrepositionList(TLanguageId lang) { return ListOf(WordLists().Agents, lang); }
const std::string& NegationParticleList(TLanguageId lang) { return ListOf(WordLists().Negations, lang); }

std::string MeasureUnitWord(int unit, TLanguageId lang) {
    // Units count from 1, hence the - 1 below. The language is not masked, and ids above English
    // give an empty word.
    if (unit < 1 || unit > 29 || lang > LangEnglish) return {};
    return Lit(MeasureUnitWords[unit - 1][lang], lang);
}

namespace {

struct TAnalysisTables {
    std::array<std::string, 6> Particles, Endings;
    std::array<std::array<std::string, 4>, EsPronounRows> Pronouns;
    TAnalysisTables() {
        for (int p = 0; p < 6; ++p) {
            Particles[p] = Lit(PlConditionalParticles[p], LangPolish);
            Endings[p] = Lit(PlPersonEndings[p], LangPolish);
        }
        for (int r = 0; r < EsPronounRows; ++r)
            for (int f = 0; f < 4; ++f) Pronouns[r][f] = Lit(EsPersonalPronouns[r][f], LangSpanish);
    }
};

const TAnalysisTables& AnalysisTables() {
    static const TAnalysisTables tables;
    return tables;
}

}  // namespace

const std::string& PlConditionalParticle(int person) {
    return person >= 0 && person < 6 ? AnalysisTables().Particles[person] : Empty();
}

const std::string& PlPersonEnding(int person) {
    return person >= 0 && person < 6 ? AnalysisTables().Endings[person] : Empty();
}

const std::string& EsPersonalPronoun(int row, int form) {
    // The check has to come first, because operator[] of std::array does not test its index.
    if (row < 0 || row >= EsPronounRows || form < 0 || form > 3) return Empty();
    return AnalysisTables().Pronouns[row][form];
}
