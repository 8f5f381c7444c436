// The worker bases: the run of a translation, its hooks, stops and errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>

#include "engine/tests/EngineFixture.h"
#include "engine/untTranslatorThreadCommon.h"
#include "foundation/untCodePages.h"

using namespace engine_test;

namespace {

// A plain worker that translates its pieces one after the other, or, with
// Utterances set, appends utterances it builds itself (so a test does not
// depend on how the splitter cuts a text).
class TTestWorker : public TCustomTransThreadPlain {
  public:
    TTestWorker(TLanguageId source, TLanguageId target) {
        SourceLang = source;
        TargetLang = target;
    }
    // The thread must end here, while this class's members and overrides still exist; in the base
    // destructor the hooks would already have lost them.
    ~TTestWorker() override { Stop(); }

    std::vector<std::string> Pieces;
    // Each utterance: its words, each "text" with a blank after it.
    std::vector<std::vector<std::string>> Utterances;
    bool ArchivedFirst = false;
    // Error and OutOfMemory are thrown from DoTranslate, InEngineFree from the hook that runs just
    // before the text object goes.
    enum class TFailure { None, Error, OutOfMemory, InEngineFree } Failure = TFailure::None;
    std::function<void(TTestWorker&)> OnWord;

    // The records below are filled during the run and read by the tests after WaitFor has
    // returned, so they need no lock.
    std::vector<std::string> Calls;
    std::vector<std::string> WordsSeen;
    std::vector<std::thread::id> WordThreads;
    std::vector<std::u16string> WideResults;
    // Both flags start with the opposite of the value the tests expect, so a hook that never ran
    // shows up as a failure.
    bool EngineAtBeforeFree = false;
    bool EngineAtAfterFinish = true;

  protected:
    void BeforeStart() override { Calls.push_back("BeforeStart"); }
    void AfterEngineCreated() override { Calls.push_back("AfterEngineCreated"); }
    void BeforeTranslate() override { Calls.push_back("BeforeTranslate"); }
    void DoTranslate() override {
        Calls.push_back("DoTranslate");
        if (Failure == TFailure::Error) throw std::runtime_error("broken");
        if (Failure == TFailure::OutOfMemory) throw std::bad_alloc();
        if (!Utterances.empty()) {
            AppendOwnUtterances();
            return;
        }
        // Each piece is given in both forms, 8-bit and Unicode. TranslateText starts its outputs
        // afresh, so the Unicode result is saved after every piece; otherwise the last one alone
        // would be left.
        for (const std::string& piece : Pieces) {
            InputText = piece;
            InputWideText = AnsiToWideLang(piece, SourceLang);
            TranslateText();
            WideResults.push_back(OutputWideText);
        }
    }
    void AfterTranslate() override { Calls.push_back("AfterTranslate"); }
    void BeforeEngineFree() override {
        Calls.push_back("BeforeEngineFree");
        // Recorded before the throw, so the state is known even when this hook fails.
        EngineAtBeforeFree = Engine != nullptr;
        if (Failure == TFailure::InEngineFree) throw std::runtime_error("broken hook");
    }
    void AfterFinish() override {
        Calls.push_back("AfterFinish");
        EngineAtAfterFinish = Engine != nullptr;
    }
    void OnError() override { Calls.push_back("OnError"); }
    void WordTranslated() override {
        WordsSeen.push_back(CurrentWord->Text);
        // The thread id shows where the hook ran: on the worker, or on the thread that serves the
        // sync queue.
        WordThreads.push_back(std::this_thread::get_id());
        if (OnWord) OnWord(*this);
    }

  private:
    // Builds all utterances first and then generates and appends them in order. TranslateText is
    // not used on this path, so the outputs are cleared here.
    void AppendOwnUtterances() {
        OutputText.clear();
        OutputWideText.clear();
        for (const auto& texts : Utterances) {
            const int i = Engine->AddUtterance();
            TCustomWypowiedzenie& u = *Engine->Get(i);
            // An archived utterance gets no words: the first text is its ready translation, and
            // the leading and trailing texts are to appear around it.
            if (ArchivedFirst && i == 0) {
                u.Archived = 1;
                u.ArchivedTranslation = texts.front();
                u.WordList().LeadingText = "<";
                u.WordList().TrailingText = ">";
            } else {
                for (const std::string& t : texts) AddTestWord(u.WordList(), t);
            }
        }
        for (int i = 0; i < Engine->Count(); ++i) {
            TCustomWypowiedzenie& u = *Engine->Get(i);
            u.TransferAndGenerate();
            AppendUtterance(u);
            // Checked after the append, so a stop leaves whatever AppendUtterance has written and
            // no further utterance is begun.
            if (Terminated()) return;
        }
    }
};

// The callback given to WaitFor just yields and serves no queue. A test that installs a sync
// dispatcher must therefore wait in its own way, or the synchronised hooks would find nobody to
// run them.
void RunWorker(TTestWorker& worker) {
    worker.Start();
    worker.WaitFor([] { std::this_thread::yield(); });
}

} // namespace

