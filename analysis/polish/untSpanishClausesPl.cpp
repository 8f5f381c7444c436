// Polish-source rules of the Spanish target about whole clauses: the
// passive of "zostać" said with "se", and the tense of a clause of
// condition or time that speaks of the future.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "dictionaries/untGenXKonwersje.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

namespace {

constexpr int PolishFuture = 3;
constexpr int PolishImpersonalFuture = 23;
constexpr int EsPresent = 1;
constexpr int EsPresentSubjunctive = 6;
constexpr int EsPerfect = 11;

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
            // "nie zostanie on zapisany": a pronoun after the participle is
            // the unstressed subject, a thing as often as a person.
            keep = WordIs(k, "przez") ||
                   (k != p && HasFeature(k, pl::FPerson) && InNominalGroup(k) &&
                    !GroupOf(k).IsPrepositional() && HasCommonChars(GroupOf(k).Cases, "1A") &&
                    !(k > p && WordPl(k).PronounRole != 0));
        // A past event told of its subject named first keeps "ser":
        // "Książka została przeczytana", "El libro fue leído".
        if (InGroup(c) && GroupOf(c).VerbForm == 2 && GroupOf(c).TargetVerbForm != EsPerfect)
            for (int k = first; k >= 0 && k < c && !keep; ++k)
                keep = InNominalGroup(k) && !GroupOf(k).IsPrepositional() &&
                       HasCommonChars(GroupOf(k).Cases, "1A");
        if (keep) continue;
        participle.Voice = 0;
        if (infinitive)
            participle.FormSuffix = "se" + participle.FormSuffix;
        else
            participle.OuterPrefix = "se " + participle.OuterPrefix;
        if (!infinitive) JoinedParticipleSaidWithSe(p, c);
    }
}

// "Pliki zostaną skopiowane i skompresowane": a participle joined by "i"
// or "lub" to one said with "se" is done the same way, in the same tense
// and person ("se copiarán y se comprimirán").
void TWypowiedzeniePl::JoinedParticipleSaidWithSe(int p, int copula) {
    static const std::string joiners = Lit("<i><lub><albo><oraz>", LangPolish);
    // Words of its own may stand between ("zostanie zainstalowany na
    // komputerze i skonfigurowany").
    int q = p + 1;
    while (IsWordIndex(q) && q < p + 8 && !WordInList(q, joiners) && !WordInList(q, "<,><.><;><:><?><!>") &&
           !PosCodeIn(q, FiniteVerbCodes()) && !ClassIs(q, PosConjunction))
        ++q;
    if (!WordInList(q, joiners)) return;
    ++q;
    if (!PosCodeIn(q, ParticipleCodes) || !WordPl(q).OutputOn ||
        pl::CopulaMark(WordPl(q)) != 0 || WordPl(q).PosCode != WordPl(p).PosCode || !InGroup(copula))
        return;
    TWypSlowoPl& joined = WordPl(q);
    const TCustomWypGrupa& verb = GroupOf(copula);
    int tense = verb.TargetVerbForm;
    if (tense <= 0) tense = ConvertTenseCode(SourceLang, TargetLang, verb.VerbForm, verb.VerbForm, 0, 0, false);
    if (tense <= 0) return;
    joined.TargetTense = tense;
    joined.TargetPerson = WordPl(p).TargetPerson > 0 ? WordPl(p).TargetPerson : verb.PersonNumber;
    joined.OuterPrefix = "se " + joined.OuterPrefix;
}

