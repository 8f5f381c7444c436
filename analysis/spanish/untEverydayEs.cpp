// Constructions of everyday speech toward Polish that the general rules do
// not see: liking to do something ("me gusta leer": lubię czytać), "mal"
// saying how a thing is done ("duermo mal": źle śpię) and what one is
// ("soy profesor": jestem nauczycielem).
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/spanish/untCodesEs.h"
#include "analysis/spanish/untFeaturesEs.h"
#include "analysis/spanish/untTransWypTypyEs.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "settings/untTransUstawienia.h"

namespace {

// The person and number a dative clitic names: me 1, te 2, le 3, nos 4,
// os 5, les 6; 0 for any other word.
int PersonOfDative(std::string_view clitic) {
    static const std::string_view clitics[] = {"me", "te", "le", "nos", "os", "les"};
    for (int k = 0; k < 6; ++k)
        if (clitic == clitics[k]) return k + 1;
    return 0;
}

// The Polish genitive ordinal of a day of the month said in Spanish words
// ("doce": dwunastego); empty for any other text.
std::string DayOfMonthGenitive(const std::string& text) {
    static const char* const units[] = {"pierwszego", "drugiego", "trzeciego", "czwartego", "piątego",
                                        "szóstego", "siódmego", "ósmego", "dziewiątego"};
    static const char* const teens[] = {"dziesiątego", "jedenastego", "dwunastego", "trzynastego",
                                        "czternastego", "piętnastego", "szesnastego", "siedemnastego",
                                        "osiemnastego", "dziewiętnastego"};
    static const char* const spanishUnits[] = {"uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"};
    static const char* const spanishTeens[] = {"diez", "once", "doce", "trece", "catorce", "quince", "dieciséis",
                                               "diecisiete", "dieciocho", "diecinueve"};
    static const char* const spanishTwenties[] = {"veintiuno", "veintidós", "veintitrés", "veinticuatro", "veinticinco",
                                                  "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
    const auto polish = [](const char* t) { return std::string(Lit(t, LangPolish)); };
    const auto spanish = [](const char* t) { return std::string(Lit(t, LangSpanish)); };
    if (text == "primero" || text == "uno") return polish(units[0]);
    for (int k = 1; k < 9; ++k)
        if (text == spanish(spanishUnits[k])) return polish(units[k]);
    for (int k = 0; k < 10; ++k)
        if (text == spanish(spanishTeens[k])) return polish(teens[k]);
    if (text == "veinte") return polish("dwudziestego");
    for (int k = 0; k < 9; ++k)
        if (text == spanish(spanishTwenties[k])) return polish("dwudziestego ") + polish(units[k]);
    if (text == "treinta") return polish("trzydziestego");
    if (text == "treinta y uno") return polish("trzydziestego pierwszego");
    return std::string();
}

// The Polish genitive of a Spanish month name; empty for any other word.
std::string MonthGenitive(const std::string& text) {
    static const char* const months[][2] = {
        {"enero", "stycznia"},   {"febrero", "lutego"},      {"marzo", "marca"},
        {"abril", "kwietnia"},   {"mayo", "maja"},           {"junio", "czerwca"},
        {"julio", "lipca"},      {"agosto", "sierpnia"},     {"septiembre", "września"},
        {"octubre", "października"}, {"noviembre", "listopada"}, {"diciembre", "grudnia"}};
    for (const auto& m : months)
        if (text == m[0]) return std::string(Lit(m[1], LangPolish));
    return std::string();
}

// "tres años" as the genitive of a length of time after "od" ("od trzech
// lat"); empty for anything else. "un año" is od roku, "unos días" od
// kilku dni, "mucho tiempo" od dawna.
std::string LengthOfTimeGenitive(const std::string& text) {
    const auto spanish = [](const char* t) { return std::string(Lit(t, LangSpanish)); };
    const auto polish = [](const char* t) { return std::string(Lit(t, LangPolish)); };
    if (text == "mucho tiempo" || text == "tanto tiempo") return polish("dawna");
    static const char* const units[][4] = {{"minuto", "minutos", "minuty", "minut"},
                                           {"hora", "horas", "godziny", "godzin"},
                                           {"día", "días", "dnia", "dni"},
                                           {"semana", "semanas", "tygodnia", "tygodni"},
                                           {"mes", "meses", "miesiąca", "miesięcy"},
                                           {"año", "años", "roku", "lat"}};
    static const char* const numbers[][2] = {
        {"dos", "dwóch"},         {"tres", "trzech"},           {"cuatro", "czterech"}, {"cinco", "pięciu"},
        {"seis", "sześciu"},      {"siete", "siedmiu"},         {"ocho", "ośmiu"},      {"nueve", "dziewięciu"},
        {"diez", "dziesięciu"},   {"once", "jedenastu"},        {"doce", "dwunastu"},   {"quince", "piętnastu"},
        {"veinte", "dwudziestu"}, {"treinta", "trzydziestu"},   {"unos", "kilku"},      {"unas", "kilku"},
        {"varios", "kilku"},      {"varias", "kilku"},          {"muchos", "wielu"},    {"muchas", "wielu"}};
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos || text.find(' ', blank + 1) != std::string::npos) return std::string();
    const std::string count = text.substr(0, blank);
    const std::string unit = text.substr(blank + 1);
    for (const auto& u : units) {
        if (unit == spanish(u[0]) && (count == "un" || count == "una")) return polish(u[2]);
        if (unit != spanish(u[1])) continue;
        if (count.find_first_not_of("0123456789") == std::string::npos) return count + " " + polish(u[3]);
        for (const auto& n : numbers)
            if (count == spanish(n[0])) return polish(n[1]) + " " + polish(u[3]);
    }
    return std::string();
}

} // namespace

void TWypowiedzenieEs::MarkDayOfMonth(int i) {
    // "el doce de mayo" is a date: dwunastego maja, the day an ordinal in
    // the genitive and the month in the genitive after it.
    if (!Word(i).OutputOn || !Word(i).FixedText.empty() || !IsWordIndex(i + 1)) return;
    // The month after the word first: a cheap test that spares nearly every
    // word the look-up of the numbers.
    std::string month;
    const std::string next = PlLowerCase(Word(i + 1).Text);
    const bool joinedDe = next.starts_with("de ");
    if (joinedDe)
        month = MonthGenitive(next.substr(3));
    else if (WordInList(i + 1, "<de><de1><de6>", true) && IsWordIndex(i + 2))
        month = MonthGenitive(PlLowerCase(Word(i + 2).Text));
    if (month.empty()) return;
    std::string text = PlLowerCase(Word(i).Text);
    const bool joinedArticle = text.starts_with("el ");
    if (joinedArticle) text = text.substr(3);
    const std::string day = DayOfMonthGenitive(text);
    const int before = WordIs(i - 1, "el", true) || joinedArticle ? (joinedArticle ? i - 1 : i - 2) : i - 1;
    if (day.empty() ||
        (i > 0 && !joinedArticle && !WordInList(i - 1, ES_LIT("<el><del><al><,><es><era><será><hoy>"), true)))
        return;
    if (joinedDe) {
        Word(i + 1).FixedText = month;
    } else {
        Word(i + 1).OutputOn = 0;
        Word(i + 2).FixedText = month;
    }
    // What day it is names it: "Hoy es dos de enero", dziś jest drugi
    // stycznia.
    std::string said = day;
    // An event on that day keeps the genitive: "La boda es el doce", ślub
    // jest dwunastego.
    if (WordInList(before, ES_LIT("<es><era><será>"), true) &&
        (before == 0 || WordInList(before - 1, ES_LIT("<hoy><mañana><ayer><,>"), true))) {
        std::string nominative;
        for (std::size_t from = 0; from < said.size();) {
            std::size_t blank = said.find(' ', from);
            if (blank == std::string::npos) blank = said.size();
            std::string word = said.substr(from, blank - from);
            if (word.ends_with("iego")) word = word.substr(0, word.size() - 3);
            else if (word.ends_with("ego")) word = word.substr(0, word.size() - 3) + "y";
            nominative += (nominative.empty() ? "" : " ") + word;
            from = blank + 1;
        }
        said = nominative;
    }
    Word(i).FixedText = said;
    if (WordInList(i - 1, "<del><al>", true)) Word(i - 1).OutputOn = 0;
}

