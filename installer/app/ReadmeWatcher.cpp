#include "installer/app/ReadmeWatcher.h"

#include "installer/ui/framework/FailureGuard.h"
#include "installer/ui/framework/SequenceMessages.h"

#include <utility>

namespace setup {

ReadmeWatcher::ReadmeWatcher(win32::UniqueKernelHandle viewer, HWND mainWindow)
    : viewer_(std::move(viewer)),
      mainWindow_(mainWindow),
      failures_(pendingFailure()),
      begun_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    // Without the event the destructor could not tell when the run has taken
    // what it needs, and could free it under the run.
    if (!begun_) throw Error("Can't create thread.");
    start();
}

ReadmeWatcher::~ReadmeWatcher() {
    // Once begun, the run only uses its own copies.
    ::WaitForSingleObject(begun_.get(), INFINITE);
}

void ReadmeWatcher::run() {
    win32::UniqueKernelHandle viewer(std::move(viewer_));
    const HWND window = mainWindow_;
    ::SetEvent(begun_.get());
    keepingFailureIn(
        failures_,
        [&] {
            ::WaitForSingleObject(viewer.get(), INFINITE);
            viewer.reset();
            ::PostMessageW(window, WM_COMMAND, SM_RUN_APPLICATION, 0);
            return 0;
        },
        0, [window] { ::PostMessageW(window, WM_COMMAND, SM_QUIT, 0); });
}

}  // namespace setup
