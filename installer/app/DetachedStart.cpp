/*
 * Starts a program with CreateProcessA and lets it run on its own, closing both handles it returns
 * at once so nothing waits for it.
 */
#include "installer/app/DetachedStart.h"

#include "common/win32/Handles.h"

#include <windows.h>

namespace setup {

bool startDetached(std::string commandLine, const std::string& workingFolder) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          workingFolder.empty() ? nullptr : workingFolder.c_str(), &startup, &started))
        return false;
    // Wrapped only so both handles close on return; closing them does not end the started process
    // or its thread.
    const win32::UniqueKernelHandle process(started.hProcess);
    const win32::UniqueKernelHandle thread(started.hThread);
    return true;
}

}  // namespace setup