void TWypowiedzenieEs::ApplyEverydayRules() {
    if (TargetLang != LangPolish) return;
    for (int i = 0; i < words_.WordCount(); ++i) {
        if (MarkLikingToDo(i)) continue;
        MarkHowBadly(i);
        MarkPoliteWish(i);
        MarkSpeakerOfReflexive(i);
        MarkLateness(i);
        MarkDayOfMonth(i);
        MarkGamePlayed(i);
        MarkSpouse(i);
        MarkWomanOfCommonNoun(i);
        MarkTimeSince(i);
        MarkDeBeforeQue(i);
        MarkPastAfterFeeling(i);
        MarkTimeSpentDoing(i);
        MarkFolderLabel(i);
        MarkKeyLabel(i);
        MarkPreferredHabit(i);
        MarkWeatherDegree(i);
        MarkThingThatBegins(i);
        MarkHowOneFeels(i);
        MarkNegatedIdiom(i);
    }
    for (int i = 0; i < words_.WordCount(); ++i) MarkWhatOneIs(i);
    MarkSpeakerOfNarrative();
    MarkGenderOfWhatOneWas();
}

// A folder of the desktop named by its label, capitalised, after "carpeta",
// in quotes or on its own ("Abra la carpeta Descargas"), is that folder of
// the Polish desktop, named by its label as written there, undeclined.
void TWypowiedzenieEs::MarkFolderLabel(int i) {
    TCustomWypSlowo& w = Word(i);
    if (!(w.CapitalInitial || w.SentenceStart) || !w.OutputOn || !w.FixedText.empty()) return;
    const char* polish = OtherDesktopFolderLabel(w.Text, LangSpanish);
    if (polish != nullptr && StandsAsName(i, "<carpeta><carpetas><directorio><directorios>"))
        w.FixedText = Lit(polish, LangPolish);
}

// A key named by its Spanish label, capitalised, after "tecla" or the verb
// that presses it ("pulse la tecla Suprimir", "pulse Inicio"), or after
// another such key in a list ("Re Pág y Av Pág"), is named by the label of
// a Polish keyboard: Delete, Home, Page Up. Lower-case, the words keep
// their meanings (suprimir, el inicio, el fin).
void TWypowiedzenieEs::MarkKeyLabel(int i) {
    TCustomWypSlowo& w = Word(i);
    // A word no dictionary holds ("Re", "Av") keeps its capital in its text.
    const bool capital = w.CapitalInitial || (!w.Text.empty() && w.Text[0] >= 'A' && w.Text[0] <= 'Z');
    if (!capital || w.SentenceStart || !w.OutputOn || !w.FixedText.empty()) return;
    // The Spanish labels lower-cased (all plain letters), as the look-up may
    // have lowered the word's own.
    static const std::pair<const char*, const char*> labels[] = {
        {"suprimir", "Delete"}, {"supr", "Delete"},  {"inicio", "Home"},      {"fin", "End"},
        {"insertar", "Insert"}, {"ins", "Insert"},   {"retroceso", "Backspace"}, {"re", "Page Up"},
        {"av", "Page Down"},    {"tabulador", "Tab"}};
    const std::string text = PlLowerCase(w.Text);
    const char* polish = nullptr;
    for (const auto& [spanish, label] : labels)
        if (text == spanish) polish = label;
    if (polish == nullptr) return;
    // "Re Pág" and "Av Pág" come as two words.
    const bool page = WordInList(i, "<re><av>", true);
    if (page && !WordIs(i + 1, ES_LIT("pág"), true)) return;
    const auto labelled = [&](int k) {
        if (!IsWordIndex(k)) return false;
        for (const auto& named : labels)
            if (Word(k).FixedText == named.second) return true;
        return false;
    };
    const int before = i - 1;
    const bool named = WordInList(before, "<tecla><teclas>", true) ||
                       LemmaInList(before, "<pulsar><presionar><pulsada><pulsado>") ||
                       (WordInList(before, "<y><o><,>", true) && labelled(before - 1));
    if (!named) return;
    w.FixedText = polish;
    // Read as an infinitive, the label was taken for a button's ("Pulse
    // Suprimir"): it is a key's, which the verb already names.
    if (InGroup(i) && GroupOf(i).First == i) {
        auto& before = GroupOf(i).BeforeTexts;
        before.erase(std::remove(before.begin(), before.end(), PL_LIT("przycisk ")), before.end());
    }
    // The second word of "Re Pág" is said by the first; it keeps the label
    // so that a key after it in a list is still seen as a key.
    if (page) {
        Word(i + 1).OutputOn = 0;
        Word(i + 1).FixedText = polish;
    }
}

// What one prefers or hates doing is mostly a habit: "Prefiero leer
// novelas", wolę czytać powieści; "Prefiero caminar", wolę chodzić. A single
// choice keeps the aspect it has ("Prefiero quedarme en casa", wolę zostać):
// the doing is a habit when its object is a bare plural or it has none.
void TWypowiedzenieEs::MarkPreferredHabit(int i) {
    if (!LemmaInList(i, "<preferir><odiar><detestar>") || !InVerbalGroup(i) ||
        !PosCodeIn(i, es::FiniteVerbCodes()) || !PosCodeIs(i + 1, 80) || Word(i + 1).HasFeature(es::FReflexive))
        return;
    const int inf = i + 1;
    const int after = inf + 1;
    const bool bare = InNominalGroup(after) && IsGroupFirst(after) && GroupOf(after).Number == 2 &&
                      PosCodeIn(after, es::NounCodes());
    const bool none = !IsWordIndex(after) || WordInList(after, "<.><,><;><!><?>", true);
    if (!bare && !none) return;
    Word(inf).ClearFeature(es::FAspectPerfective);
    Word(inf).SetFeature(es::FAspectImperfective);
}

