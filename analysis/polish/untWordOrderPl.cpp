// The last steps of the Polish-source analysis: every word selects its
// meanings and builds its candidates, group heads first, and the words move
// into the word order of a German, Italian or Spanish target.
#include <string>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untSlowniki.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLanguages.h"
#include "foundation/untNumbers.h"
#include "foundation/untLiteral.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "settings/untTransUstawienia.h"

void TWypowiedzeniePl::SelectAndTranslateWords() {
    if (InModeSet(RawSpacingModes, CurrentTranslationMode())) return;
    words_.MoveSentenceCapital();
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i)
        if (WordPl(i).Translatable) WordPl(i).SelectMeanings();
    // Heads first, so that every dependant finds its head's candidates.
    for (bool heads : {true, false}) {
        if (Terminated()) return;
        for (int i = 0; i < n; ++i) {
            TWypSlowoPl& w = WordPl(i);
            if (w.Translatable && w.HasFeature(pl::FGroupHead) == heads) w.BuildTranslations();
        }
    }
}

namespace {

bool IsNounCode(int code) { return pl::CodeIn(code, 91, 99) || pl::CodeIn(code, 181, 250); }

// The finite verb forms and the infinitive.
bool IsVerbFormCode(int code) {
    return pl::CodeIn(code, 1, 7) || code == 11 || code == 12 || pl::CodeIn(code, 14, 18) || pl::CodeIn(code, 20, 33) ||
           code == 35 || code == 36 || pl::CodeIn(code, 38, 52) || code == 77 || code == 78 || pl::CodeIn(code, 88, 90);
}

// The target lines of candidate 0, joined and cleaned; empty without one.
std::string FirstCandidateText(TCustomWypSlowo& w) {
    if (w.Candidates.Count() == 0) return {};
    const std::string joined = TrimBlanks(w.Candidates.Get(0).TargetText());
    return CleanMeaningText(joined, LangToAlphabet(w.TargetLang), false, TCharSet(), TCharSet(), TCharSet(), false);
}

} // namespace

std::string TWypowiedzeniePl::TargetFormOf(int i) {
    // A target whose forms the engine cannot generate yet gives no form;
    // its candidate's own words stand for it then.
    std::string form = words_.GenerateForm(i, 0, -1);
    return form.empty() ? FirstCandidateText(WordPl(i)) : form;
}

void TWypowiedzeniePl::ReorderForGerman() {
    if (TargetLang != LangGerman || !Settings().PlZmieniajSzykPlDe) return;
    const std::string pronouns = "<mich><mir><dich><dir><ihm><ihn><uns><euch><ihr><ihnen><sie>";
    TFeatureSet verbMark;
    verbMark.Add(pl::FGermanVerbMark);
    int i = 0;
    while (IsWordIndex(i)) {
        int v = -1;
        if (FindFeatureBack(i, verbMark) < 0) {
            TWypSlowoPl& w = WordPl(i);
            if (w.PosCode == 168 && w.Group().IsDefault() &&
                IsWordInList(TargetFormOf(i + 1), pronouns, TCase::Ignore, false))
                v = i + 2;
            else if (IsWordInList(TargetFormOf(i), pronouns, TCase::Ignore, false) && !w.Group().IsSubjectLike())
                v = i + 1;
        }
        if (v < 0 || !IsVerbFormCode(WordPl(v).PosCode) || IsVerbFormCode(WordPl(i - 1).PosCode) ||
            (i == 0 && !EndsWithText("?") && !WordPl(v).HasFeature(pl::FVerbFirst))) {
            ++i;
            continue;
        }
        int current = i;
        if (WordPl(v + 1).HasFeature(pl::FMovesFirst)) {
            int first = -1;
            int last = -1;
            ClauseBounds(i, first, last);
            if (last >= v + 1 && (i == first || (i == first + 1 && words_.GetPrzedPo(first).After.find(',') != std::string::npos))) {
                words_.MoveWord(v + 1, i);
                ++v;
                current = i + 1;
            }
        }
        WordPl(current).SetFeature(pl::FMoved);
        words_.MoveWord(current, v + 1);
        i = current;
    }
}

