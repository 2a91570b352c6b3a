// The running program's executable name without folder and extension, as
// error sources name it.
#pragma once

#include <string>

namespace ui {

std::string programName();

}  // namespace ui