bool TWypowiedzenieEs::MarkLikingToDo(int i) {
    // Polish likes with the person as subject: "me gusta leer" is "lubię
    // czytać", "les encanta nadar" is "uwielbiają pływać"; an activity, so
    // the infinitive is imperfective.
    if (!LemmaInList(i, "<gustar><encantar><apetecer>") || !InVerbalGroup(i) ||
        PosCodeIn(i, es::CodeRanges({{80, 80}, {180, 180}, {191, 198}})))
        return false;
    // No one is told to like: a command's reading of "¿Te gusta bailar?"
    // is the present, and its clitic names who likes.
    const bool command = GroupOf(i).VerbForm == 10;
    const int c = i - 1;
    // "Me gusta mucho leer": the degree goes with the liking (bardzo lubię).
    // "No me gusta nada cocinar": nie lubię wcale gotować.
    const int inf = WordInList(i + 1, ES_LIT("<mucho><muchísimo><bastante><nada>"), true) && PosCodeIs(i + 2, 80)
                        ? i + 2
                        : i + 1;
    // "A María le gusta bailar": the person the clitic doubles is the one
    // who likes, the subject: Maria lubi tańczyć.
    const int doubled = IsWordIndex(c - 1) && InNominalGroup(c - 1) && IsGroupLast(c - 1) &&
                                WordIs(GroupOf(c - 1).First - 1, "a2", true)
                            ? GroupOf(c - 1).First
                            : -1;
    // What one feels like is had a wish for: "¿Te apetece un café?", masz
    // ochotę na kawę; a thing after the verb takes "na" and the accusative.
    const bool wish = LemmaMatches(i, "apetecer");
    int thing = -1;
    if (wish && IsWordIndex(inf) && !PosCodeIs(inf, 80)) {
        // How much one feels like it is said by the wish itself.
        thing = WordInList(inf, ES_LIT("<mucho><muchísimo>"), true) && InNominalGroup(inf + 1) ? inf + 1 : inf;
        if (thing > inf) Word(inf).OutputOn = 0;
        if (WordInList(thing, "<un><una><unos><unas>", true) && IsNominalGroupSingle(thing)) ++thing;
        if (!InNominalGroup(thing) || GroupOf(thing).First != thing || WordInList(thing, "<que><que1>", true)) return false;
    }
    if (!IsWordIndex(c) || !IsWordIndex(inf) || (!PosCodeIs(inf, 80) && thing < 0) ||
        (!Word(c).OutputOn && !command && doubled < 0))
        return false;
    const std::string clitic = PlLowerCase(Word(c).Text);
    const int person = PersonOfDative(clitic);
    if (person == 0) return false;
    if (command) {
        // The clitic was read as the command's own: "gustarse".
        Word(i).ClearFeature(es::FReflexive);
        Word(i).RemoveDerivation(32);
        GroupOf(i).VerbForm = 1;
        Word(i).SourceTense = 1;
    }
    if (doubled >= 0) {
        GroupOf(doubled).Case = 1;
        Word(doubled - 1).OutputOn = 0;
        // "A mí me gusta" only stresses the person the verb names.
        if (WordInList(doubled, ES_LIT("<mí><ti><nosotros><nosotras><vosotros><vosotras>"), true))
            for (int k = doubled; k < c; ++k) Word(k).OutputOn = 0;
    }
    const bool loves = LemmaMatches(i, "encantar");
    TCustomWypSlowo& verb = Word(i);
    const bool negated = GroupOf(i).Negation > 0 || WordIs(SkipListWords(i - 1, es::CliticList, TSearchDirection::Backward), "no", true);
    verb.RestrictTranslations(wish ? (negated ? PL_LIT("mieć *8 ochoty") : PL_LIT("mieć *8 ochotę")) : loves ? PL_LIT("uwielbiać *8") : PL_LIT("lubić *8"), false);
    Word(c).OutputOn = 0;
    const TCustomWypGrupa& g = GroupOf(i);
    for (int k = g.First; k <= g.Last; ++k) Word(k).TargetPerson = person;
    verb.TargetPerson = person;
    if (thing >= 0) {
        int first = thing;
        while (first < GroupOf(thing).Last && (!Word(first).OutputOn || PosCodeIs(first, 216))) ++first;
        Word(first).PrefixList.push_back("na ");
        GroupOf(thing).Case = 4;
        if (thing > inf) GroupOf(inf).Case = 4;
        for (int k = GroupOf(thing).First; k <= GroupOf(thing).Last; ++k)
            if (Word(k).TargetCase > 0) Word(k).TargetCase = 4;
        return true;
    }
    TCustomWypSlowo& infinitive = Word(inf);
    // One likes doing a thing in general (lubię czytać), but feels like
    // doing it once: masz ochotę obejrzeć film, mam ochotę coś zjeść. Not
    // feeling like it is said of the doing: nie mam ochoty wychodzić.
    const bool once = wish && !negated;
    infinitive.ClearFeature(once ? es::FAspectImperfective : es::FAspectPerfective);
    infinitive.SetFeature(once ? es::FAspectPerfective : es::FAspectImperfective);
    return true;
}

void TWypowiedzenieEs::MarkHowBadly(int i) {
    // After a verb, with or without a degree before it, "mal" says how:
    // "canta muy mal", śpiewa bardzo źle; "me siento mal", czuję się źle.
    if (!WordIs(i, "mal", true) || !Word(i).OutputOn || !Word(i).FixedText.empty()) return;
    const int before = SkipListWords(i - 1, ES_LIT("<muy><tan><bastante><demasiado><un poco><más><menos><tan>"),
                                     TSearchDirection::Backward);
    if (!IsWordIndex(before) || !InVerbalGroup(before) || PosCodeIn(i + 1, es::NounCodes())) return;
    Word(i).FixedText = PL_LIT("źle");
}

void TWypowiedzenieEs::MarkLateness(int i) {
    // "tarde" with no article or preposition before it is the adverb:
    // "Es tarde", jest późno; "me acuesto tarde", kładę się późno.
    if (!WordIs(i, "tarde", true) || !Word(i).OutputOn || !Word(i).FixedText.empty() || i == 0) return;
    if (WordInList(i - 1, ES_LIT("<la><una><esta><esa><aquella><cada><toda><buenas><de><por><en><a><la1><una1>"), true) ||
        ClassIs(i - 1, PosPreposition) || ClassIs(i - 1, PosAdjective) || PosCodeIn(i + 1, es::NounCodes()))
        return;
    Word(i).FixedText = PL_LIT("późno");
}

void TWypowiedzenieEs::MarkPoliteWish(int i) {
    // "Quisiera un café" with no one named before it is the speaker's own
    // polite wish: chciałbym kawę.
    if (!WordIs(i, "quisiera", true) || !InVerbalGroup(i)) return;
    const int k = SkipListWords(i - 1, es::NoAndClitics, TSearchDirection::Backward);
    if (IsWordIndex(k) && !WordInList(k, ES_LIT("<,><;><:><yo><y><pero><hola>"), true)) return;
    const TCustomWypGrupa& g = GroupOf(i);
    for (int m = g.First; m <= g.Last; ++m) Word(m).TargetPerson = 1;
}

void TWypowiedzenieEs::MarkSpeakerOfReflexive(int i) {
    // A verb whose form is the speaker's and a third person's alike (podría,
    // quería, pueda) before a reflexive infinitive whose pronoun is "me" has
    // the speaker for its subject, when no one is named before it: "¿Podría
    // sentarme?", czy mógłbym usiąść.
    if (!PosCodeIn(i, es::FiniteVerbCodes()) || !InVerbalGroup(i) || !Word(i).OutputOn) return;
    if (!CodeSetsMeet(PersonSetOf(i, true), TCodeSet{1}) || !CodeSetsMeet(PersonSetOf(i, true), TCodeSet{3})) return;
    const int inf = i + 1;
    if (!PosCodeIs(inf, 80) || !Word(inf).HasFeature(es::FReflexive) || !WordIs(inf + 1, "me", true)) return;
    const int k = SkipListWords(i - 1, es::NoAndClitics, TSearchDirection::Backward);
    if (IsWordIndex(k) && !WordInList(k, ES_LIT("<,><;><:><¿><yo><y><pero><hola>"), true)) return;
    const TCustomWypGrupa& g = GroupOf(i);
    for (int m = g.First; m <= g.Last; ++m) Word(m).TargetPerson = 1;
}

