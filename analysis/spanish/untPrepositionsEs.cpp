// Spanish prepositions, object pronouns and quantifiers: the homonym of
// "de", "a" and "en" each context asks for (an entry of its own with its
// Polish rendering and government), infinitives after prepositions made
// Polish verbal nouns, the role of object and clitic pronouns (a clitic
// that doubles its object says nothing), quantifiers, and "yo" giving its
// verb the first person.
#include <string>
#include <string_view>

#include "analysis/spanish/untCodesEs.h"
#include "analysis/spanish/untFeaturesEs.h"
#include "analysis/spanish/untTransWypTypyEs.h"
#include "dictionaries/untGenXFunkcje.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untWordLists.h"

namespace {

// Verbs after which "si" asks ("indica si", "comprueba si": "czy") rather
// than sets a condition ("jeśli").
constexpr std::string_view AskingVerbs =
    "<saber><preguntar><indicar><comprobar><verificar><determinar><decidir><especificar><controlar>"
    "<establecer><definir><averiguar><probar><examinar><dudar><elegir><consultar><preguntarse><ver>"
    "<mirar><revisar><detectar><informar><seleccionar><configurar><decir>";

// Verbs whose "lo" is what was done, said or known rather than a thing.
constexpr std::string_view SaidOrDoneVerbs =
    "<hacer><saber><decir><creer><pensar><entender><conseguir><lograr><intentar><explicar><comprender>"
    "<recordar><olvidar><imaginar><suponer><ignorar><notar><repetir><confirmar><sentir><lamentar><agradecer>";

// Verbs whose person is a Polish dative even with nothing else as their
// object: what pleases or is missing to someone ("me gusta": podoba
// mi się), and what is said, written, given or shown to someone ("te
// escribo": piszę ci; "te ayudo": pomagam ci).
constexpr std::string_view DativePersonVerbs =
    "<gustar><encantar><parecer><faltar><sobrar><apetecer><molestar><pasar>"
    "<ocurrir><convenir><decir><contar><escribir><responder><contestar><explicar><enviar><mandar><dar>"
    "<regalar><prestar><mostrar><ofrecer><traer><devolver><permitir><prometer><recomendar><aconsejar>"
    "<desear><agradecer><ayudar><creer><quitar><robar><pagar><vender><comprar><preparar><proponer>"
    "<sugerir><recordar><presentar><entregar><dejar><perdonar><caer bien><caer mal><caer muy bien><sentar bien><sentar mal>"
    "<quedar bien><quedar mal><dar las gracias>";

// Verbs whose person is a Polish accusative: what hurts, interests,
// worries or surprises someone ("me duele": boli mnie; "te interesa":
// interesuje cię; "no me importa": nie obchodzi mnie).
constexpr std::string_view AccusativePersonVerbs =
    "<doler><interesar><fascinar><preocupar><sorprender><asustar><aburrir><importar><emocionar><enfadar>";

} // namespace

namespace {

// A Polish target code that shows a person ("i") or a thing that behaves
// like one ("o").
bool CodeMarksPerson(const std::string& code) { return code.find_first_of("io") != std::string::npos; }

} // namespace

void TWypowiedzenieEs::ResolvePrepositions() {
    MakeInfinitiveLabel();
    for (int i = 0; i < words_.WordCount(); ++i) {
        if (Word(i).WordClass == PosPreposition)
            ResolvePreposition(i);
        else if (TargetLang == LangPolish && WordIs(i, ES_LIT("qué"), true) && InNominalGroup(i) &&
                 GroupHeadIndex(i) > i && PosCodeIn(GroupHeadIndex(i), es::NounCodes()))
            // "qué" before its noun asks which one, agreeing with the noun:
            // "qué archivos", jakie pliki.
            Word(i).RestrictTranslations(PL_LIT("jaki *52"), false);
        else if (es::CodeIn(Word(i).PosCode, 201, 210))
            ResolveObjectPronoun(i);
        else
            ResolveQuantifier(i);
    }
}

// A text that opens with an infinitive names an action ("Mover la ventana",
// a menu item or an option): Polish writes such a label with a verbal noun
// whose object is in the genitive ("Przeniesienie okna"), and so every
// infinitive joined to it by "y" or "o" ("Obtener y mostrar ...").
void TWypowiedzenieEs::MakeInfinitiveLabel() {
    if (TargetLang != LangPolish) return;
    // "Necesita autenticarse para ..." asks the reader without naming
    // anyone: Polish says what is required ("Wymagane jest uwierzytelnienie").
    if (WordIs(0, "necesita", true) && PosCodeIs(1, 80)) {
        Word(0).FixedText = "wymagane jest";
        Word(1).TargetTense = 9;
        Word(1).TargetCase = 1;
        Word(1).SetFeature(es::FAspectPerfective);
        if (HasFeature(2, es::FSplitOffWord) && WordIs(2, "se", true)) Word(2).OutputOn = 0;
        return;
    }
    // A text of one infinitive is the label of a button, which Polish
    // writes as a command ("Cancelar": Anuluj; "Aceptar": OK).
    if (PosCodeIs(0, 80) && InVerbalGroup(0) && GroupOf(0).First == GroupOf(0).Last && LoneWord(0)) {
        if (LemmaMatches(0, "aceptar")) {
            Word(0).FixedText = "OK";
            return;
        }
        TCustomWypSlowo& v = Word(0);
        v.SourcePerson = 2;
        v.SourceTense = 10;
        GroupOf(0).PersonNumber = 2;
        GroupOf(0).VerbForm = 10;
        return;
    }
    // A gerund opening a text reports what is going on ("Cambiando la
    // fecha"): a verbal noun too ("Zmienianie daty").
    // An infinitive with its object that opens a later clause before the
    // clause's verb is its subject, a verbal noun as well ("…, aumentar el
    // brillo añade ruido": zwiększenie jasności).
    for (int i = 1; i + 1 < words_.WordCount(); ++i) {
        if (!WordInList(i - 1, "<,><;><:>", true) || !PosCodeIs(i, 80) || !IsVerbalGroupFirst(i) ||
            GroupOf(i).Last != i || !InPlainNominalGroup(i + 1) || GroupOf(i + 1).Type != 11)
            continue;
        const int v = GroupOf(i + 1).Last + 1;
        if (!IsVerbalGroupFirst(v) || !PosCodeIn(v, es::FiniteVerbCodes())) continue;
        Word(i).TargetTense = 9;
        Word(i).TargetCase = 1;
    }
    const TCodeSet labelCodes{80, 180};
    if (!PosCodeIn(0, labelCodes) || !InVerbalGroup(0)) return;
    // A gerund before the verb of its sentence says how that is done
    // ("Pulsando F9 se muestra el panel": Naciskając klawisz F9, …).
    // An opening infinitive before its verb is that verb's subject, a
    // verbal noun still ("Añadir la línea disparará…": Dodanie wiersza).
    if (PosCodeIs(0, 180))
        for (int i = 0; i < words_.WordCount(); ++i)
            if (PosCodeIn(i, es::FiniteVerbCodes())) return;
    for (int i = 0; i < words_.WordCount(); ++i) {
        if (PosCodeIn(i, es::FiniteVerbCodes())) return;
        if (!PosCodeIn(i, labelCodes) || !InVerbalGroup(i)) continue;
        if (i > 0 && !WordInList(i - 1, "<y><o><e><u>", true)) continue;
        TCustomWypSlowo& w = Word(i).OutputOn ? Word(i) : Word(GroupOf(i).Last);
        w.TargetTense = 9;
        w.TargetCase = 1;
        // Showing is a lasting state of a setting: "Wyświetlanie obrazów".
        if (LemmaMatches(i, "mostrar")) w.SetFeature(es::FAspectImperfective);
    }
}

