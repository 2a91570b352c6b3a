/*
 * Finds visible top-level windows of any process by enumerating them, and polls until a match
 * appears or the timeout passes. The process behind a window can be opened to wait for its end and
 * read its exit code. Processes can also be listed by executable name from a toolhelp snapshot.
 */
#include "cd/tests/WindowsOfAnyProcess.h"

#include "testsupport/GuiTest.h"

#include <tlhelp32.h>

namespace cdtest {
namespace {

struct WindowQuery {
    std::wstring className, title;
    HWND found = nullptr;
};

// Returning TRUE continues the enumeration and FALSE stops it at the first match, so found holds
// one window.
BOOL CALLBACK matchWindow(HWND window, LPARAM param) {
    auto* query = reinterpret_cast<WindowQuery*>(param);
    if (!::IsWindowVisible(window)) return TRUE;
    wchar_t cls[256] = {};
    ::GetClassNameW(window, cls, 256);
    if (!query->className.empty() && query->className != cls) return TRUE;
    if (testsupport::windowText(window) != query->title) return TRUE;
    query->found = window;
    return FALSE;
}

}  // namespace

HWND waitWindow(const std::wstring& title, const std::wstring& className, std::chrono::milliseconds timeout) {
    WindowQuery query{className, title};
    testsupport::waitFor([&] {
        // Cleared before each pass, so found reflects only the current enumeration.
        query.found = nullptr;
        ::EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&query));
        return query.found != nullptr;
    }, timeout);
    return query.found;
}

win32::UniqueKernelHandle processOf(HWND window) {
    DWORD id = 0;
    ::GetWindowThreadProcessId(window, &id);
    // Grants SYNCHRONIZE for waiting and query rights for reading the exit code. An invalid window
    // leaves the id 0, so the returned handle is empty.
    return win32::UniqueKernelHandle(
        ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_TERMINATE, FALSE, id));
}

DWORD exitCodeAfterEnd(HANDLE process, DWORD milliseconds) {
    // A null handle and a wait that times out both give STILL_ACTIVE.
    if (!process || ::WaitForSingleObject(process, milliseconds) != WAIT_OBJECT_0) return STILL_ACTIVE;
    DWORD code = STILL_ACTIVE;
    ::GetExitCodeProcess(process, &code);
    return code;
}

std::vector<DWORD> processesNamed(const std::wstring& exe) {
    std::vector<DWORD> ids;
    win32::UniqueFileHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more; more = ::Process32NextW(snapshot.get(), &entry))
        if (::lstrcmpiW(entry.szExeFile, exe.c_str()) == 0) ids.push_back(entry.th32ProcessID);
    return ids;
}

}  // namespace cdtest