namespace {

// The Spanish modifiers that stand before their noun, in their forms.
// "grande" of size follows it ("un archivo grande"); only "gran" leads,
// and "wielki", great, said as it ("un gran hombre"), as is a large number
// or amount ("un gran número").
const std::string& SpanishLeadingAdjectives() {
    static const std::string list = Lit(
        "<buen><bueno><buena><buenos><buenas><mal><malo><mala><malos><malas><gran>"
        "<mismo><misma><mismos><mismas><otro><otra><otros><otras><todo><toda><todos><todas>"
        "<mucho><mucha><muchos><muchas><poco><poca><pocos><pocas><varios><varias><cierto><cierta>"
        "<ciertos><ciertas><cualquier><cualesquiera><ningún><ninguno><ninguna><ningunos><ningunas><algún><alguno><alguna>"
        "<algunos><algunas><cada><tal><tales><tanto><tanta><tantos><tantas><demasiado><demasiada>"
        "<demasiados><demasiadas><primer><primero><primera><primeros><primeras><segundo><segunda>"
        "<segundos><segundas><tercer><tercero><tercera><último><última><últimos><últimas><próximo>"
        "<próxima><próximos><próximas><mejor><mejores><peor><peores><nuevo><nueva><nuevos><nuevas>"
        "<ambos><ambas><doble><propio><propia><propios><propias><dicho><dicha><dichos><dichas>"
        "<esta><estos><estas><esa><esos><esas><aquella><aquellos><aquellas><mi><mis><tu><tus><su><sus>"
        "<nuestro><nuestra><nuestros><nuestras><vuestro><vuestra><vuestros><vuestras><medio><media>"
        "<más><menos><qué><cuál><cuáles><cuyo><cuya><cuyos><cuyas><sendos><sendas><mero><mera><antiguo><antigua>"
        "<antiguos><antiguas><único><única><únicos><únicas><viejo><vieja><viejos><viejas>",
        LangSpanish);
    return list;
}

} // namespace

