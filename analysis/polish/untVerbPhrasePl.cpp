// Verb phrases, predicatives and readings of the Polish-source analysis:
// the values of verbal groups, transitivity, "być"/"zostać" joined with a
// participle, predicative nominals, the choice of noun readings by case,
// group subtypes, questions, agreement within clauses and "sam".
#include <string>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "engine/untTransWypSets.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untWordLists.h"

namespace {

// Targets whose impersonal Polish forms get the implied subject "ono4".
bool TakesImpersonalKey(TLanguageId target) {
    // The key is put in the word's ImpliedSubject and may be taken out again by
    // SetImpersonalVerbForm when the translation brings its own subject.
    return target == LangFrench || target == LangGerman || target == LangItalian || target == LangSpanish;
}

// The codes of the nouns that stand as predicatives of their own.
const TCodeSet& NominalPredicateCodes() {
    // A head with one of these codes qualifies in IsPredicativeNominal without a look at its
    // cases, and MarkPredicatives gives its group type 24.
    static const TCodeSet codes = pl::Codes({94, 97, 224, 225, 226, 247});
    return codes;
}

} // namespace

// ---------------------------------------------------------------------------
// Values of the verbal groups

void TWypowiedzeniePl::FillVerbalGroupValues() {
    // The first word of a group that has a value sets it, and later words only fill what is still
    // missing. The three calls at the end work on those values, so they must follow the filling.
    for (int i = 0; IsWordIndex(i); ++i) {
        TWypSlowoPl& w = WordPl(i);
        // Agreement and tense are taken for every word, also outside verbal groups; only the group
        // values below are limited to verbal groups with a known code.
        w.TakeReadingAgreement();
        w.TakeReadingTense();
        if (!InVerbalGroup(i) || w.PosCode == 0) continue;
        TCustomWypGrupa& g = GroupOf(i);
        if (g.PersonNumber <= 0) g.PersonNumber = w.SourcePerson;
        if (g.VerbForm <= 0) g.VerbForm = w.SourceTense;
        // The empty mark of a gender is a negative number, as 0 is a gender of its own. Person and
        // verb form use 0 or less for empty.
        if (g.Gender < 0 && w.SourceGender >= 0) g.Gender = w.SourceGender;
        // May replace the verb form just filled in by one of 21 to 24. MarkConditionalClause,
        // which looks for form 2, therefore has to run after it.
        SetImpersonalVerbForm(i);
        SetPersonalSubjectKey(i);
        MarkConditionalClause(i);
    }
}

void TWypowiedzeniePl::SetImpersonalVerbForm(int i) {
    if (SourceLang != LangPolish || !IsWordIndex(i)) return;
    TWypSlowoPl& w = WordPl(i);
    TCustomWypGrupa& g = GroupOf(i);
    // Looks at the two ends of the group only; a word standing inside it is not noticed.
    const auto endOrStartIs = [&](std::string_view word) {
        return WordIs(g.Last, Lit(word, LangPolish)) || WordIs(g.First, Lit(word, LangPolish));
    };
    if (w.SourceTense == 21) {
        // Tense 21 keeps its own form unless "było" raises it to 22 or "będzie" to 23. "było" is
        // asked first and wins if both are there.
        g.VerbForm = endOrStartIs("było") ? 22 : endOrStartIs("będzie") ? 23 : 21;
        if (TakesImpersonalKey(TargetLang)) w.ImpliedSubject = "ono4";
    } else if (w.SourceTense == 22) {
        if (TakesImpersonalKey(TargetLang)) w.ImpliedSubject = "ono4";
        // "by" right after the form makes it 24. The word is then silenced, since the verb form
        // now carries the conditional and it would otherwise be translated a second time.
        if (WordIs(i + 1, "by")) {
            g.VerbForm = 24;
            WordPl(i + 1).OutputOn = 0;
        }
    }
    if (w.ImpliedSubject != "ono4") return;
    // A translation that already names the impersonal subject needs none.
    const std::string base = w.BaseTranslation();
    // The beginnings include the space, so "il faut" counts but a word that merely starts with
    // "il" does not. "bisogna" has to be the whole translation. German has no test here and keeps
    // the key.
    const bool named = (TargetLang == LangFrench && (base.starts_with("il ") || base.starts_with("on "))) ||
                       (TargetLang == LangSpanish && (base.starts_with("se ") || base.starts_with("hay "))) ||
                       (TargetLang == LangItalian && (base.starts_with("si ") || base == "bisogna"));
    if (named) w.ImpliedSubject.clear();
}

