// The last Spanish passes before the Polish generation: the aspect of each
// verb, the case and target values of nominal groups, "nie" before negated
// verbal groups, and the rules that run in every working mode (silent
// articles and case prepositions, forms of address, negation on the words).
#include <string>
#include <string_view>

#include "analysis/spanish/untCodesEs.h"
#include "analysis/spanish/untFeaturesEs.h"
#include "analysis/spanish/untTransWypTypyEs.h"
#include "dictionaries/untGenXFunkcje.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "settings/untTransUstawienia.h"

namespace {

// "żeby", "aby" or "gdyby" with the ending of its clause's person (żebyś,
// gdybyśmy), and that clause's verb in the past form they take.
std::string WithByEnding(const std::string& stem, int person) {
    static const char* const endings[] = {"", "m", "ś", "", "śmy", "ście", ""};
    return Lit((stem + endings[person]).c_str(), LangPolish);
}

void PastAfterBy(TCustomWypSlowo& verb, int person) {
    verb.TargetTense = 2;
    verb.TargetPerson = person <= 3 ? 3 : 6;
}

void JoinWithByAndPast(TCustomWypSlowo& conjunction, const char* stem, TCustomWypSlowo& verb, int person) {
    conjunction.RestrictTranslations(WithByEnding(stem, person), false);
    PastAfterBy(verb, person);
}

} // namespace

// ---------------------------------------------------------------------------
// Aspect

void TWypowiedzenieEs::MarkSubjunctiveClauses() {
    if (TargetLang != LangPolish) return;
    static const std::string wishes = Lit(
        "<querer><desear><pedir><permitir><dejar><necesitar><preferir><recomendar><sugerir><aconsejar><exigir>"
        "<ordenar><mandar><rogar><evitar><conseguir><lograr><procurar><impedir><decir>",
        LangSpanish);
    static const std::string times =
        Lit("<cuando><hasta que><antes de que><en cuanto><tan pronto como><una vez que><después de que>"
            "<la primera vez que><la próxima vez que><la siguiente vez que><cada vez que><a menos que>"
            "<a no ser que><salvo que>",
            LangSpanish);
    for (int i = 0; i < words_.WordCount(); ++i) {
        // The past subjunctive ("me pidió que terminara") is wished and
        // aimed at as the present one is.
        const bool past = Word(i).SourceTense == 7;
        if (IsVerbalGroupFirst(i) && Word(i).SourceTense == 5 && PosCodeIn(i, es::FiniteVerbCodes())) {
            MarkFutureOfThePast(i);
            continue;
        }
        if (!IsVerbalGroupFirst(i) || (Word(i).SourceTense != 6 && !past) || !PosCodeIn(i, es::FiniteVerbCodes()))
            continue;
        TCustomWypGrupa& g = GroupOf(i);
        // The conjunction, past "no", the clitics and a subject before the verb.
        int c = SkipListWords(g.First - 1, es::NoAndClitics, TSearchDirection::Backward);
        if (InPlainNominalGroup(c) && GroupOf(c).IsSubjectLike())
            c = SkipListWords(GroupOf(c).First - 1, es::NoAndClitics, TSearchDirection::Backward);
        if (!IsWordIndex(c)) continue;
        const bool purpose = WordInList(c, "<para que><a fin de que>", true);
        bool wish = false;
        // "que" right after "si quiere" joins the thing wished, however
        // the look-up read it.
        static const std::string wishPhrases = "<si quiere><si quieres><si desea><si deseas><si prefiere><si prefieres>";
        const bool afterWishPhrase = WordInList(c, "<que><que1><que2><que3><que4>", true) && WordInList(c - 1, wishPhrases, true);
        if (!purpose && (WordInList(c, "<que><que1>", true) || afterWishPhrase)) {
            const int v = SkipListWords(WordIs(c - 1, ",") ? c - 2 : c - 1, es::NoAndClitics, TSearchDirection::Backward);
            // "si quiere" read as one phrase wishes too ("si quiere que las
            // imágenes se muestren": jeśli chcesz, żeby obrazy były wyświetlane).
            wish = (InVerbalGroup(v) && PosCodeIn(GroupOf(v).First, es::FiniteVerbCodes()) &&
                    LemmaInList(GroupOf(v).Last, wishes)) ||
                   WordInList(v, wishPhrases, true);
        }
        TCustomWypSlowo& verb = Word(g.Last);
        if (past && WordIs(c, "si", true)) {
            MarkUnrealCondition(i, c);
            continue;
        }
        if (past && !purpose && !wish) continue;
        // "Es importante que guarde los cambios": a phrase of what matters
        // or is advised that ends in "aby" joins the person's ending and the
        // past form as "aby" alone does (ważne, abyś zapisał zmiany); with
        // no subject and no one named it is the reader's.
        const std::string phrase = PosCodeIn(c, TCodeSet{212, 250}) && Word(c).Text.find(' ') != std::string::npos &&
                                           Word(c).FixedText.empty() && Word(c).OutputOn
                                       ? Word(c).BaseTranslation(false)
                                       : std::string();
        if (!past && !purpose && !wish && phrase.size() > 4 && phrase.ends_with(" aby")) {
            int from, to;
            ClauseStretch(i, from, to);
            bool subject = false;
            for (int j = c + 1; j <= to && !subject; ++j) subject = InNominalGroup(j) && GroupOf(j).IsSubjectLike();
            int person = g.PersonNumber >= 1 && g.PersonNumber <= 6 ? g.PersonNumber : 3;
            if (person == 3 && !subject && !namesPerson_) person = 2;
            Word(c).FixedText = phrase.substr(0, phrase.size() - 4) + WithByEnding(", aby", person);
            PastAfterBy(verb, person);
            g.PersonNumber = person;
            if (g.Negation <= 0 && !verb.HasFeature(es::FAspectImperfective)) verb.SetFeature(es::FAspectPerfective);
            continue;
        }
        if (purpose || wish) {
            int person = g.PersonNumber >= 1 && g.PersonNumber <= 6 ? g.PersonNumber : 3;
            // "Me pidió que terminara": the one asked does it, and the
            // form is the first person's too (żebym skończył).
            if (wish && person == 3 && PersonSetOf(i, true).Has(1)) {
                const int v = SkipListWords(WordIs(c - 1, ",") ? c - 2 : c - 1, es::NoAndClitics,
                                            TSearchDirection::Backward);
                if (InVerbalGroup(v) && WordIs(GroupOf(v).First - 1, "me", true)) {
                    person = 1;
                    g.PersonNumber = 1;
                    for (int m = g.First; m <= g.Last; ++m) Word(m).SourcePerson = 1;
                }
            }
            JoinWithByAndPast(Word(c), purpose ? "aby" : "żeby", verb, person);
            // One wishes a thing done: "żebyś przyszedł".
            if (wish && g.Negation <= 0 && !verb.HasFeature(es::FAspectImperfective))
                verb.SetFeature(es::FAspectPerfective);
        } else if (LemmaMatches(SkipListWords(c - 1, es::NoAndClitics, TSearchDirection::Backward), "esperar") &&
                   WordInList(c, "<que><que1>", true)) {
            // What one hopes will happen is one act to come: "Espero que
            // vengas", mam nadzieję, że przyjdziesz. A state hoped for
            // holds now: "que tengas razón", że masz rację.
            if (!verb.HasFeature(es::FAspectImperfective) && g.First == g.Last &&
                !LemmaInList(g.Last, ES_LIT("<ser><estar><tener><haber><poder><saber><querer><vivir><funcionar><existir><tener razón>"))) {
                verb.TargetTense = 3;
                verb.SetFeature(es::FAspectPerfective);
            }
        } else if (WordInList(c, times, true)) {
            // "cuando esté preparado" is a state to come: the future is
            // estar's (kiedy będziesz gotowy), the participle or adjective
            // stays a state.
            if (g.Last != g.First && LemmaMatches(g.First, "estar") && PosCodeIn(g.Last, es::AdjectivalCodes())) {
                Word(g.First).TargetTense = 3;
                continue;
            }
            // "a menos que" of a state or of what is going on holds now
            // ("a menos que tenga batería": chyba że ma baterię; "a
            // menos que esté convirtiendo": chyba że konwertujesz).
            if (WordInList(c, ES_LIT("<a menos que><a no ser que><salvo que>"), true) &&
                (LemmaInList(g.First, ES_LIT("<ser><estar><tener><haber><poder><saber><querer><existir>")) ||
                 PosCodeIs(g.Last, 180)))
                continue;
            verb.TargetTense = 3;
            if (!verb.HasFeature(es::FAspectImperfective)) verb.SetFeature(es::FAspectPerfective);
        } else if (WordIs(c, "que3") && GroupTypeIs(c, 11) && g.PersonNumber == 2 && g.Negation <= 0 &&
                   !LemmaInList(g.Last, "<usar><utilizar><necesitar><buscar><querer><desear><preferir><tener>"
                                        "<ver><mirar><leer><conocer><saber><gustar><esperar><poder><deber><ser><estar><haber>")) {
            // What the reader will choose or do to a thing is one act to
            // come: "la carpeta que elija", katalog, który wybierzesz.
            // One already done is past ("los archivos que haya creado":
            // pliki, które utworzyłeś).
            // One going on is present ("el disco que esté analizando": dysk,
            // który analizujesz).
            const bool done = g.First != g.Last && LemmaMatches(g.First, "haber") &&
                              PosCodeIn(g.Last, es::AdjectivalCodes());
            if (g.First != g.Last && LemmaMatches(g.First, "estar") && PosCodeIs(g.Last, 180)) {
                verb.TargetTense = 1;
                continue;
            }
            verb.TargetTense = done ? 2 : 3;
            if (!verb.HasFeature(es::FAspectImperfective)) verb.SetFeature(es::FAspectPerfective);
        }
    }
}

// "Si tuviera tiempo, iría": a condition that does not hold is "gdyby"
// with the past form (gdybym miał czas, poszedłbym). With no subject and
// no one else named, "tuviera" and "iría" are the speaker's.
void TWypowiedzenieEs::MarkUnrealCondition(int i, int si) {
    TCustomWypGrupa& g = GroupOf(i);
    const int n = words_.WordCount();
    bool named = false;
    for (int k = 0; k < n && !named; ++k)
        named = (InNominalGroup(k) && GroupOf(k).IsSubjectLike() && !WordIs(GroupHeadIndex(k), "yo", true)) ||
                HasFeature(k, es::FFirstName) ||
                WordInList(k, ES_LIT("<él><ella><ellos><ellas><usted><ustedes><su><sus><le><les>"), true);
    const auto speakers = [&](int v) {
        if (!IsVerbalGroupFirst(v) || GroupOf(v).PersonNumber != 3 || !PersonSetOf(v, true).Has(1)) return;
        GroupOf(v).PersonNumber = 1;
        for (int m = GroupOf(v).First; m <= GroupOf(v).Last; ++m) Word(m).SourcePerson = 1;
    };
    const bool yo = WordIs(SkipListWords(g.First - 1, es::NoAndClitics, TSearchDirection::Backward), "yo", true);
    if (!named || yo) {
        speakers(i);
        // The conditional of the clause it opens or closes.
        for (int v = 0; v < n; ++v)
            if (v != i && IsVerbalGroupFirst(v) && Word(v).SourceTense == 5) speakers(v);
    }
    JoinWithByAndPast(Word(si), "gdyby", Word(g.Last), g.PersonNumber >= 1 && g.PersonNumber <= 6 ? g.PersonNumber : 3);
}

// "Ana dijo que vendría mañana": what was said, thought or known then to
// be still to come is the Polish future (powiedziała, że przyjdzie), not
// a condition.
void TWypowiedzenieEs::MarkFutureOfThePast(int i) {
    TCustomWypGrupa& g = GroupOf(i);
    const int c = SkipListWords(g.First - 1, es::NoAndClitics, TSearchDirection::Backward);
    if (!WordInList(c, "<que><que1>", true)) return;
    const int v = SkipListWords(WordIs(c - 1, ",") ? c - 2 : c - 1, es::NoAndClitics, TSearchDirection::Backward);
    if (!InVerbalGroup(v) || !PosCodeIn(GroupOf(v).First, es::FiniteVerbCodes()) ||
        (Word(GroupOf(v).First).SourceTense != 2 && Word(GroupOf(v).First).SourceTense != 3) ||
        !LemmaInList(GroupOf(v).Last, ES_LIT("<decir><pensar><creer><saber><prometer><imaginar><suponer><contar>"
                                             "<explicar><asegurar><avisar><escribir><anunciar><esperar><jurar>")))
        return;
    TCustomWypSlowo& verb = Word(g.Last);
    verb.TargetTense = 3;
    if (!verb.HasFeature(es::FAspectImperfective) && g.Negation <= 0 &&
        !LemmaInList(g.Last, ES_LIT("<ser><estar><tener><haber><poder><saber><querer><gustar><existir>")))
        verb.SetFeature(es::FAspectPerfective);
}