TEST(Worker, EmptyInputGivesEmptyOutputs) {
    // Declared before the worker, so it is destroyed after it: the worker's destructor stops the
    // thread while the fake class is still in place.
    TFakeUtteranceClass fake;
    TTestWorker worker(LangSpanish, LangPolish);
    worker.Pieces = {""};
    RunWorker(worker);
    EXPECT_TRUE(worker.Finished());
    EXPECT_EQ(worker.ErrorCode(), 0);
    EXPECT_TRUE(worker.Translated());
    EXPECT_EQ(worker.OutputText, "");
    EXPECT_EQ(worker.OutputWideText, u"");
    EXPECT_TRUE(worker.WordsSeen.empty());
    // This is the full order of a run without errors. The text object still exists in
    // BeforeEngineFree and is gone by AfterFinish, as the two flags below confirm.
    EXPECT_EQ(worker.Calls, (std::vector<std::string>{"BeforeStart", "AfterEngineCreated", "BeforeTranslate",
                                                       "DoTranslate", "AfterTranslate", "BeforeEngineFree",
                                                       "AfterFinish"}));
    EXPECT_TRUE(worker.EngineAtBeforeFree);
    EXPECT_FALSE(worker.EngineAtAfterFinish);
}

TEST(Worker, UnknownWordsAreWrittenAsTheyStand) {
    TFakeUtteranceClass fake;
    TTestWorker worker(LangSpanish, LangPolish);
    worker.SetDirection(LanguagesToDirection(LangSpanish, LangPolish));
    EXPECT_EQ(worker.SourceLang, LangSpanish);
    EXPECT_EQ(worker.TargetLang, LangPolish);
    // The second piece has blanks on both sides, which must come back unchanged although the hook
    // sees the bare word "Qq".
    worker.Pieces = {"Xqz zzw", "  Qq  "};
    worker.SynchronizeHooks = false;
    RunWorker(worker);
    EXPECT_EQ(worker.ErrorCode(), 0);
    ASSERT_EQ(worker.WideResults.size(), 2u);
    EXPECT_EQ(worker.WideResults[0], u"Xqz zzw");
    EXPECT_EQ(worker.WideResults[1], u"  Qq  ");
    // OutputText holds the last piece alone, not the sum of the pieces.
    EXPECT_EQ(worker.OutputText, "  Qq  ");
    EXPECT_EQ(worker.WordsSeen, (std::vector<std::string>{"Xqz", "zzw", "Qq"}));
    // Without synchronising, the hook runs on the worker.
    EXPECT_NE(worker.WordThreads.front(), std::this_thread::get_id());
}

TEST(Worker, WordHookOnlyWhenAsked) {
    TFakeUtteranceClass fake;
    TTestWorker worker(LangSpanish, LangPolish);
    worker.Pieces = {"Xqz zzw"};
    // Turning the hook off must not change the output.
    worker.CallWordHook = false;
    RunWorker(worker);
    EXPECT_TRUE(worker.WordsSeen.empty());
    EXPECT_EQ(worker.OutputText, "Xqz zzw");
}

TEST(Worker, SynchronisedHooksRunOnTheWindowThread) {
    TFakeUtteranceClass fake;
    auto queue = std::make_shared<TSyncQueue>();
    SetSyncDispatcher(queue);
    TTestWorker worker(LangSpanish, LangPolish);
    worker.Pieces = {"Xqz zzw qq"};
    std::vector<TTransProgress> progress;
    worker.OnProgress = [&](TCustomTransThread2& sender, const TTransProgress& p) {
        EXPECT_EQ(&sender, &worker);
        progress.push_back(p);
    };
    worker.OnWord = [](TTestWorker& w) {
        // The position counts from 1: the third word has index 2 and reports 3 of 3. FireProgress
        // is called inside a synchronised hook, so the progress list is touched on the test's
        // thread.
        w.Progress = {0, 3, w.CurrentWordIndex + 1};
        w.FireProgress();
    };
    worker.Start();
    // The test's thread plays the window thread and runs the queued hooks while it waits. Without
    // this the worker would go on waiting for its first hook and never finish.
    worker.WaitFor([&] { queue->RunPending(true); });
    SetSyncDispatcher(nullptr);
    ASSERT_EQ(worker.WordThreads.size(), 3u);
    for (const std::thread::id& id : worker.WordThreads) EXPECT_EQ(id, std::this_thread::get_id());
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_EQ(progress[2].Position, 3);
    EXPECT_EQ(progress[2].Max, 3);
}