// A clause of condition or time about the future: "si" takes the present
// ("Jeśli plik zostanie usunięty" - "si se elimina el archivo"), "cuando",
// "hasta que" and "antes de que" the present subjunctive ("Kiedy
// skończysz" - "cuando termines").
void TWypowiedzeniePl::SpanishFutureInConditions() {
    static const std::string conditions = Lit("<jeśli><jeżeli>", LangPolish);
    static const std::string times = Lit("<gdy><kiedy><aż><zanim><dopóki><dopóty>", LangPolish);
    // Joined conjunctions whose first word alone says nothing of the time:
    // "jak tylko" (en cuanto), "chyba że" (a menos que).
    static const std::string joinedTimes = Lit("<jak tylko><chyba że><dopóki nie><aż nie>", LangPolish);
    static const std::string ends = "<,><.><;><:><?><!>";
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        // A joined expression ("jeśli nie", "kiedy tylko") counts by its
        // first word.
        const std::string text = PlLowerCase(WordPl(i).Text);
        const std::string first = text.substr(0, text.find(' '));
        int tense = 0;
        if (WordInList(i, conditions, true) || IsWordInList(first, conditions, TCase::Exact, false))
            tense = EsPresent;
        else if (WordInList(i, times, true) || IsWordInList(first, times, TCase::Exact, false) ||
                 IsWordInList(text, joinedTimes, TCase::Exact, false))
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

// "Tutaj można poruszać się po mapie": the impersonal "se puede" cannot
// take an infinitive with its own "se" ("se puede moverse"); what one can
// do to oneself is said to the reader, in the "tú" of the commands ("aquí
// puedes moverte"). A thing named before "można" is what can be done; a
// question or a denial stays impersonal and its "se" stands for both ("no
// se puede conectar con el servidor").
void TWypowiedzeniePl::SpanishCanAddressesReader() {
    static const std::string mozna = Lit("<można><można1>", LangPolish);
    static const std::string between =
        Lit("<się><też><także><również><tylko><jedynie><łatwo><go><ją><je><to><ich><nią><niego>", LangPolish);
    // "można było", "będzie można", "można by": another time or a mood.
    static const std::string tense = Lit("<było><będzie><by>", LangPolish);
    static const std::string sie = Lit("się", LangPolish);
    const bool question = EndsWithQuestionMark();
    for (int i = 0; i + 1 < words_.WordCount(); ++i) {
        TWypSlowoPl& w = WordPl(i);
        const std::string t = w.FixedText.empty() ? w.BaseTranslation() : w.FixedText;
        if (!WordInList(i, mozna, true) || (t != "se puede" && t != "se pueden") || !w.OutputOn ||
            WordInList(i - 1, tense, true, true) ||
            WordInList(i + 1, tense, true, true))
            continue;
        int k = i + 1;
        while (k < i + 5 && IsWordIndex(k) && !WordIs(k, "nie", true, true) &&
               (WordInList(k, between, true, true) || ClassIs(k, PosAdverb) || WordPl(k).PronounRole == 4))
            ++k;
        if (!IsInfinitive(k) || !WordPl(k).OutputOn) continue;
        int reflexive = WordIs(k + 1, sie) ? k + 1 : -1;
        for (int b = i + 1; b < k && reflexive < 0; ++b)
            if (WordIs(b, sie)) reflexive = b;
        if (reflexive < 0) continue;
        int first = -1;
        int last = -1;
        ClauseBounds(i, first, last);
        bool named = false;
        for (int b = std::max(first, 0); b < i && !named; ++b)
            named = InNominalGroup(b) && !GroupOf(b).IsPrepositional();
        if (named) continue;
        if (question || WordIs(i - 1, "nie", true, true)) {
            TWypSlowoPl& infinitive = WordPl(k);
            const std::string verb = infinitive.FixedText.empty() ? infinitive.BaseTranslation() : infinitive.FixedText;
            if (verb.size() > 4 && verb.ends_with("se") && verb.find(' ') == std::string::npos)
                infinitive.FixedText = verb.substr(0, verb.size() - 2);
            continue;
        }
        w.FixedText = "puedes";
        WordPl(k).TargetPerson = 2;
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
        // "To, co zaznaczysz, zostanie skopiowane": the clause is the
        // subject of the verb after it, with no comma between in Spanish,
        // and a future there is the present subjunctive ("lo que
        // selecciones se copiará").
        if (isThat && (before == 0 || IsClauseStart(before, 0))) FutureInClauseBeforeItsVerb(i + 1, true);
    }
}

// The clause from word `from` to the comma that closes it, said before
// the verb of its sentence: a future of the reader's in it, when that verb
// speaks of the future too, is the present subjunctive in Spanish ("Los
// archivos que elijas se eliminarán"); with `dropComma` the closing comma
// goes.
void TWypowiedzeniePl::FutureInClauseBeforeItsVerb(int from, bool dropComma) {
    static const std::string stops = "<.><;><:><?><!>";
    static const std::string between = Lit("<się><nie><też><także><również><zawsze><już>", LangPolish);
    const int count = words_.WordCount();
    int close = from;
    while (close < count && !WordIs(close, ",") && !WordInList(close, stops)) ++close;
    if (!WordIs(close, ",")) return;
    int v = close + 1;
    while (v < count && WordInList(v, between, true)) ++v;
    if (v >= count || !PosCodeIn(v, FiniteVerbCodes()) || !InGroup(v)) return;
    if (dropComma) WordPl(close).OutputOn = 0;
    const TCustomWypGrupa& main = GroupOf(v);
    if (main.VerbForm != PolishFuture && !pl::IsCommandForm(main.VerbForm)) return;
    // What the reader will do is not known yet; a thing that will be done
    // to a known one keeps the future ("la foto que se guardará").
    for (int k = from; k < close; ++k) {
        if (!PosCodeIn(k, FiniteVerbCodes()) || !InGroup(k)) continue;
        TCustomWypGrupa& g = GroupOf(k);
        if (g.VerbForm == PolishFuture && g.TargetVerbForm <= 0 && (g.PersonNumber == 2 || g.PersonNumber == 5))
            g.TargetVerbForm = EsPresentSubjunctive;
    }
}

// "stać się" is the perfective of "stawać się" while "stać" alone
// (standing) is imperfective: its past is the preterite ("Stał się
// bogaty", "se hizo rico"), never the imperfect. "kazać" has no perfective
// of its own: its past is one order given ("Kazał mi czekać", "me mandó
// esperar") unless the clause tells of a habit.
void TWypowiedzeniePl::SpanishPastOfStacSie() {
    static const std::string stac = Lit("stać", LangPolish);
    static const std::string kazac = Lit("kazać", LangPolish);
    static const std::string sie = Lit("się", LangPolish);
    for (int i = 0; i < words_.WordCount(); ++i) {
        if (!PosCodeIn(i, FiniteVerbCodes()) || !InGroup(i) || GroupOf(i).VerbForm != 2) continue;
        if (LemmaMatches(i, kazac)) {
            if (!HabitInClause(i) && GroupOf(i).TargetVerbForm <= 0) WordPl(i).TargetTense = 3;
            continue;
        }
        if (!LemmaMatches(i, stac)) continue;
        const bool reflexive = WordIs(i + 1, sie) || WordIs(i - 1, sie) ||
                               (WordIs(i - 2, sie) && WordPl(i - 1).PronounRole != 0);
        if (reflexive) WordPl(i).TargetTense = 3;
    }
}

// A past that lasted a whole span and ended ("Cały dzień pracowałam",
// "Przez godzinę czekaliśmy") is the preterite in Spanish (trabajé todo el
// día, esperamos una hora), not the imperfect of a background.
void TWypowiedzeniePl::SpanishPastOfABoundedSpan() {
    static const std::string whole = Lit("<cały><całą><całe>", LangPolish);
    static const std::string spans =
        Lit("<dzień><noc><tydzień><miesiąc><rok><wieczór><popołudnie><rano><życie><lato><zimę><weekend>", LangPolish);
    static const std::string stops = "<.><;><:><?><!><,>";
    for (int i = 0; i < words_.WordCount(); ++i) {
        if (!PosCodeIn(i, FiniteVerbCodes()) || !InGroup(i) || GroupOf(i).VerbForm != 2) continue;
        bool bounded = false;
        for (int step : {-1, 1})
            for (int k = i + step; IsWordIndex(k) && !bounded && !WordInList(k, stops); k += step)
                if (const std::string& text = WordPl(k).Text; text.find(' ') != std::string::npos)
                    // read as one expression ("całą noc")
                    bounded = IsWordInList(PlLowerCase(text.substr(0, text.find(' '))), whole, TCase::Exact, false) &&
                              IsWordInList(PlLowerCase(text.substr(text.find(' ') + 1)), spans, TCase::Exact, false);
                else
                    bounded = WordInList(k, whole) && WordInList(k + 1, spans);
        if (bounded) WordPl(i).TargetTense = 3;
    }
}

// "Jeśli plik jest duży, to może to potrwać": the "to" that opens the main
// clause after a clause of condition, time or cause only echoes it, and
// Spanish says nothing there ("si el archivo es grande, puede tardar").
void TWypowiedzeniePl::SpanishDropEchoingTo() {
    static const std::string openers =
        Lit("<jeśli><jeżeli><gdy><kiedy><skoro><ponieważ><jak><gdyby><jeśliby><jeżeliby><chociaż><choć><zanim>"
            "<dopóki><póki>",
            LangPolish);
    static const std::string echoes = "<to><to2><to30><to31><to32><to4>";
    static const std::string stops = "<.><;><:><?><!>";
    for (int t = 2; t < words_.WordCount(); ++t) {
        if (!WordInList(t, echoes) || !WordIs(t - 1, ",") || !WordPl(t).OutputOn) continue;
        // "to, co" and "to samo" name a thing.
        if (WordIs(t + 1, ",") || WordIs(t + 1, "co") || !IsWordIndex(t + 1)) continue;
        bool opened = false;
        for (int k = t - 2; k >= 0 && !opened && !WordInList(k, stops); --k) {
            // A joined expression counts by its first word ("jeśli chcesz").
            std::string first = PlLowerCase(WordPl(k).Text);
            first = first.substr(0, first.find(' '));
            opened = IsWordInList(first, openers, TCase::Exact, false) && OpensClause(k);
        }
        if (opened) WordPl(t).OutputOn = 0;
    }
}

// A finished deed that still counts now is the Spanish perfect: what a
// thing underwent or did ("Zostały usunięte pliki", "se han eliminado los
// archivos"; "Program zakończył pracę", "el programa ha terminado"), what
// the reader did ("Jeśli usunąłeś plik", "si has eliminado el archivo"), a
// life so far ("Czy byłeś kiedyś…", "nigdy nie…"; then even an
// imperfective past). What a person did, or I, is told in the preterite
// ("Jan zrobił zdjęcie", "Kupiłem samochód"), and so is all of a sentence
// anchored in a past moment ("wczoraj", "w 2010 roku", "kiedy wróciłem").
// A thing named before "został" keeps "fue" with the participle, as in a
// story.
void TWypowiedzeniePl::SpanishPerfectOfPresentRelevance() {
    static const std::string anchors =
        Lit("<wczoraj><przedwczoraj><wtedy><wówczas><dawno><temu><zeszłym><zeszłej><zeszły><ubiegłym><ubiegłej>"
            "<ubiegły><poprzednim><poprzedniej><potem><później><następnego><pewnego><wkrótce><niegdyś>",
            LangPolish);
    static const std::string pastTimes = Lit("<kiedy><gdy><zanim><odkąd>", LangPolish);
    static const std::string lifeSoFar =
        Lit("<nigdy><kiedykolwiek><dotąd><dotychczas><ostatnio><niedawno>", LangPolish);
    static const std::string ever = Lit("kiedyś", LangPolish);
    static const std::string zostac = Lit("<zostać><zostawać>", LangPolish);
    static const std::string experiences = Lit("<widzieć><słyszeć><czytać><oglądać><jeść><pić>", LangPolish);
    static const std::string senses = Lit("<widzieć><słyszeć>", LangPolish);
    const int count = words_.WordCount();
    const auto pastVerb = [&](int k) {
        return PosCodeIn(k, FiniteVerbCodes()) && InGroup(k) &&
               (GroupOf(k).VerbForm == 2 || GroupOf(k).VerbForm == 22) && GroupOf(k).TargetVerbForm <= 0 &&
               WordPl(k).TargetTense <= 0;
    };
    bool story = false;
    bool experience = false;
    for (int i = 0; i < count && !story; ++i) {
        if (WordInList(i, anchors, true)) {
            story = true;
        } else if (WordInList(i, lifeSoFar, true) || (WordIs(i, ever, true) && EndsWithQuestionMark())) {
            experience = true;
        } else if (HasFeature(i, pl::FNumber)) {
            // A year: "w 1998 roku", "w 2010 r.".
            const std::string& text = WordPl(i).Text;
            story = text.size() == 4 && (text[0] == '1' || text[0] == '2') &&
                    (WordIs(i - 1, "w") || WordIs(i + 1, "roku") || WordIs(i + 1, "r"));
        } else if (WordInList(i, pastTimes, true)) {
            // A clause of time in the past sets the story's moment.
            for (int k = i + 1; k < count && !story && !WordIs(k, ","); ++k) story = pastVerb(k);
        }
    }
    if (story) {
        // Seeing or hearing at the moment a clause names is a single event,
        // the preterite ("Widziałem go wczoraj": lo vi ayer).
        for (int k = 0; k < count; ++k) {
            if (pastVerb(k) && !HasFeature(k, pl::FCodeNineVerb) && LemmaInList(k, senses) && !HabitInClause(k) &&
                ClauseHoldsWordOf(k, anchors))
                WordPl(k).TargetTense = 3;
        }
        return;
    }
    // The subject of the clause of verb k, before it or else after it; a
    // relative "który" stands for the noun before its comma. -1: none named.
    const auto subjectOf = [&](int k) {
        int first = -1;
        int last = -1;
        ClauseBounds(k, first, last);
        int found = -1;
        for (int m = first; m >= 0 && m <= last && (found < 0 || m < k); ++m) {
            if (m == k || !InNominalGroup(m) || GroupOf(m).First != m || GroupOf(m).IsPrepositional() ||
                !HasCommonChars(GroupOf(m).Cases, "1"))
                continue;
            if (found < 0 || m < k) found = m;
            if (m < k) break;
        }
        if (found < 0) return -1;
        if (pl::IsKtoryForm(WordPl(found).Text) && WordIs(found - 1, ",")) return found - 2;
        const int head = LastNounOfGroup(found);
        return head >= 0 ? head : found;
    };
    for (int k = 0; k < count; ++k) {
        if (!pastVerb(k)) continue;
        bool perfect = experience;
        if (!perfect && HasFeature(k, pl::FCodeNineVerb)) {
            const int person = GroupOf(k).PersonNumber > 0 ? GroupOf(k).PersonNumber : WordPl(k).SourcePerson;
            const bool passive = LemmaInList(k, zostac) && IsWordIndex(k + 1) &&
                                 WordPl(k + 1).HasFeature(pl::FJoinedParticiple);
            const int subject = subjectOf(k);
            if (passive && subject >= 0 && subject < k) continue;
            if (person == 2 || person == 5 || GroupOf(k).VerbForm == 22 || passive)
                perfect = true;
            else if ((person == 3 || person == 6) && subject >= 0)
                perfect = !HasFeature(subject, pl::FPerson) && !HasFeature(subject, pl::FFirstName) &&
                          PosCodeIn(subject, NounLikeCodes());
        }
        // An imperfective past with no moment of its own asks about or
        // tells what one has seen, heard, read or tasted so far
        // ("Widziałeś mój telefon?": ¿Has visto mi teléfono?; "Czytałem tę
        // książkę": He leído este libro); a habit keeps the imperfect
        // ("Często oglądałem filmy": veía).
        if (!perfect && !HasFeature(k, pl::FCodeNineVerb) && !HabitInClause(k)) {
            const int person = GroupOf(k).PersonNumber > 0 ? GroupOf(k).PersonNumber : WordPl(k).SourcePerson;
            perfect = (LemmaInList(k, experiences) && !MomentInClause(k)) ||
                      (EndsWithQuestionMark() && (person == 2 || person == 5) && !LemmaInList(k, Lit("<być><mieć>", LangPolish)));
        }
        if (perfect) GroupOf(k).TargetVerbForm = EsPerfect;
    }
}

// Whether the clause of verb k holds a word of the list.
bool TWypowiedzeniePl::ClauseHoldsWordOf(int k, const std::string& list) {
    int first = -1;
    int last = -1;
    ClauseBounds(k, first, last);
    for (int m = first; m >= 0 && m <= last; ++m)
        if (WordInList(m, list, true, true)) return true;
    return false;
}

// Whether the clause of verb k names a part of the day or a day it happened
// in ("Wieczorem oglądaliśmy film", "wczoraj wieczorem"): a scene of its
// own, no life so far.
bool TWypowiedzeniePl::MomentInClause(int k) {
    static const std::string moments =
        Lit("<wieczorem><rano><rankiem><nocą><w nocy><popołudniu><po południu><przed południem><wczoraj>"
            "<przedwczoraj><wczoraj wieczorem><wczoraj rano><wczoraj w nocy><wczoraj po południu><dziś rano>"
            "<dzisiaj rano><zeszłej nocy><w zeszłym tygodniu><w zeszłym roku>",
            LangPolish);
    return ClauseHoldsWordOf(k, moments);
}

// Whether the clause of verb k says that something was done often or
// always: its past is the imperfect of a habit.
bool TWypowiedzeniePl::HabitInClause(int k) {
    static const std::string habits =
        Lit("<często><zawsze><codziennie><zwykle><zazwyczaj><czasem><czasami><regularnie><ciągle><wciąż><długo>"
            "<stale><nieraz><rzadko><każdego>",
            LangPolish);
    return ClauseHoldsWordOf(k, habits);
}

// Whether the word that governs the conjunction at i stands just before
// its comma, or "się" or an adverb between them: a word of lemmas (a finite
// verb, where finiteOnly).
bool TWypowiedzeniePl::GovernedAcrossComma(int i, const std::string& lemmas, bool finiteOnly) {
    for (int k = i - 2; k >= 0 && k >= i - 4 && !WordIs(k, ","); --k)
        if (LemmaInList(k, lemmas) && (!finiteOnly || PosCodeIn(k, FiniteVerbCodes()))) return true;
    return false;
}

// The infinitive that the verb at i takes, past the words of between and
// adverbs (and its object pronouns and "to", where objects), or -1.
int TWypowiedzeniePl::InfinitiveAfter(int i, const std::string& between, bool objects) {
    int k = i + 1;
    while (IsWordIndex(k) && (WordInList(k, between) || ClassIs(k, PosAdverb) ||
                              (objects && (WordPl(k).PronounRole == 4 || WordIs(k, "to", false, true)))))
        ++k;
    return IsWordIndex(k) && IsInfinitive(k) ? k : -1;
}

// "Upewnij się, że…", "Jestem pewien, że…": the Spanish verb or adjective
// of these takes its clause with "de" ("asegúrate de que", "estoy seguro de
// que").
void TWypowiedzeniePl::SpanishDeQueAfterItsVerb() {
    static const std::string governors =
        Lit("<upewnić><upewniać><dowiedzieć><dowiadywać><przekonać><przekonywać><pewny><pewien><świadomy>",
            LangPolish);
    static const std::string ze = Lit("że", LangPolish);
    for (int i = 2; i < words_.WordCount(); ++i) {
        if (!WordIs(i, ze) || !WordIs(i - 1, ",") || !WordPl(i).FixedText.empty()) continue;
        if (GovernedAcrossComma(i, governors, false)) WordPl(i).FixedText = "de que";
    }
}

// "Chcę, żebyś przyszedł": after a verb of wanting or asking, "żeby" and
// "aby" with a verb of their own are "que" and the subjunctive ("quiero que
// vengas"), not the purpose "para que".
void TWypowiedzeniePl::SpanishQueAfterWanting() {
    static const std::string wanting =
        Lit("<chcieć><zechcieć><woleć><prosić><poprosić><żądać><zażądać><wymagać><kazać><pragnąć><nalegać>"
            "<domagać>",
            LangPolish);
    static const std::string zeby = Lit("<żeby><aby><by><by1><by11>", LangPolish);
    for (int i = 2; i < words_.WordCount(); ++i) {
        if (!WordInList(i, zeby, true) || !WordIs(i - 1, ",") || !WordPl(i).FixedText.empty()) continue;
        if (WordPl(i).BaseTranslation() != "para que") continue;
        if (!GovernedAcrossComma(i, wanting, true)) continue;
        WordPl(i).FixedText = "que";
        // "Chciał, żebym przyszedł": after a past the wish is in the
        // imperfect subjunctive (quería que viniera).
        for (int k = i - 2; k >= 0 && k >= i - 4 && !WordIs(k, ","); --k) {
            if (!LemmaInList(k, wanting) || !PosCodeIn(k, FiniteVerbCodes()) || !InGroup(k)) continue;
            if (GroupOf(k).VerbForm == 2 || GroupOf(k).VerbForm == 22)
                SpanishSubjunctiveClauseAfter(i, false, true);
            break;
        }
    }
}

// "Poczekam, aż wrócisz": what one waits for is "a que" with no comma
// before it ("Esperaré a que vuelvas"), not "hasta que".
void TWypowiedzeniePl::SpanishWaitingUntil() {
    static const std::string waiting = Lit("<czekać><poczekać><zaczekać>", LangPolish);
    static const std::string az = Lit("aż", LangPolish);
    for (int i = 2; i < words_.WordCount(); ++i) {
        if (!WordIs(i, az, true) || !WordIs(i - 1, ",") || !WordPl(i).FixedText.empty() || !WordPl(i).OutputOn)
            continue;
        if (!GovernedAcrossComma(i, waiting, true)) continue;
        WordPl(i).FixedText = "a que";
        WordPl(i - 1).OutputOn = 0;
    }
}

// "mieć" before an infinitive is what is to be done: "Plik ma być
// zapisany", "el archivo debe guardarse"; "Co mam zrobić?", "¿qué debo
// hacer?". "tener" alone would leave "tiene ser".
void TWypowiedzeniePl::SpanishMiecBeforeInfinitive() {
    static const std::string miec = Lit("mieć", LangPolish);
    static const std::string between = Lit("<się><nie><już><też><także><również><jeszcze><tylko>", LangPolish);
    for (int i = 0; i + 1 < words_.WordCount(); ++i) {
        if (!LemmaMatches(i, miec) || !PosCodeIn(i, FiniteVerbCodes()) || !WordPl(i).OutputOn) continue;
        if (InfinitiveAfter(i, between, false) >= 0) WordPl(i).RestrictTranslations("deber *8", false);
    }
}

// "potrafić" before an infinitive is the ability itself: "sé nadar",
// "¿sabes cocinar?" of a person spoken to or speaking; of anything else
// what it can do, "la unidad no puede grabar discos". "saber hacer" would
// put a second verb before the infinitive ("sabe hacer reproducir").
void TWypowiedzeniePl::SpanishPotraficBeforeInfinitive() {
    static const std::string potrafic = Lit("<potrafić><umieć>", LangPolish);
    static const std::string between = Lit("<się><nie><już><też><także><również><jeszcze><tylko><dobrze>", LangPolish);
    for (int i = 0; i + 1 < words_.WordCount(); ++i) {
        if (!LemmaInList(i, potrafic) || !PosCodeIn(i, FiniteVerbCodes()) || !WordPl(i).OutputOn) continue;
        if (InfinitiveAfter(i, between, true) < 0) continue;
        const int person = InGroup(i) && GroupOf(i).PersonNumber > 0 ? GroupOf(i).PersonNumber : WordPl(i).SourcePerson;
        const bool speaking = person == 1 || person == 2 || person == 4 || person == 5;
        WordPl(i).RestrictTranslations(speaking || LemmaMatches(i, Lit("umieć", LangPolish)) ? "saber *6" : "poder *6",
                                       false);
    }
}

// "Idziemy kupić chleb": a verb of going or coming takes the infinitive of
// its purpose with "a" ("vamos a comprar pan", "ven a comer", "fue a la
// tienda a comprar pan"); the place it goes to may stand between them.
void TWypowiedzeniePl::SpanishPurposeAfterGoing() {
    static const std::string going =
        Lit("<iść><pójść><chodzić><przyjść><przychodzić><jechać><pojechać><jeździć><przyjechać><przyjeżdżać>"
            "<wyjść><wychodzić><wyjechać><wyjeżdżać><wrócić><wracać><zejść><schodzić><wejść><wchodzić><biec>"
            "<pobiec><biegać><przybiec><wpaść><wpadać><lecieć><polecieć><przylecieć><wybrać><wybierać>"
            "<udać><podejść><podchodzić><zajść><zajrzeć>",
            LangPolish);
    // So does a verb of helping, teaching or urging someone to do it:
    // "Pomóż mi posprzątać", "Ayúdame a limpiar".
    static const std::string urging =
        Lit("<pomóc><pomagać><nauczyć><uczyć><zmusić><zmuszać><zaprosić><zapraszać><zachęcić><zachęcać>",
            LangPolish);
    static const std::string back = Lit("<wrócić><wracać>", LangPolish);
    static const std::string between = Lit("<się><nie><już><też><także><również><jeszcze><tylko>", LangPolish);
    for (int i = 0; i + 1 < words_.WordCount(); ++i) {
        if (!(LemmaInList(i, going) || LemmaInList(i, urging)) || !PosCodeIn(i, VerbFormCodes()) ||
            !WordPl(i).OutputOn || WordPl(i).BaseTranslation().ends_with(" a"))
            continue;
        // The one helped may stand between: "Pomagam mamie gotować".
        const bool helping = LemmaInList(i, urging);
        int k = i + 1;
        while (IsWordIndex(k) &&
               (WordInList(k, between) || ClassIs(k, PosAdverb) || ClassIs(k, PosPreposition) ||
                WordPl(k).PronounRole == 4 || WordInList(k, "<to><to1><to2>") ||
                (InNominalGroup(k) && (GroupOf(k).IsPrepositional() || helping))))
            ++k;
        if (!IsWordIndex(k) || !IsInfinitive(k) || (!helping && LemmaInList(k, going))) continue;
        TWypSlowoPl& purpose = WordPl(k);
        if (!purpose.OutputOn || StartsWithText(purpose.FixedText, "a ", TCase::Exact) ||
            StartsWithText(purpose.OuterPrefix, "a ", TCase::Exact) ||
            StartsWithText(purpose.OuterPrefix, "para ", TCase::Exact))
            continue;
        // "volver a" + infinitive says doing again: coming back for
        // something is "para" ("Volvió para llevarse las llaves").
        purpose.OuterPrefix = (LemmaInList(i, back) ? "para " : "a ") + purpose.OuterPrefix;
    }
}

// "Otworzy się okno": a thing that opens, closes or starts of itself is
// said with the Spanish verb's "se" ("se abrirá una ventana"), though the
// dictionary's reflexive sense may lead with the verb alone.
void TWypowiedzeniePl::SpanishThingsActingOnThemselves() {
    static const std::string verbs =
        "<abrir><cerrar><iniciar><detener><bloquear><desbloquear><actualizar><reiniciar><apagar><encender>"
        "<conectar><desconectar><desplazar><expandir><minimizar><maximizar><ocultar><activar><desactivar>"
        "<ejecutar><cancelar><interrumpir><llenar><vaciar>";
    for (int i = 0; i < words_.WordCount(); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (!w.HasFeature(pl::FReflexiveUse) || !w.OutputOn || !w.FixedText.empty() ||
            !(PosCodeIn(i, FiniteVerbCodes()) || IsInfinitive(i)))
            continue;
        const std::string said = w.BaseTranslation();
        if (!IsWordInList(said, verbs, TCase::Exact, false)) continue;
        w.RestrictTranslations(said + "se *6", false);
    }
}

// "Nie mam ochoty iść": a phrase whose Spanish ends in a noun of wanting
// ("no tengo ganas") takes its infinitive with "de" ("no tengo ganas de
// ir"), as the phrase without "nie" says it itself.
void TWypowiedzeniePl::SpanishDeAfterWanting() {
    static const std::string wanting = "<ganas><intención><miedo>";
    for (int i = 0; i + 1 < words_.WordCount(); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (!w.OutputOn) continue;
        const std::string said = w.FixedText.empty() ? w.BaseTranslation() : w.FixedText;
        const std::size_t blank = said.rfind(' ');
        if (blank == std::string::npos || !IsWordInList(said.substr(blank + 1), wanting, TCase::Exact, false)) continue;
        // The "się" or an object pronoun of the infinitive may stand
        // between; Spanish joins them to its end.
        int k = i + 1;
        while (IsWordIndex(k) && (WordIs(k, Lit("się", LangPolish)) || WordPl(k).PronounRole == 4) &&
               TrimBlanks(words_.GetPrzedPo(k - 1).After).empty())
            ++k;
        if (!IsInfinitive(k) || !WordPl(k).OutputOn || !TrimBlanks(words_.GetPrzedPo(i).After).empty() ||
            !WordPl(k).OuterPrefix.empty() || !WordPl(k).FixedText.empty() || !w.OuterSuffix.empty())
            continue;
        w.OuterSuffix = " de";
    }
}

// "Nie zdążę zrobić" is "no me da tiempo a hacer"; with no infinitive to
// take the "a" it is being late itself: "Nie zdążę.", "No llegaré a
// tiempo."; "Nie zdążyłem na pociąg.", "No llegué a tiempo al tren."
void TWypowiedzeniePl::SpanishNotInTime() {
    static const std::string present = Lit("no me da tiempo a", LangSpanish);
    static const std::string past = Lit("no me dio tiempo a", LangSpanish);
    for (int i = 0; i < words_.WordCount(); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (!w.OutputOn || !w.FixedText.empty()) continue;
        const std::string said = w.BaseTranslation();
        if (said != present && said != past) continue;
        bool infinitive = false;
        const int end = ClauseLast(i);
        for (int k = i + 1; k <= end && !infinitive; ++k) infinitive = IsInfinitive(k);
        if (infinitive) {
            // "Nie zdążę tego zrobić": the thing not done in time is the
            // infinitive's clitic, "no me da tiempo a hacerlo".
            const int t = i + 1;
            static const std::string itWords = Lit("<to><tego>", LangPolish);
            if (WordInList(t, itWords, true) && IsNominalGroupSingle(t) && IsInfinitive(t + 1) &&
                WordPl(t).OutputOn && WordPl(t + 1).OutputOn) {
                WordPl(t).OutputOn = 0;
                WordPl(t + 1).FormSuffix = "lo" + WordPl(t + 1).FormSuffix;
            }
            continue;
        }
        const bool capital = w.SentenceStart || w.CapitalInitial;
        const std::string text = said == present ? "no llegaré a tiempo" : "no llegué a tiempo";
        w.FixedText = Lit((capital ? "N" : "n") + text.substr(1), LangSpanish);
        // The preposition after it, silenced while the phrase still ended in
        // its own "a", is said again ("a tiempo al tren").
        if (ClassIs(i + 1, PosPreposition) && !WordPl(i + 1).OutputOn) WordPl(i + 1).OutputOn = 1;
    }
}

// "Im szybciej, tym lepiej": "im" before a comparative opens the measure
// ("cuanto más rápido"), not the pronoun "a ellos"; the "tym" of the clause
// that answers it goes, its comparative says "más" by itself ("cuanto
// más esperas, más difícil").
void TWypowiedzeniePl::SpanishTheMoreTheMore() {
    static const std::string more = Lit("<więcej><mniej><bardziej><lepiej><gorzej>", LangPolish);
    const auto comparativeNear = [&](int i) {
        for (int k = i + 1; k <= i + 3 && IsWordIndex(k) && !WordIs(k, ","); ++k)
            if (WordPl(k).Degree == 1 || WordInList(k, more, true) ||
                ((ClassIs(k, PosAdjective) || ClassIs(k, PosAdverb)) &&
                 EndsWithAnyOf(WordPl(k).Text, Lit("szy,sza,sze,iej,żej,dziej,ciej", LangPolish), TCase::Exact)))
                return k;
        return -1;
    };
    bool opened = false;
    for (int i = 0; i + 1 < words_.WordCount(); ++i) {
        if (WordIs(i, "im", true) && OpensClause(i) && comparativeNear(i) >= 0) {
            TWypSlowoPl& w = WordPl(i);
            w.FixedText = "cuanto";
            w.PronounRole = 0;
            opened = true;
        } else if (opened && WordIs(i, "tym", true) && WordIs(i - 1, ",") && comparativeNear(i) == i + 1) {
            WordPl(i).OutputOn = 0;
        }
    }
}

// "więcej niż dziesięć", "mniej niż minutę": before an amount Spanish
// compares with "de" ("más de diez", "menos de un minuto"); a span of time
// counted so is one of its kind.
void TWypowiedzeniePl::SpanishMoreThanAnAmount() {
    static const std::string more = Lit("<więcej><mniej>", LangPolish);
    static const std::string niz = Lit("niż", LangPolish);
    for (int i = 1; i + 1 < words_.WordCount(); ++i) {
        if (!WordIs(i, niz, true) || !WordInList(i - 1, more, true) || !WordPl(i).OutputOn) continue;
        const int next = i + 1;
        const bool amount = ClassIs(next, PosNumeral) || HasFeature(next, pl::FNumber) || LemmaMatches(next, "jeden");
        const bool span = InNominalGroup(next) && GroupOf(next).First == next &&
                          (LemmaInCategory(LastNounOfGroup(next), "czas$") || LemmaInCategory(LastNounOfGroup(next), "span$"));
        if (!amount && !span) continue;
        WordPl(i).FixedText = "de";
        if (span && !amount && GroupOf(next).Number != 2) GroupOf(next).Definiteness = 2;
    }
}

// "na dole wykresu", "u góry strony": the bottom or top of a thing before
// its genitive is "en la parte inferior de", "en la parte superior de".
void TWypowiedzeniePl::SpanishTopAndBottomOfAThing() {
    static const std::string bottom = Lit("<na dole><u dołu>", LangPolish);
    static const std::string top = Lit("<na górze><u góry>", LangPolish);
    for (int i = 0; i + 1 < words_.WordCount(); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (!w.OutputOn || !w.FixedText.empty()) continue;
        const bool low = WordInList(i, bottom, true);
        if ((!low && !WordInList(i, top, true)) || !InNominalGroup(i + 1) || GroupOf(i + 1).First != i + 1 ||
            !GroupCaseMeets(i + 1, "2B", false) || GroupOf(i + 1).HasFeature(pl::GCasePreposition))
            continue;
        w.FixedText = low ? "en la parte inferior" : "en la parte superior";
        GroupOf(i + 1).BeforeTexts.push_back("de");
        GroupOf(i + 1).AddFeature(pl::GCasePreposition);
    }
}

// "W folderze jest plik", "En la carpeta hay un archivo"; "Nie było
// plików", "No había archivos". A "być" that says something is somewhere,
// with nothing before it but the place and its subject after it, or one
// denied before a genitive with no subject, is "haber": "hay" in the
// present, else the third person singular whatever the number of the thing.
bool TWypowiedzeniePl::SpanishExistentialBe(int i) {
    static const std::string present = Lit("<jest><są>", LangPolish);
    static const std::string other =
        Lit("<był><była><było><były><byli><będzie><będą><byłby><byłaby><byłoby><byłyby>", LangPolish);
    static const std::string placePrepositions =
        Lit("<w><we><na><pod><przy><u><obok><nad><wśród><między><pomiędzy><wewnątrz><poza>", LangPolish);
    static const std::string placeAdverbs =
        Lit("<tu><tutaj><tam><gdzieś><wszędzie><obok><niedaleko><wewnątrz><dziś><dzisiaj><teraz><też><także>"
            "<również><jeszcze><zawsze><zwykle><często><czasem><czasami><nadal><już>",
            LangPolish);
    static const std::string quantities =
        Lit("<więcej><mniej><dużo><wiele><kilka><kilkanaście><sporo><trochę><mało><parę><wystarczająco>", LangPolish);
    // Some thing of no known kind: "Czy są jakieś pytania?", "Są różne
    // sposoby": "¿Hay preguntas?", "hay diferentes maneras".
    static const std::string indefinite =
        Lit("<jakiś><jakaś><jakieś><jakichś><różne><różnych><wiele><wielu><dużo><kilka><kilku><sporo><mnóstwo>"
            "<niektóre><inne><innych>",
            LangPolish);
    static const std::string openers =
        Lit("<czy><jeśli><jeżeli><gdy><kiedy><że><bo><ponieważ><gdyż><ale><a><i><lecz><więc><to><chyba><też>"
            "<także><również><zawsze><często><teraz><dziś><dzisiaj><jeszcze><już><,>",
            LangPolish);
    const bool isPresent = WordInList(i, present, true);
    if (!isPresent && !WordInList(i, other, true)) return false;
    if (!PosCodeIn(i, FiniteVerbCodes())) return false;
    int first = -1;
    int last = -1;
    ClauseBounds(i, first, last);
    if (first < 0) return false;
    if (!IsNegation(i - 1) && IsWordIndex(i + 1) && WordInList(i + 1, indefinite, true) && InNominalGroup(i + 1) &&
        GroupOf(i + 1).First == i + 1 && LastNounOfGroup(i + 1) > i + 1 && !HasFeature(i + 1, pl::FPredicative)) {
        bool opens = true;
        for (int k = std::max(first, 0); k < i && opens; ++k)
            opens = WordInList(k, openers, true, true);
        if (opens) {
            ReplaceReadingEntry(i, "ma2");
            if (!isPresent) WordPl(i).RestrictTranslations("haber *6", true);
            if (InVerbalGroup(i)) GroupOf(i).PersonNumber = 3;
            if (GroupOf(i + 1).Number == 2 || GroupCaseMeets(i + 1, "2B", false)) GroupOf(i + 1).SetType(36);
            return true;
        }
    }
    const bool denied = IsNegation(i - 1);
    int thing = -1;
    if (denied) {
        // "Nie ma" has its own reading; "nie było go w domu" speaks of someone.
        if (isPresent || ClauseHasRoleGroup(i, true, true, true, true, true)) return false;
        if (InNominalGroup(i + 1) && GroupCaseMeets(i + 1, "2B", false) && !ClassIs(i + 1, PosPronoun)) thing = i + 1;
    } else {
        bool place = false;
        for (int k = first; k < i; ++k) {
            if (WordIs(k, ",")) continue;
            if (ClassIs(k, PosPreposition) && InNominalGroup(k + 1)) {
                place = place || WordInList(k, placePrepositions, true, true);
                k = GroupOf(k + 1).Last;
                continue;
            }
            // A place read as one phrase: "w domu", "en casa".
            if (WordPl(k).BaseTranslation().starts_with("en ")) {
                place = true;
                continue;
            }
            if (WordInList(k, placeAdverbs, true)) {
                place = place || !WordInList(k, Lit("<dziś><dzisiaj><teraz><też><także><również><jeszcze><zawsze>"
                                                      "<zwykle><często><czasem><czasami><nadal><już>",
                                                      LangPolish),
                                             true);
                continue;
            }
            return false;
        }
        if (!place) return false;
        int k = i + 1;
        while (k <= last && WordInList(k, placeAdverbs, true)) ++k;
        if (WordInList(k, quantities, true) || ClassIs(k, PosNumeral)) {
            thing = k;
        } else if (InNominalGroup(k) && GroupOf(k).First == k && GroupCaseMeets(k, "1A", false) &&
                   !ClassIs(k, PosPronoun) && !PosCodeIn(k, ParticipleCodes) && !WordIs(k, "to") &&
                   !HasFeature(k, pl::FPredicative) && !IsAdjectivePhrase(k)) {
            // A name, someone alone ("W kuchni jest mama", "está mamá") or
            // a thing named by its label ("jest przycisk Zapisz") is one
            // already known: "estar".
            const int noun = LastNounOfGroup(k);
            if (noun < 0 || WordPl(noun).IsCapitalised() || WordPl(GroupOf(k).Last + 1).CapitalInitial ||
                ((HasFeature(noun, pl::FPerson) || LemmaInCategory(noun, "sb$") || LemmaInCategory(noun, "humanperson$")) &&
                 GroupOf(k).Number != 2))
                return false;
            thing = k;
        }
    }
    if (thing < 0) return false;
    ReplaceReadingEntry(i, "ma2");
    if (!isPresent) WordPl(i).RestrictTranslations("haber *6", true);
    if (InVerbalGroup(i)) GroupOf(i).PersonNumber = 3;
    // Things in the plural are what "haber" has, bare and with no say in
    // its number: "había archivos".
    if (InNominalGroup(thing) && (GroupOf(thing).Number == 2 || GroupCaseMeets(thing, "2B", false)))
        GroupOf(thing).SetType(36);
    return true;
}

void TWypowiedzeniePl::SpanishMissingFromItsPlace(int i, int first, int last) {
    static const std::string placePrepositions =
        Lit("<w><we><na><pod><przy><u><obok><nad><wśród><między><pomiędzy><wewnątrz><poza>", LangPolish);
    static const std::string placeAdverbs = Lit("<tu><tutaj><tam><tam1><wszędzie><nigdzie><obok>", LangPolish);
    if (!LemmaMatches(i, Lit("mieć", LangPolish)) || !PosCodeIn(i, FiniteVerbCodes()) || first < 0) return;
    // The thing: a noun's genitive group before the negation, the clause's
    // only group but the place.
    int thing = -1;
    for (int k = first; k < i - 1; ++k) {
        if (!IsNominalGroupFirst(k)) continue;
        if (GroupOf(k).IsPrepositional() || thing >= 0) return;
        const int noun = LastNounOfGroup(k);
        // A relative or "tego" standing for the thing is the thing too:
        // "klawisze, których nie ma na klawiaturze".
        const bool standsFor = WordInList(k, Lit("<których><którego><której><tego>", LangPolish), true);
        if (!standsFor && (noun < 0 || ClassIs(noun, PosPronoun))) return;
        if (!GroupCaseMeets(k, "2B", false)) return;
        thing = k;
        k = GroupOf(k).Last;
    }
    if (thing < 0) return;
    bool place = false;
    for (int k = first; k <= last; ++k)
        if ((WordInList(k, placePrepositions, true, true) && InNominalGroup(k + 1)) || WordInList(k, placeAdverbs, true) ||
            (k > i && WordPl(k).BaseTranslation().starts_with("en ")))
            place = true;
    if (!place) return;
    ReplaceReadingEntry(i, Lit("być", LangPolish));
    WordPl(i).RestrictTranslations("estar *8", true);
    TCustomWypGrupa& g = GroupOf(thing);
    const bool plural = g.Number == 2 || GroupCaseMeets(thing, "B", false);
    g.Cases = plural ? "A" : "1";
    g.Number = plural ? 2 : 1;
    g.SetType(3);
    if (InVerbalGroup(i)) GroupOf(i).PersonNumber = plural ? 6 : 3;
}

// "Lubię kawę" is said in Spanish of what is liked: "me gusta el café",
// "me gustan los gatos", "me gusta leer". The one who likes it becomes the
// clitic before the verb, "a" with a name ("Ania lubi koty", "a Ania le
// gustan los gatos"), and the verb agrees with what is liked, which takes
// the definite article.
void TWypowiedzeniePl::SpanishGustarOfLubic() {
    static const std::string lubic = Lit("<lubić><polubić>", LangPolish);
    static const std::string sie = Lit("się", LangPolish);
    static const char* const clitics[] = {"me", "te", "le", "nos", "os", "les"};
    for (int i = 0; i < words_.WordCount(); ++i) {
        TWypSlowoPl& verb = WordPl(i);
        if (!LemmaInList(i, lubic) || !PosCodeIn(i, FiniteVerbCodes()) || !verb.OutputOn || !InGroup(i)) continue;
        if (verb.BaseTranslation() != "gustar" || WordIs(i + 1, sie) || WordIs(i - 1, sie)) continue;
        int person = GroupOf(i).PersonNumber > 0 ? GroupOf(i).PersonNumber : verb.SourcePerson;
        if (person < 1 || person > 6) continue;
        int first = -1;
        int last = -1;
        ClauseBounds(i, first, last);
        // Who likes it, named before the verb.
        for (int k = first; k >= 0 && k < i; ++k) {
            if (!InNominalGroup(k) || GroupOf(k).First != k || GroupOf(k).IsPrepositional() ||
                !HasCommonChars(GroupOf(k).Cases, "1A"))
                continue;
            if (WordPl(k).PronounRole != 0 || ClassIs(k, PosPronoun)) {
                for (int w = k; w <= GroupOf(k).Last; ++w) WordPl(w).OutputOn = 0;
            } else {
                GroupOf(k).BeforeTexts.insert(GroupOf(k).BeforeTexts.begin(), "a");
                person = GroupOf(k).Number == 2 ? 6 : 3;
            }
            break;
        }
        // What is liked: an infinitive or the first group after the verb.
        bool plural = false;
        int k = i + 1;
        while (IsWordIndex(k) && k <= last && ClassIs(k, PosAdverb)) ++k;
        if (IsWordIndex(k) && k <= last && !IsInfinitive(k)) {
            for (; k <= last; ++k) {
                if (!InNominalGroup(k) || GroupOf(k).IsPrepositional()) continue;
                TCustomWypGrupa& liked = GroupOf(k);
                plural = NumberSaid(liked) == 2;
                // A noun whose Spanish number differs keeps what it had.
                const bool sameNumber = liked.TargetNumber <= 0 || liked.TargetNumber == liked.Number;
                if (sameNumber && liked.Definiteness != 1 && !IsWordInList(WordPl(liked.First).BaseTranslation(),
                                                             Lit("<este><esta><estos><estas><ese><esa><esos><esas>"
                                                                 "<mi><tu><su><mis><tus><sus><nuestro><nuestra>",
                                                                 LangSpanish),
                                                             TCase::Exact, false))
                    liked.Definiteness = 1;
                break;
            }
        }
        verb.OuterPrefix = std::string(clitics[person - 1]) + " " + verb.OuterPrefix;
        verb.ControllerPerson = plural ? 6 : 3;
        verb.TargetPerson = plural ? 6 : 3;
    }
}

// "Nie wiem, co powiedzieć": Spanish sets no comma before the question a
// verb asks about ("no sé qué decir").
// "jak" asks how ("Dowiedz się, jak zmienić tło": "averigua cómo cambiar
// el fondo"); "gdzie" after a noun says where it is ("katalog, gdzie",
// "la carpeta donde"), no question.
// A preposition may open the question ("Nie wiem, o której godzinie
// odjeżdża": "no sé a qué hora sale"), and the verb may carry a short
// pronoun ("Powiedz mi, gdzie mieszkasz": "dime dónde vives").
void TWypowiedzeniePl::SpanishNoCommaBeforeIndirectQuestion() {
    // "który" and "jaki" after a verb ask ("Powiedz, która jest godzina");
    // after a noun they are relatives, which the verb test below leaves.
    static const std::string askers =
        Lit("<co><kto><gdzie><dlaczego><dokąd><skąd><czemu><jak><który><która><które><jaki><jaka><jakie><ile>", LangPolish);
    static const std::string askersAfterPreposition =
        Lit("<co><czego><czemu><czym><kto><kogo><komu><kim><jaki><jaka><jakie><jakiego><jakiej><jakim><jaką>"
            "<który><która><które><którego><której><którym><którą><ile><kiedy><gdzie>",
            LangPolish);
    static const std::string shortPronouns = Lit("<się><mi><ci><mu><jej><nam><wam><im><go><ją><je><ich>", LangPolish);
    static const std::string prepositions = Lit("<o><w><we><z><ze><do><na><od><po><przez><za><dla><przy><u><nad><pod><przed>", LangPolish);
    for (int i = 2; i < words_.WordCount(); ++i) {
        if (!WordIs(i - 1, ",") || !WordPl(i - 1).OutputOn) continue;
        // The preposition and its question word may stand as one phrase ("w
        // jaki sposób", "o której godzinie").
        const std::string& text = WordPl(i).Text;
        const std::size_t blank = text.find(' ');
        const std::size_t second = blank == std::string::npos ? std::string::npos : text.find(' ', blank + 1);
        const bool prepositional =
            blank == std::string::npos
                ? ClassIs(i, PosPreposition) && WordInList(i + 1, askersAfterPreposition, false, true)
                : IsWordInList(PlLowerCase(text.substr(0, blank)), prepositions, TCase::Exact, false) &&
                      IsWordInList(PlLowerCase(text.substr(blank + 1, second == std::string::npos ? second : second - blank - 1)),
                                   askersAfterPreposition, TCase::Exact, false);
        if (!prepositional && !WordInList(i, askers, false, true) &&
            !(blank != std::string::npos && IsWordInList(PlLowerCase(text.substr(0, blank)), askers, TCase::Exact, false)))
            continue;
        TWypSlowoPl& w = WordPl(i);
        int asking = i - 2;
        if (WordInList(asking, shortPronouns) && asking > 0) --asking;
        if (prepositional) {
            if (PosCodeIn(asking, FiniteVerbCodes()) || IsInfinitive(asking)) WordPl(i - 1).OutputOn = 0;
            continue;
        }
        if (!PosCodeIn(asking, FiniteVerbCodes()) && !IsInfinitive(asking)) {
            // "Mamo, gdzie…?": a call before the question is no place.
            const bool calling = i == 2 && EndsWithQuestionMark();
            if (WordIs(i, "gdzie") && w.FixedText.empty() && !calling && PosCodeIn(i - 2, NounLikeCodes()) &&
                InNominalGroup(i - 2) && GroupOf(i - 2).Last == i - 2)
                w.FixedText = "donde";
            continue;
        }
        if (WordIs(i, "jak", false, true)) {
            // "tak, jak", "taki, jak" compare; a verb asks.
            if (!w.FixedText.empty() || (!IsInfinitive(i + 1) && !PosCodeIn(i + 1, FiniteVerbCodes()) &&
                                         !InNominalGroup(i + 1) && !WordInList(i + 1, "<to><ten><ta>")))
                continue;
            w.FixedText = Lit("cómo", LangSpanish);
        }
        WordPl(i - 1).OutputOn = 0;
    }
}

// Spanish sets a comma after an adverb that opens the sentence before its
// clause ("Domyślnie program zapisuje…": De manera predeterminada, el
// programa guarda…); Polish sets none.
void TWypowiedzeniePl::SpanishCommaAfterOpeningAdverb() {
    static const std::string openers =
        Lit("<domyślnie><następnie><najpierw><wreszcie><ponadto><opcjonalnie><alternatywnie><ostatecznie>"
            "<niestety><na przykład><w przeciwnym razie><w tym celu><poza tym><dodatkowo><jednak>",
            LangPolish);
    if (words_.WordCount() < 3 || !WordInList(0, openers, false, true) || !WordPl(0).OutputOn || WordIs(1, ",")) return;
    bool clause = false;
    for (int k = 1; k < words_.WordCount() && !clause; ++k) clause = PosCodeIn(k, FiniteVerbCodes()) || InVerbalGroup(k);
    if (clause) WordPl(0).SuffixList.push_back(",");
}

// "Możesz usiąść", "Chcę się umyć": the Spanish infinitive's own "se"
// follows the person of the verb before it ("puedes sentarte", "quiero
// lavarme").
void TWypowiedzeniePl::SpanishInfinitiveReflexivePerson() {
    static const std::string between = Lit("<się><nie><już><też><także><również><jeszcze><tylko>", LangPolish);
    for (int k = 1; k < words_.WordCount(); ++k) {
        if (!IsInfinitive(k) || WordPl(k).TargetPerson > 0) continue;
        int v = k - 1;
        while (v >= 0 && v > k - 4 && (WordInList(v, between) || ClassIs(v, PosAdverb))) --v;
        if (v < 0 || !PosCodeIn(v, FiniteVerbCodes()) || !InGroup(v)) continue;
        const int person = GroupOf(v).PersonNumber > 0 ? GroupOf(v).PersonNumber : WordPl(v).SourcePerson;
        if (person == 1 || person == 2 || person == 4 || person == 5) WordPl(k).TargetPerson = person;
    }
}

// "Sprawi, że zdjęcia będą jaśniejsze": what a thing brings about is
// "hacer que" with the present subjunctive ("hará que las fotos sean más
// claras").
void TWypowiedzeniePl::SpanishCausedClauses() {
    static const std::string causing = Lit("<sprawić><sprawiać><spowodować><powodować>", LangPolish);
    static const std::string ze = Lit("że", LangPolish);
    static const std::string ends = "<,><.><;><:><?><!>";
    const int count = words_.WordCount();
    for (int i = 0; i + 2 < count; ++i) {
        if (!LemmaInList(i, causing) || !PosCodeIn(i, FiniteVerbCodes())) continue;
        int c = i + 1;
        if (WordInList(c, "<to><to1><to2><to30><to31><to32><to4>")) ++c;
        if (!WordIs(c, ",") || !WordIs(c + 1, ze)) continue;
        WordPl(i).RestrictTranslations("hacer *8", false);
        for (int k = c + 2; k < count && !WordInList(k, ends); ++k) {
            if (!PosCodeIn(k, FiniteVerbCodes()) || !InGroup(k)) continue;
            TCustomWypGrupa& g = GroupOf(k);
            if (g.VerbForm == 1 || g.VerbForm == 3 || g.VerbForm == 21 || g.VerbForm == 23)
                g.TargetVerbForm = EsPresentSubjunctive;
        }
    }
}

// "ma włączyć się": a "się" left standing after an infinitive joins it as
// Spanish writes it, "debe activarse", in the person of the verb before
// ("możesz włączyć się" - "puedes activarte").
void TWypowiedzeniePl::SpanishSeJoinedToInfinitive() {
    static const std::string sie = Lit("się", LangPolish);
    static const char* const clitics[] = {"me", "te", "se", "nos", "os", "se"};
    for (int i = 1; i < words_.WordCount(); ++i) {
        TWypSlowoPl& s = WordPl(i);
        if (!WordIs(i, sie) || !s.OutputOn || s.HasFeature(pl::FMoved) || !IsInfinitive(i - 1)) continue;
        TWypSlowoPl& infinitive = WordPl(i - 1);
        if (!infinitive.OutputOn || !s.FixedText.empty() || s.BaseTranslation() != "se") continue;
        const int person = infinitive.TargetPerson >= 1 && infinitive.TargetPerson <= 6 ? infinitive.TargetPerson : 3;
        s.OutputOn = 0;
        infinitive.FormSuffix = std::string(clitics[person - 1]) + infinitive.FormSuffix;
    }
}

// "Ten film mi się nie podobał", "książka, która mi się podoba": the
// dative pronoun of "podobać się" before its verb is the clitic of
// "gustar" ("no me gustó", "que me gusta"), never "a mí" on its own.
void TWypowiedzeniePl::SpanishGustarCliticBeforeVerb() {
    static const std::string podobac = Lit("<podobać><spodobać>", LangPolish);
    static const std::string datives = Lit("<mi><ci><mu><jej><nam><wam><im>", LangPolish);
    static const char* const clitics[] = {"me", "te", "le", "le", "nos", "os", "les"};
    static const std::string skip = Lit("<się><nie><nie1><bardzo><bardzo1><bardzo2><też><także><naprawdę>", LangPolish);
    for (int v = 1; v < words_.WordCount(); ++v) {
        TWypSlowoPl& verb = WordPl(v);
        if (!LemmaInList(v, podobac) || !PosCodeIn(v, FiniteVerbCodes()) || !verb.OutputOn) continue;
        if (verb.BaseTranslation() != "gustar") continue;
        int very = -1;
        for (int k = v - 1; k >= 0 && k >= v - 4; --k) {
            if (WordInList(k, datives, true, true)) {
                std::string text = PlLowerCase(WordPl(k).Text);
                while (!text.empty() && text.back() >= '0' && text.back() <= '9') text.pop_back();
                const std::size_t which = std::string_view(datives).find("<" + text + ">");
                // The position in the list names the person.
                int index = 0;
                for (std::size_t p = 0; p < which; ++p) index += datives[p] == '<';
                if (index < 0 || index > 6) break;
                WordPl(k).OutputOn = 0;
                verb.OuterPrefix = std::string(clitics[index]) + " " + verb.OuterPrefix;
                // "bardzo mi się podoba": "me gusta mucho".
                if (very < 0 && WordInList(k - 1, Lit("<bardzo><bardzo1><bardzo2>", LangPolish), true)) very = k - 1;
                if (very >= 0) {
                    WordPl(very).OutputOn = 0;
                    verb.OuterSuffix += " mucho";
                }
                break;
            }
            if (!WordInList(k, skip, true)) break;
            if (WordInList(k, Lit("<bardzo><bardzo1><bardzo2>", LangPolish), true)) very = k;
        }
    }
}

// "Umożliwi to wybór formatu", "Może to potrwać": a "to" just after the
// verb that opens its clause is the clause's subject, which Spanish names
// first ("esto permitirá elegir", "esto puede tardar").
void TWypowiedzeniePl::SpanishSubjectToBeforeVerb() {
    static const std::string to = "<to><to1><to2>";
    for (int t = 1; t < words_.WordCount(); ++t) {
        if (!WordInList(t, to) || !WordPl(t).OutputOn || WordPl(t).HasFeature(pl::FMoved) ||
            !IsNominalGroupSingle(t) || (GroupOf(t).Type != 6 && GroupOf(t).Type != 15))
            continue;
        const int v = t - 1;
        if (!PosCodeIn(v, FiniteVerbCodes()) || !InGroup(v) || !WordPl(v).OutputOn) continue;
        const TCustomWypGrupa& verb = GroupOf(v);
        if (verb.First != v || verb.PersonNumber != 3 || verb.VerbForm == 52) continue;
        // Only a verb that opens its clause: "Kliknij, a zmieni to kolor"
        // keeps what stands before it.
        if (!OpensClause(v)) continue;
        if (!TrimBlanks(words_.GetPrzedPo(v).After).empty()) continue;
        WordPl(t).SetFeature(pl::FMoved);
        words_.MoveWord(t, v);
    }
}

// "to pole", "to hasło": the neuter "to" before its noun is the Spanish
// demonstrative of the noun's own gender, "este campo", "esta contraseña".
void TWypowiedzeniePl::SpanishDemonstrativeTo() {
    for (int i = 0; i + 1 < words_.WordCount(); ++i) {
        if (!WordIs(i, "to1") || !WordPl(i).OutputOn || !WordPl(i).FixedText.empty() || !InNominalGroup(i) ||
            GroupOf(i).First != i || GroupOf(i).Last <= i)
            continue;
        const int head = LastNounOfGroup(i);
        if (head <= i) continue;
        const int gender = WordPl(head).TargetGenderOfSenses();
        if (gender != 1 && gender != 2) continue;
        const TCustomWypGrupa& g = GroupOf(i);
        const bool plural = NumberSaid(g) == 2;
        static const char* const forms[2][2] = {{"este", "esta"}, {"estos", "estas"}};
        WordPl(i).FixedText = forms[plural ? 1 : 0][gender - 1];
    }
}

// "Aby to wyłączyć", "Możesz to zrobić": "to" as the object of the
// infinitive after it is the clitic on that infinitive ("para desactivarlo",
// "puedes hacerlo"); after "można" it is what can be done, said first
// ("esto se puede hacer").
void TWypowiedzeniePl::SpanishToBeforeInfinitive() {
    static const std::string to = "<to><to1><to2>";
    static const std::string openers = Lit("<aby><żeby><by><jak><trzeba><należy><należy1><warto>", LangPolish);
    static const std::string mozna = Lit("<można><można1>", LangPolish);
    for (int t = 1; t + 1 < words_.WordCount(); ++t) {
        TWypSlowoPl& w = WordPl(t);
        if (!WordInList(t, to) || !w.OutputOn || w.HasFeature(pl::FMoved) || !IsNominalGroupSingle(t) ||
            !IsInfinitive(t + 1) || !WordPl(t + 1).OutputOn)
            continue;
        if (!TrimBlanks(words_.GetPrzedPo(t).After).empty()) continue;
        const int p = t - 1;
        const bool impersonal = WordInList(p, mozna, true) && WordPl(p).FixedText != "puedes";
        if (impersonal) {
            if (!OpensClause(p) && !ClassIs(p - 1, PosAdverb)) continue;
            w.SetFeature(pl::FMoved);
            words_.MoveWord(t, p);
            continue;
        }
        // "Pozwól mi to zrobić": an imperative's own clitic may stand
        // between, "Déjame hacerlo".
        const bool imperative =
            PosCodeIn(p - 1, FiniteVerbCodes()) && InGroup(p - 1) && pl::IsCommandForm(GroupOf(p - 1).VerbForm);
        const int verb = WordPl(p).PronounRole == 4 && IsGroupSingle(p) && imperative ? p - 1 : p;
        if (!WordInList(p, openers, true, true) && !WordInList(p, mozna, true) &&
            !(PosCodeIn(verb, FiniteVerbCodes()) && InGroup(verb) && GroupOf(verb).First == verb))
            continue;
        w.OutputOn = 0;
        WordPl(t + 1).FormSuffix = "lo" + WordPl(t + 1).FormSuffix;
    }
}

// "Plik, który został usunięty, trafia do kosza": Spanish sets no commas
// around a clause with "que" that picks its noun out ("el archivo que se ha
// eliminado va a la papelera"), after a preposition too ("la carpeta en la
// que guardarlo"). The comma that closes it goes where the main clause's
// verb follows at once.
void TWypowiedzeniePl::SpanishNoCommasAroundRelatives() {
    static const std::string stops = "<.><;><:><?><!>";
    static const std::string between = Lit("<się><nie><też><także><również><zawsze><zwykle><już>", LangPolish);
    const int count = words_.WordCount();
    for (int r = 2; r < count; ++r) {
        if (!pl::IsKtoryForm(WordPl(r).Text) || !WordPl(r).OutputOn) continue;
        const bool afterPreposition = ClassIs(r - 1, PosPreposition);
        const int comma = afterPreposition ? r - 2 : r - 1;
        if (!WordIs(comma, ",") || comma < 1 || !PosCodeIn(comma - 1, NounLikeCodes())) continue;
        if (afterPreposition) WordPl(comma).OutputOn = 0;
        int close = r + 1;
        while (close < count && !WordIs(close, ",") && !WordInList(close, stops)) ++close;
        if (!WordIs(close, ",")) continue;
        int v = close + 1;
        while (v < count && WordInList(v, between, true)) ++v;
        // Only after the subject: a place named first keeps its comma ("en
        // la ventana que se abrirá, escribe…").
        if (v < count && PosCodeIn(v, FiniteVerbCodes()) && WordPl(close).OutputOn && !InPrepositionalGroup(comma - 1)) {
            WordPl(close).OutputOn = 0;
            FutureInClauseBeforeItsVerb(r + 1, false);
        }
    }
}

// The Spanish number of a noun: the one its meaning asks for, else its own.
int TWypowiedzeniePl::SpanishNumberOfNoun(int head) {
    const TCustomWypGrupa& noun = GroupOf(head);
    return noun.TargetNumber > 0 ? noun.TargetNumber : noun.Number == 2 ? 2 : 1;
}

// The predicative group that starts at i takes the gender and number of a
// noun rather than those of the Polish words.
void TWypowiedzeniePl::AgreePredicateWith(int i, int gender, int number) {
    TCustomWypGrupa& g = GroupOf(i);
    g.AddFeature(35);
    g.AddFeature(36);
    for (int k = g.First; k <= g.Last; ++k) {
        WordPl(k).ControllerGender = gender;
        WordPl(k).ControllerNumber = number;
    }
}

// "Te pliki są duże, ale przydatne": an adjective joined by "ale", "i" or
// "lecz" to a predicative, with no verb of its own, says more of the same
// subject and agrees with it as the first does ("grandes, pero útiles").
void TWypowiedzeniePl::SpanishJoinedPredicateAgrees() {
    static const std::string joiners = Lit("<ale><lecz><i><oraz><a><lub><albo><choć><chociaż>", LangPolish);
    for (int i = 2; i < words_.WordCount(); ++i) {
        if (!IsAdjectivePhrase(i) || GroupOf(i).First != i || !WordInList(i - 1, joiners, true) ||
            GroupOf(i).IsPrepositional())
            continue;
        const int end = WordIs(i - 2, ",") ? i - 3 : i - 2;
        if (!IsWordIndex(end) || !InGroup(end) || !HasFeature(GroupOf(end).First, pl::FPredicative) ||
            !IsAdjectivePhrase(end))
            continue;
        // Nothing after it that would be a verb of its own.
        const int after = GroupOf(i).Last + 1;
        if (IsWordIndex(after) && (PosCodeIn(after, FiniteVerbCodes()) || IsInfinitive(after))) continue;
        const int predicative = GroupOf(end).First;
        int first = -1;
        int last = -1;
        ClauseBounds(predicative, first, last);
        int subject = -1;
        for (int k = std::max(first, 0); k < predicative; ++k)
            if (InNominalGroup(k) && GroupOf(k).First == k && !GroupOf(k).IsPrepositional() &&
                GroupOf(k).IsSubjectLike())
                subject = k;
        if (subject < 0) continue;
        const int head = LastNounOfGroup(subject);
        if (head < 0 || !PosCodeIn(head, NounLikeCodes()) || WordPl(head).PronounRole != 0 ||
            HasFeature(head, pl::FPerson) || WordPl(head).HasFeature(pl::FPluralOnly))
            continue;
        const int gender = WordPl(head).TargetGenderOfSenses();
        if (gender != 1 && gender != 2) continue;
        AgreePredicateWith(i, gender, SpanishNumberOfNoun(head));
    }
}

// "Okno, które widzisz, jest małe": the clause that resumes after a
// relative clause has its subject before it, and a predicative adjective
// there agrees with that noun's Spanish gender and number ("la ventana que
// ves es pequeña", "los archivos que usas son grandes").
void TWypowiedzeniePl::SpanishPredicateAfterRelativeAgrees() {
    const int count = words_.WordCount();
    for (int i = 1; i < count; ++i) {
        if (!HasFeature(i, pl::FPredicative) || !IsAdjectivePhrase(i) || GroupOf(i).First != i) continue;
        if (ClauseHasSubjectLike(i)) continue;
        const int first = ClauseFirst(i);
        // The comma that closes the relative clause opens this one.
        const int close = WordIs(first, ",") ? first : first - 1;
        if (!WordIs(close, ",") || close < 3) continue;
        const int open = ClauseFirst(close - 1);
        if (!WordIs(open, ",") || open < 1) continue;
        const int r = ClassIs(open + 1, PosPreposition) ? open + 2 : open + 1;
        if (r >= close || !pl::IsKtoryForm(WordPl(r).Text)) continue;
        const int head = open - 1;
        if (!PosCodeIn(head, NounLikeCodes()) || !InNominalGroup(head) || GroupOf(head).IsPrepositional() ||
            WordPl(head).PronounRole != 0)
            continue;
        const int gender = WordPl(head).TargetGenderOfSenses();
        if (gender != 1 && gender != 2) continue;
        AgreePredicateWith(i, gender, SpanishNumberOfNoun(head));
    }
}

// "Potrzebny jest klucz", "Jego zawartość musi być tajna": a predicative
// adjective agrees with the Spanish gender of its subject's noun, which may
// differ from the Polish one ("Es necesaria una clave", "su contenido debe
// ser secreto").
void TWypowiedzeniePl::SpanishPredicateAgreesWithSubject() {
    static const std::string joiners = Lit("<i><oraz><lub><albo><,>", LangPolish);
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        if (!HasFeature(i, pl::FPredicative) || !IsAdjectivePhrase(i) || GroupOf(i).First != i) continue;
        // A capitalised word inside the sentence is a label ("kolumna Dostępne").
        if (WordPl(i).CapitalInitial && i > 0) continue;
        const int said = GroupOf(i).Number;
        int first = -1;
        int last = -1;
        ClauseBounds(i, first, last);
        // The subject of the predicative's number nearest before it, else
        // the first after it; a group before it that may be a nominative
        // stands in for a subject read as an object.
        int before = -1;
        int after = -1;
        int nominative = -1;
        for (int k = std::max(first, 0); k <= last; ++k) {
            if (k >= GroupOf(i).First && k <= GroupOf(i).Last) continue;
            if (!InNominalGroup(k) || GroupOf(k).IsPrepositional() || GroupOf(k).First != k) continue;
            const TCustomWypGrupa& g = GroupOf(k);
            if ((said == 1 || said == 2) && (g.Number == 1 || g.Number == 2) && g.Number != said) continue;
            if (g.IsSubjectLike()) {
                if (k < i) before = k;
                else if (after < 0) after = k;
            } else if (k < i && HasCommonChars(g.Cases, "1")) {
                nominative = k;
            }
        }
        int subject = before >= 0 ? before : after >= 0 ? after : nominative;
        if (subject < 0) continue;
        // A name after its noun labels it ("aplikacja Zegar"): the noun is
        // the subject ("la aplicación Reloj está abierta").
        const int labelled = NounLabelledByName(subject, first);
        if (labelled >= 0) subject = GroupOf(labelled).First;
        // Things joined by "i" agree as a whole, which a rule of its own does.
        if (WordInList(GroupOf(subject).Last + 1, joiners, true, true) || WordInList(subject - 1, joiners, true, true))
            continue;
        const int head = LastNounOfGroup(subject);
        if (head < 0 || !PosCodeIn(head, NounLikeCodes()) || WordPl(head).PronounRole != 0 ||
            HasFeature(head, pl::FPerson))
            continue;
        const int gender = WordPl(head).TargetGenderOfSenses();
        if (gender != 1 && gender != 2) continue;
        // A Polish plural entry may be a Spanish singular ("ustawienia": la
        // configuración): its number is left as it was.
        if (WordPl(head).HasFeature(pl::FPluralOnly)) continue;
        AgreePredicateWith(i, gender, said == 1 || said == 2 ? said : SpanishNumberOfNoun(head));
    }
}

