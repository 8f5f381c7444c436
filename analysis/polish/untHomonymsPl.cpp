// Homonyms and meanings of the Polish-source analysis: "pan", "pani" and
// "państwo" as a title, the polite "you" or a plain noun; the meanings a
// target language needs of a word ("ser" or "estar" for "być"); and the
// readings of "przez".
#include <string>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "dictionaries/untZestawSlownikow.h"
#include "dictionaries/untTransSlownikKategorii.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untWordLists.h"
#include "settings/untTransUstawienia.h"

namespace {

// A word no dictionary knows that took the default noun code.
bool IsGuessedNoun(const TWypSlowoPl& w) { return w.Unknown != 0 && w.WordClass == PosNoun; }

// Capital first letter, the rest as a capitalised word has it.
bool InCapitalisedForm(const std::string& text) {
    return IsFirstLangUpper(text, LangPolish) && text == CapitaliseWord(text, true);
}

// The word as the text has it: a relaxed look-up leaves the spelling it
// found ("pani" for a sentence-initial "Pani") in Text.
const std::string& AsWritten(const TWypSlowoPl& w) { return w.WrittenText.empty() ? w.Text : w.WrittenText; }

} // namespace

// ---------------------------------------------------------------------------
// "pan", "pani", "państwo"

void TWypowiedzeniePl::ChoosePanPaniHomonyms() {
    const bool polite = Settings().PlPanPaniGrzecznosciowe;
    static const std::string panstwo = Lit("<państwo>", LangPolish);
    for (int i = 0; IsWordIndex(i); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (LemmaInList(i, "<pan><pani>") && InNominalGroup(i)) {
            const bool pan = w.Lemma == "pan";
            const auto key = [&](int n) { return (pan ? "pan" : "pani") + std::to_string(n); };
            int n = 0;
            if (IsNominalGroupSingle(i)) {
                const TWypSlowoPl& next = WordPl(i + 1);
                if (IsWordIndex(i + 1) && IsGuessedNoun(next) && InCapitalisedForm(next.Text))
                    n = 2;
                else if (!polite && (w.SentenceStart || !w.CapitalInitial) && !AsWritten(w).starts_with('P'))
                    n = 4;
                else
                    n = 3;
            } else {
                n = HasAnyFeature(i + 1, pl::Features({pl::FFirstName, pl::FAfterFirstName, 171})) ? 2 : 1;
            }
            const int p = FindPredicate(i);
            // "Czy pani mieszka tutaj?", "Ma pan rację": "pan" or "pani"
            // alone as the subject of a question, or right after its verb
            // of the present, is the one spoken to ("¿Vive usted aquí?",
            // "Tiene usted razón").
            if (TargetLang == LangSpanish && n == 4 && IsNominalGroupSingle(i) && GroupTypeIs(i, 6) &&
                IsWordIndex(p) && GroupOf(p).PersonNumber == 3 && ClauseFirst(p) == ClauseFirst(i) &&
                (EndsWithQuestionMark() || (p == i - 1 && GroupOf(p).VerbForm == 1)))
                n = 3;
            ReplaceReadingEntry(i, key(n));
            const bool addressed = GroupTypeIs(i, 6) && (n == 3 || n == 4);
            if (TargetLang == LangGerman && n == 3 && addressed && IsWordIndex(p)) {
                // The polite "Sie" takes the verb of the third person plural.
                GroupOf(p).TargetPersonNumber = 6;
                WordPl(p).SetFeature(81);
            } else if (TargetLang == LangEnglish && addressed && (polite || w.SentenceStart || w.CapitalInitial) &&
                       IsWordIndex(p)) {
                GroupOf(p).TargetPersonNumber = 2;
                WordPl(p).SetFeature(81);
            }
            // Spanish writes "Usted" as the text has it.
            if (!(TargetLang == LangSpanish && n == 3)) w.CapitalInitial = 0;
        } else if (w.Lemma == "Pan" && HasAnyFeature(i + 1, pl::Features({pl::FFirstName, pl::FAfterFirstName}))) {
            ReplaceReadingEntry(i, "pan2");
        } else if (LemmaInList(i, panstwo) && InNominalGroup(i)) {
            ChoosePanstwoHomonym(i, FindPredicate(i));
        }
    }
}

