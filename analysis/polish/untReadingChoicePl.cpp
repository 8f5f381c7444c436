// Which reading an ambiguous Polish-source word takes: a finite verb or a
// nominal ("może", "stara", "były"), an adverb or a noun ("razem"), read
// from the words around it.
#include <algorithm>
#include <string>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "engine/untTransWypSets.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"

namespace {

// Finite verb readings (F1), with the adverbial participles (F2), and with
// the infinitive (F3).
const TCodeSet& F1() { return TWypowiedzeniePl::FiniteVerbCodes(); }
const TCodeSet& F2() {
    static const TCodeSet codes = F1() | pl::CodeRanges({{51, 52}});
    return codes;
}
const TCodeSet& F3() {
    static const TCodeSet codes = F2() | pl::CodeRanges({{1, 1}});
    return codes;
}

// The words that end a clause span only when they are conjunctions.
const std::string& CoordinatorList() {
    static const std::string list = Lit("<,><i><oraz><tudzież><albo><lub><ani>", LangPolish);
    return list;
}

const std::string& SeparatorList() {
    static const std::string list = "<i><oraz><lub><albo><,><;><.><:><?><!>";
    return list;
}

// The position of a reading, which moves when another is selected or the
// readings are sorted.
int IndexOf(const TZnaczenia& readings, const TZnaczenie* r) {
    for (int k = 0; k < readings.Count(); ++k)
        if (&readings.Get(k) == r) return k;
    return -1;
}

// The better of two readings of one kind: a later one wins when the one
// held is disfavoured and it is not, or the one held is not preferred and it is.
TZnaczenie* Better(TZnaczenie* held, TZnaczenie& later) {
    if (held == nullptr) return &later;
    if ((held->IsDisfavoured() && !later.IsDisfavoured()) || (!held->IsPreferred() && later.IsPreferred()))
        return &later;
    return held;
}

} // namespace

const pl::TBedeRec* TWypowiedzeniePl::FutureBeRow(std::string_view text) {
    if (SourceLang != LangPolish && SourceLang != LangRussian) return nullptr;
    // The table holds the six Polish forms first, then the six Russian ones.
    const auto& rows = pl::FutureBeForms();
    const std::size_t first = SourceLang == LangPolish ? 0 : 6;
    for (std::size_t k = first; k < first + 6 && k < rows.size(); ++k)
        if (rows[k].Form == text) return &rows[k];
    return nullptr;
}

bool TWypowiedzeniePl::IsBeFutureWith(std::string_view text, int code) {
    const pl::TBedeRec* row = FutureBeRow(text);
    return row != nullptr && code >= 0 && code <= 255 && row->Following.Has(static_cast<unsigned char>(code));
}

void TWypowiedzeniePl::ClauseSpan(int i, int& p, int& q) {
    const auto open = [&](int k) { return !ClassIs(k, PosConjunction) || WordInList(k, CoordinatorList()); };
    p = i;
    while (IsWordIndex(p - 1) && open(p - 1)) --p;
    q = i;
    while (IsWordIndex(q + 1) && open(q)) ++q;
}

void TWypowiedzeniePl::PhraseSpan(int i, int& p, int& q) {
    const auto open = [&](int k) { return !ClassIs(k, PosConjunction) && !WordInList(k, CoordinatorList()); };
    p = i;
    while (IsWordIndex(p - 1) && open(p - 1)) --p;
    q = i;
    while (IsWordIndex(q + 1) && open(q)) ++q;
}

void TWypowiedzeniePl::ChooseReading(int i) {
    if (!IsWordIndex(i)) return;
    TWypSlowoPl& w = WordPl(i);
    if (w.HasFeature(pl::FNumber)) return;
    if (w.Readings.Count() < 2)
        w.SelectReading(w.Readings.Count() == 0 ? -1 : 0, false);
    else
        DisambiguateReadings(i);
}

