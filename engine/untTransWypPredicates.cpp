// The predicates and searches through which the rule steps, the collocation
// matcher and the target rules read an utterance, and the look-up of a word
// again under a numbered homonym.
#include <cstdlib>
#include <string>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untTransSlownikKategorii.h"
#include "dictionaries/untZestawSlownikow.h"
#include "engine/untTransWypSets.h"
#include "engine/untTransWypTypy.h"
#include "foundation/untCollation.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untRuTranslit.h"
#include "foundation/untWordLists.h"

namespace {

// Any direction other than Backward steps forward, so the loops below move by exactly one word in
// either case.
int StepOf(TSearchDirection direction) { return direction == TSearchDirection::Backward ? -1 : 1; }

// Russian text is matched without its stress marks.
std::string Folded(std::string_view text, TLanguageId lang) {
    if (lang == LangRussian) return FoldDiacritics(text, LangRussian, false, false, false);
    return std::string(text);
}

// For Russian both the word and the list are folded, so a stress mark on either side cannot spoil
// a match. Other languages are compared as they stand.
bool InWordList(std::string_view word, std::string_view list, TLanguageId lang, bool ignoreCase, bool stripDigits) {
    const TCase textCase = ignoreCase ? TCase::Ignore : TCase::Exact;
    if (lang == LangRussian) return IsWordInList(Folded(word, lang), Folded(list, lang), textCase, stripDigits);
    return IsWordInList(word, list, textCase, stripDigits);
}

bool SameText(std::string_view a, std::string_view b, TLanguageId lang) {
    return SameWordText(a, b, lang, true, StandardCompareFlags);
}

} // namespace

// An index past the end also answers true, so a caller that needs a real word has to test
// IsWordIndex as well, as IsClauseEnd does.
bool TCustomWypowiedzenie::IsLastWord(int i) { return i + 1 >= WordList().WordCount(); }

bool TCustomWypowiedzenie::IsGroupIndex(int g) { return g >= 0 && g < WordList().GroupCount(); }

// GroupOf answers for an ungrouped word too, with a default group. Only the check of that group's
// index in the list tells a real group from the default one.
bool TCustomWypowiedzenie::InGroup(int i) { return IsWordIndex(i) && IsGroupIndex(GroupOf(i).IndexInList()); }

// Groups are compared by address. InGroup(i) has to be asked as well, or two ungrouped words that
// both get the default group would pass as sharing one.
bool TCustomWypowiedzenie::SameGroup(int i, int j) {
    return IsWordIndex(i) && IsWordIndex(j) && InGroup(i) && &GroupOf(i) == &GroupOf(j);
}

bool TCustomWypowiedzenie::PosCodeIn(int i, const TCodeSet& codes) {
    return IsWordIndex(i) && CodeInSet(codes, Word(i).PosCode);
}

bool TCustomWypowiedzenie::PosCodeIs(int i, int code) { return IsWordIndex(i) && Word(i).PosCode == code; }

// The word's current code is tried first and then the codes of its readings, so a word can pass on
// a reading that differs from its current code. The two flags affect only the second test.
bool TCustomWypowiedzenie::PosCodeOrReadingIn(int i, const TCodeSet& codes, bool fallback, bool topTierOnly) {
    if (!IsWordIndex(i)) return false;
    return PosCodeIn(i, codes) || CodeSetsMeet(Word(i).Readings.PosCodeSetsByPriority(fallback, topTierOnly), codes);
}

// The leading :: is needed: without it the name would find this member, which hides the free
// function that does the mask test.
bool TCustomWypowiedzenie::ClassInMask(int i, std::uint32_t mask) { return IsWordIndex(i) && ::ClassInMask(mask, Word(i).WordClass); }

bool TCustomWypowiedzenie::ClassIs(int i, int wordClass) { return IsWordIndex(i) && Word(i).WordClass == wordClass; }

bool TCustomWypowiedzenie::WordInList(int i, std::string_view list, bool ignoreCase, bool stripDigits) {
    return IsWordIndex(i) && Word(i).TextInList(list, ignoreCase, stripDigits);
}

