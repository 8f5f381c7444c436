// Ambiguous readings of Spanish words: forms that are a noun or a verb, an
// article or a pronoun, a preposition or an adjective are settled by their
// neighbours before any group exists (nouns and adjectives by the group
// pass, between the verbal and the nominal groups).
#include <string>

#include "analysis/spanish/untCodesEs.h"
#include "analysis/spanish/untFeaturesEs.h"
#include "analysis/spanish/untTransWypTypyEs.h"
#include "dictionaries/untSlownikiTypy.h"
#include "foundation/untLanguages.h"
#include "foundation/untWordLists.h"

namespace {

constexpr int PriorityNormal = '2';
constexpr int PriorityFixed = 'd';

// Every reading back to the normal priority.
void ResetPriorities(TCustomWypSlowo& w) { w.Readings.SetOthersPriority(PriorityNormal, -1); }

// Every reading but the first back to the normal priority.
void ResetOthers(TCustomWypSlowo& w) { w.Readings.SetOthersPriority(PriorityNormal, 0); }

// The readings outside the chosen codes back to the normal priority, so
// that they no longer stand beside the chosen one as alternatives.
void DemoteOtherClass(TCustomWypSlowo& w, const TCodeSet& chosen) {
    for (int r = 1; r < w.Readings.Count(); ++r)
        if (!CodeInSet(chosen, w.Readings.Get(r).PosCode)) w.Readings.Get(r).Priority = PriorityNormal;
}

bool FirstFromUser(TCustomWypSlowo& w) { return w.Readings.Count() > 0 && w.Readings.Get(0).IsFromUserDictionary(); }

bool FirstCodeIn(TCustomWypSlowo& w, const TCodeSet& codes) {
    return w.Readings.Count() > 0 && CodeInSet(codes, w.Readings.Get(0).PosCode);
}

} // namespace

void TWypowiedzenieEs::Revalue(int i) {
    SetGenderNumber(i, true);
    SetPersonTense(i);
}

// "hace mucho" that the splitter read as one word is long ago only when no
// noun follows; before one, "hacer" makes much of it ("hace mucho ruido":
// robi dużo hałasu), so the two words stand apart again.
void TWypowiedzenieEs::SplitMuchOfNoun(int i) {
    if (!IsWordIndex(i + 1)) return;
    const std::string text = Word(i).Text;
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos || text.find(' ', blank + 1) != std::string::npos) return;
    const std::string verb = text.substr(0, blank);
    const std::string much = text.substr(blank + 1);
    if (!IsWordInList(PlLowerCase(much), "<mucho><mucha><muchos><muchas><poco><poca><pocos><pocas>", TCase::Ignore,
                      false) ||
        !IsWordInList(PlLowerCase(verb), ES_LIT("<hace><hacía><hizo><hará><haría><hacen><hacían>"), TCase::Ignore,
                      false) ||
        !CodeSetsMeet(Word(i + 1).Readings.PosCodeSetsByPriority(false, false), es::NounCodes()))
        return;
    ReLookUpWord(i, PlLowerCase(verb), 0, verb);
    if (Word(i).Readings.Count() > 0) Word(i).SetPosCode(Word(i).Readings.Get(0).PosCode);
    words_.InsertWord(i + 1, much, false, false);
    ReLookUpWord(i + 1, PlLowerCase(much), 0, much);
    if (Word(i + 1).Readings.Count() > 0) Word(i + 1).SetPosCode(Word(i + 1).Readings.Get(0).PosCode);
    Revalue(i);
    Revalue(i + 1);
}

void TWypowiedzenieEs::ResolveReadings() {
    for (int i = 0; i < words_.WordCount(); ++i) SplitMuchOfNoun(i);
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) ResolveFixedWords(i);
    for (int i = 0; i < n; ++i) ResolveNounVerb(i);
    for (int i = 2; i < n; ++i) ReadVerbAfterTimeSince(i);
    for (int i = 1; i < n; ++i) ResolveAdverbAfterVerb(i);
    for (int i = 2; i < n; ++i) ResolveNadaOfDegree(i);
    for (int i = 0; i < n; ++i) ResolvePresentOfWe(i);
    for (int i = 0; i < n; ++i)
        if (WordInList(i, "<lo><la><los><las>", true)) ResolveLoLaLosLas(i);
}

