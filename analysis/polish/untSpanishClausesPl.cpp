// Polish-source rules of the Spanish target about whole clauses: the
// passive of "zostać" said with "se", and the tense of a clause of
// condition or time that speaks of the future.
#include <string>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"

namespace {

constexpr int PolishFuture = 3;
constexpr int PolishImpersonalFuture = 23;
constexpr int EsPresent = 1;
constexpr int EsPresentSubjunctive = 6;

} // namespace

bool pl::IsKtoryForm(std::string_view text) {
    static const std::string stem = Lit("któr", LangPolish);
    static const std::string capital = Lit("Któr", LangPolish);
    return text.starts_with(stem) || text.starts_with(capital);
}

bool TWypowiedzeniePl::EndsWithQuestionMark() const {
    const std::size_t end = SourceText.find_last_not_of(" \t\r\n");
    return end != std::string::npos && SourceText[end] == '?';
}

// "Zostanie wyświetlony komunikat" is what will happen, not who does it:
// Spanish says "se mostrará un mensaje". A person undergoing it ("Użytkownik
// zostanie zapytany") or an agent with "przez" keeps "ser" and the
// participle.
void TWypowiedzeniePl::SpanishZostacPassives() {
    static const std::string zostac = Lit("<zostać><zostawać>", LangPolish);
    for (int p = 1; p < words_.WordCount(); ++p) {
        TWypSlowoPl& participle = WordPl(p);
        const int c = p - 1;
        if (!participle.HasFeature(pl::FJoinedParticiple) || pl::CopulaMark(participle) != 4 ||
            !LemmaInList(c, zostac) || pl::CopulaMark(WordPl(c)) != 1)
            continue;
        const bool infinitive = IsInfinitive(c);
        if (!infinitive && WordPl(c).SourcePerson != 3 && WordPl(c).SourcePerson != 6) continue;
        int first = -1;
        int last = -1;
        ClauseBounds(p, first, last);
        bool keep = false;
        for (int k = first; k >= 0 && k <= last && !keep; ++k)
            keep = WordIs(k, "przez") ||
                   (k != p && HasFeature(k, pl::FPerson) && InNominalGroup(k) &&
                    !GroupOf(k).IsPrepositional() && HasCommonChars(GroupOf(k).Cases, "1A"));
        // A past event told of its subject named first keeps "ser": "Książka
        // została przeczytana", "El libro fue leído".
        if (InGroup(c) && GroupOf(c).VerbForm == 2)
            for (int k = first; k >= 0 && k < c && !keep; ++k)
                keep = InNominalGroup(k) && !GroupOf(k).IsPrepositional() &&
                       HasCommonChars(GroupOf(k).Cases, "1A");
        if (keep) continue;
        participle.Voice = 0;
        if (infinitive)
            participle.FormSuffix = "se" + participle.FormSuffix;
        else
            participle.OuterPrefix = "se " + participle.OuterPrefix;
    }
}

// A clause of condition or time about the future: "si" takes the present
// ("Jeśli plik zostanie usunięty" - "si se elimina el archivo"), "cuando",
// "hasta que" and "antes de que" the present subjunctive ("Kiedy
// skończysz" - "cuando termines").
void TWypowiedzeniePl::SpanishFutureInConditions() {
    static const std::string conditions = Lit("<jeśli><jeżeli>", LangPolish);
    static const std::string times = Lit("<gdy><kiedy><aż><zanim><dopóki><dopóty>", LangPolish);
    static const std::string ends = "<,><.><;><:><?><!>";
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        int tense = 0;
        if (WordInList(i, conditions, true))
            tense = EsPresent;
        else if (WordInList(i, times, true))
            tense = EsPresentSubjunctive;
        else
            continue;
        int end = i + 1;
        while (IsWordIndex(end) && !WordInList(end, ends))
            ++end;
        // "Kiedy wrócisz?" asks about the future itself.
        if (tense == EsPresentSubjunctive &&
            (WordIs(end, "?") || (!IsWordIndex(end) && EndsWithQuestionMark())))
            continue;
        for (int k = i + 1; k < end; ++k) {
            if (!PosCodeIn(k, FiniteVerbCodes()) || !InGroup(k)) continue;
            TCustomWypGrupa& g = GroupOf(k);
            if (g.VerbForm == PolishFuture || g.VerbForm == PolishImpersonalFuture) g.TargetVerbForm = tense;
        }
    }
}