bool TCustomWypowiedzenie::WordIs(int i, std::string_view word, bool ignoreCase, bool stripDigits) {
    return IsWordIndex(i) && Word(i).TextIs(word, ignoreCase, stripDigits);
}

// Joins the texts of n words with single spaces and looks the result up as one list entry, so n =
// 3 gives "a b c". Punctuation kept between the words plays no part. Word is called without an
// index check, so the caller must make sure that i to i + n - 1 all exist.
bool TCustomWypowiedzenie::PhraseInList(int i, int n, std::string_view list) {
    std::string phrase;
    for (int k = 0; k < n; ++k) {
        if (k > 0) phrase += ' ';
        phrase += Word(i + k).Text;
    }
    return InWordList(phrase, list, SourceLang, false, false);
}

// Compares the words from i onward with texts, one to one, and stops at the first difference. An
// empty vector answers true. As in PhraseInList, the caller must make sure that enough words
// follow i.
bool TCustomWypowiedzenie::WordsMatch(int i, const std::vector<std::string>& texts) {
    for (size_t k = 0; k < texts.size(); ++k)
        if (!SameText(Word(i + static_cast<int>(k)).Text, texts[k], SourceLang)) return false;
    return true;
}

// Unlike WordInList, this offers no options: case always counts and digits in the lemma are not
// stripped.
bool TCustomWypowiedzenie::LemmaInList(int i, std::string_view list) {
    return IsWordIndex(i) && InWordList(Word(i).Lemma, list, SourceLang, false, false);
}

bool TCustomWypowiedzenie::LemmaMatches(int i, std::string_view lemma) {
    return IsWordIndex(i) && SameText(Word(i).Lemma, lemma, SourceLang);
}

// Without dictionaries no lemma belongs to any category. Only the lemma is folded here; the
// category name is passed on as given.
bool TCustomWypowiedzenie::LemmaInCategory(int i, std::string_view category) {
    if (!IsWordIndex(i) || Dictionaries == nullptr) return false;
    return Dictionaries->CategoryView1.IsMember(Folded(Word(i).Lemma, SourceLang), category);
}

// An index outside the utterance answers false. The clause methods rely on this when they ask
// about i + 1 at the last word.
bool TCustomWypowiedzenie::HasFeature(int i, int bit) { return IsWordIndex(i) && Word(i).HasFeature(bit); }

bool TCustomWypowiedzenie::HasAllFeatures(int i, const TFeatureSet& set) {
    return IsWordIndex(i) && Word(i).HasAllFeatures(set);
}

bool TCustomWypowiedzenie::HasAnyFeature(int i, const TFeatureSet& set) {
    return IsWordIndex(i) && Word(i).HasAnyFeature(set);
}

bool TCustomWypowiedzenie::IsCompoundPart(int i) { return HasFeature(i, 144); }
bool TCustomWypowiedzenie::IsCompoundFirst(int i) { return HasFeature(i, 145); }
bool TCustomWypowiedzenie::IsCompoundLast(int i) { return HasFeature(i, 146); }

// The word at i is tested first, so i itself may come back. If the run reaches the edge, the
// result is -1 going backward or WordCount going forward, and the caller must check it before
// using it as a word.
int TCustomWypowiedzenie::SkipClassMask(int i, std::uint32_t mask, TSearchDirection direction) {
    while (IsWordIndex(i) && ClassInMask(i, mask)) i += StepOf(direction);
    return i;
}

int TCustomWypowiedzenie::SkipPosCodes(int i, const TCodeSet& codes, TSearchDirection direction) {
    while (IsWordIndex(i) && PosCodeIn(i, codes)) i += StepOf(direction);
    return i;
}

int TCustomWypowiedzenie::SkipListWords(int i, std::string_view list, TSearchDirection direction) {
    while (IsWordIndex(i) && WordInList(i, list)) i += StepOf(direction);
    return i;
}

