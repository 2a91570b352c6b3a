// uninstall.exe's entry point.
#include "uninstaller/app/UninstallProgram.h"

#include <windows.h>

#include <cstdlib>

// Passes the arguments the runtime has already split into wide strings.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return uninstall::runUninstaller(instance, __argc, __wargv);
}
