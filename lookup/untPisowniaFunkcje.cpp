/*
 * Tests whether a word is known to a direction's dictionaries and builds and looks up one-edit
 * corrections for it. IsKnownWord loads the pair's dictionaries, then IsKnownWordBy alternates a
 * look-up through DictionariesKnow with one StripForKnownWord step until a look-up succeeds or
 * nothing more comes off. SpellingCandidates makes the changed strings and passes each through
 * ClusterAllowed; ProposalFor then turns one candidate into a dictionary headword. Neither of
 * these two calls the other, so joining them is the caller's work. The cluster lists and candidate
 * letters are static tables, built on first use and only read afterwards.
 */
#include "lookup/untPisowniaFunkcje.h"

#include <array>
#include <cstring>
#include <unordered_set>

#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untTransSlownikOdwolan.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untCollation.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untWordLists.h"
#include "lookup/untPisowniaFunkcjeTables.h"
#include "settings/untFindOptions.h"
#include "settings/untTransUstawienia.h"

namespace {

constexpr std::string_view EnglishClitics = "'s,n't,'m,'ll,'lt,'d,'re,'lt";
constexpr std::string_view FrenchElisions = "c',d',j',l',m',n',qu',s',t',qu',jusqu',lorsqu',presqu',puisqu'";
constexpr std::string_view ItalianElisions =
    "m',t',c',s',v',l',gl',d',nell',dell',agl',all',po',ch',cogl',coll',cos',com',dagl',dall',de',degl',dev',dov',"
    "mezz',n',negl',ov',pegl',pell',qual',qualcun',quand',sant',senz',sott',sugl',sull',tant',tragl',trall',trent',"
    "tutt',vent',quattr',buon',quest',co',dov',fa',grand',mezz',novant',onest'";
constexpr std::uint8_t InvertedExclamation = 0xA1; // ¡
constexpr std::uint8_t InvertedQuestion = 0xBF;    // ¿
constexpr std::string_view ClosingSigns = "!\"')-.:;>?]";

std::uint8_t Byte(char c) { return static_cast<std::uint8_t>(c); }

// ---- Cluster lists

struct TClusterList {
    // Owns the bytes that Clusters points into, so it must stay unchanged once Clusters is filled.
    // A copy of the struct would still have views into the original's Text.
    std::string Text; // 8-bit angle-bracket list
    std::unordered_set<std::string_view> Clusters;
    bool Present = false;
};

using TClusterLists = std::array<TClusterList, 3>;

// Text is stored before the scan because the views are taken from it, not from utf8. For
// "<br><st>" the first round finds '>' at 3, inserts "br" and goes on at 4, where "st" follows.
TClusterList MakeList(std::string_view utf8, TLanguageId lang) {
    TClusterList list;
    list.Present = true;
    list.Text = Lit(utf8, lang);
    const std::string_view text = list.Text;
    std::size_t i = 0;
    while ((i = text.find('<', i)) != std::string_view::npos) {
        const std::size_t end = text.find('>', i);
        // An opening bracket without its closing one ends the scan; the clusters read before it
        // stay.
        if (end == std::string_view::npos) break;
        list.Clusters.insert(text.substr(i + 1, end - i - 1));
        i = end + 1;
    }
    return list;
}

// Only Polish has lists: the product checks Spanish and Polish, and Spanish
// drops every candidate changed inside a run instead.
const TClusterLists& ListsOf(TLanguageId lang) {
    // Value-initialised, so Present is false and each set is empty: RunAllowed then refuses any
    // run of two or more characters, and ClusterCount gives 0.
    static const TClusterLists none{};
    if (lang != LangPolish) return none;
    static const TClusterLists polish{MakeList(PolishClustersAnywhere, LangPolish),
                                      MakeList(PolishClustersStart, LangPolish),
                                      MakeList(PolishClustersEnd, LangPolish)};
    return polish;
}

bool HasEdgeLists(TLanguageId lang) { return lang == LangPolish || lang == LangGerman; }

// The run [from, to) of the word passes the lists.
bool RunAllowed(std::string_view word, TClusterRun run, TLanguageId lang) {
    // Single letters need no listing. This also lets through the one-position runs ClusterBounds
    // gives outside the word, such as {0, 1}, for which From - 1 below would be an invalid index.
    if (run.Length() < 2) return true;
    const std::string cluster = PlLowerCase(word.substr(run.From - 1, run.Length()));
    const TClusterLists& lists = ListsOf(lang);
    const auto listed = [&](TClusterPlace place) {
        const TClusterList& list = lists[static_cast<int>(place)];
        return list.Present && list.Clusters.contains(cluster);
    };
    if (!listed(TClusterPlace::Anywhere)) return false;
    if (HasEdgeLists(lang)) {
        // To is exclusive and 1-based, so a run that reaches the last character has To = size + 1.
        // In "most" the run "st" is [3, 5) and 5 > 4, so it must be in the End list too; in "brak"
        // the run "br" is [1, 3) and needs the Start list. A run filling the whole word needs all
        // three lists.
        if (run.From <= 1 && !listed(TClusterPlace::Start)) return false;
        if (run.To > static_cast<int>(word.size()) && !listed(TClusterPlace::End)) return false;
    }
    return true;
}

// ---- Candidate letters

// The upper-case letters a candidate may take, in ascending byte order: the
// letters of the language's alphabet. Spanish sorts "ch" and "ll" under
// marker letters that are no Spanish letters, and folds its accented vowels
// instead of ordering them; the accented vowels are what Spanish spelling
// mistakes most often lack, so they are offered and the markers are not.
TCharSet UpperCandidateLetters(TLanguageId lang) {
    TCharSet set;
    for (char c : AlphabetSortOrder(LangToAlphabet(lang)))
        if (IsLangLetter(Byte(c), lang)) set.Add(Byte(c));
    if (lang == LangSpanish) {
        set.Remove(0xC6); // the marker of "ch"
        set.Remove(0xA3); // the marker of "ll"
        for (std::uint8_t c : {0xC1, 0xC9, 0xCD, 0xD3, 0xDA, 0xDC}) set.Add(c); // Á É Í Ó Ú Ü
    }
    return set;
}

struct TCandidateLetters {
    std::vector<char> Upper;
    std::vector<char> Lower;
};

// The table for all languages is built in one go on the first call. A language id at or above
// LangCount gets empty lists, so no letters are inserted or substituted for it.
const TCandidateLetters& CandidateLetters(TLanguageId lang) {
    static const std::array<TCandidateLetters, LangCount> all = [] {
        std::array<TCandidateLetters, LangCount> r;
        for (int l = 0; l < LangCount; ++l) {
            const auto lang = static_cast<TLanguageId>(l);
            const TCharSet upper = UpperCandidateLetters(lang);
            TCharSet lower;
            // Lower-casing does not keep byte order, so the lower-case letters are first collected
            // in a set; the loop below then emits both lists in ascending byte order, which fixes
            // the order of the candidates.
            for (int c = 0; c < 256; ++c)
                if (upper.Has(static_cast<std::uint8_t>(c))) lower.Add(PlLowerChar(static_cast<std::uint8_t>(c)));
            for (int c = 32; c < 256; ++c) {
                const auto b = static_cast<std::uint8_t>(c);
                if (!IsLangLetter(b, lang)) continue;
                if (upper.Has(b)) r[l].Upper.push_back(static_cast<char>(b));
                if (lower.Has(b)) r[l].Lower.push_back(static_cast<char>(b));
            }
        }
        return r;
    }();
    static const TCandidateLetters none;
    return lang < LangCount ? all[lang] : none;
}

// Whether the change at p takes capitals, by the word's case style.
bool UpperAt(TCaseStyle style, int p) {
    switch (style) {
    case CaseStyleUpper:
        return true;
    case CaseStyleCapitalised:
    case CaseStyleEachWord:
        return p == 1;
    default:
        return false;
    }
}

TZnajdzOpcje LookupOptions(TLanguageId lang, const TFindOptionSettings& settings, std::string_view word,
                           bool sentenceStart) {
    TZnajdzOpcje options;
    FindOptionsFromSettings(settings, lang, word, sentenceStart, options);
    // Set after the settings are applied, so that these four hold whatever the user's find
    // settings say.
    options.LowerFirst = true;
    options.IgnoreCase = true;
    options.TrySuffixRules = true;
    options.TryPrefixRules = true;
    return options;
}

bool HasAffixFallBack(TLanguageId lang) {
    return lang == LangPolish || lang == LangEnglish || lang == LangGerman;
}

} // namespace

