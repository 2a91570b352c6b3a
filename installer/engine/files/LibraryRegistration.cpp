/*
 * Builds a hidden, silent Regsvr32 run for one library and hands it to runProgram.
 */
#include "installer/engine/files/LibraryRegistration.h"

#include "installer/core/ProgramRunner.h"
#include "installer/core/WinSetupSystem.h"
#include "installer/files/PathText.h"

#include <windows.h>

namespace setup {

void registerLibrary(const std::string& path) {
    RunAppRecord regsvr32;
    regsvr32.path = joinPath(WinSetupSystem().programFolder(), "Regsvr32.exe");
    // The quotes keep a path with spaces a single argument.
    regsvr32.parameters = "/s \"" + path + "\"";
    regsvr32.showCommand = SW_HIDE;
    regsvr32.flags = 0;  // wait for it, whatever its exit code
    runProgram(regsvr32);
}

}  // namespace setup