void TWypowiedzeniePl::ChoosePanstwoHomonym(int i, int p) {
    static const std::string panstwa = Lit("państwa", LangPolish);
    static const std::string panstwu = Lit("państwu", LangPolish);
    static const std::string panstwem = Lit("państwem", LangPolish);
    TWypSlowoPl& w = WordPl(i);
    TCustomWypGrupa& g = GroupOf(i);
    const bool groupBefore = g.First < i;
    const bool guessedNext = IsWordIndex(i + 1) && IsGuessedNoun(WordPl(i + 1));
    const bool capitalisedNext = guessedNext && InCapitalisedForm(WordPl(i + 1).Text);
    std::string key;
    if (w.CapitalInitial) {
        key = groupBefore ? "Panstwo1" : capitalisedNext ? "Panstwo2" : "Panstwo3";
    } else if (w.SentenceStart) {
        if (groupBefore && !g.Cases.empty() && g.Cases[0] >= '1' && g.Cases[0] <= '7') {
            key = "panstwo00";
        } else if (capitalisedNext) {
            key = "Panstwo4";
        } else if (!IsWordIndex(p)) {
            key = "panstwo01";
        } else if (GroupOf(p).PersonNumber == 5 || GroupOf(p).PersonNumber == 6) {
            key = "Panstwo3";
            g.PersonNumber = 5;
            WordPl(p).SetFeature(81);
        } else {
            key = GroupOf(p).PersonNumber == 3 ? "panstwo00" : "panstwo01";
        }
    }
    if (key.empty()) return;
    ReplaceReadingEntry(i, key);
    // The case of the form as written: the state ("panstwo0…") is singular
    // and neuter, the couple or the polite plural ("Panstwo…") plural and
    // masculine.
    const bool state = key.starts_with("panstwo");
    std::string cases = state ? "147" : "AD";
    if (WordIs(i, panstwa, true))
        cases = state ? "2" : "B";
    else if (WordIs(i, panstwu, true))
        cases = state ? "3" : "C";
    else if (WordIs(i, panstwem, true))
        cases = state ? "5" : "E";
    w.Cases = cases;
    w.SourceGender = state ? 4 : 0;
    g.Cases = cases;
    g.Gender = w.SourceGender;
    g.Number = state ? 1 : 2;
    AgreePredicateWithSubject(p);
}

// ---------------------------------------------------------------------------
// Meanings by target

namespace {

// Predicatives that name a passing state: "być" with them is "estar".
const std::string& SpanishStateAdjectives() {
    static const std::string words =
        Lit("<contento><enfermo><alegre><triste><sano><sabroso><claro><frío><caliente><seguro><disponible>"
            "<ocupado><cansado><hambriento><lleno><vacío><listo><preparado><enfadado><nervioso><preocupado>"
            "<abierto><roto><sucio><limpio><mojado><seco><despierto><dormido><vivo><muerto><tranquilo>"
            "<satisfecho><sorprendido><libre><solo><equivocado><seguro><dispuesto>",
            LangSpanish);
    return words;
}

// A word in "-ado"/"-ido" whose stem carries a written accent is an adjective
// of a quality ("válido", "rápido", "sólido"), never a participle: a
// participle's only accent is that of "-ído" ("leído").
bool AccentedStem(const std::string& word) {
    static const std::string accented = Lit("áéíóú", LangSpanish);
    return word.size() > 3 && word.find_first_of(accented) < word.size() - 3;
}

// A preposition of place of several words, or a place phrase that begins
// with "en" and an article ("w centrum": en el centro; "obok": al lado de).
// "dentro de" is left out: it is also a time to come.
bool IsSpanishPlacePhrase(const std::string& t) {
    static const std::string places =
        Lit("<al lado de><frente a><enfrente de><delante de><detrás de><lejos de><cerca de><junto a><encima de>"
            "<debajo de><fuera de><alrededor de><a la izquierda de><a la derecha de><al final de><en medio de>"
            "<en el centro de><en la esquina de>",
            LangSpanish);
    return IsWordInList(t, places, TCase::Exact, false) || t.starts_with("en el ") || t.starts_with("en la ") ||
           t.starts_with("en los ") || t.starts_with("en las ");
}

} // namespace

