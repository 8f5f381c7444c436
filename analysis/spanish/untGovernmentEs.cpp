// The last choices of the Spanish analysis before the cases: the role of a
// relative "que" and of its antecedent, a few Polish word choices that only
// the context decides, and the government of the dictionary (the case, and
// the Polish preposition, that a verb, noun or preposition demands of the
// group it governs).
#include <string>

#include "analysis/spanish/untCodesEs.h"
#include "analysis/spanish/untFeaturesEs.h"
#include "analysis/spanish/untTransWypTypyEs.h"
#include "dictionaries/untTransSlownikKolokacji.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untWordLists.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"
#include "morphology/untFormyPolskie.h"

namespace {

constexpr std::string_view IntransitiveCodes = "<7><%7>";
constexpr std::string_view TransitiveCodes = "<6><8><%6><%8>";
constexpr std::string_view ObjectClitics = "<lo><la><los><las><lo2><la2><los2><las2>";

bool HasSubRecordIn(TCustomWypSlowo& w, std::string_view codes) {
    return w.Readings.FindSubRecordCodeInList(codes, false) >= 0;
}

// The text without the digits of a numbered homonym ("de1" -> "de").
std::string WithoutHomonymDigits(std::string text) {
    while (!text.empty() && text.back() >= '0' && text.back() <= '9') text.pop_back();
    return text;
}

} // namespace

// ---------------------------------------------------------------------------
// Relative "que"

void TWypowiedzenieEs::ResolveRelativeQue() {
    for (int i = 0; i < words_.WordCount(); ++i)
        if (WordInList(i, "<que2><que3>")) SetRelativeQue(i);
}

void TWypowiedzenieEs::SetRelativeQue(int a) {
    if (!InGroup(a)) return;
    GroupOf(a).AddFeature(es::GStandsForNoun);
    GroupOf(a).AddFeature(es::GRelativeQue);
    if (!InPlainNominalGroup(a)) return;

    // The antecedent, and the verb after "que" past a negation and clitics.
    const int b = FindGroup(GroupOf(a).First - 1, TGroupKindSet::Of({0}), TGroupTypeSet(), TSearchDirection::Backward,
                            false, false);
    int c = SkipAdverbsAndPrepositions(GroupOf(a).Last + 1, TSearchDirection::Forward);
    int d = c;
    if (WordIs(d, "no")) ++d;
    if (WordInList(d, "<me><te><se><nos><os>")) ++d;
    if (WordInList(d, "<lo><la><los><las><lo2><la2><los2><las2><le><les>")) ++d;
    if (PosCodeIn(d, es::FiniteVerbCodes())) c = d;
    // The word after k's group, a clitic before a verb standing for the verb.
    const auto after = [&](int k) {
        if (!InGroup(k)) return -1;
        int e = SkipAdverbsAndPrepositions(GroupOf(k).Last + 1, TSearchDirection::Forward);
        if (IsGroupSingle(e) && WordInList(e, es::CliticList) && PosCodeIn(e + 1, es::FiniteVerbCodes())) ++e;
        return IsWordIndex(e) ? e : -1;
    };
    const int e = after(c);
    const int f = after(e);

    TCustomWypGrupa& own = GroupOf(a);
    if (InNominalGroup(b) && InVerbalGroup(c)) {
        // The relative followed by its verb: its subject when the persons
        // agree, else its object.
        int g = -1;
        const int before = GroupOf(b).First - 1;
        if (GroupOf(b).Type == 4 && WordIs(before, "de1") && InNominalGroup(before - 1)) g = before - 1;
        // An impersonal verb has no subject: the relative is its object.
        const bool impersonal = HasFeature(c, es::FImpersonal);
        // So is the relative of a verb that only takes an object and has
        // none after it ("la imagen que está viendo": obraz, który
        // oglądasz; "la lista que tiene": listę, którą ma); the verb's
        // subject is left unsaid, the reader where the text speaks to them.
        const int h = GroupOf(c).Last;
        const int next = SkipAdverbs(h + 1, TSearchDirection::Forward);
        const bool objectless =
            !impersonal && WordInList(a, "<que2><que3>") && HasSubRecordIn(Word(h), TransitiveCodes) &&
            !HasSubRecordIn(Word(h), IntransitiveCodes) && !HasFeature(h, es::FReflexive) &&
            !WordInList(c - 1, "<se><lo><la><los><las><lo2><la2><los2><las2><le><les>", true) &&
            PosCodeIn(c, es::FiniteVerbCodes()) && GroupOf(c).PersonNumber == 3 &&
            !LemmaInList(h, "<ser><estar><haber>") &&
            (!IsWordIndex(next) || WordInList(next, "<,><.><;><:><)>", true) ||
             (ClassIs(next, PosPreposition) && !WordInList(next, "<a><al>", true)) ||
             // A subjunctive's clause may end where the main verb follows
             // ("el término que busque mostrará…").
             (Word(c).SourceTense == 6 && ThingSubject(GroupHeadIndex(b)) &&
              IsVerbalGroupFirst(SkipListWords(next, es::NoAndClitics, TSearchDirection::Forward)) &&
              PosCodeIn(SkipListWords(next, es::NoAndClitics, TSearchDirection::Forward), es::FiniteVerbCodes())));
        if (objectless) {
            Word(a).SetText("que3");
            own.SetType(11);
            // A subjunctive there chooses, and the one who chooses is the
            // reader ("la fuente que seleccione": źródło, które wybierasz).
            if (readerAddressed_ || Word(c).SourceTense == 6) {
                Word(c).SourcePerson = 2;
                GroupOf(c).PersonNumber = 2;
            }
        } else if (!impersonal && PersonsMatch(b, c, true, true, true)) {
            Word(a).SetText("que3");
            own.SetType(6);
        } else if (!impersonal && g >= 0 && PersonsMatch(g, c, true, true, true)) {
            Word(a).SetText("que3");
            own.SetType(6);
            // It agrees with the antecedent before "de", not the nearest one.
            own.RemoveFeature(es::GStandsForNoun);
            own.RemoveFeature(es::GRelativeQue);
            own.AddFeature(es::GAgreesWithSecondBefore);
            own.AddFeature(es::GKeepsOwnCase);
        } else {
            own.SetType(11);
            const int h = GroupOf(c).Last;
            if (WordIs(a, "que2") && !HasSubRecordIn(Word(h), IntransitiveCodes) && !HasFeature(h, es::FReflexive) &&
                CodeSetsMeet(PersonSetOf(h, true), TCodeSet{1, 2, 4, 5}))
                Word(a).SetText("que3");
        }
    } else if (InPlainNominalGroup(c) && InVerbalGroup(e)) {
        // A subject follows "que": "que" is the conjunction, or the object
        // of the verb after that subject.
        const int g = GroupHeadIndex(c);
        const int h = GroupOf(e).Last;
        if (!HasSubRecordIn(Word(h), TransitiveCodes) || HasFeature(h, es::FReflexive) || InPlainNominalGroup(f)) {
            Word(a).SetText("que1");
            if (IsGroupSingle(a)) words_.DeleteGroup(GroupOf(a).IndexInList());
            GroupOf(c).SetType(6);
        } else if (HasSubRecordIn(Word(h), IntransitiveCodes) ||
                   !CodeSetsMeet(PersonSetOf(h, true), TCodeSet{1, 2, 4, 5}) || PersonsMatch(g, h, true, true, true) ||
                   HasFeature(h, es::FReflexive)) {
            own.SetType(11);
            GroupOf(c).SetType(6);
        } else {
            Word(a).SetText("que3");
            own.SetType(11);
        }
    }
    if (WordIs(a, "que2")) Word(a).AddDebugTag(Lit("[QUE2(KTÓRY/ŻE)]", LangPolish));
}

// ---------------------------------------------------------------------------
// Polish word choices

// Whether "¿" stands right before word i.
bool TWypowiedzenieEs::OpensQuestion(int i) {
    const auto hasMark = [](const std::string& s) { return s.find('\xBF') != std::string::npos; };
    if (i == 0) return hasMark(words_.LeadingText) || hasMark(words_.GetPrzedPo(0).Before);
    return hasMark(words_.GetPrzedPo(i).Before) || hasMark(words_.GetPrzedPo(i - 1).After);
}

namespace {

// The Polish adverb of an adjective ("szybko", "często", "wcześnie") has a
// comparative of its own; "bardzo" or "tutaj" has none.
bool PolishAdverbWithDegree(TCustomWypSlowo& w) {
    const std::string base = w.BaseTranslation(false);
    if (base.find(' ') != std::string::npos || base.size() < 4) return false;
    if (IsWordInList(base, "<bardzo><dużo><mało><tylko><jako><tego><tak><nieco>", TCase::Exact, false)) return false;
    return base.ends_with("o") || base.ends_with("ie");
}

// Spanish nouns whose Polish counterparts take "na" for "en".
const std::string& OnSurfaceNouns() {
    static const std::string list = Lit(
        "<pantalla><escritorio><equipo><ordenador><computadora><disco><página><servidor><barra><pestaña>"
        "<lista><teclado><tarjeta><dispositivo><partición><unidad><calle><playa><plaza><mapa><foto><fotografía>"
        "<papel><hoja><diapositiva><sitio web><pantalla completa><línea de comandos><línea de órdenes><terminal>"
        "<consola><internet><web><tablero><isla><balcón><terraza><mercado><universidad>"
        "<sofá><estación><norte><sur><este><oeste><suelo><mundo><cielo><andén><aeropuerto><parada><esquina>"
        "<escenario><frontera><pared><fiesta><concierto><reunión><boda><costa><silla><estante><estantería>"
        "<bicicleta><moto><curso><examen><granja><foro><blog><cara>"
        "<sartén><plato><bandeja><autopista><carretera><semáforo><puente><vacaciones><excursión><partido><lección><misa><primer piso>"
        "<segundo piso><tercer piso><cuarto piso><quinto piso><último piso><planta baja>"
        "<nivel><cinta><pantalla de bloqueo><barra de progreso><barra de herramientas><barra de estado>"
        "<barra de menús><barra de título><barra lateral><barra de tareas><barra de direcciones>",
        LangSpanish);
    return list;
}

// Places one goes "na" to in Polish rather than "do": na plażę, na stację.
const std::string& OnPlaceNouns() {
    static const std::string list = Lit(
        "<playa><plaza><calle><isla><campo><balcón><terraza><mercado><universidad><estación><aeropuerto>"
        "<parada><andén><esquina><escenario><frontera><fiesta><concierto><reunión><boda><costa><norte><sur>"
        "<este><oeste><granja><curso><examen><autopista><vacaciones><excursión><partido><lección><misa>",
        LangSpanish);
    return list;
}

// Keys by their names on the keyboard.
const std::string& KeyNames() {
    static const std::string list = Lit(
        "<tecla><teclas><esc><escape><intro><enter><tab><tabulador><espacio><space><supr><suprimir><retroceso>"
        "<inicio><fin><alt><ctrl><control><mayús><shift><super><re pág><av pág><altgr><f1><f2><f3><f4><f5><f6>"
        "<f7><f8><f9><f10><f11><f12><combinación>",
        LangSpanish);
    return list;
}

} // namespace

