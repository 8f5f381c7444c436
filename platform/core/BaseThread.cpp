/*
 * Runs a worker's Execute on its own thread and lets it hand single calls to the window thread,
 * blocking until each is answered. A call travels as a shared TRequest: Synchronize publishes it
 * in pending_, posts a closure to the current dispatcher and sleeps on the request's condition
 * variable until the closure marks it done or Stop marks it cancelled. requestMutex_ guards
 * pending_ and cancelled_, while the request's own mutex guards its fields. Where both are held,
 * requestMutex_ is taken first.
 */
#include "platform/core/BaseThread.h"

#include <exception>
#include <new>
#include <utility>

namespace {

std::mutex gDispatcherMutex;
std::shared_ptr<TSyncDispatcher> gDispatcher;
// Atomic so that IsWindowThread needs no lock; a default id means that no window thread is set.
std::atomic<std::thread::id> gWindowThread{std::thread::id()};

// Returns a shared copy, so a caller can still post to the dispatcher while another thread
// replaces it.
std::shared_ptr<TSyncDispatcher> CurrentDispatcher() {
    std::lock_guard<std::mutex> guard(gDispatcherMutex);
    return gDispatcher;
}

} // namespace

void SetSyncDispatcher(std::shared_ptr<TSyncDispatcher> dispatcher) {
    std::lock_guard<std::mutex> guard(gDispatcherMutex);
    gWindowThread.store(dispatcher ? std::this_thread::get_id() : std::thread::id());
    gDispatcher.swap(dispatcher);
    // The old dispatcher goes after the lock is released.
}

bool IsWindowThread() {
    const std::thread::id window = gWindowThread.load();
    return window != std::thread::id() && window == std::this_thread::get_id();
}

bool TSyncQueue::Post(TSyncCall task) {
    {
        std::lock_guard<std::mutex> guard(mutex_);
        tasks_.push_back(std::move(task));
    }
    posted_.notify_all();
    return true;
}

int TSyncQueue::RunPending(bool wait) {
    std::deque<TSyncCall> batch;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (wait) posted_.wait(lock, [this] { return !tasks_.empty(); });
        // Taking the whole queue lets the tasks run unlocked, so a task may itself call Post. If A
        // and B are queued and A posts C, this call answers 2 and C waits for the next one.
        batch.swap(tasks_);
    }
    for (TSyncCall& task : batch) task();
    return static_cast<int>(batch.size());
}

// One call handed to the window thread. The worker waits on it until the
// window thread has run it or the owner has cancelled it.
struct TBaseThread::TRequest {
    std::mutex mutex;
    std::condition_variable changed;
    TSyncCall call;
    bool done = false;
    bool cancelled = false;
    std::exception_ptr error;
};

TBaseThread::~TBaseThread() { Stop(); }

void TBaseThread::Stop() {
    {
        std::lock_guard<std::mutex> guard(requestMutex_);
        // Set under the same lock that publishes pending_: a Synchronize under way either sees the
        // flag and returns, or has its request cancelled below.
        cancelled_ = true;
        if (pending_) {
            std::lock_guard<std::mutex> requestGuard(pending_->mutex);
            pending_->cancelled = true;
            pending_->changed.notify_all();
        }
    }
    Terminate();
    if (thread_.joinable()) thread_.join();
}

void TBaseThread::Start() {
    // After a join thread_ is no longer joinable, so finished_ is what keeps a completed worker
    // from starting again.
    if (thread_.joinable() || finished_.load()) return;
    thread_ = std::thread([this] { Run(); });
}

void TBaseThread::Run() {
    try {
        try {
            Execute();
        } catch (const std::bad_alloc&) {
            errorCode_ = ErrorOutOfMemory;
            OnError();
        } catch (...) {
            errorCode_ = ErrorOther;
            OnError();
        }
    } catch (...) {
        // OnError must not throw; if it does, the worker still ends cleanly.
        if (errorCode_ == ErrorNone) errorCode_ = ErrorOther;
    }
    finished_.store(true, std::memory_order_release);
    // Wakes a window thread that waits in a blocking pump.
    if (std::shared_ptr<TSyncDispatcher> dispatcher = CurrentDispatcher()) dispatcher->Post([] {});
}

void TBaseThread::WaitFor(const std::function<void()>& pump) {
    if (!thread_.joinable()) return; // never started, or already joined
    while (!Finished()) pump();
    // Tested again because the pump may already have joined the thread, for instance through Stop.
    if (thread_.joinable()) thread_.join();
}

void TBaseThread::WaitFor() {
    if (thread_.joinable()) thread_.join();
}

bool TBaseThread::Synchronize(const TSyncCall& call) {
    std::shared_ptr<TSyncDispatcher> dispatcher = CurrentDispatcher();
    if (!dispatcher || IsWindowThread()) {
        call();
        return true;
    }
    auto request = std::make_shared<TRequest>();
    request->call = call;
    {
        std::lock_guard<std::mutex> guard(requestMutex_);
        if (cancelled_) return false;
        pending_ = request;
    }
    // Captures the request and not this, because a cancelled closure can still be queued after the
    // worker object is gone.
    const bool posted = dispatcher->Post([request] {
        TSyncCall work;
        {
            std::lock_guard<std::mutex> guard(request->mutex);
            if (request->cancelled) return;
            // Moved out so that the call runs without the mutex, which Stop also needs.
            work = std::move(request->call);
        }
        std::exception_ptr error;
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        std::lock_guard<std::mutex> guard(request->mutex);
        request->error = error;
        request->done = true;
        request->changed.notify_all();
    });
    bool ran = false;
    std::exception_ptr error;
    if (posted) {
        std::unique_lock<std::mutex> lock(request->mutex);
        request->changed.wait(lock, [&] { return request->done || request->cancelled; });
        ran = request->done;
        error = request->error;
    }
    {
        std::lock_guard<std::mutex> guard(requestMutex_);
        pending_.reset();
    }
    // Thrown only after pending_ is cleared, so a failed call leaves no stale request behind.
    if (error) std::rethrow_exception(error);
    return ran;
}
