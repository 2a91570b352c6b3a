#include "client/ui/DesktopComposition.h"

#include "common/win32/Handles.h"

#include <string>

namespace ui {

namespace {
// From dwmapi.h, which the XP headers lack.
constexpr DWORD kNonClientRenderingPolicy = 2;  // DWMWA_NCRENDERING_POLICY
constexpr DWORD kUseWindowStyle = 0;            // DWMNCRP_USEWINDOWSTYLE
constexpr DWORD kDisabled = 1;                  // DWMNCRP_DISABLED
using SetWindowAttribute = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
}  // namespace

bool setSystemFrameRendering(HWND window, bool enabled) {
    // From the system folder only: never a library of that name elsewhere.
    wchar_t system[MAX_PATH] = {};
    const UINT n = ::GetSystemDirectoryW(system, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return false;
    win32::UniqueModule dwm(::LoadLibraryW((std::wstring(system, n) + L"\\dwmapi.dll").c_str()));
    if (!dwm) return false;
    auto set = reinterpret_cast<SetWindowAttribute>(
        reinterpret_cast<void*>(::GetProcAddress(dwm.get(), "DwmSetWindowAttribute")));
    if (!set) return false;
    const DWORD policy = enabled ? kUseWindowStyle : kDisabled;
    return SUCCEEDED(set(window, kNonClientRenderingPolicy, &policy, sizeof policy));
}

}  // namespace ui
