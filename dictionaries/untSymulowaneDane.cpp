/*
 * Looks up affix rules by language pair, kind and number, and judges whether a rule may be applied
 * to a given word. SuffixRuleFits and PrefixRuleFits both begin with the option bits through
 * ConditionsMet, then add tests of their own for particular languages. AffixRuleCase afterwards
 * corrects the first letter of a German candidate. Nothing here keeps state between calls apart
 * from a fixed vowel set.
 */
#include "dictionaries/untSymulowaneDane.h"

#include "dictionaries/untSymulowaneDaneTables.h"
#include "dictionaries/untTransSlowniki.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untWordLists.h"

namespace {

// Each condition bit of the row must be set in LangOptions; a row without conditions passes.
// RuleNotForCapitals is masked out because it concerns the word, and PrefixRuleFits tests it
// there.
bool ConditionsMet(const TSymulowaneDane& row, const TZnajdzOpcje& o) {
    const std::uint16_t needed = row.Conditions & static_cast<std::uint16_t>(~RuleNotForCapitals);
    return (o.LangOptions & needed) == needed;
}

// A character counts as lower case when upper-casing changes it, so digits and signs are neither
// lower nor upper.
bool BeginsLower(std::string_view s) {
    if (s.empty()) return false;
    const auto c = static_cast<std::uint8_t>(s[0]);
    return PlUpperChar(c) != c;
}

bool BeginsUpper(std::string_view s) {
    if (s.empty()) return false;
    const auto c = static_cast<std::uint8_t>(s[0]);
    return PlLowerChar(c) != c;
}

bool HasCodeIn(const TCharSet& codes, int first, int last) {
    for (int c = first; c <= last; ++c)
        if (codes.Has(static_cast<unsigned char>(c))) return true;
    return false;
}

} // namespace

std::uint8_t AffixRuleKinds(TLanguageId lang, TLanguageId lang2) {
    lang %= 128;
    lang2 %= 128;
    switch (lang) {
    case LangPolish:
        return lang2 == LangPolish || lang2 > LangRussian ? 1 : 5;
    case LangEnglish:
    case LangFrench:
    case LangItalian:
    case LangSpanish:
    case LangRussian:
        return 5;
    case LangGerman:
        return 15;
    case LangHungarian:
        return 7;
    default:
        return 0;
    }
}

int AffixRuleCount(TLanguageId lang, TLanguageId lang2, int kind) {
    return static_cast<int>(AffixRuleTable(lang, lang2, kind).size());
}

// When n is out of range, row keeps its earlier contents.
void AffixRuleRow(TLanguageId lang, TLanguageId lang2, int kind, int n, TSymulowaneDane& row) {
    if (const TSymulowaneDane* at = AffixRuleAt(lang, lang2, kind, n)) row = *at;
}

// Rules are numbered from 1: n = 1 is the table's first element, while 0 and size + 1 give
// nullptr.
const TSymulowaneDane* AffixRuleAt(TLanguageId lang, TLanguageId lang2, int kind, int n) {
    const std::vector<TSymulowaneDane>& table = AffixRuleTable(lang, lang2, kind);
    return n >= 1 && n <= static_cast<int>(table.size()) ? &table[static_cast<std::size_t>(n - 1)] : nullptr;
}

bool SuffixRuleFits(TLanguageId lang, TLanguageId, std::string_view stem, const TZnajdzOpcje& o,
                    const TSymulowaneDane& row) {
    if (!ConditionsMet(row, o)) return false;
    lang %= 128;
    // Prevents a doubled e: a stem "lese" refuses the text "en", while "les" accepts it.
    if (lang == LangGerman && (row.Conditions & RuleGermanStemE) && EndsWithText(stem, "e", TCase::Ignore) &&
        StartsWithText(row.TextToAdd, "e", TCase::Ignore))
        return false;
    if (lang == LangPolish) {
        const bool lowerOrStart = o.SentenceStart || BeginsLower(stem);
        // Returns at once, so a row that also has RulePolishVowelEnd is judged by this test alone.
        // A capitalised stem fits only at the start of a sentence.
        if (row.Conditions & RulePolishVowelGroup)
            return CountSyllables(stem, LangPolish) > 0 && lowerOrStart;
        if (row.Conditions & RulePolishVowelEnd) {
            // Built once, in the Polish 8-bit encoding, because it is compared with single bytes
            // of the stem.
            static const TCharSet vowels = [] {
                TCharSet set;
                for (char c : Lit("AEIOUYaeiouyĄąĘęÓó", LangPolish))
                    set.Add(static_cast<unsigned char>(c));
                return set;
            }();
            return stem.size() >= 2 && vowels.Has(static_cast<unsigned char>(stem.back())) && lowerOrStart;
        }
    }
    return true;
}

bool PrefixRuleFits(TLanguageId lang, TLanguageId, std::string_view word, const TZnajdzOpcje& o,
                    const TSymulowaneDane& row, std::string_view stem) {
    if (!ConditionsMet(row, o)) return false;
    if ((row.Conditions & RuleNotForCapitals) && BeginsUpper(word)) return false;
    // English has "im" before b, m and p, so "in" is refused for a stem such as "possible". An
    // empty stem skips the test.
    if (lang % 128 == LangEnglish && row.Affix == "in" && !stem.empty() &&
        std::string_view("BMPbmp").find(stem[0]) != std::string_view::npos)
        return false;
    return true;
}

void AffixRuleCase(TLanguageId lang, TLanguageId, std::string& candidate, const TSymulowaneDane& row) {
    if (lang % 128 != LangGerman || candidate.empty()) return;
    const bool baseHasNouns = HasCodeIn(row.BaseCodes, 1, 49);
    // The candidate gets the case of its base word: with noun codes in the base and a NewCode of
    // 50 or more, "haus" becomes "Haus". In the opposite case below, "Schön" becomes "schön".
    // Other combinations leave it unchanged.
    if (baseHasNouns && row.NewCode >= 50 && BeginsLower(candidate)) {
        candidate = CapitaliseWord(PlLowerCase(candidate), false);
    } else if (!baseHasNouns && row.NewCode >= 1 && row.NewCode <= 49 && BeginsUpper(candidate)) {
        candidate = LowerFirstChar(candidate);
    }
}