void TWypowiedzeniePl::ChooseSpanishBeMeaning(int i) {
    static const std::string byc = Lit("być", LangPolish);
    TWypSlowoPl& w = WordPl(i);
    if (!LemmaMatches(i, byc) || !w.OutputOn) return;
    // "Dostępne są poniższe przyciski": the predicative Polish puts before
    // the verb chooses it just the same.
    const int before = PredicativeBeforeBe(i);
    int n = before >= 0 ? before : i + 1;
    // "Herbata jest za gorąca": "za" of too much stands apart from the
    // adjective it measures, which still chooses the verb.
    if (before < 0 && WordIs(n, "za", true, true) && ClassIs(n, PosAdverb) && IsAdjectivePhrase(n + 1)) ++n;
    // A participle of a finished action names the state it left ("jest
    // włączony", "está activado"); the imperfective "-wany" keeps "ser".
    // Only a Polish participle names such a state: "-ny" after a consonant
    // is an adjective of a quality whatever its Spanish word ("była nudna",
    // "era aburrida"; "był zmęczony", "estaba cansado").
    const auto state = [&](TWypSlowoPl& word) {
        const std::string t = word.BaseTranslation();
        const std::string polish = PlLowerCase(word.Text);
        static const std::string participleEndings =
            Lit("any,ana,ane,ani,ony,ona,one,eni,ty,ta,te,ci", LangPolish);
        return EndsWithAnyOf(t, "ado,ido", TCase::Exact) && !AccentedStem(t) &&
               EndsWithAnyOf(polish, participleEndings, TCase::Exact) &&
               !EndsWithAnyOf(polish, "wany,wana,wane,wani", TCase::Exact);
    };
    if (GroupTypeIn(n, TGroupTypeSet::Of({11, 17, 47, 48, 49})) && IsAdjectivePhrase(n)) {
        static const std::string safe = Lit("bezpieczny", LangPolish);
        const int h = GroupHeadIndex(n);
        TWypSlowoPl& head = WordPl(h);
        // "bezpieczny" is "seguro" of a quality (safe), not of a state (sure).
        const bool listed = IsWordInList(head.BaseTranslation(), SpanishStateAdjectives(), TCase::Exact, false) &&
                            !LemmaMatches(h, safe);
        w.RestrictTranslations(
            state(head) || listed
                ? "estar *8"
                : "ser *8",
            false);
        return;
    }

    // A place ("en casa", "¿dónde?", "abajo", "cerca") before any
    // predicative: "estar".
    static const std::string where =
        Lit("<dónde><donde><abajo><arriba><aquí><allí><ahí><encima><debajo><dentro><fuera><cerca><lejos><acá><allá>",
            LangSpanish);
    int first = -1;
    int last = -1;
    ClauseBounds(i, first, last);
    bool place = false;
    for (int k = first; k >= 0 && k <= last; ++k) {
        if (GroupTypeIn(k, TGroupTypeSet::Of({17, 24})) || HasFeature(k, pl::FPredicative)) {
            place = false;
            break;
        }
        const std::string t = WordPl(k).BaseTranslation();
        if ((t == "en" && InNominalGroup(k + 1)) || IsWordInList(t, where, TCase::Exact, false) ||
            (k > i && IsSpanishPlacePhrase(t)) || (k < i && t.starts_with("en ")))
            place = true;
    }
    if (place) w.RestrictTranslations("estar *8", false);
}

