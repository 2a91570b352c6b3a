#include "installer/ui/pages/ProgressBarFeed.h"

#include "common/win32/EventTrace.h"

#include <commctrl.h>

namespace setup {

namespace {

// Sent without waiting: sent messages are taken in the order they were sent,
// so whatever the dialog is told later comes after them.
void tell(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
    ::SendNotifyMessageW(bar, message, wParam, lParam);
}

}  // namespace

void ProgressBarFeed::setRange(std::uint32_t total, std::uint32_t step) {
    flush();
    // The range and step the bar has already (an empty section after an
    // empty section): telling them again changes nothing it shows.
    if (total == upper_ && step == stepSize_) return;
    tell(bar_, PBM_SETRANGE32, 0, static_cast<LPARAM>(total));
    tell(bar_, PBM_SETSTEP, static_cast<WPARAM>(step), 0);
    win32::traceMark("bar range told", static_cast<long>(total));
    upper_ = total;
    stepSize_ = step;
    // Asking another thread's window for its size is a trip through the
    // system: once, as the dialog's bars keep their size.
    if (width_ == 0) {
        RECT client{};
        ::GetClientRect(bar_, &client);
        width_ = static_cast<std::uint64_t>(client.right > 0 ? client.right : 0);
    }
    if (position_ > upper_) position_ = upper_;
    shownLength_ = drawnLength(position_);
}

void ProgressBarFeed::step() {
    const std::uint64_t ahead = position_ + (heldSteps_ + 1) * stepSize_;
    if (ahead <= upper_) {
        ++heldSteps_;
        if (drawnLength(ahead) != shownLength_ && std::chrono::steady_clock::now() - shownAt_ >= redrawInterval)
            flush();
        return;
    }
    // Past the end: the bar starts over with what is left over.
    flush();
    show(upper_ == 0 ? 0 : (position_ + stepSize_) % upper_);
}

void ProgressBarFeed::flush() {
    if (heldSteps_ == 0) return;
    const std::uint64_t position = position_ + heldSteps_ * stepSize_;
    heldSteps_ = 0;
    show(position);
}

void ProgressBarFeed::show(std::uint64_t position) {
    position_ = position;
    tell(bar_, PBM_SETPOS, static_cast<WPARAM>(position_), 0);
    win32::traceMark("bar told", static_cast<long>(position_));
    shownLength_ = drawnLength(position_);
    shownAt_ = std::chrono::steady_clock::now();
}

int ProgressBarFeed::drawnLength(std::uint64_t position) const {
    if (upper_ == 0) return 0;
    return static_cast<int>(position * width_ / upper_);
}

}  // namespace setup
