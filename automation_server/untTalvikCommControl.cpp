/*
 * Runs translation jobs for automation clients, one worker at a time. InJob sets the control up on
 * first use, loads the dictionaries of the pair, shows the progress box and closes the job again;
 * in between, the work chosen by the kind of host runs a worker while the window thread keeps
 * processing events. Calls and cancels can therefore arrive in the middle of a job, and busy_,
 * cancel_, abandoned_ and worker_ decide what they may do. A job refused because another is
 * running throws TJobBusy.
 */
#include "automation_server/untTalvikCommControl.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <exception>
#include <stdexcept>

#include "automation_server/untTranslatorThreadExcel.h"
#include "automation_server/untTranslatorThreadIE.h"
#include "automation_server/untTranslatorThreadLines.h"
#include "automation_server/untTranslatorThreadPowerPoint.h"
#include "automation_server/untTranslatorThreadWord.h"
#include "engine/untTransThreadHTML.h"
#include "foundation/untHTMLProcess.h"
#include "foundation/untQXRConsts.h"
#include "platform/core/BaseThread.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untDodajProfil.h"
#include "translator_window/untKonwersjaLista.h"
#include "translator_window/untOpcjeTrans.h"

namespace {

// Numbers of interface texts, looked up with UiTextQ when the box is shown.
constexpr int TextWait = 134;
constexpr int TextTranslating = 143;

void HideQuestionDialog() {
    frmPytanie().hide();
}

// A worker that keeps the message of the failure that ended it.
template <typename TWorker> class TReporting : public TWorker {
  public:
    // Stopped here and not left to the base class: after this destructor Failure is gone and
    // OnError no longer leads to this class, while a running worker could still need both.
    ~TReporting() override { this->Stop(); }
    std::string Failure;

  protected:
    // Runs inside the worker's handler of the failure.
    void OnError() override {
        const std::exception_ptr failure = std::current_exception();
        if (!failure) return;
        // An exception_ptr does not show its exception, so it is thrown again to read the message.
        // A type outside std::exception leaves Failure as it was.
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            Failure = e.what();
        } catch (...) {
        }
    }
};

} // namespace

TJobBusy::TJobBusy()
    : std::runtime_error("another translation job is running; try again when it has ended") {}

// The product's default direction holds until a job names another enabled pair.
TTalvikCommControl::TTalvikCommControl() : pair_(AppConst().DefaultDirection) {}

// Defined here, where the window types held by unique_ptr are complete, as their deletion needs.
TTalvikCommControl::~TTalvikCommControl() = default;

QString TTalvikCommControl::ApplicationTitle() const {
    return title_.isEmpty() ? QCoreApplication::applicationName() : title_;
}

void TTalvikCommControl::Initialize() {
    // Loading processes events, so another client's call can come in the
    // middle of it: that call finds the control not initialised yet.
    if (initialised_ || initialising_) return;
    initialising_ = true;
    // Clears the flag on every way out, a throw included, so that a later call can try again after
    // a failed load.
    struct TDone {
        bool& Flag;
        ~TDone() { Flag = false; }
    } done{initialising_};
    hostId_ = HostNone;
    TTransUstawienia& settings = Settings();
    settings.InitDefaults(AppModeTrInt, CommandLine);
    frmPytanie();
    // After a failed load these windows exist already, and the next attempt keeps them.
    if (!options_) options_ = std::make_unique<TfrmOpcjeTrans>();
    if (!conversions_) conversions_ = std::make_unique<TfrmKonwersjaLista>();
    if (!profileEditor_) profileEditor_ = std::make_unique<TfrmDodajProfil>();
    frmPytanie().Ask(nullptr, UiTextQ(TextWait), TfrmPytanie::KindWait, TfrmPytanie::AlignCentre);
    try {
        settings.LoadTranslatorModes();
    } catch (...) {
        HideQuestionDialog();
        throw;
    }
    if (!webPage_) webPage_ = std::make_unique<TTranslatorIE>();
    HideQuestionDialog();
    QCoreApplication::processEvents();
    // Set last: a call served by the event processing above still finds the control unready.
    initialised_ = true;
}

void TTalvikCommControl::ApplyDirection() {
    frmPytanie();
    Settings().LoadPairDictionaries(static_cast<TDirectionId>(pair_ & 0xFF), false, false);
    HideQuestionDialog();
}

