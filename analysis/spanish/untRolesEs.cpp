// Persons and syntactic roles of Spanish nominal groups (subject, object,
// predicative: the group type is the role), impersonal "haber", coordinated
// groups, and the reflexive clitics of verbal groups.
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/spanish/untCodesEs.h"
#include "analysis/spanish/untFeaturesEs.h"
#include "analysis/spanish/untTransWypTypyEs.h"
#include "dictionaries/untGenXFunkcje.h"
#include "settings/untTransUstawienia.h"
#include "foundation/untLanguages.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

namespace {

// The sub-record codes of verbs that take an object (reflexive ones too).
constexpr std::string_view ObjectVerbCodes = "<6><8><71><%6><%8><%71>";


// The reflexive reading r of a verb becomes its reading, kept first.
void TakeReflexiveReading(TCustomWypSlowo& verb, int r) {
    verb.SetFeature(es::FReflexive);
    if (r == 0) return;
    verb.Readings.Get(0).Priority = '2';
    verb.SelectReading(r, true);
    verb.Readings.Get(0).Priority = 'd';
}

} // namespace

// ---------------------------------------------------------------------------
// Persons

void TWypowiedzenieEs::SetGroupPersons() {
    for (int i = 0; i < words_.WordCount(); ++i)
        if (IsNominalGroupFirst(i)) SetGroupPerson(i);
}

void TWypowiedzenieEs::SetGroupPerson(int a) {
    TCustomWypGrupa& g = GroupOf(a);
    const TCustomWypSlowo& h = Word(GroupHeadIndex(a));
    if (h.SourcePerson < 1) {
        g.PersonNumber = g.Number == 2 ? 6 : 3;
        if (g.Number != 1 && g.Number != 2) g.PersonCodes = TCodeSet{3, 6};
        return;
    }
    g.PersonNumber = h.SourcePerson;
    g.PersonCodes = h.FeatureSetA;
    if (g.Number != 0) return;
    if (es::CodeIn(h.SourcePerson, 4, 6) && !CodeSetsMeet(h.FeatureSetA, TCodeSet{1, 2, 3}))
        g.Number = 2;
    else if (es::CodeIn(h.SourcePerson, 1, 3) && !CodeSetsMeet(h.FeatureSetA, TCodeSet{4, 5, 6}))
        g.Number = 1;
}

// ---------------------------------------------------------------------------
// Roles

void TWypowiedzenieEs::AssignRoles() {
    for (int i = 0; i < words_.WordCount(); ++i)
        if (IsNominalGroupFirst(i)) SetPronounGroupType(i);
    for (int i = 0; i < words_.WordCount(); ++i)
        if (IsNominalGroupFirst(i)) AssignSubjectObject(i);
    bool imperative = false, anyImperative = false;
    for (int i = 0; i < words_.WordCount(); ++i) {
        if (!IsVerbalGroupFirst(i)) continue;
        // A relative or another clause between two commands ("pulse la
        // carpeta que quiere abrir y elija Abrir") leaves the chain whole.
        const bool marked = MarkPoliteImperative(i, imperative || anyImperative);
        anyImperative |= marked;
        // A label between two commands ("marque Enviar y cierre") leaves
        // the chain of commands as it was.
        if (Word(i).PosCode != 80) imperative = marked;
    }
    if (!anyImperative) anyImperative = MarkFamiliarImperatives();
    if (anyImperative && TargetLang == LangPolish) AddressTheReader();
    if (TargetLang == LangPolish) SpeakerOfOwnTimes();
    if (TargetLang == LangPolish) AddressImpliedUsted(anyImperative);
    if (TargetLang == LangPolish && !anyImperative) AskUstedPolitely();
    if (TargetLang == LangPolish)
        for (int i = 1; i < words_.WordCount(); ++i)
            if (IsVerbalGroupFirst(i)) MarkLabelInfinitive(i);
    if (TargetLang == LangPolish) PleaseWithInfinitive();
    if (TargetLang == LangPolish) NeuterPredicateOfIt();
    if (TargetLang == LangPolish) EaseAsAdverb();
}

// "Es fácil cambiarlo" judges the doing, not a thing: Polish says it with
// the adverb ("Łatwo jest to zmienić", "Lepiej jest użyć"). The answer is
// the adjective's index after "es" opening its clause, or -1.
int TWypowiedzenieEs::EaseBeforeInfinitive(int v) {
    if (!IsVerbalGroupFirst(v) || GroupOf(v).Last != v || !LemmaMatches(v, "ser") ||
        !WordInList(v, ES_LIT("<es><será><sería><era><fue>"), true))
        return -1;
    int before = v - 1;
    if (WordIs(before, "no", true)) --before;
    if (IsWordIndex(before) && !WordInList(before, ES_LIT("<,><;><:><y><e><pero><también><además><porque><pues><que><que1><que2><por lo que><así que><ya que><si><cuando>"), true))
        return -1;
    int a = v + 1;
    if (WordInList(a, ES_LIT("<más><menos><muy><tan><bastante>"), true)) ++a;
    if (!PosCodeIn(a, es::CodeRanges({{51, 69}})) || !PosCodeIs(a + 1, 80) || !InVerbalGroup(a + 1)) return -1;
    if (InGroup(a) && (GroupOf(a).First < v + 1 || GroupOf(a).Last != a)) return -1;
    static const std::string easy =
        Lit("<łatwy><trudny><dobry><lepszy><gorszy><zły><wygodny><bezpieczny><prosty><szybki>", LangPolish);
    if (!WordIs(a, "preferible", true) && !IsWordInList(Word(a).BaseTranslation(), easy, TCase::Exact, false))
        return -1;
    return a;
}

void TWypowiedzenieEs::EaseAsAdverb() {
    for (int v = 0; v + 2 < words_.WordCount(); ++v) {
        const int a = EaseBeforeInfinitive(v);
        if (a < 0) continue;
        // What is preferable is better done: "lepiej".
        if (WordIs(a, "preferible", true)) {
            Word(a).RestrictTranslations(PL_LIT("lepiej"), false);
            continue;
        }
        Word(a).AddDerivation(28);
    }
}

// "Es útil" with no subject says what the thing just spoken of is: Polish
// "Jest to przydatne", the adjective in the neuter after a pointing "to";
// after "esto" or "eso" it is neuter too ("Esto es útil": To jest
// przydatne).
void TWypowiedzenieEs::NeuterPredicateOfIt() {
    const int n = words_.WordCount();
    for (int v = 0; v + 1 < n; ++v) {
        // "esto es" may have been read as one phrase.
        const bool phrase = WordInList(v, ES_LIT("<esto es><eso es>"), true);
        if (!phrase && (!IsVerbalGroupFirst(v) || GroupOf(v).Last != v || !LemmaMatches(v, "ser") ||
                        !WordInList(v, "<es><será><sería><era><fue>", true)))
            continue;
        int before = v - 1;
        if (WordIs(before, "no", true)) --before;
        const bool pointed =
            (WordInList(before, ES_LIT("<esto><eso><ello>"), true) && IsGroupSingle(before) &&
             (!IsWordIndex(before - 1) || WordInList(before - 1, "<,><;><:><y><pero>", true))) ||
            (phrase && (!IsWordIndex(before) || WordInList(before, "<,><;><:><y><pero>", true)));
        // Only opening its sentence: after "y" the subject goes on ("…, y
        // es opcional").
        if (!pointed && IsWordIndex(before)) continue;
        const int a = SkipListWords(v + 1, ES_LIT("<muy><bastante><especialmente><realmente><más><menos><tan>"),
                                    TSearchDirection::Forward);
        // The word of degree may open the adjective's group ("bastante
        // difícil").
        if (!InNominalGroup(a) || GroupOf(a).First > a || GroupOf(a).First <= v) continue;
        TCustomWypGrupa& g = GroupOf(a);
        bool adjectives = true;
        for (int k = a; k <= g.Last && adjectives; ++k) adjectives = es::CodeIn(Word(k).PosCode, 51, 69);
        if (!adjectives) continue;
        // An adjective with a gender of its own ("Es bonita", "Es rojo")
        // agrees with a noun said before; one of either gender ("útil",
        // "importante") or of what is needed speaks of the whole.
        const std::string& form = Word(g.Last).Text;
        const char end = form.empty() ? 'a' : form.back();
        if ((end == 'a' || end == 'o' || end == 's') &&
            !WordInList(g.Last, ES_LIT("<necesario><obligatorio><lógico><cierto>"), true))
            continue;
        // "Es importante que…", "Es posible hacerlo" have phrases and
        // rules of their own.
        const int after = g.Last + 1;
        if (IsWordIndex(after) &&
            (PosCodeIs(after, 80) || WordInList(after, "<que><que1><que2><que3><que4><de><de1>", true)))
            continue;
        // No other subject in the clause ("Es útil el programa").
        int from, to;
        ClauseStretch(v, from, to);
        bool subject = false;
        for (int j = from; j <= to && !subject; ++j)
            subject = InNominalGroup(j) && !SameGroup(j, a) && !(pointed && j == before) && j != v &&
                      GroupOf(j).IsSubjectLike();
        if (subject) continue;
        g.SetType(17);
        g.AddFeature(es::GPredicative);
        g.TargetGender = 4;
        if (!pointed) Word(v).SuffixList.push_back(" to");
    }
}

void TWypowiedzenieEs::PleaseWithInfinitive() {
    for (int p = 0; p < words_.WordCount(); ++p) {
        if (!WordIs(p, "por favor", true)) continue;
        int k = p + 1;
        const int comma = WordIs(k, ",") ? k++ : -1;
        k = SkipListWords(k, es::NoAndClitics, TSearchDirection::Forward);
        if (!IsVerbalGroupFirst(k) || !PosCodeIn(k, es::FiniteVerbCodes() | TCodeSet{80})) continue;
        if (comma >= 0) Word(comma).OutputOn = 0;
        // The commands joined to it by "y" or "o" are asked for too
        // ("retire la tarjeta e inserte otra").
        for (;;) {
            TCustomWypGrupa& g = GroupOf(k);
            TCustomWypSlowo& v = Word(g.Last);
            v.TargetTense = 27;
            if (!v.HasFeature(es::FAspectPerfective) && !v.HasFeature(es::FAspectImperfective))
                v.SetFeature(g.Negation > 0 ? es::FAspectImperfective : es::FAspectPerfective);
            int next = g.Last + 1;
            while (IsWordIndex(next) && !WordInList(next, "<y><e><o><u><.><;><:>", true) &&
                   !IsVerbalGroupFirst(next))
                ++next;
            if (!IsWordIndex(next) || !WordInList(next, "<y><e><o><u>", true)) break;
            const int after = SkipListWords(next + 1, es::NoAndClitics, TSearchDirection::Forward);
            if (!IsVerbalGroupFirst(after) || !PosCodeIn(after, es::FiniteVerbCodes())) break;
            k = after;
        }
    }
}

// The familiar command has the form of the third person present ("Calienta
// el aceite"): opening the sentence with no subject, it is a command when
// the sentence speaks to "tú" ("tu", "te") or joins a second such verb
// with "y" ("Calienta el aceite y fríe la cebolla"); a description of what
// a program does ("Muestra la ventana") has neither.
bool TWypowiedzenieEs::MarkFamiliarImperatives() {
    const int n = words_.WordCount();
    // A person called by name or by what they are to the speaker, before a
    // comma that opens the sentence ("Juan, cierra la ventana") or after
    // one that ends it ("Apaga la luz, mamá"), is the one spoken to: no
    // subject, no object.
    const int called = CalledPerson();
    const auto plainPresent = [&](int v) {
        return IsVerbalGroupFirst(v) && Word(v).PosCode == 83 && GroupOf(v).VerbForm != 10 &&
               !LemmaInList(v, "<ser><estar><haber><tener><poder><deber><hacer><ir>") &&
               // What a thing does to the one spoken to, or how it stands
               // to them, is told, not asked for: "Depende de ti", zależy
               // od ciebie; "Te parece bien", wydaje ci się dobre.
               !LemmaInList(v, "<depender><pertenecer><corresponder><consistir><constar><parecer><valer><costar>"
                               "<importar><faltar><sobrar><bastar><convenir><quedar><doler>"
                               "<gustar><encantar><interesar><molestar>") &&
               !HasSubjectAround(v);
    };
    int first = SkipListWords(0, es::NoAndClitics, TSearchDirection::Forward);
    // "Primero, corta las patatas": the step's order said first.
    if (WordInList(0, ES_LIT("<primero><después><luego><finalmente><por último><a continuación><entonces>"), true) &&
        WordIs(1, ",", true))
        first = SkipListWords(2, es::NoAndClitics, TSearchDirection::Forward);
    // "Cuando llegues a casa, cierra la puerta": a clause of time or
    // condition spoken to "tú" opens the sentence, the command follows its
    // comma.
    bool openedToYou = false;
    if (IsWordIndex(first) && !plainPresent(first) && WordInList(0, ES_LIT("<si><cuando><mientras><en cuanto>"), true)) {
        int comma = 1;
        while (IsWordIndex(comma) && !WordIs(comma, ",", true)) ++comma;
        for (int k = 1; k < comma && !openedToYou; ++k)
            openedToYou = InVerbalGroup(k) && (GroupOf(k).PersonNumber == 2 || Word(k).SourcePerson == 2) && GroupOf(k).VerbForm != 10;
        if (openedToYou) first = SkipListWords(comma + 1, es::NoAndClitics, TSearchDirection::Forward);
    }
    // "Hace frío, así que lleva un abrigo": after a clause of the weather,
    // of what there is, or one spoken to "tú", a consequence that opens
    // with a bare present verb is advice to the listener.
    if (IsWordIndex(first) && (!plainPresent(first) || LemmaInList(first, "<llover><nevar>")) && !openedToYou) {
        int comma = 1;
        while (IsWordIndex(comma) && !WordIs(comma, ",", true)) ++comma;
        int after = -1;
        if (WordIs(comma + 1, ES_LIT("así que"), true) || WordInList(comma + 1, "<entonces><pues>", true))
            after = comma + 2;
        else if (WordIs(comma + 1, ES_LIT("así"), true) && WordIs(comma + 2, "que", true))
            after = comma + 3;
        bool setting = false;
        for (int k = 0; after > 0 && k < comma; ++k) {
            setting = setting ||
                      WordInList(k, ES_LIT("<hace frío><hace calor><hace sol><hace viento><hace buen tiempo>"
                                           "<hace mal tiempo><es tarde><está lloviendo><está nevando>"),
                                 true) ||
                      (InVerbalGroup(k) &&
                       (GroupOf(k).PersonNumber == 2 || Word(k).SourcePerson == 2 ||
                        (LemmaInList(k, "<llover><nevar><haber>") && !HasSubjectAround(k))));
        }
        if (setting) {
            const int v = SkipListWords(after, es::NoAndClitics, TSearchDirection::Forward);
            if (plainPresent(v)) {
                first = v;
                openedToYou = true;
            }
        }
    }
    if (called == 0) first = SkipListWords(GroupOf(0).Last + (WordIs(GroupOf(0).Last, ",", true) ? 1 : 2),
                                           es::NoAndClitics, TSearchDirection::Forward);
    if (!IsWordIndex(first) || !plainPresent(first) || OpensQuestion(first)) return false;
    // The steps of a numbered or bulleted list, and the sentences after
    // familiar commands, give instructions; so does a sentence said with
    // "por favor", one cried out ("¡Abre la puerta!") and one that calls
    // the listener; and what is done to the things of a home ("Apaga la
    // luz", "Cierra la puerta") is asked for, while a program's doings are
    // described ("Cierra la ventana actual": zamyka bieżące okno).
    const auto* previous = dynamic_cast<const TWypowiedzenieEs*>(PreviousUtterance());
    const std::string marker = TrimBlanks(words_.LeadingText);
    bool pleading = called >= 0 || words_.TrailingText.find('!') != std::string::npos ||
                    words_.LeadingText.find("\xA1") != std::string::npos || ActsOnHomeThing(first);
    for (int k = 0; k < n && !pleading; ++k) pleading = WordIs(k, "por favor", true);
    bool familiar = (previous != nullptr && previous->familiarCommands_) || IsListMarker(marker) || marker == "-" ||
                    marker == "*" || marker == "\x95" || OpensRecipeStep(first) || openedToYou || pleading;
    std::vector<int> verbs{first};
    // "Abre la ventana, hace calor": a command says why after it, with the
    // weather or the hour.
    static const std::string reasons = ES_LIT("<hace frío><hace calor><hace sol><hace viento><es tarde>"
                                              "<está lloviendo><está nevando>");
    for (int k = 0; k < n; ++k) {
        if (WordInList(k, ES_LIT("<tu><tus><te><ti><contigo><tuyo><tuya>"), true)) familiar = true;
        if (k > first + 1 && WordInList(k, reasons, true) && WordInList(k - 1, "<,><porque><que><ya que>", true))
            familiar = true;
        if (k > first && WordInList(k, "<y><e>", true) && plainPresent(k + 1)) {
            verbs.push_back(k + 1);
            familiar = true;
        }
        // A familiar command the form settles (an enclitic: "Corta la
        // cebolla y fríela") makes the verb it is joined to one too.
        if (k > first && WordInList(k, "<y><e>", true) && IsVerbalGroupFirst(k + 1) &&
            GroupOf(k + 1).VerbForm == 10 && GroupOf(k + 1).PersonNumber == 2)
            familiar = true;
    }
    // "su" speaks of a third person: a description ("Abre un archivo y
    // muestra su contenido").
    for (int k = 0; k < n; ++k)
        if (WordInList(k, "<su><sus><le><les><se>", true)) return false;
    if (!familiar) return false;
    familiarCommands_ = true;
    for (int v : verbs) {
        Word(v).SourcePerson = 2;
        Word(v).SourceTense = 10;
        Word(v).FeatureSetA = TCodeSet();
        GroupOf(v).PersonNumber = 2;
        GroupOf(v).PersonCodes = TCodeSet();
        GroupOf(v).VerbForm = 10;
    }
    // "tu" of a command is the reader's own: "swój".
    if (TargetLang == LangPolish)
        for (int k = 0; k < n; ++k)
            if (WordInList(k, "<tu><tus>", true)) Word(k).RestrictTranslations(PL_LIT("swój *52"), false);
    return true;
}