void TWypowiedzeniePl::ReorderModifiers(bool spanish) {
    const std::string before =
        spanish ? Lit("<este><aquel><ese><cada><algún><ningún>", LangSpanish)
                : "<questo><quello><quel><ogni><alcuno><certo><diverso><ciascuno><altro><nessuno>";
    const std::string beforeWhenLast =
        spanish ? "<mi><tu><su><nuestro><vuestro><bueno><grande>"
                : "<mio><tuo><suo><nostro><vostro><loro><bello><buono><grande><alto><lungo><piccolo><lungo><malo><cattivo>";
    // Italian target texts are held in the internal form.
    const std::string prefixes = spanish ? "un " : ToInternalForm(Lit("un ,più ,meno ", LangItalian), LangItalian);
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        TWypSlowoPl& noun = WordPl(i);
        if (!noun.HasFeature(pl::FGroupHead) || !IsNounCode(noun.PosCode)) continue;
        const auto movable = [&](int j) {
            TWypSlowoPl& w = WordPl(j);
            return IsWordIndex(j) && &w.GetGroup() == &noun.GetGroup() && w.OutputOn && w.FixedText.empty();
        };
        if (movable(i + 1) && !WordPl(i + 1).HasFeature(pl::FMoved)) {
            TWypSlowoPl& next = WordPl(i + 1);
            const std::string text = FirstCandidateText(next);
            if (next.WordClass == PosNumeral || IsWordInList(text, before, TCase::Exact, false) ||
                (IsGroupLast(i + 1) && IsWordInList(text, beforeWhenLast, TCase::Exact, false))) {
                next.SetFeature(pl::FMoved);
                words_.MoveWord(i + 1, i);
                if (WordPl(i).Group().IsDefault()) WordPl(i + 1).GetGroup().SetFirst(i);
                continue;
            }
            // A Spanish adjective before the noun goes behind it even when
            // another already follows ("el mensaje disponible de entrada").
            if (!spanish) continue;
        }
        if (!movable(i - 1) || (!spanish && !IsGroupLast(i)) || WordPl(i - 1).WordClass == PosNumeral) continue;
        if (spanish && LemmaInList(i - 1, pl::ThousandsWords())) continue;
        // "brak" before its genitive is the verb of the clause, "no hay",
        // not a modifier of the noun.
        if (spanish && WordIs(i - 1, "brak", true)) continue;
        // A word of quantity counts the noun before it: "un poco de queso",
        // "más espacio".
        if (spanish && WordInList(i - 1, pl::PolishQuantityWords() + Lit("<więcej><mniej>", LangPolish), true))
            continue;
        const std::string adjective = TargetFormOf(i - 1);
        const std::string head = TargetFormOf(i);
        // A determiner with its article ("el mismo") stays in front.
        if (spanish && StartsWithAnyOf(adjective, "el ,la ,los ,las ,lo ", TCase::Ignore)) continue;
        bool move;
        if (adjective.find(' ') != std::string::npos && !StartsWithAnyOf(adjective, prefixes, TCase::Exact))
            move = true;
        else if (spanish)
            // A Spanish adjective follows its noun ("los argumentos válidos",
            // "el formato hexadecimal", "la cadena terminada"); only the
            // determiners and the few adjectives that lead stay in front.
            move = WordPl(i - 1).WordClass != PosPronoun && WordPl(i - 1).WordClass != PosDeterminer &&
                   !IsWordInList(adjective, before, TCase::Ignore, false) &&
                   !IsWordInList(adjective, SpanishLeadingAdjectives(), TCase::Ignore, false) &&
                   !LemmaInList(i - 1, Lit("<wielki>", LangPolish)) &&
                   !(LemmaInList(i - 1, Lit("<duży>", LangPolish)) && LemmaInList(i, Lit("<liczba><ilość>", LangPolish)));
        else
            move = CountSyllables(head, TargetLang) <= 2 && CountSyllables(adjective, TargetLang) >= 3;
        // Text between the words (a dash, a bracket) keeps them in place,
        // and so does a bracket the noun holds after it: the adjective would
        // land behind the bracket.
        if (!move || noun.HasSubUtterances() || !TrimBlanks(words_.GetPrzedPo(i - 1).Before).empty() ||
            !TrimBlanks(words_.GetPrzedPo(i - 1).After).empty() || !TrimBlanks(words_.GetPrzedPo(i).Before).empty())
            continue;
        const bool last = IsGroupLast(i);
        // A label named inside the sentence keeps its capital on its first
        // word: "przycisk Szybkie otwieranie", "el botón Apertura rápida".
        TWypSlowoPl& moved = WordPl(i - 1);
        if (spanish && moved.CapitalInitial && !moved.SentenceStart && !moved.EachWordCapital && !moved.AllUpper &&
            !noun.CapitalInitial && !noun.AllUpper) {
            moved.CapitalInitial = 0;
            noun.CapitalInitial = 1;
        }
        moved.SetFeature(pl::FMoved);
        words_.MoveWord(i - 1, i + 1);
        if (last && WordPl(i).Group().IsDefault()) WordPl(i - 1).GetGroup().SetLast(i);
        if (!spanish) continue;
        const auto isAdjective = [&](int k) {
            return IsWordIndex(k) && (ClassIs(k, PosAdjective) || PosCodeIn(k, ParticipleCodes));
        };
        if (!isAdjective(i)) continue;
        int nounAt = i - 1;
        // The adverb of the adjective goes with it: "bardzo ciekawa
        // książka" is "un libro muy interesante". A word of quantity
        // counts the noun instead ("dużo wolnego miejsca": mucho espacio
        // libre), and the particles belong to the clause.
        static const std::string particles =
            Lit("<brak><nie><także><też><również><tylko><jedynie><już><jeszcze><nawet><właśnie><tu><tam><tutaj>"
                "<dużo><mało><wiele><niewiele><więcej><mniej><najwięcej><najmniej><trochę><sporo><tyle><ile>",
                LangPolish);
        if (movable(nounAt - 1) && ClassIs(nounAt - 1, PosAdverb) && !WordInList(nounAt - 1, particles, true) &&
            TrimBlanks(words_.GetPrzedPo(nounAt - 1).After).empty()) {
            WordPl(nounAt - 1).SetFeature(pl::FMoved);
            words_.MoveWord(nounAt - 1, i);
            --nounAt;
        }
        // Another adjective before the noun follows it too, nearer the
        // noun: "w górnym prawym rogu", "en la esquina superior derecha".
        if (isAdjective(nounAt - 1)) i = nounAt - 1;
    }
}

