/*
 * Derives the running executable's file name, without folder or last extension, as narrow text
 * that error sources carry.
 */
#include "client/ui/ProgramName.h"

#include "common/win32/WideText.h"

#include <windows.h>

namespace ui {

std::string programName() {
    wchar_t path[MAX_PATH] = {};
    DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    // A truncated path, where n equals MAX_PATH, gives an empty name.
    std::wstring name(path, n < MAX_PATH ? n : 0);
    name = name.substr(name.find_last_of(L"\\/") + 1);  // npos + 1 is 0
    if (auto dot = name.rfind(L'.'); dot != std::wstring::npos) name.erase(dot);
    return win32::fromWide(name);
}

}  // namespace ui
