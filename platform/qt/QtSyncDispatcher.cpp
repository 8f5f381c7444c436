#include "platform/qt/QtSyncDispatcher.h"

#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>
#include <QThread>

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/core/BaseThread.h"

namespace {

// What the dispatcher and its receiver share: the tasks, and the eventfd that
// wakes the window thread. Tasks cross between the threads only under the
// mutex, never inside a Qt event, so the hand-over is plain to check (thread
// sanitizer included) and posting allocates nothing inside Qt.
struct TShared {
    std::mutex mutex;
    std::deque<TSyncCall> tasks;
    bool receiverAlive = false;
    int wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    ~TShared() {
        if (wakeFd >= 0) ::close(wakeFd);
    }
};

// Runs the queued tasks one at a time, so a task that processes events (a
// modal dialog) may let later tasks run meanwhile without running any twice.
void RunQueued(TShared& shared) {
    for (;;) {
        TSyncCall task;
        {
            std::lock_guard<std::mutex> guard(shared.mutex);
            if (shared.tasks.empty()) return;
            task = std::move(shared.tasks.front());
            shared.tasks.pop_front();
        }
        task();
    }
}

std::mutex gInstalledMutex;
TShared* gInstalled = nullptr;

// Stands in once the application object has gone: calls are refused rather
// than run on the worker against windows that no longer exist.
class TClosedDispatcher final : public TSyncDispatcher {
  public:
    bool Post(TSyncCall) override { return false; }
};

// Lives on the window thread as a child of the application object, so it
// goes with it; its notifier runs the tasks when a worker signals the eventfd.
class TSyncReceiver final : public QObject {
  public:
    explicit TSyncReceiver(std::shared_ptr<TShared> shared)
        : QObject(QCoreApplication::instance()), shared_(std::move(shared)) {
        {
            std::lock_guard<std::mutex> guard(shared_->mutex);
            shared_->receiverAlive = shared_->wakeFd >= 0;
        }
        if (shared_->wakeFd < 0) return;
        auto* notifier = new QSocketNotifier(shared_->wakeFd, QSocketNotifier::Read, this);
        TShared* state = shared_.get();
        QObject::connect(notifier, &QSocketNotifier::activated, this, [state] {
            std::uint64_t count = 0;
            while (::read(state->wakeFd, &count, sizeof count) > 0) {
            }
            RunQueued(*state);
        });
    }
    ~TSyncReceiver() override {
        {
            std::lock_guard<std::mutex> guard(shared_->mutex);
            shared_->receiverAlive = false;
        }
        bool installed = false;
        {
            std::lock_guard<std::mutex> guard(gInstalledMutex);
            installed = gInstalled == shared_.get();
            if (installed) gInstalled = nullptr;
        }
        // Outside the lock: this drops the dispatcher, whose destructor runs now.
        if (installed) SetSyncDispatcher(std::make_shared<TClosedDispatcher>());
    }

  private:
    std::shared_ptr<TShared> shared_;
};

class TQtSyncDispatcher final : public TSyncDispatcher {
  public:
    TQtSyncDispatcher() : windowThread_(QThread::currentThread()), receiver_(new TSyncReceiver(shared_)) {}
    ~TQtSyncDispatcher() override {
        // The last reference may be dropped on a worker thread; the receiver
        // then goes with the application object.
        if (QThread::currentThread() != windowThread_) return;
        bool alive = false;
        {
            std::lock_guard<std::mutex> guard(shared_->mutex);
            alive = shared_->receiverAlive;
        }
        if (alive) delete receiver_;
    }

    bool Post(TSyncCall task) override {
        {
            std::lock_guard<std::mutex> guard(shared_->mutex);
            if (!shared_->receiverAlive) return false;
            shared_->tasks.push_back(std::move(task));
        }
        const std::uint64_t one = 1;
        return ::write(shared_->wakeFd, &one, sizeof one) == sizeof one || errno == EAGAIN;
    }

    TShared* Shared() const { return shared_.get(); }

  private:
    std::shared_ptr<TShared> shared_ = std::make_shared<TShared>();
    QThread* windowThread_;
    TSyncReceiver* receiver_;
};

} // namespace

void InstallQtSyncDispatcher() {
    auto dispatcher = std::make_shared<TQtSyncDispatcher>();
    {
        std::lock_guard<std::mutex> guard(gInstalledMutex);
        gInstalled = dispatcher->Shared();
    }
    SetSyncDispatcher(std::move(dispatcher));
}

void RemoveQtSyncDispatcher() {
    {
        std::lock_guard<std::mutex> guard(gInstalledMutex);
        if (!gInstalled) return;
        gInstalled = nullptr;
    }
    SetSyncDispatcher(nullptr);
}

void WaitForWorker(TBaseThread& worker) {
    if (IsWindowThread()) {
        // The worker posts a wake-up when it finishes, so a blocking pump ends.
        worker.WaitFor([] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); });
    } else {
        worker.WaitFor([] {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    }
}
