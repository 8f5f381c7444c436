// Verb phrases, predicatives and readings of the Polish-source analysis:
// the values of verbal groups, transitivity, "być"/"zostać" joined with a
// participle, predicative nominals, the choice of noun readings by case,
// group subtypes, questions, agreement within clauses and "sam".
#include <string>

#include "analysis/untFeaturesPl.h"
#include "analysis/untTransWypTypyPl.h"
#include "engine/untTransWypSets.h"
#include "foundation/untLiteral.h"
#include "foundation/untWordLists.h"

namespace {

// Targets whose impersonal Polish forms get the implied subject "ono4".
bool TakesImpersonalKey(TLanguageId target) {
    return target == LangFrench || target == LangGerman || target == LangItalian || target == LangSpanish;
}

} // namespace

// ---------------------------------------------------------------------------
// Values of the verbal groups

void TWypowiedzeniePl::FillVerbalGroupValues() {
    for (int i = 0; IsWordIndex(i); ++i) {
        TWypSlowoPl& w = WordPl(i);
        w.TakeReadingAgreement();
        w.TakeReadingTense();
        if (!InVerbalGroup(i) || w.PosCode == 0) continue;
        TCustomWypGrupa& g = GroupOf(i);
        if (g.PersonNumber <= 0) g.PersonNumber = w.SourcePerson;
        if (g.VerbForm <= 0) g.VerbForm = w.SourceTense;
        if (g.Gender < 0 && w.SourceGender >= 0) g.Gender = w.SourceGender;
        SetImpersonalVerbForm(i);
        SetPersonalSubjectKey(i);
        MarkConditionalClause(i);
    }
}

void TWypowiedzeniePl::SetImpersonalVerbForm(int i) {
    if (SourceLang != LangPolish || !IsWordIndex(i)) return;
    TWypSlowoPl& w = WordPl(i);
    TCustomWypGrupa& g = GroupOf(i);
    const auto endOrStartIs = [&](std::string_view word) {
        return WordIs(g.Last, Lit(word, LangPolish)) || WordIs(g.First, Lit(word, LangPolish));
    };
    if (w.SourceTense == 21) {
        g.VerbForm = endOrStartIs("było") ? 22 : endOrStartIs("będzie") ? 23 : 21;
        if (TakesImpersonalKey(TargetLang)) w.ImpliedSubject = "ono4";
    } else if (w.SourceTense == 22) {
        if (TakesImpersonalKey(TargetLang)) w.ImpliedSubject = "ono4";
        if (WordIs(i + 1, "by")) {
            g.VerbForm = 24;
            WordPl(i + 1).OutputOn = 0;
        }
    }
    if (w.ImpliedSubject != "ono4") return;
    // A translation that already names the impersonal subject needs none.
    const std::string base = w.BaseTranslation();
    const bool named = (TargetLang == LangFrench && (base.starts_with("il ") || base.starts_with("on "))) ||
                       (TargetLang == LangSpanish && (base.starts_with("se ") || base.starts_with("hay "))) ||
                       (TargetLang == LangItalian && (base.starts_with("si ") || base == "bisogna"));
    if (named) w.ImpliedSubject.clear();
}

void TWypowiedzeniePl::SetPersonalSubjectKey(int) {}

void TWypowiedzeniePl::MarkConditionalClause(int i) {
    TCustomWypGrupa& g = GroupOf(i);
    if (!IsWordIndex(i) || g.VerbForm != 2) return;
    static const std::string conditionals = Lit("<gdyby><jeśliby><jeżeliby>", LangPolish);
    const int found = FindListWord(i - 1, conditionals, TSearchDirection::Backward);
    if (IsWordIndex(found) && WordInList(found, conditionals) && found >= ClauseFirst(i)) g.AddFeature(14);
}
