// Constructions of everyday speech toward Spanish that the general clause
// rules do not see: what is hoped, welcomed or feared takes the
// subjunctive ("Mam nadzieję, że przyjdziesz": espero que vengas), and an
// unreal condition the imperfect subjunctive ("Gdybym miał czas": si
// tuviera tiempo).
#include <algorithm>
#include <string>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"

namespace {

constexpr int EsPresentSubjunctive = 6;
constexpr int EsImperfectSubjunctive = 7;

} // namespace

// The finite verbs of the clause that opens after word `i`, up to the next
// stop, take the Spanish present subjunctive for a present or future and
// the imperfect subjunctive for a past, or for any tense after a governing
// past; with `pastOnly` only a past changes.
void TWypowiedzeniePl::SpanishSubjunctiveClauseAfter(int i, bool pastOnly, bool afterPast) {
    static const std::string ends = "<,><.><;><:><?><!>";
    for (int k = i + 1; IsWordIndex(k) && !WordInList(k, ends); ++k) {
        if (!PosCodeIn(k, FiniteVerbCodes()) || !InGroup(k)) continue;
        TCustomWypGrupa& g = GroupOf(k);
        if (g.VerbForm == 2 || g.VerbForm == 22 || (afterPast && !pastOnly))
            g.TargetVerbForm = EsImperfectSubjunctive;
        else if (!pastOnly && (g.VerbForm == 1 || g.VerbForm == 3 || g.VerbForm == 21 || g.VerbForm == 23))
            g.TargetVerbForm = EsPresentSubjunctive;
    }
}

// "Mam nadzieję, że…", "Cieszę się, że…", "Boję się, że…", "Szkoda, że…":
// what one hopes for, is glad of, fears or regrets is in the subjunctive
// in Spanish ("espero que te mejores", "me alegro de que vengas", "es una
// pena que no puedas"). "Myślę, że…" keeps the indicative.
void TWypowiedzeniePl::SpanishSubjunctiveAfterFeelings() {
    static const std::string feelings =
        Lit("<cieszyć><ucieszyć><bać><obawiać><żałować><wątpić><nadzieja>", LangPolish);
    static const std::string words = Lit("<nadzieję><szkoda>", LangPolish);
    static const std::string glad = Lit("<cieszyć><ucieszyć>", LangPolish);
    static const std::string ze = Lit("że", LangPolish);
    // "mam nadzieję" is read as one word.
    static const std::string hope = Lit("nadziej", LangPolish);
    for (int i = 2; i + 1 < words_.WordCount(); ++i) {
        if (!WordIs(i, ze) || !WordIs(i - 1, ",") || !WordPl(i).FixedText.empty()) continue;
        int governor = -1;
        for (int k = i - 2; k >= 0 && k >= i - 4 && governor < 0 && !WordIs(k, ","); --k)
            if (LemmaInList(k, feelings) || WordInList(k, words, true) ||
                PlLowerCase(WordPl(k).Text).find(hope) != std::string::npos)
                governor = k;
        if (governor < 0) {
            SpanishApologyClause(i);
            continue;
        }
        if (LemmaInList(governor, glad)) WordPl(i).FixedText = "de que";
        if (WordIs(governor, Lit("szkoda", LangPolish), true) && governor == 0 && WordPl(governor).FixedText.empty())
            WordPl(governor).FixedText = "es una pena";
        // "Miała nadzieję, że przyjdzie": after a past the whole clause is
        // in the imperfect subjunctive (esperaba que viniera).
        const bool past = InGroup(governor) && (GroupOf(governor).VerbForm == 2 || GroupOf(governor).VerbForm == 22);
        SpanishSubjunctiveClauseAfter(i, false, past);
    }
}

