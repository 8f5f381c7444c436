// The Polish-source rules that only a Spanish target needs: the article of
// every nominal group, the Spanish forms of the personal pronouns (subject,
// clitic or the form after "a"), the possessives and demonstratives before
// a noun or standing alone, the clitics before their verb and "se" for a
// third-person dative clitic before another clitic ("se lo doy").
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untGenXJezyki.h"
#include "dictionaries/untGenXNazwy.h"
#include "dictionaries/untTransSlownikKategorii.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "settings/untTransUstawienia.h"

namespace {

bool InList(std::string_view text, std::string_view list) { return IsWordInList(text, list, TCase::Exact, false); }

// ---------------------------------------------------------------------------
// Articles

// Determiners and quantifiers that take the place of an article.
const std::string& ArticleWords() {
    static const std::string list =
        Lit("<ese><este><aquel><che><ché><cual><cuál><cuanto><cuánto><mucho><poco><tanto><demasiado><algún><otro><ningún>"
            "<ninguno><cada><cuyo><cuya><cuyos><cuyas><alguno><cualquier><cualquiera><cierto><varios><vario><esto><eso><aquello>"
            "<tal><tales>",
            LangSpanish);
    return list;
}

// "que" as the Polish "który" and "jaki" may give it: written with or
// without its accent.
const std::string& QueAndPossessives() {
    static const std::string list = Lit("<que><qué><mi><tu><su>", LangSpanish);
    return list;
}

const std::string& QueAndUnos() {
    static const std::string list = Lit("<que><qué><unos>", LangSpanish);
    return list;
}

// A noun naming an action (a verbal noun: "-anie", "-enie", "-cie") or a
// quality ("-ość"); a thing named with such an ending ("zdjęcie",
// "mieszkanie", "wiadomość") is none, unless it is a label ("o nazwie
// Połączenia").
bool IsActionOrQualityNoun(TWypowiedzeniePl& u, int i) {
    const bool label = u.WordPl(i).CapitalInitial && !u.WordPl(i).SentenceStart;
    if (!label && u.LemmaInCategory(i, "thingnoun$")) return false;
    return pl::CodeIn(u.WordPl(i).PosCode, 91, 99) ||
           EndsWithAnyOf(u.WordPl(i).Lemma, "anie,enie,cie", TCase::Exact) ||
           EndsWithAnyOf(u.WordPl(i).Text, Lit("ania,enia,cia,ości", LangPolish), TCase::Exact);
}

// The lemma of word i, or the first word of a lemma the dictionary lists
// with its complement ("dostęp do internetu", "kawa z mlekiem"), belongs
// to the category.
bool HeadLemmaInCategory(TWypowiedzeniePl& u, int i, std::string_view category) {
    const std::string& lemma = u.WordPl(i).Lemma;
    const std::size_t blank = lemma.find(' ');
    if (blank == std::string::npos) return u.LemmaInCategory(i, category);
    return u.Dictionaries != nullptr && u.Dictionaries->CategoryView1.IsMember(lemma.substr(0, blank), category);
}

// "Kupiłem prezent dla siostry": a relative named with no possessive is
// the subject's own, which Spanish says ("para mi hermana", "Llama a tu
// hermano"); the subject itself, a relative of someone named after it
// ("siostra Ani") and what someone is ("jest bratem") keep the article.
void OwnRelativeTakesPossessive(TWypowiedzeniePl& u, int i) {
    TCustomWypGrupa& g = u.GroupOf(i);
    if (g.IsSubjectLike() || u.HasFeature(i, pl::FPredicative) || !HeadLemmaInCategory(u, i, "family$")) return;
    if (u.InNominalGroup(g.Last + 1) && u.GroupOf(g.Last + 1).CaseLetter == '2') return;
    const int verb = u.FindPredicate(i);
    if (verb < 0 || verb > i) return;
    const int person = u.InGroup(verb) && u.GroupOf(verb).PersonNumber > 0 ? u.GroupOf(verb).PersonNumber
                                                                           : u.WordPl(verb).SourcePerson;
    if (person < 1 || person > 6) return;
    const bool plural = TWypowiedzeniePl::NumberSaid(g) == 2;
    const bool feminine = u.WordPl(i).TargetGenderOfSenses() == 2;
    static const char* const simple[] = {"mi", "tu", "su", "", "", "su"};
    std::string possessive;
    if (person == 4 || person == 5) {
        possessive = std::string(person == 4 ? "nuestr" : "vuestr") + (feminine ? "a" : "o");
    } else {
        possessive = simple[person - 1];
    }
    if (plural) possessive += "s";
    g.Definiteness = 0;
    u.WordPl(g.First).OuterPrefix = possessive + " " + u.WordPl(g.First).OuterPrefix;
}

// "pieniądze", any amount of money: Spanish "dinero" in the singular.
const std::string& MoneyNouns() {
    static const std::string list = Lit("<pieniądze><pieniądz>", LangPolish);
    return list;
}

// Money is one amount in Spanish, "dinero", whatever its Polish number:
// "Potrzebuję pieniędzy", "Necesito dinero"; "dużo pieniędzy", "mucho
// dinero".
// All of it is "todo el dinero", the article after "todo": answers whether
// "todo" took it.
bool MoneyIsOneAmount(TWypowiedzeniePl& u, int i) {
    if (!u.LemmaInList(i, MoneyNouns()) || u.WordPl(i).BaseTranslation() != "dinero") return false;
    TCustomWypGrupa& g = u.GroupOf(i);
    g.TargetNumber = 1;
    // Its adjectives agree: "dobrych pieniędzy", "buen dinero".
    for (int k = g.First; k <= g.Last; ++k) {
        u.WordPl(k).TargetNumber = 1;
        u.WordPl(k).SourceNumber = 1;
    }
    static const std::string all = Lit("<wszystek><cały>", LangPolish);
    for (int k = g.First; k < i; ++k)
        if (u.LemmaInList(k, all) && u.WordPl(k).FixedText.empty()) {
            u.WordPl(k).FixedText = "todo el";
            return true;
        }
    return false;
}

// "własny" without a possessive of its own is whose the clause says:
// "Mam własny samochód", "Tengo mi propio coche"; "Opublikuj własne
// klucze", "Publica tus propias claves"; with no person (można) "su".
void OwnThingTakesPossessive(TWypowiedzeniePl& u, int i) {
    TCustomWypGrupa& g = u.GroupOf(i);
    static const std::string own = Lit("<własny>", LangPolish);
    static const std::string whose =
        Lit("<swój><mój><twój><nasz><wasz><jego><jej><ich><pański><pani><czyj><ten><tamten>", LangPolish);
    int owned = -1;
    for (int k = g.First; k <= g.Last; ++k) {
        if (u.LemmaInList(k, whose) || u.WordPl(k).PronounRole != 0) return;
        if (k != i && u.LemmaInList(k, own)) owned = k;
    }
    if (owned < 0 || g.IsSubjectLike() || !u.WordPl(owned).FixedText.empty() ||
        u.WordPl(owned).BaseTranslation() != "propio")
        return;
    // Before its verb it is a thing of anyone's: "Własny dom to marzenie".
    const int verb = u.FindPredicate(i);
    if (verb < 0 || verb > i) return;
    int person = 3;
    if (u.IsWordIndex(verb) && u.PosCodeIn(verb, TWypowiedzeniePl::FiniteVerbCodes())) {
        const int said = u.InGroup(verb) && u.GroupOf(verb).PersonNumber > 0 ? u.GroupOf(verb).PersonNumber
                                                                              : u.WordPl(verb).SourcePerson;
        if (said >= 1 && said <= 6) person = said;
    }
    const bool plural = TWypowiedzeniePl::NumberSaid(g) == 2 || g.TargetNumber == 2;
    const bool feminine = u.WordPl(i).TargetGenderOfSenses() == 2;
    static const char* const simple[] = {"mi", "tu", "su", "", "", "su"};
    std::string possessive = person == 4 || person == 5
                                 ? std::string(person == 4 ? "nuestr" : "vuestr") + (feminine ? "a" : "o")
                                 : std::string(simple[person - 1]);
    if (plural) possessive += "s";
    g.Definiteness = 0;
    // Written whole, so that "propio" keeps its place before the noun.
    u.WordPl(owned).FixedText = possessive + " propi" + (feminine ? "a" : "o") + (plural ? "s" : "");
}

// "todos los archivos": "todo" keeps the article after it.
bool HasTodo(TWypowiedzeniePl& u, const TCustomWypGrupa& g) {
    for (int k = g.First; k <= g.Last; ++k)
        if (u.WordPl(k).BaseTranslation().starts_with("todo")) return true;
    return false;
}

// Words that point at the very things: "en los casos siguientes", "con
// los archivos seleccionados", "el nombre del usuario actual".
const std::string& PointingWords() {
    static const std::string pointing =
        Lit("<następujący><powyższy><poniższy><wymieniony><wybrany><zaznaczony><pozostały><ostatni><pierwszy>"
            "<obecny><bieżący><dany><podany><oba><obydwa><drugi><trzeci><czwarty><piąty><kolejny><następny><poprzedni>"
            "<właściwy><odpowiedni>",
            LangPolish);
    return pointing;
}

// Whether a word of group g points at the very things.
bool GroupHasPointingWord(TWypowiedzeniePl& u, const TCustomWypGrupa& g) {
    for (int k = g.First; k <= g.Last; ++k)
        if (u.LemmaInList(k, PointingWords())) return true;
    return false;
}

// The plural group of word i names things of a kind, not the ones the
// reader knows: after "con", "en" or "entre" ("con teclas muertas", "en
// píxeles") or after "y"/"o" beside another plural, whose article serves
// both ("los archivos y carpetas"). A singular genitive or a relative
// clause after it says which ones they are ("en las páginas del manual"),
// and "todos" keeps its article.
bool IsBarePluralOfAKind(TWypowiedzeniePl& u, int i) {
    const TCustomWypGrupa& g = u.GroupOf(i);
    if (TWypowiedzeniePl::NumberSaid(g) != 2 || g.HasFeature(pl::GCasePreposition)) return false;
    const std::string& pointing = PointingWords();
    for (int k = g.First; k <= g.Last; ++k)
        if (u.LemmaInList(k, pointing) ||
            InList(u.WordPl(k).Lemma.substr(0, u.WordPl(k).Lemma.find(' ')), pointing))
            return false;
    if (HasTodo(u, g)) return false;
    const int next = g.Last + 1;
    if (u.InNominalGroup(next) && u.GroupOf(next).CaseLetter == '2') return false;
    // Labels after them name the very ones: "w folderach Muzyka i Filmy",
    // "en las carpetas Música y Películas".
    if (u.WordPl(next).CapitalInitial && !u.WordPl(next).SentenceStart &&
        u.Words().GetPrzedPo(g.Last).After + u.Words().GetPrzedPo(next).Before == " ")
        return false;
    if (pl::IsKtoryForm(u.WordPl(next).Text) ||
        (u.WordIs(next, ",") && pl::IsKtoryForm(u.WordPl(next + 1).Text)))
        return false;
    const int before = g.First - 1;
    if (!u.IsWordIndex(before)) return false;
    // Units a value is turned into: "na cale", "a pulgadas".
    if (u.WordIs(before, "na2") && HeadLemmaInCategory(u, i, "distance$")) return true;
    // People one is with are mostly known ones: "Hablo con los niños".
    // What a thing comes with names its kind ("una casa con ventanas",
    // "un archivo con imágenes"); what someone does something with is
    // mostly the very things at hand ("Llegó con las maletas").
    if (u.ClassIs(before, PosPreposition)) {
        const std::string& preposition = u.WordPl(before).BaseTranslation();
        if (preposition == "con") {
            const int doer =
                u.SkipClassMask(before - 1, (1u << PosAdverb) | (1u << PosPronoun), TSearchDirection::Backward);
            if (u.PosCodeIn(doer, TWypowiedzeniePl::FiniteVerbCodes()) || u.IsInfinitive(doer)) return false;
        }
        // "en" that a verb asks for in place of "o" is about the very things:
        // "Myślę o wakacjach", "Pienso en las vacaciones".
        if (u.WordInList(before, "<o><o1><o2>")) return false;
        return InList(preposition, "<con><en><entre>") && !u.HasFeature(i, pl::FPerson);
    }
    return u.WordInList(before, "<i><oraz><lub><albo>") && u.InNominalGroup(before - 1) &&
           TWypowiedzeniePl::NumberSaid(u.GroupOf(before - 1)) == 2 && u.IsNominalGroupLast(before - 1);
}

// Word i is a substance, alone or in a dictionary phrase that names one
// ("zielona herbata", "kawa z mlekiem").
bool NamesASubstance(TWypowiedzeniePl& u, int i) {
    if (u.LemmaInList(i, pl::SubstanceNouns())) return true;
    const std::string& lemma = u.WordPl(i).Lemma;
    if (lemma.find(' ') == std::string::npos) return false;
    std::size_t start = 0;
    while (start < lemma.size()) {
        const std::size_t end = std::min(lemma.find(' ', start), lemma.size());
        if (InList(lemma.substr(start, end - start), pl::SubstanceNouns())) return true;
        start = end + 1;
    }
    return false;
}

// Word k is a superlative: made from its positive, or listed as a word of
// its own whose Spanish says "más" ("najdłuższy": "más largo").
bool IsSuperlative(TWypowiedzeniePl& u, int k) {
    if (u.WordPl(k).Degree == 2) return true;
    static const std::string comparing = Lit("<mejor><peor><mayor><menor>", LangSpanish);
    static const std::string mas = Lit("más ", LangSpanish);
    if (!u.ClassIs(k, PosAdjective) || PlLowerCase(u.WordPl(k).Lemma.substr(0, 3)) != "naj") return false;
    const std::string t = u.WordPl(k).BaseTranslation();
    return t.starts_with(mas) || InList(t, comparing);
}

// The first word of the clause of word i.
int FirstOfClause(TWypowiedzeniePl& u, int i) {
    int first = -1, last = -1;
    u.ClauseBounds(i, first, last);
    return first;
}

// Words after word last that say more of its noun: a genitive, a
// preposition with its group, or a relative clause.
bool HasComplementAfter(TWypowiedzeniePl& u, int last) {
    const int next = last + 1;
    if (u.InNominalGroup(next) && u.GroupOf(next).CaseLetter == '2') return true;
    if (u.WordInList(next, "<do><dla><z><o>") && u.InNominalGroup(next + 1)) return true;
    return u.WordIs(next, ",") && pl::IsKtoryForm(u.WordPl(next + 1).Text);
}

// Group g names an example after "taki jak" ("formaty, takie jak PNG",
// "dyski, takie jak dyski twarde"), or is joined by "i", "lub", "czy" or a
// comma to one that does. "tak jak" likens instead ("Tak jak kłódkę").
bool IsExampleOfAKind(TWypowiedzeniePl& u, const TCustomWypGrupa& g) {
    static const std::string joiners = Lit("<i><oraz><lub><albo><czy><czy3><,>", LangPolish);
    static const std::string jak = Lit("<jak><jak1>", LangPolish);
    static const std::string taki = Lit("taki", LangPolish);
    static const std::string suchAs = Lit("tak", LangPolish);
    for (int before = g.First - 1, hops = 0; u.IsWordIndex(before) && hops < 8; ++hops) {
        const std::string text = PlLowerCase(u.WordPl(before).Text);
        if (text.starts_with(suchAs) && text.ends_with(" jak") && text.find(' ') > suchAs.size()) return true;
        if (u.WordInList(before, jak, true)) return u.IsWordIndex(before - 1) && u.LemmaMatches(before - 1, taki);
        // "takich jak drukarki czy skanery": the second example.
        if (!u.WordInList(before, joiners, true) || !u.InNominalGroup(before - 1) || !u.IsNominalGroupLast(before - 1))
            return false;
        before = u.GroupOf(before - 1).First - 1;
    }
    return false;
}

// The nominative group of word i says what the subject is: it follows
// the copula "to" ("X to Y"), or "jest" beside a pronoun "to" ("To jest Y",
// "Jest to Y").
bool IsClassingComplement(TWypowiedzeniePl& u, int i) {
    const TCustomWypGrupa& g = u.GroupOf(i);
    if (g.Cases.find_first_of("1A") == std::string::npos || g.HasFeature(pl::GCasePreposition)) return false;
    const int a = g.First - 1;
    static const std::string byc = Lit("być", LangPolish);
    const auto isTo = [&](int k) { return u.WordIs(k, "to", false, true); };
    const auto isByc = [&](int k) { return u.LemmaMatches(k, byc) && u.ClassIs(k, PosVerb); };
    if (isTo(a)) return u.PosCodeIs(a, 1) || isByc(a - 1);
    return isByc(a) && isTo(a - 1) && (a - 1 == 0 || u.WordInList(a - 2, "<,><;><:>"));
}

// The article of the group whose head noun is word i: 0 none, 1 definite,
// 2 indefinite.
int ArticleOfHead(TWypowiedzeniePl& u, int i) {
    // Verbs whose object is a thing first named: "tengo un gato", "crear
    // un archivo", "introduzca una descripción".
    static const std::string miec =
        Lit("<mieć><utworzyć><tworzyć><wprowadzić><wprowadzać><podać><podawać><zawierać><określić>"
            "<dodać><dodawać><wpisać><znaleźć><napotkać><wygenerować><generować><kupić><dostać><otrzymać>"
            "<dostawać><otrzymywać><zdobyć><zdobywać>"
            "<zbudować><napisać><narysować><zamówić><założyć><wynająć><szukać><potrzebować><zrobić><robić>"
            "<nagrać><nagrywać><wstawić><wstawiać><zarezerwować><rezerwować><wymagać>",
            LangPolish);
    static const std::string miecOnly = Lit("mieć", LangPolish);
    const TCustomWypGrupa& g = u.GroupOf(i);
    // The rules below ask for the same few words' translations again and
    // again (the group's, the one before it), and nothing here changes them.
    struct TAsked {
        int Index;
        std::string Text;
    };
    std::array<TAsked, 8> asked;
    std::size_t askedCount = 0;
    const auto translation = [&](int k) -> std::string {
        if (!u.IsWordIndex(k)) return {};
        for (std::size_t a = 0; a < askedCount; ++a)
            if (asked[a].Index == k) return asked[a].Text;
        std::string text = u.WordPl(k).BaseTranslation();
        if (askedCount < asked.size()) asked[askedCount++] = {k, text};
        return text;
    };
    const std::string& determiners = ArticleWords();
    static const std::string interrogative = Lit("qué", LangSpanish);
    // A phrase of the dictionary may open with one: "różne statystyki",
    // "varias estadísticas".
    static const std::string phraseDeterminers = Lit("<varias><varios><algunas><algunos><muchas><muchos>", LangSpanish);
    for (int k = g.First; k <= g.Last; ++k) {
        const std::string t = translation(k);
        if (InList(t, determiners) || InList(t, QueAndPossessives()) || u.WordPl(k).FixedText == interrogative ||
            (t.find(' ') != std::string::npos && InList(t.substr(0, t.find(' ')), phraseDeterminers)))
            return 0;
    }
    const int p = i - 1;
    const std::string own = translation(i);
    const std::string first = translation(g.First);
    // A pronoun of its own before the group ("umożliwi to wybór": the
    // subject) determines nothing in it.
    const bool ownPronoun = u.IsNominalGroupSingle(p) && u.PosCodeIs(p, 160) && !u.SameGroup(p, i);
    if (u.ClassIs(p, PosNumeral) || u.HasFeature(p, pl::FNumber) || u.LemmaInList(p, pl::ThousandsWords()) ||
        (InList(translation(p), determiners) && !ownPronoun))
        return 0;
    // Half of a thing said as one word is "medio"/"media" with no
    // article: "pół roku", "medio año".
    static const std::string half = Lit("pół ", LangPolish);
    if (g.WordSpan() == 1 && u.WordPl(i).Lemma.starts_with(half)) return 0;
    // A meal after "na" is named bare or as its verb: "de comida", "a
    // cenar".
    if (u.WordIs(g.First - 1, "na2") && u.LemmaInCategory(i, "meal$") && translation(g.First - 1) != "para") return 0;
    // Food one goes to buy is some of it: "a comprar pan".
    if (u.WordIs(g.First - 1, "po2") && ((translation(g.First - 1) == "a comprar" && u.LemmaInCategory(i, "food$")) ||
                                         (translation(g.First - 1) == "de" && u.LemmaMatches(i, "zakupy"))))
        return 0;
    // Some of a food or drink is named bare: "Bebe agua", "Compra pan y
    // leche".
    if (g.CaseLetter == '2' && !HasTodo(u, g) && u.IsPartitiveGenitive(i)) return 0;
    // "todos" takes the article whatever the group is or follows: "la
    // lista de todos los archivos", "todas las piezas".
    if (TWypowiedzeniePl::NumberSaid(g) == 2 && HasTodo(u, g)) return 1;
    if (InList(first, determiners) || InList(first, QueAndUnos()) || u.HasFeature(i, pl::FUnknownWord)) return 0;
    // An amount compared counts its noun as "mucho" does: "más espacio",
    // "menos archivos".
    static const std::string comparedAmounts = Lit("<więcej><mniej>", LangPolish);
    if (g.WordSpan() > 1 && u.WordInList(g.First, comparedAmounts, true)) return 0;
    if (u.HasFeature(i, pl::FCompoundPart) && !u.HasFeature(i, pl::FCompoundFirst)) return 0;
    // The one network is named bare: "z internetu", "de internet"; "w
    // internecie", "en internet".
    if (g.WordSpan() == 1 && own == "internet") return 0;
    // Examples of a kind in the plural or of a mass are some of it:
    // "aplicaciones tales como editores o navegadores", "como hardware". A
    // name or a label keeps its own rule.
    if ((TWypowiedzeniePl::NumberSaid(g) == 2 || g.TargetNumber == 2 || u.LemmaInCategory(i, "noplur$") ||
         HeadLemmaInCategory(u, i, "massobject$")) &&
        !u.WordPl(g.First).CapitalInitial && !u.WordPl(g.Last + 1).CapitalInitial && !HasTodo(u, g) &&
        IsExampleOfAKind(u, g))
        return 0;
    // A proper name ("Juan", "Varsovia").
    if (!own.empty() && IsFirstLangUpper(own, u.TargetLang) && g.WordSpan() == 1) return 0;
    const bool predicative = u.HasFeature(i, pl::FPredicative);
    // "mamá" and "papá" said of one's own are names: "Mamá está en la
    // cocina", "Escribí a mamá"; "la mamá de Ana" is someone's.
    static const std::string parentNames = Lit("<mamá><papá>", LangSpanish);
    if (g.WordSpan() == 1 && !predicative && InList(own, parentNames) &&
        !(u.InNominalGroup(g.Last + 1) && u.GroupOf(g.Last + 1).CaseLetter == '2'))
        return 0;
    // What a thing is said to be classes it: "Brasero to aplikacja", "To
    // jest dobry pomysł", "Cheese jest aplikacją do robienia zdjęć" are "es
    // una aplicación", "es una buena idea". A bare profession stays bare
    // ("es médico"), and so do things in the plural ("son archivos").
    const bool person = u.HasFeature(i, pl::FPerson);
    if (!u.LemmaInCategory(i, "noplur$") && IsClassingComplement(u, i)) {
        // A bare noun with a genitive singular of its own is the one thing
        // that belongs to it: "Opis to nazwa źródła", "la descripción es el
        // nombre de la fuente"; "Paryż to stolica Francji", "la capital". A
        // genitive of an action names a kind: "un método de sincronización".
        const int next = g.Last + 1;
        const int ownerHead = u.InNominalGroup(next) ? u.LastNounOfGroup(next) : -1;
        if (g.Number != 2 && g.WordSpan() == 1 && ownerHead >= 0 && u.GroupOf(next).First == next &&
            u.GroupOf(next).CaseLetter == '2' && !IsActionOrQualityNoun(u, ownerHead))
            return 1;
        if (g.Number == 2) {
            if (!HasComplementAfter(u, g.Last)) return 0;
        } else if (g.WordSpan() > 1 || HasComplementAfter(u, g.Last) || !person) {
            return 2;
        }
    }
    // An instrumental that opens the clause before its "być" is what
    // Spanish makes the subject: "Celem gry jest…", "El objetivo del juego
    // es…".
    static const std::string bycOnly = Lit("być", LangPolish);
    if (predicative && !person && g.Cases == "5" && g.First == FirstOfClause(u, g.First)) {
        int verb = g.Last + 1;
        while (u.InNominalGroup(verb) && u.GroupOf(verb).CaseLetter == '2') verb = u.GroupOf(verb).Last + 1;
        if (u.LemmaMatches(verb, bycOnly) && u.ClassIs(verb, PosVerb)) return 1;
    }
    // What a thing is of a named place or thing is its very one: "Warszawa
    // jest stolicą Polski", "Varsovia es la capital de Polonia".
    if (predicative && g.WordSpan() == 1 && !person && g.Number != 2 && u.InNominalGroup(g.Last + 1) &&
        u.GroupOf(g.Last + 1).First == g.Last + 1 && u.GroupOf(g.Last + 1).Cases.find_first_of("2B") != std::string::npos) {
        const int owner = u.GroupOf(g.Last + 1).Last;
        if (IsFirstLangUpper(u.WordPl(owner).BaseTranslation(), u.TargetLang)) return 1;
    }
    if (predicative && g.WordSpan() == 1 && !person && HasComplementAfter(u, g.Last)) return 2;
    if (u.WordIs(p, "bez") || (predicative && g.WordSpan() == 1)) return 0;
    // What is lacking has no article, whatever modifies it: "sin claves
    // válidas", "no hay referencias".
    if (u.WordInList(g.First, "<bez><brak>") || u.WordInList(g.First - 1, "<bez><brak>") || g.Type == 36) return 0;
    // A role named after "jako" takes none: "como entrada", "como errores".
    if (u.WordIs(g.First - 1, "jako")) return 0;
    // What a thing is likened to after its verb is one of its kind: "Klucz
    // jest jak kłódka", "La clave es como un candado"; "działa jak przycisk",
    // "funciona como un botón". Whose or which it is keeps it known ("como
    // la llave de este candado").
    if (u.WordIs(g.First - 1, "jak", true, true) && u.ClassIs(g.First - 2, PosVerb) &&
        TWypowiedzeniePl::NumberSaid(g) != 2 && g.TargetNumber != 2 && !HasComplementAfter(u, g.Last) &&
        !GroupHasPointingWord(u, g) && !u.WordPl(g.First).CapitalInitial)
        return 2;
    if (InList(own, "<mi><tu><su>") || InList(first, "<mi><tu><su>") || InList(translation(p), "<nuestro><vuestro>"))
        return 0;
    if (g.Cases == "7") return 0;
    // A heading that opens a message before its colon ("Error: ...",
    // "NOTA: ...") takes none.
    const std::size_t end = u.SourceText.find_last_not_of(" \t");
    const bool endsAtColon = end != std::string::npos && u.SourceText[end] == ':';
    if (g.First == 0 && (u.WordInList(g.Last + 1, "<:>") || (endsAtColon && !u.IsWordIndex(g.Last + 1)))) return 0;
    // A placeholder in capitals ("abre FICHERO") takes no article.
    if (u.CapitalsInsideText(i)) return 0;
    // "konkretny" picks one thing of a kind without saying which yet: "abrir
    // un archivo concreto", "ir a una página concreta", "la ubicación de
    // una nota concreta"; several of them are bare ("de álbumes
    // concretos").
    static const std::string particular = Lit("konkretny", LangPolish);
    for (int k = g.First; k <= g.Last; ++k)
        if (k != i && u.LemmaMatches(k, particular) && u.ClassIs(k, PosAdjective) && !HasTodo(u, g))
            return TWypowiedzeniePl::NumberSaid(g) == 2 ? 0 : 2;
    // "tipo de datos", "estructuras de datos": data named after a noun, as
    // a kind, take no article.
    static const std::string dane = Lit("dane", LangPolish);
    const bool afterDe = g.HasFeature(pl::GCasePreposition) &&
                         std::find(g.BeforeTexts.begin(), g.BeforeTexts.end(), "de") != g.BeforeTexts.end();
    if (g.WordSpan() == 1 && u.LemmaMatches(i, dane) && afterDe) return 0;
    // A bare genitive after a noun that names a kind rather than the
    // things themselves: a plural ("lista de archivos") or an action
    // ("fecha de caducidad", "barra de progreso").
    // Some of the very things: "la mitad de los alumnos", "la mayoría de
    // los usuarios", "el veinte por ciento de los votos".
    if (afterDe && g.CaseLetter == 'B' && u.LemmaInCategory(g.First - 1, "fraction$")) return 1;
    if (afterDe && g.CaseLetter == 'B') return 0;
    // What a measure or a container holds: "dos cucharas de azúcar", "un
    // vaso de agua", "un kilo de harina".
    if (afterDe && g.CaseLetter == '2' && u.LemmaInCategory(g.First - 1, "measure$") &&
        (u.LemmaInCategory(i, "food$") || u.LemmaInCategory(i, "noplur$")))
        return 0;
    if (afterDe && g.CaseLetter == '2' && g.WordSpan() == 1 && IsActionOrQualityNoun(u, i)) return 0;
    // A measure of something taken, asked for or standing somewhere is one
    // of its kind: "Wypij szklankę wody", "Bebe un vaso de agua";
    // "Poproszę kawałek ciasta", "un trozo de pastel"; "kilogram jabłek",
    // "un kilo de manzanas". "ostatni kawałek"
    // points at the very one.
    if (!g.HasFeature(pl::GCasePreposition) && TWypowiedzeniePl::NumberSaid(g) != 2 && g.TargetNumber != 2 &&
        u.ClassIs(i, PosNoun) && u.LemmaInCategory(i, "measure$") && u.InNominalGroup(g.Last + 1) &&
        u.GroupOf(g.Last + 1).First == g.Last + 1 &&
        (u.GroupOf(g.Last + 1).CaseLetter == '2' || u.GroupOf(g.Last + 1).CaseLetter == 'B') &&
        u.LastNounOfGroup(g.Last + 1) >= 0 &&
        (HeadLemmaInCategory(u, u.LastNounOfGroup(g.Last + 1), "food$") ||
         HeadLemmaInCategory(u, u.LastNounOfGroup(g.Last + 1), "noplur$"))) {
        const bool pointed = GroupHasPointingWord(u, g);
        if (!pointed) return 2;
    }
    // Nouns that after another noun say what kind it is, not which one:
    // "nazwa użytkownika" is "nombre de usuario", "komunikat błędu"
    // "mensaje de error", "plik pomocy" "archivo de ayuda".
    static const std::string kinds = Lit(
        "<użytkownik><błąd><tekst><wideo><audio><pomoc><dźwięk><ryzyko><dostęp><bezpieczeństwo><zasilanie>"
        "<pamięć><hasło><wirtualizacja><muzyka><sieć><odczyt><zapis><domena><protokół><światło><wersja>"
        "<modyfikacja><konwersja><instalacja><weryfikacja><kompilacja><synchronizacja><inicjalizacja>"
        "<konfiguracja><walidacja><autoryzacja><rejestracja><kompresja>",
        LangPolish);
    // A kind said more closely by an adjective is still a kind: "mensaje
    // de error crítico", "enemigos de riesgo bajo"; an adjective that
    // points at one of them ("bieżący", "wybrany") makes it the very one.
    // A noun written together with its adjective ("wysokie ryzyko") is
    // one word whose lemma holds both.
    const auto kindNoun = [&]() {
        const std::string& lemma = u.WordPl(i).Lemma;
        if (lemma.find(' ') == std::string::npos) return u.LemmaInList(i, kinds);
        std::size_t start = 0;
        while (start < lemma.size()) {
            const std::size_t end = std::min(lemma.find(' ', start), lemma.size());
            if (InList(lemma.substr(start, end - start), kinds)) return true;
            start = end + 1;
        }
        return false;
    };
    static const std::string pointingEs =
        "<nuevo><este><ese><aquel><propio><su><actual><seleccionado><siguiente><anterior><último><primero>";
    const auto describedKind = [&]() {
        if (g.WordSpan() == 1) {
            const std::string t = translation(i);
            const std::size_t blank = t.find(' ');
            return blank == std::string::npos || !InList(t.substr(blank + 1), pointingEs);
        }
        if (g.WordSpan() != 2) return false;
        const int other = g.First == i ? g.Last : g.First;
        return u.ClassIs(other, PosAdjective) && !u.LemmaInList(other, PointingWords()) &&
               !InList(translation(other), pointingEs);
    };
    if (afterDe && g.CaseLetter == '2' && u.ClassIs(g.First - 1, PosNoun) && kindNoun() &&
        describedKind())
        return 0;
    // "w trybie zapisu" is "en modo de escritura": a mode named by what
    // follows it is bare; one said by its adjective keeps the article.
    static const std::string tryb = Lit("tryb", LangPolish);
    if (u.LemmaMatches(i, tryb) && g.WordSpan() == 1 && g.Number != 2 &&
        (u.WordIs(g.First - 1, "w", true, true) || u.WordIs(g.First - 1, "we", true, true)))
        return 0;
    // The way a thing is done is said bare: "w prosty sposób", "de manera
    // sencilla"; a pointing word ("ten", "ten sam") gives its own.
    static const std::string sposob = Lit("sposób", LangPolish);
    if (u.LemmaMatches(i, sposob) && g.Number != 2 &&
        (u.WordIs(g.First - 1, "w", true, true) || u.WordIs(g.First - 1, "we", true, true)))
        return 0;
    // A genitive after "typ" or "rodzaj" names the kind itself: "tipo de
    // archivo", "tipo de letra".
    if (afterDe && g.WordSpan() == 1 && u.LemmaInList(g.First - 1, "<typ><rodzaj>")) return 0;
    if (IsBarePluralOfAKind(u, i)) return 0;
    // What a dish is made or served with is named bare: "con queso",
    // "sopa con tomates".
    if (u.LemmaInCategory(i, "food$") && (translation(g.First - 1) == "con" ||
                                          std::find(g.BeforeTexts.begin(), g.BeforeTexts.end(), "con") != g.BeforeTexts.end()))
        return 0;
    // The bare instrumental of a means ("zakończ spacją", "termina con un
    // espacio") names one thing of its kind.
    if (g.HasFeature(pl::GCasePreposition) && g.Number != 2 && !u.LemmaInCategory(i, "noplur$") &&
        std::find(g.BeforeTexts.begin(), g.BeforeTexts.end(), "con") != g.BeforeTexts.end())
        return 2;
    if (predicative && g.WordSpan() > 1 && !IsFirstLangUpper(u.WordPl(i).Text, u.SourceLang) &&
        !u.HasFeature(i, pl::FPerson))
        return 2;
    // "w sobotę" is "el sábado": the preposition gives the article itself.
    // On a day of every week it is "los sábados".
    if (u.LemmaInCategory(i, "dayname$") && translation(g.First - 1) == "el") {
        if (g.Number == 2) u.WordPl(g.First - 1).FixedText = "los";
        return 0;
    }
    // One length of time counted from now or lasting: "desde hace un año",
    // "durante una hora", "na tydzień" "por una semana"; so many times in
    // one is bare ("dwa razy na dzień", "dos veces por día").
    if (u.WordIs(g.First - 1, "na2") && u.IsWordIndex(g.First - 2)) {
        std::string times = PlLowerCase(u.WordPl(g.First - 2).Text);
        while (!times.empty() && times.back() >= '0' && times.back() <= '9') times.pop_back();
        if (EndsWithAnyOf(times, "raz,razy", TCase::Exact)) return 0;
    }
    // A night or a day and night booked after its verb is one of them too
    // ("Zostań na noc", "Quédate por una noche"); opening the sentence it
    // is when ("Na noc zamykam okno", "Por la noche cierro la ventana").
    static const std::string nights = Lit("<noc><doba>", LangPolish);
    const bool naPor = u.WordIs(g.First - 1, "na2") && translation(g.First - 1) == "por";
    if (g.Number != 2 && naPor && u.LemmaInList(i, nights) && u.IsWordIndex(g.First - 2)) return 2;
    if (g.Number != 2 && u.LemmaInCategory(i, "span$") &&
        (InList(translation(g.First - 1), "<durante><desde hace>") || naPor ||
         std::find(g.BeforeTexts.begin(), g.BeforeTexts.end(), "durante") != g.BeforeTexts.end()))
        return 2;
    // A file one prints or exports to is a new one: "Wydrukuj dokument do
    // pliku", "Imprime el documento en un archivo"; "Eksport do pliku",
    // "Exportación a un archivo". A file named, pointed at or owned is known
    // ("do pliku ~/.profile", "do tego pliku", "do pliku konfiguracji"), and
    // so is the one changes are saved to ("Zapisz zmiany do pliku").
    static const std::string plik = Lit("plik", LangPolish);
    static const std::string writingOut =
        Lit("<drukować><wydrukować><eksportować><wyeksportować><wypisać><wypisywać><przekierować><przekierowywać>"
            "<wydruk><eksport>",
            LangPolish);
    if (u.WordIs(g.First - 1, "do", true, true) && g.WordSpan() == 1 && u.LemmaMatches(i, plik) &&
        TWypowiedzeniePl::NumberSaid(g) != 2 && !HasComplementAfter(u, g.Last)) {
        const std::string& next = u.WordPl(g.Last + 1).Text;
        const bool path = !next.empty() && (next[0] == '~' || next[0] == '/' || next[0] == '.' ||
                                            next.find('/') != std::string::npos);
        int first = -1, last = -1;
        u.ClauseBounds(i, first, last);
        int verb = g.First - 2;
        // The verb, or the noun of the action right before "do".
        while (verb >= first && verb >= 0 && !u.ClassIs(verb, PosVerb) && !u.LemmaInList(verb, writingOut)) --verb;
        if (!path && verb >= 0 && verb >= first && u.LemmaInList(verb, writingOut)) return 2;
    }
    // A capitalised command inside the sentence is the label of a button
    // ("przycisk Nagraj"), not the verb of the clause.
    int predicate = u.FindPredicate(i);
    if (u.WordPl(predicate).CapitalInitial && !u.WordPl(predicate).SentenceStart) predicate = -1;
    // The object of a participle right before it is none of the clause
    // verb's: "Dodaj komentarz opisujący klucz", "un comentario que describe
    // la clave"; what the participle has is mostly the thing at hand ("el
    // disco que guarda la copia").
    if (u.PosCodeIn(g.First - 1, u.ParticipleCodes) && u.GroupTypeIn(i, pl::ObjectGroupTypes())) predicate = -1;
    // An infinitive of purpose right before the object governs it: "aby
    // utworzyć katalog", "para crear una carpeta".
    static const std::string purpose = Lit("<aby><aby1><żeby><żeby1><Aby><Aby1><Żeby><Żeby1>", LangPolish);
    const int infinitive = u.SkipClassMask(g.First - 1, 1u << PosAdverb, TSearchDirection::Backward);
    // So does an adverbial participle: "tworząc listę", "creando una lista".
    const bool infinitiveMakes =
        (u.IsInfinitive(infinitive) || u.PosCodeIs(infinitive, 51)) && u.LemmaInList(infinitive, miec);
    const bool ofPurpose =
        infinitiveMakes &&
        u.WordInList(u.SkipClassMask(infinitive - 1, 1u << PosAdverb, TSearchDirection::Backward), purpose);
    // The object of an infinitive that makes or adds something is new
    // whatever verb the infinitive hangs on ("Można utworzyć katalog", "Se
    // puede crear una carpeta"), unless that verb is negated.
    static const std::string making =
        Lit("<utworzyć><tworzyć><dodać><dodawać><zbudować><napisać><narysować><nagrać><nagrywać><zrobić><wstawić>"
            "<wstawiać><wygenerować><generować><kupić><zamówić><założyć><mieć>",
            LangPolish);
    const bool infinitiveCreates = infinitiveMakes && u.LemmaInList(infinitive, making) &&
                                   !u.HasFeature(predicate, pl::FNegatedVerb) &&
                                   !u.WordInList(infinitive - 1, "<nie><nie1><nie2>");
    const int action = g.First - 1;
    // Information, help or access had, asked for, given or shown is an
    // amount of it, bare: "obtener información", "Necesito ayuda", "da
    // acceso directo", "una ventana con información". Whose it is or which
    // ("la información del usuario", "la información siguiente") keeps it.
    const bool mass = HeadLemmaInCategory(u, i, "massobject$");
    if (mass && !u.HasFeature(i, pl::FPredicative) && !HasTodo(u, g)) {
        const bool pointed = GroupHasPointingWord(u, g);
        const int next = g.Last + 1;
        const bool which = (u.InNominalGroup(next) && u.GroupOf(next).CaseLetter == '2') ||
                           pl::IsKtoryForm(u.WordPl(next).Text) ||
                           (u.WordIs(next, ",") && pl::IsKtoryForm(u.WordPl(next + 1).Text));
        const bool withIt = translation(action) == "con" && u.ClassIs(action - 1, PosNoun);
        const bool ofAnAction = u.IsWordIndex(action) && pl::CodeIn(u.WordPl(action).PosCode, 91, 99) &&
                                g.Cases.find_first_of("2B") != std::string::npos;
        if (!pointed && !which && (u.GroupTypeIn(i, pl::ObjectGroupTypes()) || withIt || ofAnAction)) return 0;
    }
    // A verbal noun said as an infinitive makes its genitive the object:
    // "utworzenie katalogu" is "crear una carpeta".
    if (u.IsWordIndex(action) && pl::CodeIn(u.WordPl(action).PosCode, 91, 99) && u.LemmaInList(action, making) &&
        g.Cases.find_first_of("2B") != std::string::npos && !u.HasFeature(i, pl::FPredicative) &&
        GrammarCodeToPos(u.WordPl(action).FirstTargetCode(false, ~0u, true), LangSpanish, false) == PosVerb) {
        if (g.Number == 2 || g.TargetNumber == 2 || u.LemmaInCategory(i, "noplur$") || u.LemmaInCategory(i, "food$"))
            return 0;
        return 2;
    }
    // Things in the plural that a tool or a use is for are of a kind: "program
    // do odtwarzania filmów", "una aplicación para reproducir películas".
    // Which ones they are keeps the article ("do usuwania tych plików").
    if (u.IsWordIndex(action) && pl::CodeIn(u.WordPl(action).PosCode, 91, 99) && g.CaseLetter == 'B' &&
        u.WordIs(action - 1, "do", true, true) && !u.HasFeature(i, pl::FPredicative) && !HasTodo(u, g) &&
        !GroupHasPointingWord(u, g) && !HasComplementAfter(u, g.Last) && !u.WordPl(g.Last + 1).CapitalInitial &&
        !u.WordPl(g.First).CapitalInitial &&
        GrammarCodeToPos(u.WordPl(action).FirstTargetCode(false, ~0u, true), LangSpanish, false) == PosVerb)
        return 0;
    // What one eats, drinks or has for a meal named in the clause is named
    // bare: "Na śniadanie piję kawę", "Para desayunar bebo café"; "Na
    // kolację mamy rybę", "De cena tenemos pescado".
    static const std::string eatingForAMeal =
        Lit("<jeść><zjeść><pić><wypić><jadać><pijać><mieć>", LangPolish);
    static const std::string forAMeal =
        Lit("<na śniadanie><na obiad><na kolację><na lunch><na podwieczorek><na drugie śniadanie>", LangPolish);
    if (u.GroupTypeIn(i, pl::ObjectGroupTypes()) && !HasTodo(u, g) &&
        (HeadLemmaInCategory(u, i, "food$") || HeadLemmaInCategory(u, i, "dish$")) &&
        u.LemmaInList(infinitive >= 0 && u.IsInfinitive(infinitive) ? infinitive : predicate, eatingForAMeal) &&
        !u.HasFeature(predicate, pl::FNegatedVerb)) {
        int first = -1, last = -1;
        u.ClauseBounds(i, first, last);
        for (int k = std::max(first, 0); k < last; ++k)
            if ((u.WordIs(k, "na2", true) && u.LemmaInCategory(k + 1, "meal$")) || u.WordInList(k, forAMeal, true))
                return 0;
    }
    // Some of a substance one drinks, eats, wants or needs is named bare:
    // "Piję kawę", "Bebo café"; "Chcę wodę", "Quiero agua". The perfective
    // takes the very portion ("Wypiłem kawę", "Me tomé el café"), and whose
    // or which it is keeps it known ("Piję kawę z tej paczki").
    static const std::string takingSome =
        Lit("<pić><jeść><pijać><jadać><chcieć><potrzebować><kupować>", LangPolish);
    const int taker = infinitive >= 0 && u.IsInfinitive(infinitive) ? infinitive : predicate;
    if (u.GroupTypeIn(i, pl::ObjectGroupTypes()) && TWypowiedzeniePl::NumberSaid(g) != 2 && g.TargetNumber != 2 &&
        !HasTodo(u, g) && u.LemmaInList(taker, takingSome) && NamesASubstance(u, i)) {
        // "z mlekiem" says what it is taken with; "z butelki" which it is.
        const int next = g.Last + 1;
        const bool withSomething = u.WordIs(next, "z", true, true) && u.InNominalGroup(next + 1) &&
                                   u.GroupOf(next + 1).Cases.find('5') != std::string::npos;
        const bool pointed = GroupHasPointingWord(u, g);
        if (!pointed && (withSomething || !HasComplementAfter(u, g.Last))) return 0;
    }
    // Things to eat one eats or cooks as a habit are named bare: "Como
    // huevos"; the perfective eats the very ones ("Zjadłem jabłka", "Me
    // comí las manzanas"), and one drink or dish is the one at hand
    // ("Jan pije kawę", "Juan toma el café").
    static const std::string consuming = Lit("<jeść><pić><gotować><jadać><pijać><kupować><piec>", LangPolish);
    if (TWypowiedzeniePl::NumberSaid(g) == 2 && HeadLemmaInCategory(u, i, "food$") &&
        u.GroupTypeIn(i, pl::ObjectGroupTypes()) &&
        u.LemmaInList(infinitive >= 0 && u.IsInfinitive(infinitive) ? infinitive : predicate, consuming))
        return 0;
    // Things of a kind the speaker or the listener reads, writes, collects,
    // sells or makes as a habit are named bare: "Czytam książki", "Leo
    // libros"; "Zbierasz znaczki?", "¿Coleccionas sellos?". What one closes
    // or checks is mostly the very things at hand ("Cierro las ventanas"),
    // and people, whose or which ones keep their article.
    static const std::string habits =
        Lit("<czytać><pisać><zbierać><kolekcjonować><sprzedawać><kupować><oglądać><hodować><produkować><tłumaczyć>"
            "<naprawiać><projektować><malować><rysować><fotografować><uprawiać><piec><szyć><robić><tworzyć>",
            LangPolish);
    if (u.GroupTypeIn(i, pl::ObjectGroupTypes()) && TWypowiedzeniePl::NumberSaid(g) == 2 && g.TargetNumber == 2 &&
        u.InGroup(predicate) && u.GroupOf(predicate).VerbForm == 1 && u.LemmaInList(predicate, habits) &&
        !person && !u.LemmaInCategory(i, "humanperson$") && !HeadLemmaInCategory(u, i, "family$") && !HasTodo(u, g) &&
        !GroupHasPointingWord(u, g) && !HasComplementAfter(u, g.Last) && !u.WordPl(g.First).CapitalInitial) {
        const int speaker = u.GroupOf(predicate).PersonNumber;
        if (speaker == 1 || speaker == 2 || speaker == 4 || speaker == 5) return 0;
    }
    // Where one lives or works, told by what kind of place it is, is one
    // of its kind: "Mieszkam w małym mieście", "Vivo en una ciudad
    // pequeña"; a place said plainly is the known one ("en la ciudad"), and
    // so is one an ordinal counts ("na ósmym piętrze", "en la octava planta").
    static const std::string dwelling =
        Lit("<mieszkać><pracować><urodzić><wychować><dorastać><zamieszkać>", LangPolish);
    if (g.Number != 2 && g.TargetNumber != 2 && u.LemmaInList(predicate, dwelling) &&
        u.WordInList(g.First - 1, "<w><we><na>", true, true)) {
        bool described = false;
        for (int k = g.First; k <= g.Last; ++k)
            described = described || (k != i && u.ClassIs(k, PosAdjective) && !u.LemmaInList(k, PointingWords()) &&
                                      NumeralWordsValue(u.WordPl(k).Lemma, LangPolish) <= 0);
        if (described && !HasComplementAfter(u, g.Last)) return 2;
    }
    // A thing or an animal one catches sight or sound of is mostly new to
    // the story: "Zobaczyłem psa", "Vi un perro"; "Usłyszałem hałas", "Oí
    // un ruido". Whose or which it is keeps it known, and so do a person
    // and a thing named by the label after it ("el mensaje Error").
    static const std::string noticing = Lit("<zobaczyć><usłyszeć><obejrzeć><zauważyć>", LangPolish);
    if (u.GroupTypeIn(i, pl::ObjectGroupTypes()) && u.LemmaInList(predicate, noticing) &&
        u.PosCodeIn(predicate, TWypowiedzeniePl::FiniteVerbCodes()) && !u.HasFeature(predicate, pl::FNegatedVerb) &&
        TWypowiedzeniePl::NumberSaid(g) != 2 && g.TargetNumber != 2 && !person && !u.LemmaInCategory(i, "kin$") &&
        !u.LemmaInCategory(i, "humanperson$") && !HasComplementAfter(u, g.Last) && !HasTodo(u, g) &&
        !u.WordPl(g.Last + 1).CapitalInitial) {
        const bool pointed = GroupHasPointingWord(u, g);
        if (!pointed) return 2;
    }
    // A thing said by what kind it is that one read, watched, cooked or ate
    // is told of for the first time: "Przeczytałam ciekawą książkę", "Leí
    // un libro interesante"; "Ugotowałem pyszną zupę", "Cociné una sopa
    // deliciosa". A thing said plainly may be the one at hand ("Leí el
    // libro").
    static const std::string experiencing =
        Lit("<przeczytać><ugotować><upiec><zjeść><wypić><przygotować><zamówić><wynająć><zwiedzić><obejrzeć>",
            LangPolish);
    if (u.GroupTypeIn(i, pl::ObjectGroupTypes()) && u.InGroup(predicate) && u.GroupOf(predicate).VerbForm == 2 &&
        u.LemmaInList(predicate, experiencing) && !u.HasFeature(predicate, pl::FNegatedVerb) &&
        TWypowiedzeniePl::NumberSaid(g) != 2 && g.TargetNumber != 2 && !person && !u.LemmaInCategory(i, "kin$") &&
        !u.LemmaInCategory(i, "humanperson$") && !HasComplementAfter(u, g.Last) && !HasTodo(u, g) &&
        !GroupHasPointingWord(u, g)) {
        bool described = false;
        for (int k = g.First; k <= g.Last; ++k)
            described = described || (k != i && u.ClassIs(k, PosAdjective) && !u.LemmaInList(k, PointingWords()) &&
                                      NumeralWordsValue(u.WordPl(k).Lemma, LangPolish) <= 0);
        if (described) return 2;
    }
    // The agent of a passive said by what kind it is is told of for the
    // first time: "Obraz został namalowany przez znanego artystę", "por un
    // artista conocido"; "przez zespół programistów", "por un equipo de
    // programadores". One said plainly or owned is the known one ("por el
    // administrador", "por el director de la empresa").
    const int afterAgent = g.Last + 1;
    const bool ofKind = u.InNominalGroup(afterAgent) && u.GroupOf(afterAgent).First == afterAgent &&
                        u.GroupOf(afterAgent).CaseLetter == 'B' && !u.WordPl(afterAgent).CapitalInitial;
    if (u.WordIs(g.First - 1, "przez1", true) && TWypowiedzeniePl::NumberSaid(g) != 2 && g.TargetNumber != 2 &&
        (ofKind || !HasComplementAfter(u, g.Last)) && !HasTodo(u, g) && !GroupHasPointingWord(u, g) &&
        !u.WordPl(g.First).CapitalInitial && !u.LemmaInCategory(i, "kin$")) {
        bool described = ofKind;
        for (int k = g.First; k <= g.Last; ++k)
            described = described || (k != i && u.ClassIs(k, PosAdjective) && !u.LemmaInList(k, PointingWords()) &&
                                      NumeralWordsValue(u.WordPl(k).Lemma, LangPolish) <= 0);
        if (described) return 2;
    }
    // What is handed over ("Podaj mi sól", "Pásame la sal") is the very
    // thing at hand, not some of it.
    static const std::string handing = Lit("<podać><podawać>", LangPolish);
    const int giver = infinitiveMakes ? infinitive : predicate;
    if (u.GroupTypeIn(i, pl::ObjectGroupTypes()) && u.LemmaInList(giver, handing) &&
        u.WordPl(giver).BaseTranslation() == "pasar")
        return 1;
    // A verb after a comma is another clause's: "Aby uruchomić Przeglądarkę
    // obrazów, wpisz…" does not type in the viewer.
    bool verbBeyondComma = false;
    for (int k = g.Last + 1; k < predicate && !verbBeyondComma; ++k) verbBeyondComma = u.WordIs(k, ",");
    if ((u.GroupTypeIn(i, pl::ObjectGroupTypes()) && u.LemmaInList(predicate, miec) && !verbBeyondComma) ||
        (u.GroupTypeIn(i, pl::ObjectGroupTypes()) && infinitiveMakes) ||
        ofPurpose || infinitiveCreates) {
        // "No tenemos leche", "Tenemos leche": no article for the object of
        // a negated verb, nor for a noun of a substance.
        // What is not given or made keeps its definite article when it
        // is one thing ("no se especificó el nombre").
        const bool negated = u.HasFeature(predicate, pl::FNegatedVerb);
        // What is not needed is named bare: "nie wymaga hasła", "no necesita
        // contraseña".
        static const std::string needing = Lit("<wymagać><potrzebować>", LangPolish);
        if (negated && u.LemmaInList(predicate, needing) && !HasComplementAfter(u, g.Last) &&
            !GroupHasPointingWord(u, g))
            return 0;
        if (negated && g.Number != 2 && !u.LemmaMatches(predicate, miecOnly)) return 1;
        // A word that points at the very things makes them known even when
        // added or made: "Utwórz poniższe foldery", "Crea las carpetas
        // siguientes"; "Znajdź następną cyfrę", "el siguiente dígito". A
        // count of copies or a further one stays one of its kind ("Utwórz
        // drugą kopię", "una segunda copia").
        static const std::string counting = Lit("<drugi><trzeci><czwarty><piąty><kolejny>", LangPolish);
        bool pointed = false;
        for (int k = g.First; k <= g.Last; ++k)
            pointed = pointed || (u.LemmaInList(k, PointingWords()) && !u.LemmaInList(k, counting));
        if (pointed && !negated) return 1;
        // An action or a quality needed is named bare ("Operacja wymaga
        // uwierzytelnienia", "necesita autenticación"); of a named thing it
        // is that very one ("wymaga ponownego uruchomienia komputera", "el
        // reinicio del equipo").
        if (!negated && u.LemmaInList(predicate, needing) && IsActionOrQualityNoun(u, i) &&
            TWypowiedzeniePl::NumberSaid(g) != 2) {
            if (HasComplementAfter(u, g.Last)) return 1;
            // A name after it says which one: "wymaga ustawienia PATH".
            const int next = g.Last + 1;
            const bool named = u.IsWordIndex(next) && !u.ClassIs(next, PosPreposition) &&
                               !u.ClassIs(next, PosConjunction) &&
                               IsLangLetterOrDigit(u.WordPl(next).Text.empty() ? ' ' : u.WordPl(next).Text[0],
                                                   u.SourceLang);
            if (g.WordSpan() == 1 && !named) return 0;
        }
        // Money had or needed is an amount of it: "Mam pieniądze", "Tengo
        // dinero".
        if (g.Type == 39 || negated || u.LemmaInCategory(i, "noplur$") || u.LemmaInCategory(i, "food$") ||
            (u.LemmaInList(i, MoneyNouns()) && g.WordSpan() == 1))
            return 0;
        // What is typed in or given with a genitive after it is the one
        // thing asked for: "Wpisz nazwę pliku", "Escribe el nombre del
        // archivo"; "Wpisz numery stron", "Escribe los números de páginas".
        // A plural genitive after one thing names its kind ("Podaj listę
        // adresów", "una lista de direcciones").
        static const std::string entering =
            Lit("<wpisać><wpisywać><wprowadzić><wprowadzać><podać><podawać>", LangPolish);
        const int verb = infinitiveMakes ? infinitive : predicate;
        const bool compound = u.WordPl(i).Text.find(' ') != std::string::npos;
        if (u.LemmaInList(verb, entering) &&
            (compound || (u.InNominalGroup(g.Last + 1) &&
                          (u.GroupOf(g.Last + 1).CaseLetter == '2' ||
                           (u.GroupOf(g.Last + 1).CaseLetter == 'B' && TWypowiedzeniePl::NumberSaid(g) == 2)))))
            return 1;
        return 2;
    }
    // Something new ("nowy plik") is one of its kind, also after "de": "un
    // archivo nuevo", "la creación de un archivo nuevo".
    // So is something additional: "daje dodatkowe życie", "da una vida
    // adicional".
    static const std::string nowy = Lit("<nowy><dodatkowy>", LangPolish);
    // A pair read as one entry keeps the gender of its noun: "nowa gra".
    static const std::string nowyPhrases[] = {Lit("nowy ", LangPolish), Lit("nowa ", LangPolish),
                                              Lit("nowe ", LangPolish)};
    const auto newPhrase = [&](int k) {
        const std::string& lemma = u.WordPl(k).Lemma;
        return std::any_of(std::begin(nowyPhrases), std::end(nowyPhrases),
                           [&](const std::string& start) { return lemma.starts_with(start); });
    };
    // A place that opens the clause is the one just shown: "W nowym oknie
    // wybierz…", "En la nueva ventana…".
    const bool placeOpening = u.ClassIs(g.First - 1, PosPreposition) && FirstOfClause(u, g.First - 1) == g.First - 1;
    // A capitalised label ("Nowa gra") is a name, not something new.
    const bool label = u.WordPl(g.First).CapitalInitial && !u.WordPl(g.First).SentenceStart;
    if (g.Number != 2 && g.TargetNumber != 2 && !placeOpening && !label)
        for (int k = g.First; k <= g.Last; ++k)
            if (u.WordPl(k).Degree < 1 && ((k != i && u.LemmaInList(k, nowy)) || newPhrase(k))) return 2;
    // A subject after a verb of appearing is new to the reader: "Wystąpił
    // błąd", "Se produjo un error"; "Zostanie wyświetlone okno", "Se
    // mostrará una ventana"; "W kuchni jest okno", "En la cocina hay una
    // ventana". In the plural it is bare: "Se produjeron errores".
    static const std::string appearing =
        Lit("<wystąpić><występować><pojawić><pojawiać><nastąpić><powstać><zostać><otworzyć><wyświetlić><leżeć><stać>"
            "<wisieć><znajdować>",
            LangPolish);
    static const std::string byc = Lit("być", LangPolish);
    const int opener = FirstOfClause(u, predicate);
    // "być" that carries a passive participle says what is done to the
    // thing, not that there is one: "Przy zapisie sprawdzany jest format
    // pliku", "se comprueba el formato del archivo"; a thing made so
    // is new ("Generowany jest raport", "Se genera un informe").
    int participle = -1;
    if (u.LemmaMatches(predicate, byc) && pl::CopulaMark(u.WordPl(predicate)) == 1)
        for (int k = predicate + 1; k < g.First && participle < 0; ++k)
            if (u.HasFeature(k, pl::FJoinedParticiple)) participle = k;
    const bool existential =
        (u.LemmaMatches(predicate, byc) && participle < 0 && opener < predicate &&
         (u.ClassIs(opener, PosPreposition) || u.WordPl(opener).BaseTranslation().starts_with("en "))) ||
        u.LemmaMatches(predicate, "ma2");
    // What is needed, said before it ("Potrzebne jest konto", "Wymagane
    // jest hasło"), is not named yet: "se necesita una cuenta".
    static const std::string needed = Lit("<potrzebny><wymagany><niezbędny><konieczny>", LangPolish);
    bool need = false;
    if (u.LemmaMatches(predicate, byc) && predicate < g.First)
        for (int k = std::max(opener, 0); k < g.First && !need; ++k) need = u.LemmaInList(k, needed);
    // Said as one phrase with its verb: "wymagane jest", "potrzebne są".
    static const std::string neededStems[] = {Lit("potrzebn", LangPolish), Lit("wymagan", LangPolish),
                                              Lit("niezbędn", LangPolish), Lit("konieczn", LangPolish)};
    // Whose it is keeps it the known one: "la instalación del paquete".
    const bool owned = u.InNominalGroup(g.Last + 1) && u.GroupOf(g.Last + 1).CaseLetter == '2';
    if (const int k = g.First - 1; u.IsWordIndex(k) && !afterDe && !owned && g.Number != 2 && g.TargetNumber != 2) {
        const std::string t = PlLowerCase(u.WordPl(k).Text);
        const bool withVerb = t.ends_with(" jest") || t.ends_with(Lit(" są", LangPolish)) ||
                              t.ends_with(Lit(" będzie", LangPolish)) || t.ends_with(Lit(" było", LangPolish));
        if (withVerb && std::any_of(std::begin(neededStems), std::end(neededStems),
                                    [&](const std::string& stem) { return t.starts_with(stem); }))
            return 2;
    }
    // A relative the speaker names ("W kuchni jest babcia") is one known.
    if (predicate >= 0 && predicate < g.First && g.IsSubjectLike() && !afterDe && !u.LemmaInCategory(i, "kin$") &&
        (u.LemmaInList(predicate, appearing) || (participle >= 0 && u.LemmaInList(participle, making)) ||
         existential || need) &&
        !u.WordPl(g.Last + 1).CapitalInitial)
        return g.Number == 2 || g.TargetNumber == 2 ? (HasTodo(u, g) ? 1 : 0) : 2;
    if (g.Number == 2 || g.TargetNumber == 2 || afterDe) return 1;
    return 1;
}

// ---------------------------------------------------------------------------
// Personal pronouns

// The forms of the Spanish pronoun table.
enum TEsPronounForm { EsSubject = 0, EsDative = 1, EsAccusative = 2, EsAfterPreposition = 3 };

// The row of the Spanish pronoun table for a Polish pronoun family
// (0-based); "my" and "wy" of a feminine group take the feminine forms.
int EsPronounRow(int family, int groupGender) {
    switch (family) {
    case 4: return groupGender == 3 ? 5 : 4;
    case 5: return groupGender == 3 ? 7 : 6;
    case 6: return 8;
    case 7: return 9;
    default: return family;
    }
}

// The finite verb an oblique pronoun leans on, or the index reached: the
// first word before it past adverbs, else the first after it past negation
// and adverbs; other oblique pronouns are passed over too, so that both
// pronouns of "Daję mu ją" lean on "daję".
int VerbOfPronoun(TWypowiedzeniePl& u, int i) {
    const auto passable = [&](int k, bool negation) {
        return u.ClassIs(k, PosAdverb) || (u.IsWordIndex(k) && u.WordPl(k).PronounRole == 4) ||
               (negation && u.WordInList(k, "<nie><nie1><nie2>"));
    };
    int v = i - 1;
    while (u.IsWordIndex(v) && passable(v, false)) --v;
    if (u.PosCodeIn(v, TWypowiedzeniePl::FiniteVerbCodes())) return v;
    v = i + 1;
    while (u.IsWordIndex(v) && passable(v, true)) ++v;
    return v;
}

// "Poprosiłem go o pomoc", "Zapytaj ją": the person asked is the Polish
// accusative but the Spanish indirect object, "Le pedí ayuda",
// "Pregúntale".
bool AskedPersonIsDative(TWypowiedzeniePl& u, int v) {
    static const std::string asking = Lit("<prosić><poprosić><pytać><zapytać><spytać><uczyć><nauczyć>", LangPolish);
    static const std::string askingEs = Lit("<pedir><preguntar><enseñar>", LangSpanish);
    if (!u.IsWordIndex(v) || !u.PosCodeIn(v, TWypowiedzeniePl::VerbFormCodes())) return false;
    const std::string es = u.WordPl(v).BaseTranslation();
    return u.LemmaInList(v, asking) || u.WordInList(v, asking) || InList(es.substr(0, es.find(' ')), askingEs);
}

// "Zadzwoń do mnie", "Czekam na ciebie", "Tęsknię za tobą": a personal
// pronoun after "do", "na" or "za" that Spanish says with "a" (a dative) or
// with no preposition (a direct object) is the verb's clitic, "Llámame",
// "Te espero", "Te echo de menos". A verb of
// motion keeps the place it goes to ("Voy a él").
void PrepositionalPronounsAsClitics(TWypowiedzeniePl& u) {
    static const std::string prepositions = Lit("<do><na><na1><na2><za><za1><o><o2>", LangPolish);
    const std::vector<std::string>& families = pl::PronounFamilies();
    for (int i = 1; i < u.Words().WordCount(); ++i) {
        TWypSlowoPl& w = u.WordPl(i);
        const int prep = i - 1;
        if (w.PronounRole != 3 || !u.WordInList(prep, prepositions) || !u.IsGroupSingle(i)) continue;
        if (std::none_of(families.begin(), families.end(), [&](const std::string& f) { return u.WordInList(i, f); }))
            continue;
        TWypSlowoPl& p = u.WordPl(prep);
        const std::string t = !p.FixedText.empty() ? p.FixedText : p.OutputOn ? p.BaseTranslation() : std::string();
        const bool dative = t == "a";
        if (!dative && !t.empty()) continue;
        // The verb before the preposition, or after "za" and its pronoun
        // ("Bardzo za tobą tęsknię"); "do" before a verb says where to.
        int v = u.SkipClassMask(prep - 1, 1u << PosAdverb, TSearchDirection::Backward);
        if (!u.PosCodeIn(v, TWypowiedzeniePl::FiniteVerbCodes()) && !u.IsInfinitive(v) &&
            u.WordInList(prep, "<za><za1>"))
            v = u.SkipClassMask(i + 1, 1u << PosAdverb, TSearchDirection::Forward);
        if (!u.PosCodeIn(v, TWypowiedzeniePl::FiniteVerbCodes()) && !u.IsInfinitive(v)) continue;
        if (u.LemmaInCategory(v, "czaskierunkowy$")) continue;
        TCustomWypGrupa& g = u.GroupOf(i);
        g.Cases = dative ? "3" : "4";
        g.BeforeTexts.clear();
        g.RemoveFeature(pl::GCasePreposition);
        w.PronounRole = 4;
        p.OutputOn = 0;
        if (v < prep) u.Words().MoveGroup(i, prep);
    }
}

// The verb a clitic pronoun joins in Spanish when it is no finite verb: an
// infinitive or adverbial participle beside it ("aby go zapisać", "para
// guardarlo"; "wybierając je", "seleccionándolas"), or the infinitive after
// "można" ("Można go usunąć", "se puede eliminarlo"); -1 when none.
int NonFiniteCliticHost(TWypowiedzeniePl& u, int i) {
    const auto host = [&](int k) { return u.IsInfinitive(k) || u.PosCodeIs(k, 51); };
    const int before = u.SkipClassMask(i - 1, 1u << PosAdverb, TSearchDirection::Backward);
    if (u.PosCodeIs(before, 90)) {
        int k = before + 1;
        static const std::string particles = Lit("<także><też><również><jeszcze><już><nawet>", LangPolish);
        while (u.IsWordIndex(k) && (k == i || u.ClassIs(k, PosAdverb) || u.WordPl(k).PronounRole == 4 ||
                                    u.WordInList(k, particles)))
            ++k;
        if (u.IsInfinitive(k)) return k;
    }
    if (host(before)) return before;
    static const std::string comingBack = Lit("<wrócić><wracać>", LangPolish);
    int after = i + 1;
    if (u.PosCodeIn(before, TWypowiedzeniePl::FiniteVerbCodes())) {
        // "Przestań mnie denerwować": an imperative said with its
        // preposition ("dejar de") leaves the pronoun to the infinitive
        // after it, "Deja de enfadarme", not "deja de mí".
        const bool imperative = u.InGroup(before) && pl::IsCommandForm(u.GroupOf(before).VerbForm);
        if (imperative && u.IsInfinitive(after) &&
            u.WordPl(before).BaseTranslation().find(' ') != std::string::npos)
            return after;
        // Nor does a phrase of its own take it ("Mam nadzieję cię zobaczyć",
        // "Espero verte"), nor a coming back for something ("Wrócił je
        // zabrać", "Volvió para llevarlas").
        if (u.IsInfinitive(after) && (u.WordPl(before).Text.find(' ') != std::string::npos ||
                                      u.LemmaInList(before, comingBack)))
            return after;
        return -1;
    }
    while (u.IsWordIndex(after) && (u.ClassIs(after, PosAdverb) || u.WordPl(after).PronounRole == 4)) ++after;
    if (u.PosCodeIs(after, 90) && u.IsInfinitive(after + 1)) return after + 1;
    return host(after) ? after : -1;
}

// The first word from k on that is neither "nie", an adverb nor a clitic
// already placed: where the verb of a pronoun after it stands.
int VerbAfterItsModifiers(TWypowiedzeniePl& u, int k) {
    while (u.IsWordIndex(k) &&
           (u.WordInList(k, "<nie><nie1><nie2>") || u.ClassIs(k, PosAdverb) || u.WordPl(k).PronounRole == 4))
        ++k;
    return k;
}

// "Już to zrobiłem", "Jeszcze tego nie wiem", "Zrób to": "to" standing
// alone as the object of a finite verb is the clitic "lo" ("Ya lo hice",
// "Todavía no lo sé", "Hazlo"); "esto" before a verb is no Spanish. A
// "tego" read as qualifying the noun before it is the object too when the
// negated verb follows ("Wiele sklepów tego nie sprzedaje"). Before an
// infinitive the infinitive's rules take it; "być" and "zostać" have none.
void ToAsObjectClitic(TWypowiedzeniePl& u) {
    static const std::string to = Lit("<to><to1><to2><tego>", LangPolish);
    static const std::string byc = Lit("<być><zostać>", LangPolish);
    const auto finiteHost = [&](int v) {
        return u.PosCodeIn(v, TWypowiedzeniePl::FiniteVerbCodes()) && u.InGroup(v) && !u.LemmaInList(v, byc);
    };
    // No clause of condition or time opens with an imperative: "Jeśli gość
    // to Linux" reads a noun there.
    static const std::string openers = Lit("<jeśli><jeżeli><gdy><kiedy><że><aby><czy>", LangPolish);
    const auto imperative = [&](int v) {
        return finiteHost(v) && !u.WordInList(v - 1, openers, true) && pl::IsCommandForm(u.GroupOf(v).VerbForm);
    };
    for (int t = 1; t < u.Words().WordCount(); ++t) {
        TWypSlowoPl& w = u.WordPl(t);
        if (!u.WordInList(t, to) || !w.OutputOn || !w.FixedText.empty() || w.PronounRole != 0 ||
            !u.IsNominalGroupSingle(t) || u.ClassIs(t - 1, PosPreposition) || u.WordIs(t - 1, ","))
            continue;
        const int after = VerbAfterItsModifiers(u, t + 1);
        // A verb joined with its words ("zdawać sobie sprawę z") governs
        // them, not a clitic.
        const auto single = [&](int v) { return u.WordPl(v).Text.find(' ') == std::string::npos; };
        const bool verbAfter = finiteHost(after) && u.GroupOf(after).First == after && single(after);
        const bool verbBefore = finiteHost(t - 1) && u.IsGroupLast(t - 1) && single(t - 1);
        if (!verbAfter && !verbBefore) continue;
        if (!verbAfter && !imperative(t - 1) && u.IsInfinitive(t + 1)) continue;
        TCustomWypGrupa& g = u.GroupOf(t);
        const bool object = g.Type == 11 ||
                            (verbAfter && u.WordInList(t, Lit("<tego>", LangPolish)) &&
                             u.WordInList(t + 1, "<nie><nie1><nie2>") && !g.IsSubjectLike());
        if (!object) continue;
        g.Cases = "4";
        g.BeforeTexts.clear();
        g.RemoveFeature(pl::GCasePreposition);
        w.PronounRole = 4;
        w.FixedText = "lo";
    }
}

// "Zrobiłem sobie kawę", "Kup sobie coś", "Chcę sobie kupić telefon": the
// dative "sobie" of a finite verb, or of an infinitive after one, is the
// reflexive clitic of that verb's person ("Me hice un café", "Cómprate
// algo", "Quiero comprarme un teléfono"), never "sí mismo". A Spanish verb
// that is pronominal by itself says it already.
void SobieAsReflexiveClitic(TWypowiedzeniePl& u) {
    static const std::string sobie = Lit("<sobie>", LangPolish);
    static const char* const clitics[] = {"me", "te", "se", "nos", "os", "se"};
    const auto finite = [&](int v) { return u.PosCodeIn(v, TWypowiedzeniePl::FiniteVerbCodes()) && u.InGroup(v); };
    for (int s = 1; s < u.Words().WordCount(); ++s) {
        TWypSlowoPl& w = u.WordPl(s);
        if (!u.WordInList(s, sobie) || !w.OutputOn || !w.FixedText.empty() || w.PronounRole != 0 ||
            u.ClassIs(s - 1, PosPreposition) || !u.IsGroupSingle(s))
            continue;
        int verb = -1;
        int person = -1;
        if (finite(s - 1)) {
            verb = s - 1;
        } else {
            const int after = VerbAfterItsModifiers(u, s + 1);
            if (finite(after)) verb = after;
            else if (u.IsInfinitive(s - 1)) verb = s - 1;
            else if (u.IsInfinitive(after)) verb = after;
        }
        if (verb < 0 || u.WordPl(verb).Text.find(' ') != std::string::npos) continue;
        if (u.IsInfinitive(verb)) {
            const int modal = u.SkipClassMask(std::min(verb, s) - 1, 1u << PosAdverb, TSearchDirection::Backward);
            if (!finite(modal)) continue;
            person = u.GroupOf(modal).PersonNumber;
        } else {
            person = u.GroupOf(verb).PersonNumber;
        }
        if (person < 1 || person > 6) continue;
        const std::string t = u.WordPl(verb).BaseTranslation();
        if (t.size() > 2 && t.ends_with("se")) {
            w.OutputOn = 0;
            continue;
        }
        u.GroupOf(s).Cases = "3";
        w.PronounRole = 4;
        w.FixedText = clitics[person - 1];
    }
}

// "dla siebie", "o sobie", "ze sobą": the reflexive after a preposition is
// the subject's own person, "para mí", "de ti", "consigo"; "sí mismo" fits
// only a third person ("Kupiłem to dla siebie": Lo compré para mí). "ze
// sobą" of many stays as the dictionary has it ("entre sí", one another).
void SiebieAfterPreposition(TWypowiedzeniePl& u) {
    static const std::string siebie = Lit("<siebie><sobie><sobą>", LangPolish);
    static const std::string with = Lit("<z><ze>", LangPolish);
    static const char* const after[] = {"mí", "ti", "sí mismo", "nosotros", "vosotros", "sí mismos"};
    static const char* const withClitic[] = {"conmigo",      "contigo",      "consigo",
                                             "con nosotros", "con vosotros", "consigo"};
    static const std::string withSelf = Lit("ze sobą", LangPolish);
    // What many do "ze sobą" they do with one another ("Rozmawiają ze
    // sobą", "się stykają ze sobą": unos con otros) unless they carry it
    // along ("Mamy ze sobą mapę": con nosotros).
    static const std::string carrying =
        Lit("<brać><wziąć><zabrać><zabierać><mieć><nosić><nieść><przynieść><przynosić><przywieźć><przywozić>"
            "<wozić><wieźć><zawieźć><zanieść><zanosić>",
            LangPolish);
    for (int s = 0; s < u.Words().WordCount(); ++s) {
        TWypSlowoPl& w = u.WordPl(s);
        const int prep = s - 1;
        const bool joined = u.WordIs(s, withSelf, true);
        if (!w.OutputOn || !w.FixedText.empty() ||
            !(joined || (u.WordInList(s, siebie) && u.ClassIs(prep, PosPreposition))))
            continue;
        const int verb = u.FindPredicate(s);
        if (verb < 0 || !u.InGroup(verb)) continue;
        const int person = u.GroupOf(verb).PersonNumber;
        if (person < 1 || person > 6) continue;
        // The subject's gender: its group in the clause, else the past form.
        int gender = u.GroupOf(verb).Gender;
        int first = -1, last = -1;
        u.ClauseBounds(s, first, last);
        for (int k = first; k >= 0 && k < s; ++k)
            if (u.InNominalGroup(k) && u.GroupTypeIs(k, 6) && u.GroupOf(k).Gender >= 0) gender = u.GroupOf(k).Gender;
        // Or what is said of it: "Jest dumna z siebie".
        for (int k = first; gender < 0 && k >= 0 && k <= last; ++k)
            if (u.HasFeature(k, pl::FPredicative) && u.InNominalGroup(k)) gender = u.GroupOf(k).Gender;
        const bool feminine = gender == 3;
        // "z" said otherwise keeps its preposition: "dumny z siebie",
        // orgulloso de sí mismo.
        if (joined || (u.WordInList(prep, with) && u.WordPl(prep).BaseTranslation() == "con")) {
            if (person >= 4 && !u.LemmaInList(verb, carrying)) continue;
            if (!joined) u.WordPl(prep).OutputOn = 0;
            w.FixedText = withClitic[person - 1];
        } else {
            std::string text = Lit(after[person - 1], LangSpanish);
            if (feminine && person >= 3) {
                const std::size_t o = text.ends_with('o') ? text.size() - 1 : text.size() - 2;
                text[o] = 'a';
            }
            w.FixedText = text;
        }
        w.PronounRole = 3;
    }
}

// The first word of the utterance that is no sign, or -1.
int FirstWordOfText(TWypowiedzeniePl& u) {
    for (int k = 0; k < u.Words().WordCount(); ++k) {
        const std::string& t = u.WordPl(k).Text;
        if (std::any_of(t.begin(), t.end(), [&](char c) { return IsLangLetterOrDigit(c, u.SourceLang); }))
            return k;
    }
    return -1;
}

// A phrase of several words with "się" in it is a verb, whatever word
// class its Spanish gives it: "nie powiodło się", "falló".
bool IsReflexivePhrase(TWypowiedzeniePl& u, int k) {
    static const std::string sie = Lit(" się ", LangPolish);
    const std::string& text = u.WordPl(k).Text;
    return text.find(' ') != std::string::npos && (" " + text + " ").find(sie) != std::string::npos;
}

// No finite verb anywhere and no question or exclamation mark at the end:
// the text is a heading, a label or an entry of a list rather than a
// sentence. Ended by a full stop it may still be a sentence describing a
// thing ("El número de páginas del documento."), so there only a report
// opened by an error or its kind counts ("Error de lectura del disco.",
// "Formato de fecha no válido.").
bool IsHeadingOrLabel(TWypowiedzeniePl& u) {
    const std::size_t end = u.SourceText.find_last_not_of(" \t\r\n");
    if (end == std::string::npos || std::string_view("?!").find(u.SourceText[end]) != std::string_view::npos)
        return false;
    for (int k = 0; k < u.Words().WordCount(); ++k)
        if (u.PosCodeIn(k, TWypowiedzeniePl::VerbFormCodes()) || IsReflexivePhrase(u, k)) return false;
    if (u.SourceText[end] != '.') return true;
    static const std::string reports =
        Lit("<błąd><brak><ostrzeżenie><problem><niepowodzenie><awaria><nieprawidłowy><niepoprawny><błędny>"
            "<nieznany><nieobsługiwany><niedozwolony>",
            LangPolish);
    const int first = FirstWordOfText(u);
    if (first < 0) return false;
    // A phrase counts by its first word: "brak pamięci".
    const std::string& lemma = u.WordPl(first).Lemma;
    return u.LemmaInList(first, reports) || InList(lemma.substr(0, lemma.find(' ')), reports);
}

// Nouns of the parts of a program's window that a capitalised label may
// follow ("przycisk Zapisz", "karta Wtyczki", "pole Nazwa").
const std::string& InterfaceNouns() {
    static const std::string list = Lit(
        "<przycisk><pole><karta><zakładka><menu><podmenu><opcja><okno><okienko><sekcja><panel><lista><polecenie>"
        "<klawisz><pasek><tryb><widok><katalog><folder><kategoria><pozycja><element><ustawienie><narzędzie>"
        "<filtr><efekt><moduł><wtyczka><funkcja><etykieta><przełącznik><ikona><kolumna><grupa><aplikacja>"
        "<program><strona><obszar><profil><skrót><dialog><pole wyboru><okno dialogowe><pasek narzędzi><komunikat>"
        "<nagłówek><napis><panel boczny><pole tekstowe><gra><wykres><tabela><suwak><podkatalog>",
        LangPolish);
    return list;
}

// Group i starts with a capitalised label right after the noun of a part
// of the window: the label is a name, in Spanish bare and with no "de" of
// a case ("la pestaña Complementos", "el botón Vídeo").
bool IsLabelAfterInterfaceNoun(TWypowiedzeniePl& u, int i) {
    const TCustomWypGrupa& g = u.GroupOf(i);
    const int before = g.First - 1;
    const TWypSlowoPl& first = u.WordPl(g.First);
    if (!first.CapitalInitial || first.SentenceStart || !u.IsWordIndex(before)) return false;
    if (!pl::BlankOrOpeningQuote(u.Words().GetPrzedPo(before).After + u.Words().GetPrzedPo(g.First).Before))
        return false;
    return u.LemmaInList(before, InterfaceNouns()) && u.IsGroupLast(before);
}

// Group i starts with a capitalised label that a command to choose or
// click takes as its object ("Wybierz Preferencje", "kliknij Nowy
// dokument", "wybierając Wygląd"), or that follows such a label after "i", "lub" or a comma:
// Spanish help names it bare, "Selecciona Preferencias".
bool IsLabelAfterChoosing(TWypowiedzeniePl& u, int i) {
    static const std::string choosing =
        Lit("<wybrać><wybierać><kliknąć><klikać><zaznaczyć><zaznaczać><odznaczyć><odznaczać><nacisnąć><naciskać>"
            "<wcisnąć><wciskać>",
            LangPolish);
    const TCustomWypGrupa& g = u.GroupOf(i);
    const TWypSlowoPl& first = u.WordPl(g.First);
    if (!first.CapitalInitial || first.SentenceStart || g.HasFeature(pl::GCasePreposition)) return false;
    const int before = g.First - 1;
    if (!u.IsWordIndex(before)) return false;
    // An item of a menu path: "Plik ▸ Nowy dokument".
    if (pl::StartsMenuItem(u.WordPl(before), u.WordPl(g.First))) return true;
    // The next item of a path written with blanks only: "Wybierz Edycja
    // Preferencje", each item a label of its own.
    if (u.InNominalGroup(before) && u.IsNominalGroupLast(before) && &u.GroupOf(before) != &g &&
        u.Words().GetPrzedPo(before).After + u.Words().GetPrzedPo(g.First).Before == " ") {
        const TCustomWypGrupa& previous = u.GroupOf(before);
        const TWypSlowoPl& label = u.WordPl(previous.First);
        if (label.CapitalInitial && !label.SentenceStart && !previous.HasFeature(pl::GCasePreposition) &&
            IsLabelAfterChoosing(u, previous.First))
            return true;
    }
    if (u.LemmaInList(before, choosing) && u.ClassIs(before, PosVerb)) {
        // "wybierając Wygląd": the verbal adverb chooses the label as well.
        if (u.IsInfinitive(before) || u.PosCodeIs(before, 51)) return true;
        if (!u.PosCodeIn(before, TWypowiedzeniePl::FiniteVerbCodes())) return false;
        return pl::IsCommandForm(u.GroupOf(before).VerbForm);
    }
    // The second of two labels: "Wybierz Plik lub Edycja".
    if (!u.WordInList(before, "<i><lub><albo><,>") || !u.InNominalGroup(before - 1)) return false;
    const TCustomWypGrupa& previous = u.GroupOf(before - 1);
    return previous.Last == before - 1 && previous.First != g.First && u.WordPl(previous.First).CapitalInitial &&
           !u.WordPl(previous.First).SentenceStart && previous.Definiteness == 0 &&
           IsLabelAfterChoosing(u, previous.First);
}

// A thing of a list whose first thing is named bare is bare too: "Compré
// pan, mantequilla y queso", "té con limón y azúcar". The thing before
// must say no number or determiner of its own ("dos archivos y una
// carpeta"), nor be a name, and stand in the same case.
bool IsBareLikeTheOneBefore(TWypowiedzeniePl& u, int i) {
    const TCustomWypGrupa& g = u.GroupOf(i);
    const int joiner = g.First - 1;
    if (!u.IsWordIndex(joiner - 1) || !u.InNominalGroup(joiner - 1) || !u.IsNominalGroupLast(joiner - 1)) return false;
    const bool comma = u.WordIs(joiner, ",");
    if (!comma && !u.WordInList(joiner, "<i><oraz><lub><albo>")) return false;
    // A comma joins things of a list only when more of it follows.
    if (comma && !u.WordInList(g.Last + 1, "<,><i><oraz><lub><albo>")) return false;
    const TCustomWypGrupa& before = u.GroupOf(joiner - 1);
    if (&before == &g || before.Definiteness != 0 || before.CaseLetter != g.CaseLetter ||
        before.BeforeTexts != g.BeforeTexts)
        return false;
    const int head = u.LastNounOfGroup(joiner - 1);
    if (head < 0 || u.WordPl(head).CapitalInitial || u.HasFeature(head, pl::FUnknownWord)) return false;
    for (int k = before.First; k <= before.Last; ++k) {
        const std::string t = u.WordPl(k).BaseTranslation();
        if (u.ClassIs(k, PosNumeral) || u.HasFeature(k, pl::FNumber) || InList(t, ArticleWords()) ||
            InList(t, QueAndPossessives()) || u.WordPl(k).PronounRole != 0)
            return false;
    }
    return true;
}

// A quoted group right after a noun names it: "słowo „dom”" is "la
// palabra «casa»", "wartość „true”" "el valor «true»"; a quoted name
// inside the sentence is a label, "Otwórz „Plik”" "Abre «Archivo»".
bool IsQuotedAfterNoun(TWypowiedzeniePl& u, int i) {
    const TCustomWypGrupa& g = u.GroupOf(i);
    const int before = g.First - 1;
    if (!u.IsWordIndex(before)) return false;
    const std::string between = u.Words().GetPrzedPo(before).After + u.Words().GetPrzedPo(g.First).Before;
    if (between.find('\x84') == std::string::npos || !pl::BlankOrOpeningQuote(between)) return false;
    const TWypSlowoPl& first = u.WordPl(g.First);
    if (first.CapitalInitial && !first.SentenceStart) return true;
    return u.PosCodeIn(before, u.NounLikeCodes()) && u.IsNominalGroupLast(before);
}

// "lista Urządzenia i położenia": the label after "i", "oraz" or "lub"
// that joins it to a label after the noun of a part of the window.
bool IsSecondLabelOfAList(TWypowiedzeniePl& u, int i) {
    const int joiner = u.GroupOf(i).First - 1;
    return u.IsWordIndex(joiner - 1) && u.WordInList(joiner, "<i><oraz><lub>") && u.InNominalGroup(joiner - 1) &&
           u.PosCodeIn(joiner - 1, TWypowiedzeniePl::NounLikeCodes()) &&
           InList(std::string(1, u.GroupOf(i).CaseLetter), "<1><2><A>") &&
           IsLabelAfterInterfaceNoun(u, u.GroupOf(joiner - 1).First);
}

// A form read as a genitive singular that one of its genders also reads as
// a nominative plural ("hasła", "ustawienia").
bool AlsoANominativePlural(const TRodzajCasus& forms) {
    for (std::uint8_t slot = 0; slot < 6; ++slot) {
        const std::string cases = forms.GetCases(slot);
        if (cases.find('A') != std::string::npos && cases.find('2') != std::string::npos) return true;
    }
    return false;
}

// A label is a name in the nominative: a form that reads as a genitive
// singular after the noun before it but is also a nominative plural
// ("Urządzenia", "Hasła", "Ustawienia") keeps its plural, as the window
// shows it: "la lista Dispositivos", not "Dispositivo".
void LabelInThePlural(TWypowiedzeniePl& u, int i) {
    TCustomWypGrupa& g = u.GroupOf(i);
    if (g.CaseLetter != '2' || g.Number == 2 || g.TargetNumber == 2 || u.LemmaInCategory(i, "noplur$")) return;
    // A name with a genitive of its own is a program's name in the
    // genitive: "okno Przeglądarki obrazów", "la ventana del Visor de
    // imágenes".
    const int after = g.Last + 1;
    if (u.InNominalGroup(after) && u.GroupOf(after).First == after &&
        (u.GroupOf(after).CaseLetter == '2' || u.GroupOf(after).CaseLetter == 'B'))
        return;
    if (!AlsoANominativePlural(u.WordPl(i).GenderCase)) return;
    g.TargetNumber = 2;
    for (int k = g.First; k <= g.Last; ++k) {
        if (u.WordPl(k).TargetNumber != 2) u.WordPl(k).TargetNumber = 2;
        if (u.WordPl(k).SourceNumber != 2) u.WordPl(k).SourceNumber = 2;
    }
}

// "o szóstej rano" is "a las seis de la mañana": a part of the day after
// a clock time says which half of the day the hour is in, with "de"; the
// evening is "de la tarde" up to seven and "de la noche" after it.
void DayPartAfterClockTime(TWypowiedzeniePl& u) {
    static const std::string dayParts = Lit("<rano><po południu><wieczorem><w nocy><nad ranem>", LangPolish);
    static const char* const spelled[] = {"una", "dos", "tres", "cuatro", "cinco", "seis", "siete",
                                          "ocho", "nueve", "diez", "once", "doce"};
    const auto text = [&](int k) {
        TWypSlowoPl& w = u.WordPl(k);
        return !w.FixedText.empty() ? w.FixedText : w.OutputOn ? w.BaseTranslation() : std::string();
    };
    for (int k = 1; k < u.Words().WordCount(); ++k) {
        TWypSlowoPl& w = u.WordPl(k);
        if (!u.WordInList(k, dayParts, true) || !w.OutputOn || !w.FixedText.empty()) continue;
        if (!TrimBlanks(u.Words().GetPrzedPo(k - 1).After).empty()) continue;
        // The hour: "a las diez" said as one, or "a las" before the number.
        std::string hour;
        const std::string before = text(k - 1);
        if (before.starts_with("a las ") || before.starts_with("a la ")) {
            hour = before.substr(before.find(' ', 2) + 1);
        } else if (k >= 2 && InList(text(k - 2), "<a las><a la>")) {
            hour = text(k - 1);
            if (hour.empty()) hour = u.WordPl(k - 1).Text;
        } else {
            continue;
        }
        int value = 0;
        if (!hour.empty() && hour[0] >= '0' && hour[0] <= '9') {
            value = std::atoi(hour.c_str());
        } else {
            for (int n = 0; n < 12; ++n)
                if (hour == spelled[n]) value = n + 1;
        }
        if (value <= 0) continue;
        const std::string lower = PlLowerCase(w.Text);
        std::string part;
        if (lower == "rano" || lower == Lit("nad ranem", LangPolish))
            part = Lit("de la mañana", LangSpanish);
        else if (lower == Lit("po południu", LangPolish))
            part = "de la tarde";
        else if (lower == "wieczorem")
            part = value < 8 ? "de la tarde" : "de la noche";
        else
            part = value < 6 || value == 12 ? "de la madrugada" : "de la noche";
        w.FixedText = part;
    }
}

// "3 maja 1985 roku" is "el 3 de mayo de 1985": the day takes the article,
// the month and the year "de", and "roku" is not said. A clock time in
// digits after "o" takes "a las".
void SpanishDates(TWypowiedzeniePl& u) {
    const auto plain = [&](int k) {
        return TrimBlanks(u.Words().GetPrzedPo(k).After).empty() &&
               TrimBlanks(u.Words().GetPrzedPo(k + 1).Before).empty();
    };
    // "o 8:00" is "a las 8:00" ("a la 1:30").
    const auto clockTime = [&](int k) {
        const std::string& t = u.WordPl(k).Text;
        const std::size_t colon = t.find(':');
        if (colon == std::string::npos || colon == 0 || colon > 2 || t.size() != colon + 3) return -1;
        for (std::size_t c = 0; c < t.size(); ++c)
            if (c != colon && (t[c] < '0' || t[c] > '9')) return -1;
        return std::stoi(t.substr(0, colon));
    };
    // "o 8" standing alone is the hour as well ("Zadzwonię o 8", "a las
    // 8"); with a noun after it the number counts that ("o 5 procent").
    const auto wholeHour = [&](int k) {
        const std::string& t = u.WordPl(k).Text;
        if (t.empty() || t.size() > 2 || t.find_first_not_of("0123456789") != std::string::npos) return -1;
        const int next = k + 1;
        if (u.IsWordIndex(next) && (u.ClassIs(next, PosNoun) || u.ClassIs(next, PosAdjective))) return -1;
        // A verb of change takes "o" with the amount: "Zwiększ rozmiar o 2".
        static const std::string changing =
            Lit("<zwiększyć><zwiększać><zmniejszyć><zmniejszać><wzrosnąć><rosnąć><spaść><spadać><przesunąć>"
                "<przesuwać><obniżyć><obniżać><podnieść><podnosić><zmienić><zmieniać><przewinąć><cofnąć>",
                LangPolish);
        if (u.LemmaInList(u.FindPredicate(k), changing)) return -1;
        return std::stoi(t);
    };
    static const std::string hours = Lit("<godzina><pora>", LangPolish);
    for (int i = 0; i + 1 < u.Words().WordCount(); ++i) {
        if (!u.WordIs(i, "o", true, true) || !u.WordPl(i).FixedText.empty() || !plain(i)) continue;
        int hour = clockTime(i + 1);
        if (hour < 0) hour = wholeHour(i + 1);
        if (hour >= 0 && hour <= 24) {
            u.WordPl(i).FixedText = hour == 1 ? "a la" : "a las";
            continue;
        }
        // "o ustawionej godzinie": at an hour, "a la hora establecida".
        const int head = u.InNominalGroup(i + 1) && u.GroupOf(i + 1).First == i + 1 ? u.LastNounOfGroup(i + 1) : -1;
        if (head >= 0 && u.LemmaInList(head, hours) && u.GroupOf(head).CaseLetter == '6')
            u.WordPl(i).FixedText = "a";
    }
    for (int i = 0; i + 1 < u.Words().WordCount(); ++i) {
        if (!(u.HasFeature(i, pl::FNumber) || u.HasFeature(i, 24)) || !u.HasFeature(i + 1, pl::FMonthName) ||
            !plain(i) || !u.WordPl(i + 1).OutputOn)
            continue;
        // "dnia 3 maja" is said otherwise, with the day's noun.
        if (u.WordInList(i - 1, "<dnia><dzień><dniu>", true)) continue;
        TWypSlowoPl& day = u.WordPl(i);
        if (day.OuterPrefix.empty()) day.OuterPrefix = "el ";
        TWypSlowoPl& month = u.WordPl(i + 1);
        if (month.OuterPrefix.empty()) month.OuterPrefix = "de ";
        if (u.InGroup(i + 1) && u.GroupOf(i + 1).First == i + 1) u.GroupOf(i + 1).Definiteness = 0;
        const int year = i + 2;
        if (!u.IsWordIndex(year) || !plain(i + 1) || !u.HasFeature(year, pl::FYearNumber)) continue;
        // A year of a group of its own is a genitive that has its "de".
        if (u.SameGroup(i + 1, year)) {
            if (u.WordPl(year).OuterPrefix.empty()) u.WordPl(year).OuterPrefix = "de ";
        } else if (!u.InGroup(year) || u.GroupOf(year).CaseLetter != '2') {
            continue;
        }
        if (u.IsWordIndex(year + 1) && plain(year) && u.WordInList(year + 1, "<rok><roku>", true))
            u.WordPl(year + 1).OutputOn = 0;
    }
}

// "Sklep jest po lewej stronie.", "W pobliżu jest sklep.": a preposition
// of several words with nothing after it to govern (the end of the clause,
// its verb or a conjunction) is an adverb, "a la izquierda", without the "de" it keeps
// for a noun.
void PrepositionsWithoutObject(TWypowiedzeniePl& u) {
    for (int i = 0; i < u.Words().WordCount(); ++i) {
        TWypSlowoPl& w = u.WordPl(i);
        // A pronoun after a phrase of place or time that can be a subject
        // and no genitive is none of its ("Na końcu wszystko się udało":
        // "Al final todo...").
        const std::string& cases = u.InNominalGroup(i + 1) ? u.GroupOf(i + 1).Cases : std::string();
        const bool object = u.InNominalGroup(i + 1) &&
                            (w.Text.find(' ') == std::string::npos || !u.ClassIs(i + 1, PosPronoun) ||
                             cases.find_first_of("1A") == std::string::npos ||
                             cases.find_first_of("2B") != std::string::npos);
        if (!u.ClassIs(i, PosPreposition) || !w.OutputOn || !w.FixedText.empty() || object) continue;
        const std::string t = w.BaseTranslation();
        if (t.find(' ') == std::string::npos || !t.ends_with(" de")) continue;
        if (u.IsWordIndex(i + 1) && !u.WordInList(i + 1, "<.><,><;><:><!><?><)>") && !u.ClassIs(i + 1, PosVerb) &&
            !u.ClassIs(i + 1, PosConjunction) && !u.InNominalGroup(i + 1))
            continue;
        w.FixedText = t.substr(0, t.size() - 3);
    }
}

// "Dzwonię z pracy", "Piszę z Krakowa": where one calls, writes or sends
// from, or watches from, is said with "desde" ("Llamo desde el trabajo");
// coming back from a place keeps "de" ("Vuelvo del trabajo").
void FromWhereOneReaches(TWypowiedzeniePl& u) {
    static const std::string reaching =
        Lit("<dzwonić><zadzwonić><pisać><napisać><wysłać><wysyłać><oglądać><obejrzeć><patrzeć><popatrzeć>"
            "<widzieć><zobaczyć><nadawać>",
            LangPolish);
    for (int i = 1; i + 1 < u.Words().WordCount(); ++i) {
        TWypSlowoPl& w = u.WordPl(i);
        if (!u.WordInList(i, "<z2><ze2>", true) || !w.OutputOn || !w.FixedText.empty() || w.BaseTranslation() != "de")
            continue;
        if (!u.InNominalGroup(i + 1) || u.GroupOf(i + 1).First != i + 1) continue;
        // Only a place: a person or a thing made of something is no start.
        const int head = u.LastNounOfGroup(i + 1);
        if (head < 0 || !u.ClassIs(head, PosNoun) || u.HasFeature(head, pl::FPerson)) continue;
        const int verb = u.FindPredicate(i);
        if (verb < 0 || verb > i || !u.LemmaInList(verb, reaching)) continue;
        // "Wybierz z listy" is the list chosen from: only a finite verb.
        if (!u.PosCodeIn(verb, TWypowiedzeniePl::FiniteVerbCodes())) continue;
        w.FixedText = "desde";
    }
}

// "bilety na koncert", "ochota na spacer", "odpowiedź na pytanie": "na"
// right after a noun that takes it says what the thing is for ("entradas
// para el concierto"), what one wants ("ganas de un paseo") or what one
// answers ("la respuesta a la pregunta"); the "a" of a direction would make
// it a place.
void WhatANounIsFor(TWypowiedzeniePl& u) {
    for (int i = 1; i + 1 < u.Words().WordCount(); ++i) {
        TWypSlowoPl& w = u.WordPl(i);
        if (!u.WordInList(i, "<na2>") || !w.OutputOn || !w.FixedText.empty()) continue;
        if (!u.InNominalGroup(i + 1) || u.GroupOf(i + 1).First != i + 1) continue;
        // A verb joined with its noun ("mieć czas") ends in that noun.
        const std::string& lemma = u.WordPl(i - 1).Lemma;
        const std::size_t blank = lemma.rfind(' ');
        const bool joined = u.ClassIs(i - 1, PosVerb) && blank != std::string::npos;
        if (!joined && (!u.ClassIs(i - 1, PosNoun) || !u.InNominalGroup(i - 1) || !u.IsNominalGroupLast(i - 1)))
            continue;
        // A noun of another noun ("przekształcić znacznik czasu na format")
        // leaves "na" to the verb.
        if (u.ClassIs(i - 2, PosNoun)) continue;
        const std::string spanish = pl::SpanishNaAfterNoun(joined ? lemma.substr(blank + 1) : lemma);
        if (!spanish.empty()) w.FixedText = spanish;
    }
}

// "Kliknij dwukrotnie na plik", "Mam ochotę na spacer": a word whose
// Spanish ends in its own preposition ("hacer doble clic en", "tener ganas
// de") takes the group after it with that one; the Polish preposition
// between them would say it twice ("en al archivo").
void PrepositionSaidByTheWordBefore(TWypowiedzeniePl& u) {
    static const std::string simple = "<a><en><de><con><sobre><por><para>";
    for (int i = 1; i + 1 < u.Words().WordCount(); ++i) {
        TWypSlowoPl& w = u.WordPl(i);
        if (!u.ClassIs(i, PosPreposition) || !w.OutputOn || u.ClassIs(i - 1, PosPreposition)) continue;
        if (!u.InNominalGroup(i + 1) || u.GroupOf(i + 1).First != i + 1) continue;
        if (!InList(w.BaseTranslation(), simple)) continue;
        const std::string before = u.WordPl(i - 1).BaseTranslation();
        const std::size_t blank = before.rfind(' ');
        if (blank == std::string::npos || !InList(before.substr(blank + 1), simple)) continue;
        w.OutputOn = false;
    }
}

// "Proszę o pomoc", "Proszę Pana o pomoc", "Proszę cię o cierpliwość":
// "proszę" with "o" and what is asked for is the verb of asking, not "por
// favor": "Pido ayuda", "Le pido ayuda", "Te pido paciencia". Help or
// patience asked for is an amount of it, bare.
void AskingForSomething(TWypowiedzeniePl& u) {
    static const std::string polite = Lit("<proszę pana><proszę pani><proszę państwa>", LangPolish);
    static const std::string prosze = Lit("proszę", LangPolish);
    for (int i = 0; i + 2 < u.Words().WordCount(); ++i) {
        TWypSlowoPl& w = u.WordPl(i);
        if (!w.OutputOn || !w.FixedText.empty()) continue;
        std::string asking;
        int o = i + 1;
        if (u.WordIs(i, prosze, true)) {
            asking = "pido";
            if (u.WordInList(o, Lit("<cię><ciebie><was>", LangPolish), true)) {
                asking = u.WordInList(o, "<was>", true) ? "os pido" : "te pido";
                u.WordPl(o).OutputOn = 0;
                ++o;
            }
        } else if (u.WordInList(i, polite, true)) {
            asking = "le pido";
        } else {
            continue;
        }
        if (!u.WordIs(o, "o2", true) || !u.InNominalGroup(o + 1) || u.GroupOf(o + 1).First != o + 1) {
            if (o != i + 1) u.WordPl(i + 1).OutputOn = 1;
            continue;
        }
        // "Bardzo proszę o odpowiedź": the courtesy is in the asking itself.
        bool start = w.SentenceStart;
        if (u.WordInList(i - 1, "<bardzo><uprzejmie>", true, true)) {
            start = start || u.WordPl(i - 1).SentenceStart;
            u.WordPl(i - 1).OutputOn = 0;
        }
        w.FixedText = start ? CapitaliseWord(asking, false) : asking;
        u.WordPl(o).OutputOn = 0;
        TCustomWypGrupa& g = u.GroupOf(o + 1);
        const int head = u.LastNounOfGroup(o + 1);
        if (head >= 0 && g.Number != 2 &&
            (HeadLemmaInCategory(u, head, "massobject$") || u.LemmaInCategory(head, "noplur$") ||
             u.LemmaInCategory(head, "uncountable$")))
            g.Definiteness = 0;
    }
}

// "jedną z opcji" is "una de las opciones": "uno" takes the Spanish
// gender of the things it is one of, which are many and known.
void OneOfThem(TWypowiedzeniePl& u) {
    for (int i = 0; i + 2 < u.Words().WordCount(); ++i) {
        TWypSlowoPl& w = u.WordPl(i);
        if (!u.LemmaMatches(i, "jeden") || !u.IsNominalGroupSingle(i) || !w.OutputOn || !w.FixedText.empty() ||
            !u.WordIs(i + 1, "z", false, true) || !u.InNominalGroup(i + 2) || u.GroupOf(i + 2).First != i + 2)
            continue;
        TCustomWypGrupa& them = u.GroupOf(i + 2);
        if (them.CaseLetter != '2' && them.CaseLetter != 'B') continue;
        const int head = u.LastNounOfGroup(i + 2);
        if (head < 0) continue;
        const int gender = u.WordPl(head).TargetGenderOfSenses();
        if (gender != 1 && gender != 2) continue;
        w.FixedText = gender == 2 ? "una" : "uno";
        if (!u.LemmaInCategory(head, "noplur$")) {
            them.TargetNumber = 2;
            for (int k = them.First; k <= them.Last; ++k) {
                if (u.WordPl(k).TargetNumber == 1) u.WordPl(k).TargetNumber = 2;
                if (u.WordPl(k).SourceNumber != 2) u.WordPl(k).SourceNumber = 2;
            }
        }
        // "uno de mis amigos": a possessive or demonstrative stands alone.
        static const std::string owners = Lit("<mój><twój><swój><nasz><wasz><ten><tamten>", LangPolish);
        bool determined = false;
        for (int k = them.First; k <= them.Last; ++k)
            determined = determined || u.LemmaInList(k, owners) || InList(u.WordPl(k).BaseTranslation(), "<mi><tu><su>");
        if (!determined) them.Definiteness = 1;
    }
}

// "nie ma żadnych plików", "no hay ningún archivo": Spanish says "none"
// in the singular. A subject keeps its number, which its verb agrees with,
// and so does a noun Spanish has only in the plural.
void NoneIsSingular(TWypowiedzeniePl& u) {
    static const std::string zaden = Lit("żaden", LangPolish);
    for (int i = 0; i < u.Words().WordCount(); ++i) {
        if (!u.LemmaMatches(i, zaden) || !u.InNominalGroup(i) || u.IsGroupLast(i)) continue;
        TCustomWypGrupa& g = u.GroupOf(i);
        if (g.Number != 2 || g.IsSubjectLike()) continue;
        const int head = u.LastNounOfGroup(i);
        if (head < 0 || u.WordPl(head).TargetNumberOfSenses() == 2) continue;
        g.TargetNumber = 1;
        for (int k = g.First; k <= g.Last; ++k) u.WordPl(k).TargetNumber = 1;
    }
}

// "80 procent" is "80 por ciento": after a number the share, which does
// not inflect, rather than "porcentaje".
void PercentAfterNumber(TWypowiedzeniePl& u) {
    for (int i = 1; i < u.Words().WordCount(); ++i) {
        if (!u.LemmaMatches(i, "procent") || !u.InNominalGroup(i) || !u.InNominalGroup(i - 1) ||
            &u.GroupOf(i - 1) != &u.GroupOf(i))
            continue;
        if (!u.ClassIs(i - 1, PosNumeral) && !u.HasFeature(i - 1, pl::FNumber)) continue;
        TWypSlowoPl& w = u.WordPl(i);
        w.RestrictTranslations("por ciento", false);
        w.TargetNumber = 1;
    }
}

// ", w tym zdjęcia": "w tym" after a comma with no noun of its own to
// place says what the things before include, "incluso las fotos" (one word
// for any gender). The group after it stands in the case of what it is
// part of, so a form read as a genitive singular that is also a plural
// ("hasła") is the plural, without the "de" of a genitive.
void IncludingAfterComma(TWypowiedzeniePl& u) {
    static const std::string wTym = Lit("<w><we>", LangPolish);
    for (int i = 2; i + 1 < u.Words().WordCount(); ++i) {
        if (!u.WordIs(i, "tym", true, true) || !u.WordInList(i - 1, wTym, true, true) || !u.WordIs(i - 2, ",")) continue;
        if (u.InNominalGroup(i) && !u.IsNominalGroupSingle(i)) continue;
        if (!u.InNominalGroup(i + 1) || u.GroupOf(i + 1).First != i + 1) continue;
        u.WordPl(i - 1).FixedText = "incluso";
        u.WordPl(i).OutputOn = 0;
        TCustomWypGrupa& g = u.GroupOf(i + 1);
        if (g.CaseLetter != '2' && g.CaseLetter != 'B') continue;
        if (g.HasFeature(pl::GCasePreposition) && g.BeforeTexts.size() == 1 && g.BeforeTexts.front() == "de") {
            g.BeforeTexts.clear();
            g.RemoveFeature(pl::GCasePreposition);
        }
        if (g.CaseLetter != '2' || g.Number == 2 || g.TargetNumber == 2) continue;
        if (!AlsoANominativePlural(u.WordPl(g.Last).GenderCase)) continue;
        g.TargetNumber = 2;
        for (int k = g.First; k <= g.Last; ++k) {
            u.WordPl(k).TargetNumber = 2;
            u.WordPl(k).SourceNumber = 2;
        }
    }
}

// A name of a program written in capitals inside the word ("GStreamera",
// "AppStreamu") that no dictionary knows is a foreign name with a Polish
// genitive ending: Spanish writes the name bare, with "de" after a noun
// ("Error interno de GStreamer").
void ForeignNamesWithoutPolishEndings(TWypowiedzeniePl& u) {
    for (int i = 0; i < u.Words().WordCount(); ++i) {
        TWypSlowoPl& w = u.WordPl(i);
        const std::string& t = w.Text;
        if (w.Readings.Count() > 0 || !w.FixedText.empty() || !w.OutputOn || t.size() < 4 ||
            !IsLangUpper(static_cast<std::uint8_t>(t[0]), u.SourceLang))
            continue;
        std::size_t inner = 0;
        for (std::size_t k = 1; k + 1 < t.size(); ++k)
            if (IsLangUpper(static_cast<std::uint8_t>(t[k]), u.SourceLang)) inner = k;
        // Words of a menu path written together ("PreferencjeKamera") are
        // Polish: their last part is a word the dictionaries know.
        if (inner > 0 && u.IsKnownWord(PlLowerCase(t.substr(inner)), false)) continue;
        const char last = t.back();
        if (!inner || (last != 'a' && last != 'u') || IsLangVowelAt(t, static_cast<int>(t.size()) - 1, u.SourceLang) ||
            !IsLangLower(static_cast<std::uint8_t>(t[t.size() - 2]), u.SourceLang))
            continue;
        const std::string name = t.substr(0, t.size() - 1);
        const bool afterNoun = u.InNominalGroup(i - 1) && u.IsNominalGroupLast(i - 1) &&
                               u.PosCodeIn(u.LastNounOfGroup(i - 1), u.NounLikeCodes());
        w.SetRawText(afterNoun ? "de " + name : name);
    }
}

// "jest nieprawidłowy" is "no es válido": an adjective that Spanish says
// with "no" ("no válido", "no disponible") gives its "no" to the copula
// before it.
void NegationBeforeCopula(TWypowiedzeniePl& u) {
    static const std::string byc = Lit("być", LangPolish);
    for (int i = 1; i < u.Words().WordCount(); ++i) {
        TWypSlowoPl& w = u.WordPl(i);
        if (!u.ClassIs(i, PosAdjective) || !w.FixedText.empty() || !w.OutputOn) continue;
        const std::string t = w.BaseTranslation();
        if (!t.starts_with("no ") || t.find(' ', 3) != std::string::npos) continue;
        const int v = u.SkipClassMask(i - 1, 1u << PosAdverb, TSearchDirection::Backward);
        if (v != i - 1 || !u.LemmaMatches(v, byc) || !u.PosCodeIn(v, TWypowiedzeniePl::FiniteVerbCodes()) ||
            u.WordInList(v - 1, "<nie><nie1><nie2>") || !u.WordPl(v).OuterPrefix.empty() || !u.WordPl(v).OutputOn)
            continue;
        // A plural copula keeps the adjective with its "no", which agrees.
        const int person = u.GroupOf(v).PersonNumber;
        if (person < 1 || person > 3) continue;
        const std::string code = w.FirstTargetCode(false, ~0u, true);
        if (code.empty()) continue;
        // The bare adjective takes its first form, which fits a masculine
        // subject before the copula only.
        int subject = -1;
        for (int k = v - 1; k >= 0 && subject < 0 && !u.WordInList(k, "<,><;><:>"); --k)
            if (u.InNominalGroup(k) && u.GroupOf(k).IsSubjectLike()) subject = u.LastNounOfGroup(k);
        if (subject < 0 || u.WordPl(subject).TargetGenderOfSenses() != 1) continue;
        w.RestrictTranslations(t.substr(3) + " *" + code, false);
        if (w.BaseTranslation() != t.substr(3)) continue;
        u.WordPl(v).OuterPrefix = "no ";
    }
}

// "Czy na pewno chcesz…?" asks to confirm: "¿Seguro que quieres…?".
void SureThatInQuestions(TWypowiedzeniePl& u) {
    const std::size_t end = u.SourceText.find_last_not_of(" \t\r\n");
    if (end == std::string::npos || u.SourceText[end] != '?') return;
    const int first = u.WordIs(0, "czy", true) ? 1 : 0;
    if (!u.IsWordIndex(first) || !u.WordIs(first, "na pewno", true) || !u.WordPl(first).FixedText.empty() ||
        !u.PosCodeIn(first + 1, TWypowiedzeniePl::FiniteVerbCodes()))
        return;
    u.WordPl(first).FixedText = "seguro que";
}

// A word of quantity that counts its noun ("dużo plików", "trochę sera")
// is a Spanish determiner agreeing with that noun: "muchos archivos",
// "poca agua", "un poco de queso", "algunas manzanas".
void QuantityDeterminers(TWypowiedzeniePl& u) {
    static const std::string much = Lit("<dużo><bardzo dużo>", LangPolish);
    static const std::string little = Lit("<mało><bardzo mało>", LangPolish);
    static const std::string tooMuch = Lit("<za dużo><zbyt dużo><zbyt wiele><za wiele>", LangPolish);
    static const std::string tooLittle = Lit("<za mało><zbyt mało>", LangPolish);
    static const std::string some = Lit("<trochę><troszkę>", LangPolish);
    static const std::string plenty = Lit("<sporo>", LangPolish);
    static const std::string asMuch = Lit("<tyle>", LangPolish);
    static const std::string compared = Lit("<więcej><mniej>", LangPolish);
    for (int i = 0; u.IsWordIndex(i); ++i) {
        if (!u.InNominalGroup(i)) continue;
        TCustomWypGrupa& g = u.GroupOf(i);
        if (g.First != i || g.WordSpan() < 2) continue;
        const int head = u.GroupHeadIndex(i);
        TWypSlowoPl& w = u.WordPl(i);
        if (head <= i || !u.PosCodeIn(head, TWypowiedzeniePl::NounLikeCodes()) || !w.OutputOn || !w.FixedText.empty())
            continue;
        // The noun's own number: "tyle" makes its group a plural whatever
        // it counts ("tyle czasu", tanto tiempo).
        const TZnaczenia& readings = u.WordPl(head).Readings;
        bool plural = readings.Count() > 0 && readings.Get(0).Number > 0 ? readings.Get(0).Number == 2
                                                                           : TWypowiedzeniePl::NumberSaid(g) == 2;
        bool feminine = u.WordPl(head).TargetGenderOfSenses() == 2;
        if (u.WordPl(head).TargetNumber == 1 && u.LemmaInList(head, MoneyNouns())) plural = false;
        // People in an amount are "gente": "dużo ludzi", "mucha gente".
        static const std::string people = Lit("<ludzie><człowiek>", LangPolish);
        static const std::string amounts = Lit("<dużo><bardzo dużo><mało><bardzo mało><za dużo><zbyt dużo><za mało>"
                                               "<zbyt mało><tyle><sporo>",
                                               LangPolish);
        if (plural && g.WordSpan() == 2 && u.LemmaInList(head, people) && u.WordInList(i, amounts, true) &&
            u.WordPl(head).FixedText.empty()) {
            u.WordPl(head).FixedText = "gente";
            g.TargetNumber = 1;
            plural = false;
            feminine = true;
        }
        const auto inflect = [&](const std::string& stem) {
            return stem + (feminine ? "a" : "o") + (plural ? "s" : "");
        };
        if (u.WordInList(i, much, true)) {
            w.FixedText = inflect("much");
        } else if (u.WordInList(i, little, true)) {
            w.FixedText = inflect("poc");
        } else if (u.WordInList(i, tooMuch, true)) {
            w.FixedText = inflect("demasiad");
        } else if (u.WordInList(i, tooLittle, true)) {
            w.FixedText = "demasiado " + inflect("poc");
        } else if (u.WordInList(i, asMuch, true)) {
            w.FixedText = inflect("tant");
        } else if (u.WordInList(i, plenty, true)) {
            w.FixedText = plural ? "bastantes" : "bastante";
        } else if (u.WordInList(i, compared, true)) {
            // "zajmują najwięcej miejsca": "ocupan más espacio"; the
            // superlative is said by the clause, not by a second "más".
            static const std::string more = Lit("más", LangSpanish);
            w.FixedText = u.WordIs(i, "mniej", true) ? std::string("menos") : more;
            w.Degree = 0;
        } else if (u.WordInList(i, some, true)) {
            w.FixedText = plural ? (feminine ? "algunas" : "algunos") : "un poco de";
        } else {
            continue;
        }
        g.Definiteness = 0;
        // "bardzo mało robotów": "muy pocos robots", not "mucho".
        if (u.WordIs(i - 1, "bardzo", true, true) && u.WordPl(i - 1).FixedText.empty() && !u.InGroup(i - 1))
            u.WordPl(i - 1).FixedText = "muy";
    }
}

// "Jadę do babci", "Idę do kolegi": going to a relative or a friend is
// going to their home, "Voy a casa de mi abuela"; a doctor or an office
// one goes to is the person ("Voy al médico").
void GoingToSomeonesHome(TWypowiedzeniePl& u) {
    static const std::string friends =
        Lit("<przyjaciel><przyjaciółka><kolega><koleżanka><znajomy><znajoma><sąsiad><sąsiadka>", LangPolish);
    static const std::string dwelling = Lit("<wpaść><wpadać><zajrzeć><zaglądać><wstąpić><wstępować>", LangPolish);
    for (int i = 1; u.IsWordIndex(i); ++i) {
        if (!u.WordIs(i - 1, "do", true, true) || !u.InNominalGroup(i) || u.GroupOf(i).First != i) continue;
        const int head = u.LastNounOfGroup(i);
        if (head < 0 || !(HeadLemmaInCategory(u, head, "family$") || u.LemmaInList(head, friends))) continue;
        const int verb = u.SkipClassMask(i - 2, (1u << PosAdverb) | (1u << PosPronoun), TSearchDirection::Backward);
        if (!u.IsWordIndex(verb) || !u.ClassIs(verb, PosVerb) ||
            !(u.LemmaInCategory(verb, "czaskierunkowy$") || u.LemmaInList(verb, dwelling)))
            continue;
        // "Przeniosłem się do Warszawy", "Wysłałem list do mamy": only a
        // person gone to by oneself, not a thing sent.
        static const std::string sending = Lit("<wysłać><wysyłać><posłać><przenieść><przenosić>", LangPolish);
        if (u.LemmaInList(verb, sending)) continue;
        // The article stands after "casa de": a friend unnamed is one of
        // them ("a casa de un amigo"), a relative the known one.
        TCustomWypGrupa& g = u.GroupOf(i);
        std::string article;
        if (g.Definiteness != 0) {
            const bool plural = TWypowiedzeniePl::NumberSaid(g) == 2;
            const bool feminine = u.WordPl(head).TargetGenderOfSenses() == 2;
            static const char* const definite[2][2] = {{"el", "la"}, {"los", "las"}};
            static const char* const indefinite[2][2] = {{"un", "una"}, {"unos", "unas"}};
            static const std::string neighbours = Lit("<sąsiad><sąsiadka>", LangPolish);
            const bool known =
                g.Definiteness == 1 && (!u.LemmaInList(head, friends) || u.LemmaInList(head, neighbours));
            article = std::string((known ? definite : indefinite)[plural ? 1 : 0][feminine ? 1 : 0]) + " ";
            g.Definiteness = 0;
        }
        TWypSlowoPl& first = u.WordPl(i);
        first.OuterPrefix = "casa de " + article + first.OuterPrefix;
    }
}

// "wszyscy" is everyone of a plural: "Wszyscy przyszli", "Todos
// vinieron"; "Wszyscy studenci", "Todos los estudiantes".
void EveryoneIsPlural(TWypowiedzeniePl& u) {
    static const std::string wszyscy = Lit("wszyscy", LangPolish);
    static const std::string todo = Lit("todo", LangSpanish);
    for (int i = 0; u.IsWordIndex(i); ++i) {
        TWypSlowoPl& w = u.WordPl(i);
        if (u.WordIs(i, wszyscy, true, true) && w.FixedText.empty() && w.OutputOn && w.BaseTranslation() == todo)
            w.FixedText = "todos";
    }
}

} // namespace