// In a sentence that tells the reader what to do, a verb of wanting or
// being able without a subject of its own speaks of the reader too, as the
// command does ("Elija la carpeta que quiere analizar": Wybierz katalog,
// który chcesz przeanalizować); the relative "que" before it is its
// infinitive's object, not its subject.
void TWypowiedzenieEs::AddressTheReader() {
    static const std::string reader = Lit("<querer><desear><poder><necesitar><preferir><deber>", LangSpanish);
    for (int v = 0; v < words_.WordCount(); ++v) {
        if (!IsVerbalGroupFirst(v) || GroupOf(v).VerbForm == 10 || GroupOf(v).PersonNumber != 3) continue;
        if (!LemmaInList(v, reader) || !PosCodeIs(GroupOf(v).Last + 1, 80)) continue;
        if (!es::CodeIn(Word(v).PosCode, 81, 179)) continue;
        const int k = v - 1;
        const bool relative = WordIs(k, "que", true) && InNominalGroup(k) && IsWordIndex(k - 1) &&
                              !Word(k - 1).HasFeature(166);
        if (relative) {
            GroupOf(k).SetType(11);
        } else {
            int from, to;
            ClauseStretch(v, from, to);
            bool subject = false;
            for (int j = from; j <= to; ++j)
                subject = subject || (InNominalGroup(j) && GroupOf(j).IsSubjectLike());
            if (subject) continue;
        }
        Word(v).SourcePerson = 2;
        GroupOf(v).PersonNumber = 2;
    }
}

// "Te llamaré en cuanto llegue": a form of the first or third person with
// no subject, in a clause of time or condition beside a clause of the
// speaker's own, is the speaker's too (gdy tylko przyjadę), not the
// reader's nor someone else's.
void TWypowiedzenieEs::SpeakerOfOwnTimes() {
    const int n = words_.WordCount();
    // A subjectless form that may be the first person, made the speaker's.
    const auto ambiguous = [&](int v) {
        return IsVerbalGroupFirst(v) && GroupOf(v).PersonNumber == 3 && PersonSetOf(v, true).Has(1) &&
               es::CodeIn(Word(v).PosCode, 81, 179);
    };
    const auto makeSpeakers = [&](int v) {
        int from, to;
        ClauseStretch(v, from, to);
        for (int j = from; j <= to; ++j)
            if (InNominalGroup(j) && GroupOf(j).IsSubjectLike()) return;
        Word(v).SourcePerson = 1;
        Word(v).FeatureSetA = TCodeSet();
        GroupOf(v).PersonNumber = 1;
        GroupOf(v).PersonCodes = TCodeSet();
    };
    // "Quería darte las gracias": a sentence that speaks to "tú" and names
    // no one else tells of the speaker when its first-or-third form has no
    // subject (chciałem ci podziękować).
    bool toYou = false;
    bool others = false;
    for (int j = 0; j < n; ++j) {
        toYou = toYou || WordInList(j, ES_LIT("<te><ti><contigo><tu><tus>"), true);
        others = others || HasFeature(j, es::FFirstName) || HasFeature(j, es::FPersonWord) ||
                 WordInList(j, ES_LIT("<él><ella><ellos><ellas><usted><ustedes><se><le><les>"), true);
    }
    if (toYou && !others)
        for (int v = 0; v < n; ++v)
            if (ambiguous(v)) makeSpeakers(v);
    int speaker = -1;
    for (int v = 0; v < n && speaker < 0; ++v)
        if (IsVerbalGroupFirst(v) && GroupOf(v).PersonNumber == 1 && !PersonSetOf(v, true).Has(3) &&
            es::CodeIn(Word(v).PosCode, 81, 179))
            speaker = v;
    if (speaker < 0) return;
    for (int v = 0; v < n; ++v) {
        if (v == speaker || !ambiguous(v) || WordInList(v - 1, "<se><le><les><me><te><nos><os>", true)) continue;
        const int k = SkipAdverbs(SkipListWords(v - 1, es::NoAndClitics, TSearchDirection::Backward),
                                  TSearchDirection::Backward);
        // Waiting "until" or acting "before" is mostly about someone else.
        if (!WordInList(k, ES_LIT("<si><cuando><en cuanto><tan pronto como><una vez que>"), true))
            continue;
        // The clause beside it must be the speaker's: the nearest verb
        // before "si" or after the time clause.
        int nearest = -1;
        for (int j = k - 1; j >= 0 && nearest < 0; --j)
            if (IsVerbalGroupFirst(j)) nearest = j;
        for (int j = GroupOf(v).Last + 1; j < n && nearest < 0; ++j)
            if (IsVerbalGroupFirst(j)) nearest = j;
        if (nearest == speaker) makeSpeakers(v);
    }
}

