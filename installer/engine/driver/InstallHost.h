// What the run asks of the system around it: the pause every record costs,
// the script's after-install command and the flag that asks for a restart.
#pragma once

#include <chrono>

namespace setup {

class InstallHost {
public:
    virtual ~InstallHost() = default;
    virtual void pause(std::chrono::milliseconds duration) = 0;
    // Runs the after-install command of the script, if it has one, and waits
    // for it as the command asks.
    virtual void runAfterInstall() = 0;
    // The process-wide restartNeeded, read by the close step.
    virtual void setRestartNeeded(bool needed) = 0;
};

}  // namespace setup
