#include "automation_server/untTranslatorThreadIE.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "engine/untTransThreadHTML.h"
#include "foundation/untHTMLProcess.h"

namespace {

// The body of a frameset document is the frameset itself; its HTML is
// markup only and is never translated.
bool IsFrameset(std::u16string_view outerHtml) {
    constexpr std::u16string_view Tag = u"<FRAMESET ";
    if (outerHtml.size() < Tag.size()) return false;
    for (std::size_t i = 0; i < Tag.size(); ++i) {
        char16_t c = outerHtml[i];
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
        if (c != Tag[i]) return false;
    }
    return true;
}

} // namespace

TTranslatorIE::~TTranslatorIE() = default;

void TTranslatorIE::Report(int position) {
    if (OnProgress) OnProgress(minimum_, position, maximum_);
}

void TTranslatorIE::TranslateDocument(const THostRef& document, TDirectionId pair) {
    pair_ = pair;
    minimum_ = 0;
    maximum_ = 1000;
    busy_ = true;
    stopped_ = false;
    position_ = minimum_;
    struct TIdle {
        TTranslatorIE& Self;
        ~TIdle() {
            Self.busy_ = false;
            Self.stopped_ = false;
        }
    } idle{*this};
    if (OnProgressBegin) OnProgressBegin(minimum_, minimum_, maximum_);
    if (const auto html = std::dynamic_pointer_cast<IHtmlDocument>(document)) {
        try {
            TranslateTitle(*html);
        } catch (...) {
            // A title that cannot be read is left as it is.
        }
    }
    TranslateFrame(document, minimum_, maximum_, 0);
    position_ = maximum_;
    Report(maximum_);
}

void TTranslatorIE::Run(TTransThreadHTML& worker) {
    worker.SetDirection(pair_);
    worker_ = &worker;
    struct TDone {
        TTransThreadHTML*& Worker;
        ~TDone() { Worker = nullptr; }
    } done{worker_};
    if (stopped_) worker.Terminate();
    worker.Start();
    while (!worker.Finished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    worker.WaitFor([] {});
}

void TTranslatorIE::TranslateTitle(IHtmlDocument& document) {
    TTransThreadHTML worker;
    worker.CallWordHook = false;
    // The title is plain text, the worker reads and writes HTML: escaped on
    // the way in and decoded on the way out, "&" and "<" stay what they
    // were instead of coming back as "&amp;" or being taken for a tag.
    const std::u16string title = document.Title();
    worker.InputDocument = HtmlEscape(title);
    Run(worker);
    if (stopped_) return;
    if (worker.OutputDocument.empty() && !title.empty()) return;
    try {
        document.SetTitle(DecodeHtmlEntities(worker.OutputDocument));
    } catch (...) {
        // The title keeps its text.
    }
}

void TTranslatorIE::TranslateBody(IHtmlElement& body) {
    TTransThreadHTML worker;
    worker.CallWordHook = false;
    worker.InputDocument = body.InnerHtml();
    worker.OnProgress = [this](TCustomTransThread2&, const TTransProgress& p) {
        WorkerProgress(p.Min, p.Position, p.Max);
    };
    Run(worker);
    // Also a stopped body is written: its translated beginning and the rest
    // as it was. A failed run has no result and leaves the body alone.
    if (worker.OutputDocument.empty() && !worker.InputDocument.empty()) return;
    try {
        body.SetInnerHtml(worker.OutputDocument);
    } catch (...) {
        // The body keeps its text.
    }
}

void TTranslatorIE::WorkerProgress(int a, int b, int c) {
    if (a < c) {
        // Halves go to the even neighbour (the default rounding mode).
        const double share = static_cast<double>(b) / (c - a) * (maximum_ - minimum_);
        position_ = static_cast<int>(std::nearbyint(share));
    }
    Report(position_);
}

void TTranslatorIE::TranslateFrame(const THostRef& document, int lo, int hi, int depth) {
    Report(std::clamp(lo, minimum_, maximum_));
    if (!stopped_) {
        try {
            const auto html = std::dynamic_pointer_cast<IHtmlDocument>(document);
            if (html) {
                if (const auto body = std::dynamic_pointer_cast<IHtmlElement>(html->Body())) {
                    std::u16string outer;
                    try {
                        outer = body->OuterHtml();
                    } catch (...) {
                        outer.clear();
                    }
                    if (!IsFrameset(outer)) TranslateBody(*body);
                }
                const int length = html->FramesLength();
                const auto container = std::dynamic_pointer_cast<IEmbeddingContainer>(document);
                if (length > 0 && container && depth < MaxFrameDepth) {
                    const int share = (hi - lo) / length;
                    int l = 0;
                    for (const THostRef& object : container->EnumObjects()) {
                        if (const auto browser = std::dynamic_pointer_cast<IWebBrowser>(object)) {
                            const THostRef inner = browser->Document();
                            QCoreApplication::processEvents();
                            if (std::dynamic_pointer_cast<IHtmlDocument>(inner))
                                TranslateFrame(inner, lo + share * l, lo + share * (l + 1), depth + 1);
                        }
                        ++l;
                    }
                }
            }
        } catch (...) {
            // A frame that cannot be read is skipped.
        }
    }
    Report(std::clamp(hi, minimum_, maximum_));
}

void TTranslatorIE::Stop() {
    if (!busy_ || stopped_) return;
    stopped_ = true;
    if (worker_) worker_->Terminate();
}
