#include "installer/core/RegistryHelper.h"

#include "common/win32/Handles.h"
#include "installer/engine/PathText.h"

#include <cstring>

namespace setup {

std::optional<std::string> readRegistryText(HKEY root, std::string_view path) {
    const PathParts parts = splitPath(path);
    win32::UniqueRegKey key;
    if (::RegOpenKeyExA(root, parts.folder.c_str(), 0, KEY_READ, key.put()) != ERROR_SUCCESS) return std::nullopt;
    // One byte more than the buffer that is read into, so that a text
    // stored without its terminating zero still ends.
    char buffer[registryValueBufferSize + 1] = {};
    DWORD type = 0;
    DWORD size = registryValueBufferSize;
    if (::RegQueryValueExA(key.get(), parts.name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
        return std::string(buffer, ::strnlen(buffer, size));
    case REG_DWORD: {
        if (size < sizeof(DWORD)) return std::nullopt;
        DWORD number = 0;
        std::memcpy(&number, buffer, sizeof number);
        return std::to_string(number);
    }
    default:
        return std::nullopt;
    }
}

bool writeRegistryText(HKEY root, std::string_view path, std::string_view value) {
    const PathParts parts = splitPath(path);
    win32::UniqueRegKey key;
    if (::RegCreateKeyExA(root, parts.folder.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                          key.put(), nullptr) != ERROR_SUCCESS)
        return false;
    const std::string text(value);
    return ::RegSetValueExA(key.get(), parts.name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                            static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
}

}  // namespace setup