// A condition of what one plans, or of a day named, is itself to come:
// Polish puts it in the future too ("Si llueve, nos quedaremos": jeśli
// będzie padać, zostaniemy). A condition of an instruction or of what holds
// now keeps its present.
void TWypowiedzenieEs::MarkConditionsOfFuture() {
    for (int i = 0; i < words_.WordCount(); ++i) {
        if (!IsVerbalGroupFirst(i) || Word(i).SourceTense != 1 || GroupOf(i).First != GroupOf(i).Last ||
            Word(i).TargetTense > 0 || !PosCodeIn(i, es::FiniteVerbCodes()))
            continue;
        const int c = SkipAdverbs(SkipListWords(i - 1, es::NoAndClitics, TSearchDirection::Backward),
                                  TSearchDirection::Backward);
        if (!WordIs(SkipListWords(c, es::NoAndClitics, TSearchDirection::Backward), "si", true)) continue;
        // The main clause: after the condition's comma, or before "si".
        int main = -1;
        for (int k = GroupOf(i).Last + 1; IsWordIndex(k) && main < 0; ++k) {
            if (WordInList(k, "<.><;><:><!><?>", true)) break;
            if (IsVerbalGroupFirst(k) && WordInList(SkipListWords(k - 1, es::NoAndClitics, TSearchDirection::Backward), "<,>", true))
                main = k;
        }
        if (main < 0)
            for (int k = c - 1; IsWordIndex(k) && main < 0; --k) {
                if (WordInList(k, "<.><;><:><!><?><,>", true)) break;
                if (IsVerbalGroupFirst(k)) main = k;
            }
        if (main < 0 || Word(main).SourceTense != 4) continue;
        // Only plans of one's own or a day named: help text states its
        // conditions in the present ("si el archivo existe, se sobrescribirá").
        bool named = GroupOf(main).PersonNumber == 1 || GroupOf(main).PersonNumber == 4;
        for (int k = i + 1; IsWordIndex(k) && !named && !WordInList(k, "<,><.><;>", true); ++k)
            named = LemmaInList(k, ES_LIT("<mañana><lunes><martes><miércoles><jueves><viernes><sábado><domingo>"
                                          "<fin de semana><esta noche><la semana que viene><el año que viene>"));
        if (named) Word(i).TargetTense = 3;
    }
}

void TWypowiedzenieEs::MarkSerPassive() {
    if (TargetLang != LangPolish) return;
    for (int i = 0; i < words_.WordCount(); ++i) {
        if (!IsVerbalGroupFirst(i) || !LemmaMatches(i, "ser") || !PosCodeIn(i, es::FiniteVerbCodes())) continue;
        const int tense = Word(i).SourceTense;
        if (tense != 3 && tense != 4) continue;
        const TCustomWypGrupa& g = GroupOf(i);
        for (int k = i + 1; k <= g.Last; ++k) {
            if (!PosCodeIn(k, es::ParticipleCodes())) continue;
            Word(i).RestrictTranslations(PL_LIT("zostać *9"), false);
            Word(k).SetFeature(es::FAspectPerfective);
            break;
        }
    }
}