void TWypowiedzenieEs::ResolveFixedWords(int i) {
    if (!IsWordIndex(i)) return;
    TCustomWypSlowo& w = Word(i);
    const auto is = [&](std::string_view word) { return WordIs(i, word, true); };
    // A finite verb whose readings have its own code only.
    const auto plainFiniteVerb = [&](int k) {
        if (!PosCodeIn(k, es::FiniteVerbCodes())) return false;
        TCodeSet own;
        own.Add(static_cast<unsigned char>(Word(k).PosCode));
        return Word(k).Readings.PosCodeSetsByPriority(false, false) == own;
    };
    if (is("este")) {
        if (WordInList(i - 1, "<el><del><al>", true) && !PosCodeIn(i + 1, es::NounCodes()))
            w.SelectReadingByPosSet(es::NounCodes(), false);
        else
            w.SelectReadingByPosSet(es::CodeRanges({{31, 49}, {51, 69}}), false);
        w.SetFeature(es::FReadingOfEste);
    } else if (is("era")) {
        if (WordInList(i - 1, "<una><la>", true) || ClassIs(i - 1, PosPreposition)) {
            ResetPriorities(w);
            w.SelectReadingByPosSet(es::NounCodes(), false);
            w.SetFeature(es::FReadingDecided);
        }
    } else if (is("hace")) {
        if ((HasFeature(i + 1, es::FNumberWord) || PosCodeIs(i + 1, 215)) &&
            WordInList(i + 2, ES_LIT("<años><meses><días>"), true)) {
            ResetPriorities(w);
            w.SelectReadingByPosSet(es::PrepositionCodes(), false);
            w.SetFeature(es::FReadingDecided);
        }
    } else if (is("que")) {
        if (WordInList(i - 1, "<el><la><los><las>", true)) {
            ResetPriorities(w);
            w.SelectReadingByPosSet(es::PronounCodes(), false);
        }
    } else if (is("bajo")) {
        // Before a determiner or a label of the screen ("bajo Preferencias",
        // "bajo Elegir una imagen") it is "pod".
        if (PosCodeIn(i + 1, es::CodeRanges({{31, 49}, {216, 216}})) ||
            (IsWordIndex(i + 1) && Word(i + 1).CapitalInitial && !Word(i + 1).SentenceStart && i > 0)) {
            w.SelectReadingByPosSet(es::PrepositionCodes(), false);
            w.SetFeature(es::FReadingDecided);
        } else if ((WordInList(i - 1, ES_LIT("<muy><tan><más><menos><demasiado><bastante><algo>"), true) ||
                    (PosCodeIn(i - 1, es::NounCodes()) && !PosCodeIn(i + 1, es::NominalCodes()))) &&
                   w.SelectReadingByPosSet(es::CodeRanges({{51, 69}}), false)) {
            // How low a thing is ("muy bajo", "un precio bajo": niski);
            // before its group it is "pod".
            ResetOthers(w);
            Revalue(i);
            w.SetFeature(es::FReadingDecided);
        }
    } else if (is("son")) {
        w.SelectReadingByPosSet(WordInList(i - 1, "<el><un>", true) ? es::NounCodes() : es::VerbFormCodes(), false);
        Revalue(i);
        w.SetFeature(es::FReadingDecided);
    } else if (is("vivo")) {
        // "Vivo en Madrid", "vivo solo": where or how one lives, not alive.
        if ((WordInList(i + 1, ES_LIT("<en><con><aquí><allí><allá><cerca><lejos><solo><sola><desde><bien><mal>"), true) ||
             WordInList(i - 1, ES_LIT("<yo><no><también><ya><todavía><y><aún>"), true)) &&
            w.SelectReadingByLemma("vivir", false)) {
            ResetOthers(w);
            Revalue(i);
            w.SetFeature(es::FReadingDecided);
        }
    } else if (WordInList(i, ES_LIT("<creo><crees><cree><creemos><creen><creía><creí><creyó>"), true) &&
               WordInList(i + 1, "<que><que1>", true)) {
        // Before "que" one believes or thinks ("Creo que funciona": myślę,
        // że działa); one creates a thing, never a clause.
        if (w.SelectReadingByLemma("creer", false)) {
            ResetOthers(w);
            Revalue(i);
            w.SetFeature(es::FReadingDecided);
        }
    } else if (is("gratis")) {
        // After a verb it says how: "entrar gratis", wejść za darmo.
        if (!PosCodeIn(i - 1, es::NounCodes()) && !Word(i - 1).Readings.HasPosCodeIn(es::NounCodes()) &&
            w.SelectReadingByPosSet(TCodeSet{250}, false)) {
            ResetOthers(w);
            w.SetFeature(es::FReadingDecided);
        }
    } else if (i == 0 && WordInList(i, "<perdone><perdona><disculpe><disculpa>", true) &&
               (!IsWordIndex(i + 1) || WordInList(i + 1, "<,>"))) {
        // Said on its own it asks to be excused: "Perdone, ¿sabe…?",
        // przepraszam.
        if (w.SelectReadingByPosSet(TCodeSet{214}, false)) {
            ResetOthers(w);
            w.SetFeature(es::FReadingDecided);
        }
    } else if (is("gracias")) {
        // Thanks said ("Vale, gracias", "Gracias, Juan"): dziękuję; the
        // plural of "gracia" needs a determiner before it.
        if (!WordInList(i - 1, "<las><unas><sus><tus><mis><esas><estas><aquellas><nuestras><vuestras>", true) &&
            w.SelectReadingByPosSet(TCodeSet{214}, false)) {
            ResetOthers(w);
            w.SetFeature(es::FReadingDecided);
        }
    } else if (is("bastante")) {
        if (PosCodeIn(i + 1, es::AdjectivalCodes()) || PosCodeIs(i + 1, 250)) w.SelectReadingByPosSet(TCodeSet{250}, false);
    } else if (is("hasta")) {
        if ((WordInList(i + 1, "<me><te>", true) && plainFiniteVerb(i + 2)) || plainFiniteVerb(i + 1))
            w.SelectReadingByPosSet(TCodeSet{250}, false);
    } else if (is("fuera")) {
        if (WordIs(i + 1, "de", true) || PosCodeIn(i - 1, es::FiniteVerbCodes()) || ClassIs(i - 1, PosPreposition)) {
            w.SelectReadingByPosSet(TCodeSet{250}, false);
            ResetOthers(w);
        } else {
            w.SelectReadingByLemma("ser", false);
        }
    } else if (is("como")) {
        // The conjunction stands first, but after a subject pronoun or an
        // object clitic, or after "no" closing the clause or before a bare
        // noun ("No como carne."), it is "comer"; "no como el tuyo" keeps "jak".
        // A pronoun split off the verb before ("guardarlo como", "ejecutarlo
        // como administrador") belongs to that verb.
        const bool afterPronoun = WordInList(i - 1, "<yo><me><te><lo><la><los><las><le><les><nunca>", true) &&
                                  !HasFeature(i - 1, es::FEnclitic);
        const bool afterNo = WordIs(i - 1, "no", true) &&
                             (!IsWordIndex(i + 1) || (PosCodeIn(i + 1, es::NounCodes()) &&
                                                      !WordInList(i + 1, "<el><la><los><las><un><una>", true)));
        // Closing a clause that has no verb before it ("Los lunes como."),
        // it is the verb too: "jak" and "jako" never end one without a verb
        // ("Guardar como" keeps "jako").
        bool verbBefore = false;
        for (int k = 0; k < i && !verbBefore; ++k) verbBefore = Word(k).HasReadingOfClass(PosVerb);
        const bool closing = i > 0 && !IsWordIndex(i + 1) && !verbBefore;
        if ((afterPronoun || afterNo || closing) && w.SelectReadingByLemma("comer", false)) {
            ResetOthers(w);
            Revalue(i);
            w.SetFeature(es::FReadingDecided);
        }
    } else if ((is("clave") || is("claves")) && i > 0 && PosCodeIn(i - 1, es::NounCodes())) {
        // Right after a noun it says the thing is the key one ("un momento
        // clave": kluczowy moment), not a form of "clavar".
        if (w.SelectReadingByPosSet(es::CodeRanges({{51, 69}}), false)) {
            ResetOthers(w);
            Revalue(i);
            w.SetFeature(es::FReadingDecided);
        }
    } else if (WordInList(i, ES_LIT("<completo><completa><completos><completas><largo><larga><largos><largas>"
                                    "<adjunto><adjunta><adjuntos><adjuntas><vacío><vacíos>"), true) && i > 0 &&
               PosCodeIn(i - 1, es::NounCodes())) {
        // After its noun it is whole, long or attached ("el sistema
        // completo": cały system, "una contraseña larga": długie hasło, "un
        // archivo PDF adjunto", "un disco vacío": pusta płyta), not a form of
        // completar, largar, adjuntar, vaciar.
        if (w.SelectReadingByPosSet(es::CodeRanges({{51, 69}}), false)) {
            ResetOthers(w);
            Revalue(i);
            w.SetFeature(es::FReadingDecided);
        }
    } else if (is(ES_LIT("sé"))) {
        // "sé" is "I know" unless an adjective follows it ("Sé paciente": be
        // patient); "No sé si viene" is no command.
        if (!PosCodeIn(i + 1, es::AdjectivalCodes()) && !Word(i + 1).Readings.HasPosCodeIn(es::AdjectivalCodes()) &&
            w.SelectReadingByLemma("saber", false)) {
            ResetOthers(w);
            Revalue(i);
            w.SetFeature(es::FReadingDecided);
        }
    } else if (is("ve")) {
        // "ve" is what one sees ("si ve el mensaje", "no ve nada"); only a
        // command to go says where to ("Ve a la tienda").
        const bool opens = i == 0 || WordInList(i - 1, "<,><;><:><y><e><pero>", true);
        if ((!opens || !WordInList(i + 1, "<a><al><hacia><para>", true)) && w.SelectReadingByLemma("ver", false)) {
            w.SelectReadingByPosSet(TCodeSet{83}, false);
            ResetOthers(w);
            Revalue(i);
            w.SetFeature(es::FReadingDecided);
        }
    } else if (is("sal")) {
        // Opening a clause and followed by where from, when or nothing,
        // "sal" is the command to go out ("Abre la puerta y sal": wyjdź;
        // "Sal de aquí"); salt takes an article or comes in a list ("Sal y
        // pimienta").
        const bool opens = i == 0 || WordInList(i - 1, "<,><;><:><y><e><pero>", true);
        const bool after = !IsWordIndex(i + 1) ||
                           WordInList(i + 1, ES_LIT("<de><del><de aquí><de ahí><de allí><a><al><ya><ahora><pronto><fuera><afuera><rápido>"
                                                    "<.><,><!><;><con><por>"),
                                      true);
        if (opens && after && w.SelectReadingByLemma("salir", false)) {
            ResetOthers(w);
            Revalue(i);
            w.SetFeature(es::FReadingDecided);
        }
    } else if (i == 0 && w.Readings.HasPosCodeIn(es::FiniteVerbCodes()) && !PosCodeIn(i, es::FiniteVerbCodes()) &&
               WordInList(i + 1, ES_LIT("<cuánto><cuánta><cuántos><cuántas><qué><cómo><dónde><cuál><cuáles><quién>"
                                        "<quiénes><si>"),
                          true)) {
        // Opening a sentence before an indirect question, a form that is
        // also a noun is the verb that asks it ("Muestra cuánto espacio
        // queda": wyświetla, ile miejsca zostało).
        if (w.SelectReadingByPosSet(es::FiniteVerbCodes(), false)) {
            ResetOthers(w);
            Revalue(i);
            w.SetFeature(es::FReadingDecided);
        }
    } else if (WordInList(i, ES_LIT("<primero><primera><primeros><primeras><último><última><últimos><últimas>"
                                    "<segundo><segunda><tercero><tercera>"),
                          true) &&
               WordInList(i - 1, "<el><la><los><las>", true) && !HasFeature(i - 1, es::FSplitOffWord) &&
               !InNominalGroup(i + 1) &&
               !PosCodeIn(i + 1, es::NounCodes()) && w.Readings.HasPosCodeIn(es::CodeRanges({{51, 69}}))) {
        // After an article and before no noun it is the one first or last
        // of those named ("Leí el primero": pierwszą), not "at first".
        if (w.SelectReadingByPosSet(es::CodeRanges({{51, 69}}), false)) {
            ResetOthers(w);
            Revalue(i);
            w.SetFeature(es::FReadingDecided);
        }
    } else if (WordInList(i, "<juntos><juntas>", true) &&
               (PosCodeIn(i - 1, es::NounCodes()) ||
                WordInList(i - 1, ES_LIT("<todos><todas><ellos><ellas><nosotros><nosotras><vosotros><vosotras>"), true))) {
        // After what it gathers it says "together" ("todas sus fotos
        // juntas": razem), not "you join".
        if (w.SelectReadingByPosSet(TCodeSet{250}, false)) {
            ResetOthers(w);
            w.SetFeature(es::FReadingDecided);
        }
    } else if (WordInList(i, "<varios><varias>", true) && PosCodeIn(i - 1, es::NounCodes())) {
        // After its noun it is "various" ("opciones varias": różne
        // opcje), never a form of variar.
        if (w.SelectReadingByPosSet(TCodeSet{37}, false)) {
            ResetOthers(w);
            Revalue(i);
            w.SetFeature(es::FReadingDecided);
        }
    } else if (is("he")) {
        if (WordInList(i + 1, ES_LIT("<ahí><aquí>"), true)) {
            w.SelectReadingByPosSet(TCodeSet{250}, false);
            ResetOthers(w);
        } else {
            w.SelectReadingByLemma("haber", false);
        }
        // The values were set from the reading that stood first ("he" the
        // pronoun has no person): the auxiliary needs its own.
        Revalue(i);
    } else if (WordInList(SkipListWords(i - 1, ES_LIT("<muy><tan><bastante><demasiado><algo><un poco><más><menos>"),
                                        TSearchDirection::Backward),
                          ES_LIT("<estoy><estás><está><estamos><estáis><están><estaba><estabas><estábamos><estaban>"
                                 "<estuve><estuvo><estuvimos><estuvieron><estar><estado><estaré><estará>"),
                          true) &&
               w.Readings.HasPosCodeIn(es::CodeRanges({{51, 69}})) &&
               w.Readings.HasPosCodeIn(es::CodeRanges({{191, 198}}))) {
        // How one is after "estar" is the adjective ("estoy cansado":
        // zmęczony), not what was done to one.
        const TCodeSet adjectives = es::CodeRanges({{51, 69}});
        w.SelectReadingByPosSet(adjectives, false);
        w.Readings.Get(0).Priority = PriorityFixed;
        DemoteOtherClass(w, adjectives);
        Revalue(i);
        w.SetFeature(es::FReadingDecided);
    }
}

