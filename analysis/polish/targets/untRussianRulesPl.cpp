// The Russian rules: persons of Russian verbs without a subject, the
// "nado" construction and the Polish copula of a Russian source (target
// Polish), the modals and the copula of a Russian target (source Polish),
// and the meanings a Russian source text needs for a Polish target. Russian
// words are held in the internal transliteration, written here in the
// Polish code page as the analysis stores them.
#include <string>
#include <string_view>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untWordLists.h"
#include "settings/untTransUstawienia.h"

namespace {

// RussianTargetModalsAndCopula sets one of these two on a verb, never both.
constexpr int FRussianVerbAlone = 214;  // a Russian-target verb alone in its clause
constexpr int FRussianVerbOthers = 213; // a Russian-target verb with other words in its clause
constexpr int FDovolno = 205;

// Words are stored in the Polish code page, so a literal with letters such as "â" must pass
// through here before it is compared.
std::string PlText(std::string_view utf8) { return Lit(utf8, LangPolish); }

// The target person-number of "vy" by the setting of its reading: polite
// singular, polite plural or plain plural.
int PersonOfVy() {
    const int vy = Settings().RuPlZaimekVy;
    // Settings below 2 give 5, settings 2 and 3 give 3, and higher ones give 6.
    // PolishCopulaForPronoun splits the setting at the same points, and the two must stay in step.
    return vy < 2 ? 5 : vy <= 3 ? 3 : 6;
}

} // namespace

// ---------------------------------------------------------------------------
// Russian source

void TWypowiedzeniePl::SettleRussianPersons() {
    // Verbs are taken from left to right, so a person copied to one verb can be handed on to the
    // next. Groups that already have a person are left alone.
    if (SourceLang != LangRussian) return;
    static const TCodeSet codes = pl::CodeRanges({{16, 18}, {20, 20}, {38, 41}, {77, 77}});
    // The codes in the first set but not in this one, 20 and 41, get person 6 when nothing better
    // is found.
    static const TCodeSet third = pl::CodeRanges({{16, 18}, {38, 40}, {77, 77}});
    for (int a = 0; a < words_.WordCount(); ++a) {
        TWypSlowoPl& w = WordPl(a);
        if (!InVerbalGroup(a) || w.PosCode == 0 || !PosCodeIn(a, codes) || GroupOf(a).PersonNumber >= 1) continue;
        TCustomWypGrupa& g = GroupOf(a);
        // An "i" that opens a clause may join two verbs of one subject, so such a verb is tried
        // even if its own clause has a role group.
        const bool afterI = HasFeature(a - 1, pl::FClauseStart) && WordIs(a - 1, "i");
        if (!ClauseHasRoleGroup(a, true, true, true, true, true) || afterI) {
            // The verb shares the person of the previous clause's verb.
            const int d = FindPredicate(ClauseFirst(a) - 1);
            // In the first clause the search starts at -1, so d may be no word and the person then
            // stays 0.
            const int person = IsWordIndex(d) ? WordPl(d).SourcePerson : 0;
            // The verbs must have the same code, and just the first and second persons are copied.
            // Persons 3 and 6 are left to the default below.
            if (d >= 0 && WordPl(d).PosCode == w.PosCode &&
                (person == 1 || person == 2 || person == 4 || person == 5)) {
                // The word keeps the person for the next verb's lookup, and the group keeps it for
                // the agreement. The default below fills in the group alone.
                w.SourcePerson = person;
                g.PersonNumber = person;
                g.AddFeature(31);
                // The two verbs now share a subject, so "i" no longer opens a clause of its own.
                if (afterI) WordPl(a - 1).ClearFeature(pl::FClauseStart);
            }
        }
        // This is reached with no person when copying failed: code 17 gives 3, code 20 gives 6.
        if (g.PersonNumber < 1) g.PersonNumber = PosCodeIn(a, third) ? 3 : 6;
    }
}

