// Nominal groups of the Polish-source analysis (runs of modifiers, nouns and
// pronouns that agree in gender and case, with their head, cases, number and
// gender) and verbal groups, a future form of "być" joined with its verb.
#include <string>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "engine/untTransWypSets.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"

namespace {

// Words that may stand between two modifiers without ending the group. The comma is among them,
// which is why BuildNominalGroups refuses to start a group on one.
const std::string& Coordinators() {
    static const std::string list = "<i><oraz><lub><albo><,>";
    return list;
}

// Words that can govern the genitive of the group after them. The list is joined once, on the
// first call, and the same string is returned from then on.
const std::string& QuantityWords() {
    static const std::string list =
        pl::PolishQuantityWords() + Lit("<więcej><mniej><mnogo><skol'ko><neskol'ko><stol'ko><nemnogo>", LangPolish);
    return list;
}

// A noun, pronoun or verbal-noun reading: the readings a group's cases come from.
bool IsNounOrPronounReading(const TZnaczenie& r) {
    return r.WordClass == PosNoun || r.WordClass == PosPronoun || pl::CodeIn(r.PosCode, 91, 99);
}

} // namespace

// A pronoun that forms a group alone: BuildNominalGroup neither extends past it nor takes it in as
// a modifier. Russian words qualify by list or by part-of-speech code, while words of other source
// languages qualify by the Polish list only.
bool TWypowiedzeniePl::IsGroupPronoun(int i) {
    if (SourceLang == LangRussian) {
        return WordInList(i, pl::RussianGroupPronouns()) || PosCodeIn(i, pl::RussianPronounCodes());
    }
    return WordInList(i, pl::PolishGroupPronouns());
}

// Unites the gender and case records of the noun and pronoun readings, so an adjective reading of
// the same word adds nothing. A word without readings answers with its own stored record and
// cases, and a bad index gives an empty record and empty letters.
TRodzajCasus TWypowiedzeniePl::NounCases(int i, std::string& letters) {
    TRodzajCasus record;
    letters.clear();
    if (!IsWordIndex(i)) return record;
    TWypSlowoPl& w = WordPl(i);
    if (w.Readings.Count() == 0) {
        letters = w.Cases;
        return w.GenderCase;
    }
    for (int r = 0; r < w.Readings.Count(); ++r) {
        const TZnaczenie& reading = w.Readings.Get(r);
        if (IsNounOrPronounReading(reading)) record.UnionWith(reading.GenderCase);
    }
    // After a numeral the percent word may stand in any plural case, whatever its readings say.
    // NounCommonCases has to repeat this allowance.
    if (PercentAfterNumeral(i)) record.UnionSlot(255, "ABCDEF");
    for (int slot = 0; slot < 6; ++slot) letters = MergeChars(letters, record.GetCases(static_cast<std::uint8_t>(slot)), false);
    return record;
}

// Collects the cases in which some noun reading still fits the narrowed record, and sets reading
// to the first reading that fits, or to -1 when none does. If one reading shares "1" and another
// "4", both letters are returned.
std::string TWypowiedzeniePl::NounCommonCases(int i, const TRodzajCasus& record, int& reading) {
    std::string letters;
    reading = -1;
    if (!IsWordIndex(i)) return letters;
    TWypSlowoPl& w = WordPl(i);
    const bool percent = PercentAfterNumeral(i);
    for (int r = 0; r < w.Readings.Count(); ++r) {
        const TZnaczenie& rd = w.Readings.Get(r);
        if (!IsNounOrPronounReading(rd)) continue;
        std::string common = rd.GenderCase.CommonCasesWith(record);
        // NounCases added these plural letters without a reading behind them, so comparing
        // readings alone would lose them here.
        if (percent) common = MergeChars(common, CommonChars("ABCDEF", record.GetCases(255)), false);
        if (common.empty()) continue;
        letters = MergeChars(letters, common, false);
        if (reading < 0) reading = r;
    }
    return letters;
}

