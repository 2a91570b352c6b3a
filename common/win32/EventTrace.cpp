#include "common/win32/EventTrace.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace win32 {
namespace {

struct Mark {
    LARGE_INTEGER time;
    DWORD thread;
    const char* event;
    long detail;
    std::atomic<bool> complete;  // set once the fields above are, for a write from another thread
};

// A quiet installation of a few hundred records marks a few thousand times;
// marks past the end are dropped, not grown into.
constexpr std::size_t capacity = 16384;

class Trace {
public:
    Trace() {
        const char* path = std::getenv("NORVANE_TRACE");
        if (!path || !*path) return;
        path_ = path;
        ::QueryPerformanceFrequency(&frequency_);
        // The counter's zero is the process's creation: read the wall clock
        // and the counter together once, and the creation time from the system.
        FILETIME created{}, exited{}, kernel{}, user{}, now{};
        LARGE_INTEGER counter;
        ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
        ::GetSystemTimeAsFileTime(&now);
        ::QueryPerformanceCounter(&counter);
        const double sinceCreation = static_cast<double>(ticks(now) - ticks(created)) / 10000.0;
        originMs_ = static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency_.QuadPart) -
                    sinceCreation;
        // FILETIME counts 100 ns from 1601; the Unix epoch is 11644473600 s later.
        createdUnix_ = static_cast<double>(ticks(created)) / 1e7 - 11644473600.0;
        marks_ = new Mark[capacity]();
    }

    bool on() const noexcept { return marks_ != nullptr; }

    void mark(const char* event, long detail) noexcept {
        if (!on()) return;
        const std::size_t slot = used_.fetch_add(1, std::memory_order_relaxed);
        if (slot >= capacity) return;
        Mark& m = marks_[slot];
        ::QueryPerformanceCounter(&m.time);
        m.thread = ::GetCurrentThreadId();
        m.event = event;
        m.detail = detail;
        m.complete.store(true, std::memory_order_release);
    }

    void write() noexcept {
        if (!on()) return;
        std::FILE* out = std::fopen(path_, "a");
        if (!out) return;
        // A header once per file, for lining the marks up with clocks outside.
        if (std::fseek(out, 0, SEEK_END) == 0 && std::ftell(out) == 0)
            std::fprintf(out, "# process created at %.6f s since 1970 (UTC)\n", createdUnix_);
        const std::size_t used = std::min(used_.load(), capacity);
        for (std::size_t i = 0; i < used; ++i) {
            Mark& m = marks_[i];
            if (!m.complete.load(std::memory_order_acquire)) continue;
            const double ms = static_cast<double>(m.time.QuadPart) * 1000.0 /
                                  static_cast<double>(frequency_.QuadPart) - originMs_;
            std::fprintf(out, "%.3f\t%lu\t%s\t%ld\n", ms, static_cast<unsigned long>(m.thread), m.event, m.detail);
            m.complete.store(false, std::memory_order_relaxed);
        }
        used_ = 0;
        std::fclose(out);
    }

private:
    static long long ticks(const FILETIME& time) {
        return (static_cast<long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    }

    const char* path_ = nullptr;
    LARGE_INTEGER frequency_{};
    double originMs_ = 0;
    double createdUnix_ = 0;
    Mark* marks_ = nullptr;  // lives as long as the process: marks may come until its end
    std::atomic<std::size_t> used_{0};
};

Trace& theTrace() {
    static Trace trace;
    return trace;
}

}  // namespace

void traceMark(const char* event, long detail) noexcept { theTrace().mark(event, detail); }

bool tracing() noexcept { return theTrace().on(); }

void writeTrace() noexcept { theTrace().write(); }

}  // namespace win32
