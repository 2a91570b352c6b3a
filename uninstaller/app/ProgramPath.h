// The running program's own file, with long names (the log lists long names).
#pragma once

#include <string>

namespace uninstall {

std::wstring runningProgramPath();

}  // namespace uninstall
