#pragma once
// Test support of the automation server: the process set up as the program
// sets itself up (window thread, analyses, settings' window side) with its
// registry, data and configuration folders in a temporary folder and the
// dictionaries of tests/data/automation, and a worker run to its end on
// the window thread.

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>

#include "dictionary_window/tests/WindowTestTools.h"
#include "foundation/untQXRConsts.h"
#include "platform/qt/QtSyncDispatcher.h"

namespace automation_test {

// The temporary folder of the test program (registry, data, config).
const std::string& TestHome();
// Where the build puts the dictionaries of tests/data/automation.
inline std::string AutomationDictionaryFolder() {
    return VERTANIX_BUILD_DIR "/automation-dictionaries/";
}

// Spanish to Polish.
constexpr TDirectionId DirEsPl = 9;

// Starts the worker in the direction and waits on the window thread.
template <typename TWorker> void RunToEnd(TWorker& worker, TDirectionId direction = DirEsPl) {
    worker.SetDirection(direction);
    worker.Start();
    WaitForWorker(worker);
}

// Handles every modal window that opens while it lives (looked for every
// 20 ms): act sees it, then it is closed.
class TModalWatch {
  public:
    explicit TModalWatch(std::function<void(QWidget&)> act) : act_(std::move(act)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            ++Seen;
            act_(*modal);
            modal->close();
        });
        timer_.start(20);
    }
    int Seen = 0;

  private:
    std::function<void(QWidget&)> act_;
    QTimer timer_;
};

// A client process; Do sends one command and waits for its answer line
// while this process serves the bus.
class TClient {
  public:
    explicit TClient(const QString& service,
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        process_.setProcessEnvironment(environment);
        process_.start(QStringLiteral(VERTANIX_VERTLINK_CLIENT), {service});
        process_.waitForStarted();
    }
    ~TClient() { Quit(); }
    TClient(const TClient&) = delete;
    TClient& operator=(const TClient&) = delete;

    void Send(const std::string& command) { process_.write(QByteArray::fromStdString(command + "\n")); }
    // The answer to the command sent last, "" when none came in time.
    std::string Answer(int milliseconds = 20000) {
        if (!WaitUntil([this] { return process_.canReadLine(); }, milliseconds)) return "";
        return process_.readLine().trimmed().toStdString();
    }
    // An answer has come and waits to be read.
    bool AnswerReady() { return process_.canReadLine(); }
    std::string Do(const std::string& command) {
        Send(command);
        return Answer();
    }
    // Ends the process at once, as a client that is killed.
    void Kill() {
        process_.kill();
        process_.waitForFinished();
    }
    void Quit() {
        if (process_.state() == QProcess::NotRunning) return;
        Send("quit");
        WaitUntil([this] { return process_.state() == QProcess::NotRunning; }, 5000);
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

  private:
    QProcess process_;
};

} // namespace automation_test
