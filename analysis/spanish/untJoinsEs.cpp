// Multi-word joins of the Spanish analysis: consecutive words become one
// word when the main dictionary has an entry for them, read under the first
// word's lemma or as written, a reflexive verb with the words after it, and
// a noun with the agreeing adjective of its group.
#include <optional>
#include <string>

#include "analysis/spanish/untCodesEs.h"
#include "analysis/spanish/untFeaturesEs.h"
#include "analysis/spanish/untTransWypTypyEs.h"
#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untQXRLangConsts.h"
#include "foundation/untWordLists.h"
#include "morphology/untHiszpFormy.h"

namespace {

// The phrases the rules read word by word ("tener que", "el que" ...): the
// joins never take them as one word.
bool Excluded(const std::string& candidate) {
    const TQXRLangConst& row = QXRLangConsts(LangSpanish);
    return IsWordInList(candidate, row.Lists[LangListNoPhrase], TCase::Ignore, false) ||
           IsWordInList(candidate, row.Lists[LangListAnalysis], TCase::Ignore, false);
}

} // namespace

void TWypowiedzenieEs::JoinWords(int i, int last, const std::string& key, int code, const std::string& text) {
    TCustomWypSlowa& list = WordList();
    const std::string lastAfter = list.GetPrzedPo(last).After;
    const bool hasNext = IsWordIndex(last + 1);
    const std::string nextBefore = hasNext ? list.GetPrzedPo(last + 1).Before : std::string();
    ReLookUpWord(i, key, code, text);
    for (int k = last; k > i; --k) list.DeleteWord(k);
    // The joined word ends where its last word ended.
    list.GetPrzedPo(i).After = lastAfter;
    if (hasNext) list.GetPrzedPo(i + 1).Before = nextBefore;
}

int TWypowiedzenieEs::LongestPhraseFrom(int i, const std::string& head, int from, bool attached, std::string& best,
                                        int until) {
    best.clear();
    if (!IsWordIndex(from) || Dictionaries == nullptr) return -1;
    TTransSlownikGlowny& view = Dictionaries->MainView;
    const TCustomWypSlowo& w = Word(i);
    std::string tail = (attached ? "" : " ") + Word(from).Text;
    int end = -1;
    // A wish that opens with "que" ("que te mejores") stands on its own;
    // inside a sentence its "que" is the conjunction of the verb before it
    // ("Espero que te mejores": mam nadzieję, że...).
    const auto wishInside = [&](const std::string& candidate, int position) {
        return IsWishInsideSentence(candidate, view.EntryAt(position), LangSpanish,
                                    i == 0 ? TSentenceStart::Yes : TSentenceStart::No);
    };
    // "El cambio es necesario": the words the splitter kept apart after a
    // subject are not joined again; read as written ("ser posible" under the
    // lemma is "es posible").
    const auto afterSubject = [&](const std::string& candidate) {
        return es::IsImpersonalCopulaPhrase(w.Text + candidate.substr(head.size())) &&
               es::SubjectEndsAt(WordList(), i - 1);
    };
    // "hacer mucho" before a noun makes much of it (see SplitMuchOfNoun).
    const auto muchOfNoun = [&](int last) {
        return IsWordIndex(last + 1) && LemmaMatches(i, "hacer") &&
               WordInList(last, "<mucho><mucha><muchos><muchas><poco><poca><pocos><pocas>", true) &&
               CodeSetsMeet(Word(last + 1).Readings.PosCodeSetsByPriority(false, false), es::NounCodes());
    };
    const auto accepted = [&](bool hit, const std::string& candidate, const TZnajdzOpcje& options, int position,
                              int last) {
        return hit && position >= 0 && !Excluded(candidate) && view.AcceptMatch(candidate, options.Word, 1, options) &&
               !view.EntryAt(position).NoPriority && !wishInside(candidate, position) && !afterSubject(candidate) &&
               !muchOfNoun(last);
    };

    // The view's guard is let go before the joined word is looked up again:
    // a look-up takes one view's guard at a time.
    const TTransSlownik::TReadGuard guard(view);
    std::string candidate = head + tail;
    TZnajdzOpcje options;
    InitFindOptionsAt(candidate, false, options);
    // An excluded phrase is looked up too: the position it leaves is where
    // the longer candidates are searched from.
    int position = -1;
    bool hit = view.FindOrNearest(options, position);
    if (accepted(hit, candidate, options, position, from)) {
        best = tail;
        end = from;
    }
    for (int k = from + 1; position >= 0 && IsWordIndex(k) && k <= until; ++k) {
        tail += " " + Word(k).Text;
        candidate = head + tail;
        InitFindOptionsAt(candidate, false, options);
        hit = view.FindPrefixFrom(options, position);
        if (accepted(hit, candidate, options, position, k)) {
            best = tail;
            end = k;
        }
    }
    return end;
}

