// Collocations of Polish source text: a word whose translation depends on the
// company it keeps ("grać na gitarze": "tocar", "mocna kawa": "cargado").
// Every word is looked up in the pair's first collocation view; the first
// record whose word class, tags and elements fit restricts the word's
// translations to the record's. The element matching is the engine's; the
// Polish class answers its slots for the tags, the context kind and the
// context condition.
#include <string>
#include <string_view>
#include <vector>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "dictionaries/untGenXNazwy.h"
#include "dictionaries/untTransSlownikKolokacji.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untLiteral.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

namespace {

bool HasTag(const TKolokacja& record, std::string_view tag) {
    return record.Conditions.find("<" + std::string(tag) + ">") != std::string::npos;
}

// The word class a record's abbreviation asks for; -1 for one the Polish
// rules do not apply.
int CollocationClass(std::string_view abbreviation) {
    if (abbreviation.empty() || abbreviation == "v.") return PosVerb;
    if (abbreviation == "a.") return PosAdjective;
    if (abbreviation == "s.") return PosNoun;
    if (abbreviation == "p.") return PosPreposition;
    return -1;
}

// The text speaks to its reader, as help does: a command in the sentence
// ("Kliknij", "Wybierz"), a purpose opened by "aby", what the reader can do
// ("można"), or a sentence before it in the same text (a paragraph, not a
// one-line message), or a sentence long enough to explain rather than
// report; so does a whole sentence of some length that another follows
// (a message's few words before a full stop do not). Help names some things
// otherwise than the terse messages of command-line tools do (a record's
// tag "{reader}").
bool SpeaksToTheReader(TWypowiedzeniePl& u) {
    if (u.PreviousUtterance() != nullptr) return true;
    if (u.WordList().WordCount() >= 7 && u.Owner != nullptr && u.Owner->TextFollows(&u) &&
        u.WordList().TrailingText.find_first_of(".!?") != std::string::npos)
        return true;
    if (u.WordList().WordCount() >= 14) return true;
    for (int k = 0; k < u.WordList().WordCount(); ++k) {
        if (u.WordInList(k, "<aby>", true, true)) return true;
        // "Można wybrać": what the reader can do; "nie można" is a message's.
        if (u.WordInList(k, Lit("<można>", LangPolish), true, true) && !u.WordInList(k - 1, "<nie>", true, true)) return true;
        if (!u.PosCodeIn(k, TWypowiedzeniePl::FiniteVerbCodes())) continue;
        const int form = u.GroupOf(k).VerbForm;
        if (form == 52 || form == 55) return true;
    }
    return false;
}

} // namespace

void TWypowiedzeniePl::ApplyCollocationsPl() {
    if (Dictionaries == nullptr) return;
    TTransSlownikKolokacji& view = Dictionaries->CollocView1;
    for (int i = 0; i < words_.WordCount(); ++i) {
        TWypSlowoPl& w = WordPl(i);
        // A word an earlier rule restricted keeps that rule's choice.
        if (w.HasFeature(112) || w.HasFeature(181) || w.HasFeature(185)) continue;
        int index = 0;
        // A text that is its own lemma was asked already.
        const bool found = (!w.Lemma.empty() && view.FindWord(w.Lemma, index)) ||
                           (!w.Text.empty() && w.Text != w.Lemma && view.FindWord(w.Text, index));
        if (!found) continue;
        // The records are this word's own copies: the context kind may
        // delete an element of the record it is given.
        std::vector<TKolokacja> records;
        for (int k = 0; k < view.Found.Count(); ++k) records.push_back(*view.Found.Get(k));
        for (TKolokacja& record : records) {
            const int wordClass = CollocationClass(record.WordClass);
            if (wordClass < 0 || !CollocationTagsHold(i, record)) continue;
            if (w.WordClass != wordClass && !(w.HasFeature(6) && wordClass == PosAdjective)) continue;
            if (ApplyCollocationPl(i, record, CollocationContextKindPl(i, wordClass, record))) break;
        }
    }
}

