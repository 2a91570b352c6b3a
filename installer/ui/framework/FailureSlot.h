// An exception caught where it must not unwind (a window procedure, a dialog
// procedure, a thread entry) is kept here while the modal or message loop
// ends; the loop's caller takes it and rethrows it as if it had been thrown
// there. The first failure wins: later ones are usually its echoes. Each
// thread has its own slot, so a failure stays with the thread whose loop
// must rethrow it; a thread that hands its failure to another keeps it in
// that thread's slot (hence the lock).
#pragma once

#include <exception>
#include <mutex>
#include <utility>

namespace setup {

class FailureSlot {
public:
    // Keeps the failure unless one is kept already; true when it was kept.
    bool keep(std::exception_ptr failure) {
        std::lock_guard lock(mutex_);
        if (failure_ || !failure) return false;
        failure_ = std::move(failure);
        return true;
    }
    // Hands the kept failure over (null when none) and empties the slot.
    std::exception_ptr take() {
        std::lock_guard lock(mutex_);
        return std::exchange(failure_, nullptr);
    }
    bool holds() {
        std::lock_guard lock(mutex_);
        return static_cast<bool>(failure_);
    }

private:
    std::mutex mutex_;
    std::exception_ptr failure_;
};

// The calling thread's slot, filled by its window and dialog procedures and
// emptied where its modal or message loop returns.
inline FailureSlot& pendingFailure() {
    thread_local FailureSlot slot;
    return slot;
}

}  // namespace setup