void TWypowiedzenieEs::ResolveNounVerb(int i) {
    if (!IsWordIndex(i)) return;
    TCustomWypSlowo& w = Word(i);
    if (w.Readings.Count() < 2 || FirstFromUser(w) || w.HasFeature(es::FReadingDecided)) return;
    const TCodeSet r = w.Readings.PosCodeSetsByPriority(false, false);
    const auto decide = [&](const TCodeSet& codes) {
        w.SelectReadingByPosSet(codes, false);
        w.Readings.Get(0).Priority = PriorityFixed;
        DemoteOtherClass(w, codes);
        Revalue(i);
        w.SetFeature(es::FReadingDecided);
    };

    // 1. A finite verb or a nominal word.
    if (CodeSetsMeet(r, es::FiniteVerbCodes()) && CodeSetsMeet(r, es::NominalCodes()) &&
        FirstCodeIn(w, es::NominalCodes() | es::FiniteVerbCodes())) {
        // A neuter pronoun is a subject, never a determiner ("Esto muestra
        // que…": to pokazuje).
        bool clitic = WordInList(i - 1, "<me><te><se><nos><os><le><les><no><esto><eso><aquello><ello>", true);
        bool nominal =
            ClassIs(i - 1, PosPreposition) || HasFeature(i - 1, es::FArticleOfAl) ||
            (ClassIs(i - 2, PosPreposition) && PosCodeIs(i - 1, 216)) || PosCodeIn(i - 1, es::CodeRanges({{31, 49}})) ||
            WordInList(i - 1, "<mi><tu><su><uno><una><unas><unos>", true) ||
            WordInList(i - 1, "<diferente><diferentes><diverso><otros><otras>", true) ||
            PosCodeIn(i - 1, es::FiniteVerbCodes()) ||
            (WordInList(i - 1, "<el><la><los><las><un><una><unos><unas>", true) &&
             ArticleFitsNext(Word(i - 1).Text, w.Text, r, i - 1));
        // "hacia atrás" after the word makes it the verb counted or gone
        // back with ("El reloj cuenta hacia atrás": odlicza).
        if (WordInList(i + 1, ES_LIT("<hacia atrás><hacia adelante>"), true) ||
            (WordIs(i + 1, "hacia", true) && WordInList(i + 2, ES_LIT("<atrás><adelante>"), true))) {
            decide(es::FiniteVerbCodes());
            return;
        }
        // A word that is also an adverb, bare right after a verb and before
        // nothing that it could head, says when or how ("La película empezó
        // tarde": zaczął się późno), not a thing done.
        if (r.Has(250) && PosCodeIn(i - 1, es::FiniteVerbCodes()) && !PosCodeIn(i - 1, es::NominalCodes()) &&
            (!IsWordIndex(i + 1) || WordInList(i + 1, "<,><.><;><:><!><?><y><e><o><u><porque><cuando><si>", true) ||
             (ClassIs(i + 1, PosPreposition) && !WordInList(i + 1, "<de><del>", true)))) {
            decide(TCodeSet{250});
            return;
        }
        // "No las encuentro", "Te lo cuento": after "no" or another clitic
        // "lo", "la" is an object pronoun, and the form is the verb.
        if (!nominal && !clitic && WordInList(i - 1, "<lo><la><los><las>", true) &&
            WordInList(i - 2, "<no><me><te><se><nos><os><yo><tú>", true))
            clitic = true;
        // Opening a sentence with no article, right before a preposition or
        // an adverb, the form is the speaker's own verb ("Trabajo hasta el
        // viernes": pracuję do piątku); a Spanish noun that is the subject
        // takes its article, and a heading ends with no stop.
        if (!nominal && !clitic && i == 0 && r.Has(81) && CodeSetsMeet(r, es::NounCodes()) &&
            words_.TrailingText.find_first_of(".!?") != std::string::npos && IsWordIndex(i + 1) &&
            !WordInList(i + 1, "<de><del><y><e><o><u>", true) &&
            (ClassIs(i + 1, PosPreposition) || PosCodeIn(i + 1, es::PrepositionCodes()) ||
             ClassIs(i + 1, PosAdverb))) {
            bool otherVerb = false;
            for (int k = i + 1; k < words_.WordCount() && !otherVerb; ++k)
                otherVerb = PosCodeIn(k, es::FiniteVerbCodes()) && !Word(k).Readings.HasPosCodeIn(es::NominalCodes());
            if (!otherVerb) clitic = true;
        }
        if (!nominal && !clitic) {
            if (CodeSetsMeet(r, es::NounCodes())) {
                // A word of degree may stand before the adjective ("ha
                // sacado muy buenas notas": oceny, not notar).
                const int b = WordInList(i - 2, ES_LIT("<muy><tan><más><menos><bastante><demasiado>"), true) ? i - 3
                                                                                                              : i - 2;
                nominal = (PosCodeIn(b, es::FiniteVerbCodes()) || PosCodeIn(b, es::PrepositionCodes()) ||
                           (b < i - 2 && PosCodeIn(b, es::ParticipleCodes()))) &&
                          PosCodeIn(i - 1, es::AdjectivalCodes()) && GenderNumberAgree(i - 1, i, false);
            } else if (CodeSetsMeet(r, TCodeSet{53, 57, 63})) {
                nominal = PosCodeIn(i - 1, es::NounCodes()) && GenderNumberAgree(i - 1, i, false);
            } else if (CodeSetsMeet(r, TCodeSet{55, 61}) && PosCodeIs(i - 1, 5) &&
                       (IsWordIndex(FindPosCode(i - 1, es::FiniteVerbCodes(), TSearchDirection::Backward, false)) ||
                        IsWordIndex(FindPosCode(i + 1, es::FiniteVerbCodes(), TSearchDirection::Forward, false)))) {
                w.SelectReadingByPosSet(es::NominalCodes(), false);
                w.SetPriorityByPosSet(es::NominalCodes() | es::FiniteVerbCodes(), PriorityFixed, false);
                return;
            }
        }
        // Opening the text or after a noun, right before "de", the form
        // names or describes a thing ("Manejo de los atributos", "Anchura
        // interna de relleno"): only verbs that take "de" stand there.
        if (!nominal && !clitic && (i == 0 || PosCodeIn(i - 1, es::NounCodes())) &&
            WordInList(i + 1, "<de><del>", true) && !VerbTakesDe(w))
            nominal = true;
        // A form whose every verb reading is a present subjunctive ("libre"
        // of librar) describes the noun before it ("un sistema libre"): a
        // subjunctive right after its subject wants "que" or a wish before it.
        if (!nominal && !clitic && PosCodeIn(i - 1, es::NounCodes()) && CodeSetsMeet(r, es::AdjectivalCodes())) {
            bool subjunctiveOnly = true;
            for (int k = 0; k < w.Readings.Count(); ++k) {
                const int code = w.Readings.Get(k).PosCode;
                if (es::FiniteVerbCodes().Has(static_cast<unsigned char>(code)) && !es::CodeIn(code, 101, 106))
                    subjunctiveOnly = false;
            }
            static const std::string wishes = Lit("<que><ojalá><quizá><quizás><acaso>", LangSpanish);
            if (subjunctiveOnly && FindListWordIn(0, i - 1, wishes, true) < 0) nominal = true;
        }
        // A capitalised word inside the sentence right after a noun names a
        // tab, a button or a menu ("la pestaña Juego", "el botón Pausa").
        if (!nominal && !clitic && w.CapitalInitial && !w.SentenceStart && PosCodeIn(i - 1, es::NounCodes()))
            nominal = true;
        // A word of the command line the names list holds in lower case
        // ("el comando sudo") is that program, not a first-person verb
        // ("sudo", of sudar), unless "yo" makes it the verb; capitalised
        // opening a sentence it is the verb ("Sudo mucho").
        bool nameReading = false;
        for (int k = 0; k < w.Readings.Count(); ++k)
            if (w.Readings.Get(k).DictionaryType == DictNames) nameReading = true;
        const bool capitalised =
            !w.WrittenText.empty() && IsLangUpper(static_cast<std::uint8_t>(w.WrittenText[0]), LangSpanish);
        if (nameReading && !clitic && !w.AllUpper && (!capitalised || i == 0)) {
            if (WordIs(i - 1, "yo", true) || capitalised)
                decide(es::FiniteVerbCodes());
            else
                decide(es::NominalCodes());
            return;
        }
        // Neither after a determiner nor a preposition: before an article
        // or a determiner, or after a noun, the form is the verb ("El
        // programa muestra la ventana", "Cierre la puerta").
        // A verb joined to a verb before it is one too ("Si resalta y copia
        // texto": zaznaczysz i skopiujesz tekst).
        const bool joinedVerb = WordInList(i - 1, "<y><e><o><u>", true) &&
                                PosCodeIn(i - 2, es::FiniteVerbCodes()) && !PosCodeIn(i - 2, es::NominalCodes()) &&
                                w.Readings.HasPosCodeIn(TCodeSet{static_cast<unsigned char>(Word(i - 2).PosCode)});
        // After a noun and the word that describes it ("el script de
        // ejemplo muestra cómo…", "el archivo nuevo contiene"): a noun
        // does not follow a noun and its adjective, the form is the verb.
        // Only a plain noun-or-verb form, not an adjective ("pagos
        // periódicos iguales") nor a capitalised name of a control, and only
        // when a determiner or a describing word opens the noun's group.
        const bool afterDescribedNoun = !CodeSetsMeet(r, es::AdjectivalCodes()) && !w.CapitalInitial &&
                                        !w.EachWordCapital && !w.AllUpper &&
                                        PosCodeIn(i - 1, es::AdjectivalCodes()) &&
                                        !Word(i - 1).Readings.HasPosCodeIn(es::FiniteVerbCodes()) &&
                                        PosCodeIn(i - 2, es::NounCodes()) &&
                                        PosCodeIn(i - 3, es::CodeRanges({{31, 69}, {216, 216}}));
        // Right after a relative "que" that follows its noun ("el archivo
        // que buscas", "lo que cuentas") a bare form is the clause's verb: a
        // noun there would want its article.
        const bool afterRelative =
            !w.CapitalInitial &&
            ((WordInList(i - 1, "<que>", true) &&
              (PosCodeIn(i - 2, es::NounCodes()) || WordInList(i - 2, "<lo><la><los><las>", true))) ||
             (IsWordIndex(i - 1) && Word(i - 1).Text.ends_with(" que")));
        // A label or a noun with its describing word and then a bare noun or
        // a question word, in a sentence with no other verb: the form is its
        // verb ("Búsqueda avanzada muestra coincidencias", "Espacio libre muestra
        // cuántos megas quedan": wyświetla).
        // The verbs after the question word are its own clause's.
        const bool questionNext =
            WordInList(i + 1, ES_LIT("<cuánto><cuánta><cuántos><cuántas><qué><cómo><dónde><cuál><cuáles>"), true);
        // Words parted by signs ("ancho * alto * fondo") are no clause.
        const auto plainGap = [&](int k) {
            const std::string gap = words_.GetPrzedPo(k).After + words_.GetPrzedPo(k + 1).Before;
            return gap.find_first_not_of(' ') == std::string::npos;
        };
        bool onlyVerb = !nominal && !clitic && !CodeSetsMeet(r, es::AdjectivalCodes()) && i > 0 &&
                        PosCodeIn(i - 1, es::NominalCodes()) && IsWordIndex(i + 1) && plainGap(i - 1) && plainGap(i) &&
                        (questionNext || (PosCodeIn(i + 1, es::NounCodes()) &&
                                          !Word(i + 1).Readings.HasPosCodeIn(es::FiniteVerbCodes())));
        for (int k = 0; k < (questionNext ? i : words_.WordCount()) && onlyVerb; ++k)
            if (k != i && PosCodeIn(k, es::FiniteVerbCodes()) && !Word(k).Readings.HasPosCodeIn(es::NominalCodes()))
                onlyVerb = false;
        const bool verbal = !nominal && !clitic &&
                            (joinedVerb || afterRelative || PosCodeIn(i + 1, es::CodeRanges({{31, 49}, {216, 216}})) ||
                             (PosCodeIn(i - 1, es::NounCodes()) && !Word(i - 1).Readings.HasPosCodeIn(es::FiniteVerbCodes())) ||
                            afterDescribedNoun || onlyVerb);
        // "la siguiente vez que la abra": after "que", "si" or "cuando" an
        // object pronoun and its verb, when the clause ends there and a noun
        // would have no verb of its own.
        if (nominal && WordInList(i - 1, "<lo><la><los><las>", true) &&
            (WordInList(i - 2, ES_LIT("<que><si><cuando><mientras>"), true) ||
             (IsWordIndex(i - 2) && Word(i - 2).Text.ends_with(" que")))) {
            if (!IsWordIndex(i + 1) || WordInList(i + 1, "<,><.><;><:><!><?><y><e><o><u>", true)) {
                nominal = false;
                clitic = true;
            }
        }
        if (nominal)
            decide(es::NominalCodes());
        else if (clitic || verbal)
            decide(es::FiniteVerbCodes());
        return;
    }

    // 2. An infinitive or a nominal word.
    if (r.Has(80) && CodeSetsMeet(r, es::NominalCodes()) && FirstCodeIn(w, es::NominalCodes() | TCodeSet{80})) {
        bool infinitive = WordInList(i - 1, "<a><de><por><para><los><las>", true) ||
                          (WordInList(i - 2, "<a><de>", true) && WordInList(i - 1, "<lo><la><los><las>", true));
        bool nominal = PosCodeIn(i - 1, TCodeSet{31, 41}) || WordInList(i - 1, "<del><el><un><en>", true);
        // "al" before a word that is also a noun says when it is done ("Al
        // pulsar el botón": przy klikaniu przycisku) unless "de" or a
        // describing word makes it the thing ("al pulsar de la estrella").
        if (HasFeature(i - 1, es::FArticleOfAl) && IsWordIndex(i + 1) && !WordInList(i + 1, "<de><del>", true) &&
            !(PosCodeIn(i + 1, es::AdjectivalCodes()) && !PosCodeIn(i + 1, es::CodeRanges({{31, 49}})))) {
            infinitive = true;
            nominal = false;
        }
        // "a el haber" + participle: the compound infinitive.
        if (WordIs(i, "haber", true) && LemmaMatches(i - 2, "a") && LemmaMatches(i - 1, "el") && PosCodeIs(i + 1, 191)) {
            infinitive = true;
            nominal = false;
        }
        if (nominal)
            decide(es::NominalCodes());
        else if (infinitive)
            decide(TCodeSet{80});
    }
}

