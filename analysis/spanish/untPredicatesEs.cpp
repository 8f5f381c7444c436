// Small questions the Spanish rules share: stepping over adverbs, clitics
// and prepositions, comparing person, gender and number, whether an article
// fits the next word, and a few word tests. None of them changes the model.
#include <string>

#include "analysis/spanish/untCodesEs.h"
#include "analysis/spanish/untFeaturesEs.h"
#include "analysis/spanish/untTransWypTypyEs.h"
#include "dictionaries/untGenXJezyki.h"
#include "foundation/untLiteral.h"
#include "foundation/untWordLists.h"

namespace {

// Turns a direction into the offset added to a word index: Backward gives -1, any other value 1.
int Step(TSearchDirection direction) { return direction == TSearchDirection::Backward ? -1 : 1; }

// A value outside 1 to 255 gives the empty set, so an unset person (0) meets nothing. Without the
// range test the cast would wrap, 256 becoming code 0.
TCodeSet One(int value) {
    TCodeSet s;
    if (value > 0 && value < 256) s.Add(static_cast<unsigned char>(value));
    return s;
}

// The code sets of nouns, determiners and adjectives that can be
// masculine, feminine, singular or plural.
const TCodeSet& MasculineCodes() {
    // The ranges 11-14, 41-43 and 61-63 stand in the feminine set too: a word with such a code
    // goes with an article of either gender.
    static const TCodeSet s = es::CodeRanges({{1, 3}, {11, 14}, {31, 33}, {41, 43}, {51, 53}, {61, 63}});
    return s;
}
const TCodeSet& FeminineCodes() {
    static const TCodeSet s = es::CodeRanges({{5, 8}, {11, 14}, {35, 37}, {41, 43}, {55, 57}, {61, 63}});
    return s;
}
const TCodeSet& SingularCodes() {
    // Codes such as 2, 6 and 12 are in the plural set as well, being good for both numbers; 1, 5
    // and 11 are singular only, 3, 7 and 13 plural only.
    static const TCodeSet s = TCodeSet{1, 2, 5, 6, 11, 12, 31, 32, 35, 36, 41, 42, 51, 52, 55, 56, 61, 62};
    return s;
}
const TCodeSet& PluralCodes() {
    static const TCodeSet s = es::CodeRanges({{2, 3}, {6, 8}, {12, 14}, {32, 33}, {36, 37}, {42, 43}, {52, 53}, {56, 57}, {62, 63}});
    return s;
}

} // namespace

int TWypowiedzenieEs::SkipAdverbs(int i, TSearchDirection direction) {
    return SkipPosCodes(i, TCodeSet{250}, direction);
}

// The walk ends at the first other word or just past either end of the text, so the result may be
// no word index and the caller has to check it.
int TWypowiedzenieEs::SkipAdverbsAndNo(int i, TSearchDirection direction) {
    while (IsWordIndex(i) && (Word(i).PosCode == 250 || Word(i).Text == "no")) i += Step(direction);
    return i;
}

int TWypowiedzenieEs::SkipAdverbsAndPrepositions(int i, TSearchDirection direction) {
    while (IsWordIndex(i)) {
        const int code = Word(i).PosCode;
        // Any word inside a prepositional group is stepped over whatever its code, so the noun of
        // such a group does not stop the walk.
        if (code != 211 && code != 221 && code != 250 && !InPrepositionalGroup(i)) break;
        i += Step(direction);
    }
    return i;
}

int TWypowiedzenieEs::SkipClitics(int i, TSearchDirection direction) {
    return SkipListWords(i, es::CliticList, direction);
}

// The most specific source wins: the group's set, the group's number, the word's set, the word's
// own person. With PersonCodes {1, 3} and PersonNumber 3 the answer is {1, 3} with useSets and {3}
// without. SetFirstPerson needs the wide answer, to see that 1 is possible while the number still
// says otherwise.
TCodeSet TWypowiedzenieEs::PersonSetOf(int i, bool useSets) {
    const TCustomWypSlowo& w = Word(i);
    const TCustomWypGrupa& g = GroupOf(i);
    if (useSets && !g.PersonCodes.Empty()) return g.PersonCodes;
    if (g.PersonNumber > 0) return One(g.PersonNumber);
    if (useSets && !w.FeatureSetA.Empty()) return w.FeatureSetA;
    return One(w.SourcePerson);
}