void TWypowiedzenieEs::MarkAspect() {
    MarkSerPassive();
    MarkSubjunctiveClauses();
    // What the reader does "si" is one act to come: "Si encuentra un
    // error", jeśli znajdziesz błąd; "si cierra la ventana", jeśli
    // zamkniesz okno. Having, using, wanting or knowing stays a state.
    static const std::string acts = Lit(
        "<encontrar><pulsar><presionar><pinchar><hacer><hacer clic><hacer clic en><hacer doble clic><hacer doble clic en><seleccionar><elegir><cerrar><abrir><guardar>"
        "<borrar><eliminar><cambiar><introducir><instalar><desinstalar><reiniciar><olvidar><perder><recibir>"
        "<crear><añadir><quitar><terminar><acabar><conectar><desconectar><activar><desactivar><marcar>"
        "<desmarcar><arrastrar><mover><copiar><pegar><descargar><salir><volver><decidir><escribir><enviar>"
        "<aceptar><cancelar><ejecutar><iniciar><configurar><pasar><llegar><apagar><encender><cargar>",
        LangSpanish);
    if (TargetLang == LangPolish)
        for (int i = 0; i < words_.WordCount(); ++i) {
            if (!IsVerbalGroupFirst(i) || Word(i).SourceTense != 1 || GroupOf(i).PersonNumber != 2 ||
                GroupOf(i).VerbForm == 10 || GroupOf(i).First != GroupOf(i).Last || !LemmaInList(i, acts) ||
                !PosCodeIn(i, es::FiniteVerbCodes()))
                continue;
            const int c = SkipAdverbs(SkipListWords(i - 1, es::NoAndClitics, TSearchDirection::Backward),
                                      TSearchDirection::Backward);
            if (!WordIs(SkipListWords(c, es::NoAndClitics, TSearchDirection::Backward), "si", true)) continue;
            // The verbs joined to it are acts to come too ("si cambia o
            // transforma la obra": jeśli zmienisz lub przekształcisz).
            for (int u = i; IsWordIndex(u);) {
                Word(u).TargetTense = 3;
                Word(u).SetFeature(es::FAspectPerfective);
                const int k = GroupOf(u).Last + 1;
                u = WordInList(k, "<y><e><o><u>", true) && IsVerbalGroupFirst(k + 1) && Word(k + 1).SourceTense == 1 &&
                            GroupOf(k + 1).PersonNumber == 2 && GroupOf(k + 1).First == GroupOf(k + 1).Last
                        ? k + 1
                        : -1;
            }
        }
    if (TargetLang == LangPolish) MarkConditionsOfFuture();
    for (int i = 0; i < words_.WordCount(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (!InVerbalGroup(i)) {
            if (w.SourceTense == 28) w.SetFeature(es::FAspectPerfective);
            continue;
        }
        if (!w.OutputOn || !es::CodeIn(w.PosCode, 80, 198) || w.HasFeature(es::FAspectPerfective) ||
            w.HasFeature(es::FAspectImperfective))
            continue;
        const TCustomWypGrupa& g = GroupOf(i);
        const int t = g.VerbForm > 0 ? g.VerbForm : w.SourceTense;
        int aspect = 0;
        switch (t) {
        case 0: case 20: case 21: case 22: case 23: case 24: case 26: case 29:
            break;
        case 1: case 2: case 6: case 7: case 8: case 25:
            aspect = es::FAspectImperfective;
            break;
        case 10:
            // A forbidden act is an ongoing one (nie zamykaj), but a warning
            // against what happens unwanted is one act: "No olvides",
            // nie zapomnij; "No pierdas las llaves", nie zgub kluczy.
            aspect = g.Negation > 0 && !LemmaInList(i, "<olvidar><olvidarse><perder><perderse><caer><caerse>"
                                                       "<equivocarse><quemarse><cortarse><tropezar><resbalar>")
                         ? es::FAspectImperfective
                         : es::FAspectPerfective;
            break;
        case 30: {
            // "comencer" is how the lists have always spelled it. What one
            // may use is used over and over ("Puede usar el modo": Można
            // używać trybu).
            const int modal = SkipListWords(g.First - 1, es::CliticList, TSearchDirection::Backward);
            const bool use = LemmaInList(i, "<usar><utilizar>") &&
                             (LemmaMatches(modal, "poder") || WordInList(modal, "<se puede><se pueden>", true));
            // What one starts, learns, is used to or stops doing is an
            // activity: "aprender a tocar", nauczyć się grać; "dejar de
            // fumar", przestać palić.
            const int before = SkipListWords(g.First - 1, es::CliticList, TSearchDirection::Backward);
            const int learns = FindLemmaInClause(i, ES_LIT("<aprender><enseñar><soler><acostumbrar>"));
            // The start itself is one act ("para empezar", aby zacząć), but
            // what a thing begins with is a property ("no debe comenzar con
            // un número": nie może zaczynać się od cyfry).
            const int starts = FindLemmaInClause(i, "<empezar><comencer><comenzar>");
            const bool beginsWith = (starts == i && WordInList(g.Last + 1, "<con><con1><por><por1>", true)) ||
                                    LemmaInList(i, "<empezar por><empezar con><comenzar por><comenzar con>");
            // What one knows how to do is a skill: "sabe leer y escribir",
            // umie czytać i pisać.
            int knows = before;
            while (WordInList(knows, "<y><e><o><u><,>", true) && PosCodeIs(knows - 1, 80))
                knows = SkipListWords(knows - 2, es::CliticList, TSearchDirection::Backward);
            const bool activity =
                (starts >= 0 && starts < i) || beginsWith || (learns >= 0 && learns != i) || LemmaMatches(knows, "saber") ||
                (WordInList(before, "<de><de1><de5><de6>", true) && LemmaInList(before - 1, "<dejar><terminar>")) ||
                LemmaInList(before, "<dejar de><terminar de>");
            aspect = use || activity ? es::FAspectImperfective : es::FAspectPerfective;
            break;
        }
        default:
            if (t > 0 && t <= 31) aspect = es::FAspectPerfective;
            break;
        }
        // What "se" says was done to a thing is done once: "se ha aplazado",
        // zostało przełożone.
        if (w.Voice == 5 && g.Negation <= 0) aspect = es::FAspectPerfective;
        if (aspect != 0) w.SetFeature(aspect);
    }
}

// ---------------------------------------------------------------------------
// Group cases

int TWypowiedzenieEs::VerbOfGroup(int a) {
    const int before = GroupOf(a).First - 1;
    if (InVerbalGroup(before)) return before;
    // The engine's search looks the other way first: backward here means
    // forward first.
    const int v = FindGroupEitherSide(a, TGroupKindSet::Of({1}), TGroupTypeSet(), TSearchDirection::Backward, false);
    return IsWordIndex(v) ? v : -1;
}

namespace {

// Spanish verbs whose Polish rendering takes its object in the instrumental
// (zarządzać, administrować) or the genitive (używać, potrzebować, szukać,
// wymagać, unikać).
constexpr std::string_view PolishInstrumentalObject() { return "<administrar><gestionar>"; }
constexpr std::string_view PolishGenitiveObject() {
    return "<usar><utilizar><necesitar><buscar><requerir><evitar>";
}

// A phrase of several words whose first is "no".
bool StartsNegated(std::string_view text) {
    return text.size() > 3 && (text[0] == 'n' || text[0] == 'N') && (text[1] == 'o' || text[1] == 'O') &&
           text[2] == ' ';
}

} // namespace

bool TWypowiedzenieEs::NegatedVerb(int v) {
    // An infinitive shares the negation of the verb it depends on: "no se
    // puede leer el libro", "nie można czytać książki".
    for (int k = v; InVerbalGroup(k); ) {
        if (GroupOf(k).Negation > 0) return true;
        const int first = GroupOf(k).First;
        // "ya no" is one word of the dictionary: już nie.
        if (WordIs(SkipListWords(first - 1, es::CliticList, TSearchDirection::Backward), "ya no", true)) return true;
        if (!PosCodeIs(first, 80)) return false;
        k = SkipListWords(SkipAdverbs(first - 1, TSearchDirection::Backward), es::CliticList, TSearchDirection::Backward);
        // A negated fixed phrase the dictionary translates whole as an
        // adverb ("no se puede", "no se pudo") negates the infinitive after
        // it as well.
        // So does one whose Polish is negated ("falló al": nie udało się).
        for (int j = first - 1; j > k && j >= 0; --j)
            if (StartsNegated(Word(j).Text) ||
                (TargetLang == LangPolish && Word(j).Text.find(' ') != std::string::npos &&
                 Word(j).BaseTranslation().starts_with("nie ")))
                return true;
    }
    return false;
}

void TWypowiedzenieEs::SetGroupCases() {
    for (int i = 0; i < words_.WordCount(); ++i) {
        if (!IsGroupFirst(i)) continue;
        if (GroupOf(i).Kind == 0)
            SetNominalCase(i);
        else if (GroupOf(i).Kind == 1)
            SetVerbalNegation(i);
    }
    if (TargetLang == LangPolish)
        for (int j = 0; j < words_.WordCount(); ++j) {
            if (IsNominalGroupFirst(j)) CaseOfListAfterGenitive(j);
            AgreeWithFirstNoun(j);
            AgreeAllWithItsNoun(j);
        }
}

// A list that goes on after "X de Y" ("el tipo de cifrado, la fuerza y la
// fecha", "medidas de peso, altura y anchura") joins either X or Y. A
// member with its article after a bare Y is one more X, in X's case (dla
// typu szyfrowania, siły i daty); bare members after a bare Y are more of
// Y, in the genitive (jednostki długości, powierzchni i objętości); so is a
// capitalised name after a lower-case Y one more of the named X.
void TWypowiedzenieEs::CaseOfListAfterGenitive(int a) {
    if (!InNominalGroup(a) || !WordInList(a - 1, "<,><y><e><o><u>", true) ||
        !PosCodeIn(GroupHeadIndex(a), es::NounCodes()))
        return;
    // After a comma the list must go on, or the comma ends a clause.
    if (WordIs(a - 1, ",", true) && !(WordInList(GroupOf(a).Last + 1, "<,><y><e><o><u>", true) &&
                                      InNominalGroup(GroupOf(a).Last + 2)))
        return;
    int f = a;
    while (WordInList(f - 1, "<,><y><e><o><u>", true) && InNominalGroup(f - 2) && !WordIs(f - 2, "de1"))
        f = GroupOf(f - 2).First;
    if (f == a || !InNominalGroup(f)) return;
    const auto determined = [&](int k) {
        return PosCodeIs(k, 216) || WordInList(k, "<su><sus><mi><mis><tu><tus><este><esta><estos><estas><ese><esa><esos>"
                                                  "<esas><cada><nuestro><nuestra><nuestros><nuestras>",
                                               true);
    };
    // Three and more after a preposition of their own ("para el tamaño,
    // el color y la alineación") are all its: dla rozmiaru, koloru i
    // wyrównania; so is a bare noun that shares the first one's
    // determiner ("para su revisión y corrección": do przeglądu i poprawki).
    if (ClassIs(f - 1, PosPreposition) && !WordIs(f - 1, "de1") &&
        (WordIs(GroupOf(f).Last + 1, ",", true) || (determined(f) && !determined(a) && a == GroupHeadIndex(a))) &&
        GroupOf(f).Case > 0 && !GroupOf(a).IsSubjectLike()) {
        TCustomWypGrupa& g = GroupOf(a);
        g.Case = GroupOf(f).Case;
        g.RemoveFeature(es::GNoCase);
        g.SetType(5);
        return;
    }
    if (!WordIs(f - 1, "de1") || !InNominalGroup(f - 2)) return;
    const int x = GroupOf(f - 2).First;
    // "X de Y de Z y W": which of them W joins is anyone's guess.
    if (WordIs(x - 1, "de1")) return;
    const auto named = [&](int k) {
        const int h = GroupHeadIndex(k);
        return h >= 0 && (Word(h).CapitalInitial || IsFirstUpper(Word(h).WrittenText)) && !Word(h).SentenceStart;
    };
    int target = -1;
    if (determined(a) && !determined(f))
        target = x;
    else if (named(a) && !named(f) && named(x))
        target = x;
    else if (!determined(a) && !determined(f) && named(a) == named(f))
        target = f;
    if (target < 0 || target == a) return;
    const TCustomWypGrupa& t = GroupOf(target);
    if (t.Case <= 0) return;
    TCustomWypGrupa& g = GroupOf(a);
    g.Case = t.Case;
    g.RemoveFeature(es::GNoCase);
    if (t.Type == 4 || t.Type == 5)
        g.SetType(5);
    else if (t.Type == 11 || t.Type == 12)
        g.SetType(12);
}

// "todos mis amigos", "todas estas fotos": "todos" before a possessive or a
// demonstrative stands outside the group it counts, yet agrees with its noun
// ("wszyscy moi przyjaciele", "wszystkie te zdjęcia").
void TWypowiedzenieEs::AgreeAllWithItsNoun(int j) {
    if (!WordInList(j, "<todos><todas>", true) || GroupHeadIndex(j) != j ||
        !WordInList(j + 1, "<mis><tus><sus><nuestros><nuestras><vuestros><vuestras><estos><estas><esos><esas>"
                           "<aquellos><aquellas>", true) ||
        !InNominalGroup(j + 1))
        return;
    const int h = GroupHeadIndex(j + 1);
    TCustomWypGrupa& counted = GroupOf(j + 1);
    if (h <= j + 1 || !PosCodeIn(h, es::NounCodes())) return;
    // After a preposition the case is the one it governs ("con todos mis
    // vecinos": ze wszystkimi moimi sąsiadami).
    if (GroupOf(j).IsPrepositional() && GroupOf(j).Case >= 1) {
        counted.Case = GroupOf(j).Case;
        return;
    }
    if (counted.Case < 1) return;
    TCustomWypSlowo& all = Word(j);
    all.TargetCase = counted.Case;
    all.TargetGender = Word(h).TargetGenderOfSenses();
    all.TargetNumber = 2;
}

// "Nombre de grupo no válido": an adjective after a bare noun of "de"
// describes the noun before "de" when it agrees with it; the Polish adjective
// takes that noun's case, gender and number ("Nazwa komputera
// nieprawidłowa"), not those of the genitive it follows.
void TWypowiedzenieEs::AgreeWithFirstNoun(int j) {
    TCustomWypSlowo& adjective = Word(j);
    if (!(ClassIs(j, PosAdjective) || PosCodeIn(j, es::ParticipleCodes())) || !InNominalGroup(j)) return;
    const int k = GroupOf(j).First;
    if (Word(k).Text.find(' ') != std::string::npos && ClassIs(k, PosAdjective) && InNominalGroup(k - 1)) {
        // An adjective phrase ("de entrada": wejściowy) has no gender of
        // its own: it and the adjectives after it agree with the noun they
        // follow ("źródeł wejściowych").
        const int noun = GroupHeadIndex(k - 1);
        const TCustomWypGrupa& before = GroupOf(k - 1);
        if (noun < 0 || !PosCodeIn(noun, es::NounCodes()) || before.Case < 1) return;
        adjective.TargetCase = before.Case;
        adjective.TargetGender = Word(noun).TargetGenderOfSenses();
        adjective.TargetNumber = before.Number == 2 ? 2 : 1;
        return;
    }
    if (!IsGroupLast(j)) return;
    // "la clave SSH privada": an adjective after a name that follows a
    // noun describes the noun when it agrees with it (klucz SSH prywatny),
    // the name being no noun of a gender.
    if (k == j - 1 && PosCodeIs(k, 12) && InNominalGroup(k - 1) && IsGroupLast(k - 1) &&
        PosCodeIn(k - 1, es::NounCodes()) && !SameGroup(k - 1, k)) {
        const TCustomWypSlowo& noun = Word(k - 1);
        const TCustomWypGrupa& before = GroupOf(k - 1);
        if (noun.SourceGender != adjective.SourceGender || noun.SourceNumber != adjective.SourceNumber ||
            before.Case < 1)
            return;
        adjective.TargetCase = before.Case;
        adjective.TargetGender = Word(k - 1).TargetGenderOfSenses();
        adjective.TargetNumber = before.Number == 2 ? 2 : 1;
        return;
    }
    const int h = k - 2;
    if (k >= j || !PosCodeIn(k, es::NounCodes()) || !WordIs(k - 1, "de1") || !InNominalGroup(h) || !IsGroupLast(h) ||
        !PosCodeIn(h, es::NounCodes()))
        return;
    const TCustomWypSlowo& head = Word(h);
    if (head.SourceGender != adjective.SourceGender || head.SourceNumber != adjective.SourceNumber) return;
    // Agreeing with both, it still goes with the first: the bare noun
    // classifies ("Carácter de separación inválido").
    const TCustomWypGrupa& first = GroupOf(h);
    if (first.Case < 1) return;
    adjective.TargetCase = first.Case;
    adjective.TargetGender = Word(h).TargetGenderOfSenses();
    adjective.TargetNumber = first.Number == 2 ? 2 : 1;
}

// The last word of the groups of "de" that follow a group ending at last.
int TWypowiedzenieEs::EndOfGenitiveChain(int last) {
    while (WordIs(last + 1, "de1") && InNominalGroup(last + 2)) last = GroupOf(last + 2).Last;
    return last;
}

void TWypowiedzenieEs::SetNominalCase(int a) {
    if (!IsWordIndex(a)) return;
    TCustomWypGrupa& g = GroupOf(a);
    const bool polish = TargetLang == LangPolish;

    // 1. "una", "unos", "unas" standing alone: the numeral or pronoun reading.
    int x = -1;
    if (IsNominalGroupSingle(a) && WordInList(a, "<una><unos><unas>"))
        x = a;
    else if (WordIs(a, "a1") && WordInList(a + 1, "<una><unos><unas>") && IsNominalGroupLast(a + 1))
        x = a + 1;
    if (x >= 0) {
        TCustomWypSlowo& w = Word(x);
        // One of several ("una de las opciones") or one standing for a
        // thing named before ("crear una."); "cada una" is each, and one
        // before the words of its own group stays the article.
        const bool alone = WordInList(x + 1, "<de><de6><del>", true) || !IsWordIndex(x + 1) ||
                           WordInList(x + 1, "<,><.><;><:><!><?><)><y><o><u><e>", true);
        if (w.Text == "una" && (!alone || WordInList(x - 1, "<cada><se>", true))) {
            w.SelectReadingByPosSet(TCodeSet{35}, false);
        } else if (w.Text == "una") {
            w.SetPosCodeAndSelect(35, true);
            if (polish) w.RestrictTranslations("jeden *52", false);
        } else if (w.Text == "unos") {
            w.SetPosCodeAndSelect(33, true);
        } else {
            w.SetPosCodeAndSelect(37, true);
        }
        if (WordIs(x + 1, "de6") && InPrepositionalGroup(x + 2)) GroupOf(x).AddFeature(es::GIndefiniteOfDe);
    }

    // 2. The case by the group's type.
    const int v = VerbOfGroup(a);
    if (g.Case < 1) {
        switch (g.Type) {
        case 5: case 7: case 12: case 18: case 26: case 52: case 53:
            g.AddFeature(es::GNoCase);
            break;
        case 6:
            g.Case = 1;
            if (LemmaMatches(a - 1, "ser") && Word(a - 1).OutputOn &&
                (WordInList(a, "<un><una>") || (WordIs(a - 2, ",") && WordIs(a, "sede"))))
                g.Case = 5;
            // A negated fixed phrase before its subject ("no hay", "no se
            // encontró"): the Polish impersonal takes the genitive.
            else if (polish && (WordIs(a - 1, "no hay") || (StartsNegated(Word(a - 1).Text) && PosCodeIs(a - 1, 250))))
                g.Case = 2;
            // The subject of "se puede" + infinitive is the Polish object of
            // the infinitive after "można": "La carpeta se puede borrar",
            // Katalog można usunąć; "Los archivos no se pueden editar",
            // Plików nie można edytować.
            // The groups of "de" after it come first ("Los nombres de
            // usuarios bloqueados no se pueden cambiar": Nazw zablokowanych
            // użytkowników nie można zmienić).
            else if (const int e = EndOfGenitiveChain(g.Last);
                     polish && e + 2 < words_.WordCount() && PosCodeIs(e + 1, 250) && PosCodeIs(e + 2, 80) &&
                     Word(e + 2).OutputOn &&
                     Word(e + 2).Readings.FindSubRecordCodeInList("<6><8><71><%6><%8><%71>", false) >= 0 &&
                     IsWordInList(Word(e + 1).BaseTranslation(),
                                  PL_LIT("<można><nie można><będzie można><nie będzie można><można było>"
                                         "<nie można było><udało się><nie udało się>"),
                                  TCase::Exact, false))
                g.Case = StartsNegated(Word(e + 1).Text) || LemmaInList(e + 2, PolishGenitiveObject())
                             ? 2
                             : LemmaInList(e + 2, PolishInstrumentalObject()) ? 5 : 4;
            // What is missing is in the genitive ("falta el nombre":
            // brakuje nazwy).
            else if (polish && v >= 0 && v < a && LemmaMatches(GroupOf(v).Last, "faltar")) {
                g.Case = 2;
                // The verb is impersonal then: "faltaban dos archivos",
                // brakowało dwóch plików.
                TCustomWypSlowo& verb = Word(GroupOf(v).Last);
                verb.ControllerGender = 4;
                verb.ControllerNumber = 1;
                verb.ControllerPerson = 3;
            }
            break;
        case 11: case 14:
            if (v < 0) {
                g.Case = 4;
            } else if (Word(v).Readings.FindSubRecordCodeInList("<6><8><71><%6><%8><%71>", false) >= 0 ||
                       (Word(a).OutputOn && WordInList(a, es::CliticList))) {
                g.Case = NegatedVerb(v) || (g.First == v + 1 && Word(v).TargetTense == 9) ? 2 : 4;
                // The Polish verb may govern another case than the accusative
                // ("zarządzać zmiennymi", "używać innych źródeł"); the
                // verbal noun keeps it.
                // An article is no clitic: "la opción" is a noun's group.
                // What a thing is used as keeps the case of "jako".
                if (polish && a > v && !(IsGroupSingle(a) && WordInList(a, es::CliticList)) &&
                    !WordIs(GroupOf(a).First - 1, "como", true)) {
                    if (LemmaInList(v, PolishInstrumentalObject()))
                        g.Case = 5;
                    else if (LemmaInList(v, PolishGenitiveObject()))
                        g.Case = 2;
                }
                // A relative pronoun is the object of the last verb of the
                // chain after it, which gives its case: "las teclas que
                // puede usar", klawisze, których można używać; "los
                // relojes que ya no necesita", których już nie potrzebujesz.
                if (polish && a < v && IsGroupSingle(a) && WordInList(a, "<que><que3><los que><las que>", true)) {
                    int e = v;
                    while (IsVerbalGroupFirst(GroupOf(e).Last + 1) && PosCodeIs(GroupOf(e).Last + 1, 80))
                        e = GroupOf(e).Last + 1;
                    const int last = GroupOf(e).Last;
                    if (LemmaInList(last, PolishInstrumentalObject()))
                        g.Case = 5;
                    else if (LemmaInList(last, PolishGenitiveObject()) || NegatedVerb(e))
                        g.Case = 2;
                }
            }
            break;
        case 16:
            g.Case = 3;
            break;
        case 17: case 24: {
            const TSearchDirection firstForward =
                GroupOf(v).HasFeature(es::GSubjectAfterVerb) ? TSearchDirection::Backward : TSearchDirection::Forward;
            const int subject = FindGroupEitherSide(a, TGroupKindSet(), TGroupTypeSet::Of({6}), firstForward, false);
            const int s = IsWordIndex(subject) ? GroupHeadIndex(subject) : -1;
            const bool verbIsSer = v >= 0 && LemmaMatches(v, "ser") && Word(v).OutputOn;
            // What a named person is ("Pedro es médico": lekarzem) is the
            // instrumental; how they are stays nominative ("Pedro es
            // inteligente": inteligentny), also after "bastante" (jest dość
            // duży), which counts only a noun.
            const int h = GroupHeadIndex(a);
            // After the infinitive Polish says both in the instrumental
            // ("para ser útil": aby być użytecznym).
            const bool quality = h >= 0 && PosCodeIn(h, es::CodeRanges({{51, 69}})) && !PosCodeIs(v, 80);
            if (verbIsSer && ((s >= 0 && IsFirstUpper(Word(s).Text) && !quality) ||
                              (GroupTypeIs(v + 1, 6) && WordInList(v + 1, "<un><una>"))))
                g.Case = 5;
            else if (WordInList(a, "<lo><la>") && v == a + 1 && verbIsSer)
                g.Case = 5;
            else
                g.Case = 1;
            break;
        }
        default:
            break;
        }
    }

    // 3. A capitalised unknown word after a subject is a name.
    if (IsNominalGroupSingle(a) && Word(a).Unknown && IsFirstUpper(Word(a).Text) && GroupTypeIn(a - 1, TGroupTypeSet::Of({6, 7})))
        g.AddFeature(es::GUnknownName);

    // 4. Target values by the group's type.
    if (g.Type == 6) {
        const int head = GroupHeadIndex(a);
        static const std::string tu = Lit("tú", LangSpanish);
        if (Word(head).PosCode == 215)
            g.TargetGender = 1;
        // "Algo ha fallado": something, nothing and everything are neuter
        // (coś się nie powiodło, nic się nie stało).
        else if (IsGroupSingle(head) && WordInList(head, ES_LIT("<algo><nada><todo><esto><eso><aquello>"), true))
            g.TargetGender = 4;
        else if (WordIs(head, "yo", true))
            g.TargetGender = Settings().EsPodmiotMeski ? 0 : 3;
        else if (WordIs(head, tu, true))
            g.TargetGender = Settings().EsZaimekTuMeski ? 0 : 3;
    } else if (g.Type == 17 || g.Type == 18) {
        g.AddFeature(es::GPredicative);
        // "La gente es amable": a Spanish singular whose Polish word is a
        // plural of persons (ludzie, rodzice) takes the personal plural,
        // ludzie są mili.
        const TSearchDirection firstForward = v >= 0 && GroupOf(v).HasFeature(es::GSubjectAfterVerb)
                                                  ? TSearchDirection::Backward
                                                  : TSearchDirection::Forward;
        const int subject = FindGroupEitherSide(a, TGroupKindSet(), TGroupTypeSet::Of({6}), firstForward, false);
        const int s = IsWordIndex(subject) ? GroupHeadIndex(subject) : -1;
        const std::string polish = s >= 0 ? Word(s).BaseTranslation(false) : std::string();
        if (s >= 0 && PosCodeIn(s, es::NounCodes()) && g.Type == 17 && (polish == "ludzie" || polish == "rodzice")) {
            g.TargetGender = 0;
        } else if (v >= 0 && (!CodeSetsMeet(PersonSetOf(GroupOf(v).Last, true), TCodeSet{1, 2, 4, 5}) ||
                              (s >= 0 && PosCodeIn(s, es::NounCodes()))))
            // A noun subject makes "estaba", "era" third persons too: the
            // adjective agrees with the Polish noun (jedzenie było zimne).
            g.AddFeature(es::GNoPersonAgreement);
        // "Estamos cansados": we or you in the masculine plural are people,
        // whose Polish plural is the personal one (jesteśmy zmęczeni); so
        // are we with an adjective of either gender (Somos felices:
        // jesteśmy szczęśliwi), unless the Spanish says women.
        else if (v >= 0 && (g.Gender == 1 || g.Gender == 0) && g.Number == 2 &&
                 CodeSetsMeet(PersonSetOf(GroupOf(v).Last, true), TCodeSet{4, 5}) &&
                 !CodeSetsMeet(PersonSetOf(GroupOf(v).Last, true), TCodeSet{6}))
            g.TargetGender = 0;
    } else if (g.Type == 11 && WordIs(a, "lo") && g.Last == a + 1) {
        const TCodeSet adjectival = es::CodeRanges({{51, 69}}) | TCodeSet{181, 182} | es::CodeRanges({{191, 198}});
        if (PosCodeIn(a + 1, adjectival)) g.TargetGender = 4;
    }
}

// "Este libro es mejor que el anterior": an article and adjectives with no
// noun stand for the noun said before, of their gender and number, and
// Polish gives them that noun's gender (niż poprzednia: książka).
void TWypowiedzenieEs::AdjectiveOfElidedNoun(int a) {
    if (!InNominalGroup(a) || !WordInList(a, "<el><la><los><las>", true)) return;
    TCustomWypGrupa& g = GroupOf(a);
    if (g.Last == a) return;
    for (int k = a + 1; k <= g.Last; ++k)
        if (!es::CodeIn(Word(k).PosCode, 51, 69) || PosCodeIn(k, es::NounCodes())) return;
    const int gender = WordInList(a, "<la><las>", true) ? 2 : 1;
    // "el primero de ellos" is one of several.
    const bool ofThem = WordInList(g.Last + 1, "<de><de1>", true) && WordInList(g.Last + 2, ES_LIT("<ellos><ellas>"), true);
    const int number = WordInList(a, "<los><las>", true) || ofThem ? 2 : 1;
    // One of several ("Compré dos libros y leí el primero") may stand for
    // a plural noun.
    for (const bool sameNumber : {true, false})
        for (int k = a - 1; k >= 0 && k >= a - 30; --k) {
            if (!InNominalGroup(k) || GroupHeadIndex(k) != k || !PosCodeIn(k, es::NounCodes())) continue;
            TCustomWypSlowo& n = Word(k);
            if (n.SourceGender != gender || (sameNumber && n.SourceNumber != number)) continue;
            const int polish = n.Unknown ? -1 : n.TargetGenderOfSenses();
            if (polish >= 0 && n.TargetNumberOfSenses() != 2) g.TargetGender = polish;
            return;
        }
}

void TWypowiedzenieEs::SetVerbalNegation(int a) {
    if (TargetLang != LangPolish || !IsWordIndex(a)) return;
    TCustomWypGrupa& g = GroupOf(a);
    if (g.Negation > 0) {
        bool present = false;
        for (const std::string& t : g.BeforeTexts) present = present || t.find("nie ") != std::string::npos;
        if (!present) g.BeforeTexts.push_back("nie ");
    }
    if (es::FormValue(Word(g.Last)) == 2 && !CodeSetsMeet(PersonSetOf(g.First, false), TCodeSet{1, 2, 4, 5})) {
        g.AddFeature(es::GNoPersonAgreement);
        return;
    }
    if (g.PersonNumber != 3 && g.SecondTargetGender < 0) g.TargetGender = 0;
    // "…, así que cenamos en casa": we and you of a plural verb with no
    // subject are people, men or mixed unless said to be women ("Estábamos
    // cansadas": byłyśmy zmęczone); never of the gender of a thing named in
    // another clause.
    if ((g.PersonNumber == 4 || g.PersonNumber == 5) && !HasSubjectAround(a)) {
        const int k = SkipAdverbs(g.Last + 1, TSearchDirection::Forward);
        const bool women = LemmaInList(g.Last, "<ser><estar><sentirse><quedarse>") && InNominalGroup(k) &&
                           GroupOf(k).Gender == 2 && GroupOf(k).Number == 2;
        for (int m = g.First; m <= g.Last; ++m)
            if (Word(m).ControllerGender < 0) Word(m).ControllerGender = women ? 3 : 0;
    }
    // Rain and thunder have no subject in Polish either: their past is
    // neuter ("Llovió toda la noche": padało całą noc).
    // So is what begins, stops or goes on raining ("Ha dejado de llover":
    // przestało padać).
    const int rain = WordInList(g.Last + 1, "<de><a><a5>", true)                             ? g.Last + 2
                     : Word(g.Last).Text.ends_with(" de") && PosCodeIs(g.Last + 1, 80) ? g.Last + 1
                                                                                      : g.Last;
    if (g.PersonNumber == 3 && LemmaInList(rain, "<llover><lloviznar><diluviar><tronar><relampaguear>") &&
        !HasSubjectAround(a)) {
        g.TargetGender = 4;
        for (int m = g.First; m <= g.Last; ++m) Word(m).ControllerGender = 4;
    }
    // "Ya era tarde": the hour has no subject either (było późno, jest
    // wcześnie); "tarde" and "temprano" are the adverbs there.
    if (g.PersonNumber == 3 && g.First == g.Last && LemmaMatches(a, "ser")) {
        const int k = SkipListWords(a + 1, ES_LIT("<muy><ya><demasiado><bastante><tan>"), TSearchDirection::Forward);
        const int before = SkipListWords(a - 1, ES_LIT("<ya><no><todavía><aún>"), TSearchDirection::Backward);
        const bool subjectBefore = InNominalGroup(before) && GroupOf(before).IsSubjectLike() &&
                                   !WordInList(before, "<que><que1><que2><que3><que4>", true);
        const bool more = IsWordIndex(k + 1) && InNominalGroup(k + 1) && !SameGroup(k, k + 1);
        if (WordInList(k, "<tarde><temprano><pronto><demasiado tarde>", true) && !subjectBefore && !more &&
            (!InNominalGroup(k) || IsGroupSingle(k))) {
            g.TargetGender = 4;
            Word(a).ControllerGender = 4;
            std::erase(Word(a).SuffixList, std::string(" to"));
            Word(k).RestrictTranslations(WordIs(k, "tarde", true)               ? PL_LIT("późno *250")
                                         : WordIs(k, "demasiado tarde", true) ? PL_LIT("za późno *250")
                                                                              : PL_LIT("wcześnie *250"),
                                         false);
        }
    }
}

// ---------------------------------------------------------------------------
// Final rules

std::string TWypowiedzenieEs::UstedTranslation(bool capital) {
    const std::string text = Settings().EsZaimekUsted == 1 ? "pani *2" : "pan *03";
    return capital ? CapitaliseWord(text, false) : text;
}

std::string TWypowiedzenieEs::UstedesTranslation(bool capital) {
    std::string text;
    switch (Settings().EsZaimekUstedes) {
    case 1: text = "panie *41"; break;
    case 2: text = Lit("państwo *40", LangPolish); break;
    case 3: text = "wy *51"; break;
    default: text = "panowie *40"; break;
    }
    return capital ? CapitaliseWord(text, false) : text;
}

// "un", "una" that count rather than introduce: "más de una página" (więcej
// niż jedna strona), "sólo tiene una unidad" (ma tylko jeden napęd), "al
// menos un archivo", "un solo disco".
bool TWypowiedzenieEs::CountsOne(int i) {
    if (!WordInList(i, "<un><una><uno>", true) || !InNominalGroup(i) || GroupOf(i).First != i) return false;
    // "un número", "un poco", "un par" are amounts themselves.
    const int head = GroupHeadIndex(i);
    if (head >= 0 && LemmaInList(head, ES_LIT("<número><poco><par><montón><total><máximo><mínimo><cierto><tanto>")))
        return false;
    if (WordInList(i + 1, "<solo><sola>", true) && SameGroup(i, i + 1)) return true;
    if (WordIs(i - 1, "de3") || WordInList(i - 1, ES_LIT("<al menos><por lo menos><como mínimo><como máximo>"), true))
        return true;
    int k = i - 1;
    // "es sólo una advertencia" names what it is, not how many.
    if (InVerbalGroup(k) && LemmaInList(GroupOf(k).Last, "<ser><estar>")) return false;
    if (InVerbalGroup(k)) {
        k = GroupOf(k).First - 1;
        while (IsWordIndex(k) && (InVerbalGroup(k) || WordInList(k, es::NoAndClitics, true) ||
                                  WordInList(k, "<se puede><se pueden><se debe><se deben>", true)))
            --k;
    }
    if (!WordInList(k, ES_LIT("<sólo><solo><solamente><únicamente>"), true) || InNominalGroup(k)) return false;
    return !(k == i - 1 && InVerbalGroup(k - 1) && LemmaInList(GroupOf(k - 1).Last, "<ser><estar>"));
}

// A Polish relative clause inside its sentence is closed by a comma as it
// is opened: "El archivo que elija se abrirá", Plik, który wybierzesz,
// zostanie otwarty. The clause runs from "que" over its verb and what
// depends on it up to the main verb of the sentence.
void TWypowiedzenieEs::CloseRelativeClauses() {
    if (TargetLang != LangPolish) return;
    for (int r = 1; r < words_.WordCount(); ++r) {
        if (!WordInList(r, "<que3><que4>", true) || !IsNominalGroupSingle(r) || !InNominalGroup(r - 1) ||
            !GroupOf(r - 1).IsSubjectLike() || !Word(r).OutputOn)
            continue;
        const int c = SkipListWords(r + 1, es::NoAndClitics, TSearchDirection::Forward);
        if (!IsVerbalGroupFirst(c) || !PosCodeIn(c, es::FiniteVerbCodes())) continue;
        int k = GroupOf(c).Last + 1;
        // Over what depends on the relative's verb: its objects, places,
        // adverbs and infinitives.
        while (IsWordIndex(k)) {
            if (ClassIs(k, PosPreposition) || PosCodeIn(k, es::PrepositionCodes()) || ClassIs(k, PosAdverb))
                ++k;
            else if (InNominalGroup(k) && !(IsGroupSingle(k) && WordInList(k, es::CliticList, true)) &&
                     !WordInList(k, "<que><que3><que4>", true))
                k = GroupOf(k).Last + 1;
            else if (IsVerbalGroupFirst(k) && PosCodeIs(k, 80))
                k = GroupOf(k).Last + 1;
            else
                break;
        }
        const int m = SkipListWords(k, es::NoAndClitics, TSearchDirection::Forward);
        if (!InVerbalGroup(m) || !PosCodeIn(m, es::FiniteVerbCodes()) || k <= c) continue;
        if (WordInList(k - 1, "<,><;><:>", true)) continue;
        // On the first word written: a passive "se" says nothing.
        int j = k;
        while (j < m && !Word(j).OutputOn) ++j;
        Word(j).AddBeforeText(",");
    }
}

// Polish sets no comma after an adverb that opens the sentence ("Primero,
// corta…": Najpierw pokrój; "De manera predeterminada, …": Domyślnie …); a
// word said on its own ("Sí, …", "Bueno, …") keeps it. A phrase read as one
// adverb counts when it is a prepositional one ("a continuación"), not a
// clause of its own ("hace frío").
void TWypowiedzenieEs::DropCommaAfterOpeningAdverb() {
    if (words_.WordCount() < 3 || !WordIs(1, ",", true) || Word(0).PosCode != 250 || !Word(0).OutputOn ||
        WordInList(0, ES_LIT("<sí><no><bueno><vale><claro><bien><vaya><hola><adiós><oye><mira><gracias><perdón>"
                             "<vamos><venga><ojalá><además><sin embargo><por ejemplo>"),
                   true))
        return;
    const std::string& opening = Word(0).Text;
    const std::size_t blank = opening.find(' ');
    if (blank != std::string::npos) {
        std::string head = opening.substr(0, blank);
        for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!IsWordInList(head, "<a><al><de><del><en><por><con><sin><sobre>", TCase::Exact, false)) return;
    }
    // Only before the clause it opens, not between two phrases ("De
    // derecha a izquierda, de abajo a arriba").
    for (int k = 2; k < words_.WordCount(); ++k)
        if (InVerbalGroup(k)) {
            Word(1).OutputOn = 0;
            return;
        }
}