// One of the word's verb readings is a verb that takes "de" right after it
// ("trata de", "depende de").
bool TWypowiedzenieEs::VerbTakesDe(TCustomWypSlowo& w) {
    static const std::string verbs = Lit(
        "<tratar><depender><dejar><acabar><cambiar><salir><venir><constar><disponer><carecer><hablar><olvidar>"
        "<acordar><gozar><huir><partir><provenir><proceder><pasar><sufrir><disfrutar><abusar><quejar><encargar>"
        "<ocupar><avisar><informar><alejar><morir><vivir><bajar><subir><llenar><cubrir><estar><ser><haber>"
        "<constituir><formar><abrir><cerrar><terminar><servir><colgar><derivar><distinguir><diferir>",
        LangSpanish);
    for (int r = 0; r < w.Readings.Count(); ++r) {
        const auto& reading = w.Readings.Get(r);
        if (CodeInSet(es::FiniteVerbCodes(), reading.PosCode) &&
            IsWordInList(reading.Lemma, verbs, TCase::Exact, false))
            return true;
    }
    return false;
}

void TWypowiedzenieEs::ResolveLoLaLosLas(int i) {
    if (!IsWordIndex(i)) return;
    TCustomWypSlowo& w = Word(i);
    if (w.HasFeature(es::FEnclitic) || w.HasFeature(es::FArticleOfAl)) return;
    const int j = SkipClitics(i, TSearchDirection::Forward);
    if (PosCodeIn(j, es::FiniteVerbCodes())) {
        if (!es::CodeIn(w.PosCode, 201, 210)) w.SelectReadingByPosSet(es::PronounCodes(), false);
    } else {
        w.SetPosCodeAndSelect(216, true);
    }
}

