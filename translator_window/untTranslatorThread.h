#pragma once
// One translation run over a range of the source pane of a tab: paragraph by
// paragraph the engine splits, analyses and generates the text on the
// worker, and the window thread writes each utterance into the translation
// pane with the source's formatting, the markings of unknown, untranslated
// and ambiguous words and the word tracking of both panes.
//
// Threads: Execute, the engine and the waits run on the worker; everything
// that touches a pane, a dialog, the dictionary sets or the main window runs
// on the window thread through Synchronize, one call at a time, the worker
// waiting. Before each such hand-off the worker passes the gate: while the
// window asks whether to stop the run (CloseGate .. OpenGate) nothing is
// handed over, and a call that was already on its way when the gate closed
// runs only after it opened again.
//
// The dialogs answer through RequestContinue, Dismiss, ChooseCandidate,
// ChooseVariant and RequestStop (window thread); each wakes the waiting
// worker, and so does a stop.
//
// Positions (Position, RangeEnd, segment bounds, InPlace...) are 0-based
// character positions of the panes' text with one character per paragraph
// break (untControlText.h positions less 1), as the tracking keeps them.

#include <QTextCharFormat>
#include <QTextCursor>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/untTranslatorThreadCommon.h"
#include "translator_window/untSledzenie.h"

class QTextEdit;
class QWidget;
class TFormatTekstu;
class TTranslatorThread;

// What a run asks of the window that runs it (the main window); window
// thread only.
class TTranslatorRunWindow {
  public:
    virtual ~TTranslatorRunWindow() = default;
    virtual void SetProgressMin(std::int32_t value) = 0;
    virtual void SetProgressMax(std::int32_t value) = 0;
    virtual void SetProgressPosition(std::int32_t value) = 0;
    // The progress moved: the remaining time is estimated anew.
    virtual void MarkProgressChanged() = 0;
    virtual void SetPaused(bool value) = 0;
};

// The run's dialogs: the pause window, the manual-choice dialog, the table
// of alternatives and the sentence-variant window. Window thread only; each
// Show... returns at once and the dialog answers through the run later.
class TTranslatorRunDialogs {
  public:
    virtual ~TTranslatorRunDialogs() = default;
    virtual void SetDirection(TDirectionId direction) = 0;
    virtual void ShowPause(TTranslatorThread& run) = 0;
    virtual void HidePause() = 0;
    virtual void ShowManualChoice(TTranslatorThread& run, bool browse) = 0;
    virtual void ShowWordTable(TTranslatorThread& run) = 0;
    virtual void ShowVariants(TTranslatorThread& run) = 0;
    // Hides every one that is visible.
    virtual void HideAll() = 0;
    // The table of alternatives shows the run's current utterance anew.
    virtual void RefreshWordTable(TTranslatorThread&) {}
    // The run object goes: nothing may reach it any more.
    virtual void RunGone(TTranslatorThread&) {}
};
// The dialogs of every run; without them a run asks nothing and never
// pauses (nothing could answer).
TTranslatorRunDialogs* TranslatorRunDialogs();
void SetTranslatorRunDialogs(TTranslatorRunDialogs* dialogs);

class TTranslatorThread : public TCustomTransThread {
  public:
    TTranslatorThread();
    ~TTranslatorThread() override;

    // ---- set by the window before Start
    QTextEdit* SourceEdit = nullptr;
    QTextEdit* TargetEdit = nullptr;
    QWidget* OwnerForm = nullptr;
    TTranslatorRunWindow* RunWindow = nullptr;
    TSledzOkno* SourceTracking = nullptr;
    TSledzOkno* TargetTracking = nullptr;
    std::uint8_t PauseMode = 0; // 0 none, 1 after each sentence, 2 after each paragraph
    std::int32_t Position = 0;
    std::int32_t RangeEnd = 0;
    bool InPlace = false;
    std::int32_t InPlaceStart = 0;
    std::int32_t InPlaceEnd = 0;
    std::int32_t TargetSegmentOrdinal = -1;
    // On the window thread, as the run's last act (the main window's
    // termination handler). The run object is freed only after it.
    std::function<void(TTranslatorThread&)> OnTerminate;