void TWypowiedzenieEs::MarkWhatOneIs(int v) {
    // What someone or something is, said with "ser", is in the
    // instrumental: "Soy profesor", jestem nauczycielem; "Es una herramienta
    // útil", jest przydatnym narzędziem. A group with the definite article
    // or a possessive names one thing ("El problema es la memoria") and keeps
    // its case; so does one after "esto" or "este", the Polish "to jest",
    // and a day or a date ("Hoy es lunes").
    // So is what one wants, may or has to be: "Quiero ser médico", chcę być
    // lekarzem; "para ser profesor", aby być nauczycielem.
    const bool chained = PosCodeIs(v, 80) && ((PosCodeIn(v - 1, es::FiniteVerbCodes()) && InVerbalGroup(v - 1)) ||
                                              WordIs(v - 1, "para", true));
    if (!LemmaMatches(v, "ser") || !Word(v).OutputOn || (!PosCodeIn(v, es::FiniteVerbCodes()) && !chained)) return;
    int a = SkipListWords(v + 1, ES_LIT("<muy><tan><bastante><realmente>"), TSearchDirection::Forward);
    if (WordInList(a, "<un><una>", true) && IsNominalGroupSingle(a)) a = a + 1;
    if (!IsWordIndex(a) || !InNominalGroup(a) || GroupOf(a).First != a || GroupOf(a).Case > 1) return;
    const int h = GroupHeadIndex(a);
    if (!IsWordIndex(h) || !PosCodeIn(h, es::NounCodes()) || !Word(h).OutputOn || Word(h).Unknown ||
        IsFirstUpper(Word(h).Text) || IsFirstUpper(Word(a).Text) || Word(h).CapitalInitial || Word(a).CapitalInitial ||
        Word(h).HasFeature(es::FNumberWord))
        return;
    for (int k = a; k < h; ++k)
        if (!PosCodeIn(k, es::CodeRanges({{31, 69}, {181, 182}, {191, 198}})) && !WordInList(k, "<un><una>", true)) return;
    if (WordInList(a, ES_LIT("<el><la><los><las><mi><tu><su><mis><tus><sus><nuestro><nuestra><este><esta><ese><esa>"),
                   true))
        return;
    if (LemmaInList(h, ES_LIT("<lunes><martes><miércoles><jueves><viernes><sábado><domingo><día><hora><mes><año>"
                              "<semana><cumpleaños><fiesta><verdad><mentira><culpa><vez>")))
        return;
    for (int k = SkipListWords(v - 1, es::NoAndClitics, TSearchDirection::Backward); IsWordIndex(k); --k) {
        if (WordInList(k, ES_LIT("<esto><eso><aquello><este><esta><ese><esa><estos><estas><quién><qué><hoy><mañana>"
                                 "<ayer><ello>"),
                       true) &&
            // "Esta aplicación es un editor": a demonstrative before its noun
            // is no "to jest".
            !(InNominalGroup(k) && GroupOf(k).Last > k && PosCodeIn(GroupHeadIndex(k), es::NounCodes())))
            return;
        if (WordInList(k, "<,><.><;><:><y><que><que1>")) break;
    }
    // "Son pistas que…" opening a sentence with no one named presents
    // things: "To są ścieżki"; the speaker, the reader, a subject before the
    // verb or one the clause goes on about is what is described.
    const int person = GroupOf(v).PersonNumber;
    if ((person == 3 || person == 6) && !IsWordIndex(SkipListWords(v - 1, es::NoAndClitics, TSearchDirection::Backward)))
        return;
    GroupOf(a).Case = 5;
    if (a > v + 1 && WordInList(a - 1, "<un><una>", true) && InNominalGroup(a - 1)) GroupOf(a - 1).Case = 5;
}

bool TWypowiedzenieEs::OpensRecipeStep(int v) {
    // Nobody describes what a third person does to the oil in a recipe:
    // "Calienta el aceite", rozgrzej olej; "Hierve el agua", zagotuj wodę.
    static const std::string kitchen = Lit(
        "<calentar><freír><hervir><cocer><hornear><asar><pelar><picar><trocear><rallar><batir><mezclar><remover>"
        "<añadir><echar><verter><escurrir><salar><sazonar><rehogar><sofreír><dorar><tostar><amasar><untar>"
        "<espolvorear><precalentar><triturar><aliñar>",
        LangSpanish);
    // Cutting and washing are described too ("Corta el pan": kroi chleb);
    // how or where the thing is cut makes the step ("Corta la cebolla en
    // trozos").
    static const std::string alsoDescribed = Lit("<cortar><lavar><enfriar><colar>", LangSpanish);
    const bool described = LemmaInList(v, alsoDescribed);
    if (TargetLang != LangPolish || (!LemmaInList(v, kitchen) && !described)) return false;
    const int k = SkipAdverbs(GroupOf(v).Last + 1, TSearchDirection::Forward);
    if (!InNominalGroup(k)) return false;
    // A bare ingredient is added or heated as well ("Añade sal y pimienta").
    if (!WordInList(GroupOf(k).First, ES_LIT("<el><la><los><las><un><una><unos><unas>"), true) &&
        (described || !IsGroupFirst(k) || !PosCodeIn(GroupHeadIndex(k), es::NounCodes()) ||
         !WordInList(GroupOf(k).Last + 1, ES_LIT("<y><e><,><.><al><a><en><con>"), true)))
        return false;
    const int after = GroupOf(k).Last + 1;
    if (!described) return true;
    if (!IsWordIndex(after)) return false;
    const std::string next = Word(after).Text;
    return ClassIs(after, PosPreposition) || next.starts_with("en ") || next.starts_with("con ") || next.starts_with("a ");
}

void TWypowiedzenieEs::MarkNegatedIdiom(int i) {
    // An idiom said in Polish with "nie" ("me cae mal": nie podoba mi się;
    // "me llevo mal con él": nie dogaduję się z nim) conjugates its verb;
    // the "nie" stands before it.
    // A single verb said with "nie" ("falla": nie powiedzie się) is
    // conjugated by the generation itself.
    if (!InVerbalGroup(i) || GroupOf(i).Last != i || !PosCodeIn(i, es::FiniteVerbCodes()) || !Word(i).OutputOn ||
        !Word(i).FixedText.empty() || Word(i).Text.find(' ') == std::string::npos)
        return;
    const std::string base = Word(i).BaseTranslation(true);
    if (!base.starts_with("nie ")) return;
    std::string verb = base.substr(4);
    const std::size_t blank = verb.find(' ');
    const std::string first = verb.substr(0, blank);
    if (first.size() < 4 || !first.ends_with(Lit("ć", LangPolish))) return;
    verb.insert(blank == std::string::npos ? verb.size() : blank, " *8");
    Word(i).RestrictTranslations(verb, false);
    Word(i).PrefixList.push_back("nie ");
}

void TWypowiedzenieEs::MarkHowOneFeels(int i) {
    // How one feels is said of the one who feels, in the nominative: "Me
    // siento cansada", czuję się zmęczona (no object of "czuć").
    if (!InVerbalGroup(i) || GroupOf(i).Last != i || !LemmaMatches(i, "sentir") ||
        !WordInList(GroupOf(i).First - 1, "<me><te><se><nos><os>", true))
        return;
    const int x = SkipListWords(i + 1, ES_LIT("<muy><tan><bastante><algo><un poco><más><menos><demasiado>"),
                                TSearchDirection::Forward);
    if (!InPlainNominalGroup(x) || GroupOf(x).First != x || GroupOf(x).Type != 11 || !IsAdjectivePhrase(x)) return;
    TCustomWypGrupa& g = GroupOf(x);
    g.SetType(17);
    g.AddFeature(es::GPredicative);
    g.Case = 1;
}