void TWypowiedzenieEs::ResolvePresentOfWe(int i) {
    // "hablamos", "quedamos" are the preterite and the present of "we"
    // alike; a sentence that says it is a condition, a habit or now, or
    // whose other verbs are in the present, takes the present ("Si llueve,
    // nos quedamos en casa", zostajemy w domu), unless it says when in the
    // past.
    TCustomWypSlowo& w = Word(i);
    static const TCodeSet presentWe = es::CodeRanges({{85, 87}}), pastWe = es::CodeRanges({{124, 124}});
    if (w.Readings.Count() < 2 || FirstFromUser(w) || !FirstCodeIn(w, pastWe)) return;
    if (!CodeSetsMeet(w.Readings.PosCodeSetsByPriority(false, false), presentWe)) return;
    // A present subjunctive after it says now as well: a past would take
    // the past subjunctive ("Esperamos que vengas", mamy nadzieję).
    static const TCodeSet present = es::CodeRanges({{81, 87}, {101, 106}}),
                          past = es::CodeRanges({{111, 116}, {121, 126}});
    bool now = false;
    for (int k = 0; k < words_.WordCount(); ++k) {
        if (k == i) continue;
        const std::string& text = Word(k).Text;
        if (WordInList(k, ES_LIT("<ayer><anoche><anteayer><pasado><pasada><entonces>"), true) ||
            text.ends_with(" pasado") || text.ends_with(" pasada") ||
            (PosCodeIn(k, past) && !Word(k).Readings.HasPosCodeIn(present)))
            return;
        // a phrase read as one word counts by its last ("los domingos")
        static const std::string cues = ES_LIT("<si><mañana><hoy><ahora><siempre><normalmente><generalmente><nunca>"
                                               "<cada><todos><lunes><martes><miércoles><jueves><viernes><sábados>"
                                               "<domingos>");
        now = now || WordInList(k, cues, true) ||
              (text.find(' ') != std::string::npos &&
               IsWordInList(std::string_view(text).substr(text.rfind(' ') + 1), cues, TCase::Exact, false)) ||
              (PosCodeIn(k, present) && !Word(k).Readings.HasPosCodeIn(past));
    }
    // A state still going on since a time is the present ("Vivimos aquí
    // desde hace diez años": mieszkamy).
    for (int k = 0; k < words_.WordCount() && !now; ++k) now = WordIs(k, "desde hace", true);
    // With nothing said of the past, what we need, look for, hope or do as
    // a rule is said now ("Necesitamos ayuda": potrzebujemy pomocy).
    now = now || LemmaInList(i, ES_LIT("<necesitar><esperar><buscar><hablar><trabajar><vivir><estudiar><usar>"
                                       "<utilizar><recomendar><preferir><sentir><pensar><desear><amar><ayudar>"
                                       "<practicar><intentar><considerar><permitir><aceptar><invitar><admitir>"));
    if (!now) return;
    w.SelectReadingByPosSet(presentWe, false);
    Revalue(i);
}