void TWypowiedzeniePl::MarkConditionalClause(int i) {
    TCustomWypGrupa& g = GroupOf(i);
    if (!IsWordIndex(i) || g.VerbForm != 2) return;
    static const std::string conditionals = Lit("<gdyby><jeśliby><jeżeliby>", LangPolish);
    // Searches backwards from the word before the verb. A conjunction found in an earlier clause
    // is refused by the comparison with the first word of this clause.
    const int found = FindListWord(i - 1, conditionals, TSearchDirection::Backward);
    if (IsWordIndex(found) && WordInList(found, conditionals) && found >= ClauseFirst(i)) g.AddFeature(14);
}

// ---------------------------------------------------------------------------
// Transitivity

void TWypowiedzeniePl::MarkCodeNineVerb(int i, bool reset) {
    if (!IsWordIndex(i)) return;
    // With reset the mark is computed anew; without it a mark set earlier survives even when no
    // such reading is left.
    if (reset) WordPl(i).ClearFeature(pl::FCodeNineVerb);
    if (HasCodeNineVerbReading(i)) WordPl(i).SetFeature(pl::FCodeNineVerb);
}

void TWypowiedzeniePl::MarkTransitivity() {
    // All words are marked before the loop over the clauses, so SetTransitivityKind already finds
    // the marks of the whole utterance.
    for (int i = 0; IsWordIndex(i); ++i)
        if (pl::CodeIn(WordPl(i).PosCode, 1, 99)) MarkCodeNineVerb(i, false);
    // Goes from clause to clause by jumping behind the last word of each, a walk that several
    // methods below share. It needs ClauseLast to return at least start, or it would not advance.
    // Clauses without a predicate are passed over.
    for (int start = 0; IsWordIndex(start); start = ClauseLast(start) + 1) {
        const int p = FindPredicate(start);
        if (p >= 0) SetTransitivityKind(p, false);
    }
}

// ---------------------------------------------------------------------------
// "być" and "zostać" with a participle

namespace {

// The participle codes that agree with a form of "być" or "zostać" of code.
TCodeSet ParticiplesForCopula(int code) {
    struct TRow {
        std::initializer_list<int> Codes;
        std::initializer_list<int> Participles;
    };
    // Each code of the copula stands in one row only, so the first hit is the full answer. Code 12
    // allows participle code 66 alone, while code 1 allows all four. A code added to two rows
    // would only be found in the first.
    static const TRow rows[] = {
        {{11, 14, 16, 32, 35, 38}, {64}},
        {{12, 15, 17, 33, 36, 39, 77}, {66}},
        {{18, 40}, {67}},
        {{2, 3, 26, 27}, {64, 66}},
        {{4, 28, 47}, {64, 66, 67}},
        {{20, 22, 24, 41, 43, 45}, {65}},
        {{21, 23, 25, 42, 44, 46, 78}, {67}},
        {{5, 6, 7, 29, 30, 31, 48}, {65, 67}},
        {{1}, {64, 65, 66, 67}},
    };
    TCodeSet set;
    for (const TRow& row : rows)
        for (int c : row.Codes)
            if (c == code) {
                for (int p : row.Participles) set.Add(static_cast<unsigned char>(p));
                return set;
            }
    // An unlisted code gives an empty set, and JoinCopulaAndParticiple leaves such a copula alone
    // unless it adds code 73 itself.
    return set;
}

// The first reading after the first one whose code is of codes and whose
// priority is the first one's; -1 when none.
int LaterReadingOfFirstPriority(const TZnaczenia& readings, const TCodeSet& codes) {
    // Starts at 1, so a result is either -1 or positive, and callers may test it with "> 0". With
    // no readings the loop does not run and reading 0 is not touched.
    for (int r = 1; r < readings.Count(); ++r)
        if (CodeInSet(codes, readings.Get(r).PosCode) && readings.Get(r).Priority == readings.Get(0).Priority)
            return r;
    return -1;
}

} // namespace

bool TWypowiedzeniePl::IsParticipleReading(int i, const TCodeSet& codes) {
    if (!IsWordIndex(i)) return false;
    if (PosCodeIn(i, codes)) return true;
    // A word now read as an adjective still counts if an equally ranked later reading is a
    // participle. This only tests; SelectParticipleReading makes the switch and must be given the
    // same codes.
    return PosCodeIn(i, AdjectiveCodes) && LaterReadingOfFirstPriority(WordPl(i).Readings, codes) > 0;
}

void TWypowiedzeniePl::SelectParticipleReading(int i, const TCodeSet& codes) {
    // A word that is already read as a participle fails the adjective test, unless its code is in
    // both sets, and stays as it is.
    if (!IsWordIndex(i) || !PosCodeIn(i, AdjectiveCodes)) return;
    TWypSlowoPl& w = WordPl(i);
    const int r = LaterReadingOfFirstPriority(w.Readings, codes);
    if (r > 0) w.SelectReading(r, false);
}

