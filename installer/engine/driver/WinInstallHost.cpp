/*
 * Provides the run's host on Windows. The pause is a sleep shortened by PauseBalance after
 * oversleeping, the after-install command goes to the shared runner, and the restart flag is the
 * process-wide atomic.
 */
#include "installer/engine/driver/WinInstallHost.h"

#include "common/win32/EventTrace.h"
#include "installer/core/WinSetupSettings.h"
#include "installer/core/startup/RestartFlag.h"
#include "installer/thread/Thread.h"

namespace setup {

void WinInstallHost::pause(std::chrono::milliseconds duration) {
    using std::chrono::duration_cast;
    const PauseBalance::Duration nominal = duration;
    // For example, a 50 ms pause after 20 ms of oversleeping asks for 30 ms, truncated to whole
    // milliseconds.
    const auto asked = duration_cast<std::chrono::milliseconds>(pauses_.sleepFor(nominal));
    win32::traceMark("pause", static_cast<long>(duration.count()));
    const auto start = std::chrono::steady_clock::now();
    thread::sleep(static_cast<unsigned long>(asked.count()));
    // The measured time, not the asked time, is fed back so that the next pause absorbs any
    // overrun.
    pauses_.slept(nominal, duration_cast<PauseBalance::Duration>(std::chrono::steady_clock::now() - start));
    win32::traceMark("paused");
}

void WinInstallHost::runAfterInstall() {
    win32::traceMark("after-install command");
    setup::runAfterInstall(settings_);
    win32::traceMark("after-install command done");
}

void WinInstallHost::setRestartNeeded(bool needed) { restartNeeded() = needed; }

}  // namespace setup