int TWypowiedzeniePl::PredicativeBeforeBe(int be) {
    static const std::string byc = Lit("być", LangPolish);
    const int p = be - 1;
    if (!IsWordIndex(p) || !LemmaMatches(be, byc) || !GroupTypeIs(p, 17) || !IsAdjectivePhrase(p) ||
        !HasFeature(p, pl::FPredicative) || GroupOf(p).Last != p || SameGroup(p, be) ||
        WordPl(p).Text.find(' ') != std::string::npos ||
        !(ClassIs(p, PosAdjective) || PosCodeIn(p, ParticipleCodes)))
        return -1;
    // A predicative after the verb is the one the verb leads to.
    if (IsWordIndex(be + 1) && GroupTypeIs(be + 1, 17) && HasFeature(be + 1, pl::FPredicative)) return -1;
    if (!TrimBlanks(words_.GetPrzedPo(p).After).empty() || !TrimBlanks(words_.GetPrzedPo(be).Before).empty())
        return -1;
    return p;
}

void TWypowiedzeniePl::PredicativesAfterBe() {
    for (int i = 1; IsWordIndex(i); ++i) {
        const int p = PredicativeBeforeBe(i);
        if (p < 0 || !WordPl(i).OutputOn || WordPl(i).HasFeature(pl::FMoved)) continue;
        // The adverbs of the adjective go with it ("bardzo łatwy jest");
        // a place before them stays where it is ("W Internecie dostępna
        // jest": "En Internet está disponible").
        const TCustomWypGrupa& g = GroupOf(p);
        int first = p;
        while (!g.IsDefault() && first > g.First && ClassIs(first - 1, PosAdverb) &&
               WordPl(first - 1).Text.find(' ') == std::string::npos &&
               TrimBlanks(words_.GetPrzedPo(first - 1).After).empty() &&
               TrimBlanks(words_.GetPrzedPo(first).Before).empty())
            --first;
        WordPl(i).SetFeature(pl::FMoved);
        words_.MoveWord(i, first);
    }
}

void TWypowiedzeniePl::ReorderForItalian() {
    if (TargetLang == LangItalian && Settings().PlZmieniajSzykPlIt) ReorderModifiers(false);
}

void TWypowiedzeniePl::ReorderForSpanish() {
    // A document whose objects could not follow the moved words asks for
    // the source order.
    if (TargetLang != LangSpanish || !Settings().PlZmieniajSzykPlEs || Owner->KeepWordOrder) return;
    ReorderModifiers(true);
    JoinedAdjectivesAfterTheirNoun();
    PredicativesAfterBe();
    InfinitiveBeforeItsObjects();
    ObjectBeforeTrzebaFollowsTheInfinitive();
    MannerAdverbsAfterTheirVerb();
    MuchInsideAVerbPhrase();
}