TEST(Worker, StopDuringTheFirstAnalysisLeavesNoOutput) {
    TFakeUtteranceClass fake;
    TTestWorker worker(LangSpanish, LangPolish);
    worker.Pieces = {"Xqz zzw"};
    // The stop arrives while the first utterance is being analysed, before anything is appended.
    // It counts as a normal end, so the error code stays 0.
    FakeAnalyseHook() = [&worker](TFakeWypowiedzenie&) { worker.Terminate(); };
    RunWorker(worker);
    EXPECT_EQ(worker.OutputText, "");
    EXPECT_EQ(worker.OutputWideText, u"");
    EXPECT_TRUE(worker.WordsSeen.empty());
    EXPECT_TRUE(worker.Finished());
    EXPECT_EQ(worker.ErrorCode(), 0);
}

TEST(Worker, StopWhileAppendingKeepsThePreviousUtterance) {
    TFakeUtteranceClass fake;
    TTestWorker worker(LangSpanish, LangPolish);
    worker.Utterances = {{"Uno", "dos"}, {"tres", "cuatro", "cinco"}};
    worker.SynchronizeHooks = false;
    worker.OnWord = [](TTestWorker& w) {
        if (w.CurrentWord->Text == "cuatro") w.Terminate();
    };
    RunWorker(worker);
    // The 8-bit output grows by whole utterances, so the broken-off second one is missing here.
    // The Unicode output grows word by word and already holds "Tres cuatro "; "cinco" is never
    // reached.
    EXPECT_EQ(worker.OutputText, "Uno dos ");
    // The second utterance's first word starts its sentence.
    EXPECT_EQ(worker.OutputWideText, u"Uno dos Tres cuatro ");
    EXPECT_EQ(worker.WordsSeen.back(), "cuatro");
}

TEST(Worker, ArchivedUtteranceWritesItsTranslation) {
    TFakeUtteranceClass fake;
    TTestWorker worker(LangSpanish, LangPolish);
    // The translation is in the Polish 8-bit code page, where \xF1 is ń.
    worker.Utterances = {{"Dzie\xF1 dobry."}, {"Xqz"}};
    worker.ArchivedFirst = true;
    RunWorker(worker);
    EXPECT_EQ(worker.OutputWideText, u"<Dzień dobry.>Xqz ");
    // An archived translation is written as one text, without calling the word hook.
    EXPECT_EQ(worker.WordsSeen, std::vector<std::string>{"Xqz"});
}

TEST(Worker, FailuresFreeTheTextObjectAndSetTheErrorCode) {
    struct TCase {
        TTestWorker::TFailure Failure;
        int ErrorCode;
    };
    // std::bad_alloc is itself a std::exception, so the codes 1 and 2 stay apart only if it is
    // caught ahead of the general case.
    for (const TCase& c : {TCase{TTestWorker::TFailure::Error, 2}, TCase{TTestWorker::TFailure::OutOfMemory, 1}}) {
        TFakeUtteranceClass fake;
        TTestWorker worker(LangSpanish, LangPolish);
        worker.Pieces = {"Xqz"};
        worker.Failure = c.Failure;
        RunWorker(worker);
        EXPECT_TRUE(worker.Finished());
        EXPECT_EQ(worker.ErrorCode(), c.ErrorCode);
        EXPECT_FALSE(worker.Translated());
        EXPECT_TRUE(worker.EngineAtBeforeFree);
        EXPECT_FALSE(worker.EngineAtAfterFinish);
        // After a failure AfterTranslate is left out, but the text object is still freed and
        // AfterFinish still runs; OnError comes last.
        EXPECT_EQ(worker.Calls, (std::vector<std::string>{"BeforeStart", "AfterEngineCreated", "BeforeTranslate",
                                                           "DoTranslate", "BeforeEngineFree", "AfterFinish",
                                                           "OnError"}));
    }
}

TEST(Worker, AFailingHookStillFreesTheTextObjectOnTheWorker) {
    TFakeUtteranceClass fake;
    TTestWorker worker(LangSpanish, LangPolish);
    worker.Pieces = {"Xqz"};
    worker.Failure = TTestWorker::TFailure::InEngineFree;
    RunWorker(worker);
    // An exception from the freeing hook gives the same code as one from DoTranslate, and it must
    // not keep the text object from being freed.
    EXPECT_EQ(worker.ErrorCode(), 2);
    EXPECT_EQ(worker.Engine, nullptr);
    // The pair's sub-set is free again for this thread.
    TWypowiedzenia text(nullptr, LangSpanish, LangPolish);
    EXPECT_EQ(worker.Calls.back(), "OnError");
}