bool TWypowiedzeniePl::ChooseMozeReading(int i) {
    TWypSlowoPl& w = WordPl(i);
    const bool moze = WordIs(i, Lit("może", LangPolish));
    if (!moze && !WordIs(i, Lit("možet byt'", LangPolish)) && !WordIs(i, Lit("byt' možet", LangPolish))) return false;
    const auto adverb = [&] {
        w.SelectReadingByClass(PosAdverb);
        w.SetPriorityByClassMask(1u << PosVerb, '2', true);
    };
    if (ClassIs(i - 1, PosPreposition)) {
        adverb();
        return true;
    }
    // Another finite verb on either side, up to a conjunction or separator,
    // makes it the adverb.
    bool infinitive = false;
    const auto verbBeyond = [&](int k, int step) {
        while (IsWordIndex(k) && !ClassIs(k, PosConjunction) && !WordInList(k, SeparatorList()) &&
               !PosCodeIn(k, F2())) {
            infinitive = infinitive || PosCodeIs(k, 1);
            k += step;
        }
        return PosCodeIn(k, F2());
    };
    if (verbBeyond(i - 1, -1) || verbBeyond(i + 1, 1)) {
        adverb();
        return true;
    }
    if (!moze) return true;
    if (infinitive || WordInList(i - 1, Lit("<nie><też nie>", LangPolish))) {
        w.SelectReadingByClass(PosVerb);
        w.SetPriorityByClassMask(1u << PosAdverb, '2', true);
        return true;
    }
    w.SetPriorityByClassMask((1u << PosAdverb) | (1u << PosVerb), 'd', true);
    w.SelectReadingByClass(PosAdverb);
    w.TargetPerson = 3;
    w.SourceTense = 1;
    return true;
}

bool TWypowiedzeniePl::ChooseThanksOrApology(int i) {
    static const std::string forms = Lit("<dziękuję><dziękujemy><przepraszam><przepraszamy>", LangPolish);
    TWypSlowoPl& w = WordPl(i);
    if (!WordInList(i, forms, true) || !w.HasReadingOfClass(PosPhrase)) return false;
    // Said to someone ("Dziękuję ci", "Przepraszam pana") or about a
    // clause ("Przepraszam, że…") it stays the verb.
    const int k = i + 1;
    const bool alone = !IsWordIndex(k) || WordIs(k, Lit("za", LangPolish), true) ||
                       (WordInList(k, "<,><.><!><;><:>") && !WordIs(k + 1, Lit("że", LangPolish), true));
    if (!alone || TargetLang != LangSpanish) return false;
    w.SelectReadingByClass(PosPhrase);
    w.SetPriorityByClassMask(1u << PosVerb, '2', true);
    const bool thanks = WordInList(i, Lit("<dziękuję><dziękujemy>", LangPolish), true);
    const bool capital = w.SentenceStart || w.CapitalInitial;
    w.FixedText = thanks ? (capital ? "Gracias" : "gracias") : (capital ? Lit("Perdón", LangSpanish) : Lit("perdón", LangSpanish));
    return true;
}