void TWypowiedzenieEs::MarkThingThatBegins(int i) {
    // "El partido acabó muy tarde", "La descarga ha terminado": a thing
    // that ends with nothing after it ends by itself (mecz skończył się,
    // pobieranie zakończyło się).
    if (IsVerbalGroupFirst(i) && (GroupOf(i).PersonNumber == 3 || GroupOf(i).PersonNumber == 6) &&
        LemmaInList(GroupOf(i).Last, "<empezar><comenzar><terminar><acabar>") && GroupOf(i).VerbForm != 10 &&
        !WordInList(i - 1, es::CliticList, true) && !Word(GroupOf(i).Last).HasDerivation(32)) {
        const int subject = SkipAdverbs(i - 1, TSearchDirection::Backward);
        const int after = SkipAdverbs(GroupOf(i).Last + 1, TSearchDirection::Forward);
        const int head = InPlainNominalGroup(subject) ? GroupHeadIndex(subject) : -1;
        if (head >= 0 && GroupOf(subject).Type == 6 && PosCodeIn(head, es::NounCodes()) && !TargetMarksPerson(head) &&
            (!InNominalGroup(after) || WordIs(after, "tarde", true)) && !PosCodeIs(after, 80) &&
            !ClassIs(after, PosPreposition) && !PosCodeIn(after, es::PrepositionCodes()) &&
            Word(GroupOf(i).Last).BaseTranslation().find(PL_LIT(" się")) == std::string::npos) {
            Word(GroupOf(i).Last).AddDerivation(32);
            if (WordIs(after, "tarde", true)) Word(after).FixedText = PL_LIT("późno");
            return;
        }
    }
    // "Empezó la película a las ocho": with no one before it who begins
    // something, the thing after a verb of beginning or ending is what
    // begins or ends, and Polish says it with "się" (zaczął się film).
    if (!IsVerbalGroupFirst(i) || GroupOf(i).First != GroupOf(i).Last || !PosCodeIn(i, es::FiniteVerbCodes()) ||
        (GroupOf(i).PersonNumber != 3 && GroupOf(i).PersonNumber != 6) ||
        !LemmaInList(i, "<empezar><comenzar><terminar><acabar>") || HasSubjectAround(i) ||
        WordInList(i - 1, es::CliticList, true) || GroupOf(i).VerbForm == 10)
        return;
    // Opening the sentence, or after a word of time ("Ayer empezó").
    const int before = SkipAdverbs(i - 1, TSearchDirection::Backward);
    if (IsWordIndex(before) &&
        !WordInList(before, ES_LIT("<,><y><cuando><que><antes de que><hasta que><después de que><en cuanto>"
                                   "<una vez que><cada vez que>"),
                    true))
        return;
    const int k = SkipAdverbs(i + 1, TSearchDirection::Forward);
    if (!InPlainNominalGroup(k) || !IsGroupFirst(k) || !WordInList(k, "<el><la><los><las>", true)) return;
    const int head = GroupHeadIndex(k);
    if (head < 0 || !PosCodeIn(head, es::NounCodes()) || TargetMarksPerson(head)) return;
    const bool plural = GroupOf(k).Number == 2;
    if (GroupOf(i).PersonNumber != (plural ? 6 : 3)) return;
    GroupOf(k).SetType(6);
    GroupOf(k).Case = 1;
    GroupOf(i).AddFeature(es::GSubjectAfterVerb);
    Word(i).AddDerivation(32);
}

void TWypowiedzenieEs::MarkWeatherDegree(int i) {
    // The weather is compared with the adverb after "być": "Hoy hace más
    // frío", dziś jest zimniej; "Hacía menos calor", było mniej gorąco.
    if (!InVerbalGroup(i) || GroupOf(i).First != i || GroupOf(i).Last != i || !LemmaMatches(i, "hacer") ||
        !WordInList(i + 1, ES_LIT("<más><menos>"), true) || !WordInList(i + 2, ES_LIT("<frío><calor>"), true) ||
        !Word(i).FixedText.empty())
        return;
    static const std::pair<const char*, const char*> tenses[] = {
        {"hace", "jest"}, {"hacía", "było"}, {"hizo", "było"}, {"hará", "będzie"}, {"haría", "byłoby"}};
    const char* be = nullptr;
    for (const auto& [form, polish] : tenses)
        if (WordIs(i, Lit(form, LangSpanish), true)) be = polish;
    if (be == nullptr) return;
    const bool more = WordIs(i + 1, ES_LIT("más"), true);
    const bool cold = WordIs(i + 2, ES_LIT("frío"), true);
    Word(i).FixedText = Lit(be, LangPolish);
    Word(i + 1).OutputOn = 0;
    Word(i + 2).FixedText = more ? (cold ? PL_LIT("zimniej") : PL_LIT("cieplej"))
                                 : (cold ? PL_LIT("mniej zimno") : PL_LIT("mniej gorąco"));
}

bool TWypowiedzenieEs::ActsOnHomeThing(int v) {
    if (TargetLang != LangPolish || !IsVerbalGroupFirst(v)) return false;
    const int k = SkipAdverbs(GroupOf(v).Last + 1, TSearchDirection::Forward);
    if (!InPlainNominalGroup(k) || !IsGroupFirst(k) || GroupOf(k).Type != 11) return false;
    const int head = GroupHeadIndex(k);
    // A window is a program's too, and a box, a file or a list: only what
    // no program has is named here.
    // A gateway is no door ("la puerta de enlace").
    if (head < 0 || (WordIs(head + 1, "de", true) && WordIs(head + 2, "enlace", true))) return false;
    return PosCodeIn(head, es::NounCodes()) &&
           LemmaInList(head, ES_LIT("<puerta><luz><grifo><tele><televisión><televisor><radio><calefacción><horno>"
                                    "<nevera><frigorífico><cortina><persiana><boca><ojo><mano><diente><plato>"
                                    "<ropa><cama><maleta><cajón><abrigo><chaqueta><zapato><basura><habitación>"
                                    "<cuarto><regalo><paraguas><bolso><mochila><leche><sopa>"
                                    "<café><té><agua><coche><perro><gato><bici><bicicleta><suelo><cocina>"));
}

int TWypowiedzenieEs::CalledPerson() {
    const int n = words_.WordCount();
    const auto person = [&](int k) {
        return InNominalGroup(k) && GroupOf(k).Kind == 0 && !InPrepositionalGroup(k) &&
               (HasFeature(k, es::FFirstName) || HasFeature(k, es::FPersonWord) ||
                LemmaInList(k, ES_LIT("<mamá><papá><cariño><hijo><hija><chico><chica><niño><niña><abuelo><abuela>"
                                      "<amigo><amiga><señor><señora>")));
    };
    // Opening: "Juan, …", the comma inside the name's group or after it.
    if (person(0) && GroupHeadIndex(0) == GroupOf(0).First && GroupOf(0).Last <= 2) {
        const int last = GroupOf(0).Last;
        const int comma = WordIs(last, ",", true) ? last : last + 1;
        if (WordIs(comma, ",", true) && IsVerbalGroupFirst(SkipListWords(comma + 1, es::NoAndClitics, TSearchDirection::Forward))) {
            GroupOf(0).SetType(0);
            GroupOf(0).Case = 7;
            return 0;
        }
    }
    // Closing: "…, mamá".
    int k = n - 1;
    while (IsWordIndex(k) && WordInList(k, "<.><!><?>", true)) --k;
    if (IsWordIndex(k) && person(k) && GroupOf(k).Last == k && GroupOf(k).First >= k - 1 && GroupOf(k).First > 1 &&
        WordIs(GroupOf(k).First - 1, ",", true)) {
        const int g = GroupOf(k).First;
        bool verb = false;
        for (int j = 0; j < g && !verb; ++j) verb = IsVerbalGroupFirst(j);
        if (!verb) return -1;
        GroupOf(g).SetType(0);
        GroupOf(g).Case = 7;
        return g;
    }
    return -1;
}

