// The bases of every translation worker. A worker owns one text object
// (TWypowiedzenia) while it runs and drives its utterances through analysis,
// transfer and generation, output and finishing.
//
// Class tree: TBaseThread -> TCustomTransThread (shared fields; the
// translator window's run derives from it directly) -> TCustomTransThread2
// (the fixed Execute with its hooks) -> TCustomTransThreadPlain (one input
// text into a Unicode and an 8-bit result) -> the HTML worker and the
// automation server's workers.
//
// Use: construct, set the direction and the inputs, assign the callbacks,
// Start, wait with WaitFor (the window thread passes its pump), read the
// results and ErrorCode, destroy. A stop request (Terminate) is polled after
// every analysis step, between utterances and after every appended word; the
// output appended so far stays.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/untTransWypTypy.h"
#include "foundation/untQXRConsts.h"
#include "platform/core/BaseThread.h"

// The progress values of a worker, handed over as one record because the
// callers list them in different orders.
struct TTransProgress {
    int Min = 0;
    int Max = 0;
    int Position = 0;
};

class TCustomTransThread : public TBaseThread {
  public:
    TCustomTransThread() = default;
    ~TCustomTransThread() override;

    // The direction and its two languages; call before Start.
    void SetDirection(TDirectionId direction);

    TDirectionId DirectionId = 0;
    TLanguageId SourceLang = 0;
    TLanguageId TargetLang = 0;
    // The text object; exists while the worker runs.
    std::unique_ptr<TWypowiedzenia> Engine;
    TCustomWypowiedzenie* CurrentUtterance = nullptr;
    TCustomWypowiedzenie* AppendedUtterance = nullptr;
    TCustomWypSlowo* CurrentWord = nullptr;
    int CurrentWordIndex = 0;
    std::string InputText;
    std::string OutputText;
    // InputText character for character, with the characters that the
    // 8-bit form cannot hold.
    std::u16string InputWideText;
    // Developer-build settings of the translator run; the engine reads them
    // only with the diagnostics switch on (EngineDiagnostics).
    bool ShowWordSeparator = false;
    std::string BeginMarker;
    std::string EndMarker;
    std::string UntranslatedMarker;
    bool EndMarkerIsEnter = false;
    bool TesterInitialise = false;
    std::string WordSeparator;
    std::string MarkText1;
    std::string MarkText2;
    bool Bilingual = false;
};

class TCustomTransThread2 : public TCustomTransThread {
  public:
    // The error code of a source language without an analysis.
    static constexpr int ErrorNoAnalysis = 3;

    TCustomTransThread2() = default;
    // A descendant calls Stop() in its own destructor (see TBaseThread).
    ~TCustomTransThread2() override;

    using TProgressEvent = std::function<void(TCustomTransThread2& sender, const TTransProgress& progress)>;
    TProgressEvent OnStart;
    TProgressEvent OnProgress;
    TTransProgress Progress;
    // The per-word hook runs for every appended word.
    bool CallWordHook = true;
    // The per-word hook and the progress callbacks run on the window thread.
    bool SynchronizeHooks = true;
    // Set when AfterTranslate has run (the translation went through).
    bool Translated() const { return translated_.load(std::memory_order_acquire); }

    // Call OnStart / OnProgress when set; a descendant synchronises them.
    void FireStart();
    void FireProgress();

  protected:
    void Execute() override;
    // Hooks in the order Execute calls them; only DoTranslate must be
    // written, the others do nothing unless a worker needs them.
    virtual void BeforeStart() {}
    virtual void AfterEngineCreated() {}
    virtual void BeforeTranslate() {}
    virtual void DoTranslate() = 0;
    virtual void AfterTranslate() {}
    virtual void BeforeEngineFree() {}
    virtual void AfterFinish() {}
    void OnError() override {}

    void CreateEngine(TLanguageId source, TLanguageId target);
    void FreeEngine();
    // Runs call on the window thread when SynchronizeHooks is set, else here.
    void RunHook(const std::function<void()>& call);

  private:
    std::atomic<bool> translated_{false};
};

class TCustomTransThreadPlain : public TCustomTransThread2 {
  public:
    std::u16string OutputWideText;
    // The analyses leave the words in the source order (a worker whose
    // document cannot follow moved words sets it for a retranslation).
    bool KeepWordOrder = false;

  protected:
    // Translates InputText/InputWideText into OutputWideText and OutputText;
    // called from DoTranslate once per piece of text.
    void TranslateText();
    // The same with wideText (InputText character for character) in place
    // of InputWideText: a worker whose text lies elsewhere spares the copy.
    // wideText must stay unchanged until the call returns.
    void TranslateText(std::u16string_view wideText);
    // Appends the output of u (and of its words' bracketed sub-utterances).
    void AppendUtterance(TCustomWypowiedzenie& u);
    virtual void WordTranslated() {}
    // TranslateText keeps every utterance of the piece until the next piece
    // (a worker that reads them all afterwards); else only the last one.
    virtual bool KeepsFinishedUtterances() const { return false; }
    // With OutputByUtterance set, TranslateText hands the output on as each
    // utterance is appended: OutputTaken reads OutputWideText (and
    // OutputText), which are emptied after it, so that a long piece never
    // holds its whole translation twice.
    bool OutputByUtterance = false;
    virtual void OutputTaken() {}
};

// Translates a short sentence of the source language on a worker thread of
// its own, waits for it and forgets the result: the tables, the program's
// code, a worker's heap and the dictionary pages that every translation
// needs are then in place, so the first sentence of a run costs about what
// a later one does. Nothing is written to any dictionary; a failure is
// ignored. For a language without a sentence of its own, nothing is done.
void PrepareTranslation(TLanguageId source, TLanguageId target);

// The word as the output shows it: FullText in Unicode, with a token of
// characters outside the 8-bit form in its own Unicode text.
std::u16string WordOutputWide(const TCustomWypSlowo& word);
