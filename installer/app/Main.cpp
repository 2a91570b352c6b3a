// Setup.exe's entry point.
#include "installer/app/SetupProgram.h"

#include <windows.h>

#include <cstdlib>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return setup::runSetup(instance, __argc, __wargv);
}