bool TWypowiedzeniePl::CollocationTagsHold(int i, const TKolokacja& record) {
    if (!IsWordIndex(i)) return false;
    TWypSlowoPl& w = WordPl(i);
    TCustomWypGrupa& g = GroupOf(i);
    const auto tag = [&record](std::string_view t) { return HasTag(record, t); };
    // A Polish verb's "nie" stands as a word of its own before it.
    if (tag("{neg}") && w.Negation <= 0 && !w.HasFeature(pl::FNegatedVerb)) return false;
    if (tag("{question}") && !IsQuestion()) return false;
    if (tag("{pass}") && !pl::CodeIn(pl::CopulaMark(w), 2, 4)) return false;
    if (tag("vi") || tag("vt")) {
        const int object =
            FindGroupEitherSide(i, TGroupKindSet::Of({0}), pl::ObjectGroupTypes(), TSearchDirection::Forward, false);
        if (tag("vi") && object >= 0) return false;
        if (tag("vt") && object < 0) return false;
    }
    if (tag("vr") && !w.HasFeature(pl::FReflexiveUse)) return false;
    if (tag("{be}") && g.Type != 17) return false;
    if (tag("{AT}") && g.Type == 17) return false;
    if (tag("{Uppercase}") && !w.CapitalInitial) return false;
    if (tag("{compar}") && w.Degree != 1) return false;
    if (tag("{superl}") && w.Degree != 2) return false;
    if (tag("{reader}") && !SpeaksToTheReader(*this)) return false;
    if (tag("U") && !w.HasFeature(158)) return false;
    if (tag("C") && !w.HasFeature(157)) return false;
    if (tag("VO") && (g.IsSubjectLike() || g.IsPrepositional())) return false;
    if (tag("VS") && !g.IsSubjectLike()) return false;
    if (tag("{whose}") && !WordIs(g.First, "whose") && !WordIs(GroupOf(i - 1).First, "whose")) return false;
    if (tag("{plur}") && g.Number != 2) return false;
    if (tag("{sing}") && g.Number > 1) return false;
    if (tag("{the}") && !WordIs(g.First, "the")) return false;
    if (tag("THE") && !(w.HasFeature(159) && g.Number == 1)) return false;
    if (tag("Praed") && g.Type != 24) return false;
    return true;
}

int TWypowiedzeniePl::CollocationContextKindPl(int i, int wordClass, TKolokacja& record) {
    if (HasTag(record, "AF")) return 14;
    // The word right before, or the one before it: "daty i czasu".
    if (HasTag(record, "BEF")) return 23;
    if (HasTag(record, "BEF2")) return 24;
    const std::size_t n = record.Elements.size();
    const std::string e0 = n > 0 ? record.Elements[0] : std::string();
    const std::string_view e1 = n > 1 ? std::string_view(record.Elements[1]) : std::string_view();
    if (n > 0 && (IsWordInList(e0, "<c1><c2><c3><c4><c5><c6><c7>", TCase::Exact, false) || e0.starts_with('$')))
        return 16;
    const std::string& prepositions = PrepositionList(LangPolish);
    // "na6" and "na" alike: a preposition, with or without the case it asks.
    const bool preposition = IsWordInList(e0, prepositions, TCase::Exact, true);
    const bool plusSecond = n > 2 && e1 == "+";
    const bool wordElement = StartsWithText(e0, "W:", TCase::Ignore);
    switch (wordClass) {
    case PosNoun:
        if (HasTag(record, "VS") || HasTag(record, "VO")) return 5;
        if (HasTag(record, "ZS")) return 0;
        if (HasTag(record, "SA")) return 10;
        if (HasTag(record, "Praed")) return 1;
        if (n > 1 && IsWordInList(e0, prepositions, TCase::Exact, false) && e1 == "X") {
            if (!HasFeature(i, pl::FGroupHead)) return -1;
            // The head of a prepositional group: the preposition before it is
            // the context, and "X", the head itself, goes.
            record.Elements.erase(record.Elements.begin() + 1);
            return 9;
        }
        if (preposition || plusSecond) return 8;
        if (IsWordInList(e0, "<Sax><sb's>", TCase::Exact, false)) return 7;
        if (wordElement) return 14;
        return 6;
    case PosVerb: {
        // "ZS": a word anywhere in the sentence, as the "czy" of the
        // question a verb of wondering opens after its comma.
        if (HasTag(record, "ZS")) return 0;
        if (IsWordInList(e0, "<that><A$><inf$>", TCase::Exact, false)) return 13;
        if (wordElement) return 14;
        if (preposition || plusSecond) return 18;
        const bool joinedCopula = pl::CodeIn(pl::CopulaMark(WordPl(i)), 2, 4);
        if (HasTag(record, "vi") || HasTag(record, "S")) {
            if (joinedCopula) return 4;
            if (PosCodeIn(i, ParticipleCodesHigh)) return 17;
            if (PosCodeIn(i, ParticipleCodesLow)) return 3;
            return 1;
        }
        if (joinedCopula) return 1;
        return PosCodeIn(i, ParticipleCodesHigh) ? 3 : 2;
    }
    case PosAdjective:
        if (preposition || plusSecond) return 8;
        if (HasTag(record, "VO")) return 5;
        if (HasFeature(i, pl::FPredicative) || GroupTypeIs(i, 17)) return 1;
        return 3;
    case PosPreposition: return 15;
    default: return -1;
    }
}