// The word whose subject the preposition at a names: the head of the noun
// group before it, or the verb before it ("leer más sobre").
int TWypowiedzenieEs::AboutWhat(int a) {
    int k = a - 1;
    if (WordInList(k, ES_LIT("<más><algo><mucho><poco>"), true)) --k;
    if (InNominalGroup(k)) k = GroupHeadIndex(k);
    return k;
}

// The verb of the clause before word a moves or switches something.
bool TWypowiedzenieEs::MovesOnto(int a) {
    for (int k = a - 1; k >= 0; --k) {
        if (InVerbalGroup(k))
            return LemmaInList(GroupOf(k).Last,
                               "<mover><moverse><cambiar><arrastrar><copiar><desplazar><conmutar>");
        if (WordInList(k, "<,><;><:><que><y><o>", true)) return false;
    }
    return false;
}

bool TWypowiedzenieEs::PressesKey(int k) {
    if (!IsWordIndex(k)) return false;
    if (WordInList(k, KeyNames(), true)) return true;
    if (Word(k).Text.rfind("tecla ", 0) == 0 || Word(k).Text.rfind("teclas ", 0) == 0) return true;
    // A combination written as one token ("CtrlA", "CtrlAltF1").
    const std::string& t = Word(k).Text;
    // A key named by its capital letter or digit ("Pulse B", naciśnij
    // klawisz B).
    if (t.size() == 1 && ((t[0] >= 'A' && t[0] <= 'Z') || (t[0] >= '0' && t[0] <= '9'))) return true;
    return t.rfind("Ctrl", 0) == 0 || t.rfind("Alt", 0) == 0 || t.rfind("Mayús", 0) == 0;
}

bool TWypowiedzenieEs::CollocationConditionsHold(int i, const TKolokacja& record) {
    if (!TCustomWypowiedzenie::CollocationConditionsHold(i, record)) return false;
    return record.Conditions.find("<{purpose}>") == std::string::npos || ObjectTakenForPurpose(i);
}

int TWypowiedzenieEs::CollocationContextKind(int i, int kind, TKolokacja& record) {
    const int contextKind = TCustomWypowiedzenie::CollocationContextKind(i, kind, record);
    if (contextKind == 17 && HasFeature(i, es::FParticipleOfPerfect)) return 1;
    return contextKind;
}

// "Seleccione una foto de la lista para abrirla": the purpose follows the
// object within a few words, before any other clause begins.
bool TWypowiedzenieEs::ObjectTakenForPurpose(int v) {
    for (int k = v + 1; k <= v + 7 && IsWordIndex(k); ++k) {
        if (WordIs(k, "para", true)) return IsWordIndex(k + 1) && Word(k + 1).PosCode == 80;
        if (WordInList(k, "<.><;><:><,><!><?><y><e><o><u><que><si><cuando>", true, true) || IsGroupVerb(k)) return false;
    }
    return false;
}

int TWypowiedzenieEs::VerbAfterSubject(int k) {
    // The verb of a clause that opens at k, past "no", its clitics and a
    // subject before it; -1 when none follows.
    k = SkipListWords(k, es::NoAndClitics, TSearchDirection::Forward);
    if (InPlainNominalGroup(k) && GroupOf(k).IsSubjectLike())
        k = SkipListWords(GroupOf(k).Last + 1, es::NoAndClitics, TSearchDirection::Forward);
    return IsVerbalGroupFirst(k) && PosCodeIn(k, es::FiniteVerbCodes()) ? k : -1;
}

// The verb whose object a clitic before the verbal group opening at v is:
// the group's last word, or the infinitive after a verb of being able or
// wanting, which the clitic climbs from ("Me puedes ayudar": możesz mi
// pomóc; "Te quiero llamar": chcę do ciebie zadzwonić). -1 when v opens
// no verbal group.
int TWypowiedzenieEs::VerbOfClitic(int v) {
    if (!InVerbalGroup(v)) return -1;
    const int last = GroupOf(v).Last;
    const int next = last + 1;
    if (LemmaInList(last, "<poder><querer><deber><saber><soler><necesitar><desear><preferir><intentar>") &&
        IsVerbalGroupFirst(next) && PosCodeIs(next, 80))
        return GroupOf(next).Last;
    return last;
}

// The word before the verb whose last word is i, where a clitic of it
// stands: before its group, or before the verb of being able or wanting
// that it climbed over.
int TWypowiedzenieEs::CliticBefore(int i) {
    const int before = GroupOf(i).First - 1;
    if (InVerbalGroup(before) && VerbOfClitic(GroupOf(before).First) == i) return GroupOf(before).First - 1;
    return before;
}

// The clitic of the verb's own person beside a form of "ser" or "ir"
// ("me fui", "se fue", "nos fuimos"): the verb is going away, "irse". The
// answer is the clitic's index, or -1.
int TWypowiedzenieEs::OwnCliticOfGoing(int i) {
    const int person = GroupOf(i).PersonNumber;
    for (const int k : {i - 1, i + 1}) {
        if (!IsWordIndex(k) || !IsGroupSingle(k) || (k > i && !HasFeature(k, es::FSplitOffWord) && !WordIs(k, "me", true) &&
                                                      !WordIs(k, "te", true)))
            continue;
        if ((WordIs(k, "me", true) && person == 1) || (WordIs(k, "te", true) && person == 2) ||
            (WordIs(k, "se", true) && (person == 3 || person == 6)) || (WordIs(k, "nos", true) && person == 4) ||
            (WordIs(k, "os", true) && person == 5))
            return k;
    }
    return -1;
}

// "Ha subido el precio del pan", "Bajaron las temperaturas": with no
// subject of its own, a verb of rising or falling that agrees with a price
// or a level after it says that it rose or fell, not that someone raised
// it. "Sube el precio" stays a command, its form being the one of "tú".
void TWypowiedzenieEs::MarkLevelAfterVerb(int v) {
    if (!IsVerbalGroupFirst(v)) return;
    const TCustomWypGrupa& g = GroupOf(v);
    if (!LemmaInList(g.Last, "<subir><bajar>")) return;
    if (g.VerbForm == 10 || (g.VerbForm == 1 && g.PersonNumber == 3)) return;
    if (WordInList(v - 1, "<lo><la><los><las><le><les><se><me><te><nos><os>", true)) return;
    // A word of degree between ("ha subido mucho el precio") may stand as
    // a group of its own: it is no subject.
    int k = SkipAdverbs(g.Last + 1, TSearchDirection::Forward);
    const int degree = InGroup(k) && IsGroupSingle(k) &&
                               WordInList(k, ES_LIT("<mucho><muchísimo><bastante><poco><algo><tanto>"), true)
                           ? k
                           : -1;
    if (degree >= 0) k = SkipAdverbs(k + 1, TSearchDirection::Forward);
    int from, to;
    ClauseStretch(v, from, to);
    for (int s = from; s <= to; ++s)
        if (s != degree && InNominalGroup(s) && GroupOf(s).IsSubjectLike()) return;
    if (!InPlainNominalGroup(k) || !IsGroupFirst(k)) return;
    const int head = GroupHeadIndex(k);
    static const std::string levels = ES_LIT(
        "<precio><temperatura><nivel><coste><costo><tasa><paro><desempleo><inflación><fiebre><presión>"
        "<consumo><demanda><impuesto><sueldo><salario><alquiler><gasto><factura><cotización><tarifa>");
    if (!LemmaInList(head, levels)) return;
    const bool plural = GroupOf(k).Number == 2;
    if (g.PersonNumber != (plural ? 6 : 3)) return;
    if (degree >= 0) GroupOf(degree).SetType(0);
    GroupOf(k).SetType(6);
    GroupOf(k).Case = 1;
    GroupOf(v).AddFeature(es::GSubjectAfterVerb);
}