// "Ona siedzi w kuchni": a verb said as "estar" with a participle
// ("siedzieć": estar sentado, "leżeć": estar tumbado) agrees the
// participle with its subject, "está sentada", "estaban sentados".
void TWypowiedzeniePl::SpanishStateParticipleAgrees() {
    static const std::string estar = Lit("estar ", LangSpanish);
    for (int v = 0; v < words_.WordCount(); ++v) {
        TWypSlowoPl& w = WordPl(v);
        if (!PosCodeIn(v, FiniteVerbCodes()) || !w.OutputOn || !w.FixedText.empty() || !InGroup(v)) continue;
        const std::string said = w.BaseTranslation();
        if (!said.starts_with(estar)) continue;
        const std::string participle = said.substr(estar.size());
        if (participle.find(' ') != std::string::npos || !EndsWithAnyOf(participle, "ado,ido", TCase::Exact)) continue;
        const int person = w.TargetPerson > 0 ? w.TargetPerson : GroupOf(v).PersonNumber;
        if (person < 1 || person > 6) continue;
        const bool plural = person >= 4;
        // The subject's Spanish gender: its noun's, else the Polish form's
        // (a pronoun, or none: "Siedziała sama").
        int polish = GroupOf(v).Gender;
        int spanish = 0;
        int first = -1, last = -1;
        ClauseBounds(v, first, last);
        for (int k = std::max(first, 0); k <= last; ++k) {
            if (!InNominalGroup(k) || GroupOf(k).First != k || GroupOf(k).IsPrepositional() ||
                !GroupOf(k).IsSubjectLike())
                continue;
            const int head = LastNounOfGroup(k);
            if (head >= 0 && WordPl(head).PronounRole == 0 && PosCodeIn(head, NounLikeCodes())) {
                spanish = WordPl(head).TargetGenderOfSenses();
            } else if (WordPl(k).PronounRole != 0 && !WordPl(k).FixedText.empty()) {
                // "ella", "ellas", "nosotras" say it themselves.
                const std::string& pronoun = WordPl(k).FixedText;
                spanish = pronoun.ends_with('a') || pronoun.ends_with("as") ? 2 : 1;
            } else {
                polish = GroupOf(k).Gender;
            }
            break;
        }
        const bool feminine = spanish == 2 || (spanish == 0 && polish == 3);
        if (!feminine && !plural) continue;
        std::string agreed = participle.substr(0, participle.size() - 1) + (feminine ? "a" : "o") + (plural ? "s" : "");
        w.RestrictTranslations(said.substr(0, estar.size() - 1) + " *7 " + agreed, false);
    }
}

