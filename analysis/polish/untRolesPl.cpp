// Roles in the Polish-source analysis: personal pronouns as subjects or
// objects, coordinated groups with their common case, the reflexive "się"
// and "sobie" of a verb, Russian "dolžen", the subject and the objects of
// every clause, the Russian conditional particle, the impersonal "należy"
// and the repair of groups left as subject or object.
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "engine/untTransWypSets.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untWordLists.h"
#include "settings/untTransUstawienia.h"

namespace {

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
        // Roles 1 and 2 tell apart a nominative pronoun that leads to a verb once negation and
        // adverbs are skipped from one that does not. Roles 3 and 4 tell apart an oblique pronoun
        // governed by a preposition from a bare one.
        if (WordInList(i, pl::NominativePronouns()))
            w.PronounRole = ClassIs(SkipNegationAndAdverbs(i + 1, false), PosVerb) ? 1 : 2;
        else if (WordInList(i, pl::ObliquePronouns()))
            w.PronounRole = afterPreposition ? 3 : 4;
        // After a preposition the group's case letters stay as they are; the narrowing below is
        // for bare pronouns.
        if (afterPreposition) continue;
        // Taken by reference, so the assignments below change the cases of the whole group, which
        // the later subject and object search reads.
        std::string& cases = GroupOf(i).Cases;
        // The Russian forms are tested first and take their letter unconditionally, while the
        // Polish forms are left alone after a negated existential, where the genitive is wanted.
        // "mnie" narrows to the singular "4", "nas" and "was" to the plural "D".
        if (russian && WordInList(i, Lit("<menâ><tebâ><nas><vas>", LangPolish)))
            cases = WordInList(i, "<nas><vas>") ? "D" : "4";
        else if (WordInList(i, "<mnie><nas><was><Was>") && !FollowsNegatedExistential(i))
            cases = WordIs(i, "mnie") ? "4" : "D";
        else if (WordIs(i, "nim") && cases.find('5') != std::string::npos)
            cases = "5";
    }
}

// Chains nominal groups linked by a conjunction or a comma, working greedily from left to right.
// The groups are not merged: they keep their bounds, but share the case letters common to all
// members, and the later members get feature 12. AssignGroupRoles reads that feature to copy the
// role of the group before, so this pass has to come first.
void TWypowiedzeniePl::JoinCoordinatedGroups() {
    static const std::string sie = Lit("się", LangPolish);
    static const std::string coordinators = "<i><oraz><lub><albo><,><czy3>";
    const TCodeSet nounCodes = pl::CodeRanges({{91, 99}, {160, 160}, {181, 250}});
    // A nominal group that holds a noun-coded word.
    const auto nounGroup = [&](int k) {
        // Type 27 groups are kept out of coordination even when they hold a noun.
        if (!InNominalGroup(k) || GroupTypeIs(k, 27)) return false;
        const TCustomWypGrupa& g = GroupOf(k);
        for (int m = g.First; m <= g.Last; ++m)
            if (PosCodeIn(m, nounCodes)) return true;
        return false;
    };
    for (int i = 0; IsWordIndex(i); ++i) {
        // The first member may be a group of several words; the members added below must be single
        // nouns.
        if (!IsNominalGroupFirst(i) || !nounGroup(i) || WordIs(i, sie) || HasFeature(i, pl::FUnknownWord)) continue;
        // Running intersection of the members' cases, starting from the first group's letters.
        std::string c = CoordinationCases(GroupOf(i).Cases);
        const int groupLast = GroupOf(i).Last;
        int j = groupLast;
        // The linking word stands at j + 1 and the next member at j + 2, so a comma followed
        // directly by a conjunction ends the chain: the conjunction is not a single-noun group.
        while (WordInList(j + 1, coordinators)) {
            const int n = j + 2;
            if (!IsNominalGroupSingle(n) || !nounGroup(n) || !ClassIs(n, PosNoun)) break;
            if (HasFeature(n, pl::FUnknownWord) || WordIs(n, sie)) break;
            const std::string& nCases = GroupOf(n).Cases;
            // After a comma a noun with exactly these letters is more likely to open something new
            // than to continue the list, so it is refused there, though a conjunction still admits
            // it.
            if ((nCases == "1BD" || nCases == "1B") && WordIs(j + 1, ",")) break;
            const std::string c2 = CoordinationCases(nCases);
            // Testing before intersecting keeps c from becoming empty through a join. With "14"
            // and then "24" the chain holds "4"; a third member with "1" ends it, and "4" stands.
            if (!HasCommonChars(c, c2)) break;
            c = CommonChars(c, c2);
            j = n;
        }
        // Without a second member nothing is written back, so a lone group keeps its original
        // "ADX" and not the shortened "AD".
        if (j > groupLast) {
            const bool afterPreposition = ClassIs(i - 1, PosPreposition);
            for (int k = i; k <= j; ++k) {
                // The linking words between the members may lie outside a group.
                if (!InGroup(k)) continue;
                TCustomWypGrupa& g = GroupOf(k);
                g.Cases = c;
                // Digits are the singular cases and letters the plural ones, so a plural group
                // whose shared cases now begin with a digit turns singular: "24" sets Number to 1,
                // "BD" leaves it at 2.
                if (g.Number == 2 && !c.empty() && c[0] >= '0' && c[0] <= '9') g.Number = 1;
                // The test on g.First adds the features once per group, and k > i leaves the first
                // member without them, since it gets its role on its own.
                if (k > i && g.First == k) {
                    g.AddFeature(12);
                    g.AddFeature(22);
                    if (afterPreposition) g.AddFeature(13);
                }
            }
        }
        // Continue after the chain, or after the single group when nothing was joined, so that a
        // member does not start a second chain.
        i = j;
    }
}