// Word a is the only word of the text but for punctuation ("Abrir…").
bool TWypowiedzenieEs::LoneWord(int a) {
    for (int k = 0; k < words_.WordCount(); ++k)
        if (k != a && !WordInList(k, "<.><…><...><:><!>", true)) return false;
    return true;
}

// "de" at a: what is chosen, taken or copied comes out of a list, a menu
// or a folder ("Seleccione un color de la lista": wybierz kolor z listy),
// where a part or a property of it would be in the genitive ("el nombre
// de la carpeta": nazwa katalogu).
bool TWypowiedzenieEs::TakenFromContainer(int a) {
    if (!InNominalGroup(a - 1) || !IsGroupLast(a - 1) || GroupOf(a - 1).Type != 11 || !InNominalGroup(a + 1))
        return false;
    const int v = SkipAdverbs(GroupOf(a - 1).First - 1, TSearchDirection::Backward);
    if (!InVerbalGroup(v)) return false;
    static const std::string taking =
        Lit("<seleccionar><elegir><escoger><quitar><eliminar><borrar><sacar><copiar><descargar><importar><obtener>"
            "<extraer><recibir><leer><cargar><arrastrar><mover><retirar><suprimir><desinstalar><recuperar>"
            "<restaurar><expulsar><marcar>",
            LangSpanish);
    if (!LemmaInList(GroupOf(v).Last, taking)) return false;
    const int object = GroupHeadIndex(a - 1);
    static const std::string properties =
        Lit("<nombre><tamaño><contenido><parte><resto><tipo><número><ubicación><formato><título><versión><color>"
            "<propiedad><configuración><ruta><icono><fondo><orden><final><principio><mitad><total><estado><valor>"
            "<ángulo><vista><modo><idioma><nivel>",
            LangSpanish);
    if (object < 0 || LemmaInList(object, properties)) return false;
    // A place has its article or another determiner; "de" before a bare
    // noun makes a compound name ("Escalado de página"). Internet needs none.
    const int h = GroupHeadIndex(a + 1);
    if (h < 0) return false;
    if ((h == a + 1 || PosCodeIn(a + 1, es::NounCodes())) && !LemmaMatches(h, "internet")) return false;
    static const std::string containers =
        Lit("<lista><menú><submenú><barra><carpeta><directorio><papelera><portapapeles><servidor><internet><red>"
            "<colección><biblioteca><galería><repositorio><unidad><cajón><bolsa><caja><armario><nevera><frigorífico>"
            "<bolsillo><cesta><disco><tarjeta><memoria><dispositivo><teléfono><cámara><web><sitio><página><tienda>",
            LangSpanish);
    const std::string& text = Word(h).Text;
    return LemmaInList(h, containers) ||
           IsWordInList(std::string_view(text).substr(0, text.find(' ')), containers, TCase::Ignore, false);
}