// "Przepraszam, że się spóźniłem", "Przykro mi, że nie przyszedłem": what
// one apologises for or is sorry about follows "perdona que" or "siento
// que" in the subjunctive, a past in the perfect subjunctive ("perdona que
// haya llegado tarde", "siento que no haya venido"); "lo siento que" is no
// Spanish. The word "że" at i follows the apology that opens the sentence.
void TWypowiedzeniePl::SpanishApologyClause(int i) {
    static const std::string apologies = Lit("<przepraszam><przepraszamy>", LangPolish);
    static const std::string sorry = Lit("przykro mi", LangPolish);
    static const std::string ends = "<,><.><;><:><?><!>";
    constexpr int EsPerfectSubjunctive = 16;
    const int governor = i - 2;
    if (governor != 0 || !WordPl(governor).FixedText.empty()) return;
    if (WordInList(governor, apologies, true))
        WordPl(governor).FixedText = "perdona";
    else if (PlLowerCase(WordPl(governor).Text) == sorry)
        WordPl(governor).FixedText = "siento";
    else
        return;
    WordPl(i - 1).OutputOn = 0;
    for (int k = i + 1; IsWordIndex(k) && !WordInList(k, ends); ++k) {
        if (!PosCodeIn(k, FiniteVerbCodes()) || !InGroup(k)) continue;
        TCustomWypGrupa& g = GroupOf(k);
        if (g.VerbForm == 2 || g.VerbForm == 22)
            g.TargetVerbForm = EsPerfectSubjunctive;
        else if (g.VerbForm == 1 || g.VerbForm == 21)
            g.TargetVerbForm = EsPresentSubjunctive;
    }
}

// "Wygraliśmy jeden do zera", "zero do zera": a score is two counts joined
// by "do", and a zero in it is a count like the others, without the
// article of the noun "cero" (uno a cero).
void TWypowiedzeniePl::SpanishScores() {
    static const std::string zero = Lit("zero", LangPolish);
    const auto count = [&](int k) {
        return IsWordIndex(k) && (ClassIs(k, PosNumeral) || HasFeature(k, pl::FNumber) ||
                                  LemmaMatches(k, zero) || LemmaMatches(k, "jeden"));
    };
    for (int i = 1; i + 1 < words_.WordCount(); ++i) {
        if (!WordIs(i, "do", true) || !count(i - 1) || !count(i + 1)) continue;
        if (!LemmaMatches(i - 1, zero) && !LemmaMatches(i + 1, zero)) continue;
        for (int k : {i - 1, i + 1})
            if (InNominalGroup(k) && GroupOf(k).First == k && GroupOf(k).Last == k)
                GroupOf(k).Definiteness = 0;
    }
}

// "Gdybym miał więcej czasu": a condition that is not so is "si" with the
// imperfect subjunctive ("si tuviera más tiempo"); the clause that answers
// it keeps its conditional.
void TWypowiedzeniePl::SpanishUnrealConditions() {
    static const std::string gdyby = Lit("<gdyby><gdybym><gdybyś><gdybyśmy><gdybyście>", LangPolish);
    for (int i = 0; i + 1 < words_.WordCount(); ++i)
        if (WordInList(i, gdyby, true)) SpanishSubjunctiveClauseAfter(i, true, false);
}

// "Jutro będzie padać", "Cały dzień padało": "padać" with nothing named
// that falls is the rain itself, "llover" (mañana lloverá); "pada deszcz"
// and "pada śnieg" are phrases of their own.
void TWypowiedzeniePl::SpanishRainOfPadac() {
    static const std::string padac = Lit("padać", LangPolish);
    for (int i = 0; i < words_.WordCount(); ++i) {
        if (!LemmaMatches(i, padac) || !WordPl(i).OutputOn || !WordPl(i).FixedText.empty()) continue;
        // Only the third person singular rains ("padają" has a subject).
        if (InGroup(i) && GroupOf(i).PersonNumber > 0 && GroupOf(i).PersonNumber != 3) continue;
        int first = -1;
        int last = -1;
        ClauseBounds(i, first, last);
        bool named = false;
        for (int m = std::max(first, 0); m <= last && !named; ++m)
            named = m != i && InNominalGroup(m) && !GroupOf(m).IsPrepositional() &&
                    (GroupOf(m).IsSubjectLike() || HasCommonChars(GroupOf(m).Cases, "1"));
        if (!named) WordPl(i).RestrictTranslations("llover *6", false);
    }
}