// "po" with the locative is "after" of a time or an event and "por" of the
// ground something moves over: "Poruszaj się po mapie", "Muévete por el
// mapa"; "przewiń po dokumencie", "desplázate por el documento". A verb
// of moving, or a surface of the screen, says which.
// "po" with the accusative after going somewhere names what one goes to
// fetch: "Idę do sklepu po chleb", "Voy a la tienda a comprar pan"; a
// person or another thing is fetched, "a buscar".
void TWypowiedzeniePl::ChooseSpanishFetchingPo(int i) {
    if (!WordIs(i, "po2") || WordPl(i).HasFeature(185) || !InNominalGroup(i + 1) || !GroupCaseMeets(i + 1, "4D", false))
        return;
    const int head = GroupHeadIndex(i + 1);
    if (head < 0 || !pl::IsNounCode(WordPl(head).PosCode) || LemmaInCategory(head, "czas$") ||
        LemmaInCategory(head, "span$"))
        return;
    int first = -1;
    int last = -1;
    ClauseBounds(i, first, last);
    for (int k = i - 1; k >= std::max(first, 0); --k)
        if (ClassIs(k, PosVerb)) {
            if (!LemmaInCategory(k, "czaskierunkowy$")) return;
            // "iść po zakupy" is "ir de compras".
            if (LemmaMatches(head, "zakupy")) {
                WordPl(i).RestrictTranslations("de *91", false);
                return;
            }
            WordPl(i).RestrictTranslations(LemmaInCategory(head, "food$") ? "a *91 comprar" : "a *91 buscar", false);
            return;
        }
}

void TWypowiedzeniePl::ChooseSpanishPoMeaning(int i) {
    static const std::string moving =
        Lit("<poruszać><poruszyć><przemieszczać><przemieścić><przesuwać><przesunąć><przewijać><przewinąć><nawigować>"
            "<chodzić><jeździć><biegać><spacerować><podróżować><wędrować><latać><pływać><krążyć><błądzić><szukać>"
            "<rozchodzić><rozprzestrzeniać><rozrzucić><rozmieścić><rozmieszczać><oprowadzać><oprowadzić><przechadzać>",
            LangPolish);
    static const std::string surfaces =
        Lit("<mapa><ekran><pulpit><dokument><tekst><strona internetowa><plansza><tablica><obszar>", LangPolish);
    if (!WordIs(i, "po1") || WordPl(i).HasFeature(185) || !InNominalGroup(i + 1)) return;
    const int head = GroupHeadIndex(i + 1);
    if (head < 0 || !GroupCaseMeets(i + 1, "6F", false) || !pl::IsNounCode(WordPl(head).PosCode)) return;
    // A noun of action or of time is "after": "po zapisaniu", "po chwili".
    if (EndsWithAnyOf(PlLowerCase(WordPl(head).Text), Lit("niu,ciu,niach,ciach", LangPolish), TCase::Exact) ||
        LemmaInCategory(head, "czas$") || LemmaInCategory(head, "span$") || LemmaInCategory(head, "meal$") ||
        LemmaInCategory(head, "event$"))
        return;
    const int verb = FindPredicate(i);
    const bool moved = IsWordIndex(verb) && LemmaInList(verb, moving);
    if (moved || LemmaInList(head, surfaces)) WordPl(i).RestrictTranslations("por *91", false);
}