int TWypowiedzenieEs::JoinPhraseAt(int i, bool byLemma, int code) {
    if (!IsWordIndex(i + 1) || Dictionaries == nullptr) return -1;
    TCustomWypSlowo& w = Word(i);
    const std::string head = byLemma ? w.Lemma : w.Text;
    // A pronoun split off this very verb is written attached to its base form.
    const bool attached = byLemma && es::CodeIn(w.PosCode, 80, 198) && HasFeature(i + 1, es::FSplitOffWord);
    std::string best;
    const int end = LongestPhraseFrom(i, head, i + 1, attached, best);
    if (end < 0) return -1;
    if (code == LastWordPrepositionCode) {
        // A phrase that ends in a preposition is one; otherwise the code
        // stays the first word's until the readings say more.
        const int last = Word(end).PosCode;
        code = last == 211 || last == 221 ? last : 0;
    }
    JoinWords(i, end, head + best, code, w.Text + best);
    return end;
}

int TWypowiedzenieEs::JoinPhraseAcrossClitics(int i) {
    int from = i + 1;
    while (IsWordIndex(from) && HasFeature(from, es::FSplitOffWord)) ++from;
    // Only a phrase that goes on with its noun ("las gracias", "prisa"): one
    // that goes on with a preposition's group or an adverb ("púlselo con el
    // botón derecho") says its Polish around the pronoun (kliknij go prawym
    // przyciskiem).
    // A noun may still be read as a verb ("darte cuenta").
    const auto nominal = [&](const TCustomWypSlowo& word) {
        static const TCodeSet codes = es::NominalCodes() | TCodeSet{216};
        if (CodeInSet(codes, word.PosCode)) return true;
        for (int r = 0; r < word.Readings.Count(); ++r)
            if (CodeInSet(codes, word.Readings.Get(r).PosCode)) return true;
        return false;
    };
    if (from == i + 1 || !IsWordIndex(from) || !nominal(Word(from))) return -1;
    TCustomWypSlowo& w = Word(i);
    std::string best;
    std::string head;
    int end = -1;
    // A pronoun of a person may be the verb's own: the reflexive phrase
    // ("darse prisa") is tried first.
    if (WordInList(i + 1, "<me><te><se><nos><os>", true)) {
        head = w.Lemma + "se";
        end = LongestPhraseFrom(i, head, from, false, best);
    }
    if (end < 0) {
        head = w.Lemma;
        end = LongestPhraseFrom(i, head, from, false, best);
    }
    if (end < 0) return -1;
    // A preposition that ends the phrase stays with its group, which the
    // pronouns may double ("darle las gracias a tu madre").
    if (PosCodeIn(end, es::PrepositionCodes())) {
        if (end == from) return -1;
        // A preposition the splitter read with the noun before it ("gracias
        // a") is its own word again.
        int last = end - 1;
        const std::string text = Word(end).Text;
        const std::size_t blank = text.rfind(' ');
        if (blank != std::string::npos) {
            const std::string noun = text.substr(0, blank);
            ReLookUpWord(end, noun, 0, noun);
            TCustomWypSlowo& n = Word(end);
            if (n.Readings.Count() > 0) n.SetPosCode(n.Readings.Get(0).PosCode);
            WordList().InsertWord(end + 1, std::string_view(text).substr(blank + 1), false, false);
            last = end;
        }
        std::string shorter;
        const int before = LongestPhraseFrom(i, head, from, false, shorter, last);
        if (before < 0) return -1;
        end = before;
        best = shorter;
    }
    TCustomWypSlowa& list = WordList();
    const std::string lastAfter = list.GetPrzedPo(end).After;
    const bool hasNext = IsWordIndex(end + 1);
    const std::string nextBefore = hasNext ? list.GetPrzedPo(end + 1).Before : std::string();
    ReLookUpWord(i, head + best, w.PosCode, w.Text + best);
    for (int k = end; k >= from; --k) list.DeleteWord(k);
    // The last pronoun ends where the phrase ended.
    list.GetPrzedPo(from - 1).After = lastAfter;
    if (hasNext) list.GetPrzedPo(from).Before = nextBefore;
    return end;
}

