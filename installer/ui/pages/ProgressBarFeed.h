// Moves one progress bar of another thread's dialog from the installation
// worker with no more messages than the bar has visible changes. The archive
// reader steps the lower bar for every 16 KiB block; the bar's thread would
// redraw it each time, which under a slow display costs far more than the
// inflating. Steps that leave the drawn length as it was are held back and
// given as one position when the length changes, before a new range and
// before anything else the dialog is told; a step that runs past the end is
// the bar's own, so it starts over as the control decides.
#pragma once

#include <windows.h>

#include <cstdint>

namespace setup {

class ProgressBarFeed {
public:
    explicit ProgressBarFeed(HWND bar) noexcept : bar_(bar) {}

    void setRange(std::uint32_t total, std::uint32_t step);
    void step();
    // Gives the steps held back; the bar then shows the true position.
    void flush();

private:
    int drawnLength(std::uint64_t position) const;

    HWND bar_;
    std::uint64_t upper_ = 100;  // the control's default range
    std::uint64_t stepSize_ = 10;
    std::uint64_t position_ = 0;  // as the control has it
    std::uint64_t heldSteps_ = 0;
    int shownLength_ = 0;
};

}  // namespace setup
