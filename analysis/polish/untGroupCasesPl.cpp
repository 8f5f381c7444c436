// The case of a nominal group that follows no preposition: an adjective
// phrase after a comma agrees with the noun before it, a group right after
// another is its genitive attribute ("dom ojca"), a group after a quantity
// word or "nie ma" is in the genitive, and otherwise a fixed table picks the
// likely reading of the letters the look-up left. Once the groups are
// settled, every nominal group gets one case letter, its target number and
// governed case, and the preposition a target needs for a bare case.
#include <algorithm>
#include <string>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "dictionaries/untGenXFunkcje.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untWordLists.h"

namespace {

bool In(std::string_view c, std::string_view list) { return IsWordInList(c, list, TCase::Exact, false); }

bool StartsPlural(std::string_view c) { return !c.empty() && c[0] >= 'A' && c[0] <= 'F'; }

// Group i is a dictionary noun with one form for every singular case
// ("archiwum", "menu") right after another noun; a name ("brat Jan",
// "miasto Kraków") is an apposition, not an attribute.
bool IsIndeclinableNounAfterNoun(TWypowiedzeniePl& u, int i) {
    const TCustomWypGrupa& g = u.GroupOf(i);
    const int h = u.GroupHeadIndex(i);
    if (!u.IsWordIndex(h) || !u.IsWordIndex(g.First - 1) || !pl::IsNounCode(u.WordPl(g.First - 1).PosCode) ||
        !pl::IsNounCode(u.WordPl(h).PosCode) || u.WordPl(h).Readings.Count() == 0 ||
        u.HasFeature(h, pl::FUnknownWord) || u.HasFeature(h, pl::FFirstName) ||
        u.WordPl(h).CapitalInitial || IsFirstLangUpper(u.WordPl(h).Text, u.SourceLang))
        return false;
    const std::string_view singular = "123456";
    return std::all_of(singular.begin(), singular.end(),
                       [&](char letter) { return g.Cases.find(letter) != std::string::npos; });
}

// Group i is one capitalised noun right after a common noun ("menu
// Ustawienia", "przycisk Opcje") that is also a noun used only in the plural, written as
// its own lemma: a label naming the thing, not a genitive of another noun
// ("ustawienie"). Its plural-only reading is taken.
bool TakeLabelOfPluralNoun(TWypowiedzeniePl& u, int i) {
    const TCustomWypGrupa& g = u.GroupOf(i);
    if (g.First != i || g.Last != i || !u.IsWordIndex(i - 1) || !pl::IsNounCode(u.WordPl(i - 1).PosCode) ||
        u.WordPl(i - 1).CapitalInitial || u.WordPl(i - 1).IsCapitalised() || u.HasFeature(i - 1, pl::FUnknownWord))
        return false;
    TWypSlowoPl& w = u.WordPl(i);
    if (!w.CapitalInitial || w.SentenceStart) return false;
    for (int r = 0; r < w.Readings.Count(); ++r) {
        const TZnaczenie& reading = w.Readings.Get(r);
        const TTransSlownikPodrekord* sub = reading.Entry.SubRecords.Get(0);
        if (reading.IsFromUserDictionary() || reading.WordClass != PosNoun || sub == nullptr ||
            GrammarCodeNumber(sub->Code, u.SourceLang) != NumberPluralOnly ||
            PlLowerCase(reading.Lemma) != PlLowerCase(w.Text))
            continue;
        if (r > 0) w.SelectReading(r, false);
        w.TakeReadingAgreement();
        return true;
    }
    return false;
}

} // namespace

void TWypowiedzeniePl::ResolveGroupCase(int i) {
    if (!IsWordIndex(i)) return;
    if (IsAdjectivePhrase(i) && WordIs(i - 1, ",") && pl::IsNounCode(WordPl(i - 2).PosCode) &&
        InGroup(i - 2)) {
        TCustomWypGrupa& g = GroupOf(i);
        TCustomWypGrupa& noun = GroupOf(i - 2);
        const std::string common = noun.GenderCase.CommonCasesWith(g.GenderCase);
        if (!common.empty()) {
            g.Cases = common;
            noun.Cases = common;
            g.Gender = noun.Gender;
            g.Number = noun.Number;
            g.AddFeature(18);
        }
    }
    if (SourceLang == LangRussian)
        ResolveGroupCaseRu(i);
    else
        ResolveGroupCasePl(i);
}