void TWypowiedzenieEs::ResolvePreposition(int a) {
    TCustomWypSlowo& w = Word(a);
    const bool polish = TargetLang == LangPolish;
    const bool free = w.OutputOn && !w.HasFeature(es::FRestricted);
    const auto infinitive = [&](int k) { return PosCodeIs(k, 80); };
    const auto noun = [&](int k) { return PosCodeIn(k, es::NounCodes()); };
    // The infinitive, or the last word of its group when it is silent.
    const auto verbalNoun = [&](int k) -> TCustomWypSlowo& {
        return Word(k).OutputOn || !InVerbalGroup(k) ? Word(k) : Word(GroupOf(k).Last);
    };

    if (WordIs(a, "de", true)) {
        if (!free) return;
        std::string key;
        const TCodeSet nounOrNumeral = es::NounCodes() | TCodeSet{215};
        if (polish && InVerbalGroup(a - 1) && LemmaMatches(GroupOf(a - 1).Last, "cambiar") && noun(a + 1)) {
            // Changing one thing for another of its kind names what changes,
            // with no preposition ("cambiar de modo": zmienić tryb).
            w.SetText("de6");
            w.RestrictTranslations("$4", false);
            return;
        } else if (InVerbalGroup(a - 1) && LemmaInList(a - 1, "<venir><ir><volver><salir><huir>")) {
            key = "de2";
        } else if (PosCodeIn(a + 1, nounOrNumeral) && WordIs(a + 2, "a", true) && PosCodeIn(a + 3, nounOrNumeral) &&
                   IsGroupLast(a + 3)) {
            key = "de4";
            Word(a + 2).SetText("a4");
        } else if (noun(a + 1) && WordIs(a + 2, "en", true) && noun(a + 3) && IsGroupLast(a + 3) &&
                   Word(a + 3).Text == Word(a + 1).Text) {
            key = "de4";
            Word(a + 2).SetText("en2");
        } else if (WordInList(a - 1, ES_LIT("<más><menos>"), true)) {
            key = "de3";
        } else if (infinitive(a + 1)) {
            key = "de5";
            // A noun names the doing in the genitive of the verbal noun:
            // "formas de abrir un proyecto", sposoby otwarcia projektu;
            // "la posibilidad de cambiar", możliwość zmiany. Wanting, time
            // and intention keep the infinitive (ochota, czas, zamiar), and
            // a capitalised infinitive is a label ("la casilla de Mostrar").
            // Finishing doing something is finishing the doing ("terminar
            // de crear el depósito": zakończyć tworzenie magazynu).
            if (polish && InVerbalGroup(a - 1) && LemmaMatches(GroupOf(a - 1).Last, "terminar") &&
                InVerbalGroup(a + 1) && Word(a + 1).TargetTense <= 0 && !Word(a + 1).CapitalInitial) {
                TCustomWypSlowo& target = verbalNoun(a + 1);
                target.TargetTense = 9;
                target.TargetCase = 4;
                target.SetFeature(es::FAspectImperfective);
                w.SetText("de5");
                return;
            }
            if (polish && noun(a - 1) && InNominalGroup(a - 1) && InVerbalGroup(a + 1) &&
                !LemmaInList(a - 1, ES_LIT("<ganas><hora><tiempo><intención><momento><necesidad>")) &&
                Word(a + 1).TargetTense <= 0 && !Word(a + 1).CapitalInitial) {
                TCustomWypSlowo& target = verbalNoun(a + 1);
                target.TargetTense = 9;
                target.TargetCase = 2;
            }
        } else if (InNominalGroup(a - 1) && LemmaMatches(a - 1, "ciudad") && !WordIs(a - 2, "mayor", true) &&
                   IsWordIndex(a + 1) && IsFirstUpper(Word(a + 1).Text)) {
            key = "de7";
        } else if (IsNominalGroupSingle(a - 1) &&
                   WordInList(a - 1, ES_LIT("<uno><una><ninguna><ningun><ningún><ningunas><ningunos>"), true)) {
            // "ningun" is how the list has always spelled it; "ningún" is the word.
            key = "de6";
        } else if (InNominalGroup(a - 1) && IsGroupLast(a - 1) &&
                   WordInList(a - 1, ES_LIT("<primero><primera><último><última><segundo><segunda><alguno><alguna>"
                                            "<algunos><algunas><ninguno><muchos><muchas><varios><varias>"),
                              true) &&
                   WordInList(a + 1, ES_LIT("<ellos><ellas><nosotros><vosotros><los><las><estos><estas><esos><esas>"
                                            "<mis><tus><sus>"),
                              true)) {
            // One or some of several: "el primero de ellos", pierwszy z
            // nich; "algunos de los archivos", niektóre z plików.
            key = "de6";
        } else if (WordIs(a - 2, "a1") && IsNominalGroupFirst(a - 2) && IsNominalGroupLast(a - 1) &&
                   WordInList(a - 1, "<uno><una>", true)) {
            key = "de6";
        } else if (polish && TakenFromContainer(a)) {
            key = "de6";
        } else if (polish && InNominalGroup(a - 1) && IsGroupLast(a - 1) &&
                   LemmaInList(GroupHeadIndex(a - 1), ES_LIT("<información><informe><noticia>")) &&
                   InNominalGroup(a + 1)) {
            // Information is "about" its subject: "información de la
            // impresora", informacje o drukarce.
            key = "de8";
        } else if (InNominalGroup(a - 1) || WordInList(a - 1, ES_LIT("<gran numero><gran número>"), true) ||
                   ClassIs(a - 1, PosPhrase) || ClassIs(a - 1, 27)) {
            key = "de1";
        } else {
            key = "de6";
        }
        w.SetText(key);
        return;
    }

    if (WordIs(a, "a", true)) {
        if (!free) return;
        const int v = SkipAdverbs(a - 1, TSearchDirection::Backward);
        const int h = InNominalGroup(a + 1) ? GroupHeadIndex(a + 1) : -1;
        std::string key;
        // The person a verb pleases or hurts, named first and repeated by
        // the clitic ("A Pedro no le gusta el fútbol"): Polish says it once,
        // in the dative (Piotrowi nie podoba się piłka nożna).
        int clitic = InNominalGroup(a + 1) ? GroupOf(a + 1).Last + 1 : -1;
        if (WordIs(clitic, "no", true)) ++clitic;
        const bool opensClause = a == 0 || WordInList(a - 1, "<,><y><pero><que><porque><;>", true);
        // What hurts someone takes them in the accusative: "A Pedro le duele
        // la cabeza", Piotra boli głowa.
        const bool hurts = InVerbalGroup(clitic + 1) && LemmaInList(GroupOf(clitic + 1).Last, AccusativePersonVerbs);
        if (polish && opensClause && h >= 0 && WordInList(clitic, "<le><les><me><te><nos><os>", true) &&
            IsGroupSingle(clitic) && InVerbalGroup(clitic + 1) &&
            (LemmaInList(clitic + 1, DativePersonVerbs) || LemmaInList(GroupOf(clitic + 1).Last, DativePersonVerbs) ||
             hurts)) {
            w.SetText("a2");
            GroupOf(a + 1).SetType(hurts ? 11 : 16);
            if (hurts) {
                GroupOf(a + 1).Case = 4;
                Word(clitic).OutputOn = 0;
                Word(clitic).SetFeature(es::FDoublingClitic);
                if (WordIs(a + 1, ES_LIT("mí"), true) && IsGroupSingle(a + 1)) Word(a + 1).FixedText = "mnie";
                if (WordIs(a + 1, "ti", true) && IsGroupSingle(a + 1)) Word(a + 1).FixedText = "ciebie";
                return;
            }
            // The stressed pronoun ("a mí me gusta") says the person; the
            // clitic goes either way.
            Word(clitic).OutputOn = 0;
            Word(clitic).SetFeature(es::FDoublingClitic);
            // Opening the clause, the first and second persons take their
            // stressed dative.
            if (WordIs(a + 1, ES_LIT("mí"), true) && IsGroupSingle(a + 1)) Word(a + 1).FixedText = "mnie";
            if (WordIs(a + 1, "ti", true) && IsGroupSingle(a + 1)) Word(a + 1).FixedText = "tobie";
            return;
        }
        // A thing "a" and an infinitive is one still to be acted on ("el
        // archivo a abrir", "la carpeta a analizar"): "do" and the verbal
        // noun, plik do otwarcia, katalog do przeanalizowania. A person
        // helped, taught or invited to do something keeps the infinitive.
        if (polish && infinitive(a + 1) && InVerbalGroup(a + 1) && InNominalGroup(a - 1) &&
            PosCodeIn(GroupHeadIndex(a - 1), es::NounCodes()) && GroupHeadIndex(a - 1) == a - 1 &&
            !HasFeature(a - 1, es::FPersonWord) && !HasFeature(a - 1, es::FFirstName)) {
            const int governor = SkipListWords(GroupOf(a - 1).First - 1, es::CliticList, TSearchDirection::Backward);
            const bool drawn = InVerbalGroup(governor) &&
                               LemmaInList(GroupOf(governor).Last, "<ayudar><enseñar><invitar><obligar><animar><llevar>"
                                                                   "<forzar><convencer><autorizar><incitar><mandar><ir>"
                                                                   "<venir><volver><empezar><comenzar><aprender>");
            if (!drawn) {
                w.RestrictTranslations("do $2", false);
                TCustomWypSlowo& target = verbalNoun(a + 1);
                target.TargetTense = 9;
                target.TargetCase = 2;
                return;
            }
        }
        // A second object joined to one of the personal "a" takes it too:
        // "Veo a Pedro y a Ana", Widzę Piotra i Annę.
        const int joined = WordInList(a - 1, "<y><e><o><u>", true) ? a - 2 : -1;
        if (h >= 0 && IsNominalGroupLast(joined) && WordIs(GroupOf(joined).First, "a1")) {
            key = "a1";
        } else if (WordIs(a + 1, "el", true) && infinitive(a + 2) && InVerbalGroup(a + 2)) {
            key = "a3";
            if (polish) {
                GroupOf(a + 2).TargetVerbForm = 9;
                GroupOf(a + 2).Case = 2;
            }
        } else if (LemmaMatches(a - 1, "poner") && HasFeature(a - 1, es::FReflexive) && infinitive(a + 1)) {
            Word(a - 1).RestrictTranslations(PL_LIT("zacząć *9"), false);
            key = "a5";
        } else if (h >= 0 && InVerbalGroup(v) && LemmaInList(v, "<ir><partir><venir><entrar><salir><volver>")) {
            key = "a3";
        } else {
            const bool verb = InVerbalGroup(v);
            const bool intransitive =
                verb && (Word(v).Readings.FindSubRecordCodeInList("<7><%7>", false) >= 0 || HasFeature(v, es::FReflexive));
            const auto objectGroupAt = [&](int k) { return IsWordIndex(k) && GroupTypeIs(k, 11); };
            const bool objectAround =
                h >= 0 && (objectGroupAt(FindGroup(GroupOf(h).Last + 1, TGroupKindSet(), TGroupTypeSet(),
                                                   TSearchDirection::Forward, false, false)) ||
                           objectGroupAt(FindGroup(GroupOf(h).First - 1, TGroupKindSet(), TGroupTypeSet(),
                                                   TSearchDirection::Backward, false, false)));
            const auto targetCode = [&](int k) { return Word(k).FirstTargetCode(false, 1u << 14, false); };
            // A child is a person though its Polish word is neuter.
            static const std::string neuterPeople = Lit("<dziecko><dzieci><niemowlę><dziecię>", LangPolish);
            const auto unmarked = [&](int k) {
                return !HasFeature(k, es::FPersonWord) && !CodeMarksPerson(targetCode(k)) &&
                       !IsWordInList(Word(k).BaseTranslation(), neuterPeople, TCase::Exact, false);
            };
            // The personal "a" needs a person: after a transitive verb a head
            // whose Polish word is a masculine inanimate or a neuter is a
            // thing ("conectar al servidor"). A feminine or animate one may
            // well be a person or a pet ("ver a su madre") and keeps it.
            bool plainThing = false;
            if (h >= 0 && verb && unmarked(h)) {
                const int gender = Word(h).TargetGenderOfSenses();
                plainThing = HasFeature(h, es::FThingWord) || gender == 1 || gender == 4;
            }
            // A passive "se" whose subject is named has its object in that
            // subject: "a" after it says where ("La imagen se añadirá a la
            // lista": zostanie dodany do listy).
            const bool passiveNamed = h >= 0 && verb && WordIs(GroupOf(v).First - 1, "se", true) &&
                                      HasSubjectAround(v) && !HasFeature(h, es::FPersonWord) &&
                                      !HasFeature(h, es::FFirstName);
            if (h < 0 || !verb || intransitive || objectAround || plainThing || passiveNamed) {
                bool person = false;
                if (h >= 0 && verb && !objectAround && !passiveNamed) {
                    const int gender = Word(h).TargetGenderOfSenses();
                    const bool thing = unmarked(h) && (HasFeature(h, es::FThingWord) || (gender >= 1 && gender <= 5));
                    person = !thing;
                }
                if (person)
                    key = "a1";
                else if (infinitive(a + 1))
                    key = "a5";
                else if (GroupOf(a - 1).Type != 11 && GroupOf(a - 1).Type != 12)
                    key = InNominalGroup(a - 1) && InNominalGroup(a + 1) && WordIs(GroupOf(a - 1).First - 1, "desde", true)
                              ? "a6"
                              : "a3";
                else if (h >= 0 && !unmarked(h))
                    key = "a2";
                else
                    key = "a3";
            } else {
                key = "a1";
            }
        }
        w.SetText(key);
        // Changing to a mode or a view with no object is switching over to
        // it ("cambiar al modo Vídeo": przełączyć się na tryb Wideo); one
        // connects with a server ("conectarse al servidor": połączyć się z
        // serwerem).
        const bool enclitic = WordIs(a - 1, "se", true) && HasFeature(a - 1, es::FSplitOffWord);
        const int u = enclitic ? a - 2 : v;
        if (polish && key == "a3" && h >= 0 && (v == a - 1 || enclitic) && InVerbalGroup(u) && GroupOf(u).Last == u &&
            !w.HasFeature(es::FRestricted) && !Word(u).HasFeature(es::FRestricted)) {
            if (LemmaMatches(u, "cambiar") && !enclitic) {
                // One goes to a folder ("cambiar al directorio": przejść do
                // katalogu); what "se" says is changed changes to its new
                // state ("se cambiarán a minúsculas": zmienią się na małe).
                if (LemmaInList(h, "<directorio><carpeta>")) {
                    Word(u).RestrictTranslations(PL_LIT("przechodzić *8 <przejść *9>"), false);
                    return;
                }
                w.RestrictTranslations("na $4", false);
                const int before = SkipListWords(GroupOf(u).First - 1, "<no>", TSearchDirection::Backward);
                if (!WordInList(before, "<se><se puede><se pueden><se podrá><se podrán>", true) &&
                    !WordInList(GroupOf(u).First, "<se puede><se pueden><se podrá><se podrán>", true))
                    Word(u).RestrictTranslations(PL_LIT("przełączać *8 <przełączyć *9> się"), false);
                return;
            }
            if (LemmaMatches(u, "conectarse") || Word(u).Text.ends_with("conectarse") ||
                (LemmaMatches(u, "conectar") &&
                (enclitic || HasFeature(u, es::FReflexive) || WordIs(SkipListWords(GroupOf(u).First - 1, "<no>", TSearchDirection::Backward), "se", true)))) {
                w.RestrictTranslations("z $5", false);
                return;
            }
        }
        if (polish && key == "a3" && HasFeature(a + 1, es::FArticleOfAl) && infinitive(a + 2) &&
            !w.HasFeature(es::FRestricted)) {
            // "al" + infinitive says when something happens: "przy" and the
            // imperfective verbal noun ("al importar": przy importowaniu);
            // an error happens "podczas" ("error al abrir": błąd podczas
            // otwierania).
            // A click or a choice is over before what follows it: "po" and
            // the perfective ("Al pulsar el botón": po kliknięciu przycisku).
            const bool during = LemmaInList(a - 1, "<error><fallo><problema>");
            const bool after = !during && LemmaInList(GroupOf(a + 2).Last, ES_LIT("<pulsar><presionar><pinchar><hacer clic>"
                                                                     "<hacer clic en><seleccionar><elegir><marcar>"
                                                                     "<pulsar dos veces><pulsar dos veces sobre>"
                                                                     "<pulsar dos veces en><pulsar sobre><pulsar en><hacer doble clic>"
                                                                     "<hacer doble clic en>"));
            w.RestrictTranslations(during ? "podczas $2" : after ? "po $6" : "przy $6", false);
            TCustomWypSlowo& target = verbalNoun(a + 2);
            target.TargetTense = 9;
            target.TargetCase = during ? 2 : 6;
            target.SetFeature(after ? es::FAspectPerfective : es::FAspectImperfective);
            // What one is looking at while something happens is watched
            // ("al ver un vídeo": przy oglądaniu wideo).
            if (LemmaMatches(a + 2, "ver") && InPlainNominalGroup(a + 3))
                target.RestrictTranslations(PL_LIT("oglądać *8"), false);
        }
        if (key == "a1" && InNominalGroup(a + 1)) {
            // The personal "a" opens the object's group and says nothing.
            w.SetPosCode(0);
            TCustomWypGrupa& g = GroupOf(a + 1);
            g.SetFirst(a);
            g.SetType(11);
        }
        return;
    }

    if (!polish) return;
    if (WordIs(a, "en", true)) {
        if (infinitive(a + 1)) {
            Word(a + 1).TargetTense = 9;
            Word(a + 1).TargetCase = 6;
        }
    } else if (WordInList(a, ES_LIT("<antes de><después de><sin><con el fin de><gracias por><muchas gracias por>"
                                    "<perdón por><perdona por><perdone por><disculpa por><disculpe por>"),
                          true)) {
        // "Gracias por venir": dziękuję za przyjście, the doing thanked
        // for or excused named by its verbal noun.
        if (infinitive(a + 1)) {
            TCustomWypSlowo& target = verbalNoun(a + 1);
            target.TargetTense = 9;
            std::string element;
            int caseNo = 0;
            if (w.GovernmentFor(element, caseNo) && caseNo > 0) target.TargetCase = caseNo;
            // The one thanked for helping is the speaker, whom Polish leaves
            // unsaid: "gracias por ayudarme", dziękuję za pomoc.
            if (WordInList(a, ES_LIT("<gracias por><muchas gracias por>"), true) &&
                HasFeature(a + 2, es::FSplitOffWord) && WordInList(a + 2, "<me><nos>", true))
                Word(a + 2).OutputOn = 0;
        }
    } else if (WordIs(a, "tras", true)) {
        // After doing something: "po" and the verbal noun ("tras activar el
        // complemento": po włączeniu wtyczki).
        if (infinitive(a + 1)) {
            w.RestrictTranslations(PL_LIT("po *75 $6"), false);
            TCustomWypSlowo& target = verbalNoun(a + 1);
            target.TargetTense = 9;
            target.TargetCase = 6;
            target.SetFeature(es::FAspectPerfective);
        }
    } else if (WordIs(a, "hace", true)) {
        if ((HasFeature(a + 1, es::FNumberWord) || PosCodeIs(a + 1, 215)) &&
            WordInList(a + 2, ES_LIT("<años><meses><días>"), true))
            w.RestrictTranslations("przed $5", false);
    } else if (WordIs(a, "hasta", true)) {
        if (infinitive(a + 1)) {
            Word(a + 1).TargetTense = 9;
            Word(a + 1).TargetCase = 2;
        }
    } else if (WordIs(a, "para", true)) {
        // A span booked or planned is "na" and the accusative ("una
        // habitación para tres noches": pokój na trzy noce).
        if ((HasFeature(a + 1, es::FNumberWord) || PosCodeIs(a + 1, 215) || WordInList(a + 1, "<un><una>", true)) &&
            LemmaInList(a + 2, ES_LIT("<noche><día><semana><mes><año><hora><minuto>")))
            w.RestrictTranslations("na $4", false);
        if (free && infinitive(a + 1)) {
            // After a noun with no verb before it, the purpose names what the
            // thing is for: "do" and the verbal noun ("teclas para activar
            // el menú": klawisze do włączania menu). After a verb it is a
            // clause of its own: "aby", with its comma; opening a fragment
            // of text, the short "by".
            bool clauseBefore = false;
            for (int k = a - 1; k >= 0 && !clauseBefore; --k) {
                // A fixed phrase that is no noun ("se requiere") is a clause.
                const bool phrase = Word(k).Text.find(' ') != std::string::npos && !PosCodeIn(k, es::NounCodes());
                const bool nominal = (InNominalGroup(k) && !phrase) || ClassIs(k, PosPreposition) ||
                                     ClassIs(k, PosConjunction) || (InVerbalGroup(k) && Word(k).TargetTense == 9);
                clauseBefore = Word(k).OutputOn && !nominal;
            }
            // A tool used for something, and what is useful, needed or
            // ready for it, take "do" and the verbal noun too ("se usa para
            // grabar datos": jest używany do nagrywania danych; "útil para
            // transferir archivos": przydatny do przenoszenia plików).
            bool forUse = LemmaInList(a - 1, ES_LIT("<útil><necesario><listo><adecuado><apropiado><ideal><preparado>"
                                                    "<diseñado><pensado><imprescindible><indispensable>"));
            if (!forUse) {
                int k = a - 1;
                while (IsWordIndex(k) && (InNominalGroup(k) || Word(k).PosCode == 250 || WordIs(k, "se", true)) &&
                       !WordInList(k, "<,><;><:>"))
                    --k;
                // What a thing serves for is its use too ("sirve para recortar
                // imágenes": służy do przycinania obrazów).
                forUse = InVerbalGroup(k) && LemmaInList(GroupOf(k).Last, "<usar><utilizar><emplear><servir>");
            }
            // "para hacerlo" and a purpose that asks or tells ("para decidir
            // qué carpetas…") stay clauses.
            const int after = InGroup(a + 1) ? GroupOf(a + 1).Last + 1 : a + 2;
            const bool doingIt = LemmaMatches(a + 1, "hacer") &&
                                 (HasFeature(a + 2, es::FSplitOffWord) || !InPlainNominalGroup(a + 2) ||
                                  WordInList(a + 2, ES_LIT("<esto><eso><ello><lo><todo>"), true));
            if (doingIt ||
                WordInList(after, ES_LIT("<qué><cuál><cuáles><cómo><cuánto><cuánta><cuántos><cuántas><dónde><si><que>"),
                           true))
                forUse = false;
            if ((!clauseBefore && InNominalGroup(a - 1)) || forUse) {
                w.RestrictTranslations("do $2", false);
                TCustomWypSlowo& target = verbalNoun(a + 1);
                target.TargetTense = 9;
                target.TargetCase = 2;
                // What a thing is for is done over and over: "do analizowania".
                if (!target.HasFeature(es::FAspectPerfective)) target.SetFeature(es::FAspectImperfective);
                // The infinitives joined to it are verbal nouns too ("para
                // crear, modificar y compartir": do tworzenia, modyfikowania
                // i udostępniania).
                for (int k = a + 1; WordInList(k + 1, "<,><y><e><o><u>", true) && infinitive(k + 2) &&
                                    IsVerbalGroupFirst(k + 2) && GroupOf(k + 2).Last == k + 2;
                     k += 2) {
                    TCustomWypSlowo& next = Word(k + 2);
                    next.TargetTense = 9;
                    next.TargetCase = 2;
                    if (!next.HasFeature(es::FAspectPerfective)) next.SetFeature(es::FAspectImperfective);
                }
            } else {
                // A sentence that opens with it ("Para abrir…,") takes the
                // full "Aby" of instructions.
                const bool capital = w.CapitalInitial || IsFirstUpper(w.WrittenText);
                w.RestrictTranslations(a == 0 && !capital ? "by" : "aby", false);
            }
        }
    } else if (WordIs(a, "con", true)) {
        // The tool an act is done with is a bare instrumental: "proteja el
        // archivo con una contraseña", chroń plik hasłem; "córtelo con un
        // cuchillo", pokrój nożem. What a thing comes with keeps "z".
        static const std::string tools = Lit(
            "<contraseña><clave><llave><dedo><mano><lápiz><bolígrafo><cuchillo><tenedor><cuchara><tijeras><pincel>"
            "<martillo><tarjeta><efectivo><frase de contraseña><pulsación><doble pulsación><clic><doble clic><tecla>",
            LangSpanish);
        const int head = InNominalGroup(a + 1) ? GroupHeadIndex(a + 1) : -1;
        int before = a - 1;
        if (InPlainNominalGroup(before)) before = GroupOf(before).IsSubjectLike() ? -1 : GroupOf(before).First - 1;
        // A place or a mode the act goes to stands between as well ("cambie
        // al modo Vídeo con la tecla F9").
        else if (InPrepositionalGroup(before) && InVerbalGroup(GroupOf(before).First - 2))
            before = GroupOf(before).First - 2;
        before = SkipListWords(before, es::CliticList, TSearchDirection::Backward);
        // What matches, is compared or goes together with a key is beside
        // it: "no coincide con la clave", nie pasuje do klucza.
        const bool beside = InVerbalGroup(before) &&
                            LemmaInList(GroupOf(before).Last, "<coincidir><encajar><comparar><combinar><mezclar><casar>"
                                                              "<corresponder><asociar><vincular><relacionar><crear>"
                                                              "<sustituir><reemplazar><intercambiar><emparejar>");
        // A tool named with its kind is one headword ("la tecla de flecha").
        const bool tool = head > a && (LemmaInList(head, tools) ||
                                       (PosCodeIn(head, es::NounCodes()) &&
                                        IsWordInList(std::string_view(Word(head).Lemma).substr(0, Word(head).Lemma.find(' ')),
                                                     Lit("<tecla><teclas><combinación>", LangSpanish), TCase::Ignore,
                                                     false)));
        if (free && tool && InVerbalGroup(before) && !beside) w.OutputOn = 0;
        // What a thing is replaced with is a bare instrumental: "reemplace
        // la palabra con otra", zastąp słowo innym.
        if (free && w.OutputOn && head > a && InVerbalGroup(before) &&
            LemmaInList(GroupOf(before).Last, "<reemplazar><sustituir>")) {
            w.RestrictTranslations("$5", false);
            return;
        }
        // A program or a device a task is done with is "za pomocą" ("ábrala
        // con el editor de imágenes": otwórz go za pomocą edytora obrazów);
        // what works or comes together with one keeps "z".
        static const std::string programs =
            Lit("<programa><aplicación><editor><herramienta><utilidad><gestor><visor><navegador><ratón><teclado>"
                "<comando><orden><reproductor><lector><atajo>",
                LangSpanish);
        const bool together =
            beside || (InVerbalGroup(before) && LemmaInList(GroupOf(before).Last,
                                                            "<funcionar><trabajar><venir><integrar><integrarse><incluir>"
                                                            "<compartir><sincronizar><comunicar><comunicarse><conectar>"
                                                            "<conectarse><interactuar>")) ||
            [&] {
                // The trouble or the help one has with it, also at the end of
                // a verb's phrase ("tener problemas con"): z.
                if (!IsWordIndex(a - 1)) return false;
                const std::string& lemma = Word(a - 1).Lemma;
                return IsWordInList(std::string_view(lemma).substr(lemma.rfind(' ') + 1),
                                    Lit("<compatible><incompatible><integrado><junto><problema><problemas><error>"
                                        "<fallo><conflicto><compatibilidad><integración><conexión><relación>"
                                        "<experiencia><ayuda>",
                                        LangSpanish),
                                    TCase::Ignore, false);
            }();
        // What is shared (made available) with people is given to them: the
        // dative and no preposition ("comparta la carpeta con otros
        // usuarios": udostępnij katalog innym użytkownikom); sharing one's
        // food keeps "dzielić się z".
        if (free && w.OutputOn && head > a && InVerbalGroup(before) && LemmaMatches(GroupOf(before).Last, "compartir") &&
            Word(GroupOf(before).Last).BaseTranslation().rfind(PL_LIT("udostępn"), 0) == 0 &&
            LemmaInList(head, ES_LIT("<usuario><persona><amigo><amiga><contacto><compañero><compañera><cliente>"
                                     "<miembro><colega><gente><familia><equipo><grupo><participante><invitado>"
                                     "<alguien><otro><otra>")))
            w.RestrictTranslations("$3", false);
        // A named tool is often one headword ("el gestor de archivos").
        const std::string headLemma = head > a ? Word(head).Lemma.substr(0, Word(head).Lemma.find(' ')) : std::string();
        if (free && w.OutputOn && head > a && !together && IsWordInList(headLemma, programs, TCase::Ignore, false) &&
            (InVerbalGroup(before) || before < 0 || WordInList(before, "<,>", true)))
            w.RestrictTranslations(PL_LIT("za *75 pomocą $2"), false);
    } else if (WordIs(a, "por", true)) {
        if (free && infinitive(a + 1) && InVerbalGroup(a + 1)) {
            w.RestrictTranslations("przez $4", false);
            verbalNoun(a + 1).TargetTense = 9;
        } else if (free && (noun(a + 1) || (InNominalGroup(a + 1) && noun(GroupHeadIndex(a + 1))))) {
            // Things sorted, grouped or filtered by a property go "według"
            // it ("filtre los mensajes por remitente": według nadawcy;
            // "agrupadas por número de página").
            static const std::string sorting = "<ordenar><agrupar><clasificar><filtrar><organizar><ordenado>"
                                               "<agrupado><clasificado><filtrado><organizado><ordenada><agrupada>"
                                               "<clasificada><filtrada><organizada>";
            int k = a - 1;
            if (InPlainNominalGroup(k)) k = GroupOf(k).First - 1;
            k = SkipListWords(k, es::CliticList, TSearchDirection::Backward);
            const int verb = InVerbalGroup(k) ? GroupOf(k).Last : k;
            if (LemmaInList(verb, sorting) || LemmaInList(a - 1, sorting))
                w.RestrictTranslations(PL_LIT("według *75 $2"), false);
            // So is what a thing is replaced by ("sustituya los espacios por
            // guiones": zastąp spacje łącznikami).
            else if (InVerbalGroup(verb) && LemmaInList(GroupOf(verb).Last, "<reemplazar><sustituir>"))
                w.RestrictTranslations("$5", false);
        }
    }
}

