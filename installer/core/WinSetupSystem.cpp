/*
 * Answers the settings store's questions from Win32. Fixed folders come through `pathFromBuffer`,
 * shell folders through their special-folder IDs, and the registry texts from the `CurrentVersion`
 * key under `HKEY_LOCAL_MACHINE`. The program folder comes from the module's file name.
 */
#include "installer/core/WinSetupSystem.h"

#include "installer/core/RegistryHelper.h"
#include "installer/core/WindowsFamily.h"
#include "installer/files/WinFile.h"

#include <shlobj.h>

#include <cstring>
#include <memory>

namespace setup {
namespace {

constexpr const char* currentVersionKey = "Software\\Microsoft\\Windows\\CurrentVersion";

// A text the system writes into a path buffer; empty when it does not fit.
template <typename Fill>
std::string pathFromBuffer(Fill fill) {
    char buffer[MAX_PATH + 1] = {};
    const DWORD length = fill(buffer, static_cast<DWORD>(MAX_PATH));
    // Zero means failure; `MAX_PATH` or more means the text did not fit (these calls then report
    // the size they need), so both give an empty path.
    if (length == 0 || length >= MAX_PATH) return {};
    return std::string(buffer, ::strnlen(buffer, MAX_PATH));
}

// The file-system path of a shell folder; empty for a virtual folder or one
// the system does not know.
std::string shellFolder(int csidl) {
    LPITEMIDLIST found = nullptr;
    if (FAILED(::SHGetSpecialFolderLocation(nullptr, csidl, &found)) || !found) return {};
    // Frees the ID list on every return below, including when `SHGetPathFromIDListA` fails.
    const std::unique_ptr<ITEMIDLIST, decltype(&::CoTaskMemFree)> list(found, &::CoTaskMemFree);
    char buffer[MAX_PATH + 1] = {};
    if (!::SHGetPathFromIDListA(list.get(), buffer)) return {};
    return std::string(buffer, ::strnlen(buffer, MAX_PATH));
}

}  // namespace

bool isNtPlatform() { return runningWindowsFamily() == WindowsFamily::nt; }

std::string windowsFolder() {
    return pathFromBuffer([](char* b, DWORD n) { return ::GetWindowsDirectoryA(b, n); });
}

SystemFolders readSystemFolders(bool nt) {
    SystemFolders f;
    f.windows = windowsFolder();
    f.system = pathFromBuffer([](char* b, DWORD n) { return ::GetSystemDirectoryA(b, n); });
    f.desktop = shellFolder(CSIDL_DESKTOP);
    f.fonts = shellFolder(CSIDL_FONTS);
    f.startUp = shellFolder(CSIDL_STARTUP);
    f.startMenu = shellFolder(CSIDL_STARTMENU);
    f.programs = shellFolder(CSIDL_PROGRAMS);
    // On the NT family the common folders use the all-users IDs; elsewhere they repeat the user's
    // own folders.
    f.commonDesktop = shellFolder(nt ? CSIDL_COMMON_DESKTOPDIRECTORY : CSIDL_DESKTOP);
    f.commonStartUp = shellFolder(nt ? CSIDL_COMMON_STARTUP : CSIDL_STARTUP);
    f.commonStartMenu = shellFolder(nt ? CSIDL_COMMON_STARTMENU : CSIDL_STARTMENU);
    f.appData = shellFolder(CSIDL_APPDATA);
    f.controlPanel = shellFolder(CSIDL_CONTROLS);
    f.favorites = shellFolder(CSIDL_FAVORITES);
    f.personal = shellFolder(CSIDL_PERSONAL);
    f.commonPrograms = shellFolder(nt ? CSIDL_COMMON_PROGRAMS : CSIDL_PROGRAMS);
    // `GetTempPathA` takes the size before the buffer, unlike the other two calls.
    f.temp = pathFromBuffer([](char* b, DWORD n) { return ::GetTempPathA(n, b); });
    return f;
}

std::optional<std::string> WinSetupSystem::programFilesDir() {
    return readMachineText(std::string(currentVersionKey) + "\\ProgramFilesDir");
}

std::optional<std::string> WinSetupSystem::commonFilesDir() {
    // Read as it stands, whatever its type.
    const auto value = readRegistryValue(HKEY_LOCAL_MACHINE, currentVersionKey, "CommonFilesDir");
    if (!value) return std::nullopt;
    return value->text();
}

std::string WinSetupSystem::programFolder() {
    const std::string path = pathFromBuffer([](char* b, DWORD n) { return ::GetModuleFileNameA(nullptr, b, n); });
    // Cuts at the last backslash, for example "C:\Setup\setup.exe" becomes "C:\Setup"; a path with
    // no backslash, or an empty one, gives an empty folder.
    const std::size_t cut = path.rfind('\\');
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

// A relative name resolves against the process's current folder.
bool WinSetupSystem::existsInCurrentFolder(const std::string& name) { return fileExists(name); }

}  // namespace setup
