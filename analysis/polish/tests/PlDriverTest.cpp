/*
 * Checks how Analyse drives the rule steps, mainly by recording the step names it passes to
 * StepObserver. The recorded lists show the full order and what shortens it: an utterance without
 * words, the modes 5 to 7, or a stop request on the worker thread. The other tests cover the class
 * registration, the code sets of each source language, the default word and group, the look-up of
 * preposition and form, and one sentence taken from Split to its spelled-out text.
 */
#include <string>
#include <vector>

#include "analysis/polish/tests/PlFixture.h"
#include "analysis/polish/untFeaturesPl.h"
#include "platform/core/BaseThread.h"

using namespace pl_test;

namespace {

// A worker that never runs; its stop request is what the steps poll.
class TIdleThread : public TBaseThread {
  protected:
    void Execute() override {}
};

// Records the steps the analysis runs; stops the worker right after the
// step named stopAfter.
struct TRecorder {
    // The observer keeps a pointer to this recorder, so the recorder must stay at its address and
    // outlive the analysis it watches. Without a worker it only records.
    TRecorder(TWypowiedzeniePl& u, TIdleThread* worker = nullptr, std::string stopAfter = "") {
        u.StepObserver = [this, worker, stopAfter](std::string_view step) {
            // Stored as a string of its own, since the view need not stay valid after the call.
            Steps.emplace_back(step);
            if (worker && step == stopAfter) worker->Terminate();
        };
    }
    // The 1-based positions of a step.
    std::vector<int> Positions(const std::string& step) const {
        std::vector<int> found;
        for (size_t i = 0; i < Steps.size(); ++i)
            if (Steps[i] == step) found.push_back(static_cast<int>(i) + 1);
        return found;
    }
    // In the order of running; a step that runs twice is listed twice.
    std::vector<std::string> Steps;
};

void Sentence(TPlText& t) { t.Add({"Jan", "czyta", "książkę"}); }

} // namespace

TEST(PolishDriver, RegisteredForPolishAndRussianSource) {
    TPlText t;
    EXPECT_TRUE(HasUtteranceClass(LangPolish));
    EXPECT_TRUE(HasUtteranceClass(LangRussian));
    EXPECT_NE(dynamic_cast<TWypowiedzeniePl*>(t.Text.Get(0)), nullptr);
    // The default word stands for positions beyond the ends, so it has to be of the Polish class
    // too.
    EXPECT_NE(dynamic_cast<TWypSlowoPl*>(&t.Words().DefaultWord()), nullptr);
}

// The rule steps in their fixed order: InitCodeSets first, then 95 rows,
// then the common rules, the word step, the word order and the
// sub-utterances.
TEST(PolishDriver, StepsRunInTheirOrder) {
    TPlText t;
    Sentence(t);
    TRecorder r(t.U());
    // Analyse returns false when it ran to its end and true when a stop cut it short.
    EXPECT_FALSE(t.U().Analyse(0));
    // An assertion that ends the test, because the checks below index the list by position and
    // would read past the end of a shorter one.
    ASSERT_EQ(r.Steps.size(), 97u + 6u);
    EXPECT_EQ(r.Steps[0], "InitCodeSets");
    EXPECT_EQ(r.Positions("MarkTransitivity"), (std::vector<int>{42, 48}));
    EXPECT_EQ(r.Positions("MarkImpersonalPredicatives"), (std::vector<int>{19, 64}));
    const std::vector<std::pair<int, std::string>> named = {
        {2, "SplitContractedPrepositions"}, {6, "ChooseReading"},           {37, "FillVerbalGroupValues"},
        {39, "SettleRussianPersons"},       {43, "JoinCopulaAndParticiple"}, {51, "ChoosePanPaniHomonyms"},
        {66, "SetThirdPersonSubjectKeys"},  {68, "InsertImpliedSubjects"},   {69, "ApplyCollocationsPl"},
        {73, "ApplyGovernment"},            {80, "SettleGroupCasesAndPrepositions"},
        {87, "SetPredicatePersonFromDvb"},  {93, "SpanishSeBeforeClitic"},   {95, "PlaceGermanVerb"},
        {96, "ApplyLateRules"},             {97, "TagDiagnostics"},
    };
    // Positions count from 1 and indexes from 0, so position 97, "TagDiagnostics", is Steps[96].
    for (const auto& [position, step] : named) EXPECT_EQ(r.Steps[static_cast<size_t>(position - 1)], step) << position;
    EXPECT_EQ(std::vector<std::string>(r.Steps.begin() + 97, r.Steps.end()),
              (std::vector<std::string>{"CommonRules", "SelectAndTranslateWords", "ReorderForGerman",
                                        "ReorderForItalian", "ReorderForSpanish", "SubUtterances"}));
}