void TWypowiedzenieEs::ResolveObjectPronoun(int a) {
    const int b = SkipClitics(a, TSearchDirection::Forward);
    int c = -1;
    int d = -1;
    if (PosCodeIn(b, es::FiniteVerbCodes())) {
        c = SkipAdverbs(GroupOf(b).Last + 1, TSearchDirection::Forward);
        if (GroupOf(b).HasFeature(es::GSubjectAfterVerb)) {
            d = a - 1;
            while (IsWordIndex(d) && WordInList(d, "<me><te><se><nos><os><le><les>", true)) --d;
            if (WordIs(d - 1, "a", true, true)) d = d - 1;
        }
    }
    // "Quiero darle un libro a mi hermano": after a pronoun joined to its
    // verb the verb's groups follow the pronouns.
    if (c < 0 && HasFeature(a, es::FSplitOffWord) && WordInList(a, "<le><les>", true))
        c = SkipAdverbs(b, TSearchDirection::Forward);
    const int e = a + 1;
    TCustomWypSlowo& w = Word(a);
    const auto silence = [&] {
        w.OutputOn = 0;
        w.SetFeature(es::FDoublingClitic);
    };
    const auto typeIn = [&](int k, std::initializer_list<int> types) {
        if (!InGroup(k)) return false;
        for (int t : types)
            if (GroupOf(k).Type == t) return true;
        return false;
    };
    const auto setType = [&](int t) {
        if (InGroup(a)) GroupOf(a).SetType(t);
    };

    // The verb the clitic belongs to: the one after it, or the host it is
    // joined to ("decirte").
    const int host = HasFeature(a, es::FSplitOffWord) ? SkipClitics(a, TSearchDirection::Backward) : b;
    // A clitic before "puedes decir" is decir's, and one before "puedes
    // ayudar", read as two groups, is ayudar's.
    const int governing = HasFeature(a, es::FSplitOffWord) ? -1 : VerbOfClitic(host);
    const bool dativeVerb = TargetLang == LangPolish && IsWordIndex(host) && InVerbalGroup(host) &&
                            (LemmaInList(host, DativePersonVerbs) || LemmaInList(GroupOf(host).Last, DativePersonVerbs) ||
                             (governing >= 0 && LemmaInList(governing, DativePersonVerbs)));
    // "Le he dado las llaves a tu hermano": the person named after the
    // object doubles the clitic.
    const int afterObject = typeIn(c, {11}) ? GroupOf(c).Last + 1 : -1;
    const bool accusativeVerb = TargetLang == LangPolish && IsWordIndex(host) && InVerbalGroup(host) &&
                                LemmaInList(GroupOf(host).Last, AccusativePersonVerbs) && !typeIn(c, {11});
    // One asks a person for a thing: Polish asks the person in the
    // accusative ("Te pido un favor": proszę cię o przysługę; "Le pregunté":
    // zapytałem go; "Te pido perdón": przepraszam cię).
    const bool asksPerson = [&] {
        // "se le preguntará" asks the reader, said by the passive.
        if (TargetLang != LangPolish || !IsWordIndex(host) || !InVerbalGroup(host) || WordIs(a - 1, "se", true))
            return false;
        const std::string& lemma = Word(GroupOf(host).Last).Lemma;
        const std::string verb = lemma.substr(0, lemma.find(' '));
        return IsWordInList(verb, "<pedir><preguntar><rogar>", TCase::Ignore, false);
    }();
    if (WordInList(a, "<me><te><nos><os>", true)) {
        if (IsDoubledPronoun(a, c))
            silence();
        else if (accusativeVerb || asksPerson) {
            setType(11);
            if (InGroup(a)) GroupOf(a).Case = 4;
        } else
            setType(WordIs(c, "a1") || typeIn(e, {11, 14}) || typeIn(c, {11, 14}) || dativeVerb ? 16 : 11);
        // The unstressed forms: "Te escribo", piszę ci (not "tobie"); "No te
        // entiendo", nie rozumiem cię. A reflexive "te" was settled before.
        if (TargetLang == LangPolish && WordIs(a, "te", true) && w.OutputOn && w.FixedText.empty() &&
            w.BaseTranslation().rfind("ci", 0) == 0)
            w.FixedText = typeIn(a, {16}) ? std::string("ci") : std::string(PL_LIT("cię"));
    } else if (WordInList(a, "<lo><la><los><las><lo2><la2><los2><las2>", true)) {
        setType(11);
        if (w.HasFeature(es::FDoublingClitic)) {
            w.OutputOn = 0;
        } else if (typeIn(c, {11}) && GenderNumberAgree(a, c, true)) {
            silence();
        } else if (IsDoubledPronoun(a, c)) {
            silence();
        } else if (WordIs(c, "a", true) && InPrepositionalGroup(c + 1)) {
            Word(c).SetText("a2");
        } else if (WordInList(a, "<lo><la>", true) && LemmaMatches(e, "ser") && PosCodeIn(e, es::FiniteVerbCodes()) &&
                   IsVerbalGroupSingle(e) && TargetLang == LangPolish) {
            setType(24);
        } else if (WordInList(a, "<lo><lo2>", true) && TargetLang == LangPolish) {
            // "lo" is "go" of a thing named before, but "to" of what was
            // done or said ("Para hacerlo": Aby to zrobić).
            if (IsWordIndex(host) && LemmaInList(host, SaidOrDoneVerbs))
                w.RestrictTranslations("to *51", false);
            else
                CliticByPolishAntecedent(a);
        } else if (TargetLang == LangPolish) {
            CliticByPolishAntecedent(a);
        }
    } else if (WordInList(a, "<le><les>", true)) {
        if (IsPersonalA(c, false) && GenderNumberAgree(a, c, true)) {
            silence();
            // The person a pronoun joined to its verb doubles is whom it is
            // given or said to: "darle las gracias a tu madre", podziękować
            // twojej matce.
            // One writes or calls "do" someone (napiszę do babci).
            if (HasFeature(a, es::FSplitOffWord) && WordIs(c, "a", false, true) && InPrepositionalGroup(c + 1) &&
                !(IsWordIndex(host) && LemmaInList(host, "<escribir><llamar>")))
                Word(c).SetText("a2");
        } else if (IsPersonalA(d, false) && GenderNumberAgree(a, d, true)) {
            silence();
        } else if (IsWordIndex(afterObject) && IsPersonalA(afterObject, false) &&
                   GenderNumberAgree(a, afterObject, true)) {
            silence();
        } else if (accusativeVerb || (asksPerson && !typeIn(c, {11}))) {
            // Whom something hurts or interests is the accusative: "le
            // duele", boli go.
            setType(11);
            if (InGroup(a)) GroupOf(a).Case = 4;
            if (TargetLang == LangPolish && WordIs(a, "le", true) && w.OutputOn && w.FixedText.empty()) w.FixedText = "go";
        } else if (IsPersonalA(c, false) || typeIn(c, {11, 14}) || typeIn(e, {11, 14}) || dativeVerb ||
                   (a < b && (Word(b).Readings.FindSubRecordCodeInList("<6><8><%6><%8>", false) < 0 ||
                              HasFeature(b, es::FReflexive) || WordIs(a - 1, "se", true)))) {
            setType(16);
        } else {
            setType(11);
            if (InGroup(a)) GroupOf(a).Case = 4;
        }
    }
}

