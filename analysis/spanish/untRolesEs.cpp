// Persons and syntactic roles of Spanish nominal groups (subject, object,
// predicative: the group type is the role), impersonal "haber", coordinated
// groups, and the reflexive clitics of verbal groups.
#include <string>

#include "analysis/spanish/untCodesEs.h"
#include "analysis/spanish/untFeaturesEs.h"
#include "analysis/spanish/untTransWypTypyEs.h"

namespace {

// The sub-record codes of verbs that take an object (reflexive ones too).
constexpr std::string_view ObjectVerbCodes = "<6><8><71><%6><%8><%71>";

} // namespace

// ---------------------------------------------------------------------------
// Persons

void TWypowiedzenieEs::SetGroupPersons() {
    for (int i = 0; i < words_.WordCount(); ++i)
        if (IsNominalGroupFirst(i)) SetGroupPerson(i);
}

void TWypowiedzenieEs::SetGroupPerson(int a) {
    TCustomWypGrupa& g = GroupOf(a);
    const TCustomWypSlowo& h = Word(GroupHeadIndex(a));
    if (h.SourcePerson < 1) {
        g.PersonNumber = g.Number == 2 ? 6 : 3;
        if (g.Number != 1 && g.Number != 2) g.PersonCodes = TCodeSet{3, 6};
        return;
    }
    g.PersonNumber = h.SourcePerson;
    g.PersonCodes = h.FeatureSetA;
    if (g.Number != 0) return;
    if (es::CodeIn(h.SourcePerson, 4, 6) && !CodeSetsMeet(h.FeatureSetA, TCodeSet{1, 2, 3}))
        g.Number = 2;
    else if (es::CodeIn(h.SourcePerson, 1, 3) && !CodeSetsMeet(h.FeatureSetA, TCodeSet{4, 5, 6}))
        g.Number = 1;
}

// ---------------------------------------------------------------------------
// Roles

void TWypowiedzenieEs::AssignRoles() {
    for (int i = 0; i < words_.WordCount(); ++i)
        if (IsNominalGroupFirst(i)) SetPronounGroupType(i);
    for (int i = 0; i < words_.WordCount(); ++i)
        if (IsNominalGroupFirst(i)) AssignSubjectObject(i);
}

void TWypowiedzenieEs::SetPronounGroupType(int a) {
    if (WordInList(a, ES_LIT("<yo><tú>"), true)) {
        if (!WordInList(a - 1, ES_LIT("<excepto><salvo><según><entre>"), true)) GroupOf(a).SetType(6);
        return;
    }
    if (!InPlainNominalGroup(a)) return;
    // "nosostras" is how the list has always spelled it; "nosotras" is the word.
    static const std::string subjects = Lit(
        "<yo><tú><nosotros><vosotros><nosostras><nosotras><vosotras><vos><él><ella><ellos><ellas><usted><ustedes>",
        LangSpanish);
    if (WordInList(a, subjects, true))
        GroupOf(a).SetType(6);
    else if (IsGroupSingle(a) && WordInList(a, "<me><te><se><nos><os><le><les>", true))
        GroupOf(a).SetType(14);
    else if (IsGroupSingle(a) && WordInList(a, "<lo><la><los><las>", true))
        GroupOf(a).SetType(11);
}

void TWypowiedzenieEs::MarkPredicative(int x, int v) {
    if (!InGroup(x) || !InGroup(v)) return;
    TCustomWypGrupa& g = GroupOf(x);
    if ((g.Type == 0 || g.Type == 11) && LemmaInList(GroupOf(v).Last, "<ser><estar>"))
        g.SetType(IsAdjectivePhrase(x) ? 17 : 24);
}