// For each copula this works out the participle codes that agree with it, looks for a participle
// in the same clause, frees it from its nominal group, moves it behind the copula and marks both
// words. The set s is used from the search to the final switch of the reading, so the word that
// was accepted is read by the same codes.
void TWypowiedzeniePl::JoinCopulaAndParticiple() {
    if (SourceLang != LangPolish) return;
    static const std::string coordinators = "<i><oraz><lub><albo><,>";
    const bool russianTarget = TargetLang == LangRussian;
    for (int i = 0; IsWordIndex(i); ++i) {
        if (!LemmaInList(i, pl::CopulaLemmas())) continue;
        TCodeSet s = ParticiplesForCopula(WordPl(i).PosCode);
        const int role = FindRoleGroupInClause(i, true, true, true, true, true);
        // A third-person copula whose subject group has feature 8 may also take code 73, which the
        // table does not list.
        if (WordPl(i).SourcePerson == 3 && role >= 0 && GroupHasFeature(role, 8)) s.Add(73);
        if (s.Empty()) continue;
        int first = -1;
        int last = -1;
        ClauseBounds(i, first, last);
        // Bounds come first, so neighbours such as i - 2 are refused when they lie outside the
        // clause. first and last are taken before any word moves.
        const auto passes = [&](int k) { return k >= first && k <= last && IsParticipleReading(k, s); };
        // "zostanie automatycznie zaktualizowana": adverbs before the
        // participle were grouped with it, but only say how it is done.
        // Words of degree stay before it ("bardzo dobrze napisany").
        static const std::string degree =
            Lit("<dobrze><źle><bardzo><prawie><całkowicie><częściowo><już><jeszcze><nadal><właśnie><zawsze><nigdy>"
                "<nie><słabo><mocno><lepiej><gorzej><najlepiej><wcześniej><niedawno><świeżo>",
                LangPolish);
        // True for a group of exactly two words, an adverb and the participle at k. Longer groups
        // and words of degree do not match, so their participle is not pulled away from them.
        const auto adverbsBefore = [&](int k) {
            return InNominalGroup(k) && GroupOf(k).Last == k && GroupOf(k).First == k - 1 &&
                   ClassIs(k - 1, PosAdverb) && !WordInList(k - 1, degree, true);
        };
        // The nearest places win: the word just before the copula, then the one before a negation
        // ("napisany nie został"), then the first fitting word after the copula. Only words that
        // stand alone or with such an adverb are considered on the right.
        int p = -1;
        if (passes(i - 1))
            p = i - 1;
        else if (passes(i - 2) && WordInList(i - 1, "<nie><nie1><nie2>"))
            p = i - 2;
        else
            for (int k = i + 1; k <= last; ++k)
                if ((IsNominalGroupSingle(k) || adverbsBefore(k)) && passes(k)) {
                    p = k;
                    break;
                }
        // "Zostanie wyświetlony komunikat": the participle right after
        // "zostać" opens the group of its subject but belongs to the verb.
        if (p < 0 && TargetLang == LangSpanish && !LemmaMatches(i, Lit("być", LangPolish)) &&
            IsNominalGroupFirst(i + 1) && !IsNominalGroupSingle(i + 1) && passes(i + 1) &&
            !ClassIs(i + 2, PosConjunction) && !WordInList(i + 2, coordinators) &&
            PosCodeIn(GroupHeadIndex(i + 1), NounLikeCodes()) && GroupHeadIndex(i + 1) > i + 1) {
            // Moving the start of the group by one leaves the noun phrase whole without its first
            // word. The participle is then in no group and can join the verbal group below.
            p = i + 1;
            GroupOf(p).SetFirst(p + 1);
        }
        if (p < 0) continue;
        // A participle right behind a coordinator is neither moved nor joined, but the marks for
        // English and Russian targets at the end are still set.
        if (!WordInList(p - 1, coordinators)) {
            SelectParticipleReading(p, s);
            if (InNominalGroup(p)) {
                // The participle has to leave its nominal group before it is moved. A group that
                // holds only it, or only an adverb and it, is dissolved; when it closes a longer
                // group, that group is shortened by one.
                TCustomWypGrupa& pg = GroupOf(p);
                if ((pg.First == p && pg.Last == p) || adverbsBefore(p))
                    words_.DeleteGroup(pg.IndexInList());
                else if (pg.Last == p)
                    pg.SetLast(p - 1);
            }
            if (p != i + 1 && !russianTarget) {
                // A Russian target keeps the written order. For the others the participle is
                // brought directly behind the copula.
                words_.MoveWord(p, i + 1);
                if (p < i) {
                    // Taking a word from before the copula shifts the copula left by one. With p
                    // at 3 and i at 4, the copula ends at 3 and the participle at 4, so i must
                    // follow or every later step would work on the wrong word.
                    --i;
                }
                p = i + 1;
            }
            if (p == i + 1) {
                // Extends the copula's group over the participle, so both count as one verbal
                // group; a participle that is still in some group is left there.
                if (!InGroup(p)) GroupOf(i).SetLast(p);
                // In "został napisany i wysłany" the second participle shares the copula. It stays
                // where it is, but its group is turned into a verbal one of the same type as the
                // copula's.
                if (WordIs(p + 1, "i") && IsNominalGroupSingle(p + 2) && IsParticipleReading(p + 2, s)) {
                    SelectParticipleReading(p + 2, s);
                    GroupOf(p + 2).Kind = 1;
                    GroupOf(p + 2).SetType(2);
                }
            }
            // IsPredicativeNominal reads this type to tell a joined "zostać" from one that means
            // becoming something.
            GroupOf(i).SetType(2);
            // Both references are taken only here, after the move, when the indexes are final.
            TWypSlowoPl& be = WordPl(i);
            TWypSlowoPl& participle = WordPl(p);
            pl::CopulaMark(be) = 1;
            if (!russianTarget) {
                be.OutputOn = 0;
                // The copula is silenced, so its negation would be lost if the participle did not
                // take it over.
                if (be.HasFeature(pl::FNegatedVerb)) participle.SetFeature(pl::FNegatedVerb);
            }
            // The copula has mark 1. Its participle gets 4 after a copula other than "być"; after
            // "być" it gets 3 if it has a code-nine verb reading and 2 if not.
            pl::CopulaMark(participle) = !LemmaMatches(i, Lit("być", LangPolish)) ? 4 : HasCodeNineVerbReading(p) ? 3 : 2;
            participle.SetFeature(pl::FJoinedParticiple);
        }
        if (TargetLang == LangEnglish) {
            WordPl(p).SetFeature(200);
            WordPl(i).SetFeature(87);
        } else if (russianTarget) {
            WordPl(p).SetFeature(210);
        }
    }
}

