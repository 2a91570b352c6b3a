/*
 * Exercises thread::Thread against the system's own view of its thread. Each test builds
 * manual-reset events and checks suspend counts, exit codes and signalled states through the raw
 * handle. Gate holds its run at an event, so a test can act while the thread is known to be
 * running. Duplicated handles keep a thread observable after its object has closed its own handle.
 */
#include "installer/thread/Thread.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using win32::UniqueKernelHandle;

// Manual-reset and initially unsignalled (TRUE, FALSE), so once set the event stays signalled for
// every later check, including polls with a 0 ms limit.
UniqueKernelHandle makeEvent() { return UniqueKernelHandle(::CreateEventW(nullptr, TRUE, FALSE, nullptr)); }

// The 20000 ms default turns a thread that never signals into a failed check after a bounded wait;
// only WAIT_OBJECT_0 counts, so a timeout or failed wait gives false.
bool signalled(HANDLE h, DWORD ms = 20000) { return ::WaitForSingleObject(h, ms) == WAIT_OBJECT_0; }

DWORD exitCodeOf(HANDLE thread) {
    // Starts at 12345 so that a failing GetExitCodeThread leaves a value equal to neither 0 nor
    // STILL_ACTIVE, and the test's comparison fails.
    DWORD code = 12345;
    ::GetExitCodeThread(thread, &code);
    return code;
}

// A second handle to the same thread that stays valid after the Thread object closes its own; it
// stays null when duplication fails.
UniqueKernelHandle duplicate(HANDLE h) {
    HANDLE copy = nullptr;
    ::DuplicateHandle(::GetCurrentProcess(), h, ::GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS);
    return UniqueKernelHandle(copy);
}

// Signals "started", waits for "go", signals "done". It copies the handles
// first, so the run never touches the object after "started".
class Gate : public thread::Thread {
public:
    Gate(HANDLE started, HANDLE go, HANDLE done) : started_(started), go_(go), done_(done) {}
    void run() override {
        const HANDLE started = started_, go = go_, done = done_;
        ::SetEvent(started);
        ::WaitForSingleObject(go, INFINITE);
        ::SetEvent(done);
    }

private:
    HANDLE started_, go_, done_;
};