// A day after a preposition is that preposition's object, in the case it
// governs ("antes del viernes": przed piątkiem); the day read alone as "when"
// ("el viernes": w piątek) would put a second preposition after the first.
const std::string& TWypowiedzenieEs::DayPrepositions() {
    static const std::string prepositions =
        ES_LIT("<de><a><antes de><después de><desde><hasta><para><por><entre><sin><con><durante>");
    return prepositions;
}

bool TWypowiedzenieEs::DayAfterPreposition(int i) {
    static const std::string days = ES_LIT("<lunes><martes><miércoles><jueves><viernes><sábado><domingo><fin><fin de semana>");
    const int day = WordInList(i + 1, ES_LIT("<próximo><último><primer>"), true) ? i + 2 : i + 1;
    return WordInList(i, "<el><la><los><las>", true) && WordInList(i - 1, DayPrepositions(), true) &&
           LemmaInList(day, days) && (!WordIs(day, "fin", true) || WordIs(day + 2, "semana", true));
}

void TWypowiedzenieEs::JoinLemmaPhrases() {
    static const TCodeSet starts = es::CodeRanges({{1, 19}, {51, 69}, {80, 198}});
    for (int i = 0; IsWordIndex(i + 1); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (!CodeInSet(starts, w.PosCode) || DayAfterPreposition(i)) continue;
        // "no tener tiempo": the phrase's Polish ("mieć czas") would keep
        // its noun in the accusative; word by word the negated "mieć" takes
        // the genitive ("nie mam czasu").
        if (PosCodeIn(i + 1, es::NounCodes()) && LemmaMatches(i, "tener") &&
            WordIs(SkipListWords(i - 1, es::CliticList, TSearchDirection::Backward), "no", true))
            continue;
        // "la parada del autobús": after an article a participle form that
        // is also a noun is the noun, no verb's phrase ("parar de").
        if (es::CodeIn(w.PosCode, 191, 198) && WordInList(i - 1, "<el><la><los><las><un><una>", true) &&
            w.Readings.HasPosCodeIn(es::NounCodes()))
            continue;
        if (JoinPhraseAt(i, true, w.PosCode) < 0 &&
            (!es::CodeIn(w.PosCode, 80, 198) || JoinPhraseAcrossClitics(i) < 0))
            continue;
        // A prepositional phrase before the "el" of "al".
        if (HasFeature(i + 1, es::FArticleOfAl) && w.Readings.Count() == 1) {
            TZnaczenie& reading = w.Readings.Get(0);
            bool preposition = false;
            for (int s = 0; s < reading.Entry.SubRecords.Count(); ++s)
                preposition = preposition ||
                              GrammarCodeToPos(reading.Entry.SubRecords.Get(s)->Code, LangSpanish, false) == PosPreposition;
            if (preposition) {
                reading.PosCode = 211;
                reading.WordClass = PosPreposition;
                w.SetPosCode(211);
                w.WordClass = PosPreposition;
            }
        }
    }
}