void TTalvikCommControl::BeginJob(std::uint8_t host, std::int32_t pair, TJobOwner owner) {
    Initialize();
    // Still unset if this call came in while another one was loading. InJob makes the same test
    // and skips the work.
    if (!initialised_) return;
    // A pair the product does not offer has no dictionaries: it keeps the
    // current pair, as 0 does.
    if (pair > 0 && pair <= DirectionCount && IsDirectionEnabled(static_cast<TDirectionId>(pair)))
        pair_ = pair;
    ApplyDirection();
    const TDirectionId direction = static_cast<TDirectionId>(pair_ & 0xFF);
    title_ = QString::fromStdU16String(
        Settings().WindowTitle(AppModeTrans, InterfaceLanguage(), direction, false));
    // Set only after the loading steps, so a throw from them leaves the control free for the next
    // job.
    busy_ = true;
    cancel_ = false;
    hostId_ = host;
    owner_ = owner;
    try {
        frmPytanie().OnAbort = [this](TfrmPytanie*) { CancelJob(); };
        frmPytanie().Ask(nullptr, UiTextQ(TextTranslating), TfrmPytanie::KindProgress,
                         TfrmPytanie::AlignCentre, false, true);
    } catch (...) {
        // InJob calls BeginJob outside its try block, so a failure here has to undo the job
        // itself.
        EndJob();
        throw;
    }
}

void TTalvikCommControl::EndJob() {
    cancel_ = false;
    frmPytanie().OnAbort = nullptr;
    HideQuestionDialog();
    QCoreApplication::processEvents();
    // Cleared after the events are processed: a call served there that wants a job of its own
    // still gets TJobBusy and cannot start in a half-ended one.
    busy_ = false;
    owner_ = 0;
    abandoned_ = false;
}

void TTalvikCommControl::InJob(std::uint8_t host, std::int32_t pair, bool beginEnd, TJobOwner owner,
                               const std::function<void()>& work) {
    // With beginEnd false, host, pair and owner are not used here, and the work runs under
    // whatever an earlier BeginJob set up.
    if (beginEnd && busy_) throw TJobBusy();
    if (beginEnd) BeginJob(host, pair, owner);
    // Without a finished Initialize the call returns quietly, with its text or document untouched.
    if (!initialised_) return;
    try {
        work();
    } catch (...) {
        // A failure never leaves the process busy.
        if (beginEnd) EndJob();
        throw;
    }
    if (beginEnd) EndJob();
}

void TTalvikCommControl::Translate(std::uint8_t host, const THostRef& document, bool beginEnd,
                                   std::int32_t pair, bool selection, TJobOwner owner) {
    // The hold is a local of this function object, so the document is released before InJob closes
    // the job.
    InJob(host, pair, beginEnd, owner, [&] {
        // Closing the document under a running job would pull it from under
        // the worker (an office aborted so, with its other documents): it is
        // refused until the job ends.
        const std::shared_ptr<void> hold =
            document && host != HostNone && host != HostLooseText ? document->HoldOpen() : nullptr;
        switch (host) {
        case HostWebPage:
            TranslateIE(document);
            break;
        case HostWordProcessor:
            TranslateWord(document, selection);
            break;
        case HostSpreadsheet:
            TranslateExcel(document, selection);
            break;
        case HostPresentation:
            TranslatePowerPoint(document, selection);
            break;
        case HostMailItem:
            TranslateMailItem(document);
            break;
        // HostNone, HostLooseText or an unknown number: the job does no work.
        default:
            break;
        }
    });
}

void TTalvikCommControl::TranslateText(std::u16string& text, std::int32_t pair, bool progress,
                                       bool beginEnd) {
    // Owner 0 is one that AbandonJob refuses, so a text job cannot be abandoned.
    InJob(HostLooseText, pair, beginEnd, 0, [&] { RunTextThread(text, progress); });
}

void TTalvikCommControl::TranslateHtml(std::u16string& text, std::int32_t pair, bool progress,
                                       bool beginEnd) {
    InJob(HostLooseText, pair, beginEnd, 0, [&] { RunHtmlThread(text, progress); });
}

