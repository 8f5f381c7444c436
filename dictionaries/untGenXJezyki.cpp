/*
 * Decides small spelling and agreement questions for single words: vowel forms of prepositions,
 * articles and elision, numeral classes, stem variants, government suffixes and grammar codes.
 * Most functions test letters against the shared sets from Sets() or look the word up in constant
 * lists. Lit turns those literals into the 8-bit form of their language, and the results are kept
 * in function statics, so the conversion runs once on first use. Callers can use the functions in
 * any order. MarkSharedWords stands apart: it collects candidates from a sentence, finds them in
 * the translation, and rewrites both texts together.
 */
#include "dictionaries/untGenXJezyki.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untGenXJezykiTables.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

namespace {

// The cast matters because plain char may be signed: without it, bytes above 127, such as accented
// letters, would turn into negative values.
TCharSet SetOf(std::string_view bytes) {
    TCharSet set;
    for (char c : bytes) set.Add(static_cast<unsigned char>(c));
    return set;
}

// An empty text has no first letter, so the answer is false and callers need no length check of
// their own.
bool FirstIn(std::string_view s, const TCharSet& set) {
    return !s.empty() && set.Has(static_cast<unsigned char>(s[0]));
}

// substr clamps the count, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The size test must come first: for a shorter text the subtraction would wrap round and substr
// would throw.
bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The character sets of the rules, in the 8-bit form of their language.
struct TLetterSets {
    TCharSet PlVowels = SetOf(Lit("AEIOUYaeiouyĄąĘÓęó", LangPolish));
    TCharSet PlHissing = SetOf(Lit("szśźż", LangPolish));
    TCharSet FrInitialVowels = SetOf(Lit("AEIOUaeiouÀÂÈÉÊËÎÏÔÙÛàâèéêëîïôùû", LangFrench));
    TCharSet ItVowels = SetOf(Lit("AEIOUYaeiouyÀÈÉÌÒÓÙàèéìòóù", LangItalian));
    // Built from ItVowels, so it must stay declared after it: members are initialized in
    // declaration order.
    TCharSet ItElisionInitials = ItVowels | SetOf("Hh");
    TCharSet ItAfterCi = SetOf(Lit("EIeiÈÉÌÒèéìò", LangItalian));
    TCharSet EsVowels = SetOf(Lit("AEIOUYaeiouyÁÉÍÓÚÜáéíóúü", LangSpanish));
    // Differs from EsVowels by lacking the lower-case á, é, í, ó and ú. EsStressedAWord works on a
    // lowered word and uses the difference to stop at a written accent.
    TCharSet EsUnaccentedVowels = SetOf(Lit("AEIOUYaeiouyÁÉÍÓÚÜü", LangSpanish));
    // The Russian vowels and consonants of the internal form; the bytes above
    // 127 are its stressed vowels and its letters with a caron or acute.
    TCharSet RuVowels = SetOf("AEIOUYaeiouy") |
                        TCharSet{193, 194, 196, 201, 202, 203, 204, 205, 211, 218, 219, 220, 221,
                                 225, 226, 228, 233, 234, 235, 236, 237, 243, 250, 251, 252, 253};
    TCharSet RuConsonants = SetOf("BCDFGHJKLMNPRSTVZbcdfghjklmnprstvz") |
                            TCharSet{138, 140, 142, 154, 156, 158, 170, 186, 200, 232};
    // Besides the vowels this holds w, x and y, so DoubledConsonantCandidates treats a stem ending
    // in one of them like a stem ending in a consonant cluster.
    TCharSet EnNotDoubled = SetOf(Lit("AEIOUWXYaeiouwxyÉé", LangEnglish));
    TCharSet EnVowels = SetOf(Lit("AEIOUYaeiouyÉé", LangEnglish));
    // Hyphen and apostrophe are not separators, so a hyphenated name counts as one word, while
    // "3.14" splits into "3" and "14".
    TCharSet ArchiveSeparators = SetOf(" !,.:;?");
};

// The sets are built on the first call and shared from then on. They are constant, so the
// reference may be kept.
const TLetterSets& Sets() {
    static const TLetterSets sets;
    return sets;
}

}  // namespace

