// Raises a WinException with the calling thread's last system error.
#pragma once

#include "installer/core/startup/WinException.h"

#include <windows.h>

namespace setup {

[[noreturn]] inline void raiseWinException(const char* message) { throw WinException(message, ::GetLastError()); }

}  // namespace setup