void TWypowiedzenieEs::AddressImpliedUsted(bool commands) {
    const int n = words_.WordCount();
    // How a person is after "estar" ("si está cansado", "si no está
    // seguro") says how the subject is; it is none itself. A thing's state
    // ("si está vacío") leaves the thing as the one meant.
    const auto predicative = [&](int j) {
        const int head = GroupHeadIndex(j);
        if (head < 0 || !LemmaInList(head, ES_LIT("<seguro><cansado><listo><preparado><conectado><desconectado>"
                                                  "<registrado><identificado><autenticado><satisfecho><interesado>"
                                                  "<acostumbrado><familiarizado><ocupado><dispuesto><convencido>"
                                                  "<obligado><suscrito><autorizado><perdido><contento><seguros><nuevo><nueva>")))
            return false;
        const int before = SkipAdverbs(GroupOf(j).First - 1, TSearchDirection::Backward);
        return InVerbalGroup(before) && GroupOf(before).Last == before && LemmaInList(before, "<ser><estar>");
    };
    const auto subjectInClause = [&](int v) {
        int from, to;
        ClauseStretch(v, from, to);
        for (int j = from; j <= to; ++j)
            if (InNominalGroup(j) && GroupOf(j).IsSubjectLike() && !predicative(j)) return true;
        return false;
    };
    // A word that opens a clause of time or condition: "si", "cuando",
    // "hasta que", and "que" after "vez" ("la primera vez que abra": za
    // pierwszym razem, gdy otworzysz).
    const auto opensWhen = [&](int k) {
        return WordInList(k, ES_LIT("<si><cuando><mientras><una vez que><en cuanto><hasta que><antes de que>"
                                    "<después de que><en caso de que><mientras que><cada vez que><siempre que><a menos que>"
                                    "<a no ser que><salvo que>"
                                    "<la primera vez que><la próxima vez que><la siguiente vez que>"
                                    "<la última vez que>"),
                          true) ||
               (WordInList(k, "<que><que1><que2><que3><que4>", true) && WordInList(k - 1, "<vez><hasta><mientras>", true));
    };
    // A modal verb with no subject of its own ("puede elegir", "debe
    // indicar") speaks to the reader as a command does.
    bool reader = commands;
    // A command read as one phrase with its "que" ("Compruebe que…",
    // "Asegúrese de que…") speaks to the reader as well.
    static const std::string checksWith =
        ES_LIT("<asegúrese de que><asegúrate de que><compruebe que><verifique que><recuerde que>"
               "<tenga en cuenta que><compruebe si><verifique si>");
    for (int j = 0; j < n && !reader; ++j) reader = WordInList(j, checksWith, true);
    for (int v = 0; v < n && !reader; ++v)
        reader = IsVerbalGroupFirst(v) && LemmaInList(v, "<poder><deber>") && PosCodeIs(GroupOf(v).Last + 1, 80) &&
                 es::CodeIn(Word(v).PosCode, 81, 179) && GroupOf(v).PersonNumber == 3 && !subjectInClause(v);
    // So does a sentence of a text that already spoke to the reader, and
    // one that opens with a condition or a time whose verb has no subject
    // ("Si tiene problemas…", "Cuando crea una clave…"), unless it or the
    // sentence before names a person the verb could be about.
    // "ellos" or "ellas" after "de", "en" or "entre" mostly takes up things
    // ("una de ellas", "en cada uno de ellos"), no one the verb is about.
    bool person = false;
    for (int j = 0; j < n && !person; ++j)
        person = HasFeature(j, es::FFirstName) || HasFeature(j, es::FPersonWord) ||
                 WordInList(j, ES_LIT("<él><ella>"), true) ||
                 (WordInList(j, "<ellos><ellas>", true) &&
                  !WordInList(j - 1, "<de><de1><de2><de3><de4><de5><de6><de7><en><entre>", true));
    namesPerson_ = person;
    const auto* previous = dynamic_cast<const TWypowiedzenieEs*>(PreviousUtterance());
    if (!reader && previous != nullptr && previous->readerAddressed_) reader = true;
    // "hay", "haya" and a neuter "lo está" have no one's person; what
    // works, fails or takes long is a thing ("si no funciona").
    const auto personless = [&](int v) {
        return (LemmaMatches(v, "haber") && GroupOf(v).First == GroupOf(v).Last) ||
               (WordIs(v - 1, "lo", true) && LemmaInList(v, "<ser><estar>")) ||
               LemmaInList(GroupOf(v).Last, "<funcionar><fallar><ocurrir><suceder><aparecer><desaparecer><existir>"
                                            "<faltar><tardar><durar><bastar><caber><depender><costar><valer><llover><lloviznar><nevar>"
                                            "<granizar><tronar><helar>");
    };
    int condition = -1;
    if (words_.TrailingText.find('?') == std::string::npos && !person &&
        (previous == nullptr || !previous->namesPerson_ || previous->readerAddressed_)) {
        int c = SkipListWords(0, es::NoAndClitics, TSearchDirection::Forward);
        // A short opener with no verb may stand before it ("Ahora, cuando
        // esté…", "En el futuro, si abre…").
        if (!opensWhen(c))
            for (int j = c; j < n && j <= c + 4 && !InVerbalGroup(j); ++j)
                if (WordIs(j, ",", true)) {
                    c = SkipListWords(j + 1, es::NoAndClitics, TSearchDirection::Forward);
                    break;
                }
        // "La primera vez que", "Cada vez que": the time opens with "vez".
        for (int j = c; j < n && j <= c + 2 && !opensWhen(c); ++j)
            if (WordIs(j, "vez", true) && opensWhen(j + 1)) c = j + 1;
        const int v = opensWhen(c)
                          ? SkipListWords(SkipAdverbs(c + 1, TSearchDirection::Forward), es::NoAndClitics,
                                          TSearchDirection::Forward)
                          : -1;
        if (IsVerbalGroupFirst(v) && GroupOf(v).VerbForm != 10 && GroupOf(v).PersonNumber == 3 &&
            es::CodeIn(Word(v).PosCode, 81, 179) && !WordInList(v - 1, "<se><le><les>", true) && !personless(v) &&
            !subjectInClause(v) && Word(v).SourceTense != 7)
            condition = v;
    }
    // A sentence that opens with a purpose tells the reader what it takes
    // ("Para usar esta función, necesita una cuenta": potrzebujesz konta),
    // unless its main verb has a subject of its own.
    // So does one that opens with what is done before or after, when its
    // main verb needs or wants ("Antes de instalar el programa, necesita
    // conocer…": musisz poznać).
    int purposeVerb = -1;
    const bool purpose = WordIs(0, "para", true);
    if ((purpose || WordInList(0, ES_LIT("<antes de><después de><tras>"), true)) &&
        PosCodeIs(SkipClitics(1, TSearchDirection::Forward), 80) && !person &&
        words_.TrailingText.find('?') == std::string::npos) {
        // "Para poder añadir…": the last of a chain of infinitives has the
        // object.
        int infinitive = SkipClitics(1, TSearchDirection::Forward);
        while (IsWordIndex(infinitive + 1) && PosCodeIs(infinitive + 1, 80) &&
               LemmaInList(infinitive, "<poder><querer><desear><saber>"))
            ++infinitive;
        int v = -1;
        for (int k = infinitive + 1; k < n && k <= infinitive + 8; ++k) {
            if (WordInList(k, "<que><que1><que2><que3><que4><;><:><si><cuando><y><o>", true)) break;
            if (WordIs(k, ",", true)) {
                v = SkipListWords(SkipAdverbs(k + 1, TSearchDirection::Forward), es::NoAndClitics,
                                  TSearchDirection::Forward);
                break;
            }
            if (PosCodeIn(k, es::FiniteVerbCodes())) {
                v = IsVerbalGroupFirst(k) ? k : -1;
                break;
            }
        }
        // What stands between the infinitive and the verb is the
        // infinitive's object, no subject ("Para usar esta función
        // necesita…": aby użyć tej funkcji).
        const int object = infinitive + 1;
        if (IsVerbalGroupFirst(v) && v > object && InPlainNominalGroup(object) && IsGroupFirst(object) &&
            GroupOf(object).Last + 1 == v && GroupOf(object).IsSubjectLike() &&
            Word(infinitive).Readings.FindSubRecordCodeInList(ObjectVerbCodes, false) >= 0)
            GroupOf(object).SetType(11);
        if (IsVerbalGroupFirst(v) && GroupOf(v).VerbForm != 10 && GroupOf(v).PersonNumber == 3 &&
            es::CodeIn(Word(v).PosCode, 81, 179) && !personless(v) &&
            !WordInList(v - 1, "<se><le><les><me><te><nos><os>", true) && !subjectInClause(v) &&
            (purpose || LemmaInList(v, "<necesitar><querer><desear><tener>")))
            purposeVerb = v;
    }
    if (purposeVerb >= 0) {
        Word(purposeVerb).SourcePerson = 2;
        Word(purposeVerb).FeatureSetA = TCodeSet();
        GroupOf(purposeVerb).PersonNumber = 2;
        GroupOf(purposeVerb).PersonCodes = TCodeSet();
    }
    reader = reader || condition >= 0 || purposeVerb >= 0;
    readerAddressed_ = reader;
    // What is needed, said with no subject at the start of a clause of a
    // text spoken to the reader, is what the reader needs ("Por ejemplo,
    // necesita saber la dirección": potrzebujesz znać adres).
    if (reader && !person)
        for (int v = 0; v < n; ++v) {
            if (!IsVerbalGroupFirst(v) || GroupOf(v).PersonNumber != 3 || !LemmaMatches(v, "necesitar") ||
                !es::CodeIn(Word(v).PosCode, 81, 179) || GroupOf(v).VerbForm == 10 ||
                (v > 0 && !WordInList(v - 1, "<,><;><:><y><e><pero>", true)) || subjectInClause(v))
                continue;
            Word(v).SourcePerson = 2;
            Word(v).FeatureSetA = TCodeSet();
            GroupOf(v).PersonNumber = 2;
            GroupOf(v).PersonCodes = TCodeSet();
        }
    // Opening a sentence that names no one, a need to do something is the
    // reader's too ("Necesitará usar la lógica": będziesz musiał użyć),
    // also after an opening adverb and "no" ("Normalmente no necesita
    // cambiarla": zwykle nie musisz).
    if (!person && (previous == nullptr || !previous->namesPerson_)) {
        const int v =
            SkipListWords(SkipAdverbs(0, TSearchDirection::Forward), es::NoAndClitics, TSearchDirection::Forward);
        const int inf = IsVerbalGroupFirst(v) ? SkipClitics(GroupOf(v).Last + 1, TSearchDirection::Forward) : -1;
        if (IsVerbalGroupFirst(v) && GroupOf(v).PersonNumber == 3 && LemmaMatches(v, "necesitar") &&
            es::CodeIn(Word(v).PosCode, 81, 179) && GroupOf(v).VerbForm != 10 && PosCodeIs(inf, 80) &&
            inf == GroupOf(v).Last + 1 && !LemmaInList(inf, "<ser><estar>") && !subjectInClause(v)) {
            Word(v).SourcePerson = 2;
            Word(v).FeatureSetA = TCodeSet();
            GroupOf(v).PersonNumber = 2;
            GroupOf(v).PersonCodes = TCodeSet();
        }
    }
    // "usted" as the subject of a clause of time or condition in a text
    // spoken to the reader is that reader, whom help text addresses as
    // "ty": it goes unsaid and its verb is the reader's ("Cuando usted
    // escriba comandos, asegúrese…": Kiedy wpiszesz polecenia).
    if (reader && !person && words_.TrailingText.find('?') == std::string::npos)
        for (int k = 1; k < n; ++k) {
            if (!WordIs(k, "usted", true) || !IsGroupSingle(k) || !opensWhen(k - 1)) continue;
            const int v = SkipListWords(k + 1, es::NoAndClitics, TSearchDirection::Forward);
            if (!IsVerbalGroupFirst(v) || GroupOf(v).PersonNumber != 3 || !es::CodeIn(Word(v).PosCode, 81, 179))
                continue;
            Word(k).OutputOn = 0;
            Word(v).SourcePerson = 2;
            Word(v).FeatureSetA = TCodeSet();
            GroupOf(v).PersonNumber = 2;
            GroupOf(v).PersonCodes = TCodeSet();
        }
    // What one "should" do or see in a text spoken to the reader, with no
    // subject, is the reader's ("Ahora debería ver los botones": Teraz
    // powinieneś zobaczyć przyciski); being or working is a thing's.
    if (reader && !person)
        for (int v = 0; v < n; ++v) {
            if (!IsVerbalGroupFirst(v) || GroupOf(v).Last != v || !WordInList(v, ES_LIT("<debería><debiera>"), true) ||
                GroupOf(v).PersonNumber != 3 || WordInList(v - 1, "<se><le><les>", true) || subjectInClause(v))
                continue;
            // A thing named before may be what should be ("La etiqueta está
            // vacía, porque debería tener…").
            bool named = false;
            for (int j = 0; j < v && !named; ++j)
                named = InNominalGroup(j) && GroupOf(j).IsSubjectLike() && !predicative(j) &&
                        PosCodeIn(j, es::NounCodes());
            if (named) continue;
            const int inf = SkipClitics(v + 1, TSearchDirection::Forward);
            if (!PosCodeIs(inf, 80) ||
                LemmaInList(inf, "<ser><estar><haber><funcionar><fallar><aparecer><desaparecer><existir><tardar>"
                                 "<durar><abrirse><cerrarse><mostrarse><iniciarse><ocurrir><suceder><bastar>"))
                continue;
            Word(v).SourcePerson = 2;
            Word(v).FeatureSetA = TCodeSet();
            GroupOf(v).PersonNumber = 2;
            GroupOf(v).PersonCodes = TCodeSet();
        }
    // A wish with no subject of its own in a text spoken to the reader is
    // the reader's, since a thing wants nothing ("pero quiere seguir
    // usándola": ale chcesz nadal jej używać; "confirmar que quiere que
    // sea así": potwierdzić, że chcesz).
    if (reader && !person && (previous == nullptr || !previous->namesPerson_ || previous->readerAddressed_) &&
        words_.TrailingText.find('?') == std::string::npos)
        for (int v = 0; v < n; ++v) {
            if (!IsVerbalGroupFirst(v) || GroupOf(v).PersonNumber != 3 || GroupOf(v).VerbForm == 10 ||
                !WordInList(v, ES_LIT("<quiere><quiera><desea><desee><prefiere><prefiera>"), true) ||
                WordInList(v - 1, "<se><le><les><me><te><nos><os>", true))
                continue;
            // "lo que quiera" is what is wanted, no one who wants ("Puede
            // hacer lo que quiera": to, co chcesz).
            const bool what = WordIs(v - 1, "lo que", true) && IsGroupSingle(v - 1);
            if (what) GroupOf(v - 1).SetType(11);
            if (subjectInClause(v)) continue;
            Word(v).SourcePerson = 2;
            Word(v).FeatureSetA = TCodeSet();
            GroupOf(v).PersonNumber = 2;
            GroupOf(v).PersonCodes = TCodeSet();
        }
    // What one may notice, see, want or need, said with no one named, is
    // the reader's ("Es posible que oiga un pitido": możliwe, że usłyszysz;
    // "puede que vea un mensaje": być może zobaczysz); a thing's state
    // stays the thing's.
    if (!person && (previous == nullptr || !previous->namesPerson_ || previous->readerAddressed_) &&
        words_.TrailingText.find('?') == std::string::npos)
        for (int k = 0; k + 1 < n; ++k) {
            if (!WordInList(k, ES_LIT("<es posible que><puede que><es probable que><quizá><quizás><tal vez>"
                                      "<es posible que no><puede que no>"),
                            true))
                continue;
            const int v = SkipListWords(k + 1, "<no>", TSearchDirection::Forward);
            if (!IsVerbalGroupFirst(v) || GroupOf(v).PersonNumber != 3 || GroupOf(v).VerbForm == 10 ||
                !es::CodeIn(Word(v).PosCode, 81, 179) ||
                !LemmaInList(GroupOf(v).Last, ES_LIT("<notar><ver><querer><desear><preferir><necesitar><recibir>"
                                                     "<obtener><encontrar><observar><oír><perder>")) ||
                subjectInClause(v))
                continue;
            Word(v).SourcePerson = 2;
            Word(v).FeatureSetA = TCodeSet();
            GroupOf(v).PersonNumber = 2;
            GroupOf(v).PersonCodes = TCodeSet();
            // What one may come to notice is one act to come: zauważysz.
            TCustomWypSlowo& verb = Word(GroupOf(v).Last);
            if (TargetLang == LangPolish && Word(v).SourceTense == 6 && GroupOf(v).Negation <= 0 &&
                !Word(k).Text.ends_with(" no") &&
                !LemmaInList(GroupOf(v).Last, ES_LIT("<querer><desear><preferir><necesitar>")) &&
                !verb.HasFeature(es::FAspectImperfective)) {
                verb.TargetTense = 3;
                verb.SetFeature(es::FAspectPerfective);
            }
        }
    // What one "will see" with no one named is what the reader sees ("Verá
    // una lista": Zobaczysz listę), not what a program displays.
    if (!person)
        for (int v = 0; v < n; ++v) {
            if (!IsVerbalGroupFirst(v) || GroupOf(v).Last != v || !WordInList(v, ES_LIT("<verá>"), true) ||
                GroupOf(v).PersonNumber != 3 || WordIs(v - 1, "se", true) || subjectInClause(v))
                continue;
            Word(v).SourcePerson = 2;
            Word(v).FeatureSetA = TCodeSet();
            GroupOf(v).PersonNumber = 2;
            GroupOf(v).PersonCodes = TCodeSet();
            Word(v).RestrictTranslations(PL_LIT("widzieć *8 <zobaczyć *9>"), false);
        }
    // In any sentence that names no person, what is clicked, typed or
    // chosen "si" or "cuando" is the reader's doing ("Los cambios se pierden
    // si cierra la ventana": jeśli zamkniesz okno).
    static const std::string readerActions =
        ES_LIT("<pulsar><presionar><pinchar><hacer clic><seleccionar><elegir><teclear><escribir><arrastrar>"
               "<marcar><desmarcar><cerrar><guardar><usar><utilizar><instalar><desinstalar><introducir><activar>"
               "<desactivar><cambiar><borrar><eliminar><abrir><reiniciar><apagar><iniciar><ejecutar><lanzar>"
               "<mover><copiar><pegar><añadir><imprimir><buscar><conectar><terminar><acabar><pulsar en>"
               "<pulsar sobre><pulsar dos veces><pulsar dos veces en><pulsar dos veces sobre>"
               "<hacer doble clic en><hacer clic en><necesitar>");
    const auto subjectAfter = [&](int k, int v) {
        int from, to;
        ClauseStretch(v, from, to);
        for (int j = k + 1; j <= to; ++j)
            if (InNominalGroup(j) && GroupOf(j).IsSubjectLike() && !predicative(j)) return true;
        return false;
    };
    const bool othersNamed = person || (previous != nullptr && previous->namesPerson_ && !previous->readerAddressed_);
    {
        for (int v = 0; v < n; ++v) {
            if (!IsVerbalGroupFirst(v) || GroupOf(v).VerbForm == 10 || GroupOf(v).PersonNumber != 3) continue;
            if (!reader && (othersNamed || !LemmaInList(GroupOf(v).Last, readerActions))) continue;
            if (!es::CodeIn(Word(v).PosCode, 81, 179) || personless(v)) continue;
            // An impersonal "se" has no one's person; a reflexive one is the
            // reader's ("si se ha conectado").
            if (WordIs(v - 1, "se", true) && Word(GroupOf(v).Last).Readings.FindSubRecordCode("71", false) < 0)
                continue;
            // What opens, closes or stops by itself is a thing's doing ("si
            // no se abre": jeśli się nie otwiera).
            if (WordIs(v - 1, "se", true) &&
                LemmaInList(GroupOf(v).Last, "<abrir><cerrar><mostrar><iniciar><detener><parar><bloquear><colgar>"
                                             "<actualizar><cargar><guardar><ejecutar><apagar><encender><romper>"
                                             "<borrar><eliminar><perder><activar><desactivar><reiniciar><ver>"))
                continue;
            // Nor has one of a thing named after it ("cuando se abre el
            // menú": kiedy otwiera się menu).
            if (WordIs(v - 1, "se", true)) {
                const int t = SkipAdverbs(GroupOf(v).Last + 1, TSearchDirection::Forward);
                const int head = InPlainNominalGroup(t) && IsGroupFirst(t) ? GroupHeadIndex(t) : -1;
                if (head >= 0 && PosCodeIn(head, es::NounCodes()) && !HasFeature(head, es::FPersonWord) &&
                    !HasFeature(head, es::FFirstName))
                    continue;
            }
            // A process named after a verb of beginning or ending is what
            // begins or ends ("cuando termine la descarga": kiedy zakończy
            // się pobieranie), not what the reader ends.
            if (LemmaInList(GroupOf(v).Last, "<terminar><acabar><empezar><comenzar>")) {
                const int t = SkipAdverbs(GroupOf(v).Last + 1, TSearchDirection::Forward);
                const int head = InPlainNominalGroup(t) && IsGroupFirst(t) && WordInList(t, "<el><la><los><las>", true)
                                     ? GroupHeadIndex(t)
                                     : -1;
                if (head >= 0 && LemmaInList(head, ES_LIT("<descarga><partida><copia><proceso>"
                                                          "<actualización><análisis><grabación><película><juego>"
                                                          "<sesión><operación><transferencia><impresión><tarea>"
                                                          "<reproducción><canción><sincronización><carga><búsqueda>"
                                                          "<conversión><exportación><importación><ronda><nivel>"
                                                          "<escaneo><comprobación><verificación><formateo>")))
                    continue;
            }
            // "si le gusta": the one it pleases is the reader, not the subject.
            if (WordInList(v - 1, "<le><les><me><te><nos><os>", true)) continue;
            const int k = SkipListWords(SkipAdverbs(SkipListWords(v - 1, es::NoAndClitics, TSearchDirection::Backward),
                                                    TSearchDirection::Backward),
                                        es::NoAndClitics, TSearchDirection::Backward);
            // What the reader wants is theirs too ("los archivos que quiera":
            // pliki, które chcesz).
            // So is the place where it is wanted ("el lugar donde quiera
            // añadirla": miejsce, gdzie chcesz ją dodać).
            const bool where = WordIs(k, "donde", true) && IsGroupSingle(k);
            // So is a thing of "cuyo" that the reader wants to act on ("la
            // ventana cuyos colores quiere modificar": którego kolory chcesz
            // zmodyfikować); it is the object, no subject.
            const int whose = InNominalGroup(k) ? GroupOf(k).First : -1;
            if (reader && whose >= 0 && WordInList(whose, "<cuyo><cuya><cuyos><cuyas>", true) &&
                GroupOf(k).Last == k && LemmaInList(v, "<querer><desear><preferir><necesitar>") &&
                PosCodeIs(GroupOf(v).Last + 1, 80) && GroupOf(k).IsSubjectLike() && !PersonsMatch(k, v, true, true, true))
                GroupOf(k).SetType(11);
            const bool wanted = (WordInList(k, "<que><que2><que3><que4>", true) || where ||
                                 (whose >= 0 && WordInList(whose, "<cuyo><cuya><cuyos><cuyas>", true) &&
                                  GroupOf(k).Type == 11)) &&
                                LemmaInList(v, "<querer><desear><preferir><necesitar>");
            // Things in the plural that a singular verb did through "que"
            // are what the reader did ("Imágenes que ha guardado como
            // favoritas": Obrazy, które zapisałeś); they cannot be its doer.
            // So is a thing in the singular that cannot act, with a verb
            // that does not happen by itself ("La carpeta que ha
            // seleccionado está vacía": Katalog, który wybrałeś).
            const int thing = InNominalGroup(k - 1) ? GroupHeadIndex(k - 1) : -1;
            const bool inert =
                thing >= 0 &&
                LemmaInList(thing, ES_LIT("<carpeta><archivo><fichero><documento><imagen><foto><fotografía><opción>"
                                          "<elemento><texto><palabra><cuenta><contraseña><clave><nombre><valor>"
                                          "<canción><tecla><botón><casilla><pestaña><color><tipografía><idioma>"
                                          "<formato><plantilla><perfil><álbum><lista><nota><marcador><etiqueta>"
                                          "<línea><celda><columna><fila><página><párrafo><tabla>")) &&
                !LemmaInList(GroupOf(v).Last, "<cambiar><terminar><acabar><iniciar><reiniciar><apagar><conectar>"
                                              "<cerrar><abrir><necesitar><activar><desactivar>");
            const bool actedOn = !wanted && !othersNamed && WordInList(k, "<que><que2><que3><que4>", true) &&
                                 InNominalGroup(k - 1) && (GroupOf(k - 1).Number == 2 || inert) &&
                                 GroupHeadIndex(k - 1) >= 0 && PosCodeIn(GroupHeadIndex(k - 1), es::NounCodes()) &&
                                 LemmaInList(GroupOf(v).Last, readerActions) &&
                                 !WordInList(GroupOf(k - 1).First - 1, "<de><de1><de2><de3><de4><de5><de6><de7>", true) &&
                                 !InPlainNominalGroup(SkipAdverbs(GroupOf(v).Last + 1, TSearchDirection::Forward));
            if (!wanted && !actedOn && !opensWhen(k)) continue;
            // Outside a text spoken to the reader, what is needed is the
            // reader's to do only when its infinitive follows and the things
            // named before "que" cannot be the ones that need ("las piezas que
            // necesita organizar"; "el programa que necesitaba saber" is the
            // program's need).
            if (wanted && !reader && LemmaMatches(v, "necesitar") &&
                (!PosCodeIs(GroupOf(v).Last + 1, 80) || where || !InNominalGroup(k - 1) || GroupOf(k - 1).Number != 2))
                continue;
            // Outside a text spoken to the reader only the condition itself
            // may hold no subject: the main clause before it has its own
            // ("El programa se cierra si pulsa Salir").
            if (reader && !where ? subjectInClause(v) : subjectAfter(k, v)) continue;
            // "si" right after a verb asks whether ("Compruebe si funciona":
            // Sprawdź, czy działa): what it asks about is the reader's only
            // with a verb of having, wanting or being able ("si tiene
            // permisos": czy masz uprawnienia).
            // A verb that neither asks nor checks makes it a condition again
            // ("Los cambios se pierden si cierra…": jeśli zamkniesz).
            if (WordIs(k, "si", true) && (InVerbalGroup(k - 1) || PosCodeIs(k - 1, 80)) &&
                (reader || LemmaInList(k - 1, ES_LIT("<comprobar><verificar><preguntar><saber><ver><mirar><decidir>"
                                                     "<averiguar><consultar><revisar><probar><confirmar><elegir>"
                                                     "<indicar><determinar><especificar><controlar><depender>"))) &&
                !LemmaInList(v, "<tener><querer><poder><desear><necesitar><preferir><estar><ver>"))
                continue;
            // The verbs joined to it share its subject ("si cambia o
            // transforma la obra").
            for (int u = v; IsWordIndex(u);) {
                // The person is settled: a subjunctive's "first or third"
                // must not let a relative before it be its subject ("la
                // acción que quiera": czynność, którą chcesz).
                Word(u).SourcePerson = 2;
                Word(u).FeatureSetA = TCodeSet();
                GroupOf(u).PersonNumber = 2;
                GroupOf(u).PersonCodes = TCodeSet();
                int next = GroupOf(u).Last + 1;
                // Past its object too ("si abre un archivo y cambia…"), but
                // then only "y" or "o" joins: a comma ends the condition.
                std::string joiners = "<,><y><e><o><u>";
                if (InPlainNominalGroup(next) && IsGroupFirst(next) && GroupOf(next).Type == 11) {
                    next = GroupOf(next).Last + 1;
                    joiners = "<y><e><o><u>";
                }
                u = -1;
                for (int j = next; j < n && j <= next + 1; ++j) {
                    // "y sólo tiene": an adverb may stand before the verb.
                    const int k = WordInList(j, joiners, true) ? SkipAdverbs(j + 1, TSearchDirection::Forward) : -1;
                    if (IsVerbalGroupFirst(k) && GroupOf(k).PersonNumber == 3 && es::CodeIn(Word(k).PosCode, 81, 179)) {
                        u = k;
                        break;
                    }
                }
            }
        }
    }
    // What the reader is told to make sure of or keep in mind is about the
    // reader when its verb has no subject of its own ("Asegúrese de que
    // está en el modo Vídeo": upewnij się, że jesteś w trybie Wideo).
    for (int k = 0; k + 1 < n && !person; ++k) {
        if (!WordInList(k, checksWith, true)) continue;
        const int v = SkipListWords(k + 1, es::NoAndClitics, TSearchDirection::Forward);
        if (!IsVerbalGroupFirst(v) || GroupOf(v).PersonNumber != 3 || !es::CodeIn(Word(v).PosCode, 81, 179) ||
            personless(v) || WordInList(v - 1, "<se><le><les>", true) || subjectInClause(v))
            continue;
        Word(v).SourcePerson = 2;
        Word(v).FeatureSetA = TCodeSet();
        GroupOf(v).PersonNumber = 2;
        GroupOf(v).PersonCodes = TCodeSet();
    }
    // A question of how one is, with no one named ("¿Está seguro?", "¿Está
    // seguro de que desea salir?"), asks the reader: Czy jesteś pewny, że
    // chcesz wyjść? The wish that follows is the reader's too.
    if (!person && words_.TrailingText.find('?') != std::string::npos) {
        const int v = SkipListWords(0, es::NoAndClitics, TSearchDirection::Forward);
        const int j = IsVerbalGroupFirst(v) ? SkipAdverbs(GroupOf(v).Last + 1, TSearchDirection::Forward) : -1;
        if (IsVerbalGroupFirst(v) && OpensQuestion(v) && GroupOf(v).First == GroupOf(v).Last &&
            LemmaMatches(v, "estar") && GroupOf(v).PersonNumber == 3 && Word(v).SourceTense == 1 &&
            InNominalGroup(j) && predicative(j) && GroupOf(j).Number != 2 && !subjectInClause(v) &&
            !InNominalGroup(GroupOf(j).Last + 1)) {
            const auto toReader = [&](int u) {
                Word(u).SourcePerson = 2;
                Word(u).FeatureSetA = TCodeSet();
                GroupOf(u).PersonNumber = 2;
                GroupOf(u).PersonCodes = TCodeSet();
            };
            toReader(v);
            for (int u = GroupOf(j).Last + 1; u < n; ++u)
                if (IsVerbalGroupFirst(u) && GroupOf(u).PersonNumber == 3 && es::CodeIn(Word(u).PosCode, 81, 179) &&
                    LemmaInList(u, "<querer><desear><poder><necesitar><preferir><tener>") &&
                    WordInList(u - 1, "<que><que1><que2>", true) && !subjectInClause(u)) {
                    toReader(u);
                    break;
                }
        }
    }
    // After the condition that opened the sentence, the main verb with no
    // subject of its own speaks to the reader too ("Si intenta abrirla,
    // obtendrá un error": Jeśli próbujesz ją otworzyć, otrzymasz błąd).
    if (condition >= 0) {
        int j = GroupOf(condition).Last + 1;
        while (IsWordIndex(j) && !WordInList(j, "<,><.><;><:>", true)) ++j;
        int m = IsWordIndex(j) && WordIs(j, ",")
                    ? SkipListWords(SkipAdverbs(j + 1, TSearchDirection::Forward), es::NoAndClitics,
                                    TSearchDirection::Forward)
                    : -1;
        // With no comma, a modal after what the condition names opens the
        // main clause ("Si tiene un proyecto grande puede dividirlo"), and
        // Polish sets the comma there (Jeśli masz duży projekt, możesz).
        for (int k = GroupOf(condition).Last + 1; m < 0 && k < j; ++k) {
            if (WordInList(k, "<que><que1><que2><que3><que4><y><e><o><u><si><cuando><donde><pero>", true)) break;
            if (InVerbalGroup(k) && PosCodeIn(k, es::FiniteVerbCodes())) {
                if (IsVerbalGroupFirst(k) && LemmaInList(k, "<poder><deber><necesitar>") &&
                    (PosCodeIs(GroupOf(k).Last, 80) ||
                     PosCodeIs(SkipClitics(GroupOf(k).Last + 1, TSearchDirection::Forward), 80))) {
                    m = k;
                    int start = k;
                    while (start - 1 > GroupOf(condition).Last && WordInList(start - 1, es::NoAndClitics, true))
                        --start;
                    while (start < k && !Word(start).OutputOn) ++start;
                    Word(start).AddBeforeText(",");
                }
                break;
            }
        }
        // Where a thing "may be" is the thing's ("Si no ve el archivo, puede
        // que esté en la papelera": być może jest w koszu).
        const bool maybeThere = WordIs(m - 1, "puede que", true) && LemmaInList(GroupOf(m).Last, "<ser><estar>");
        if (IsVerbalGroupFirst(m) && GroupOf(m).VerbForm != 10 && GroupOf(m).PersonNumber == 3 &&
            es::CodeIn(Word(m).PosCode, 81, 179) && !personless(m) && !maybeThere &&
            !WordInList(m - 1, "<se><le><les><me><te><nos><os>", true) && !subjectInClause(m)) {
            Word(m).SourcePerson = 2;
            GroupOf(m).PersonNumber = 2;
        }
    }
    // In a text that speaks to the reader "su" on a subject is the
    // reader's, which Polish leaves unsaid ("Si su teclado no tiene…":
    // Jeśli klawiatura nie ma…).
    // So is any thing of "su" that is a subject where no one else is
    // named, here or just before: "Su cuenta ha sido bloqueada" tells the
    // reader about their own (Konto zostało zablokowane), not his.
    if (!person && (previous == nullptr || !previous->namesPerson_))
        for (int k = 0; k < n; ++k) {
            if (!WordInList(k, "<su><sus>", true) || !InNominalGroup(k) || !GroupOf(k).IsSubjectLike()) continue;
            // Outside a text spoken to the reader only the things a user
            // keeps on a computer or with a service are the reader's ("Su
            // cuenta ha sido bloqueada": Konto zostało zablokowane); a
            // nickname or a goal is someone's, and a thing named before it
            // is the one it belongs to ("El componente es de KDE, pero su
            // nombre…": jego nazwa).
            if (!reader && !(GroupOf(k).First == k && opensWhen(k - 1))) {
                static const std::string usersThings = ES_LIT(
                    "<cuenta><contraseña><clave><equipo><ordenador><computadora><pantalla><teclado><ratón>"
                    "<sistema><dispositivo><archivo><fichero><documento><carpeta><configuración><sesión><perfil>"
                    "<correo><buzón><suscripción><pedido><impresora><disco><conexión><copia><tarjeta><teléfono>"
                    "<móvil><navegador><escritorio><instalación><solicitud><contenido><datos><información>");
                const int h = GroupHeadIndex(k);
                bool named = h < 0 || !LemmaInList(h, usersThings);
                for (int j = 0; j < k && !named; ++j)
                    named = InNominalGroup(j) && PosCodeIn(j, es::NounCodes());
                if (named) continue;
            }
            const int head = GroupHeadIndex(k);
            if (head < 0 || head == k) continue;
            // A person of "su" is someone else's ("su hermano": jego brat).
            const std::string code = Word(head).FirstTargetCode(false, 1u << 14, false);
            if (HasFeature(head, es::FPersonWord) || (!code.empty() && GrammarCodeGender(code, LangPolish) == 0))
                continue;
            Word(k).OutputOn = 0;
        }
    // "su" where the speaker acts is not the subject's own: said to usted
    // ("le enviamos su pedido") it is usted's, in the address form the
    // settings choose ("pana", "pani").
    for (int k = 0; k < n; ++k) {
        if (!WordInList(k, "<su><sus>", true) || !InNominalGroup(k) || GroupOf(k).IsSubjectLike()) continue;
        int from, to;
        ClauseStretch(k, from, to);
        int verb = -1;
        bool other = false;
        int addressed = -1;
        for (int j = from; j <= to; ++j) {
            if (verb < 0 && IsVerbalGroupFirst(j) && es::CodeIn(Word(j).PosCode, 81, 179)) verb = j;
            if (WordIs(j, "le", true) && IsGroupSingle(j)) addressed = j;
            // Someone else named in the clause may be the one meant.
            if (j != GroupHeadIndex(k) && InNominalGroup(j) && PosCodeIn(j, es::NounCodes()) &&
                (HasFeature(j, es::FFirstName) || HasFeature(j, es::FPersonWord)))
                other = true;
        }
        if (verb < 0 || other) continue;
        const TCodeSet persons = PersonSetOf(verb, true);
        if (!CodeSetsMeet(persons, TCodeSet{1, 4}) || CodeSetsMeet(persons, TCodeSet{3, 6})) continue;
        // Said to someone ("le enviamos"), it is theirs; otherwise a third
        // person's ("vemos a su madre": jego matkę), never the speaker's own.
        if (addressed >= 0) {
            const bool lady = Settings().EsZaimekUsted == 1;
            Word(k).FixedText = lady ? "pani" : "pana";
            Word(addressed).FixedText = lady ? "pani" : "panu";
        }
        else
            Word(k).RestrictTranslations(WordIs(k, "su", true) ? "jego" : "ich", false);
    }
    static const std::string lets = Lit("<permitir><dar><ayudar><recomendar><aconsejar><sugerir><pedir><ofrecer>"
                                        "<invitar><rogar><agradecer><mostrar><indicar><proporcionar><notificar>"
                                        "<avisar><informar><facilitar><explicar><presentar><preguntar><advertir>",
                                        LangSpanish);
    for (int k = 0; k + 1 < n; ++k) {
        if (!WordIs(k, "le", true) || !IsGroupSingle(k) || !IsVerbalGroupFirst(k + 1) || !LemmaInList(k + 1, lets))
            continue;
        const int v = k + 1;
        // "le permite a Juan": the person is named. An "a" after the
        // infinitive belongs to it ("le permite grabar a un CD").
        int from, to;
        ClauseStretch(v, from, to);
        bool named = false;
        for (int j = v + 1; j <= to && !named && !PosCodeIs(j, 80); ++j)
            named = WordIs(j, "a", true) && !PosCodeIs(j + 1, 80);
        if (named) continue;
        // Said by the writer ("le recomendamos") or by a thing ("esta
        // opción le permite"); a person as the subject is someone else's.
        bool thing = CodeSetsMeet(PersonSetOf(v, true), TCodeSet{1, 4});
        if (!thing) {
            // With no subject in sight (a relative "que", an implied one) it
            // is what the text speaks of: a program, an option.
            thing = true;
            for (int j = from; j <= to; ++j) {
                if (!InNominalGroup(j) || !IsGroupFirst(j) || !GroupOf(j).IsSubjectLike()) continue;
                const int head = GroupHeadIndex(j);
                if (head < 0) break;
                // A known capitalised word may be a name of a person
                // ("María"); a noun whose Polish meaning is a masculine
                // person ("lekarz") is one.
                TCustomWypSlowo& h = Word(head);
                const std::string code = h.FirstTargetCode(false, 1u << 14, false);
                // A word no dictionary holds, or a capitalised name of
                // several words with "de" ("El Gestor de archivadores"),
                // names a program ("gedit"), not a person.
                if (h.Unknown || h.Readings.Count() == 0 ||
                    (h.CapitalInitial && !HasFeature(head, es::FFirstName) && h.Text.find(" de ") != std::string::npos)) {
                    thing = true;
                    break;
                }
                thing = (PosCodeIn(head, es::NounCodes()) && !HasFeature(head, es::FPersonWord) &&
                         !HasFeature(head, es::FFirstName) && !((h.CapitalInitial || h.SentenceStart) && !h.Unknown) &&
                         !(!code.empty() && GrammarCodeGender(code, LangPolish) == 0)) ||
                        WordInList(head, ES_LIT("<esto><eso><ello><aquello>"), true);
                break;
            }
        }
        if (!thing) continue;
        Word(k).OutputOn = 0;
        // What the reader is advised or asked to do is the reader's doing
        // ("Le recomendamos que haga una copia": Zalecamy, żebyś zrobił
        // kopię), unless the clause names who does it.
        int q = GroupOf(v).Last + 1;
        q = SkipAdverbs(q, TSearchDirection::Forward);
        if (!WordInList(q, "<que><que1><que2>", true) || person) continue;
        const int u = SkipListWords(q + 1, es::NoAndClitics, TSearchDirection::Forward);
        if (IsVerbalGroupFirst(u) && GroupOf(u).PersonNumber == 3 && es::CodeIn(Word(u).PosCode, 101, 106) &&
            !WordInList(u - 1, "<se><le><les>", true) && !subjectInClause(u)) {
            Word(u).SourcePerson = 2;
            Word(u).FeatureSetA = TCodeSet();
            GroupOf(u).PersonNumber = 2;
            GroupOf(u).PersonCodes = TCodeSet();
        }
    }
    // Joined to an infinitive or a gerund ("puede mostrarle",
    // "permitiéndole cambiar") it is the reader too, unless the sentence
    // names a person it could be.
    bool someone = false;
    for (int j = 0; j < n && !someone; ++j)
        someone = HasFeature(j, es::FFirstName) || HasFeature(j, es::FPersonWord) ||
                  (WordIs(j, "a", true) && !PosCodeIs(j + 1, 80) && InNominalGroup(j + 1));
    if (someone) return;
    for (int k = 1; k < n; ++k)
        if (WordIs(k, "le", true) && HasFeature(k, es::FSplitOffWord) && IsGroupSingle(k) && InVerbalGroup(k - 1) &&
            PosCodeIn(k - 1, TCodeSet{80, 180}) && LemmaInList(k - 1, lets))
            Word(k).OutputOn = 0;
    // In a text that speaks to the reader, "le" before a verb that is no
    // command is the reader's dative: "Si le gusta", jeśli ci się podoba;
    // "si le falta espacio", jeśli brakuje ci miejsca.
    if (!reader || person || (previous != nullptr && previous->namesPerson_ && !previous->readerAddressed_)) return;
    for (int k = 0; k + 1 < n; ++k) {
        const int v = SkipListWords(k + 1, es::CliticList, TSearchDirection::Forward);
        if (WordIs(k, "le", true) && IsGroupSingle(k) && !HasFeature(k, es::FSplitOffWord) && Word(k).OutputOn &&
            Word(k).FixedText.empty() && !WordIs(k - 1, "se", true) && IsVerbalGroupFirst(v) &&
            GroupOf(v).VerbForm != 10 && PosCodeIn(v, es::FiniteVerbCodes()))
            Word(k).FixedText = "ci";
    }
}