// Reduces the preposition to its last word, then tries three rules in turn: the fixed pronoun
// forms, the clusters after "w", and the clusters after "z". Only the word is lowered here; the
// comparisons with "w" and "z" are exact.
bool PlPrepositionVowel(std::string_view preposition, std::string_view word) {
    std::string p = TrimBlanks(preposition);
    if (const auto blank = p.rfind(' '); blank != std::string::npos) p.erase(0, blank + 1);
    const std::string w = PlLowerCase(word);
    const TLetterSets& sets = Sets();
    static const std::string me = Lit("<mnie><mną>", LangPolish);
    if (IsWordInList(p, "<przez><bez><z><w><od><przed><nad><pod>", TCase::Ignore, false) &&
        IsWordInList(w, me, TCase::Ignore, false))
        return true;
    if (p == "w") {
        // A word starting with f or w plus a non-vowel takes "we": "wtorek" has t in second place
        // and matches, "woda" has o and does not.
        if (word.size() > 1 && (w[0] == 'f' || w[0] == 'w') && !sets.PlVowels.Has(static_cast<unsigned char>(w[1])))
            return true;
        return StartsWith(w, "wzgl") || StartsWith(w, "wsch") || w == "lwowie";
    }
    if (p == "z") {
        // k is the 1-based place of the letter after the opening hissing sound, with "sz" counted
        // as one sound. For "szkoły" k is 3 and w[2] is k, giving "ze"; for "szafy" w[2] is a, so
        // the cluster rule fails. "stołu" gets k 2 and matches on t. A k of 1 means there is no
        // hissing start.
        std::size_t k = 1;
        if (StartsWith(w, "sz")) k = 3;
        else if (FirstIn(w, sets.PlHissing)) k = 2;
        if (k >= 2 && w.size() >= k && !sets.PlVowels.Has(static_cast<unsigned char>(w[k - 1]))) return true;
        if (StartsWith(w, "wzgl") || StartsWith(w, "wsch")) return true;
        static const std::string common =
            Lit("<wszech><wspólnego><wspólnym><wspólnoty><wspólnotą>", LangPolish);
        return IsWordInList(w, common, TCase::Exact, false);
    }
    return false;
}

// The preposition selects a group (P1, A to E), and the group decides which word lists or initial
// clusters call for extra letters. The result is only the letters to append, and it is empty when
// no rule fits.
std::string RuPrepositionVowel(std::string_view preposition, std::string_view word, std::string_view base) {
    struct TLists {
        std::string P1, A, B, C, D, E, W1, W2, W3, W4, W5, B1, B2;
    };
    // The lists are converted once by the lambda. The initializer is positional, so its order must
    // match the member order of TLists.
    static const TLists l = [] {
        const TRuVowelLists& r = RuVowelLists;
        auto ru = [](const char* s) { return Lit(s, LangRussian); };
        return TLists{ru(r.P1), ru(r.A),  ru(r.B),  ru(r.C),  ru(r.D),  ru(r.E), ru(r.W1),
                      ru(r.W2), ru(r.W3), ru(r.W4), ru(r.W5), ru(r.B1), ru(r.B2)};
    }();
    auto in = [](std::string_view w, const std::string& list) {
        return IsWordInList(w, list, TCase::Ignore, false);
    };
    const TLetterSets& sets = Sets();
    auto secondIsConsonant = [&] {
        return word.size() > 1 && sets.RuConsonants.Has(static_cast<unsigned char>(word[1]));
    };
    // Not part of the else-if chain below: a preposition in P1 whose word is not in W1 still goes
    // on to the groups A to E.
    if (in(preposition, l.P1) && in(word, l.W1)) return "o";
    if (in(preposition, l.A)) {
        // The listed words must be tried before the vowel test, otherwise a listed word with an
        // initial vowel would get "b" instead of "bo".
        if (in(word, l.W2)) return "bo";
        if (FirstIn(word, sets.RuVowels)) return "b";
    } else if (in(preposition, l.B)) {
        if (FirstIn(word, SetOf("FVfv")) && secondIsConsonant()) return "o";
        if (in(word, l.W3)) return "o";
    } else if (in(preposition, l.C)) {
        if (FirstIn(word, SetOf("SZsz")) && secondIsConsonant()) return "o";
        if (in(word, l.W4)) return "o";
    } else if (in(preposition, l.D)) {
        if (in(word, l.W5)) return "o";
    } else if (in(preposition, l.E)) {
        // This group looks at the base form first. The second list also needs the actual word to
        // begin with "vs", so other inflected forms of the same base get nothing.
        if (in(base, l.B1)) return "o";
        if (in(base, l.B2) && StartsWithText(word, "vs", TCase::Ignore)) return "o";
    }
    return {};
}