// ---------------------------------------------------------------------------
// Agreement within clauses, subjects and predicatives

void TWypowiedzeniePl::RunClauseGroupAgreement() {
    // One call per clause is enough, as the first word of the clause stands for all of it.
    for (int start = 0; IsWordIndex(start); start = ClauseLast(start) + 1) RestoreAdjectiveGroupCases(start);
}

// Used both to mark predicatives and to keep them from being retyped as subjects. Two things must
// hold: the head has a code or case that fits, and the nearest verb is a copula that can carry it.
// A prepositional group is refused at once.
bool TWypowiedzeniePl::IsPredicativeNominal(int i) {
    if (!IsWordIndex(i) || (InGroup(i) && GroupOf(i).IsPrepositional())) return false;
    const int h = GroupHeadIndex(i);
    const std::string& cases = GroupOf(i).Cases;
    const bool adjectival = IsAdjectivePhrase(i) && PosCodeIn(h, AdjectiveCodes | ParticipleCodes);
    // Three ways to qualify: a code that is predicative by itself; an adjective phrase whose first
    // case is "1" or "A"; or an adjective phrase with "5" or "E" anywhere among its cases.
    const bool qualifies = PosCodeIn(h, NominalPredicateCodes()) ||
                           (adjectival && !cases.empty() && (cases[0] == '1' || cases[0] == 'A')) ||
                           (adjectival && HasCommonChars(cases, "5E"));
    if (!qualifies) return false;
    const int v = NearestCodeInSet(h, VerbFormCodes(), false, true);
    if (v < 0) return false;
    // A Russian source needs only a finite verb from its short list; the modal and infinitive
    // rules below are for Polish.
    if (SourceLang == LangRussian)
        return PosCodeIn(v, FiniteVerbCodes()) && LemmaInList(v, Lit("<byt'><âvlât'sâ><stat'><zvat'>", LangPolish));
    static const std::string copulas =
        Lit("<być><bywać><nazywać><nazwać><zostać><zostawać><pozostać><pozostawać><wydawać><okazać><okazywać>"
            "<stawać><stać><stać1>",
            LangPolish);
    static const std::string modals = Lit("<musieć><powinien><móc><potrafić><może1><mieć>", LangPolish);
    // Such a "zostać" has already been joined with a participle, so a nominal near it is not its
    // predicative.
    if (LemmaMatches(v, Lit("zostać", LangPolish)) && GroupTypeIs(v, 2)) return false;
    if (PosCodeIn(v, FiniteVerbCodes()) && LemmaInList(v, copulas)) return true;
    // "Chcę zostać lekarzem": what one wants or hopes to become is said of
    // the subject whatever verb the infinitive hangs on.
    static const std::string become = Lit("<zostać><zostawać>", LangPolish);
    if (IsInfinitive(v) && LemmaInList(v, become) && HasCommonChars(cases, "5E"))
        return true;
    // The remaining case is the infinitive "być" below a modal, as in "może być": the search goes
    // on from the infinitive, and the next verb must be finite and in the list of modals.
    if (!WordIs(v, Lit("być", LangPolish))) return false;
    const int d = NearestCodeInSet(v, VerbFormCodes(), false, true);
    return PosCodeIn(d, FiniteVerbCodes()) && LemmaInList(d, modals);
}

