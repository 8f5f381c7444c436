// Groups of the Spanish analysis: verbal groups with the auxiliaries and
// periphrases of Spanish ("haber" + participle, "tener que", "ir a",
// "acabar de", "seguir" + gerund ...), each rendered in Polish by restricting
// the auxiliary to a listed text, silencing what Polish does not say and
// setting the group's verb form; then nominal groups of determiners,
// adjectives, one noun and runs of names.
#include <string>

#include "analysis/spanish/untCodesEs.h"
#include "analysis/spanish/untFeaturesEs.h"
#include "analysis/spanish/untTransWypTypyEs.h"

void TWypowiedzenieEs::BuildGroups() {
    for (int i = 0; IsWordIndex(i);) i = BuildVerbalGroup(i) + 1;
    for (int i = 0; i < words_.WordCount(); ++i) ResolveNounAdjective(i);
    for (int i = 0; IsWordIndex(i);) i = BuildNominalGroup(i) + 1;
}

int TWypowiedzenieEs::BuildVerbalGroup(int a) {
    // "suelo", "suele" before an infinitive are "soler", not the noun
    // ("Suelo leer": Zwykle czytam).
    if (IsWordIndex(a + 1) && !es::CodeIn(Word(a).PosCode, 80, 180) && !InGroup(a) &&
        (Word(a).Text.starts_with("suel") || Word(a).Text.starts_with("Suel")) &&
        (PosCodeIs(a + 1, 80) || Word(a + 1).Readings.HasPosCodeIn(TCodeSet{80})) &&
        Word(a).SelectReadingByLemma("soler", false))
        Revalue(a);
    if (!IsWordIndex(a) || !es::CodeIn(Word(a).PosCode, 80, 180) || InGroup(a)) return a;
    int b = a + 1;
    while (IsWordIndex(b) && Word(b).WordClass == PosAdverb) ++b;
    TCustomWypGrupa& g = words_.GetGroup(words_.AddGroup(a, 1));
    TCustomWypSlowo& verb = Word(a);
    TCustomWypSlowo& next = Word(b);
    TCodeSet last; // the codes the group's last word must have
    bool settleLast = false; // the last word's other readings are no alternatives
    const auto lemmaIs = [&](std::string_view lemma) { return LemmaMatches(a, lemma); };
    const auto codeOrReading = [&](int k, const TCodeSet& codes) {
        return PosCodeIn(k, codes) || Word(k).Readings.HasPosCodeIn(codes);
    };
    const bool nextIs = IsWordIndex(b);
    // A form of "ser" and of another verb alike ("fue": "ir" too) is "ser"
    // before a participle.
    if (nextIs && !LemmaInList(a, "<estar><ser>") && codeOrReading(b, es::ParticipleCodes()) &&
        verb.SelectReadingByLemma("ser", false))
        Revalue(a);
    const int tense = verb.SourceTense;
    const auto bIs = [&](std::string_view word) { return nextIs && WordIs(b, word, true); };
    // The infinitive of a periphrasis may read as a noun too ("comer").
    const bool infinitiveAfter = IsWordIndex(b + 1) && codeOrReading(b + 1, TCodeSet{80});
    // The words that Polish renders with the auxiliary's restricted text.
    const auto periphrasis = [&](std::string_view restriction) {
        g.SetLast(b + 1);
        if (!PosCodeIs(b + 1, 80)) {
            Word(b + 1).SelectReadingByPosSet(TCodeSet{80}, false);
            Revalue(b + 1);
        }
        if (!restriction.empty()) verb.RestrictTranslations(restriction, false);
    };

    if (lemmaIs("haber") && nextIs && codeOrReading(b, TCodeSet{191})) {
        last = TCodeSet{191};
        g.SetLast(b);
        verb.SetFeature(es::FSilentAuxiliary);
        verb.OutputOn = 0;
        next.SetFeature(es::FParticipleOfPerfect);
        es::ParticipleValue(next) = 2;
        // The participle of a perfect is no adjective: its adjective
        // readings no longer stand beside it ("ha creado": utworzył).
        next.SelectReadingByPosSet(TCodeSet{191}, false);
        for (int r = 1; r < next.Readings.Count(); ++r)
            if (next.Readings.Get(r).PosCode != 191) next.Readings.Get(r).Priority = '2';
        if (tense >= 1 && tense <= 9)
            g.VerbForm = tense + 10;
        else if (tense == 25)
            g.VerbForm = 26;
    } else if (lemmaIs("haber") && bIs("de") && infinitiveAfter) {
        periphrasis(PL_LIT("musieć *8"));
        next.OutputOn = 0;
    } else if (lemmaIs("llegar") && bIs("a") && infinitiveAfter) {
        periphrasis(PL_LIT("zdołać *9"));
        next.OutputOn = 0;
    } else if (lemmaIs("estar") && bIs("para") && infinitiveAfter) {
        periphrasis(PL_LIT("mieć *8 zamiar"));
        next.OutputOn = 0;
    } else if (lemmaIs("estar") && bIs("por") && infinitiveAfter) {
        periphrasis(PL_LIT("być *8"));
        next.RestrictTranslations("do $2", false);
        Word(b + 1).TargetTense = 9;
        Word(b + 1).TargetCase = 2;
    } else if (lemmaIs("tener") && bIs("que") && infinitiveAfter) {
        periphrasis(PL_LIT("musieć *8"));
        next.OutputOn = 0;
    } else if (lemmaIs("volver") && bIs("a") && infinitiveAfter) {
        // Doing again: the verb itself with "ponownie" ("Vuelva a
        // intentarlo": Spróbuj ponownie).
        periphrasis("");
        verb.OutputOn = 0;
        next.OutputOn = 0;
        g.VerbForm = tense;
        Word(b + 1).SuffixList.push_back(PL_LIT(" ponownie"));
    } else if (lemmaIs("soler") && nextIs && codeOrReading(b, TCodeSet{80})) {
        // A habit: the verb with "zwykle" ("Suelo leer": Zwykle czytam).
        last = TCodeSet{80};
        g.SetLast(b);
        verb.OutputOn = 0;
        g.VerbForm = tense;
        next.SetFeature(es::FAspectImperfective);
        next.PrefixList.push_back("zwykle ");
    } else if (lemmaIs("ir") && bIs("a") && infinitiveAfter && (tense == 1 || tense == 2)) {
        periphrasis("");
        next.OutputOn = 0;
        if (tense == 1) {
            g.VerbForm = 21;
            verb.OutputOn = 0;
            Word(b + 1).SetFeature(es::FAspectPerfective);
        } else {
            verb.RestrictTranslations(PL_LIT("mieć *8"), false);
        }
    } else if (lemmaIs("acabar") && bIs("de") && infinitiveAfter && (tense == 1 || tense == 2)) {
        periphrasis("");
        verb.OutputOn = 0;
        next.OutputOn = 0;
        g.VerbForm = tense + 22;
        Word(b + 1).SetFeature(es::FAspectPerfective);
        Word(b + 1).PrefixList.push_back(PL_LIT("właśnie "));
    } else if (LemmaInList(a, "<llevar><quedarse><ir><venir><seguir><continuar><estar>") && nextIs &&
               codeOrReading(b, TCodeSet{180})) {
        last = TCodeSet{180};
        g.SetLast(b);
        verb.OutputOn = 0;
        g.VerbForm = tense;
        next.SetFeature(es::FAspectImperfective);
        if (LemmaInList(a, "<seguir><continuar>")) next.PrefixList.push_back("nadal ");
    } else if (LemmaInList(a, "<estar><ser>") && nextIs && codeOrReading(b, es::ParticipleCodes()) &&
               !(lemmaIs("estar") && next.HasFeature(es::FReadingDecided) &&
                 PosCodeIn(b, es::CodeRanges({{51, 69}})))) {
        last = es::ParticipleCodes();
        // A participle form that is an adjective of its own names a state
        // after "estar", after "ser" with a word of degree between them and
        // after a "ser" that makes no passive of a past or a future ("es
        // divertido": zabawny, "debe ser privado": prywatny, "cuando esté
        // preparado": gotowy), unless an agent follows ("por"). Readings of
        // the other classes no longer stand beside the chosen one.
        static const TCodeSet adjectives = es::CodeRanges({{51, 69}});
        const bool agent = IsWordIndex(b + 1) && WordIs(b + 1, "por", true);
        const bool degree =
            b > a + 1 && WordInList(b - 1, ES_LIT("<muy><bastante><tan><demasiado><más><menos><poco>"), true);
        const bool passiveSer = lemmaIs("ser") && (tense == 3 || tense == 4);
        if (!agent && next.Readings.HasPosCodeIn(adjectives) && (lemmaIs("estar") || degree || !passiveSer))
            last = adjectives;
        settleLast = true;
        g.SetLast(b);
        es::FormValue(next) = 2;
        next.SetFeature(lemmaIs("ser") ? es::FAspectImperfective : es::FAspectPerfective);
    } else {
        g.VerbForm = tense;
    }
    g.PersonNumber = verb.SourcePerson;
    g.PersonCodes = verb.FeatureSetA;

    const int z = g.Last;
    if (!last.Empty() && !PosCodeIn(z, last)) {
        Word(z).SelectReadingByPosSet(last, false);
        Revalue(z);
    }
    if (settleLast && PosCodeIn(z, last))
        for (int r = 1; r < Word(z).Readings.Count(); ++r)
            if (!CodeInSet(last, Word(z).Readings.Get(r).PosCode)) Word(z).Readings.Get(r).Priority = '2';
    return z;
}

