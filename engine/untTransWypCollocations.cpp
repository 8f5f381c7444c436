// Collocation matching: a word translated by the company it keeps. Each
// record of the pair's collocation dictionary found for a word names the
// word class of the key, tags that the word must meet, and pattern elements
// that a context word (and the words after it) must match; the first record
// that fits restricts the word's translations to the record's.
#include <algorithm>
#include <string>
#include <vector>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untGenXNazwy.h"
#include "dictionaries/untTransSlownikKolokacji.h"
#include "dictionaries/untZestawSlownikow.h"
#include "engine/untTransWypSets.h"
#include "engine/untTransWypTypy.h"
#include "foundation/untLanguages.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

namespace {

// Lies above 24, the highest kind ApplyCollocation accepts, so a record given this kind is refused
// there before any word is compared.
constexpr int NoContext = 255;

// The angle brackets are part of the search, so a tag matches as a whole: "S" is found in "<S>"
// but not in "<VS>". Letter case counts.
bool HasTag(const TKolokacja& record, std::string_view tag) {
    return record.Conditions.find("<" + std::string(tag) + ">") != std::string::npos;
}

// An element past the end reads as empty text, so a caller can test the second element of a
// one-element record without a size check. The view points into the record and must not be used
// after its elements change.
std::string_view ElementAt(const TKolokacja& record, std::size_t n) {
    return n < record.Elements.size() ? std::string_view(record.Elements[n]) : std::string_view();
}

// "W:" (any letter case) before an element: the word must match the rest.
bool IsWordElement(std::string_view element) { return StartsWithText(element, "W:", TCase::Ignore); }

bool IsInfinitiveElement(std::string_view element) { return element == "inf$" || element == "infbe$"; }

// The text without its trailing digits; empty when it is all digits.
std::string_view WithoutTrailingDigits(std::string_view text) {
    const std::size_t last = text.find_last_not_of("0123456789");
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// The word class a record's kind token asks for; -1 for a token the
// matcher does not know.
int KindOfToken(std::string_view token) {
    // A record without a class token is taken as a verb record.
    if (token.empty() || token == "v.") return PosVerb;
    if (token == "a.") return PosAdjective;
    if (token == "s.") return PosNoun;
    if (token == "p.") return PosPreposition;
    if (token == "d.") return PosModifier;
    if (token == "b.") return PosAdverb;
    return -1;
}

// One set of codes serves the elements "Sax", "sb's" and "sax+ger", so that the three agree on
// what they accept.
bool IsSaxonCode(int code) { return code == 65 || code == 66 || code == 104 || code == 105; }

} // namespace

// ---------------------------------------------------------------------------
// The passes

void TCustomWypowiedzenie::MarkTimePersonThing() {
    // The marks 155 and 156 set here are what MatchPatternElement reads for "sb", "sb's" and
    // "sth", so this pass has to run before collocations are applied.
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        // A time word gets its mark and leaves the round here, so this pass does not also mark it
        // as 155 or 156.
        if (LemmaInCategory(i, "time$")) {
            w.SetFeature(218);
            continue;
        }
        // A mark already present is kept. The gender test below reads Polish grammar codes, so
        // with another target language this pass sets the time marks and nothing more.
        if (w.HasFeature(155) || w.HasFeature(156) || TargetLang != LangPolish) continue;
        const std::string code = w.FirstTargetCode(false, 1u << 14, false);
        if (code.empty()) continue;
        // Gender 0 gives the mark asked for by "sb", and 1 or 4 the one asked for by "sth"; with
        // another gender the word stays unmarked and matches neither.
        const int gender = GrammarCodeGender(code, LangPolish);
        if (gender == 0)
            w.SetFeature(155);
        else if (gender == 1 || gender == 4)
            w.SetFeature(156);
    }
}

// Words are taken from left to right, so when a later word is matched, the earlier ones may
// already have had their translations restricted and their group head set again.
void TCustomWypowiedzenie::ApplyCollocations() {
    for (int i = 0; i < WordList().WordCount(); ++i) ApplyCollocationsAt(i);
}