TEST(PolishDriver, WhatRunsWithoutWordsAndInTheContextFreeModes) {
    TPlText empty;
    TRecorder none(empty.U());
    EXPECT_FALSE(empty.U().Analyse(0));
    EXPECT_TRUE(none.Steps.empty());
    // Not even InitCodeSets ran, so the set is still empty.
    EXPECT_TRUE(empty.U().AdjectiveCodes.Empty());

    for (int mode : {5, 6, 7}) {
        SCOPED_TRACE(mode);
        TModeGuard guard(Settings().TrybPracy, TTranslationModeId{static_cast<std::uint8_t>(mode)});
        TPlText t;
        Sentence(t);
        TRecorder r(t.U());
        EXPECT_FALSE(t.U().Analyse(0));
        // Compared with the full run, the rule rows and the three reorderings are left out, while
        // sub-utterances are still handled.
        EXPECT_EQ(r.Steps, (std::vector<std::string>{"InitCodeSets", "CommonRules", "SelectAndTranslateWords",
                                                     "SubUtterances"}));
    }
}

TEST(PolishDriver, AStopEndsTheAnalysisAfterTheStepThatRuns) {
    struct TCase {
        std::string StopAfter;
        std::string LastRun;
    };
    const std::vector<TCase> cases = {
        {"InitCodeSets", "SplitContractedPrepositions"}, // no test follows the code sets
        {"SpecialWords", "SpecialWords"},
        // The words' reading choice has no test of its own: the stop is seen
        // after the row that follows it.
        {"ChooseReading", "ApplyLexicalRules"},
        {"TagDiagnostics", "TagDiagnostics"},
        {"CommonRules", "SelectAndTranslateWords"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.StopAfter);
        TIdleThread worker;
        // The worker is declared before the text that refers to it and is therefore destroyed
        // after it.
        TPlText t(&worker);
        Sentence(t);
        // A bracketed part of the first word: it stays unanalysed.
        TWypowiedzenia& sub = t.W(0).EnsureSubUtterances();
        sub.AddUtterance();
        auto& part = static_cast<TWypowiedzeniePl&>(*sub.Get(0));
        engine_test::AddTestWord(part.WordList(), "Jan");
        TRecorder subSteps(part);
        TRecorder r(t.U(), &worker, c.StopAfter);
        EXPECT_TRUE(t.U().Analyse(0));
        // The last name shows where the stop was noticed. A stop during "CommonRules" still lets
        // "SelectAndTranslateWords" run, but neither the reorderings nor the sub-utterances
        // follow.
        EXPECT_EQ(r.Steps.back(), c.LastRun);
        // The nested utterance has its own recorder, which stays empty because each stop takes
        // effect before "SubUtterances".
        EXPECT_TRUE(subSteps.Steps.empty());
    }
}

TEST(PolishDriver, CodeSetsBySourceLanguage) {
    struct TCase {
        TLanguageId Source;
        // A name ending in "In" is a code the set must hold, one ending in "Out" a code it must
        // lack.
        int AdjectiveIn, AdjectiveOut, HighIn, LowIn, ParticipleOut, NumeralIn;
        bool Has165;
    };
    const std::vector<TCase> cases = {
        {LangPolish, 150, 171, 74, 53, 63, 159, true},
        {LangRussian, 172, 121, 150, 133, 87, 151, false},
    };
    for (const TCase& c : cases) {
        TPlText t(nullptr, c.Source);
        t.U().InitCodeSets();
        const TWypowiedzeniePl& u = t.U();
        EXPECT_TRUE(u.AdjectiveCodes.Has(static_cast<unsigned char>(c.AdjectiveIn)));
        EXPECT_FALSE(u.AdjectiveCodes.Has(static_cast<unsigned char>(c.AdjectiveOut)));
        EXPECT_TRUE(u.ParticipleCodesHigh.Has(static_cast<unsigned char>(c.HighIn)));
        EXPECT_TRUE(u.ParticipleCodesLow.Has(static_cast<unsigned char>(c.LowIn)));
        // The full participle set is exactly the union of the high and low sets.
        EXPECT_EQ(u.ParticipleCodes, u.ParticipleCodesHigh | u.ParticipleCodesLow);
        EXPECT_FALSE(u.ParticipleCodes.Has(static_cast<unsigned char>(c.ParticipleOut)));
        EXPECT_TRUE(u.NumeralCodes.Has(static_cast<unsigned char>(c.NumeralIn)));
        EXPECT_EQ(u.NumeralCodes.Has(165), c.Has165);
        // Code 165 separates the two numeral sets for Polish: the wide one holds it, the narrow
        // one does not. For Russian neither does.
        EXPECT_FALSE(u.NumeralCodesNarrow.Has(165));
    }
}

