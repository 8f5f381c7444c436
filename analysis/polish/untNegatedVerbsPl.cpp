// The verb a negation belongs to and the groups a negated verb governs (the
// genitive of negation), and the readings of "to" (pronoun, copula,
// clause-opening "to"), of "ci" ("these" or "you"), "niczym", "ani" and the
// direction adverbs after verbs of motion.
#include <string>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untWordLists.h"

namespace {

constexpr int GNegatedGovernment = 5; // group feature: governed by a negated verb
constexpr std::string_view VerbNegations = "<nie1><nie2>";

} // namespace

void TWypowiedzeniePl::MarkNegatedVerbs() {
    static const std::string futureBe =
        Lit("<będę><będziesz><będzie><będziemy><będziecie><będą><budu><budeš'><budet><budem><budete><budut>",
            LangPolish);
    const bool movesNegation = TargetLang == LangEnglish || TargetLang == LangGerman || TargetLang == LangItalian ||
                               TargetLang == LangSpanish;
    const TCodeSet finiteNotInfinitive = VerbFormCodes() - pl::Codes({1});
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        const int n = i + 1;
        const bool negation = WordInList(i, VerbNegations) || (!WordIs(i, "nie") && IsNegation(i));
        if (movesNegation && negation && (ClassIs(n, PosVerb) || WordInList(n, futureBe))) {
            TWypSlowoPl& verb = WordPl(n);
            if (WordIs(i, "nie1")) {
                verb.SetFeature(pl::FNegatedVerb);
            } else if (verb.OutputOn == 0 && pl::CopulaMark(verb) == 1 && InGroup(n) &&
                       pl::CopulaMark(WordPl(GroupOf(n).Last)) >= 2 && pl::CopulaMark(WordPl(GroupOf(n).Last)) <= 4) {
                WordPl(GroupOf(n).Last).SetFeature(pl::FNegatedVerb);
            } else if (PosCodeIn(n, VerbFormCodes()) || PosCodeIn(n, ParticipleCodes)) {
                verb.SetFeature(pl::FNegatedVerb);
            } else if (verb.PosCode == 0 && WordInList(n, futureBe)) {
                int first = -1;
                int last = -1;
                ClauseBounds(n, first, last);
                for (int k = first; k >= 0 && k <= last; ++k)
                    if (PosCodeIn(k, finiteNotInfinitive)) {
                        WordPl(k).SetFeature(pl::FNegatedVerb);
                        break;
                    }
            }
            // A genitive object of the negated verb.
            int first = -1;
            int last = -1;
            ClauseBounds(n, first, last);
            for (int k = first; k >= 0 && k <= last; ++k)
                if (IsNominalGroupFirst(k) && GroupTypeIs(k, 20) && !InNominalGroup(k - 1)) GroupOf(k).SetType(39);
        } else if (TargetLang == LangFrench && WordInList(i, "<nie><nie1><nie2>") && ClassIs(n, PosVerb)) {
            WordPl(n).SetFeature(pl::FNegatedVerb);
        }
    }
    for (int g = 0; g < words_.GroupCount(); ++g) {
        TCustomWypGrupa& group = words_.GetGroup(g);
        const int f = group.First;
        const bool governed =
            group.Kind == 0 ? (ClassIs(f - 1, PosVerb) && WordInList(f - 2, VerbNegations)) ||
                                  (ClassIs(f - 1, PosAdverb) && ClassIs(f - 2, PosVerb) && WordInList(f - 3, VerbNegations))
                            : group.Kind == 1 && WordInList(f - 1, VerbNegations);
        if (governed) group.AddFeature(GNegatedGovernment);
    }
}

void TWypowiedzeniePl::ResolveToAndPronouns() {
    if (SourceLang != LangPolish) return;
    static const std::string possessives = Lit("<mój><twój><wasz><nasz><ten><tamten>", LangPolish);
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        if (WordPl(i).HasFeature(pl::FKeptUntranslated)) {
            continue;
        } else if (WordIs(i, "to")) {
            ResolveTo(i);
        } else if (WordIs(i, "Ci") || (WordIs(i, "ci") && WordPl(i).SentenceStart)) {
            ResolveCapitalCi(i);
        } else if (WordIs(i, "ci")) {
            ResolveCi(i);
        } else if (!WordInList(i, possessives)) {
            ResolveNiczymAniAndDirections(i);
        }
    }
}