void TWypowiedzenieEs::ClassifyNominalWord(int i, int& state, int& rank) {
    // "ninhuno" is how the list has always spelled it; "ninguno" is the word.
    static const std::string determinerLemmas = Lit(
        "<mi><tu><su><suyo><nuestro><vuestro><alguno><bastante><cierto><cualquiera><demasiado><mismo><mucho>"
        "<ninhuno><ninguno><otro><poco><tal><tanto><todo><cuanto><cuánto><cuál><unos><unas><así><cada><qué>",
        LangSpanish);
    static const std::string pronouns = Lit(
        "<yo><tú><él><ella><nosotros><nosotras><vosotros><vosotras><ellos><ellas><usted><ustedes><me><te><le>"
        "<nos><os><les><se><mí><tí><ti><sí><conmigo><contigo><consigo><éste><ése><esto><eso><aquello><aquél>"
        "<quien><quienes><quién><quiénes><algo><alguien><nada><nadie><el cual><el que>",
        LangSpanish);
    const int code = Word(i).PosCode;
    const bool determinerLemma = LemmaInList(i, determinerLemmas);
    if (WordInList(i, pronouns, true) || (es::CodeIn(code, 201, 210) && !determinerLemma)) {
        state = 0; // a pronoun forms a group by itself
        rank = 2;
    } else if (PosCodeIn(i, es::CodeRanges({{31, 49}, {215, 216}})) || PosCodeIn(i, es::AdjectivalCodes()) ||
               determinerLemma ||
               // "más" and "menos" right before a noun quantify it ("más símbolos")
               (WordInList(i, ES_LIT("<más><menos>"), true) && PosCodeIn(i + 1, es::CodeRanges({{1, 19}})))) {
        state = 1;
        rank = 1;
    } else if (es::CodeIn(code, 1, 19)) {
        state = 2;
        rank = 2;
    } else {
        state = 0;
        rank = 0;
    }
}