// Here the index test is what ends the loop at the edge: ClassInMask is false outside the
// utterance, so its negation alone would keep the walk going for ever. The other Find loops need
// it for the same reason.
int TCustomWypowiedzenie::FindClassMask(int i, std::uint32_t mask, TSearchDirection direction) {
    while (IsWordIndex(i) && !ClassInMask(i, mask)) i += StepOf(direction);
    return i;
}

// With stopAtClause the returned word need not carry any of the codes: it may just be where the
// walk had to stop. The caller must test the word again before treating it as found.
int TCustomWypowiedzenie::FindPosCode(int i, const TCodeSet& codes, TSearchDirection direction, bool stopAtClause) {
    const bool backwards = direction == TSearchDirection::Backward;
    for (;;) {
        if (!IsWordIndex(i) || PosCodeIn(i, codes)) return i;
        // Feature 49 marks the first word of a clause. Going forward, the mark is looked for on
        // the next word, so the walk stops on the last word of the present clause and does not
        // enter the next one.
        if (stopAtClause && !backwards && HasFeature(i + 1, 49)) return i;
        i += StepOf(direction);
        // Going backward, the mark is tested after the step, and the marked word is returned at
        // once, whether or not its code is in the set.
        if (stopAtClause && backwards && HasFeature(i, 49)) return i;
    }
}

int TCustomWypowiedzenie::FindListWord(int i, std::string_view list, TSearchDirection direction, bool ignoreCase,
                                       bool stripDigits) {
    while (IsWordIndex(i) && !WordInList(i, list, ignoreCase, stripDigits)) i += StepOf(direction);
    return i;
}

// The lemma is tested against a whole list, and the first word whose lemma is any of the entries
// ends the walk. An index off the edge means none was found.
int TCustomWypowiedzenie::FindLemma(int i, std::string_view list, TSearchDirection direction) {
    while (IsWordIndex(i) && !LemmaInList(i, list)) i += StepOf(direction);
    return i;
}

// A nonzero mask names word classes that may stand between the clause's beginning and i. With a
// clause marked at 4 and words 4 and 5 both in the mask, word 6 still counts as a start; if word 5
// is outside the mask, it does not.
bool TCustomWypowiedzenie::IsClauseStart(int i, std::uint32_t mask) {
    if (!IsWordIndex(i)) return false;
    if (i == 0 || HasFeature(i, 49)) return true;
    if (mask == 0) return false;
    // The class is tested before the mark, so the marked first word of the clause must be in the
    // mask too.
    for (int j = i - 1; j >= 0; --j) {
        if (!ClassInMask(j, mask)) return false;
        if (j == 0 || HasFeature(j, 49)) return true;
    }
    return false;
}

bool TCustomWypowiedzenie::IsClauseEnd(int i) { return IsWordIndex(i) && (IsLastWord(i) || HasFeature(i + 1, 49)); }

// An index outside the utterance sets both bounds to -1, which the callers use as the sign that
// there is no clause. Otherwise both bounds are inclusive.
void TCustomWypowiedzenie::ClauseBounds(int i, int& first, int& last) {
    if (!IsWordIndex(i)) {
        first = last = -1;
        return;
    }
    // A run of words without a clause start (a list, a table row) is cut
    // into clauses of at most ClauseReach words either side of the word, so
    // that the rules that look through the clause of every word cost time
    // in proportion to the text, not to its square.
    constexpr int ClauseReach = 200;
    // Both bounds grow outward from i. With marks at 0 and 5 in a text of 12 words, word 7 gives 5
    // and 11. In an unmarked run of 1000 words, word 500 gives 300 and 700, so in such long runs
    // the bounds depend on the word asked about, and neighbours can get different ones.
    first = last = i;
    while (!HasFeature(first, 49) && IsWordIndex(first - 1) && i - first < ClauseReach) --first;
    while (IsWordIndex(last + 1) && !HasFeature(last + 1, 49) && last - i < ClauseReach) ++last;
}