// ---- Known words

std::string StripForKnownWord(std::string_view word, TLanguageId lang) {
    std::string t(word);
    if (lang == LangEnglish) t = RemoveEndingFromList(word, EnglishClitics, TCase::Exact);
    if (lang == LangFrench) t = RemovePrefixFromList(word, FrenchElisions, TCase::Exact);
    if (lang == LangItalian) t = RemovePrefixFromList(word, ItalianElisions, TCase::Exact);
    // A clitic or elision that came off ends the round, leaving punctuation to the next one. The
    // empty word also returns here, before front() and back() are used on it.
    if (t != word || word.empty()) return t;
    const std::uint8_t first = Byte(word.front());
    if (lang == LangSpanish && (first == InvertedExclamation || first == InvertedQuestion))
        return std::string(word.substr(1));
    // One character per round, the start before the end. A lone hyphen becomes empty, which
    // IsKnownWordBy takes as known.
    if (first == '"' || first == '\'' || first == '-') return std::string(word.substr(1));
    if (ClosingSigns.find(word.back()) != std::string_view::npos) return std::string(word.substr(0, word.size() - 1));
    return t;
}

// The look-up comes before the stripping, so an entry that itself contains an apostrophe or full
// stop is found whole. For the Polish text "dom". with its quotation marks, failing look-ups lead
// through dom". and dom" to dom. The loop ends because a round either shortens the word or leaves
// it equal.
bool IsKnownWordBy(std::string_view word, TLanguageId lang, const std::function<bool(std::string_view)>& found) {
    std::string w(word);
    for (;;) {
        if (found(w)) return true;
        std::string t = StripForKnownWord(w, lang);
        // Tested before the comparison below, so an empty word counts as known instead of ending
        // as "nothing changed".
        if (t.empty()) return true;
        if (t == w) return false;
        w = std::move(t);
    }
}

