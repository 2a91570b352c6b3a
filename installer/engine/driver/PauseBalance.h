// Keeps the record pauses of a run at their nominal length in sum. A sleep
// ends when the system next wakes the thread, which may be a little or, on a
// busy machine, a lot later than asked: a pause that overslept shortens the
// next ones by as much, down to half their length, so the bars still move at
// the pace the pauses give them; what a half-length pause cannot make up
// beyond one whole pause is let go.
#pragma once

#include <chrono>

namespace setup {

class PauseBalance {
public:
    using Duration = std::chrono::microseconds;

    // How long to sleep for the next pause of the given nominal length.
    Duration sleepFor(Duration nominal) const noexcept;
    // What that pause really took.
    void slept(Duration nominal, Duration actual) noexcept;

private:
    Duration overslept_{0};
};

}  // namespace setup