// Not symmetric: word i is judged by its noun and pronoun readings only, word j by its whole
// record.
bool TWypowiedzeniePl::NounAgreesWith(int i, int j) {
    std::string letters;
    TRodzajCasus record = NounCases(i, letters);
    return IsWordIndex(j) && !record.IntersectWith(WordPl(j).GenderCase).empty();
}

bool TWypowiedzeniePl::PercentAfterNumeral(int i) {
    if (!WordInList(i, "<procent><proc.>")) return false;
    return ClassIs(i - 1, PosNumeral) || LemmaInList(i - 1, pl::ThousandsWords());
}

void TWypowiedzeniePl::BuildNominalGroups() {
    const TCodeSet starts = AdjectiveCodes | ParticipleCodes | NumeralCodes | NounLikeCodes() | TCodeSet{160};
    for (int k = 0; IsWordIndex(k);) {
        // The nominal test comes first, so a word whose code fits both sets opens a nominal group.
        // Each builder returns the last index it consumed, and the scan resumes after it.
        if (!InGroup(k) && PosCodeIn(k, starts) && !WordInList(k, "<-><--><,>"))
            k = BuildNominalGroup(k) + 1;
        else if (!InGroup(k) && PosCodeIn(k, VerbFormCodes()))
            k = BuildVerbalGroup(k) + 1;
        else
            ++k;
    }
}