// "na" with the accusative after dividing a thing names the parts: "podziel
// ścieżkę na trzy sekcje", "divide la pista en tres secciones".
void TWypowiedzeniePl::ChooseSpanishNaMeaning(int i) {
    static const std::string dividing =
        Lit("<dzielić><podzielić><rozdzielić><rozdzielać><rozbić><rozbijać><pociąć><ciąć><pokroić><kroić>"
            "<dzielenie><podzielenie><podział><rozdzielenie>",
            LangPolish);
    // Two sizes joined by "na" are one by the other: "120 na 150 pikseli",
    // "120 por 150 píxeles"; a score ("wygrali 3 na 2") is no size.
    static const std::string sizes =
        Lit("<wymiar><wymiary><rozmiar><rozdzielczość><format><piksel><metr><centymetr><milimetr><cal><cm><mm><px>"
            "<pokój><ekran><obraz><zdjęcie><kartka><arkusz><okno><tabela><plansza><siatka>",
            LangPolish);
    if (WordInList(i, "<na><na1><na2>") && !WordPl(i).HasFeature(185) && HasFeature(i - 1, pl::FNumber) &&
        HasFeature(i + 1, pl::FNumber) && AnyInClause(i, [&](int k) { return LemmaInList(k, sizes); })) {
        WordPl(i).RestrictTranslations("por *91", false);
        return;
    }
    if (!WordIs(i, "na2") || WordPl(i).HasFeature(185) || !InNominalGroup(i + 1)) return;
    // A meal one goes or is invited to is the eating of it, "Idziemy na
    // obiad", "Vamos a comer"; what one eats or cooks for it names the
    // meal bare, "Co jemy na obiad?", "¿Qué comemos de comida?".
    if (const int meal = GroupHeadIndex(i + 1); meal >= 0 && LemmaInCategory(meal, "meal$") &&
                                                GroupCaseMeets(i + 1, "4", false) && GroupOf(i + 1).WordSpan() == 1) {
        static const std::string eating =
            Lit("<jeść><zjeść><mieć><być><podać><podawać><pić><wypić><jadać>", LangPolish);
        // What is cooked or bought is for the meal: "para la comida".
        static const std::string cooking =
            Lit("<gotować><ugotować><przygotować><przygotowywać><robić><zrobić><kupić><kupować><upiec><piec>",
                LangPolish);
        const int verb = FindPredicate(i);
        if (IsWordIndex(verb) && (LemmaInList(verb, eating) || LemmaInList(verb, cooking))) {
            WordPl(i).RestrictTranslations(LemmaInList(verb, eating) ? "de *91" : "para *91", false);
            return;
        }
        static const std::string meals[][2] = {{Lit("śniadanie", LangPolish), "desayunar"},
                                               {"obiad", "comer"},
                                               {"kolacja", "cenar"},
                                               {"lunch", "comer"},
                                               {"podwieczorek", "merendar"}};
        for (const auto& m : meals)
            if (LemmaMatches(meal, m[0])) {
                WordPl(i).RestrictTranslations("a *91", false);
                WordPl(meal).FixedText = m[1];
                return;
            }
        return;
    }
    int first = -1;
    int last = -1;
    ClauseBounds(i, first, last);
    for (int k = i - 1; k >= std::max(first, 0) && k >= i - 8; --k) {
        if (!LemmaInList(k, dividing)) {
            if (ClassIs(k, PosVerb)) return;
            continue;
        }
        WordPl(i).RestrictTranslations("en *91", false);
        return;
    }
}