// Starts the worker and processes events until it has finished, then returns its error code and
// counts. Failure stays empty here: the callers fill it in, as they know the TReporting type of
// their worker.
TTalvikCommControl::TWorkerRun TTalvikCommControl::RunWorker(TCustomTransThread2& worker, bool progress) {
    // The worker hands its host calls to this thread and wakes it when it
    // ends; without a window thread nobody would run them.
    if (!IsWindowThread()) throw std::logic_error("Vertlink: jobs run on the window thread");
    // One worker at a time: a call that reached us while a worker runs (a
    // client served during the wait) is refused.
    if (worker_ || (webPage_ && webPage_->Busy())) throw TJobBusy();
    worker.SetDirection(static_cast<TDirectionId>(pair_ & 0xFF));
    TWorkerRun run;
    // The callbacks write to the local run, so this method must not return before the worker has
    // finished.
    worker.OnStart = [progress, &run](TCustomTransThread2&, const TTransProgress& p) {
        run.Total = p.Max;
        if (progress) frmPytanie().SetProgressRange(nullptr, p.Min, p.Max, 0);
    };
    worker.OnProgress = [progress, &run](TCustomTransThread2&, const TTransProgress& p) {
        // Counted even when no progress is shown, as ReportCutShort names the number.
        ++run.Done;
        if (progress) frmPytanie().SetProgress(nullptr, 0, 0, p.Position);
    };
    worker_ = &worker;
    // A cancel that came before worker_ was set had no worker to terminate, so it is passed on
    // now.
    if (cancel_) worker.Terminate();
    worker.Start();
    while (!worker.Finished()) {
        // Sleeps until an event arrives. Host calls of the worker, the abort button and other
        // clients' calls are served from here.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (cancel_) worker.Terminate();
    }
    worker.WaitFor([] {});
    // The worker is a local of the caller; a later CancelJob must not find a pointer to it.
    worker_ = nullptr;
    run.Error = worker.ErrorCode();
    // AbandonJob leaves a job with a running worker to be ended here. If the client had begun the
    // job by a call of its own, it is no longer there to end it.
    if (abandoned_ && busy_) {
        EndJob();
        // Nobody is there to be told.
        run.Error = 0;
    }
    return run;
}

// Returns on error 0 and throws otherwise. For an error without a text of its own, such as 99 with
// Done 3, Total 10, pieces "cells" and Failure "x", the message is "error 99: the job stopped
// after 3 of 10 cells: x".
void TTalvikCommControl::ReportCutShort(const TWorkerRun& run, const char* pieces) const {
    if (run.Error == 0) return;
    std::string text = "error " + std::to_string(run.Error) + ": ";
    if (run.Error == TCustomTransThreadLines::ErrorWrongObject)
        text += "the document is not of the kind expected";
    else if (run.Error == TCustomTransThreadLines::ErrorHostFailed)
        text += "the document could not be read; nothing was translated";
    else
        text += "the job stopped after " + std::to_string(run.Done) + " of " + std::to_string(run.Total) +
                " " + pieces;
    if (!run.Failure.empty()) text += ": " + run.Failure;
    throw TJobFailed(text);
}

void TTalvikCommControl::TranslateWord(const THostRef& document, bool selection) {
    TReporting<TTransThreadWord> worker;
    worker.HostObject = document;
    worker.Selection = selection;
    TWorkerRun run = RunWorker(worker, true);
    // Read only after RunWorker, when the worker has ended and no longer writes it.
    run.Failure = worker.Failure;
    ReportCutShort(run, "sentences");
}

void TTalvikCommControl::TranslateExcel(const THostRef& application, bool selection) {
    TReporting<TTransThreadExcel> worker;
    worker.HostObject = application;
    worker.Selection = selection;
    TWorkerRun run = RunWorker(worker, true);
    run.Failure = worker.Failure;
    ReportCutShort(run, "cells");
}

void TTalvikCommControl::TranslatePowerPoint(const THostRef& application, bool selection) {
    TReporting<TTransThreadPowerPoint> worker;
    worker.HostObject = application;
    worker.Selection = selection;
    TWorkerRun run = RunWorker(worker, true);
    run.Failure = worker.Failure;
    ReportCutShort(run, "shapes");
}

void TTalvikCommControl::TranslateIE(const THostRef& document) {
    // A null reference or an object that is no HTML document ends the work without an error.
    if (!std::dynamic_pointer_cast<IHtmlDocument>(document) || !webPage_) return;
    // One worker at a time, as in RunWorker.
    if (worker_ || webPage_->Busy()) throw TJobBusy();
    // webPage_ outlives the job and keeps these callbacks, so they capture nothing local.
    webPage_->OnProgressBegin = [](int minimum, int, int maximum) {
        frmPytanie().SetProgressRange(nullptr, minimum, maximum, 0);
    };
    webPage_->OnProgress = [](int, int position, int) { frmPytanie().SetProgress(nullptr, 0, 0, position); };
    // This does not go through RunWorker and leaves worker_ null, which is why the busy tests and
    // CancelJob ask webPage_ as well.
    webPage_->TranslateDocument(document, static_cast<TDirectionId>(pair_ & 0xFF));
}