// Tries the records of the first key found, in their order in the dictionary view, and stops at
// the first that ApplyCollocation accepts. When none fits, the word keeps the translations it had.
void TCustomWypowiedzenie::ApplyCollocationsAt(int i) {
    if (!IsWordIndex(i) || Dictionaries == nullptr) return;
    TCustomWypSlowo& w = Word(i);
    if (w.HasFeature(112) || w.HasFeature(181) || w.HasFeature(185)) return;
    // A numbered homonym ("que3") is also looked for as "queX".
    std::string numbered = w.Text;
    if (!w.Text.empty() && w.Text.back() >= '0' && w.Text.back() <= '9') {
        const std::string_view stem = WithoutTrailingDigits(w.Text);
        // A text of digits alone has an empty stem and is left as it is, so "123" is not looked
        // for as "X".
        if (!stem.empty()) numbered = std::string(stem) + "X";
    }
    TTransSlownikKolokacji& view = Dictionaries->CollocView1;
    int index = 0;
    bool found = false;
    // The lemma goes first, then the text, then the numbered form. The first key found ends the
    // search, so records of different keys are not mixed.
    for (const std::string& key : {w.Lemma, w.Text, numbered})
        if (!key.empty() && (found = view.FindWord(key, index))) break;
    if (!found) return;
    // The records are this search's own copies: slot 14 may change them.
    std::vector<TKolokacja> records;
    for (int k = 0; k < view.Found.Count(); ++k) records.push_back(*view.Found.Get(k));
    for (TKolokacja& record : records) {
        // An unknown class token and a failed condition both end as -1, so that the one test below
        // passes over the record.
        int kind = KindOfToken(record.WordClass);
        if (kind >= 0 && !CollocationConditionsHold(i, record)) kind = -1;
        if (kind < 0) continue;
        // The record must be for the word's own class, with one exception: a word with feature 6
        // also takes adjective records.
        if (w.WordClass != kind && !(w.HasFeature(6) && kind == PosAdjective)) continue;
        // Has to come before ApplyCollocation, because it may erase an element from the record,
        // and the matching must see the shortened pattern.
        const int contextKind = CollocationContextKind(i, kind, record);
        if (ApplyCollocation(i, record, contextKind)) return;
    }
}

// ---------------------------------------------------------------------------
// Slot 13: the record's tags allow word i

bool TCustomWypowiedzenie::CollocationConditionsHold(int i, const TKolokacja& record) {
    // Each of the tags tested below must hold if the record carries it, so a record carrying none
    // of them passes. Tags that merely choose a context, such as "AF" or "SA", are read in
    // CollocationContextKind instead.
    if (!IsWordIndex(i)) return false;
    TCustomWypSlowo& w = Word(i);
    TCustomWypGrupa& g = GroupOf(i);
    const auto tag = [&record](std::string_view t) { return HasTag(record, t); };
    if (tag("{neg}") && !IsNegated(i)) return false;
    if (tag("{question}") && !IsQuestion()) return false;
    if (tag("{pass}") && !IsPassive(i)) return false;
    // Unlike the other tags, these three are alternatives: a record with both "<vt>" and "<vr>"
    // holds for a transitive or a reflexive verb. A passive verb counts as transitive.
    if (tag("vi") || tag("vt") || tag("vr")) {
        const bool holds = (tag("vi") && IsIntransitive(i)) || (tag("vt") && (IsTransitive(i) || IsPassive(i))) ||
                           (tag("vr") && IsReflexive(i));
        if (!holds) return false;
    }
    if (tag("{be}") && g.Type != 17) return false;
    if (tag("{AT}") && g.Type == 17) return false;
    if (tag("{Uppercase}") && !w.CapitalInitial) return false;
    if (tag("{compar}") && w.Degree != 1) return false;
    if (tag("{superl}") && w.Degree != 2) return false;
    if (tag("U") && !w.HasFeature(158)) return false;
    if (tag("C") && !w.HasFeature(157)) return false;
    if (tag("VO") && (g.IsSubjectLike() || g.IsPrepositional())) return false;
    if (tag("VS") && !g.IsSubjectLike()) return false;
    // The two tests are not opposites: "{plur}" asks for exactly 2 and "{sing}" for anything below
    // 2, so a group whose number is 0 passes as singular.
    if (tag("{plur}") && g.Number != 2) return false;
    if (tag("{sing}") && g.Number >= 2) return false;
    if (tag("Praed") && g.Type != 24) return false;
    return true;
}