// "Można także kliknąć": Spanish says "también" before its verb and the
// clitics or "se" in front of it ("también se puede hacer clic").
void TWypowiedzeniePl::SpanishAlsoBeforeVerb() {
    static const std::string also = Lit("<także><też><również>", LangPolish);
    static const std::string sie = Lit("się", LangPolish);
    for (int i = 1; i < words_.WordCount(); ++i) {
        if (!WordInList(i, also) || WordPl(i).HasFeature(pl::FMoved) || InNominalGroup(i)) continue;
        const int v = i - 1;
        if (!PosCodeIn(v, FiniteVerbCodes()) || !WordPl(v).OutputOn || HasFeature(v, pl::FNegatedVerb) ||
            !TrimBlanks(words_.GetPrzedPo(v).After).empty())
            continue;
        int to = v;
        while (IsWordIndex(to - 1) && (WordPl(to - 1).PronounRole == 4 || WordIs(to - 1, sie)) &&
               WordPl(to - 1).OutputOn)
            --to;
        WordPl(i).SetFeature(pl::FMoved);
        words_.MoveWord(i, to);
    }
}

// "Nie wiem, który plik wybrać": "który" or "jaki" before its noun at the
// start of a clause that a verb asks about is the interrogative "qué", with
// no article ("no sé qué archivo elegir").
void TWypowiedzeniePl::SpanishInterrogativeDeterminers() {
    static const std::string jaki =
        Lit("<jaki><jaka><jakie><jakiego><jakiej><jakiemu><jakim><jaką><jacy><jakich><jakimi>", LangPolish);
    static const std::string que = Lit("qué", LangSpanish);
    for (int i = 2; i < words_.WordCount(); ++i) {
        if (!(pl::IsKtoryForm(WordPl(i).Text) || WordInList(i, jaki, true)) || !InNominalGroup(i) ||
            GroupOf(i).First != i || IsNominalGroupSingle(i))
            continue;
        const int v = i - 2;
        if (!WordIs(i - 1, ",") || !(PosCodeIn(v, FiniteVerbCodes()) || IsInfinitive(v))) continue;
        WordPl(i).FixedText = que;
    }
}

// "Zrób to, co chcesz", "wszystko, co widzisz": "co" after "to" or
// "wszystko" is "lo que", and the comma between them goes ("haz lo que
// quieres", "todo lo que ves").
void TWypowiedzeniePl::SpanishWhatAfterThat() {
    static const std::string that = Lit("<to><to1><to2><to30><to31><to32><to4><tego><tym>", LangPolish);
    static const std::string all = Lit("<wszystko><wszystkiego><wszystkim>", LangPolish);
    for (int i = 2; i < words_.WordCount(); ++i) {
        if (!WordIs(i, "co") || !WordIs(i - 1, ",")) continue;
        const int before = i - 2;
        const bool isThat = WordInList(before, that);
        if (!isThat && !WordInList(before, all)) continue;
        if (isThat) WordPl(before).OutputOn = 0;
        WordPl(i - 1).OutputOn = 0;
        WordPl(i).FixedText = "lo que";
    }
}

// "stać się" is the perfective of "stawać się" while "stać" alone
// (standing) is imperfective: its past is the preterite ("Stał się
// bogaty", "se hizo rico"), never the imperfect.
void TWypowiedzeniePl::SpanishPastOfStacSie() {
    static const std::string stac = Lit("stać", LangPolish);
    static const std::string sie = Lit("się", LangPolish);
    for (int i = 0; i < words_.WordCount(); ++i) {
        if (!LemmaMatches(i, stac) || !PosCodeIn(i, FiniteVerbCodes()) || !InGroup(i) ||
            GroupOf(i).VerbForm != 2)
            continue;
        const bool reflexive = WordIs(i + 1, sie) || WordIs(i - 1, sie) ||
                               (WordIs(i - 2, sie) && WordPl(i - 1).PronounRole != 0);
        if (reflexive) WordPl(i).TargetTense = 3;
    }
}
