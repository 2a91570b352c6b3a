#include "installer/engine/driver/WinInstallHost.h"

#include "common/win32/EventTrace.h"
#include "installer/core/WinSetupSettings.h"
#include "installer/core/startup/RestartFlag.h"
#include "installer/thread/Thread.h"

namespace setup {

void WinInstallHost::pause(std::chrono::milliseconds duration) {
    win32::traceMark("pause", static_cast<long>(duration.count()));
    thread::sleep(static_cast<unsigned long>(duration.count()));
    win32::traceMark("paused");
}

void WinInstallHost::runAfterInstall() {
    win32::traceMark("after-install command");
    setup::runAfterInstall(settings_);
    win32::traceMark("after-install command done");
}

void WinInstallHost::setRestartNeeded(bool needed) { restartNeeded() = needed; }

}  // namespace setup