void TWypowiedzenieEs::ResolveAdverbAfterVerb(int i) {
    // A word that is an adjective and an adverb alike (temprano, rápido,
    // claro) right after a verb, or after a degree word that follows one,
    // says how or when the thing is done: "Llegó temprano", przyjechał
    // wcześnie; "Habla muy claro", mówi bardzo jasno. After a copula it
    // describes the subject ("El tren es rápido"); before a noun it is the
    // noun's adjective.
    TCustomWypSlowo& w = Word(i);
    if (w.Readings.Count() < 2 || FirstFromUser(w) || !FirstCodeIn(w, es::AdjectivalCodes())) return;
    static const TCodeSet adverb = es::CodeRanges({{250, 250}});
    if (!CodeSetsMeet(w.Readings.PosCodeSetsByPriority(false, false), adverb)) return;
    const int v = SkipListWords(i - 1, ES_LIT("<muy><tan><más><menos><bastante><demasiado><me><te><se><nos><os>"),
                                TSearchDirection::Backward);
    if (!IsWordIndex(v) || !PosCodeIn(v, es::VerbFormCodes()) ||
        LemmaInList(v, ES_LIT("<ser><estar><parecer><quedar><resultar><volverse><ponerse><sentirse><encontrarse>"
                              "<hacerse><seguir><andar><permanecer><mantenerse>")))
        return;
    if (PosCodeIn(i + 1, es::NounCodes() | es::AdjectivalCodes())) return;
    w.SelectReadingByPosSet(adverb, false);
    w.Readings.Get(0).Priority = PriorityFixed;
    DemoteOtherClass(w, adverb);
}