// One shared person is enough: {1, 3} matches {3}. Unlike gender and number below, an unknown
// person is an empty set and matches nothing.
bool TWypowiedzenieEs::PersonsMatch(int a, int b, bool byGroup, bool useSetsOfA, bool useSetsOfB) {
    TCodeSet sa;
    TCodeSet sb;
    if (byGroup) {
        sa = PersonSetOf(a, useSetsOfA);
        sb = PersonSetOf(b, useSetsOfB);
    } else {
        const auto own = [&](int i, bool useSets) {
            const TCustomWypSlowo& w = Word(i);
            if (useSets && !w.FeatureSetA.Empty()) return w.FeatureSetA;
            return One(w.SourcePerson);
        };
        sa = own(a, useSetsOfA);
        sb = own(b, useSetsOfB);
    }
    return CodeSetsMeet(sa, sb);
}

// 0 means unknown and agrees with everything, so 0 and 2 agree while 1 and 2 do not.
bool TWypowiedzenieEs::GendersAgree(int a, int b, bool byGroup) {
    const int ga = byGroup ? GroupOf(a).Gender : Word(a).SourceGender;
    const int gb = byGroup ? GroupOf(b).Gender : Word(b).SourceGender;
    return ga == 0 || gb == 0 || ga == gb;
}

bool TWypowiedzenieEs::NumbersAgree(int a, int b, bool byGroup) {
    const int na = byGroup ? GroupOf(a).Number : Word(a).SourceNumber;
    const int nb = byGroup ? GroupOf(b).Number : Word(b).SourceNumber;
    return na == 0 || nb == 0 || na == nb;
}

// ResolveObjectPronoun asks this before it silences a doubled clitic; an unset gender or number on
// either side does not prevent the silencing.
bool TWypowiedzenieEs::GenderNumberAgree(int a, int b, bool byGroup) {
    return GendersAgree(a, b, byGroup) && NumbersAgree(a, b, byGroup);
}

bool TWypowiedzenieEs::NextIsStressedA(int i) { return IsWordIndex(i + 1) && EsStressedAWord(Word(i + 1).Text); }

// The codes are the ones the next word may have; one that suits the article is enough. For "el"
// the word at i + 1 is read from the sentence as well, so i must be the article's own index and
// next the word right after it.
bool TWypowiedzenieEs::ArticleFitsNext(std::string_view article, std::string_view next, const TCodeSet& codes,
                                       int i) {
    const auto is = [&](std::string_view list) { return IsWordInList(article, list, TCase::Ignore, false); };
    if ((is("<el><la><los><las>") && IsWordInList(next, "<que>", TCase::Ignore, false)) ||
        (is("<el><la>") && IsWordInList(next, "<cual>", TCase::Ignore, false)) ||
        (is("<los><las>") && IsWordInList(next, "<cuales>", TCase::Ignore, false)))
        return true;
    // The number is filtered first so that a single code has to satisfy both tests. With codes {3,
    // 5}, 3 is masculine but plural and 5 singular but feminine: only 5 is left, and "el" is
    // refused. Before a stressed "a" the feminine set is asked instead, so "el agua" with code 5
    // fits.
    if (is("<el>"))
        return CodeSetsMeet(es::CodesInBoth(codes, SingularCodes()), NextIsStressedA(i) ? FeminineCodes() : MasculineCodes());
    if (is("<uno><un>")) return CodeSetsMeet(es::CodesInBoth(codes, SingularCodes()), MasculineCodes());
    if (is("<la><una>")) return CodeSetsMeet(es::CodesInBoth(codes, SingularCodes()), FeminineCodes());
    // No noun code is in this set: a word that can only be a noun never fits "lo".
    if (is("<lo>")) return CodeSetsMeet(codes, TCodeSet{51, 53, 61, 63});
    if (is("<los><unos>")) return CodeSetsMeet(es::CodesInBoth(codes, PluralCodes()), MasculineCodes());
    if (is("<las><unas>")) return CodeSetsMeet(es::CodesInBoth(codes, PluralCodes()), FeminineCodes());
    return false;
}

// Here c is the clitic, j the "a" and j + 1 the stressed pronoun. "le" and "les" have no pair;
// ResolveObjectPronoun tests them with IsPersonalA and agreement.
bool TWypowiedzenieEs::IsDoubledPronoun(int c, int j) {
    if (!WordIs(j, "a", false, true) || !IsWordIndex(c) || !IsWordIndex(j + 1)) return false;
    static const std::string ti = Lit("tí", LangSpanish);
    const std::string& clitic = Word(c).Text;
    const std::string& strong = Word(j + 1).Text;
    const auto pair = [&](std::string_view cl, std::string_view list) {
        return clitic == cl && IsWordInList(strong, list, TCase::Exact, false);
    };
    return pair("me", "<mi>") || pair("te", "<" + ti + "><ti>") || pair("nos", "<nosotros><nosotras>") ||
           pair("os", "<vosotros><vosotras>") || pair("lo", "<usted>") || pair("la", "<usted>") ||
           pair("los", "<ustedes>") || pair("las", "<ustedes>");
}

