// The fixture analysis seen through a plain worker, as its users see it.
#include <gtest/gtest.h>

#include <new>
#include <thread>

#include "engine/untTranslatorThreadCommon.h"
#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
#include "tests/fake_engine/FakeEngine.h"

using namespace fake_engine;

namespace {

// Runs one text through the translation thread without a window. The constructor fills in the
// languages and both forms of the input, Run() drives the thread to its end, and DoTranslate()
// copies the analysis figures into plain fields that a test reads once Run() has returned.
class TPlainWorker : public TCustomTransThreadPlain {
  public:
    TPlainWorker(const std::string& utf8, TLanguageId source = LangSpanish, TLanguageId target = LangPolish) {
        SourceLang = source;
        TargetLang = target;
        InputWideText = Utf8ToUtf16(utf8);
        InputText = WideToAnsiLang(InputWideText, source);
        SynchronizeHooks = false;
    }
    // Stopping here, not in a base destructor, ends the thread while this class's fields and its
    // DoTranslate() override still exist.
    ~TPlainWorker() override { Stop(); }

    std::string Run() {
        Start();
        WaitFor([] { std::this_thread::yield(); });
        return Utf16ToUtf8(OutputWideText);
    }

    std::int64_t Variants = 0;
    int Words = 0;

  protected:
    void DoTranslate() override {
        TranslateText();
        // Only the first utterance is measured; with none, both figures keep their initial 0.
        if (Engine->Count() > 0) {
            Words = Engine->Get(0)->WordList().WordCount();
            Variants = Engine->Get(0)->WordList().CountVariants();
        }
    }
};

} // namespace

TEST(FakeEngine, FixtureSentences) {
    TFakeEngine fake;
    struct TCase {
        const char* Source;
        const char* Output;
        std::int64_t Variants;
    };
    // The variant count covers the chosen word and its alternatives in braces: "bank" plus three
    // others gives 4, "świeca" plus two gives 3.
    const TCase cases[] = {
        {SimpleSentence, "Ten pies je.", 1},
        {FourCandidatesSentence, "Ten bank {ławka, ławica, mielizna} jest duży.", 4},
        {ThreeVariantsSentence, "Widzę jedną świeca {żagiel, czuwanie}.", 3},
        {ManyVariantsSentence, nullptr, 1001},
        {UnknownWordSentence, "Ten xanadu je.", 1},
        {BracketSentence, "Ten pies (duży) je.", 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Source);
        TPlainWorker worker(c.Source);
        const std::string out = worker.Run();
        EXPECT_EQ(worker.ErrorCode(), 0);
        // A null Output means that only the error code and the variant count are checked.
        if (c.Output) {
            EXPECT_EQ(out, c.Output);
        }
        EXPECT_EQ(worker.Variants, c.Variants);
    }
}

TEST(FakeEngine, ArchivedSentenceHasNoWords) {
    TFakeEngine fake;
    TPlainWorker worker(ArchivedSentence);
    EXPECT_EQ(worker.Run(), ArchivedTranslation);
    EXPECT_EQ(worker.Words, 0);
}

TEST(FakeEngine, PolishSourceAndUnknownWords) {
    TFakeEngine fake;
    EXPECT_EQ(TPlainWorker("Pies je.", LangPolish, LangSpanish).Run(), "Perro come.");
    EXPECT_EQ(FixtureCandidates(LangPolish, "zamek").size(), 4u);
    EXPECT_TRUE(FixtureCandidates(LangSpanish, "xanadu").empty());
}

TEST(FakeEngine, HookStopsOrFailsTheRun) {
    TFakeEngine fake;
    {
        TPlainWorker worker(SimpleSentence);
        // An exception thrown inside the analysis must come out as the worker's error code, not
        // escape from Run().
        FakeEngineHooks().OnAnalyse = [](TCustomWypowiedzenie&) { throw std::bad_alloc(); };
        worker.Run();
        EXPECT_EQ(worker.ErrorCode(), TBaseThread::ErrorOutOfMemory);
    }
    {
        TPlainWorker worker(SimpleSentence);
        // The hook holds a reference to this block's worker, so no analysis may run with it after
        // the block ends.
        FakeEngineHooks().OnAnalyse = [&worker](TCustomWypowiedzenie&) { worker.Terminate(); };
        EXPECT_EQ(worker.Run(), "");
        // A requested stop leaves the output empty but does not count as an error.
        EXPECT_EQ(worker.ErrorCode(), 0);
    }
}

TEST(FakeEngine, NoClassOnceItIsGone) {
    { TFakeEngine fake; }
    // The fake's lifetime bounds its global effects: once destroyed, both the Spanish class
    // registration and the hook must be gone.
    EXPECT_FALSE(HasUtteranceClass(LangSpanish));
    EXPECT_FALSE(FakeEngineHooks().OnAnalyse);
}