void TWypowiedzenieEs::ResolveNadaOfDegree(int i) {
    // "nada" between a negated verb of liking and what is liked, or a
    // negated "ser" or "estar" and how it is, says "not at all": "No me
    // gusta nada cocinar", nie lubię wcale gotować; "No es nada fácil",
    // nie jest wcale łatwe. After any other verb it is what is not done
    // ("No compré nada": nic nie kupiłem).
    if (TargetLang != LangPolish || !WordIs(i, "nada", true)) return;
    const int v = i - 1;
    const int no = SkipListWords(v - 1, es::CliticList, TSearchDirection::Backward);
    if (!WordIs(no, "no", true) || !PosCodeIn(v, es::FiniteVerbCodes())) return;
    const int x = i + 1;
    const bool liking = LemmaInList(v, ES_LIT("<gustar><encantar><interesar><importar><apetecer><molestar><preocupar>"
                                              "<convencer>")) &&
                        (PosCodeIs(x, 80) || PosCodeIn(x, es::NominalCodes()) || PosCodeIs(x, 216));
    const bool how = LemmaInList(v, "<ser><estar>") && (PosCodeIn(x, es::AdjectivalCodes()) || PosCodeIs(x, 250)) &&
                     !PosCodeIn(x, es::NounCodes());
    if (!liking && !how) return;
    TCustomWypSlowo& w = Word(i);
    w.FixedText = "wcale";
    w.SetPosCode(250);
    w.WordClass = PosAdverb;
}

