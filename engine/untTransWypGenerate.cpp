// Target forms: the grammatical values of a word's target form, taken from
// the first source that gives each (the candidate, the word, its
// controller, the groups its group links to), and the call of the target
// language's form generator with the rules of the language pair around it.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untGenXJezyki.h"
#include "dictionaries/untGenXKonwersje.h"
#include "engine/untTransWypTypy.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untQXRLangConsts.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "morphology/untFormyPolskie.h"
#include "morphology/untHiszpFormy.h"
#include "settings/untTransUstawienia.h"

namespace {

bool HasAnyFeatureIn(const TCustomWypSlowo& w, int from, int to) {
    for (int f = from; f <= to; ++f)
        if (w.HasFeature(f)) return true;
    return false;
}

// GetGroup gives a reference even for a word in no group, and a default group then stands for
// none. Its First and Last say nothing about the word, so this is asked before they are used.
bool IsRealGroup(const TCustomWypGrupa& g) { return !g.IsDefault(); }

// A letter of the language's own (the letters of its keyboard map).
bool HasOwnLetter(std::string_view text, TLanguageId lang) {
    // Compares byte by byte, so the text has to be in the same 8-bit code page as the keyboard
    // map. One such letter is enough.
    const TMapKeysInfo& keys = QXRLangConsts(lang).Keys;
    for (unsigned char c : text)
        for (int k = 0; k < keys.KeyCount; ++k)
            if (c == keys.Keys[k].Upper || c == keys.Keys[k].Lower) return true;
    return false;
}

// The cache compares addresses, not texts, so the argument must be a string literal that outlives
// the thread's use of it. Each thread has its own cache and needs no lock. The reference points
// into the vector, and a call with a new literal may move the entries, so the result is to be used
// at once and not kept.
const std::string& PolishLit(const char* utf8) {
    // The literals are few and fixed; keep each one's 8-bit form.
    thread_local std::vector<std::pair<const char*, std::string>> cache;
    for (const auto& [key, value] : cache)
        if (key == utf8) return value;
    cache.emplace_back(utf8, Lit(utf8, LangPolish));
    return cache.back().second;
}

// Verbs whose action Polish names with a noun of its own rather than the
// verbal noun ("zmiana nazwy", not "zmienienie nazwy"): the noun replaces
// the verbal noun, in the case the verbal noun would take.
bool PolishActionNoun(std::string& word, std::string& code) {
    // Built once and converted to the 8-bit form in which the target words are compared, so that
    // the accented verbs match.
    static const std::vector<std::pair<std::string, std::string>> nouns = [] {
        const char* const pairs[][2] = {
            {"zmienić", "zmiana *2"},         {"zmieniać", "zmiana *2"},      {"zamienić", "zamiana *2"},
            {"zamieniać", "zamiana *2"},      {"wymienić", "wymiana *2"},     {"wymieniać", "wymiana *2"},
            {"zaktualizować", "aktualizacja *2"}, {"zarejestrować", "rejestracja *2"},
            {"zahibernować", "hibernacja *2"}, {"zaimportować", "import *11"}, {"wyeksportować", "eksport *11"},
        };
        std::vector<std::pair<std::string, std::string>> list;
        for (const auto& p : pairs) list.emplace_back(Lit(p[0], LangPolish), Lit(p[1], LangPolish));
        return list;
    }();
    for (const auto& [verb, noun] : nouns) {
        if (word != verb) continue;
        // For "zmienić" the entry "zmiana *2" leaves the word "zmiana" and the code "2", which the
        // form generator then treats like any other noun. A verb that is not in the table keeps
        // its word and code.
        SplitAtStarMark(noun, word, code, true);
        word = TrimBlanks(word);
        code = TrimBlanks(code);
        return true;
    }
    return false;
}

// Polish address forms that the setting writes with a capital.
bool IsPolishAddressForm(const std::string& form) {
    // The test is made on the finished form, so each case form needs an entry of its own.
    static const std::string list = Lit(
        "<ty><ciebie><tobą><tobie><ci><Ciebie><Tobą><Tobie><Ci><cię><twój><twojego><twojemu><twoim><twoje>"
        "<twoich><wy><was><wam><wami><Wy><Was><Wam><Wami><wasz><waszego><waszemu><waszym><wasze><waszych>"
        "<waszymi>",
        LangPolish);
    return IsWordInList(form, list, TCase::Exact, false);
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

} // namespace

void TCustomWypSlowa::GroupBeforeAfterTexts(int wordIndex, std::string& before, std::string& after) {
    // Hands the group's outer texts to the words at the edges of its output: the texts before go
    // to the first word that is put out and those after to the last, so that each appears once.
    // For any other word both stay empty.
    before.clear();
    after.clear();
    TCustomWypSlowo& w = GetWord(wordIndex);
    TCustomWypGrupa& g = w.GetGroup();
    if (!IsRealGroup(g) || !IsWordIndex(wordIndex)) return;
    // In a longer group another word can carry the texts, so a word that is not put out gets none.
    // In a group of one word there is no other, and it carries them even when silent.
    if (!w.OutputOn && g.WordSpan() > 1) return;
    bool first = true;
    bool last = true;
    // In a group of words 2 to 5 whose word 2 is not put out, word 3 still counts as first and
    // gets the texts before.
    for (int k = g.First; k < wordIndex; ++k)
        if (GetWord(k).OutputOn) first = false;
    for (int k = wordIndex + 1; k <= g.Last; ++k)
        if (GetWord(k).OutputOn) last = false;
    const auto join = [](const std::vector<std::string>& texts) {
        std::string s;
        for (const std::string& t : texts) s += ' ' + t;
        return TrimBlanks(s);
    };
    if (first) before = join(g.BeforeTexts);
    if (last) after = join(g.AfterTexts);
}

std::string TCustomWypSlowa::GenerateNestedWords(int wordIndex, int number, int gender, int caseNo) {
    // The values are taken over by nested words only for source languages
    // whose analysis asks for it; none of this system's directions does.
    (void)number;
    (void)gender;
    (void)caseNo;
    std::string result;
    TCustomWypSlowo& w = GetWord(wordIndex);
    if (!w.NestedWords) return result;
    TCustomWypSlowa& nested = *w.NestedWords;
    for (int i = 0; i < nested.WordCount(); ++i) {
        TCustomWypSlowo& n = nested.GetWord(i);
        // The nested word is brought to its finished texts here, so these calls have to come
        // before its five text parts are joined.
        n.SelectMeanings();
        n.BuildTranslations();
        n.CacheOutput();
        const std::string text = n.BeforeText + n.BeforeText2 + n.OutputText + n.AfterText2 + n.AfterText;
        // A blank separates two nested words unless the next text brings its own or starts with a
        // hyphen: "a" and "-b" give "a-b". Empty texts add no blank.
        if (!result.empty() && !text.empty() && text[0] != ' ' && text[0] != '-') result += ' ';
        result += text;
    }
    return result;
}

// Follows the links of one sort from group to group and returns the head word of the last group
// reached, or -1 when the word's own group has no such link. With fromFirst the walk goes left
// from the first word of each group, otherwise right from the last.
int TCustomWypSlowa::FollowGroupChain(int wordIndex, int kind, int groupFeature, int steps, bool fromFirst) {
    // Most groups have no link of the kind asked: that answer needs no walk.
    if (!GetWord(wordIndex).GetGroup().HasFeature(groupFeature)) return -1;
    std::vector<int> visited;
    std::function<int(int, int, int)> follow = [&](int start, int feature, int stepCount) -> int {
        if (!GetWord(start).GetGroup().HasFeature(feature)) return -1;
        visited.push_back(start);
        const TGroupKindSet kinds = TGroupKindSet::Of({kind});
        const TSearchDirection direction = fromFirst ? TSearchDirection::Backward : TSearchDirection::Forward;
        int current = start;
        // A chain of linked groups longer than a clause reaches (ClauseBounds)
        // is a list, not a sentence: the walk stops there, so that following
        // it from every word costs no walk through all of the list.
        constexpr int ChainReach = 200;
        for (int hops = 0; hops < ChainReach && GetWord(current).GetGroup().HasFeature(feature); ++hops) {
            int from = current;
            int found = -1;
            // A hop counts when all of its steps succeed. With two steps the link reaches over one
            // group of the kind to the next; if the second is missing, current stays where the
            // last full hop left it.
            for (int s = 0; s < stepCount; ++s) {
                TCustomWypGrupa& g = GetWord(from).GetGroup();
                // The search starts next to the present group, outside it, so that it does not
                // find the same group again. A word in no group is left by one word.
                const int origin = IsRealGroup(g) ? (fromFirst ? g.First - 1 : g.Last + 1)
                                                  : (fromFirst ? from - 1 : from + 1);
                found = Utterance.FindGroup(origin, kinds, TGroupTypeSet(), direction, false, false);
                if (found < 0) break;
                from = found;
            }
            if (found < 0) break;
            current = found;
        }
        const int r = Utterance.GroupHeadIndex(Utterance.ChainedGroupWord(current));
        if (r == start) return r;
        // Groups linked in a circle would lead the walk round for ever.
        for (int v : visited)
            if (v == r) return r;
        TCustomWypGrupa& rg = GetWord(r).GetGroup();
        // A chain may change its sort on the way: 18 and 26 carry on into each other, and so do 22
        // and 28. The links 26 and 28 take two steps and the other two take one, the same counts
        // FindAgreementSources starts them with.
        if (feature == 18 && rg.HasFeature(26)) return follow(r, 26, 2);
        if (feature == 26 && rg.HasFeature(18)) return follow(r, 18, 1);
        if (feature == 22 && rg.HasFeature(28)) return follow(r, 28, 2);
        if (feature == 28 && rg.HasFeature(22)) return follow(r, 22, 1);
        return r;
    };
    return follow(wordIndex, groupFeature, steps);
}

// Gives, for each grammatical value, the index of the word that supplies it. A word in a group
// starts with its own chained group for all five values, and links then replace single ones. The
// joint links are read before those for one value, so the more special link has the last word.
TCustomWypSlowa::TAgreementSources TCustomWypSlowa::FindAgreementSources(int wordIndex, int depth) {
    TAgreementSources s;
    TCustomWypSlowo& w = GetWord(wordIndex);
    if (IsRealGroup(w.GetGroup())) {
        const int chained = Utterance.ChainedGroupWord(wordIndex);
        s = {chained, chained, chained, chained, chained};
        const auto chain = [&](int kind, std::initializer_list<std::pair<int, bool>> links, int firstSteps) {
            bool firstLink = true;
            for (auto [feature, fromFirst] : links) {
                // The first link that leads somewhere ends the search, so the order of the list is
                // an order of preference. The larger step count belongs to the first link alone.
                const int found = FollowGroupChain(wordIndex, kind, feature, firstLink ? firstSteps : 1, fromFirst);
                firstLink = false;
                if (found >= 0) return found;
            }
            return -1;
        };
        const int nominal = chain(0, {{26, true}, {18, true}, {19, false}}, 2);
        if (nominal >= 0) {
            s.Gender = nominal;
            s.Number = nominal;
            // With feature 27 the group takes gender and number from the linked group but keeps
            // its own source of case.
            if (!w.GetGroup().HasFeature(27)) s.Case = nominal;
        }
        if (int g = chain(0, {{20, true}, {21, false}}, 1); g >= 0) s.Gender = g;
        if (int n = chain(0, {{24, true}, {25, false}}, 1); n >= 0) s.Number = n;
        if (int c = chain(0, {{28, true}, {22, true}, {23, false}}, 2); c >= 0) s.Case = c;
        const int verbal = chain(1, {{29, true}, {30, false}}, 1);
        if (verbal >= 0) {
            s.Person = verbal;
            s.Tense = verbal;
        }
        if (int p = chain(1, {{31, true}, {32, false}}, 1); p >= 0) s.Person = p;
        if (int t = chain(1, {{33, true}, {34, false}}, 1); t >= 0) s.Tense = t;
    } else if (!IsWordIndex(wordIndex)) {
        return s;
    }
    // Word links: the values of the nominal group before (odd features) or
    // after (even features) the word.
    if (depth == 1 && HasAnyFeatureIn(w, 91, 98)) {
        const TGroupKindSet nominalKind = TGroupKindSet::Of({0});
        for (int feature = 91; feature <= 98; ++feature) {
            if (!w.HasFeature(feature)) continue;
            const TSearchDirection direction = feature % 2 ? TSearchDirection::Backward : TSearchDirection::Forward;
            const int found = Utterance.FindGroup(wordIndex, nominalKind, TGroupTypeSet(), direction, false, true);
            if (found < 0) continue;
            // Depth 2 keeps the linked word from following word links of its own, so the recursion
            // ends after this one step.
            const TAgreementSources linked = FindAgreementSources(found, 2);
            // The first pair of features brings gender, case and number together, the next pairs
            // one value each. As the loop runs upwards, a link for a single value overrides the
            // joint one.
            if (feature <= 92) {
                s.Gender = linked.Gender;
                s.Case = linked.Case;
                s.Number = linked.Number;
            } else if (feature <= 94) {
                s.Gender = linked.Gender;
            } else if (feature <= 96) {
                s.Case = linked.Case;
            } else {
                s.Number = linked.Number;
            }
        }
    }
    return s;
}

// Looks for the subject a word agrees with. headIndex is set for a subject-like group alone, while
// the two sources may also come from a plain nominal group when feature 101 lets the walk stop
// there. Each result can be -1 by itself, so a caller has to test them separately.
void TCustomWypSlowa::FindControllers(int wordIndex, int& headIndex, int& genderSource, int& numberSource) {
    TCustomWypSlowo& w = GetWord(wordIndex);
    const bool forward = w.GetGroup().HasFeature(40) || w.HasFeature(100) || w.HasFeature(101);
    const bool nominalStop = w.HasFeature(101);
    const auto subjectLike = [&](int j) {
        // The walk can leave j at -1 or one past the last word, and the group is fetched before
        // the index is tested, so GetWord has to answer for an index outside the words as well.
        TCustomWypGrupa& g = GetWord(j).GetGroup();
        return IsWordIndex(j) && IsRealGroup(g) && g.IsSubjectLike();
    };
    const auto nominal = [&](int j) {
        TCustomWypGrupa& g = GetWord(j).GetGroup();
        return IsWordIndex(j) && IsRealGroup(g) && g.Kind == 0;
    };
    int j = wordIndex;
    // Starting before the clause leaves the word's own clause out of the search.
    if (w.GetGroup().HasFeature(41)) j = Utterance.ClauseFirst(wordIndex) - 1;
    // The walk stays in the clause, as far as the clause searches reach
    // (ClauseBounds): a list of words without a clause start costs no
    // walk through all of it for every word.
    constexpr int ClauseReach = 200;
    for (int steps = 0; IsWordIndex(j) && !subjectLike(j) && !(nominalStop && nominal(j)); ++steps) {
        if (forward) {
            // Feature 49 is taken as the start of a clause. Going forward, the walk checks the
            // next word so as not to enter the next clause; going back, it checks the present
            // word, which still belongs to this one.
            if (GetWord(j + 1).HasFeature(49) || steps >= ClauseReach) break;
            ++j;
        } else {
            if (GetWord(j).HasFeature(49) || steps >= ClauseReach) break;
            --j;
        }
    }
    // Set before the linked clauses are looked at, so the head stays that of the subject found in
    // this walk even when gender and number are taken from another clause.
    headIndex = subjectLike(j) ? Utterance.GroupHeadIndex(j) : -1;
    if (IsWordIndex(j) && HasAnyFeatureIn(GetWord(j), 129, 131)) {
        // A linked clause takes the subject of the clause it depends on.
        int k = Utterance.ClauseFirst(j);
        // Climbs from clause to clause until one has none of these marks. Each round goes to the
        // clause before; with feature 130, or with 131 when that clause has 108 or 109, it goes
        // one further. When the clauses run out k is -1 and j stays as it was.
        while (k >= 0 && HasAnyFeatureIn(GetWord(k), 129, 131)) {
            int p = k == 0 ? -1 : Utterance.ClauseFirst(k - 1);
            if (p > 0 && (GetWord(k).HasFeature(130) ||
                          (GetWord(k).HasFeature(131) && (GetWord(p).HasFeature(108) || GetWord(p).HasFeature(109)))))
                p = Utterance.ClauseFirst(p - 1);
            k = p;
        }
        if (k >= 0) {
            while (!subjectLike(k) && IsWordIndex(k + 1) && !GetWord(k + 1).HasFeature(49)) ++k;
            if (subjectLike(k)) j = k;
        }
    }
    if (subjectLike(j) || (nominalStop && nominal(j))) {
        j = Utterance.GroupHeadIndex(j);
        // Asked for the head and not taken from it directly, so that a subject whose own values
        // come over a link passes on the linked word's gender and number.
        const TAgreementSources s = FindAgreementSources(j, 1);
        genderSource = s.Gender;
        numberSource = s.Number;
    } else {
        genderSource = -1;
        numberSource = -1;
    }
}

// Returns the text and also leaves results on the word, such as Generated, OutputLang and
// ChosenParts. Index 0 is the first translation, a higher one an alternative, and when index 0 has
// no candidate the source text is used. An alternative is generated with a depth of 1 or more,
// which keeps the nested words from being generated for it again.
std::string TCustomWypSlowa::GenerateForm(int wordIndex, int candidateIndex, int depth) {
    TCustomWypSlowo& w = GetWord(wordIndex);
    const int candidateCount = w.Candidates.Count();

    // An alternative candidate is generated as the chosen one for the time
    // of the call; the order and the choice are put back afterwards.
    if (candidateIndex >= 1 && candidateIndex < candidateCount) {
        // The earlier choice is remembered by address, because its index may change while the
        // candidates are moved. This relies on the list moving its entries without giving them new
        // addresses.
        const TTlumaczenie* remembered = &w.Candidates.Get(0);
        w.ChooseTranslation(candidateIndex);
        std::string result = GenerateForm(wordIndex, 0, candidateIndex);
        w.Candidates.Move(0, candidateIndex + 1);
        for (int k = 0; k < w.Candidates.Count(); ++k)
            if (&w.Candidates.Get(k) == remembered) {
                w.ChooseTranslation(k);
                break;
            }
        return result;
    }

    TTlumaczenie* c = candidateIndex == 0 && candidateCount > 0 ? &w.Candidates.Get(0) : nullptr;
    const TLanguageId source = SourceLang;
    const TLanguageId target = TargetLang;
    TTransUstawienia& settings = Settings();
    std::string result;
    std::string nestedText;
    bool nestedDone = false;

    const auto finishNested = [&] {
        // When this call has generated no nested words, Prefix and Suffix keep what they held.
        if (!nestedDone) return;
        if (w.NestedAfter) w.Suffix = nestedText;
        else w.Prefix = TrimBlanks(nestedText);
    };
    const auto copyParts = [&] {
        // Called on the way out, after the parts have been cleared and the Spanish article put in,
        // so that the word gets the finished parts. Those of a candidate that is not the chosen
        // one stay with it.
        if (c && w.ChosenIndex == candidateIndex) w.ChosenParts = c->Parts;
    };

    if (!w.OutputOn) {
        copyParts();
        return result;
    }

    if (!c) {
        // Untranslated: the word's own text.
        result = w.Text;
        nestedText = GenerateNestedWords(wordIndex, 1, 1, 1);
        nestedDone = w.HasNestedWords();
        finishNested();
        const TCaseStyle style = CaseStyleOf(w.CapitalInitial, w.AllUpper, w.EachWordCapital);
        if (style != CaseStyleLower) result = ApplyCaseStyle(result, style, false);
        w.OutputLang = source;
        if (!w.FixedDone && !IsWordInList(result, "<,><-><..>", TCase::Exact, false) && target == LangPolish &&
            HasOwnLetter(w.GroupBefore, target))
            w.OutputLang = target;
        return result;
    }
    // A candidate with neither a fixed text nor target words is a translation to nothing, so the
    // result is empty, unlike the missing candidate above, which gives the source text.
    if (c->FixedText.empty() && c->TargetWords.empty()) {
        copyParts();
        return result;
    }

    // Clears what an earlier generation of the same candidate left, so that an old article does
    // not come out again.
    for (std::string& part : c->Parts) part.clear();
    // For most of these values 0 means not known yet. Gender starts at -1 because 0 is a gender of
    // its own, which is why it has a helper separate from firstPositive below.
    int person = 0;
    int caseNo = 0;
    int tense = 0;
    int number = 0;
    int gender = -1;
    int sourceTense = 0;
    int voice = 0;
    int degree = w.Degree;
    int articleNumber = 0;
    int articleGender = -1;

    if (!c->FixedText.empty()) {
        // Fixed text goes out without any grammar. Person 3 keeps it clear of the address words
        // added at the end, which are for person 2.
        person = 3;
        result = c->FixedText;
        if (depth < 1 && w.HasNestedWords()) {
            nestedText = GenerateNestedWords(wordIndex, 1, 1, 1);
            nestedDone = true;
        }
    } else {
        TCustomWypGrupa& ownGroup = w.GetGroup();
        const auto groupOf = [&](int i) -> TCustomWypGrupa& { return GetWord(i).GetGroup(); };
        // The numeral agreement class of the first word before from, within
        // the group of word within, whose class is set. The last word of a
        // numeral of several words counts ("sto dwie książki", "dwieście
        // trzydzieści książek"): a numeral below a thousand with no class of
        // its own ends the search.
        const auto numeralClassBack = [&](int from, int within) {
            // Groups are compared by address, so the walk ends as soon as a word belongs to
            // another group object.
            TCustomWypGrupa* g = &groupOf(within);
            // A word of quantity that is no numeral counts only a noun:
            // before an adjective alone it says how much ("jest dość duży").
            const auto nounAfter = [&](int k) {
                for (int j = k + 1; IsWordIndex(j) && &GetWord(j).GetGroup() == g; ++j)
                    if (GetWord(j).WordClass == PosNoun || GetWord(j).WordClass == PosPronoun) return true;
                return false;
            };
            for (int k = from; IsWordIndex(k) && &GetWord(k).GetGroup() == g; --k) {
                const TCustomWypSlowo& n = GetWord(k);
                if (n.NumeralClass > 0)
                    return target != LangPolish || n.WordClass == PosNumeral || nounAfter(k) ? n.NumeralClass : 0;
                if (target == LangPolish && n.WordClass == PosNumeral && n.NumberRounded >= 1 && n.NumberRounded <= 999)
                    return 0;
            }
            return 0;
        };
        // The words of one numeral share its case: a numeral below a
        // thousand after another is not governed by it ("dwieście
        // trzydzieści", not "dwieście trzydziestu"); a thousand is ("pięć
        // tysięcy").
        const bool numeralPart = w.WordClass == PosNumeral && w.NumberRounded >= 1 && w.NumberRounded <= 999 &&
                                 IsWordIndex(wordIndex - 1) && GetWord(wordIndex - 1).WordClass == PosNumeral &&
                                 &GetWord(wordIndex - 1).GetGroup() == &ownGroup;

        // Controllers and agreement sources.
        int controllerGender = w.ControllerGender;
        int controllerNumber = w.ControllerNumber;
        int controllerPerson = w.ControllerPerson;
        int numeralSubject = 0;
        int numeralCase = 0;
        int numberFrom = -1;
        // The search is made when either value is missing. When the word already has both,
        // numeralSubject stays 0 and numberFrom -1, so the rules below for a counted subject and
        // for a Spanish subject with a plural Polish noun do not apply.
        if (controllerGender < 0 || controllerNumber < 0) {
            int head = -1;
            int genderFrom = -1;
            FindControllers(wordIndex, head, genderFrom, numberFrom);
            if (controllerGender < 0) {
                TCustomWypGrupa& g = groupOf(genderFrom);
                // The gender of the translated noun is asked for first, as a noun can change its
                // gender in translation; the source gender, converted, is the last resort.
                controllerGender = g.SecondTargetGender;
                if (controllerGender < 0) controllerGender = g.TargetGender;
                if (controllerGender < 0) controllerGender = ConvertGenderCode(source, target, g.Gender);
            }
            if (controllerNumber < 0) {
                TCustomWypGrupa& g = groupOf(numberFrom);
                controllerNumber = g.TargetNumber;
                // Feature 43 makes the group count as plural for agreement although its target
                // number is 1. Without a target number the source number is used.
                if (controllerNumber == 1 && g.HasFeature(43)) controllerNumber = 2;
                else if (controllerNumber <= 0) controllerNumber = g.Number;
            }
            if (head >= 0) numeralSubject = numeralClassBack(head, head);
            if (controllerPerson <= 0) controllerPerson = groupOf(numberFrom).TargetPersonNumber;
        }
        const TAgreementSources src = FindAgreementSources(wordIndex, 1);
        // When the word is its own source of case, the search starts one word before it, so that a
        // word is not governed by its own numeral class. When the case comes from another word,
        // that word is included.
        if (src.Case >= 0) numeralCase = numeralClassBack(src.Case == wordIndex ? src.Case - 1 : src.Case, src.Case);
        // A group that takes its case from the one it is joined to still
        // counts with its own numeral ("z żoną i dwojgiem dzieci").
        if (src.Case >= 0 && numeralCase == 0 && IsRealGroup(ownGroup) && &groupOf(src.Case) != &ownGroup)
            numeralCase = numeralClassBack(wordIndex - 1, wordIndex);
        TCustomWypSlowo& personWord = GetWord(src.Person);
        TCustomWypSlowo& numberWord = GetWord(src.Number);
        TCustomWypSlowo& genderWord = GetWord(src.Gender);

        // Person.
        const auto firstPositive = [](int& value, std::initializer_list<int> candidates) {
            // A value above 0 is kept, so the order of the list is the order of preference:
            // starting from 0, the list 0, -1, 3, 2 gives 3.
            for (int v : candidates) {
                if (value > 0) return;
                value = v > 0 ? v : value;
            }
        };
        if (c->ExtraCandidate) person = w.CandidatePerson;
        // Set before the list is read, so a subject counted by a numeral settles the person
        // whatever the other sources say, the extra candidate's own person included.
        if (target == LangPolish && numeralSubject > 0) person = 9;
        firstPositive(person, {c->Person, controllerPerson, personWord.TargetPerson,
                               groupOf(src.Person).TargetPersonNumber, groupOf(src.Person).PersonNumber,
                               personWord.SourcePerson, w.TargetPerson, w.SourcePerson});
        // With feature 37 or 99 a third person follows the controller's number: 3 for number 1 and
        // 6 for number 2. First and second persons are left alone.
        if ((ownGroup.HasFeature(37) || w.HasFeature(99)) && !groupOf(src.Number).HasFeature(43) &&
            controllerNumber > 0 && (person == 0 || person == 3 || person == 6))
            person = controllerNumber < 2 ? 3 : 6;
        if (person <= 0) person = 3;
        // A singular Spanish subject of the verb's own clause whose Polish noun
        // has only a plural (la gente: ludzie, la información: informacje)
        // takes a plural verb.
        if (source == LangSpanish && target == LangPolish && person == 3 && w.TargetPerson < 1 &&
            controllerNumber == 2 && numberFrom >= 0 && numberFrom != wordIndex && groupOf(numberFrom).Number == 1 &&
            groupOf(numberFrom).TargetNumber == 2) {
            // Only the subject right before its verb, or right after it ("me
            // duele la espalda": bolą mnie plecy), "no", "se" or an object
            // pronoun between: not a relative clause's antecedent nor the
            // subject of an earlier clause.
            bool adjacent = true;
            // Looks at the words strictly between the two: with the subject at 3 and the verb at 6
            // these are 4 and 5. Each has to belong to one of the two groups or be one of the
            // listed small words.
            for (int k = std::min(numberFrom, wordIndex) + 1; k < std::max(numberFrom, wordIndex) && adjacent; ++k)
                adjacent = &GetWord(k).GetGroup() == &groupOf(numberFrom) || &GetWord(k).GetGroup() == &w.GetGroup() ||
                           IsWordInList(GetWord(k).Text, Lit("<no><se><lo><la><le><los><las><les><me><te><nos><ya>", LangSpanish),
                                        TCase::Ignore, false);
            if (adjacent) person = 6;
        }
        if (source == LangEnglish && w.TargetPerson < 1) {
            // Where noun and translation differ in number the verb follows the Polish noun: an
            // English singular with a plural translation takes person 6, and "police" with a
            // singular translation goes back to 3. A target person set on the word switches both
            // rules off.
            TCustomWypGrupa& g = groupOf(src.Number);
            if (person == 3 && g.Number <= 1 && g.TargetNumber == 2) person = 6;
            else if (person == 6 && g.Number == 2 && g.TargetNumber == 1 &&
                     IsWordInList(numberWord.Lemma, "<police><crew><dozen><party>", TCase::Exact, false))
                person = 3;
        }

        // Source tense and tense.
        if (c->ExtraCandidate) sourceTense = w.CandidateTense;
        firstPositive(sourceTense, {c->SourceTense, groupOf(src.Tense).VerbForm, w.SourceTense});
        // The order differs from that of the source tense above: here the word's own value goes
        // before the group's.
        firstPositive(tense, {c->Tense, w.TargetTense, groupOf(src.Tense).TargetVerbForm});
        // The conversion is the last resort, so a target tense given by the candidate, the word or
        // the group is not converted again.
        if (tense <= 0)
            tense = ConvertTenseCode(source, target, sourceTense, sourceTense, w.TenseArgB, w.TenseArgA,
                                     w.HasFeature(196));
        if (w.Voice > 0) voice = MapFormValue(source, target, w.Voice);

        // Case.
        firstPositive(caseNo, {c->Case, w.TargetCase, groupOf(src.Case).TargetCase,
                               ConvertCategoryEnHu(source, target, groupOf(src.Case).Case)});
        // Polish puts what is said of a counted subject into the genitive as well: "pięć domów
        // jest nowych".
        if (target == LangPolish && numeralSubject > 0 && groupOf(src.Case).Type == 17 && caseNo == 1) caseNo = 2;

        // Number.
        if (ownGroup.HasFeature(36) || w.HasFeature(126)) number = controllerNumber;
        // With feature 36 or 126 number already holds the controller's, which then wins if it is
        // above 0. Feature 127 keeps the word's own source number out when the word is its own
        // source, so number may stay 0.
        firstPositive(number, {c->Number, w.TargetNumber, groupOf(src.Number).TargetNumber,
                               groupOf(src.Number).Number,
                               src.Number == wordIndex && w.HasFeature(127) ? 0 : numberWord.SourceNumber});

        // Gender.
        const auto firstGender = [&](std::initializer_list<int> candidates) {
            for (int v : candidates)
                if (gender < 0) gender = v;
        };
        // Feature 125 passes over the group's target gender and asks the controller in its place.
        // With feature 35 the controller comes after the group, so it counts when the group has no
        // target gender.
        firstGender({c->Gender, w.TargetGender, w.HasFeature(125) ? -1 : groupOf(src.Gender).TargetGender,
                     ownGroup.HasFeature(35) || w.HasFeature(125) ? controllerGender : -1,
                     ConvertGenderCode(source, target, groupOf(src.Gender).Gender),
                     ConvertGenderCode(source, target, genderWord.SourceGender)});
        // Without a controller the word agrees with itself, so that the verb values handed to the
        // generators are not left empty when the word has its own.
        if (controllerNumber < 0) controllerNumber = number;
        if (controllerGender < 0) controllerGender = gender;

        // The article of a Spanish group.
        if (target == LangSpanish) {
            articleGender = ownGroup.ArticleGender;
            articleNumber = ownGroup.ArticleNumber;
            // A group without an article number of its own takes one here: a word with feature 183
            // uses the number just worked out, another word that of the group it agrees with, the
            // target number before the source number.
            if (articleNumber < 1) {
                if (w.HasFeature(183)) articleNumber = number;
                else {
                    articleNumber = groupOf(src.Number).TargetNumber;
                    if (articleNumber < 1) articleNumber = groupOf(src.Number).Number;
                }
            }
        }

        // A Polish numeral governs the case (and number) of its noun.
        if (target == LangPolish && caseNo >= 0 && !numeralPart) {
            // Feature 128 asks for the numeral of the subject instead of the one beside the word's
            // source of case. Class 1 changes cases 0, 1 and 4 alone, as Polish has "pięć domów"
            // but "z pięcioma domami"; class 2 gives the genitive in every case, and class 3 the
            // genitive singular.
            switch (w.HasFeature(128) ? numeralSubject : numeralCase) {
            case 1:
                if (caseNo == 0 || caseNo == 1 || caseNo == 4) caseNo = 2;
                break;
            case 2: caseNo = 2; break;
            case 3:
                caseNo = 2;
                number = 1;
                break;
            default: break;
            }
        }

        // Flags.
        TCustomWypSlowo& before = GetWord(wordIndex - 1);
        // This flag goes to the Spanish generator and is set even when the preposition itself is
        // not put out. The one below goes to the Polish generator and asks for a preposition that
        // appears in the text, or for one of the marks that stand for it.
        const bool afterAnyPreposition = before.WordClass == PosPreposition || w.HasFeature(211);
        bool governed = before.WordClass == PosPreposition && before.OutputOn && !before.HasFeature(212);
        if (!governed)
            governed = w.HasFeature(211) || (before.WordClass == PosVerb && (before.ChosenFlags & 1)) ||
                       ownGroup.HasFeature(38) || ownGroup.HasFeature(39);
        // A Polish personal pronoun changes after a preposition ("jej", but "od niej"). A
        // possessive does not, which is why "hers" is kept out.
        const bool polishAfterPreposition = source == LangEnglish ? governed && w.Text != "hers" : governed;
        const bool normalisePronoun = w.WordClass == PosPronoun && ownGroup.WordSpan() == 1 && caseNo > 1;
        // Negation is read from the group when there is one and from the word otherwise. Feature
        // 70 adds it, and feature 71 takes it away whatever the others say.
        const bool negated =
            ((IsRealGroup(ownGroup) && ownGroup.Negation > 0) || (!IsRealGroup(ownGroup) && w.Negation > 0) ||
             w.HasFeature(70)) &&
            !w.HasFeature(71);
        const bool asAdverb = w.HasDerivation(28);
        const bool compoundForm = w.HasFeature(134);
        // Index 0 stands for the word's own class, not for the first of the readings.
        const int classByte = c->ReadingIndex != 0 ? w.Readings.Get(c->ReadingIndex).WordClass : w.WordClass;
        // Comes after the controller has fallen back on the word's own gender. What is still
        // unknown becomes 0, except for the Italian first and second person, where the two
        // settings can choose 3.
        if (controllerGender < 0) {
            controllerGender = 0;
            if (source == LangItalian && ((person == 1 && !settings.ItPodmiotMeski) ||
                                          (person == 2 && !settings.ItZaimekTuMeski)))
                controllerGender = 3;
        }
        if (depth < 1 && w.HasNestedWords()) {
            nestedText = GenerateNestedWords(wordIndex, number, gender, caseNo);
            nestedDone = true;
        }
        // Kept aside because the loop below may change case, gender and number for single target
        // words, while Generated is to hold the values of the word as a whole. Person and tense
        // are recorded as the loop leaves them.
        const int storedCase = caseNo;
        const int storedGender = gender;
        const int storedNumber = number;

        // The target words.
        if (target == LangPolish || target == LangSpanish) {
            if (source == LangGerman && target == LangPolish) {
                // The order counts: feature 140 turns tense 3 into 2 first, and a 3 that is still
                // there can then become 1 through the sense flag.
                if ((tense == 1 || tense == 3) && w.HasFeature(140)) tense = 2;
                if (tense == 3 && c->SenseFlag) tense = 1;
                if (tense < 1 && w.HasFeature(117)) tense = 6;
            }
            // Has to follow the German changes, so that it shifts the tense finally chosen: 2
            // becomes 22.
            if (target == LangPolish && tense >= 1 && tense <= 4 && w.HasFeature(132)) tense += 20;
            if (target == LangSpanish && settings.EsTekstWyjsciowy == 1) {
                // American Spanish uses the third person plural where European Spanish has
                // "vosotros", so person 5 becomes 6, and its tense 10 becomes 6 along with it.
                if (person == 5) {
                    person = 6;
                    if (tense == 10) tense = 6;
                }
                // American usage rewrites the candidate itself, so that
                // generating it again gives the same text.
                std::string previous;
                for (std::string& item : c->TargetWords) {
                    std::string word, code;
                    SplitAtStarMark(item, word, code, false);
                    const std::string rewritten =
                        EsAmericanPronounForm(word, previous, w.Lemma, settings.EsTekstWyjsciowy);
                    // Keeps the first word of the item as it was before the rewriting, for the
                    // item after it to be judged by.
                    previous = word.substr(0, word.find(' '));
                    item = rewritten + (code.empty() ? std::string() : " " + code);
                }
            }
            bool verbSeen = false;
            bool negatedVerb = false;
            const std::vector<std::string>& items = c->TargetWords;
            for (std::size_t k = 0; k < items.size(); ++k) {
                std::string word, code;
                SplitAtStarMark(items[k], word, code, true);
                word = TrimBlanks(word);
                code = TrimBlanks(code);
                if (target == LangSpanish) {
                    if (k == 0 && items.size() == 2 && word == "el") {
                        std::string second, secondCode;
                        SplitAtStarMark(items[1], second, secondCode, true);
                        second = TrimBlanks(second);
                        if (IsWordInList(second, Lit("<mío><tuyo><suyo><nuestro><vuestro>", LangSpanish),
                                         TCase::Exact, false)) {
                            // The pair "el" and "mío" is one possessive. The article is generated
                            // here in the number and gender needed, the second item becomes the
                            // word to inflect, and k = 1 makes this the last round, so that it is
                            // not put out twice.
                            result += SpanishArticle(1, number, gender) + ' ';
                            word = second;
                            code = "96";
                            k = 1;
                        }
                    }
                    if (w.HasFeature(8)) word = EsInterrogativeAccent(word);
                    const bool isVerb = !code.empty() && GrammarCodeToPos(code, LangSpanish, true, {}, true) == PosVerb;
                    // Items up to the first verb keep their codes. After it, a further verb keeps
                    // its own too, while anything else gets code 99.
                    if (!verbSeen) verbSeen = isVerb;
                    else if (!isVerb) code = "99";
                }
                if (target == LangPolish) {
                    if (k > 0 && word == PolishLit("się")) {
                        // Drops a reflexive word that would directly follow one already put out.
                        // Otherwise it goes through without a code, so that it is not inflected.
                        if (result.ends_with(" " + PolishLit("się") + " ")) continue;
                        code.clear();
                    }
                    if (k > 0 && word == "siebie" && code == "51") code.clear();
                    // "Wszystko" is singular, so for the plural the word is replaced by
                    // "wszystek", which has plural forms.
                    if (word == "wszystko" && code == "51" && number == 2) {
                        word = "wszystek";
                        code = "52";
                    }
                    // The form is already plural, so it is generated from "jeden" with number and
                    // gender set to match. Both stay changed for the items that follow.
                    if (word == "jedne" && code == "53") {
                        word = "jeden";
                        number = 2;
                        gender = 1;
                    }
                    // Decided at the first item, and the changed tense holds for the rest of the
                    // loop. Features 9 and 209 leave out "proszę" but keep the infinitive.
                    if (k == 0 && (tense == 55 || (tense == 5 && person == 5)) && settings.PlImperativProszeXxPl) {
                        // The polite plural imperative: "proszę" and the infinitive.
                        tense = 27;
                        if (!w.HasFeature(9) && !w.HasFeature(209)) result += PolishLit("proszę") + ' ';
                    }
                    if (word == PolishLit("być") && tense == 1 && w.HasFeature(222)) tense = 72;
                    const TWordClassId pos = code.empty() ? PosUnknown : GrammarCodeToPos(code, LangPolish, true, {}, true);
                    // Polish puts the object of a negated verb into the genitive: "mam czas", but
                    // "nie mam czasu". Nouns and adjectives after the verb therefore get case 2
                    // and other words case 1.
                    if (k > 0 && negatedVerb) caseNo = pos == PosNoun || pos == PosAdjective ? 2 : 1;
                    if (k == 0 && pos == PosVerb) {
                        static const TCodeSet negatedTenses = [] {
                            TCodeSet set;
                            for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 27, 52, 54, 55, 61, 69, 70, 71}) set.Add(t);
                            return set;
                        }();
                        // A verbal noun (tense 9) takes its object in the genitive even without a
                        // negation: "czytanie książki". The bounds on tense keep the number put to
                        // the code set between 0 and 255.
                        if (tense == 9 ||
                            ((w.Negation > 0 || ownGroup.Negation > 0) && tense >= 0 && tense < 256 &&
                             negatedTenses.Has(tense)))
                            negatedVerb = true;
                    }
                    // A word with this code agrees with the controller and not with its own group,
                    // so all three values are replaced, and they stay so for the items after it.
                    if (code == "55") {
                        gender = controllerGender;
                        number = controllerNumber;
                        caseNo = tense == 1 || tense == 2 ? 1 : 5;
                    }
                }

                // Has to come after negatedVerb was set from the verb's own code. The verb
                // "zmienić" is replaced by "zmiana", and the noun after it still gets case 2,
                // which gives "zmiana nazwy".
                if (target == LangPolish && k == 0 && tense == 9 && !code.empty() &&
                    GrammarCodeToPos(code, LangPolish, true, {}, true) == PosVerb)
                    PolishActionNoun(word, code);
                std::string form;
                if (target == LangPolish) {
                    // An English word left without a grammar code has no pattern to be inflected
                    // by, so with these marks and genders it gets its ending through the
                    // apostrophe form.
                    if (source == LangEnglish && code.empty() &&
                        (((w.HasFeature(166) || w.HasFeature(169)) && w.TargetGender == 0) ||
                         (w.HasFeature(166) && w.TargetGender == 3))) {
                        form = PolishApostropheForm(word, gender, caseNo);
                    } else {
                        // Carries both the word's own number and gender and those of the
                        // controller, as a verb form agrees with its subject and not with the word
                        // itself.
                        TPolishForm f;
                        f.Case = caseNo;
                        f.Number = number;
                        f.Gender = gender;
                        f.VerbGender = controllerGender;
                        f.Number2 = controllerNumber;
                        f.TenseMood = tense;
                        f.Person = person;
                        f.Degree = degree;
                        f.Voice = voice;
                        f.AfterPreposition = polishAfterPreposition;
                        f.AsAdverb = asAdverb;
                        f.NormalisePronoun = normalisePronoun;
                        f.CompoundForm = compoundForm;
                        // The generator takes word and code as one text. The code may have been
                        // cleared above, and then the word goes in alone.
                        form = GeneratePolishForm(code.empty() ? word : word + " *" + code, f);
                    }
                    // The dative of a sentence's first word is the stressed form.
                    if (wordIndex == 0 && result.empty() && caseNo == 3) {
                        if (form == "mi") form = "mnie";
                        else if (form == "ci") form = "tobie";
                        else if (form == "mu") form = "jemu";
                    }
                    // Comes after the change to the stressed form, so that "tobie" made from "ci"
                    // gets its capital too.
                    if (settings.PlTyWyZWielkiejXxPl && IsPolishAddressForm(form))
                        form = CapitaliseWord(form, false);
                } else {
                    TSpanishForm f;
                    f.Gender = gender;
                    f.Number = number;
                    f.Person = person;
                    f.Tense = tense;
                    f.Voice = voice;
                    f.VerbGender = controllerGender;
                    f.VerbNumber = controllerNumber;
                    f.Negation = negated ? TVerbNegation::Negated : TVerbNegation::Affirmative;
                    f.PronounFlag = afterAnyPreposition;
                    form = GenerateSpanishForm(word, code, f);
                }
                // An empty form adds nothing, not even a blank. The blank after each form is also
                // what the test for a repeated reflexive word looks for at the end of the result;
                // the last one is trimmed below.
                if (!form.empty()) result += form + ' ';
            }
        }

