// Whether the machine must restart to finish the installation: set by the
// installation worker (a file waits for the next restart, or ForceRestart),
// read by the close step, which then asks. False at start.
#pragma once

#include <atomic>

namespace setup {

inline std::atomic<bool>& restartNeeded() noexcept {
    static std::atomic<bool> flag{false};
    return flag;
}

}  // namespace setup
