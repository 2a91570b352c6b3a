#include "client/ui/DesktopComposition.h"

#include "common/win32/Handles.h"

#include <dwmapi.h>

#include <string>

namespace ui {

bool setSystemFrameRendering(HWND window, bool enabled) {
    // From the system folder only: never a library of that name elsewhere.
    wchar_t system[MAX_PATH] = {};
    const UINT n = ::GetSystemDirectoryW(system, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return false;
    win32::UniqueModule dwm(::LoadLibraryW((std::wstring(system, n) + L"\\dwmapi.dll").c_str()));
    if (!dwm) return false;
    // Only looked up: an import would keep the program from starting on XP.
    auto set = reinterpret_cast<decltype(&::DwmSetWindowAttribute)>(
        reinterpret_cast<void*>(::GetProcAddress(dwm.get(), "DwmSetWindowAttribute")));
    if (!set) return false;
    const DWORD policy = enabled ? DWMNCRP_USEWINDOWSTYLE : DWMNCRP_DISABLED;
    return SUCCEEDED(set(window, DWMWA_NCRENDERING_POLICY, &policy, sizeof policy));
}

}  // namespace ui