// Pairs each verb-like word with a nearby "się" or "sobie", then looks for a reading of the verb
// that already includes the pronoun. If there is one, that reading is chosen and the pronoun is
// silenced; if not, the Russian and French targets get their own treatment and other targets keep
// the pronoun as it is.
void TWypowiedzeniePl::ResolveReflexiveSie() {
    if (SourceLang != LangPolish) return;
    static const std::string sie = Lit("się", LangPolish);
    static const std::string reflexives = Lit("<się><sobie>", LangPolish);
    // Words the backward walk may step over between the pronoun and its verb.
    static const std::string backSkip = Lit("<nie><nie1><nie2><to><tego><temu><tym><czegoś><czemuś><czymś>", LangPolish);
    // The walk steps over pronouns as a class, so nominative pronouns have to be listed as stops;
    // otherwise it would run through the subject and pick up a pronoun beyond it.
    static const std::string backStop = Lit("<się><sobie>", LangPolish) + pl::NominativePronouns();
    static const std::string modals =
        Lit("<móc><musieć><mieć><chcieć><zaczynać><zacząć><próbować><spróbować><kończyć>", LangPolish);
    static const std::string reflexiveLabels = Lit("<*R><*r><*‰><*ř>", LangPolish);
    const TCodeSet verbalNouns = pl::CodeRanges({{91, 99}});
    const TCodeSet adverbs{160, 168};
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        // Participles and verbal nouns take the pronoun from the very next word; there is no walk
        // for them.
        const bool nounLike = PosCodeIn(i, ParticipleCodesLow) || PosCodeIn(i, verbalNouns);
        if (!nounLike && !PosCodeIn(i, VerbFormCodes())) continue;
        int r = i + 1;
        if (!nounLike) {
            // For other verb forms the words before the verb are tried first, and the words after
            // it when that fails. In "się często myje" the walk from "myje" passes the adverb and
            // stops at "się".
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
        // Verbs are handled from left to right, and a pronoun silenced for an earlier verb is not
        // claimed again by a later one.
        if (!WordInList(r, reflexives) || !WordPl(r).OutputOn) continue;
        // "muszę się uczyć": the pronoun belongs to the infinitive.
        if (r > i && (LemmaInList(i, modals) || WordIs(i, Lit("należy", LangPolish))) && PosCodeIs(r + 1, 1)) continue;
        TWypSlowoPl& verb = WordPl(i);
        TWypSlowoPl& pronoun = WordPl(r);
        // Index of the matching reading, with -1 for none. Zero counts as found too, which is why
        // the tests below differ between k >= 0 and k > 0.
        int k = -1;
        if (WordIs(r, sie)) {
            // A flagged sub-record wins; the labels are searched when no sub-record is flagged.
            k = verb.Readings.FindFlaggedSubRecord();
            if (k < 0) k = verb.Readings.FindSubRecordLabel(reflexiveLabels);
            if (k >= 0) verb.SetFeature(pl::FReflexiveUse);
        } else {
            // "sobie" has labels of its own and marks the verb with a different feature than "się"
            // does.
            k = verb.Readings.FindSubRecordLabel("<*C><*T>");
            if (k >= 0) verb.SetFeature(pl::FAspectPair);
        }
        // Reading 0 needs no switch, so selection is skipped for it, but the pronoun is still
        // silenced below.
        if (k > 0) verb.SelectReading(k, false);
        // Besides stopping the output this takes back an object role already given to the pronoun,
        // so that a silent word does not count as the verb's object. AssignGroupRoles respects
        // this for "się" by checking OutputOn.
        const auto silence = [&] {
            pronoun.OutputOn = 0;
            if (GroupTypeIs(r, 11)) GroupOf(r).Type = 0;
        };
        if (k >= 0) {
            silence();
            // ResolveNalezy reads this feature to leave a reflexive "należy" alone, so it relies
            // on this pass having run.
            verb.SetFeature(pl::FReflexive);
        } else if (TargetLang == LangRussian && WordIs(r, sie)) {
            // With no reflexive reading, the Russian verb carries the reflexive meaning through
            // its derivation and the separate word is dropped. "sobie" does not come here and
            // stays in the output.
            silence();
            verb.AddDerivation(32);
        } else if (TargetLang == LangFrench) {
            // The changed text no longer matches the list of reflexives, so a later verb cannot
            // claim the same pronoun, although it is still output.
            pronoun.SetText(pronoun.Text + "1");
            if (ClassIs(r + 1, PosPreposition)) {
                // The order of the tests matters: a preposition after the pronoun decides for the
                // stressed "soi" even when a verb stands before it.
                pronoun.FixedText = "soi";
            } else if (PosCodeIn(r + 1, FiniteVerbCodes()) || PosCodeIs(r + 1, 1)) {
                pronoun.FixedText = "se";
            } else if (PosCodeIn(r - 1, FiniteVerbCodes()) || PosCodeIs(r - 1, 1)) {
                pronoun.FixedText = "se";
                // French places the unstressed pronoun before its verb, so one that follows the
                // verb moves one place to the left when the setting allows it.
                if (Settings().PlZmieniajSzykPlFr) words_.MoveWord(r, r - 1);
            } else {
                pronoun.FixedText = "soi";
            }
        }
    }
}