int TCustomWypowiedzenie::ClauseFirst(int i) {
    int first, last;
    ClauseBounds(i, first, last);
    return first;
}

int TCustomWypowiedzenie::ClauseLast(int i) {
    int first, last;
    ClauseBounds(i, first, last);
    return last;
}

// Both cuts shorten only the end of the clause; first stays as ClauseBounds set it. The verbal cut
// works on the end that the subject cut has already left.
void TCustomWypowiedzenie::ClauseBoundsEx(int i, int& first, int& last, bool cutAtSubject, bool cutAtVerbalWord) {
    ClauseBounds(i, first, last);
    if (first < 0) return;
    if (cutAtSubject) {
        // The walk starts at the end of the word's own subject group, so that this group does not
        // cut the clause. With the clause 0 to 9, i in a subject group 2 to 3 and the next one
        // starting at 7, j stops at 6 and the later subject stays outside.
        int j = InGroup(i) && GroupOf(i).IsSubjectLike() ? GroupOf(i).Last : i;
        while (j < last && !(InGroup(j + 1) && GroupOf(j + 1).IsSubjectLike())) ++j;
        last = j;
    }
    if (cutAtVerbalWord) {
        // Word i itself is not tested. Unlike the subject cut, this one keeps the word that stops
        // it: with last at 6 and a verbal word at 5, the new last is 5.
        int k = i + 1;
        while (k < last && !IsInVerbalGroup(k)) ++k;
        // When i is already the last word, k starts beyond last, and without this test the clause
        // would grow by one word.
        if (k < last) last = k;
    }
}

// Both ends are included. A range with from above to gives -1, and indices outside the utterance
// simply do not match.
int TCustomWypowiedzenie::FindListWordIn(int from, int to, std::string_view list, bool ignoreCase, bool stripDigits) {
    for (int k = from; k <= to; ++k)
        if (WordInList(k, list, ignoreCase, stripDigits)) return k;
    return -1;
}

int TCustomWypowiedzenie::FindListWordInClause(int i, std::string_view list, bool ignoreCase, bool stripDigits) {
    int first, last;
    ClauseBounds(i, first, last);
    if (first < 0) return -1;
    return FindListWordIn(first, last, list, ignoreCase, stripDigits);
}

int TCustomWypowiedzenie::FindLemmaInClause(int i, std::string_view list) {
    int first, last;
    ClauseBounds(i, first, last);
    // The test of first keeps the loop from running when ClauseBounds found no clause and gave -1.
    for (int k = first; first >= 0 && k <= last; ++k)
        if (LemmaInList(k, list)) return k;
    return -1;
}

// Returns the leftmost word of the clause whose nominal group has any of the cases. This is a word
// index, not a group index.
int TCustomWypowiedzenie::FindGroupCaseInClause(int i, std::string_view cases) {
    int first, last;
    ClauseBounds(i, first, last);
    for (int k = first; first >= 0 && k <= last; ++k)
        if (GroupCaseMeets(k, cases, false)) return k;
    return -1;
}

// Despite its name this looks for text anywhere in what follows the last word or in the trailing
// text, not just at the very end. So IsQuestion is true for "?!" as well as for "?".
bool TCustomWypowiedzenie::EndsWithText(std::string_view text) {
    TCustomWypSlowa& words = WordList();
    // The count is tested first because an utterance without words has no last word to ask about;
    // then only the trailing text decides.
    if (words.WordCount() > 0 && words.GetPrzedPo(words.WordCount() - 1).After.find(text) != std::string::npos)
        return true;
    return words.TrailingText.find(text) != std::string::npos;
}

bool TCustomWypowiedzenie::IsQuestion() { return EndsWithText("?"); }

// Kind 1 is the verbal group and kind 0 the nominal one.
bool TCustomWypowiedzenie::InVerbalGroup(int i) { return InGroup(i) && GroupOf(i).Kind == 1; }

bool TCustomWypowiedzenie::IsInVerbalGroup(int i) { return InVerbalGroup(i); }

