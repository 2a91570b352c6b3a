// Setup from its start to its exit code: the store, COM, the system's
// version, the common controls, the command line, the checks before the
// window, the main window and its message loop, and the top-level handler
// that reports any failure in one message box.
#pragma once

#include <windows.h>

namespace setup {

// 0 for a normal end (also when the reinstall test ends the run), 1 when the
// before-install program failed, -1 when a failure reached the top level or
// the message loop failed.
int runSetup(HINSTANCE instance, int argc, wchar_t** argv);

}  // namespace setup