// Builds the group that starts at s in two stages: a scan to the right that finds the head and
// extends the span while agreement holds, then a completion that settles cases, number and outer
// words. Returns the last index of the group, which may be s itself.
int TWypowiedzeniePl::BuildNominalGroup(int s) {
    if (!IsWordIndex(s)) return s;
    const bool polish = SourceLang == LangPolish;
    const TCodeSet modifiers = AdjectiveCodes | ParticipleCodes | TCodeSet{160};
    const TCodeSet adjectival = AdjectiveCodes | ParticipleCodes;
    static const std::string relative = Lit("<który>", LangPolish);
    static const std::string onlyOrJust = Lit("<tylko><właśnie>", LangPolish);
    static const std::string nextOrThis = Lit("<następny><kolejny><dalszy><ten>", LangPolish);
    TCustomWypGrupa& g = words_.GetGroup(words_.AddGroup(s, 0));
    int b = s;
    // Stops one part short of the end of the compound, so that the loop below examines the last
    // part as an ordinary word. With parts at 3, 4 and 5, b ends at 4 and the scan starts at 5.
    if (HasFeature(s, pl::FCompoundFirst)) {
        while (IsWordIndex(b + 1) && HasFeature(b + 1, pl::FCompoundPart) && !HasFeature(b + 1, pl::FCompoundLast) &&
               !InGroup(b + 1))
            ++b;
        g.SetLast(b);
    }
    // Whether word k counts in the agreement of the group.
    const auto counts = [&](int k) {
        // Coordinators, adverbs, a reflexive after a noun and all compound parts but the last are
        // passed over, because intersecting with their records could wrongly empty the result.
        return !WordInList(k, Coordinators()) && !ClassIs(k, PosAdverb) && !HasFeature(k, pl::FSieAfterNoun) &&
               !(HasFeature(k, pl::FCompoundPart) && !HasFeature(k, pl::FCompoundLast));
    };
    // A record narrowed by the words from..to that count, but skip.
    const auto narrowed = [&](TRodzajCasus record, int from, int to, int skip) {
        // The record is passed by value, so a failed trial leaves the caller's copy intact. A skip
        // of -1 excludes no word.
        for (int k = from; k >= to; --k)
            if (k != skip && counts(k)) record.IntersectWith(WordPl(k).GenderCase);
        return record;
    };

    // Stays -1 until a noun is met; a group may end without one.
    int head = PosCodeIn(b, NounLikeCodes() | TCodeSet{160}) ? b : -1;
    bool open = !(PosCodeIs(b, 0) || IsGroupPronoun(b) || (polish && ClassIs(b, PosPronoun)));
    bool afterWszystko = false;
    int i = HasFeature(b + 1, pl::FSieAfterNoun) ? b + 2 : b + 1;
    while (open && IsWordIndex(i)) {
        // Moves to the last part of an inner compound, the only part that counts in agreement.
        if (HasFeature(i, pl::FCompoundFirst))
            while (IsWordIndex(i + 1) && HasFeature(i + 1, pl::FCompoundPart) && !HasFeature(i, pl::FCompoundLast)) ++i;
        if (afterWszystko || InGroup(i)) break;
        const int code = WordPl(i).PosCode;
        if (pl::IsNounCode(code)) {
            if (ClassIs(i, PosPronoun) && !(polish && LemmaMatches(i, "wszystko") && LemmaMatches(s, "ten"))) break;
            if (head >= 0) {
                // "komentarz opisujący klucz": an active participle right
                // after its noun takes the noun after it as its object
                // rather than describing it.
                const bool participlePhrase = polish && head == i - 2 && PosCodeIn(i - 1, ParticipleCodesLow) &&
                                              WordPl(i - 1).Text.find(Lit("ąc", LangPolish)) != std::string::npos &&
                                              !ClassIs(i, PosPronoun);
                // The modifiers after the head agree with the new noun, so they are handed back to
                // it. With the head at 2, an adjective at 3 and an agreeing noun at 4, the group
                // shrinks to end at 2 and the next one starts at 3.
                if (head < i - 1 && NounAgreesWith(i, i - 1) && !participlePhrase) g.SetLast(head);
                break;
            }
            std::string letters;
            // The noun must share a case with all the counted words before it together, not just
            // with its neighbour. Otherwise the group ends without it.
            const TRodzajCasus record = narrowed(NounCases(i, letters), i - 1, s, -1);
            if (record.GetCases(255).empty()) break;
            head = i;
            g.SetLast(i);
            afterWszystko = LemmaMatches(i, "wszystko");
        } else if (CodeInSet(modifiers, code)) {
            if ((polish && WordInList(i, pl::PolishGroupPronouns())) || (head >= 0 && ClassIs(head, PosPronoun)) ||
                (!polish && IsGroupPronoun(i)))
                break;
            // Without a head the end is not moved, so modifiers that never reach an agreeing noun
            // are left to start groups of their own. The Russian pair "tot samyj" is the exception
            // and stays together if its words share a case.
            if (head < 0) {
                if (!polish && g.Last == i - 1 && LemmaMatches(i - 1, "tot") && LemmaMatches(i, Lit("samyj", LangPolish)) &&
                    !WordPl(i - 1).GenderCase.CommonCasesWith(WordPl(i).GenderCase).empty())
                    g.SetLast(i);
            } else {
                std::string letters;
                // A modifier after the noun is tested against what the earlier words have left. If
                // the head allows "14" but a preceding adjective leaves only "4", a modifier that
                // fits only "1" ends the group.
                TRodzajCasus record = narrowed(NounCases(head, letters), i - 1, s, head);
                record.IntersectWith(WordPl(i).GenderCase);
                if (record.GetCases(255).empty()) break;
                g.SetLast(i);
            }
        } else {
            // "który" opens a clause of its own, so a coordinator in front of it does not continue
            // the group.
            const bool modifierNext = PosCodeIn(i + 1, modifiers) && !LemmaInList(i + 1, relative);
            const bool coordinator = WordInList(i, Coordinators());
            // These words let the scan go on but do not move the end of the group. A comma is
            // included only if a noun or modifier accepted later extends the group over it.
            const bool goesOn =
                (coordinator && PosCodeIn(i - 1, modifiers) && modifierNext) ||
                (coordinator && ClassIs(i + 1, PosAdverb) && PosCodeIn(i + 2, modifiers) &&
                 !LemmaInList(i + 2, relative)) ||
                (ClassIs(i, PosAdverb) && PosCodeIn(i - 1, modifiers) && modifierNext) ||
                WordInList(i, onlyOrJust) ||
                (HasFeature(i, pl::FDigitsOnly) &&
                 LemmaInList(i - 1, nextOrThis));
            if (!goesOn) break;
        }
        ++i;
    }

    // Completion.
    static const std::string notWithAdverb =
        Lit("<ten><tamten><mój><twój><wasz><nasz><żaden><swój>", LangPolish);
    static const std::string russianNonModifyingAdverbs = Lit(
        "<tam><už><obok><mnogo><skol'ko><neskol'ko><stol'ko><nemnogo><nazad><tomu nazad><točno>", LangPolish);
    // An adverb before the first modifier is drawn in as qualifying it ("bardzo duży plik").
    // Determiners such as "ten" are excluded, since an adverb before them does not belong to them.
    if (ClassIs(s - 1, PosAdverb) && !InGroup(s - 1) && PosCodeIn(s, adjectival) && !LemmaInList(s, notWithAdverb) &&
        !LemmaInList(s - 1, polish ? pl::NonModifyingAdverbs() : russianNonModifyingAdverbs))
        g.SetFirst(s - 1);
    if (g.Last > s && WordInList(g.Last, onlyOrJust)) g.SetLast(g.Last - 1);
    // In "2005 r." the word for year becomes the head, replacing any found earlier, so the cases
    // are computed from it below. This must therefore come before the head is used.
    if (polish && HasFeature(g.Last, pl::FNumber) && HasFeature(g.Last, pl::FDigitsOnly) && !InGroup(g.Last + 1) &&
        (WordIs(g.Last + 1, "r.") || LemmaMatches(g.Last + 1, "rok"))) {
        WordPl(g.Last).SetFeature(pl::FYearNumber);
        head = g.Last + 1;
        g.SetLast(head);
    }
    g.Cases.clear();
    // A group with no noun takes its cases from its last word. The number set here is provisional,
    // as plural case letters change it to 2 further down.
    if (head < 0) {
        if (PosCodeIn(g.Last, adjectival | NumeralCodes | TCodeSet{160})) {
            g.GenderCase = WordPl(g.Last).GenderCase;
            g.Cases = CasesForGender(g.Last, 255);
            g.Number = 1;
        }
    } else {
        SetGroupHead(head);
        std::string letters;
        TRodzajCasus record = NounCases(head, letters);
        for (int k = g.First; k <= g.Last; ++k)
            if (k != head && counts(k) && !(HasFeature(k, pl::FYearNumber) && HasFeature(k, pl::FSieAfterNoun)))
                record.IntersectWith(WordPl(k).GenderCase);
        g.GenderCase = record;
        int reading = -1;
        // Number and gender come from the first reading of the head, while the cases are gathered
        // from all its noun readings that survived the narrowing.
        g.Cases = NounCommonCases(head, record, reading);
        const TZnaczenia& readings = WordPl(head).Readings;
        if (readings.Count() > 0) {
            g.Number = readings.Get(0).Number;
            g.Gender = readings.Get(0).Gender;
        }
    }
    const bool afterQuantity =
        IsWordIndex(g.First - 1) && !InGroup(g.First - 1) && WordInList(g.First - 1, QuantityWords());
    // The comparison is with whole strings, so any other set of cases leaves the quantity word
    // outside. In "więcej plików" the noun is genitive plural, but the phrase can also serve as
    // subject or object: "B" becomes "ABD".
    if (afterQuantity && (g.Cases == "B" || g.Cases == "BD")) {
        g.SetFirst(g.First - 1);
        g.Cases = "ABD";
        g.Number = 2;
        g.AddFeature(8);
    } else if (afterQuantity && (g.Cases == "2" || g.Cases == "24" || g.Cases == "2AD" || g.Cases == "236")) {
        g.SetFirst(g.First - 1);
        g.Cases = "124";
        g.Number = 1;
        g.AddFeature(9);
    }
    // A quantity word counting the noun is its determiner ("dużo plików":
    // muchos archivos, "trochę sera": un poco de queso), not the adverb.
    if (polish && afterQuantity && g.First < g.Last && ClassIs(g.First, PosAdverb) &&
        WordPl(g.First).Readings.FindPosCodeFrom(TCodeSet{165}, 0) >= 0)
        WordPl(g.First).SelectReadingByPosSet(TCodeSet{165}, false);
    // The empty branch keeps groups that follow a quantity word out of the next rule, which
    // handles "wiele" and "ile" standing as the first word inside the group.
    if (afterQuantity) {
    } else if (polish && WordInList(g.First, "<wiele><ile>") && head > g.First && g.Cases == "AD" &&
               !WordIs(head, "dni")) {
        g.Cases = "124";
        g.Number = 1;
        g.AddFeature(9);
    }
    int result = g.Last;
    // Attached only after the cases are settled. The result moves with it so that the scan does
    // not visit the reflexive again.
    if (HasFeature(g.Last + 1, pl::FSieAfterNoun) && !InGroup(g.Last + 1)) {
        g.SetLast(g.Last + 1);
        result = g.Last;
    }
    if (polish && g.Cases == "BD" && g.Gender == 0)
        for (int k = g.First; k <= g.Last; ++k)
            if (PosCodeIs(k, 152) || ((PosCodeIs(k, 151) || PosCodeIs(k, 165)) && HasFeature(k, pl::FNumber))) {
                g.Cases = "ABD";
                g.Number = 2;
                g.AddFeature(8);
                break;
            }
    // The first letter decides: "ABD" makes the group plural, while "124" keeps the number already
    // set.
    if (!g.Cases.empty() && g.Cases[0] >= 'A' && g.Cases[0] <= 'F') g.Number = 2;
    if (WordIs(g.First - 1, Lit("mało", LangPolish)) && !InGroup(g.First - 1) && HasCommonChars(g.Cases, "1356") &&
        !HasCommonChars(g.Cases, "2"))
        g.SetFirst(g.First - 1);
    // Tests the final number, so it has to follow the correction above.
    if (polish && head >= 0 && WordInList(head, "<procent><proc.>") && g.Number == 2 && HasCommonChars(g.Cases, "A"))
        g.AddFeature(8);
    if (head >= 0 && !ClassIs(head, PosPronoun)) g.AddFeature(3);
    return result;
}