// A question that opens with a verb of wanting, knowing, having or needing
// and names no one asks the person spoken to, usted: "¿Quiere un café?",
// Czy chce pan kawy? (the address form the settings choose).
void TWypowiedzenieEs::AskUstedPolitely() {
    if (words_.TrailingText.find('?') == std::string::npos) return;
    const int v = SkipListWords(0, es::NoAndClitics, TSearchDirection::Forward);
    if (!IsVerbalGroupFirst(v) || !PosCodeIn(v, es::FiniteVerbCodes()) || GroupOf(v).PersonNumber != 3 ||
        !Word(v).OutputOn)
        return;
    // The conditional asks more politely, for something done for the
    // speaker ("¿Podría decirme…?", "¿Podría ayudarnos?"); its form is also
    // the speaker's own, which a reflexive says ("¿Podría sentarme?").
    if (Word(v).SourceTense != 1) {
        if (GroupOf(v).VerbForm != 5) return;
        int k = GroupOf(v).Last + 1;
        while (IsWordIndex(k) && !(InNominalGroup(k) && GroupOf(k).IsSubjectLike()) && !PosCodeIs(k, 80)) ++k;
        const bool forSpeaker =
            PosCodeIs(k, 80) && Word(k).Readings.FindSubRecordCode("71", false) < 0 &&
            (WordInList(k + 1, "<me><nos>", true) || WordInList(k - 1, "<me><nos>", true));
        if (!forSpeaker) return;
    } else if (HasSubjectAround(v)) {
        return;
    }
    if (!LemmaInList(v, "<querer><saber><tener><desear><necesitar><preferir><conocer><poder>")) return;
    // "se" or a third person's clitic before it speaks of someone else.
    for (int k = 0; k < v; ++k)
        if (WordInList(k, "<se><le><les><lo><la>", true)) return;
    // Someone named after it is its subject ("¿Quiere Juan…?").
    for (int k = v + 1; k < words_.WordCount(); ++k)
        if (WordInList(k, ES_LIT("<él><ella><usted><ellos><ellas><ustedes>"), true) || HasFeature(k, es::FFirstName))
            return;
    const int last = GroupOf(v).Last;
    Word(last).SuffixList.push_back(Settings().EsZaimekUsted == 1 ? " pani" : " pan");
}