// "lokalne i zdalne drukarki": adjectives joined by "i" or "lub" before
// one noun all follow it in Spanish, "impresoras locales y remotas"; the
// last of them has already moved behind the noun, and the noun now comes
// before the first.
void TWypowiedzeniePl::JoinedAdjectivesAfterTheirNoun() {
    static const std::string joiners = Lit("<i><lub><albo><oraz><czy>", LangPolish);
    const auto adjective = [&](int k) {
        return IsWordIndex(k) && (ClassIs(k, PosAdjective) || PosCodeIn(k, ParticipleCodes)) &&
               WordPl(k).OutputOn && WordPl(k).FixedText.empty() &&
               WordPl(k).Text.find(' ') == std::string::npos;
    };
    for (int a = 0; a + 3 < words_.WordCount(); ++a) {
        const int joiner = a + 1;
        const int noun = a + 2;
        const int last = a + 3;
        if (!adjective(a) || !WordInList(joiner, joiners, true, true) || !adjective(last) ||
            !WordPl(last).HasFeature(pl::FMoved) || !WordPl(noun).HasFeature(pl::FGroupHead) ||
            !IsNounCode(WordPl(noun).PosCode) || !SameGroup(a, noun) || !SameGroup(noun, last))
            continue;
        // A determiner counts the whole ("każdy nowy i stary plik"); an
        // adjective that would lead alone follows with the other ("una
        // casa vieja y fea").
        const auto determiner = [&](int k) {
            return ClassIs(k, PosPronoun) || ClassIs(k, PosDeterminer) ||
                   LemmaInList(k, Lit("<sam><tensam><inny><każdy><cały><wszystek>", LangPolish)) ||
                   StartsWithAnyOf(TargetFormOf(k), "el ,la ,los ,las ,lo ", TCase::Ignore);
        };
        if (determiner(a)) continue;
        // More of them before, each after a comma: "poziomej, pionowej lub
        // ukośnej linii", "línea horizontal, vertical o diagonal".
        int start = a;
        while (WordIs(start - 1, ",") && adjective(start - 2) && SameGroup(start - 2, noun) &&
               !determiner(start - 2))
            start -= 2;
        // Nothing but blanks between the words.
        bool plain = true;
        for (int k = start; k < last && plain; ++k)
            plain = TrimBlanks(words_.GetPrzedPo(k).After).empty() &&
                    TrimBlanks(words_.GetPrzedPo(k + 1).Before).empty();
        if (!plain) continue;
        // The adjectives before the noun and their joiners go before the
        // last adjective, in their order.
        for (int moved = start; moved < noun; ++moved) {
            WordPl(start).SetFeature(pl::FMoved);
            words_.MoveWord(start, last);
        }
        a = last;
    }
}

// "Bardzo mnie boli głowa": the "mucho" of a verb said with its noun in one
// phrase ("doler la cabeza") stands right after the verb, "me duele mucho
// la cabeza", not after the whole phrase.
void TWypowiedzeniePl::MuchInsideAVerbPhrase() {
    static const std::string much = " mucho";
    for (int i = 0; IsWordIndex(i); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (!w.OuterSuffix.ends_with(much) || !PosCodeIn(i, FiniteVerbCodes())) continue;
        // Every candidate must be such a phrase, since the suffix is theirs
        // in common.
        const auto phrase = [&](const TTlumaczenie& c) {
            if (c.TargetWords.size() < 2 || !c.FixedText.empty()) return false;
            std::string first, code;
            SplitAtStarMark(c.TargetWords[0], first, code, true);
            return TrimBlanks(first).find(' ') == std::string::npos && !TrimBlanks(code).empty() &&
                   GrammarCodeToPos(TrimBlanks(code), LangSpanish, true, {}, true) == PosVerb;
        };
        const int count = w.Candidates.Count();
        bool all = count > 0;
        for (int c = 0; c < count && all; ++c) all = phrase(w.Candidates.Get(c));
        if (!all) continue;
        for (int c = 0; c < count; ++c) {
            std::vector<std::string>& words = w.Candidates.Get(c).TargetWords;
            words.insert(words.begin() + 1, "mucho");
        }
        w.OuterSuffix.erase(w.OuterSuffix.size() - much.size());
    }
}