// Handles both orders: the future form first, with its verb searched for further on, or the verb
// first with the future form directly after it. Type 2 marks a joined pair, type 1 a verb form
// left single.
int TWypowiedzeniePl::BuildVerbalGroup(int v) {
    if (!IsWordIndex(v)) return v;
    TCustomWypGrupa& g = words_.GetGroup(words_.AddGroup(v, 1));
    g.SetType(1);
    if (FutureBeRow(WordPl(v).Text) != nullptr) {
        const TCodeSet verbs = VerbFormCodes() | ParticipleCodes;
        const int verb = FindPosCode(v + 1, verbs, TSearchDirection::Forward, false);
        if (IsWordIndex(verb) && PosCodeIn(verb, verbs) && JoinFutureBe(verb, v)) {
            g.SetType(2);
            // A verb further away is still joined, but the group keeps to the future form alone,
            // so the words between are not swallowed and the scan still visits them.
            if (verb == v + 1 && !InGroup(verb)) g.SetLast(verb);
        }
    } else if (IsWordIndex(v + 1) && JoinFutureBe(v, v + 1)) {
        if (!InGroup(v + 1)) g.SetLast(v + 1);
        g.SetType(2);
    }
    return g.Last;
}

// Rewrites the verb with the code that the table row gives for this future form. All checks come
// before the first change, so a false result leaves both words as they were.
bool TWypowiedzeniePl::JoinFutureBe(int verb, int be) {
    if (!IsWordIndex(verb) || !IsWordIndex(be)) return false;
    const pl::TBedeRec* row = FutureBeRow(WordPl(be).Text);
    if (row == nullptr || !PosCodeIn(verb, row->Following)) return false;
    TWypSlowoPl& v = WordPl(verb);
    v.ReplacePosCode(row->Following, row->Code, false);
    v.SetPosCode(row->Code);
    v.ResolveAgreementWithCode(row->Code);
    v.SetFeature(pl::FImperfective);
    TWypSlowoPl& b = WordPl(be);
    // The verb's new code now carries the future, so the auxiliary loses its own code and is
    // switched off in the output; otherwise it would be rendered a second time.
    b.SetPosCode(0);
    b.OutputOn = 0;
    return true;
}