void TWypowiedzeniePl::ResolveTo(int i) {
    TWypSlowoPl& w = WordPl(i);
    const int p = i - 1;
    const int n = i + 1;
    const auto neuterNominative = [&](int k) {
        return InNominalGroup(k) && GroupOf(k).Gender == 4 && HasCommonChars(GroupOf(k).Cases, "147");
    };
    // "to" as the subject of the clause, a nominative group of its own before
    // the group that follows it.
    const auto asSubjectOfItsOwn = [&](const char* key) {
        w.SetText(key);
        GroupOf(n).SetFirst(n);
        TCustomWypGrupa& own = words_.GetGroup(words_.AddGroup(i, 0));
        SetGroupHead(i);
        own.Cases = "1";
        own.SetType(3);
    };
    // The group of "to" names an action ("to szybkie przełączanie").
    const auto namesAnAction = [&]() {
        for (int k = n; k <= GroupOf(i).Last && IsWordIndex(k); ++k)
            if (!ClassIs(k, PosAdjective) && EndsWithAnyOf(WordPl(k).Text, "nie,cie", TCase::Exact)) return true;
        return false;
    };
    if (!InNominalGroup(i) || GroupOf(i).Last == i) {
        // "Dziecko, to …": the neuter group before "to" is read past the comma.
        const int before = WordIs(p, ",") ? p - 1 : p;
        if ((IsNominalGroupFirst(before) && pl::IsNounCode(WordPl(before).PosCode) && neuterNominative(before)) ||
            neuterNominative(n) || ClassIs(p, PosPreposition)) {
            w.SetText("to1");
        } else {
            static const std::string stops = "<i><oraz><lub><albo><,><;><.><:><?><!>";
            const auto stopsScan = [&](int k) { return ClassIs(k, PosConjunction) || WordInList(k, stops); };
            bool verb = false;
            for (int k = p; !verb && IsWordIndex(k) && !stopsScan(k); --k) verb = PosCodeIn(k, VerbFormCodes());
            for (int k = n; !verb && IsWordIndex(k) && !stopsScan(k); ++k) verb = PosCodeIn(k, VerbFormCodes());
            if (verb) {
                w.SetText("to2");
            } else {
                std::string key = "to31";
                for (int k = ClauseFirst(i); k >= 0 && k < i; ++k)
                    if (InNominalGroup(k) && !GroupOf(k).Cases.empty() &&
                        (GroupOf(k).Cases[0] == '1' || GroupOf(k).Cases[0] == 'A')) {
                        key = GroupOf(k).Cases.find('A') != std::string::npos ? "to32" : "to30";
                        // A name of either number ("GNOME Tetravex") takes
                        // the number of what it is said to be: "es un puzle".
                        const int said = SkipClassMask(n, (1u << PosAdverb) | (1u << PosAdjective),
                                                       TSearchDirection::Forward);
                        if (key == "to32" && GroupOf(k).Cases.find('1') != std::string::npos &&
                            InNominalGroup(said) && GroupOf(said).Cases.find('1') != std::string::npos &&
                            GroupOf(said).Cases.find('A') == std::string::npos)
                            key = "to30";
                        break;
                    }
                // "To możliwe", "To prawda": with no verb, "to" before what
                // is said of it is the copula.
                const int said = SkipClassMask(n, 1u << PosAdverb, TSearchDirection::Forward);
                if (key == "to31" && (ClassIs(said, PosAdjective) || WordIs(said, "prawda") ||
                                      (IsNominalGroupFirst(said) && HasCommonChars(GroupOf(said).Cases, "1"))))
                    key = "to30";
                w.SetText(key);
                WordPl(WordIs(p, ",") ? p : i).SetFeature(pl::FClauseStart);
            }
        }
    } else if (WordInList(p, Lit("<jest><było><będzie>", LangPolish))) {
        asSubjectOfItsOwn("to2");
    } else if (p >= 0 && ClauseFirst(p) == p && PosCodeIn(p, FiniteVerbCodes()) && InVerbalGroup(p) &&
               GroupOf(p).PersonNumber == 3 && namesAnAction()) {
        // "Umożliwia to przechodzenie między katalogami": after a verb that
        // opens its clause, "to" is what does it and the action after it
        // its object ("Esto permite el paso"), not "this passing": the two
        // groups take the roles they have in "Ułatwia to pracę".
        w.SetText("to2");
        GroupOf(n).SetFirst(n);
        GroupOf(n).SetType(11);
        TCustomWypGrupa& own = words_.GetGroup(words_.AddGroup(i, 0));
        SetGroupHead(i);
        own.Cases = "14";
        own.SetType(15);
    } else {
        // "Adres to położenie źródła": after a nominative group, in a clause
        // with no verb, "to" is the copula, not "this" of the noun after it.
        int first = -1;
        int last = -1;
        ClauseBounds(i, first, last);
        bool verb = false;
        for (int k = std::max(first, 0); k <= last && IsWordIndex(k) && !verb; ++k) verb = PosCodeIn(k, VerbFormCodes());
        const bool copula = !verb && IsNominalGroupLast(p) && !GroupOf(p).IsPrepositional() &&
                            HasCommonChars(GroupOf(p).Cases, "1") && pl::IsNounCode(WordPl(p).PosCode);
        if (copula) {
            asSubjectOfItsOwn("to30");
        } else {
            w.SetText("to1");
        }
    }

    // The pronoun readings are neuter; a "to" of a clause with its verb that
    // stands between two nominal groups is the copula.
    if (WordIs(i, "to2") && WordIs(p, ",") && HasFeature(p, pl::FClauseStart)) {
        w.SetText("to4");
    } else if (WordInList(i, "<to1><to30><to31><to32>")) {
        w.SourceGender = 4;
    } else {
        int back = p;
        while (IsWordIndex(back) && (ClassIs(back, PosAdverb) || WordInList(back, Lit("<się><sobie>", LangPolish))))
            --back;
        const int ahead = SkipClassMask(n, 1u << PosAdverb, TSearchDirection::Forward);
        if (InNominalGroup(back) && InNominalGroup(ahead)) w.SetText("to4");
    }
    if (WordIs(i, "to4") && InNominalGroup(i)) {
        TCustomWypGrupa& g = GroupOf(i);
        if (g.WordSpan() == 1)
            words_.DeleteGroup(g.IndexInList());
        else if (g.First == i)
            g.SetFirst(i + 1);
        else
            g.SetLast(i - 1);
    }
    if (WordIs(i, "to2") && LemmaMatches(p, Lit("być", LangPolish)) && !WordIs(i - 2, "to2") &&
        !(WordIs(i - 3, "to2") && WordIs(i - 2, "nie1")) && WordOrderOptionOn())
        words_.MoveWord(i, p);
}