void TWypowiedzenieEs::ApplyFinalRules() {
    CloseRelativeClauses();
    if (TargetLang == LangPolish) DropCommaAfterOpeningAdverb();
    // A phrase that ends in the Polish conjunction ("asegúrese de que":
    // upewnij się że) takes the comma before it as the conjunction alone
    // does: upewnij się, że.
    // So does one read as an adverb ("es posible que": możliwe, że; "es
    // importante que": ważne, aby; "sobre cómo": o tym, jak).
    if (TargetLang == LangPolish)
        for (int i = 0; i < words_.WordCount(); ++i) {
            TCustomWypSlowo& w = Word(i);
            if ((w.PosCode != 212 && w.PosCode != 250) || !w.OutputOn || !w.FixedText.empty() ||
                w.Text.find(' ') == std::string::npos)
                continue;
            const std::string base = w.BaseTranslation(false);
            // Conjunctions of two words stay whole: "chyba że", "mimo że".
            static const std::string whole = Lit("<chyba><mimo><pomimo><tak><zwłaszcza><tylko><jako><nawet><dopiero>"
                                                 "<podczas><zanim><aż><tyle><przy czym><bo>",
                                                 LangPolish);
            if (IsWordInList(std::string_view(base).substr(0, base.find(' ')), whole, TCase::Ignore, false)) continue;
            static const std::string ze = PL_LIT(" że");
            static const std::string zeby = PL_LIT(" żeby");
            const bool pointing = base.ends_with(" tym jak") || base.ends_with(" tego jak");
            std::vector<std::string_view> tails = {ze, " czy", " aby", zeby};
            if (pointing) tails.push_back(" jak");
            // The conjunction may be followed by "nie" ("es posible que no":
            // możliwe, że nie).
            const std::string_view head =
                std::string_view(base).ends_with(" nie") ? std::string_view(base).substr(0, base.size() - 4) : base;
            for (const std::string_view tail : tails)
                if (head.size() > tail.size() + 1 && head.ends_with(tail) && head[head.size() - tail.size() - 1] != ',') {
                    w.FixedText = std::string(head.substr(0, head.size() - tail.size())) + "," +
                                  std::string(base.substr(head.size() - tail.size()));
                    break;
                }
        }
    // Polish sets no comma before "i" ("Escriba el nombre, y pulse
    // Intro": Wpisz nazwę i naciśnij Enter), unless it closes a clause
    // that opened since the last comma ("Marque las casillas que necesite, y
    // pulse": Zaznacz pola, których potrzebujesz, i kliknij).
    if (TargetLang == LangPolish)
        for (int i = 2; i < words_.WordCount(); ++i) {
            if (!WordInList(i, "<y><e>", true) || !WordIs(i - 1, ",") || !Word(i - 1).OutputOn || !Word(i).OutputOn ||
                Word(i).BaseTranslation(false) != "i")
                continue;
            bool clause = false;
            for (int k = i - 2; k >= 0 && !clause && !WordInList(k, "<,><;><:>"); --k) {
                const std::string& t = Word(k).Text;
                clause = WordInList(k, ES_LIT("<que><que1><que2><que3><que4><si><cuando><donde><mientras><aunque>"
                                              "<porque><como><cuyo><cuya><cuyos><cuyas><quien><quienes><cual><cuales>"
                                              "<dónde><cómo><cuándo><qué><cuánto><cuánta><cuántos><cuántas>"),
                                    true) ||
                         (WordIs(k, "para", true) && PosCodeIs(k + 1, 80)) ||
                         (t.size() > 4 && (t.ends_with(" que") || t.ends_with(" si"))) ||
                         (!Word(k).BeforeText.empty() && Word(k).BeforeText[0] == ',');
            }
            if (!clause) Word(i - 1).OutputOn = 0;
        }
    // What is done, said with "lo que" after its verb, is pointed at by
    // "to": "Puede hacer lo que quiera", można zrobić to, co chcesz.
    if (TargetLang == LangPolish)
        for (int i = 1; i < words_.WordCount(); ++i)
            if (WordIs(i, "lo que", true) && IsGroupSingle(i) && GroupTypeIs(i, 11) && Word(i).OutputOn &&
                Word(i).BeforeText.empty() && (IsVerbalGroupFirst(i - 1) || InVerbalGroup(i - 1)) &&
                GroupOf(i - 1).Last == i - 1 && Word(i - 1).OutputOn &&
                Word(i - 1).Readings.FindSubRecordCodeInList("<6><8><%6><%8>", false) >= 0 &&
                !LemmaInList(i - 1, ES_LIT("<saber><preguntar><ver><comprobar><decidir><elegir><entender><explicar>"
                                           "<mostrar><indicar><imaginar><recordar><averiguar>")))
                Word(i).AddBeforeText(PL_LIT("to,"));
    // An indirect question after a preposition is pointed at by "to" in
    // the case the preposition takes: "depende de cómo se guarde", zależy
    // od tego, jak; "dependiendo de cuántos usuarios", w zależności od
    // tego, ilu użytkowników.
    if (TargetLang == LangPolish)
        for (int i = 1; i < words_.WordCount(); ++i) {
            if (!WordInList(i, ES_LIT("<cómo><cuánto><cuánta><cuántos><cuántas><dónde><cuándo><quién><quiénes>"
                                      "<cuál><cuáles>"),
                            true) ||
                !Word(i - 1).OutputOn || !Word(i).BeforeText.empty())
                continue;
            const std::string before = Word(i - 1).BaseTranslation(false);
            const std::string last = before.substr(before.rfind(' ') == std::string::npos ? 0 : before.rfind(' ') + 1);
            if (!ClassIs(i - 1, PosPreposition) && !PosCodeIn(i - 1, es::PrepositionCodes()) &&
                !WordInList(i - 1, ES_LIT("<dependiendo de><según><en función de>"), true))
                continue;
            if (IsWordInList(last, PL_LIT("<od><do><z><bez><według><dla><u><oprócz><spośród>"), TCase::Exact, false))
                Word(i).AddBeforeText(PL_LIT("tego,"));
            else if (IsWordInList(last, PL_LIT("<o><na><w><po><przy><nad><pod><przed><za>"), TCase::Exact, false))
                Word(i).AddBeforeText(PL_LIT("tym,"));
        }
    // An indirect question after the verb that asks it ("Compruebe cómo
    // funciona", "Indica cuántas filas habrá") is a Polish subordinate
    // clause: sprawdź, jak działa; określa, ile wierszy będzie.
    if (TargetLang == LangPolish)
        for (int i = 1; i < words_.WordCount(); ++i)
            if (WordInList(i, ES_LIT("<cómo><cuánto><cuánta><cuántos><cuántas><qué><quién><quiénes><cuál><cuáles>"),
                           true) &&
                (InVerbalGroup(i - 1) || PosCodeIs(i - 1, 80)) && Word(i - 1).OutputOn)
                Word(i).SetFeature(es::FCommaBefore);
    // Words of a vague count, which "około" does not go with.
    static const std::string vagueCounts = ES_LIT("<mucho><mucha><muchos><muchas><pocos><pocas><varios><varias>");
    for (int i = 0; i < words_.WordCount(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (w.PosCode == 216) w.OutputOn = 0;
        if (w.PosCode == 216 && TargetLang == LangPolish && CountsOne(i)) {
            w.OutputOn = 1;
            w.RestrictTranslations("jeden *52", false);
            if (WordInList(i + 1, "<solo><sola>", true) && SameGroup(i, i + 1)) Word(i + 1).OutputOn = 0;
        }
        // "unos minutos" is a few of them, as "varios" is: kilka minut.
        if (w.PosCode == 216 && TargetLang == LangPolish && WordInList(i, "<unos><unas>", true) && IsGroupFirst(i) &&
            InNominalGroup(i) && GroupHeadIndex(i) == i + 1 &&
            LemmaInList(i + 1, ES_LIT("<segundo><minuto><hora><día><semana><mes><año><metro><kilómetro><página>")))
            w.SetPosCodeAndSelect(33, true);
        if (w.PosCode == 33 && WordInList(i, "<unos><unas>", true) && TargetLang == LangPolish) w.OutputOn = 1;
        if (TargetLang == LangPolish && w.PosCode == 216 && IsGroupFirst(i)) AdjectiveOfElidedNoun(i);
        // "aproximadamente dos horas", "alrededor de veinte minutos": około
        // with the genitive.
        if (TargetLang == LangPolish && WordInList(i, ES_LIT("<aproximadamente><alrededor de><cerca de>"), true) &&
            IsNominalGroupFirst(i + 1) && Word(i + 1).PosCode == 215 &&
            !WordInList(i + 1, vagueCounts, true)) {
            w.FixedText = PL_LIT("około");
            GroupOf(i + 1).Case = 2;
        }
        // "unos diez minutos" is about ten: około dziesięciu minut, the
        // numeral and its noun in the genitive "około" governs.
        if (w.PosCode == 216 && TargetLang == LangPolish && WordInList(i, "<unos><unas>", true) && IsGroupFirst(i) &&
            InNominalGroup(i) && SameGroup(i, i + 1) && Word(i + 1).PosCode == 215 &&
            !WordInList(i + 1, vagueCounts, true) &&
            !InPrepositionalGroup(i)) {
            w.OutputOn = 1;
            w.FixedText = PL_LIT("około");
            GroupOf(i).Case = 2;
        }
        // A numeral before "mil" or "millones" counts those, whatever the
        // group counts: "dos mil personas", dwa tysiące osób (not dwie).
        if (TargetLang == LangPolish && w.PosCode == 215 && SameGroup(i, i + 1) &&
            WordInList(i + 1, ES_LIT("<mil><millón><millones>"), true))
            w.TargetGender = 1;
        // The case carries these prepositions, unless the government rules
        // gave one a Polish text.
        if (WordInList(i, "<de1><de5><a1><a2><a5><de7>") && w.FixedText.empty()) w.OutputOn = 0;
        // A second "de" joined by "y" or "o" to a genitive one is a genitive
        // too ("el aspecto de las fichas y del tablero": wygląd kart i
        // planszy), not where a thing comes from.
        if (TargetLang == LangPolish && WordIs(i, "de6") && w.FixedText.empty() &&
            WordInList(i - 1, "<y><e><o><u>", true) && InNominalGroup(i - 2) && InNominalGroup(i + 1) &&
            WordIs(GroupOf(i - 2).First - 1, "de1") && GroupOf(i - 2).Case == 2 && GroupOf(i + 1).Case == 2)
            w.OutputOn = 0;

        if (w.Lemma == "usted" || w.Lemma == "Usted")
            w.RestrictTranslations(UstedTranslation(w.Lemma == "Usted"), false);
        else if (w.Lemma == "ustedes" || w.Lemma == "Ustedes")
            w.RestrictTranslations(UstedesTranslation(w.Lemma == "Ustedes"), false);
        else if ((w.Lemma == "mismo" || w.Lemma == "misma") && i > 0 && PhraseInList(i - 1, 2, "<el mismo><la misma><los mismos><las mismas>"))
            w.RestrictTranslations("ten *52 sam *52", false);

        // A short word in capitals right after a capitalised word is part of
        // a name ("Mac OS", "Windows NT"), not the Spanish word of its
        // spelling.
        const auto written = [&](int k) -> const std::string& {
            return Word(k).WrittenText.empty() ? Word(k).Text : Word(k).WrittenText;
        };
        if (w.AllUpper && w.Text.size() <= 3 && i > 1 && IsFirstUpper(written(i - 1)) && !Word(i - 1).AllUpper &&
            !(IsWordIndex(i + 1) && Word(i + 1).AllUpper) && WordInList(i, es::FunctionWordsInNames, true)) {
            w.FixedText = written(i);
            w.OutputOn = 1;
        }

        // The greeting of a letter calls the one it is written to: "Querida
        // Ana,", Droga Anno.
        if (TargetLang == LangPolish && i == 0 &&
            WordInList(i, "<querido><querida><queridos><queridas><estimado><estimada><estimados><estimadas>", true)) {
            int k = i;
            while (IsWordIndex(k) && InNominalGroup(k) && !WordInList(k, "<,><:>")) ++k;
            const std::string trailing = TrimBlanks(words_.TrailingText);
            if (k > i && (WordInList(k, "<,><:>") ||
                          (k == words_.WordCount() && (trailing == ":" || trailing == ",")))) {
                for (int j = i; j < k; ++j)
                    if (IsGroupFirst(j)) GroupOf(j).Case = 7;
                // A Polish letter opens with a comma after the greeting
                // where Spanish has a colon: "Querida Ana:", Droga Anno,
                if (k == words_.WordCount() && trailing == ":")
                    words_.TrailingText[words_.TrailingText.find(':')] = ',';
            }
        }

        // A formal letter greets its reader as Pan or Pani, capitalised and
        // without the surname: "Estimado señor García:", Szanowny Panie,
        if (TargetLang == LangPolish && i == 0 &&
            WordInList(i, ES_LIT("<estimado señor><estimada señora><estimados señores>"), true) &&
            TrimBlanks(words_.TrailingText) == ":") {
            bool name = true;
            for (int k = 1; k < words_.WordCount() && name; ++k) name = IsFirstUpper(Word(k).Text);
            if (name) {
                for (int k = 1; k < words_.WordCount(); ++k) Word(k).OutputOn = 0;
                w.FixedText = WordIs(i, ES_LIT("estimado señor"), true)   ? PL_LIT("Szanowny Panie")
                              : WordIs(i, ES_LIT("estimada señora"), true) ? PL_LIT("Szanowna Pani")
                                                                          : PL_LIT("Szanowni Państwo");
                words_.TrailingText[words_.TrailingText.find(':')] = ',';
            }
        }

        // The name one is called by stays in the nominative: "se llama
        // Pablo", nazywa się Paweł.
        if (TargetLang == LangPolish && IsVerbalGroupLast(i) && LemmaMatches(i, "llamar") &&
            HasFeature(i, es::FReflexive) && IsNominalGroupFirst(i + 1) && GroupOf(i + 1).Type == 11 &&
            IsFirstUpper(Word(GroupHeadIndex(i + 1)).Text))
            GroupOf(i + 1).Case = 1;

        // The label a control shows is its name, in the nominative: "pulse
        // el botón Nueva partida", kliknij przycisk Nowa gra.
        if (TargetLang == LangPolish && i > 0 && IsNominalGroupFirst(i) && IsNominalGroupLast(i - 1) &&
            (IsFirstUpper(written(i)) || w.CapitalInitial != 0) &&
            LemmaInList(GroupHeadIndex(i - 1), ES_LIT("<botón><menú><pestaña><opción><casilla><campo><elemento><ventana><diálogo><panel><sección>")) &&
            !GroupOf(i).IsSubjectLike())
            GroupOf(i).Case = 1;

        // What is something or nothing of a kind is in the genitive after
        // "coś", "nic": "algo nuevo", coś nowego.
        if (TargetLang == LangPolish && WordInList(i, "<algo><nada>", true) && IsNominalGroupSingle(i)) {
            const int k = SkipListWords(i + 1, ES_LIT("<más><menos><muy><tan><bastante><realmente>"),
                                        TSearchDirection::Forward);
            if (IsNominalGroupSingle(k) && PosCodeIn(k, es::CodeRanges({{51, 69}})) && !GroupOf(k).IsSubjectLike() &&
                GroupOf(i).Type == GroupOf(k).Type)
                GroupOf(k).Case = 2;
        }

        // "jako" takes the case of what it compares: a person after it, with
        // a thing for the object, is the one who does it, in the nominative
        // ("Ejecute el programa como administrador": jako administrator),
        // while a thing is the object again ("Guarde el archivo como copia":
        // jako kopię).
        if (TargetLang == LangPolish && i > 1 && WordIs(i - 1, "como") && IsGroupFirst(i) && InNominalGroup(i) &&
            GroupOf(i).Case == 4 && Word(i - 1).BaseTranslation() == "jako" && InNominalGroup(i - 2)) {
            const auto person = [&](int k) {
                if (k < 0 || !PosCodeIn(k, es::NounCodes())) return false;
                const std::string code = Word(k).FirstTargetCode(false, 1u << 14, false);
                return HasFeature(k, es::FPersonWord) || (!code.empty() && GrammarCodeGender(code, LangPolish) == 0);
            };
            const int object = GroupHeadIndex(i - 2);
            if (person(GroupHeadIndex(i)) && object >= 0 && PosCodeIn(object, es::NounCodes()) && !person(object))
                GroupOf(i).Case = 1;
        }

        // A pronoun after a verb that took its preposition in ("pulse sobre
        // ella", "haga clic en ellos") is the thing named before it: the
        // Polish form follows that thing's gender, in the case the Polish
        // verb wants ("Seleccione la carpeta y pulse sobre ella": kliknij
        // go; "…los archivos y haga clic en ellos": kliknij je).
        if (TargetLang == LangPolish && IsGroupSingle(i) && InNominalGroup(i) && w.FixedText.empty() &&
            WordInList(i, ES_LIT("<él><ella><ellos><ellas>"), true) && IsVerbalGroupLast(i - 1) &&
            Word(i - 1).Text.find(' ') != std::string::npos && (GroupOf(i).Case == 4 || GroupOf(i).Case == 2)) {
            const bool plural = WordInList(i, "<ellos><ellas>", true);
            const bool feminine = WordInList(i, "<ella><ellas>", true);
            int thing = -1;
            for (int k = i - 2; k >= 0 && thing < 0; --k) {
                if (!InNominalGroup(k) || !PosCodeIn(k, es::NounCodes()) || GroupHeadIndex(k) != k) continue;
                const TCustomWypGrupa& a = GroupOf(k);
                if ((a.Number == 2) != plural || (a.Gender == 2) != feminine) continue;
                thing = k;
            }
            const std::string code = thing >= 0 ? Word(thing).FirstTargetCode(false, 1u << 14, false) : std::string();
            if (thing >= 0 && !HasFeature(thing, es::FPersonWord) && !HasFeature(thing, es::FFirstName) &&
                !code.empty() && GrammarCodeGender(code, LangPolish) != 0) {
                const bool genitive = GroupOf(i).Case == 2;
                const int gender = Word(thing).TargetGenderOfSenses();
                static const std::string her = PL_LIT("ją");
                const std::string form = plural        ? (genitive ? "ich" : "je")
                                         : gender == 3 ? (genitive ? "jej" : her)
                                         : gender == 4 ? (genitive ? "go" : "je")
                                                       : "go";
                w.RestrictTranslations(form + " *51", false);
            }
        }

        // "con veinte minutos de retraso": Polish names the delay and gives
        // its length in the genitive, z opóźnieniem dwudziestu minut; the
        // words move when the order is placed.
        if (TargetLang == LangPolish && DelayOfALength(i) >= 0) {
            GroupOf(i + 1).Case = 2;
            GroupOf(DelayOfALength(i)).Case = 5;
        }

        // An adjective settled inside a noun's group is no verb form of its
        // spelling as well ("una mesa libre": wolny stół, not librar).
        if (InNominalGroup(i) && PosCodeIn(i, es::CodeRanges({{51, 69}})))
            for (int r = 0; r < w.Readings.Count(); ++r)
                if (w.Readings.Get(r).WordClass == PosVerb) w.Readings.Get(r).Priority = '1';

        // The plural object pronoun of a negated verb is in the genitive,
        // which has one form for every gender: "No puedo verlos", nie mogę
        // ich zobaczyć (not "je").
        if (TargetLang == LangPolish && IsGroupSingle(i) && GroupOf(i).Case == 2 &&
            WordInList(i, "<los><las><los2><las2>", true) && w.OutputOn && w.FixedText.empty() &&
            w.BaseTranslation() == "je")
            w.RestrictTranslations("ich *51", false);

        TCustomWypGrupa& g = GroupOf(i);
        if (IsGroupFirst(i) && g.Negation > 0) {
            if (w.OutputOn)
                w.Negation = g.Negation;
            else if (i != g.Last)
                Word(g.Last).Negation = g.Negation;
        }

        if (w.WordClass == 27 && InNominalGroup(i - 1)) {
            const std::string base = w.BaseTranslation();
            if (!base.empty() && base.find(' ') == std::string::npos &&
                w.FirstTargetCode(false, 1u << 14, true) == DefaultGrammarCodeText(PosAdjective, TargetLang))
                w.SetFeature(es::FAdjectiveAfterNoun);
        }
    }
}

// ---------------------------------------------------------------------------
// Polish word order of adjectives

namespace {

// Polish adjectives that describe rather than classify, and so stand before
// their noun ("nieprawidłowy argument", "bieżące położenie"); the classifying
// ones stay behind it ("klucz publiczny", "dysk twardy").
const std::string& LeadingPolishAdjectives() {
    static const std::string list = Lit(
        "<nieprawidłowy><prawidłowy><poprawny><niepoprawny><błędny><bieżący><aktualny><obecny><domyślny>"
        "<pełny><pusty><nowy><stary><dawny><dostępny><niedostępny><aktywny><nieaktywny><możliwy><niemożliwy>"
        "<nieznany><znany><wewnętrzny><zewnętrzny><ostatni><następny><poprzedni><kolejny><ważny><nieważny>"
        "<krótki><długi><duży><mały><wysoki><niski><szeroki><wąski><prawdziwy><fałszywy><opcjonalny><wymagany>"
        "<nieoczekiwany><niespodziewany><całkowity><maksymalny><minimalny><główny><podstawowy><dodatkowy>"
        "<specjalny><zły><dobry><ukryty><widoczny><niewidoczny><lewy><prawy><górny><dolny><środkowy>"
        "<bezpośredni><pośredni><pojedynczy><podwójny><ogólny><niezbędny><potrzebny><konieczny><dowolny>"
        "<zwykły><normalny><inny><własny><cały><lokalny><zdalny><wolny><nieobsługiwany><nieudany><prosty>"
        "<pierwotny><oryginalny><szybki><bezpieczny><niebezpieczny><czysty><podany><wybrany><zaznaczony>"
        "<ustawiony><określony><włączony><wyłączony><zainstalowany><używany><utworzony><zapisany><zmieniony>"
        "<obsługiwany><uszkodzony><zablokowany><odblokowany>"
        "<czerwony><niebieski><zielony><żółty><biały><czarny><szary><brązowy><różowy><fioletowy><pomarańczowy>"
        "<złoty><srebrny><piękny><ładny><brzydki><ciekawy><interesujący><nudny><trudny><łatwy><ciężki><lekki>"
        "<gorący><zimny><ciepły><chłodny><świeży><mokry><suchy><tani><drogi><bogaty><biedny><młody><szczęśliwy>"
        "<smutny><zmęczony><chory><zdrowy><nowoczesny><niewielki><wielki><ogromny><cienki><gruby><słaby><silny>"
        "<mocny><miękki><spokojny><miły><sympatyczny><przyjemny><ciemny><jasny><odpowiedni><konkretny>"
        "<szczególny><dokładny><liczny><różny><podobny><bliski><daleki><pobliski><odległy><pozostały>"
        "<wspomniany><powyższy><poniższy><następujący><przydatny><użyteczny><częsty><rzadki><dziwny><stały>"
        "<tymczasowy><wspólny><osobisty><prywatny><publiczny><darmowy><bezpłatny><zalecany><przenośny><zewnętrzny>"
        "<poważny><niewystarczający><wystarczający><prawidłowy><niepoprawny><aktualny><nieprawidłowy><istotny>"
        "<proporcjonalny><dodany><usunięty><przeniesiony><skopiowany><otwarty><zamknięty><pobrany><wydrukowany>"
        "<istniejący><początkowy><szczegółowy>",
        LangPolish);
    return list;
}

} // namespace

// The group of "retraso", "demora" or "antelación" in "con veinte minutos de
// retraso", after "con" at c and a length of time; -1 if there is none.
int TWypowiedzenieEs::DelayOfALength(int c) {
    if (!WordIs(c, "con", true) || !InNominalGroup(c + 1) || !IsGroupFirst(c + 1)) return -1;
    const int head = GroupHeadIndex(c + 1);
    const int de = GroupOf(c + 1).Last + 1;
    if (head < 0 || !LemmaInList(head, ES_LIT("<segundo><minuto><hora><día><semana><mes><año>")) ||
        !WordIs(de, "de1") || !InNominalGroup(de + 1) || !IsGroupSingle(de + 1) ||
        !LemmaInList(de + 1, ES_LIT("<retraso><demora><antelación><adelanto>")))
        return -1;
    return de + 1;
}

void TWypowiedzenieEs::PlacePolishAdjectives() {
    const int mode = CurrentTranslationMode();
    if (TargetLang != LangPolish || InModeSet(ContextFreeModes, mode) || InModeSet(RawSpacingModes, mode)) return;
    // A document whose objects could not follow the moved words asks for
    // the source order.
    if (Owner->KeepWordOrder) return;
    PlacePolishClitics();
    // "con veinte minutos de retraso": the delay comes first, its length
    // after it (z opóźnieniem dwudziestu minut).
    for (int c = 0; c + 3 < words_.WordCount(); ++c) {
        const int d = DelayOfALength(c);
        if (d < 0 || !Word(d).OutputOn) continue;
        bool blank = true;
        for (int m = c; m < d && blank; ++m) blank = TrimBlanks(words_.GetPrzedPo(m).After).empty();
        if (!blank) continue;
        TCustomWypGrupa& delay = GroupOf(d);
        const int length = delay.Last - delay.First + 1;
        const int from = delay.First;
        for (int m = 0; m < length; ++m) words_.MoveWord(from + m, c + 1 + m);
        delay.SetFirst(c + 1);
        delay.SetLast(c + length);
        c = from + length - 1;
    }
    // The known thing a passive "se" names after its verb opens the Polish
    // clause, which then tells what is done to it ("Se mostrarán los
    // cambios después de reiniciar": Zmiany zostaną wyświetlone po…). Only
    // a whole group moves ("los cambios del archivo" stays).
    for (int s = 0; s + 2 < words_.WordCount(); ++s) {
        if (!WordIs(s, "se", true) || Word(s).OutputOn) continue;
        if (s > 0 && !WordInList(s - 1, ES_LIT("<,><;><:><y><e><pero><si><cuando><porque><mientras><aunque>"), true))
            continue;
        const int v = s + 1;
        if (!IsVerbalGroupFirst(v) || !GroupOf(v).HasFeature(es::GSubjectAfterVerb) ||
            (Word(GroupOf(v).Last).Voice != 3 && Word(GroupOf(v).Last).Voice != 5))
            continue;
        const int k = GroupOf(v).Last + 1;
        if (!InPlainNominalGroup(k) || !IsGroupFirst(k) || GroupOf(k).Type != 6) continue;
        // A thing first told of ("se muestra un mensaje": jest wyświetlany
        // komunikat) is the news and stays at the end.
        if (!WordInList(k, ES_LIT("<el><la><los><las><este><esta><estos><estas><ese><esa><esos><esas><su><sus>"), true))
            continue;
        const int last = GroupOf(k).Last;
        // It moves when the clause goes on with where, when or how after it
        // ("en la ventana"); at the end of the clause it keeps the end.
        if (!IsWordIndex(last + 1) || !ClassIs(last + 1, PosPreposition) ||
            WordInList(last + 1, ES_LIT("<de><de1><de2><de3><de4><de5><de6><de7><del>"), true))
            continue;
        if (words_.TrailingText.find('?') != std::string::npos) continue;
        bool blank = true;
        for (int m = s; m < last && blank; ++m) blank = TrimBlanks(words_.GetPrzedPo(m).After).empty();
        if (!blank) continue;
        TCustomWypGrupa& subject = GroupOf(k);
        for (int m = k; m <= last; ++m) words_.MoveWord(m, s + (m - k));
        subject.SetFirst(s);
        subject.SetLast(s + (last - k));
        // The verb now finds its subject before it.
        GroupOf(s + (last - k) + 2).RemoveFeature(es::GSubjectAfterVerb);
        s = last;
    }
    // "bardzo" stands before a verb of liking or hurting: "Me gusta mucho
    // la música", bardzo podoba mi się muzyka.
    for (int m = 1; m < words_.WordCount(); ++m) {
        if (!WordIs(m, "mucho", true) || Word(m).BaseTranslation() != "bardzo" || !Word(m).OutputOn) continue;
        int v = m - 1;
        while (IsWordIndex(v) && WordInList(v, "<me><te><le><nos><os><les>", true) && !InVerbalGroup(v)) --v;
        if (!InVerbalGroup(v) || !LemmaInList(GroupOf(v).Last, "<gustar><encantar><interesar><doler><importar><molestar>"))
            continue;
        const int first = GroupOf(v).First;
        // "No me gusta mucho" says not much, and keeps its order.
        if (GroupOf(v).Negation > 0 || WordIs(first - 1, "no", true) || WordIs(first, "no", true)) continue;
        if (!TrimBlanks(words_.GetPrzedPo(m).Before).empty() || !TrimBlanks(words_.GetPrzedPo(m - 1).After).empty())
            continue;
        words_.MoveWord(m, first);
    }
    // The adverb of "Es fácil cambiarlo" opens its clause: Łatwo jest to
    // zmienić. Negated, "jest" keeps the lead (Nie jest łatwo).
    for (int v = 0; v + 2 < words_.WordCount(); ++v) {
        const int a = EaseBeforeInfinitive(v);
        if (a < 0 || WordIs(v - 1, "no", true) || GroupOf(v).Negation > 0 || !Word(v).OutputOn) continue;
        bool blank = true;
        for (int k = v; k < a && blank; ++k) blank = TrimBlanks(words_.GetPrzedPo(k).After).empty();
        if (!blank) continue;
        words_.MoveWord(v, a + 1);
        v = a;
    }
    // "tylko" of the thing done stands after the verbs, before that thing:
    // "Sólo tiene una unidad", ma tylko jeden napęd.
    for (int k = 0; k + 2 < words_.WordCount(); ++k) {
        if (!WordInList(k, ES_LIT("<sólo><solo><solamente><únicamente>"), true) || InNominalGroup(k) ||
            !Word(k).OutputOn)
            continue;
        int j = k + 1;
        while (IsWordIndex(j) && ((IsVerbalGroupFirst(j) && Word(j).OutputOn && GroupOf(j).Negation <= 0) ||
                                  WordInList(j, "<se puede><se pueden>", true)))
            j = InVerbalGroup(j) ? GroupOf(j).Last + 1 : j + 1;
        const bool object = InPlainNominalGroup(j) && IsGroupFirst(j) && GroupOf(j).Type == 11;
        const bool place = ClassIs(j, PosPreposition) && InPrepositionalGroup(j + 1);
        if (j == k + 1 || (!object && !place)) continue;
        bool blank = true;
        for (int m = k; m < j && blank; ++m) blank = TrimBlanks(words_.GetPrzedPo(m).After).empty();
        if (!blank) continue;
        if (Word(k).FixedText == "Tylko") Word(k).FixedText = "tylko";
        words_.MoveWord(k, j);
        k = j;
    }
    // "także" opening a clause follows its verb: "También puede usar",
    // Można także użyć; "También contiene", Zawiera także.
    for (int k = 0; k + 1 < words_.WordCount(); ++k) {
        if (!WordIs(k, ES_LIT("también"), true) || !Word(k).OutputOn || Word(k).BaseTranslation() != PL_LIT("także"))
            continue;
        if (IsWordIndex(k - 1) && !WordInList(k - 1, "<,><;><:><y><e><pero>", true)) continue;
        const int v = k + 1;
        const bool verb = IsVerbalGroupFirst(v) && Word(v).OutputOn && GroupOf(v).Negation <= 0 &&
                          (PosCodeIn(v, es::FiniteVerbCodes()) || Word(v).FixedText == PL_LIT("można"));
        if (!verb && Word(v).BaseTranslation() != PL_LIT("można")) continue;
        if (!TrimBlanks(words_.GetPrzedPo(k).After).empty() || !TrimBlanks(words_.GetPrzedPo(v).Before).empty())
            continue;
        const int last = InVerbalGroup(v) ? GroupOf(v).Last : v;
        if (!TrimBlanks(words_.GetPrzedPo(last).After).empty()) continue;
        words_.MoveWord(k, last + 1);
        k = last;
    }
    const TCodeSet adjectives = es::CodeRanges({{51, 69}});
    const TCodeSet participles = es::CodeRanges({{191, 198}});
    // Adjectives of size, looks and colour take no complement, nor do those
    // of age and standing (new, existing, current, default): a preposition
    // after one begins a group of its own ("un pueblo pequeño en el norte":
    // mała wieś na północy; "copie el archivo nuevo en la carpeta": nowy
    // plik do katalogu).
    static const std::string plain = Lit(
        "<mały><duży><wielki><ogromny><piękny><ładny><brzydki><cienki><gruby><stary><młody><czerwony><niebieski>"
        "<zielony><żółty><biały><czarny><szary><brązowy><różowy><fioletowy><pomarańczowy><nowoczesny><smaczny>"
        "<nowy><istniejący><bieżący><aktualny><obecny><domyślny><początkowy><szczegółowy><dodatkowy>"
        "<oryginalny><pierwotny>",
        LangPolish);
    // Two describing adjectives joined by "y" or "o" after their noun both
    // stand before it: "un disco local o remoto", lokalny lub zdalny
    // dysk.
    for (int a = 0; a + 3 < words_.WordCount(); ++a) {
        const int b = a + 1, c = a + 3;
        if (!PosCodeIn(a, es::NounCodes()) || !InGroup(a) || GroupOf(a).Kind != 0 || GroupOf(a).Last != c ||
            !SameGroup(a, b) || !SameGroup(a, c) || !WordInList(a + 2, "<y><e><o><u>", true))
            continue;
        bool leading = true;
        for (int k : {b, c}) {
            TCustomWypSlowo& w = Word(k);
            leading = leading && w.OutputOn && w.FixedText.empty() && !w.CapitalInitial &&
                      (PosCodeIn(k, participles) ||
                       (PosCodeIn(k, adjectives) &&
                        IsWordInList(w.BaseTranslation(), LeadingPolishAdjectives(), TCase::Exact, false)));
        }
        // A complement after the pair keeps it behind ("lleno y listo para").
        if (!leading || !Word(a).OutputOn || WordIs(c + 1, "que", true) ||
            WordInList(c + 1, ES_LIT("<de><de1><de2><de3><de4><de5><de6><de7><del><a><a1><a3><para><que>"), true))
            continue;
        bool blank = true;
        for (int k = a; k < c && blank; ++k) blank = TrimBlanks(words_.GetPrzedPo(k).After).empty();
        if (!blank) continue;
        TCustomWypGrupa& g = GroupOf(a);
        const int first = g.First;
        words_.MoveWord(a, c + 1);
        g.SetFirst(first);
        g.SetLast(c);
        a = c;
    }
    for (int a = 0; a + 1 < words_.WordCount(); ++a) {
        int b = a + 1;
        // A degree before the adjective goes with it: "una historia muy
        // bonita", bardzo ładna historia.
        const bool degree = WordInList(b, "<muy><tan><bastante><demasiado>", true) && IsWordIndex(b + 1) &&
                            Word(b).OutputOn && Word(b).FixedText.empty();
        // "más" said in the adjective's own degree ("el río más largo":
        // najdłuższa rzeka) travels silently with it.
        const bool graded = !degree && WordIs(b, ES_LIT("más"), true) && !Word(b).OutputOn && IsWordIndex(b + 1) &&
                            Word(b + 1).Degree > 0;
        if (degree || graded) ++b;
        if (!PosCodeIn(a, es::NounCodes()) || !InGroup(a) || !InGroup(b) || &GroupOf(a) != &GroupOf(b) ||
            GroupOf(a).Kind != 0 || GroupOf(a).Last != b)
            continue;
        TCustomWypSlowo& noun = Word(a);
        TCustomWypSlowo& adjective = Word(b);
        if (!noun.OutputOn || !adjective.OutputOn || !adjective.FixedText.empty()) continue;
        // A capitalised adjective after its noun names a tab, a button or a
        // mode ("la pestaña General": karta Ogólne) and stays behind it.
        if (adjective.CapitalInitial) continue;
        // A participle stands before its noun ("wybrana usługa"), and so do
        // the describing adjectives.
        const bool leads =
            PosCodeIn(b, participles) || (graded && PosCodeIn(b, adjectives)) ||
            (PosCodeIn(b, adjectives) &&
             IsWordInList(adjective.BaseTranslation(), LeadingPolishAdjectives(), TCase::Exact, false));
        // A complement keeps it behind: "sygnał wysłany przez jądro",
        // "zgodny z normą". "para" with an infinitive is the purpose of the
        // whole sentence ("Pulse el botón rojo para guardar"), unless the
        // adjective is one that is needed, ready or fit for something.
        static const std::string forSomething = Lit(
            "<potrzebny><niezbędny><konieczny><wymagany><gotowy><dostępny><przydatny><użyteczny><wystarczający>"
            "<odpowiedni><dobry><zły><łatwy><trudny><możliwy><niemożliwy><bezpieczny>",
            LangPolish);
        const bool purpose = WordIs(b + 1, "para", true) && IsWordIndex(b + 2) && Word(b + 2).PosCode == 80 &&
                             !IsWordInList(adjective.BaseTranslation(), forSomething, TCase::Exact, false);
        const bool noComplement = IsWordInList(adjective.BaseTranslation(), plain, TCase::Exact, false) &&
                                  !WordIs(b + 1, "para", true);
        // The whole a superlative picks from is no complement of the
        // adjective: "la ciudad más grande del país", największe miasto kraju.
        const bool ofWhole = graded && adjective.Degree == 2 && WordInList(b + 1, "<de><de1><del><en>", true);
        // A genitive "de" after a describing adjective belongs to the noun
        // ("la duración exacta de cada sección": dokładna długość każdej
        // sekcji), unless the adjective is one that is full, free or
        // different of something, or one that classifies.
        static const std::string ofSomething =
            Lit("<pełny><pusty><wolny><różny><podobny><inny><daleki><bliski><pewny><świadomy><niezależny><zależny>"
                "<dumny><godny><wart><winny><zmęczony><chory><bezpieczny>"
                // Terms keep a classifying adjective behind: błąd
                // wewnętrzny biblioteki, menu główne okna.
                "<wewnętrzny><zewnętrzny><główny><lokalny><zdalny><publiczny><prywatny>",
                LangPolish);
        const bool ofNoun = WordIs(b + 1, "de1") && !degree && !graded &&
                            !IsWordInList(adjective.BaseTranslation(), ofSomething, TCase::Exact, false);
        if (!leads || (ClassIs(b + 1, PosPreposition) && !purpose && !noComplement && !ofWhole && !ofNoun) ||
            WordIs(b + 1, "que", true) || (graded && WordIs(b + 1, "que", true, true)))
            continue;
        // Text between the two (a bracket, a dash) keeps them in place.
        if (!TrimBlanks(words_.GetPrzedPo(a).After).empty() || !TrimBlanks(words_.GetPrzedPo(b).Before).empty() ||
            ((degree || graded) && !TrimBlanks(words_.GetPrzedPo(a + 1).After).empty()))
            continue;
        // The group keeps its places: the adjective now stands where the
        // noun began it.
        TCustomWypGrupa& g = GroupOf(a);
        const int first = g.First;
        if (degree || graded) words_.MoveWord(a + 1, a);
        words_.MoveWord(b, degree || graded ? a + 1 : a);
        g.SetFirst(first);
        g.SetLast(b);
        a = b;
    }
    PlacePolishObjectPronouns();
}

// A Polish unstressed pronoun never opens its clause: a Spanish clitic that
// does is said after the verb ("Te escribo": Piszę ci; "No te entiendo":
// Nie rozumiem cię).
void TWypowiedzenieEs::PlacePolishClitics() {
    static const std::string clitics = "<me><te><nos><os><le><les><lo><la><los><las>";
    for (int a = 0; a < words_.WordCount(); ++a) {
        if (!WordInList(a, clitics, true) || HasFeature(a, es::FSplitOffWord) || !IsGroupSingle(a)) continue;
        // "lo" of what was said or done is "to", which may open a clause
        // ("No lo sé": Tego nie wiem).
        if (Word(a).BaseTranslation() == "to") continue;
        int before = WordIs(a - 1, "no", true) ? a - 2 : a - 1;
        // A silent "se" opens nothing ("Se me cayó el vaso": spadła mi).
        while (IsWordIndex(before) && WordIs(before, "se", true) && !Word(before).OutputOn) --before;
        if (IsWordIndex(before) && !WordInList(before, "<,><;><:>")) continue;
        int v = a;
        while (IsWordIndex(v) && WordInList(v, clitics, true) && !HasFeature(v, es::FSplitOffWord) && IsGroupSingle(v))
            ++v;
        if (!IsVerbalGroupFirst(v) || !PosCodeIn(v, es::FiniteVerbCodes())) continue;
        const int last = GroupOf(v).Last;
        // A word joined to the verb's last one (an enclitic) stays with it.
        if (HasFeature(last + 1, es::FSplitOffWord)) continue;
        for (int k = a; k < v; ++k) words_.MoveWord(a, last + 1);
        a = last;
    }
}

// The object pronoun of an infinitive stands before it in Polish: "para
// abrirlo", aby go otworzyć; "puede cambiarlo", można go zmienić; "para
// hacer esto", aby to zrobić. An infinitive said as a verbal noun ("antes
// de guardarlo": przed zapisaniem go) keeps it after.
void TWypowiedzenieEs::PlacePolishObjectPronouns() {
    static const std::string objects = "<lo><la><los><las><lo2><la2><los2><las2><le><les><me><te><nos><os>";
    for (int k = 1; k < words_.WordCount(); ++k) {
        const int v = k - 1;
        if (!IsGroupSingle(k) || !Word(k).OutputOn || !IsVerbalGroupFirst(v) || GroupOf(v).Last != v ||
            Word(v).PosCode != 80 || Word(v).TargetTense == 9 || !Word(v).OutputOn || LemmaInList(v, "<ser><estar>"))
            continue;
        const bool enclitic = HasFeature(k, es::FSplitOffWord) && WordInList(k, objects, true);
        // "esto", "eso" as the whole object, with nothing after it but a
        // sign or the end.
        const bool demonstrative = !HasFeature(k, es::FSplitOffWord) &&
                                   WordInList(k, ES_LIT("<esto><eso><ello>"), true) &&
                                   Word(k).BaseTranslation() == "to" &&
                                   (!IsWordIndex(k + 1) || WordInList(k + 1, "<,><.><;><:>", true)) &&
                                   TrimBlanks(words_.GetPrzedPo(v).After).empty() &&
                                   TrimBlanks(words_.GetPrzedPo(k).Before).empty();
        if (!enclitic && !demonstrative) continue;
        // A second enclitic after it ("dárselo") keeps the order.
        if (HasFeature(k + 1, es::FSplitOffWord)) continue;
        const int before = v - 1;
        if (IsWordIndex(before) && ClassIs(before, PosPreposition) && !WordInList(before, "<para><a>", true)) continue;
        words_.MoveWord(k, v);
        // "para" (aby) governs the infinitive, not the pronoun now after it:
        // "aby ją przenieść", not "nią".
        if (IsWordIndex(before) && ClassIs(before, PosPreposition)) Word(before).SetFeature(212);
    }
}
