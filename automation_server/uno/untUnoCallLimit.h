#pragma once
// Calls into a running LibreOffice with a time limit, and the hold that
// keeps a document open while a job works on it.
//
// An office that stops answering (stopped, hung, a dialog of its own in
// the way) would hold the caller for as long as it is silent. Every call
// of the host adapters therefore runs on a thread of its own while the
// caller waits at most OfficeCallTimeLimit(), serving the window thread's
// events meanwhile when it is the window thread, so other clients are
// served. When the limit passes, the process's connections to the offices
// are dropped (the waiting call then returns at once, and the next look-up
// connects anew) and the call fails with std::runtime_error. Calls made
// inside such a call run directly. A failure of the office's own becomes
// std::runtime_error with its message, "LibreOffice: ...".

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include <com/sun/star/frame/XModel.hpp>

// Milliseconds; 30 s unless set (tests set less).
int OfficeCallTimeLimit();
void SetOfficeCallTimeLimit(int milliseconds);

// Runs call as described above; throws what it threw (an office exception
// as std::runtime_error) or the time limit's failure.
void RunOfficeCall(const std::function<void()>& call);

template <typename F> auto OfficeCall(F call) -> decltype(call()) {
    using TResult = decltype(call());
    if constexpr (std::is_void_v<TResult>) {
        RunOfficeCall([&] { call(); });
    } else {
        std::optional<TResult> result;
        RunOfficeCall([&] { result.emplace(call()); });
        return std::move(*result);
    }
}

// Keeps the document from being closed while the returned object lives:
// the office's close veto refuses every close (the user's, another
// program's) meanwhile; afterwards the document can be closed again. A
// close refused so is not made up for later: the user closes it again.
// Throws like RunOfficeCall when the veto cannot be set up.
std::shared_ptr<void>
HoldUnoDocument(const com::sun::star::uno::Reference<com::sun::star::frame::XModel>& model);