// Turns the Russian short forms of "dolžen" into verb groups with a past-type code, so that the
// subject search and agreement treat them like other predicates.
void TWypowiedzeniePl::ResolveDolzhen() {
    if (SourceLang != LangRussian) return;
    static const std::string forms = Lit("<dolžen><dolžna><dolžno><dolžny>", LangPolish);
    static const std::string byl = "<byl><byla><bylo><byli>";
    const int count = words_.WordCount();
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        if (!WordInList(i, forms)) continue;
        // The word is taken as the predicate when the clause has no other one, or when a form of
        // "byl" or an infinitive stands directly beside it.
        if (!(FindPredicate(i) < 0 || WordInList(i + 1, byl) || WordInList(i - 1, byl) || PosCodeIs(i + 1, 1) ||
              PosCodeIs(i - 1, 1)))
            continue;
        // A word without a group gets a new one and a single-word group is converted, with kind 1
        // in both cases. A longer group keeps its kind and type, since its other words would be
        // changed along with it.
        if (!InGroup(i)) {
            words_.AddGroup(i, 1);
            GroupOf(i).SetType(1);
        } else if (GroupOf(i).WordSpan() == 1) {
            GroupOf(i).Kind = 1;
            GroupOf(i).SetType(1);
        }
        // FindSubjectRu matches these codes with their pronouns: 16 with "on", 17 with "ona", 18
        // with "ono" and 20 with the plural ones. A different code here would make the search look
        // for the wrong gender or number.
        const int code = WordIs(i, Lit("dolžen", LangPolish))   ? 16
                         : WordIs(i, Lit("dolžna", LangPolish)) ? 17
                         : WordIs(i, Lit("dolžno", LangPolish)) ? 18
                                                                : 20;
        TWypSlowoPl& w = WordPl(i);
        w.SetPosCode(code);
        // Only a form of "byl" after the word is silenced; one before it keeps its output.
        if (WordInList(i + 1, byl)) WordPl(i + 1).OutputOn = 0;
        w.RestrictTranslations("powinien *8", true);
        // Agreement is resolved with the code just set, after the translations have been narrowed.
        w.ResolveAgreementWithCode(code);
        changed = true;
    }
    // Words have become predicates, which can shift clause limits, so these are worked out anew,
    // once, after the loop.
    if (changed) MarkClauseStarts();
}

// ---------------------------------------------------------------------------
// Subjects and objects

bool TWypowiedzeniePl::ClauseHasSubjectLike(int i) {
    // The answer changes as the subject search sets group types, so callers ask again after each
    // attempt.
    return AnyInClause(i, [&](int k) { return InNominalGroup(k) && GroupOf(k).IsSubjectLike(); });
}

// Tells whether a verb next to the group governs the given case, numbered like the singular case
// digits. The verb may stand right before the group, or the clause's predicate right after it.
bool TWypowiedzeniePl::IsGovernedObject(int i, int caseNo) {
    if (!InGroup(i)) return false;
    const TCustomWypGrupa& g = GroupOf(i);
    // Counted from the start of the group, so a modifier of the noun does not hide the verb.
    const int before = g.First - 1;
    // An infinitive governs the group right after it as its verb would:
    // "Można używać klawiatury" (the keyboard, not keyboards).
    if (PosCodeIn(before, FiniteVerbCodes() | ParticipleCodesLow) || IsInfinitive(before))
        return VerbGovernsCase(before, caseNo);
    const int v = FindPredicate(i);
    // The predicate must touch the end of the group: for a group on words 3 to 4 it has to be word
    // 5, and a word in between makes the answer false.
    if (v < 0 || g.Last + 1 != v) return false;
    // This limit concerns a group before its verb; a genitive after the verb was already answered
    // above.
    if (caseNo == 2 && g.Subtype == 1) return false;
    return VerbGovernsCase(v, caseNo);
}