// ---------------------------------------------------------------------------
// Slot 14: the context kind of a record for word i

int TCustomWypowiedzenie::CollocationContextKind(int i, int kind, TKolokacja& record) {
    // The kind returned steers both ContextRange, which says where the context word may stand, and
    // ContextConditionHolds, which says what it must be. A new kind needs a case in both and a
    // number that ApplyCollocation lets through. The three position tags win over everything else:
    // the word after, the word before and the second word before.
    if (HasTag(record, "AF")) return 14;
    if (HasTag(record, "BEF")) return 23;
    if (HasTag(record, "BEF2")) return 24;
    // A copy of the first element but a view of the second: the erase in the noun case shifts the
    // strings, so the view must not be read after it.
    const std::string e0(ElementAt(record, 0));
    const std::string_view e1 = ElementAt(record, 1);
    if (IsWordInList(e0, "<c1><c2><c3><c4><c5><c6><c7>", TCase::Exact, false) || e0.starts_with('$')) return 16;
    const std::string& prepositions = PrepositionList(SourceLang);
    const bool e0Preposition = IsWordInList(e0, prepositions, TCase::Exact, true);
    // A pattern of three or more elements with "+" in second place is handled like one that opens
    // with a preposition, even when its first element is not in the preposition list.
    const bool plusAfter = record.Elements.size() > 2 && e1 == "+";
    switch (kind) {
    case PosAdjective:
        if (e0Preposition || plusAfter) return 8;
        if (HasFeature(i, 75) || GroupTypeIs(i, 17)) return 1;
        return 3;
    case PosNoun:
        // When a noun record carries several of these tags, the order of the tests decides, and a
        // tag wins over whatever the first element would suggest.
        if (HasTag(record, "VS") || HasTag(record, "VO")) return 5;
        if (HasTag(record, "ZS")) return 0;
        if (HasTag(record, "SA")) return 10;
        if (HasTag(record, "Praed")) return 1;
        if (record.Elements.size() >= 2 && IsWordInList(e0, prepositions, TCase::Exact, false) && e1 == "X") {
            // The word must carry feature 183; otherwise NoContext makes ApplyCollocation refuse
            // the record.
            if (!HasFeature(i, 183)) return NoContext;
            // The head of a prepositional group: its preposition is the
            // context, the "X" standing for the head itself goes.
            record.Elements.erase(record.Elements.begin() + 1);
            // Kind 9 looks at the single word before the group, where its preposition stands.
            // Elements "in", "X", "sth" have become "in", "sth" by now, so "sth" is the next thing
            // to match.
            return 9;
        }
        if (e0Preposition || plusAfter) return 8;
        if (IsWordInList(e0, "<Sax><sb's>", TCase::Exact, false)) return 7;
        if (IsWordElement(e0)) return 14;
        return 6;
    case PosVerb: {
        const bool intransitive = HasTag(record, "vi") || HasTag(record, "S");
        if (IsWordInList(e0, "<that><A$><inf$>", TCase::Exact, false)) return 13;
        if (IsWordElement(e0)) return 14;
        if (e0Preposition || plusAfter) return 18;
        const int code = IsWordIndex(i) ? Word(i).PosCode : -1;
        // The code is passed on as a byte, so one outside 0..255 is answered here: the cast would
        // turn the -1 of a missing word into 255, which is another code.
        const auto inFamily = [&](int family) {
            return code >= 0 && code <= 255 &&
                   IsGrammarNumberOfFamily(static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(family),
                                           SourceLang);
        };
        // The passive moves the company of the verb. A record of the intransitive sort, matched at
        // kind 1 in the active, is then matched after an agent preposition (4); the others,
        // matched at kind 2 in the active, move to kind 1.
        if (intransitive) {
            if (IsPassive(i)) return 4;
            if (inFamily(2)) return 17;
            if (inFamily(1)) return 3;
            return 1;
        }
        if (IsPassive(i)) return 1;
        if (InNominalGroup(i) && inFamily(2)) return 3;
        return 2;
    }
    case PosPreposition: return 15;
    default: return NoContext;
    }
}

