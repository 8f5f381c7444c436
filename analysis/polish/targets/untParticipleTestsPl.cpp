// The small questions the English word-order, existential and modal steps
// ask about the words and groups around a verb or participle. None of them
// changes the utterance.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untWordLists.h"

namespace {

// The base translation in lower case without a leading "to ".
std::string BareVerbTranslation(TWypSlowoPl& w) {
    // Lower case comes first so that a base translation "To have to" also loses its opening and
    // becomes "have to".
    std::string t = PlLowerCase(w.BaseTranslation());
    if (t.starts_with("to ")) t.erase(0, 3);
    return t;
}

} // namespace

// The tests with a trailing space accept phrases such as "be able" and keep out words that merely
// begin with the same letters, such as "belong".
bool TWypowiedzeniePl::TranslatesAsBeOrHave(int i) {
    if (TargetLang != LangEnglish || !IsWordIndex(i)) return false;
    const std::string t = BareVerbTranslation(WordPl(i));
    return t == "be" || t == "have" || t.starts_with("be ") || t.starts_with("have ");
}

bool TWypowiedzeniePl::TranslatesAsHave(int i) {
    if (TargetLang != LangEnglish || !IsWordIndex(i)) return false;
    const std::string t = BareVerbTranslation(WordPl(i));
    return t == "have" || t.starts_with("have ");
}

void TWypowiedzeniePl::ForEachClause(const std::function<void(int first, int last)>& visit) {
    for (int s = 0; s < words_.WordCount();) {
        int first = -1;
        int last = -1;
        ClauseBounds(s, first, last);
        // Bounds that end before s would never advance the loop, so the walk stops there; this
        // also covers bounds left at -1.
        if (last < s) break;
        visit(first, last);
        // The next start comes from bounds read before the visit, so a visitor must not add or
        // remove words.
        s = last + 1;
    }
}

void TWypowiedzeniePl::MoveGroupOrWord(int x, int to) {
    if (InGroup(x))
        words_.MoveGroup(x, to);
    else
        words_.MoveWord(x, to);
}

// For a group spanning words 3 to 5, any index within it gives 2 here and 6 from WordAfterGroup.
// At the edges of the utterance the results are -1 and the word count, so callers must accept an
// index that is no word.
int TWypowiedzeniePl::WordBeforeGroup(int a) { return InGroup(a) ? GroupOf(a).First - 1 : a - 1; }

int TWypowiedzeniePl::WordAfterGroup(int a) { return InGroup(a) ? GroupOf(a).Last + 1 : a + 1; }

int TWypowiedzeniePl::FirstNonAdverbBefore(int a) {
    return SkipClassMask(WordBeforeGroup(a), 1u << PosAdverb, TSearchDirection::Backward);
}

bool TWypowiedzeniePl::GroupBeforeIs(int a, int b, bool skipDative, bool skipAttribute) {
    static const std::string datives =
        Lit("<mnie><mi><ci><tobie><Tobie><Ci><jemu><mu><jej><niej><nam><wam><Wam><im>", LangPolish);
    int d = FirstNonAdverbBefore(a);
    // The pronoun is a group of one word, so one step back clears it. It has to go before the
    // attribute test, which looks at whatever then stands nearest to a.
    if (skipDative && IsNominalGroupSingle(d) && WordInList(d, datives)) --d;
    if (skipAttribute && GroupSubtypeIs(d, 1)) d = WordBeforeGroup(d);
    return InNominalGroup(d) && SameGroup(d, b);
}

namespace {

// The groups of d and e are those of b and c, in either order.
bool GroupPairIs(TWypowiedzeniePl& u, int d, int e, int b, int c) {
    // Both groups must be matched, so two words of the same group cannot stand in for b and c.
    return (u.SameGroup(d, c) && u.SameGroup(e, b)) || (u.SameGroup(d, b) && u.SameGroup(e, c));
}

} // namespace

bool TWypowiedzeniePl::TwoGroupsBefore(int a, int b, int c) {
    const int d = FirstNonAdverbBefore(a);
    if (!InNominalGroup(d)) return false;
    // Adverbs are skipped next to a but not here: the two groups must touch each other.
    const int e = WordBeforeGroup(d);
    return InNominalGroup(e) && GroupPairIs(*this, d, e, b, c);
}

