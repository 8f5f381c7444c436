#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>

#include "platform/core/BaseThread.h"
#include "platform/qt/QtSyncDispatcher.h"

namespace {

class TCountingWorker : public TBaseThread {
  public:
    TCountingWorker(int calls, int& counter) : calls_(calls), counter_(counter) {}
    ~TCountingWorker() override { Stop(); }
    bool allOnWindowThread = true;

  protected:
    void Execute() override {
        QThread* window = QCoreApplication::instance()->thread();
        for (int i = 0; i < calls_ && !Terminated(); ++i) {
            Synchronize([this, window] {
                allOnWindowThread = allOnWindowThread && QThread::currentThread() == window;
                ++counter_;
            });
        }
    }

  private:
    int calls_;
    int& counter_;
};

class QtSyncDispatcherTest : public ::testing::Test {
  protected:
    void SetUp() override { InstallQtSyncDispatcher(); }
    void TearDown() override { RemoveQtSyncDispatcher(); }
};

// Many calls from a worker while the window thread also serves a timer and
// other posted events; the test ends only if nothing deadlocks.
TEST_F(QtSyncDispatcherTest, ManyCallsWhileTheWindowThreadProcessesEvents) {
    int counter = 0;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(1);
    TCountingWorker worker(10000, counter);
    worker.Start();
    WaitForWorker(worker);
    timer.stop();
    EXPECT_TRUE(worker.Finished());
    EXPECT_EQ(worker.ErrorCode(), TBaseThread::ErrorNone);
    EXPECT_EQ(counter, 10000);
    EXPECT_TRUE(worker.allOnWindowThread);
    EXPECT_GT(ticks, 0);
}

TEST_F(QtSyncDispatcherTest, SeveralWorkersAtOnce) {
    int counterA = 0;
    int counterB = 0;
    TCountingWorker a(3000, counterA);
    TCountingWorker b(3000, counterB);
    a.Start();
    b.Start();
    WaitForWorker(a);
    WaitForWorker(b);
    EXPECT_EQ(counterA + counterB, 6000);
}

// The window thread destroys a worker that is waiting on it without pumping.
TEST_F(QtSyncDispatcherTest, DestroyingARunningWorkerDoesNotHang) {
    int counter = 0;
    {
        TCountingWorker worker(1000000, counter);
        worker.Start();
        QThread::msleep(20);
    }
    QCoreApplication::processEvents(); // cancelled calls do not run afterwards
    const int after = counter;
    QCoreApplication::processEvents();
    EXPECT_EQ(counter, after);
}

} // namespace