// Turns a dative with "nado" and an infinitive into a Polish subject with "musieć". In "mne nado
// idti", i is 1, the infinitive j is 2 and the dative b is 0, which gives person 1.
void TWypowiedzeniePl::RussianNadoConstruction() {
    if (SourceLang != LangRussian) return;
    for (int i = 0; i < words_.WordCount(); ++i) {
        // With "bylo", "budet" or another predicate in the clause, the word is not the
        // present-tense predicate handled here.
        if (!WordInList(i, "<nado1><neobhodimo>") || FindListWordInClause(i, "<bylo><budet>") >= 0 ||
            FindPredicate(i) >= 0)
            continue;
        int j = -1;
        // The infinitive may stand up to three words on: for i at 4, words 5, 6 and 7 are tried
        // and the nearest wins.
        for (int k = i + 1; k <= i + 3 && j < 0; ++k)
            if (IsInfinitive(k)) j = k;
        if (j < 0) continue;
        int b = -1;
        // The dative may precede "nado" with negation, adverbs or prepositional groups between
        // them, as in "mne ne nado", or stand between "nado" and the infinitive. The first match
        // from the clause start is taken.
        for (int k = ClauseFirst(i); k >= 0 && k <= j && b < 0; ++k)
            if (GroupCaseMeets(k, "3C", false) && SkipNegationAdverbsAndPrepGroups(WordAfterGroup(k), false) >= i) b = k;
        if (b < 0) continue;
        TCustomWypGrupa& dative = GroupOf(b);
        dative.SetType(9);
        dative.Cases = CommonChars(dative.Cases, "3C");
        // The dative is the subject of the Polish verb, so its case is set to 1, whatever the
        // source case was.
        dative.Case = 1;
        // The verb form and person below are stored on a group, so a word without one needs it
        // before GroupOf(i) is called.
        if (!InGroup(i)) words_.AddGroup(i, 1);
        WordPl(i).RestrictTranslations(PlText("musieć *8"), false);
        TCustomWypGrupa& verb = GroupOf(i);
        verb.TargetVerbForm = 1;
        // The pronouns are tested before the case, because the case tells just singular from
        // plural and would give "mne" person 3.
        if (WordIs(b, "mne"))
            verb.TargetPersonNumber = 1;
        else if (WordIs(b, "tebe"))
            verb.TargetPersonNumber = 2;
        else if (WordIs(b, "nam"))
            verb.TargetPersonNumber = 4;
        else if (WordIs(b, "vam"))
            verb.TargetPersonNumber = PersonOfVy();
        else if (WordIs(b, "nih"))
            verb.TargetPersonNumber = 6;
        else if (GroupCaseMeets(b, "3", false))
            verb.TargetPersonNumber = 3;
        else {
            // A plural dative ("brat'âm nado") becomes a plural subject.
            verb.TargetPersonNumber = 6;
            GroupOf(b).Number = 2;
        }
    }
}

std::string TWypowiedzeniePl::PolishCopulaForPronoun(int i) {
    if (WordIs(i, PlText("â"))) return PlText("jestem");
    if (WordIs(i, "ty")) return PlText("jesteś");
    if (WordIs(i, "my")) return PlText("jesteśmy");
    if (WordInList(i, "<on><ona><ono>")) return "jest";
    if (WordIs(i, "oni")) return PlText("są");
    if (WordInList(i, "<vy><vy0>")) {
        // The same split as in PersonOfVy: persons 5, 3 and 6 match "jesteście", "jest" and "są".
        const int vy = Settings().RuPlZaimekVy;
        return vy < 2 ? PlText("jesteście") : vy <= 3 ? std::string("jest") : PlText("są");
    }
    // Other subjects, nouns included, go by the number of their group, so i must lie in a group.
    return GroupOf(i).Number == 2 ? PlText("są") : std::string("jest");
}

