#pragma once
// The control object of Vertlink: the one object of the process (the program
// makes it after the application object and hands it to the service) that
// runs translation jobs for every automation object. It initialises the settings,
// the dialogs and the dictionaries on first need, runs at most one job at a
// time behind the shared progress box with its stop button, starts the
// worker that fits the host program and waits for it, and opens the
// translator options.
//
// Everything here runs on the window thread. While a worker runs, the wait
// processes events (it sleeps until one comes: the worker's calls, its end,
// the stop button, other clients' calls), so other clients are served in the
// middle of a job; the busy flag refuses their jobs, and a second worker is
// never started beside a running one.
//
// Exceptions of the settings, the dialogs or a host program pass through to
// the caller; a job begun by the call that fails is ended first, so a
// failure never leaves the process busy. A job refused because another one
// runs throws TJobBusy; a document job whose worker ended before its work
// was done (a host call failed or the host stopped answering) throws
// TJobFailed with how much was done. A job the user stopped ends normally.
//
// Jobs have an owner, the automation object that began them (0: none); the
// automation objects use it to keep one client from taking over another
// client's job.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "automation_server/untHostObjects.h"

class TCustomTransThread2;
class TfrmDodajProfil;
class TfrmKonwersjaLista;
class TfrmOpcjeTrans;
class TTranslatorIE;

// Host numbers of a job.
constexpr std::uint8_t HostNone = 0;
constexpr std::uint8_t HostWebPage = 1;
constexpr std::uint8_t HostWordProcessor = 2;
constexpr std::uint8_t HostSpreadsheet = 3;
constexpr std::uint8_t HostPresentation = 4;
constexpr std::uint8_t HostMailItem = 5;
constexpr std::uint8_t HostLooseText = 6;

using TJobOwner = std::uint64_t;

// Another job runs: nothing was done, the client may try again when it has
// ended.
class TJobBusy : public std::runtime_error {
  public:
    TJobBusy();
};

// A job that ended before its work was done; what() says how much was done
// and why ("error 2: the job stopped after 3 of 10 sentences: ...").
class TJobFailed : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TTalvikCommControl {
  public:
    TTalvikCommControl();
    ~TTalvikCommControl();
    TTalvikCommControl(const TTalvikCommControl&) = delete;
    TTalvikCommControl& operator=(const TTalvikCommControl&) = delete;

    // The program's arguments (without its name and the automation
    // switches); a mode switch among them chooses the settings' mode.
    std::vector<std::string> CommandLine;

    // Once per process: the settings of mode "TrInt" with the dictionaries
    // of their pair, the dialogs, behind a wait box. A failure leaves the
    // object uninitialised; the next call tries again.
    void Initialize();
    // Opens the dictionaries of the current pair.
    void ApplyDirection();
    // Starts a job: a pair the product offers becomes the current one (0 or
    // any other keeps it), then the progress box with its stop button shows.
    void BeginJob(std::uint8_t host, std::int32_t pair, TJobOwner owner = 0);
    void EndJob();

    // One job in a host document; with beginEnd, refused while busy. Host 0
    // and 6 translate nothing.
    void Translate(std::uint8_t host, const THostRef& document, bool beginEnd, std::int32_t pair,
                   bool selection, TJobOwner owner = 0);
    // Loose text in place: plain text comes back as its lines, each followed
    // by CR LF. Without beginEnd the job's state is not looked at and the
    // current pair is used.
    void TranslateText(std::u16string& text, std::int32_t pair, bool progress, bool beginEnd);
    void TranslateHtml(std::u16string& text, std::int32_t pair, bool progress, bool beginEnd);

    void TranslateWord(const THostRef& document, bool selection);
    void TranslateExcel(const THostRef& application, bool selection);
    void TranslatePowerPoint(const THostRef& application, bool selection);
    void TranslateIE(const THostRef& document);
    void TranslateMailItem(const THostRef& item);
    void RunTextThread(std::u16string& text, bool progress);
    void RunHtmlThread(std::u16string& text, bool progress);

    // The stop button: the running worker is asked to end.
    void CancelJob();
    // The translator options, modal; nothing while busy.
    void ShowOptions();
    // A message box: "Init: True; Dir: 9".
    void TestProc();
    // A simple message box with an OK button, titled with the application
    // title; returns when it is closed.
    void ShowMessage(const QString& text);
    // The text TestProc shows.
    QString TestProcText() const;

    // The owner's automation object is gone: a job it began is ended (its
    // running worker is stopped first).
    void AbandonJob(TJobOwner owner);

    bool Initialised() const { return initialised_; }
    bool Busy() const { return busy_; }
    bool Cancelled() const { return cancel_; }
    std::int32_t Pair() const { return pair_; }
    std::uint8_t HostId() const { return hostId_; }
    TJobOwner JobOwner() const { return owner_; }
    // The job's owner has gone and its worker is winding down.
    bool JobAbandoned() const { return busy_ && abandoned_; }
    bool WorkerRunning() const { return worker_ != nullptr; }
    // The title of the program's boxes: the translator's title for the
    // job's pair once a job has begun.
    QString ApplicationTitle() const;
    TfrmOpcjeTrans* OptionsDialog() const { return options_.get(); }
    // The web-page translator; exists once initialised.
    TTranslatorIE* WebPageTranslator() const { return webPage_.get(); }

  private:
    // Runs work inside a job of the host when beginEnd is set (refused
    // while busy; the job ends on every way out), else as it stands; not at
    // all while uninitialised.
    void InJob(std::uint8_t host, std::int32_t pair, bool beginEnd, TJobOwner owner,
               const std::function<void()>& work);
    // How a worker's run went.
    struct TWorkerRun {
        int Error = 0;
        // What failed, when the worker said.
        std::string Failure;
        // Pieces written (progress reports) of the count it began with.
        int Done = 0;
        int Total = 0;
    };
    // Runs the worker to its end while processing events; throws TJobBusy
    // (nothing run) while another worker runs.
    TWorkerRun RunWorker(TCustomTransThread2& worker, bool progress);
    // The string-list worker over the text's lines; the text gets what was
    // translated even when the run failed.
    TWorkerRun RunLines(std::u16string& text, bool progress);
    // Throws TJobFailed when the run ended with an error (not for a job
    // whose client has gone).
    void ReportCutShort(const TWorkerRun& run, const char* pieces) const;

    bool initialised_ = false;
    bool initialising_ = false;
    std::int32_t pair_;
    bool busy_ = false;
    bool cancel_ = false;
    std::uint8_t hostId_ = HostNone;
    TJobOwner owner_ = 0;
    // A job whose owner went while its worker ran: ended after the worker.
    bool abandoned_ = false;
    TCustomTransThread2* worker_ = nullptr;
    QString title_;
    std::unique_ptr<TfrmOpcjeTrans> options_;
    std::unique_ptr<TfrmKonwersjaLista> conversions_;
    std::unique_ptr<TfrmDodajProfil> profileEditor_;
    std::unique_ptr<TTranslatorIE> webPage_;
};
