// The three registry records with which an installation registers its
// uninstaller in Add/Remove Programs, before their %Name% expansion: the key
// named by the product, its display name, and the quoted path of
// uninstall.exe in the application folder.
#pragma once

#include <array>
#include <string_view>

namespace setup {

inline constexpr std::array<std::string_view, 3> uninstallRecords = {
    "key,HKLM,SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\%ProductName%",
    "value,HKLM,SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\%ProductName%,DisplayName,S,"
    "%AddRemoveProgramsDescription%",
    "value,HKLM,SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\%ProductName%,UninstallString,S,"
    "\"%AppDir%\\uninstall.exe\"",
};

}  // namespace setup