void TWypowiedzeniePl::RetypeSubjectGroups() {
    for (int start = 0; IsWordIndex(start); start = ClauseLast(start) + 1) {
        const int p = FindPredicate(start);
        if (p < 0) continue;
        const int last = ClauseLast(start);
        // Without a transitive predicate a group cannot stay typed as its object, so type 15
        // becomes 6 and type 34 becomes 31. Predicatives are spared. Type 11 becomes 3 only with
        // "być".
        if (!IsTransitive(p)) {
            for (int k = start; k <= last; ++k) {
                if (!InNominalGroup(k)) continue;
                TCustomWypGrupa& g = GroupOf(k);
                if ((g.Type == 15 || g.Type == 34) && !IsPredicativeNominal(k))
                    g.SetType(g.Type == 34 ? 31 : 6);
                else if (g.Type == 11 && LemmaMatches(p, Lit("być", LangPolish)))
                    g.SetType(3);
            }
        }
        if (TargetLang == LangGerman && IsIntransitive(p)) {
            const TGroupTypeSet objects = TGroupTypeSet::Of({11, 15, 16, 20, 34, 39});
            // Looks on both sides for a group of one of these types. If the clause has none, the
            // predicate also loses its transitive feature, for German only.
            if (FindGroupEitherSide(start, TGroupKindSet::Of({0}), objects, TSearchDirection::Forward, false) < 0)
                WordPl(p).ClearFeature(pl::FTransitive);
        }
    }
}

void TWypowiedzeniePl::MarkPredicatives() {
    const TCodeSet adjectival = AdjectiveCodes | ParticipleCodes;
    for (int i = 0; IsWordIndex(i); ++i) {
        if (!IsPredicativeNominal(i)) continue;
        TWypSlowoPl& w = WordPl(i);
        // Every predicative gets the feature, even when its group type is not open to change
        // below.
        w.SetFeature(pl::FPredicative);
        TCustomWypGrupa& g = GroupOf(i);
        // An adjective phrase typed as subject gives that up when no predicate follows it, or when
        // another group of type 6 that is not predicative stands in the clause. Type 0 then lets
        // it pass the test for open types.
        if (IsAdjectivePhrase(i) && g.Type == 6) {
            const int p = FindPredicate(i);
            if (p < 0 || p < i)
                g.SetType(0);
            else if (AnyInClause(i, [&](int k) { return !SameGroup(k, i) && GroupTypeIs(k, 6) && !IsPredicativeNominal(k); }))
                g.SetType(0);
        }
        const bool open = g.Type == 0 || g.Type == 11 || g.Type == 15 || (PosCodeIn(i, adjectival) && g.Type == 16);
        if (!open) continue;
        if (PosCodeIn(i, NominalPredicateCodes())) {
            // These heads need no agreement with a subject, so the work on cases below is skipped.
            g.SetType(24);
            continue;
        }
        if (PosCodeIn(i, adjectival)) g.SetType(17);
        const int s = FindRoleGroupInClause(i, true, true, true, true, true);
        if (s < 0) continue;
        const TRodzajCasus& subject = WordPl(GroupHeadIndex(s)).GenderCase;
        // Takes the first slot in which the subject has cases and the predicative has one of "1",
        // "5", "A" or "E". Own cases "145" there would leave "1" and "5". The loop stops at that
        // slot, so the cases of different slots are not mixed.
        for (std::uint8_t slot = 0; slot < 6; ++slot) {
            if (subject.GetCases(slot).empty()) continue;
            const std::string own = w.GenderCase.GetCases(slot);
            if (!HasCommonChars(own, "15AE")) continue;
            g.Cases = CommonChars(own, "1A5E");
            g.AddFeature(35);
            g.AddFeature(36);
            break;
        }
    }
    // These two passes are for one language pair each and run after the loop, when every
    // predicative has its feature and type.
    if (SourceLang == LangPolish && TargetLang == LangRussian) RussianTargetModalsAndCopula();
    if (SourceLang == LangRussian && TargetLang == LangPolish) InsertPolishCopula();
}

