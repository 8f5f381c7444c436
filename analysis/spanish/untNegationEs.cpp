// Negation and the readings of "que" in Spanish: one-word groups whose part
// of speech the group pass got wrong are rebuilt, "no" and the negative
// words negate a verbal group, "que" becomes one of its numbered homonyms
// (each an entry of its own: relative pronoun, conjunction, "than" ...) and
// nouns keep only the readings their group's number and gender allow.
#include <string>

#include "analysis/spanish/untCodesEs.h"
#include "analysis/spanish/untFeaturesEs.h"
#include "analysis/spanish/untTransWypTypyEs.h"
#include "foundation/untWordLists.h"

namespace {

constexpr int PriorityFixed = 'd';

bool FirstFromUser(TCustomWypSlowo& w) { return w.Readings.Count() > 0 && w.Readings.Get(0).IsFromUserDictionary(); }

// The sub-record codes of a transitive verb.
constexpr std::string_view TransitiveCodes = "<6><8><%6><%8>";

} // namespace

void TWypowiedzenieEs::ResolveNegationAndQue() {
    for (int i = 0; i < words_.WordCount(); ++i) RegroupAmbiguous(i);
    // "ningun" and "nosostras" are how the lists have always spelled them;
    // "ningún" and "nosotras" are the words.
    static const std::string negatives =
        Lit("<jamás><ningun><ningún><ninguno><ninguna><ningunos><ningunas><nunca><nada><nadie><nunca jamás><nunca más><en ninguna parte>",
            LangSpanish);
    for (int i = 0; i < words_.WordCount(); ++i) {
        if (WordIs(i, "no", true))
            MarkNo(i);
        // "nada" read as "not at all" negates nothing of its own.
        else if (WordInList(i, negatives, true) && !(WordIs(i, "nada", true) && !Word(i).FixedText.empty()))
            MarkNegativeWord(i);
        else if (WordIs(i, "que", true))
            ResolveQue(i);
        else if (WordIs(i, ES_LIT("qué"), true))
            ResolveQueInterrogative(i);
        else if (es::CodeIn(Word(i).PosCode, 1, 19))
            ResolveNounByGroup(i);
    }
}

void TWypowiedzenieEs::RegroupAmbiguous(int a) {
    if (!IsWordIndex(a)) return;
    TCustomWypSlowo& w = Word(a);
    if (w.Readings.Count() < 2 || FirstFromUser(w)) return;
    const TCodeSet r = w.Readings.PosCodeSetsByPriority(false, false);

    // 1. A noun or adjective before a determiner is a transitive verb.
    const int b = SkipAdverbs(a + 1, TSearchDirection::Forward);
    if (IsNominalGroupSingle(a) && PosCodeIn(a, es::CodeRanges({{1, 19}, {51, 69}})) &&
        PosCodeIn(b, es::CodeRanges({{31, 49}, {216, 216}})) && IsNominalGroupFirst(b) && !IsNominalGroupLast(b) &&
        CodeSetsMeet(r, es::FiniteVerbCodes())) {
        const int k = w.Readings.FindPosCodeFrom(es::FiniteVerbCodes(), 1);
        const TTransSlownikPodrekord* sub = k > 0 ? w.Readings.Get(k).Entry.SubRecords.Get(0) : nullptr;
        if (sub != nullptr && IsWordInList(sub->Code, TransitiveCodes, TCase::Exact, false)) {
            w.Readings.Get(0).Priority = PriorityFixed;
            w.Readings.Get(k).Priority = PriorityFixed;
            w.SelectReading(k, false);
            words_.DeleteGroup(GroupOf(a).IndexInList());
            Revalue(a);
            BuildVerbalGroup(a);
        }
        return;
    }

    // 2. A verb after "ser", "estar" or a participle construction is an adjective.
    if (!IsVerbalGroupSingle(a) || !CodeSetsMeet(r, es::CodeRanges({{51, 69}})) || !InVerbalGroup(a - 1)) return;
    const bool serEstar = LemmaInList(a - 1, "<ser><estar>");
    if (LemmaInList(GroupOf(a - 1).First, "<ser><estar>") || es::ParticipleValue(Word(a - 1)) == 2 ||
        es::FormValue(Word(a - 1)) == 2 || (serEstar && LemmaMatches(a - 3, "ir") && LemmaMatches(a - 2, "a")) ||
        (serEstar && LemmaMatches(a - 3, "acabar") && LemmaMatches(a - 2, "de"))) {
        w.SelectReadingByPosSet(es::CodeRanges({{51, 69}}), false);
        SetGenderNumber(a, true);
        words_.DeleteGroup(GroupOf(a).IndexInList());
        BuildNominalGroup(a);
    }
}

