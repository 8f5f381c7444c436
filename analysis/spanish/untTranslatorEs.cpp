// The Spanish utterance: the fixed order of its analysis passes, the word
// step that ends the analysis, the finishing step with its dump, the tests
// the engine's shared rules ask of a source language, and its registration.
#include "analysis/spanish/untTranslatorEs.h"

#include <cstdio>

#include "analysis/spanish/untCodesEs.h"
#include "analysis/spanish/untFeaturesEs.h"
#include "analysis/spanish/untTransWypTypyEs.h"
#include "dictionaries/untGenXTypy.h"

namespace {

std::string Formatted(const char* format, int a, int b) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

std::string Formatted(const char* format, int a, int b, int c) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

} // namespace

TWypowiedzenieEs::TWypowiedzenieEs(TWypowiedzenia& owner) : TCustomWypowiedzenie(owner), words_(*this) {}

TWypowiedzenieEs::~TWypowiedzenieEs() = default;

// ---------------------------------------------------------------------------
// Tests the shared rules ask

bool TWypowiedzenieEs::IsPredicateWord(int i, bool) { return IsWordIndex(i) && es::CodeIn(Word(i).PosCode, 81, 179); }

bool TWypowiedzenieEs::IsInfinitive(int i) {
    if (!IsWordIndex(i)) return false;
    const TCustomWypSlowo& w = Word(i);
    const TCustomWypGrupa& g = GroupOf(i);
    return w.PosCode == 80 && (w.SourceTense == 30 || w.SourceTense == 31) && w.TargetTense <= 0 &&
           g.TargetVerbForm <= 0 && (g.VerbForm == 0 || g.VerbForm == 30 || g.VerbForm == 31);
}

int TWypowiedzenieEs::InfinitiveOf(int i) { return IsInfinitive(i) ? i : -1; }

// An infinitive counts too: the object of "tienes que enviar un mensaje" is
// the infinitive's, not the modal's.
// In a compound tense the participle is the verb that takes the object and
// the subject ("he reservado dos asientos"), not the "haber" before it.
bool TWypowiedzenieEs::IsGroupVerb(int i) {
    if (!InVerbalGroup(i) || HasFeature(i, es::FSilentAuxiliary)) return false;
    return es::CodeIn(Word(i).PosCode, 81, 179) || Word(i).PosCode == 80 || HasFeature(i, es::FParticipleOfPerfect);
}

bool TWypowiedzenieEs::IsAdjectivePhrase(int i) {
    if (!InNominalGroup(i)) return false;
    const int code = Word(GroupHeadIndex(i)).PosCode;
    return !es::CodeIn(code, 1, 19) && !es::CodeIn(code, 201, 210);
}

int TWypowiedzenieEs::PredicateOf(int i, bool) {
    if (!IsWordIndex(i)) return -1;
    // The engine's search looks the other way first: forward here means
    // backward first.
    const TSearchDirection direction =
        GroupOf(i).HasFeature(es::GSubjectAfterVerb) ? TSearchDirection::Backward : TSearchDirection::Forward;
    const int found = FindGroupEitherSide(i, TGroupKindSet(), TGroupTypeSet::Of({6}), direction, false);
    return IsWordIndex(found) ? found : -1;
}

// ---------------------------------------------------------------------------
// The pipeline

template <class TPass>
bool TWypowiedzenieEs::RunPass(TPass pass) {
    (this->*pass)();
    words_.RestoreDefaults();
    return Owner->IsTerminated();
}

