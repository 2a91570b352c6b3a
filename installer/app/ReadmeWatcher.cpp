#include "installer/app/ReadmeWatcher.h"

#include "installer/ui/framework/FailureGuard.h"
#include "installer/ui/framework/SequenceMessages.h"

namespace setup {

ReadmeWatcher::ReadmeWatcher(HANDLE viewer, HWND mainWindow)
    : viewer_(viewer), mainWindow_(mainWindow), begun_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    start();
}

ReadmeWatcher::~ReadmeWatcher() {
    // Once begun, the run only uses its own copies.
    if (begun_) ::WaitForSingleObject(begun_.get(), INFINITE);
}

void ReadmeWatcher::run() {
    const HANDLE viewer = viewer_;
    const HWND window = mainWindow_;
    if (begun_) ::SetEvent(begun_.get());
    keepingFailure(
        [&] {
            ::WaitForSingleObject(viewer, INFINITE);
            ::CloseHandle(viewer);
            ::PostMessageW(window, WM_COMMAND, SM_RUN_APPLICATION, 0);
            return 0;
        },
        0, [window] { ::PostMessageW(window, WM_COMMAND, SM_QUIT, 0); });
}

}  // namespace setup
