#include "uninstaller/app/SelfRemoval.h"

#include "common/win32/Handles.h"
#include "uninstaller/app/ProgramPath.h"

#include <windows.h>

namespace uninstall {
namespace {

std::wstring tempFolder() {
    wchar_t folder[MAX_PATH + 1] = {};
    const DWORD n = ::GetTempPathW(MAX_PATH + 1, folder);
    return n && n <= MAX_PATH ? std::wstring(folder, n) : std::wstring();
}

std::wstring quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

void removeFolderWhenEmpty(const std::wstring& folder) {
    if (::RemoveDirectoryW(folder.c_str())) return;
    const DWORD error = ::GetLastError();
    // Still held (a window of the shell, a scanner): the restart takes it if it stays empty.
    if (error != ERROR_DIR_NOT_EMPTY && error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
        ::MoveFileExW(folder.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
}

}  // namespace

bool startSelfRemoval(const std::wstring& program, const std::vector<std::wstring>& folders) {
    const std::wstring temp = tempFolder();
    if (temp.empty()) return false;
    const std::wstring copy =
        temp + L"uninstall-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(::GetTickCount()) + L".exe";
    if (!::CopyFileW(runningProgramPath().c_str(), copy.c_str(), FALSE)) return false;
    ::MoveFileExW(copy.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);

    std::wstring commandLine = quoted(copy) + L" /erase-after " + std::to_wstring(::GetCurrentProcessId()) + L" " +
                               quoted(program);
    for (const auto& folder : folders) commandLine += L" " + quoted(folder);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // The copy runs in the temporary folder, so that it holds none of the
    // folders it is to remove.
    if (!::CreateProcessW(copy.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, temp.c_str(), &startup,
                          &started)) {
        ::DeleteFileW(copy.c_str());
        return false;
    }
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
    return true;
}

void eraseAfterExit(unsigned long processId, const std::wstring& program, const std::vector<std::wstring>& folders) {
    win32::UniqueKernelHandle process(::OpenProcess(SYNCHRONIZE, FALSE, processId));
    if (process) ::WaitForSingleObject(process.get(), 60 * 1000);
    // The program's image may be let go a moment after its process ended.
    bool deleted = false;
    for (int attempt = 0; attempt < 100 && !deleted; ++attempt) {
        deleted = ::DeleteFileW(program.c_str()) || ::GetLastError() == ERROR_FILE_NOT_FOUND;
        if (!deleted) ::Sleep(100);
    }
    if (!deleted) ::MoveFileExW(program.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    for (const auto& folder : folders) removeFolderWhenEmpty(folder);
}

}  // namespace uninstall