void TWypowiedzenieEs::AssignSubjectObject(int a) {
    if (!InPlainNominalGroup(a) || GroupOf(a).Type != 0) return;
    const int first = GroupOf(a).First;
    const int last = GroupOf(a).Last;
    const auto type = [&](int i) -> int { return GroupOf(i).Type; };
    const auto setType = [&](int i, int t) { GroupOf(i).SetType(t); };
    const auto personsMatch = [&](int x, int y) { return PersonsMatch(x, y, true, true, true); };

    // 1. Right: clitics stepped over (an object clitic remembered), the verb
    // and the group after it.
    int c = SkipAdverbsAndPrepositions(last + 1, TSearchDirection::Forward);
    int o = -1;
    while (IsGroupSingle(c) && WordInList(c, es::CliticList, true)) {
        const bool object = WordInList(c, "<lo><la><los><las><lo2><la2><los2><las2>", true);
        if (object) o = c;
        c = SkipAdverbsAndNo(c + 1, TSearchDirection::Forward);
        if (object) break;
    }
    int v = -1;
    int n = -1;
    if (InVerbalGroup(c) && PosCodeIn(c, es::FiniteVerbCodes())) {
        v = c;
        const int k = SkipAdverbs(GroupOf(v).Last + 1, TSearchDirection::Forward);
        if (InPlainNominalGroup(k)) n = k;
    }
    // 2. Left: the verb before the group.
    int u = -1;
    const int left = SkipAdverbs(first - 1, TSearchDirection::Backward);
    if (InVerbalGroup(left) && PosCodeIn(GroupOf(left).First, es::FiniteVerbCodes())) u = GroupOf(left).First;

    if (v >= 0) {
        // 3. A verb after the group.
        if (n < 0) {
            if (CodeSetsMeet(PersonSetOf(v, true), TCodeSet{3, 6})) setType(a, 6);
        } else if (o >= 0 && personsMatch(a, v) && personsMatch(n, v)) {
            if (GenderNumberAgree(o, a, true)) {
                setType(a, 11);
                GroupOf(v).AddFeature(es::GSubjectAfterVerb);
                setType(n, 6);
                MarkPredicative(a, v);
                setType(o, 11);
                Word(o).SetFeature(es::FDoublingClitic);
            } else {
                setType(a, 6);
                setType(n, 11);
            }
        } else if (personsMatch(a, v)) {
            setType(a, 6);
            setType(n, 11);
            MarkPredicative(n, v);
        } else if (personsMatch(n, v)) {
            setType(a, 11);
            setType(n, 6);
            MarkPredicative(a, v);
            if (v < n) GroupOf(v).AddFeature(es::GSubjectAfterVerb);
        }
    } else if (u >= 0 && personsMatch(a, u)) {
        // 4. A verb before the group only.
        const int w = GroupOf(u).First - 1;
        if (IsGroupSingle(w) && WordInList(w, ES_LIT("<cuál><cuáles><qué>"), true)) {
            setType(a, 6);
            setType(w, 11);
            MarkPredicative(w, u);
        } else if (Word(u).Readings.FindSubRecordCodeInList(ObjectVerbCodes, false) < 0) {
            setType(a, 6);
        } else if (InPlainNominalGroup(last + 1)) {
            const int g = last + 1;
            AssignSubjectObject(g);
            setType(a, 6);
            if (type(g) != 6) {
                setType(g, 11);
                MarkPredicative(g, u);
            }
        } else if (!TargetMarksPerson(GroupHeadIndex(a))) {
            setType(a, 11);
        } else {
            setType(a, LemmaMatches(u, "tener") && WordInList(first, "<un><una>", true) ? 11 : 6);
        }
    }

    // 5. A coordinated group after it that turns out a subject.
    const int b = last + 2;
    if (WordInList(last + 1, "<e><y><o><u>", true) && InPlainNominalGroup(b) && personsMatch(a, b) &&
        NumbersAgree(a, b, true)) {
        AssignSubjectObject(b);
        if (type(b) == 6) setType(a, 6);
    }

    // 6. What is still untyped.
    if (type(a) == 0) CopyCoordinatedType(a);
    if (type(a) == 0) MarkPredicative(a, first - 1);
    if (type(a) == 0) {
        const int verb = FindGroup(first - 1, TGroupKindSet::Of({1}), TGroupTypeSet(), TSearchDirection::Backward, false,
                                   false);
        if (!IsWordIndex(verb)) {
            setType(a, 6);
        } else {
            bool takesObject = false;
            for (int k = GroupOf(verb).First; k <= GroupOf(verb).Last; ++k)
                takesObject = takesObject || Word(k).Readings.FindSubRecordCodeInList(ObjectVerbCodes, false) >= 0;
            if (takesObject) setType(a, 11);
        }
    }
}