void TWypowiedzeniePl::ChooseSpanishArticles() {
    if (TargetLang != LangSpanish) return;
    static const std::string relatives = Lit("<który0><który06><który4><który5>", LangPolish);
    SpanishInterrogativeDeterminers();
    PrepositionsWithoutObject(*this);
    NoneIsSingular(*this);
    SureThatInQuestions(*this);
    NegationBeforeCopula(*this);
    ForeignNamesWithoutPolishEndings(*this);
    PercentAfterNumber(*this);
    IncludingAfterComma(*this);
    const int count = words_.WordCount();
    // A heading, a label or an entry of a list names its first thing bare:
    // "Configuración de la impresora", "Error al cerrar el archivo".
    const int heading = IsHeadingOrLabel(*this) ? FirstWordOfText(*this) : -2;
    // The first words of the groups found to be labels, or parts of one.
    std::vector<char> label(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        if (!InGroup(i)) continue;
        TCustomWypGrupa& g = GroupOf(i);
        if (WordPl(i).Degree == 2) {
            g.Definiteness = 1;
            continue;
        }
        // "el cual", "del que": a relative after a preposition.
        if ((LemmaInList(i, relatives) || (pl::IsKtoryForm(WordPl(i).Text) && IsNominalGroupSingle(i))) &&
            (ClassIs(i - 1, PosPreposition) || g.HasFeature(pl::GGovernedByVerb) || g.HasFeature(pl::GCasePreposition))) {
            g.Definiteness = 1;
            continue;
        }
        if (!HasFeature(i, pl::FGroupHead) || !PosCodeIn(i, NounLikeCodes())) continue;
        // "jeden kolor" is "un color": the indefinite article says "one",
        // and "uno" beside it would say it twice.
        int one = -1;
        for (int k = g.First; k <= g.Last; ++k)
            if (k != i && LemmaMatches(k, "jeden") && WordPl(k).OutputOn) one = k;
        if (one >= 0 && g.Number != 2) {
            WordPl(one).OutputOn = false;
            // An adverb before "jeden" ("dokładnie jeden") stands before
            // the article: "exactamente un parámetro".
            int first = g.First;
            while (first < one && ClassIs(first, PosAdverb)) ++first;
            if (first == one) g.SetFirst(one + 1);
            g.Definiteness = 2;
            continue;
        }
        const bool allTheMoney = MoneyIsOneAmount(*this, i);
        g.Definiteness = allTheMoney ? 0 : ArticleOfHead(*this, i);
        // A name written with every word capitalised ("Menedżer Plików")
        // is the name of a program or a window: no article, and in Spanish
        // only its first word keeps the capital ("el Gestor de archivos"
        // would read as a description).
        if (WordPl(i).EachWordCapital && g.WordSpan() == 1 &&
            WordPl(i).BaseTranslation().find(' ') != std::string::npos) {
            WordPl(i).EachWordCapital = 0;
            WordPl(i).CapitalInitial = 1;
            if (!WordPl(i).SentenceStart) {
                g.Definiteness = 0;
                continue;
            }
        }
        // A superlative keeps its article: "el archivo más grande", "es la
        // mejor solución".
        bool superlative = false;
        for (int k = g.First; k <= g.Last; ++k) superlative = superlative || IsSuperlative(*this, k);
        if (superlative && g.Definiteness == 2) g.Definiteness = 1;
        if (g.First == heading && !superlative) g.Definiteness = 0;
        // The second of two things joined by "i"/"lub" is as new as the
        // first: "un hermano y una hermana".
        const int joiner = g.First - 1;
        if (g.Definiteness == 1 && g.Number != 2 && !superlative &&
            WordInList(joiner, "<i><oraz><lub><albo>") && IsNominalGroupLast(joiner - 1) &&
            PosCodeIn(joiner - 1, NounLikeCodes()) && GroupOf(joiner - 1).Definiteness == 2)
            g.Definiteness = 2;
        // A group joined to a bare object of a kind is one of a kind too:
        // "Necesitamos huevos y harina", not "y la harina", when it is some
        // of it or several; one countable thing stays the known one ("Leo
        // libros y el periódico"). Names and labels are bare for their own
        // reasons.
        if (g.Definiteness == 1 && !superlative && WordInList(joiner, "<i><oraz><lub><albo>") &&
            IsNominalGroupLast(joiner - 1) && PosCodeIn(joiner - 1, NounLikeCodes()) &&
            GroupOf(joiner - 1).Definiteness == 0 && !g.HasFeature(pl::GCasePreposition) && g.BeforeTexts.empty() &&
            (NumberSaid(g) == 2 || g.TargetNumber == 2 || NamesASubstance(*this, i) || LemmaInCategory(i, "food$") ||
             LemmaInCategory(i, "noplur$") || HeadLemmaInCategory(*this, i, "massobject$")) &&
            GroupTypeIn(joiner - 1, pl::ObjectGroupTypes()) && !WordPl(i).CapitalInitial &&
            !WordPl(GroupOf(joiner - 1).First).CapitalInitial && !GroupHasPointingWord(*this, g) &&
            !HasComplementAfter(*this, g.Last) && !GroupHasPointingWord(*this, GroupOf(joiner - 1)) &&
            GroupOf(joiner - 1).BeforeTexts.empty() && !IsFirstLangUpper(WordPl(joiner - 1).BaseTranslation(), TargetLang))
            g.Definiteness = 0;
        if (g.Definiteness == 1 && !superlative && g.First != heading) OwnRelativeTakesPossessive(*this, i);
        if (g.First != heading) OwnThingTakesPossessive(*this, i);
        if (g.Definiteness != 0 && IsBareLikeTheOneBefore(*this, i)) g.Definiteness = 0;
        if (IsLabelAfterChoosing(*this, i) || IsQuotedAfterNoun(*this, i)) {
            g.Definiteness = 0;
            if (WordPl(g.First).CapitalInitial && !WordPl(g.First).SentenceStart)
                label[static_cast<std::size_t>(g.First)] = 1;
        }
        // The first item of a menu path written together with the next:
        // "pulsando EdiciónAñadir archivos".
        if (IsWordIndex(g.Last + 1) && WordPl(g.First).CapitalInitial &&
            pl::StartsMenuItem(WordPl(g.Last), WordPl(g.Last + 1)) && !pl::IsMenuPathSign(WordPl(g.Last)))
            g.Definiteness = 0;
        // A Polish label capitalises only its first word: a capitalised
        // word right after a label is the next item of a path written with
        // blanks ("wybierz Preferencje Wtyczki", "Selecciona Preferencias
        // Complementos"), whatever case it seems to be in.
        bool nextItem = false;
        if (const int before = g.First - 1; WordPl(g.First).CapitalInitial && !WordPl(g.First).SentenceStart &&
                                            (g.CaseLetter == '2' || g.CaseLetter == 'B') && InNominalGroup(before) &&
                                            IsNominalGroupLast(before) && !SameGroup(before, g.First) &&
                                            words_.GetPrzedPo(before).After + words_.GetPrzedPo(g.First).Before == " ") {
            const int label = GroupOf(before).First;
            nextItem = WordPl(label).CapitalInitial && !WordPl(label).SentenceStart && GroupOf(before).Definiteness == 0 &&
                       (IsLabelAfterChoosing(*this, label) || IsLabelAfterInterfaceNoun(*this, label) ||
                        (IsWordIndex(label - 1) && pl::StartsMenuItem(WordPl(label - 1), WordPl(label))));
        }
        // A Polish label writes only its first word with a capital: a
        // genitive right after it is part of its name, said bare
        // ("Wybierz Skalowanie strony", "Selecciona Escalado de página"),
        // and a capitalised label joined to it by a comma or "lub" is the
        // next label ("Miniaturas, Índice y Notas").
        const int before = g.First - 1;
        const bool afterLabel = InNominalGroup(before) && IsNominalGroupLast(before) && !SameGroup(before, g.First) &&
                                label[static_cast<std::size_t>(GroupOf(before).First)] != 0;
        const bool labelPart = afterLabel && !WordPl(g.First).CapitalInitial &&
                               (g.CaseLetter == '2' || g.CaseLetter == 'B') &&
                               words_.GetPrzedPo(before).After + words_.GetPrzedPo(g.First).Before == " ";
        // A label may open with a word of no group: "lub Tylko całe wyrazy".
        const int opener = IsWordIndex(before) && !InGroup(before) && WordPl(before).CapitalInitial &&
                                   !WordPl(before).SentenceStart && !ClassIs(before, PosVerb) &&
                                   !ClassIs(before, PosPreposition) && !ClassIs(before, PosConjunction)
                               ? before
                               : g.First;
        const int labelJoiner = opener - 1;
        const bool joinedLabel = IsWordIndex(labelJoiner - 1) && WordInList(labelJoiner, "<i><oraz><lub><albo><,>") &&
                                 InNominalGroup(labelJoiner - 1) && IsNominalGroupLast(labelJoiner - 1) &&
                                 label[static_cast<std::size_t>(GroupOf(labelJoiner - 1).First)] != 0 &&
                                 WordPl(opener).CapitalInitial && !WordPl(opener).SentenceStart;
        if (labelPart && !HasTodo(*this, g)) {
            g.Definiteness = 0;
            label[static_cast<std::size_t>(g.First)] = 1;
        }
        if (joinedLabel || nextItem || IsLabelAfterInterfaceNoun(*this, i) || IsSecondLabelOfAList(*this, i) ||
            (IsWordIndex(g.First - 1) && pl::StartsMenuItem(WordPl(g.First - 1), WordPl(g.First)))) {
            label[static_cast<std::size_t>(g.First)] = 1;
            g.Definiteness = 0;
            LabelInThePlural(*this, i);
            const auto de = std::find(g.BeforeTexts.begin(), g.BeforeTexts.end(), "de");
            if (g.HasFeature(pl::GCasePreposition) && de != g.BeforeTexts.end()) {
                g.BeforeTexts.erase(de);
                if (g.BeforeTexts.empty()) g.RemoveFeature(pl::GCasePreposition);
            }
        }
    }
    OneOfThem(*this);
    FromWhereOneReaches(*this);
    WhatANounIsFor(*this);
    PrepositionSaidByTheWordBefore(*this);
    AskingForSomething(*this);
    QuantityDeterminers(*this);
    GoingToSomeonesHome(*this);
    EveryoneIsPlural(*this);
    // "mejor", "peor", "mayor" compare by themselves: "najlepszy" is "el
    // mejor", never "el más mejor".
    static const std::string comparing =
        Lit("<mejor><peor><mayor><menor><superior><inferior>", LangSpanish);
    for (int i = 0; i < count; ++i)
        if (WordPl(i).Degree > 0 && InList(WordPl(i).BaseTranslation(), comparing)) WordPl(i).Degree = 0;
    SpanishDates(*this);
    DayPartAfterClockTime(*this);
}

