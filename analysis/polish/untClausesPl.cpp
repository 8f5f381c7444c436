// Clause starts, group types by position, adjective groups whose noun
// stands further on, and the government of prepositions: the clause marks
// (feature 49) that every clause-based search rests on, and the case that a
// preposition's dictionary entry allows the group after it.
#include <string>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"

// Cuts the sentence into clauses and then refines the groups inside it, all through marks on the
// shared words and groups, which must already be built. MarkClauseStarts first marks clauses by
// their opening words, then asks ClauseBounds for each clause and adds a mark wherever two finite
// verbs remain, so later rounds see the marks just set. The other methods work on groups: they set
// types from the neighbouring words, link a modifier to a noun further on, and narrow a group's
// cases to those its preposition governs, which can change the noun's chosen reading.
void TWypowiedzeniePl::MarkClauseStarts() {
    static const std::string relatives = Lit(
        "<który><która><które><który0><który06><który1><który14><który2><który3><który4><który5><;><.><?><!>",
        LangPolish);
    static const std::string questions = "<co><kto><jaki>";
    const int count = words_.WordCount();
    // Conjunctions and relative words open a clause; the comma or
    // coordinator just before the opening word takes the mark.
    for (int i = 0; i < count; ++i) {
        int a = -1;
        const int p = i - 1;
        if (i == 0) {
            a = 0;
        } else if (ClassIs(i, PosConjunction) && !WordInList(i, "<i><a><ani>") &&
                   !(WordIs(i, "by") && WordPl(i).OutputOn == 0)) {
            // "i", "a" and "ani" join single words as well as clauses, so they open nothing here;
            // the second pass may still split at them.
            a = i;
        } else if (LemmaInList(i, relatives)) {
            // In "w którym" the preposition belongs to the relative clause, so the mark goes in
            // front of it.
            a = ClassIs(p, PosPreposition) ? p : i;
        } else if (LemmaInList(i, questions) && WordIs(p, ",")) {
            a = p;
        } else if (LemmaInList(i, questions) && ClassIs(p, PosPreposition) && WordIs(i - 2, ",")) {
            a = i - 2;
        } else if (WordIs(i, "jakby") && WordIs(p, ",")) {
            a = p;
        }
        if (a < 0) continue;
        // Steps back once more onto a comma or coordinator: with "," at 1, "w" at 2 and "którym"
        // at 3, a is 2 and the mark lands on 1.
        WordPl(WordInList(a - 1, "<,><i><a>") ? a - 1 : a).SetFeature(pl::FClauseStart);
    }

    // A clause that still holds two finite verbs is split between them.
    const auto finite = [&](int k) { return PosCodeIn(k, FiniteVerbCodes()) && WordPl(k).OutputOn; };
    for (int start = 0; IsWordIndex(start);) {
        int first = -1;
        int last = -1;
        ClauseBounds(start, first, last);
        int v1 = -1;
        int v2 = -1;
        // The first finite verb goes to v1 and the next to v2, where the search ends; verbs with
        // output off do not count.
        for (int k = first; k <= last && v2 < 0; ++k)
            if (finite(k)) (v1 < 0 ? v1 : v2) = k;
        if (v2 < 0) {
            start = last + 1;
            continue;
        }
        // The split point nearest to the second verb.
        int c = -1;
        // The kinds of split point are tried in order of strength, and a stronger one wins even
        // when further away: with verbs at 1 and 7, "i" at 3 and a comma at 5, c becomes 3.
        for (int k = v2 - 1; k > v1 && c < 0; --k)
            if (WordInList(k, "<:><->")) c = k;
        for (int k = v2 - 1; k > v1 && c < 0; --k)
            if (WordInList(k, "<i><a><ani>")) c = k;
        for (int k = v2 - 1; k > v1 && c < 0; --k)
            if (WordIs(k, ",") || LemmaInList(k, questions)) c = k;
        // It moves onto a conjunction and then a comma or "czy" just before it.
        const auto widen = [&](int k) {
            // Both steps stay right of v1. With v1 at 1, a comma at 2 and "i" at 3, k moves from 3
            // to 2.
            if (k - 1 > v1 && ClassIs(k - 1, PosConjunction)) --k;
            if (k - 1 > v1 && WordInList(k - 1, "<,><czy>")) --k;
            return k;
        };
        if (c > v1) {
            c = widen(c);
        } else {
            // Before the group that precedes the second verb.
            c = v2;
            if (InPlainNominalGroup(v2 - 1))
                c = GroupOf(v2 - 1).First;
            else if (InPrepositionalGroup(v2 - 1))
                c = GroupOf(v2 - 1).First - 1;
            c = widen(c);
            // The mark must stand after v1; otherwise both verbs would stay in one clause and the
            // loop would find the same pair again.
            if (c <= v1) c = v2;
        }
        WordPl(c).SetFeature(pl::FClauseStart);
        // Going on from the second verb lets a third one in the rest of the clause be split off in
        // turn.
        start = v2;
    }
}

