// The predicates of the Polish-source analysis: its named code sets, the
// tests the engine's shared rules ask of the utterance, and the small
// clause and group tests the rule steps share.
#include <string>

#include "analysis/untFeaturesPl.h"
#include "analysis/untTransWypTypyPl.h"
#include "dictionaries/untGenXNazwy.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untZestawSlownikow.h"
#include "engine/untTransWypSets.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untWordLists.h"

// ---------------------------------------------------------------------------
// Code sets

const TCodeSet& TWypowiedzeniePl::FiniteVerbCodes() {
    static const TCodeSet codes =
        pl::CodeRanges({{2, 7}, {11, 12}, {14, 18}, {20, 33}, {35, 36}, {38, 50}, {77, 78}, {88, 90}});
    return codes;
}

// Adds codes 1, 51 and 52 to the finite ones; 1 is the code IsInfinitive tests. The union is built
// from FiniteVerbCodes, so a change there carries over.
const TCodeSet& TWypowiedzeniePl::VerbFormCodes() {
    static const TCodeSet codes = FiniteVerbCodes() | pl::CodeRanges({{1, 1}, {51, 52}});
    return codes;
}

// The finite set without 50 and 90, written out in full, so a change to FiniteVerbCodes does not
// reach it. IsPredicateWord uses it when strict is set.
const TCodeSet& TWypowiedzeniePl::StrictPredicateCodes() {
    static const TCodeSet codes =
        pl::CodeRanges({{2, 7}, {11, 12}, {14, 18}, {20, 33}, {35, 36}, {38, 49}, {77, 78}, {88, 89}});
    return codes;
}

const TCodeSet& TWypowiedzeniePl::NounLikeCodes() {
    static const TCodeSet codes = pl::CodeRanges({{91, 99}, {181, 250}});
    return codes;
}

// ---------------------------------------------------------------------------
// The tests the shared rules ask

bool TWypowiedzeniePl::IsPredicateWord(int i, bool strict) {
    return PosCodeIn(i, strict ? StrictPredicateCodes() : FiniteVerbCodes());
}

bool TWypowiedzeniePl::IsInfinitive(int i) { return PosCodeIs(i, 1); }

bool TWypowiedzeniePl::IsTransitive(int i) {
    // ResolveReflexiveSie sets FReflexiveUse once it ties "się" to the verb, so a verb that was
    // transitive before that step can answer false after it.
    return HasFeature(i, pl::FTransitive) && !HasFeature(i, pl::FReflexiveUse);
}

bool TWypowiedzeniePl::IsIntransitive(int i) { return HasFeature(i, pl::FIntransitive); }

// Asks whether the readings offer a reflexive use, not whether "się" stands near.
// ResolveReflexiveSie looks for the same flag and labels, so the two must stay in step.
bool TWypowiedzeniePl::IsReflexive(int i) {
    if (!IsWordIndex(i)) return false;
    const TZnaczenia& readings = WordPl(i).Readings;
    static const std::string labels = Lit("<*R><*r><*‰><*ř>", LangPolish);
    return readings.FindFlaggedSubRecord() >= 0 || readings.FindSubRecordLabel(labels) >= 0;
}

namespace {

bool LettersMeet(std::string_view a, std::string_view b) { return a.find_first_of(b) != std::string_view::npos; }

} // namespace

bool TWypowiedzeniePl::MatchPatternElement(int i, std::string_view element) {
    if (IsWordInList(element, "<c1><c2><c3><c4><c5><c6><c7>", TCase::Exact, false))
        return InNominalGroup(i) && LettersMeet(GroupOf(i).Cases, CaseDigitsToLetters(element.substr(1)));
    if (!element.empty() && element.back() >= '1' && element.back() <= '6') {
        // Splits off the last digit: a listed preposition followed by 4 asks for that preposition
        // at i and for case 4 in the group of the next word. When the rest is no listed
        // preposition, the base class decides.
        const std::string_view preposition = element.substr(0, element.size() - 1);
        if (IsWordInList(preposition, PrepositionList(LangPolish), TCase::Exact, false))
            return WordIs(i, preposition) &&
                   LettersMeet(GroupOf(i + 1).Cases, CaseDigitsToLetters(element.substr(element.size() - 1)));
    }
    return TCustomWypowiedzenie::MatchPatternElement(i, element);
}

void TWypowiedzeniePl::ContextRange(int i, int kind, int& from, int& to) {
    switch (kind) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 16:
    case 17:
    case 18: ClauseBounds(i, from, to); return;
    default: TCustomWypowiedzenie::ContextRange(i, kind, from, to);
    }
}

int TWypowiedzeniePl::InfinitiveOf(int) { return -1; }

bool TWypowiedzeniePl::IsGroupVerb(int i) { return InVerbalGroup(i) && PosCodeIn(i, FiniteVerbCodes()); }

bool TWypowiedzeniePl::IsAdjectivePhrase(int i) {
    if (!IsWordIndex(i)) return false;
    int b = InGroup(i) ? GroupOf(i).First : i;
    while (IsWordIndex(b) && SameGroup(b, i) && PosCodeIs(b, 168)) ++b;
    if (!IsWordIndex(b)) return false;
    static const std::string relatives = Lit("<który><która><które><którego><któremu><którym><której><którą><którzy>"
                                             "<których><którymi><który0><który06><który1><który2><który3><który4>",
                                             LangPolish);
    if (!(PosCodeIn(b, AdjectiveCodes) || PosCodeIn(b, ParticipleCodes)) || LemmaInList(b, relatives)) return false;
    // The adjective must close its nominal group, or be followed by "się" or "sobie" that closes
    // one. With a noun behind it in the same group the answer is false.
    return (InNominalGroup(b) && IsGroupLast(b)) ||
           (InNominalGroup(b + 1) && IsGroupLast(b + 1) && WordInList(b + 1, Lit("<się><sobie>", LangPolish)));
}