// A capitalised infinitive inside the sentence, right after a command, is
// the label of a button or a menu item ("Pulse Abrir"), which Polish
// writes as a command too ("Naciśnij Otwórz").
void TWypowiedzenieEs::MarkLabelInfinitive(int a) {
    TCustomWypSlowo& v = Word(a);
    TCustomWypGrupa& g = GroupOf(a);
    if (v.PosCode != 80 || !v.CapitalInitial || v.SentenceStart || g.First != g.Last) return;
    const int k = a - 1;
    // So is one named after the thing it labels ("el botón Buscar", "la
    // casilla Mostrar al inicio") or after clicking ("pulsando Añadir").
    static const std::string labelled = Lit("<menú><botón><opción><casilla><pestaña><diálogo><ventana><elemento>"
                                            "<comando><acción><entrada><submenú><icono><enlace>",
                                            LangSpanish);
    const bool named = InNominalGroup(k) && PosCodeIn(k, es::NounCodes()) && LemmaInList(k, labelled);
    const bool clicked = InVerbalGroup(k) && Word(k).PosCode == 180 &&
                         LemmaInList(k, "<pulsar><seleccionar><elegir><marcar><hacer clic><presionar>");
    if (!named && !clicked && (!InVerbalGroup(k) || GroupOf(k).VerbForm != 10)) return;
    v.SourcePerson = 2;
    v.SourceTense = 10;
    g.PersonNumber = 2;
    g.VerbForm = 10;
    // What one clicks with no name of its kind is a button, and Polish says
    // so: "Pulse Guardar", kliknij przycisk Zapisz. A menu path ("Editar ▸
    // Copiar") is no button.
    const bool path = IsWordIndex(a + 1) &&
                      (Word(a + 1).CapitalInitial || (Word(a + 1).PosCode == -1 && !WordInList(a + 1, "<.><,><;><:>")));
    if (!named && LemmaInList(k, "<pulsar><presionar><pinchar>") && !path && !WordInList(a + 1, "<y><e><o><u>", true))
        g.BeforeTexts.push_back(PL_LIT("przycisk "));
}

