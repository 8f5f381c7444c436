/*
 * Runs TBaseThread through a small subclass whose Execute calls a given function, and checks how
 * calls reach the window thread, how exceptions become error codes, and how waiting, terminating
 * and destroying behave. In the fixture's tests a worker's Sync goes through a shared TSyncQueue,
 * and the test thread plays the window thread by pumping that queue while it waits. The last two
 * tests set no dispatcher, and there a call runs on the worker itself.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <thread>

#include "platform/core/BaseThread.h"

namespace {

// A worker whose work is a function, so each test writes only the work.
class TFnThread : public TBaseThread {
  public:
    explicit TFnThread(std::function<void(TFnThread&)> work) : work_(std::move(work)) {}
    // Stopping must happen here: work_ belongs to this class and is destroyed before the base's
    // destructor runs, while Execute could still be inside it.
    ~TFnThread() override { Stop(); }
    bool Sync(const TSyncCall& call) { return Synchronize(call); }
    int errorCalls = 0;

  protected:
    void Execute() override { work_(*this); }
    void OnError() override { ++errorCalls; }

  private:
    std::function<void(TFnThread&)> work_;
};

class BaseThreadTest : public ::testing::Test {
  protected:
    void SetUp() override { SetSyncDispatcher(queue_); }
    // The dispatcher is global, so it is cleared before the next test, which may count on having
    // none.
    void TearDown() override { SetSyncDispatcher(nullptr); }
    void Pump() { queue_->RunPending(true); }
    std::shared_ptr<TSyncQueue> queue_ = std::make_shared<TSyncQueue>();
};

TEST_F(BaseThreadTest, CallsRunOnTheWindowThreadInOrder) {
    const std::thread::id window = std::this_thread::get_id();
    int counter = 0; // touched only on the window thread
    bool allOnWindow = true;
    TFnThread worker([&](TFnThread& self) {
        for (int i = 0; i < 2000; ++i) {
            self.Sync([&, i] {
                allOnWindow = allOnWindow && std::this_thread::get_id() == window && IsWindowThread();
                // The counter moves only when call i finds it at i. If call 5 were lost or came
                // after call 6, the counter would stop short of 2000.
                if (counter == i) ++counter;
            });
        }
    });
    EXPECT_TRUE(IsWindowThread());
    worker.Start();
    // The worker is held in Sync until its call is answered, so this thread has to keep pumping
    // while it waits.
    worker.WaitFor([&] { Pump(); });
    EXPECT_TRUE(worker.Finished());
    EXPECT_EQ(counter, 2000);
    EXPECT_TRUE(allOnWindow);
    EXPECT_EQ(worker.ErrorCode(), TBaseThread::ErrorNone);
}

TEST_F(BaseThreadTest, FailuresBecomeErrorCodes) {
    struct TCase {
        std::function<void(TFnThread&)> work;
        int code;
    };
    const TCase cases[] = {
        {[](TFnThread&) {}, TBaseThread::ErrorNone},
        {[](TFnThread&) { throw std::bad_alloc(); }, TBaseThread::ErrorOutOfMemory},
        {[](TFnThread&) { throw std::runtime_error("x"); }, TBaseThread::ErrorOther},
        {[](TFnThread&) { throw 42; }, TBaseThread::ErrorOther},
        // What a call on the window thread throws comes back to the worker.
        {[](TFnThread& self) { self.Sync([] { throw std::logic_error("y"); }); }, TBaseThread::ErrorOther},
    };
    for (const TCase& c : cases) {
        TFnThread worker(c.work);
        worker.Start();
        worker.WaitFor([&] { Pump(); });
        EXPECT_TRUE(worker.Finished());
        EXPECT_EQ(worker.ErrorCode(), c.code);
        // OnError runs once for a failed worker and not at all after a normal end: 0, 1, 1, 1, 1
        // over the five cases.
        EXPECT_EQ(worker.errorCalls, c.code == TBaseThread::ErrorNone ? 0 : 1);
    }
}

TEST_F(BaseThreadTest, DestroyingAWaitingWorkerCancelsItsCall) {
    std::atomic<int> answers{0};
    std::atomic<bool> ran{false};
    std::atomic<bool> waiting{false};
    {
        TFnThread worker([&](TFnThread& self) {
            waiting = true;
            // Never served: the window thread does not pump here.
            if (!self.Sync([&] { ran = true; })) ++answers;
            if (!self.Sync([&] { ran = true; })) ++answers;
        });
        worker.Start();
        while (!waiting) std::this_thread::yield();
    }
    // Both calls must answer false: the first is cut short by the destructor, the second is made
    // when the worker is already being stopped. The atomics are declared outside the block, so
    // they outlive the worker.
    EXPECT_EQ(answers, 2);
    queue_->RunPending(false); // the cancelled call stays unrun
    EXPECT_FALSE(ran);
}

TEST_F(BaseThreadTest, TerminateIsSeenByTheWorker) {
    std::atomic<bool> started{false};
    TFnThread worker([&](TFnThread& self) {
        started = true;
        while (!self.Terminated()) std::this_thread::yield();
    });
    worker.Start();
    while (!started) std::this_thread::yield();
    // Waiting for started first makes sure that the request arrives while the work is running, not
    // before it began.
    worker.Terminate();
    worker.WaitFor([&] { Pump(); });
    EXPECT_TRUE(worker.Finished());
}

TEST_F(BaseThreadTest, WaitingForAWorkerNeverStartedReturns) {
    TFnThread worker([](TFnThread&) {});
    worker.WaitFor([&] { Pump(); });
    // Finished tells of work that ran to its end, so it stays false here although the wait
    // returned.
    EXPECT_FALSE(worker.Finished());
}

// Off the window thread the wait blocks until the worker's end: its work is
// done and the thread joined when it returns, however long the worker takes.
TEST(BaseThreadNoDispatcher, BlockingWaitEndsWithTheWorker) {
    SetSyncDispatcher(nullptr);
    std::atomic<int> done{0};
    TFnThread worker([&](TFnThread&) {
        // The pause keeps the worker busy when WaitFor begins; a wait that returned early would
        // find done still 0.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        done = 1;
    });
    worker.Start();
    worker.WaitFor();
    EXPECT_EQ(done.load(), 1);
    EXPECT_TRUE(worker.Finished());
    worker.WaitFor(); // already joined: returns at once

    TFnThread never([](TFnThread&) {});
    never.WaitFor();
    EXPECT_FALSE(never.Finished());
}

TEST(BaseThreadNoDispatcher, CallsRunDirectly) {
    SetSyncDispatcher(nullptr);
    EXPECT_FALSE(IsWindowThread());
    std::thread::id where;
    std::thread::id workerId;
    TFnThread worker([&](TFnThread& self) {
        workerId = std::this_thread::get_id();
        EXPECT_TRUE(self.Sync([&] { where = std::this_thread::get_id(); }));
    });
    worker.Start();
    worker.WaitFor([] { std::this_thread::yield(); });
    // Had the call not run, where would still be the default id, which no running thread has.
    EXPECT_EQ(where, workerId);
}

} // namespace