bool TWypowiedzeniePl::CollocationContextHolds(int a, int b, int kind, std::string_view e0) {
    if (!IsWordIndex(a) || !IsWordIndex(b) || kind > 24) return false;
    const auto adjectiveBeside = [&] {
        return SameGroup(a, b) && (PosCodeIn(b, AdjectiveCodes) || PosCodeIn(b, ParticipleCodes));
    };
    switch (kind) {
    case 2:
        return ((e0 == "DC" && GroupTypeIn(b, TGroupTypeSet::Of({11, 16}))) ||
                GroupTypeIn(b, pl::ObjectGroupTypes())) &&
               HasFeature(b, pl::FGroupHead);
    case 6:
        // A word of quantity right before the noun counts as its company
        // ("trochę miejsca", "więcej miejsca").
        return (SameGroup(a, b) &&
                (PosCodeIn(b, NounLikeCodes()) || (b == a - 1 && (PosCodeIs(b, 165) || PosCodeIs(b, 168))))) ||
               (HasFeature(b, pl::FGroupHead) && GroupTypeIn(b, TGroupTypeSet::Of({20, 23})));
    case 10: return adjectiveBeside() || (GroupOf(a).IsSubjectLike() && GroupTypeIs(b, 17));
    case 11: return adjectiveBeside();
    // The other kinds ask what the engine's matcher asks of every source.
    default: return TCustomWypowiedzenie::ContextConditionHolds(a, b, kind, e0);
    }
}

bool TWypowiedzeniePl::ApplyCollocationPl(int a, const TKolokacja& record, int kind) {
    if (TCustomWypowiedzenie::ApplyCollocation(a, record, kind)) return true;
    // The object of an infinitive ("Muszę zwolnić miejsce", "aby zwolnić
    // miejsce") is that verb's, not the object of the finite verb before it.
    if (kind != 5 || record.Elements.size() != 1 || !InGroup(a) || GroupOf(a).IsSubjectLike()) return false;
    const int verb = SkipAdverbsAndNegation(GroupOf(a).First - 1, TSearchDirection::Backward);
    if (!IsWordIndex(verb) || !IsInfinitive(verb) || !MatchPatternElement(verb, record.Elements[0])) return false;
    Word(a).RestrictTranslations(record.Translation, false);
    return true;
}

bool TWypowiedzeniePl::CollocationConditionsHold(int i, const TKolokacja& record) {
    return CollocationTagsHold(i, record);
}

int TWypowiedzeniePl::CollocationContextKind(int i, int kind, TKolokacja& record) {
    return CollocationContextKindPl(i, kind, record);
}

bool TWypowiedzeniePl::ContextConditionHolds(int i, int j, int contextKind, std::string_view element) {
    return CollocationContextHolds(i, j, contextKind, element);
}
