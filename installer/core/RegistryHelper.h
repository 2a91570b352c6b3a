// Registry text values by path: "Software\<key path>\<value name>", split at
// the last backslash into the key and the value's name. The root is the
// caller's choice (the installer reads and writes under HKLM).
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace setup {

// Values are read into a buffer of this many bytes; a longer one counts as
// not found.
inline constexpr DWORD registryValueBufferSize = 260;

// A value's type and bytes, read into the buffer above; nothing for a
// missing key or value, or one that does not fit.
struct RegistryValue {
    DWORD type = REG_NONE;
    std::string bytes;
    // The bytes up to the first zero, whatever the type.
    std::string text() const;
};
std::optional<RegistryValue> readRegistryValue(HKEY root, std::string_view keyPath, std::string_view valueName);

// A REG_SZ or REG_EXPAND_SZ value as its text (not expanded), a REG_DWORD
// as its decimal number; nothing for a missing key or value, another type,
// or a value that does not fit the buffer.
std::optional<std::string> readRegistryText(HKEY root, std::string_view path);

// Opens the key with full access, creating it when missing, and sets a
// REG_SZ value with its terminating zero.
bool writeRegistryText(HKEY root, std::string_view path, std::string_view value);

inline std::optional<std::string> readMachineText(std::string_view path) {
    return readRegistryText(HKEY_LOCAL_MACHINE, path);
}
inline bool writeMachineText(std::string_view path, std::string_view value) {
    return writeRegistryText(HKEY_LOCAL_MACHINE, path, value);
}

}  // namespace setup
