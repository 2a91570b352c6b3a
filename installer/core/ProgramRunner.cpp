#include "installer/core/ProgramRunner.h"

#include "common/win32/Handles.h"
#include "installer/core/ProcessStart.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

namespace setup {
namespace {

bool namesProgram(const std::string& path) {
    return path.find(".exe") != std::string::npos || path.find(".bat") != std::string::npos;
}

void openDocument(const RunAppRecord& program) {
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    // A document the shell cannot open is passed over: no error box may stop
    // the installer while nobody is asked anything.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.lpFile = program.path.c_str();
    info.lpParameters = program.parameters.c_str();
    info.nShow = program.showCommand;
    if (!::ShellExecuteExA(&info)) return;
    win32::UniqueKernelHandle process(info.hProcess);
    if (process && program.flags == 0) ::WaitForSingleObject(process.get(), INFINITE);
}

bool startProgram(const RunAppRecord& program) {
    std::string commandLine = "\"" + program.path + "\"";
    if (!program.parameters.empty()) commandLine += " " + program.parameters;
    const win32::UniqueKernelHandle process = startProcess(commandLine, program.workingFolder, program.showCommand);
    if (!process) return true;
    if (program.flags & RunAppRecord::noWait) return true;
    ::WaitForSingleObject(process.get(), INFINITE);
    // A process not waited for has no exit code yet (STILL_ACTIVE, 259):
    // only a program that was waited for can report failure.
    if (program.flags & RunAppRecord::takeExitCode) {
        DWORD exitCode = 0;
        if (::GetExitCodeProcess(process.get(), &exitCode) && exitCode != 0) return false;
    }
    return true;
}

}  // namespace

bool runProgram(const RunAppRecord& program) {
    if (!namesProgram(program.path)) {
        openDocument(program);
        return true;
    }
    return startProgram(program);
}

bool runBeforeInstall(const RunAppRecord* program) { return program ? runProgram(*program) : true; }

void runAfterInstall(std::string_view command) {
    if (!command.empty()) runProgram(RunAppRecord::parse(command));
}

}  // namespace setup
