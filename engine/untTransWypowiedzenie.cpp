// The utterance frame: the pipeline steps, the common rules every analysis
// runs last and the small predicates the rule steps ask.
#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untGenXNazwy.h"
#include "engine/untTransWypTypy.h"
#include "foundation/untWordLists.h"

TCustomWypowiedzenie::TCustomWypowiedzenie(TWypowiedzenia& owner)
    : Owner(&owner), Dictionaries(owner.Dictionaries), SourceLang(owner.SourceLang), TargetLang(owner.TargetLang) {}

TCustomWypowiedzenie::~TCustomWypowiedzenie() = default;

bool TCustomWypowiedzenie::Terminated() const { return Owner != nullptr && Owner->IsTerminated(); }

TCustomWypowiedzenie* TCustomWypowiedzenie::PreviousUtterance() {
    return Owner != nullptr ? Owner->PreviousOf(this) : nullptr;
}

void TCustomWypowiedzenie::SetGroupHead(int i) {
    if (!InGroup(i)) return;
    TCustomWypGrupa& group = GroupOf(i);
    TCustomWypSlowa& words = WordList();
    for (int k = group.First; k <= group.Last; ++k)
        if (words.IsWordIndex(k) && &words.GetWord(k).GetGroup() == &group) words.GetWord(k).ClearFeature(183);
    Word(i).SetFeature(183);
}

bool TCustomWypowiedzenie::IsNegated(int i) {
    if (!IsWordIndex(i)) return false;
    return Word(i).Negation > 0 || GroupOf(i).Negation > 0;
}

bool TCustomWypowiedzenie::IsPassive(int i) { return IsWordIndex(i) && Word(i).Voice > 0; }

bool TCustomWypowiedzenie::IsTransitive(int i) {
    if (!IsWordIndex(i)) return false;
    return FindGroupEitherSide(i, TGroupKindSet::Of({0}), TGroupTypeSet::Of({11, 12}), TSearchDirection::Forward,
                               false) >= 0;
}

bool TCustomWypowiedzenie::IsIntransitive(int i) {
    if (!IsWordIndex(i)) return false;
    return FindGroupEitherSide(i, TGroupKindSet::Of({0}), TGroupTypeSet::Of({11, 12}), TSearchDirection::Forward,
                               false) < 0;
}

bool TCustomWypowiedzenie::IsReflexive(int i) { return IsWordIndex(i) && Word(i).HasFeature(55); }

bool TCustomWypowiedzenie::IsAdjectival(int i) {
    if (!IsWordIndex(i)) return false;
    TCustomWypSlowo& w = Word(i);
    if (w.WordClass == PosAdjective) return true;
    if (w.PosCode < 0 || w.PosCode > 255) return false;
    const auto code = static_cast<std::uint8_t>(w.PosCode);
    return IsGrammarNumberOfFamily(code, 1, SourceLang) || IsGrammarNumberOfFamily(code, 2, SourceLang);
}

int TCustomWypowiedzenie::SkipAdverbsAndNegation(int i, TSearchDirection direction) {
    const int step = direction == TSearchDirection::Backward ? -1 : 1;
    const std::string& negations = NegationParticleList(SourceLang);
    while (IsWordIndex(i)) {
        TCustomWypSlowo& w = Word(i);
        if (w.WordClass != PosAdverb && !w.TextInList(negations, false, false)) break;
        i += step;
    }
    return i;
}

bool TCustomWypowiedzenie::IsOrdinal(int) { return false; }

// ---------------------------------------------------------------------------
// Pipeline

bool TCustomWypowiedzenie::Analyse(int value) {
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        if (!w.SubUtterances) continue;
        for (int k = 0; k < w.SubUtterances->Count(); ++k) {
            if (Terminated()) return true;
            if (TCustomWypowiedzenie* sub = w.SubUtterances->Get(k))
                if (sub->Analyse(value)) return true;
        }
    }
    return Terminated();
}