// Russian leaves out the present-tense copula, so a clause without a predicate may need one in
// Polish. A nominative subject is paired with the next nominal group, and the copula or "to" is
// put before that group.
void TWypowiedzeniePl::InsertPolishCopula() {
    if (SourceLang != LangRussian || TargetLang != LangPolish) return;
    static const std::string dovolno = PlText("dovol'no");
    const auto nounOfGroup = [&](int f) {
        const int noun = LastNounOfGroup(f);
        return noun >= 0 && ClassIs(noun, PosNoun);
    };
    ForEachClause([&](int first, int last) {
        // A clause with a predicate needs no copula; it gets just the mark on "dovol'no".
        if (FindPredicate(first) >= 0) {
            for (int k = first; k <= last; ++k)
                if (WordIs(k, dovolno) && GroupTypeIs(k, 17)) WordPl(k).SetFeature(FDovolno);
            return;
        }
        for (int i = first; i <= last; ++i) {
            if (!InPlainNominalGroup(i) || !ClassInMask(i, (1u << PosNoun) | (1u << PosPronoun)) ||
                !GroupCaseMeets(i, "1A", true))
                continue;
            int d = WordAfterGroup(i);
            // A single noun that can only be case 2 belongs to the subject, as "otca" does in "dom
            // otca", so the search for the predicate starts after it.
            if (IsNominalGroupSingle(d) && ClassIs(d, PosNoun) && GroupOf(d).Cases == "2") ++d;
            // Words outside groups and the rest of a group already begun are passed over, so that
            // f can land on the start of a group. The walk may leave the clause, which the test
            // against last catches.
            int start = d;
            while (IsWordIndex(start) && !(InGroup(start) && IsGroupFirst(start))) ++start;
            const int f = SkipClassMask(start, 1u << PosAdverb, TSearchDirection::Forward);
            if (!IsWordIndex(f) || f > last || !InPlainNominalGroup(f)) continue;
            TCustomWypGrupa& target = GroupOf(f);
            const bool nominalNoun = nounOfGroup(f) && GroupCaseMeets(f, "1A", true);
            if (WordInList(i, "<on><ona><ono><oni>") && nominalNoun) {
                // "on vrač" gets "to" before the noun, as in "on to lekarz"; the noun keeps its
                // case.
                target.BeforeTexts.push_back("to");
            } else if (PosCodeIn(f, pl::RussianPronounCodes()) &&
                       GendersAgree(GroupOf(i).Gender, WordPl(f).SourceGender)) {
                target.BeforeTexts.push_back(PolishCopulaForPronoun(i));
                // Clears the target gender set for "my".
                if (WordIs(i, "my")) GroupOf(i).TargetGender = 0;
            } else if (WordInList(i, PlText("<â><ty><my><vy>")) && nominalNoun &&
                       (WordInList(i, "<vy><vy0>") ||
                        (WordInList(i, PlText("<â><ty>")) && GroupCaseMeets(f, "1", false)) ||
                        (WordIs(i, "my") && GroupCaseMeets(f, "A", false)))) {
                target.BeforeTexts.push_back(PolishCopulaForPronoun(i));
                // A Polish noun after "jestem" and its other forms is not in the nominative: "â
                // vrač" becomes "jestem lekarzem".
                target.Case = 5;
            }
        }
    });
}

