// A polling timer of this thread: calls its handler every interval until the
// interval is set to 0. The process keeps one table of running timers.
#pragma once

#include <windows.h>

#include <functional>

namespace ui {

class CTimer {
public:
    // Room in the process-wide table of running timers.
    static constexpr int kMaxTimers = 10;

    explicit CTimer(std::function<void()> onTick) : onTick_(std::move(onTick)) {}
    CTimer(const CTimer&) = delete;
    CTimer& operator=(const CTimer&) = delete;
    ~CTimer();

    // 0 stops the timer. Throws chrome::ChromeError when the table is full
    // or the system refuses a timer.
    void setInterval(UINT milliseconds);
    UINT interval() const { return interval_; }

private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR id, DWORD);
    void stop() noexcept;

    std::function<void()> onTick_;
    UINT_PTR id_ = 0;
    UINT interval_ = 0;
};

}  // namespace ui