bool DictionariesKnow(TPodZestawSlownikow& subSet, TLanguageId lang, const TFindOptionSettings& settings,
                      std::string_view word, bool sentenceStart) {
    TZnajdzOpcje options = LookupOptions(lang, settings, word, sentenceStart);
    if (subSet.UserView.Find(options)) return true;
    // The options are rebuilt for each look-up because a look-up writes its result into them
    // (ProposalFor reads Word afterwards); reusing them could search for something other than the
    // word.
    options = LookupOptions(lang, settings, word, sentenceStart);
    if (subSet.FormsView.FindForms(options)) return true;
    options = LookupOptions(lang, settings, word, sentenceStart);
    if (subSet.MainView.Find(options)) return true;
    if (!HasAffixFallBack(lang)) return false;
    // The affix rules start from the plain settings with only the suffix rules forced on; the case
    // and prefix flags of LookupOptions are deliberately not carried over.
    TZnajdzOpcje derived;
    FindOptionsFromSettings(settings, lang, word, sentenceStart, derived);
    derived.TrySuffixRules = true;
    return subSet.FormsView.FindByAffixRules(derived);
}

bool IsKnownWord(std::string_view word, TDirectionId direction, bool sentenceStart) {
    // Must come before the sub-set is fetched and searched. The settings are then read once, so
    // every stripping round of this word uses the same ones.
    Settings().LoadPairDictionaries(direction, true, false);
    TPodZestawSlownikow& subSet = DictionarySets().SubSetOfDirection(direction, ClientKeySpellCheck);
    const TLanguageId lang = DirectionSource(direction);
    const TFindOptionSettings settings = Settings().FindOptionSettings();
    return IsKnownWordBy(word, lang, [&](std::string_view w) {
        return DictionariesKnow(subSet, lang, settings, w, sentenceStart);
    });
}

// ---- Proposals

std::string ProposalFor(TPodZestawSlownikow& subSet, TLanguageId lang, const TFindOptionSettings& settings,
                        std::string_view candidate, bool sentenceStart, const TProposalSources& sources) {
    TZnajdzOpcje options = LookupOptions(lang, settings, candidate, sentenceStart);
    // A source that is switched off is not searched at all. Word is returned as the look-up left
    // it, so the proposal can differ from the candidate. Unlike DictionariesKnow, there is no
    // fall-back to the affix rules.
    if (sources.User && subSet.UserView.Find(options)) return options.Word;
    options = LookupOptions(lang, settings, candidate, sentenceStart);
    if (sources.Main && subSet.MainView.Find(options)) return options.Word;
    options = LookupOptions(lang, settings, candidate, sentenceStart);
    if (sources.Forms && subSet.FormsView.FindForms(options)) return options.Word;
    return {};
}

