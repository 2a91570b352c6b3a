// The run's host on Windows: the pause is a sleep of the worker (the pauses
// kept at their length in sum, PauseBalance), the after-install command runs as the program runner runs it, and the restart
// flag is the process's own.
#pragma once

#include "installer/core/SetupSettings.h"
#include "installer/engine/driver/InstallHost.h"
#include "installer/engine/driver/PauseBalance.h"

namespace setup {

class WinInstallHost : public InstallHost {
public:
    explicit WinInstallHost(SetupSettings& settings) : settings_(settings) {}

    void pause(std::chrono::milliseconds duration) override;
    void runAfterInstall() override;
    void setRestartNeeded(bool needed) override;

private:
    SetupSettings& settings_;
    PauseBalance pauses_;
};

}  // namespace setup
