/*
 * Enables the shutdown privilege in the process's token, then asks ExitWindowsEx for a reboot. The
 * reboot is asked for even when the token or privilege steps fail.
 */
#include "installer/app/SystemRestart.h"

#include "common/win32/Handles.h"

#include <windows.h>

namespace setup {

void requestSystemRestart() noexcept {
    win32::UniqueKernelHandle token;
    if (::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token.put())) {
        TOKEN_PRIVILEGES privileges{};
        privileges.PrivilegeCount = 1;
        privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
        // One privilege, enabled; the result of AdjustTokenPrivileges is not checked.
        if (::LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid))
            ::AdjustTokenPrivileges(token.get(), FALSE, &privileges, 0, nullptr, nullptr);
    }
    ::ExitWindowsEx(EWX_REBOOT, 0);
}

}  // namespace setup
