/*
 * The running executable's full path, with its buffer grown until the path fits, then expanded to
 * long names.
 */
#include "uninstaller/app/ProgramPath.h"

#include <windows.h>

namespace uninstall {

std::wstring runningProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A result as long as the buffer means the path was cut, so the buffer doubles: 260, 520,
        // 1040.
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    std::wstring longPath(MAX_PATH, L'\0');
    const DWORD n = ::GetLongPathNameW(path.c_str(), longPath.data(), static_cast<DWORD>(longPath.size()));
    // A failure, or a long path that needs more than MAX_PATH, falls back to the path as obtained.
    if (n == 0 || n >= longPath.size()) return path;
    longPath.resize(n);
    return longPath;
}

}  // namespace uninstall
