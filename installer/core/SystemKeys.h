// Keys below HKEY_LOCAL_MACHINE that installations share with Windows: the
// shared libraries' reference counts and the list of installed fonts. The
// installer writes them; the uninstaller reads them back.
#pragma once

#include "installer/core/WindowsFamily.h"

#include <string>

namespace setup {

inline constexpr char sharedLibrariesKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

// "...\Windows NT\CurrentVersion\Fonts" on the NT family,
// "...\Windows\CurrentVersion\Fonts" otherwise.
inline std::string fontsKeyPath(WindowsFamily family) {
    return std::string("Software\\") + (family == WindowsFamily::nt ? "Microsoft\\Windows NT\\CurrentVersion\\Fonts"
                                                                    : "Microsoft\\Windows\\CurrentVersion\\Fonts");
}

}  // namespace setup