    // ---- kept by the run
    std::int32_t ParagraphEnd = 0;
    std::int32_t CopyStart = 0;
    std::int32_t CopyEnd = 0;
    std::int32_t TargetStartLength = 0;
    std::int32_t TargetEndPosition = 0;
    std::int32_t ParagraphCopyStart = 0;
    std::int32_t ParagraphCopyEnd = 0;
    std::int64_t VariantCount = 0;
    std::atomic<bool> Completed{false};
    // Set last in Execute, before the termination handler.
    std::atomic<bool> RunFinished{false};
    double LastBackupTime = 0; // seconds since the epoch
    bool TableAutoWidth = true;
    int CurrentFormatRun = -1;
    std::string UtteranceOutput;

    // Segment being written (one top-level utterance).
    std::int32_t SegmentSourceStart = 0;
    std::int32_t SegmentSourceEnd = 0;
    std::int32_t SegmentTargetStart = 0;
    std::int32_t SegmentTargetEnd = 0;
    std::int32_t WrittenLength = 0;

    // ---- the dialogs' answers (read by the worker)
    std::atomic<bool> ContinueRequested{false};
    std::atomic<bool> Dismissed{false};
    std::atomic<int> ChosenCandidate{-1};
    std::atomic<int> ChosenVariant{-1};

    // ---- window thread: the dialogs and the main window
    void RequestContinue();
    void Dismiss();
    void ChooseCandidate(int index);
    void ChooseVariant(int index);
    // Asks the run to stop and wakes it.
    void RequestStop();
    // The user agreed to stop: the run ends as if its range were done, so
    // no interruption message follows.
    void StopWithoutMessage();
    void CloseGate();
    void OpenGate();
    bool GateClosed() const { return gateClosed_.load(); }

    // Operations of the manual-choice dialog (window thread, while the run
    // waits). Word n counts the current utterance's words, each followed by
    // the words of its bracketed sub-utterances, from 0.
    void ChooseCandidateAndRefresh(int index);
    void ShowWordInDialog(int n);
    void ChooseWordCandidate(int n, int index);
    void SetTypedTranslation(int n, const std::string& text);
    // The table of alternatives: word a moves within its word list to the
    // place of word b (before it when a > b, behind it when a < b; to the
    // end of its list when there is no word b and a < b). Words of two
    // different lists (a bracketed part and its sentence) stay.
    void MoveColumn(int a, int b);
    // The table shows the utterance anew; with autoWidth the columns take
    // the widths of their texts.
    void RefreshTable(bool autoWidth);
    // The number of words of an utterance with those of its bracketed parts.
    static int TotalWordCount(TCustomWypowiedzenie& u);
    // The words of an utterance in that order.
    static std::vector<TCustomWypSlowo*> WordsInOrder(TCustomWypowiedzenie& u);

  protected:
    void Execute() override;

  private:
    // The run's steps (Execute and its parts on the worker).
    void Run();
    void TranslateParagraph();
    void InteractiveStep(TCustomWypowiedzenie& u);
    void BrowseAndCorrect(TCustomWypowiedzenie& u);
    void ChooseWords(TCustomWypowiedzenie& u);
    void ShowWordTable(TCustomWypowiedzenie& u);
    void ChooseSentenceVariant(TCustomWypowiedzenie& u);
    void Pause(std::uint8_t mode);
    // Blocks until done() holds or the run is stopped.
    void WaitFor(const std::function<bool()>& done);
    // A step on the window thread behind the gate; false when the window
    // will run no more calls (the run is being destroyed).
    bool OnWindow(const std::function<void()>& call);

