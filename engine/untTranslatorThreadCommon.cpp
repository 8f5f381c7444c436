#include "engine/untTranslatorThreadCommon.h"

#include <exception>
#include <string_view>

#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untCodePages.h"
#include "foundation/untInternalForm.h"

TCustomTransThread::~TCustomTransThread() = default;

void TCustomTransThread::SetDirection(TDirectionId direction) {
    DirectionId = direction;
    DirectionLanguages(direction, SourceLang, TargetLang);
}

// ---------------------------------------------------------------------------

TCustomTransThread2::~TCustomTransThread2() { Stop(); }

void TCustomTransThread2::FireStart() {
    if (OnStart) OnStart(*this, Progress);
}

void TCustomTransThread2::FireProgress() {
    if (OnProgress) OnProgress(*this, Progress);
}

void TCustomTransThread2::CreateEngine(TLanguageId source, TLanguageId target) {
    Engine = std::make_unique<TWypowiedzenia>(this, source, target);
}

void TCustomTransThread2::FreeEngine() {
    CurrentUtterance = nullptr;
    AppendedUtterance = nullptr;
    CurrentWord = nullptr;
    Engine.reset();
}

void TCustomTransThread2::RunHook(const std::function<void()>& call) {
    if (SynchronizeHooks)
        Synchronize(call);
    else
        call();
}

void TCustomTransThread2::Execute() {
    // What is thrown leaves through TBaseThread, which turns it into the
    // error code and runs OnError. The text object is freed here, on the
    // thread that made it (it holds its sub-set's lock), whatever throws.
    std::exception_ptr failure;
    try {
        BeforeStart();
        CreateEngine(SourceLang, TargetLang);
        AfterEngineCreated();
        BeforeTranslate();
        DoTranslate();
        AfterTranslate();
        translated_.store(true, std::memory_order_release);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        BeforeEngineFree();
    } catch (...) {
        FreeEngine();
        throw;
    }
    FreeEngine();
    AfterFinish();
    if (failure) std::rethrow_exception(failure);
}

// ---------------------------------------------------------------------------

void TCustomTransThreadPlain::TranslateText() { TranslateText(InputWideText); }

void TCustomTransThreadPlain::TranslateText(std::u16string_view wideText) {
    if (SourceLang == LangRussian) InputText = ToInternalForm(InputText, LangRussian);
    OutputText.clear();
    OutputWideText.clear();
    // A translation is about as long as its source: room made at once spares
    // a long text the copies of a growing string (twice its size at a time).
    // Output handed on by utterance needs the room of one.
    if (!OutputByUtterance) {
        const size_t room = wideText.size() + wideText.size() / 8;
        OutputWideText.reserve(room);
        OutputText.reserve(room);
    }
    Engine->Clear();
    Engine->KeepWordOrder = KeepWordOrder;
    // Only a worker that keeps the finished utterances reads their dumps.
    Engine->MakesDumps = KeepsFinishedUtterances();
    // A reload or an edit of the user dictionary meanwhile reaches this
    // worker's views here.
    Engine->Dictionaries->CatchUp();
    const bool diagnostics = EngineDiagnostics();
    static const std::string none;
    if (!Engine->StartSplit(InputText, wideText, TSentenceStart::Yes, 0, diagnostics ? BeginMarker : none,
                            diagnostics ? EndMarker : none,
                            diagnostics && Bilingual ? TBilingual::Yes : TBilingual::No)) {
        // No analysis exists for the source language: nothing is translated.
        SetErrorCode(ErrorNoAnalysis);
        return;
    }
    // One utterance at a time, each freed once the next one is finished: a
    // paragraph of any length costs the memory of a sentence or two.
    while (TCustomWypowiedzenie* u = Engine->SplitNext()) {
        CurrentUtterance = u;
        AppendedUtterance = u;
        u->Analyse(0);
        if (Terminated()) return;
        u->TransferAndGenerate();
        AppendUtterance(*u);
        if (OutputByUtterance) {
            OutputTaken();
            OutputWideText.clear();
            OutputText.clear();
        }
        u->Finish();
        if (!KeepsFinishedUtterances()) Engine->FreeUtterancesBefore(u);
    }
}

