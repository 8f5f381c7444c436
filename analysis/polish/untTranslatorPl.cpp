// The Polish-source utterance: its code sets, the fixed order of its rule
// steps with the working-mode gate and the stop test after each, the word
// step and the word-order steps that end the analysis, the finishing step,
// and its registration.
#include "analysis/polish/untTranslatorPl.h"

#include <iterator>
#include <memory>
#include <string_view>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"

// The callback captures this object's address, so it stays valid only while the object remains
// where it was built; a moved or copied utterance would still hand chosen words to the old one. It
// routes each OnChosen call from the word list to OnWordChosen with the word and its index.
TWypowiedzeniePl::TWypowiedzeniePl(TWypowiedzenia& owner) : TCustomWypowiedzenie(owner), words_(*this) {
    words_.OnChosen = [this](TCustomWypSlowo& word, int index) { OnWordChosen(word, index); };
}

TWypowiedzeniePl::~TWypowiedzeniePl() = default;

// Fills the code sets from SourceLang. Analyse runs it ahead of the rule steps, since the same
// number can fall in different classes in the two tables: 140 is an adjective code in the general
// table but a high participle code in the Russian one.
void TWypowiedzeniePl::InitCodeSets() {
    using pl::CodeRanges;
    // The Russian table splits 100 to 150 three ways: adjectives up to 120, low participles 121 to
    // 133, high participles 134 to 150. The lower participle block runs on without a gap, low to
    // 69 and high from 70. Moving one bound means moving its neighbour, or a code ends up in two
    // sets or in none.
    if (SourceLang == LangRussian) {
        AdjectiveCodes = CodeRanges({{100, 120}, {171, 172}});
        ParticipleCodesHigh = CodeRanges({{70, 86}, {134, 150}});
        ParticipleCodesLow = CodeRanges({{53, 69}, {121, 133}});
        NumeralCodes = CodeRanges({{151, 159}});
    } else {
        // Every source language other than Russian lands here. The whole of 100 to 150 is
        // adjectival, and participles lie only between 53 and 74, with 63 belonging to neither
        // half.
        AdjectiveCodes = CodeRanges({{100, 150}});
        ParticipleCodesHigh = CodeRanges({{64, 74}});
        ParticipleCodesLow = CodeRanges({{53, 62}});
        // The pair {165, 165} adds one single code, which the Russian numerals do not have.
        NumeralCodes = CodeRanges({{151, 159}, {165, 165}});
    }
    // The union is built after the branch so that it always matches the two halves just assigned;
    // a change to either half needs no second edit here.
    ParticipleCodes = ParticipleCodesHigh | ParticipleCodesLow;
    // Same range for both languages. For Russian it equals NumeralCodes; otherwise it differs by
    // leaving out 165.
    NumeralCodesNarrow = CodeRanges({{151, 159}});
}

// ---------------------------------------------------------------------------
// The analysis

