#pragma once
// The web-page translator: translates the page a browser shows in place,
// the document's title first, then its body, then the document of every
// frame and embedded browser inside it, each piece by one HTML worker
// while this thread reads and writes the page and processes events.
//
// The title is plain text: it goes through the HTML worker escaped and
// comes back decoded.
//
// Progress runs over 0..1000 for every page. A frame reports its share of
// the range of the document that holds it when it starts and when it ends;
// in between, a body's worker reports its own progress mapped onto the
// whole page range.
//
// Frames inside frames are followed at most MaxFrameDepth levels below the
// page; deeper ones are skipped, so a page cannot nest its way through the
// stack. Every failure while the page is read or written is swallowed: a
// frame that cannot be read is skipped, a title or body that cannot be
// written keeps its text.
//
// Use on the window thread: TranslateDocument returns when the page is done
// or stopped; Stop (from an event handled meanwhile) asks it to stop. What
// was written stays: a stopped body gets its translated beginning and its
// untranslated rest, a stopped title stays as it was.

#include <functional>

#include "automation_server/untHostObjects.h"
#include "foundation/untQXRConsts.h"

class TTransThreadHTML;

class TTranslatorIE {
  public:
    static constexpr int MaxFrameDepth = 16;

    TTranslatorIE() = default;
    ~TTranslatorIE();
    TTranslatorIE(const TTranslatorIE&) = delete;
    TTranslatorIE& operator=(const TTranslatorIE&) = delete;

    // (minimum, position, maximum).
    using TProgressEvent = std::function<void(int minimum, int position, int maximum)>;
    TProgressEvent OnProgressBegin;
    TProgressEvent OnProgress;

    // document: an IHtmlDocument; anything else translates nothing.
    void TranslateDocument(const THostRef& document, TDirectionId pair);
    void Stop();

    bool Busy() const { return busy_; }
    bool Stopped() const { return stopped_; }
    // The worker now running (title or a body), or nullptr.
    const TTransThreadHTML* CurrentWorker() const { return worker_; }

  private:
    void TranslateTitle(IHtmlDocument& document);
    void TranslateFrame(const THostRef& document, int lo, int hi, int depth);
    void TranslateBody(IHtmlElement& body);
    // Runs the worker to its end while processing events.
    void Run(TTransThreadHTML& worker);
    void WorkerProgress(int a, int b, int c);
    void Report(int position);

    TDirectionId pair_ = 0;
    TTransThreadHTML* worker_ = nullptr;
    int minimum_ = 0;
    int maximum_ = 1000;
    int position_ = 0;
    bool busy_ = false;
    bool stopped_ = false;
};