void TWypowiedzeniePl::SpanishPersonalPronouns() {
    if (TargetLang != LangSpanish) return;
    PrepositionalPronounsAsClitics(*this);
    ToAsObjectClitic(*this);
    SobieAsReflexiveClitic(*this);
    SiebieAfterPreposition(*this);
    const std::vector<std::string>& families = pl::PronounFamilies();
    const int american = Settings().EsTekstWyjsciowy;
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        TWypSlowoPl& w = WordPl(i);
        const int role = w.PronounRole;
        if (role == 0) continue;
        // A third-person subject after its verb is unstressed ("Zawiera ona
        // obrazy"): Spanish leaves it out, the verb's ending says it. So it
        // is after a modal or an auxiliary with its participle ("powinien on
        // działać", "nie będzie on wyświetlany").
        int clauseFirst = -1, clauseLast = -1;
        ClauseBounds(i, clauseFirst, clauseLast);
        const bool afterVerb =
            ClassIs(i - 1, PosVerb) || PosCodeIn(i - 1, VerbFormCodes()) || PosCodeIn(i - 1, ParticipleCodes);
        // After a passive's participle it is never the stressed one, even
        // at the end of its clause ("czy jest ona podłączona,").
        const bool afterPassive = HasFeature(i - 1, pl::FJoinedParticiple);
        if ((role == 1 || role == 2) && WordInList(i, "<on><ona><ono><oni><one>") && afterVerb &&
            (afterPassive || (clauseLast > i && !WordInList(i + 1, "<.><?><!><,><;><:>")))) {
            w.OutputOn = 0;
            continue;
        }
        const bool nearVerb =
            PosCodeIn(VerbOfPronoun(*this, i), FiniteVerbCodes()) || NonFiniteCliticHost(*this, i) >= 0;
        for (int f = 0; f < static_cast<int>(families.size()); ++f) {
            if (!WordInList(i, families[f])) continue;
            TCustomWypGrupa& g = GroupOf(i);
            int form = EsSubject;
            bool withA = false;
            if (role == 3) {
                form = EsAfterPreposition;
            } else if (role == 4) {
                // The clitic or "a" + pronoun stands in place of the "a" of
                // the case step.
                // "jej" and "im" read as the genitive object of a verb
                // ("użyj jej": úsalo) are no dative, whatever cases the form
                // could have.
                constexpr int GenitiveObject = 47;
                const bool dative = (g.Cases.find_first_of("3C") != std::string::npos && !GroupTypeIs(i, GenitiveObject)) ||
                                    AskedPersonIsDative(*this, VerbOfPronoun(*this, i));
                const auto a = std::find(g.BeforeTexts.begin(), g.BeforeTexts.end(), "a");
                if (dative && g.HasFeature(pl::GCasePreposition) && a != g.BeforeTexts.end()) {
                    g.BeforeTexts.erase(a);
                    g.RemoveFeature(pl::GCasePreposition);
                }
                withA = !nearVerb;
                form = !nearVerb ? EsAfterPreposition : dative ? EsDative : EsAccusative;
            }
            const std::string text =
                EsAmericanPronounForm(EsPersonalPronoun(EsPronounRow(f, g.Gender), form), "", w.Lemma, american);
            w.FixedText = withA ? "a " + text : text;
        }
    }
}