// ---------------------------------------------------------------------------
// Slot 15: word j is a fitting context word for word i

bool TCustomWypowiedzenie::ContextConditionHolds(int i, int j, int contextKind, std::string_view element) {
    // Tests the place and the group of word j. Whether j matches the element is left to
    // MatchPatternElement, and ApplyCollocation asks for both; the element is read here just for
    // "DC" in kind 2.
    if (!IsWordIndex(i) || !IsWordIndex(j)) return false;
    const bool subjectKey = InGroup(i) && GroupOf(i).IsSubjectLike();
    // The preposition is sought before the first word of j's group, so each word of that group
    // answers yes; for kind 4 the head test at the end narrows this to one.
    const auto afterAgentPreposition = [&] {
        return InNominalGroup(j) && WordInList(GroupOf(j).First - 1, AgentPrepositionList(SourceLang));
    };
    bool fits = false;
    switch (contextKind) {
    // For these kinds ContextRange has already said all there is to ask about the place.
    case 0:
    case 14:
    case 22:
    case 23:
    case 24: fits = true; break;
    case 1: fits = GroupTypeIs(j, 6); break;
    case 2: fits = GroupTypeIs(j, 11) || (element == "DC" && GroupTypeIs(j, 16)); break;
    case 3:
        fits = SameGroup(i, j) || (IsNominalGroupSingle(i) && GroupTypeIs(i, 27) && SameGroup(i - 1, j));
        break;
    case 4:
    case 17: fits = afterAgentPreposition(); break;
    case 5: fits = IsGroupVerb(j); break;
    case 6:
        fits = (SameGroup(i, j) && ClassIs(j, PosNoun)) ||
               (HasFeature(j, 183) && (GroupTypeIn(j, TGroupTypeSet::Of({20, 23})) || GroupSubtypeIs(j, 6)));
        break;
    case 8:
    case 9:
    case 18: fits = IsPrepositionBeforeGroup(j); break;
    // Slot 10 (IsAdjectival) is the noun-like test these kinds ask for.
    case 10: fits = (SameGroup(i, j) && IsAdjectival(j)) || (subjectKey && GroupTypeIs(j, 17)); break;
    case 11: fits = SameGroup(i, j) && IsAdjectival(j); break;
    case 12: fits = subjectKey && GroupTypeIs(j, 17); break;
    case 13: fits = i < j; break;
    case 15: fits = InPrepositionalGroup(j); break;
    case 16: fits = InNominalGroup(j) && !GroupOf(j).IsPrepositional() && !GroupOf(j).IsSubjectLike(); break;
    default: fits = false; break; // 7, 19, 20, 21 and unknown kinds
    }
    // These kinds take only the head of the context word's group.
    const bool headOnly = (contextKind >= 1 && contextKind <= 4) || contextKind == 15;
    // Without the head test a modifier standing in a group of the right type could be taken for
    // the context word before the head is reached.
    return fits && (!headOnly || HasFeature(j, 183));
}

// ---------------------------------------------------------------------------
// Slot 16: matching and applying one record

namespace {

// The lemma list element holds the word's lemma, blanks written as 0x89 and
// the homonym number dropped.
bool LemmaInElementList(std::string_view lemma, std::string_view list, TLanguageId lang) {
    // The lemma "look up2" becomes "look up" and then has its blank replaced, which is how the
    // list writes it. Only this key is folded for Russian, so the list must hold its lemmas in
    // folded form to be matched.
    std::string key(WithoutTrailingDigits(lemma));
    for (char& c : key)
        if (c == ' ') c = '\x89';
    if (lang == LangRussian) key = FoldDiacritics(key, LangRussian, false, false, false);
    return IsInCommaList(key, list);
}

} // namespace

