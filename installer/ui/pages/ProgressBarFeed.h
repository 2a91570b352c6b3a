// Moves one progress bar of another thread's dialog from the installation
// worker without waiting for the bar's thread and without redrawing it more
// often than the eye follows. The archive reader steps the lower bar for
// every 16 KiB block; giving each step to the bar cost more than the
// inflating, and so did redrawing it for every pixel it grew. The feed keeps
// the bar's position as the control keeps it (a new range keeps the
// position inside it; a step past the end starts over with what is left
// over, modulo the range) and tells the bar a new position when the drawn
// length has changed and the last one was shown at least redrawInterval
// ago, before a new range, and before anything else the dialog is told; a
// range and step the bar already has are not told again.
#pragma once

#include <windows.h>

#include <chrono>
#include <cstdint>

namespace setup {

class ProgressBarFeed {
public:
    static constexpr std::chrono::milliseconds redrawInterval{40};

    explicit ProgressBarFeed(HWND bar) noexcept : bar_(bar) {}

    void setRange(std::uint32_t total, std::uint32_t step);
    void step();
    // Gives the steps held back; the bar then shows the true position.
    void flush();

private:
    int drawnLength(std::uint64_t position) const;
    void show(std::uint64_t position);

    HWND bar_;
    std::uint64_t upper_ = 100;  // the control's default range and step
    std::uint64_t stepSize_ = 10;
    std::uint64_t position_ = 0;  // as the control has it
    std::uint64_t heldSteps_ = 0;
    std::uint64_t width_ = 0;  // the bar's drawing width, read with the first range
    int shownLength_ = 0;
    std::chrono::steady_clock::time_point shownAt_{};
};

}  // namespace setup