// Expects the article in lower case, as the comparisons are exact. An article without a rule for
// the word comes back unchanged, for example "la" before "zia".
std::string ArticleBeforeWord(std::string_view article, std::string_view word, TLanguageId lang) {
    if (lang == LangItalian) {
        // Must be tested before elision: "iodio" starts with a vowel and would also pass ItElides,
        // but i plus a vowel takes "lo", not "l'".
        if (ItTakesLo(word)) {
            if (article == "il") return "lo";
            if (article == "i") return "gli";
            if (article == "un") return "uno";
        } else if (ItElides(article, word)) {
            if (article == "il" || article == "la") return "l'";
            if (article == "i") return "gli";
            if (article == "una") return "un'";
        }
    } else if (lang == LangSpanish) {
        if (article == "la" && EsStressedAWord(word)) return "el";
    }
    return std::string(article);
}

// Judges stress from spelling alone by counting vowel groups in the lowered word. "agua" has two
// groups (a, ua) and passes; "amigo" has three (a, i, o) and fails; "avión" fails because its
// second group carries an accent.
bool EsStressedAWord(std::string_view word) {
    std::string w = PlLowerCase(word);
    // A y before a vowel is a consonant ("ayuda": a-yu-da), not part of the
    // vowel group of the a.
    for (std::size_t k = 0; k + 1 < w.size(); ++k)
        if (w[k] == 'y' && Sets().EsVowels.Has(static_cast<unsigned char>(w[k + 1]))) w[k] = 'b';
    static const std::string stressedA = Lit("á", LangSpanish);
    static const std::string stressedHa = Lit("há", LangSpanish);
    // A written accent on the initial a settles the question at once, so "área" passes despite its
    // later vowels.
    if (StartsWith(w, stressedA) || StartsWith(w, stressedHa)) return true;
    if (!StartsWith(w, "a") && !StartsWith(w, "ha")) return false;
    // A stressed initial a: the word has at most two vowel groups, and a
    // written accent in the second group moves the stress away from the a.
    const TLetterSets& sets = Sets();
    // Positions are 1-based. The calls step over the first vowel group, then to the second and
    // through its unaccented letters.
    int pos = 1;
    FindCharInSet(w, pos, sets.EsVowels, false);
    SkipCharsInSet(w, pos, sets.EsVowels, false);
    FindCharInSet(w, pos, sets.EsVowels, false);
    SkipCharsInSet(w, pos, sets.EsUnaccentedVowels, false);
    // A vowel found here is either a third group or the accented letter at which the previous skip
    // stopped. Both mean the stress is not on the initial a.
    return !FindCharInSet(w, pos, sets.EsVowels, false);
}

bool ItTakesLo(std::string_view word) {
    if (StartsWithText(word, "z", TCase::Ignore) || StartsWithText(word, "x", TCase::Ignore) ||
        StartsWithText(word, "gn", TCase::Ignore) || StartsWithText(word, "ps", TCase::Ignore))
        return true;
    if (word.size() < 2) return false;
    const auto second = static_cast<unsigned char>(word[1]);
    // s counts only before a listed consonant: "studente" matches on t, while "sale" does not.
    if ((word[0] == 'S' || word[0] == 's') && SetOf("bcdglmnprtv").Has(second)) return true;
    // i, j or y must be followed by a vowel, so "iodio" matches and "italiano" does not.
    return FirstIn(word, SetOf("IJYijy")) && Sets().ItVowels.Has(second);
}

