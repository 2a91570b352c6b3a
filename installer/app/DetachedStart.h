// Starts a program that then runs on its own: Setup neither waits for it nor
// looks at its result (the earlier installation's uninstaller, the installed
// application after the last page).
#pragma once

#include <string>

namespace setup {

// CreateProcess with the command line as given and the working folder (none
// when empty); both of the process's handles are closed at once. True when
// the process started.
bool startDetached(std::string commandLine, const std::string& workingFolder);

}  // namespace setup