bool TCustomWypowiedzenie::ApplyCollocation(int i, const TKolokacja& record, int contextKind) {
    // Returns false with the word unchanged unless the whole pattern matches. A record without
    // elements has nothing to match and is applied at once.
    if (!IsWordIndex(i) || contextKind < 0 || contextKind > 24) return false;
    if (!record.Elements.empty()) {
        std::string e = record.Elements[0];
        int rangeKind = contextKind;
        // Kind 1 accepts groups of type 6, which "D" (type 11) and "DC" (11 or 16) could not
        // match. Read as "S", the element asks for type 6 as well.
        if ((e == "D" || e == "DC") && contextKind == 1)
            e = "S";
        else if (IsInfinitiveElement(e))
            rangeKind = 13;
        const bool infinitiveFirst = IsInfinitiveElement(e);

        int from = -1, to = -1;
        // The range kind differs from the context kind just for an infinitive element: it is
        // looked for right after word i, past adverbs, while the record's own kind still tests the
        // word found.
        ContextRange(i, rangeKind, from, to);
        int m = -1;
        // The leftmost fitting word wins. Without a range, from is still -1 and the loop does not
        // start.
        for (int j = std::max(from, 0); m < 0 && from >= 0 && j <= to && IsWordIndex(j); ++j) {
            if (j != i) {
                if (ContextConditionHolds(i, j, contextKind, e) && MatchPatternElement(j, e)) m = j;
            } else if (contextKind == 6 && Word(i).NestedWords) {
                // Word i is not its own context, except in kind 6, where the last of its nested
                // words may be the context; m is then equal to i.
                TCustomWypSlowa& nested = *Word(i).NestedWords;
                if (nested.WordCount() > 0 && IsInCommaList(nested.GetWord(nested.WordCount() - 1).Lemma, e)) m = j;
            }
        }
        if (m < 0) return false;

        if (record.Elements.size() > 1) {
            // The word after d: past d's nominal group, or past the verb of
            // an infinitive element.
            const auto placeAfter = [this](int d, bool infinitive) {
                // If the group covers words 3 to 5, the next element is sought from word 6,
                // whichever of its words was matched.
                if (InNominalGroup(d)) return GroupOf(d).Last + 1;
                if (infinitive) return InfinitiveOf(d) + 1;
                return d + 1;
            };
            const std::string_view e1 = record.Elements[1];
            int d;
            if (record.Elements[0] == "sb's") {
                // The word after a possessor may belong to the same nominal group, and going past
                // the group, as below, would pass over it.
                d = m + 1;
            } else if (IsWordElement(e1)) {
                // The place after the later of the two words: with i = 4, a context word at 2
                // gives 5 and one at 6 gives 7.
                d = m + 1 <= i ? i + 1 : m + 1;
            } else {
                // Tries the place after the context word first, which suits a context word that
                // follows word i.
                d = SkipAdverbsAndNegation(placeAfter(m, infinitiveFirst), TSearchDirection::Forward);
                // The group after the context word is matched by its head,
                // as the elements after it are below.
                if (d == i || !MatchPatternElement(InNominalGroup(d) ? GroupHeadIndex(d) : d, e1)) {
                    // The context word stood before word i, or the place after it did not match:
                    // with m = 1 and i = 2 the first try lands on word i itself, so the element is
                    // sought from word 3. Should that be the context word, it is stepped over so
                    // that it does not serve twice.
                    d = SkipAdverbsAndNegation(i + 1, TSearchDirection::Forward);
                    if (d == m) d = placeAfter(m, infinitiveFirst);
                }
            }
            // Starts with the second element again, as the place chosen above has not been proved
            // to match it; each later element starts where the one before it ended.
            for (std::size_t n = 1; n < record.Elements.size(); ++n) {
                const std::string_view element = record.Elements[n];
                if (InNominalGroup(d)) d = GroupHeadIndex(d);
                // Nothing has been changed up to here, so a pattern that breaks off halfway leaves
                // the word as it was.
                if (!MatchPatternElement(d, element)) return false;
                // A "+" uses up no word: it asks that d lie in a prepositional group, and the next
                // element is matched at the same place.
                if (element == "+") continue;
                d = SkipAdverbsAndNegation(placeAfter(d, IsInfinitiveElement(element)), TSearchDirection::Forward);
            }
        }
    }
    TCustomWypSlowo& w = Word(i);
    w.RestrictTranslations(record.Translation, false);
    if (w.HasFeature(183)) SetGroupHead(i);
    return true;
}