// "Kiedy byłam dzieckiem": a past of the first person in "-łam" says the
// speaker is a woman, and a noun of a person she was or became is the
// feminine one ("cuando era niña", "me hice médica"; "profesor" is
// "profesora"). A noun of a thing is left as it is.
void TWypowiedzeniePl::SpanishSpeakerGenderOfPredicativeNoun() {
    static const std::string verbs = Lit("<być><zostać><bywać>", LangPolish);
    static const std::string ending = Lit("łam", LangPolish);
    static const std::string invariable = "<modelo><testigo><miembro><soprano>";
    for (int v = 0; v + 1 < words_.WordCount(); ++v) {
        if (!LemmaInList(v, verbs) || !PosCodeIn(v, FiniteVerbCodes()) ||
            !PlLowerCase(WordPl(v).Text).ends_with(ending))
            continue;
        const int n = v + 1;
        if (!InNominalGroup(n) || GroupOf(n).IsPrepositional() || !HasCommonChars(GroupOf(n).Cases, "5")) continue;
        const int head = LastNounOfGroup(n);
        if (head < 0 || !HasFeature(head, pl::FPerson) || !WordPl(head).FixedText.empty() || NumberSaid(GroupOf(n)) == 2)
            continue;
        const std::string t = WordPl(head).BaseTranslation();
        if (t.empty() || t.find(' ') != std::string::npos || IsWordInList(t, invariable, TCase::Exact, false)) continue;
        std::string feminine;
        if (t.ends_with('o'))
            feminine = t.substr(0, t.size() - 1) + "a";
        else if (t.ends_with("or"))
            feminine = t + "a";
        else if (t == "jefe")
            feminine = "jefa";
        if (feminine.empty()) continue;
        WordPl(head).FixedText = feminine;
    }
}