namespace {

// Pairs a step with the name reported to the observer. The name is a label and need not match the
// method: "ChooseReading" runs ChooseReadings. Names also repeat, as MarkTransitivity and
// MarkImpersonalPredicatives each stand in two rows, so a name alone does not tell which pass has
// finished.
struct TRow {
    std::string_view Name;
    // A step takes no arguments and returns nothing, so it cannot report a stop itself; Analyse
    // asks Terminated() afterwards.
    void (TWypowiedzeniePl::*Run)();
};

// The rule steps in their fixed order.
constexpr TRow Rows[] = {
        {"SplitContractedPrepositions", &TWypowiedzeniePl::SplitContractedPrepositions},
        {"RetryCapitalisedUnknowns", &TWypowiedzeniePl::RetryCapitalisedUnknowns},
        {"AnalyseMeasureAdjectives", &TWypowiedzeniePl::AnalyseMeasureAdjectives},
        {"PreselectNalezyJe", &TWypowiedzeniePl::PreselectNalezyJe},
        {"ChooseReading", &TWypowiedzeniePl::ChooseReadings},
        {"ApplyLexicalRules", &TWypowiedzeniePl::ApplyLexicalRules},
        {"JoinMultiWordEntries", &TWypowiedzeniePl::JoinMultiWordEntries},
        {"AnalyseComparatives", &TWypowiedzeniePl::AnalyseComparatives},
        {"AnalyseUnknownAdverbs", &TWypowiedzeniePl::AnalyseUnknownAdverbs},
        {"AnalyseDiminutives", &TWypowiedzeniePl::AnalyseDiminutives},
        {"AnalyseUnknownPlurals", &TWypowiedzeniePl::AnalyseUnknownPlurals},
        {"SetPronounCodesAndNumbers", &TWypowiedzeniePl::SetPronounCodesAndNumbers},
        {"ResolveDearAddress", &TWypowiedzeniePl::ResolveDearAddress},
        {"ChooseAdjectiveOrNoun", &TWypowiedzeniePl::ChooseAdjectiveOrNoun},
        {"ResolveConditionalBy", &TWypowiedzeniePl::ResolveConditionalBy},
        {"SplitPersonEndings", &TWypowiedzeniePl::SplitPersonEndings},
        {"MarkSemanticCategories", &TWypowiedzeniePl::MarkSemanticCategories},
        {"MarkImpersonalPredicatives", &TWypowiedzeniePl::MarkImpersonalPredicatives},
        {"ResolveSiePremiera", &TWypowiedzeniePl::ResolveSiePremiera},
        {"BuildNominalGroups", &TWypowiedzeniePl::BuildNominalGroups},
        {"SpecialWords", &TWypowiedzeniePl::SpecialWords},
        {"ResolvePrepositionalGroups", &TWypowiedzeniePl::ResolvePrepositionalGroups},
        {"ResolveNumeralGroups", &TWypowiedzeniePl::ResolveNumeralGroups},
        {"ResolveMeasureGroups", &TWypowiedzeniePl::ResolveMeasureGroups},
        {"MarkAgoPhrases", &TWypowiedzeniePl::MarkAgoPhrases},
        {"JoinAdjectiveNounCompounds", &TWypowiedzeniePl::JoinAdjectiveNounCompounds},
        {"DemoteOtherClassReadings", &TWypowiedzeniePl::DemoteOtherClassReadings},
        {"MarkClauseStarts", &TWypowiedzeniePl::MarkClauseStarts},
        {"SetGroupTypesByPosition", &TWypowiedzeniePl::SetGroupTypesByPosition},
        {"MarkNominalChains", &TWypowiedzeniePl::MarkNominalChains},
        {"ApplyPrepositionGovernment", &TWypowiedzeniePl::ApplyPrepositionGovernment},
        {"MarkPronounRoles", &TWypowiedzeniePl::MarkPronounRoles},
        {"JoinCoordinatedGroups", &TWypowiedzeniePl::JoinCoordinatedGroups},
        {"ResolveReflexiveSie", &TWypowiedzeniePl::ResolveReflexiveSie},
        {"ResolveDolzhen", &TWypowiedzeniePl::ResolveDolzhen},
        {"FillVerbalGroupValues", &TWypowiedzeniePl::FillVerbalGroupValues},
        {"AssignGroupRoles", &TWypowiedzeniePl::AssignGroupRoles},
        {"SettleRussianPersons", &TWypowiedzeniePl::SettleRussianPersons},
        {"ResolveRussianConditional", &TWypowiedzeniePl::ResolveRussianConditional},
        {"ResolveNalezy", &TWypowiedzeniePl::ResolveNalezy},
        {"MarkTransitivity", &TWypowiedzeniePl::MarkTransitivity},
        {"JoinCopulaAndParticiple", &TWypowiedzeniePl::JoinCopulaAndParticiple},
        {"RepairSubjectObject", &TWypowiedzeniePl::RepairSubjectObject},
        {"ResolveFunctionWords", &TWypowiedzeniePl::ResolveFunctionWords},
        {"MarkNegatedVerbs", &TWypowiedzeniePl::MarkNegatedVerbs},
        {"ResolveToAndPronouns", &TWypowiedzeniePl::ResolveToAndPronouns},
        {"MarkTransitivity", &TWypowiedzeniePl::MarkTransitivity},
        {"ResolveRussianPossession", &TWypowiedzeniePl::ResolveRussianPossession},
        {"ResolveRussianAgents", &TWypowiedzeniePl::ResolveRussianAgents},
        {"ChoosePanPaniHomonyms", &TWypowiedzeniePl::ChoosePanPaniHomonyms},
        {"RunClauseGroupAgreement", &TWypowiedzeniePl::RunClauseGroupAgreement},
        {"RetypeSubjectGroups", &TWypowiedzeniePl::RetypeSubjectGroups},
        {"MarkPredicatives", &TWypowiedzeniePl::MarkPredicatives},
        {"ForceNominativeSubject", &TWypowiedzeniePl::ForceNominativeSubject},
        {"ChooseReadingsByCase", &TWypowiedzeniePl::ChooseReadingsByCase},
        {"MarkAppositions", &TWypowiedzeniePl::MarkAppositions},
        {"SetNominalGroupSubtypes", &TWypowiedzeniePl::SetNominalGroupSubtypes},
        {"MarkQuestions", &TWypowiedzeniePl::MarkQuestions},
        {"RussianNadoConstruction", &TWypowiedzeniePl::RussianNadoConstruction},
        {"ReorderForEnglish", &TWypowiedzeniePl::ReorderForEnglish},
        {"MarkExistentialSubject", &TWypowiedzeniePl::MarkExistentialSubject},
        {"ImpersonalAndExistentialRules", &TWypowiedzeniePl::ImpersonalAndExistentialRules},
        {"MarkImpersonalPredicatives", &TWypowiedzeniePl::MarkImpersonalPredicatives},
        {"MarkGermanSubordinateClauses", &TWypowiedzeniePl::MarkGermanSubordinateClauses},
        {"SetThirdPersonSubjectKeys", &TWypowiedzeniePl::SetThirdPersonSubjectKeys},
        {"MoveGermanQuestionAdverb", &TWypowiedzeniePl::MoveGermanQuestionAdverb},
        {"InsertImpliedSubjects", &TWypowiedzeniePl::InsertImpliedSubjects},
        {"ApplyCollocationsPl", &TWypowiedzeniePl::ApplyCollocationsPl},
        {"ChooseTargetSpecificMeanings", &TWypowiedzeniePl::ChooseTargetSpecificMeanings},
        {"EnglishModalObjectOrder", &TWypowiedzeniePl::EnglishModalObjectOrder},
        {"ChoosePrzezHomonym", &TWypowiedzeniePl::ChoosePrzezHomonym},
        {"ApplyGovernment", &TWypowiedzeniePl::ApplyGovernment},
        {"FilterPronounReadings", &TWypowiedzeniePl::FilterPronounReadings},
        {"ResolveRussianVse", &TWypowiedzeniePl::ResolveRussianVse},
        {"ResolveClockTimes", &TWypowiedzeniePl::ResolveClockTimes},
        {"ApplyEnglishPhrases", &TWypowiedzeniePl::ApplyEnglishPhrases},
        {"EnglishPronounObjectOrder", &TWypowiedzeniePl::EnglishPronounObjectOrder},
        {"ReorderAdjectives", &TWypowiedzeniePl::ReorderAdjectives},
        {"SettleGroupCasesAndPrepositions", &TWypowiedzeniePl::SettleGroupCasesAndPrepositions},
        {"AgreeRelativeKtory", &TWypowiedzeniePl::AgreeRelativeKtory},
        {"ChooseEnglishArticles", &TWypowiedzeniePl::ChooseEnglishArticles},
        {"ChooseGermanDeterminers", &TWypowiedzeniePl::ChooseGermanDeterminers},
        {"ChooseItalianArticles", &TWypowiedzeniePl::ChooseItalianArticles},
        {"ChooseSpanishArticles", &TWypowiedzeniePl::ChooseSpanishArticles},
        {"MarkEnglishProgressive", &TWypowiedzeniePl::MarkEnglishProgressive},
        {"SetPredicatePersonFromDvb", &TWypowiedzeniePl::SetPredicatePersonFromDvb},
        {"PropagateAgreement", &TWypowiedzeniePl::PropagateAgreement},
        {"PlaceGermanInfinitives", &TWypowiedzeniePl::PlaceGermanInfinitives},
        {"SpanishPersonalPronouns", &TWypowiedzeniePl::SpanishPersonalPronouns},
        {"SpanishPossessivesAndDemonstratives", &TWypowiedzeniePl::SpanishPossessivesAndDemonstratives},
        {"SpanishCliticOrder", &TWypowiedzeniePl::SpanishCliticOrder},
        {"SpanishSeBeforeClitic", &TWypowiedzeniePl::SpanishSeBeforeClitic},
        {"EnglishSubjectPronounOrder", &TWypowiedzeniePl::EnglishSubjectPronounOrder},
        {"PlaceGermanVerb", &TWypowiedzeniePl::PlaceGermanVerb},
        {"ApplyLateRules", &TWypowiedzeniePl::ApplyLateRules},
        {"TagDiagnostics", &TWypowiedzeniePl::TagDiagnostics},
};

// The row whose stop test is left out: ChooseReading runs over the words
// without one, and the next test follows the row after it.
constexpr int ChooseReadingRow = 4;

} // namespace