// The first word matters only when it is "ci", which elides before e and i alone ("c'è"). For
// other words only the next initial is tested, with h counted like a vowel, so the caller must
// know that the word has an elided form.
bool ItElides(std::string_view word, std::string_view next) {
    if (PlLowerCase(word) == "ci") return FirstIn(next, Sets().ItAfterCi);
    return FirstIn(next, Sets().ItElisionInitials);
}

bool ItElisionBeforeWord(std::string_view word, std::string_view next, TLanguageId lang) {
    return lang == LangItalian && ItElides(word, next);
}

bool FrElidesBefore(std::string_view word) { return FirstIn(word, Sets().FrInitialVowels) || FrMuteH(word); }

// Any h-word missing from the aspirated forms counts as mute. Only the text up to the first blank
// is looked up, so a whole phrase may be passed. The h test runs before trimming, so a text with a
// leading blank gives false.
bool FrMuteH(std::string_view word) {
    if (word.empty() || (word[0] != 'H' && word[0] != 'h')) return false;
    std::string first = TrimBlanks(word);
    if (const auto blank = first.find(' '); blank != std::string::npos) first.erase(blank);
    return !FrHAspireWord(first, false);
}

bool FrHAspireWord(std::string_view word, bool lemma) {
    if (word.empty() || (word[0] != 'h' && word[0] != 'H')) return false;
    static const std::string lemmas = Lit(FrHAspireLemmas, LangFrench);
    static const std::string forms = Lit(FrHAspireForms, LangFrench);
    // The lists are in lower case: lowering the word alone compares ignoring case.
    return IsWordInList(PlLowerCase(word), lemma ? lemmas : forms, TCase::Exact, false);
}

// The word lists win over the value; the value decides only for words in none of them. Fractions
// are sorted out next, and the remaining whole numbers are classed by their last digits.
int PlNumeralAgreementClass(std::string_view word, double value) {
    static const std::string likeFive = Lit(PlNumeralsLikeFive, LangPolish);
    static const std::string collectives = Lit(PlCollectiveNumeralList, LangPolish);
    static const std::string quantities = Lit(PlQuantityNouns, LangPolish);
    if (IsWordInList(word, likeFive, TCase::Exact, false)) return 1;
    if (IsWordInList(word, collectives, TCase::Exact, false) ||
        IsWordInList(word, quantities, TCase::Exact, false))
        return 2;
    if (std::isfinite(value) && value != std::trunc(value)) return 3;
    // A value beyond the 64-bit range counts as a whole number with no digits.
    std::int64_t t = 0;
    // Converting a double outside the 64-bit range is undefined behaviour, so the limits stay just
    // inside it. With t left at 0, 1e19 ends in class 2 as a round thousand, infinity does too,
    // and NaN ends in class 0.
    if (std::isfinite(value) && value > -9.2e18 && value < 9.2e18) t = static_cast<std::int64_t>(value);
    const std::int64_t r = t % 100;
    const std::int64_t d = r % 10;
    // The last digit 2 to 4 gives class 0 except in the teens: 22 has r 22 and d 2 and gets 0,
    // while 12 is excluded by r and falls through to class 1.
    if (d >= 2 && d <= 4 && !(r >= 11 && r <= 14)) return 0;
    if (value >= 1000 && t % 1000 == 0) return 2;
    // Reached by the remaining numbers: 21 and 12 give 1, while 1 and 0 give 0.
    return value >= 5 ? 1 : 0;
}

// The comparison is exact, including case, and the first matching row wins.
std::string NumeralPairLookup(std::string_view word) {
    for (const auto& row : LiczebnikiTekst())
        if (row.Cardinal == word) return row.Ordinal;
    return {};
}

std::string PlCollectiveNumeral(std::string_view word) {
    static const auto table = [] {
        std::array<std::pair<std::string, std::string>, std::size(PlCollectiveNumerals)> t;
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = {Lit(PlCollectiveNumerals[i].From, LangPolish), Lit(PlCollectiveNumerals[i].To, LangPolish)};
        return t;
    }();
    for (const auto& row : table)
        if (row.first == word) return row.second;
    return {};
}

