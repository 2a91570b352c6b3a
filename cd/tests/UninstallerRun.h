// The product's uninstaller as a user answers it, in Chinese: its question,
// the removal, its end page.
#pragma once

#include <windows.h>

#include <string>

namespace cdtest {

// The caption of its windows: the first of the texts the installation handed over.
inline const std::wstring uninstallerTitle = L"卸载Norvane皮毛行业智能发布平台";

// Answers the running uninstaller (screenshots <shotPrefix>question and
// <shotPrefix>done), waits for its end and for its own removal from the
// application folder; returns its exit code.
DWORD uninstallThroughWindow(HANDLE process, const std::wstring& appDir, const std::wstring& shotPrefix);

}  // namespace cdtest