void TWypowiedzeniePl::ForceNominativeSubject() {
    for (int i = 0; IsWordIndex(i); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (w.Readings.Count() < 2 || !PosCodeIn(i, NounLikeCodes()) || !w.HasFeature(pl::FGroupHead)) continue;
        // Searched from reading 1: only a word with a second noun-like reading has a choice that
        // narrower cases could influence.
        if (w.Readings.FindPosCodeFrom(NounLikeCodes(), 1) < 0) continue;
        // A reference, so the assignment at the end changes the group itself.
        std::string& cases = GroupOf(i).Cases;
        if (!HasCommonChars(cases, "1A") || !IsClauseStart(GroupOf(i).First, 1u << PosConjunction)) continue;
        // With no predicate the cut is made at once. Otherwise the group must be the subject, and
        // no other group of type 6 or 15 may compete for that role in the clause.
        bool cut = FindPredicate(i) < 0;
        if (!cut && IsRoleGroupWord(i, true, true, true, true, true))
            cut = !AnyInClause(i, [&](int k) { return !SameGroup(k, i) && (GroupTypeIs(k, 6) || GroupTypeIs(k, 15)); });
        if (cut) cases = CommonChars(cases, "1A");
    }
}

// ---------------------------------------------------------------------------
// Noun readings by case

void TWypowiedzeniePl::ChooseReadingsByCase() {
    for (int i = 0; IsWordIndex(i); ++i) ChooseReadingByCase(i);
}

void TWypowiedzeniePl::ChooseReadingByCase(int i) {
    if (!IsWordIndex(i)) return;
    TWypSlowoPl& w = WordPl(i);
    TZnaczenia& readings = w.Readings;
    // Only group heads with a real choice are handled. A first reading from the user dictionary is
    // never displaced.
    if (!w.HasFeature(pl::FGroupHead) || !PosCodeIn(i, NounLikeCodes()) || readings.Count() < 2 ||
        readings.Get(0).IsFromUserDictionary())
        return;
    TCustomWypGrupa& g = GroupOf(i);
    TRodzajCasus wanted;
    // A group with feature 8 is matched on case "B" alone; any other group on its own cases, cut
    // in all slots to those still open in Cases.
    if (g.HasFeature(8)) {
        wanted.SetCases(CasusSlots0To4, "B");
    } else {
        wanted = g.GenderCase;
        wanted.IntersectSlot(CasusAllSlots, g.Cases);
    }
    const auto nounLike = [&](const TZnaczenie& r) { return CodeInSet(NounLikeCodes(), r.PosCode); };
    const auto fits = [&](const TZnaczenie& r) { return !r.GenderCase.CommonCasesWith(wanted).empty(); };
    int found = -1;
    // The first reading that shares a case with the group wins, so the existing order of the
    // readings breaks ties.
    for (int r = 0; r < readings.Count() && found < 0; ++r)
        if (fits(readings.Get(r))) found = r;
    // Noun readings of priority that do not fit the group fall back to normal.
    const auto demoteOthers = [&](int skip, int priority) {
        for (int r = 0; r < readings.Count(); ++r) {
            TZnaczenie& other = readings.Get(r);
            if (r != skip && nounLike(other) && !fits(other) && other.Priority == priority) other.Priority = '2';
        }
    };
    // The first reading already fits, so nothing is selected; only rivals of equal priority that
    // do not fit are lowered.
    if (found == 0) {
        demoteOthers(0, readings.Get(0).Priority);
    } else if (found > 0) {
        TZnaczenie& first = readings.Get(0);
        TZnaczenie& chosen = readings.Get(found);
        // With equal priorities the old first reading drops to "2", and so do the other noun
        // readings of that priority that do not fit. This has to be settled before the selection
        // below changes the order.
        if (nounLike(first) && chosen.Priority == first.Priority) {
            first.Priority = '2';
            demoteOthers(found, chosen.Priority);
        } else if (chosen.Priority < first.Priority) {
            // The chosen reading ranks lower, so it is raised to the level of the first. With
            // feature 44 and a first priority below "d", both are set to "d" instead.
            if (g.HasFeature(44) && first.Priority < 'd') {
                first.Priority = 'd';
                chosen.Priority = 'd';
            } else {
                chosen.Priority = first.Priority;
            }
        }
        w.SelectReading(found, false);
    }
    // Read again after the selection, as the first place may now hold another reading. When
    // nothing fitted, the old first reading still supplies gender and number here.
    const TZnaczenie& first = readings.Get(0);
    w.SourceGender = first.Gender;
    // A plural-only noun forces number 2; for any other the feature is cleared, because the
    // reading replaced may have left it behind.
    if (first.AgreementFeatures.Has(pl::FPluralOnly)) {
        w.SetFeature(pl::FPluralOnly);
        w.SourceNumber = 2;
    } else {
        w.ClearFeature(pl::FPluralOnly);
    }
    if (w.SourceGender >= 0) g.Gender = w.SourceGender;
}