void TTalvikCommControl::TranslateMailItem(const THostRef& item) {
    const auto mail = std::dynamic_pointer_cast<IMailItem>(item);
    if (!mail) return;
    std::u16string subject = mail->Subject();
    // "Hello" comes back from RunLines with "\r\n" after it, and those two characters are cut
    // below. A subject that already ended in a break is left as it comes back.
    const bool subjectBroken = !subject.empty() && (subject.back() == u'\n' || subject.back() == u'\r');
    // Throws before anything is written, so a failure in the subject leaves the whole item as it
    // was.
    ReportCutShort(RunLines(subject, true), "lines of the subject");
    // The lines come back each with its line break; a subject is one line
    // and gets none it did not have.
    if (!subjectBroken && subject.size() >= 2 && subject.compare(subject.size() - 2, 2, u"\r\n") == 0)
        subject.resize(subject.size() - 2);
    mail->SetSubject(subject);
    // After a cancel the body is neither read nor changed.
    if (cancel_) return;
    std::u16string body = mail->Body();
    const TWorkerRun run = RunLines(body, true);
    // What was translated of the body is kept before the failure is said.
    mail->SetBody(body);
    ReportCutShort(run, "lines of the body");
}

TTalvikCommControl::TWorkerRun TTalvikCommControl::RunLines(std::u16string& text, bool progress) {
    // Declared before the worker, which holds a pointer to it, so it is destroyed after the
    // worker. The lines are joined again after a failure too, and text then holds whatever state
    // they reached.
    std::vector<std::u16string> lines = TextToLines(text);
    TReporting<TTransThreadStringList> worker;
    worker.Lines = &lines;
    TWorkerRun run = RunWorker(worker, progress);
    run.Failure = worker.Failure;
    text = LinesToText(lines);
    return run;
}

void TTalvikCommControl::RunTextThread(std::u16string& text, bool progress) {
    // The result is dropped: a run cut short raises no error, and the client gets the lines as
    // they stand.
    RunLines(text, progress);
}

void TTalvikCommControl::RunHtmlThread(std::u16string& text, bool progress) {
    // No TReporting here, since only the output document decides the outcome and the error code is
    // not used.
    TTransThreadHTML worker;
    worker.InputDocument = text;
    worker.DocumentKind = DocKindHtml;
    worker.DetectCharset = true;
    worker.ConvertOutput = true;
    worker.CharsetFromDocument = true;
    worker.CallWordHook = false;
    worker.AddMarker = true;
    RunWorker(worker, progress);
    // A failed run has no document: the client keeps its text rather than
    // getting nothing back.
    if (worker.OutputDocument.empty() && !text.empty()) return;
    text = worker.OutputDocument;
}

void TTalvikCommControl::CancelJob() {
    if (!busy_) return;
    // This only asks for the end. The flag covers the time when no worker runs, and the job closes
    // once the waiting calls have returned.
    cancel_ = true;
    if (worker_) worker_->Terminate();
    if (hostId_ == HostWebPage && webPage_ && webPage_->Busy()) webPage_->Stop();
}

void TTalvikCommControl::AbandonJob(TJobOwner owner) {
    // Only the owner of the current job can abandon it, and 0 stands for no owner.
    if (owner == 0 || owner_ != owner || !busy_) return;
    if (worker_ || (webPage_ && webPage_->Busy())) {
        // A job cannot be closed under a running worker, so it is marked and cancelled, and
        // RunWorker closes it when the worker has finished.
        abandoned_ = true;
        CancelJob();
    } else {
        // Between two calls of a job that its client began separately no worker runs, so it can be
        // closed at once.
        EndJob();
    }
}

void TTalvikCommControl::ShowOptions() {
    if (busy_) return;
    Initialize();
    if (!initialised_) return;
    options_->exec();
    // The chosen language is passed on whatever exec() returned, a cancelled dialog included.
    Settings().SetUILanguage(options_->ChosenLanguage);
}

QString TTalvikCommControl::TestProcText() const {
    // Once set up, with pair 3, this reads "Init: True; Dir: 3".
    return QStringLiteral("Init: ") + (initialised_ ? QStringLiteral("True") : QStringLiteral("False")) +
           QStringLiteral("; Dir: ") + QString::number(pair_);
}

void TTalvikCommControl::TestProc() {
    Initialize();
    ShowMessage(TestProcText());
}

void TTalvikCommControl::ShowMessage(const QString& text) {
    // OK is the only button, so without a screen the box answerer presses it.
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok);
    box.exec();
}