void TWypowiedzenieEs::JoinTextPhrases() {
    // The same day the look-up already read as one "when" phrase goes back
    // to its noun.
    static const std::string dayPhrases = ES_LIT(
        "<el lunes><el martes><el miércoles><el jueves><el viernes><el sábado><el domingo><el fin de semana>");
    for (int i = 1; IsWordIndex(i); ++i)
        if (WordInList(i, dayPhrases, true) &&
            (WordInList(i - 1, DayPrepositions(), true) ||
             // "entre el lunes y el viernes": the second day of the pair too.
             (WordInList(i - 1, "<y><o>", true) && es::CodeIn(Word(i - 2).PosCode, 1, 19) &&
              WordInList(i - 2, ES_LIT("<lunes><martes><miércoles><jueves><viernes><sábado><domingo>"), true)))) {
            const std::string noun = Word(i).Text.substr(3);
            ReLookUpWord(i, noun, 1, noun);
        }
    for (int i = 0; IsWordIndex(i + 1); ++i) {
        // A pronoun split off its verb opens no phrase: "intentarlo más
        // tarde" is not "lo más tarde" (najpóźniej).
        if (HasFeature(i, es::FSplitOffWord)) continue;
        if (DayAfterPreposition(i)) continue;
        if (JoinPhraseAt(i, false, LastWordPrepositionCode) < 0) continue;
        TCustomWypSlowo& w = Word(i);
        if ((w.PosCode == 216 || w.PosCode == 250) && w.Readings.Count() > 0) w.SetPosCode(w.Readings.Get(0).PosCode);
    }
}

void TWypowiedzenieEs::JoinReflexivePhrases() {
    for (int i = 0; IsWordIndex(i + 1); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (!es::CodeIn(w.PosCode, 80, 198) || !w.HasFeature(es::FReflexive)) continue;
        if (JoinPhraseAt(i, true, w.PosCode) < 0) continue;
        if (GroupTypeIs(i + 1, 4)) GroupOf(i + 1).SetType(11);
    }
}

void TWypowiedzenieEs::JoinNounAdjective() {
    if (Dictionaries == nullptr) return;
    TTransSlownikGlowny& view = Dictionaries->MainView;
    for (int i = 0; IsWordIndex(i);) {
        const auto partnerOk = [&](int k) {
            return IsWordIndex(k) && es::CodeIn(Word(k).PosCode, 51, 69) && SameGroup(k, i);
        };
        int partner = -1;
        if (es::CodeIn(Word(i).PosCode, 1, 19)) partner = partnerOk(i - 1) ? i - 1 : partnerOk(i + 1) ? i + 1 : -1;
        if (partner < 0) {
            ++i;
            continue;
        }
        TCustomWypSlowo& noun = Word(i);
        const std::string form = SpanishAdjectiveForm(Word(partner).Lemma, "4", 1, noun.SourceGender);
        const bool adjectiveFirst = partner < i;
        const std::string phrase = adjectiveFirst ? form + " " + noun.Lemma : noun.Lemma + " " + form;
        const std::string surface =
            adjectiveFirst ? Word(partner).Text + " " + noun.Text : noun.Text + " " + Word(partner).Text;
        bool found = false;
        if (!IsWordInList(phrase, QXRLangConsts(LangSpanish).Lists[LangListNoPhrase], TCase::Ignore, false)) {
            const TTransSlownik::TReadGuard guard(view);
            int index = -1;
            found = view.FindWord(phrase, index) && !view.EntryAt(index).NoPriority;
        }
        if (!found) {
            ++i;
            continue;
        }
        const int code = noun.PosCode;
        if (adjectiveFirst) {
            // The adjective goes; the noun, now at its place, carries both.
            const std::string before = WordList().GetPrzedPo(partner).Before;
            ReLookUpWord(i, phrase, code, surface);
            WordList().DeleteWord(partner);
            WordList().GetPrzedPo(partner).Before = before;
        } else {
            JoinWords(i, partner, phrase, code, surface);
        }
    }
}
