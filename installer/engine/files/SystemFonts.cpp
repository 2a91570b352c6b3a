/*
 * Reads and writes font entries under the key chosen once at construction for the Windows family;
 * add also loads the font into the running session and broadcasts the change.
 */
#include "installer/engine/files/SystemFonts.h"

#include "common/win32/Handles.h"
#include "installer/core/SystemKeys.h"
#include "installer/files/PathText.h"

#include <windows.h>

namespace setup {

SystemFonts::SystemFonts(WindowsFamily family) : keyPath_(fontsKeyPath(family)) {}

std::string SystemFonts::valueNameOf(std::string_view faceName) { return std::string(faceName) + " (TrueType)"; }

bool SystemFonts::lists(const std::string& valueName) const {
    win32::UniqueRegKey key;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath_.c_str(), 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS)
        return false;
    DWORD type = 0;
    if (::RegQueryValueExA(key.get(), valueName.c_str(), nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS) return false;
    // A value of any other type, such as binary, does not count as listed.
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_DWORD;
}

void SystemFonts::add(const std::string& valueName, const std::string& fontPath) const {
    win32::UniqueRegKey key;
    if (::RegCreateKeyExA(HKEY_LOCAL_MACHINE, keyPath_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                          nullptr, key.put(), nullptr) == ERROR_SUCCESS) {
        // Only the file name is stored, so "C:\Fonts\face.ttf" is written as "face.ttf".
        const std::string fileName = splitPath(fontPath).name;
        ::RegSetValueExA(key.get(), valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(fileName.c_str()),
                         static_cast<DWORD>(fileName.size() + 1));
    }
    ::AddFontResourceA(fontPath.c_str());
    // A plain SendMessage to every top-level window would wait for ever on
    // one that has stopped answering, and the installation with it.
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutA(HWND_BROADCAST, WM_FONTCHANGE, 0, 0, SMTO_ABORTIFHUNG, fontChangeTimeoutMs, &ignored);
}

}  // namespace setup