TEST(Thread, IsCreatedSuspendedAndRunsOnlyWhenStarted) {
    auto started = makeEvent(), go = makeEvent(), done = makeEvent();
    Gate gate(started.get(), go.get(), done.get());
    ASSERT_NE(gate.handle(), nullptr);
    // A suspended thread reports a suspend count of 1 before this call.
    EXPECT_EQ(::SuspendThread(gate.handle()), 1u);
    // ResumeThread returns the previous count, 2, and brings it back to 1, so the thread is still
    // held and its run has not begun.
    EXPECT_EQ(::ResumeThread(gate.handle()), 2u);
    // A 0 ms poll: "started" unset shows that run has not been entered before start.
    EXPECT_EQ(::WaitForSingleObject(started.get(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
    gate.start();
    EXPECT_TRUE(signalled(started.get()));
    ::SetEvent(go.get());
    EXPECT_TRUE(signalled(gate.handle()));
    EXPECT_EQ(exitCodeOf(gate.handle()), 0u);
}

TEST(Thread, SecondStartThrowsAndLeavesTheRunningThreadAlone) {
    auto started = makeEvent(), go = makeEvent(), done = makeEvent();
    Gate gate(started.get(), go.get(), done.get());
    gate.start();
    ASSERT_TRUE(signalled(started.get()));
    try {
        gate.start();
        FAIL() << "no error";
    } catch (const thread::Thread::Error& e) {
        EXPECT_STREQ(e.message(), "Thread can be started only once.");
        EXPECT_STREQ(e.className(), "class Thread");
    }
    // A third attempt fails as well, so the thread still counts as started after the second start
    // threw.
    EXPECT_THROW(gate.start(), thread::GenericError);  // the base catches it too
    // Gate's run is blocked on "go", so a 0 ms wait on the thread handle times out.
    EXPECT_EQ(::WaitForSingleObject(gate.handle(), 0), static_cast<DWORD>(WAIT_TIMEOUT));  // still running
    ::SetEvent(go.get());
    EXPECT_TRUE(signalled(done.get()));
    EXPECT_TRUE(signalled(gate.handle()));
    EXPECT_EQ(exitCodeOf(gate.handle()), 0u);
}

// Throws what it was told to, after saying that its run began.
class Thrower : public thread::Thread {
public:
    Thrower(int what, HANDLE began) : what_(what), began_(began) {}
    void run() override {
        ::SetEvent(began_);
        // Four kinds of throw: a std::exception, the library's own error, a plain int and a
        // std::string, none of which may escape the thread.
        switch (what_) {
        case 0: throw std::runtime_error("failed");
        case 1: throw thread::Thread::Error("Thread can not be started.");
        case 2: throw 42;
        default: throw std::string("text");
        }
    }

private:
    int what_;
    HANDLE began_;
};

TEST(Thread, ExceptionInsideRunEndsTheThreadWithExitCode0) {
    // The loop covers each case of Thrower's switch, with 3 reaching the default.
    for (int what = 0; what < 4; ++what) {
        auto began = makeEvent();
        Thrower thrower(what, began.get());
        thrower.start();
        EXPECT_TRUE(signalled(began.get())) << what;
        // ASSERT, because an exit code read from a running thread would be STILL_ACTIVE rather
        // than the run's result.
        ASSERT_TRUE(signalled(thrower.handle())) << what;
        EXPECT_EQ(exitCodeOf(thrower.handle()), 0u) << what;
    }
}

TEST(Thread, DestroyingTheObjectLeavesTheThreadRunning) {
    auto started = makeEvent(), go = makeEvent(), done = makeEvent();
    UniqueKernelHandle running;
    {
        auto gate = std::make_unique<Gate>(started.get(), go.get(), done.get());
        // The handle is duplicated before the unique_ptr destroys the object and closes its own
        // handle.
        running = duplicate(gate->handle());
        gate->start();
        ASSERT_TRUE(signalled(started.get()));
    }  // destroyed while its run waits
    EXPECT_EQ(::WaitForSingleObject(running.get(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
    // STILL_ACTIVE confirms that the thread outlived its object and is still parked on "go".
    EXPECT_EQ(exitCodeOf(running.get()), static_cast<DWORD>(STILL_ACTIVE));
    ::SetEvent(go.get());
    EXPECT_TRUE(signalled(done.get()));
    ASSERT_TRUE(signalled(running.get()));
    EXPECT_EQ(exitCodeOf(running.get()), 0u);
}

class Flag : public thread::Runnable {
public:
    explicit Flag(HANDLE event) : event_(event) {}
    void run() override { ::SetEvent(event_); }

private:
    HANDLE event_;
};

TEST(Thread, DefaultRunCallsTheRunnableOrNothing) {
    auto ran = makeEvent();
    Flag flag(ran.get());
    thread::Thread withRunnable(&flag);
    withRunnable.start();
    EXPECT_TRUE(signalled(ran.get()));
    EXPECT_TRUE(signalled(withRunnable.handle()));
    EXPECT_EQ(exitCodeOf(withRunnable.handle()), 0u);

    // No runnable: the default run does nothing and the thread still ends with 0.
    thread::Thread empty;
    empty.start();
    EXPECT_TRUE(signalled(empty.handle()));
    EXPECT_EQ(exitCodeOf(empty.handle()), 0u);
}

TEST(Thread, WaitReportsTheEndWithinItsLimit) {
    auto started = makeEvent(), go = makeEvent(), done = makeEvent();
    Gate gate(started.get(), go.get(), done.get());
    // A suspended thread's handle is unsignalled, so even a thread that cannot run yet reports not
    // ended.
    EXPECT_FALSE(gate.wait(0));  // suspended: not ended
    gate.start();
    ASSERT_TRUE(signalled(started.get()));
    EXPECT_FALSE(gate.wait(0));
    // The 50 ms limit runs out while the run waits on "go".
    EXPECT_FALSE(gate.wait(50));  // still held by its gate
    ::SetEvent(go.get());
    EXPECT_TRUE(gate.wait(INFINITE));
    // The run sets "done" before it returns, so once wait reports the end a 0 ms check suffices.
    EXPECT_TRUE(signalled(done.get(), 0));
    EXPECT_TRUE(gate.wait(0));
}

TEST(Thread, ThreadDestroyedBeforeStartEndsWithoutRunningItsWork) {
    auto ran = makeEvent();
    UniqueKernelHandle thread;
    {
        Flag flag(ran.get());
        // Declared after flag, so it is destroyed first, while the runnable it points at still
        // exists.
        thread::Thread unstarted(&flag);
        thread = duplicate(unstarted.handle());
    }
    ASSERT_TRUE(thread);
    // A thread left suspended would never signal, and this check would time out after 20 s.
    EXPECT_TRUE(signalled(thread.get())) << "still suspended";
    EXPECT_EQ(exitCodeOf(thread.get()), 0u);
    EXPECT_EQ(::WaitForSingleObject(ran.get(), 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "its work ran";
}

TEST(Thread, AThreadThatCannotBeResumedIsNotStarted) {
    auto ran = makeEvent();
    Flag flag(ran.get());
    thread::Thread thread(&flag);
    EXPECT_FALSE(thread.started());
    // The handle no longer names the thread, so resuming it fails.
    ASSERT_TRUE(::CloseHandle(thread.handle()));
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            thread.start();
            FAIL() << "no error";
        } catch (const thread::Thread::Error& e) {
            // Never "only once": the failed start did not count.
            EXPECT_STREQ(e.message(), "Thread can not be started.");
        }
    }
    EXPECT_FALSE(thread.started());
    // The runnable never ran, because no start succeeded.
    EXPECT_EQ(::WaitForSingleObject(ran.get(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
}

TEST(Thread, SleepAlwaysReportsTrue) {
    // A zero-length sleep reports true as well.
    EXPECT_TRUE(thread::sleep(0));
    EXPECT_TRUE(thread::sleep(1));
}

}  // namespace