void TWypowiedzeniePl::ResolveGroupCasePl(int i) {
    static const std::string dzieki = Lit("dzięki", LangPolish);
    static const std::string reflexives = Lit("<się><sobie>", LangPolish);
    if (!InNominalGroup(i) || GroupOf(i).IsPrepositional()) return;
    TCustomWypGrupa& g = GroupOf(i);
    std::string& c = g.Cases;
    const int p = i - 1;
    const int s = InGroup(p) ? GroupOf(p).First : p;
    static const std::string relatives =
        Lit("<który><która><które><którego><któremu><którym><której><którą><którzy><których><którymi>", LangPolish);
    const bool afterQuantity = WordInList(p, pl::PolishQuantityWords());
    // "brak" says "nie ma" in one word: its noun is a genitive ("Brak
    // połączenia", "No hay conexión").
    const bool afterNieMa = FollowsNegatedExistential(i) || WordIs(p, "brak", true);
    if (WordIs(p, dzieki) && HasCommonChars(c, "3C")) {
        c = CommonChars(c, "3C");
    } else if (TakeLabelOfPluralNoun(*this, i)) {
        // "menu Ustawienia": the name of a menu, a window or a button,
        // written as a noun that has only a plural, is that noun.
        c = "A";
    } else if (InNominalGroup(s) && !LemmaInList(s, pl::PolishGroupPronouns()) &&
               !WordInList(s, reflexives) &&
               (!IsNominalGroupFirst(i) || !LemmaInList(p, relatives))) {
        // A genitive attribute of the group before.
        if (In(c, "<236A><2367ABD><2A><2AD><AD2>")) {
            c = "2";
        } else if (In(c, "<BD><ABD><BDF>")) {
            c = "B";
        } else if (c == "24") {
            c = "2";
        } else if (IsIndeclinableNounAfterNoun(*this, i)) {
            // "nazwa archiwum": a noun with one form for every case.
            c = "2";
        } else if (HasCommonChars(c, "2B")) {
            const int h = GroupHeadIndex(i);
            if (pl::IsNounCode(WordPl(g.First - 1).PosCode) && pl::IsNounCode(WordPl(h).PosCode) &&
                WordPl(h).Readings.Count() > 1) {
                const TZnaczenia& readings = WordPl(h).Readings;
                for (int r = 0; r < readings.Count(); ++r)
                    if (In(readings.Get(r).CaseLetters, "<2><24><B><BD><236A><2367ABD><2A><2AD><AD2><ABD>")) {
                        c = CommonChars(c, "2B");
                        break;
                    }
            }
        }
        g.Subtype = 1;
    } else if (afterNieMa && In(c, "<2AD><AD2><236A><2A><2367ABD>")) {
        c = "2";
    } else if (In(c, "<2AD><AD2>")) {
        c = "ADX";
    } else if (c == "2367ABD") {
        c = afterQuantity ? "B" : "ADX";
    } else if (In(c, "<236A><2A>")) {
        c = "A";
    } else if (c == "BD") {
        c = afterQuantity || afterNieMa ? "B" : "D";
    } else if (c == "BDF") {
        if (afterNieMa) c = "B";
    } else if (c == "24") {
        c = afterQuantity || afterNieMa ? "2" : "42";
    }
    if (StartsPlural(c)) g.Number = 2;
}