bool TWypowiedzenieEs::AgreesWithGroup(int i, int& number, int& gender) {
    const TCustomWypSlowo& w = Word(i);
    const auto clash = [](int a, int b) { return (a == 1 && b == 2) || (a == 2 && b == 1); };
    if (clash(w.SourceNumber, number) || clash(w.SourceGender, gender)) return false;
    if (number <= 0 && w.SourceNumber > 0) number = w.SourceNumber;
    if (gender <= 0 && w.SourceGender > 0) gender = w.SourceGender;
    return true;
}

int TWypowiedzenieEs::BuildNominalGroup(int a) {
    if (!IsWordIndex(a) || InGroup(a)) return a;
    int state = 0;
    int rank = 0;
    ClassifyNominalWord(a, state, rank);
    if (rank == 0) return a;

    TCustomWypGrupa& g = words_.GetGroup(words_.AddGroup(a, 0));
    int c = a;
    if (PhraseInList(a, 2, "<todo el><toda la><todos los><todas las>")) {
        c = a + 1;
        ClassifyNominalWord(c, state, rank);
    }
    int number = Word(c).SourceNumber;
    int gender = Word(c).SourceGender;
    // "cada" has one form for both genders: "cada sección", "cada archivo".
    if (WordIs(c, "cada", true)) gender = 0;
    int head = rank == 2 ? c : -1;

    if (Word(c).HasFeature(es::FFirstName)) {
        head = c;
        while (IsWordIndex(g.Last + 1) && !InGroup(g.Last + 1) && HasFeature(g.Last + 1, es::FFirstName))
            g.SetLast(g.Last + 1);
        while (IsWordIndex(g.Last + 1) && !InGroup(g.Last + 1) && HasFeature(g.Last + 1, es::FAfterFirstName))
            g.SetLast(g.Last + 1);
        state = 0;
    }

    const auto adjectival = [&](int k) { return PosCodeIn(k, es::AdjectivalCodes()); };
    const auto numeral = [&](int k) { return PosCodeIs(k, 215); };
    while (state > 0 && IsWordIndex(c + 1) && !InGroup(c + 1)) {
        int i = c + 1;
        int next = 0;
        if (state == 1) {
            // "la misma carpeta": the feminine and plural of mismo have
            // headwords of their own.
            if ((PosCodeIs(c, 216) && (numeral(i) || LemmaInList(i, "<mismo><todo>") ||
                                       WordInList(i, "<misma><mismos><mismas>", true))) ||
                (WordInList(c, "<el><la><los><las>", true) && WordIs(i, "que", true)) ||
                (WordInList(c, "<el><la>", true) && WordIs(i, "cual", true)) ||
                (WordInList(c, "<los><las>", true) && WordIs(i, "cuales", true))) {
                next = 1;
            } else if (WordInList(c, "<que><cual><cuales>", true) || WordInList(i, "<que><cual><cuales>", true)) {
                next = 0;
            } else if ((PosCodeIn(c, TCodeSet{32, 33, 36, 37, 42, 43}) && numeral(i)) || adjectival(i) ||
                       PosCodeIs(i, 250)) {
                next = 1;
            } else if (PosCodeIn(i, es::NounCodes())) {
                if (rank < 2) {
                    next = 2;
                    rank = 2;
                    head = i;
                }
            } else if (numeral(c) && numeral(i)) {
                next = 1;
            } else if ((adjectival(c) || PosCodeIs(c, 250)) && WordInList(i, "<e><y><o><u><,>", true)) {
                // Coordinated adjectives, also with an adverb before the second.
                if (PosCodeIs(i + 1, 250) && adjectival(i + 2)) {
                    i += 2;
                    next = 1;
                } else if (adjectival(c) && adjectival(i + 1)) {
                    i += 1;
                    next = 1;
                }
            }
        } else {
            if (adjectival(i)) {
                next = 1;
            } else if (PosCodeIs(i, 250) && adjectival(i + 1)) {
                i += 1;
                next = 1;
            } else if (LemmaInList(i, ES_LIT("<alguno><mío><tuyo><nuestro><vuestro><suyo>"))) {
                next = 1;
            }
        }
        if (next > 0 && !AgreesWithGroup(i, number, gender)) next = 0;
        if (next > 0) {
            g.SetLast(i);
            c = i;
        }
        state = next;
    }

    // A trailing adverb belongs to what follows.
    while (g.WordSpan() > 1 && PosCodeIs(g.Last, 250)) g.SetLast(g.Last - 1);
    g.Number = number;
    g.Gender = gender;
    if (head < g.First || head > g.Last) head = g.Last;
    SetGroupHead(head);
    const int lastWord = g.Last;

    // Adverbs between a preposition and the group join it, and the group
    // becomes prepositional.
    int j = g.First - 1;
    while (IsWordIndex(j) && !InGroup(j) && Word(j).WordClass == PosAdverb) --j;
    if (ClassIs(j, PosPreposition)) {
        g.SetFirst(j + 1);
        g.SetType(4);
    }
    return lastWord;
}
