/*
 * Asks GetVersionExA for the platform id and maps the NT id to nt, the Windows 95 id to windows95
 * and every other id to other.
 */
#include "installer/core/WindowsFamily.h"

#include <windows.h>

namespace setup {

WindowsFamily runningWindowsFamily() {
    OSVERSIONINFOA info{};
    // GetVersionExA reads this size to know which structure it was given, so it must be set before
    // the call.
    info.dwOSVersionInfoSize = sizeof info;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!::GetVersionExA(&info)) return WindowsFamily::nt;
#pragma GCC diagnostic pop
    switch (info.dwPlatformId) {
    case VER_PLATFORM_WIN32_NT: return WindowsFamily::nt;
    case VER_PLATFORM_WIN32_WINDOWS: return WindowsFamily::windows95;
    default: return WindowsFamily::other;
    }
}

}  // namespace setup
