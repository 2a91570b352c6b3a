// The installer's worker threads: a thread created suspended at construction
// that runs the object's run hook once started. Failures of the wrapper are
// thrown as Thread::Error; whatever leaves run is dropped and the thread ends
// with exit code 0.
#pragma once

#include "common/win32/Handles.h"

#include <windows.h>

namespace thread {

// Base of the library's errors, thrown and caught by value.
class GenericError {
public:
    GenericError(const char* className, const char* message) noexcept : className_(className), message_(message) {}
    const char* className() const noexcept { return className_; }
    const char* message() const noexcept { return message_; }

private:
    const char* className_;
    const char* message_;
};

// Work handed to a Thread that is not a subclass of it.
class Runnable {
public:
    virtual ~Runnable() = default;
    virtual void run() = 0;
};

class Thread {
public:
    class Error : public GenericError {
    public:
        explicit Error(const char* message) noexcept : GenericError("class Thread", message) {}
    };

    // Creates the thread at once, suspended; "Can't create thread." when it
    // cannot be made. The runnable, if any, must outlive the run.
    explicit Thread(Runnable* runnable = nullptr);
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
    // A thread never started ends here without running its work (the
    // destructor lets it go and waits the moment it takes to end). A started
    // thread is neither waited for nor stopped: only the handle is closed.
    // So only the owner destroys the object of a started thread, and only
    // once wait has reported the end, or when its run touches the object no
    // more (a run that copied what it needs first). A run must never destroy
    // its own object.
    virtual ~Thread();

    // Default: the runnable's run, or nothing.
    virtual void run();

    // Lets the thread run; once only ("Thread can be started only once."),
    // "Thread can not be started." when resuming fails, which leaves it not
    // started.
    void start();
    // True once start has let the thread run.
    bool started() const noexcept { return started_; }

    // True once the thread has ended, waiting at most the given milliseconds
    // (INFINITE: until it ends; 0: just looks). A thread not started does
    // not end, so waiting for it without a limit never returns.
    bool wait(unsigned long milliseconds);

    HANDLE handle() const noexcept { return handle_.get(); }

private:
    static unsigned __stdcall entry(void* self);

    Runnable* runnable_;
    bool started_ = false;
    // Set by a destructor that finds the thread not started, before it lets
    // the thread go; resuming the thread orders the write before its read.
    bool abandoned_ = false;
    win32::UniqueKernelHandle handle_;
};

// Sleeps for the given milliseconds; always true.
bool sleep(unsigned long milliseconds);

}  // namespace thread