void TWypowiedzenieEs::ResolveNounAdjective(int i) {
    if (!IsWordIndex(i)) return;
    TCustomWypSlowo& w = Word(i);
    if (w.Readings.Count() < 2 || FirstFromUser(w) || InVerbalGroup(i)) return;
    const TCodeSet r = w.Readings.PosCodeSetsByPriority(false, false);
    if (!CodeSetsMeet(r, es::NounCodes()) || !CodeSetsMeet(r, es::AdjectivalCodes())) return;
    if (!FirstCodeIn(w, es::NounCodes() | es::AdjectivalCodes())) return;
    if (WordIs(i, "todo", true) || WordInList(i + 1, "<este><norte><sur><sudeste><oeste>", true)) return;

    enum { None, Noun, Adjective } decision = None;
    const auto nounAt = [&](int k) { return PosCodeIn(k, es::NounCodes()); };
    const auto adjectiveAt = [&](int k) { return PosCodeIn(k, es::AdjectivalCodes()); };
    const bool afterConjunction = WordInList(i - 1, "<e><y><o><u>", true);
    const TCodeSet next = Word(i + 1).Readings.PosCodeSetsByPriority(false, false);
    // "clave" describes only after its noun ("palabra clave"); anywhere
    // else it is the key itself ("las claves PGP": klucze, not kluczowe).
    if (WordInList(i, "<clave><claves>", true) && !nounAt(i - 1))
        decision = Noun;
    // "el segundo" standing for a thing is the second one ("Es el segundo
    // de la lista": drugi); a second of time is counted ("un segundo").
    else if (WordIs(i, "segundo", true) && WordInList(i - 1, "<el><del><al>", true) &&
             (!IsWordIndex(i + 1) || WordInList(i + 1, "<de><del><en><,><.><;><y><que>", true)))
        decision = Adjective;
    else if (WordInList(i - 1, ES_LIT("<más><menos>"), true))
        decision = Adjective;
    // "hay" is never an auxiliary: what follows it is the thing there is
    // ("si hay resultados": wyniki, not a participle of resultar).
    else if (WordInList(i - 1, "<hay><no hay>", true))
        decision = Noun;
    // "principale" is how the list has always spelled it; "principales" is the word.
    else if (WordInList(i, "<grande><grandes><principal><principale><principales><fiel><fieles>", true) &&
             CodeSetsMeet(next, es::NounCodes()) && CodeSetsMeet(next, es::AdjectivalCodes()))
        decision = Adjective;
    // A doctor is one unless a noun before it makes the word describe it
    // ("una médica joven": młoda lekarka; "centro médico": medyczny).
    else if (WordInList(i, ES_LIT("<médico><médica><médicos><médicas>"), true) && !nounAt(i - 1))
        decision = Noun;
    // After its article and before a capitalised label of the screen the
    // word is the thing the label names ("en la lista Favoritos": na
    // liście, not "gotowej"); the adjectives that go before a name keep
    // describing it ("la antigua Roma").
    else if (PosCodeIn(i - 1, es::CodeRanges({{216, 216}})) && IsWordIndex(i + 1) && Word(i + 1).CapitalInitial &&
             !Word(i + 1).SentenceStart &&
             !WordInList(i, ES_LIT("<nuevo><nueva><viejo><vieja><antiguo><antigua><joven><gran><grande><pequeño>"
                                   "<pequeña><mismo><misma><santo><santa><bello><bella><querido><querida><pobre>"
                                   "<único><única><último><última><primero><primera><segundo><segunda><próximo>"
                                   "<próxima><actual><famoso><famosa><célebre><difunto><difunta><moderno><moderna>"),
                         true))
        decision = Noun;
    else if (nounAt(i - 1) || nounAt(i + 1))
        decision = Adjective;
    else if (adjectiveAt(i - 1) || adjectiveAt(i + 1))
        decision = Noun;
    else if (PosCodeIn(i - 1, es::CodeRanges({{31, 49}, {215, 216}})))
        decision = Noun;
    else if (afterConjunction && nounAt(i - 2))
        decision = Noun;
    else if (afterConjunction && adjectiveAt(i - 2))
        decision = Adjective;
    else if (ClassIs(i - 1, PosPreposition))
        decision = Noun;
    // Opening the text, or before "de", such a word names the thing
    // ("Lista de fuentes", "variables de entorno").
    else if (i == 0 || WordInList(i + 1, "<de><del>", true))
        decision = Noun;

    if (decision != None) {
        w.SetFeature(es::FReadingDecided);
    } else if (WordInList(i, "<soldado><soldados>", true)) {
        decision = Noun;
    } else if (!WordIs(i - 1, "como", true)) {
        decision = Adjective;
    } else {
        return;
    }
    if (adjectiveAt(i - 1) && nounAt(i - 2))
        w.AddDebugTag(FirstCodeIn(w, es::NounCodes()) ? "[RZECZ+PRZYM+RZECZPRZYM]" : "[RZECZ+PRZYM+PRZYMRZECZ]");
    w.SelectReadingByPosSet(decision == Noun ? es::NounCodes() : es::AdjectivalCodes(), false);
    w.Readings.Get(0).Priority = PriorityFixed;
    // The readings of the other class may no longer stand beside it as
    // alternatives ("lista": the list, not "ready").
    DemoteOtherClass(w, decision == Noun ? es::NounCodes() : es::AdjectivalCodes());
    Revalue(i);
}
