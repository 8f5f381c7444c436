// Test support of the collocation matcher: an utterance class that answers
// the source-language slots the matcher asks (verbs of groups, predicates,
// infinitives, adjective phrases, ordinals) from what a test sets, and one
// constructed Spanish utterance of two clauses with nominal, prepositional,
// subject-like and verbal groups. The collocation fuzzer uses it too.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "dictionaries/untTransSlownikKolokacji.h"
#include "engine/tests/EngineFixture.h"
#include "foundation/untLiteral.h"

namespace engine_test {

class TCollocationUtterance : public TFakeWypowiedzenie {
  public:
    using TFakeWypowiedzenie::TFakeWypowiedzenie;
    bool IsGroupVerb(int i) override { return InVerbalGroup(i); }
    // The first word of i's clause that stands in a verbal group.
    int PredicateOf(int i, bool) override {
        int first = -1, last = -1;
        ClauseBounds(i, first, last);
        for (int k = first; first >= 0 && k <= last; ++k)
            if (InVerbalGroup(k)) return k;
        return -1;
    }
    int InfinitiveOf(int i) override {
        const auto found = Infinitives.find(i);
        return found == Infinitives.end() ? -1 : found->second;
    }
    bool IsAdjectivePhrase(int i) override { return ClassIs(i, PosAdjective); }
    bool IsOrdinal(int i) override { return Ordinals.count(i) > 0; }
    // A verb of NoValency is neither transitive nor intransitive.
    bool IsTransitive(int i) override { return NoValency.count(i) == 0 && TFakeWypowiedzenie::IsTransitive(i); }
    bool IsIntransitive(int i) override {
        return NoValency.count(i) == 0 && TFakeWypowiedzenie::IsIntransitive(i);
    }

    std::map<int, int> Infinitives;
    std::set<int> Ordinals;
    std::set<int> NoValency;
};

// A text object whose utterances are of the class above, with one utterance.
struct TCollocationText {
    explicit TCollocationText(TLanguageId source = LangSpanish, TLanguageId target = LangPolish)
        : Registered(source), Text(nullptr, source, target) {
        Text.AddUtterance();
    }
    TCollocationUtterance& Utterance() { return static_cast<TCollocationUtterance&>(*Text.Get(0)); }
    TCustomWypSlowa& Words() { return Utterance().WordList(); }