void TWypowiedzeniePl::ResolveGroupCaseRu(int i) {
    if (!InNominalGroup(i) || GroupOf(i).IsPrepositional()) return;
    TCustomWypGrupa& g = GroupOf(i);
    std::string& c = g.Cases;
    const std::string before = c;
    const int p = i - 1;
    const int s = InGroup(p) ? GroupOf(p).First : p;
    static const std::string pronouns = Lit(
        "<â><ty><on><ona><ono><my><vy><oni><kto><kto-to><kto-nibud'><kto-libo><koe-kto><nekto><nikto><čto>"
        "<čto-to><čto-nibud'><čto-libo><koe-čto><nečto><ničto><ětot><ěto><tot><to><sebâ><nekogo><nečego>",
        LangPolish);
    static const std::string quantities = "<mnogo><skol'ko><neskol'ko><stol'ko><nemnogo>";
    const bool afterQuantity = WordInList(p, quantities);
    const bool dativeLike = EndsWithAnyOf(WordPl(i).Text, "u,\xFA,\xFC,\xFB", TCase::Exact);
    if (InNominalGroup(s) && !LemmaInList(p, pronouns) && !PosCodeIn(s, pl::RussianPronounCodes())) {
        if (In(c, "<236AD><2AD><AD2><236A><2A>") || c == "24" || c == "23" || (c == "236" && dativeLike))
            c = "2";
        else if (c == "BD")
            c = "B";
    } else if (In(c, "<2AD><AD2>")) {
        c = "ADX";
    } else if (c == "236AD") {
        c = afterQuantity ? "B" : "ADX";
    } else if (In(c, "<236A><2A>")) {
        c = "A";
    } else if (c == "BD") {
        c = afterQuantity ? "B" : "D";
    } else if (c == "24") {
        c = afterQuantity ? "2" : "4";
    } else if (c == "23" || (c == "236" && dativeLike)) {
        c = afterQuantity ? "2" : "3";
    }
    if (c != before) g.AddFeature(44);
    if (StartsPlural(c)) g.Number = 2;
}

// ---------------------------------------------------------------------------
// Case letters, target numbers, governed cases and the prepositions of bare
// cases