void TWypowiedzeniePl::ChooseGermanMeaning(int i) {
    static const std::string miec = Lit("mieć", LangPolish);
    static const std::string letVerbs = Lit("<dawać><dać><pozwalać><kazać><pozwolić>", LangPolish);
    static const std::string mowic = Lit("mówić", LangPolish);
    TWypSlowoPl& w = WordPl(i);
    if (WordInList(i, "<ale><lecz>")) {
        const int previous = FindPredicate(ClauseFirst(i) - 1);
        if (ClauseFirst(i) > 0 && HasFeature(previous, pl::FNegatedVerb)) w.RestrictTranslations("sondern", false);
    } else if (LemmaMatches(i, miec)) {
        const int infinitive = NearestCodeInSet(i, pl::Codes({1}), true, true);
        if (infinitive > i) w.RestrictTranslations("sollen *52", false);
    } else if (LemmaInList(i, letVerbs)) {
        const int dative = SkipNegationAdverbsAndPrepGroups(i + 1, false);
        if (InNominalGroup(dative) && GroupCaseMeets(dative, "3C", false) &&
            IsInfinitive(SkipNegationAdverbsAndPrepGroups(GroupOf(dative).Last + 1, false))) {
            w.RestrictTranslations("lassen *52", false);
            GroupOf(dative).Case = 4;
        }
    } else if (LemmaMatches(i, mowic)) {
        for (int k = i + 1; k <= i + 5; ++k)
            if (WordIs(k, "po", true)) {
                w.RestrictTranslations("sprechen *52", false);
                break;
            }
    } else if (LemmaMatches(i, "do") && HasAllFeatures(i + 1, pl::Features({172, 174, 175})) &&
               !HasFeature(i + 1, pl::FPerson)) {
        w.RestrictTranslations("nach $3", false);
    }
}

void TWypowiedzeniePl::ChooseEnglishMeaning(int i) {
    static const std::string rowniez = Lit("również", LangPolish);
    static const std::string strzalowy = Lit("strzałowy", LangPolish);
    static const std::string duzo = Lit("dużo", LangPolish);
    static const std::string zostac = Lit("zostać", LangPolish);
    TWypSlowoPl& w = WordPl(i);
    const int b = i - 1;
    const int n = i + 1;
    const auto afterNumber = [&] { return WordIs(b, "-") || ClassIs(b, PosNumeral); };
    if (WordIs(i, rowniez)) {
        if (HasFeature(FindPredicate(i), pl::FNegatedVerb)) w.RestrictTranslations("either", false);
    } else if (LemmaInList(i, "<procent><proc.>") && PercentAfterNumeral(i)) {
        w.RestrictTranslations("percent", false);
        w.TargetNumber = 1;
    } else if (LemmaMatches(i, "letni") && afterNumber()) {
        w.RestrictTranslations("years old", false);
    } else if (LemmaMatches(i, strzalowy) && afterNumber()) {
        w.RestrictTranslations("shot", false);
    } else if (WordIs(i, duzo) && InNominalGroup(i) && !IsGroupLast(i)) {
        w.RestrictTranslations("a lot of", false);
    } else if (LemmaMatches(i, zostac) && pl::CopulaMark(w) < 1) {
        const bool predicative =
            AnyInClause(i, [&](int k) { return InNominalGroup(k) && GroupTypeIn(k, TGroupTypeSet::Of({17, 18, 24, 26})); });
        const bool adjective = IsAdjectivePhrase(n) && GroupCaseMeets(n, "15AE", false);
        const bool instrumental = AnyInClause(i, [&](int k) { return GroupCaseMeets(k, "5E", false); });
        w.RestrictTranslations(predicative || adjective || instrumental ? "become" : "remain", false);
    } else if (LemmaMatches(i, "znaczyć") && WordIs(b, "to2") && !InNominalGroup(n)) {
        w.RestrictTranslations("mean", false);
    }
}