    TUtteranceRegistration<TCollocationUtterance> Registered;
    TWypowiedzenia Text;
};

// One word as the analysis would leave it: text, lemma, class, code and
// features (nothing else of the look-up kept).
inline TCustomWypSlowo& AddAnalysedWord(TCustomWypSlowa& words, const std::string& text, const std::string& lemma,
                                        TWordClassId wordClass, int posCode, std::initializer_list<int> features = {}) {
    TCustomWypSlowo& w = AddTestWord(words, text);
    w.Text = text;
    w.Lemma = lemma;
    w.WordClass = wordClass;
    w.PosCode = posCode;
    w.Features = TFeatureSet();
    for (int f : features) w.SetFeature(f);
    return w;
}

inline TCustomWypGrupa& AddTestGroup(TCustomWypSlowa& words, int first, int last, int kind, int type) {
    TCustomWypGrupa& g = words.GetGroup(words.AddGroup(first, kind));
    g.SetLast(last);
    g.Type = static_cast<std::uint8_t>(type);
    return g;
}

// The constructed utterance (8-bit Spanish; the lemmas of 10 and 19 are
// "que3" and "Ana Maria", 14 has the lemma "be"; 5 and 14 have codes of
// the participle family):
//   clause 1:  0 Juan (subject, type 6)  1 no  2 come (verbal)
//              3 tres 4 manzanas 5 rojas (object, type 11, plural, case 4)
//              6 en  7 la 8 casa (prepositional, type 4, case 6)
//              9 ayer (one word, type 24)
//   clause 2: 10 that (clause start)  11 el 12 perro (subject, type 7,
//              subtype 6)  13 quiere 14 ser (verbal; infinitive of 13 is 14)
//             15 rico (type 17)  16 por  17 el 18 año (prepositional,
//              type 5, plural, case 2)  19 Ana (type 20)  20 leyendo
//             21 dos 22 veces (type 16)  23 sola (one word, type 27)
// Heads (feature 183): 0, 4, 8, 12, 18, 19, 22. The utterance ends with ".".
inline void BuildConstructedUtterance(TCollocationUtterance& u) {
    TCustomWypSlowa& words = u.WordList();
    AddAnalysedWord(words, "Juan", "Juan", PosNoun, 65, {49, 155, 183}).CapitalInitial = 1;
    AddAnalysedWord(words, "no", "no", PosAdverb, 250);
    AddAnalysedWord(words, "come", "comer", PosVerb, 90);
    AddAnalysedWord(words, "tres", "tres", PosNumeral, 20, {22});
    AddAnalysedWord(words, "manzanas", "manzana", PosNoun, 2, {156, 158, 183});
    AddAnalysedWord(words, "rojas", "rojo", PosAdjective, 181).Degree = 1;
    AddAnalysedWord(words, "en", "en", PosPreposition, 91);
    AddAnalysedWord(words, "la", "el", PosDeterminer, 30);
    AddAnalysedWord(words, "casa", "casa", PosNoun, 2, {156, 157, 183});
    AddAnalysedWord(words, "ayer", "ayer", PosAdverb, 250, {161});
    AddAnalysedWord(words, "that", "que3", PosConjunction, 200, {49});
    AddAnalysedWord(words, "el", "el", PosDeterminer, 30);
    AddAnalysedWord(words, "perro", "perro", PosNoun, 1, {155, 183});
    AddAnalysedWord(words, "quiere", "querer", PosVerb, 90);
    AddAnalysedWord(words, "ser", "be", PosVerb, 191, {37}).RoleB = 1;
    AddAnalysedWord(words, "rico", "rico", PosAdjective, 50).Degree = 2;
    AddAnalysedWord(words, "por", "por", PosPreposition, 91);
    AddAnalysedWord(words, "el", "el", PosDeterminer, 30);
    AddAnalysedWord(words, Lit("año", LangSpanish), Lit("año", LangSpanish), PosNoun, 1, {34, 183});
    AddAnalysedWord(words, "Ana", "Ana Maria", PosNoun, 104, {155, 183}).CapitalInitial = 1;
    TCustomWypSlowo& gerund = AddAnalysedWord(words, "leyendo", "leer", PosVerb, 41, {55});
    gerund.RoleB = 2;
    gerund.Voice = 1;
    AddAnalysedWord(words, "dos", "dos", PosNumeral, 20, {162, 27, 29});
    AddAnalysedWord(words, "veces", "vez", PosNoun, 2, {183});
    AddAnalysedWord(words, "sola", "solo", PosAdjective, 50, {75});
    words.GetPrzedPo(words.WordCount() - 1).After = ".";

    TCustomWypGrupa& subject = AddTestGroup(words, 0, 0, 0, 6);
    subject.Number = 1;
    subject.Cases = "1";
    subject.Case = 1;
    AddTestGroup(words, 2, 2, 1, 1).Negation = 1;
    TCustomWypGrupa& object = AddTestGroup(words, 3, 5, 0, 11);
    object.Number = 2;
    object.Cases = "4";
    object.Case = 4;
    TCustomWypGrupa& place = AddTestGroup(words, 7, 8, 0, 4);
    place.Cases = "6";
    place.Case = 6;
    AddTestGroup(words, 9, 9, 0, 24);
    AddTestGroup(words, 11, 12, 0, 7).Subtype = 6;
    AddTestGroup(words, 13, 14, 1, 1);
    AddTestGroup(words, 15, 15, 0, 17);
    TCustomWypGrupa& agent = AddTestGroup(words, 17, 18, 0, 5);
    agent.Number = 2;
    agent.Cases = "2";
    agent.Case = 2;
    AddTestGroup(words, 19, 19, 0, 20);
    AddTestGroup(words, 21, 22, 0, 16);
    AddTestGroup(words, 23, 23, 0, 27);
    u.Infinitives[13] = 14;
    u.Ordinals = {21};
}

// A collocation line parsed as the pair's collocation view reads its lines.
inline TKolokacja ParsedCollocation(TCustomWypowiedzenie& u, const std::string& line) {
    TKolokacja record;
    record.Parse(line, u.Dictionaries->CollocView1);
    return record;
}

} // namespace engine_test