// The strict form accepts only an "a" that ResolvePreposition has already turned into "a1" and
// made the opening of its group. That pass runs left to right, so a clitic is resolved before an
// "a" to its right; the looser tests recognise that "a" while it is still a plain preposition.
bool TWypowiedzenieEs::IsPersonalA(int i, bool strict) {
    if (InPlainNominalGroup(i) && Word(GroupOf(i).First).Text == "a1") return true;
    if (strict) return false;
    if (InPrepositionalGroup(i) && WordIs(GroupOf(i).First - 1, "a", false, true)) return true;
    return WordIs(i, "a", false, true) && InPrepositionalGroup(i + 1);
}

bool TWypowiedzenieEs::TargetMarksPerson(int i) {
    if (!IsWordIndex(i)) return false;
    TCustomWypSlowo& w = Word(i);
    if (w.HasFeature(es::FPersonWord)) return true;
    const int gender = w.TargetGenderOfSenses();
    if (gender == 0 || gender == 6) return true;
    const std::string code = w.FirstTargetCode(false, 1u << 14, false);
    // Either letter anywhere in the code is enough; "io" is not searched for as a pair.
    return code.find_first_of("io") != std::string::npos;
}

bool TWypowiedzenieEs::NamesPerson(int i) {
    if (!IsWordIndex(i)) return false;
    if (HasFeature(i, es::FFirstName) || TargetMarksPerson(i)) return true;
    // Polish declines women like things: their nouns are named here.
    return LemmaInList(i, ES_LIT("<madre><hija><hermana><abuela><tía><prima><sobrina><nieta><esposa><mujer><novia>"
                                 "<amiga><vecina><compañera><jefa><profesora><niña><chica><señora>"));
}

// Groups of type 17 and 18 are refused even when they hold a noun. In the others one noun or
// pronoun anywhere between first and last word suffices, not necessarily the head.
bool TWypowiedzenieEs::GroupHasNounOrPronoun(int i) {
    if (!InNominalGroup(i)) return false;
    const TCustomWypGrupa& g = GroupOf(i);
    if (g.Type == 17 || g.Type == 18) return false;
    for (int k = g.First; k <= g.Last; ++k) {
        const int code = Word(k).PosCode;
        if (es::CodeIn(code, 1, 19) || es::CodeIn(code, 201, 210)) return true;
    }
    return false;
}

// Word a must be in a group, since the stretch grows outward from that group's ends and always
// contains it. In "Si quiere, el usuario puede" asked at "puede", it starts at "el", after the
// comma.
void TWypowiedzenieEs::ClauseStretch(int a, int& from, int& to) {
    const auto boundary = [&](int k) {
        return WordInList(k, "<,><;><:>") || ClassIs(k, PosConjunction) || WordIs(k, "que", true, true) ||
               WordIs(k, ES_LIT("qué"), true, true);
    };
    from = GroupOf(a).First;
    while (IsWordIndex(from - 1) && !boundary(from - 1)) --from;
    to = GroupOf(a).Last;
    // Only the forward walk stops at a finite verb: what follows that verb is no longer taken for
    // this clause. Backward, an earlier verb is passed if no boundary comes between.
    while (IsWordIndex(to + 1) && !boundary(to + 1) &&
           !(InVerbalGroup(to + 1) && PosCodeIn(to + 1, es::FiniteVerbCodes())))
        ++to;
}

// Looks only at words before a, so a subject after the verb is not found; HasSubjectAround covers
// both sides.
bool TWypowiedzenieEs::SubjectBefore(int a) {
    int from, to;
    ClauseStretch(a, from, to);
    for (int k = from; k < a && k <= to; ++k)
        if (InNominalGroup(k) && GroupOf(k).IsSubjectLike()) return true;
    return false;
}