bool TCustomWypowiedzenie::InNominalGroup(int i) { return InGroup(i) && GroupOf(i).Kind == 0; }

// Prepositional groups are of the nominal kind as well. This method and InPrepositionalGroup split
// the nominal groups between them, while InNominalGroup accepts both.
bool TCustomWypowiedzenie::InPlainNominalGroup(int i) { return InNominalGroup(i) && !GroupOf(i).IsPrepositional(); }

bool TCustomWypowiedzenie::InPrepositionalGroup(int i) { return InNominalGroup(i) && GroupOf(i).IsPrepositional(); }

// Only the word right after the preposition is asked about; it need not be the first word of its
// group.
bool TCustomWypowiedzenie::IsPrepositionBeforeGroup(int i) {
    return ClassIs(i, PosPreposition) && InPrepositionalGroup(i + 1);
}

// For a group 3 to 5, word 4 gives 3, or 2 with before set; a group at the very beginning then
// gives -1. An ungrouped word gives i itself even with before set.
int TCustomWypowiedzenie::GroupStart(int i, bool before) {
    if (!InGroup(i)) return i;
    return GroupOf(i).First - (before ? 1 : 0);
}

// The counterpart of GroupStart: word 4 of a group 3 to 5 gives 5, or 6 with after set, which can
// be one past the last word of the utterance.
int TCustomWypowiedzenie::GroupEnd(int i, bool after) {
    if (!InGroup(i)) return i;
    return GroupOf(i).Last + (after ? 1 : 0);
}

bool TCustomWypowiedzenie::IsGroupFirst(int i) { return InGroup(i) && GroupOf(i).First == i; }
bool TCustomWypowiedzenie::IsGroupLast(int i) { return InGroup(i) && GroupOf(i).Last == i; }
// This asks about the length of the group, so no comparison with i is needed: the only word of the
// group is i.
bool TCustomWypowiedzenie::IsGroupSingle(int i) { return InGroup(i) && GroupOf(i).First == GroupOf(i).Last; }
bool TCustomWypowiedzenie::IsNominalGroupFirst(int i) { return InNominalGroup(i) && IsGroupFirst(i); }
bool TCustomWypowiedzenie::IsNominalGroupLast(int i) { return InNominalGroup(i) && IsGroupLast(i); }
bool TCustomWypowiedzenie::IsNominalGroupSingle(int i) { return InNominalGroup(i) && IsGroupSingle(i); }
bool TCustomWypowiedzenie::IsVerbalGroupFirst(int i) { return InVerbalGroup(i) && IsGroupFirst(i); }
bool TCustomWypowiedzenie::IsVerbalGroupLast(int i) { return InVerbalGroup(i) && IsGroupLast(i); }
bool TCustomWypowiedzenie::IsVerbalGroupSingle(int i) { return InVerbalGroup(i) && IsGroupSingle(i); }

bool TCustomWypowiedzenie::GroupTypeIs(int i, int type) { return InGroup(i) && GroupOf(i).Type == type; }

bool TCustomWypowiedzenie::GroupTypeIn(int i, TGroupTypeSet types) { return InGroup(i) && types.Has(GroupOf(i).Type); }

bool TCustomWypowiedzenie::GroupSubtypeIs(int i, int subtype) { return InGroup(i) && GroupOf(i).Subtype == subtype; }

bool TCustomWypowiedzenie::GroupHasFeature(int i, int bit) { return InGroup(i) && GroupOf(i).HasFeature(bit); }

// Kept as the rule steps expect it: despite its name the group must have
// every feature of the set (so an empty set answers true).
bool TCustomWypowiedzenie::GroupHasAnyFeature(int i, TGroupFeatureSet set) {
    return InGroup(i) && (GroupOf(i).GroupFeatures.Bits & set.Bits) == set.Bits;
}

