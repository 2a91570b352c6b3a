#include "installer/ui/pages/ProgressBarFeed.h"

#include <commctrl.h>

namespace setup {

void ProgressBarFeed::setRange(std::uint32_t total, std::uint32_t step) {
    flush();
    ::SendMessageW(bar_, PBM_SETRANGE32, 0, static_cast<LPARAM>(total));
    ::SendMessageW(bar_, PBM_SETSTEP, static_cast<WPARAM>(step), 0);
    upper_ = total;
    stepSize_ = step;
    // The control keeps its position inside the new range; ask it.
    position_ = static_cast<std::uint64_t>(::SendMessageW(bar_, PBM_GETPOS, 0, 0));
    shownLength_ = drawnLength(position_);
}

void ProgressBarFeed::step() {
    const std::uint64_t ahead = position_ + (heldSteps_ + 1) * stepSize_;
    if (ahead > upper_) {
        // Past the end: the control starts over its own way.
        flush();
        ::SendMessageW(bar_, PBM_STEPIT, 0, 0);
        position_ = static_cast<std::uint64_t>(::SendMessageW(bar_, PBM_GETPOS, 0, 0));
        shownLength_ = drawnLength(position_);
        return;
    }
    ++heldSteps_;
    if (drawnLength(ahead) != shownLength_) flush();
}

void ProgressBarFeed::flush() {
    if (heldSteps_ == 0) return;
    position_ += heldSteps_ * stepSize_;
    heldSteps_ = 0;
    ::SendMessageW(bar_, PBM_SETPOS, static_cast<WPARAM>(position_), 0);
    shownLength_ = drawnLength(position_);
}

int ProgressBarFeed::drawnLength(std::uint64_t position) const {
    if (upper_ == 0) return 0;
    RECT client{};
    ::GetClientRect(bar_, &client);
    return static_cast<int>(position * static_cast<std::uint64_t>(client.right) / upper_);
}

}  // namespace setup
