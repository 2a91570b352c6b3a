// Starts a program as a process of its own: CreateProcess with the command
// line as given and the working folder (none when empty). Both the programs
// the script runs and the ones Setup hands over to (the earlier uninstaller,
// the installed application) start this way.
#pragma once

#include "common/win32/Handles.h"

#include <optional>
#include <string>

namespace setup {

// The process's handle, empty when it did not start; the thread's handle is
// closed at once. A show command, when given, is passed to the program's
// first window.
win32::UniqueKernelHandle startProcess(std::string commandLine, const std::string& workingFolder,
                                       std::optional<int> showCommand = std::nullopt);

}  // namespace setup