void TWypowiedzeniePl::DisambiguateReadings(int i) {
    if (!IsWordIndex(i)) return;
    TWypSlowoPl& w = WordPl(i);
    TZnaczenia& readings = w.Readings;
    static const std::string nalezy = Lit("należy", LangPolish);
    if (WordIs(i, nalezy) || WordIs(i, "je")) return;
    if (ChooseMozeReading(i)) return;
    if (ChooseThanksOrApology(i)) return;
    const bool futureParticiple = w.PosCode == 77 || w.PosCode == 78;

    if (readings.Count() < 2 && !futureParticiple) return;

    // The verb reading V, the nominal reading D (N when it is a noun) and
    // the first preferred reading of another kind P.
    const TCodeSet nominal = AdjectiveCodes | ParticipleCodes | NumeralCodesNarrow | NounLikeCodes();
    TZnaczenie* v = nullptr;
    TZnaczenie* d = nullptr;
    TZnaczenie* noun = nullptr;
    TZnaczenie* p = nullptr;
    if (futureParticiple) {
        v = &readings.Get(0);
    } else {
        for (int k = 0; k < readings.Count(); ++k) {
            TZnaczenie& r = readings.Get(k);
            if (k > 0 && r.Priority <= 0) continue;
            if (CodeInSet(nominal, r.PosCode)) {
                d = Better(d, r);
                if (noun == nullptr && pl::IsNounCode(r.PosCode)) noun = &r;
            } else if (CodeInSet(F1(), r.PosCode)) {
                v = Better(v, r);
            } else if (p == nullptr && r.IsPreferred()) {
                p = &r;
            }
        }
    }
    const auto select = [&](TZnaczenie* r) { w.SelectReading(IndexOf(readings, r), false); };
    const auto raiseAndSelect = [&](TZnaczenie* r) {
        r->Priority = 'd';
        select(r);
    };
    const auto demoteFiniteVerbs = [&] {
        for (int k = 0; k < readings.Count(); ++k)
            if (readings.Get(k).IsPreferred() && CodeInSet(F1(), readings.Get(k).PosCode)) readings.Get(k).Priority = '2';
    };
    const auto nominalWins = [&] {
        raiseAndSelect(d);
        demoteFiniteVerbs();
    };
    const auto verbWins = [&] {
        if (d->IsPreferred()) d->Priority = '2';
        raiseAndSelect(v);
    };

    if (v != nullptr && d != nullptr && !(p != nullptr && (!v->IsPreferred() || !d->IsPreferred()))) {
        // A capitalised word right after a command to click or choose, or
        // after "przycisk", is a label, which Polish writes as a command:
        // "Kliknij Ustaw jako tapetę" sets, it names no laws.
        static const std::string labelPlaces =
            Lit("<kliknij><wybierz><zaznacz><odznacz><naciśnij><wciśnij><kliknąć><wybrać><zaznaczyć><nacisnąć>"
                "<przycisk><przycisku><przyciskiem><polecenie><poleceniem><opcję><opcji><opcja>",
                LangPolish);
        if (w.CapitalInitial && !w.SentenceStart &&
            (WordInList(i - 1, labelPlaces, true) || (IsWordIndex(i - 1) && pl::StartsMenuItem(WordPl(i - 1), w))) &&
            pl::BlankOrOpeningQuote(words_.GetPrzedPo(i - 1).After + words_.GetPrzedPo(i).Before)) {
            verbWins();
            return;
        }
        if (ClassIs(i - 1, PosPreposition)) {
            nominalWins();
            return;
        }
        if (i > 1 && (PosCodeIn(i - 1, AdjectiveCodes) || PosCodeIn(i - 1, ParticipleCodes)) &&
            ClassIs(i - 2, PosPreposition) && pl::IsNounCode(d->PosCode)) {
            const std::string agreeing = CommonChars(CasesForGender(i - 1, d->Gender), d->CaseLetters);
            if (HasCommonChars(agreeing, CaseDigitsToLetters(WordPl(i - 2).FirstMarkedWord()))) {
                nominalWins();
                return;
            }
        }
        // "zostanie", "dostanie": the verbal noun spelt as the verb's own
        // future is rare; a participle or adjective after it agrees with
        // the verb's subject, not with the noun ("okno zostanie zamknięte");
        // a "to" before it opens the clause ("…, to zostanie wyświetlone"),
        // and so does a relative ("okno, które zostanie otwarte").
        if (pl::CodeIn(d->PosCode, 91, 99) && d->Lemma == v->Lemma &&
            (!SharesCasesWithAdjectiveBefore(i, *d) || WordIs(i - 1, "to") || pl::IsKtoryForm(WordPl(i - 1).Text))) {
            verbWins();
            return;
        }
        // "Potem przyszła zimna noc": "przyszły" names what is to come only
        // beside a verb of its own; in a sentence with no other word that
        // can be its verb, the past of "przyjść" is the verb. Beside another
        // verb, or in a heading, before a noun it agrees with it is that
        // noun's adjective ("Przyszły tydzień będzie trudny").
        const std::size_t end = SourceText.find_last_not_of(" \t\r\n");
        const bool sentence = end != std::string::npos && std::string_view(".!?").find(SourceText[end]) != std::string_view::npos;
        TZnaczenie* adjective = nullptr;
        for (int k = 0; k < readings.Count() && adjective == nullptr; ++k)
            if (CodeInSet(AdjectiveCodes, readings.Get(k).PosCode)) adjective = &readings.Get(k);
        if (v->Lemma == Lit("przyjść", LangPolish) && adjective != nullptr) {
            int first = i;
            int last = i;
            PhraseSpan(i, first, last);
            bool otherVerb = false;
            for (int k = first; k <= last && !otherVerb; ++k)
                otherVerb = k != i && (PosCodeIn(k, F1()) || WordPl(k).Readings.HasPosCodeIn(F1()));
            if (!otherVerb && sentence) {
                verbWins();
                return;
            }
            const TZnaczenia& next = IsWordIndex(i + 1) ? WordPl(i + 1).Readings : readings;
            if (IsWordIndex(i + 1) && next.Count() > 0 && pl::IsNounCode(next.Get(0).PosCode) &&
                !adjective->GenderCase.CommonCasesWith(next.Get(0).GenderCase).empty()) {
                raiseAndSelect(adjective);
                demoteFiniteVerbs();
                return;
            }
        }
        // An adjective form that is also a verb ("stara", "równa") is the
        // predicate adjective right after a form of "być" ("Babcia jest
        // stara") and the attribute before a noun it agrees with ("stara
        // kobieta"); the verb would take that noun in another case
        // ("równa podłogę").
        if (CodeInSet(AdjectiveCodes, d->PosCode)) {
            static const std::string beForms =
                Lit("<jest><są><był><była><było><byli><były><będzie><będą><jestem><jesteś><jesteśmy><jesteście>"
                    "<byłem><byłam><byłeś><byłaś><byłby><byłaby><byłoby>",
                    LangPolish);
            const int before = SkipClassMask(i - 1, 1u << PosAdverb, TSearchDirection::Backward);
            const bool nounAfter = ClassIs(i + 1, PosNoun) && !WordIs(i + 1, Lit("się", LangPolish)) &&
                                   HasCommonChars(d->CaseLetters, CasesForGender(i + 1, d->Gender));
            if (WordInList(before, beForms) || nounAfter) {
                nominalWins();
                return;
            }
        }
        if (ChooseByOtherVerb(i, *v, *d)) return;
        if (ChooseBySie(i)) {
            verbWins();
            return;
        }
        if (WordInList(i - 1, Lit("<nie><też nie>", LangPolish)) && !ClassIs(i - 2, PosPreposition)) {
            verbWins();
            return;
        }
        ChooseVerbOrNominal(i, *v, *d, noun, p);
        return;
    }

    // The general choice.
    if (v != nullptr && d != nullptr) {
        select(d->IsPreferred() ? d : v->IsPreferred() ? v : p == nullptr ? &readings.Get(0) : p);
        return;
    }
    if (v != nullptr && WordInList(i, Lit("<należy><należało><należałoby>", LangPolish))) {
        select(v);
        return;
    }
    if (d != nullptr && WordIs(i, "razem") && SharesCasesWithAdjectiveBefore(i, *d)) {
        select(d);
        return;
    }
    // A noun that is also an adverb ("otwarcie": "openly" and "opening") is
    // the noun after an adjective that agrees with it ("Szybkie otwarcie")
    // and before a genitive it governs ("Otwarcie pliku").
    const bool adverbReading = readings.Count() > 0 && readings.Get(0).WordClass == PosAdverb;
    if (d != nullptr && adverbReading && pl::IsNounCode(d->PosCode) && !WordInList(i, "<razem><brak>", true)) {
        const auto genitiveNoun = [&](int k) {
            if (!IsWordIndex(k) || WordPl(k).Readings.Count() == 0) return false;
            const TZnaczenie& r = WordPl(k).Readings.Get(0);
            return pl::IsNounCode(r.PosCode) && HasCommonChars(r.CaseLetters, "2B");
        };
        // "to" before it is the object of the verb: "Powiedział to otwarcie".
        const bool adjectiveBefore = SharesCasesWithAdjectiveBefore(i, *d) && !WordIs(i - 1, "to", true);
        if (adjectiveBefore || genitiveNoun(i + 1)) {
            // Before its object it is the action of a verb, when there is
            // one: "Abrir el fichero es sencillo".
            for (int k = 0; k < readings.Count() && !adjectiveBefore; ++k)
                if (pl::CodeIn(readings.Get(k).PosCode, 91, 99)) {
                    d = &readings.Get(k);
                    break;
                }
            select(d);
            w.TakeReadingAgreement();
            return;
        }
    }
    if (p != nullptr) {
        select(p);
        return;
    }
    const TCodeSet t = readings.PosCodeSetsByPriority(true, false);
    const auto selectCode = [&](int code) { w.SelectReadingByPosSet(TCodeSet{static_cast<unsigned char>(code)}, false); };
    if (t == TCodeSet{168, 247}) {
        selectCode(247);
    } else if (t == TCodeSet{168, 224}) {
        selectCode(224);
    } else if (t == TCodeSet{161, 168}) {
        selectCode(161);
    } else if (t == TCodeSet{141, 215}) {
        // The adjective when a noun beside it agrees with it.
        const auto agrees = [&](int j) {
            if (!ClassIs(j, PosNoun) || WordPl(j).Readings.Count() == 0) return false;
            const TZnaczenie& r = WordPl(j).Readings.Get(0);
            return HasCommonChars(r.CaseLetters, CasesForGender(i, r.Gender));
        };
        if (agrees(i - 1) || agrees(i + 1)) selectCode(141);
    } else {
        w.SelectReading(0, false);
    }
}

