/*
 * Raises a per-path DWORD counter in a registry key that must already exist, by reading it, adding
 * one and writing it back.
 */
#include "installer/engine/files/SharedLibraryCounts.h"

#include "common/win32/Handles.h"

namespace setup {

void raiseSharedCount(const std::string& path, HKEY root, const char* subKey) {
    win32::UniqueRegKey key;
    if (::RegOpenKeyExA(root, subKey, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, key.put()) != ERROR_SUCCESS) return;
    DWORD count = 0, type = 0, size = sizeof count;
    // A value of another type or size is overwritten with 1 rather than reinterpreted.
    if (::RegQueryValueExA(key.get(), path.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&count), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof count)
        count = 0;
    ++count;
    ::RegSetValueExA(key.get(), path.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&count), sizeof count);
}

}  // namespace setup