void TCustomWypowiedzenie::TransferAndGenerate() {
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i < words.WordCount(); ++i) words.GetWord(i).CacheOutput();
    if (!InModeSet(RawSpacingModes, CurrentTranslationMode())) words.FixSpacing();
    if (Terminated()) return;
    ApplyTargetRules();
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        if (!w.SubUtterances) continue;
        for (int k = 0; k < w.SubUtterances->Count(); ++k)
            if (TCustomWypowiedzenie* sub = w.SubUtterances->Get(k)) sub->TransferAndGenerate();
    }
}

void TCustomWypowiedzenie::Finish() {
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        if (!w.SubUtterances) continue;
        for (int k = 0; k < w.SubUtterances->Count(); ++k)
            if (TCustomWypowiedzenie* sub = w.SubUtterances->Get(k)) sub->Finish();
    }
}

int TCustomWypowiedzenie::GroupHeadIndex(int i) {
    if (!InNominalGroup(i)) return i;
    TCustomWypGrupa& group = GroupOf(i);
    for (int k = group.First; k < group.Last; ++k)
        if (Word(k).HasFeature(183)) return k;
    return group.Last;
}

int TCustomWypowiedzenie::FindFeatureBack(int i, const TFeatureSet& features) {
    if (!IsWordIndex(i)) return -1;
    for (int k = i; k >= 0; --k) {
        TCustomWypSlowo& w = Word(k);
        if (w.HasAnyFeature(features) || w.HasFeature(49)) return w.HasAllFeatures(features) ? k : -1;
    }
    return -1;
}

bool TCustomWypowiedzenie::AnyAlternatives() {
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        if (w.HasAlternatives()) return true;
        if (!w.SubUtterances) continue;
        for (int k = 0; k < w.SubUtterances->Count(); ++k)
            if (TCustomWypowiedzenie* sub = w.SubUtterances->Get(k))
                if (sub->AnyAlternatives()) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Common rules

void TCustomWypowiedzenie::CommonRules() {
    if (TargetLang == LangPolish) {
        PolishThousands();
        PluralNounHeads();
    }
    if (TargetLang == LangGerman) GermanDeclension();
    EnglishManyOf();
    ConvertUnits();
}

namespace {
bool IsNumeralLike(const TCustomWypSlowo& w) { return w.WordClass == PosNumeral || w.HasFeature(204); }
} // namespace

void TCustomWypowiedzenie::PolishThousands() {
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        if (!((w.WordClass == PosNumeral && InNominalGroup(i)) || w.HasFeature(204))) continue;
        std::int64_t v = w.NumberRounded;
        while (v > 999999) v /= 1000;
        if (v < 1000 || v > 999999) continue;
        // Thousands and millions take the gender of "tysiąc", and so do the
        // numerals that count them.
        w.TargetGender = 1;
        for (int k = i - 1; k >= 0 && SameGroup(k, i); --k) {
            TCustomWypSlowo& before = words.GetWord(k);
            if (!IsNumeralLike(before) || before.NumberRounded < 1 || before.NumberRounded > 999) break;
            before.TargetGender = 1;
        }
    }
}

void TCustomWypowiedzenie::PluralNounHeads() {
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i < words.WordCount(); ++i) {
        if (!InNominalGroup(i) || GroupOf(i).First != i) continue;
        const int h = GroupHeadIndex(i);
        if (h <= i) continue;
        if (!IsWordInList(words.GetWord(h).BaseTranslation(), "<dziecko><dzieci><drzwi><okulary>", TCase::Exact,
                          false))
            continue;
        for (int k = i; k < h; ++k) words.GetWord(k).SetFeature(203);
    }
}

void TCustomWypowiedzenie::EnglishManyOf() {
    TCustomWypSlowa& words = WordList();
    for (int i = 1; i < words.WordCount(); ++i) {
        if (!SameGroup(i - 1, i)) continue;
        if (words.GetWord(i - 1).BaseTranslation() != "many") continue;
        TCustomWypSlowo& w = words.GetWord(i);
        if (!IsWordInList(w.BaseTranslation(), "<this><that><these><those>", TCase::Exact, false)) continue;
        bool present = false;
        for (const std::string& p : w.PrefixList) present = present || p == "of ";
        if (!present) w.PrefixList.push_back("of ");
    }
}

void TCustomWypowiedzenie::GermanDeclension() {}