// Whatever a step writes to the word or group beyond the ends is gone by
// the next step.
TEST(PolishDriver, TheDefaultsAreFreshForEveryStep) {
    TPlText t;
    Sentence(t);
    TWypowiedzeniePl& u = t.U();
    std::vector<std::string> leaked;
    u.StepObserver = [&](std::string_view step) {
        // The test comes before the writes below, so the step that writes is not reported itself;
        // a value that survives is caught at the next step. With three words, index 3 is the first
        // beyond the end.
        if (u.WordPl(3).HasFeature(61) || u.GroupPl(-1).Gender != -1) leaked.emplace_back(step);
        if (step == "SplitContractedPrepositions") {
            u.WordPl(3).SetFeature(61);
            u.GroupPl(-1).Gender = 2;
        }
    };
    u.Analyse(0);
    // The message is evaluated only on failure, when the list has a first element.
    EXPECT_TRUE(leaked.empty()) << leaked.front();
    EXPECT_EQ(&u.WordPl(-1).GetGroup(), &t.Words().DefaultGroup());
}

TEST(PolishDriver, CombinabilityOfHomographs) {
    struct TCase {
        std::string Preposition, Form;
        bool Found;
        std::string Lemmas, Cases;
    };
    // The preposition decides between homographs: "premierze" belongs to "premier" after "w" and
    // to "premiera" after "na". A pair that is not found gives empty results.
    const std::vector<TCase> cases = {
        {"w", "premierze", true, "<premier>", "6"},
        {"na", "premierze", true, "<premiera>", "6"},
        {"we", "dnie", true, "<dzień>", "D"},
        {"na", "dnie", false, "", ""},
        {"pod", "stanie", false, "", ""},
        {"o", "świcie", true, "<świt>", "6"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Preposition + " " + c.Form);
        // Both results start as "x", so a failed look-up passes only if it empties them.
        std::string lemmas = "x", found = "x";
        EXPECT_EQ(TWypowiedzeniePl::LookUpCombinability(Pl(c.Preposition), Pl(c.Form), lemmas, found), c.Found);
        EXPECT_EQ(lemmas, Pl(c.Lemmas));
        EXPECT_EQ(found, c.Cases);
    }
}

// A whole sentence through the splitter: its words carry their readings,
// codes and agreement values.
TEST(PolishDriver, ASentenceThroughTheEngine) {
    // Needed before the text is built, as its utterances are created by the class registered for
    // Polish.
    EnsurePolishSetUp();
    TWypowiedzenia text(nullptr, LangPolish, LangSpanish);
    const std::string sentence = Pl("Jan czyta książkę.");
    ASSERT_TRUE(text.Split(sentence, AnsiToWideLang(sentence, LangPolish), TSentenceStart::Yes, 0, "", "",
                           TBilingual::No));
    ASSERT_EQ(text.Count(), 1);
    auto& u = static_cast<TWypowiedzeniePl&>(*text.Get(0));
    EXPECT_FALSE(u.Analyse(0));
    // The full stop does not count as a word, yet it must come back in the spelled-out text
    // compared at the end.
    ASSERT_EQ(u.Words().WordCount(), 3);
    struct TExpected {
        std::string Lemma;
        int Code, Gender, Person, Tense;
        std::string Cases;
    };
    const std::vector<TExpected> expected = {
        {"Jan", 181, 0, 0, 0, "1"},
        {"czytać", 4, -1, 3, 1, ""},
        {"książka", 222, 3, 0, 0, "4"},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TWypSlowoPl& w = u.WordPl(i);
        // Reading 0 is fetched next, so a word without readings ends the test here.
        ASSERT_GT(w.Readings.Count(), 0);
        const TZnaczenie& r = w.Readings.Get(0);
        EXPECT_EQ(w.Lemma, Pl(expected[i].Lemma));
        EXPECT_EQ(w.PosCode, expected[i].Code);
        EXPECT_EQ(r.Gender, expected[i].Gender);
        EXPECT_EQ(r.Person, expected[i].Person);
        EXPECT_EQ(r.Tense, expected[i].Tense);
        EXPECT_EQ(r.CaseLetters, expected[i].Cases);
    }
    EXPECT_EQ(engine_test::SpelledOut(u.Words()), sentence);
}
