// The run's host on Windows: the pause is a sleep of the worker, the
// after-install command runs as the program runner runs it, and the restart
// flag is the process's own.
#pragma once

#include "installer/core/SetupSettings.h"
#include "installer/engine/driver/InstallHost.h"

namespace setup {

class WinInstallHost : public InstallHost {
public:
    explicit WinInstallHost(SetupSettings& settings) : settings_(settings) {}

    void pause(std::chrono::milliseconds duration) override;
    void runAfterInstall() override;
    void setRestartNeeded(bool needed) override;

private:
    SetupSettings& settings_;
};

}  // namespace setup
