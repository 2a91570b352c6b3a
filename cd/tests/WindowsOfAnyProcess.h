// Windows and processes the tests did not start themselves (Setup started by
// the launcher, the uninstaller started by Setup): found by title whatever
// their process, and that process waited for. Driving them is the dialog
// driver's (testsupport/DialogDriver.h).
#pragma once

#include "common/win32/Handles.h"

#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

namespace cdtest {

// A visible top-level window of any process, by class (any when empty) and
// exact title; NULL when none appears in time.
HWND waitWindow(const std::wstring& title, const std::wstring& className = L"#32770",
                std::chrono::milliseconds timeout = std::chrono::seconds(60));

// The process behind a window, to wait for its end.
win32::UniqueKernelHandle processOf(HWND window);

// The exit code once the process has ended; STILL_ACTIVE when it does not end in time.
DWORD exitCodeAfterEnd(HANDLE process, DWORD milliseconds = 60000);

// Running processes with this program file name.
std::vector<DWORD> processesNamed(const std::wstring& exe);

}  // namespace cdtest