// Goes clause by clause: the subject is sought first, then the remaining nominal groups get their
// role from their case letters, from negation and from what the verb governs. Groups whose
// nominative and accusative look alike are set to type 15 or 34, which RepairSubjectObject settles
// later.
void TWypowiedzeniePl::AssignGroupRoles() {
    static const std::string negations = "<nie><nie1><nie2>";
    static const std::string sie = Lit("się", LangPolish);
    // Predicates with these codes get no subject search. Code 90 is the one ResolveNalezy gives to
    // the impersonal verb.
    const TCodeSet noSubjectSearch = pl::Codes({1, 47, 48, 49, 50, 90});
    for (int start = 0; IsWordIndex(start);) {
        int first = -1;
        int last = -1;
        ClauseBounds(start, first, last);
        const int v = FindPredicate(first);
        if (v >= 0 && !PosCodeIn(v, noSubjectSearch)) {
            FindSubject(v);
            // Earlier narrowing may have removed the nominative from an adjectival group, so its
            // letters are restored and the search runs a second time before giving up.
            if (!ClauseHasSubjectLike(first)) {
                RestoreAdjectiveGroupCases(first);
                FindSubject(v);
            }
        }
        for (int i = first; i <= last;) {
            if (!IsNominalGroupFirst(i)) {
                ++i;
                continue;
            }
            TCustomWypGrupa& g = GroupOf(i);
            std::string& cases = g.Cases;
            // Outside copula clauses a found subject is checked again. With "14" the form could
            // equally be the object, so it becomes type 15; with "17" it stays the subject and
            // narrows to "1".
            if (g.Type == 6) {
                if (!LemmaInList(v, pl::CopulaLemmas())) {
                    const bool nomAcc = (HasCommonChars(cases, "1") && HasCommonChars(cases, "4")) ||
                                        (HasCommonChars(cases, "A") && HasCommonChars(cases, "D"));
                    if (!nomAcc) {
                        const std::string nominative = CommonChars(cases, "1A");
                        if (!nominative.empty()) cases = nominative;
                        if (PosCodeIs(i, 0)) g.SetType(31);
                    } else {
                        // Words with code 0 get type 34 and not 15, and the repair pass follows
                        // separate rules for the two.
                        g.SetType(PosCodeIs(i, 0) ? 34 : 15);
                        if (cases == "ADX") cases = "A";
                    }
                }
            } else if (g.IsPrepositional()) {
                // Coordinated groups that follow read this type and become type 5.
                g.SetType(4);
            } else if (g.Type == 0) {
                if (v < 0) {
                    // With no finite verb ("Proszę podać sól") an accusative
                    // right after an infinitive is its object.
                    if (PosCodeIs(i - 1, 1) && cases == "ADX" && IsGovernedObject(i, 2)) {
                        // "ADX" also covers forms that may be genitive singular. When the
                        // infinitive governs the genitive, that reading is chosen and the group
                        // becomes singular.
                        g.SetType(47);
                        cases = "2";
                        g.Number = 1;
                        g.AddFeature(13);
                    } else if (PosCodeIs(i - 1, 1) && HasCommonChars(cases, "4D"))
                        g.SetType(11);
                    else if (!cases.empty() && (cases[0] == '1' || cases[0] == 'A'))
                        g.SetType(3);
                } else if (g.HasFeature(12)) {
                    // A later member of a coordination copies its role from the nearest nominal
                    // group before it, which already has its type because groups are handled from
                    // left to right. The resulting types are among the accepted ones as well, so a
                    // third member can follow the second: 47 gives 12, and 12 gives 12 again.
                    // After a subject, or with no group before, the type stays 0.
                    const int before = FindGroup(i, TGroupKindSet::Of({0}), {}, TSearchDirection::Backward, true, true);
                    switch (IsWordIndex(before) ? GroupOf(before).Type : -1) {
                    case 4:
                    case 5: g.SetType(5); break;
                    case 11:
                    case 12:
                    case 47:
                    case 48:
                    case 49: g.SetType(12); break;
                    case 16:
                    case 53: g.SetType(53); break;
                    case 20:
                    case 21: g.SetType(21); break;
                    default: break;
                    }
                } else if (HasCommonChars(cases, "4D") && !(WordIs(i, sie) && !WordPl(i).OutputOn)) {
                    // The accusative is tested before the genitive, so a group with "24" becomes a
                    // plain object without asking what the verb governs. "ADX" alone goes through
                    // the finer choice below.
                    if (cases != "ADX") {
                        g.SetType(11);
                    } else if (IsNegation(v - 1) || WordInList(v + 1, negations)) {
                        // A negated verb turns its object into the genitive, so "ADX" is read as
                        // the genitive singular here, before government is considered.
                        g.SetType(20);
                        cases = "2";
                        g.Number = 1;
                    } else if (IsGovernedObject(i, 2)) {
                        g.SetType(47);
                        cases = "2";
                        g.Number = 1;
                        g.AddFeature(13);
                    } else {
                        // Neither negation nor government calls for the genitive, so the
                        // accusative plural remains.
                        g.SetType(11);
                        cases = "D";
                    }
                } else if (HasCommonChars(cases, "2B")) {
                    const bool governed = IsGovernedObject(i, 2);
                    // A genitive the verb does not govern still gets a type, 20, which coordinated
                    // groups pass on as 21.
                    g.SetType(governed ? 47 : 20);
                    if (governed) g.AddFeature(13);
                } else if (HasCommonChars(cases, "3C")) {
                    // "tym" can be instrumental as well as dative. It is kept from becoming a
                    // plain dative, gets type 49 when the verb governs the instrumental, and
                    // otherwise stays without a role.
                    if (IsGovernedObject(i, 3)) {
                        g.SetType(48);
                        g.AddFeature(13);
                    } else if (!WordIs(GroupHeadIndex(i), "tym")) {
                        g.SetType(16);
                    } else if (IsGovernedObject(i, 5)) {
                        g.SetType(49);
                        g.AddFeature(13);
                    }
                } else if (HasCommonChars(cases, "5E") && IsGovernedObject(i, 5)) {
                    // An instrumental without a governing verb keeps type 0.
                    g.SetType(49);
                    g.AddFeature(13);
                }
            }
            // The maximum guarantees progress by at least one word.
            i = std::max(g.Last, i) + 1;
        }
        start = last + 1;
    }
}

void TWypowiedzeniePl::FindSubject(int verb) {
    if (SourceLang == LangRussian)
        FindSubjectRu(verb);
    else
        FindSubjectPl(verb);
}

namespace {

// The first words of the nominal groups of verb's clause that may be its
// subject, in order.
template <class TUtterance>
std::vector<int> SubjectCandidates(TUtterance& u, int verb) {
    // Holds word indexes and not references, so callers may change group types while going through
    // the list.
    std::vector<int> found;
    int first = -1;
    int last = -1;
    u.ClauseBounds(verb, first, last);
    // The test k >= 0 gives an empty list when no clause bounds were found.
    for (int k = first; k >= 0 && k <= last; ++k) {
        if (!u.IsNominalGroupFirst(k)) continue;
        const TCustomWypGrupa& g = u.GroupOf(k);
        // A group after a preposition is never a subject, whatever its
        // type says yet.
        if (g.Type == 4 || g.Type == 19 || g.Type == 50 || g.IsPrepositional()) continue;
        found.push_back(k);
    }
    return found;
}

// When the clause has no subject, a name in apposition just before the
// verb's group stands in for one.
template <class TUtterance>
void NameBeforeVerbAsSubject(TUtterance& u, int verb) {
    // SubjectCandidates leaves out type 19, so such a group can become a subject only through this
    // step. The clause comparison stops a name at the end of the previous clause from being taken.
    const int before = u.GroupOf(verb).First - 1;
    if (u.InNominalGroup(before) && u.GroupTypeIs(before, 19) && u.ClauseFirst(before) == u.ClauseFirst(verb))
        u.GroupOf(before).SetType(34);
}

} // namespace

