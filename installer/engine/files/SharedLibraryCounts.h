// The reference counts of shared libraries under SharedDLLs: one more for each
// installation that brings the file.
#pragma once

#include "installer/core/SystemKeys.h"

#include <windows.h>

#include <string>

namespace setup {

// Raises the double word named by the path by one (a missing or unreadable
// value counts as 0). Nothing happens when the key does not exist: it is
// never created. Failures are silent.
void raiseSharedCount(const std::string& path, HKEY root = HKEY_LOCAL_MACHINE,
                      const char* subKey = sharedLibrariesKey);

}  // namespace setup