// ---------------------------------------------------------------------------
// Slot 17: word j matches one pattern element

bool TCustomWypowiedzenie::MatchPatternElement(int j, std::string_view element) {
    // The names are tried one after another, and an element that is none of them is read as a
    // lemma list at the end. A lemma spelled like one of the names, such as "that", therefore
    // cannot stand alone as an element.
    if (!IsWordIndex(j)) return false;
    // "W:" before an element asks the word itself to match it.
    while (IsWordElement(element)) element.remove_prefix(2);
    TCustomWypSlowo& w = Word(j);
    const auto roleGerund = [&](int k) { return IsWordIndex(k) && Word(k).RoleB == 2; };
    if (element == "P" || element == "+") return InPrepositionalGroup(j);
    if (element == "ODOGNP") return ClassIs(j, PosAdverb) || IsPrepositionBeforeGroup(j);
    if (element == "GNB") return InPlainNominalGroup(j);
    if (element == "GN") return InNominalGroup(j);
    if (element == "cipher$") return w.HasFeature(22);
    if (element == "datexth$") return w.HasFeature(162);
    if (element == "proc$") return w.HasFeature(29);
    if (element == "ordinal$") return IsOrdinal(j);
    if (element == "time$") return w.HasFeature(161) || w.HasFeature(162);
    if (element == "year$") return w.HasFeature(34);
    if (element == "moneynumber$") return w.HasFeature(27);
    if (element == "sb") return w.HasFeature(155);
    if (element == "sb's") return w.HasFeature(155) && IsSaxonCode(w.PosCode);
    if (element == "Sax") return IsSaxonCode(w.PosCode);
    if (element == "sth") return w.HasFeature(156);
    if (element == "S") return GroupTypeIs(j, 6);
    if (element == "DC") return GroupTypeIn(j, TGroupTypeSet::Of({11, 16}));
    if (element == "D") return GroupTypeIs(j, 11);
    if (element == "A$") return IsNominalGroupSingle(j) && IsAdjectivePhrase(j);
    if (element == "G$" || element == "ger$") return roleGerund(j);
    if (element == "ing$") return (w.PosCode == 41 || w.RoleB != 0) && !w.HasFeature(37);
    if (element == "inf$") return InfinitiveOf(j) > 0;
    if (element == "infbe$") {
        const int k = InfinitiveOf(j);
        return IsWordIndex(k) && Word(k).Lemma == "be";
    }
    if (element == "that") return w.TextInList("<that><that4>", false, false);
    // The element describes two words but matches at the second: j is the gerund, and the
    // possessor is looked for just before it.
    if (element == "sax+ger") return roleGerund(j) && IsWordIndex(j - 1) && IsSaxonCode(Word(j - 1).PosCode);
    // A digit must follow the "$". For "$4" the case "4" is tested first in the source language's
    // normalised codes and then as written; either answer is enough.
    if (element.size() >= 2 && element[0] == '$' && element[1] >= '0' && element[1] <= '9') {
        const std::string_view cases = element.substr(1);
        return GroupCaseMeets(j, NormaliseCaseCodes(cases, SourceLang), false) ||
               GroupCaseNumberIn(j, ParseByteSet(cases));
    }
    return LemmaInElementList(w.Lemma, element, SourceLang);
}

// ---------------------------------------------------------------------------
// Slot 18: where the context word is looked for