bool TWypowiedzeniePl::SharesCasesWithAdjectiveBefore(int i, const TZnaczenie& d) {
    if (!PosCodeIn(i - 1, AdjectiveCodes) && !PosCodeIn(i - 1, ParticipleCodes)) return false;
    const TZnaczenia& before = WordPl(i - 1).Readings;
    return before.Count() > 0 && !d.GenderCase.CommonCasesWith(before.Get(0).GenderCase).empty();
}

bool TWypowiedzeniePl::ChooseByOtherVerb(int i, TZnaczenie& v, TZnaczenie& d) {
    int p = i;
    int q = i;
    PhraseSpan(i, p, q);
    int j = q;
    for (int k = p; k < q; ++k) {
        if (k == i) continue;
        if (!PosCodeIn(k, F2()) && !ClassIs(k, PosConjunction) && !WordInList(k, SeparatorList())) continue;
        // A future form of "być" and the form it builds the future with are
        // one verb.
        if (IsBeFutureWith(WordPl(k).Text, v.PosCode) || IsBeFutureWith(WordPl(i).Text, WordPl(k).PosCode)) continue;
        j = k;
        break;
    }
    if (j == i || !PosCodeIn(j, F2())) return false;
    TWypSlowoPl& w = WordPl(i);
    if (v.Priority == d.Priority) {
        v.Priority = '2';
        d.Priority = 'd';
        w.SelectReading(IndexOf(w.Readings, &d), false);
    } else if (d.Priority < v.Priority) {
        w.SelectReading(IndexOf(w.Readings, &v), false);
    } else {
        w.SelectReading(IndexOf(w.Readings, &d), false);
    }
    return true;
}

