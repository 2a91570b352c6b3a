// The process-wide restartNeeded: a file of this installation waits for the
// next restart, or the script forces one. Set by the installation worker
// before its final report, read by the close step afterwards.
#pragma once

#include <atomic>

namespace setup {

inline std::atomic<bool>& restartNeeded() {
    static std::atomic<bool> flag{false};
    return flag;
}

}  // namespace setup