namespace {

// Group features the case step reads and writes.
constexpr int GPartitive = 5;       // a genitive that is an object, not an attribute
constexpr int GGovernedObject = 13;      // its verb governs its case: no preposition of its own
constexpr int GAgreesWithNounBefore = 18; // an adjective phrase after a comma, in its noun's case
constexpr int GCoordinatedLater = 22;     // a later member of a coordination, in the first one's case
// A verb whose person-number follows the subject group after it.
constexpr int FPersonFromFollowingGroup = 199;

bool LetterIn(char c, std::string_view letters) { return c != '\0' && letters.find(c) != std::string_view::npos; }

// The one case letter of a group: an object takes the letter of its role
// when its letters allow it, else the first letter stands.
char CaseLetterOf(const TCustomWypGrupa& g) {
    if (g.Cases.empty()) return '1';
    std::string_view preferred;
    if (g.Type == 11 || g.Type == 12) preferred = "4D";
    else if (g.Type == 16) preferred = "3C";
    else if (g.Type == 20 || g.Type == 21) preferred = "2B";
    for (const char c : g.Cases)
        if (LetterIn(c, preferred)) return c;
    return g.Cases[0];
}

bool IsPluralLetter(char c) { return c >= 'A' && c <= 'F'; }

// The first word of the earliest nominal group joined to word i's group by
// "i", "oraz", "a" or "ale"; test is asked for every earlier group passed
// and stops the walk (answering -1) when it answers true.
template <class TTest>
int WalkBackOverCoordination(TWypowiedzeniePl& u, int i, TTest test) {
    int first = u.GroupOf(i).First;
    while (u.WordInList(first - 1, "<i><oraz><a><ale>") && u.InNominalGroup(first - 2)) {
        first = u.GroupOf(first - 2).First;
        if (test(first)) return -1;
    }
    return first;
}

// A genitive group is an attribute of the nominal group right before it
// ("casa de mi padre"); after a verb, a number or a quantity it is not.
bool GenitiveTakesPreposition(TWypowiedzeniePl& u, int i) {
    static const std::string pol = Lit("pół", LangPolish);
    const TCustomWypGrupa& g = u.GroupOf(i);
    const int d = i - 1;
    static const std::string dashes = Lit("<-><--><dookoła><naokoło>", LangPolish);
    if (g.HasFeature(GPartitive) || u.WordInList(i, "<mnie><ciebie><Ciebie><nas><was><Was><kogo>")) return false;
    if (u.WordInList(d, dashes) || (u.ClassIs(d, PosVerb) && u.InVerbalGroup(d))) return false;
    if (u.ClassIs(d, PosConjunction) && i == 1) return false;
    if ((u.ClassIs(d, PosPronoun) || u.ClassIs(d, PosNumeral)) && !u.LemmaInCategory(d, "fraction$") &&
        !(u.WordIs(d, "wielu") && u.WordIs(i, "ich2")) &&
        !(u.TargetLang == LangFrench && u.WordIs(d, pol)))
        return false;
    if (u.HasFeature(d, pl::FNumber)) return false;
    if (u.WordIs(i, "siebie") && u.LemmaMatches(d, "sam")) return false;
    // A participle or adjective after a phrase that ends in its noun
    // ("lista plików" zapisanych) describes that noun: "la lista de
    // archivos guardados".
    if (u.TargetLang == LangSpanish && u.IsWordIndex(d) && u.WordPl(d).Text.find(' ') != std::string::npos &&
        u.IsAdjectivePhrase(i) && !u.WordPl(g.First).IsCapitalised())
        return false;
    // The object of a verbal noun that Spanish gives as an infinitive:
    // "usunięcie pliku", "borrar el archivo".
    if (u.TargetLang == LangSpanish && u.IsWordIndex(d) && pl::CodeIn(u.WordPl(d).PosCode, 91, 99) &&
        GrammarCodeToPos(u.WordPl(d).FirstTargetCode(false, ~0u, true), LangSpanish, false) == PosVerb)
        return false;
    if (!u.InNominalGroup(d)) return false;
    return !(g.WordSpan() == 1 && u.HasFeature(i, pl::FUnknownWord));
}

// An English or Italian dative takes "to"/"a" unless a coordinated group
// before it already has one, or an object follows it directly ("give John
// a book").
bool DativeTakesPreposition(TWypowiedzeniePl& u, int i) {
    const int first = WalkBackOverCoordination(u, i, [&](int k) {
        return LetterIn(u.GroupOf(k).CaseLetter, "3C") && u.WordPl(k).Prefix != "to ";
    });
    if (first < 0) return false;
    const int after = u.GroupOf(first).Last + 1;
    if (u.InPlainNominalGroup(after) && (u.GroupTypeIs(after, 11) || u.GroupTypeIs(after, 39))) return false;
    if (u.TargetLang == LangEnglish) {
        const int v = first - 1;
        if (u.PosCodeIn(v, TWypowiedzeniePl::VerbFormCodes()) &&
            IsWordInList(u.WordPl(v).BaseTranslation(), "<to help><help>", TCase::Exact, false))
            return false;
        if (u.IsAdjectivePhrase(i) && u.GroupOf(i).Cases == "56C") return false;
    }
    return true;
}

// A Spanish object that names a person takes "a" ("Veo a Juan").
bool PersonObjectTakesA(TWypowiedzeniePl& u, int i) {
    const int n = u.LastNounOfGroup(i);
    if (n < 0 || !u.GroupTypeIs(n, 11) || !u.HasFeature(n, pl::FPerson) || u.HasFeature(n, pl::FPredicative))
        return false;
    if (IsWordInList(u.WordPl(u.FindPredicate(n)).BaseTranslation(), "<tener>", TCase::Exact, false)) return false;
    const std::string translation = u.WordPl(n).BaseTranslation();
    if (IsWordInList(translation.substr(0, translation.find(' ')),
                     "<un><una><unos><unas><mucho><mucha><muchos><muchas>", TCase::Exact, false))
        return false;
    int first = -1;
    int last = -1;
    u.ClauseBounds(n, first, last);
    for (int k = first; k >= 0 && k <= last; ++k)
        if (u.GroupTypeIs(k, 16) && !u.IsAdjectivePhrase(k) &&
            !(u.WordPl(k).PronounRole == 4 && u.IsNextToFiniteVerb(k)))
            return false;
    return true;
}

// "być" and "stać", the verbs whose instrumental is a predicative.
const std::string& InstrumentalCopulas() {
    static const std::string lemmas = Lit("<być><stać>", LangPolish);
    return lemmas;
}

// An instrumental of means or company ("con un cuchillo"), not the
// instrumental of a predicative ("jest lekarzem").
bool InstrumentalTakesPreposition(TWypowiedzeniePl& u, int i, bool predicative) {
    if (predicative || u.LemmaInList(u.FindPredicate(i), InstrumentalCopulas())) return false;
    if (u.ClassIs(i, PosAdjective) && u.IsGroupLast(i)) return false;
    return WalkBackOverCoordination(u, i, [&](int k) {
               const std::string& prefix = u.WordPl(k).Prefix;
               return LetterIn(u.GroupOf(k).CaseLetter, "5E") && prefix != "with " && prefix != "mit ";
           }) >= 0;
}

// A noun whose bare instrumental tells when ("wieczorem", "latem"): a
// noun of time, a part of the day or a season.
bool IsTimeNoun(TWypowiedzeniePl& u, int n) {
    static const std::string lemmas =
        Lit("<rano><ranek><poranek><przedpołudnie><południe><popołudnie><wieczór><noc><dzień><lato><zima><wiosna>"
            "<jesień>",
            LangPolish);
    return u.IsWordIndex(n) && (u.HasFeature(n, pl::FTimeWord) || u.LemmaInList(n, lemmas));
}

// A French instrumental takes "à" unless it is a predicative; a copula
// blocks it only outside the verb forms 21-24.
bool FrenchInstrumentalFits(TWypowiedzeniePl& u, int i, bool predicative) {
    if (predicative) return false;
    const int v = u.FindPredicate(i);
    if (!u.LemmaInList(v, InstrumentalCopulas())) return true;
    const int form = u.InGroup(v) ? u.GroupOf(v).VerbForm : 0;
    return form >= 21 && form <= 24;
}

// The preposition a target puts before a bare case of group i, or empty.
std::string CasePreposition(TWypowiedzeniePl& u, int i, char letter, bool predicative) {
    const TLanguageId target = u.TargetLang;
    switch (letter) {
    case '2':
    case 'B':
        if (target == LangFrench && u.IsFrenchGenitiveAdjective(i)) return {};
        if (!GenitiveTakesPreposition(u, i)) return {};
        switch (target) {
        case LangEnglish: return "of";
        case LangFrench: return "de";
        case LangItalian: return "di";
        case LangSpanish: return "de";
        default: return {};
        }
    case '3':
    case 'C':
        if (target == LangSpanish)
            return u.IsAdjectivePhrase(i) || (u.WordPl(i).PronounRole == 4 && u.IsNextToFiniteVerb(i)) ? "" : "a";
        if (target != LangEnglish && target != LangItalian) return {};
        if (!DativeTakesPreposition(u, i)) return {};
        return target == LangEnglish ? "to" : "a";
    case '4':
    case 'D': return target == LangSpanish && PersonObjectTakesA(u, i) ? "a" : "";
    case '5':
    case 'E':
        if (target != LangEnglish && target != LangItalian && target != LangSpanish) return {};
        if (!InstrumentalTakesPreposition(u, i, predicative)) return {};
        if (target == LangSpanish && IsTimeNoun(u, u.LastNounOfGroup(i))) return "por";
        return target == LangEnglish ? "with" : "con";
    default: return {};
    }
}

// The governed case of an English or German group by its case letter.
int WesternGovernedCase(TWypowiedzeniePl& u, int i, char letter, bool predicative) {
    TCustomWypGrupa& g = u.GroupOf(i);
    switch (letter) {
    case '1':
    case '7':
    case 'A': return (g.Type == 11 || g.Type == 33) && !predicative ? 4 : 1;
    case '2':
    case 'B': return g.HasFeature(GPartitive) ? 4 : 2;
    case '3':
    case 'C': return 3;
    case '4':
    case 'D':
    case '6':
    case 'F': return 4;
    case '5':
    case 'E':
        if (predicative) return 1;
        if (u.TargetLang == LangGerman && u.GroupHasNounLike(i) && !g.HasFeature(pl::GGovernedByVerb) &&
            !g.HasFeature(pl::GCasePreposition) && !u.ClassIs(i - 1, PosPreposition)) {
            g.BeforeTexts.push_back("mit");
            g.AddFeature(pl::GCasePreposition);
        }
        return 3;
    default: return 1;
    }
}

// Between Polish and Russian each case letter keeps its case.
int SlavicGovernedCase(char letter, bool sevenIsNominative) {
    if (letter >= '1' && letter <= '6') return letter - '0';
    if (letter >= 'A' && letter <= 'F') return letter - 'A' + 1;
    return letter == '7' && sevenIsNominative ? 1 : 0;
}

} // namespace

