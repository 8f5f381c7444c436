// The predicates of the Polish-source analysis: its named code sets, the
// tests the engine's shared rules ask of the utterance, and the small
// clause and group tests the rule steps share.
#include <string>
#include <vector>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untGenXNazwy.h"
#include "dictionaries/untTransSlownikOdwolan.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untZestawSlownikow.h"
#include "engine/untTransWypLookUp.h"
#include "engine/untTransWypSets.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untWordLists.h"
#include "settings/untFindOptions.h"
#include "settings/untTransUstawienia.h"

// ---------------------------------------------------------------------------
// Code sets

const TCodeSet& TWypowiedzeniePl::FiniteVerbCodes() {
    // Built once, on the first call; later calls get the same set. A pair such as {1, 1} elsewhere
    // shows that both ends of a range belong to it. Code 1, the infinitive, is left out, as are
    // the gaps 8 to 10, 13, 19, 34 and 37, so a verb form with one of these codes does not count
    // as a predicate.
    static const TCodeSet codes =
        pl::CodeRanges({{2, 7}, {11, 12}, {14, 18}, {20, 33}, {35, 36}, {38, 50}, {77, 78}, {88, 90}});
    return codes;
}

// Widens the finite codes by the infinitive (1) and by 51 and 52. VerbGovernsCase and
// VerbTranslationEndsInPreposition test against this set because an infinitive governs its case as
// a finite verb does.
const TCodeSet& TWypowiedzeniePl::VerbFormCodes() {
    static const TCodeSet codes = FiniteVerbCodes() | pl::CodeRanges({{1, 1}, {51, 52}});
    return codes;
}

// The finite codes without 50 and 90. The ranges are written out a second time, so a code added to
// FiniteVerbCodes has to be added here too if strict callers should accept it.
const TCodeSet& TWypowiedzeniePl::StrictPredicateCodes() {
    static const TCodeSet codes =
        pl::CodeRanges({{2, 7}, {11, 12}, {14, 18}, {20, 33}, {35, 36}, {38, 49}, {77, 78}, {88, 89}});
    return codes;
}

// Takes in 91 to 99, the range the possessive step calls verbal nouns, besides 181 to 250. A group
// headed by a verbal noun therefore passes GroupHasNounLike.
const TCodeSet& TWypowiedzeniePl::NounLikeCodes() {
    static const TCodeSet codes = pl::CodeRanges({{91, 99}, {181, 250}});
    return codes;
}

// ---------------------------------------------------------------------------
// The tests the shared rules ask

bool TWypowiedzeniePl::IsPredicateWord(int i, bool strict) {
    // The two sets part at codes 50 and 90: a word coded 50 is a predicate when strict is false
    // and none when it is true.
    return PosCodeIn(i, strict ? StrictPredicateCodes() : FiniteVerbCodes());
}

bool TWypowiedzeniePl::IsInfinitive(int i) { return PosCodeIs(i, 1); }

// The transitive feature alone does not decide: reflexive use cancels it. SetTransitivityKind can
// set both the transitive and the intransitive feature on one verb, so a true result here does not
// exclude a true one from IsIntransitive.
bool TWypowiedzeniePl::IsTransitive(int i) {
    return HasFeature(i, pl::FTransitive) && !HasFeature(i, pl::FReflexiveUse);
}

bool TWypowiedzeniePl::IsIntransitive(int i) { return HasFeature(i, pl::FIntransitive); }

// Judged from the dictionary readings, not from the FReflexiveUse feature that IsTransitive
// consults. One flagged sub-record or one with a listed label is enough, and index 0 is a valid
// hit, hence the comparison with >= 0.
bool TWypowiedzeniePl::IsReflexive(int i) {
    if (!IsWordIndex(i)) return false;
    const TZnaczenia& readings = WordPl(i).Readings;
    static const std::string labels = Lit("<*R><*r><*‰><*ř>", LangPolish);
    return readings.FindFlaggedSubRecord() >= 0 || readings.FindSubRecordLabel(labels) >= 0;
}

namespace {

// One shared letter is enough, since a group may still hold several possible cases. An empty
// string on either side gives false.
bool LettersMeet(std::string_view a, std::string_view b) { return a.find_first_of(b) != std::string_view::npos; }

} // namespace