void TWypowiedzeniePl::SpanishPossessivesAndDemonstratives() {
    static const std::string swoj = Lit("swój", LangPolish);
    static const std::string moj = Lit("mój", LangPolish);
    static const std::string twoj = Lit("twój", LangPolish);
    if (TargetLang != LangSpanish) return;
    static const std::string lemmas = Lit("<mój><twój><nasz><wasz><ten><tamten>", LangPolish);
    static const std::string takiSamLemma = Lit("taki sam", LangPolish);
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        // "ten sam dom": the silent "ten" gives up the start of the group,
        // where the article stands, and "el mismo" before a noun keeps
        // only "mismo", which agrees with the noun after the article
        // ("la misma casa").
        const bool takiSam = LemmaMatches(i, takiSamLemma);
        if (!takiSam && !LemmaMatches(i, "tensam")) continue;
        // What a thing is the same as follows "que" ("jak", "co"): "el mismo
        // que", "igual que".
        const int after = InNominalGroup(i) ? GroupOf(i).Last + 1 : i + 1;
        const std::string& next = IsWordIndex(after) ? WordPl(after).Text : std::string();
        if ((next.starts_with("jak") && next.size() <= 5) || InList(next, "<co><co1><co2>"))
            WordPl(after).RestrictTranslations("que *92", false);
        // Said of the subject or after a number, "taki sam" keeps its
        // "igual" ("Es igual que su padre", "tres canicas iguales"); at the
        // head of its group it is "el mismo".
        if (!InNominalGroup(i) || IsGroupLast(i)) continue;
        TCustomWypGrupa& g = GroupOf(i);
        if (g.First == i - 1 && !WordPl(i - 1).OutputOn) g.SetFirst(i);
        if (g.First == i && (takiSam || WordPl(i).BaseTranslation() == "el mismo")) {
            WordPl(i).RestrictTranslations("mismo *96", false);
            g.Definiteness = 1;
        }
    }
    for (int i = 0; i < count; ++i) {
        if (WordPl(i).PronounRole == 4) continue;
        std::string key;
        if (LemmaInList(i, lemmas)) {
            key = WordPl(i).Lemma;
            // "tego", "temu" and "tym" standing alone are mostly the neuter
            // "to" ("Myślę o tym": pienso en esto), not "este"; before "lub"
            // it shares the noun of the word after ("dla tego lub innego typu").
            if (key == "ten" && IsNominalGroupSingle(i) && WordInList(i, Lit("<tego><temu><tym>", LangPolish), true) &&
                !WordInList(i + 1, "<lub><albo><czy>")) {
                ReLookUpWord(i, "to1", 0);
                continue;
            }
        } else if (WordIs(i, "to1") && InNominalGroup(i) && !IsGroupLast(i)) {
            // "to okno": the neuter "to" before its noun is "ten", which
            // takes the noun's Spanish gender ("esta ventana"), not "esto".
            key = "ten";
        } else if (LemmaMatches(i, swoj)) {
            // "swój" is the possessive of the clause's own person.
            const int p = FindPredicate(i);
            switch (p >= 0 ? GroupOf(p).PersonNumber : 0) {
            case 1: key = moj; break;
            case 2: key = twoj; break;
            case 4: key = "nasz"; break;
            case 5: key = "wasz"; break;
            default: key = swoj; break;
            }
        } else {
            continue;
        }
        // "2" standing alone ("el mío"), "1" before a noun ("mi").
        ReLookUpWord(i, key + (IsNominalGroupSingle(i) ? "2" : "1"), 0);
    }
}