void TWypowiedzeniePl::RunStep(std::string_view name, TStep step) {
    (this->*step)();
    // Comes after the step and before the observer call, so the observer and the next step both
    // meet the word list with its defaults restored.
    words_.RestoreDefaults();
    if (StepObserver) StepObserver(name);
}

// Returns true as soon as a stop test succeeds, leaving out the remaining steps and the base class
// analysis; otherwise the result is whatever the base class returns.
bool TWypowiedzeniePl::Analyse(int value) {
    // With no words, no step runs, the code sets are not filled here and the observer hears
    // nothing; the base class alone decides the result.
    if (words_.WordCount() == 0) return TCustomWypowiedzenie::Analyse(value);
    RunStep("InitCodeSets", &TWypowiedzeniePl::InitCodeSets);
    // Read once and kept, so both the rule rows and the word-order steps follow the same decision
    // even if the mode changes during the run.
    const bool contextFree = InModeSet(ContextFreeModes, CurrentTranslationMode());
    if (!contextFree) {
        for (int row = 0; row < static_cast<int>(std::size(Rows)); ++row) {
            RunStep(Rows[row].Name, Rows[row].Run);
            // Row 4 is exempt, so a stop requested during ChooseReading is noticed only after row
            // 5, ApplyLexicalRules, has also run. The exemption goes by index: inserting or
            // removing a row before it means changing ChooseReadingRow too.
            if (row != ChooseReadingRow && Terminated()) return true;
        }
    }
    // Runs in context-free modes as well. No stop test follows it, so a stop raised here takes
    // effect only after the word step below.
    RunStep("CommonRules", &TWypowiedzeniePl::CommonRules);
    RunStep("SelectAndTranslateWords", &TWypowiedzeniePl::SelectAndTranslateWords);
    if (Terminated()) return true;
    if (!contextFree) {
        // The three reorderings run in this order with no stop test between them, after the words
        // have been selected and translated.
        RunStep("ReorderForGerman", &TWypowiedzeniePl::ReorderForGerman);
        RunStep("ReorderForItalian", &TWypowiedzeniePl::ReorderForItalian);
        RunStep("ReorderForSpanish", &TWypowiedzeniePl::ReorderForSpanish);
    }
    // Reported directly and not through RunStep, because the work it names is the base class call
    // below; the name therefore arrives before that work, while other steps are reported once
    // done.
    if (StepObserver) StepObserver("SubUtterances");
    return TCustomWypowiedzenie::Analyse(value);
}

