/*
 * Reads a registry value into a fixed buffer, turns string and DWORD values into text, and writes
 * string values. The path-taking functions split the path with splitPath into a key and a value
 * name. Keys are held in owning handles that close on return.
 */
#include "installer/core/RegistryHelper.h"

#include "common/win32/Handles.h"
#include "installer/files/PathText.h"

#include <cstring>

namespace setup {

// strnlen stops at the first zero or at the end of the bytes, so a text stored without a
// terminator still yields all its bytes.
std::string RegistryValue::text() const { return std::string(bytes.c_str(), ::strnlen(bytes.c_str(), bytes.size())); }

std::optional<RegistryValue> readRegistryValue(HKEY root, std::string_view keyPath, std::string_view valueName) {
    win32::UniqueRegKey key;
    if (::RegOpenKeyExA(root, std::string(keyPath).c_str(), 0, KEY_READ, key.put()) != ERROR_SUCCESS)
        return std::nullopt;
    char buffer[registryValueBufferSize] = {};
    RegistryValue value;
    DWORD size = registryValueBufferSize;
    // size goes in as the buffer's capacity and comes back as the count of bytes written. A value
    // larger than the buffer makes the call fail, which gives nothing.
    if (::RegQueryValueExA(key.get(), std::string(valueName).c_str(), nullptr, &value.type,
                           reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS)
        return std::nullopt;
    // Held as a string, so a text stored without its terminating zero still ends.
    value.bytes.assign(buffer, size);
    return value;
}

std::optional<std::string> readRegistryText(HKEY root, std::string_view path) {
    const PathParts parts = splitPath(path);
    const auto value = readRegistryValue(root, parts.folder, parts.name);
    if (!value) return std::nullopt;
    switch (value->type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
        return value->text();
    case REG_DWORD: {
        // A DWORD value shorter than four bytes gives nothing rather than a read past its bytes; a
        // stored 42 becomes "42".
        if (value->bytes.size() < sizeof(DWORD)) return std::nullopt;
        DWORD number = 0;
        std::memcpy(&number, value->bytes.data(), sizeof number);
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