// Handles two kinds of element itself and leaves the rest to the base class. "c4" asks that word i
// stand in a nominal group whose cases include the one numbered 4; the digit is turned into case
// letters first, because groups store their cases as letters.
bool TWypowiedzeniePl::MatchPatternElement(int i, std::string_view element) {
    if (IsWordInList(element, "<c1><c2><c3><c4><c5><c6><c7>", TCase::Exact, false))
        return InNominalGroup(i) && LettersMeet(GroupOf(i).Cases, CaseDigitsToLetters(element.substr(1)));
    if (!element.empty() && element.back() >= '1' && element.back() <= '6') {
        // "na4" splits into the preposition "na" and the case "4": word i must be the preposition,
        // and the group of the next word must allow the case. If what precedes the digit is no
        // Polish preposition, the element goes on to the base class as it came.
        const std::string_view preposition = element.substr(0, element.size() - 1);
        if (IsWordInList(preposition, PrepositionList(LangPolish), TCase::Exact, false))
            // The preposition step has by now written the word as its
            // homonym ("na1"), which is still that preposition.
            return WordIs(i, preposition, false, true) &&
                   LettersMeet(GroupOf(i + 1).Cases, CaseDigitsToLetters(element.substr(element.size() - 1)));
    }
    return TCustomWypowiedzenie::MatchPatternElement(i, element);
}

// The kinds listed first span the whole clause of word i, kind 13 has a search of its own, and the
// others are left to the base class. Results come back through from and to.
void TWypowiedzeniePl::ContextRange(int i, int kind, int& from, int& to) {
    switch (kind) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 16:
    case 17:
    case 18: ClauseBounds(i, from, to); return;
    case 13: {
        // The infinitive after the verb's adverbs, "się" and pronouns:
        // "nauczyć się pływać", "pomogę ci znaleźć". A command holds its
        // pronoun as an enclitic ("ayúdame"), which a word after the verb
        // would part from it: there the pronoun ends the search.
        const int form = InVerbalGroup(i) ? GroupOf(i).VerbForm : 0;
        const bool command = pl::IsCommandForm(form);
        int k = i + 1;
        // With the verb at 0 and "ci" at 1, "pomogę ci znaleźć" moves k to 2. After a command k
        // stays at 1, on the pronoun. "się" has its own test, outside the command condition, so it
        // is passed in both cases.
        while (IsWordIndex(k) && (ClassIs(k, PosAdverb) || (!command && ClassIs(k, PosPronoun)) ||
                                  WordInList(k, "<się>", false, true)))
            ++k;
        // The range starts right after the verb and so includes the words skipped: 1 to 2 for
        // "pomogę ci znaleźć". When the walk runs off the end, from and to keep the values the
        // caller put there.
        if (IsWordIndex(k)) from = i + 1, to = k;
        return;
    }
    default: TCustomWypowiedzenie::ContextRange(i, kind, from, to);
    }
}

// An infinitive stands for itself: a collocation's "inf$" element is met by
// an infinitive right after its verb ("zacząć padać": empezar a llover).
int TWypowiedzeniePl::InfinitiveOf(int i) { return IsInfinitive(i) ? i : -1; }

// Both tests are needed: a verbal group can also hold words that are not finite verbs, and these
// must not pass for its verb.
bool TWypowiedzeniePl::IsGroupVerb(int i) { return InVerbalGroup(i) && PosCodeIn(i, FiniteVerbCodes()); }