// "Zadzwoń, jak dojedziesz", "Jak skończysz, daj znać": a "jak" clause
// about the future beside a command or a future is its time, "cuando" with
// the present subjunctive (llámame cuando llegues); "Nie wiem, jak
// dojdę" and "Jak widzisz, …" keep "cómo".
void TWypowiedzeniePl::SpanishJakAsWhen() {
    static const std::string ends = "<,><.><;><:><?><!>";
    if (EndsWithQuestionMark()) return;
    const int count = words_.WordCount();
    const auto commandOrFuture = [&](int k) {
        if (!PosCodeIn(k, FiniteVerbCodes()) || !InGroup(k)) return false;
        const int form = GroupOf(k).VerbForm;
        return form == 3 || form == 5 || form == 52 || form == 54 || form == 55;
    };
    for (int i = 0; i + 1 < count; ++i) {
        if (!WordIs(i, "jak", true, true) || (i > 0 && !WordIs(i - 1, ","))) continue;
        int end = i + 1;
        bool future = false;
        while (IsWordIndex(end) && !WordInList(end, ends)) {
            // A future only: "jak działa", "jak chcesz" are how, not when.
            if (PosCodeIn(end, FiniteVerbCodes()) && InGroup(end) && GroupOf(end).VerbForm == 3) future = true;
            ++end;
        }
        if (!future) continue;
        bool beside = false;
        if (i == 0)
            for (int k = end + 1; IsWordIndex(k) && !WordInList(k, ends) && !beside; ++k) beside = commandOrFuture(k);
        else
            for (int k = i - 2; k >= 0 && !WordInList(k, ends) && !beside; --k) beside = commandOrFuture(k);
        if (!beside) continue;
        WordPl(i).FixedText = i == 0 ? "Cuando" : "cuando";
        SpanishSubjunctiveClauseAfter(i, false, false);
    }
}

// "Nie mam czasu iść": a noun of time, way or chance right before an
// infinitive, also as the end of a set phrase ("mieć możliwość"), joins it
// with a preposition in Spanish (tiempo para ir, la manera de hacerlo, la
// posibilidad de elegir).
void TWypowiedzeniePl::SpanishNounBeforeInfinitive() {
    static const std::string forPara = Lit("<czas><czasu>", LangPolish);
    static const std::string forDe =
        Lit("<sposób><sposobu><możliwość><możliwości><okazja><okazję><okazji><pora><porę>", LangPolish);
    const int n = words_.WordCount();
    for (int i = 0; i + 1 < n; ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (!w.OutputOn || !w.SuffixList.empty() || !w.FixedText.empty() || !IsInfinitive(i + 1) ||
            !WordPl(i + 1).OutputOn)
            continue;
        const std::size_t blank = w.Lemma.rfind(' ');
        if (!ClassIs(i, PosNoun) && blank == std::string::npos) continue;
        const std::string last = "<" + PlLowerCase(blank == std::string::npos ? w.Text : w.Lemma.substr(blank + 1)) + ">";
        const bool para = forPara.find(last) != std::string::npos;
        if (!para && forDe.find(last) == std::string::npos) continue;
        // Opening the sentence, time is due: "Czas iść spać", es hora de
        // ir a dormir.
        if (i == 0 && blank == std::string::npos && (para || last.starts_with(Lit("<por", LangPolish)))) {
            w.FixedText = "Es hora de";
            continue;
        }
        w.SuffixList.push_back(para ? " para" : " de");
    }
}
