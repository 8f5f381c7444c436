// Roles in the Polish-source analysis: personal pronouns as subjects or
// objects, coordinated groups with their common case, the reflexive "się"
// and "sobie" of a verb, Russian "dolžen", the subject and the objects of
// every clause, the Russian conditional particle, the impersonal "należy"
// and the repair of groups left as subject or object.
#include <string>

#include "analysis/untFeaturesPl.h"
#include "analysis/untTransWypTypyPl.h"
#include "engine/untTransWypSets.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untWordLists.h"
#include "settings/untTransUstawienia.h"

namespace {

// ResolveReflexiveSie also uses this list to stop its backward search, so a word added here
// changes more than the pronoun roles.
const std::string& NominativePronouns() {
    static const std::string list =
        "<ja><ty><Ty><on><ona><ono><my><wy><Wy><oni><one><ja0><ty0><on0><on2><on30><on31><ona0><ona2><ona30>"
        "<ona31><ono0><ono3><ono32><my0><wy0>";
    return list;
}

const std::string& ObliquePronouns() {
    static const std::string list =
        Lit("<mnie><mi><mię><mną><ci><ciebie><cię><tobie><tobą><Ciebie><Tobą><Tobie><Ci><jego><go><jemu><mu><nim>"
            "<jej><ją><nią><niego><niemu><nie3><niej><nas><nam><nami><was><wam><wami><Was><Wam><Wami><ich><ich2>"
            "<ich4><nich><im><nim><je><je1><nimi><nich>",
            LangPolish);
    return list;
}

// "ADX" counts as "AD2" where groups meet.
std::string CoordinationCases(const std::string& cases) { return cases == "ADX" ? "AD2" : cases; }

} // namespace

// ---------------------------------------------------------------------------
// Pronouns, coordination and the reflexive pronoun

void TWypowiedzeniePl::MarkPronounRoles() {
    const int count = words_.WordCount();
    const bool russian = SourceLang == LangRussian;
    for (int i = 0; i < count; ++i) {
        TWypSlowoPl& w = WordPl(i);
        const bool afterPreposition = ClassIs(i - 1, PosPreposition);
        // Role 1 is a nominative form with a verb behind it once negation and adverbs are skipped,
        // 2 one without; 3 is an oblique form after a preposition, 4 one without a preposition.
        if (WordInList(i, NominativePronouns()))
            w.PronounRole = ClassIs(SkipNegationAndAdverbs(i + 1, false), PosVerb) ? 1 : 2;
        else if (WordInList(i, ObliquePronouns()))
            w.PronounRole = afterPreposition ? 3 : 4;
        if (afterPreposition) continue;
        // A reference into the group, so the narrowed case holds for the whole group, not for this
        // word alone.
        std::string& cases = GroupOf(i).Cases;
        // Tested first, so Russian "nas" gets D without the negated-existential test that guards
        // the Polish words.
        if (russian && WordInList(i, Lit("<menâ><tebâ><nas><vas>", LangPolish)))
            cases = WordInList(i, "<nas><vas>") ? "D" : "4";
        else if (WordInList(i, "<mnie><nas><was><Was>") && !FollowsNegatedExistential(i))
            cases = WordIs(i, "mnie") ? "4" : "D";
        else if (WordIs(i, "nim") && cases.find('5') != std::string::npos)
            cases = "5";
    }
}