// Looks at the group from its start, whichever of its words i is. Leading words of code 168 are
// stepped over, and the word reached must be an adjective or participle that closes the group. An
// adjective with its noun after it fails, because it is not the last word.
bool TWypowiedzeniePl::IsAdjectivePhrase(int i) {
    if (!IsWordIndex(i)) return false;
    int b = InGroup(i) ? GroupOf(i).First : i;
    while (IsWordIndex(b) && SameGroup(b, i) && PosCodeIs(b, 168)) ++b;
    if (!IsWordIndex(b)) return false;
    static const std::string relatives = Lit("<który><która><które><którego><któremu><którym><której><którą><którzy>"
                                             "<których><którymi><który0><który06><który1><który2><który3><który4>",
                                             LangPolish);
    // A form of "który" is turned away by its lemma even if its code is that of an adjective,
    // since it opens a relative clause instead of describing something.
    if (!(PosCodeIn(b, AdjectiveCodes) || PosCodeIn(b, ParticipleCodes)) || LemmaInList(b, relatives)) return false;
    // The second alternative lets a participle keep its "się" or "sobie": that word then closes
    // the nominal group in its place.
    return (InNominalGroup(b) && IsGroupLast(b)) ||
           (InNominalGroup(b + 1) && IsGroupLast(b + 1) && WordInList(b + 1, Lit("<się><sobie>", LangPolish)));
}

// The second argument is ignored. The result is the first word in the clause that stands in a role
// group of one of the kinds IsRoleGroupWord knows, or -1.
int TWypowiedzeniePl::PredicateOf(int i, bool) { return FindRoleGroupInClause(i, true, true, true, true, true); }

// ---------------------------------------------------------------------------
// Clause and group tests

bool TWypowiedzeniePl::IsRoleGroupWord(int i, bool subjects, bool sd, bool sh, bool sg, bool svb) {
    // The answer depends on the type of the group, so every word of a role group passes, not just
    // its verb. Each flag admits its own types: with subjects alone, type 9 passes and type 15
    // does not.
    if (!IsWordIndex(i)) return false;
    const int type = GroupOf(i).Type;
    return (subjects && (type == 6 || type == 9 || type == 10 || type == 31)) || (sd && (type == 15 || type == 34)) ||
           (sh && type == 35) || (sg && type == 36) || (svb && type == 32);
}

// Word i merely selects the clause; the search runs from the clause's first word, so the hit may
// lie before or after i. The result is a word index. If ClauseBounds leaves first at -1, the loop
// does not run and the result is -1.
int TWypowiedzeniePl::FindRoleGroupInClause(int i, bool subjects, bool sd, bool sh, bool sg, bool svb) {
    int first = -1;
    int last = -1;
    ClauseBounds(i, first, last);
    for (int k = first; k >= 0 && k <= last; ++k)
        if (IsRoleGroupWord(k, subjects, sd, sh, sg, svb)) return k;
    return -1;
}

// Unlike PredicateOf, this goes by the word's code and not by its group type. A finite verb whose
// output is switched off is passed over, unless its copula mark is 1.
int TWypowiedzeniePl::FindPredicate(int i) {
    int first = -1;
    int last = -1;
    ClauseBounds(i, first, last);
    for (int k = first; k >= 0 && k <= last; ++k)
        if (PosCodeIn(k, FiniteVerbCodes()) && (WordPl(k).OutputOn || pl::CopulaMark(WordPl(k)) == 1)) return k;
    return -1;
}

// Genders are compared in bands: 0 and 1, 2 and 3, then 4 and above. So 2 agrees with 3, but 1
// does not agree with 2. The value 255 means unknown and agrees with everything, even a negative
// value; otherwise a negative gender agrees with nothing.
bool TWypowiedzeniePl::GendersAgree(int a, int b) {
    if (a == 255 || b == 255) return true;
    const auto band = [](int g) { return g <= 1 ? 0 : g <= 3 ? 1 : 2; };
    return a >= 0 && b >= 0 && band(a) == band(b);
}

// Persons are numbered through both numbers: 1 to 3 singular, 4 to 6 plural, and 0 for a word that
// is none of these pronouns. With nominativeOnly the oblique rows are passed over, so "mnie" gives
// 0 instead of 1.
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
    for (const TRow& row : rows)
        if ((row.Nominative || !nominativeOnly) && WordInList(i, Lit(row.Words, LangPolish))) return row.Person;
    return 0;
}

