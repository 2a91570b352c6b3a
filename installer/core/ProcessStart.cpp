/*
 * Fills a STARTUPINFO, asking for a show state only when one is given, and calls CreateProcessA.
 * The process handle is returned owned, or an empty handle when the start fails.
 */
#include "installer/core/ProcessStart.h"

#include <windows.h>

namespace setup {

win32::UniqueKernelHandle startProcess(std::string commandLine, const std::string& workingFolder,
                                       std::optional<int> showCommand) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (showCommand) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = static_cast<WORD>(*showCommand);
    }
    PROCESS_INFORMATION started{};
    if (!::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          workingFolder.empty() ? nullptr : workingFolder.c_str(), &startup, &started))
        return {};
    // Owning the thread handle closes it when the function returns, so only the process handle
    // leaves.
    const win32::UniqueKernelHandle thread(started.hThread);
    return win32::UniqueKernelHandle(started.hProcess);
}

}  // namespace setup