void TWypowiedzeniePl::JoinCoordinatedGroups() {
    static const std::string sie = Lit("się", LangPolish);
    static const std::string coordinators = "<i><oraz><lub><albo><,><czy3>";
    const TCodeSet nounCodes = pl::CodeRanges({{91, 99}, {160, 160}, {181, 250}});
    // A nominal group that holds a noun-coded word.
    const auto nounGroup = [&](int k) {
        if (!InNominalGroup(k) || GroupTypeIs(k, 27)) return false;
        const TCustomWypGrupa& g = GroupOf(k);
        for (int m = g.First; m <= g.Last; ++m)
            if (PosCodeIn(m, nounCodes)) return true;
        return false;
    };
    for (int i = 0; IsWordIndex(i); ++i) {
        if (!IsNominalGroupFirst(i) || !nounGroup(i) || WordIs(i, sie) || HasFeature(i, pl::FUnknownWord)) continue;
        std::string c = CoordinationCases(GroupOf(i).Cases);
        const int groupLast = GroupOf(i).Last;
        int j = groupLast;
        // Each turn joins one coordinator and one single-word noun group, and c shrinks to the
        // cases the members share. With "1BD" and then "4D" after "i", c becomes "D"; with no case
        // in common the chain ends before that word.
        while (WordInList(j + 1, coordinators)) {
            const int n = j + 2;
            if (!IsNominalGroupSingle(n) || !nounGroup(n) || !ClassIs(n, PosNoun)) break;
            if (HasFeature(n, pl::FUnknownWord) || WordIs(n, sie)) break;
            const std::string& nCases = GroupOf(n).Cases;
            // After a comma a group with exactly these cases is left out, while after "i" it can
            // still join.
            if ((nCases == "1BD" || nCases == "1B") && WordIs(j + 1, ",")) break;
            const std::string c2 = CoordinationCases(nCases);
            if (!HasCommonChars(c, c2)) break;
            c = CommonChars(c, c2);
            j = n;
        }
        if (j > groupLast) {
            const bool afterPreposition = ClassIs(i - 1, PosPreposition);
            // The head's group gets the common cases too; a coordinator that belongs to no group
            // is skipped.
            for (int k = i; k <= j; ++k) {
                if (!InGroup(k)) continue;
                TCustomWypGrupa& g = GroupOf(k);
                g.Cases = c;
                // Only the first character decides: Number 2 becomes 1 for "4D" but stays for
                // "D4".
                if (g.Number == 2 && !c.empty() && c[0] >= '0' && c[0] <= '9') g.Number = 1;
                // Marks the group of each later member once, at its first word, and not the
                // head's; 13 records that the chain stands after a preposition.
                if (k > i && g.First == k) {
                    g.AddFeature(12);
                    g.AddFeature(22);
                    if (afterPreposition) g.AddFeature(13);
                }
            }
        }
        // Goes on after the chain, so a joined member does not open a chain of its own and get its
        // cases narrowed again.
        i = j;
    }
}