// Narrows the Polish translations of a Russian word by its neighbours. The first rules return on a
// match and the rest form one chain, so no more than one applies and their order decides.
void TWypowiedzeniePl::ChooseRussianSourceMeaning(int i) {
    static const std::string vsego = PlText("<vsű><vsej><vsego>");
    static const std::string nedela = PlText("<nedelâ>");
    static const std::string kazhdyj = PlText("každyj");
    static const std::string desatyj = PlText("desâtyj");
    static const std::string kachestvenno = PlText("kačestvenno");
    static const std::string obsuzhdatsa = PlText("obsuždat'sâ");
    if (SourceLang != LangRussian || TargetLang != LangPolish || !IsWordIndex(i)) return;
    static const std::string ordinals =
        PlText("<vtoroj><tretij><četvertyj><četvërtyj><pâtyj><šestoj><sed'moj><vos'moij><devâtyj>");
    static const std::string motion = PlText("<idti><priletat'>");
    static const std::string periods = PlText(
        "<god><goda><godov><mesâc><mesâca><mesâcev><den'><dnâ><dnej><nedelâ><nedeli><let>");
    static const std::string places = PlText("<gorod><Moskva><avtobus><samolët><kofe><ofis>");
    TWypSlowoPl& w = WordPl(i);
    const auto restrict = [&](std::string_view utf8) { w.RestrictTranslations(PlText(utf8), false); };
    // A number of 0 passes along with 1, so a noun whose number is unset counts as singular.
    const auto smallNoun = [&](int k) { return ClassIs(k, PosNoun) && GroupOf(k).Number <= 1; };
    const auto groupHead = [&](int k) { return GroupHeadIndex(k); };
    // The rules of listed words: the first that fits.
    if (LemmaMatches(i, "sreda") && !WordIs(i, "sredy") && GroupOf(i).Number == 2) {
        restrict("środowisko *3");
        return;
    }
    // "vsű nedelű" means the whole week; one adjective or participle may stand before the noun.
    if (WordInList(i, vsego) &&
        (smallNoun(i + 1) ||
         ((PosCodeIn(i + 1, AdjectiveCodes) || PosCodeIn(i + 1, ParticipleCodes)) && smallNoun(i + 2)))) {
        restrict("cały *5");
        return;
    }
    if (WordIs(i, "na1") && InPrepositionalGroup(i + 1) && LemmaInList(groupHead(i + 1), nedela) &&
        GroupCaseMeets(i + 1, "6", true)) {
        restrict("w *75 $6");
        return;
    }
    // "každyj vtoroj den'" is "co drugi dzień" in Polish. The endings catch ordinals outside the
    // list, such as those from eleventh to nineteenth. The ordinal must follow inside the same
    // group.
    if (LemmaMatches(i, kazhdyj) && InNominalGroup(i) && !IsGroupLast(i) && IsWordIndex(i + 1) &&
        (LemmaInList(i + 1, ordinals) || WordPl(i + 1).Lemma.ends_with("nadcatyj") ||
         WordPl(i + 1).Lemma.ends_with(desatyj))) {
        restrict("co");
        return;
    }
    // The other words.
    const int head = groupHead(i + 1);
    if (IsWordInList(w.DerivedText1, "<graf>", TCase::Exact, false)) {
        restrict("graf *11");
    } else if (WordInList(i, "<v><vo>", true) && InNominalGroup(i + 1) && GroupCaseMeets(i + 1, "4D", false) &&
               (LemmaInList(head, places) || HasFeature(head, 172) || HasFeature(head, 174) ||
                LemmaInCategory(head, "country$"))) {
        restrict("do $2");
    } else if (WordInList(i, "<v><vo>", true) && InNominalGroup(i + 1) && !GroupCaseMeets(i + 1, "4D", false) &&
               LemmaInList(head, "<Tokio>") && LemmaInList(FindPredicate(i), motion)) {
        restrict("do $2");
    } else if (WordInList(i, "<u>", true) && InNominalGroup(i + 1) && LemmaInList(head, "<televizor>")) {
        restrict("przy $6");
    } else if (WordIs(i, "nazad") && WordInList(i - 1, periods)) {
        // "god nazad" is "rok temu", so the word before must be a listed unit of time.
        restrict("temu *6");
    } else if (WordIs(i, kachestvenno)) {
        // After "bystro i" one adverbial phrase fits the pair; elsewhere both variants are
        // offered, divided by a slash.
        if (WordIs(i - 2, "bystro") && WordIs(i - 1, "i"))
            restrict("z wysoką jakością");
        else
            restrict("jakościowo / z wysoką jakością");
    } else if (WordIs(i, obsuzhdatsa) && LemmaInList(i - 1, "<byt'>")) {
        // Polish needs "być" with a passive participle here, so the derivation that would shape
        // the word otherwise is removed.
        restrict("być *8 omawianym *55");
        w.RemoveDerivation(32);
    }
}

// ---------------------------------------------------------------------------
// Russian target