// "ci" looked up as the plural demonstrative "these" (or, with ci3, the
// pronoun), its agreement taken from that entry.
void TWypowiedzeniePl::LookUpCiAs(int i, std::string_view key, int code) {
    ReLookUpWord(i, key, code, std::string(key));
    TWypSlowoPl& w = WordPl(i);
    w.ResolveAgreement();
    w.TakeReadingAgreement();
}

// Followed by ", którzy" or "z was": the plural subject "those".
bool TWypowiedzeniePl::CiBeforePluralPhrase(int i) {
    if (!((WordIs(i + 1, ",") && WordIs(i + 2, Lit("którzy", LangPolish))) ||
          (WordIs(i + 1, "z2") && WordIs(i + 2, "was"))))
        return false;
    LookUpCiAs(i, "ci1", 141);
    TCustomWypGrupa& g = GroupOf(i);
    g.Number = 2;
    g.Cases = "A";
    g.SetType(6);
    WordPl(i).SetFeature(pl::FPluralOnly);
    return true;
}

void TWypowiedzeniePl::ResolveCapitalCi(int i) {
    if (CiBeforePluralPhrase(i)) return;
    const int p = i - 1;
    const int n = i + 1;
    const auto personalPlural = [&](int k) {
        return InNominalGroup(k) && GroupOf(k).Gender == 0 && GroupOf(k).Cases.find('A') != std::string::npos;
    };
    const auto dropOwnGroup = [&] {
        if (IsGroupSingle(i)) words_.DeleteGroup(GroupOf(i).IndexInList());
    };
    // "these" with the plural of persons before or after it, in their group.
    const int plural = personalPlural(p) ? p : personalPlural(n) ? n : -1;
    if (plural >= 0) {
        LookUpCiAs(i, "ci1", 141);
        WordPl(i).PronounRole = 0;
        dropOwnGroup();
        TCustomWypGrupa& g = GroupOf(plural);
        if (plural == p)
            g.SetLast(i);
        else
            g.SetFirst(i);
        g.Cases = "A";
        g.Number = 2;
    } else {
        SetDativeCi(i);
    }
}

