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

int TWypowiedzenieEs::JoinPhraseAt(int i, bool byLemma, int code) {
    if (!IsWordIndex(i + 1) || Dictionaries == nullptr) return -1;
    TTransSlownikGlowny& view = Dictionaries->MainView;
    TCustomWypSlowo& w = Word(i);
    const std::string head = byLemma ? w.Lemma : w.Text;
    // A pronoun split off this very verb is written attached to its base form.
    const bool attached = byLemma && es::CodeIn(w.PosCode, 80, 198) && HasFeature(i + 1, es::FSplitOffWord);
    std::string tail = (attached ? "" : " ") + Word(i + 1).Text;
    std::string best;
    int end = -1;
    // A wish that opens with "que" ("que te mejores") stands on its own;
    // inside a sentence its "que" is the conjunction of the verb before it
    // ("Espero que te mejores": mam nadzieję, że...).
    const auto wishInside = [&](const std::string& candidate, int position) {
        return IsWishInsideSentence(candidate, view.EntryAt(position), LangSpanish,
                                    i == 0 ? TSentenceStart::Yes : TSentenceStart::No);
    };
    const auto accepted = [&](bool hit, const std::string& candidate, const TZnajdzOpcje& options, int position) {
        return hit && position >= 0 && !Excluded(candidate) && view.AcceptMatch(candidate, options.Word, 1, options) &&
               !view.EntryAt(position).NoPriority && !wishInside(candidate, position);
    };

    // The view's guard is let go before the joined word is looked up again:
    // a look-up takes one view's guard at a time.
    std::optional<TTransSlownik::TReadGuard> guard(std::in_place, view);
    std::string candidate = head + tail;
    TZnajdzOpcje options;
    InitFindOptionsAt(candidate, false, options);
    // An excluded phrase is looked up too: the position it leaves is where
    // the longer candidates are searched from.
    int position = -1;
    bool hit = view.FindOrNearest(options, position);
    if (accepted(hit, candidate, options, position)) {
        best = tail;
        end = i + 1;
    }
    for (int k = i + 2; position >= 0 && IsWordIndex(k); ++k) {
        tail += " " + Word(k).Text;
        candidate = head + tail;
        InitFindOptionsAt(candidate, false, options);
        hit = view.FindPrefixFrom(options, position);
        if (accepted(hit, candidate, options, position)) {
            best = tail;
            end = k;
        }
    }
    guard.reset();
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
        if (JoinPhraseAt(i, true, w.PosCode) < 0) continue;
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