void TWypowiedzenieEs::MarkGamePlayed(int i) {
    // One plays a game "w" it, in the accusative: "jugar al tenis", grać w
    // tenisa; "jugar a las cartas", grać w karty.
    if (!WordInList(i, "<a><a3>", true) || !Word(i).OutputOn || !InNominalGroup(i + 1)) return;
    const int v = SkipAdverbs(i - 1, TSearchDirection::Backward);
    if (!IsWordIndex(v) || !LemmaMatches(v, "jugar") || !InVerbalGroup(v)) return;
    Word(i).RestrictTranslations(PL_LIT("w *75 $4"), false);
    Word(i).FixedText = "w";
    GroupOf(i + 1).Case = 4;
    for (int k = GroupOf(i + 1).First; k <= GroupOf(i + 1).Last; ++k)
        if (Word(k).TargetCase > 0) Word(k).TargetCase = 4;
}

void TWypowiedzenieEs::MarkSpouse(int i) {
    // "mi mujer", "su marido": a woman or man who is someone's is a wife
    // or a husband (moja żona, jej mąż).
    if (!WordInList(i, "<mujer><hombre>", true) || !Word(i).OutputOn) return;
    if (!WordInList(i - 1, ES_LIT("<mi><tu><su><nuestra><vuestra><nuestro><vuestro>"), true)) return;
    Word(i).RestrictTranslations(WordIs(i, "mujer", true) ? PL_LIT("żona *2") : PL_LIT("mąż *03"), false);
}

void TWypowiedzenieEs::MarkSpeakerOfNarrative() {
    // The imperfect has one form for "I" and for "he" (era, vivía, tenía).
    // With no subject in the sentence, a story told with "yo", "me", "mi"
    // or a verb of the speaker's own, here or in the sentence before, is
    // the speaker's: "De pequeño tenía un perro y lo llevaba conmigo",
    // miałem psa i zabierałem go ze sobą. So is one that says what one was
    // ("Cuando era niño, vivía en un pueblo": kiedy byłem dzieckiem,
    // mieszkałem na wsi): no one else is there to have been it. The verbs of
    // one sentence are all the speaker's, or none is.
    const int n = words_.WordCount();
    std::vector<int> verbs;
    bool speaker = false, other = false, wasSomeone = false;
    for (int k = 0; k < n; ++k) {
        // "Mi padre vivía en Madrid cuando era joven": the speaker's "mi"
        // in a person's subject names that person as the one the story is
        // about, not the speaker (był młody).
        if (WordInList(k, "<mi><mis>", true) && InNominalGroup(k) && GroupOf(k).IsSubjectLike() &&
            GroupHeadIndex(k) > k && NamesPerson(GroupHeadIndex(k))) {
            other = true;
            continue;
        }
        if (WordInList(k, ES_LIT("<yo><me><mi><mis><conmigo><mío><mía><míos><mías>"), true)) speaker = true;
        if (WordInList(k, ES_LIT("<él><ella><ellos><ellas><usted><su><sus><se><le><les>"), true) ||
            HasFeature(k, es::FFirstName))
            other = true;
        if (!IsVerbalGroupFirst(k) || !PosCodeIn(k, es::FiniteVerbCodes())) continue;
        const TCodeSet persons = PersonSetOf(k, true);
        if (persons.Has(1) && !persons.Has(3) && !persons.Has(2)) speaker = true;
        if (Word(k).SourceTense != 2 || !persons.Has(1) || !persons.Has(3) || GroupOf(k).PersonNumber == 1) continue;
        // Weather, what there was and what it was like belong to no one.
        // "Pasaba los veranos en el pueblo" is spent by someone, though: pasar
        // with an object.
        const int object = GroupOf(k).Last + 1;
        const bool spends = LemmaMatches(GroupOf(k).Last, "pasar") && InNominalGroup(object) &&
                            IsGroupFirst(object) && GroupOf(object).Case == 4;
        if (!spends &&
            LemmaInList(GroupOf(k).Last, "<haber><llover><nevar><hacer><parecer><faltar><bastar><ocurrir><pasar>"))
            continue;
        // What one was follows "ser" and is no subject; a subject of "ser"
        // stands before it.
        const int before = SkipListWords(GroupOf(k).First - 1, es::NoAndClitics, TSearchDirection::Backward);
        if (LemmaMatches(k, "ser")) {
            const int a = SkipListWords(GroupOf(k).Last + 1, ES_LIT("<muy><tan><un><una>"), TSearchDirection::Forward);
            // How one was ("era pequeña") belongs to the speaker of a story
            // told with "mi" or "me"; alone it says no one.
            const bool how = PosCodeIn(a, es::AdjectivalCodes()) && !PosCodeIn(a, es::NounCodes()) &&
                             !InNominalGroup(SkipAdverbs(a + 1, TSearchDirection::Forward));
            if (!how && (!PosCodeIn(a, es::NounCodes()) ||
                         (!TargetMarksPerson(a) && !LemmaInList(a, ES_LIT("<niño><niña><bebé><chico><chica><joven>")))))
                continue;
            if (InNominalGroup(before) && GroupOf(before).IsSubjectLike()) {
                other = true;
                continue;
            }
            if (!how) wasSomeone = true;
        } else {
            // How one was after "estar" is no subject either ("Estaba
            // cansada": byłam zmęczona).
            int from, to;
            ClauseStretch(k, from, to);
            const int said = LemmaMatches(GroupOf(k).Last, "estar")
                                 ? SkipAdverbs(GroupOf(k).Last + 1, TSearchDirection::Forward)
                                 : -1;
            bool subject = false;
            for (int j = from; j <= to && !subject; ++j)
                subject = InNominalGroup(j) && IsGroupFirst(j) && j != said && GroupOf(j).IsSubjectLike();
            if (subject) {
                other = true;
                continue;
            }
        }
        verbs.push_back(k);
    }
    const auto* previous = dynamic_cast<const TWypowiedzenieEs*>(PreviousUtterance());
    // A sentence before that named someone else leaves it open who it was.
    if (previous != nullptr && previous->speakerNarrates_ && !previous->namesPerson_ && !other) speaker = true;
    if (speaker) speakerNarrates_ = true;
    if (verbs.empty() || (!speaker && (other || !wasSomeone || (previous != nullptr && previous->namesPerson_))))
        return;
    speakerNarrates_ = true;
    for (int v : verbs) {
        const TCustomWypGrupa& g = GroupOf(v);
        for (int m = g.First; m <= g.Last; ++m) Word(m).TargetPerson = 1;
    }
}