// "W mieście było wiele sklepów": "haber" of what there is stays in the
// third person singular whatever the number of the things ("había muchas
// tiendas"), even when they were read as its subject.
void TWypowiedzeniePl::SpanishExistentialHaberIsSingular() {
    for (int i = 0; i < words_.WordCount(); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (!w.OutputOn || !w.FixedText.empty() || !PosCodeIn(i, FiniteVerbCodes())) continue;
        const std::string t = w.BaseTranslation();
        if (t != "hay" && t != "haber") continue;
        w.ControllerPerson = 3;
        w.TargetPerson = 3;
        w.ControllerNumber = 1;
        if (InVerbalGroup(i)) GroupOf(i).PersonNumber = 3;
    }
}

// "Powiedziała, że jest chora", "Obiecałem, że zadzwonię": what was said
// or known then is told from that past, its present in the imperfect and
// its future in the conditional ("dijo que estaba enferma", "prometí que
// llamaría"). A mood another rule chose stays.
void TWypowiedzeniePl::SpanishReportedSpeechAfterAPast() {
    static const std::string ze = Lit("że", LangPolish);
    constexpr int EsImperfect = 2;
    constexpr int EsConditional = 5;
    for (int i = 1; i + 2 < words_.WordCount(); ++i) {
        if (!WordIs(i, ",") || !WordIs(i + 1, ze, true)) continue;
        const int b = FindPredicate(i - 1);
        const int c = FindPredicate(i + 2);
        if (b < 0 || c < 0 || b >= i || c <= i + 1 || !InGroup(b) || !InGroup(c)) continue;
        if (ClauseFirst(c) != ClauseFirst(i + 2) || !PosCodeIn(c, FiniteVerbCodes())) continue;
        const int before = GroupOf(b).VerbForm;
        if ((before != 2 && before != 22) || GroupOf(b).TargetVerbForm == EsPerfect) continue;
        TCustomWypGrupa& reported = GroupOf(c);
        if (reported.TargetVerbForm > 0 || WordPl(c).TargetTense > 0) continue;
        if (reported.VerbForm == 1)
            reported.TargetVerbForm = EsImperfect;
        else if (reported.VerbForm == 3)
            reported.TargetVerbForm = EsConditional;
    }
}