void TWypowiedzenieEs::ResolveHaber() {
    for (int i = 0; i < words_.WordCount(); ++i) {
        if (!InVerbalGroup(i) || !LemmaMatches(i, "haber")) continue;
        TCustomWypGrupa& g = GroupOf(i);
        if (g.PersonNumber != 3 || g.VerbForm == 1 || g.VerbForm == 10 || (g.VerbForm >= 25 && g.VerbForm <= 27))
            continue;
        if (TargetLang == LangPolish) {
            Word(i).RestrictTranslations(PL_LIT("być *8"), false);
            Word(i).TargetGender = 4;
        }
        if (InPlainNominalGroup(i - 1)) {
            GroupOf(i - 1).SetType(6);
            g.AddFeature(es::GImpersonalHaber);
        } else if (InPlainNominalGroup(g.Last + 1)) {
            GroupOf(g.Last + 1).SetType(6);
            g.AddFeature(es::GImpersonalHaber);
            g.AddFeature(es::GSubjectAfterVerb);
        }
    }
}

void TWypowiedzenieEs::ExtendCoordination() {
    for (int i = 0; i < words_.WordCount(); ++i)
        if (IsNominalGroupFirst(i)) CopyCoordinatedType(i);
}

void TWypowiedzenieEs::CopyCoordinatedType(int a) {
    if (!InPlainNominalGroup(a) || GroupOf(a).Type != 0) return;
    const std::string_view conjunctions = "<e><y><o><u>";
    const bool afterConjunction = WordInList(a - 1, conjunctions, true) && InNominalGroup(a - 2);
    const int after = GroupOf(a).Last + 1;
    const bool listed = WordIs(a - 1, ",") && InNominalGroup(a - 2) && WordInList(after, conjunctions, true) &&
                        InNominalGroup(after + 1);
    if (!afterConjunction && !listed) return;
    int t = 0;
    switch (GroupOf(a - 2).Type) {
    case 4: case 5: t = 5; break;
    case 6: case 7: t = 7; break;
    case 11: case 12: t = 12; break;
    case 14: case 53: t = 53; break;
    case 16: case 52: t = 52; break;
    case 17: case 18: case 24: case 26: t = IsAdjectivePhrase(a) ? 18 : 26; break;
    default: return;
    }
    GroupOf(a).SetType(t);
}

// ---------------------------------------------------------------------------
// Reflexive clitics

void TWypowiedzenieEs::MarkReflexives() {
    for (int i = 0; i < words_.WordCount(); ++i)
        if (IsVerbalGroupFirst(i)) MarkReflexive(i);
}

void TWypowiedzenieEs::MarkReflexive(int a) {
    const std::string_view clitics = "<me><te><se><nos><os>";
    const TCustomWypGrupa& g = GroupOf(a);
    int b = -1;
    if (WordInList(g.First - 1, clitics, true)) {
        b = g.First - 1;
        // A clitic before the verb must be its own person.
        if (!PersonsMatch(b, a, true, true, false)) return;
    } else if (WordInList(g.Last + 1, clitics, true) && HasFeature(g.Last + 1, es::FSplitOffWord)) {
        b = g.Last + 1;
    } else {
        return;
    }
    TCustomWypSlowo& clitic = Word(b);
    TCustomWypSlowo& verb = Word(g.Last);
    const int r = verb.Readings.FindSubRecordCode("71", false);
    if (r < 0) {
        clitic.RestrictTranslations(GroupOf(b).Type == 16 ? "sobie" : PL_LIT("się"), false);
        return;
    }
    clitic.OutputOn = 0;
    verb.SetFeature(es::FReflexive);
    if (r != 0) {
        verb.Readings.Get(0).Priority = '2';
        verb.SelectReading(r, true);
        verb.Readings.Get(0).Priority = 'd';
    }
}