// A clitic object stands for a noun said before it, and Polish gives it
// the gender and number of that noun's Polish word, not of the Spanish one
// ("Elija una foto para abrirla": aby je otworzyć; "Busque la carpeta y
// ábrala": otwórz go; "la información… enviarla": wysłać je). The noun
// meant is the nearest of the clitic's gender and number, one that is a
// subject or an object before one after a preposition; a relative clause
// never speaks of the noun it describes ("la persona que lo codificó").
void TWypowiedzenieEs::CliticByPolishAntecedent(int a) {
    const bool plural = WordInList(a, "<los><las><los2><las2>", true);
    const int gender = WordInList(a, "<la><las><la2><las2>", true) ? 2 : 1;
    int from = a - 1;
    for (; from >= 0 && from >= a - 30; --from) {
        if (WordInList(from, "<,><;><:><y><e><o><u><pero>", true)) break;
        if (WordInList(from, "<que><que1><que2><que3><que4><cual><cuales><quien><quienes><donde>", true)) return;
    }
    int noun = -1, nounInPhrase = -1;
    for (int k = a - 1; k >= 0 && k >= a - 30 && noun < 0; --k) {
        if (!InNominalGroup(k) || GroupHeadIndex(k) != k || !PosCodeIn(k, es::NounCodes()) || SameGroup(k, a)) continue;
        const TCustomWypSlowo& n = Word(k);
        if (n.SourceGender != gender || n.SourceNumber != (plural ? 2 : 1)) continue;
        if (!InPrepositionalGroup(k))
            noun = k;
        else if (nounInPhrase < 0)
            nounInPhrase = k;
    }
    if (noun < 0) noun = nounInPhrase;
    if (noun < 0 || Word(noun).Unknown) return;
    const int polish = Word(noun).TargetGenderOfSenses();
    if (polish < 0) return;
    if (Word(noun).TargetNumberOfSenses() == 2 || plural)
        Word(a).RestrictTranslations(polish == 0 ? "oni *51" : "one *51", false);
    else
        Word(a).RestrictTranslations(polish == 3 ? "ona *51" : polish == 4 ? "ono *51" : "on *51", false);
}

