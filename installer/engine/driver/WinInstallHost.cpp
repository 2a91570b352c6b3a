#include "installer/engine/driver/WinInstallHost.h"

#include "installer/core/WinSetupSettings.h"
#include "installer/core/startup/RestartFlag.h"
#include "installer/thread/Thread.h"

namespace setup {

void WinInstallHost::pause(std::chrono::milliseconds duration) {
    thread::sleep(static_cast<unsigned long>(duration.count()));
}

void WinInstallHost::runAfterInstall() { setup::runAfterInstall(settings_); }

void WinInstallHost::setRestartNeeded(bool needed) { restartNeeded() = needed; }

}  // namespace setup