// Leaves the word with its user dictionary readings and one other, which takes the entry of key.
// The result tells whether there was such a reading to take it, not whether a dictionary holds
// key: if none does, the reading keeps its old entry, while the word's lemma becomes key all the
// same.
bool TWypowiedzeniePl::ReplaceReadingEntry(int i, const std::string& key) {
    if (!IsWordIndex(i)) return false;
    TWypSlowoPl& w = WordPl(i);
    // A word without readings gets an empty one, so that the loop has something to fill.
    if (w.Readings.Count() == 0) w.Readings.Add();
    bool replaced = false;
    // The index is not advanced in the loop header because Delete moves the next reading into
    // place r. With one user reading followed by three others, the user reading stays at 0, the
    // second is rewritten at 1, and the last two are both deleted at 2.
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
        replaced = true;
        if (Dictionaries != nullptr)
            for (TTransSlownikGlowny* view : {&Dictionaries->MainView, &Dictionaries->SecondMainView}) {
                // The guard covers the look-up and the use of the entry it found, since index
                // means something only while the view stays unchanged. The main view is tried
                // first, and a hit there ends the search.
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

// ---------------------------------------------------------------------------
// Walks over words

namespace {

int StepOf(bool backward) { return backward ? -1 : 1; }

} // namespace

// The walk starts at i itself, so callers pass the neighbour of the word they stand on. With "nie"
// at 3 and an adverb at 4, a forward walk from 3 returns 5. If the utterance ends first, the
// result is an index outside it, -1 or the word count.
int TWypowiedzeniePl::SkipNegationAndAdverbs(int i, bool backward) {
    while (IsWordIndex(i) && (WordInList(i, "<nie><nie1><nie2>") || ClassIs(i, PosAdverb))) i += StepOf(backward);
    return i;
}

// As SkipNegationAndAdverbs, but "się" is passed too. The possessive step uses it to see whether a
// verb follows a pronoun with "się" or "nie" in between.
int TWypowiedzeniePl::SkipNegationAdverbsAndSie(int i, bool backward) {
    static const std::string words = Lit("<nie><nie1><nie2><się>", LangPolish);
    while (IsWordIndex(i) && (WordInList(i, words) || ClassIs(i, PosAdverb))) i += StepOf(backward);
    return i;
}

// The step is still one word: a prepositional group is passed because each of its words meets the
// test. The group membership is checked before the group is asked for its kind.
int TWypowiedzeniePl::SkipNegationAdverbsAndPrepGroups(int i, bool backward) {
    while (IsWordIndex(i) && (WordInList(i, "<nie><nie1><nie2>") || ClassIs(i, PosAdverb) ||
                              (InNominalGroup(i) && GroupOf(i).IsPrepositional())))
        i += StepOf(backward);
    return i;
}

int TWypowiedzeniePl::SkipCommas(int i, bool backward) {
    while (IsWordIndex(i) && WordIs(i, ",")) i += StepOf(backward);
    return i;
}

// Stays at i if that word is already in a nominal group. From outside a group, a forward walk
// stops on the first word of the next one, a backward walk on the last word of the previous one.
int TWypowiedzeniePl::SkipToNominalGroup(int i, bool backward) {
    while (IsWordIndex(i) && !InNominalGroup(i)) i += StepOf(backward);
    return i;
}

int TWypowiedzeniePl::PlainNominalGroupStart(int i, bool backward) {
    while (IsWordIndex(i) && !(InNominalGroup(i) && !GroupOf(i).IsPrepositional())) i += StepOf(backward);
    // A backward walk meets a group at its end, so the index is moved to the group's first word:
    // for a group on words 3 to 5, met at 5, the result is 3. An index outside the utterance is
    // returned unchanged, as it has no group to ask.
    return IsWordIndex(i) ? GroupOf(i).First : i;
}

// The order of the two sides decides, not the distance. With i at 8 and hits at 2 and 9, the
// result is 2 unless forwardFirst is set. Word i itself is not a candidate.
int TWypowiedzeniePl::NearestCodeInSet(int i, const TCodeSet& codes, bool forwardFirst, bool inClause) {
    int first = 0;
    int last = words_.WordCount() - 1;
    if (inClause) ClauseBounds(i, first, last);
    // One hit per side is enough: if the nearest one lies outside the clause, those further off do
    // too. The index test also rejects the -1 of a search without a hit.
    const auto inRange = [&](int k) { return IsWordIndex(k) && k >= first && k <= last && PosCodeIn(k, codes); };
    const int back = FindPosCode(i - 1, codes, TSearchDirection::Backward, false);
    const int forward = FindPosCode(i + 1, codes, TSearchDirection::Forward, false);
    const int order[2] = {forwardFirst ? forward : back, forwardFirst ? back : forward};
    for (int k : order)
        if (inRange(k)) return k;
    return -1;
}

// ---------------------------------------------------------------------------
// Clause and group tests

bool TWypowiedzeniePl::ClauseHasRoleGroup(int i, bool subjects, bool sd, bool sh, bool sg, bool svb) {
    return FindRoleGroupInClause(i, subjects, sd, sh, sg, svb) != -1;
}

// Calls test from left to right over the clause of i, word i included, and stops at the first
// true. The clause questions below share this walk.
bool TWypowiedzeniePl::AnyInClause(int i, const std::function<bool(int)>& test) {
    int first = -1;
    int last = -1;
    ClauseBounds(i, first, last);
    for (int k = first; k >= 0 && k <= last; ++k)
        if (test(k)) return true;
    return false;
}

bool TWypowiedzeniePl::ClauseHasRelativeRole(int i) {
    static const std::string lemmas =
        Lit("<który><który0><który06><który1><który14><który2><który3><który4><który5>", LangPolish);
    // Both conditions must hold for the same word. A relative in one group and a role group
    // elsewhere in the clause do not add up to a relative role.
    return AnyInClause(i, [&](int k) {
        return LemmaInList(k, lemmas) && (IsRoleGroupWord(k, true, true, true, true, true) || GroupTypeIs(k, 11));
    });
}

bool TWypowiedzeniePl::ClauseHasObjectGroup(int i) {
    return AnyInClause(i, [&](int k) { return GroupTypeIs(k, 11); });
}

bool TWypowiedzeniePl::IsAppositionGroup(int i) { return GroupTypeIs(i, 19); }

bool TWypowiedzeniePl::ClauseHasApposition(int i) {
    return AnyInClause(i, [&](int k) { return IsAppositionGroup(k); });
}

// Goes by the codes, so verbal nouns count, whereas LastNounOfGroup asks for the noun class. A
// group of type 27 is refused whatever words it holds.
bool TWypowiedzeniePl::GroupHasNounLike(int i) {
    if (!InNominalGroup(i) || GroupTypeIs(i, 27)) return false;
    const TCustomWypGrupa& g = GroupOf(i);
    for (int k = g.First; k <= g.Last; ++k)
        if (PosCodeIn(k, NounLikeCodes())) return true;
    return false;
}

// Searches from the end, so in a group with two nouns the later one is returned; -1 means no
// nominal group or no noun in it.
int TWypowiedzeniePl::LastNounOfGroup(int i) {
    if (!InNominalGroup(i)) return -1;
    const TCustomWypGrupa& g = GroupOf(i);
    for (int k = g.Last; k >= g.First; --k)
        if (ClassIs(k, PosNoun)) return k;
    return -1;
}

bool TWypowiedzeniePl::OpensClause(int k) {
    // The test for 0 comes first because the later ones read word k - 1. Callers must pass a valid
    // index, as k is not checked here.
    return k == 0 || WordPl(k).SentenceStart || WordIs(k - 1, ",") || ClassIs(k - 1, PosConjunction);
}

bool TWypowiedzeniePl::IsNextToFiniteVerb(int i) {
    // The two sides are not alike: backwards adverbs alone are passed, forwards negation as well.
    // The forward side is tried when the backward walk does not end on a finite verb.
    int b = SkipClassMask(i - 1, 1u << PosAdverb, TSearchDirection::Backward);
    if (!PosCodeIn(b, FiniteVerbCodes())) b = SkipNegationAndAdverbs(i + 1, false);
    return PosCodeIn(b, FiniteVerbCodes());
}

bool TWypowiedzeniePl::HasCodeNineVerbReading(int i) {
    if (!IsWordIndex(i)) return false;
    // The code is compared as text by its beginning, so "9", "91" and "%91" all pass, while "19"
    // does not.
    const std::string code = WordPl(i).Readings.SubRecordCodeForClass(PosVerb);
    return code.starts_with("9") || code.starts_with("%9");
}

void TWypowiedzeniePl::SetWordText(int i, std::string_view text) {
    if (IsWordIndex(i)) WordPl(i).SetText(text);
}

bool TWypowiedzeniePl::WordOrderOptionOn() const {
    switch (TargetLang) {
    case LangEnglish: return Settings().PlZmieniajSzykPlEn;
    case LangGerman: return Settings().PlZmieniajSzykPlDe;
    case LangFrench: return Settings().PlZmieniajSzykPlFr;
    case LangItalian: return Settings().PlZmieniajSzykPlIt;
    default: return false;
    }
}

// The third person keys carry their gender in themselves. For "ja0", "ty0", "my0" and "wy0" it is
// read from the code of word i: "ja0" with code 12 gives 3, with code 11 gives 0. Other codes, an
// index outside the utterance and unlisted keys give 255, which GendersAgree takes as agreeing
// with everything.
int TWypowiedzeniePl::GenderOfSubjectKey(std::string_view key, int i) {
    const auto in = [&](const char* list) { return IsWordInList(key, list, TCase::Exact, false); };
    const int code = IsWordIndex(i) ? WordPl(i).PosCode : -1;
    const auto byCode = [&](int masculine1, int masculine2, int feminine1, int feminine2) {
        if (code == masculine1 || code == masculine2) return 0;
        if (code == feminine1 || code == feminine2) return 3;
        return 255;
    };
    if (in("<on0><on30><oni0>")) return 0;
    if (in("<on2><on31>")) return 1;
    if (in("<ona0><ona30><one><ona2><ona31>")) return 3;
    if (in("<ono0><ono3><ono32>")) return 4;
    if (key == "ja0") return byCode(11, 32, 12, 33);
    if (key == "ty0") return byCode(14, 35, 15, 36);
    if (key == "my0") return byCode(20, 41, 21, 42);
    if (key == "wy0") return byCode(22, 43, 23, 44);
    return 255;
}

int TWypowiedzeniePl::NumberOfSubjectKey(std::string_view key) {
    // A key that is not listed, an empty one included, counts as singular.
    return IsWordInList(key, "<my0><wy0><oni0>", TCase::Exact, false) ? 2 : 1;
}

// Answers for cases 2, 3 and 5. For case 4 the result is false even with a transitive verb; that
// question belongs to IsTransitive.
bool TWypowiedzeniePl::VerbGovernsCase(int i, int caseNo) {
    if (!PosCodeIn(i, VerbFormCodes()) && !PosCodeIn(i, ParticipleCodesLow)) return false;
    switch (caseNo) {
    case 2: return LemmaInCategory(i, "zzzverbacasus2$");
    case 3: return LemmaInCategory(i, "zzzverbacasus3$");
    case 5: return LemmaInCategory(i, "zzzverbacasus5$");
    default: return false;
    }
}

bool TWypowiedzeniePl::IsNegation(int k) {
    if (!IsWordIndex(k)) return false;
    if (WordInList(k, "<nie><nie1><nie2>")) return true;
    const std::string& text = WordPl(k).Text;
    // An entry of several words ending in "nie", such as "wcale nie", negates when a verb follows.
    // The length test asks for something before the four characters of " nie".
    return text.size() > 4 && text.ends_with(" nie") && ClassIs(k + 1, PosVerb);
}

bool TWypowiedzeniePl::FollowsNegatedExistential(int i) {
    // By the later steps "nie" has become its homonym ("nie1").
    return i >= 2 && IsNegation(i - 2) &&
           WordInList(i - 1, Lit("<ma><było><byłoby>", LangPolish));
}

// Narrows the gender and case slots of both words to the cases still open for their groups before
// comparing. Two words whose forms could agree do not overlap if the cases they share have already
// been ruled out.
bool TWypowiedzeniePl::CaseSlotsOverlap(int i, int j) {
    if (!IsWordIndex(i) || !IsWordIndex(j)) return false;
    const TGenderSet a = WordPl(i).GenderCase.SlotsWithCases(GroupOf(i).Cases);
    const TGenderSet b = WordPl(j).GenderCase.SlotsWithCases(GroupOf(j).Cases);
    return CodeSetsMeet(a, b);
}

bool TWypowiedzeniePl::IsKnownWord(std::string_view text, bool sentenceStart) {
    if (Dictionaries == nullptr) return false;
    TPodZestawSlownikow& d = *Dictionaries;
    TZnajdzOpcje options;
    const auto found = [&](TTransSlownik& view) {
        // The options are set up anew for each view, so nothing one search leaves in them can
        // affect the next. The views are tried in the order user, forms, main, and the first hit
        // ends the search.
        InitFindOptionsAt(text, sentenceStart, options);
        TTransSlownik::TReadGuard guard(view);
        return view.Count() > 0 && view.Find(options);
    };
    return found(d.UserView) || found(d.FormsView) || found(d.MainView);
}

bool TWypowiedzeniePl::VerbTranslationEndsInPreposition(int i) {
    if (!PosCodeIn(i, VerbFormCodes()) && !PosCodeIn(i, pl::CodeRanges({{91, 99}}))) return false;
    const std::string translation = WordPl(i).BaseTranslation();
    const std::size_t blank = translation.rfind(' ');
    // A translation of one word cannot end in a separate preposition. For "look at" the last blank
    // is at 4 and the word tested is "at".
    if (blank == std::string::npos) return false;
    const std::string last = translation.substr(blank + 1);
    if (TargetLang == LangEnglish) return IsWordInList(last, "<in><into><to><of><on><by><at>", TCase::Exact, false);
    if (TargetLang != LangFrench) return false;
    // French target texts are held in the internal form.
    static const std::string french = ToInternalForm(
        Lit("<à><après><au><aux><avant><avec><chez><contre><d'><dans><de><devant><du><en><entre><envers><jusqu'à>"
            "<malgré><outre><par><parmi><pendant><pour><sans><selon><sous><sur><vers><via><attendu><concernant>"
            "<d'après><deçà><delà><depuis><derrière><dessous><dessus><devers><durant><encontre><excepté><hormis>"
            "<hors><jouxte><lès><lez><moins><moyennant><nonobstant><ôté><par-devant><quant><suivant><sus>"
            "<touchant><vu>",
            LangFrench),
        LangFrench);
    return IsWordInList(last, french, TCase::Exact, false);
}

// The answer has two parts: genders receives the wanted genders found, and the references left in
// the forms view are those whose base form has one. Callers who read the references must do so
// before another search replaces them. Word i must exist, as its sentence position is read
// unchecked.
bool TWypowiedzeniePl::NounFormsOfGenders(int i, std::string_view form, TGenderSet& genders,
                                          const TGenderSet& wanted, const TCodeSet& codeFilter) {
    if (wanted.Empty() || Dictionaries == nullptr) return false;
    genders = TGenderSet();
    TPodZestawSlownikow& d = *Dictionaries;
    TZnajdzOpcje options;
    FindOptionsFromSettings(Settings().FindOptionSettings(), SourceLang, form, WordPl(i).SentenceStart != 0, options);
    std::vector<std::string> bases;
    {
        // The block ends the guard on the forms view before the main view is locked. The base
        // forms are gathered as strings first, so the loop below does not need the forms view.
        // Entry r of bases stands for reference r, which the deletion relies on.
        TTransSlownik::TReadGuard guard(d.FormsView);
        if (d.FormsView.Count() == 0 ||
            !d.FormsView.FindFormsFiltered(options, codeFilter, false, 0, 0, "", 0, 0, TCharSet()))
            return false;
        for (int r = 0; r < d.FormsView.References.Count(); ++r)
            bases.push_back(BaseFormHeadword(d.FormsView.References.Get(r)->BaseForm));
    }
    // A reference stays when its base form is a main-dictionary noun of a
    // wanted gender (the first noun sub-record decides).
    std::vector<bool> keep(bases.size(), false);
    for (std::size_t r = 0; r < bases.size(); ++r) {
        TTransSlownik::TReadGuard guard(d.MainView);
        int index = -1;
        if (d.MainView.Count() == 0 || !d.MainView.FindWord(bases[r], index)) continue;
        const TTransSlownikPodrekordy& subs = d.MainView.EntryAt(index).SubRecords;
        for (int s = 0; s < subs.Count(); ++s) {
            if (GrammarCodeToPos(subs.Get(s)->Code, SourceLang, false) != PosNoun) continue;
            const std::uint8_t gender = GrammarCodeGender(subs.Get(s)->Code, SourceLang);
            if (wanted.Has(gender)) {
                genders.Add(gender);
                keep[r] = true;
            }
            break;
        }
    }
    TTransSlownik::TReadGuard guard(d.FormsView);
    // Deleting from the end keeps the lower indices in step with keep. If only the middle one of
    // three is kept, 2 goes first, then 0, and the right one remains.
    for (int r = static_cast<int>(bases.size()) - 1; r >= 0; --r)
        if (!keep[static_cast<std::size_t>(r)]) d.FormsView.References.Delete(r);
    return d.FormsView.References.Count() > 0;
}

// Acts on groups with feature 6 and maps their source verb form to a target form. A form of 0
// means no rule applied, and the group then keeps the target form it had. Note that the local flag
// romance also covers English.
void TWypowiedzeniePl::SetSubordinateTargetVerbForm(int i, bool subjunctive) {
    if (SourceLang != LangPolish || TargetLang == LangGerman || !IsWordIndex(i)) return;
    TCustomWypGrupa& g = GroupOf(i);
    if (!g.HasFeature(6)) return;
    const bool romance = TargetLang == LangEnglish || TargetLang == LangFrench || TargetLang == LangItalian ||
                         TargetLang == LangSpanish;
    int form = 0;
    if (g.VerbForm == 1 || g.VerbForm == 3) {
        if (TargetLang == LangSpanish)
            form = g.HasFeature(7) ? 10 : 6;
        else if (romance)
            form = 6;
    } else if (g.VerbForm == 2 || g.VerbForm == 22) {
        // Steps back over "nie" and adverbs to reach the conjunction: in "żeby nie padało" the
        // walk from "nie" at 1 ends on "żeby" at 0, which leads to form 6 for the four listed
        // targets. This is tested before the forms peculiar to French, Italian and Spanish, so it
        // overrides them.
        const int before = SkipNegationAndAdverbs(i - 1, true);
        if (subjunctive || WordInList(before, Lit("<aby><by1><żeby>", LangPolish)))
            form = romance ? 6 : 0;
        else if (TargetLang == LangFrench)
            form = 16;
        else if (TargetLang == LangItalian || TargetLang == LangSpanish)
            form = 7;
    }
    if (form > 0) g.TargetVerbForm = form;
}

// Works out the kind from the marks in the readings, with or without reset. Without it the
// features are added to those already there: a verb found intransitive would keep an earlier
// transitive feature, and IsTransitive would still accept it.
void TWypowiedzeniePl::SetTransitivityKind(int i, bool reset) {
    if (reset && IsWordIndex(i)) {
        WordPl(i).ClearFeature(pl::FTransitive);
        WordPl(i).ClearFeature(pl::FIntransitive);
        WordPl(i).TransitivityKind = 0;
    }
    if (!IsWordIndex(i)) return;
    TWypSlowoPl& w = WordPl(i);
    const auto marked = [&](std::string_view mark) {
        for (int r = 0; r < w.Readings.Count(); ++r)
            if (w.Readings.Get(r).Entry.AspectText.find(mark) != std::string::npos) return true;
        return false;
    };
    // The longer marks must be tested first, because "VT" and "TV" both contain "V" and would
    // otherwise fall to the intransitive branch. A mark in one reading is enough. If both occur,
    // "VT" wins and the kind is 5; "TV" alone gives 4.
    if (marked("VT") || marked("TV")) {
        w.SetFeature(pl::FTransitive);
        w.SetFeature(pl::FIntransitive);
        w.TransitivityKind = marked("VT") ? 5 : 4;
    } else if (marked("V")) {
        w.SetFeature(pl::FIntransitive);
        w.TransitivityKind = 2;
    } else {
        // Without a mark the verb counts as transitive. This also covers a word that has no
        // readings at all.
        w.SetFeature(pl::FTransitive);
        w.TransitivityKind = 1;
    }
}
