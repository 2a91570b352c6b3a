// Setup.exe's entry point.
#include "installer/app/SetupProgram.h"
#include "common/win32/UnusedStack.h"

#include <windows.h>

#include <cstdlib>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // The main thread's stack was cleared like any other (see UnusedStack.h).
    win32::releaseUnusedStack();
    return setup::runSetup(instance, __argc, __wargv);
}