void TWypowiedzeniePl::SetDativeCi(int i) {
    WordPl(i).SetText("ci2");
    TCustomWypGrupa& g = GroupOf(i);
    g.Cases = "3";
    g.SetType(16);
}

void TWypowiedzeniePl::ResolveCi(int i) {
    if (CiBeforePluralPhrase(i)) return;
    int first = -1;
    int last = -1;
    ClauseBounds(i, first, last);
    int verb = -1;
    for (int k = first; k >= 0 && k <= last && verb < 0; ++k)
        if (PosCodeIn(k, VerbFormCodes())) verb = k;
    if (verb < 0) return;
    if (!PosCodeIn(verb, pl::Codes({7, 24, 31, 45}))) {
        SetDativeCi(i);
        return;
    }
    // A plural verb: "ci" is its subject, "these".
    LookUpCiAs(i, "ci3", 236);
    GroupOf(i).Cases = "A";
    const int p = i - 1;
    if (IsNominalGroupSingle(i) && IsNominalGroupSingle(p) && !GroupOf(p).IsPrepositional() &&
        GroupCaseMeets(p, "A", false) && GroupOf(p).Gender == 0) {
        TCustomWypGrupa& own = GroupOf(i);
        TCustomWypGrupa& before = GroupOf(p);
        if (own.Type == 6) before.SetType(6);
        words_.DeleteGroup(own.IndexInList());
        before.SetLast(i);
        before.Cases = "A";
        WordPl(i).SetPosCode(141);
    }
}

void TWypowiedzeniePl::ResolveNiczymAniAndDirections(int i) {
    TWypSlowoPl& w = WordPl(i);
    int first = -1;
    int last = -1;
    ClauseBounds(i, first, last);
    if (WordIs(i, "niczym")) {
        for (int k = first; k >= 0 && k <= last; ++k) {
            if (WordIs(k, "nie2") || (PosCodeIn(k, VerbFormCodes()) && HasFeature(k, pl::FNegatedVerb))) {
                w.SetText("niczym1");
                return;
            }
            if (PosCodeIn(k, VerbFormCodes())) {
                w.SetText("niczym2");
                return;
            }
        }
    } else if (WordIs(i, "ani")) {
        const bool earlier = IsWordIndex(FindListWord(i - 1, "<ani><ani1>", TSearchDirection::Backward));
        if (TargetLang == LangEnglish && !earlier) {
            w.SetText("ani1");
            for (int k = first; k >= 0 && k <= last; ++k)
                if (PosCodeIn(k, VerbFormCodes())) WordPl(k).ClearFeature(pl::FNegatedVerb);
        } else if (TargetLang == LangGerman && earlier) {
            w.SetText("ani2");
        }
    } else if (WordInList(i, "<tam><tu><tutaj><gdzie>")) {
        static const TCodeSet participles = pl::CodeRanges({{53, 62}, {64, 74}});
        const int p = i - 1;
        const int verb = PosCodeIs(p, 1) || PosCodeIn(p, participles) ? p : FindPredicate(i);
        if (!LemmaInCategory(verb, "czaskierunkowy$")) return;
        const bool there = WordIs(i, "tam");
        const bool where = WordIs(i, "gdzie");
        if (TargetLang == LangGerman)
            w.RestrictTranslations(there ? "dorthin" : where ? "wohin" : "hier", false);
        else if (TargetLang == LangRussian)
            w.RestrictTranslations(there ? "tuda" : where ? "kuda" : Lit("sűda", LangPolish), false);
    }
}