void TWypowiedzeniePl::SpanishCliticOrder() {
    if (TargetLang != LangSpanish || !Settings().PlZmieniajSzykPlEs) return;
    // Every move changes the indexes behind it: the scan starts again, and
    // a moved pronoun is not visited twice.
    bool moved = true;
    while (moved) {
        moved = false;
        const int count = words_.WordCount();
        for (int i = 0; i < count && !moved; ++i) {
            TWypSlowoPl& w = WordPl(i);
            if (w.PronounRole != 4 || w.HasFeature(pl::FMoved) || !IsGroupSingle(i)) continue;
            // "Pomóż mi go znaleźć": the imperative holds the first clitic,
            // the second is the object of the infinitive after them and
            // joins it ("ayúdame a encontrarlo").
            const auto imperative = [&](int k) {
                if (!PosCodeIn(k, FiniteVerbCodes())) return false;
                const TCustomWypGrupa& verb = GroupOf(k);
                return pl::IsCommandForm(verb.VerbForm) && !verb.HasFeature(5);
            };
            if (IsInfinitive(i + 1) && IsWordIndex(i - 1) && WordPl(i - 1).PronounRole == 4 && imperative(i - 2)) {
                w.SetFeature(pl::FMoved);
                words_.MoveGroup(i, i + 2);
                moved = true;
                continue;
            }
            const int host = NonFiniteCliticHost(*this, i);
            if (host >= 0) {
                // Spanish joins the clitic to the end of an infinitive or
                // gerund.
                if (host < i) continue;
                w.SetFeature(pl::FMoved);
                words_.MoveGroup(i, host + 1);
                moved = true;
                continue;
            }
            int v = SkipClassMask(i - 1, 1u << PosAdverb, TSearchDirection::Backward);
            if (!PosCodeIn(v, FiniteVerbCodes())) v = SkipNegationAndAdverbs(i + 1, false);
            const bool participle = PosCodeIn(v, ParticipleCodes);
            if (!(participle || PosCodeIn(v, FiniteVerbCodes())) || !IsGroupLast(v)) continue;
            const TCustomWypGrupa& verb = GroupOf(v);
            bool before = true;
            if (participle)
                before = false;
            else if (verb.VerbForm == 52)
                before = verb.HasFeature(5);
            else if (verb.VerbForm == 54 || verb.VerbForm == 55)
                before = false;
            int to = -1;
            if (before && (v < i || WordInList(i + 1, "<nie><nie1><nie2>")))
                to = v;
            else if (!before && v > i)
                to = v + 1;
            if (to < 0) continue;
            w.SetFeature(pl::FMoved);
            words_.MoveGroup(i, to);
            moved = true;
        }
        if (!moved) break;
        // A moved word brings the blank before it along, and its new
        // neighbour may keep one after it: one blank between them.
        for (int k = 0; k + 1 < words_.WordCount(); ++k) {
            const std::string& after = words_.GetPrzedPo(k).After;
            std::string& before = words_.GetPrzedPo(k + 1).Before;
            if (!after.empty() && after.back() == ' ' && !before.empty() && before.front() == ' ') before.erase(0, 1);
        }
    }
}