// Gives the row table a method without arguments, since ChooseReading needs a word index.
void TWypowiedzeniePl::ChooseReadings() {
    // The count is taken once, so ChooseReading must not add or remove words: added ones could be
    // missed, and after a removal the index could pass the end.
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i)
        if (WordPl(i).Translatable) ChooseReading(i);
}

// A stop at either test returns before the base class Finish, so its finishing work is then left
// undone.
void TWypowiedzeniePl::Finish() {
    RunStep("RememberSubjects", &TWypowiedzeniePl::RememberSubjects);
    if (Terminated()) return;
    if (Owner->MakesDumps) AnalysisDump();
    // Sent whether or not a dump was made, so an observer sees the same sequence of names in both
    // cases.
    if (StepObserver) StepObserver("AnalysisDump");
    if (Terminated()) return;
    TCustomWypowiedzenie::Finish();
}

// ---------------------------------------------------------------------------
// Registration

void RegisterPolishAnalysis() {
    // Captures nothing, so one factory serves both registrations; each call builds a new utterance
    // and passes its ownership to the caller.
    const auto factory = [](TWypowiedzenia& owner) -> std::unique_ptr<TCustomWypowiedzenie> {
        return std::make_unique<TWypowiedzeniePl>(owner);
    };
    RegisterUtteranceClass(LangPolish, factory);
    // Russian shares the Polish class. The languages part inside it, by the SourceLang test in
    // InitCodeSets, so a change to a shared step affects both.
    RegisterUtteranceClass(LangRussian, factory);
}