bool TWypowiedzenieEs::Analyse(int value) {
    if (words_.WordCount() == 0) return TCustomWypowiedzenie::Analyse(value);
    using TPass = void (TWypowiedzenieEs::*)();
    if (RunPass(&TWypowiedzenieEs::MarkArticles)) return true;
    if (RunPass(&TWypowiedzenieEs::SetWordValues)) return true;
    const int mode = CurrentTranslationMode();
    if (!InModeSet(ContextFreeModes, mode)) {
        static constexpr TPass contextPasses[] = {
            &TWypowiedzenieEs::ResolveReadings,
            &TWypowiedzenieEs::JoinLemmaPhrases,
            &TWypowiedzenieEs::JoinTextPhrases,
            &TWypowiedzenieEs::BuildGroups,
            &TWypowiedzenieEs::ResolveNegationAndQue,
            &TWypowiedzenieEs::SetGroupPersons,
            &TWypowiedzenieEs::AssignRoles,
            &TWypowiedzenieEs::ResolveHaber,
            &TWypowiedzenieEs::ExtendCoordination,
            &TWypowiedzenieEs::MarkReflexives,
            &TWypowiedzenieEs::JoinReflexivePhrases,
            &TWypowiedzenieEs::MarkTimePersonThing,
            &TWypowiedzenieEs::ResolvePrepositions,
            &TWypowiedzenieEs::ApplyFirstPerson,
            &TWypowiedzenieEs::ResolveRelativeQue,
            &TWypowiedzenieEs::ApplyPolishLexicalRules,
            &TWypowiedzenieEs::ApplyCollocations,
            &TWypowiedzenieEs::ApplyGovernment,
            &TWypowiedzenieEs::MarkAspect,
            &TWypowiedzenieEs::SetGroupCases,
            &TWypowiedzenieEs::ApplyEverydayRules,
            &TWypowiedzenieEs::JoinNounAdjective,
        };
        for (TPass pass : contextPasses)
            if (RunPass(pass)) return true;
    }
    if (RunPass(&TWypowiedzenieEs::ApplyFinalRules)) return true;
    CommonRules();
    words_.RestoreDefaults();
    // Before the words are built, so that the capital of the sentence
    // moves to whatever word then stands first.
    if (RunPass(&TWypowiedzenieEs::PlacePolishAdjectives)) return true;
    if (RunPass(&TWypowiedzenieEs::TranslateWords)) return true;
    return TCustomWypowiedzenie::Analyse(value);
}

void TWypowiedzenieEs::TranslateWords() {
    if (InModeSet(RawSpacingModes, CurrentTranslationMode())) return;
    words_.MoveSentenceCapital();
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i)
        if (Word(i).Translatable) Word(i).SelectMeanings();
    if (Owner->IsTerminated()) return;
    const auto headLike = [&](int i) {
        const TCustomWypSlowo& w = Word(i);
        return w.HasFeature(es::FGroupHead) || w.WordClass == PosAdverb || w.WordClass == PosNumeral;
    };
    for (int i = 0; i < n; ++i)
        if (Word(i).Translatable && (headLike(i) || Word(i).HasFeature(es::FBuiltTwice))) Word(i).BuildTranslations();
    if (Owner->IsTerminated()) return;
    // Words that agree with a head are built after it; a word with feature
    // 204 is built again here, and this second build stands.
    for (int i = 0; i < n; ++i)
        if (Word(i).Translatable && !headLike(i)) Word(i).BuildTranslations();
}

void TWypowiedzenieEs::Finish() {
    if (Owner->MakesDumps) AppendAnalysisDump();
    words_.RestoreDefaults();
    if (Owner->IsTerminated()) return;
    TCustomWypowiedzenie::Finish();
}

void TWypowiedzenieEs::AppendAnalysisDump() {
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        TCustomWypSlowo& w = Word(i);
        TCustomWypGrupa& g = w.GetGroup();
        const bool inGroup = !g.IsDefault();
        const bool verbal = g.Kind == 1;
        if (i == 0 || w.HasFeature(es::FClauseStart)) DumpText += "  |  ";
        if (inGroup && g.First == i) {
            DumpText += verbal ? "< " : "{ ";
            DumpText += SyntacticRoleLabel(g.Type, g.Subtype);
            DumpText += ' ';
            if (verbal)
                DumpText += Formatted("(pn:%d,vc:%d) ", g.PersonNumber, g.VerbForm);
            else if (g.IsSubjectLike())
                DumpText += Formatted("(rdzpod:%d,lbapod:%d,casus:%d) ", g.Gender, g.Number, g.Case);
            else
                DumpText += Formatted("(rdz:%d,lba:%d,casus:%d) ", g.Gender, g.Number, g.Case);
        }
        DumpText += w.Text + " [" + std::to_string(w.PosCode) + "] ";
        if (w.WordClass == PosVerb) DumpText += Formatted("(pn:%d,vt:%d) ", w.SourcePerson, w.SourceTense);
        const std::string attributes = WordAttributesText(w.Features, w.RoleA, w.RoleB);
        if (!attributes.empty()) DumpText += "(" + attributes + ") ";
        if (inGroup && g.Last == i) DumpText += verbal ? "> " : "} ";
        if (w.SubUtterances)
            for (int k = 0; k < w.SubUtterances->Count(); ++k)
                if (TCustomWypowiedzenie* sub = w.SubUtterances->Get(k)) DumpText += sub->DumpText;
    }
}

// ---------------------------------------------------------------------------
// Registration

void RegisterSpanishAnalysis() {
    RegisterUtteranceClass(LangSpanish, [](TWypowiedzenia& owner) -> std::unique_ptr<TCustomWypowiedzenie> {
        return std::make_unique<TWypowiedzenieEs>(owner);
    });
}