// "Brasero automatycznie wykrywa ciszę", "Dobrze go znam", "Często tu
// przychodzę": an adverb of manner, or of place after another adverb or
// the subject, stands after its verb in Spanish ("detecta automáticamente", "lo
// conozco bien", "a menudo vengo aquí"), also after a participle of "być"
// or "zostać" and after an infinitive with its clitic ("será añadida
// automáticamente", "importarlo manualmente"). Adverbs that weigh the
// whole clause ("normalmente", "probablemente") stay in front.
void TWypowiedzeniePl::MannerAdverbsAfterTheirVerb() {
    static const std::string manner = Lit("<bien><mal><despacio><rápido><de nuevo>", LangSpanish);
    static const std::string place = Lit("<aquí><allí><ahí><allá><acá>", LangSpanish);
    static const std::string clauseAdverbs = Lit(
        "<normalmente><generalmente><habitualmente><probablemente><posiblemente><seguramente><realmente>"
        "<simplemente><solamente><únicamente><actualmente><finalmente><precisamente><exactamente><especialmente>"
        "<principalmente><recientemente><evidentemente><obviamente><aparentemente><naturalmente><igualmente>"
        "<adicionalmente><alternativamente><previamente><anteriormente><posteriormente><originalmente>"
        "<inicialmente><básicamente><primeramente><ciertamente><definitivamente><afortunadamente>"
        "<desafortunadamente><lamentablemente><sucesivamente><constantemente><frecuentemente><raramente>"
        "<nuevamente><inmediatamente><temporalmente><opcionalmente><técnicamente><personalmente>",
        LangSpanish);
    static const std::string byc = Lit("<być><zostać><mieć>", LangPolish);
    static const std::string degreeWords =
        Lit("<bardzo><dość><dosyć><zbyt><niezbyt><całkiem><wystarczająco><dostatecznie><równie><coraz><bardziej>"
            "<najbardziej><mniej><najmniej>", LangPolish);
    for (int i = 0; IsWordIndex(i + 1); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if ((!ClassIs(i, PosAdverb) && !PosCodeIs(i, 164)) || !w.OutputOn || w.HasFeature(pl::FMoved) ||
            !w.FixedText.empty() ||
            w.Text.find(' ') != std::string::npos || !TrimBlanks(words_.GetPrzedPo(i).After).empty() ||
            (w.CapitalInitial && !w.SentenceStart))
            continue;
        const std::string t = PlLowerCase(TargetFormOf(i));
        // Between a verb and its infinitive an adverb of when or whether
        // goes with the infinitive too: "można tymczasowo wyłączyć", "se
        // puede desactivar temporalmente".
        static const std::string periphrasisAdverbs =
            Lit("<temporalmente><inmediatamente><nuevamente><opcionalmente><previamente>", LangSpanish);
        const bool inPeriphrasis = IsWordInList(t, periphrasisAdverbs, TCase::Exact, false) && i > 0 &&
                                   (PosCodeIn(i - 1, FiniteVerbCodes()) || PosCodeIs(i - 1, 90)) && IsInfinitive(i + 1);
        const bool isManner = IsWordInList(t, manner, TCase::Exact, false) || inPeriphrasis ||
                              (t.size() > 6 && t.ends_with("mente") && t.find(' ') == std::string::npos &&
                               !IsWordInList(t, clauseAdverbs, TCase::Exact, false));
        const bool isPlace = IsWordInList(t, place, TCase::Exact, false) && i > 0 &&
                             (ClassIs(i - 1, PosAdverb) || (InNominalGroup(i - 1) && !GroupOf(i - 1).IsPrepositional() &&
                                                            IsGroupLast(i - 1) && !ClassIs(i - 1, PosPreposition))) &&
                             !WordPl(i - 1).HasFeature(pl::FMoved);
        if (!isManner && !isPlace) continue;
        // The clitics that lean on the verb stand between.
        int v = i + 1;
        while (IsWordIndex(v) && (WordPl(v).PronounRole == 4 || !WordPl(v).OutputOn) &&
               TrimBlanks(words_.GetPrzedPo(v).After).empty())
            ++v;
        if (!IsWordIndex(v) || !WordPl(v).OutputOn || !TrimBlanks(words_.GetPrzedPo(v).Before).empty()) continue;
        const bool finite = PosCodeIn(v, FiniteVerbCodes()) && !LemmaInList(v, byc);
        const bool participle = PosCodeIn(v, ParticipleCodes) && LemmaInList(i - 1, byc);
        if (!finite && !participle && !IsInfinitive(v)) continue;
        if (InGroup(v) && GroupOf(v).Last > v && !participle) continue;
        int to = v + 1;
        while (IsWordIndex(to) && WordPl(to).PronounRole == 4 && WordPl(to).HasFeature(pl::FMoved) &&
               TrimBlanks(words_.GetPrzedPo(to).Before).empty())
            ++to;
        // A word of degree goes with its adverb ("dość szybko": bastante
        // rápido).
        const bool degree = i > 0 && WordInList(i - 1, degreeWords, true) &&
                            TrimBlanks(words_.GetPrzedPo(i - 1).After).empty() && !WordPl(i - 1).HasFeature(pl::FMoved);
        if (degree) {
            WordPl(i - 1).SetFeature(pl::FMoved);
            words_.MoveWord(i - 1, to);
            --i;
        }
        WordPl(i).SetFeature(pl::FMoved);
        words_.MoveWord(i, to);
        // The word that took the adverb's place is looked at next.
        --i;
    }
}

