#include "launcher/app/InstallerStart.h"

#include "common/win32/WideText.h"
#include "launcher/path/InstallerPath.h"

#include <shellapi.h>

#include <vector>

namespace launcher {

std::wstring ownProgramPath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return {};
        if (n < buffer.size()) return std::wstring(buffer.data(), n);
        if (buffer.size() >= 32768) return {};
        buffer.resize(buffer.size() * 2);
    }
}

std::wstring ownInstallerPath() {
    std::string program = win32::fromWide(ownProgramPath());
    return win32::toWide(installerPath(folderOfProgram(program)));
}

namespace {
std::wstring systemMessage(DWORD error) {
    wchar_t* text = nullptr;
    DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                   FORMAT_MESSAGE_IGNORE_INSERTS,
                               nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = n ? std::wstring(text, n) : L"错误代码 " + std::to_wstring(error);
    if (text) ::LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) message.pop_back();
    return message;
}
}  // namespace

InstallerStart startInstaller(const std::wstring& path, HWND owner) {
    DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {InstallerStart::Outcome::failed,
                L"找不到安装程序文件：\r\n" + path + L"\r\n\r\n请确认光盘完好，安装程序位于光盘的 Install 文件夹中。"};

    // Through the shell rather than CreateProcess: an installer that asks to
    // run elevated gets the consent prompt, where CreateProcess would fail
    // with ERROR_ELEVATION_REQUIRED.
    std::wstring folder = win32::toWide(folderPart(win32::fromWide(path)));
    SHELLEXECUTEINFOW start{};
    start.cbSize = sizeof start;
    // The launcher ends right after this call: the start must be complete
    // when it returns. Failures are reported by the launcher, not the shell.
    start.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    start.hwnd = owner;
    start.lpVerb = L"open";
    start.lpFile = path.c_str();
    start.lpDirectory = folder.empty() ? nullptr : folder.c_str();
    start.nShow = SW_SHOWNORMAL;
    if (::ShellExecuteExW(&start)) return {InstallerStart::Outcome::started, {}};
    DWORD error = ::GetLastError();
    if (error == ERROR_CANCELLED) return {InstallerStart::Outcome::declined, {}};
    return {InstallerStart::Outcome::failed, L"无法启动安装程序：\r\n" + path + L"\r\n\r\n" + systemMessage(error)};
}

}  // namespace launcher