// Takes the index of a group, not of a word. As in GroupHasAnyFeature, every bit of the set must
// be present: a group with bits 0111 meets 0110, one with 0100 does not.
bool TCustomWypowiedzenie::GroupFeaturesMeet(int g, TGroupFeatureSet set) {
    return IsGroupIndex(g) && (WordList().GetGroup(g).GroupFeatures.Bits & set.Bits) == set.Bits;
}

// Each character of the strings is one case. If the group has "ab" and "bc" is asked for, the
// shared b answers true, but with firstOnly just the a counts and the answer is false. Only
// nominal groups can pass.
bool TCustomWypowiedzenie::GroupCaseMeets(int i, std::string_view cases, bool firstOnly) {
    if (!InNominalGroup(i)) return false;
    const std::string& own = GroupOf(i).Cases;
    if (firstOnly) return !own.empty() && cases.find(own[0]) != std::string_view::npos;
    for (char c : own)
        if (cases.find(c) != std::string_view::npos) return true;
    return false;
}

// Without byReadings the group's cases and its gender are tested separately. With it, the group
// must still have one of the cases, but then a single reading of word i has to satisfy genders and
// cases together.
bool TCustomWypowiedzenie::GroupCaseGenderMeets(int i, std::string_view cases, const TCodeSet& genders,
                                                bool byReadings) {
    if (!GroupCaseMeets(i, cases, false)) return false;
    if (!byReadings) return CodeInSet(genders, GroupOf(i).Gender);
    TZnaczenia& readings = Word(i).Readings;
    for (int r = 0; r < readings.Count(); ++r)
        if (readings.Get(r).GenderCase.NarrowForGenders(genders, cases)) return true;
    return false;
}

// A negative Gender is taken to mean that the group has none.
bool TCustomWypowiedzenie::GroupCaseNoGender(int i, std::string_view cases) {
    return GroupCaseMeets(i, cases, false) && GroupOf(i).Gender < 0;
}

// Reads the group's single numeric Case, not the string of cases that GroupCaseMeets goes through.
bool TCustomWypowiedzenie::GroupCaseNumberIn(int i, const TCodeSet& codes) {
    return InNominalGroup(i) && CodeInSet(codes, GroupOf(i).Case);
}

// A word outside every group is judged by the default group's value.
bool TCustomWypowiedzenie::GroupVerbFormIn(int i, const TCodeSet& codes) {
    return IsWordIndex(i) && CodeInSet(codes, GroupOf(i).VerbForm);
}

bool TCustomWypowiedzenie::PersonIn(int i, const TCodeSet& codes) {
    return IsWordIndex(i) && CodeInSet(codes, Word(i).SourcePerson);
}

bool TCustomWypowiedzenie::TenseIn(int i, const TCodeSet& codes) {
    return IsWordIndex(i) && CodeInSet(codes, Word(i).SourceTense);
}

bool TCustomWypowiedzenie::TenseIs(int i, int code) {
    TCodeSet one;
    // The set holds byte values, so without the range test a code of 256 would wrap to 0 and -1 to
    // 255. A code out of range leaves the set empty and matches no tense.
    if (code >= 0 && code <= 255) one.Add(static_cast<unsigned char>(code));
    return TenseIn(i, one);
}

// The rule steps use both names for the same question; they answer alike.
bool TCustomWypowiedzenie::TenseEquals(int i, int code) { return TenseIs(i, code); }

bool TCustomWypowiedzenie::PersonAndTenseIn(int i, const TCodeSet& persons, const TCodeSet& tenses) {
    return PersonIn(i, persons) && TenseIn(i, tenses);
}

