// Text for whoever started the program: its standard output when it has one
// (redirected, or a console it can attach to), else nothing.
#pragma once

#include <string>

namespace uninstall {

// UTF-8 in; a console gets it as wide text, a file or pipe in the ANSI code page.
// False when there is nowhere to write.
bool writeOutput(const std::string& text);

}  // namespace uninstall