        w.Generated.WordClass = classByte;
        w.Generated.Number = storedNumber;
        w.Generated.Gender = storedGender;
        w.Generated.Case = storedCase;
        w.Generated.Person = person;
        w.Generated.SourceTense = sourceTense;
        w.Generated.TenseMood = tense;
        w.Generated.Voice = voice;
        result = TrimBlanks(result);
        // The 10 is the length of the phrase without the comma, which holds in bytes because it
        // has no accented letters.
        if (target == LangPolish && StartsWith(result, "po tym jak"))
            result = "po tym, jak" + result.substr(10);
        result = w.FormPrefix + result + w.FormSuffix;
        // Italian and Spanish express the degree with a separate word, the same one for degrees 1
        // and 2. The Polish generator was given the degree instead and needs nothing here.
        if (degree > 0) {
            // The escape is the "ù" of the Western 8-bit code page, so the text does not depend on
            // the encoding of the source file.
            if (target == LangItalian) result = "pi\xF9 " + result;
            else if (target == LangSpanish) result = Lit("más ", LangSpanish) + result;
        }
    }

    // Finishing, fixed texts too.
    if (result == w.Text && HasOwnLetter(result, source)) w.OutputLang = source;
    if (w.CapitalInitial) result = ApplyCaseStyle(result, CaseStyleOf(true, w.AllUpper, w.EachWordCapital), false);
    // The article goes into the candidate's parts and not into the text, and the group's first
    // word alone carries it, so that a group gets one article.
    if (target == LangSpanish && c->FixedText.empty() && IsRealGroup(w.GetGroup()) &&
        w.GetGroup().First == wordIndex)
        c->Parts[0] = SpanishArticle(w.GetGroup().Definiteness, articleNumber, articleGender);
    result = w.OuterPrefix + result + w.OuterSuffix;
    // Read from the end because each entry is put in front of what is there: the entries "a" and
    // "b" come out as "ab" before the text, in the order of the list.
    for (auto it = w.PrefixList.rbegin(); it != w.PrefixList.rend(); ++it) result = *it + result;
    for (const std::string& s : w.SuffixList) result += s;
    finishNested();
    if ((source == LangEnglish || source == LangGerman) && target == LangPolish) {
        if (w.Negation > 0 && !w.HasFeature(71)) {
            // The place of the negation depends on the first word: "to" becomes "to nie", "niech
            // idzie" becomes "niech nie idzie", and "by iść" becomes "by nie iść" for the two
            // English tenses. Anything else gets "nie" in front. The 6 is the length of "niech "
            // with its blank.
            if (result == "to") result += " nie";
            else if (StartsWith(result, "niech ")) result.insert(6, "nie ");
            else if (source == LangEnglish && (w.SourceTense == 11 || w.SourceTense == 12) &&
                     (StartsWith(result, "by ") || StartsWith(result, "jak ")))
                result.insert(result.find(' '), " nie");
            else result = "nie " + result;
        }
        // The address word of a polite imperative ("niech Pan przyjdzie").
        if (person == 2 && (tense == 5 || tense == 52 || tense == 54 || tense == 55) && StartsWith(result, "niech ")) {
            // Inserted after the negation and at the same place, so the address word ends up
            // before it: "niech nie przyjdzie" becomes "niech Pan nie przyjdzie".
            static const char* const address[] = {"Pan ", "Pani ", "Panowie ", "Panie ", "Państwo "};
            // The English setting reaches the first address word at 3 and the German one at 0, so
            // 4 and 1 both give "Pani ". A value outside the five leaves the text without an
            // address word.
            const int k = source == LangEnglish ? int(settings.EnZaimekYouEnPl) - 3 : int(settings.DeuZaimekSie);
            if (k >= 0 && k < 5) result.insert(6, PolishLit(address[k]));
        }
    }
    copyParts();
    return result;
}