void TWypowiedzenieEs::ApplyPolishLexicalRules() {
    if (TargetLang != LangPolish) return;
    for (int i = 0; i < words_.WordCount(); ++i) MarkLevelAfterVerb(i);
    for (int i = 0; i < words_.WordCount(); ++i) {
        TCustomWypSlowo& w = Word(i);
        const int next = GroupHeadIndex(i + 1);
        const auto restrict = [&](std::string_view text) { w.RestrictTranslations(text, false); };
        if (LemmaMatches(i, ES_LIT("único")) && GroupTypeIs(i, 17)) {
            restrict("unikalny *5");
        } else if (LemmaMatches(i, "servir para") && InVerbalGroup(i) && GroupOf(i).Last == i && PosCodeIs(i + 1, 80) &&
                   IsVerbalGroupFirst(i + 1) && GroupOf(i + 1).Last == i + 1 && Word(i + 1).TargetTense <= 0) {
            // What a thing serves for is named by the verbal noun after
            // "do" ("sirve para recortar imágenes": służy do przycinania
            // obrazów).
            TCustomWypSlowo& doing = Word(i + 1);
            doing.TargetTense = 9;
            doing.TargetCase = 2;
            doing.SetFeature(es::FAspectImperfective);
            doing.PrefixList.push_back("do ");
        } else if (LemmaMatches(i, "quedar") && InVerbalGroup(i) && i == GroupOf(i).Last && !HasFeature(i, es::FReflexive) &&
                   (GroupOf(i).PersonNumber == 1 || GroupOf(i).PersonNumber == 2 || GroupOf(i).PersonNumber == 4 ||
                    GroupOf(i).PersonNumber == 5) &&
                   !WordInList(GroupOf(i).First - 1, "<me><te><se><nos><os>", true) &&
                   (!IsWordIndex(i + 1) ||
                    WordInList(i + 1, ES_LIT("<en><a><a3><al><para><mañana><hoy><esta><este><delante><?><.><!>"), true))) {
            // A person who "queda" at a place or a time, or for tomorrow,
            // arranges to meet there: quedamos en la plaza, umówiliśmy się
            // na placu. Staying is "quedarse", remaining is said of things.
            restrict(PL_LIT("umawiać *8 <umówić *9> się"));
        } else if (LemmaMatches(i, "orden") && w.PosCode == 1 && InNominalGroup(i) && GroupOf(i).First < i &&
                   !WordInList(i + 1, ES_LIT("<público><pública><social><del día><natural><mundial><establecido>"), true)) {
            // The masculine "el orden" is the order things come in, the
            // feminine "la orden" a command: cambiar el orden, zmienić kolejność.
            restrict(PL_LIT("kolejność *2"));
        } else if (LemmaMatches(i, "importar") && WordInList(next, ES_LIT("<imágenes>"))) {
            restrict(PL_LIT("importować *8"));
        } else if (LemmaMatches(i, "importar") && GroupOf(i + 1).Number == 2) {
            restrict(PL_LIT("importować *8 / mieć *8 znaczenie"));
        } else if (WordsMatch(i, {"recursos", "deseados"})) {
            restrict("zasoby *4");
            Word(i + 1).OutputOn = 0;
        } else if (WordIs(i, "en") && IsWordIndex(next) &&
                   (WordInList(next, "<disco duro><caballo><mesa>") ||
                    (LemmaInList(next, OnSurfaceNouns()) &&
                     // A corner named by its side is inside the window or
                     // the screen ("en la esquina superior": w górnym rogu);
                     // a street corner is stood on (na rogu).
                     !(LemmaMatches(next, "esquina") && GroupOf(next).Last > next &&
                       PosCodeIn(next + 1, es::AdjectivalCodes()))) ||
                    // A bar or a list named with its side or kind is one
                    // headword ("barra superior", "lista desplegable").
                    IsWordInList(std::string_view(Word(next).Lemma).substr(0, Word(next).Lemma.find(' ')),
                                 ES_LIT("<barra><lista><pantalla><página><pestaña><escritorio>"), TCase::Ignore,
                                 false))) {
            // Things whose surface holds what is "on" them: na ekranie, na
            // dysku, na liście, na stronie.
            restrict("na *75 $6");
        } else if (WordInList(i, ES_LIT("<fui><fuiste><fue><fuimos><fuisteis><fueron>"), true) && InVerbalGroup(i) &&
                   IsVerbalGroupSingle(i) &&
                   (WordIs(i + 1, "a3") || (WordInList(i + 1, "<a><a5>", true) && PosCodeIs(i + 2, 80)) ||
                    OwnCliticOfGoing(i) >= 0)) {
            // "fuimos a la playa" is where one went, not was: poszliśmy na plażę.
            // So is going to do something ("fui a trabajar": poszedłem
            // pracować) and going away ("me fui a casa": poszedłem do domu),
            // with no "się" in Polish.
            restrict(PL_LIT("iść *8 <pójść *9>"));
            w.SetFeature(es::FAspectPerfective);
            if (const int clitic = OwnCliticOfGoing(i); clitic >= 0) {
                Word(clitic).OutputOn = 0;
                w.RemoveDerivation(32);
                w.ClearFeature(es::FImpersonal);
            }
        } else if (WordIs(i, "a3") && LemmaInList(next, OnPlaceNouns())) {
            // One goes to such a place "na": "Vamos a la playa", idziemy na plażę.
            restrict("na *75 $4");
        } else if (WordIs(i, "a3") && !w.HasFeature(es::FRestricted) &&
                   (LemmaInList(next, OnSurfaceNouns()) || WordInList(next, ES_LIT("<área de trabajo><espacio de trabajo><áreas de trabajo>"), true)) &&
                   MovesOnto(i)) {
            // A thing moved or switched onto a surface goes "na" it: "mover
            // la ventana a la pantalla", przeniesienie okna na ekran.
            restrict("na *75 $4");
        } else if (LemmaMatches(i, "ir") && InVerbalGroup(i) && WordIs(i + 1, "en", true) && InNominalGroup(i + 2) &&
                   LemmaInList(GroupHeadIndex(i + 2), "<celda><casilla><campo><cuadro><cuadrado><fila><columna><caja>"
                                                      "<recuadro><hueco>")) {
            // A value that goes in a cell or a field is found there ("el
            // número que va en la celda": liczba, która znajduje się w
            // komórce); nobody walks into it.
            restrict(PL_LIT("znajdować *8 <znaleźć *9> się"));
        } else if (LemmaMatches(i, "ir") && InVerbalGroup(i) && i == GroupOf(i).Last && w.OutputOn) {
            // "irse" is going away: "Me voy a casa", idę do domu; Polish
            // says no "się" with it.
            const int before = GroupOf(i).First - 1;
            const int after = i + 1;
            static const std::string own = "<me><te><se><nos><os>";
            int clitic = -1;
            if (WordInList(after, own, true) && HasFeature(after, es::FSplitOffWord))
                clitic = after;
            else if (WordInList(before, own, true) && IsGroupSingle(before) && !WordInList(after, "<lo><la><los><las>", true))
                clitic = before;
            const int person = GroupOf(i).PersonNumber;
            const bool ownPerson =
                clitic >= 0 && (WordIs(clitic, "me", true)    ? person == 1
                                : WordIs(clitic, "te", true)  ? person == 2
                                : WordIs(clitic, "nos", true) ? person == 4
                                : WordIs(clitic, "os", true)  ? person == 5
                                                              : person == 3 || person == 6);
            if (ownPerson || (clitic >= 0 && person == 0 && EncliticOfOwnPerson(clitic, i))) {
                Word(clitic).OutputOn = 0;
                // An opening clitic was moved into the verb as its "się".
                w.RemoveDerivation(32);
            }
        } else if (WordIs(i, "por", true) && !w.HasFeature(es::FRestricted) && InNominalGroup(i + 1) &&
                   LemmaInList(SkipAdverbs(i - 1, TSearchDirection::Backward),
                               "<pasear><dar un paseo><caminar><andar><viajar><correr><pasearse>")) {
            // One walks or travels about a place: "pasear por el parque",
            // spacerować po parku.
            restrict("po *75 $6");
        } else if (LemmaMatches(i, "llamar") && InVerbalGroup(i) && w.OutputOn && !HasFeature(i, es::FReflexive) &&
                   i == GroupOf(i).Last &&
                   ((WordInList(CliticBefore(i), "<me><te><lo><la><nos><os><los><las><le><les>", true) &&
                     !WordIs(CliticBefore(i) - 1, "se", true) &&
                     // "lo llaman Pepe" gives a name
                     !InPlainNominalGroup(SkipAdverbs(i + 1, TSearchDirection::Forward))) ||
                    // "Llámame mañana": the clitic split off a command.
                    (WordInList(i + 1, "<me><te><lo><la><nos><os><los><las><le><les>", true) &&
                     HasFeature(i + 1, es::FSplitOffWord)) ||
                    [&] {
                        // "llamar a mi madre": the one called is a person.
                        const int a = SkipAdverbs(i + 1, TSearchDirection::Forward);
                        if (!WordIs(a, "a1") || !InNominalGroup(a)) return false;
                        const int h = GroupHeadIndex(a);
                        const std::string code = Word(h).FirstTargetCode(false, 1u << 14, false);
                        return HasFeature(h, es::FPersonWord) || HasFeature(h, es::FFirstName) ||
                               Word(h).TargetGenderOfSenses() == 0 ||
                               code.find_first_of("io") != std::string::npos ||
                               WordInList(h - 1, "<mi><tu><su><nuestra><vuestra><mis><tus><sus><nuestras><vuestras>",
                                          true);
                    }())) {
            // A person is called on the telephone: "Te llamo mañana",
            // zadzwonię do ciebie; a function is called (wywołać).
            restrict(PL_LIT("dzwonić *8 <zadzwonić *9> $D:do2"));
        } else if (LemmaMatches(i, "hablar") && InVerbalGroup(i) && w.OutputOn && i == GroupOf(i).Last &&
                   !HasFeature(i, es::FReflexive) && !w.HasFeature(es::FRestricted) && [&] {
                       const int k = SkipAdverbs(i + 1, TSearchDirection::Forward);
                       const int h = InPlainNominalGroup(k) && IsGroupFirst(k) ? GroupHeadIndex(k) : -1;
                       return WithoutHomonymDigits(Word(k).Text) == "con" ||
                              WithoutHomonymDigits(Word(k).Text) == "de" ||
                              (h >= 0 && LemmaInList(h, "<idioma><lengua>"));
                   }()) {
            // One talks with someone and about something (Hablé con mi
            // madre: rozmawiałem z moją matką; Hablamos de política:
            // rozmawialiśmy o polityce), and speaks a language in the
            // instrumental (Habla tres idiomas: mówi trzema językami).
            const int k = SkipAdverbs(i + 1, TSearchDirection::Forward);
            if (InPlainNominalGroup(k)) {
                // A language is spoken, it never speaks: the object of the
                // verb that the dictionary calls intransitive.
                restrict(PL_LIT("mówić *8 $D:5"));
                GroupOf(k).SetType(11);
            }
            else
                restrict(PL_LIT("rozmawiać *8 <porozmawiać *9> $de:o6"));
        } else if ((LemmaMatches(i, "casarse") || (LemmaMatches(i, "casar") && HasFeature(i, es::FReflexive))) &&
                   InVerbalGroup(i) && w.OutputOn && i == GroupOf(i).Last &&
                   WithoutHomonymDigits(Word(SkipAdverbs(i + 1, TSearchDirection::Forward)).Text) == "con" && [&] {
                       const int s = SkipListWords(GroupOf(i).First - 1, es::NoAndClitics, TSearchDirection::Backward);
                       return InNominalGroup(s) && GroupOf(s).IsSubjectLike() &&
                              (GroupOf(s).Gender == 2 || HasFeature(GroupHeadIndex(s), es::FFirstNameFeminine) ||
                               Word(GroupHeadIndex(s)).TargetGenderOfSenses() == 3);
                   }()) {
            // A woman marries a man "za" him: "Ella se casó con un médico",
            // wyszła za mąż za lekarza.
            restrict(PL_LIT("wychodzić *8 <wyjść *9> za mąż $con:za4"));
        } else if (LemmaMatches(i, ES_LIT("soñar con")) && InVerbalGroup(i) && w.OutputOn && [&] {
                       for (int k = 0; k < words_.WordCount(); ++k)
                           if (WordInList(k, ES_LIT("<anoche><anteanoche><esta noche><por la noche><de noche>"), true))
                               return true;
                       return false;
                   }()) {
            // What one saw asleep is dreamt, not longed for: "Anoche soñé
            // con mi abuela", śniłem o babci.
            restrict(PL_LIT("śnić *8 $D:o6"));
        } else if (LemmaMatches(i, "pasar") && InVerbalGroup(i) && w.OutputOn && i == GroupOf(i).Last &&
                   PosCodeIn(GroupOf(i).First, es::FiniteVerbCodes()) && !SubjectBefore(i) &&
                   (GroupOf(i).PersonNumber == 3 || GroupOf(i).PersonNumber == 6) &&
                   !WordInList(GroupOf(i).First - 1, "<me><te><le><nos><os><les><se>", true) && [&] {
                       const int k = SkipAdverbs(i + 1, TSearchDirection::Forward);
                       return InPlainNominalGroup(k) && IsGroupFirst(k) && GroupOf(k).Number == 2 &&
                              LemmaInList(GroupHeadIndex(k),
                                          ES_LIT("<segundo><minuto><hora><día><semana><mes><año><siglo>")) &&
                              GroupOf(k).Last == GroupHeadIndex(k);
                   }()) {
            // Time that passes goes by, the span its subject: "Pasaron diez
            // años", minęło dziesięć lat.
            restrict(PL_LIT("mijać *8 <minąć *9>"));
            const int k = SkipAdverbs(i + 1, TSearchDirection::Forward);
            GroupOf(k).SetType(6);
            GroupOf(GroupOf(i).First).AddFeature(es::GSubjectAfterVerb);
        } else if (WordIs(i, "sobre", true) && !w.HasFeature(es::FRestricted) &&
                   (LemmaInList(AboutWhat(i), ES_LIT("<información><informe><noticia><pregunta><duda><ayuda><detalle><opinión>"
                                              "<hablar><preguntar><informar><saber><pensar><avisar><aprender><leer>"
                                              "<escribir><discutir><consultar>")))) {
            // What one knows, asks or reads is "about" a thing: "información
            // sobre los componentes", informacje o składnikach.
            restrict("o *75 $6");
        } else if (LemmaMatches(i, "fallar") && w.OutputOn && InVerbalGroup(i) && i == GroupOf(i).Last &&
                   PosCodeIn(GroupOf(i).First, es::FiniteVerbCodes()) && GroupOf(i).Negation <= 0 &&
                   !WordIs(GroupOf(i).First - 1, "no", true)) {
            // What failed in a message is an operation: "Falló la conexión",
            // nie powiodło się połączenie; the group after the verb is its
            // subject.
            restrict(PL_LIT("nie powodzić *8 <powieść *9> się"));
            w.SetFeature(es::FAspectPerfective);
            const int k = SkipAdverbs(i + 1, TSearchDirection::Forward);
            if (InPlainNominalGroup(k) && !SubjectBefore(i)) {
                GroupOf(k).SetType(6);
                GroupOf(i).AddFeature(es::GSubjectAfterVerb);
            }
        } else if (LemmaInList(i, "<pulsar>") && PressesKey(next)) {
            // A key is pressed, what the screen shows is clicked ("Pulse
            // Esc": naciśnij Esc; "Pulse el botón": kliknij przycisk).
            // A key named right after the verb is called one in Polish:
            // naciśnij klawisz Esc, naciśnij klawisze Ctrl+O.
            const std::string& key = Word(i + 1).Text;
            const bool named = i + 1 == next && !WordInList(i + 1, "<tecla><teclas><combinación>", true) &&
                               key.find(' ') == std::string::npos;
            // A modifier with a key after it ("Ctrl+P" comes as "Ctrl", "P")
            // or joined to it ("CtrlO") makes a combination.
            const bool modifier = WordInList(i + 1, "<ctrl><alt><control><shift><super><altgr>", true) ||
                                  WordIs(i + 1, ES_LIT("mayús"), true);
            const bool combination =
                (modifier && IsWordIndex(i + 2) && (Word(i + 2).PosCode == -1 || PressesKey(i + 2)) &&
                 !WordInList(i + 2, "<.><,><;><:>")) ||
                ((key.rfind("Ctrl", 0) == 0 || key.rfind("Alt", 0) == 0) && !modifier);
            if (!named)
                restrict(PL_LIT("naciskać *8 <nacisnąć *9>"));
            else if (combination)
                restrict(PL_LIT("naciskać *8 <nacisnąć *9> klawisze"));
            else
                restrict(PL_LIT("naciskać *8 <nacisnąć *9> klawisz"));
        } else if (LemmaMatches(i, "seguro") && InVerbalGroup(i - 1) && LemmaMatches(i - 1, "estar") &&
                   (WordInList(i + 1, "<de><de1><que><que1><si><si2><si quiere><si desea>", true) ||
                    (!SubjectBefore(i - 1) && (!IsWordIndex(i + 1) || WordInList(i + 1, "<,><;><:>", true))))) {
            // One is sure of a thing or whether it holds: "pewny" ("No
            // estoy seguro de que funcione": nie jestem pewny, że działa).
            restrict(PL_LIT("pewny *5"));
        } else if (WordIs(i, "hasta que", true) && w.FixedText.empty() && TargetLang == LangPolish) {
            // What goes on until something happens: "aż" ("Espere hasta que
            // termine": Zaczekaj, aż się zakończy); "dopóki nie" would stand
            // before the subject and turn the object to the genitive.
            restrict(PL_LIT("aż *76"));
        } else if (WordInList(i, "<a><a1><a3>", true) && WordInList(i + 1, "<que><que1><que2><que3><que4>", true) &&
                   LemmaMatches(SkipListWords(i - 1, es::CliticList, TSearchDirection::Backward), "esperar") &&
                   VerbAfterSubject(i + 2) >= 0) {
            // One waits for something to happen as "until": "Espere a que
            // termine", zaczekaj, aż się skończy; the event is one to come.
            w.OutputOn = 0;
            Word(i + 1).FixedText = PL_LIT("aż");
            Word(i + 1).SetFeature(es::FCommaBefore);
            // A conjunction now, no object for the verb's preposition.
            if (InGroup(i + 1)) {
                GroupOf(i + 1).SetType(12);
                GroupOf(i + 1).Case = 0;
            }
            const int v = VerbAfterSubject(i + 2);
            for (int k = GroupOf(v).First; k <= GroupOf(v).Last; ++k) {
                Word(k).TargetTense = 3;
                if (!Word(k).HasFeature(es::FAspectImperfective)) Word(k).SetFeature(es::FAspectPerfective);
            }
        } else if (WordIs(i, "cada", true) && w.FixedText.empty() && IsWordIndex(i + 1) &&
                   (PosCodeIs(i + 1, 215) || IsNumberText(Word(i + 1).Text, true))) {
            // A number after "cada" counts an interval: "cada cinco
            // minutos", co pięć minut.
            w.FixedText = "co";
        } else if (WordInList(i, ES_LIT("<solo><sólo>"), true) && w.FixedText.empty() && IsWordIndex(i + 1) &&
                   // A number after it is limited, whatever the verb: "Nos
                   // quedan solo dos días", zostały nam tylko dwa dni.
                   (!LemmaInList(i - 1, "<estar><quedar><sentir><vivir><ir><andar><viajar><dejar><encontrar>") ||
                    PosCodeIs(i + 1, 215) || IsNumberText(Word(i + 1).Text, true)) &&
                   !(InNominalGroup(i) && SameGroup(i, i - 1)) &&
                   (ClassIs(i + 1, PosPreposition) || InVerbalGroup(i + 1) || PosCodeIn(i + 1, TCodeSet{210, 215, 216}) ||
                    WordInList(i + 1, ES_LIT("<se><no><un><una><unos><unas><cuando><si><que><para><usted><le><les>"
                                             "<lo><la><los><las><hay><algunos><algunas>"),
                               true))) {
            // Before what it limits, "solo" means only ("Solo puede usar
            // una cuenta": tylko można; "solo en inglés": tylko po
            // angielsku); after being or staying it is alone ("Estoy solo").
            w.FixedText = i == 0 || w.CapitalInitial ? "Tylko" : "tylko";
        } else if (WordIs(i, "durante") &&
                   LemmaInList(next, ES_LIT("<segundo><minuto><hora><día><semana><mes><año><rato><momento><siglo>"))) {
            // A length of time: "durante veinte minutos", przez dwadzieścia minut.
            restrict("przez *75 $4");
        } else if (WordInList(i, ES_LIT("<puede><podrá><podría>"), true) && w.SuffixList.empty() &&
                   LemmaMatches(i + 1, "necesitar") && PosCodeIs(i + 1, 80) &&
                   (PosCodeIs(SkipClitics(i + 2, TSearchDirection::Forward), 80) || InPlainNominalGroup(i + 2)) &&
                   words_.TrailingText.find('?') == std::string::npos && !SubjectBefore(i) &&
                   !WordInList(i - 1, "<que><que1><que2><que3><que4><se><le><les><me><te><nos><os>", true)) {
            // What the reader "may need" to do is what may be needed: "puede
            // necesitar convertirlo", być może trzeba go przekonwertować;
            // "puede necesitar una cuenta", być może trzeba konta.
            w.FixedText = WordIs(i, ES_LIT("podrá"), true) ? PL_LIT("być może trzeba będzie") : PL_LIT("być może trzeba");
            Word(i + 1).OutputOn = 0;
        } else if (WordInList(i, ES_LIT("<puede><pueda><podrá>"), true) &&
                   // "¿Puede decirme…?" asks the one spoken to, and so
                   // does a question already addressed to "pan".
                   !(words_.TrailingText.find('?') != std::string::npos && WordInList(i + 2, "<me><nos>", true) &&
                     HasFeature(i + 2, es::FSplitOffWord)) &&
                   w.SuffixList.empty() &&
                   ((PosCodeIs(i + 1, 80) && !LemmaInList(i + 1, "<ser><estar>")) ||
                    ((WordIs(i + 1, ":") ||
                      (!IsWordIndex(i + 1) && TrimBlanks(words_.TrailingText).starts_with(":"))) &&
                     !WordIs(i, "pueda", true))) &&
                   (i == 0 || WordInList(i - 1, ES_LIT("<,><también><además><ahora><entonces><normalmente><así><cómo>"), true) ||
                    // "No puede deshacer…", ", no podrá recuperar…": what
                    // may not be done, "nie można".
                    (WordIs(i - 1, "no", true) &&
                     (i == 1 || WordInList(i - 2, ES_LIT("<,><;><:><ya><todavía><aún><entonces><después><luego>"
                                                         "<por lo que><así que><de modo que><de manera que>"),
                                           true))) ||
                    AfterOpeningPurpose(i) || AfterOpeningGerund(i) ||
                    (WordInList(i - 1, "<que><que2><que3>", true) && InGroup(i - 1) && GroupOf(i - 1).Type == 11) ||
                    (WordIs(i - 1, "donde", true) && !WordIs(i - 2, "no", true)) ||
                    OpensWithCircumstance(i) || RelativeIsObjectOf(i + 1)) &&
                   (!SubjectBefore(i) || WordIs(i - 1, "donde", true) || RelativeIsObjectOf(i + 1) ||
                    AfterOpeningPurpose(i))) {
            // "Puede usar la lista" tells the reader what may be done:
            // "Można użyć listy"; so does a relative it acts on ("pistas
            // que puede añadir": ścieżki, które można dodać). What follows
            // the infinitive is its object, no subject.
            if (RelativeIsObjectOf(i + 1)) GroupOf(i - 1).SetType(11);
            w.FixedText = WordIs(i, ES_LIT("podrá"), true) ? PL_LIT("będzie można") : PL_LIT("można");
        } else if (LemmaMatches(i, "necesitar") && InVerbalGroup(i) && Word(i).OutputOn && w.FixedText.empty() &&
                   !WordInList(i - 1, ES_LIT("<puede><pueden><podría><podrían><podrá><podrán>"), true) &&
                   PosCodeIs(SkipClitics(i + 1, TSearchDirection::Forward), 80) &&
                   !LemmaMatches(SkipClitics(i + 1, TSearchDirection::Forward), "necesitar")) {
            // What one needs to do one must do: "Necesita reiniciar el
            // equipo", musisz ponownie uruchomić komputer.
            restrict(PL_LIT("musieć *8"));
        } else if (LemmaMatches(i, "esperar") && InVerbalGroup(i) && InPlainNominalGroup(i + 1) &&
                   IsGroupFirst(i + 1) && GroupHeadIndex(i + 1) >= 0 &&
                   LemmaInList(GroupHeadIndex(i + 1), ES_LIT("<segundo><minuto><hora><día><semana><mes><año><momento><rato>"))) {
            // How long one waits takes no preposition: "Espere unos
            // segundos", zaczekaj kilka sekund.
            restrict(PL_LIT("czekać *8 <zaczekać *9>"));
        } else if (LemmaMatches(i, "esperar") && InVerbalGroup(i) && WordIs(i + 1, "que1")) {
            // One hopes that something happens ("Espero que te guste":
            // mam nadzieję, że ci się spodoba); one waits for a thing.
            restrict(PL_LIT("mieć *8 nadzieję"));
        } else if (LemmaMatches(i, "creer") && InVerbalGroup(i) && WordIs(i + 1, "que1")) {
            // What one believes holds is what one thinks ("Creo que tienes
            // razón": myślę, że masz rację; "No creo que…": nie sądzę, że…).
            restrict(WordIs(i - 1, "no", true) ? PL_LIT("sądzić *8") : PL_LIT("myśleć *8"));
        } else if (LemmaMatches(i, "mostrar") && InVerbalGroup(i) && WordIs(i + 1, "que1")) {
            // What shows that something holds points it out ("Esto muestra
            // que funciona": to pokazuje, że działa); a screen displays things.
            restrict(PL_LIT("pokazywać *8 <pokazać *9>"));
        } else if (LemmaMatches(i, "querer") && IsVerbalGroupSingle(i) && IsGroupSingle(i - 1) &&
                   WordInList(i - 1, "<me><te><nos><os>", true) && Word(i - 1).OutputOn &&
                   !PersonsMatch(i - 1, i, true, true, false) && !PosCodeIs(i + 1, 80) &&
                   !WordInList(i + 1, "<que><que1>", true) && (!InPlainNominalGroup(SkipAdverbs(i + 1, TSearchDirection::Forward)) ||
                    WordInList(i + 1, ES_LIT("<mucho><muchísimo><tanto><bastante><más><demasiado>"), true))) {
            // A person one wants is a person one loves: "Te quiero", kocham cię.
            restrict(PL_LIT("kochać *8"));
            GroupOf(i - 1).SetType(11);
            if (WordIs(i - 1, "te", true)) Word(i - 1).FixedText = PL_LIT("cię");
        } else if (WordIs(i, "mucho", true) && InVerbalGroup(i - 1) &&
                   LemmaInList(i - 1, "<gustar><encantar><interesar><doler><importar><agradecer><querer><sentir>"
                                      "<preocupar><molestar><disfrutar><echar de menos><extrañar><enfadar><enfadarse>"
                                      "<enojar><enojarse><alegrar><alegrarse><preocuparse><asustar><asustarse>"
                                      "<sufrir><querer><amar><odiar>")) {
            // How much one likes, misses or minds something: "Me gusta
            // mucho", bardzo mi się podoba.
            restrict("bardzo");
        } else if (WordIs(i, "gustos") && WordIs(GroupOf(i).First - 1, "para")) {
            restrict("gust *11");
        } else if (WordInList(i, "<todo><toda>") &&
                   ((IsFirstUpper(Word(GroupHeadIndex(i)).Text) && GroupOf(i).Number != 2) ||
                    (PhraseInList(i, 2, "<todo el><toda la>") && ClassIs(i + 2, PosNoun)))) {
            restrict(PL_LIT("cały *5"));
        } else if ((i == 0 ||
                    ((WordIs(i - 1, ",") || w.BeforeText.starts_with(",")) &&
                     WordInList(i, ES_LIT("<debe><deberá>"), true)) ||
                    (WordInList(i, ES_LIT("<debe><deberá>"), true) &&
                     WordInList(i - 1, ES_LIT("<también><además><ahora><entonces><primero><luego><después><antes>"
                                              "<finalmente><normalmente><siempre>"),
                                true) &&
                     (i == 1 || WordInList(i - 2, "<,><;><:>", true)))) &&
                   LemmaMatches(i, "deber") && PosCodeIs(i + 1, 80) && !HasSubjectAround(i)) {
            // "Debe especificar un archivo" tells the reader what to do:
            // "Należy podać plik"; so does one after a condition or a
            // purpose ("Si no funciona, debe reiniciar": należy).
            w.FixedText = PL_LIT("należy");
        } else if (LemmaMatches(i, "tener") && WordIs(i + 1, "que") && PosCodeIs(i + 2, 80) &&
                   (((i == 0 || WordInList(i - 1, "<,>")) && (w.SourceTense == 1 || w.SourceTense == 4)) ||
                    // "Puede que tenga que reiniciar": być może trzeba.
                    (WordInList(i - 1, ES_LIT("<puede que><es posible que><quizá><quizás><tal vez>"), true) && !namesPerson_ &&
                     (w.SourceTense == 1 || w.SourceTense == 4 || w.SourceTense == 6))) &&
                   GroupOf(i).PersonNumber == 3 && !HasSubjectAround(i)) {
            // "Tendrá que reiniciar" with no subject tells the reader what
            // is needed: "Trzeba będzie uruchomić ponownie".
            w.FixedText = w.SourceTense == 4 ? PL_LIT("trzeba będzie") : PL_LIT("trzeba");
            Word(i + 1).OutputOn = 0;
        } else if (LemmaMatches(i, "deber") && InVerbalGroup(i) &&
                   (GroupOf(i).Negation > 0 || WordIs(i - 1, "no", true) || w.SourceTense == 5)) {
            // "no debe", "debería": what is advised against or advised,
            // "nie powinien", "powinien"; "nie musi" would say it is not
            // needed.
            restrict(PL_LIT("powinien *8"));
            // "powinien" has no conditional: its present says what should
            // be ("Las imágenes deberían abrirse": obrazy powinny się
            // otworzyć), agreeing with the subject.
            if (w.SourceTense == 5) w.TargetTense = 1;
        } else if (LemmaMatches(i, "importar") && InVerbalGroup(i) && IsGroupFirst(i) &&
                   WordInList(i - 1, "<me><te><le><nos><os><les>", true)) {
            // What matters to someone concerns them: "Me importa tu
            // opinión", obchodzi mnie twoja opinia.
            restrict(PL_LIT("obchodzić *8"));
        } else if (PosCodeIn(i, es::FiniteVerbCodes()) && IsGroupFirst(i) && InVerbalGroup(i) &&
                   OpensQuestion(SkipListWords(i - 1, "<no><se>", TSearchDirection::Backward) + 1)) {
            // A question that opens with its verb asks yes or no: Polish
            // opens it with "czy" ("¿Existe el archivo?": Czy istnieje plik?;
            // "¿Se incrementan…?": Czy są zwiększane…?). One about the
            // listener's likes is asked by its tone ("¿Te gusta cantar?":
            // Lubisz śpiewać?).
            GroupOf(i).BeforeTexts.insert(GroupOf(i).BeforeTexts.begin(), "czy");
            GroupOf(i).AddFeature(es::GHasBeforeText);
        } else if (WordIs(i, ES_LIT("más"), true) && ClassIs(i + 1, PosAdjective) && !InVerbalGroup(i + 1) &&
                   w.OutputOn) {
            // "más largo (que)": the Polish comparative ("dłuższy"); in a
            // group of the definite article the superlative ("el fichero
            // más antiguo": najstarszy plik). The morphology writes
            // "bardziej" where Polish has no such form.
            const bool definite = WordInList(i - 1, "<el><la><los><las>", true) ||
                                  (InNominalGroup(i + 1) && WordInList(GroupOf(i + 1).First, "<el><la><los><las>", true));
            w.OutputOn = 0;
            Word(i + 1).Degree = definite && !WordIs(i + 2, "que", true) ? 2 : 1;
        } else if (WordInList(i, "<mayor><menor><mejor><peor><mayores><menores><mejores><peores>", true) &&
                   WordInList(i - 1, "<el><la><los><las>", true) &&
                   !WordInList(i + 1, "<que><que1><que5><parte><partes>", true)) {
            // After the definite article the comparative picks one out: "el
            // mejor de todos", najlepszy; "el mayor problema", największy;
            // "la mayor de mis hermanas", najstarsza (of people, the eldest).
            const bool ofPeople = WordInList(i + 1, "<de><de1><del>", true) &&
                                  LemmaInList(SkipListWords(i + 2, "<mis><tus><sus><los><las><nuestros><nuestras>",
                                                            TSearchDirection::Forward),
                                              "<hermano><hermana><hijo><hija><nieto><nieta><primo><prima><hermanos>"
                                              "<hijos><nietos><primos><hermanas><hijas>");
            const std::string lemma = PlLowerCase(w.Text);
            if (lemma.starts_with("mayor"))
                restrict(ofPeople ? PL_LIT("najstarszy *5") : PL_LIT("największy *5"));
            else if (lemma.starts_with("menor"))
                restrict(ofPeople ? PL_LIT("najmłodszy *5") : PL_LIT("najmniejszy *5"));
            else if (lemma.starts_with("mejor"))
                restrict(PL_LIT("najlepszy *5"));
            else
                restrict(PL_LIT("najgorszy *5"));
        } else if (WordInList(i, ES_LIT("<más><menos>"), true) && w.OutputOn && w.FixedText.empty() && !InGroup(i) &&
                   InVerbalGroup(i - 1) && GroupOf(i - 1).Last == i - 1 &&
                   LemmaInList(i - 1, "<gustar><encantar><interesar><preocupar><molestar><importar><doler>"
                                      "<querer><preferir><odiar><amar><apreciar><valorar>") &&
                   (!IsWordIndex(i + 1) || WordInList(i + 1, "<que><que5><.><,><;><!><?>", true))) {
            // How much one likes or minds something is a degree of the
            // feeling: "Me gusta más que antes", podoba mi się bardziej niż
            // wcześniej.
            w.FixedText = WordIs(i, ES_LIT("más"), true) ? "bardziej" : "mniej";
        } else if (WordIs(i, ES_LIT("más"), true) && w.OutputOn && ClassIs(i + 1, PosAdverb) && !InGroup(i + 1) &&
                   PolishAdverbWithDegree(Word(i + 1))) {
            // "corre más rápido": the adverb's own comparative, szybciej.
            TPolishForm comparative;
            comparative.Degree = 1;
            comparative.AsAdverb = true;
            const std::string base = Word(i + 1).BaseTranslation(false);
            const std::string form = GeneratePolishForm(base + " *6", comparative);
            if (!form.empty() && form != base) {
                w.OutputOn = 0;
                Word(i + 1).FixedText = form;
            }
        } else if (WordInList(i, "<todos><todas>", true) &&
                   ((InNominalGroup(i) && GroupHeadIndex(i) != i) ||
                    WordInList(i + 1, "<mis><tus><sus><nuestros><nuestras><vuestros><vuestras><estos><estas><esos>"
                                      "<esas><aquellos><aquellas>", true))) {
            // "todas las páginas", "todas sus fotos": wszystkie strony,
            // wszystkie zdjęcia; "całe" is for one whole thing.
            restrict(PL_LIT("wszystek *52"));
        } else if (WordInList(i, "<todos><todas>", true) && IsNominalGroupSingle(i) &&
                   !InNominalGroup(SkipAdverbs(i + 1, TSearchDirection::Forward))) {
            // "todos" alone stands for everyone, "todas" for all the women
            // or things named: "para todos", dla wszystkich; "Todos
            // vinieron", wszyscy przyszli.
            restrict(PL_LIT("wszystek *52"));
            if (WordIs(i, "todos", true)) {
                w.TargetGender = 0;
                GroupOf(i).TargetGender = 0;
            }
        } else if (WordIs(i, "como") && IsWordIndex(i - 1) && !LemmaMatches(i, "comer") &&
                   !LemmaMatches(i - 1, "ser") && !WordInList(i - 1, ES_LIT("<tal><así><tan>"), true) &&
                   // "tan alto como", "tanto dinero como": a comparison (jak).
                   !WordInList(i - 2, ES_LIT("<tan><tanto><tanta><tantos><tantas>"), true) &&
                   !WordInList(i - 3, ES_LIT("<tan><tanto><tanta><tantos><tantas>"), true) &&
                   ((InNominalGroup(i + 1) &&
                     (InVerbalGroup(i - 1) || InNominalGroup(i - 1) || PosCodeIn(i - 1, es::ParticipleCodes()))) ||
                    (!IsWordIndex(i + 1) && (InVerbalGroup(i - 1) || PosCodeIs(i - 1, 80))))) {
            // "como" before a noun says in what role: "jako" ("marcado como
            // CA": oznaczony jako CA), and so does a label that ends with it
            // ("Guardar como": Zapisanie jako); after "ser" it compares ("jak").
            restrict("jako $1");
        } else if (WordIs(i, "como") &&
                   (LemmaInList(i - 1, "<consolidar><consolidarse>") || LemmaInList(next, "<objetivo>"))) {
            restrict("jako $1");
        } else if (WordInList(i, "<a la izquierda><a la derecha>", true) &&
                   ((PosCodeIn(i - 1, es::NounCodes()) && InNominalGroup(i - 1) &&
                     (GroupOf(i - 1).IsSubjectLike() || InPrepositionalGroup(i - 1))) ||
                    (InVerbalGroup(i - 1) && LemmaInList(GroupOf(i - 1).Last, "<estar><aparecer><encontrarse><situarse>"
                                                                            "<ubicarse><quedar><verse>")) ||
                    // Opening its clause before such a verb it is where the
                    // thing shows ("y a la derecha está el reloj": po
                    // prawej jest zegar).
                    ((i == 0 || WordInList(i - 1, "<y><e><,><;><:>", true)) && [&] {
                        const int verb = SkipListWords(i + 1, "<se><no>", TSearchDirection::Forward);
                        return InVerbalGroup(verb) &&
                               LemmaInList(GroupOf(verb).Last, "<estar><aparecer><encontrarse><situarse><ubicarse>"
                                                               "<verse><mostrar><mostrarse><haber><hay><figurar>");
                    }()))) {
            // Where a thing named or shown is, is a place, not a way to move:
            // "la foto a la izquierda es mía…", zdjęcie po lewej; "está a la
            // derecha", jest po prawej. A thing moved there goes "w lewo".
            restrict(WordIs(i, "a la izquierda", true) ? "po lewej" : "po prawej");
        } else if (InVerbalGroup(i) && i == GroupOf(i).Last &&
                   (LemmaMatches(i, "moverse") || (LemmaMatches(i, "mover") && HasFeature(i, es::FReflexive))) &&
                   WordInList(i + 1, "<entre><a><al><hasta><a3>", true) && InNominalGroup(i + 2) &&
                   LemmaInList(GroupHeadIndex(i + 2), ES_LIT("<página><diapositiva><resultado><imagen><foto><elemento>"
                                                             "<mensaje><sección><capítulo><marcador><línea><celda>"
                                                             "<pestaña><campo><anotación><documento><archivo><carpeta>"
                                                             "<entrada><fila><columna><párrafo><pista><canción>"))) {
            // Moving between pages or to a result of a document is going
            // there ("moverse entre las páginas": przechodzić między
            // stronami); a thing in a room moves (poruszać się).
            w.RestrictTranslations(PL_LIT("przechodzić *8 <przejść *9>"), false);
            if (WordIs(i - 1, "se", true)) Word(i - 1).OutputOn = 0;
        } else if (LemmaMatches(i, "participar") && InVerbalGroup(i) && i == GroupOf(i).Last &&
                   !WordInList(i + 1, "<en><de><de1><de6><con>", true) && !NegatedVerb(i)) {
            // Taking part with nothing named is "wziąć udział" ("Si quiere
            // participar, …": jeśli chcesz wziąć udział); "uczestniczyć"
            // needs the thing one takes part in. Negated, "udział" would
            // need the genitive, which a word of the phrase does not get.
            restrict(PL_LIT("brać *8 <wziąć *9> udział *11"));
        } else if (LemmaInList(i, "<lograr><conseguir>") && InVerbalGroup(i) && IsWordIndex(i + 1) &&
                   Word(i + 1).PosCode == 80) {
            // Managing to do something is "zdołać" and the infinitive ("si
            // alguien logra abrir el archivo": jeśli ktoś zdoła otworzyć
            // plik); one achieves or gets a thing.
            restrict(PL_LIT("zdołać *9"));
        } else if (WordIs(i, "mal", true) && w.OutputOn && PosCodeIn(i + 1, es::ParticipleCodes())) {
            // Before a participle it says how badly a thing was done
            // ("palabras mal escritas": źle napisane słowa).
            restrict(PL_LIT("źle"));
        } else if (LemmaMatches(i, "navegar") && InVerbalGroup(i) && WordIs(i + 1, "hasta", true)) {
            // Going as far as a place of a document or a folder is moving
            // there ("navegue hasta la carpeta": przejdź do katalogu); one
            // browses the web.
            restrict(PL_LIT("przechodzić *8 <przejść *9>"));
        } else if (WordIs(i, "desde") && [&] {
                       // Things are opened, run or fetched out of a place: "desde
                       // el menú", "desde una carpeta compartida" (z menu, z
                       // udostępnionego katalogu); "od" is for a time or a start.
                       if (!IsWordIndex(next)) return false;
                       const std::string& lemma = Word(next).Lemma;
                       const std::string head = lemma.substr(0, lemma.find(' '));
                       return IsWordInList(head, ES_LIT("<aparato><carpeta><directorio><servidor><archivo><fichero>"
                                                      "<archivador><menú><lista><ventana><panel><pantalla><disco>"
                                                      "<unidad><dispositivo><teléfono><móvil><ordenador><equipo>"
                                                      "<cámara><internet><red><sitio><web><tienda><repositorio>"
                                                      "<escritorio><navegador><aplicación><programa><terminal>"
                                                      "<consola><cuenta><nube><memoria><tarjeta><cuadro><diálogo>"
                                                      "<barra><sección><pestaña><correo><origen><ubicación>"
                                                      "<gestor><visor><editor><explorador>"),
                                           TCase::Ignore, false);
                   }()) {
            restrict("z $2");
        } else if (WordInList(i, "<desde><para>") && IsWordIndex(i + 1) && IsFirstUpper(Word(i + 1).Text) &&
                   PlLowerCase(Word(i + 1).Text) != Word(i + 1).Text && !HasFeature(i + 1, es::FNumberWord) &&
                   !Word(i + 1).SentenceStart && !HasFeature(i + 1, es::FFirstName) && !Word(i + 1).Unknown &&
                   (WordIs(i, "desde") ||
                    LemmaInList(SkipListWords(i - 1, ES_LIT("<mañana><hoy><ahora><pronto><ya>"), TSearchDirection::Backward),
                                ES_LIT("<tren><autobús><avión><vuelo><billete><barco><pasaje><salir><partir><viajar>"
                                       "<irse><marcharse>")))) {
            // A place named after "desde" is where one comes or speaks
            // from ("Te escribo desde Sevilla": z Sewilli), one after a
            // journey with "para" is where it goes ("el tren para Valencia":
            // pociąg do Walencji).
            restrict(WordIs(i, "desde") ? "z $2" : "do $2");
        } else if (LemmaMatches(i, "producto") && LemmaInList(i - 1, "<fabricar><producir>")) {
            restrict(PL_LIT("wyrób *11"));
        } else if (LemmaMatches(i, ES_LIT("número")) && [&] {
                       // Adjectives of the count may stand between ("un
                       // número fijo de partes", "un número
                       // exacto de piezas").
                       int d = i + 1;
                       while (d < i + 4 && PosCodeIn(d, es::AdjectivalCodes()) && !WordIs(d, "de1")) ++d;
                       if (!WordIs(d, "de1") || !InNominalGroup(d + 1) || GroupOf(d + 1).Number != 2) return false;
                       // Numbers taken from among others are values ("qué
                       // números de los que quedan"); the numbers of things
                       // name them.
                       return w.SourceNumber != 2 ||
                              (WordInList(d + 1, "<los><las>", true) && WordInList(d + 2, "<que><que1><que2><que3><que4>", true));
                   }()) {
            // A number of things counts them ("el número de filas": liczba
            // wierszy); a number of one thing names it ("número de serie"),
            // and so do the numbers of things ("los números de las filas":
            // numery wierszy).
            restrict(PL_LIT("liczba *2"));
        } else if (LemmaMatches(i, "especificar") && PosCodeIn(i, es::FiniteVerbCodes()) && w.SourceTense != 10 &&
                   InVerbalGroup(i) && (GroupOf(i).PersonNumber == 3 || GroupOf(i).PersonNumber == 6) &&
                   !HasFeature(i, es::FReflexive) && !WordIs(i - 1, "se", true)) {
            // What an option or a setting specifies it determines ("Especifica
            // el ancho de la ventana": Określa szerokość okna); the reader
            // told to specify a value gives it (podaj).
            restrict(PL_LIT("określać *8 <określić *9>"));
        } else if (LemmaMatches(i, "apuntar") && PosCodeIn(i, es::VerbFormCodes()) &&
                   // One who signs oneself up ("me apunté a un curso") points at nothing.
                   !HasFeature(i, es::FReflexive) && !WordInList(GroupOf(i).First - 1, "<me><te><se><nos><os>", true) &&
                   (WordInList(SkipAdverbsAndNegation(i + 1, TSearchDirection::Forward), "<a><a3><al><hacia><en>",
                               true) ||
                    (WordInList(i - 1, "<que><que1><que2><que3><que4><cual><cuales>", true) &&
                     (WordInList(i - 2, "<a><a3><al>", true) || WordInList(i - 3, "<a><a3>", true))))) {
            // What points at or towards a place shows it: "la flecha apunta
            // hacia arriba", wskazuje w górę; so do links ("los ficheros a
            // los que apuntan": pliki, na które wskazują).
            restrict(PL_LIT("wskazywać *8 <wskazać *9>"));
            // One points at a thing: "na" with the accusative.
            const int a = SkipAdverbsAndNegation(i + 1, TSearchDirection::Forward);
            const int to = WordInList(a, "<a><a3><al>", true)       ? a
                           : WordInList(i - 2, "<a><a3><al>", true) ? i - 2
                           : WordInList(i - 3, "<a><a3>", true)     ? i - 3
                                                                    : -1;
            if (to >= 0) Word(to).RestrictTranslations("na *75 $4", false);
        } else if (LemmaMatches(i, "mentir") && PosCodeIn(i, es::VerbFormCodes()) &&
                   ((WordInList(i + 1, "<a><a1><a2><a3>", true) && InNominalGroup(i + 2) &&
                     !InPrepositionalGroup(i + 2)) ||
                    WordInList(i - 1, "<me><te><le><nos><os><les>", true))) {
            // Whom one lies to is lied to: "mentir a sus amigos", okłamywać
            // przyjaciół; "me mintió", okłamał mnie; lying with no one named
            // stays kłamać.
            restrict(PL_LIT("okłamywać *8 <okłamać *9>"));
            if (WordInList(i + 1, "<a><a1><a2><a3>", true)) Word(i + 1).RestrictTranslations("$4", false);
        } else if (LemmaMatches(i, ES_LIT("dirección")) && !WordInList(i + 1, "<que><que1><que2><que3><que4>", true) &&
                   [&] {
                       // "en la dirección «X»", "hacia esa dirección",
                       // "apuntando en la dirección norte", "en 8 direcciones":
                       // which way, kierunek; where one writes to stays an
                       // address, and so do addresses with no count.
                       int p = i - 1;
                       if (w.SourceNumber == 2) {
                           if (WordInList(p, "<las>", true)) --p;
                           if (!HasFeature(p, es::FNumberWord) && !PosCodeIs(p, 215) &&
                               !WordInList(p, ES_LIT("<todas><ambas><varias><distintas><diferentes>"), true))
                               return false;
                           return WordInList(p - 1, "<en><hacia>", true);
                       }
                       if (WordInList(p, ES_LIT("<la><esa><esta><aquella><misma><otra><cualquier><una><su>"), true))
                           --p;
                       if (WordInList(p, ES_LIT("<misma><otra>"), true)) --p;
                       if (WordInList(p, "<en><hacia>", true)) return true;
                       return WordInList(p, "<a><a3>", true) && LemmaMatches(p - 1, "apuntar");
                   }()) {
            restrict(PL_LIT("kierunek *11"));
        } else if (WordInList(i, "<varios><varias>", true) && PosCodeIn(i - 1, es::NounCodes())) {
            restrict(PL_LIT("różny *5"));
        } else if (WordIs(i, ES_LIT("a continuación"), true) &&
                   (PosCodeIn(i - 1, es::NounCodes() | es::AdjectivalCodes()) ||
                    LemmaInList(i - 1, ES_LIT("<mostrar><describir><indicar><explicar><listar><detallar><enumerar>"
                                              "<aparecer><presentar><resumir>")))) {
            // After what it describes it points down the page ("el formato
            // dado a continuación": podany poniżej; "se muestra a
            // continuación": pokazano poniżej); opening a step it is
            // "następnie".
            restrict(PL_LIT("poniżej"));
        } else if (LemmaMatches(i, "escribir") && w.SourceTense == 10 &&
                   (!IsWordIndex(i + 1) || PosCodeIs(i + 1, 215) || Word(i + 1).Unknown ||
                    (Word(i + 1).CapitalInitial && !Word(i + 1).SentenceStart))) {
            // Told to write a number, a command or a label of the screen, the
            // reader types it in: "Escriba: 1", "escriba evince": wpisz.
            restrict(PL_LIT("wpisywać *8 <wpisać *9>"));
        } else if (LemmaMatches(i, "seguir") && InVerbalGroup(i) && !HasFeature(i, es::FReflexive) &&
                   WordInList(i + 1, ES_LIT("<donde><aquí><allí><ahí><allá>"), true)) {
            // What goes on being where it was stays there: "El archivo
            // seguirá donde estaba", plik pozostanie tam, gdzie był.
            restrict(PL_LIT("pozostawać *8 <pozostać *9>"));
        } else if (WordInList(i, "<siguiente><anterior>", true) && Word(i).CapitalInitial && !Word(i).SentenceStart &&
                   (LemmaMatches(i - 1, ES_LIT("botón")) || (InVerbalGroup(i - 1) && Word(i - 1).SourceTense == 10) ||
                    (WordInList(i - 1, "<y><o>", true) && IsWordIndex(i - 2) &&
                     (Word(i - 2).FixedText == "Dalej" || Word(i - 2).FixedText == "Wstecz"))) &&
                   !(IsWordIndex(i + 1) && PosCodeIn(i + 1, es::NounCodes()))) {
            // The buttons that page a wizard or a viewer: "Pulse Siguiente",
            // kliknij Dalej; "el botón Anterior", przycisk Wstecz.
            w.FixedText = WordIs(i, "siguiente", true) ? "Dalej" : "Wstecz";
        } else if (LemmaMatches(i, "caja") && IsWordIndex(i + 1) && Word(i + 1).CapitalInitial &&
                   !Word(i + 1).SentenceStart && !HasFeature(i + 1, es::FNumberWord)) {
            // A box followed by its label is a field of a window ("la caja
            // Nombre": pole Nazwa).
            restrict(PL_LIT("pole *3"));
        }
    }
    // What the reader wants done to a thing names what the thing is for:
    // "Elija la carpeta que quiere abrir": Wybierz katalog do otwarcia.
    for (int i = 1; i + 2 < words_.WordCount(); ++i) {
        if (!WordIs(i, "que", true, true) || !PosCodeIn(i - 1, es::NounCodes()) || !IsGroupLast(i - 1) ||
            !LemmaInList(i + 1, "<querer><desear>") || !PosCodeIs(i + 2, 80) || !Word(i + 2).OutputOn ||
            GroupOf(i + 1).PersonNumber != 2 ||
            (IsWordIndex(i + 3) && (InPlainNominalGroup(i + 3) || WordInList(i + 3, es::CliticList, true))) ||
            Word(i + 2).BaseTranslation(false).find(' ') != std::string::npos)
            continue;
        Word(i).OutputOn = 0;
        Word(i + 1).OutputOn = 0;
        TCustomWypSlowo& noun = Word(i + 2);
        noun.TargetTense = 9;
        noun.TargetCase = 2;
        noun.SetFeature(es::FAspectPerfective);
        noun.PrefixList.push_back("do ");
    }
    // Polish leaves out the possessive of what belongs to the reader told
    // what to do or to an unnamed doer ("Guarde sus cambios": Zapisz
    // zmiany; "Puede cambiar su contraseña": Można zmienić hasło); a subject
    // named in the clause keeps its "swój", and "jego", "ich" and the
    // address form, where the rules chose them, stay.
    for (int i = 0; i < words_.WordCount(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (!w.OutputOn || !w.FixedText.empty() || !WordInList(i, "<su><sus><tu><tus>", true)) continue;
        if (w.BaseTranslation(false) != PL_LIT("swój")) continue;
        int from, to;
        ClauseStretch(i, from, to);
        bool subject = false;
        for (int j = from; j <= to && !subject; ++j) {
            subject = InNominalGroup(j) && !SameGroup(i, j) && GroupOf(j).IsSubjectLike();
            // Where a thing is the subject, what lies elsewhere than its
            // verb's own object is the reader's ("Las fotos se guardan en su
            // carpeta personal": w katalogu domowym; "el número de páginas de
            // su documento": liczba stron dokumentu), unless it is its own
            // ("su propia carpeta"); "El programa guarda su configuración"
            // keeps swoje.
            if (subject && !GroupOf(i).IsSubjectLike() && ThingSubject(GroupHeadIndex(j)) &&
                !WordInList(i + 1, ES_LIT("<propio><propia><propios><propias>"), true)) {
                const int before = SkipAdverbs(GroupOf(i).First - 1, TSearchDirection::Backward);
                const bool ownObject = GroupOf(i).Type == 11 && InVerbalGroup(before) &&
                                       PosCodeIn(GroupOf(before).Last, es::FiniteVerbCodes());
                if (!ownObject) subject = false;
            }
        }
        if (!subject) w.OutputOn = 0;
    }
}

// The head of a subject group names a lifeless thing: a noun no person's,
// a word no dictionary holds (a program's name) or a demonstrative.
bool TWypowiedzenieEs::ThingSubject(int head) {
    if (!IsWordIndex(head)) return false;
    TCustomWypSlowo& h = Word(head);
    if (h.Unknown || h.Readings.Count() == 0) return true;
    if (HasFeature(head, es::FPersonWord) || HasFeature(head, es::FFirstName)) return false;
    if (WordInList(head, ES_LIT("<esto><eso><ello><aquello>"), true)) return true;
    if (!PosCodeIn(head, es::NounCodes()) || h.CapitalInitial) return false;
    if (HasFeature(head, es::FThingWord)) return true;
    // A Polish code marking a person ("i") or one like a person ("o").
    if (h.FirstTargetCode(false, 1u << 14, false).find_first_of("io") != std::string::npos) return false;
    // Women are told by their Polish word, whose code says only feminine.
    static const std::string women =
        Lit("<kobieta><matka><siostra><córka><żona><dziewczyna><dziewczynka><przyjaciółka><koleżanka><sąsiadka>"
            "<babcia><babka><ciocia><ciotka><pani><osoba><nauczycielka><królowa><wnuczka><kuzynka><narzeczona>"
            "<szefowa><lekarka><studentka><uczennica><pielęgniarka><sekretarka><mama><teściowa><synowa><bratanica>"
            "<siostrzenica><klientka><właścicielka><autorka><pisarka><aktorka><piosenkarka>",
            LangPolish);
    if (IsWordInList(h.BaseTranslation(false), women, TCase::Ignore, false)) return false;
    const int gender = h.TargetGenderOfSenses();
    return gender >= 1 && gender <= 5;
}

// ---------------------------------------------------------------------------
// Government

void TWypowiedzenieEs::ApplyGovernment() {
    // Asks word k's government for element; true with the Polish text and
    // the case when the list holds it.
    const auto governs = [&](int k, const std::string& element, std::string& text, int& caseNo) {
        if (!IsWordIndex(k)) return false;
        text = element;
        caseNo = 0;
        return Word(k).GovernmentFor(text, caseNo);
    };
    const auto addBeforeText = [&](int k, const std::string& text) {
        if (text.empty()) return;
        GroupOf(k).BeforeTexts.push_back(text);
        GroupOf(k).AddFeature(es::GHasBeforeText);
    };
    const auto firstAfterGroup = [&](int k) { return SkipAdverbs(GroupOf(k).Last + 1, TSearchDirection::Forward); };

    int v = -1; // the last word of the latest verbal group passed
    int i = 0;
    while (IsWordIndex(i)) {
        int j = i;
        int c = -1;
        int p = -1;
        int g = -1;
        if (IsNominalGroupFirst(i)) {
            c = i;
            j = GroupOf(i).Last + 1;
        } else if (IsVerbalGroupLast(i)) {
            // A capitalised infinitive inside the sentence is the name of a
            // button or a command ("el botón Añadir en la barra"): it
            // governs nothing after it.
            v = PosCodeIs(i, 80) && IsVerbalGroupFirst(i) && i > 0 && Word(i).CapitalInitial && !Word(i).SentenceStart
                    ? -1
                    : i;
        }
        if (ClassIs(j, PosPreposition)) {
            p = j;
            if (InPrepositionalGroup(j + 1)) g = j + 1;
        } else if (InPlainNominalGroup(j)) {
            g = j;
        } else if (c >= 0 && InVerbalGroup(GroupOf(c).Last + 1) &&
                   (WordInList(c, ObjectClitics) ||
                    // A person as the object of a verb that governs it
                    // with a preposition: "te echo de menos", tęsknię za tobą.
                    (WordInList(c, "<me><te><nos><os>") && IsGroupSingle(c) && [&] {
                        std::string text;
                        int caseNo = 0;
                        const int verb = VerbOfClitic(GroupOf(c).Last + 1);
                        return (governs(verb, "", text, caseNo) || governs(verb, "D", text, caseNo)) &&
                               !text.empty();
                    }()))) {
            // Only a clitic climbs: "Usar los atajos puede ayudar" has no
            // object of ayudar.
            v = IsGroupSingle(c) ? VerbOfClitic(GroupOf(c).Last + 1) : GroupOf(c).Last + 1;
        }

        // The object of the last verb: its case and a Polish preposition.
        // A verb joined with its preposition ("confío en") has the untyped
        // group right after it for its object: ufam mojemu bratu.
        const bool joinedObject = v >= 0 && c >= 0 && GroupOf(c).Type == 0 && c == firstAfterGroup(v) &&
                                  Word(v).Text.find(' ') != std::string::npos && ClassIs(v, PosVerb);
        // A person's clitic beside a verb with an object of its own is not
        // what the verb governs ("Te quiero pedir un favor": chcę cię
        // poprosić o przysługę).
        const bool personBesideObject = v >= 0 && c >= 0 && c < v && IsGroupSingle(c) &&
                                        WordInList(c, "<me><te><nos><os>") &&
                                        InPlainNominalGroup(firstAfterGroup(v)) &&
                                        GroupOf(firstAfterGroup(v)).Type == 11;
        // A verb read together with its preposition ("empezando por")
        // governs only what follows it, never an object said before it.
        const bool endsInPreposition = v >= 0 && Word(v).Text.find(' ') != std::string::npos &&
                                       IsWordInList(std::string_view(Word(v).Text).substr(Word(v).Text.rfind(' ') + 1),
                                                    "<a><de><en><con><por><para>", TCase::Exact, false);
        if (v >= 0 && c >= 0 && (GroupOf(c).Type == 11 || joinedObject) &&
            (c == firstAfterGroup(v) || (c < v && !endsInPreposition)) && !personBesideObject) {
            std::string text;
            int caseNo = 0;
            if (governs(v, "", text, caseNo) || governs(v, "D", text, caseNo) ||
                (WordIs(c, "a1") && governs(v, "a", text, caseNo))) {
                GroupOf(c).Case = caseNo;
                addBeforeText(c, text);
                // An object joined to it by its own personal "a" shares its
                // case and preposition ("a mi madre y a mi hermana": do
                // matki i siostry).
                const int joined = GroupOf(c).Last + 1;
                if (WordIs(c, "a1") && WordInList(joined, "<y><e><o><u>", true) && WordIs(joined + 1, "a1") &&
                    InNominalGroup(joined + 1))
                    GroupOf(joined + 1).Case = caseNo;
                // After a preposition the pronoun takes its full form ("za
                // tobą"), not the unstressed one chosen for a bare object.
                if (!text.empty() && WordInList(c, "<me><te><nos><os>") && IsGroupSingle(c))
                    Word(c).FixedText.clear();
            } else if (WordIs(c, "a1") && GroupOf(c).Case <= 0 && TargetLang == LangPolish &&
                       PosCodeIn(GroupOf(v).First, es::FiniteVerbCodes()) && PosCodeIn(GroupHeadIndex(c), es::NounCodes()) &&
                       TargetMarksPerson(GroupHeadIndex(c))) {
                // A person marked as the object of a finite verb by "a" is
                // never its subject: with no case of the verb's it is the
                // accusative ("Le pedí ayuda a mi vecino": poprosiłem o pomoc
                // mojego sąsiada).
                GroupOf(c).Case = 4;
            }
        }

        // A prepositional or plain group that has no case yet: the word
        // before it governs it, else the verb, else the preposition itself.
        if (g >= 0 && !GroupOf(g).IsSubjectLike() && GroupOf(g).Case <= 0) {
            const std::string element = p >= 0 ? WithoutHomonymDigits(Word(p).Text) : std::string();
            std::string text;
            int caseNo = 0;
            bool found = false;
            bool byPreposition = false;
            if (c >= 0) found = governs(c, element, text, caseNo);
            if (!found && c >= 0 && c < g && GroupOf(c).WordSpan() > 1)
                found = governs(GroupOf(c).Last, element, text, caseNo);
            // A relative after its preposition ("el proyecto en el que
            // trabaja") is governed by the verb of its own clause, which
            // follows it.
            const bool relative = IsWordIndex(g) && GroupOf(g).Last >= g &&
                                  WordInList(GroupOf(g).Last, "<que><que1><que2><que3><que4><cual><cuales><quien><quienes>",
                                             true);
            if (!found && v >= 0 && p >= 0 && !WordIs(p, "de1") && !relative) {
                found = governs(v, element, text, caseNo);
                // "convertirse en" takes its one complement; later groups are
                // not its.
                if (LemmaMatches(v, "convertirse")) v = -1;
            }
            if (!found && v >= 0 && p < 0 && g == firstAfterGroup(v)) found = governs(v, element, text, caseNo);
            // A fixed phrase of a command governs the group after it as its
            // verb does ("No te preocupes por mí": nie martw się o mnie).
            if (!found && p > 0 && Word(p - 1).Text.find(' ') != std::string::npos && !InVerbalGroup(p - 1))
                found = governs(p - 1, element, text, caseNo);
            if (!found && p >= 0) {
                found = governs(p, "", text, caseNo);
                byPreposition = found;
            }
            if (found) {
                if (caseNo > 0) GroupOf(g).Case = caseNo;
                if (p >= 0 && !byPreposition) {
                    // The governing word names the Polish preposition.
                    Word(p).FixedText = text;
                    Word(p).OutputOn = text.empty() ? 0 : 1;
                } else {
                    addBeforeText(g, text);
                }
            }
            if (g > i) {
                i = g;
                continue;
            }
        }
        ++i;
    }
    // The same preposition again after "y" joins a second group to the
    // first one's government: "Gracias por la carta y por las fotos",
    // dziękuję za list i za zdjęcia; "Sueño con el mar y con las montañas",
    // marzę o morzu i o górach.
    for (int p = 3; p + 1 < words_.WordCount(); ++p) {
        if (!ClassIs(p, PosPreposition) || !WordInList(p - 1, "<y><e><o><u>", true) || !InPrepositionalGroup(p + 1) ||
            !InNominalGroup(p - 2) || !Word(p).FixedText.empty())
            continue;
        const int first = GroupOf(p - 2).First;
        const int q = first - 1;
        const std::string spanish = WithoutHomonymDigits(Word(p).Text);
        const std::string& before = Word(q).Text;
        if (!IsWordIndex(q) || before.size() <= spanish.size() + 1 || !before.ends_with(" " + spanish)) continue;
        std::string polish;
        if (GroupOf(first).HasFeature(es::GHasBeforeText) && GroupOf(first).BeforeTexts.size() == 1) {
            polish = GroupOf(first).BeforeTexts.front();
        } else {
            // The phrase ends in its Polish preposition ("gracias por":
            // dziękuję za).
            const std::string base = Word(q).BaseTranslation(false);
            const std::size_t blank = base.rfind(' ');
            if (blank != std::string::npos &&
                IsWordInList(std::string_view(base).substr(blank + 1), "<za><o><z><w><na><do><od><dla><przez>",
                             TCase::Exact, false))
                polish = base.substr(blank + 1);
        }
        if (polish.empty() || GroupOf(first).Case <= 0) continue;
        Word(p).FixedText = polish;
        Word(p).OutputOn = 1;
        GroupOf(p + 1).Case = GroupOf(first).Case;
    }
}