bool TWypowiedzeniePl::TwoGroupsAfter(int a, int b, int c) {
    const int d = SkipClassMask(WordAfterGroup(a), 1u << PosAdverb, TSearchDirection::Forward);
    if (!InNominalGroup(d)) return false;
    const int e = WordAfterGroup(d);
    return InNominalGroup(e) && GroupPairIs(*this, d, e, b, c);
}

bool TWypowiedzeniePl::ClauseEndsAfter(int a, bool ignoreEnd) {
    if (!IsWordIndex(a)) return false;
    if (!ignoreEnd && IsLastWord(a)) return true;
    // "i" and "a" may join parts inside a clause, so they do not count as its end.
    return ClassIs(a + 1, PosConjunction) && !WordInList(a + 1, "<i><a>");
}

// True when nothing between from and to, both included, competes with the groups of b and c. A
// negative b means there is no second group, while c must be a real word.
bool TWypowiedzeniePl::OnlyObliqueGroupsBetween(int from, int to, int b, bool allowAttribute, bool requireSingle,
                                                int c) {
    if (c < 0 || !IsWordIndex(c)) return false;
    if (requireSingle && (GroupOf(c).WordSpan() > 1 || (b >= 0 && GroupOf(b).WordSpan() > 1))) return false;
    for (int k = std::max(from, 0); k <= to && IsWordIndex(k); ++k) {
        if (!InPlainNominalGroup(k) || SameGroup(k, c) || (b >= 0 && SameGroup(k, b))) continue;
        const TCustomWypGrupa& g = GroupOf(k);
        // Without case letters nothing speaks against the group, and the next test reads the first
        // letter.
        if (g.Cases.empty()) continue;
        // The first case letter alone decides: "31" passes and "13" does not.
        if (std::string_view("35CE").find(g.Cases[0]) != std::string_view::npos) continue;
        // An attribute is let through if it starts directly after the group of c, where it belongs
        // to that group.
        if (allowAttribute && g.Subtype == 1 && InGroup(c) && g.First == GroupOf(c).Last + 1) continue;
        return false;
    }
    return true;
}

bool TWypowiedzeniePl::FollowsInfinitiveOrParticiple(int a) {
    const int w = WordBeforeGroup(a);
    return PosCodeIs(w, 1) || PosCodeIn(w, ParticipleCodesLow);
}

bool TWypowiedzeniePl::VerbalGroupAfter(int a, int b) {
    if (!InVerbalGroup(b)) return false;
    int k = WordBeforeGroup(b);
    // A preposition belongs to the prepositional group it opens.
    while (IsWordIndex(k) && (ClassIs(k, PosAdverb) || InPrepositionalGroup(k) || IsPrepositionBeforeGroup(k))) --k;
    // The walk must get past a itself. With a at 3 and the verbal group starting at 5, words 3 and
    // 4 must both be skipped, leaving k at 2 or less.
    return k < a;
}

bool TWypowiedzeniePl::GroupAfterConjunction(int a, int b) {
    static const std::string openers = Lit("<że><kiedy>", LangPolish);
    // Coordinating words and commas are passed over first, so in ", i że" it is "że" that must
    // stand directly before the group of b.
    const int k = SkipListWords(a, "<i><oraz><lub><albo><,>", TSearchDirection::Forward);
    if (!IsWordIndex(k) || !(WordInList(k, openers) || ClassIs(k, PosConjunction))) return false;
    return InGroup(b) && GroupOf(b).First == k + 1;
}

bool TWypowiedzeniePl::IsLoneNounGroup(int a) {
    if (!InPlainNominalGroup(a) || WordPl(a).Readings.Count() == 0 || InNominalGroup(WordAfterGroup(a)))
        return false;
    const TCustomWypGrupa& g = GroupOf(a);
    if (g.WordSpan() == 1) return true;
    static const std::string relatives = Lit("<który0><który06><który1><który2><który3><który4>", LangPolish);
    const int h = GroupHeadIndex(a);
    // A longer group qualifies if its head closes it, with an adjective or participle just before.
    // As h is the last word, h + 1 lies outside the group, where a relative clause or an attribute
    // would extend the noun.
    return h == g.Last && (PosCodeIn(h - 1, AdjectiveCodes) || PosCodeIn(h - 1, ParticipleCodes)) &&
           !(AfterComma(h + 1) && LemmaInList(h + 1, relatives)) && !GroupSubtypeIs(h + 1, 1);
}
