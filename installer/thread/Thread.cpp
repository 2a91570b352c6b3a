#include "installer/thread/Thread.h"

#include "common/win32/UnusedStack.h"

#include <process.h>

namespace thread {

Thread::Thread(Runnable* runnable) : runnable_(runnable) {
    const uintptr_t created = ::_beginthreadex(nullptr, 0, &Thread::entry, this, CREATE_SUSPENDED, nullptr);
    if (created == 0) throw Error("Can't create thread.");
    handle_.reset(reinterpret_cast<HANDLE>(created));
}

Thread::~Thread() {
    if (started_) return;
    // Left suspended, the thread would hold its stack and the run time's
    // data until the process ends. Let it go; it sees abandoned_ and ends
    // before it looks at anything else, while the object still exists.
    abandoned_ = true;
    if (::ResumeThread(handle_.get()) != static_cast<DWORD>(-1)) ::WaitForSingleObject(handle_.get(), INFINITE);
}

void Thread::run() {
    if (runnable_) runnable_->run();
}

void Thread::start() {
    if (started_) throw Error("Thread can be started only once.");
    // Started only once it runs: a thread left suspended must not be waited
    // for as if it would end, and its destructor still lets it go.
    if (::ResumeThread(handle_.get()) == static_cast<DWORD>(-1)) throw Error("Thread can not be started.");
    started_ = true;
}

bool Thread::wait(unsigned long milliseconds) {
    return ::WaitForSingleObject(handle_.get(), milliseconds) == WAIT_OBJECT_0;
}

unsigned __stdcall Thread::entry(void* self) {
    Thread& thread = *static_cast<Thread*>(self);
    if (thread.abandoned_) {
        ::_endthreadex(0);
        return 0;
    }
    // Wine clears most of a new stack; the run never needs that much.
    win32::releaseUnusedStack();
    try {
        thread.run();
    } catch (...) {
        // A failed run ends its thread silently.
    }
    ::_endthreadex(0);
    return 0;
}

bool sleep(unsigned long milliseconds) {
    ::Sleep(milliseconds);
    return true;
}

}  // namespace thread