// "zostać" that is neither the passive nor a becoming (an instrumental, a
// predicative) says where one stays: "Zostań tu", "Zostałem sam" are
// "quedarse", never "ser".
void TWypowiedzeniePl::ChooseSpanishRemainMeaning(int i) {
    static const std::string zostac = Lit("<zostać><zostawać>", LangPolish);
    static const std::string alone = Lit("<sam><sama><samo><sami><same>", LangPolish);
    TWypSlowoPl& w = WordPl(i);
    if (!LemmaInList(i, zostac) || pl::CopulaMark(w) >= 1 || !w.OutputOn) return;
    const int n = i + 1;
    // A participle later in the clause, even one no dictionary knows, is
    // the passive: "została już raz wskazana", "może zostać spięta".
    static const std::string participleEndings =
        Lit("ty,ta,te,ci,ny,na,ne,ni,ych,ym,ego,ej", LangPolish);
    const bool passive = AnyInClause(i, [&](int k) {
        if (k <= i) return false;
        if (PosCodeIn(k, ParticipleCodes)) return true;
        TWypSlowoPl& later = WordPl(k);
        if (!EndsWithAnyOf(PlLowerCase(later.Text), participleEndings, TCase::Exact)) return false;
        // The dictionary lists many participles as adjectives ("usunięty",
        // "borrado").
        return later.Readings.Count() == 0 ||
               (ClassIs(k, PosAdjective) && EndsWithAnyOf(later.BaseTranslation(), "ado,ido", TCase::Exact));
    });
    if (passive) return;
    // What is left to someone ("Zostało nam mało czasu") is "quedar" with
    // the dative: "Nos queda poco tiempo".
    // So is an amount left over: "Ile zostało miejsca?", "¿Cuánto espacio queda?".
    static const std::string datives =
        Lit("<mi><ci><mu><nam><wam><ile><mało><trochę><niewiele><sporo>", LangPolish);
    const bool dative = AnyInClause(i, [&](int k) { return WordInList(k, datives); });
    if (WordInList(n, alone)) {
        w.RestrictTranslations("quedarse *8", false);
        return;
    }
    const bool predicative =
        AnyInClause(i, [&](int k) { return InNominalGroup(k) && GroupTypeIn(k, TGroupTypeSet::Of({17, 18, 24, 26})); });
    const bool adjective = IsAdjectivePhrase(n) && GroupCaseMeets(n, "15AE", false);
    const bool instrumental = AnyInClause(i, [&](int k) { return GroupCaseMeets(k, "5E", false); });
    if (!predicative && !adjective && !instrumental) w.RestrictTranslations(dative ? "quedar *8" : "quedarse *8", false);
    // What one will be or wants to be is "ser" ("Zostanę strażakiem": seré
    // bombero; "Chcę zostać lekarzem": quiero ser médico); a change already
    // made keeps "convertirse en" ("Został nauczycielem").
    const int form = InVerbalGroup(i) ? GroupOf(i).VerbForm : 0;
    if (instrumental && !adjective && (IsInfinitive(i) || form == 3)) {
        // The becoming the collocations chose goes, or both would be offered.
        for (int r = 0; r < w.Readings.Count(); ++r) {
            TTransSlownikSlowo& entry = w.Readings.Get(r).Entry;
            for (int sub = 0; sub < entry.SubRecords.Count(); ++sub)
                for (int k = 0; k < entry.SubRecords.Get(sub)->Meanings.Count(); ++k)
                    entry.SubRecords.Get(sub)->Meanings.Get(k)->Chosen = false;
        }
        w.RestrictTranslations("ser *8", false);
    }
}

void TWypowiedzeniePl::ChooseRussianTargetMeaning(int i) {
    static const std::string cherez = Lit("через $4", LangRussian);
    static const std::string posle = Lit("после $2", LangRussian);
    if (!HasFeature(i, pl::FGroupHead) || !LemmaInCategory(i, "czas$")) return;
    const int before = GroupOf(i).First - 1;
    if (WordIs(before, "za", true))
        WordPl(before).RestrictTranslations(cherez, false);
    else if (WordIs(before, "po", true))
        WordPl(before).RestrictTranslations(posle, false);
}