// For the source words "wy" and "wasz" the pronoun rules are final: a word they don't cover is
// returned as it is, without a look at the general spellings.
std::string EsAmericanPronounForm(std::string_view word, std::string_view previous, std::string_view polishSource,
                                  int mode) {
    if (mode != 1) return std::string(word);
    if (IsWordInList(polishSource, "<wy><wasz>", TCase::Exact, false)) {
        if (word == "vosotros") return "ustedes";
        if (word == "el vuestro") return "el suyo";
        // After "el" the long form is needed, so "el" followed by "vuestro" gives "suyo";
        // elsewhere, as before a noun, it becomes "su".
        if (word == "vuestro") return previous == "el" ? "suyo" : "su";
        if (word == "os") return "les";
        return std::string(word);
    }
    for (const auto& row : EsAmericanSpellings)
        if (word == row.From) return row.To;
    return std::string(word);
}

std::string EsInterrogativeAccent(std::string_view word) {
    static const char* const pairs[][2] = {
        {"como", "cómo"}, {"cuanto", "cuánto"}, {"cuando", "cuándo"}, {"cual", "cuál"}, {"quien", "quién"},
    };
    // The keys are plain ASCII and can be compared directly; only the accented result needs
    // converting to the 8-bit form.
    for (const auto& p : pairs)
        if (word == p[0]) return Lit(p[1], LangSpanish);
    return std::string(word);
}

namespace {

// "a,b" becomes "\"a\",\"b\""; an empty list stays empty.
std::string QuoteCandidates(const std::string& list) {
    // Without this test an empty list would become a pair of quotes, that is, one empty candidate.
    if (list.empty()) return {};
    return "\"" + ReplaceAllText(list, ",", "\",\"") + "\"";
}

bool SameLetterIgnoringCase(char a, char b) {
    return PlLowerChar(static_cast<std::uint8_t>(a)) == PlLowerChar(static_cast<std::uint8_t>(b));
}

// Offers the base spellings a stem may come from once its ending is cut off. The order of the
// tests matters, as the first that fits decides. Stems under two letters give nothing, which also
// keeps the look at the second last letter in range.
std::string DoubledConsonantCandidates(std::string_view stem, bool iToY) {
    if (stem.size() < 2) return {};
    const std::string w(stem);
    const std::string shorter = w.substr(0, w.size() - 1);
    // A doubled last letter may come from the suffix: "stopp" gives "stop", "stopp" and "stoppe".
    if (SameLetterIgnoringCase(w[w.size() - 1], w[w.size() - 2])) return QuoteCandidates(shorter + "," + w + "," + w + "e");
    // "carri" gives "carry", "carrie" and "carri".
    if (iToY && EndsWithText(w, "i", TCase::Ignore)) return QuoteCandidates(shorter + "y," + w + "e," + w);
    const TLetterSets& sets = Sets();
    // A single consonant after a vowel would normally have been doubled, so the form with e is
    // listed first: "hop" gives "hope", then "hop". After a cluster the plain stem leads: "jump",
    // then "jumpe".
    if (!sets.EnNotDoubled.Has(static_cast<unsigned char>(w[w.size() - 1])) &&
        sets.EnVowels.Has(static_cast<unsigned char>(w[w.size() - 2])))
        return QuoteCandidates(w + "e," + w);
    return QuoteCandidates(w + "," + w + "e");
}

}  // namespace

std::string EnCandidatesDoubledConsonant(std::string_view stem) { return DoubledConsonantCandidates(stem, false); }

std::string EnCandidatesIToY(std::string_view stem) { return DoubledConsonantCandidates(stem, true); }