// Searches in steps that grow looser: full agreement in person, number and gender; then case
// without the noun's gender; then a singular noun with a plural verb; last, a name before the
// verb. A later step runs only when the earlier ones found nothing.
void TWypowiedzeniePl::FindSubjectPl(int verb) {
    if (!IsWordIndex(verb)) return;
    const TCustomWypGrupa& vg = GroupOf(verb);
    // Values 1 to 3 are the singular persons and 4 to 6 the plural ones. Another value matches no
    // candidate.
    const int P = vg.PersonNumber;
    const int G = vg.Gender;
    const int V = vg.VerbForm;
    const std::vector<int> candidates = SubjectCandidates(*this, verb);
    const TCodeSet animate = pl::Codes({0, 1, 2});
    const TCodeSet nonPersonal = pl::Codes({1, 2, 3, 4});
    // The head reads as a nominative of one of the genders.
    const auto nominative = [&](int h, const TCodeSet& genders) { return GroupCaseGenderMeets(h, "1", genders, true); };
    // Polish numeral phrases take a neuter singular verb, as in "pięć osób przyszło", so such a
    // group may fit a neuter verb even when its own cases are plural.
    const auto numeralNeuter = [&](int b) {
        return (GroupCaseMeets(b, "1", false) && GroupHasFeature(b, 9)) ||
               (GroupCaseMeets(b, "A", false) && GroupHasFeature(b, 8));
    };
    static const std::string persons = Lit("<kto><nikt><ktoś><ktokolwiek><któż>", LangPolish);
    const auto matches = [&](int b) {
        const int h = GroupHeadIndex(b);
        switch (P) {
        case 1: return WordIs(b, "ja");
        case 2: return WordInList(b, "<ty><Ty>");
        case 3:
            // With a known gender the head must be a nominative of that gender; the last return of
            // this case, for the remaining genders, accepts every nominative singular.
            if (G == 0) return WordInList(b, "<on>") || WordInList(b, persons) || nominative(h, animate);
            if (G == 3) return WordIs(b, "ona") || nominative(h, pl::Codes({3}));
            if (G == 4) return WordIs(b, "ono") || nominative(h, pl::Codes({4})) || numeralNeuter(b);
            return WordInList(b, "<on><ona><ono>") || WordInList(b, persons) || GroupCaseMeets(b, "1", false) ||
                   numeralNeuter(b);
        case 4: return WordIs(b, "my");
        case 5: return WordInList(b, "<wy><Wy>");
        case 6:
            if (G == 0) return WordIs(b, "oni") || GroupCaseGenderMeets(h, "A", pl::Codes({0}), true);
            if (G == 1) return WordIs(b, "one") || GroupCaseGenderMeets(h, "A", nonPersonal, true);
            return WordInList(b, "<oni><one>") || GroupCaseMeets(b, "A", false);
        default: return false;
        }
    };
    bool matched = false;
    // First and second persons stop at the first match. In the third person all matching groups
    // are marked, as several nouns may look nominative; the later passes separate subject from
    // object.
    for (int b : candidates) {
        if (!matches(b)) continue;
        GroupOf(b).SetType(6);
        matched = true;
        if (P != 3 && P != 6) break;
    }
    // Looser pass for verb forms 2 and 4: a noun needs just the right case and number, while an
    // adjectival phrase must still fit the verb's gender. The first suitable group is taken.
    if (!matched && (P == 3 || P == 6) && (V == 2 || V == 4)) {
        const std::string letters = P == 3 ? "1" : "A";
        TGenderSet genders;
        bool any = true;
        if (P == 3 && G >= 0 && G < 3)
            genders = animate;
        else if (P == 3 && (G == 3 || G == 4))
            genders = pl::Codes({G});
        else if (P == 6 && G == 0)
            genders = pl::Codes({0});
        else if (P == 6 && G >= 1 && G <= 4)
            genders = nonPersonal;
        else
            any = false;
        for (int b : candidates) {
            if (!GroupCaseNoGender(b, letters)) continue;
            if (IsAdjectivePhrase(b)) {
                // A copy, because NarrowForGenders changes the record and this is a mere test that
                // must leave the word's own cases alone.
                TRodzajCasus record = WordPl(GroupHeadIndex(b)).GenderCase;
                if (!any || !record.NarrowForGenders(genders, letters)) continue;
            }
            GroupOf(b).SetType(6);
            matched = true;
            break;
        }
    }
    // A plural verb without a plural nominative may have a singular one, as in "Jan i Maria idą".
    // The group gets type 35 and not 6, so it stays distinguishable from a subject that agrees.
    if (!matched && P == 6) {
        for (int b : candidates) {
            const int h = GroupHeadIndex(b);
            const bool fits = (V == 1 || V == 3) ? GroupCaseMeets(b, "1", false)
                              : (V == 2 || V == 4)
                                  ? (G == 0 && nominative(h, pl::Codes({0}))) || (G == 1 && nominative(h, nonPersonal))
                                  : false;
            if (!fits) continue;
            GroupOf(b).SetType(35);
            break;
        }
    }
    if ((P == 3 || P == 6) && !ClauseHasSubjectLike(verb)) NameBeforeVerbAsSubject(*this, verb);
}