void TWypowiedzeniePl::SetGroupTypesByPosition() {
    for (int g = 0; g < words_.GroupCount(); ++g) {
        TCustomWypGrupa& group = words_.GetGroup(g);
        const int a = group.First;
        if (InNominalGroup(a) && HasFeature(a, pl::FUnknownWord) && InNominalGroup(a - 1))
            group.SetType(19);
        else if (InPrepositionalGroup(a))
            group.SetType(4);
    }
}

void TWypowiedzeniePl::MarkNominalChains() {
    const TCodeSet modifiers = AdjectiveCodes | ParticipleCodes;
    const TCodeSet nouns = NounLikeCodes() | TCodeSet{160};
    for (int i = 0; i < words_.WordCount(); ++i) {
        if (!IsNominalGroupSingle(i) || !PosCodeIn(i, modifiers)) continue;
        // Looks past the modifier's own complements for its noun: in "pełen wody dzban", "wody"
        // shares no case with "pełen" and is jumped over as a group, then "dzban" fits. Every jump
        // moves right, and anything that is neither such a group nor leads into one ends the
        // search.
        for (int a = i + 1; IsWordIndex(a);) {
            if (IsNominalGroupSingle(a) && PosCodeIn(a, nouns) &&
                !GroupOf(i).GenderCase.CommonCasesWith(GroupOf(a).GenderCase).empty()) {
                if (SourceLang == LangRussian && PosCodeIn(i, ParticipleCodesLow)) {
                    GroupOf(i).AddFeature(16);
                    GroupOf(a).AddFeature(17);
                }
                WordPl(i).AddDebugTag("[GNNC_POCZ]");
                WordPl(a).AddDebugTag("[GNNC_KON]");
                // The outer loop resumes after the noun, so modifiers inside the chain start no
                // chain of their own.
                i = a;
                break;
            }
            if (GroupHasNounLike(a))
                a = GroupOf(a).Last + 1;
            else if (InPrepositionalGroup(a + 1) && GroupHasNounLike(a + 1))
                a = GroupOf(a + 1).Last + 1;
            else if (ClassIs(a, pl::PhraseClass) && GroupHasNounLike(a + 1))
                ++a;
            else
                break;
        }
    }
}

void TWypowiedzeniePl::ApplyPrepositionGovernment() {
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        if (!ClassIs(i, PosPreposition) || !InNominalGroup(i + 1)) continue;
        if (WordInList(i, "<za><za1><za2><za3><za4><za5><za6><za7>") && !ClassIs(i + 1, PosNoun) &&
            !ClassIs(i + 1, PosPronoun))
            continue;
        const std::string governed = WordPl(i).FirstMarkedWord();
        TCustomWypGrupa& g = GroupOf(i + 1);
        // Without a shared case the group stays as it was, so Cases is never emptied here and its
        // first letter can be read below.
        if (governed.empty() || !HasCommonChars(governed, g.Cases)) continue;
        g.Cases = CommonChars(governed, g.Cases);
        // The letters A to F are plural cases and the digits singular ones. Only the first letter
        // is asked: governed "4D" and cases "1D" leave "D", which sets the plural.
        if (g.Cases[0] >= 'A' && g.Cases[0] <= 'F') g.Number = 2;
        const int b = LastNounOfGroup(i + 1);
        if (b < 0) continue;
        TWypSlowoPl& noun = WordPl(b);
        int k = 0;
        while (k < noun.Readings.Count() && !HasCommonChars(noun.Readings.Get(k).CaseLetters, g.Cases)) ++k;
        // k is 0 when the first reading already fits, and also when there are no readings, which
        // keeps Get(0) from being reached on an empty list.
        if (k == 0 || k >= noun.Readings.Count() || noun.Readings.Get(0).IsFromUserDictionary()) continue;
        TZnaczenie& first = noun.Readings.Get(0);
        TZnaczenie& fitting = noun.Readings.Get(k);
        // A fitting reading of lower rank is accepted only from '2' up: '1' against a first '3' is
        // refused, while '2' is taken and raised to '3' below.
        if (fitting.Priority != first.Priority && fitting.Priority < '2') continue;
        if (fitting.Priority < first.Priority) fitting.Priority = first.Priority;
        // The plural-only mark belonged to the displaced reading. The number follows the new one,
        // and a group set to plural is reset to 0 if its first case is singular.
        if (noun.HasFeature(pl::FPluralOnly) && !fitting.AgreementFeatures.Has(pl::FPluralOnly)) {
            noun.ClearFeature(pl::FPluralOnly);
            noun.SourceNumber = fitting.Number;
            if (noun.HasFeature(pl::FGroupHead) && GroupOf(b).Number == 2 && !GroupOf(b).Cases.empty() &&
                GroupOf(b).Cases[0] >= '1' && GroupOf(b).Cases[0] <= '9')
                GroupOf(b).Number = 0;
        }
        noun.SelectReading(k, false);
    }
}
