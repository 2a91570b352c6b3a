// Waits for the viewer of the final readme to end, then posts
// SM_RUN_APPLICATION (as a command) to the main window, so the application
// starts only once the user has closed the readme. A failure goes to the
// slot of the thread that made the watcher (the user interface's), whose
// message loop the watcher then ends.
#pragma once

#include "common/win32/Handles.h"
#include "installer/thread/Thread.h"
#include "installer/ui/framework/FailureSlot.h"

#include <windows.h>

namespace setup {

class ReadmeWatcher final : public thread::Thread {
public:
    // Takes over the viewer's process handle; the thread is started at once.
    // Raises Thread::Error when it cannot be.
    ReadmeWatcher(win32::UniqueKernelHandle viewer, HWND mainWindow);
    // Waits until the run has taken what it needs from the object.
    ~ReadmeWatcher() override;

private:
    void run() override;

    // The run takes it over; closed here only when the run never began.
    win32::UniqueKernelHandle viewer_;
    HWND mainWindow_;
    FailureSlot& failures_;
    win32::UniqueKernelHandle begun_;
};

}  // namespace setup