// "Nie było mnie w domu", "Nie ma go tutaj": the one who is not there is
// the subject of "estar" in Spanish ("no estaba en casa", "no está aquí"),
// not its object.
void TWypowiedzeniePl::SpanishSomeoneAbsent() {
    static const std::vector<std::pair<std::string, int>> persons = {
        {Lit("mnie", LangPolish), 1}, {"ciebie", 2}, {Lit("cię", LangPolish), 2}, {"go", 3},  {"jego", 3},
        {"niego", 3},                 {"jej", 3},    {"niej", 3},                 {"nas", 4}, {"was", 5},
        {"ich", 6},                   {"nich", 6}};
    static const std::string present[] = {"estoy", Lit("estás", LangSpanish), Lit("está", LangSpanish),
                                          "estamos", Lit("estáis", LangSpanish), Lit("están", LangSpanish)};
    static const std::string be = Lit("<było><będzie><ma>", LangPolish);
    for (int n = 0; n + 2 < words_.WordCount(); ++n) {
        if (!IsNegation(n)) continue;
        const int p = n + 1;
        const int v = n + 2;
        const std::string verb = PlLowerCase(WordPl(v).Text);
        const std::string first = verb.substr(0, verb.find(' '));
        if (!IsWordInList(first, be, TCase::Exact, false) || !PosCodeIn(v, FiniteVerbCodes()) || !WordPl(p).OutputOn)
            continue;
        // The key of a homograph carries its number ("ich2"): the word is
        // the same.
        std::string pronoun = PlLowerCase(WordPl(p).Text);
        while (!pronoun.empty() && pronoun.back() >= '0' && pronoun.back() <= '9')
            pronoun.pop_back();
        const auto row = std::find_if(persons.begin(), persons.end(), [&](const auto& r) { return r.first == pronoun; });
        if (row == persons.end() || WordPl(p).PronounRole == 0) continue;
        // "Jan nie ma go w domu" has someone who has it.
        int clauseFirst = -1;
        int clauseLast = -1;
        ClauseBounds(v, clauseFirst, clauseLast);
        bool subject = false;
        for (int k = std::max(clauseFirst, 0); k <= clauseLast && !subject; ++k)
            subject = k != p && InNominalGroup(k) && !GroupOf(k).IsPrepositional() && GroupOf(k).IsSubjectLike() &&
                      WordPl(k).PronounRole == 0;
        if (subject) continue;
        const bool ma = first == "ma";
        if (ma) {
            if (verb != "ma" || !WordPl(v).FixedText.empty()) continue;
            WordPl(v).FixedText = present[row->second - 1];
        } else {
            // Someone who will not be, or was not, somewhere is not there:
            // "Nie będzie nas jutro", "no estaremos mañana".
            if (WordPl(v).BaseTranslation().starts_with("ser")) WordPl(v).RestrictTranslations("estar *8", false);
            const std::string t = WordPl(v).BaseTranslation();
            if (!t.starts_with("estar")) continue;
            WordPl(v).ControllerPerson = row->second;
            WordPl(v).TargetPerson = row->second;
            if (InVerbalGroup(v)) GroupOf(v).PersonNumber = row->second;
        }
        WordPl(p).OutputOn = 0;
    }
}

// "Usunięto wszystkie pliki": the impersonal "-no"/"-to" is Spanish "se",
// and the verb agrees with the plural of what was done ("se han
// eliminado todos los archivos", "se encontraron dos errores").
void TWypowiedzeniePl::SpanishImpersonalSeAgreesWithPlural() {
    for (int v = 0; v + 1 < words_.WordCount(); ++v) {
        TWypSlowoPl& verb = WordPl(v);
        if (!PosCodeIs(v, 50) || !verb.OutputOn || !verb.FixedText.empty() || !InVerbalGroup(v)) continue;
        int k = v + 1;
        while (IsWordIndex(k) && ClassIs(k, PosAdverb)) ++k;
        if (!InNominalGroup(k) || GroupOf(k).First != k || GroupOf(k).IsPrepositional() ||
            !HasCommonChars(GroupOf(k).Cases, "AD") || NumberSaid(GroupOf(k)) != 2)
            continue;
        const int head = LastNounOfGroup(k);
        if (head < 0 || WordPl(head).HasFeature(pl::FPluralOnly) || WordPl(head).TargetNumberOfSenses() == 1) continue;
        verb.ControllerPerson = 6;
        verb.ControllerNumber = 2;
        verb.TargetPerson = 6;
        GroupOf(v).PersonNumber = 6;
    }
}

