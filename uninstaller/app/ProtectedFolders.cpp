/*
 * Collects the shell's known folders of the current user and of all users, plus Quick Launch and
 * the temporary folder, as UTF-8 paths for the plan to compare against.
 */
#include "uninstaller/app/ProtectedFolders.h"

#include "uninstaller/app/AnsiText.h"

#include <windows.h>
#include <shlobj.h>

namespace uninstall {
namespace {

std::wstring shellFolder(int csidl) {
    wchar_t path[MAX_PATH] = {};
    // SHGFP_TYPE_CURRENT asks for the folder's present location. A folder the system does not
    // define, or any failure, gives an empty path, which the caller skips.
    if (FAILED(::SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
    return path;
}

}  // namespace

std::vector<std::string> protectedFolders() {
    const int folders[] = {
        CSIDL_WINDOWS,         CSIDL_SYSTEM,          CSIDL_FONTS,           CSIDL_PROGRAM_FILES,
        CSIDL_PROGRAM_FILES_COMMON, CSIDL_PROFILE,    CSIDL_DESKTOPDIRECTORY, CSIDL_COMMON_DESKTOPDIRECTORY,
        CSIDL_STARTMENU,       CSIDL_COMMON_STARTMENU, CSIDL_PROGRAMS,       CSIDL_COMMON_PROGRAMS,
        CSIDL_STARTUP,         CSIDL_COMMON_STARTUP,  CSIDL_PERSONAL,        CSIDL_COMMON_DOCUMENTS,
        CSIDL_APPDATA,         CSIDL_COMMON_APPDATA,  CSIDL_LOCAL_APPDATA,   CSIDL_TEMPLATES,
        CSIDL_FAVORITES,       CSIDL_SENDTO,
    };
    std::vector<std::string> out;
    for (int csidl : folders) {
        const std::wstring path = shellFolder(csidl);
        if (!path.empty()) out.push_back(utf8(path));
    }
    const std::wstring appData = shellFolder(CSIDL_APPDATA);
    if (!appData.empty()) {
        // Quick Launch has no CSIDL, so it is built under the user's application data folder and
        // added whether it exists or not.
        const std::wstring quickLaunch = appData + L"\\Microsoft\\Internet Explorer\\Quick Launch";
        out.push_back(utf8(quickLaunch));
    }
    wchar_t temp[MAX_PATH + 1] = {};
    // The temporary path is kept as GetTempPathW returns it, with a trailing backslash, unlike the
    // shell folders; MAX_PATH + 1 is the largest size that call can need.
    if (::GetTempPathW(MAX_PATH + 1, temp)) out.push_back(utf8(temp));
    return out;
}

}  // namespace uninstall
