/*
 * Runs thread timers that have no window and routes each system tick back to its CTimer through
 * one fixed process-wide table of timer and id pairs. setInterval claims a free slot and a system
 * id, and stop releases both. The static tick callback receives only the id, finds the owning
 * timer by looking that id up in the table, and calls its handler.
 */
#include "client/ui/Timer.h"

#include "client/ui/ChromeError.h"
#include "client/ui/ProgramName.h"

#include <algorithm>
#include <array>

namespace ui {

namespace {

struct Slot {
    CTimer* timer = nullptr;
    UINT_PTR id = 0;
};
// A slot whose timer is null is free, so at most kMaxTimers timers run at once.
std::array<Slot, CTimer::kMaxTimers> running{};

}  // namespace

CTimer::~CTimer() { stop(); }

void CTimer::stop() noexcept {
    if (!id_) return;
    ::KillTimer(nullptr, id_);
    for (Slot& slot : running)
        if (slot.timer == this) slot = {};
    id_ = 0;
    interval_ = 0;
}

void CTimer::setInterval(UINT milliseconds) {
    if (milliseconds == interval_) return;
    if (milliseconds == 0) {
        stop();
        return;
    }
    if (id_) {
        // Same slot, new period: SetTimer replaces an existing thread timer.
        if (::SetTimer(nullptr, id_, milliseconds, &CTimer::tick)) interval_ = milliseconds;
        return;
    }
    // The free slot is found before SetTimer, so a full table throws without leaving a system
    // timer behind.
    auto slot = std::find_if(running.begin(), running.end(), [](const Slot& s) { return !s.timer; });
    if (slot == running.end())
        throw chrome::ChromeError(chrome::ChromeFault::TooManyTimers, programName());
    // Id 0 with no window makes the system choose a fresh id, which tick later receives and
    // matches against the table.
    UINT_PTR id = ::SetTimer(nullptr, 0, milliseconds, &CTimer::tick);
    if (!id) throw chrome::ChromeError(chrome::ChromeFault::NoSystemTimer, programName());
    *slot = {this, id};
    id_ = id;
    interval_ = milliseconds;
}

void CALLBACK CTimer::tick(HWND, UINT, UINT_PTR id, DWORD) {
    for (const Slot& slot : running) {
        // A tick for an id no longer in the table, such as one that arrives after stop, does
        // nothing.
        if (slot.id != id || !slot.timer) continue;
        // No exception may leave into the system's dispatch.
        try {
            slot.timer->onTick_();
        } catch (...) {
        }
        return;
    }
}

}  // namespace ui