void TWypowiedzenieEs::MarkGenderOfWhatOneWas() {
    // A Polish past tense says the subject's sex, which a subjectless
    // Spanish verb leaves to what is said of the subject: "Estaba cansada",
    // była zmęczona; "Cuando era niña, vivía en el campo", byłam
    // dziewczynką, mieszkałam. The verbs of the one the sentence speaks of
    // (the speaker's, or all subjectless ones of one person) share it.
    const int n = words_.WordCount();
    static const std::string speakers = ES_LIT("<yo><tú>");
    // What is said of the subject right after "ser" or "estar" is no
    // subject; "yo" and "tú" are the one whose sex the Polish verb says.
    const auto said = [&](int k) {
        const int before = SkipAdverbs(k - 1, TSearchDirection::Backward);
        return InVerbalGroup(before) && GroupOf(before).Last == before &&
               LemmaInList(before, "<ser><estar><sentirse><quedarse><ponerse>");
    };
    const auto otherSubject = [&](int v) {
        int from, to;
        ClauseStretch(v, from, to);
        for (int k = from; k <= to; ++k)
            if (InNominalGroup(k) && IsGroupFirst(k) && GroupOf(k).IsSubjectLike() && !said(k) &&
                !WordInList(GroupHeadIndex(k), speakers, true))
                return true;
        return false;
    };
    int feminine = -1;
    for (int v = 0; v < n && feminine < 0; ++v) {
        if (!IsVerbalGroupFirst(v) || !PosCodeIn(v, es::FiniteVerbCodes()) ||
            !LemmaInList(GroupOf(v).Last, "<ser><estar><sentirse><quedarse><ponerse>"))
            continue;
        const int a = SkipAdverbs(GroupOf(v).Last + 1, TSearchDirection::Forward);
        const int head = InNominalGroup(a) && IsGroupFirst(a) ? GroupHeadIndex(a) : -1;
        if (head < 0 || GroupOf(a).Gender != 2 || GroupOf(a).Number == 2 || otherSubject(v)) continue;
        // A noun after it may be the subject put last ("que sea válida la
        // clave"), whose Polish gender is its own.
        if (InNominalGroup(GroupOf(a).Last + 1)) continue;
        // A woman or a girl, or how she is; not a thing she was ("era la
        // hora", "era una casa").
        if (PosCodeIn(head, es::NounCodes()) ? !TargetMarksPerson(head) && !LemmaInList(head, ES_LIT("<niña><chica><joven>"))
                                             : !PosCodeIn(head, es::AdjectivalCodes()))
            continue;
        feminine = v;
    }
    const auto personOf = [&](int v) {
        return Word(v).TargetPerson > 0 ? Word(v).TargetPerson : GroupOf(v).PersonNumber;
    };
    // The speaker who said she was one stays a woman in the sentences that
    // follow ("Estaba cansada. Me fui a casa.": poszłam).
    const auto* previous = dynamic_cast<const TWypowiedzenieEs*>(PreviousUtterance());
    int person = 1;
    if (feminine >= 0) {
        person = personOf(feminine);
        if (person == 1) speakerFeminine_ = true;
    } else if (previous != nullptr && previous->speakerFeminine_) {
        speakerFeminine_ = true;
    } else {
        // Nothing says the speaker is a woman: a verb of the speaker's with
        // no subject takes the gender the settings give the speaker, not
        // that of a woman named before it ("Mi madre estaba enferma, así
        // que tuve que ir": musiałem); so does the listener's, unless a
        // person may be called at the sentence's opening or close, whom
        // the verb finds ("Mamá, ¿compraste el pan?": kupiłaś).
        int close = n - 1;
        while (IsWordIndex(close) && WordInList(close, "<.><!><?>", true)) --close;
        const bool mayCall = (InNominalGroup(0) && WordIs(GroupOf(0).Last + 1, ",", true)) ||
                             (IsWordIndex(close) && InNominalGroup(close) &&
                              WordIs(GroupOf(close).First - 1, ",", true));
        for (int v = 0; v < n; ++v) {
            if (!IsVerbalGroupFirst(v) || !PosCodeIn(v, es::FiniteVerbCodes()) || GroupOf(v).Number == 2) continue;
            const int p = personOf(v);
            if ((p != 1 && (p != 2 || mayCall)) || otherSubject(v)) continue;
            const bool masculine = p == 1 ? Settings().EsPodmiotMeski : Settings().EsZaimekTuMeski;
            const TCustomWypGrupa& g = GroupOf(v);
            for (int m = g.First; m <= g.Last; ++m)
                if (Word(m).ControllerGender < 0) Word(m).ControllerGender = masculine ? 0 : 3;
        }
        return;
    }
    for (int v = 0; v < n; ++v) {
        if (IsNominalGroupFirst(v) && WordInList(GroupHeadIndex(v), speakers, true) &&
            GroupOf(v).PersonNumber == person)
            GroupOf(v).TargetGender = 3;
        if (!IsVerbalGroupFirst(v) || !PosCodeIn(v, es::FiniteVerbCodes()) || GroupOf(v).Number == 2) continue;
        if (personOf(v) != person || otherSubject(v)) continue;
        const TCustomWypGrupa& g = GroupOf(v);
        for (int m = g.First; m <= g.Last; ++m) Word(m).TargetGender = 3;
    }
}

void TWypowiedzenieEs::MarkWomanOfCommonNoun(int i) {
    // "la estudiante", "una periodista": a noun of a person with one form
    // for both sexes names a woman when its determiner is feminine; Polish
    // has a form of its own for her (studentka, dziennikarka), and what
    // agrees with the noun agrees with that form.
    TCustomWypSlowo& w = Word(i);
    if (!PosCodeIn(i, es::NounCodes()) || !w.OutputOn || !w.FixedText.empty() || w.Readings.Count() == 0) return;
    static const std::string feminine = ES_LIT(
        "<la><una><esta><esa><aquella><las><unas><estas><esas><aquellas><otra><otras><nuestra><vuestra>"
        "<nuestras><vuestras><alguna><ninguna><cada una>");
    int d = i - 1;
    if (PosCodeIn(d, es::AdjectivalCodes()) && !WordInList(d, feminine, true)) --d;
    if (!WordInList(d, feminine, true)) return;
    const std::string woman = WomanFormOf(i);
    if (!woman.empty()) w.RestrictTranslations(woman + " *2", false);
}

std::string TWypowiedzenieEs::WomanFormOf(int i) {
    // A noun whose first sense is a man (the personal masculine) and which
    // has a feminine sense too: the woman's form, else empty.
    if (!IsWordIndex(i) || Word(i).Readings.Count() == 0) return {};
    const TZnaczenie& reading = Word(i).Readings.Get(0);
    if (reading.IsFromUserDictionary() || reading.Entry.SubRecords.Count() == 0) return {};
    const TTransSlownikZnaczenia& senses = reading.Entry.SubRecords.Get(0)->Meanings;
    const TTransSlownikZnaczenie* first = senses.Get(0);
    if (first == nullptr || first->WordCount() != 1 || !first->WordCode(0).starts_with("*0")) return {};
    for (int k = 1; k < senses.Count(); ++k) {
        const TTransSlownikZnaczenie* sense = senses.Get(k);
        if (sense != nullptr && sense->WordCount() == 1 && sense->WordCode(0) == "*2") return sense->Word(0);
    }
    return {};
}