bool TWypowiedzenieEs::MarkPoliteImperative(int a, bool afterImperative) {
    TCustomWypSlowo& v = Word(a);
    TCustomWypGrupa& g = GroupOf(a);
    // "No hagas eso": "no" and the second person of the present subjunctive
    // opening a sentence forbid, as the familiar command does (nie rób).
    if (v.PosCode == 102 || v.Readings.HasPosCodeIn(TCodeSet{102})) {
        const int no = SkipListWords(g.First - 1, es::CliticList, TSearchDirection::Backward);
        const int before = no - 1;
        if (WordIs(no, "no", true) && (!IsWordIndex(before) || WordInList(before, "<,><;><:><y><e><pero>", true))) {
            if (v.PosCode != 102) {
                v.SelectReadingByPosSet(TCodeSet{102}, false);
                Revalue(a);
            }
            v.SourcePerson = 2;
            v.SourceTense = 10;
            v.FeatureSetA = TCodeSet();
            g.PersonNumber = 2;
            g.PersonCodes = TCodeSet();
            g.VerbForm = 10;
            return true;
        }
    }
    // 101: the first and third person singular, 106: the third plural. A
    // form that is also something else ("crea": "creates", "nombre": "name")
    // is left as it is.
    if (v.PosCode != 101 && v.PosCode != 106) return false;
    // Opening the sentence, a present subjunctive is a command however else
    // its form reads ("Abra la ventana", "Sea paciente"): a statement never
    // opens with one.
    // A form the look-up reached only by adding an accent ("De" read as
    // "dé") is no command; one whose accent the look-up dropped is.
    const auto accents = [](const std::string& t) {
        return std::count_if(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    };
    // A phrase is judged by its first word ("pulse con el botón derecho").
    const auto firstWord = [](const std::string& t) { return t.substr(0, t.find(' ')); };
    const bool accentAdded = !v.WrittenText.empty() && accents(firstWord(v.Text)) > accents(firstWord(v.WrittenText));
    // Adverbs of sequence may stand before a command ("después pulse").
    static const std::string sequence =
        Lit("<después><luego><entonces><ahora><finalmente><simplemente><también><primero><sólo><solo><ya>", LangSpanish);
    int before = SkipListWords(g.First - 1, es::NoAndClitics, TSearchDirection::Backward);
    while (IsWordIndex(before) && WordInList(before, sequence, true)) before = SkipListWords(before - 1, es::NoAndClitics, TSearchDirection::Backward);
    // A verb right after "que" is never a command ("los archivos que estén
    // en la carpeta": pliki, które są w katalogu).
    if (WordInList(before, "<que><que1><que2><que3><que4>", true)) return false;
    // Nor after a phrase that ends in "que" ("puede que tenga que": być
    // może trzeba).
    if (IsWordIndex(before) && !InVerbalGroup(before) && Word(before).Text.size() > 4 &&
        Word(before).Text.ends_with(" que"))
        return false;
    // An opening adverb set off by a comma ("Alternativamente, mantenga
    // pulsada…", "De todos modos, cierre…") leaves the verb where a
    // sentence opens; words of doubt want the subjunctive of a statement
    // ("Quizá, sea…"). So does a conjunction that opens the utterance, as
    // an afterthought in brackets does ("(o pulse Ctrl+S)").
    bool adverbOpening = WordInList(before, "<y><e><o><u>", true) && before == 0;
    if (before > 0 && WordIs(before, ",")) {
        adverbOpening = true;
        for (int k = 0; k < before && adverbOpening; ++k)
            adverbOpening = ClassIs(k, PosAdverb) && !InGroup(k) &&
                            !WordInList(k, ES_LIT("<quizá><quizás><tal vez><acaso><posiblemente><probablemente>"
                                                  "<ojalá><a lo mejor><así><como><cómo><cuando><donde><no>"),
                                        true);
    }
    const bool sentenceStart = (!IsWordIndex(before) || adverbOpening) && !accentAdded;
    bool otherReading = false;
    for (int r = 0; r < v.Readings.Count(); ++r)
        if (!es::CodeIn(v.Readings.Get(r).PosCode, 101, 106)) otherReading = true;
    // A command joined to a command ("… y cierre el diálogo"), or after an
    // opening purpose with no verb of its own ("Para activarlo pulse …").
    const bool joined = afterImperative && WordInList(before, "<y><e><o><u>", true);
    // The purpose may open a later clause too ("…, y para reducir pulse").
    int purpose = -1;
    for (int k = g.First - 1; k >= 0 && purpose < 0 && !PosCodeIn(k, es::FiniteVerbCodes()); --k)
        if (WordIs(k, "para", true) && (k == 0 || WordInList(k - 1, "<,><;><:><y><e>", true))) purpose = k;
    const bool afterPurpose = IsWordIndex(before) && purpose >= 0 && !accentAdded;
    // The main clause after an opening condition or time ("Si no lo ha
    // hecho, abra el menú"; "Cuando termine, cierre la ventana") gives the
    // instruction.
    // An opening adverb set off by a comma may stand before the condition
    // ("Por ejemplo, si elige…, escriba").
    int opener = SkipListWords(0, es::NoAndClitics, TSearchDirection::Forward);
    for (int k = opener; k < before && k <= opener + 3 && ClassIs(k, PosAdverb) && !InGroup(k); ++k)
        if (WordIs(k + 1, ",")) {
            opener = SkipListWords(k + 2, es::NoAndClitics, TSearchDirection::Forward);
            break;
        }
    bool afterCondition = IsWordIndex(before) && WordIs(before, ",") && !accentAdded &&
                                WordInList(opener, ES_LIT("<si><cuando><mientras><una vez que><en cuanto><antes de>"
                                                          "<después de><al><tras><si quiere><si desea><si necesita>"),
                                           true) &&
                                opener < before;
    // After an opening place with no verb of its own ("En la pestaña
    // General introduzca el número"), a statement would need its verb in
    // the indicative: the subjunctive there gives the instruction.
    // Words of doubt, degree or manner want the subjunctive of a statement
    // ("Quizá quiera", "Es posible que note", "Cuanto más juegue").
    bool afterPlace = IsWordIndex(before) && !accentAdded && !otherReading && OpensWithCircumstance(g.First);
    for (int k = before; afterPlace && k >= 0 && !WordInList(k, "<,><;><:>"); --k) {
        const std::string& t = Word(k).Text;
        afterPlace = !(t == "que" || (t.size() > 4 && t.ends_with(" que")) || t.find(" que ") != std::string::npos) &&
                     !WordInList(k, ES_LIT("<quizá><quizás><tal vez><acaso><posiblemente><probablemente><ojalá>"
                                           "<a lo mejor><cuanto><cuanto más><cuanto menos><como><cómo><según>"
                                           "<donde><dónde><cuando><cuándo><mientras><aunque><si><cuánto><cuánta>"
                                           "<cuántos><cuántas><qué><cuál><cuáles><quién><quiénes>"),
                                 true);
    }
    // So does an opening place set off by a comma ("En la ventana de la
    // terminal, escriba"), whatever else the verb's form reads.
    if (!afterPlace && otherReading && WordIs(before, ",") && !accentAdded && PosCodeIn(opener, es::PrepositionCodes()) &&
        !WordInList(opener, "<para><para1><al><sin><según><como>", true)) {
        afterPlace = true;
        for (int k = opener + 1; afterPlace && k < before; ++k)
            afterPlace = !PosCodeIn(k, es::VerbFormCodes()) &&
                         !WordInList(k, "<que><que1><que2><que3><que4><,><;><:><si><cuando>", true);
    }
    // An opening condition without its comma: once the condition has its
    // verb, and any "que" in it has its own, a subjunctive after it gives
    // the instruction ("Si quiere que ocupen menos espacio reduzca la
    // resolución").
    bool bareCondition = false;
    if (!afterCondition && !otherReading && !accentAdded && IsWordIndex(before) &&
        WordInList(opener, ES_LIT("<si><cuando><una vez que><en cuanto><si quiere><si desea><si necesita>"), true) &&
        !WordIs(before, ",")) {
        int verb = -1, que = -1;
        bool joins = false;
        for (int k = opener + 1; k < g.First; ++k) {
            if (PosCodeIn(k, es::FiniteVerbCodes())) verb = k;
            if (WordInList(k, "<que><que1><que2><que3><que4><si><cuando><como><donde>", true) ||
                Word(k).Text.ends_with(" que"))
                que = k;
            if (verb >= 0 && WordInList(k, "<y><e><o><u><,><;><:>", true)) joins = true;
        }
        const bool subject = InPlainNominalGroup(before) && GroupOf(before).IsSubjectLike() &&
                             GroupOf(before).Last == before && que < GroupOf(before).First;
        // Two finite verbs side by side belong to two clauses ("Si no
        // funciona consulte").
        const bool verbBefore = PosCodeIn(before, es::VerbFormCodes()) && !PosCodeIn(before, es::FiniteVerbCodes());
        bareCondition = verb > opener && que < verb && !joins && !subject && !verbBefore;
    }
    if (otherReading && !sentenceStart && !joined && !afterPurpose && !afterCondition && !afterPlace && !bareCondition)
        return false;
    const bool enclitic = HasFeature(g.Last + 1, es::FSplitOffWord);
    if (!enclitic && !sentenceStart) {
        // Nor is a form the look-up reached only by adding an accent ("De"
        // read as "dé").
        if (accentAdded) return false;
        const int k = before;
        const bool opens =
            !IsWordIndex(k) || WordInList(k, "<,><;><:>") || joined || afterPurpose || afterPlace || bareCondition;
        // A command joined to a command needs no check for a subject.
        // After a comma the group that follows a verb taking an object is
        // that object ("Si no lo ve, pulse el botón"); only a subject before
        // the verb makes it a statement.
        const bool takesObject = v.Readings.FindSubRecordCodeInList(ObjectVerbCodes, false) >= 0 &&
                                 !LemmaInList(a, "<ser><estar>");
        const bool subject = takesObject && (!otherReading || afterCondition || afterPlace) ? SubjectBefore(a)
                                                                                              : HasSubjectAround(a);
        if (!opens || (!joined && !afterPurpose && !bareCondition && subject)) return false;
        if (takesObject && (!otherReading || afterCondition)) {
            const int k2 = SkipAdverbs(g.Last + 1, TSearchDirection::Forward);
            if (InPlainNominalGroup(k2) && GroupOf(k2).IsSubjectLike() &&
                !WordInList(k2, ES_LIT("<usted><ustedes>"), true))
                GroupOf(k2).SetType(11);
        }
    }
    // A subject of its own ("Consulte Juan") makes it no command; "Sea
    // paciente" has a predicate, not a subject.
    if (sentenceStart && !enclitic && !LemmaInList(a, "<ser><estar>")) {
        int from, to;
        ClauseStretch(a, from, to);
        for (int k = from; k <= to; ++k)
            // 166: a first name, the one addressed ("Consulte Juan").
            if (InNominalGroup(k) && GroupOf(k).IsSubjectLike() && Word(k).HasFeature(166)) return false;
    }
    if (sentenceStart && !enclitic) {
        // A subject pronoun other than usted makes it a wish, not a command.
        int from, to;
        ClauseStretch(a, from, to);
        for (int k = from; k <= to; ++k)
            if (InNominalGroup(k) && GroupOf(k).IsSubjectLike() &&
                WordInList(k, ES_LIT("<yo><tú><él><ella><nosotros><nosotras><vosotros><vosotras><ellos><ellas>"), true))
                return false;
        // The group after the command is its object, not its subject.
        const int k = SkipAdverbs(g.Last + 1, TSearchDirection::Forward);
        if (InPlainNominalGroup(k) && GroupOf(k).IsSubjectLike() && !WordInList(k, ES_LIT("<usted><ustedes>"), true) &&
            v.Readings.FindSubRecordCodeInList(ObjectVerbCodes, false) >= 0 && !LemmaInList(a, "<ser><estar>"))
            GroupOf(k).SetType(11);
    }
    const int person = v.PosCode == 101 ? 2 : 5;
    v.SourcePerson = person;
    v.SourceTense = 10;
    v.FeatureSetA = TCodeSet();
    g.PersonNumber = person;
    g.PersonCodes = TCodeSet();
    // A periphrasis keeps its own verb form: its infinitive stays one.
    if (g.VerbForm == 6) g.VerbForm = 10;
    if (TargetLang == LangPolish) {
        int from, to;
        ClauseStretch(a, from, to);
        for (int k = from; k <= to; ++k)
            if (WordInList(k, "<su><sus>", true)) Word(k).RestrictTranslations(PL_LIT("swój *52"), false);
    }
    return true;
}

void TWypowiedzenieEs::SetPronounGroupType(int a) {
    if (WordInList(a, ES_LIT("<yo><tú>"), true)) {
        if (!WordInList(a - 1, ES_LIT("<excepto><salvo><según><entre>"), true)) GroupOf(a).SetType(6);
        return;
    }
    if (!InPlainNominalGroup(a)) return;
    // "nosostras" is how the list has always spelled it; "nosotras" is the word.
    static const std::string subjects = Lit(
        "<yo><tú><nosotros><vosotros><nosostras><nosotras><vosotras><vos><él><ella><ellos><ellas><usted><ustedes>",
        LangSpanish);
    // A pronoun right after a verb read together with its preposition
    // ("confío en él", "tira de ella") is that preposition's object, not a
    // subject put after its verb.
    const auto endsInPreposition = [&](int v) {
        if (!InVerbalGroup(v)) return false;
        const std::string& text = Word(v).Text;
        const std::size_t blank = text.rfind(' ');
        return blank != std::string::npos &&
               IsWordInList(std::string_view(text).substr(blank + 1), "<a><de><en><con><por><para><sobre><contra><hacia><sin>",
                            TCase::Exact, false);
    };
    if (WordInList(a, subjects, true) && endsInPreposition(a - 1))
        GroupOf(a).SetType(11);
    else if (WordInList(a, subjects, true))
        GroupOf(a).SetType(6);
    else if (IsGroupSingle(a) && WordInList(a, "<me><te><se><nos><os><le><les>", true))
        GroupOf(a).SetType(14);
    else if (IsGroupSingle(a) && WordInList(a, "<lo><la><los><las>", true))
        GroupOf(a).SetType(11);
}

void TWypowiedzenieEs::MarkPredicative(int x, int v) {
    if (!InGroup(x) || !InGroup(v)) return;
    TCustomWypGrupa& g = GroupOf(x);
    if ((g.Type == 0 || g.Type == 11) && LemmaInList(GroupOf(v).Last, "<ser><estar>"))
        g.SetType(IsAdjectivePhrase(x) ? 17 : 24);
}

// A word in capitals after a noun names its kind ("un documento PDF", "la
// clave SSH"): a label of the noun, no second group of the clause.
bool TWypowiedzenieEs::IsAcronymLabel(int k) {
    if (!IsGroupSingle(k) || !InPlainNominalGroup(k - 1)) return false;
    const std::string& t = Word(k).Text;
    bool letter = false;
    for (char c : t) {
        if (c >= 'A' && c <= 'Z')
            letter = true;
        else if (!(c >= '0' && c <= '9'))
            return false;
    }
    return letter && t.size() >= 2;
}

// Word v opens a main verb right after a relative clause whose
// antecedent, a subject-like group, opens the sentence or its clause: "El
// libro que me diste | es bueno".
bool TWypowiedzenieEs::SubjectBeforeRelative(int v) {
    int k = v - 1;
    while (IsWordIndex(k) && !WordInList(k, "<que3><que4><que><,><;><:><y><o>", true)) --k;
    if (!WordInList(k, "<que3><que4><que>", true) || !InPlainNominalGroup(k - 1)) return false;
    const int first = GroupOf(k - 1).First;
    if (first > 0 && !WordInList(first - 1, "<,><;><:>", true)) return false;
    for (int j = k + 1; j < v; ++j)
        if (InVerbalGroup(j) && PosCodeIn(j, es::FiniteVerbCodes())) return true;
    return false;
}

bool TWypowiedzenieEs::TakesObjectHere(int u, int verb) {
    const TZnaczenia& readings = Word(verb).Readings;
    if (readings.FindSubRecordCodeInList("<6><8><%6><%8>", false) >= 0) return true;
    // A verb that is reflexive only with its pronoun ("salirse") takes none
    // without it: "Salió el sol", wyszło słońce. Negated, what there is not
    // stays in the genitive as an object would ("No queda espacio": nie
    // zostaje miejsca).
    if (readings.FindSubRecordCodeInList("<71><%71>", false) < 0) return false;
    const int before = GroupOf(u).First - 1;
    return WordInList(before, "<me><te><se><nos><os>", true) || GroupOf(u).Negation > 0 || WordIs(before, "no", true);
}

void TWypowiedzenieEs::AssignSubjectObject(int a) {
    if (!InPlainNominalGroup(a) || GroupOf(a).Type != 0) return;
    const int first = GroupOf(a).First;
    const int last = GroupOf(a).Last;
    const auto type = [&](int i) -> int { return GroupOf(i).Type; };
    const auto setType = [&](int i, int t) { GroupOf(i).SetType(t); };
    const auto personsMatch = [&](int x, int y) { return PersonsMatch(x, y, true, true, true); };
    // "ser" and "estar" take no object, however their entries are coded.
    const auto copula = [&](int verb) { return LemmaInList(GroupOf(verb).Last, "<ser><estar>"); };
    // What "si quiere", read as one phrase, wants is its object: "Si quiere
    // una copia", jeśli chcesz kopię.
    if (WordInList(first - 1, "<si quiere><si quieres><si desea><si deseas><si prefiere><si necesita>", true)) {
        setType(a, 11);
        return;
    }
    // "Puede hacer lo que quiera": what follows a verb that takes an object
    // is that object; the clause it opens has its own verb.
    if (first == last && WordIs(a, "lo que", true) && InVerbalGroup(first - 1) && GroupOf(first - 1).Last == first - 1 &&
        Word(first - 1).Readings.FindSubRecordCodeInList("<6><8><%6><%8>", false) >= 0 && !copula(first - 1)) {
        setType(a, 11);
        return;
    }
    // "¿Dónde estuvisteis?": asking where, when or how names no one.
    if (first == last && WordInList(a, ES_LIT("<dónde><adónde><cuándo><cómo>"), true)) return;
    // What a gerund acts on is its object, never the subject of the verb
    // after it: "Pulsando en Opciones puede cambiar…", klikając Opcje,
    // można zmienić…
    {
        const int g = SkipAdverbsAndPrepositions(first - 1, TSearchDirection::Backward);
        if (InVerbalGroup(g) && GroupOf(g).Last == g && PosCodeIs(g, 180)) {
            setType(a, 11);
            return;
        }
    }
    // So is what an infinitive after a preposition acts on ("Sin abrir el
    // archivo no puede…": bez otwarcia pliku; "la velocidad para copiar una
    // carpeta depende…": do kopiowania katalogu), however the verb after it
    // lacks a subject.
    {
        const int inf = first - 1;
        if (IsVerbalGroupFirst(inf) && GroupOf(inf).Last == inf && PosCodeIs(inf, 80) &&
            (ClassIs(inf - 1, PosPreposition) || WordIs(inf - 1, "al", true)) &&
            !LemmaInList(inf, "<ser><estar><parecer>") &&
            // A question after it is a clause of its own ("para saber
            // cuántos movimientos quedan").
            !WordInList(first, ES_LIT("<qué><cuál><cuáles><cuánto><cuánta><cuántos><cuántas><quién><quiénes>"), true) &&
            Word(inf).Readings.FindSubRecordCodeInList(ObjectVerbCodes, false) >= 0) {
            setType(a, 11);
            return;
        }
    }

    // 1. Right: clitics stepped over (an object clitic remembered), the verb
    // and the group after it.
    int c = SkipAdverbsAndPrepositions(last + 1, TSearchDirection::Forward);
    int o = -1;
    while (IsGroupSingle(c) && WordInList(c, es::CliticList, true)) {
        const bool object = WordInList(c, "<lo><la><los><las><lo2><la2><los2><las2>", true);
        if (object) o = c;
        c = SkipAdverbsAndNo(c + 1, TSearchDirection::Forward);
        if (object) break;
    }
    int v = -1;
    int n = -1;
    if (InVerbalGroup(c) && PosCodeIn(c, es::FiniteVerbCodes())) {
        v = c;
        const int k = SkipAdverbs(GroupOf(v).Last + 1, TSearchDirection::Forward);
        if (InPlainNominalGroup(k)) n = k;
    }
    // 2. Left: the verb before the group.
    int u = -1;
    const int left = SkipAdverbs(first - 1, TSearchDirection::Backward);
    if (InVerbalGroup(left) && PosCodeIn(GroupOf(left).First, es::FiniteVerbCodes())) u = GroupOf(left).First;

    // "El programa lo desarrolla y lo mantiene una comunidad": the object
    // said first is taken up by a clitic before each of two verbs joined by
    // "y", and the subject follows the second.
    if (v >= 0 && n < 0 && o >= 0) {
        const int y = SkipAdverbs(GroupOf(v).Last + 1, TSearchDirection::Forward);
        const int o2 = y + 1;
        const int v2 = o2 + 1;
        if (WordInList(y, "<y><e>", true) && IsGroupSingle(o2) && WordIs(o2, Word(o).Text, true) &&
            InVerbalGroup(v2) && IsVerbalGroupFirst(v2) && PosCodeIn(v2, es::FiniteVerbCodes())) {
            const int k = SkipAdverbs(GroupOf(v2).Last + 1, TSearchDirection::Forward);
            if (InPlainNominalGroup(k) && IsGroupFirst(k) && personsMatch(k, v2) &&
                personsMatch(k, v) && GenderNumberAgree(o, a, true) && !copula(v) && !copula(v2)) {
                setType(a, 11);
                GroupOf(v).AddFeature(es::GSubjectAfterVerb);
                GroupOf(v2).AddFeature(es::GSubjectAfterVerb);
                setType(k, 6);
                for (int c2 : {o, o2}) {
                    setType(c2, 11);
                    Word(c2).SetFeature(es::FDoublingClitic);
                }
                return;
            }
        }
    }
    // An infinitive that opens its clause before a verb of its own is the
    // clause's subject, and the group right after it its object ("Cambiar
    // el tono añade color": the tone is changed, it adds nothing).
    {
        const int inf = first - 1;
        if (v >= 0 && IsVerbalGroupFirst(inf) && GroupOf(inf).Last == inf && Word(inf).PosCode == 80 &&
            (inf == 0 || WordInList(inf - 1, "<,><;><:>", true)) && !copula(inf) &&
            Word(inf).Readings.FindSubRecordCodeInList(ObjectVerbCodes, false) >= 0) {
            setType(a, 11);
            // What it is then is said of the doing ("Cerrar la ventana es
            // fácil": zamknięcie okna jest łatwe).
            if (n >= 0 && copula(v)) {
                MarkPredicative(n, v);
                if (GroupOf(n).Type == 17) GroupOf(n).TargetGender = 4;
            }
            return;
        }
    }
    // "Si tiene un proyecto grande puede dividirlo": with no comma after a
    // condition, the group between its verb and the main verb is what the
    // condition's verb acts on, not the main verb's subject. A thing that
    // ends, begins or changes may do so by itself.
    if (v >= 0 && u >= 0 && left == GroupOf(u).Last && !copula(u) &&
        WordInList(SkipListWords(u - 1, es::NoAndClitics, TSearchDirection::Backward), "<si><cuando>", true) &&
        TakesObjectHere(a, GroupOf(u).Last) &&
        !LemmaInList(GroupOf(u).Last, "<terminar><acabar><empezar><comenzar><cambiar><finalizar><continuar>"
                                      "<seguir><aumentar><bajar><subir><mejorar><cerrar><abrir>")) {
        setType(a, 11);
        return;
    }
    if (v >= 0) {
        // 3. A verb after the group.
        if (n < 0) {
            if (CodeSetsMeet(PersonSetOf(v, true), TCodeSet{3, 6})) setType(a, 6);
            // "¿Cuántos hermanos tienes?": a noun before a verb of "I" or
            // "you" is what the verb has or does, asked first.
            else if (!copula(v) && !personsMatch(a, v) &&
                     WordInList(first, ES_LIT("<cuánto><cuánta><cuántos><cuántas><qué><cuál><cuáles>"), true))
                setType(a, 11);
        } else if (o >= 0 && personsMatch(a, v) && personsMatch(n, v)) {
            if (GenderNumberAgree(o, a, true)) {
                setType(a, 11);
                GroupOf(v).AddFeature(es::GSubjectAfterVerb);
                setType(n, 6);
                MarkPredicative(a, v);
                setType(o, 11);
                Word(o).SetFeature(es::FDoublingClitic);
            } else {
                setType(a, 6);
                setType(n, 11);
            }
        } else if (personsMatch(a, v)) {
            setType(a, 6);
            setType(n, 11);
            MarkPredicative(n, v);
        } else if (personsMatch(n, v)) {
            setType(a, 11);
            setType(n, 6);
            MarkPredicative(a, v);
            if (v < n) GroupOf(v).AddFeature(es::GSubjectAfterVerb);
        }
    } else if (u >= 0 && personsMatch(a, u)) {
        // 4. A verb before the group only.
        const int w = GroupOf(u).First - 1;
        if (IsGroupSingle(w) && WordInList(w, ES_LIT("<cuál><cuáles><qué>"), true)) {
            setType(a, 6);
            setType(w, 11);
            MarkPredicative(w, u);
        } else if (WordInList(GroupOf(u).First - 1, "<me><te><le><nos><os><les>", true) &&
                   LemmaInList(GroupOf(u).Last, "<gustar><encantar><fascinar><interesar><molestar><importar><doler>"
                                                "<faltar><sobrar><preocupar><sorprender><asustar><aburrir>"
                                                "<emocionar><enfadar><apetecer>")) {
            // What pleases, interests or bothers the person of the clitic
            // is the subject after the verb ("Te interesa la historia":
            // interesuje cię historia).
            setType(a, 6);
            GroupOf(u).AddFeature(es::GSubjectAfterVerb);
        } else if (copula(u) && IsAdjectivePhrase(a) && !WordIs(GroupOf(u).First - 1, "que3") &&
                   SubjectBeforeRelative(GroupOf(u).First)) {
            // What the subject is, said after a relative clause that
            // describes it ("El libro que me diste es bueno").
            MarkPredicative(a, u);
        } else if ((!TakesObjectHere(u, HasFeature(u, es::FSilentAuxiliary) ? GroupOf(u).Last : u) &&
                    !(PosCodeIn(GroupOf(u).Last, TCodeSet{80, 180}) && !WordIs(u - 1, "se", true) &&
                      Word(GroupOf(u).Last).Readings.FindSubRecordCodeInList(ObjectVerbCodes, false) >= 0)) ||
                   copula(u)) {
            // The verb of a periphrasis is its last word ("está imprimiendo
            // un folleto": the object of printing), and so is the verb of a
            // compound tense ("Han venido cinco personas": no object).
            // "Trabajaba mucho": a lone amount after a verb of doing says
            // how much was done (pracował dużo); only what remains, lacks
            // or happens has an amount for its subject ("Quedaba mucho").
            const bool amount =
                IsGroupSingle(a) && WordInList(a, ES_LIT("<mucho><poco><bastante><demasiado>"), true) &&
                !LemmaInList(GroupOf(u).Last, ES_LIT("<quedar><faltar><sobrar><bastar><caber><pasar><ocurrir>"
                                                     "<suceder><haber>"));
            setType(a, amount ? 11 : 6);
            // The verb agrees with the subject it is followed by: a count of
            // five and more makes it neuter ("Vinieron treinta personas":
            // przyszło trzydzieści osób), a noun gives its gender.
            // A span of time after it says how long ("Ha granizado toda la
            // tarde": padał grad całe popołudnie), no subject to agree with.
            // A season or a time of day with its definite article comes
            // ("Llegó el invierno": przyszła zima), but after a verb of the
            // weather it is when ("Nevó la semana pasada").
            const int head = GroupHeadIndex(a);
            const bool weather = LemmaInList(GroupOf(u).Last, ES_LIT("<llover><nevar><granizar><lloviznar><tronar>"
                                                                     "<helar><diluviar><relampaguear>"));
            const bool span = head >= 0 &&
                              LemmaInList(head, ES_LIT("<tarde><noche><día><mañana><semana><mes><año>"
                                                       "<rato><hora><minuto><verano><invierno>"
                                                       "<otoño><primavera><fin de semana>")) &&
                              (weather || !WordInList(first, "<el><la>", true));
            if (!amount && !copula(u) && !span) GroupOf(u).AddFeature(es::GSubjectAfterVerb);
        } else if (InPlainNominalGroup(last + 1) &&
                   !WordInList(last + 1, ES_LIT("<que><quien><quienes><cual><cuales>"), true) &&
                   // A relative read as a pronoun opens its clause as well,
                   // unless a clitic before the verb already is its object
                   // ("lo cerró otro programa que…": the subject).
                   (!WordInList(last + 1, "<que1><que2><que3><que4>", true) ||
                    WordInList(GroupOf(u).First - 1, "<lo><la><los><las>", true)) &&
                   !IsAcronymLabel(last + 1)) {
            // A relative pronoun after the group opens its clause: the group
            // is the verb's object, not its subject ("Elija la carpeta que
            // quiere").
            const int g = last + 1;
            AssignSubjectObject(g);
            setType(a, 6);
            if (type(g) != 6) {
                setType(g, 11);
                MarkPredicative(g, u);
            }
        } else if (!TargetMarksPerson(GroupHeadIndex(a))) {
            setType(a, 11);
        } else {
            setType(a, LemmaMatches(u, "tener") && WordInList(first, "<un><una>", true) ? 11 : 6);
        }
    }

    // 5. A coordinated group after it that turns out a subject.
    const int b = last + 2;
    if (WordInList(last + 1, "<e><y><o><u>", true) && InPlainNominalGroup(b) && personsMatch(a, b) &&
        NumbersAgree(a, b, true)) {
        AssignSubjectObject(b);
        if (type(b) == 6) setType(a, 6);
    }

    // 6. What is still untyped.
    if (type(a) == 0) CopyCoordinatedType(a);
    // "Estuvimos muy contentos": what the subject is may follow a word of
    // degree.
    if (type(a) == 0) MarkPredicative(a, left);
    if (type(a) == 0) {
        const int verb = FindGroup(first - 1, TGroupKindSet::Of({1}), TGroupTypeSet(), TSearchDirection::Backward, false,
                                   false);
        if (!IsWordIndex(verb)) {
            setType(a, 6);
        } else {
            bool takesObject = false;
            for (int k = GroupOf(verb).First; k <= GroupOf(verb).Last && !copula(verb); ++k)
                takesObject = takesObject || Word(k).Readings.FindSubRecordCodeInList(ObjectVerbCodes, false) >= 0;
            if (takesObject) setType(a, 11);
        }
    }
}

void TWypowiedzenieEs::ResolveHaber() {
    for (int i = 0; i < words_.WordCount(); ++i) {
        // The auxiliary of a compound tense is no impersonal "haber".
        if (!InVerbalGroup(i) || !LemmaMatches(i, "haber") || HasFeature(i, es::FSilentAuxiliary)) continue;
        TCustomWypGrupa& g = GroupOf(i);
        // "hay" is the impersonal present itself ("Hay un problema": there
        // is a problem); "ha" is the auxiliary or "has".
        const bool hay = WordIs(i, "hay", true);
        if (g.PersonNumber != 3 || (g.VerbForm == 1 && !hay) || g.VerbForm == 10 ||
            (g.VerbForm >= 25 && g.VerbForm <= 27))
            continue;
        if (TargetLang == LangPolish) {
            Word(i).RestrictTranslations(PL_LIT("być *8"), false);
            Word(i).TargetGender = 4;
        }
        if (InPlainNominalGroup(i - 1)) {
            GroupOf(i - 1).SetType(6);
            g.AddFeature(es::GImpersonalHaber);
        } else if (const int k = SkipAdverbs(g.Last + 1, TSearchDirection::Forward); InPlainNominalGroup(k)) {
            GroupOf(k).SetType(6);
            g.AddFeature(es::GImpersonalHaber);
            g.AddFeature(es::GSubjectAfterVerb);
        }
    }
}

void TWypowiedzenieEs::ExtendCoordination() {
    for (int i = 0; i < words_.WordCount(); ++i) {
        if (!IsNominalGroupFirst(i)) continue;
        // A bare noun joined to a bare noun of a preposition or a subject is
        // one more of them, whatever the verb made of it ("en segundos,
        // minutos u horas": w sekundach, minutach lub godzinach; "hay muchos
        // archivos y carpetas": wiele plików i katalogów).
        const int before = i - 2;
        if (InPlainNominalGroup(i) && GroupOf(i).Type == 11 && WordInList(i - 1, "<e><y><o><u>", true) &&
            PosCodeIn(i, es::NounCodes()) && InNominalGroup(before) && IsGroupLast(before) &&
            GroupHeadIndex(before) == before && PosCodeIn(before, es::NounCodes()) &&
            GroupTypeIn(before, TGroupTypeSet::Of({4, 5, 6, 7})))
            GroupOf(i).SetType(0);
        CopyCoordinatedType(i);
    }
}

void TWypowiedzenieEs::CopyCoordinatedType(int a) {
    if (!InPlainNominalGroup(a) || GroupOf(a).Type != 0) return;
    const std::string_view conjunctions = "<e><y><o><u>";
    const bool afterConjunction = WordInList(a - 1, conjunctions, true) && InNominalGroup(a - 2);
    const int after = GroupOf(a).Last + 1;
    const bool listed = WordIs(a - 1, ",") && InNominalGroup(a - 2) && WordInList(after, conjunctions, true) &&
                        InNominalGroup(after + 1);
    if (!afterConjunction && !listed) return;
    int t = 0;
    switch (GroupOf(a - 2).Type) {
    case 4: case 5: t = 5; break;
    case 6: case 7: t = 7; break;
    case 11: case 12: t = 12; break;
    case 14: case 53: t = 53; break;
    case 16: case 52: t = 52; break;
    case 17: case 18: case 24: case 26: t = IsAdjectivePhrase(a) ? 18 : 26; break;
    default: return;
    }
    GroupOf(a).SetType(t);
}

// ---------------------------------------------------------------------------
// Reflexive clitics

void TWypowiedzenieEs::MarkReflexives() {
    for (int i = 0; i < words_.WordCount(); ++i)
        if (IsVerbalGroupFirst(i)) MarkReflexive(i);
}

bool TWypowiedzenieEs::EncliticOfOwnPerson(int b, int a) {
    // An infinitive or a gerund takes the person of the verb it depends on
    // ("quiero lavarme"); with none to be found the clitic counts.
    int v = a;
    if (PersonSetOf(v, true).Empty()) {
        v = FindGroup(GroupOf(a).First - 1, TGroupKindSet::Of({1}), TGroupTypeSet(), TSearchDirection::Backward, false,
                      false);
        if (!IsWordIndex(v) || PersonSetOf(v, true).Empty()) return true;
        // Under a verb of liking the one who likes does it ("me gusta
        // levantarme temprano": lubię wstawać): the clitic before that verb
        // is the infinitive's own person.
        const int first = GroupOf(v).First;
        if (LemmaInList(GroupOf(v).Last, ES_LIT("<gustar><encantar><apetecer><costar><molestar><interesar><importar>")) &&
            WordInList(first - 1, "<me><te><nos><os>", true) && WordIs(first - 1, Word(b).Text, true))
            return true;
    }
    return PersonsMatch(b, v, true, true, true);
}

// The subjects of a passive "se" that stand after its transitive verb and
// name things are what the Polish impersonal acts on: "no se especificaron
// ficheros", "nie określono plików". With check only whether the clause has
// such subjects and none other; otherwise they become its objects.
bool TWypowiedzenieEs::PassiveSubjectsAfter(int a, bool check) {
    // The verb of a compound tense is its participle ("se han guardado").
    if (Word(a).Readings.FindSubRecordCodeInList("<6><8><%6><%8>", false) < 0 &&
        Word(GroupOf(a).Last).Readings.FindSubRecordCodeInList("<6><8><%6><%8>", false) < 0)
        return false;
    int from, to;
    ClauseStretch(a, from, to);
    bool found = false;
    for (int k = from; k <= to; ++k) {
        if (!InNominalGroup(k) || !IsGroupFirst(k) || !GroupOf(k).IsSubjectLike()) continue;
        const int head = GroupHeadIndex(k);
        if (k < a || head < 0 || !PosCodeIn(head, es::NounCodes()) || HasFeature(head, es::FPersonWord)) return false;
        found = true;
        if (!check) GroupOf(k).SetType(11);
    }
    return found;
}

bool TWypowiedzenieEs::PassiveRatherThanReflexive(int a, int r) {
    const TCustomWypGrupa& g = GroupOf(a);
    TCustomWypSlowo& verb = Word(g.Last);
    const TTransSlownikPodrekordy& subs = verb.Readings.Get(r).Entry.SubRecords;
    if (subs.Count() == 0 || subs.Get(0)->Code == "71" || LemmaInList(g.Last, "<deber><poder>")) return false;
    bool polishReflexive = false;
    for (int k = 0; k < subs.Count(); ++k) {
        if (subs.Get(k)->Code != "71") continue;
        // The first meaning says it.
        std::string text = subs.Get(k)->ToText();
        text = text.substr(0, text.find(','));
        polishReflexive = text.find(PL_LIT(" się")) != std::string::npos || text.find(" sobie") != std::string::npos;
        break;
    }
    // A person as the subject makes it the verb's own ("Juan se queda").
    const bool thingsActedOn = !HasSubjectAround(a) || PassiveSubjectsAfter(a, true) || PassiveSubjectBefore(a);
    if (!thingsActedOn) return false;
    if (!polishReflexive) return true;
    // Things named after the verb of what was done ("se han guardado los
    // cambios"); with none it may be the reader's own doing ("si se ha
    // conectado").
    if (g.VerbForm != 11 && Word(g.First).SourceTense != 3) return false;
    const int k = SkipAdverbs(g.Last + 1, TSearchDirection::Forward);
    if (!InPlainNominalGroup(k) || !IsGroupFirst(k)) return false;
    const int head = GroupHeadIndex(k);
    return head >= 0 && PosCodeIn(head, es::NounCodes()) && !HasFeature(head, es::FPersonWord) &&
           !HasFeature(head, es::FFirstName);
}

bool TWypowiedzenieEs::PassiveSubjectBefore(int a) {
    if (Word(GroupOf(a).Last).Readings.FindSubRecordCodeInList("<6><8><%6><%8>", false) < 0) return false;
    int from, to;
    ClauseStretch(a, from, to);
    int subject = -1;
    for (int k = from; k <= to; ++k) {
        if (!InNominalGroup(k) || !IsGroupFirst(k) || !GroupOf(k).IsSubjectLike()) continue;
        if (k > a || subject >= 0) return false;
        subject = k;
    }
    if (subject < 0) return false;
    const int head = GroupHeadIndex(subject);
    if (head < 0 || !PosCodeIn(head, es::NounCodes()) || HasFeature(head, es::FPersonWord) ||
        HasFeature(head, es::FFirstName) || Word(head).CapitalInitial)
        return false;
    const std::string code = Word(head).FirstTargetCode(false, 1u << 14, false);
    if (!code.empty() && GrammarCodeGender(code, LangPolish) == 0) return false;
    return true;
}

int TWypowiedzenieEs::PassiveThingAfter(int a) {
    if (HasSubjectAround(a)) return -1;
    const int k = SkipAdverbs(GroupOf(a).Last + 1, TSearchDirection::Forward);
    if (!InPlainNominalGroup(k) || !IsGroupFirst(k)) return -1;
    const int head = GroupHeadIndex(k);
    if (head < 0 || !PosCodeIn(head, es::NounCodes()) || HasFeature(head, es::FPersonWord) ||
        HasFeature(head, es::FFirstName) || Word(head).CapitalInitial)
        return -1;
    // The verb agrees with it: "se borrarán los archivos", not "se borrará".
    const bool plural = GroupOf(k).Number == 2;
    if (!CodeSetsMeet(PersonSetOf(a, true), plural ? TCodeSet{6} : TCodeSet{3})) return -1;
    return k;
}

void TWypowiedzenieEs::MakePassiveSubject(int a, int k) {
    if (k < 0) return;
    GroupOf(k).SetType(6);
    GroupOf(k).Case = 1;
    GroupOf(a).AddFeature(es::GSubjectAfterVerb);
}

bool TWypowiedzenieEs::PassiveWithParticiple(int a, int r) {
    const TCustomWypGrupa& g = GroupOf(a);
    const int verb = g.Last;
    const int tense = Word(g.First).SourceTense;
    if (g.VerbForm != 11 && tense != 1 && tense != 3 && tense != 4 && tense != 5) return false;
    if (LemmaInList(verb, "<deber><poder><ser><estar><haber>")) return false;
    // Where a thing is, what it is called or how it changes is no thing
    // done to it ("se encuentra en la carpeta": znajduje się w katalogu;
    // "cuando se abre el menú": kiedy otwiera się menu).
    if (tense == 1 && g.VerbForm != 11 &&
        LemmaInList(verb, "<encontrar><colgar><llamar><sentir><quedar><mover><hallar><situar><ubicar><conocer>"
                          "<abrir><cerrar><reducir><aumentar><ampliar><expandir><iniciar><detener><parar>"))
        return false;
    // In the present a thing named before the verb is done to ("los
    // cambios se guardan"), and so is one after a verb whose reflexive
    // reading would say the thing does it itself ("se muestran las
    // imágenes"); else the impersonal says it ("se usa el libro": używa się
    // książki).
    if (tense == 1 && g.VerbForm != 11) {
        if (!PassiveSubjectBefore(a)) {
            if (r < 0 || PassiveThingAfter(a) < 0) return false;
        } else {
            // A thing after it is its object ("el perro se come la carne").
            const int after = SkipAdverbs(g.Last + 1, TSearchDirection::Forward);
            if (InPlainNominalGroup(after) && GroupOf(after).Type == 11 &&
                !WordInList(GroupOf(after).First, "<cada><todos><todas>", true))
                return false;
            // A thing that does it with nothing said of how, where or when
            // does it itself ("el perro se come", "la ventana se cierra");
            // so does an animal.
            int from, to;
            ClauseStretch(a, from, to);
            if (to <= g.Last || WordInList(g.Last + 1, "<.><,><;><:><!><?><y><e><o><u>", true)) return false;
            for (int k = from; k < a; ++k) {
                if (!InNominalGroup(k) || !IsGroupFirst(k) || !GroupOf(k).IsSubjectLike()) continue;
                const int head = GroupHeadIndex(k);
                const std::string code = head >= 0 ? Word(head).FirstTargetCode(false, 1u << 14, false) : std::string();
                if (!code.empty() && GrammarCodeGender(code, LangPolish) == 2) return false;
            }
        }
    }
    if (Word(verb).Readings.FindSubRecordCodeInList("<6><8><%6><%8>", false) < 0) return false;
    // What one tried or began to do is no thing done ("se intentó eliminar").
    if (PosCodeIs(SkipAdverbs(g.Last + 1, TSearchDirection::Forward), 80)) return false;
    // What was done to things named after the verb is said best by the
    // impersonal past ("no se especificaron ficheros": nie podano plików).
    if (!PassiveSubjectBefore(a) &&
        (tense == 3 || g.VerbForm == 11 || (!PassiveSubjectsAfter(a, true) && PassiveThingAfter(a) < 0)))
        return false;
    if (r < 0) return true;
    // A person does it herself ("Mi hermana se mudó": przeprowadziła się).
    {
        int from, to;
        ClauseStretch(a, from, to);
        for (int k = from; k < a; ++k)
            if (InNominalGroup(k) && IsGroupFirst(k) && GroupOf(k).IsSubjectLike() && NamesPerson(GroupHeadIndex(k)))
                return false;
    }
    // The reflexive meaning is the transitive one with "się" ("guardarse":
    // zapisywać się), so the passive says it better.
    const TTransSlownikPodrekordy& subs = Word(verb).Readings.Get(r).Entry.SubRecords;
    const TTransSlownikZnaczenie* active = nullptr;
    const TTransSlownikZnaczenie* reflexive = nullptr;
    for (int k = 0; k < subs.Count(); ++k) {
        const TTransSlownikZnaczenia& senses = subs.Get(k)->Meanings;
        if (senses.Count() == 0) continue;
        if (subs.Get(k)->Code == "71") {
            if (!reflexive) reflexive = senses.Get(0);
        } else if (!active) {
            active = senses.Get(0);
        }
    }
    return active && reflexive && active->WordCount() == 1 && reflexive->WordCount() == 2 &&
           reflexive->WordWithCode(1) == PL_LIT("się") && reflexive->WordWithCode(0) == active->WordWithCode(0);
}

bool TWypowiedzenieEs::MarkPassiveOfTheReader(int a) {
    const TCustomWypGrupa& g = GroupOf(a);
    const int le = g.First - 1;
    const int se = le - 1;
    if (TargetLang != LangPolish || !WordInList(le, "<le><les>", true) || !WordIs(se, "se", true) ||
        !PosCodeIn(g.First, es::FiniteVerbCodes()) || !CodeSetsMeet(PersonSetOf(a, true), TCodeSet{3, 6}))
        return false;
    const int tense = Word(g.First).SourceTense;
    if (g.VerbForm != 11 && tense != 3 && tense != 4) return false;
    TCustomWypSlowo& verb = Word(g.Last);
    if (verb.Readings.FindSubRecordCodeInList("<6><8><%6><%8>", false) < 0) return false;
    const int after = PassiveThingAfter(a);
    const bool thing = PassiveSubjectsAfter(a, true) || PassiveSubjectBefore(a) || after >= 0;
    if (thing && !PassiveSubjectBefore(a) && tense != 4) return false;
    // With no thing shown or sent, the reader is the one asked.
    if (!thing && !LemmaInList(g.Last, "<preguntar><pedir><solicitar><avisar><notificar><informar><invitar>"))
        return false;
    if (!thing && HasSubjectAround(a)) return false;
    MakePassiveSubject(a, after);
    Word(se).OutputOn = 0;
    Word(le).OutputOn = 0;
    verb.Voice = 5;
    if (!thing) {
        verb.TargetPerson = WordIs(le, "le", true) ? 2 : 5;
        for (int k = g.First; k <= g.Last; ++k) Word(k).TargetPerson = verb.TargetPerson;
    }
    return true;
}

// "Se me rompió el móvil": "se" and the clitic of the one it happened to
// before a third-person verb. The thing after the verb is the subject, the
// one it happened to a dative, and the verb its own reflexive (zepsuł mi
// się telefon, skończyło nam się mleko).
bool TWypowiedzenieEs::MarkHappenedTo(int a) {
    const TCustomWypGrupa& g = GroupOf(a);
    const int dative = g.First - 1;
    const int se = g.First - 2;
    if (TargetLang != LangPolish || !WordIs(se, "se", true) ||
        !WordInList(dative, "<me><te><le><nos><os><les>", true) || !PosCodeIn(g.First, es::FiniteVerbCodes()) ||
        !CodeSetsMeet(PersonSetOf(a, true), TCodeSet{3, 6}) ||
        LemmaInList(g.Last, ES_LIT("<olvidar><ocurrir><dar><hacer><decir><pedir><ofrecer><enviar><mandar>")))
        return false;
    const int thing = PassiveThingAfter(a);
    if (thing < 0) return false;
    TCustomWypSlowo& verb = Word(g.Last);
    const int r = verb.Readings.FindSubRecordCode("71", false);
    if (r < 0) return false;
    Word(se).OutputOn = 0;
    GroupOf(dative).SetType(16);
    GroupOf(dative).Case = 3;
    TakeReflexiveReading(verb, r);
    MakePassiveSubject(a, thing);
    return true;
}

void TWypowiedzenieEs::MarkReflexive(int a) {
    const std::string_view clitics = "<me><te><se><nos><os>";
    const TCustomWypGrupa& g = GroupOf(a);
    if (MarkPassiveOfTheReader(a)) return;
    if (MarkHappenedTo(a)) return;
    int b = -1;
    if (WordInList(g.First - 1, clitics, true)) {
        b = g.First - 1;
        // A clitic before the verb must be its own person; "se" is that of
        // the polite imperative too ("no se preocupe").
        // "se" of a verb turned to the reader's second person is usted's.
        const bool polite = (g.VerbForm == 10 && (Word(g.First).PosCode == 101 || Word(g.First).PosCode == 106)) ||
                            (g.PersonNumber == 2 && es::CodeIn(Word(g.First).PosCode, 81, 179));
        // "Me levantaba temprano": a form of the speaker and a third person
        // alike, of a verb with a reflexive sense and no subject, takes its
        // person from "me" (wstawałem), not a third person's object.
        if (WordIs(b, "me", true) && g.PersonNumber == 3 && PosCodeIn(g.First, es::FiniteVerbCodes()) &&
            CodeSetsMeet(PersonSetOf(a, true), TCodeSet{1}) && CodeSetsMeet(PersonSetOf(a, true), TCodeSet{3}) &&
            Word(g.Last).Readings.FindSubRecordCode("71", false) >= 0 && !HasSubjectAround(a) &&
            !LemmaInList(g.Last, "<decir><dar><contar><llamar><pedir><preguntar><enviar><mandar><escribir><traer>"
                                 "<gustar><parecer><doler><encantar><interesar><faltar><quedar><ocurrir><pasar>")) {
            for (int m = g.First; m <= g.Last; ++m) Word(m).SourcePerson = 1;
            GroupOf(a).PersonNumber = 1;
        }
        if (!PersonsMatch(b, a, true, true, false) && !(polite && WordIs(b, "se", true))) return;
    } else if (WordInList(g.Last + 1, clitics, true) && HasFeature(g.Last + 1, es::FSplitOffWord)) {
        b = g.Last + 1;
        // "se" after the verb is always its own; "me", "te", "nos" and "os"
        // only in the verb's person: "lávate", but "dame", "decírtelo".
        if (!WordIs(b, "se", true) && !EncliticOfOwnPerson(b, a)) return;
    } else {
        return;
    }
    // "¿Podría decirme…?": in a question, "me" or "nos" of an infinitive
    // after a verb whose form is also the third person's asks the one
    // spoken to for something, when the infinitive has no reflexive sense.
    if (PosCodeIs(a, 80) && WordInList(b, "<me><nos>", true) && words_.TrailingText.find('?') != std::string::npos &&
        Word(g.Last).Readings.FindSubRecordCode("71", false) < 0) {
        const int v = SkipListWords(0, es::NoAndClitics, TSearchDirection::Forward);
        if (v < a && IsVerbalGroupFirst(v) && CodeSetsMeet(PersonSetOf(v, true), TCodeSet{3})) return;
    }
    // "No me puedo quejar": a clitic before a verb of being able or wanting
    // is the reflexive of the infinitive after it, when that has one (nie
    // mogę się poskarżyć, with one "się"). "se" there is mostly what is
    // done ("se puede cambiar": można zmienić) and keeps its rules.
    if (b == g.First - 1 && !WordIs(b, "se", true)) {
        const int inf = VerbOfClitic(a);
        if (inf >= 0 && !SameGroup(inf, a)) {
            TCustomWypSlowo& infinitive = Word(inf);
            const int ri = infinitive.Readings.FindSubRecordCode("71", false);
            // Going away ("Me quiero ir": chcę pójść) says no "się" either.
            if (LemmaMatches(inf, "ir")) {
                Word(b).OutputOn = 0;
                return;
            }
            if (ri >= 0) {
                Word(b).OutputOn = 0;
                TakeReflexiveReading(infinitive, ri);
                return;
            }
        }
    }
    TCustomWypSlowo& clitic = Word(b);
    TCustomWypSlowo& verb = Word(g.Last);
    int r = verb.Readings.FindSubRecordCode("71", false);
    if (r >= 0 && TargetLang == LangPolish && b == g.First - 1 && WordIs(b, "se", true) && GroupOf(b).Type != 16 &&
        PosCodeIn(g.First, es::FiniteVerbCodes()) && CodeSetsMeet(PersonSetOf(a, true), TCodeSet{3, 6}) &&
        PassiveRatherThanReflexive(a, r))
        r = -1;
    if (TargetLang == LangPolish && b == g.First - 1 && WordIs(b, "se", true) && GroupOf(b).Type != 16 &&
        PosCodeIn(g.First, es::FiniteVerbCodes()) && CodeSetsMeet(PersonSetOf(a, true), TCodeSet{3, 6}) &&
        PassiveWithParticiple(a, r)) {
        MakePassiveSubject(a, PassiveThingAfter(a));
        clitic.OutputOn = 0;
        // What is done as a rule is said with "być" ("se guardan cada
        // minuto": są zapisywane co minutę), what will be or was done once
        // with "zostać".
        verb.Voice = g.VerbForm != 11 && Word(g.First).SourceTense == 1 ? 3 : 5;
        return;
    }
    if (r < 0 && TargetLang == LangPolish && verb.Text.find(' ') != std::string::npos && verb.Readings.Count() > 0 &&
        !(WordIs(b, "se", true) && CodeSetsMeet(PersonSetOf(a, true), TCodeSet{3, 6}))) {
        // An idiom found under its verb's lemma ("me di cuenta": dar
        // cuenta) whose Polish has a reflexive meaning of its own takes it
        // for the clitic: zdałem sobie sprawę.
        TTransSlownikPodrekordy& subs = verb.Readings.Get(0).Entry.SubRecords;
        for (int k = 0; k < subs.Count(); ++k) {
            TTransSlownikZnaczenia& senses = subs.Get(k)->Meanings;
            for (int m = 0; m < senses.Count(); ++m) {
                const TTransSlownikZnaczenie& sense = *senses.Get(m);
                const std::string text = sense.TextWithCodes();
                if (sense.AngleVariant || sense.WordCount() < 2 ||
                    (text.find(" sobie ") == std::string::npos && !text.ends_with(PL_LIT(" się"))))
                    continue;
                // The aspect partner that follows goes with it: "zdawać <zdać> sobie sprawę".
                std::string restriction = sense.WordWithCode(0);
                if (m + 1 < senses.Count() && senses.Get(m + 1)->AngleVariant)
                    restriction += " <" + senses.Get(m + 1)->WordWithCode(0) + ">";
                for (int slot = 1; slot < sense.WordCount(); ++slot) restriction += " " + sense.WordWithCode(slot);
                verb.RestrictTranslations(restriction, false);
                clitic.OutputOn = 0;
                return;
            }
        }
    }
    if (r < 0) {
        // "se" before a third-person verb of a clause without a subject is
        // impersonal or passive: Polish says "można", "używa się".
        if (TargetLang == LangPolish && b == g.First - 1 && WordIs(b, "se", true) && GroupOf(b).Type != 16 &&
            PosCodeIn(g.First, es::FiniteVerbCodes()) && CodeSetsMeet(PersonSetOf(a, true), TCodeSet{3, 6}) &&
            (!HasSubjectAround(a) || PassiveSubjectsAfter(a, true))) {
            PassiveSubjectsAfter(a, false);
            clitic.OutputOn = 0;
            for (int k = g.First; k <= g.Last; ++k)
                if (PosCodeIn(k, es::VerbFormCodes())) Word(k).SetFeature(es::FImpersonal);
            return;
        }
        // Polish puts no "się" first in its clause: a clitic that opens one
        // is said after the verb ("no se preocupe", "nie martw się").
        const int k = SkipListWords(b - 1, es::NoAndClitics, TSearchDirection::Backward);
        if (TargetLang == LangPolish && b == g.First - 1 && GroupOf(b).Type != 16 &&
            (!IsWordIndex(k) || WordInList(k, "<,><;><:>"))) {
            clitic.OutputOn = 0;
            verb.AddDerivation(32);
            return;
        }
        clitic.RestrictTranslations(GroupOf(b).Type == 16 ? "sobie" : PL_LIT("się"), false);
        return;
    }
    clitic.OutputOn = 0;
    TakeReflexiveReading(verb, r);
    // A thing named after a verb that does it by itself, with nothing
    // before it, is its subject ("Se abre la página": otwiera się strona).
    if (TargetLang == LangPolish && b == g.First - 1 && WordIs(b, "se", true) &&
        PosCodeIn(g.First, es::FiniteVerbCodes()) && CodeSetsMeet(PersonSetOf(a, true), TCodeSet{3, 6}))
        MakePassiveSubject(a, PassiveThingAfter(a));
}