TEST(Worker, SourceWithoutAnalysisTranslatesNothing) {
    // The fake covers Spanish alone, so the German source has no analysis and the run ends with
    // its own error code and empty outputs.
    TFakeUtteranceClass fake({LangSpanish});
    TTestWorker worker(LangGerman, LangPolish);
    worker.Pieces = {"Guten Tag"};
    RunWorker(worker);
    EXPECT_EQ(worker.ErrorCode(), TCustomTransThread2::ErrorNoAnalysis);
    EXPECT_EQ(worker.OutputText, "");
    EXPECT_EQ(worker.OutputWideText, u"");
}

TEST(Worker, RussianIsTranslatedInItsInternalForm) {
    TFakeUtteranceClass fake({LangRussian});
    TTestWorker worker(LangRussian, LangPolish);
    // The text is given in the Russian 8-bit code page; DoTranslate makes the Unicode form from
    // it.
    worker.Pieces = {WideToAnsiLang(u"Да нет", LangRussian)};
    worker.SynchronizeHooks = false;
    RunWorker(worker);
    // The words are analysed in the Latin internal form and written back in
    // Cyrillic.
    EXPECT_EQ(worker.WordsSeen, (std::vector<std::string>{"Da", "net"}));
    EXPECT_EQ(worker.OutputWideText, u"Да нет");
}

// The 8-bit output follows the Unicode one utterance by utterance: a text of
// many short utterances costs its length, not its square.
TEST(Worker, ManyUtterancesCostTheirLength) {
    TFakeUtteranceClass fake;
    const auto seconds = [](int count) {
        double best = 1e9;
        // The best of three runs counts, as other load on the machine can only make a run slower.
        for (int run = 0; run < 3; ++run) {
            TTestWorker worker(LangSpanish, LangPolish);
            worker.CallWordHook = false;
            // Long words: the output grows fast while the utterances stay few.
            worker.Utterances.assign(static_cast<size_t>(count), {std::string(200, 'x')});
            const auto start = std::chrono::steady_clock::now();
            RunWorker(worker);
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            EXPECT_EQ(worker.OutputText.size(), worker.OutputWideText.size());
            // Each utterance gives 200 letters and the blank after them, 201 characters.
            EXPECT_EQ(worker.OutputText.size(), 201u * static_cast<size_t>(count));
        }
        return best;
    };
    // Eight times the utterances: eight times the time, not sixty-four.
    const double small = seconds(300);
    const double large = seconds(2400);
    // From 300 to 2400 utterances linear cost grows 8 times and quadratic cost 64 times, so a
    // factor of 20 separates the two. The added 0.25 s absorbs noise when the small run is very
    // short: 0.01 s would allow 0.45 s.
    EXPECT_LT(large, 20 * small + 0.25) << small << " s, then " << large << " s";
}

// A paragraph is split, translated and freed one utterance at a time: while
// any utterance is analysed, the text object holds it and at most the one
// before it, however long the paragraph; the output is that of every
// sentence in order.
TEST(Worker, FinishedUtterancesOfALongParagraphAreFreed) {
    TFakeUtteranceClass fake;
    TTestWorker worker(LangSpanish, LangPolish);
    worker.CallWordHook = false;
    std::string paragraph;
    std::u16string expected;
    for (int i = 0; i < 200; ++i) {
        // The blank goes before every sentence except the first, so the paragraph has none at its
        // end and the expected output matches it character by character.
        const std::string blank = i > 0 ? " " : "";
        paragraph += blank + "Xqz zzw " + std::to_string(i) + ".";
        expected += AnsiToWideLang(blank + "Xqz zzw " + std::to_string(i) + ".", LangSpanish);
    }
    worker.Pieces = {paragraph};
    int most = 0;
    int analysed = 0;
    FakeAnalyseHook() = [&](TFakeWypowiedzenie& u) {
        // The count includes the utterance being analysed, so 2 means that one and its
        // predecessor. If finished utterances were kept, the count would climb towards 200.
        most = std::max(most, u.Owner->Count());
        ++analysed;
    };
    RunWorker(worker);
    EXPECT_EQ(worker.ErrorCode(), 0);
    EXPECT_EQ(analysed, 200);
    EXPECT_LE(most, 2);
    ASSERT_EQ(worker.WideResults.size(), 1u);
    EXPECT_EQ(worker.WideResults[0], expected);
}