void TWypowiedzenieEs::ReadVerbAfterTimeSince(int i) {
    // "Hace un año que trabajo aquí": after "hace … que" comes a clause,
    // so "trabajo", "estudio" are the verb, not the noun.
    if (i < 2 || !WordInList(i - 1, "<que><que1>", true) || !PlLowerCase(Word(i - 2).Text).starts_with("hace ") ||
        !Word(i).Readings.HasPosCodeIn(es::FiniteVerbCodes()) || PosCodeIn(i, es::FiniteVerbCodes()))
        return;
    TCustomWypSlowo& w = Word(i);
    if (!w.SelectReadingByPosSet(es::FiniteVerbCodes(), false)) return;
    w.Readings.SetOthersPriority('2', 0);
    Revalue(i);
}

void TWypowiedzenieEs::MarkTimeSince(int i) {
    // "Hace tres años que vivo aquí": a state still going on since a time
    // is "od" with the genitive and the present, od trzech lat mieszkam
    // tutaj; "hace tres años que llegué" is an event long ago and keeps
    // "temu".
    if (!WordInList(i + 1, "<que><que1>", true) || !Word(i).OutputOn) return;
    const std::string text = PlLowerCase(Word(i).Text);
    if (!text.starts_with("hace ")) return;
    const std::string since = LengthOfTimeGenitive(text.substr(5));
    if (since.empty()) return;
    int v = i + 2;
    while (IsWordIndex(v) && !InVerbalGroup(v) && !WordInList(v, "<,><.><;><:>")) ++v;
    if (!IsWordIndex(v) || !InVerbalGroup(v)) return;
    // Either way the "que" has no word of its own: dwa lata temu umarł.
    Word(i + 1).OutputOn = 0;
    if (GroupOf(v).VerbForm == 1) Word(i).FixedText = PL_LIT("od ") + since;
}

void TWypowiedzenieEs::MarkDeBeforeQue(int i) {
    // "Me alegro de que", "me di cuenta de que", "estoy seguro de que": the
    // "de" only joins the clause to what governs it; Polish joins it with
    // "że" alone (cieszę się, że; zdałem sobie sprawę, że), never "z że".
    if (!WordInList(i, "<de><de1><de6>", true) || !Word(i).OutputOn || !Word(i).FixedText.empty() || i == 0) return;
    if (!WordInList(i + 1, "<que><que1>", true) || !Word(i + 1).OutputOn) return;
    Word(i).OutputOn = 0;
}

void TWypowiedzenieEs::MarkPastAfterFeeling(int i) {
    // "Me alegro de que hayas aprobado", "siento que hayas estado enfermo":
    // a feeling about what has happened takes the subjunctive in Spanish
    // but states a fact in Polish, the past after "że" (cieszę się, że
    // zdałeś). Wishes and doubts keep their "żeby".
    if (!WordInList(i, ES_LIT("<haya><hayas><hayamos><hayáis><hayan>"), true) || !IsVerbalGroupFirst(i)) return;
    TCustomWypGrupa& g = GroupOf(i);
    if (g.Last == i || !PosCodeIn(g.Last, es::ParticipleCodes()) || g.VerbForm != 16) return;
    const int c = SkipListWords(i - 1, es::NoAndClitics, TSearchDirection::Backward);
    if (!WordInList(c, "<que><que1>", true)) return;
    int v = SkipListWords(WordIs(c - 1, ",") ? c - 2 : c - 1, es::NoAndClitics, TSearchDirection::Backward);
    if (WordInList(v, "<de><de1><de6>", true)) v = SkipListWords(v - 1, es::NoAndClitics, TSearchDirection::Backward);
    if (WordInList(v, ES_LIT("<mucho><muchísimo><tanto><bastante>"), true)) v = SkipListWords(v - 1, es::NoAndClitics, TSearchDirection::Backward);
    static const std::string feelings =
        Lit("<alegrar><alegrarse><sentir><lamentar><gustar><encantar><sorprender><extrañar><molestar>", LangSpanish);
    if (!IsWordIndex(v) || !LemmaInList(v, feelings)) return;
    // The group is read as the perfect of the indicative, "has aprobado".
    g.VerbForm = 11;
    Word(i).SourceTense = 1;
}

void TWypowiedzenieEs::MarkTimeSpentDoing(int i) {
    // "Llevo tres años estudiando polaco": what one has been doing for a
    // time and still does is the present with "od", od trzech lat uczę się
    // polskiego.
    // "llevamos" is the preterite's form too: with a span of time after it
    // it is the present.
    if (!LemmaMatches(i, "llevar") || !IsVerbalGroupFirst(i) || !Word(i).OutputOn) return;
    if (GroupOf(i).VerbForm != 1 && !(GroupOf(i).VerbForm == 3 && Word(i).Readings.HasPosCodeIn(TCodeSet{85}))) return;
    int t = i + 1;
    std::string text;
    while (IsWordIndex(t) && t <= i + 2) {
        text += (text.empty() ? "" : " ") + PlLowerCase(Word(t).Text);
        if (!LengthOfTimeGenitive(text).empty()) break;
        ++t;
    }
    if (!IsWordIndex(t) || t > i + 2) return;
    const int v = t + 1;
    const int person = GroupOf(i).PersonNumber;
    // "Llevo un año aquí", "Llevamos dos días en Madrid": where one has
    // been since a time is being there, jestem tutaj od roku.
    if (IsWordIndex(v) && person >= 1 && person <= 6 && GroupOf(i).Last == i &&
        (WordInList(v, ES_LIT("<aquí><allí><ahí><acá><allá>"), true) ||
         (WordIs(v, "en", true) && InPrepositionalGroup(v + 1)))) {
        const int last = WordIs(v, "en", true) ? GroupOf(v + 1).Last : v;
        static const char* const be[] = {"jestem", "jesteś", "jest", "jesteśmy", "jesteście", "są"};
        Word(i).FixedText = Lit(be[person - 1], LangPolish);
        for (int k = i + 1; k <= t; ++k) Word(k).OutputOn = 0;
        Word(last).SuffixList.push_back(PL_LIT(" od ") + LengthOfTimeGenitive(text));
        return;
    }
    // "Llevo tres días sin dormir": what one has not done for a time is
    // the negated present, od trzech dni nie śpię.
    if (WordIs(v, "sin", true) && IsVerbalGroupFirst(v + 1) && PosCodeIs(v + 1, 80) && person >= 1 && person <= 6 &&
        GroupOf(i).Last == i) {
        Word(i).FixedText = PL_LIT("od ") + LengthOfTimeGenitive(text);
        for (int k = i + 1; k <= v; ++k) Word(k).OutputOn = 0;
        TCustomWypGrupa& g = GroupOf(v + 1);
        g.VerbForm = 1;
        g.PersonNumber = person;
        g.BeforeTexts.push_back("nie ");
        // "sin" made it a verbal noun; it is the verb again.
        for (int k = g.First; k <= g.Last; ++k) {
            Word(k).TargetTense = -1;
            Word(k).TargetCase = 0;
            Word(k).SourceTense = 1;
            Word(k).SourcePerson = person;
            // What has not been going on is no single act: nie śpię,
            // nie rozmawiamy.
            Word(k).ClearFeature(es::FAspectPerfective);
            Word(k).SetFeature(es::FAspectImperfective);
        }
        return;
    }
    if (!IsWordIndex(v) || !InVerbalGroup(v) || GroupOf(v).VerbForm != 25 || !IsVerbalGroupFirst(v)) return;
    Word(i).FixedText = PL_LIT("od ") + LengthOfTimeGenitive(text);
    for (int k = i + 1; k <= t; ++k) Word(k).OutputOn = 0;
    GroupOf(v).VerbForm = 1;
    GroupOf(v).PersonNumber = person;
    Word(v).SourceTense = 1;
    Word(v).SourcePerson = person;
}