// Returns the first word of the nearest fitting group, whichever way the walk goes, or -1. An
// empty set of kinds or types sets no condition, so two empty sets accept any group.
int TCustomWypowiedzenie::FindGroup(int i, TGroupKindSet kinds, TGroupTypeSet types, TSearchDirection direction,
                                    bool withinClause, bool skipOwnGroup) {
    int low = 0;
    int high = WordList().WordCount() - 1;
    if (withinClause) ClauseBounds(i, low, high);
    const bool backwards = direction == TSearchDirection::Backward;
    int j = i;
    // For i = 4 in a group 3 to 5, the walk starts at 6 going forward or at 2 going backward.
    // Without skipOwnGroup the word's own group is the first one tried and can be the answer.
    if (skipOwnGroup && InGroup(i)) j = backwards ? GroupOf(i).First - 1 : GroupOf(i).Last + 1;
    int found = -1;
    // Within the clause the walk ends where the clause ends: whatever it
    // met beyond would be refused below. Beyond the clause it goes at most
    // as far as two clauses reach (ClauseBounds): a list of thousands of
    // words without the group asked for costs no walk through all of it
    // from every word.
    constexpr int GroupWalkReach = 400;
    while (IsWordIndex(j) && (!withinClause || (j >= low && j <= high)) && std::abs(j - i) <= GroupWalkReach) {
        if (!InGroup(j)) {
            j += StepOf(direction);
            continue;
        }
        const TCustomWypGrupa& g = GroupOf(j);
        if ((kinds.Empty() || kinds.Has(g.Kind)) && (types.Empty() || types.Has(g.Type))) {
            // The first fitting group ends the walk even if its beginning is then refused. In a
            // clause 5 to 12, a group 3 to 6 met at word 5 gives -1, although another fitting
            // group may stand at 8.
            found = g.First;
            break;
        }
        // A refused group is jumped over whole; a span that does not hold j
        // (not to happen) still moves the walk on.
        const int next = backwards ? g.First - 1 : g.Last + 1;
        j = backwards ? std::min(next, j - 1) : std::max(next, j + 1);
    }
    // The walk itself does not stop at the clause: a group found beyond it,
    // or starting before it, gives -1.
    return found >= low && found <= high ? found : -1;
}

// Looks first on the side opposite to direction and turns to direction itself only if that gives
// -1. Both searches stay within the clause of i.
int TCustomWypowiedzenie::FindGroupEitherSide(int i, TGroupKindSet kinds, TGroupTypeSet types,
                                              TSearchDirection direction, bool skipOwnGroup) {
    const TSearchDirection other =
        direction == TSearchDirection::Backward ? TSearchDirection::Forward : TSearchDirection::Backward;
    const int found = FindGroup(i, kinds, types, other, true, skipOwnGroup);
    return found >= 0 ? found : FindGroup(i, kinds, types, direction, true, skipOwnGroup);
}

// Only a group with feature 16 has anything to follow; for others i comes straight back. The walk
// is not held to the clause but may run to the end of the utterance. The caller must pass an
// existing word, since the index is not checked.
int TCustomWypowiedzenie::ChainedGroupWord(int i) {
    TCustomWypGrupa& own = GroupOf(i);
    if (!own.HasFeature(16)) return i;
    for (int j = own.Last + 1; j < WordList().WordCount(); ++j) {
        const TCustomWypGrupa& g = GroupOf(j);
        // The first later group with feature 16 or 17 decides. With 17 its word is returned, even
        // if it has 16 too; with 16 alone the search ends and i is returned.
        if (g.HasFeature(16) || g.HasFeature(17)) return g.HasFeature(17) ? j : i;
    }
    return i;
}

bool TCustomWypowiedzenie::ReLookUpWord(int i, std::string_view key, int code, const std::optional<std::string>& text) {
    if (!IsWordIndex(i)) return false;
    TCustomWypSlowo& w = Word(i);
    // The old readings go first: a key the dictionaries lack leaves the word
    // without any (its text, lemma and codes as they were), which the rules
    // that call this rely on.
    w.Senses.clear();
    w.Readings.Clear();
    // The copy is made after the readings are cleared, so key must not be a view of text that
    // those readings own.
    const std::string lookUpKey(key);
    // The second look-up, with the first flag set, is tried only when the plain one fails. If both
    // fail, the word stays without readings.
    if (!w.LookUp(lookUpKey, false, false) && !w.LookUp(lookUpKey, true, false)) return false;
    // A look-up can succeed without giving readings. The answer is then true, but neither code nor
    // text is applied.
    if (w.Readings.Count() == 0) return true;
    w.Lemma = w.Readings.Get(0).Lemma;
    // A code above 0 is written to every reading and to the word itself, so that they agree; 0
    // keeps the codes the dictionary gave. The class is derived from the code through a byte, so
    // code must not exceed 255.
    if (code > 0) {
        for (int r = 0; r < w.Readings.Count(); ++r) {
            TZnaczenie& reading = w.Readings.Get(r);
            reading.PosCode = code;
            reading.WordClass = GrammarNumberToPos(static_cast<std::uint8_t>(code), SourceLang);
        }
        w.SetPosCode(code);
    }
    // A missing or empty text leaves the word's own text as it was.
    if (text && !text->empty()) w.Text = *text;
    return true;
}