// "Zaznacz katalog i usuń go": the object clitic stands for the noun before
// it and takes that noun's Spanish gender ("selecciona la carpeta y
// elimínala"); "je" is a neuter noun's or a plural's ("abre la ventana y
// ciérrala", "selecciona los archivos y arrástralos").
void TWypowiedzeniePl::SpanishCliticsAgreeWithTheirNoun() {
    static const std::string clitics = "<lo><la><los><las>";
    static const std::string masculine = Lit("<go><jego><niego>", LangPolish);
    static const std::string feminine = Lit("<ją><nią><jej>", LangPolish);
    static const std::string neuterOrPlural = Lit("<je><nie>", LangPolish);
    static const std::string personalPlural = Lit("<ich><nich>", LangPolish);
    static const std::string stops = "<.><;><?><!>";
    for (int i = 1; i < words_.WordCount(); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (w.PronounRole != 4 || !w.OutputOn || !IsWordInList(w.FixedText, clitics, TCase::Exact, false)) continue;
        const char kind = WordInList(i, masculine, true, true)        ? 'm'
                          : WordInList(i, feminine, true, true)       ? 'f'
                          : WordInList(i, neuterOrPlural, true, true) ? 'e'
                          : WordInList(i, personalPlural, true, true) ? 'v'
                                                                      : 0;
        if (kind == 0) continue;
        const auto fits = [&](int k) {
            if (!IsWordIndex(k) || !HasFeature(k, pl::FGroupHead) || !PosCodeIn(k, NounLikeCodes()) ||
                !InNominalGroup(k) || GroupOf(k).IsPrepositional() || WordPl(k).PronounRole != 0)
                return false;
            const TCustomWypGrupa& g = GroupOf(k);
            const bool plural = g.Number == 2 || WordPl(k).SourceNumber == 2;
            return kind == 'm'   ? !plural && g.Gender != 3
                   : kind == 'f' ? !plural && g.Gender == 3
                   : kind == 'e' ? plural || g.Gender == 4
                                 : plural;
        };
        bool found = false;
        for (int k = i - 1; k >= 0 && !WordInList(k, stops) && !found; --k)
            found = fits(k);
        // "Wtyczka jest przydatna. Aby ją włączyć…": with no noun before it
        // in its sentence it stands for the subject of the sentence before.
        if (!found) {
            auto* previous = dynamic_cast<TWypowiedzeniePl*>(PreviousUtterance());
            const int gender = previous != nullptr ? previous->SpanishGenderOfSubject(kind) : 0;
            if (gender == 1 || gender == 2) {
                static const char* const forms[2][2] = {{"lo", "la"}, {"los", "las"}};
                const bool plural = w.FixedText == "los" || w.FixedText == "las";
                w.FixedText = forms[plural ? 1 : 0][gender - 1];
            }
            continue;
        }
        for (int k = i - 1; k >= 0 && !WordInList(k, stops); --k) {
            if (!fits(k)) continue;
            // A genitive that only qualifies the noun before it ("plik
            // klucza") yields to that noun when the pronoun fits it too.
            const int before = GroupOf(k).First - 1;
            if (!HasCommonChars(GroupOf(k).Cases, "14AD") && IsWordIndex(before) && InNominalGroup(before) &&
                fits(LastNounOfGroup(before)))
                k = LastNounOfGroup(before);
            const TCustomWypGrupa& g = GroupOf(k);
            const bool plural = g.Number == 2 || WordPl(k).SourceNumber == 2;
            const int gender = WordPl(k).TargetGenderOfSenses();
            if (gender == 1 || gender == 2) {
                static const char* const forms[2][2] = {{"lo", "la"}, {"los", "las"}};
                const bool targetPlural = (g.TargetNumber > 0 ? g.TargetNumber : (plural ? 2 : 1)) == 2;
                w.FixedText = forms[targetPlural ? 1 : 0][gender - 1];
            }
            break;
        }
    }
}

// The Spanish gender (1 masculine, 2 feminine) of the first subject of
// this sentence that a pronoun of the kind ('m', 'f', 'e' or 'v', as in
// SpanishCliticsAgreeWithTheirNoun) may stand for; 0 when none.
int TWypowiedzeniePl::SpanishGenderOfSubject(char kind) {
    // The subject first; a sentence with none ("Tę opcję można włączyć")
    // offers its first object.
    for (const bool subject : {true, false}) {
        for (int k = 0; k < words_.WordCount(); ++k) {
            if (!InNominalGroup(k) || GroupOf(k).First != k || GroupOf(k).IsPrepositional() ||
                GroupOf(k).IsSubjectLike() != subject || !HasCommonChars(GroupOf(k).Cases, "14AD"))
                continue;
            // "Program Filmy": the noun the name labels.
            const int labelled = subject ? NounLabelledByName(k, 0) : -1;
            const int head = labelled >= 0 ? labelled : LastNounOfGroup(k);
            if (head < 0 || !PosCodeIn(head, NounLikeCodes()) || WordPl(head).PronounRole != 0 ||
                HasFeature(head, pl::FPerson))
                return 0;
            const TCustomWypGrupa& g = GroupOf(k);
            const bool plural = g.Number == 2 || WordPl(head).SourceNumber == 2;
            const bool fits = kind == 'm'   ? !plural && g.Gender != 3
                              : kind == 'f' ? !plural && g.Gender == 3
                              : kind == 'e' ? plural || g.Gender == 4
                                            : plural;
            return fits ? WordPl(head).TargetGenderOfSenses() : 0;
        }
    }
    return 0;
}

// The Spanish gender of things joined by "i"/"lub" that end at word k:
// masculine unless every one is feminine; 0 when fewer than two things are
// joined. A Polish plural counts as one of them ("okno i drzwi").
int TWypowiedzeniePl::GenderOfJoinedSubjects(int k, int first, int* opening) {
    static const std::string joiners = Lit("<i><oraz><lub><albo><,>", LangPolish);
    int nouns = 0;
    bool masculine = false;
    while (k >= std::max(first, 0) && InNominalGroup(k) && !GroupOf(k).IsPrepositional()) {
        const int head = LastNounOfGroup(k);
        if (head < 0) return 0;
        ++nouns;
        masculine = masculine || WordPl(head).TargetGenderOfSenses() != 2;
        if (opening != nullptr) *opening = GroupOf(k).First;
        k = GroupOf(k).First - 1;
        if (!WordInList(k, joiners, true, true)) break;
        --k;
    }
    return nouns < 2 ? 0 : masculine ? 1 : 2;
}

// "Plik i folder zostały usunięte": the participle of a plural passive
// whose subject is things joined by "i" is plural too, masculine unless
// every one of them is feminine ("fueron eliminados").
bool TWypowiedzeniePl::PluralVerbAgreesWithCoordination(int p, int first) {
    TWypSlowoPl& participle = WordPl(p);
    if (!InVerbalGroup(p) || GroupOf(p).PersonNumber != 6 || participle.TargetNumber == 2) return false;
    const int gender = GenderOfJoinedSubjects(GroupOf(p).First - 1, first);
    if (gender == 0) return false;
    participle.TargetGender = gender;
    participle.TargetNumber = 2;
    participle.ControllerGender = gender;
    participle.ControllerNumber = 2;
    return true;
}

// "Samochód i rower są nowe": an adjective said of things joined by "i"
// after a plural "być" is plural, masculine unless every one of them is
// feminine ("son nuevos"; "la casa y la tienda están cerradas").
void TWypowiedzeniePl::SpanishPredicateAgreesWithJoinedSubjects() {
    static const std::string pluralBe = Lit("<są><były><byli><będą><byłyby><byliby>", LangPolish);
    for (int a = 2; a < words_.WordCount(); ++a) {
        TWypSlowoPl& adjective = WordPl(a);
        if (!adjective.OutputOn || !ClassIs(a, PosAdjective) || !InNominalGroup(a) || !IsAdjectivePhrase(a) ||
            SkipClassMask(GroupOf(a).First, 1u << PosAdverb, TSearchDirection::Forward) != a)
            continue;
        const int be = SkipClassMask(GroupOf(a).First - 1, 1u << PosAdverb, TSearchDirection::Backward);
        if (!WordInList(be, pluralBe, true, true)) continue;
        int first = -1;
        int last = -1;
        ClauseBounds(be, first, last);
        // The things open the clause: "algorytmy RSA i DSA" after a
        // noun only say more of it.
        int opening = -1;
        const int gender = GenderOfJoinedSubjects(be - 1, first, &opening);
        int start = std::max(first, 0);
        while (start < opening && (ClassIs(start, PosConjunction) || WordIs(start, ","))) ++start;
        if (gender == 0 || opening != start) continue;
        for (int k = a; k <= GroupOf(a).Last; ++k) {
            if (!ClassIs(k, PosAdjective)) continue;
            TWypSlowoPl& w = WordPl(k);
            w.TargetGender = gender;
            w.TargetNumber = 2;
            w.ControllerGender = gender;
            w.ControllerNumber = 2;
        }
    }
}

// "Okno i drzwi są zamknięte": things joined by "i" before a plural verb
// are its subject as a whole, and the verb stays plural even when the last
// of them is a Spanish singular ("la ventana y la puerta están cerradas").
void TWypowiedzeniePl::SpanishVerbAgreesWithJoinedSubjects() {
    for (int v = 2; v < words_.WordCount(); ++v) {
        TWypSlowoPl& verb = WordPl(v);
        if (!PosCodeIn(v, FiniteVerbCodes()) || !verb.OutputOn || !InVerbalGroup(v) || GroupOf(v).PersonNumber != 6 ||
            GroupOf(v).First != v)
            continue;
        int first = -1;
        int last = -1;
        ClauseBounds(v, first, last);
        int opening = -1;
        const int before = SkipClassMask(v - 1, 1u << PosAdverb, TSearchDirection::Backward);
        if (GenderOfJoinedSubjects(before, first, &opening) == 0) continue;
        int start = std::max(first, 0);
        while (start < opening && (ClassIs(start, PosConjunction) || WordIs(start, ","))) ++start;
        if (opening != start) continue;
        verb.ControllerPerson = 6;
        verb.ControllerNumber = 2;
        verb.TargetPerson = 6;
    }
}

// "Informacje są stare i nie powinny być pokazywane": a clause joined to
// the one before and naming no subject of its own shares that clause's
// subject, and a Polish plural said as a Spanish singular keeps its verb
// singular there too ("la información es vieja y no debería mostrarse").
void TWypowiedzeniePl::SpanishVerbAgreesWithSharedSubject() {
    static const std::string joiners = Lit("<i><oraz><ale><lecz><a><lub><albo>", LangPolish);
    for (int v = 1; v < words_.WordCount(); ++v) {
        TWypSlowoPl& verb = WordPl(v);
        if (!PosCodeIn(v, FiniteVerbCodes()) || !verb.OutputOn || !InVerbalGroup(v) ||
            GroupOf(v).First != v || GroupOf(v).PersonNumber != 6 || verb.TargetPerson > 0 ||
            ClauseHasSubjectLike(v))
            continue;
        int joiner = std::max(ClauseFirst(v), 0);
        if (WordIs(joiner, ",")) ++joiner;
        if (joiner < 1 || !WordInList(joiner, joiners, true, true)) continue;
        int before = joiner - 1;
        if (WordIs(before, ",")) --before;
        if (!IsWordIndex(before)) continue;
        const int prevFirst = ClauseFirst(before);
        int subject = -1;
        bool pluralVerb = false;
        for (int k = std::max(prevFirst, 0); k <= before; ++k) {
            if (InNominalGroup(k) && GroupOf(k).First == k && GroupOf(k).IsSubjectLike())
                subject = subject < 0 ? k : -2;
            if (PosCodeIn(k, FiniteVerbCodes()) && InVerbalGroup(k) && GroupOf(k).PersonNumber == 6)
                pluralVerb = true;
        }
        if (subject < 0 || !pluralVerb) continue;
        const TCustomWypGrupa& g = GroupOf(subject);
        if (g.Number != 2 || g.TargetNumber != 1) continue;
        verb.ControllerPerson = 3;
        verb.ControllerNumber = 1;
        verb.TargetPerson = 3;
    }
}

// "Zaznacz opcję. Jeśli nie jest zaznaczona…": a participle after "jest" in
// a clause that names no subject agrees with the noun it speaks of, in that
// noun's Spanish gender ("si no está seleccionada").
void TWypowiedzeniePl::SpanishParticiplesAgreeWithTheirNoun() {
    static const std::string stops = "<.><;><?><!>";
    for (int p = 1; p < words_.WordCount(); ++p) {
        TWypSlowoPl& participle = WordPl(p);
        if (!participle.HasFeature(pl::FJoinedParticiple) || !participle.OutputOn) continue;
        int first = -1;
        int last = -1;
        ClauseBounds(p, first, last);
        if (PluralVerbAgreesWithCoordination(p, first)) continue;
        if (ParticipleAfterAQuoteAgrees(p)) continue;
        if (ParticipleAfterALabelledNounAgrees(p, first, last)) continue;
        bool subject = false;
        for (int k = std::max(first, 0); k <= last && !subject; ++k)
            subject = k != p && InNominalGroup(k) && !GroupOf(k).IsPrepositional() && HasCommonChars(GroupOf(k).Cases, "1A");
        if (subject) continue;
        // The participle's own form tells the Polish gender: 64 masculine, 66
        // feminine, 67 neuter.
        if (!PosCodeIn(p, pl::Codes({64, 66, 67}))) continue;
        const bool feminine = PosCodeIs(p, 66);
        for (int k = std::max(first, 0) - 1; k >= 0 && !WordInList(k, stops); --k) {
            if (!HasFeature(k, pl::FGroupHead) || !PosCodeIn(k, NounLikeCodes()) || !InNominalGroup(k) ||
                GroupOf(k).IsPrepositional() || !HasCommonChars(GroupOf(k).Cases, "14"))
                continue;
            if ((GroupOf(k).Gender == 3) != feminine || GroupOf(k).Number == 2) continue;
            const int gender = WordPl(k).TargetGenderOfSenses();
            if (gender == 1 || gender == 2) participle.TargetGender = gender;
            break;
        }
    }
}

