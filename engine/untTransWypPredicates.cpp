// The predicates and searches through which the rule steps read an
// utterance.
#include "engine/untTransWypTypy.h"

bool TCustomWypowiedzenie::InGroup(int i) { return IsWordIndex(i) && !GroupOf(i).IsDefault(); }

bool TCustomWypowiedzenie::InNominalGroup(int i) { return InGroup(i) && GroupOf(i).Kind == 0; }

bool TCustomWypowiedzenie::InVerbalGroup(int i) { return InGroup(i) && GroupOf(i).Kind == 1; }

bool TCustomWypowiedzenie::SameGroup(int i, int j) { return InGroup(i) && InGroup(j) && &GroupOf(i) == &GroupOf(j); }

int TCustomWypowiedzenie::FindGroup(int i, TGroupKindSet kinds, TGroupTypeSet types, TSearchDirection direction,
                                    bool withinClause, bool skipOwnGroup) {
    if (!IsWordIndex(i)) return -1;
    const int step = direction == TSearchDirection::Backward ? -1 : 1;
    const TCustomWypGrupa* own = InGroup(i) ? &GroupOf(i) : nullptr;
    for (int k = i; IsWordIndex(k); k += step) {
        if (withinClause && k != i && step > 0 && Word(k).HasFeature(49)) break;
        if (!InGroup(k)) {
            if (withinClause && step < 0 && Word(k).HasFeature(49)) break;
            continue;
        }
        TCustomWypGrupa& g = GroupOf(k);
        const bool skip = skipOwnGroup && &g == own;
        if (!skip && (kinds.Empty() || kinds.Has(g.Kind)) && (types.Empty() || types.Has(g.Type))) return g.First;
        if (withinClause && step < 0 && Word(k).HasFeature(49)) break;
    }
    return -1;
}

int TCustomWypowiedzenie::FindGroupEitherSide(int i, TGroupKindSet kinds, TGroupTypeSet types,
                                              TSearchDirection direction, bool skipOwnGroup) {
    const TSearchDirection other =
        direction == TSearchDirection::Backward ? TSearchDirection::Forward : TSearchDirection::Backward;
    const int found = FindGroup(i, kinds, types, other, true, skipOwnGroup);
    return found >= 0 ? found : FindGroup(i, kinds, types, direction, true, skipOwnGroup);
}

bool TCustomWypowiedzenie::ReLookUpWord(int i, std::string_view key, int code, const std::optional<std::string>& text) {
    (void)code;
    if (!IsWordIndex(i)) return false;
    TCustomWypSlowo& w = Word(i);
    w.Readings.Clear();
    const bool found = w.LookUp(key, false, false) || w.LookUp(key, true, false);
    if (found && text) w.SetRawText(*text);
    return found;
}

bool TCustomWypowiedzenie::EndsWithText(std::string_view text) {
    TCustomWypSlowa& words = WordList();
    const std::string& tail = words.WordCount() > 0 ? words.GetPrzedPo(words.WordCount() - 1).After : words.LeadingText;
    std::string all = tail + words.TrailingText;
    while (!all.empty() && all.back() == ' ') all.pop_back();
    return all.size() >= text.size() && all.compare(all.size() - text.size(), text.size(), text) == 0;
}

bool TCustomWypowiedzenie::IsQuestion() { return EndsWithText("?"); }

bool TCustomWypowiedzenie::IsInVerbalGroup(int i) { return InVerbalGroup(i); }