// Works from the verb's form code K, where the Polish search uses the group's person and gender.
// Past forms do not show the person, so it is taken from the pronoun found and stored on the verb
// for later passes.
void TWypowiedzeniePl::FindSubjectRu(int verb) {
    if (!IsWordIndex(verb)) return;
    const int K = WordPl(verb).PosCode;
    const std::vector<int> candidates = SubjectCandidates(*this, verb);
    static const std::string someone = Lit("<kto><kto-to><kto-nibud'><kto-libo><koe-kto><nekto><nikto>", LangPolish);
    static const std::string something =
        Lit("<čto><čto-to><čto-nibud'><čto-libo><koe-čto><nečto><ničto>", LangPolish);
    const auto in = [](int k, std::initializer_list<int> codes) {
        for (int c : codes)
            if (c == k) return true;
        return false;
    };
    const auto matches = [&](int b) {
        if (in(K, {2, 26})) return WordIs(b, Lit("â", LangPolish));
        if (in(K, {3, 27})) return WordIs(b, "ty");
        if (in(K, {4, 28})) return WordInList(b, "<on><ona><ono>") || WordInList(b, someone) || WordInList(b, something);
        if (in(K, {5, 29})) return WordIs(b, "my");
        if (in(K, {6, 30})) return WordInList(b, "<vy><vy0>");
        if (in(K, {7, 31})) return WordIs(b, "oni");
        // A past form fits all three singular persons, so the gender of the code limits just the
        // third-person pronoun: "â" goes with 16, 17 and 18 alike.
        if (in(K, {16, 38})) return WordInList(b, Lit("<â><ty><on>", LangPolish)) || WordInList(b, someone);
        if (in(K, {17, 39, 77})) return WordInList(b, Lit("<â><ty><ona>", LangPolish));
        if (in(K, {18, 40}))
            return WordInList(b, Lit("<â><ty><ono>", LangPolish)) || WordInList(b, something) ||
                   (IsNominalGroupSingle(b) && WordInList(b, Lit("<to><ěto><vsë>", LangPolish)));
        if (in(K, {20, 41})) return WordInList(b, "<my><vy><oni>");
        return false;
    };
    const bool past = in(K, {16, 17, 18, 38, 39, 40, 77});
    // Word and group are set together; ResolveRussianConditional reads SourcePerson from the word
    // to choose the Polish ending.
    const auto setPerson = [&](int person) {
        WordPl(verb).SourcePerson = person;
        GroupOf(verb).PersonNumber = person;
    };
    bool matched = false;
    for (int b : candidates) {
        if (!matches(b)) continue;
        GroupOf(b).SetType(6);
        matched = true;
        // For "â pisal" the form alone would not show the first person, and the pronoun supplies
        // it.
        if (past && WordIs(b, Lit("â", LangPolish))) setPerson(1);
        if (past && WordIs(b, "ty")) setPerson(2);
        if (in(K, {20, 41}) && WordIs(b, "my")) setPerson(4);
        if (in(K, {20, 41}) && WordInList(b, "<vy><vy0>")) setPerson(5);
    }
    // Codes of the first and second person are absent here, since a noun cannot be their subject.
    if (!matched && in(K, {4, 7, 16, 17, 18, 20, 28, 31, 38, 39, 40, 41, 77})) {
        for (int b : candidates) {
            const int h = GroupHeadIndex(b);
            bool fits = false;
            if (in(K, {4, 28}))
                fits = GroupCaseMeets(b, "1", false);
            else if (in(K, {7, 20, 31, 41}))
                fits = GroupCaseMeets(b, "A", false);
            else if (in(K, {16, 38}))
                fits = GroupCaseGenderMeets(h, "1", pl::Codes({0, 1}), true);
            else if (in(K, {17, 39, 77}))
                fits = GroupCaseGenderMeets(h, "1", pl::Codes({2, 3}), true);
            else
                fits = GroupCaseGenderMeets(h, "1", pl::Codes({4}), true);
            if (!fits) continue;
            TCustomWypGrupa& g = GroupOf(b);
            g.SetType(6);
            matched = true;
            setPerson(in(K, {20, 41}) ? 6 : 3);
            // With a plural verb "vse" is the plural "all", so the singular letters are dropped:
            // "14AD" becomes "AD". RestoreAdjectiveGroupCases skips a subject "vse" to keep this
            // result.
            if (WordPl(verb).SourcePerson == 6 && WordIs(g.Last, Lit("vse", LangPolish))) {
                g.Cases = CommonChars(g.Cases, "ABCDEF");
                g.Number = 2;
                g.Gender = 0;
            }
            break;
        }
    }
    if (!matched && in(K, {7, 20, 31, 41})) {
        for (int b : candidates) {
            if (!GroupCaseMeets(b, "1", false)) continue;
            if (GroupCaseMeets(b, "24", false)) {
                // Nominative or oblique: only when a nominative stands on
                // the verb's other side.
                bool other = false;
                // The other group must lie across the verb: with b at 2 and the verb at 4, a
                // nominative at 6 counts and one at 3 does not.
                for (int c : candidates)
                    if (c != b && (c < verb) != (b < verb) && GroupCaseMeets(c, "1A", false)) other = true;
                if (!other) continue;
            }
            GroupOf(b).SetType(35);
            break;
        }
    }
    if (!ClauseHasSubjectLike(verb) &&
        in(K, {4, 7, 16, 17, 18, 24, 25, 28, 31, 38, 39, 40, 45, 46, 77, 78}))
        NameBeforeVerbAsSubject(*this, verb);
    // Russian "est'" does not change with number, so a plural nominative beside it sets the target
    // verb to the third person plural.
    if (!ClauseHasSubjectLike(verb) && LemmaMatches(verb, Lit("est'", LangPolish))) {
        for (int b : candidates) {
            if (!GroupCaseMeets(b, "A", false) || WordInList(b, "<my><vy>")) continue;
            GroupOf(b).SetType(35);
            GroupOf(verb).TargetPersonNumber = 6;
            break;
        }
    }
}

