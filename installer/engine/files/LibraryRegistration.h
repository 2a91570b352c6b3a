// Self-registration of an installed library by "Regsvr32.exe", which is
// expected beside the running program (Setup.exe brings its own).
#pragma once

#include <string>

namespace setup {

// Runs "<program folder>\Regsvr32.exe /s "<path>"" without a window and
// waits for it to end. A program that cannot be started is passed over.
void registerLibrary(const std::string& path);

}  // namespace setup