// "Możesz na mnie liczyć", "Chcę ci coś powiedzieć": what the infinitive
// governs stands after it in Spanish, the infinitive right after its verb
// ("puedes contar conmigo", "te quiero decir algo").
void TWypowiedzeniePl::InfinitiveBeforeItsObjects() {
    static const std::string modals =
        Lit("<móc><musieć><chcieć><umieć><potrafić><woleć><zamierzać><powinien>", LangPolish);
    // A relative or question word opens a clause of its own ("plik, do
    // którego zapisać dane").
    static const std::string openers = Lit("<co><kto><czyj><jaki><gdzie><dokąd><skąd><kiedy>", LangPolish);
    for (int j = 2; IsWordIndex(j); ++j) {
        if (!IsInfinitive(j) || !WordPl(j).OutputOn || WordPl(j).HasFeature(pl::FMoved) || !IsGroupSingle(j))
            continue;
        int v = j - 1;
        bool object = false;
        while (v >= 0 && !PosCodeIn(v, FiniteVerbCodes()) && !WordInList(v, pl::SettledPredicatives())) {
            if (pl::IsKtoryForm(WordPl(v).Text) || LemmaInList(v, openers)) break;
            if (!WordPl(v).OutputOn) {
                --v;
                continue;
            }
            // Only nominal groups, with their prepositions, that are no
            // subject and no clitic.
            const int k = ClassIs(v, PosPreposition) ? v + 1 : v;
            if (!InNominalGroup(k) || GroupOf(k).IsSubjectLike() || WordPl(v).PronounRole == 4 ||
                !TrimBlanks(words_.GetPrzedPo(v).After).empty())
                break;
            object = true;
            --v;
        }
        if (!object || v < 0 || !IsGroupLast(v)) continue;
        if (!(PosCodeIn(v, FiniteVerbCodes()) && LemmaInList(v, modals)) && !WordInList(v, pl::SettledPredicatives()))
            continue;
        if (!TrimBlanks(words_.GetPrzedPo(j - 1).After).empty() || !TrimBlanks(words_.GetPrzedPo(j).Before).empty())
            continue;
        WordPl(j).SetFeature(pl::FMoved);
        words_.MoveWord(j, v + 1);
    }
}

// "Ten samochód trzeba naprawić": the object Polish puts before "trzeba"
// follows the infinitive in Spanish, "hay que arreglar este coche".
void TWypowiedzeniePl::ObjectBeforeTrzebaFollowsTheInfinitive() {
    static const std::string trzeba = Lit("<trzeba><potrzeba>", LangPolish);
    for (int t = 1; IsWordIndex(t + 1); ++t) {
        TWypSlowoPl& w = WordPl(t);
        if (!WordInList(t, trzeba, true) || !w.OutputOn) continue;
        const std::string said = w.FixedText.empty() ? w.BaseTranslation() : w.FixedText;
        if (said != "hay que") continue;
        const int j = t + 1;
        if (!IsInfinitive(j) || !WordPl(j).OutputOn || !IsGroupSingle(j)) continue;
        const int o = t - 1;
        if (!InNominalGroup(o) || GroupOf(o).IsPrepositional() || GroupOf(o).Last != o ||
            !HasCommonChars(GroupOf(o).Cases, "4D") || WordPl(o).PronounRole != 0)
            continue;
        const int first = GroupOf(o).First;
        // The object opens its clause, with nothing but blanks up to the
        // infinitive.
        if (!IsClauseStart(first, 0) && first != 0 && !ClassIs(first - 1, PosConjunction)) continue;
        bool plain = true;
        for (int k = first; k < j && plain; ++k)
            plain = TrimBlanks(words_.GetPrzedPo(k).After).empty() && TrimBlanks(words_.GetPrzedPo(k + 1).Before).empty();
        if (!plain) continue;
        const bool capital = WordPl(first).SentenceStart != 0;
        for (int moved = first; moved <= o; ++moved) WordPl(moved).SetFeature(pl::FMoved);
        words_.MoveGroup(first, j + 1);
        // The sentence now opens with "hay que".
        if (capital) {
            WordPl(first).SentenceStart = 1;
            WordPl(j).SentenceStart = 0;
        }
        t = j;
    }
}