// Resets adjectival groups of the clause to the cases recorded for their last word, undoing
// earlier narrowing, then lets the group rules run again. AssignGroupRoles calls it between its
// two subject searches.
void TWypowiedzeniePl::RestoreAdjectiveGroupCases(int i) {
    int first = -1;
    int last = -1;
    ClauseBounds(i, first, last);
    static const std::string pronounForms = Lit("<tę><to><to1><to2><tamto><jedno><wszystko><owo><samo><te><tamte>"
                                                "<jedne><wszystkie><owe><same>",
                                                LangPolish);
    static const std::string relatives = Lit("<który><która><które><którego><któremu><którym><której><którą><którzy>"
                                             "<których><którymi><który0><który06><który1><który2><który3><który4>",
                                             LangPolish);
    const TCodeSet adjectival = AdjectiveCodes | ParticipleCodes;
    const bool russian = SourceLang == LangRussian;
    for (int k = first; k >= 0 && k <= last; ++k) {
        if (!IsNominalGroupFirst(k)) continue;
        TCustomWypGrupa& g = GroupOf(k);
        // The last word decides whether the group counts as adjectival, and its record supplies
        // the cases; a group that ends in an ordinary noun is left alone.
        const int b = g.Last;
        bool applies = false;
        if (russian)
            applies = IsAdjectivePhrase(b) && PosCodeIn(b, adjectival) &&
                      !(WordIs(b, Lit("vse", LangPolish)) && g.Type == 6);
        else
            applies = (PosCodeIn(b, adjectival) || WordInList(b, pronounForms)) &&
                      (IsAdjectivePhrase(b) || LemmaInList(b, relatives)) && !WordInList(b, "<ci1><ci2><ci3>");
        if (!applies) {
            k = std::max(k, g.Last);
            continue;
        }
        const TRodzajCasus& record = WordPl(b).GenderCase;
        g.Cases = record.GetCases(CasusSlots0To4);
        // The gender follows from the first slot that holds the restored cases, so the cases must
        // be set before it.
        g.Gender = record.FirstSlotWithCase(g.Cases);
        // No digit means no singular reading, and the group is then set to plural below.
        const bool hasDigit = g.Cases.find_first_of(russian ? "123456" : "1234567") != std::string::npos;
        if (russian) {
            if (!hasDigit)
                g.Number = 2;
            else if (WordIs(b, Lit("vse", LangPolish))) {
                g.Number = 1;
                g.Gender = 4;
            }
            if (PosCodeIn(b, pl::Codes({53, 70, 101, 121, 134}))) g.Gender = 1;
        } else {
            // Compares the full string, so a group with just "14" keeps its gender.
            if (g.Cases == "147" && g.Type == 11 && g.TargetCase == 0) g.Gender = 1;
            if (!hasDigit) g.Number = 2;
            if (TargetLang == LangRussian && !g.IsPrepositional() && (g.Cases == "24" || g.Cases == "BDF"))
                g.TargetCase = 2;
        }
        // The group-case rules narrow the restored letters again, and those
        // of the group that follows, which read them.
        ResolveGroupCase(b);
        if (InNominalGroup(b + 1)) ResolveGroupCase(b + 1);
        // ResolveGroupCase may have run on the next group too, but the loop still visits that
        // group by itself.
        k = std::max(k, g.Last);
    }
}

// ---------------------------------------------------------------------------
// The Russian conditional, "należy" and the repair of subjects and objects

void TWypowiedzeniePl::ResolveRussianConditional() {
    // Links the particle to its past-tense verb. Right after the verb the particle is silenced and
    // the Polish verb takes the conditional form; elsewhere the particle stays and carries the
    // personal ending, as Polish "gdybym" does.
    if (SourceLang != LangRussian) return;
    static const std::string particles =
        Lit("<by><b><esli by><esli b><kogda by><kogda b><slovno by><slovno b><hot' by><hotâ by><hotâ b><čtóby>"
            "<čtób><âkoby><daby><dlâ togó čtóby><dlâ togó čtób><čem by>",
            LangPolish);
    // Indexed by person minus one: person 2 gives "ś", person 4 gives "śmy", and both third
    // persons give an empty ending.
    static const std::string endings[] = {"m", Lit("ś", LangPolish), "", Lit("śmy", LangPolish),
                                          Lit("ście", LangPolish), ""};
    const TCodeSet past = pl::Codes({16, 17, 18, 20, 77});
    // Code 1 is removed so that the forward search passes over infinitives.
    const TCodeSet finite = FiniteVerbCodes() - pl::Codes({1});
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        if (!WordInList(i, particles)) continue;
        int v = -1;
        bool before = false;
        if (WordInList(i, "<by><b>") && PosCodeIn(i - 1, past)) {
            v = i - 1;
            before = true;
        } else {
            // The first finite verb found must itself be a past form; if it is not, the particle
            // is left unchanged and no further verb is tried.
            const int k = FindPosCode(i + 1, finite, TSearchDirection::Forward, false);
            if (PosCodeIn(k, past)) v = k;
        }
        if (v < 0) continue;
        TWypSlowoPl& particle = WordPl(i);
        if (before) {
            particle.OutputOn = 0;
            if (TargetLang == LangPolish) GroupOf(v).TargetVerbForm = 4;
            continue;
        }
        int a = WordPl(v).SourcePerson;
        // A polite "vy" right before the verb follows the chosen Polish form of address: settings
        // up to 1 keep person 5, settings 2 and 3 give person 3, higher ones person 6.
        if (a == 5 && WordInList(v - 1, "<vy><Vy>")) {
            const int vy = Settings().RuPlZaimekVy;
            a = vy <= 1 ? 5 : vy <= 3 ? 3 : 6;
        }
        // Placed in front of a suffix the particle may already have.
        if (a >= 1 && a <= 6) particle.OuterSuffix = endings[a - 1] + particle.OuterSuffix;
        // The particle now shows the person, so the verb keeps just the number. Person 4 gives the
        // ending "śmy" and verb person 6, as in "gdybyśmy wiedzieli"; person 1 gives "m" and verb
        // person 3.
        GroupOf(v).TargetPersonNumber = a >= 4 && a <= 6 ? 6 : 3;
    }
}