// The clause of a opens with nothing but where or when ("Aquí puede",
// "En la pestaña General puede", "Después de eso puede"): a main clause,
// not one that "si", "cuando" or "que" makes part of another.
bool TWypowiedzenieEs::OpensWithCircumstance(int a) {
    int from, to;
    ClauseStretch(a, from, to);
    // Nothing before the verb means no circumstance opens the clause.
    if (from >= a) return false;
    // The word before the stretch is the boundary that ended it. A conjunction outside this list,
    // or "que", makes the clause part of another.
    if (IsWordIndex(from - 1) && !WordInList(from - 1, "<,><;><:><y><e><pero>", true)) return false;
    for (int k = from; k < a; ++k) {
        if (WordIs(k, "no", true)) return false;
        // A place's name after its kind ("en la sección Fuentes", "en el
        // menú Archivo") is a label of the place, no subject.
        if (k > from && InPlainNominalGroup(k) && IsGroupFirst(k) && Word(k).CapitalInitial &&
            !Word(k).SentenceStart && InPrepositionalGroup(k - 1) && PosCodeIn(k - 1, es::NounCodes()) &&
            GroupOf(k).Last < a) {
            // Jumps to the label's last word and lets the loop step past it. The test that the
            // group ends before a keeps the jump from running over the verb.
            k = GroupOf(k).Last;
            continue;
        }
        // One word that is neither adverb, preposition nor part of a prepositional group, such as
        // a subject's noun, settles the answer as no.
        if (!ClassIs(k, PosPreposition) && !InPrepositionalGroup(k) && !ClassIs(k, PosAdverb)) return false;
    }
    return true;
}

bool TWypowiedzenieEs::HasSubjectAround(int a) {
    int from, to;
    ClauseStretch(a, from, to);
    for (int k = from; k <= to; ++k)
        if (InNominalGroup(k) && GroupOf(k).IsSubjectLike()) return true;
    return false;
}

// "las opciones que puede cambiar": the relative before a modal and a
// verb that takes an object, with no object after it, is that object, so
// the modal has no subject of its own.
bool TWypowiedzenieEs::RelativeIsObjectOf(int v) {
    // v is the infinitive, not the modal. In "las opciones que puede cambiar" v is 4 and "que" is
    // at v - 2 = 2, so exactly one word may stand between them.
    if (!PosCodeIs(v, 80) || !InVerbalGroup(v)) return false;
    const int rel = v - 2;
    if (!WordInList(rel, "<que><que2><que3><que4>", true) || !InGroup(rel) || !IsGroupSingle(rel)) return false;
    if (!InNominalGroup(rel - 1) || !PosCodeIn(GroupHeadIndex(rel - 1), es::NounCodes())) return false;
    if (Word(v).Readings.FindSubRecordCodeInList("<6><8><%6><%8>", false) < 0) return false;
    // Adverbs do not hide an object. A joined pronoun, a plain nominal group or another infinitive
    // after them means the relative need not be this verb's object.
    const int after = SkipAdverbs(GroupOf(v).Last + 1, TSearchDirection::Forward);
    return !HasFeature(after, es::FSplitOffWord) && !InPlainNominalGroup(after) && !PosCodeIs(after, 80);
}

// The clause of v follows an opening purpose with no verb of its own and no
// comma ("Para hacerlo puede:").
bool TWypowiedzenieEs::AfterOpeningPurpose(int v) {
    // In "Para hacerlo puede", split as "para", "hacer", "lo", "puede", v is 3 and the infinitive
    // is at 1. It has to lie before v, else v would be the purpose's own verb.
    if (!WordIs(0, "para", true) || v < 2) return false;
    const int infinitive = SkipClitics(1, TSearchDirection::Forward);
    if (!PosCodeIs(infinitive, 80) || infinitive >= v) return false;
    for (int k = 1; k < v; ++k)
        if (PosCodeIn(k, es::FiniteVerbCodes()) || WordInList(k, "<que><que1><que2><que3><que4><,><;><:>", true))
            return false;
    return true;
}

// The clause of v follows a gerund that opens the sentence, with no verb
// of its own between ("Pulsando en Opciones puede cambiar…").
bool TWypowiedzenieEs::AfterOpeningGerund(int v) {
    if (v < 2 || !PosCodeIs(0, 180) || !InVerbalGroup(0)) return false;
    // The scan stops short of v, whose own finite verb must not count. A comma is allowed here,
    // unlike after an opening purpose, but "si" and "cuando" are not, as they open a clause of
    // their own.
    for (int k = 1; k < v; ++k)
        if (PosCodeIn(k, es::FiniteVerbCodes()) || WordInList(k, "<que><que1><que2><que3><que4><si><cuando><;><:>", true))
            return false;
    return true;
}