    // Window-thread steps.
    void RunInit();
    void RunStart();
    void FetchParagraph();
    void CopyParagraphSource();
    void FinishParagraph();
    void LeaveListUnlessItem(QTextCursor& end);
    void LeaveList(QTextCursor& end, int indent);
    void Archive(bool archived, int wordCount, const std::string& sourceText, const std::string& output);
    void Backup(bool sourcePane);
    void EndOfRun();
    void ReportError();
    // Copies source characters [start, end) to the translation pane at the
    // caret, with their formatting (never through the clipboard).
    void CopySourceRange(int start, int end);

    // Writing (window thread).
    void MarkSourceWords(const std::vector<TCustomWypSlowo*>& words);
    void WriteUtterance(TCustomWypowiedzenie& u, int depth);
    void WriteWord(TCustomWypSlowo& w, const TPrzedPo& separators);
    void ApplyRunFormat();
    // Inserts 8-bit text of the language at the output cursor with the
    // insertion attributes; its length in pane characters.
    int WriteText(const std::string& text, TLanguageId lang);
    int InsertAtCursor(const QString& text);
    void ResetInsertFormat();
    bool Tracking() const;
    // The run's edits of the panes (its markings of the source, its writing
    // of the translation) end, and the translation pane's caret follows the
    // output, after every sentence of a short paragraph; the end of an edit
    // and a cursor placed outside one lay the whole paragraph out, so a
    // long paragraph's edits go on over several sentences. PanesDue tells
    // whether they end after the utterance just written; CatchUpPanes ends
    // them and places the caret, also before anything is shown, the
    // paragraph ends, the run ends or a writing failed.
    // The source pane's edit of a long paragraph (whose layout costs the
    // whole paragraph each time) ends only then.
    // The source pane's caret follows the paragraph being read; in a pane
    // not shown it is placed only when the run stops to show something or
    // ends (sourceCaret), since placing it lays its paragraph out, and the
    // layout keeps a copy of the paragraph's text: a text of many short
    // paragraphs would keep a copy of all of them.
    static constexpr int LongParagraph = 4096;
    bool PanesDue();
    void CatchUpPanes(bool sourceToo = true, bool sourceCaret = true);
    void PlaceSourceCaret();
    QTextCursor sourceCaret_;
    QTextCursor sourceEdit_;
    bool targetEditOpen_ = false;
    int panesShownAt_ = 0;

    std::unique_ptr<TFormatTekstu> formatRuns_;
    QTextCharFormat insertFormat_;
    // The insertion attributes before a word's marking; with the pane's own
    // formatting kept, the marking ends with its word.
    QTextCharFormat unmarkedFormat_;
    QTextCursor out_;
    TSledzSlowa sourceWords_;
    TSledzSlowa targetWords_;
    // Paragraph attributes recorded at the fetch.
    bool paraRecorded_ = false;
    QTextBlockFormat paraFormat_;
    int paraListStyle_ = 0;
    bool paraEmpty_ = true;

    // Window steps whose results the worker does not wait for (archive,
    // progress, backups): they run first in the next hand-off, in order,
    // which saves a round trip each. They hold copies, never references
    // into the text object.
    std::vector<std::function<void()>> deferred_;
    int sentencesSinceRelease_ = 0; // of a paragraph, since the mapped files' pages were let go
    void Defer(std::function<void()> step) { deferred_.push_back(std::move(step)); }
    // The panes repaint at most every tenth of a second while the run
    // writes: a repaint per hand-off would cost more than the writing.
    void ThrottlePainting(bool force);
    double lastPaint_ = 0;
    bool painting_ = true;
    // The paragraph fetched for the engine, which takes it over.
    TSplitText paragraph_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<bool> gateClosed_{false};
    std::atomic<bool> quietStop_{false};
};

// The run in progress, set by the window that starts it and cleared when it
// has ended (nullptr between runs). Window thread only.
extern TTranslatorThread* ActiveTranslatorThread;