void TWypowiedzeniePl::ResolveNalezy() {
    static const std::string forms = Lit("<należy><należało><należałoby>", LangPolish);
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        // A reflexive "należy" has another meaning than the impersonal one, so words marked by
        // ResolveReflexiveSie are passed over.
        if (!WordInList(i, forms) || HasFeature(i, pl::FReflexive) || ClauseHasRoleGroup(i, true, false, false, false, false))
            continue;
        int first = -1;
        int last = -1;
        ClauseBounds(i, first, last);
        const int a = FindPosCode(first, pl::Codes({1}), TSearchDirection::Forward, true);
        // The search is not bounded by the clause, so an infinitive beyond its last word is
        // refused here. Without an infinitive the verb is not impersonal and keeps its ordinary
        // meaning.
        if (!PosCodeIs(a, 1) || a > last) continue;
        for (int k = first; k <= last; ++k)
            if (IsNominalGroupFirst(k) && GroupTypeIs(k, 15)) GroupOf(k).SetType(11);
        // "należałoby" shares the key of "należało".
        const std::string key = WordIs(i, Lit("należy", LangPolish)) ? Lit("należy1", LangPolish) : Lit("należało1", LangPolish);
        // For the past and conditional forms the English tense is put on the infinitive, not on
        // the impersonal word.
        if (!WordIs(i, Lit("należy", LangPolish)) && TargetLang == LangEnglish) WordPl(a).TargetTense = 91;
        // The homonym of the impersonal "one must"; a set without it keeps
        // the word's readings under the new text and code.
        if (!IsKnownWord(key, false) || !ReLookUpWord(i, key, 90, key)) {
            WordPl(i).Text = key;
            WordPl(i).SetPosCode(90);
        }
    }
}

void TWypowiedzeniePl::RepairSubjectObject() {
    // Settles the types 15 and 34 left open by AssignGroupRoles, one clause at a time. Neighbours
    // of a known subject become objects first; then the position of the verb and the groups still
    // open decide the rest.
    for (int start = 0; IsWordIndex(start); start = ClauseLast(start) + 1) {
        const int first = start;
        const int last = ClauseLast(start);
        const auto toObject = [&](int k) {
            // Just the undecided type 15 is changed; groups whose role is settled keep it, even
            // when a walk below reaches them.
            if (k >= first && k <= last && GroupTypeIs(k, 15)) GroupOf(k).SetType(11);
        };
        for (int s = first; s <= last; ++s) {
            if (!IsNominalGroupFirst(s) || !GroupTypeIs(s, 6)) continue;
            // The first group after the subject, past preposition + group.
            for (int k = GroupOf(s).Last + 1; k <= last;) {
                if (ClassIs(k, PosPreposition) && InNominalGroup(k + 1)) {
                    k = GroupOf(k + 1).Last + 1;
                } else if (InGroup(k)) {
                    toObject(k);
                    // The walk ends at the first group whatever its type, so an undecided group
                    // further on is not touched here.
                    break;
                } else {
                    ++k;
                }
            }
            // And the nearest before it, past groups after a preposition.
            for (int k = GroupOf(s).First - 1; k >= first;) {
                if (InGroup(k) && GroupOf(k).IsPrepositional()) {
                    k = GroupOf(k).First - 1;
                } else if (InGroup(k)) {
                    toObject(k);
                    break;
                } else {
                    --k;
                }
            }
        }
        // Collected after the walks above, so groups they turned into objects count as objects.
        // Each variable holds the first group of its type, and q2 the second undecided one.
        int c = -1, o = -1, t = -1, q1 = -1, q2 = -1;
        for (int k = first; k <= last; ++k) {
            if (!IsNominalGroupFirst(k)) continue;
            const int type = GroupOf(k).Type;
            if (type == 6 && c < 0) c = k;
            if (type == 11 && o < 0) o = k;
            if (type == 34 && t < 0) t = k;
            if (type == 15 && q1 < 0)
                q1 = k;
            else if (type == 15 && q2 < 0)
                q2 = k;
        }
        const int v = FindPredicate(start);
        // Person 0, not yet determined, is treated like the third person.
        const bool thirdPerson = v >= 0 && (GroupOf(v).PersonNumber == 0 || GroupOf(v).PersonNumber == 3 ||
                                            GroupOf(v).PersonNumber == 6);
        if (c >= 0 && q1 >= 0) {
            // With the verb between them, as subject 0, verb 1 and group 2, the undecided group is
            // the object. On the same side of the verb it stays open.
            if (v >= 0 && (c < v) != (q1 < v)) {
                GroupOf(c).SetType(6);
                GroupOf(q1).SetType(11);
            }
        } else if (c >= 0 && t >= 0) {
            // Applies to the order type 34, verb, subject.
            if (v >= 0 && v < c && t < v) GroupOf(t).SetType(38);
        } else if (c < 0 && q1 >= 0 && q2 >= 0) {
            // The copula test: a predicative before a plain group makes the
            // plain group the subject.
            const bool swap = IsPredicativeNominal(q1) && !IsPredicativeNominal(q2);
            GroupOf(q1).SetType(swap ? 11 : 6);
            GroupOf(q2).SetType(swap ? 6 : 11);
        } else if (c < 0 && q1 >= 0) {
            // A single undecided group normally becomes the subject. After a transitive verb in
            // the third person it stays open, because Polish often omits the subject and the group
            // may be the object; a predicative group after such a verb stays open too.
            const bool verbFirst = v >= 0 && v < q1;
            if (verbFirst && IsTransitive(v) && thirdPerson) {
                if (!IsWordIndex(PlainNominalGroupStart(GroupOf(q1).First - 1, true))) WordPl(q1).AddDebugTag("[CZAST_SD]");
            } else if (!(verbFirst && IsPredicativeNominal(q1) && thirdPerson)) {
                GroupOf(q1).SetType(6);
            }
        } else if (c < 0 && t >= 0 && o >= 0) {
            // Applies to the order type 34, verb, object, where the object's place is already
            // filled.
            if (v >= 0 && v < o && t < v) GroupOf(t).SetType(31);
        }
    }
}