void TWypowiedzenieEs::ResolveQuantifier(int a) {
    TCustomWypSlowo& w = Word(a);
    const bool alone = IsGroupSingle(a);
    const bool polish = TargetLang == LangPolish;
    const TCodeSet adjectival = es::AdjectivalCodes() | TCodeSet{250};
    const TCodeSet determiners = es::CodeRanges({{31, 49}, {51, 69}});
    if (polish &&
        WordInList(a, ES_LIT("<muchos><muchas><más><menos><bastantes><demasiados><demasiadas><varios><varias><cuántos>"
                             "<cuántas><cuantos><cuantas><tantos><tantas><pocos><pocas>"),
                   true) &&
               PosCodeIn(a + 1, es::NounCodes()) && !WordInList(a - 1, "<el><la><los><las><lo>", true)) {
        // A quantity before a noun: the Polish quantifier governs the
        // genitive ("más símbolos": więcej symboli, "muchas personas": wiele
        // osób, "cuántas filas": ile wierszy).
        const char* quantity = WordInList(a, "<muchos><muchas>", true)            ? "wiele *53"
                               : WordIs(a, ES_LIT("más"), true)                    ? "więcej *53"
                               : WordIs(a, "menos", true)                          ? "mniej *53"
                               : WordIs(a, "bastantes", true)                      ? "dość *53"
                               : WordInList(a, "<varios><varias>", true)           ? "kilka *53"
                               : WordInList(a, "<tantos><tantas>", true)           ? "tyle *53"
                               : WordInList(a, "<pocos><pocas>", true)             ? "niewiele *53"
                               : !WordInList(a, ES_LIT("<demasiados><demasiadas>"), true) ? "ile *53"
                                                                                   : "zbyt *53 wiele";
        w.SelectReadingByPosSet(determiners | TCodeSet{250}, false);
        w.RestrictTranslations(Lit(quantity, LangPolish), false);
        w.SetFeature(es::FBuiltTwice);
        // As many as: "tantas fotos como quiera", tyle zdjęć, ile
        // chcesz.
        if (WordInList(a, "<tantos><tantas>", true) && InNominalGroup(a + 1) &&
            WordIs(GroupOf(a + 1).Last + 1, "como", true))
            Word(GroupOf(a + 1).Last + 1).FixedText = Lit(", ile", LangPolish);
    } else if (WordInList(a, "<algunos><algunas><unos><unas><un poco>", true) ||
        (WordIs(a, "poco", true) && PosCodeIn(a, es::NounCodes() | TCodeSet{250})) ||
        (LemmaMatches(a, "mucho") && PosCodeIn(a, es::CodeRanges({{51, 69}, {201, 210}})))) {
        if (!IsGroupLast(a)) w.SetFeature(es::FBuiltTwice);
    } else if (LemmaMatches(a, "todo") || WordIs(a, ES_LIT("algún"), true)) {
        w.SelectReadingByPosSet(alone ? es::PronounCodes() | TCodeSet{250} : determiners, false);
    } else if (LemmaMatches(a, "cualquiera")) {
        w.RestrictTranslations(alone ? "ktokolwiek *51" : "jakikolwiek *52", false);
    } else if (WordIs(a, "si", true)) {
        const int v = FindGroup(a - 1, TGroupKindSet::Of({1}), TGroupTypeSet(), TSearchDirection::Backward, false, false);
        bool asks = false;
        if (IsWordIndex(v))
            for (int k = GroupOf(v).First; k <= GroupOf(v).Last; ++k) asks = asks || LemmaInList(k, AskingVerbs);
        // A thing chosen or a pause between makes it a condition again
        // ("Seleccione una carpeta si no quiere…": jeśli nie chcesz); a
        // person one asks or tells stands there ("Pregunte al
        // administrador si…": czy).
        if (asks && !LemmaInList(GroupOf(v).Last, "<preguntar><preguntarse><decir><informar>"))
            for (int k = GroupOf(v).Last + 1; k < a && asks; ++k)
                asks = !WordInList(k, "<,><;><:>", true) && !(InPlainNominalGroup(k) && GroupOf(k).Type == 11);
        // What one is sure of or doubts asks too ("seguro de si": pewny, czy).
        if (WordInList(a - 1, "<de><sobre><de1>", true) && !WordIs(a - 2, ",", true)) {
            asks = true;
            Word(a - 1).OutputOn = 0;
        }
        if (asks) w.SetText("si2");
    } else if (polish && WordInList(a, "<si desea><si quiere>", true)) {
        const int v = FindGroup(a - 1, TGroupKindSet::Of({1}), TGroupTypeSet(), TSearchDirection::Backward, false, false);
        bool asks = false;
        if (IsWordIndex(v) && GroupOf(v).Last == a - 1)
            for (int k = GroupOf(v).First; k <= GroupOf(v).Last; ++k) asks = asks || LemmaInList(k, AskingVerbs);
        // What the reader wants done, followed by how to do it, is a
        // purpose ("Si desea cambiarla, pulse Aceptar": Aby ją zmienić,
        // naciśnij OK).
        bool command = false;
        if (!asks && PosCodeIs(a + 1, 80) && (a == 0 || WordInList(a - 1, "<,><;><:>"))) {
            int k = a + 1;
            while (IsWordIndex(k) && !WordInList(k, "<,><;><:>")) ++k;
            // Another infinitive joined after a comma is wanted too ("Si
            // quiere avanzar, o volver atrás, use las flechas").
            while (WordIs(k, ",") && WordInList(k + 1, "<y><o><e><u>", true) && PosCodeIs(k + 2, 80))
                for (k += 2; IsWordIndex(k) && !WordInList(k, "<,><;><:>");) ++k;
            // So is one followed by what may or must be done ("…, puede
            // cambiar el formato": można zmienić format; "…, debe pulsar
            // Guardar": należy kliknąć).
            command = WordIs(k, ",") && InVerbalGroup(k + 1) &&
                      (GroupOf(k + 1).VerbForm == 10 ||
                       (WordInList(k + 1, ES_LIT("<puede><debe><deberá><necesita>"), true) && PosCodeIs(k + 2, 80) &&
                        !SubjectBefore(k + 1)) ||
                       (WordInList(k + 1, ES_LIT("<tiene><tendrá>"), true) && WordInList(k + 2, "<que><que1>", true) &&
                        PosCodeIs(k + 3, 80) && !SubjectBefore(k + 1)));
        }
        if (WordInList(a - 1, "<de><sobre><de1>", true) && !WordIs(a - 2, ",", true)) {
            asks = true;
            Word(a - 1).OutputOn = 0;
        }
        if (asks) w.RestrictTranslations(PL_LIT("czy chcesz"), false);
        else if (command) w.RestrictTranslations(a == 0 ? "Aby" : "aby", false);
    } else if (WordInList(a, "<su><sus>", true) && GroupTypeIs(a, 6)) {
        // In a sentence that speaks to the reader a thing of "su" with no
        // one else named is the reader's, which Polish leaves unsaid ("si
        // quiere que sus diapositivas se repitan": jeśli chcesz, żeby
        // slajdy się powtarzały).
        bool reader = false, other = false;
        for (int k = 0; k < words_.WordCount(); ++k) {
            reader = reader || WordInList(k, "<si quiere><si desea><si lo desea><si prefiere>", true) ||
                     (IsVerbalGroupFirst(k) && (GroupOf(k).VerbForm == 10 || GroupOf(k).PersonNumber == 2));
            other = other || HasFeature(k, es::FFirstName) || HasFeature(k, es::FPersonWord);
        }
        const int head = GroupHeadIndex(a);
        const std::string code = head >= 0 ? Word(head).FirstTargetCode(false, 1u << 14, false) : std::string();
        if (polish && reader && !other && head > a && (code.empty() || GrammarCodeGender(code, LangPolish) != 0))
            w.OutputOn = 0;
        else
            w.RestrictTranslations(WordIs(a, "su", true) ? "jego" : "ich", false);
    } else if (WordIs(a, ES_LIT("más"), true) && PosCodeIn(a + 1, adjectival)) {
        if (polish)
            w.RestrictTranslations(WordInList(a - 1, "<el><la><los><las>", true) ? "najbardziej *6" : "bardziej *6",
                                   false);
    } else if (WordIs(a, ES_LIT("los más"), true) && PosCodeIn(a + 1, adjectival)) {
        if (polish) w.FixedText = "najbardziej";
    } else if (LemmaMatches(a, "poco")) {
        if (WordIs(a, "poco", true)) {
            if (TargetMarksPerson(a + 1) && !PosCodeIn(a + 1, TCodeSet{211, 221, 250})) {
                w.SelectReadingByPosSet(determiners, false);
                w.RestrictTranslations(PL_LIT("mały *5"), false);
            } else {
                w.SelectReadingByPosSet(es::NounCodes(), false);
                w.RestrictTranslations(PL_LIT("mało *6 $2"), false);
                w.SetFeature(es::FBuiltTwice);
            }
        } else if (WordInList(a, "<pocos><pocas>", true)) {
            if (PosCodeIn(a + 1, es::NounCodes())) {
                w.SelectReadingByPosSet(determiners, false);
                w.RestrictTranslations("niewiele *53", false);
                w.SetFeature(es::FBuiltTwice);
            } else if (WordIs(a, "pocos", true)) {
                w.SelectReadingByPosSet(es::NounCodes(), false);
                w.RestrictTranslations("niewielu *53", false);
            } else {
                w.RestrictTranslations("niewiele *53", false);
            }
        }
    }
}

void TWypowiedzenieEs::ApplyFirstPerson() {
    for (int i = 0; i < words_.WordCount(); ++i) SetFirstPerson(i);
}

void TWypowiedzenieEs::SetFirstPerson(int a) {
    if (!IsVerbalGroupFirst(a)) return;
    TCustomWypGrupa& g = GroupOf(a);
    const TCodeSet persons = PersonSetOf(a, true);
    if (!persons.Has(1) || g.PersonNumber == 1) return;
    const int before = SkipClitics(g.First - 1, TSearchDirection::Backward);
    if (WordIs(before, "yo", true) || WordIs(a + 1, "yo", true)) g.PersonNumber = 1;
}