void TWypowiedzeniePl::RussianTargetModalsAndCopula() {
    if (SourceLang != LangPolish || TargetLang != LangRussian) return;
    static const std::string mustForms = PlText("<muszę><musisz><musi><musimy><musicie><muszą>");
    static const std::string bycPresent = PlText("<jestem><jesteś><jest><jesteśmy><jesteście><są>");
    static const std::string subjectPronouns = "<ja><ty><Ty><my><wy><oni><one>";
    // Words of these classes do not count as company for a verb when its clause is examined below.
    const std::uint32_t minor =
        (1u << PosPreposition) | (1u << PosConjunction) | (1u << PosInterjection) | (1u << PosParticle);
    for (int i = 0; i < words_.WordCount(); ++i) {
        TWypSlowoPl& w = WordPl(i);
        int first = -1;
        int last = -1;
        ClauseBounds(i, first, last);
        // Russian puts the person who must do something in the dative before "nado". The fixed
        // text already holds that pronoun, so a Polish subject pronoun has to be silenced or the
        // person would be named twice.
        if (WordInList(i, mustForms)) {
            const auto fixed = [&](const char* text) { w.FixedText = text; };
            if (WordIs(i, PlText("muszę")))
                fixed("mne nado");
            else if (WordIs(i, "musisz"))
                fixed("tebe nado");
            else if (WordIs(i, "musimy"))
                fixed("nam nado");
            else if (WordIs(i, "musicie"))
                fixed("vam nado");
            else if (WordIs(i, "musi") && WordInList(i - 1, "<on><ona>")) {
                // "musi" does not show gender, so the pronoun directly before it picks "emu" or
                // "ej". Without one no fixed text is set.
                fixed(WordIs(i - 1, "on") ? "emu nado" : "ej nado");
                WordPl(i - 1).OutputOn = 0;
            } else if (WordIs(i, PlText("muszą")) && WordInList(i - 1, "<oni><one>")) {
                fixed("im nado");
                WordPl(i - 1).OutputOn = 0;
            }
            // Any pronoun of "musi" was dealt with above, and its implied subject is kept.
            if (WordIs(i, "musi")) continue;
            w.ImpliedSubject.clear();
            // The nearest subject group of the clause, the verb's own included.
            const int back = FindGroup(i, TGroupKindSet::Of({0}), TGroupTypeSet::Of({6}), TSearchDirection::Backward,
                                       true, false);
            const int ahead = FindGroup(i, TGroupKindSet::Of({0}), TGroupTypeSet::Of({6}), TSearchDirection::Forward,
                                        true, false);
            int s = back;
            // The nearer group wins and a tie goes to the one before. With i at 4 and back at 2,
            // ahead at 5 is chosen, but ahead at 6 is not.
            if (ahead >= 0 && (back < 0 || ahead - i < i - back)) s = ahead;
            // Nouns are not in the list, so a noun subject is still put out.
            if (s >= 0 && WordInList(GroupStart(s, false), subjectPronouns)) WordPl(GroupStart(s, false)).OutputOn = 0;
            continue;
        }
        // From here on a verb must have form 1 and no target form chosen by an earlier step.
        if (!InVerbalGroup(i) || GroupOf(i).VerbForm != 1 || GroupOf(i).TargetVerbForm != 0) continue;
        const auto outside = [&](int k) { return !ClassInMask(k, minor) && !SameGroup(k, i) && k != i; };
        if (!WordInList(i, bycPresent)) {
            bool alone = true;
            // One word outside the verb's group and the minor classes is enough to make the verb
            // not alone.
            for (int k = first; k <= last && alone; ++k) alone = !outside(k);
            w.SetFeature(alone ? FRussianVerbAlone : FRussianVerbOthers);
            continue;
        }
        bool onlySubjects = true;
        // One-word groups of types 6 and 35 do not count against the verb. In "ja jestem" nothing
        // else remains and "est'" is written; in "ja jestem lekarzem" the noun remains and the
        // verb is left out, as is usual in Russian.
        for (int k = first; k <= last && onlySubjects; ++k)
            onlySubjects = !outside(k) || (IsNominalGroupSingle(k) && GroupTypeIn(k, TGroupTypeSet::Of({6, 35})));
        if (onlySubjects)
            w.FixedText = "est'";
        else
            w.OutputOn = 0;
        // This runs in both cases: without a written copula the Russian predicate stands in the
        // nominative, so "lekarzem" becomes "vrač".
        for (int k = first; k <= last; ++k)
            if (HasFeature(k, pl::FPredicative) && InGroup(k)) GroupOf(k).Case = 1;
    }
}