// Finds a role group, not a verb: the first word in i's clause with one of the group types of
// IsRoleGroupWord, or -1. The flag is ignored; FindPredicate is the search for the verb.
int TWypowiedzeniePl::PredicateOf(int i, bool) { return FindRoleGroupInClause(i, true, true, true, true, true); }

// ---------------------------------------------------------------------------
// Clause and group tests

bool TWypowiedzeniePl::IsRoleGroupWord(int i, bool subjects, bool sd, bool sh, bool sg, bool svb) {
    if (!IsWordIndex(i)) return false;
    const int type = GroupOf(i).Type;
    return (subjects && (type == 6 || type == 9 || type == 10 || type == 31)) || (sd && (type == 15 || type == 34)) ||
           (sh && type == 35) || (sg && type == 36) || (svb && type == 32);
}

int TWypowiedzeniePl::FindRoleGroupInClause(int i, bool subjects, bool sd, bool sh, bool sg, bool svb) {
    int first = -1;
    int last = -1;
    ClauseBounds(i, first, last);
    for (int k = first; k >= 0 && k <= last; ++k)
        if (IsRoleGroupWord(k, subjects, sd, sh, sg, svb)) return k;
    return -1;
}

// Takes the first finite verb of the clause that is still put out. A verb whose OutputOn has been
// cleared counts only with copula mark 1, so silencing a verb can change the answer of a later
// call.
int TWypowiedzeniePl::FindPredicate(int i) {
    int first = -1;
    int last = -1;
    ClauseBounds(i, first, last);
    for (int k = first; k >= 0 && k <= last; ++k)
        if (PosCodeIn(k, FiniteVerbCodes()) && (WordPl(k).OutputOn || pl::CopulaMark(WordPl(k)) == 1)) return k;
    return -1;
}

bool TWypowiedzeniePl::GendersAgree(int a, int b) {
    // 255 agrees with whatever it meets, even a negative value, because it is tested first.
    if (a == 255 || b == 255) return true;
    // Genders up to 1 form one band, 2 and 3 the next, 4 and up the last: 2 agrees with 3 but not
    // with 1. Negative values would fall into the first band, so the return line rules them out.
    const auto band = [](int g) { return g <= 1 ? 0 : g <= 3 ? 1 : 2; };
    return a >= 0 && b >= 0 && band(a) == band(b);
}

int TWypowiedzeniePl::PersonOfPronoun(int i, bool nominativeOnly) {
    struct TRow {
        const char* Words;
        int Person;
        bool Nominative;
    };
    static const TRow rows[] = {
        {"<ja>", 1, true},
        {"<ty><Ty>", 2, true},
        {"<on><ona><ono>", 3, true},
        {"<my>", 4, true},
        {"<wy><Wy>", 5, true},
        {"<oni><one>", 6, true},
        {"<mnie><mną>", 1, false},
        {"<ciebie><tobą><tobie><Ciebie><Tobą><Tobie>", 2, false},
        {"<jego><jemu><go><nim><jej><ją><nią><niej>", 3, false},
        {"<nas><nam><nami>", 4, false},
        {"<was><wam><wami><Was><Wam><Wami>", 5, false},
        {"<ich><im><nimi><nich>", 6, false},
    };
    // Singular persons are 1 to 3 and plural ones 4 to 6; 0 means no listed pronoun. With
    // nominativeOnly "my" still gives 4, but "nas" gives 0.
    for (const TRow& row : rows)
        if ((row.Nominative || !nominativeOnly) && WordInList(i, Lit(row.Words, LangPolish))) return row.Person;
    return 0;
}

bool TWypowiedzeniePl::ReplaceReadingEntry(int i, const std::string& key) {
    if (!IsWordIndex(i)) return false;
    TWypSlowoPl& w = WordPl(i);
    if (w.Readings.Count() == 0) w.Readings.Add();
    bool replaced = false;
    // The loop header has no step because Delete moves the next reading into place r. With
    // readings main, user, main the first is rewritten, the user's is kept and the third is
    // deleted.
    for (int r = 0; r < w.Readings.Count();) {
        TZnaczenie& reading = w.Readings.Get(r);
        if (reading.IsFromUserDictionary()) {
            ++r;
            continue;
        }
        if (replaced) {
            w.Readings.Delete(r);
            continue;
        }
        // Set before the lookup, so the method answers true even when neither view knows the key;
        // the reading then keeps its old entry while w.Lemma still changes.
        replaced = true;
        if (Dictionaries != nullptr)
            for (TTransSlownikGlowny* view : {&Dictionaries->MainView, &Dictionaries->SecondMainView}) {
                TTransSlownik::TReadGuard guard(*view);
                int index = -1;
                if (view->Count() == 0 || !view->FindWord(key, index)) continue;
                reading.EntryIndex = index;
                reading.Entry.Assign(view->EntryAt(index));
                reading.Entry.DropMarkedMeanings();
                reading.Lemma = key;
                reading.DictionaryType = view->DictType;
                break;
            }
        ++r;
    }
    w.Lemma = key;
    return replaced;
}