void TWypowiedzenieEs::MarkNo(int i) {
    const int b = SkipClitics(i + 1, TSearchDirection::Forward);
    if (b > i && InVerbalGroup(b)) {
        Word(i).OutputOn = 0;
        GroupOf(b).Negation = 1;
    } else if (TargetLang == LangPolish && b == i + 1 && !InVerbalGroup(b) &&
               (ClassIs(b, PosAdjective) || PosCodeIn(b, es::ParticipleCodes()))) {
        // "no" before an adjective or participle that describes a noun
        // ("argumento no válido"): Polish writes "nie" together with the
        // adjective ("nieprawidłowy").
        Word(i).OutputOn = 0;
        Word(b).PrefixList.push_back("nie");
    }
}

void TWypowiedzenieEs::MarkNegativeWord(int i) {
    const int v = FindGroup(i + 1, TGroupKindSet::Of({1}), TGroupTypeSet(), TSearchDirection::Forward, false, false);
    if (!IsWordIndex(v)) return;
    // The negative word negates the verb of its own clause only: "Si no
    // encuentra nada, consulte el manual" keeps the instruction as it is.
    for (int k = i + 1; k < v; ++k)
        if (WordInList(k, "<,><;><:><que><y><e><o><u><pero><si><cuando><porque>", true)) return;
    GroupOf(v).Negation = 1;
}

void TWypowiedzenieEs::ResolveQue(int a) {
    if (!IsWordIndex(a) || !Word(a).OutputOn) return;
    const int c = a - 1;
    const int b = a - 2;
    const int d = SkipAdverbs(a - 1, TSearchDirection::Backward);
    const int e = a + 1;
    const int f = SkipAdverbs(a + 1, TSearchDirection::Forward);
    const auto comparable = [&](int k) {
        return ClassIs(k, PosAdjective) || ClassIs(k, PosAdverb) ||
               PosCodeIn(k, es::CodeRanges({{181, 182}, {191, 198}}));
    };
    const std::string& more = ES_LIT("<más><menos><más bien>");
    const auto is = [&](int k, std::string_view word) { return WordIs(k, word, true); };
    const auto in = [&](int k, std::string_view list) { return WordInList(k, list, true); };
    // Whether the first word from k on that is neither "no" nor a clitic is
    // a finite verb.
    const auto verbFollows = [&](int k) {
        return PosCodeIn(SkipListWords(k, es::NoAndClitics, TSearchDirection::Forward), es::FiniteVerbCodes());
    };
    std::string key;
    std::string tag;

    if (in(c, "<el><la><los><las>")) {
        key = "que3";
    } else if (a == 0) {
        key = "que11";
    } else if (LemmaInList(c, "<mejor><peor><mayor><menor>")) {
        key = "que5";
    } else if (in(b, more) && comparable(c)) {
        key = "que5";
    } else if (in(a - 3, more) && ClassIs(b, PosAdverb) && comparable(c)) {
        key = "que5";
    } else if (in(a - 4, more) && comparable(a - 3) && is(b, "y") && comparable(c)) {
        key = "que5";
        tag = "[QUE5_MASPRZYMYPRZYM]";
    } else if (in(b, more) && ClassIs(c, PosNoun)) {
        key = "que5";
    } else if (in(c, more) || Word(c).Text.starts_with(ES_LIT("más ")) || Word(c).Text.starts_with("menos ") ||
               (InNominalGroup(c) && IsGroupLast(c) && in(GroupOf(c).First, more))) {
        // "trabajo más que antes", "habla más despacio que", "menos tiempo
        // que tú": what is compared follows (niż).
        key = "que5";
    } else if (LemmaInList(c, ES_LIT("<otro><más algún>"))) {
        key = "que5";
        tag = "[QUE5_OTROMASALGUN]";
    } else if (in(c, "<tenido><tenida><tenidos><tenidas>")) {
        Word(a).SetText("que7");
        Word(a).OutputOn = 0;
        ReLookUpWord(c, "tener que", 0);
        Word(a).AddDebugTag("[QUE7_TENERQUE]");
        return;
    } else if (is(e, "si")) {
        key = "que1";
    } else if (in(c, "<me><te><nos><os><le><les>")) {
        // A person's pronoun names no antecedent: what follows says what is
        // told to them ("decirte que", "le prometí que").
        key = "que1";
    } else if (is(c, "algo")) {
        key = "que8";
        tag = "[QUE8_ALGO]";
    } else if (LemmaMatches(c, "mismo") || (ClassIs(c, PosNoun) && LemmaMatches(b, "mismo"))) {
        key = "que6";
        tag = "[QUE6_MISMO]";
    } else if (in(c, "<de tal manera><de tal forma>") || PhraseInList(b, 2, "<tal manera><tal forma><igual manera>") ||
               (ClassIs(c, PosNoun) && LemmaMatches(b, "tal"))) {
        key = "que1";
        tag = "[QUE1_TAL]";
    } else if (InNominalGroup(d) || ClassIs(d, PosPhrase) || ClassIs(d, 27) ||
               (is(d, ",") && InNominalGroup(d - 1))) {
        // After a nominal group: a relative pronoun, unless the group is an
        // adjective's and "que" joins a clause to it.
        static const std::string persons = Lit(
            "<yo><tú><nosotros><vosotros><nosostras><nosotras><vosotras><vos><él><ella><ellos><ellas><usted><ustedes>"
            "<nadie>",
            LangSpanish);
        if (IsAdjectivePhrase(d) && ClassIs(d, PosAdjective) && !WordIs(GroupOf(d).First, "lo", true) &&
            !(LemmaMatches(d, "primero") && in(d - 1, "<el><la><los><las>"))) {
            key = "que1";
            tag = "[QUE1_POAPP]";
        } else if (verbFollows(e)) {
            key = "que3";
        } else if (!IsWordIndex(FindGroup(c, TGroupKindSet::Of({1}), TGroupTypeSet(), TSearchDirection::Backward, false,
                                           false))) {
            key = "que3";
        } else if (in(e, persons)) {
            key = "que3";
        } else if (InNominalGroup(d) && ClassIs(GroupHeadIndex(d), PosNoun)) {
            key = "que3";
            tag = "[QUE3_CGNRZECZ]";
        } else {
            key = "que2";
        }
        if ((key == "que2" || key == "que3") && is(c, ",")) {
            if (ClassIs(b, PosNoun)) {
                key = "que3";
                tag = "[QUE3_POPRZECINKURZECZ]";
            } else {
                tag = "[QUE2/3_POPRZECINKU]";
            }
        }
    } else if (ClassIs(c, PosPreposition)) {
        const bool transitiveAfter =
            InVerbalGroup(f) && Word(f).Readings.FindSubRecordCodeInList(TransitiveCodes, false) >= 0;
        if (!is(c, "de") || IsClauseEnd(a) || (GroupHasNounOrPronoun(b) && transitiveAfter)) {
            key = "que4";
        } else {
            key = "que1";
            tag = "[QUE1_PODE]";
        }
    } else {
        key = "que1";
        if (in(c, "<y><o>") && verbFollows(e)) {
            int g = b;
            while (IsWordIndex(g) && !WordIs(g, "que", true, true)) --g;
            if (IsWordIndex(g) && verbFollows(g + 1)) {
                key = Word(g).Text;
                if (InNominalGroup(g - 1)) Word(a).TargetGender = Word(GroupHeadIndex(g - 1)).TargetGenderOfSenses();
            }
        }
    }

    Word(a).SetText(key);
    if (!tag.empty()) Word(a).AddDebugTag(tag);
    if ((key == "que2" || key == "que3" || key == "que4") && !InGroup(a)) {
        TCustomWypGrupa& g = words_.GetGroup(words_.AddGroup(a, 0));
        g.SetType(ClassIs(c, PosPreposition) ? 4 : 3);
    }
    if ((key == "que3" || key == "que4") && IsGroupSingle(a)) {
        GroupOf(a).AddFeature(es::GStandsForNoun);
        GroupOf(a).AddFeature(es::GRelativeQue);
    }
}

