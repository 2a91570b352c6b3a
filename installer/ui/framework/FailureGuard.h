// The one way the installer catches a failure where it must not unwind (a
// window or dialog procedure, a thread's run) and describes one at the top
// level. The caught failure is kept in the thread's pendingFailure() and
// rethrown where the modal or message loop it interrupted has ended.
#pragma once

#include "installer/core/startup/ErrorBoxText.h"
#include "installer/ui/framework/FailureSlot.h"

#include <exception>
#include <utility>

namespace setup {

// Runs the work; a failure leaving it is kept in `slot` and then `onFailure`
// runs (it must not throw). The work's result, or `fallback`.
template <typename Result, typename Work, typename OnFailure>
Result keepingFailureIn(FailureSlot& slot, Work&& work, Result fallback, OnFailure&& onFailure) noexcept {
    try {
        return std::forward<Work>(work)();
    } catch (...) {
        slot.keep(std::current_exception());
    }
    onFailure();
    return fallback;
}

// The same for a procedure whose own thread's loop rethrows the failure.
template <typename Result, typename Work, typename OnFailure>
Result keepingFailure(Work&& work, Result fallback, OnFailure&& onFailure) noexcept {
    return keepingFailureIn(pendingFailure(), std::forward<Work>(work), fallback, std::forward<OnFailure>(onFailure));
}

// Rethrows a kept failure, if there is one, where the loop it ended returns.
inline void rethrowPendingFailure() {
    if (std::exception_ptr failure = pendingFailure().take()) std::rethrow_exception(failure);
}

// The box that reports a failure: WinException, FileException,
// thread::Thread::Error (its message), or anything else ("Unknown").
ErrorBoxText describeFailure(std::exception_ptr failure) noexcept;

// Shows that box without an owner window, with the warning icon.
void showFailureBox(std::exception_ptr failure) noexcept;

}  // namespace setup
