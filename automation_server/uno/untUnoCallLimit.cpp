/*
 * Runs calls to the office on a worker thread under a time limit, and keeps a document from being
 * closed while a caller holds it. The thread that asked waits for the worker: the application's
 * own thread goes on serving Qt events, other threads block. When the limit passes, the office
 * connections are dropped so that the stuck call returns, and the caller gets a std::runtime_error
 * once the worker is joined. A hold adds a close listener to the document and removes it when the
 * last owner lets go.
 */
#include "automation_server/uno/untUnoCallLimit.h"

#include "automation_server/uno/untUnoConnection.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include <com/sun/star/lang/EventObject.hpp>
#include <com/sun/star/util/CloseVetoException.hpp>
#include <com/sun/star/util/XCloseBroadcaster.hpp>
#include <com/sun/star/util/XCloseListener.hpp>
#include <cppuhelper/implbase1.hxx>
#include <rtl/ref.hxx>

namespace css = com::sun::star;
using css::uno::Reference;

namespace {

// In milliseconds; atomic because calls may start on different threads.
std::atomic<int> gTimeLimit{30000};

// Set on the thread that runs an office call: calls made inside it run
// directly.
thread_local bool tInsideCall = false;

struct TCallState {
    std::mutex Mutex;
    std::condition_variable Done;
    bool Finished = false;
    std::exception_ptr Failure;
};

// Office exceptions do not derive from std::exception, so their message is carried over as UTF-8
// for callers that catch only standard ones.
std::runtime_error OfficeFailure(const css::uno::Exception& e) {
    const rtl::OString message = rtl::OUStringToOString(e.Message, RTL_TEXTENCODING_UTF8);
    return std::runtime_error("LibreOffice: " +
                              std::string(message.getStr(), static_cast<std::size_t>(message.getLength())));
}

// Runs the call here, its office exception as std::runtime_error.
void RunHere(const std::function<void()>& call) {
    try {
        call();
    } catch (const css::uno::Exception& e) {
        throw OfficeFailure(e);
    }
}

} // namespace

int OfficeCallTimeLimit() {
    return gTimeLimit.load();
}

void SetOfficeCallTimeLimit(int milliseconds) {
    gTimeLimit.store(milliseconds);
}

// A nested call runs directly on the worker, under the limit of the outer call. Exceptions of the
// call reach the caller, office ones as std::runtime_error.
void RunOfficeCall(const std::function<void()>& call) {
    if (tInsideCall) {
        RunHere(call);
        return;
    }
    // Read once, so that the deadline and the message agree even if the limit is changed while
    // events are served.
    const int limit = OfficeCallTimeLimit();
    QCoreApplication* application = QCoreApplication::instance();
    const bool serveEvents = application && QThread::currentThread() == application->thread();
    QAbstractEventDispatcher* dispatcher = serveEvents ? QAbstractEventDispatcher::instance() : nullptr;
    const auto state = std::make_shared<TCallState>();
    // The call is joined before this returns, whatever happens, so it may
    // use what the caller's frame holds.
    std::thread caller([&call, state, dispatcher] {
        tInsideCall = true;
        std::exception_ptr failure;
        try {
            // An exception leaving the thread function would end the program, so it is stored and
            // rethrown by the caller after the join.
            RunHere(call);
        } catch (...) {
            failure = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> guard(state->Mutex);
            state->Failure = failure;
            state->Finished = true;
        }
        // Finished is set before either wake-up, so a waiter that wakes finds it true.
        state->Done.notify_all();
        if (dispatcher) dispatcher->wakeUp();
    });
    const auto finished = [&] {
        std::lock_guard<std::mutex> guard(state->Mutex);
        return state->Finished;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit);
    bool timedOut = false;
    if (serveEvents) {
        // Wakes the loop below when the limit passes.
        QTimer alarm;
        alarm.setSingleShot(true);
        alarm.start(limit);
        while (!finished()) {
            if (!timedOut && std::chrono::steady_clock::now() >= deadline) {
                timedOut = true;
                // The call waits for an answer that does not come: with
                // the connections gone it returns.
                DropUnoConnections();
            }
            // Event handlers run here, in the middle of the call, and may start office calls of
            // their own.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    } else {
        std::unique_lock<std::mutex> lock(state->Mutex);
        if (!state->Done.wait_until(lock, deadline, [&] { return state->Finished; })) {
            timedOut = true;
            // The worker needs this mutex to report its end, so it is not held while the
            // connections are dropped.
            lock.unlock();
            DropUnoConnections();
            lock.lock();
            state->Done.wait(lock, [&] { return state->Finished; });
        }
    }
    caller.join();
    // A call that passed the limit counts as failed, whatever its own outcome. The seconds are
    // rounded up: 1500 ms gives (1500 + 999) / 1000 = 2.
    if (timedOut)
        throw std::runtime_error("LibreOffice did not answer within " + std::to_string((limit + 999) / 1000) +
                                 " s");
    if (state->Failure) std::rethrow_exception(state->Failure);
}

namespace {

// Refuses every close while it holds.
class TCloseVeto : public cppu::WeakImplHelper1<css::util::XCloseListener> {
  public:
    void SAL_CALL queryClosing(const css::lang::EventObject& source, sal_Bool) override {
        if (Holding.load())
            throw css::util::CloseVetoException(rtl::OUString("Vertlink is translating the document"),
                                                source.Source);
    }
    void SAL_CALL notifyClosing(const css::lang::EventObject&) override {}
    void SAL_CALL disposing(const css::lang::EventObject&) override {}

    std::atomic<bool> Holding{true};
};

struct THold {
    Reference<css::util::XCloseBroadcaster> Document;
    rtl::Reference<TCloseVeto> Veto;

    ~THold() {
        // Lifted first, so that closing is allowed even if the listener cannot be removed.
        Veto->Holding.store(false);
        if (!Document.is()) return;
        try {
            OfficeCall(
                [&] { Document->removeCloseListener(Reference<css::util::XCloseListener>(Veto.get())); });
        } catch (...) {
            // The office has gone or does not answer: the veto holds no more.
        }
    }
};

} // namespace

// Throws if the model cannot be closed through XCloseBroadcaster or the call fails. The
// shared_ptr<void> still destroys a THold, so dropping the last copy ends the veto.
std::shared_ptr<void> HoldUnoDocument(const Reference<css::frame::XModel>& model) {
    auto hold = std::make_shared<THold>();
    hold->Veto = new TCloseVeto;
    OfficeCall([&] {
        hold->Document.set(model, css::uno::UNO_QUERY_THROW);
        hold->Document->addCloseListener(Reference<css::util::XCloseListener>(hold->Veto.get()));
    });
    return hold;
}
