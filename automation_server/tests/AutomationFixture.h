#pragma once
// Test support of the automation server: the process set up as the program
// sets itself up (window thread, analyses, settings' window side) with its
// registry, data and configuration folders in a temporary folder and the
// dictionaries of tests/data/automation, and a worker run to its end on
// the window thread.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>
#include <string>

#include "foundation/untQXRConsts.h"
#include "platform/qt/QtSyncDispatcher.h"

namespace automation_test {

// The temporary folder of the test program (registry, data, config).
const std::string& TestHome();
// Where the build puts the dictionaries of tests/data/automation.
inline std::string AutomationDictionaryFolder() { return VERTANIX_BUILD_DIR "/automation-dictionaries/"; }

// Spanish to Polish.
constexpr TDirectionId DirEsPl = 9;

// Starts the worker in the direction and waits on the window thread.
template <typename TWorker>
void RunToEnd(TWorker& worker, TDirectionId direction = DirEsPl) {
    worker.SetDirection(direction);
    worker.Start();
    WaitForWorker(worker);
}

// Processes events until done answers true or the time is up; done's last answer.
inline bool PumpUntil(const std::function<bool()>& done, int milliseconds = 20000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace automation_test