void TWypowiedzeniePl::ResolveReflexiveSie() {
    if (SourceLang != LangPolish) return;
    static const std::string sie = Lit("się", LangPolish);
    static const std::string reflexives = Lit("<się><sobie>", LangPolish);
    static const std::string backSkip = Lit("<nie><nie1><nie2><to><tego><temu><tym><czegoś><czemuś><czymś>", LangPolish);
    // A nominative pronoun ends the backward search, though other pronouns are passed over, so a
    // "się" on the far side of the subject is not taken.
    static const std::string backStop = Lit("<się><sobie>", LangPolish) + NominativePronouns();
    static const std::string modals =
        Lit("<móc><musieć><mieć><chcieć><zaczynać><zacząć><próbować><spróbować><kończyć>", LangPolish);
    static const std::string reflexiveLabels = Lit("<*R><*r><*‰><*ř>", LangPolish);
    const TCodeSet verbalNouns = pl::CodeRanges({{91, 99}});
    const TCodeSet adverbs{160, 168};
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        const bool nounLike = PosCodeIn(i, ParticipleCodesLow) || PosCodeIn(i, verbalNouns);
        if (!nounLike && !PosCodeIn(i, VerbFormCodes())) continue;
        // Participles and verbal nouns look only at the next word. Verb forms search backward
        // first, and forward only if that finds no reflexive.
        int r = i + 1;
        if (!nounLike) {
            r = i - 1;
            while (r > 0 && !WordInList(r, backStop) &&
                   (PosCodeIn(r, adverbs) || WordInList(r, backSkip) || ClassIs(r, PosPronoun)))
                --r;
            if (!WordInList(r, reflexives)) {
                r = i + 1;
                while (IsWordIndex(r) && !WordInList(r, reflexives) && (PosCodeIn(r, adverbs) || ClassIs(r, PosPronoun)))
                    ++r;
            }
        }
        // OutputOn is 0 once an earlier verb has absorbed the pronoun, which keeps it from serving
        // two verbs.
        if (!WordInList(r, reflexives) || !WordPl(r).OutputOn) continue;
        // "muszę się uczyć": the pronoun belongs to the infinitive.
        if (r > i && (LemmaInList(i, modals) || WordIs(i, Lit("należy", LangPolish))) && PosCodeIs(r + 1, 1)) continue;
        TWypSlowoPl& verb = WordPl(i);
        TWypSlowoPl& pronoun = WordPl(r);
        int k = -1;
        if (WordIs(r, sie)) {
            k = verb.Readings.FindFlaggedSubRecord();
            if (k < 0) k = verb.Readings.FindSubRecordLabel(reflexiveLabels);
            if (k >= 0) verb.SetFeature(pl::FReflexiveUse);
        } else {
            k = verb.Readings.FindSubRecordLabel("<*C><*T>");
            if (k >= 0) verb.SetFeature(pl::FAspectPair);
        }
        if (k > 0) verb.SelectReading(k, false);
        const auto silence = [&] {
            pronoun.OutputOn = 0;
            if (GroupTypeIs(r, 11)) GroupOf(r).Type = 0;
        };
        // k is -1 when the verb has no matching reading; 0 is a find. Without one, only French
        // and, for "się", Russian act here; otherwise the pronoun stays as it was.
        if (k >= 0) {
            silence();
            verb.SetFeature(pl::FReflexive);
        } else if (TargetLang == LangRussian && WordIs(r, sie)) {
            silence();
            verb.AddDerivation(32);
        } else if (TargetLang == LangFrench) {
            pronoun.SetText(pronoun.Text + "1");
            // The order matters: a following preposition gives "soi" even when a verb stands
            // before the pronoun, and a following verb wins over a preceding one.
            if (ClassIs(r + 1, PosPreposition)) {
                pronoun.FixedText = "soi";
            } else if (PosCodeIn(r + 1, FiniteVerbCodes()) || PosCodeIs(r + 1, 1)) {
                pronoun.FixedText = "se";
            } else if (PosCodeIn(r - 1, FiniteVerbCodes()) || PosCodeIs(r - 1, 1)) {
                pronoun.FixedText = "se";
                // French puts "se" before its verb; the setting decides whether the word is moved
                // there.
                if (Settings().PlZmieniajSzykPlFr) words_.MoveWord(r, r - 1);
            } else {
                pronoun.FixedText = "soi";
            }
        }
    }
}

void TWypowiedzeniePl::ResolveDolzhen() {
    if (SourceLang != LangRussian) return;
    static const std::string forms = Lit("<dolžen><dolžna><dolžno><dolžny>", LangPolish);
    static const std::string byl = "<byl><byla><bylo><byli>";
    const int count = words_.WordCount();
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        if (!WordInList(i, forms)) continue;
        // The form is treated as a verb only in a clause without a predicate, or next to a form of
        // "byl" or an infinitive.
        if (!(FindPredicate(i) < 0 || WordInList(i + 1, byl) || WordInList(i - 1, byl) || PosCodeIs(i + 1, 1) ||
              PosCodeIs(i - 1, 1)))
            continue;
        if (!InGroup(i)) {
            words_.AddGroup(i, 1);
            GroupOf(i).SetType(1);
        } else if (GroupOf(i).WordSpan() == 1) {
            GroupOf(i).Kind = 1;
            GroupOf(i).SetType(1);
        }
        // These codes all lie in FiniteVerbCodes, so from here on FindPredicate can find the word.
        const int code = WordIs(i, Lit("dolžen", LangPolish))   ? 16
                         : WordIs(i, Lit("dolžna", LangPolish)) ? 17
                         : WordIs(i, Lit("dolžno", LangPolish)) ? 18
                                                                : 20;
        TWypSlowoPl& w = WordPl(i);
        w.SetPosCode(code);
        // Only a "byl" behind the form is silenced; one in front of it is left as it is.
        if (WordInList(i + 1, byl)) WordPl(i + 1).OutputOn = 0;
        w.RestrictTranslations("powinien *8", true);
        w.ResolveAgreementWithCode(code);
        changed = true;
    }
    // Done once after the loop, so that the clause starts are marked with the new verb codes in
    // place, and left out when nothing changed.
    if (changed) MarkClauseStarts();
}