void TCustomTransThreadPlain::AppendUtterance(TCustomWypowiedzenie& u) {
    AppendedUtterance = &u;
    TCustomWypSlowa& words = u.WordList();
    OutputWideText += AnsiToWideLang(words.LeadingText, TargetLang);
    if (u.Archived) {
        // An utterance taken from the sentence archive has no words: its
        // stored translation stands in their place.
        OutputWideText += AnsiToWideLang(u.ArchivedTranslation, TargetLang);
    } else {
        const bool separator = EngineDiagnostics() && ShowWordSeparator && !WordSeparator.empty();
        for (int i = 0; i < words.WordCount(); ++i) {
            TCustomWypSlowo& word = words.GetWord(i);
            CurrentWord = &word;
            CurrentWordIndex = i;
            if (separator) OutputWideText += AnsiToWideLang(WordSeparator, LangEnglish, false);
            OutputWideText += WordOutputWide(word);
            if (CallWordHook) RunHook([this] { WordTranslated(); });
            if (word.SubUtterances) {
                TWypowiedzenia& subs = *word.SubUtterances;
                for (int k = 0; k < subs.Count() && !Terminated(); ++k)
                    if (TCustomWypowiedzenie* sub = subs.Get(k)) AppendUtterance(*sub);
                AppendedUtterance = &u;
            }
            // OutputText keeps the previous utterance's state.
            if (Terminated()) return;
        }
    }
    OutputWideText += AnsiToWideLang(words.TrailingText, TargetLang);
    // OutputText follows OutputWideText character for character: only what
    // this utterance added is converted, so a text of many utterances costs
    // its length, not its square.
    if (OutputText.size() > OutputWideText.size()) OutputText.clear();
    OutputText += WideToAnsiLang(std::u16string_view(OutputWideText).substr(OutputText.size()), LangEnglish);
}

std::u16string WordOutputWide(const TCustomWypSlowo& word) {
    const auto wide = [&word](std::string text) {
        if (word.OutputLang == LangRussian) text = FromInternalForm(text, LangRussian);
        return AnsiToWideLang(text, word.OutputLang);
    };
    // A token of characters the 8-bit form cannot hold is written as it was
    // read; its 8-bit text is only a stand-in.
    if (word.HasFeature(217) && !word.WideText.empty()) {
        const TPrzedPo& around = word.Words->GetPrzedPo(word.IndexInList());
        return wide(around.Before + word.BeforeText + word.BeforeText2) + word.WideText +
               wide(word.AfterText2 + word.AfterText + around.After);
    }
    return wide(word.FullText());
}

namespace {

// The worker of PrepareTranslation: it never hands a call to the window
// thread, so any thread may wait for it.
class TPreparingWorker : public TCustomTransThreadPlain {
  public:
    explicit TPreparingWorker(std::u16string_view text) : text_(text) {
        CallWordHook = false;
        SynchronizeHooks = false;
    }
    ~TPreparingWorker() override { Stop(); }

  protected:
    void DoTranslate() override {
        InputWideText = std::u16string(text_);
        InputText = WideToAnsiLang(InputWideText, SourceLang);
        TranslateText();
    }

  private:
    std::u16string_view text_;
};

// Articles, nouns and adjectives in both numbers, a conjugated verb with its
// negation, a numeral, prepositions and a clause after a comma.
std::u16string_view PreparingSentence(TLanguageId source) {
    switch (source) {
    case LangSpanish:
        return u"Los usuarios nuevos no pueden abrir estos dos archivos grandes del programa, pero el sistema "
               u"guarda una copia en la carpeta.";
    case LangPolish:
        return u"Nowi użytkownicy nie mogą otworzyć tych dwóch dużych plików programu, ale system zachowuje "
               u"kopię w folderze.";
    default: return {};
    }
}

} // namespace

void PrepareTranslation(TLanguageId source, TLanguageId target) {
    const std::u16string_view sentence = PreparingSentence(source);
    if (sentence.empty() || !HasUtteranceClass(source)) return;
    try {
        // On a thread of its own, as a run: what a worker thread builds for
        // itself (its heap among them) is then ready for the next one too.
        TPreparingWorker worker(sentence);
        worker.SourceLang = source;
        worker.TargetLang = target;
        worker.Start();
        worker.WaitFor();
    } catch (...) {
        // Only time was to be saved: the first real sentence builds what is missing.
    }
}