void TWypowiedzenieEs::ResolveQueInterrogative(int a) {
    if (!PosCodeIn(a + 1, es::CodeRanges({{1, 19}, {51, 69}}))) return;
    if (IsGroupSingle(a) && IsNominalGroupFirst(a + 1)) {
        Word(a).ClearFeature(es::FGroupHead);
        words_.DeleteGroup(GroupOf(a).IndexInList());
    } else if (!(IsNominalGroupFirst(a) && SameGroup(a, a + 1))) {
        return;
    }
    // The group pass takes "qué" in as a determiner already ("¿Qué perro?"):
    // then only the homonym "which" is missing, else it would stay "what".
    ReLookUpWord(a, ES_LIT("qué2"), 0);
    TCustomWypGrupa& g = GroupOf(a + 1);
    g.SetFirst(a);
    if (PosCodeIn(a - 1, es::PrepositionCodes())) g.SetType(4);
}

void TWypowiedzenieEs::ResolveNounByGroup(int a) {
    if (!IsWordIndex(a) || !InNominalGroup(a)) return;
    TCustomWypSlowo& w = Word(a);
    if (!es::CodeIn(w.PosCode, 1, 19) || w.Readings.Count() < 2 || FirstFromUser(w)) return;
    TCodeSet t = w.Readings.PosCodeSetsByPriority(false, false);
    const TCustomWypGrupa& g = GroupOf(a);
    if (g.Number == 1) t = es::CodesInBoth(t, TCodeSet{1, 2, 5, 6, 11, 12});
    if (g.Number == 2) t = es::CodesInBoth(t, es::CodeRanges({{2, 3}, {6, 8}, {12, 14}}));
    if (g.Gender == 1) t = es::CodesInBoth(t, es::CodeRanges({{1, 3}, {11, 14}}));
    if (g.Gender == 2) t = es::CodesInBoth(t, es::CodeRanges({{5, 8}, {11, 14}}));
    if (t.Empty() || CodeInSet(t, w.PosCode)) return;
    w.SelectReadingByPosSet(t, false);
    w.Readings.Get(0).Priority = PriorityFixed;
    SetGenderNumber(a, false);
}