// The noun that the capitalised name whose group starts at k labels
// ("program Zegar", "okno Preferencje"), if the name stands right after
// it in the same clause; else -1.
int TWypowiedzeniePl::NounLabelledByName(int k, int first) {
    const auto capital = [&](int i) {
        const TWypSlowoPl& w = WordPl(i);
        return IsFirstLangUpper(w.WrittenText.empty() ? w.Text : w.WrittenText, SourceLang);
    };
    const int noun = k - 1;
    if (!IsWordIndex(noun) || noun < std::max(first, 0) || !capital(k) || GroupOf(k).First != k ||
        !InNominalGroup(noun) || GroupOf(noun).IsPrepositional() || GroupOf(noun).Last != noun ||
        !PosCodeIn(noun, NounLikeCodes()) || WordPl(noun).PronounRole != 0)
        return -1;
    // A genitive qualifies a noun before it ("wersje programu Firefox"):
    // neither it nor its name is the subject.
    if (!HasCommonChars(GroupOf(noun).Cases, "1A")) return -1;
    // The noun itself may open the sentence with its capital.
    if (capital(noun) && noun != std::max(first, 0)) return -1;
    return noun;
}

// "Program Zegar został zamknięty": the name after its noun is no
// subject of its own, and the participle agrees with the noun's Spanish
// gender ("la aplicación Reloj fue cerrada").
bool TWypowiedzeniePl::ParticipleAfterALabelledNounAgrees(int p, int first, int last) {
    for (int k = std::max(first, 0); k <= last && k < p; ++k) {
        if (!InNominalGroup(k) || GroupOf(k).First != k || !GroupOf(k).IsSubjectLike()) continue;
        const int noun = NounLabelledByName(k, first);
        if (noun < 0) continue;
        const TCustomWypGrupa& name = GroupOf(k);
        if (GroupOf(noun).Number != name.Number && name.Number > 0 && GroupOf(noun).Number > 0) return false;
        const int gender = WordPl(noun).TargetGenderOfSenses();
        if (gender != 1 && gender != 2) return false;
        TWypSlowoPl& participle = WordPl(p);
        participle.TargetGender = gender;
        participle.ControllerGender = gender;
        participle.ControllerNumber = SpanishNumberOfNoun(noun);
        return true;
    }
    return false;
}

// "Opcja „Pokaż ukryte pliki” jest włączona": the quoted words name the
// noun before them, and a participle after the quote agrees with that
// noun ("la opción «Mostrar archivos ocultos» está activada"), not with
// the quoted words; with no noun before them it stays masculine.
bool TWypowiedzeniePl::ParticipleAfterAQuoteAgrees(int p) {
    static const std::string closing = "\x94\xBB\"";
    static const std::string opening = "\x84\xAB\"";
    const int verb = InGroup(p) ? GroupOf(p).First : p;
    const auto has = [](const std::string& text, const std::string& marks) {
        return text.find_first_of(marks) != std::string::npos;
    };
    if (!IsWordIndex(verb - 1) ||
        !has(words_.GetPrzedPo(verb - 1).After + words_.GetPrzedPo(verb).Before, closing))
        return false;
    int open = verb - 1;
    while (open >= 0 && !has(words_.GetPrzedPo(open).Before, opening) &&
           !(open > 0 && has(words_.GetPrzedPo(open - 1).After, opening)))
        --open;
    if (open < 0) return false;
    // The noun named may have genitives after it ("funkcja dostępności
    // klawiatury „…”"): the nearest that may be a nominative of the Polish
    // gender the participle's form says (64 masculine, 66 feminine, 67
    // neuter).
    int gender = 1;
    for (int noun = open - 1; IsWordIndex(noun) && noun >= open - 6; --noun) {
        if (!PosCodeIn(noun, NounLikeCodes()) || !InNominalGroup(noun) || GroupOf(noun).IsPrepositional() ||
            WordPl(noun).PronounRole != 0)
            break;
        const TCustomWypGrupa& group = GroupOf(noun);
        const int polish = group.Gender == 3 ? 66 : group.Gender == 4 ? 67 : 64;
        if (group.Number == 2 || !PosCodeIs(p, polish) || !HasCommonChars(group.Cases, "1")) {
            noun = group.First;
            continue;
        }
        const int g = WordPl(noun).TargetGenderOfSenses();
        if (g == 1 || g == 2) gender = g;
        break;
    }
    // The generator would take the gender of the quoted words read as the
    // subject.
    WordPl(p).TargetGender = gender;
    WordPl(p).ControllerGender = gender;
    WordPl(p).ControllerNumber = 1;
    return true;
}

// "lista plików zapisanych na dysku": a participle after a phrase of the
// dictionary that ends in a noun describes that noun, whose Spanish is the
// last word of the phrase ("la lista de archivos guardados"). Its gender is
// told by the word's ending, its number by the participle's own form.
void TWypowiedzeniePl::ParticipleAfterAPhraseAgrees(int p) {
    TWypSlowoPl& participle = WordPl(p);
    const std::string phrase = WordPl(p - 1).BaseTranslation();
    const std::size_t space = phrase.find_last_of(' ');
    if (space == std::string::npos || participle.SourceNumber < 1) return;
    const std::string noun = phrase.substr(space + 1);
    static const std::string masculineInA = "<mapa><mapas><día><días><idioma><idiomas>";
    const bool feminine =
        !noun.ends_with("ma") && !noun.ends_with("mas") && !IsWordInList(noun, masculineInA, TCase::Exact, false) &&
        EndsWithAnyOf(noun, Lit("a,as,ión,iones,dad,dades,tud,tudes,umbre,umbres", LangSpanish), TCase::Exact);
    const int gender = feminine ? 2 : 1;
    const int number = participle.SourceNumber;
    participle.TargetGender = gender;
    participle.TargetNumber = number;
    participle.ControllerGender = gender;
    participle.ControllerNumber = number;
}

// "liczba graczy sterowanych przez komputer": a participle after its noun
// in the noun's own group agrees with that noun, not with the noun the
// group hangs on ("el número de jugadores controlados"); its Polish form
// says the number it shares with the noun.
void TWypowiedzeniePl::SpanishParticiplesAfterTheirNounAgree() {
    for (int p = 1; p < words_.WordCount(); ++p) {
        TWypSlowoPl& participle = WordPl(p);
        if (!participle.OutputOn || participle.HasFeature(pl::FJoinedParticiple) || !InNominalGroup(p)) continue;
        const TCustomWypGrupa& g = GroupOf(p);
        if (participle.SourceNumber >= 1 && g.First == p && IsAdjectivePhrase(p) && IsWordIndex(p - 1) &&
            WordPl(p - 1).Text.find(' ') != std::string::npos && !g.HasFeature(pl::GCasePreposition))
            ParticipleAfterAPhraseAgrees(p);
        if (!PosCodeIn(p, ParticipleCodes)) continue;
        // The noun before it, else the one it stands before ("wygenerowane
        // plansze", "los tableros generados"); a form that does not tell
        // its number ("-ne") takes the noun's.
        int head = -1;
        for (int k = g.First; k <= g.Last && (head < 0 || k < p); ++k)
            if (k != p && HasFeature(k, pl::FGroupHead) && PosCodeIn(k, NounLikeCodes())) head = k;
        if (head < 0) continue;
        TWypSlowoPl& noun = WordPl(head);
        if (noun.SourceNumber > 0 && participle.SourceNumber > 0 && noun.SourceNumber != participle.SourceNumber)
            continue;
        const int gender = noun.TargetGenderOfSenses();
        if (gender != 1 && gender != 2) continue;
        int number = noun.TargetNumber > 0 ? noun.TargetNumber : g.TargetNumber > 0 ? g.TargetNumber : 0;
        if (number <= 0) number = noun.TargetNumberOfSenses() > 0 ? noun.TargetNumberOfSenses() : participle.SourceNumber;
        if (number <= 0) number = noun.SourceNumber;
        // A Polish plural entry says its Spanish as it is written:
        // "ustawienia" is "la configuración", "dane" "los datos".
        if (noun.HasFeature(pl::FPluralOnly) && !noun.BaseTranslation().empty())
            number = noun.BaseTranslation().ends_with('s') ? 2 : 1;
        if (number <= 0) continue;
        participle.TargetGender = gender;
        participle.TargetNumber = number;
        // The generator would take the number of the group this one hangs on.
        participle.ControllerGender = gender;
        participle.ControllerNumber = number;
    }
}

// "Przypisy można dodawać tylko do plików PDF": a plural object said before
// "można" is what can be done, and "se" agrees with it ("las notas se
// pueden añadir").
void TWypowiedzeniePl::SpanishSeAgreesWithObjectBefore() {
    static const std::string mozna = Lit("<można><można1>", LangPolish);
    for (int i = 1; i + 1 < words_.WordCount(); ++i) {
        TWypSlowoPl& w = WordPl(i);
        const std::string t = w.FixedText.empty() ? w.BaseTranslation() : w.FixedText;
        if (!WordInList(i, mozna, true) || (t != "se puede" && t != "no se puede") || !IsInfinitive(i + 1)) continue;
        const int o = i - 1;
        if (!InNominalGroup(o) || GroupOf(o).Last != o || GroupOf(o).IsPrepositional() ||
            !HasCommonChars(GroupOf(o).Cases, "AD"))
            continue;
        const TCustomWypGrupa& g = GroupOf(o);
        const int number = NumberSaid(g);
        const int first = g.First;
        // A plural whose Spanish is singular ("ustawienia": la configuración).
        const int head = LastNounOfGroup(o);
        if (head >= 0 && (WordPl(head).HasFeature(pl::FPluralOnly) || WordPl(head).TargetNumberOfSenses() == 1)) continue;
        if (number != 2 || !OpensClause(first)) continue;
        w.FixedText = t + "n";
    }
}

// "Można je otworzyć": with the impersonal "se" what is done is the
// subject, so the object pronoun is not said again on the infinitive and
// the verb takes its number ("se pueden abrir", not "se puede abrirlas";
// "no se puede eliminar").
void TWypowiedzeniePl::SpanishSeTakesObjectClitic() {
    static const std::vector<std::pair<std::string, std::string>> forms = {
        {"se puede", "se pueden"}, {"se pudo", "se pudieron"}, {Lit("se podrá", LangSpanish), Lit("se podrán", LangSpanish)}, {Lit("se podía", LangSpanish), Lit("se podían", LangSpanish)}};
    static const std::string clitics = "<lo><la><los><las><le><les>";
    static const std::string objects = Lit("<go><ją><je><ich><niego><nią><nie>", LangPolish);
    static const std::string particles = Lit("<także><też><również><jeszcze><już><nawet><tylko>", LangPolish);
    const int count = words_.WordCount();
    for (int i = 0; i + 2 < count; ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (!w.OutputOn) continue;
        const std::string t = w.FixedText.empty() ? w.BaseTranslation() : w.FixedText;
        const auto form = std::find_if(forms.begin(), forms.end(), [&](const auto& row) {
            return t == row.first || t == "no " + row.first || t == row.second || t == "no " + row.second;
        });
        if (form == forms.end()) continue;
        int k = i + 1;
        while (IsWordIndex(k) && (ClassIs(k, PosAdverb) || WordInList(k, particles))) ++k;
        const int c = k + 1;
        if (!IsInfinitive(k) || !WordPl(k).OutputOn || !IsWordIndex(c)) continue;
        TWypSlowoPl& clitic = WordPl(c);
        std::string pronoun = PlLowerCase(clitic.Text);
        while (!pronoun.empty() && pronoun.back() >= '0' && pronoun.back() <= '9')
            pronoun.pop_back();
        // Only the object of the infinitive: "mu", "im" say for whom; "jej"
        // is the object only as the genitive of a denial.
        const bool denied = t.starts_with("no ") || WordIs(i - 1, "nie", true, true);
        if (clitic.PronounRole != 4 || !clitic.OutputOn ||
            !IsWordInList(clitic.FixedText, clitics, TCase::Exact, false) ||
            !(IsWordInList(pronoun, objects, TCase::Exact, false) || (denied && pronoun == "jej")))
            continue;
        // Two clitics ("dárselo") keep the person it is done for.
        if (IsWordIndex(c + 1) && WordPl(c + 1).PronounRole == 4 && WordPl(c + 1).OutputOn) continue;
        if (IsWordIndex(k - 1) && k - 1 > i && WordPl(k - 1).PronounRole == 4) continue;
        clitic.OutputOn = 0;
        const bool plural = clitic.FixedText.ends_with('s');
        const std::string& base = plural ? form->second : form->first;
        w.FixedText = t.starts_with("no ") ? "no " + base : base;
    }
}

// "co dziesięć minut" is "cada diez minutos"; "tylko wtedy, gdy" is "sólo
// cuando", the "wtedy" and its comma only pointing at the clause after them.
void TWypowiedzeniePl::SpanishCoAndWtedyGdy() {
    static const std::string when = Lit("<gdy><kiedy>", LangPolish);
    for (int i = 0; i + 1 < words_.WordCount(); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (!w.OutputOn || !w.FixedText.empty()) continue;
        if (WordIs(i, "co", true) && (ClassIs(i + 1, PosNumeral) || HasFeature(i + 1, pl::FNumber))) {
            w.FixedText = "cada";
        } else if (WordIs(i, "wtedy", true) && i > 0 && WordIs(i + 1, ",") && WordInList(i + 2, when, true, true)) {
            w.OutputOn = 0;
            WordPl(i + 1).OutputOn = 0;
        }
    }
}