// Takes the word without its plural s. "boxe" gives "boxe" and "box"; "carrie" gives "carrie",
// "carri" and "carry". A stem that still ends in s gives nothing.
std::string EnCandidatesPlural(std::string_view stem) {
    if (stem.size() < 2 || EndsWithText(stem, "s", TCase::Ignore)) return {};
    std::string list(stem);
    if (EndsWith(stem, "e")) {
        const std::string_view shorter = stem.substr(0, stem.size() - 1);
        list += "," + std::string(shorter);
        if (EndsWith(shorter, "i")) list += "," + std::string(stem.substr(0, stem.size() - 2)) + "y";
    }
    return QuoteCandidates(list);
}

// Swaps only the last é for è, so "préfér" yields "préfèr". Indexing with [0] relies on each
// letter being one byte in the 8-bit form. A stem without é gives an empty list.
std::string FrCandidatesGraveE(std::string_view stem) {
    static const std::string acute = Lit("é", LangFrench);
    static const std::string grave = Lit("è", LangFrench);
    const auto last = stem.rfind(acute[0]);
    if (last == std::string_view::npos) return {};
    std::string w(stem);
    w[last] = grave[0];
    return QuoteCandidates(w);
}

namespace {

// "Whole" refers to the word, not to the value: parsing must use up every character, so "12a"
// fails. A number out of the range of double fails as well.
bool IsWholeNumber(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

// The word is inserted without escaping, which is why MarkSharedWords skips words holding angle
// brackets or quotes.
std::string SharedWordMark(std::string_view word, const char* kind) {
    return "<info tekst=\"" + std::string(word) + "\" typ=\"" + kind + "\">";
}

}  // namespace

// Works in three passes: collect candidates from the sentence, index their places in the
// translation, then build both marked texts side by side. The inputs are assigned only at the very
// end, because the offsets and the map's string views point into them until then.
void MarkSharedWords(std::string& sentence, std::string& translation) {
    const TCharSet& separators = Sets().ArchiveSeparators;
    auto isSeparator = [&separators](char c) { return separators.Has(static_cast<unsigned char>(c)); };
    // Calls each(begin, end) for the words of a text in order.
    const auto forEachWord = [&](std::string_view text, auto each) {
        // Runs of separators are skipped, so each is never called with an empty word and word[0]
        // is valid in the callbacks.
        for (std::size_t i = 0; i < text.size();) {
            while (i < text.size() && isSeparator(text[i])) ++i;
            std::size_t e = i;
            while (e < text.size() && !isSeparator(text[e])) ++e;
            if (e > i) each(i, e);
            i = e;
        }
    };
    // The sentence's numbers and names, each with its class.
    struct TCandidate {
        std::size_t Begin, End;
        const char* Kind;
    };
    std::vector<TCandidate> candidates;
    forEachWord(sentence, [&](std::size_t i, std::size_t e) {
        const std::string_view word = std::string_view(sentence).substr(i, e - i);
        // A mark could not hold a word with markup in it: it stays text.
        if (word.find_first_of("<>\"") != std::string_view::npos) return;
        // A capital at offset 0 says nothing, since a sentence starts with one anyway; hence names
        // need i > 0. Numbers count at any position.
        if (IsDigitChar(static_cast<std::uint8_t>(word[0])) && IsWholeNumber(word))
            candidates.push_back({i, e, "%number%"});
        else if (i > 0 && IsFirstUpper(word))
            candidates.push_back({i, e, "%propname%"});
    });
    if (candidates.empty()) return;
    // Where each candidate's text stands in the translation, in order, found
    // in one pass: each candidate then takes the first place after the match
    // before it, which a cursor per text finds without searching again, so
    // the work grows with the texts' lengths, not with their product.
    struct TPlaces {
        std::vector<std::pair<std::size_t, std::size_t>> At;
        std::size_t Next = 0;
    };
    // The keys are views into the sentence. Equal words share one entry, and with it one cursor,
    // so repeated words take successive places in the translation.
    std::unordered_map<std::string_view, TPlaces> places;
    for (const TCandidate& c : candidates)
        places.try_emplace(std::string_view(sentence).substr(c.Begin, c.End - c.Begin));
    forEachWord(translation, [&](std::size_t k, std::size_t f) {
        const auto found = places.find(std::string_view(translation).substr(k, f - k));
        if (found != places.end()) found->second.At.emplace_back(k, f);
    });
    std::string markedSentence, markedTranslation;
    std::size_t sentenceDone = 0, translationDone = 0;
    // Matches must run forward in both texts. With "od 12 do 7" and "7 and 12", 12 is matched at
    // offset 6 and translationDone becomes 8; the 7 at offset 0 now lies behind it, so 7 stays
    // plain text in both.
    for (const TCandidate& c : candidates) {
        const std::string_view word = std::string_view(sentence).substr(c.Begin, c.End - c.Begin);
        TPlaces& p = places[word];
        while (p.Next < p.At.size() && p.At[p.Next].first < translationDone) ++p.Next;
        // No place is left for this candidate. Neither text has been touched for it, so the word
        // is later copied as ordinary text.
        if (p.Next == p.At.size()) continue;
        const auto [k, f] = p.At[p.Next++];
        markedSentence.append(sentence, sentenceDone, c.Begin - sentenceDone);
        markedSentence += SharedWordMark(word, c.Kind);
        sentenceDone = c.End;
        markedTranslation.append(translation, translationDone, k - translationDone);
        markedTranslation += SharedWordMark(std::string_view(translation).substr(k, f - k), c.Kind);
        translationDone = f;
    }
    // Words are never empty, so a match always leaves sentenceDone above 0.
    if (sentenceDone == 0) return; // nothing shared
    markedSentence.append(sentence, sentenceDone);
    markedTranslation.append(translation, translationDone);
    sentence = std::move(markedSentence);
    translation = std::move(markedTranslation);
}

// The converted suffixes keep the row order of HuRekcjaToCasus, so one index serves both. Matching
// is exact, and 0 is returned for an unknown suffix.
int HuGovernmentCase(std::string_view suffix) {
    static const auto suffixes = [] {
        std::array<std::string, std::size(HuRekcjaToCasus)> t;
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = Lit(HuRekcjaToCasus[i].Suffix, LangHungarian);
        return t;
    }();
    for (std::size_t i = 0; i < suffixes.size(); ++i)
        if (suffixes[i] == suffix) return HuRekcjaToCasus[i].Case;
    return 0;
}

// Guesses the code from the Russian entry's grammar and the ending of the translated word. The
// attribute test comes first and always gives an answer; after it, adjectives and nouns get a code
// only if the ending agrees with the class or gender.
std::string RuSourceWordCode(TLanguageId sourceLang, bool flag, std::string_view word, std::string_view code,
                             const TAttributeSet& attributes) {
    if (sourceLang != LangRussian || flag) return {};
    // Names: feminine or not, by the gender of the Russian code.
    if (attributes.Has(166) || attributes.Has(169) || attributes.Has(170)) {
        const std::uint8_t g = GrammarCodeGender(code, LangRussian);
        return g == 2 || g == 3 ? "2" : "02";
    }
    const TWordClassId c = GrammarCodeToPos(code, LangRussian, true);
    if (c == PosAdjective && (EndsWith(word, "ki") || EndsWith(word, "y"))) return "5";
    // Adjectives with other endings also leave here, along with other word classes and nouns whose
    // number code is 2 or more.
    if (c != PosNoun || GrammarCodeNumber(code, LangRussian) >= 2) return {};
    const std::uint8_t g = GrammarCodeGender(code, LangRussian);
    // The position is 1-based, so it equals the length when the last letter is a consonant. The
    // empty test keeps a position of 0 from matching a length of 0.
    const bool consonantEnd = !word.empty() && LastConsonantPos(word) == static_cast<int>(word.size());
    static const std::string sc = Lit("ść", LangPolish);
    if (g == 0 && consonantEnd) return "0";
    if (g == 1 && consonantEnd) return "1";
    // Gender codes 2 and 3 share one result, here as in the attribute branch above. A noun whose
    // ending does not fit its gender gets no code rather than a doubtful one.
    if ((g == 2 || g == 3) && (EndsWith(word, "a") || EndsWith(word, sc))) return "2";
    if (g == 4 && (EndsWith(word, "o") || EndsWith(word, "e"))) return "3";
    return {};
}