// A word stands as a name in one of three ways: nothing but punctuation accompanies it, a naming
// word comes right before it, or it has quotation marks on both sides.
bool TCustomWypowiedzenie::StandsAsName(int i, std::string_view namingWords) {
    if (!IsWordIndex(i)) return false;
    const int n = ListOfWords().WordCount();
    bool alone = true;
    // The loop ends at the first other word that is not one of the listed marks, so in running
    // text it usually stops early.
    for (int k = 0; k < n && alone; ++k) alone = k == i || WordInList(k, "<,><.><!><?><;><:>");
    // For the first word i - 1 is -1, which WordInList answers with false, so no separate test is
    // needed.
    if (alone || WordInList(i - 1, namingWords, true)) return true;
    static const std::string quotes = Lit("\"„”“«»", LangPolish);
    const auto quoted = [](const std::string& text) { return text.find_first_of(quotes) != std::string::npos; };
    TCustomWypSlowa& words = ListOfWords();
    // A quotation mark may be stored with the word or with its neighbour, so the two texts that
    // meet in each gap are joined before the search. Both sides must have a mark, but the marks
    // need not form a matching pair.
    return quoted(words.GetPrzedPo(i).Before + (i > 0 ? words.GetPrzedPo(i - 1).After : "")) &&
           quoted(words.GetPrzedPo(i).After + (i + 1 < n ? words.GetPrzedPo(i + 1).Before : ""));
}

// Translates a folder label between Polish and Spanish in either direction: "pulpit" from Polish
// gives "Escritorio". Other source languages and unknown words give a null pointer. The result
// points into the static table, so the caller must not free it.
const char* TCustomWypowiedzenie::OtherDesktopFolderLabel(std::string_view word, TLanguageId source) {
    // Each row holds the Polish label first and the Spanish one second. The column numbers used
    // below depend on that order.
    static const char* const labels[][2] = {{"Pobrane", "Descargas"},   {"Dokumenty", "Documentos"},
                                            {"Obrazy", "Imágenes"},     {"Muzyka", "Música"},
                                            {"Wideo", "Vídeos"},        {"Pulpit", "Escritorio"},
                                            {"Szablony", "Plantillas"}, {"Publiczny", "Público"}};
    if (source != LangPolish && source != LangSpanish) return nullptr;
    const int from = source == LangPolish ? 0 : 1;
    static const auto lowered = [](TLanguageId lang, int side) {
        std::vector<std::string> all;
        for (const auto& label : labels) all.push_back(PlLowerCase(Lit(label[side], lang)));
        return all;
    };
    // Each list is built once, at the first call that gets this far, and keeps the order of the
    // table, so that position k in it is also row k of labels.
    static const std::vector<std::string> polish = lowered(LangPolish, 0), spanish = lowered(LangSpanish, 1);
    const std::vector<std::string>& known = from == 0 ? polish : spanish;
    // The word is lowered by the same function as the labels, for Spanish too, so that both sides
    // of the comparison are treated alike.
    const std::string text = PlLowerCase(word);
    for (std::size_t k = 0; k < known.size(); ++k)
        if (text == known[k]) return labels[k][1 - from];
    return nullptr;
}
