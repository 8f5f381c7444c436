#pragma once
// Worker threads and the calls they hand to the window thread.
//
// One thread of the process is the window thread: the one that installed the
// dispatcher (SetSyncDispatcher). A worker that must touch windows hands a
// call to it with Synchronize and blocks until the call has run there. The
// window side plugs in how calls get there: the Qt library posts them to the
// event loop; TSyncQueue below keeps them until the window thread runs them.
//
// The rule that keeps this free of deadlocks: the window thread never blocks
// on a worker that may call it. It waits with WaitFor and a pump that keeps
// running the calls handed to it; destroying a running worker first cancels
// the call it is waiting on (Synchronize then answers false) and asks it to
// terminate, so the worker can leave.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

using TSyncCall = std::function<void()>;

// Carries tasks to the window thread: Post may be called from any thread, and
// the task runs later on the window thread, in the order posted. False when
// the window thread is gone and the task will never run.
class TSyncDispatcher {
  public:
    virtual ~TSyncDispatcher() = default;
    virtual bool Post(TSyncCall task) = 0;
};

// Installs the dispatcher of the process and makes the calling thread the
// window thread; nullptr removes it (calls then run on the calling thread).
void SetSyncDispatcher(std::shared_ptr<TSyncDispatcher> dispatcher);
// Whether the calling thread is the window thread; false while none is set.
bool IsWindowThread();

// A dispatcher that keeps the tasks until the window thread runs them: for
// loops that are not Qt's, and for tests.
class TSyncQueue : public TSyncDispatcher {
  public:
    bool Post(TSyncCall task) override;
    // Runs the tasks posted so far, in order; with wait, first waits until
    // there is at least one. Answers how many ran.
    int RunPending(bool wait);

  private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<TSyncCall> tasks_;
};

class TBaseThread {
  public:
    // Error codes of a worker; descendants may add higher ones.
    static constexpr int ErrorNone = 0;
    static constexpr int ErrorOutOfMemory = 1;
    static constexpr int ErrorOther = 2;

    TBaseThread() = default;
    TBaseThread(const TBaseThread&) = delete;
    TBaseThread& operator=(const TBaseThread&) = delete;
    // Stops the worker (see Stop). A descendant whose Execute uses its own
    // members calls Stop in its destructor, before those members go.
    virtual ~TBaseThread();

    // Starts Execute on a new thread; a second call does nothing.
    void Start();
    // Asks the worker to stop; Execute polls Terminated.
    void Terminate() { terminated_.store(true); }
    bool Terminated() const { return terminated_.load(); }
    // Set as the very last action of the worker, after ErrorCode.
    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    // Read it once Finished is true.
    int ErrorCode() const { return errorCode_; }

    // Waits until the worker has finished, calling pump between looks. The
    // window thread passes its event pump (one that may block until something
    // arrives: the worker posts a wake-up when it finishes), so the calls
    // the worker hands it keep running. Then joins the thread. Returns at
    // once for a worker that was never started.
    void WaitFor(const std::function<void()>& pump);
    // Blocks until the worker has finished and joins it: for any thread but
    // the window thread, which must keep running the worker's calls (above).
    void WaitFor();
    // Cancels the call the worker waits on and every later one (Synchronize
    // answers false), asks it to terminate and joins it. Safe on the window
    // thread because the worker no longer waits for it.
    void Stop();

  protected:
    // The work. Whatever it throws is caught: out of memory gives error code
    // 1, anything else 2, and OnError runs on the worker thread.
    virtual void Execute() = 0;
    virtual void OnError() {}
    void SetErrorCode(int code) { errorCode_ = code; }

    // Runs call on the window thread and waits until it has run; on the
    // window thread itself, or when no dispatcher is installed, it runs
    // directly. What the call throws is thrown again here. False, without
    // running it, when the owner cancelled calls (it is destroying the worker)
    // or the window thread has gone.
    bool Synchronize(const TSyncCall& call);

  private:
    struct TRequest;
    void Run();

    std::thread thread_;
    std::atomic<bool> terminated_{false};
    std::atomic<bool> finished_{false};
    int errorCode_ = ErrorNone;
    std::mutex requestMutex_;
    std::shared_ptr<TRequest> pending_;
    bool cancelled_ = false;
};
