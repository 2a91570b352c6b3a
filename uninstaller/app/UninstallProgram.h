// uninstall.exe from its command line to its exit code.
#pragma once

#include <windows.h>

namespace uninstall {

int runUninstaller(HINSTANCE instance, int argc, wchar_t** argv);

}  // namespace uninstall