void TWypowiedzeniePl::ChooseTargetSpecificMeanings() {
    static const std::string chodzic = Lit("chodzić", LangPolish);
    for (int i = 0; IsWordIndex(i); ++i) {
        if (SourceLang == LangPolish) {
            switch (TargetLang) {
            case LangSpanish:
                ChooseSpanishBeMeaning(i);
                ChooseSpanishRemainMeaning(i);
                ChooseSpanishPoMeaning(i);
                ChooseSpanishFetchingPo(i);
                ChooseSpanishNaMeaning(i);
                break;
            case LangGerman: ChooseGermanMeaning(i); break;
            case LangEnglish: ChooseEnglishMeaning(i); break;
            case LangFrench:
                if (LemmaMatches(i, "oba") && IsNominalGroupSingle(i))
                    WordPl(i).RestrictTranslations("tous *4 les *96 deux *95", false);
                break;
            case LangRussian: ChooseRussianTargetMeaning(i); break;
            default: break;
            }
        }
        // Russian source text, Polish target.
        if (SourceLang == LangRussian) ChooseRussianSourceMeaning(i);

        // German: "chodzi o" is "es handelt sich um".
        TWypSlowoPl& w = WordPl(i);
        if (SourceLang == LangPolish && TargetLang == LangGerman && WordIs(i, "chodzi") &&
            LemmaMatches(i, chodzic) && !w.HasFeature(185) && w.HasFeature(pl::FImpersonalPast)) {
            w.RestrictTranslations("sich *60 handeln *42 $o:um4", false);
            const int count = words_.WordCount();
            InsertImpliedSubject(i, "ono3");
            // The subject stands before the verb or after its group.
            if (words_.WordCount() > count && !WordIs(i, "chodzi")) ++i;
        }
    }
}

// ---------------------------------------------------------------------------
// "przez"

void TWypowiedzeniePl::ChoosePrzezHomonym() {
    for (int i = 0; IsWordIndex(i); ++i) {
        if (!WordIs(i, "przez")) continue;
        const int p = SkipNegationAndAdverbs(i - 1, true);
        const std::string adjectiveCode = IsWordIndex(p) ? WordPl(p).Readings.SubRecordCodeForClass(PosAdjective) : "";
        std::string key;
        // A length of time is how long it lasts: "Czekałem przez pół
        // godziny", "Esperé durante media hora".
        const auto spanOfTime = [&]() {
            if (!InNominalGroup(i + 1)) return false;
            const TCustomWypGrupa& g = GroupOf(i + 1);
            for (int k = g.Last; k >= g.First; --k) {
                if (!ClassIs(k, PosNoun) && !ClassIs(k, PosNumeral)) continue;
                const std::string& lemma = WordPl(k).Lemma;
                const std::size_t blank = lemma.rfind(' ');
                static const std::string half = Lit("pół ", LangPolish);
                if (LemmaInCategory(k, "span$") || lemma.starts_with(half) ||
                    (blank != std::string::npos && Dictionaries != nullptr &&
                     Dictionaries->CategoryView1.IsMember(lemma.substr(blank + 1), "span$")))
                    return true;
                if (ClassIs(k, PosNoun)) return false;
            }
            return false;
        };
        if (HasFeature(i, 219) || spanOfTime()) {
            key = "przez3";
        } else if (PosCodeIn(p, ParticipleCodesHigh) || adjectiveCode == "588" ||
                   adjectiveCode == std::string("588") + static_cast<char>(240) ||
                   (TargetLang == LangSpanish && ClassIs(p, PosAdjective) &&
                    (EndsWithAnyOf(WordPl(p).BaseTranslation(), "ado,ido", TCase::Exact) ||
                     EndsWithAnyOf(PlLowerCase(WordPl(p).Text),
                                   Lit("any,ana,ane,ani,anych,ony,ona,one,eni,onych,ęty,ęta,ęte,ęci", LangPolish),
                                   TCase::Exact)))) {
            // A participle the dictionary lists as an adjective ("używany",
            // "usado"; "wymagany", "necesario") has its agent too.
            // The agent of a passive: "napisany przez Jana".
            key = "przez1";
        } else if (!HasFeature(GroupHeadIndex(i + 1), pl::FPerson) || PosCodeIn(p, FiniteVerbCodes()) ||
                   PosCodeIs(p, 1)) {
            key = AnyInClause(i, [&](int k) { return HasFeature(k, 200); }) ? "przez1" : "przez2";
        } else {
            key = "przez1";
        }
        SetWordText(i, key);
    }
}