bool TWypowiedzeniePl::IsPartitiveGenitive(int i) {
    static const std::string partitiveVerbs =
        Lit("<napić><wypić><nalać><dolać><dodać><dosypać><nasypać><kupić><zjeść><dać><przynieść><wziąć><ukroić>"
            "<nabrać><chcieć>",
            LangPolish);
    if (!InNominalGroup(i)) return false;
    const TCustomWypGrupa& g = GroupOf(i);
    if (g.IsPrepositional() || g.TargetCases.find('2') == std::string::npos) return false;
    const int n = LastNounOfGroup(g.First);
    if (n < 0 || !LemmaInCategory(n, "food$")) return false;
    const int verb = SkipClassMask(g.First - 1, (1u << PosPronoun) | (1u << PosAdverb), TSearchDirection::Backward);
    return IsWordIndex(verb) && ClassIs(verb, PosVerb) && LemmaInList(verb, partitiveVerbs) &&
           !HasFeature(verb, pl::FNegatedVerb) && !IsNegation(verb - 1);
}

void TWypowiedzeniePl::SettleGroupCasesAndPrepositions() {
    const bool english = TargetLang == LangEnglish;
    const bool german = TargetLang == LangGerman;
    int k = 0;
    while (IsWordIndex(k)) {
        if (!InNominalGroup(k)) {
            ++k;
            continue;
        }
        TCustomWypGrupa& g = GroupOf(k);
        const int i = g.First;
        const int d = i - 1;
        k = std::max(k, g.Last) + 1;
        const int n = LastNounOfGroup(i);
        int b = i;
        while (b <= g.Last && !ClassIs(b, PosNoun)) ++b;
        if (b > g.Last) b = -1;

        // A noun after a number or numeral.
        if (b > 0 && (HasFeature(b - 1, pl::FNumber) || ClassIs(b - 1, PosNumeral))) WordPl(b).SetFeature(pl::FAfterNumeral);

        // "Napij się wody": some water, a genitive singular, not the
        // accusative plural of the same form.
        // Only a substance: "Kup jajka" buys eggs, an accusative plural.
        if (SourceLang == LangPolish && g.Cases.find('D') != std::string::npos && g.Cases.find('2') == std::string::npos &&
            n >= 0 && LemmaInList(n, pl::SubstanceNouns()) && IsPartitiveGenitive(i)) {
            g.Cases = "2";
            g.Number = 1;
        }
        if (g.Cases != "36AD") {
            g.CaseLetter = CaseLetterOf(g);
            const bool plural = IsPluralLetter(g.CaseLetter);
            if (g.TargetNumber < 1) {
                // A plural noun stays plural in the target (the dictionaries
                // mark plural-only target nouns, never singular-only ones).
                if (plural && WordPl(n).SourceNumber != 2) g.Number = 2;
                g.TargetNumber = plural ? 2 : 1;
            }
            static const std::string demonstratives = "<te><tamte><owe>";
            static const std::string notGoverned = Lit("<których><wszystkich>", LangPolish);
            const int code = WordPl(i).PosCode;
            if (SourceLang == LangPolish && g.WordSpan() == 1 &&
                (pl::CodeIn(code, 139, 141) || WordInList(i, demonstratives) ||
                 (code == 113 && WordInList(d, "<ku><przeciw>")))) {
                if (TargetLang != LangRussian && !WordInList(i, notGoverned)) g.Case = 1;
                g.TargetNumber = 2;
            }
        } else {
            // Nominative or accusative plural, whichever the verb wants.
            g.Cases = "A";
            g.CaseLetter = 'A';
            g.Number = 2;
            g.Case = 1;
            g.TargetNumber = 2;
            if (n >= 0) ChooseReadingByCase(n);
        }
        const char letter = g.CaseLetter;

        const bool predicative = HasFeature(b >= 0 ? b : i, pl::FPredicative);
        if ((english || german) && b >= 0) {
            TWypSlowoPl& noun = WordPl(b);
            if (GrammarCodeNumber(noun.FirstTargetCode(false, 1u << PosNoun, true), TargetLang) == NumberPluralOnly)
                g.TargetNumber = 2;
            else if (english && IsWordInList(noun.BaseTranslation(), "<news><information><ethics>", TCase::Exact, false))
                g.TargetNumber = 0;
        }
        // Spanish names information as a whole in the singular: "informacje
        // o pliku" is "la información del archivo".
        static const std::string massNouns = Lit("<información>", LangSpanish);
        if (TargetLang == LangSpanish && b >= 0 &&
            IsWordInList(WordPl(b).BaseTranslation(), massNouns, TCase::Exact, false)) {
            g.TargetNumber = 1;
            for (int k = g.First; k <= g.Last; ++k) WordPl(k).TargetNumber = 1;
        }
        if (english) g.TargetGender = g.Gender;
        if (german) SettleGermanGroupGender(i);

        if (g.Type == 32) {
            if (WordInList(i, "<ja><ty><Ty><on><ona><ono>")) {
                g.Case = 4;
            } else if (WordInList(i, "<my><wy><Wy><oni>")) {
                g.Case = 4;
                g.TargetNumber = 2;
            } else {
                g.Case = 1;
                if (HasFeature(d, FPersonFromFollowingGroup) && InGroup(d)) GroupOf(d).PersonNumber = g.TargetNumber == 2 ? 6 : 3;
            }
        }

        if (!g.HasFeature(pl::GGovernedByVerb) && !g.HasFeature(pl::GCasePreposition) && !ClassIs(d, PosPreposition)) {
            std::string preposition;
            if (g.Type == 32)
                preposition = english ? "by" : "";
            else if (!g.HasFeature(GGovernedObject) && !VerbTranslationEndsInPreposition(d))
                preposition = CasePreposition(*this, i, letter, predicative);

            // French: "de" and "à" where the rules above give none.
            if (preposition.empty() && TargetLang == LangFrench && g.Type != 32 &&
                !g.HasFeature(GGovernedObject) && !VerbTranslationEndsInPreposition(d))
                preposition = FrenchCasePreposition(i, letter, FrenchInstrumentalFits(*this, i, predicative));
            if (!preposition.empty() && (g.WordSpan() > 1 || WordPl(i).OutputOn)) {
                g.BeforeTexts.push_back(preposition);
                g.AddFeature(pl::GCasePreposition);
            }
        }

        // A person the verb takes as its direct object, whatever the Polish
        // case or preposition, is "a" in Spanish: "Pomagam córce", "Ayudo a
        // mi hija"; "Czekam na siostrę", "Espero a mi hermana". A group
        // joined to one before it shares that one's preposition.
        if (TargetLang == LangSpanish && g.HasFeature(GGovernedObject) && !g.HasFeature(pl::GCasePreposition) &&
            !g.HasFeature(pl::GGovernedByVerb) && (!ClassIs(d, PosPreposition) || WordPl(d).PosCode == 0) &&
            !WordInList(d, "<i><lub><oraz><albo><czy><,>") && n >= 0 &&
            HasFeature(n, pl::FPerson) && !HasFeature(n, pl::FPredicative) && WordPl(n).PronounRole == 0) {
            g.BeforeTexts.push_back("a");
            g.AddFeature(pl::GCasePreposition);
        }

        if (g.HasFeature(GAgreesWithNounBefore) || g.HasFeature(GCoordinatedLater) || g.Case >= 1) continue;
        if (english || german)
            g.Case = WesternGovernedCase(*this, i, letter, predicative);
        else if (SourceLang == LangPolish && TargetLang == LangRussian)
            g.Case = SlavicGovernedCase(letter, false);
        else if (SourceLang == LangRussian && TargetLang == LangPolish)
            g.Case = SlavicGovernedCase(letter, true);
    }
}