// ---------------------------------------------------------------------------
// Subtypes, questions, persons and "sam"

void TWypowiedzeniePl::SetNominalGroupSubtypes() {
    for (int i = 0; IsWordIndex(i); ++i) {
        if (!IsNominalGroupFirst(i)) continue;
        TCustomWypGrupa& g = GroupOf(i);
        // Feature 12 outranks the tests of the word before the group. Code 51 is asked before the
        // wider participle set, and a group that matches nothing keeps the subtype it has.
        if (g.HasFeature(12))
            g.Subtype = 5;
        else if (g.Type == 11 && PosCodeIs(i - 1, 51))
            g.Subtype = 3;
        else if (g.Type == 11 && PosCodeIn(i - 1, ParticipleCodesLow))
            g.Subtype = 2;
        else if (g.Type == 11 && PosCodeIs(i - 1, 1))
            g.Subtype = 4;
        else if (g.Type == 20 && PosCodeIn(i - 1, NounLikeCodes()))
            g.Subtype = 1;
    }
}

void TWypowiedzeniePl::MarkQuestions() {
    static const std::string interrogatives =
        Lit("<czy><czyżby><co><kto><któż><cóż><jaki><jaki0><jaki0S><który><która><które><który0><który06><który1>"
            "<który2><który3><który4><czyj><ile><ilu><gdzie><dokąd><kiedy><jak><dlaczego><po co><gdzież><od kiedy>"
            "<do kiedy>",
            LangPolish);
    // The question mark is looked for in three places: the text after the last word, the trailing
    // text, and the last word itself. It holds for the whole utterance and not for single clauses.
    const int count = words_.WordCount();
    const std::string& lastAfter = words_.GetPrzedPo(count - 1).After;
    const bool question = lastAfter.find('?') != std::string::npos ||
                          words_.TrailingText.find('?') != std::string::npos || WordIs(count - 1, "?");
    for (int start = 0; IsWordIndex(start); start = ClauseLast(start) + 1) {
        const int last = ClauseLast(start);
        // At most one conjunction or comma and then one preposition may precede the question word,
        // so "a w którym" still reaches "który".
        int k = start;
        if (WordInList(k, "<i><a><ale><,>")) ++k;
        if (ClassIs(k, PosPreposition)) ++k;
        // A question word that is itself the subject is passed over, and with it the marking of
        // the predicate.
        if (k > last || !LemmaInList(k, interrogatives) || IsRoleGroupWord(k, true, true, true, true, true)) continue;
        // Set with or without a question mark, so indirect questions get it as well.
        if (InNominalGroup(k)) GroupOf(k).AddFeature(10);
        const int p = FindPredicate(k);
        // "Czy to prawda?", "Czy to możliwe?" ask with no verb: the particle
        // that opens them still only marks the question.
        if (p < 0 && question && k == start && WordIs(k, "czy") && TargetLang == LangSpanish) WordPl(k).OutputOn = 0;
        if (p >= 0 && question) {
            // "czy" has done its work once the predicate is marked; only a French target keeps it
            // in the output.
            if (WordIs(k, "czy") && TargetLang != LangFrench) WordPl(k).OutputOn = 0;
            WordPl(p).SetFeature(pl::FQuestionPredicate);
        }
    }
    // The rest is for Spanish: the first question word of the first clause gets a mark, but only
    // if no verb or noun comes before it. The blocking codes are tested first, so a question word
    // that has one of them ends the search too.
    if (TargetLang != LangSpanish || !question) return;
    const int end = ClauseLast(0);
    const TCodeSet blocking = VerbFormCodes() | NounLikeCodes();
    for (int k = 0; k <= end && IsWordIndex(k); ++k) {
        if (PosCodeIn(k, blocking)) return;
        if (LemmaInList(k, interrogatives)) {
            WordPl(k).SetFeature(pl::FOpensQuestion);
            return;
        }
    }
}