namespace {

// The impersonal "se" agrees with the plural object of its infinitive:
// "no se pueden crear las estructuras", "se pudieron abrir los archivos".
void ImpersonalSeAgreement(TWypowiedzeniePl& u) {
    static const std::vector<std::pair<std::string, std::string>> forms = {
        {"se puede", "se pueden"}, {"se pudo", "se pudieron"}, {"se debe", "se deben"}};
    const int count = u.Words().WordCount();
    for (int i = 0; i + 2 < count; ++i) {
        TWypSlowoPl& w = u.WordPl(i);
        const std::string t = w.FixedText.empty() ? w.BaseTranslation() : w.FixedText;
        const auto form = std::find_if(forms.begin(), forms.end(), [&](const auto& row) {
            return t == row.first || t == "no " + row.first;
        });
        if (form == forms.end()) continue;
        // Adverbs and particles may stand between: "Można także dodawać
        // pliki", "Można dodać tutaj pliki".
        static const std::string particles = Lit("<także><też><również><jeszcze><już><nawet><tylko>", LangPolish);
        const auto skip = [&](int k) {
            while (u.IsWordIndex(k) && (u.ClassIs(k, PosAdverb) || u.WordInList(k, particles)))
                ++k;
            return k;
        };
        const int infinitive = skip(i + 1);
        const int object = skip(infinitive + 1);
        if (!u.IsInfinitive(infinitive) || !u.InNominalGroup(object)) continue;
        const TCustomWypGrupa& g = u.GroupOf(object);
        const int number = TWypowiedzeniePl::NumberSaid(g);
        if (g.First != object || number != 2 || !g.BeforeTexts.empty() || u.ClassIs(object, PosPreposition)) continue;
        // A plural whose Spanish is singular ("ustawienia": la configuración);
        // a phrase ("klawisze strzałek") says its number in its first word.
        // A plural-only noun whose Spanish is a plural too ("skróty": los
        // atajos) keeps the agreement.
        const int head = u.LastNounOfGroup(object);
        const auto spanishPlural = [&](int k) {
            return GrammarCodeNumber(u.WordPl(k).FirstTargetCode(false, 1u << PosNoun, true), LangSpanish) ==
                   NumberPluralOnly;
        };
        if (head >= 0 && u.WordPl(head).Lemma.find(' ') == std::string::npos &&
            ((u.WordPl(head).HasFeature(pl::FPluralOnly) && !spanishPlural(head)) ||
             u.WordPl(head).TargetNumberOfSenses() == 1))
            continue;
        // Under negation the object is a genitive: a plural read in another
        // case ("okna") is the genitive singular misread.
        if (t.starts_with("no ") && g.Case != 2) continue;
        w.FixedText = t.substr(0, t.size() - form->first.size()) + form->second;
    }
}

} // namespace

void TWypowiedzeniePl::SpanishSeBeforeClitic() {
    if (TargetLang != LangSpanish) return;
    ImpersonalSeAgreement(*this);
    static const std::string clitics = "<lo><la><les><las><le><los>";
    const auto isClitic = [&](int k) {
        return IsWordIndex(k) && WordPl(k).PronounRole == 4 && InList(WordPl(k).FixedText, clitics);
    };
    const int count = words_.WordCount();
    for (int i = 0; i + 1 < count; ++i)
        if (isClitic(i) && isClitic(i + 1)) WordPl(i).FixedText = "se";
}