void TCustomWypowiedzenie::ContextRange(int i, int contextKind, int& from, int& to) {
    // The pair -1, -1 means no range and is what the caller gets when a kind finds no place.
    // Bounds are set through alone and span, so a range that is given lies inside the utterance.
    from = to = -1;
    if (!IsWordIndex(i)) return;
    const int count = WordList().WordCount();
    const auto clauseEnd = [&](bool cutAtVerbalWord) {
        int first = -1, last = -1;
        ClauseBoundsEx(i, first, last, true, cutAtVerbalWord);
        return last;
    };
    const auto alone = [&](int k) {
        if (IsWordIndex(k)) from = to = k;
    };
    // All or nothing: a span with an end outside the utterance is dropped, not cut to fit.
    const auto span = [&](int a, int b) {
        if (IsWordIndex(a) && IsWordIndex(b) && a <= b) {
            from = a;
            to = b;
        }
    };
    switch (contextKind) {
    case 0: span(0, count - 1); break;
    case 1: {
        const int predicate = PredicateOf(i, true);
        if (predicate >= 0) alone(GroupHeadIndex(predicate));
        break;
    }
    case 2:
    case 16: {
        // Up to a gerund, within the cut clause.
        const int last = clauseEnd(true);
        // The gerund belongs to the range: with i = 3, a clause end of 9 and a gerund at 6, the
        // range is 4 to 6; without a gerund, end runs to 10 and is cut back to 9. When this leaves
        // no more than one word, the word after i is taken by itself.
        int end = i + 1;
        while (end <= last && Word(end).RoleB != 2) ++end;
        if (end > last) end = last;
        if (i + 1 < end)
            span(i + 1, end);
        else
            alone(i + 1);
        break;
    }
    case 3: alone(GroupHeadIndex(i)); break;
    case 4: span(i + 1, clauseEnd(true)); break;
    case 5: {
        int first = -1, last = -1;
        ClauseBoundsEx(i, first, last, true, false);
        // A subject looks to the right for its verb and any other word to the left, each taking
        // the nearest in the clause. If there is none, there is no range.
        if (InGroup(i) && GroupOf(i).IsSubjectLike()) {
            for (int k = i + 1; k <= last; ++k)
                if (IsGroupVerb(k)) {
                    alone(k);
                    break;
                }
        } else {
            for (int k = i - 1; k >= first; --k)
                if (IsGroupVerb(k)) {
                    alone(k);
                    break;
                }
        }
        break;
    }
    case 6:
    // Starts at the group's first word, so that words standing before word i in its group can be
    // the context too.
    case 10: span(GroupStart(i, false), clauseEnd(false)); break;
    case 7:
    case 11: span(GroupStart(i, false), i - 1); break;
    case 8:
    case 18:
        // A verb may have its preposition anywhere up to the cut end of the clause; for another
        // class it must be the very next word.
        if (ClassIs(i, PosVerb))
            span(i + 1, clauseEnd(true));
        else
            alone(i + 1);
        break;
    case 9:
        if (InPrepositionalGroup(i)) alone(GroupOf(i).First - 1);
        break;
    case 12: span(InGroup(i) ? GroupOf(i).Last + 1 : i + 1, clauseEnd(false)); break;
    // The limit keeps the end inside the utterance: when the adverbs run up to the last word, span
    // would otherwise refuse the whole range.
    case 13: span(i + 1, std::min(SkipClassMask(i + 1, 1u << PosAdverb, TSearchDirection::Forward), count - 1)); break;
    case 14: alone(i + 1); break;
    case 15:
        if (InPrepositionalGroup(i + 1)) span(GroupOf(i + 1).First, GroupOf(i + 1).Last);
        break;
    case 17:
        if (InNominalGroup(i - 1)) alone(i - 1);
        break;
    case 19:
        if (IsNominalGroupFirst(i + 1)) span(i + 1, GroupOf(i + 1).Last);
        break;
    case 20:
        if (InNominalGroup(i - 1)) span(GroupOf(i - 1).First, i - 1);
        break;
    case 21:
        if (InNominalGroup(i - 1)) alone(GroupHeadIndex(i - 1));
        break;
    // At an edge of the utterance word i stands in for the missing neighbour, so that span does
    // not refuse the range: for word 0 it is 0 to 1.
    case 22: span(IsWordIndex(i - 1) ? i - 1 : i, IsWordIndex(i + 1) ? i + 1 : i); break;
    case 23: alone(i - 1); break;
    case 24: alone(i - 2); break;
    default: break;
    }
}