void TWypowiedzeniePl::SetPredicatePersonFromDvb() {
    static const std::string singular = Lit("<ja><ty><Ty><on><ona><ono><kto>", LangPolish);
    for (int i = 0; IsWordIndex(i); ++i) {
        // Acts only on groups of type 33. Their lemma, or else their number, decides the person of
        // the predicate of the same clause.
        if (!GroupTypeIs(i, 33)) continue;
        const int p = FindPredicate(i);
        if (p < 0) continue;
        TCustomWypGrupa& g = GroupOf(i);
        g.Case = 1;
        // The listed singular pronouns are excluded first, so a group number of 2 cannot turn them
        // into plurals.
        if (!LemmaInList(i, singular) && (LemmaInList(i, "<my><wy><Wy><oni><one>") || g.Number == 2)) g.TargetNumber = 2;
        TCustomWypGrupa& pg = GroupOf(p);
        // 1 to 3 are the persons of the singular and 4 to 6 those of the plural. Pronouns are
        // asked before the number, so "my" gives 4 although its group may be plural, and a plural
        // noun falls through to 6.
        if (LemmaMatches(i, "ja"))
            pg.TargetPersonNumber = 1;
        else if (LemmaInList(i, "<ty><Ty>"))
            pg.TargetPersonNumber = 2;
        else if (LemmaInList(i, Lit("<on><ona><ono><kto>", LangPolish)))
            pg.TargetPersonNumber = 3;
        else if (LemmaMatches(i, "my"))
            pg.TargetPersonNumber = 4;
        else if (LemmaInList(i, "<wy><Wy>"))
            pg.TargetPersonNumber = 5;
        else if (LemmaInList(i, "<oni><one>") || g.Number == 2)
            pg.TargetPersonNumber = 6;
        else
            pg.PersonNumber = 3;
    }
}

void TWypowiedzeniePl::PropagateAgreement() {
    for (int start = 0; IsWordIndex(start); start = ClauseLast(start) + 1) {
        const int p = FindPredicate(start);
        if (p < 0) continue;
        const int last = ClauseLast(start);
        TCustomWypGrupa& pg = GroupOf(p);
        for (int k = start; k <= last; ++k) {
            // Each nominal group of the clause gets the person of the predicate, while the subject
            // hands its target gender the other way. The loop for "sam" runs afterwards, because
            // it replaces the person set here.
            if (InNominalGroup(k)) GroupOf(k).PersonNumber = pg.PersonNumber;
            if (IsRoleGroupWord(k, true, true, true, true, true)) pg.TargetGender = GroupOf(k).TargetGender;
        }
    }
    if (SourceLang != LangPolish) return;
    static const std::string alone = Lit("<być><zostać><zostawać><żyć><iść><pójść>", LangPolish);
    for (int i = 0; IsWordIndex(i); ++i) {
        if (!LemmaMatches(i, "sam")) continue;
        TWypSlowoPl& w = WordPl(i);
        TCustomWypGrupa& g = GroupOf(i);
        // With a noun in its group "sam" follows that group: person 6 for number 2, otherwise 3,
        // and the same target gender.
        if (GroupHasNounLike(i)) {
            g.PersonNumber = g.Number == 2 ? 6 : 3;
            w.TargetGender = g.TargetGender;
        } else if (ClassIs(i - 1, PosPronoun)) {
            // After a pronoun the person comes from the pronoun, so "my sam" forms get 4; pronouns
            // outside the list are told apart by number only.
            g.PersonNumber = LemmaMatches(i - 1, "ja")             ? 1
                             : LemmaInList(i - 1, "<ty><Ty>")      ? 2
                             : LemmaMatches(i - 1, "my")           ? 4
                             : LemmaInList(i - 1, "<wy><Wy>")      ? 5
                             : g.Number == 2                        ? 6
                                                                    : 3;
            w.TargetGender = GroupOf(i - 1).TargetGender;
            w.SetFeature(pl::FSamAfterPronoun);
        } else if (IsNominalGroupSingle(i) || (IsNominalGroupLast(i) && ClassIs(i - 1, PosAdverb))) {
            // Standing alone, "sam" is looked up again under a key that depends on the predicate:
            // "sam4" after verbs of being, living or going, "sam2" after others. Only the second
            // also gets the mark and feature 35.
            const bool predicateAlone = LemmaInList(FindPredicate(i), alone);
            ReLookUpWord(i, predicateAlone ? "sam4" : "sam2", 0);
            if (!predicateAlone) {
                WordPl(i).SetFeature(pl::FSamAlone);
                GroupOf(i).AddFeature(35);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Diagnostics

void TWypowiedzeniePl::TagDiagnostics() {
    // This method adds debug tags and changes nothing else. "sobie" is tagged when a verb stands
    // directly before it, or after it with negations skipped.
    for (int i = 0; IsWordIndex(i); ++i)
        if (WordIs(i, "sobie") &&
            (ClassIs(i - 1, PosVerb) || ClassIs(SkipListWords(i + 1, "<nie><nie1><nie2>", TSearchDirection::Forward), PosVerb)))
            WordPl(i).AddDebugTag("[SOBIE_CZAS]");
    for (int start = 0; IsWordIndex(start); start = ClauseLast(start) + 1) {
        const int p = FindPredicate(start);
        const int b = FindRoleGroupInClause(start, true, true, true, true, true);
        // Tags a clause whose transitive predicate stands before its subject while that subject
        // has type 15.
        if (p >= 0 && b >= 0 && p < b && IsTransitive(p) && GroupTypeIs(b, 15)) WordPl(b).AddDebugTag("[VT+SD]");
    }
}