bool TWypowiedzeniePl::ChooseBySie(int i) {
    static const std::string sie = Lit("się", LangPolish);
    const auto passOver = [&](int k, int step) {
        while (IsWordIndex(k) && WordInList(k, pl::ObliquePronouns())) k += step;
        return k;
    };
    int g = passOver(i - 1, -1);
    if (!WordIs(g, sie)) g = passOver(i + 1, 1);
    if (!WordIs(g, sie) || WordPl(g - 1).Readings.HasPosCodeIn(pl::CodeRanges({{53, 62}, {91, 99}}))) return false;
    const bool sieFollows = g > i;
    const int h = passOver(sieFollows ? g + 1 : g - 1, 1);
    return !PosCodeIn(h, F3()) || (h > i && PosCodeIs(h, 1) && WordIs(i, "stara"));
}

void TWypowiedzeniePl::ChooseVerbOrNominal(int i, TZnaczenie& v, TZnaczenie& d, const TZnaczenie* noun,
                                           TZnaczenie* p) {
    TWypSlowoPl& w = WordPl(i);
    TZnaczenia& readings = w.Readings;
    // With both preferred another preferred reading plays no part;
    // otherwise it is the first preferred reading of all.
    p = nullptr;
    if (!(v.IsPreferred() && d.IsPreferred()))
        for (int k = 0; k < readings.Count() && p == nullptr; ++k)
            if (readings.Get(k).IsPreferred()) p = &readings.Get(k);
    if (WordInList(i, Lit("<były><była><byli>", LangPolish)) ||
        (p == nullptr && (v.PosCode == 17 || v.PosCode == 24 || v.PosCode == 25 || v.PosCode == 77 ||
                          v.PosCode == 78) &&
         (d.PosCode == 64 || d.PosCode == 65 || d.PosCode == 66))) {
        w.SelectReading(IndexOf(readings, &v), false);
        return;
    }

    int spanFirst = i;
    int spanLast = i;
    ClauseSpan(i, spanFirst, spanLast);
    // The first word of the span before the verb, past negations and
    // adverbs, whose cases hold letter; -1 when none.
    const auto subjectBefore = [&](int from, char letter) {
        int s = SkipNegationAndAdverbs(from, true);
        while (s >= spanFirst && IsWordIndex(s) && WordPl(s).Readings.MergedCodeLetters().find(letter) == std::string::npos)
            --s;
        return s >= spanFirst && IsWordIndex(s) ? s : -1;
    };
    const auto otherFiniteVerb = [&]() {
        for (int k = spanFirst; k <= spanLast; ++k)
            if (k != i && PosCodeIn(k, F1())) return k;
        return -1;
    };
    // Whether another word of the span has a finite verb reading at all.
    const auto otherCanBeVerb = [&]() {
        for (int k = spanFirst; k <= spanLast; ++k)
            if (k != i && (PosCodeIn(k, F1()) || WordPl(k).Readings.HasPosCodeIn(F1()))) return true;
        return false;
    };
    TZnaczenie* x = nullptr;
    if (v.Person == 3) {
        if (HasCommonChars(d.CaseLetters, CasesForGender(i + 1, d.Gender)) ||
            HasCommonChars(d.CaseLetters, CasesForGender(i - 1, d.Gender))) {
            x = &d;
        } else {
            const int s = subjectBefore(WordIs(i - 1, "ani") ? i - 2 : i - 1, '1');
            if (s >= 0) {
                x = &v;
                const int j = otherFiniteVerb();
                if (j >= 0 && WordPl(j).Readings.CodeUnion().Has(3)) {
                    x = nullptr;
                    if (j > i)
                        for (int r = std::max(s, i) + 1; r < j && x == nullptr; ++r)
                            if (!ClassIs(r - 1, PosPreposition) &&
                                WordPl(r).Readings.MergedCodeLetters().find('1') != std::string::npos)
                                x = &v;
                }
            }
        }
    } else if (v.Person == 6) {
        if (subjectBefore(i - 1, 'A') >= 0) x = otherFiniteVerb() >= 0 ? nullptr : &v;
    }
    if (x == nullptr && noun == &d && SharesCasesWithAdjectiveBefore(i, d)) {
        x = &d;
        const TZnaczenia& two = WordPl(i - 2).Readings;
        if (pl::IsNounCode(WordPl(i - 2).PosCode) && !ClassIs(i - 2, PosPronoun) && two.Count() > 0 &&
            !two.Get(0).GenderCase.CommonCasesWith(WordPl(i - 1).Readings.Get(0).GenderCase).empty())
            x = nullptr;
    }
    // Right after an infinitive a form that can be its object is that
    // object ("Można wybrać nazwę składni": the name, not "I will call").
    if (x == nullptr && noun == &d && (v.Person == 1 || v.Person == 2 || v.Person == 4 || v.Person == 5) &&
        IsInfinitive(i - 1) && HasCommonChars(d.CaseLetters, "24"))
        x = &d;
    // A first or second person verb names its own subject; a noun reading
    // would leave a clause with no other word that can be its verb without
    // any verb at all ("Mamy mleko.", "Mam dom.").
    if (x == nullptr && noun == &d && (v.Person == 1 || v.Person == 2 || v.Person == 4 || v.Person == 5) &&
        !otherCanBeVerb())
        x = &v;
    if (x == nullptr) x = &readings.Get(0);
    x->Priority = 'd';
    w.SelectReading(IndexOf(readings, x), false);
}