// ---- Candidates

void SpellingCandidates(std::string_view word, TLanguageId lang, std::vector<std::string>& list) {
    // Cleared before the length test, so a word that is too short leaves no candidates of an
    // earlier word behind. Before filtering, 4 characters and 30 letters that include the word's
    // own give 4 deletions, 3 transpositions, 5 * 30 = 150 insertions and 4 * 29 = 116
    // substitutions, 273 in all.
    list.clear();
    const int n = static_cast<int>(word.size());
    if (n <= 1) return;
    const TCaseStyle style = DetectCaseStyle(word);
    const TCandidateLetters& letters = CandidateLetters(lang);
    const auto add = [&](std::string candidate, int p) {
        if (ClusterAllowed(candidate, p, lang)) list.push_back(std::move(candidate));
    };
    const std::string w(word);
    // Position p now holds the character after the gap. When the last character is deleted, p lies
    // just past the candidate; ClusterAllowed then also tests the run at p - 1, which has become
    // the word's end.
    for (int p = 1; p <= n; ++p) add(w.substr(0, p - 1) + w.substr(p), p);
    for (int p = 2; p <= n; ++p) {
        std::string c = w;
        std::swap(c[p - 2], c[p - 1]);
        add(std::move(c), p);
    }
    // Runs to n + 1 so that a letter can also be appended after the last one.
    for (int p = 1; p <= n + 1; ++p)
        for (char letter : UpperAt(style, p) ? letters.Upper : letters.Lower) {
            std::string c = w;
            c.insert(c.begin() + (p - 1), letter);
            add(std::move(c), p);
        }
    for (int p = 1; p <= n; ++p)
        for (char letter : UpperAt(style, p) ? letters.Upper : letters.Lower) {
            // Putting the same letter back would give the word itself, not a change.
            if (letter == w[p - 1]) continue;
            std::string c = w;
            c[p - 1] = letter;
            add(std::move(c), p);
        }
}

// The class of the character at p decides which set the run grows by. In "brak", p = 2 gives {1,
// 3} for "br" and p = 3 gives {3, 4} for "a".
TClusterRun ClusterBounds(std::string_view word, int p, TLanguageId lang) {
    const int n = static_cast<int>(word.size());
    if (!IsLangLetterAt(word, p, lang)) return {p, p + 1};
    const TCharSet& cls = IsLangVowelAt(word, p, lang) ? LangConsts[lang].VowelSet : LangConsts[lang].ConsonantSet;
    // The range test stops both loops at the word's ends and keeps the index valid.
    const auto inClass = [&](int i) { return i >= 1 && i <= n && cls.Has(Byte(word[i - 1])); };
    TClusterRun run{p, p + 1};
    while (inClass(run.From - 1)) --run.From;
    while (inClass(run.To)) ++run.To;
    return run;
}

bool ClusterAllowed(std::string_view word, int p, TLanguageId lang) {
    const TClusterRun run = ClusterBounds(word, p, lang);
    if (!RunAllowed(word, run, lang)) return false;
    // A change at the edge of a run can also lengthen, shorten or expose the neighbouring run. For
    // p = 3 in "brak" the run "a" is both first and last, so "br" on the left and "k" on the right
    // are tested as well. Beyond the word's ends the neighbour is a one-position run, which
    // passes.
    if (p == run.From && !RunAllowed(word, ClusterBounds(word, p - 1, lang), lang)) return false;
    if (p == run.To - 1 && !RunAllowed(word, ClusterBounds(word, run.To, lang), lang)) return false;
    return true;
}

int ClusterCount(TLanguageId lang, TClusterPlace place) {
    // Counts distinct clusters: one that is repeated in the table text is held once.
    return static_cast<int>(ListsOf(lang)[static_cast<int>(place)].Clusters.size());
}

bool IsClusterListed(std::string_view cluster, TLanguageId lang, TClusterPlace place) {
    // Compares bytes as given, without lower-casing as RunAllowed does, so the caller must pass
    // lower-case text in the language's 8-bit coding.
    return ListsOf(lang)[static_cast<int>(place)].Clusters.contains(cluster);
}
