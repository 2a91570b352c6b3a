// Reading Wine's registry back in the handler tests, past the handlers.
#pragma once

#include "common/win32/Handles.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace setup::testing {

struct StoredValue {
    DWORD type = REG_NONE;
    std::vector<std::uint8_t> bytes;
    bool operator==(const StoredValue& other) const { return type == other.type && bytes == other.bytes; }
};

inline std::ostream& operator<<(std::ostream& out, const StoredValue& value) {
    out << "type " << value.type << " bytes";
    for (const auto b : value.bytes) out << " " << static_cast<int>(b);
    return out;
}

// A REG_SZ value of the text with its terminating zero.
inline StoredValue storedText(const std::string& text) {
    StoredValue value{REG_SZ, {text.begin(), text.end()}};
    value.bytes.push_back(0);
    return value;
}

inline bool keyExists(HKEY root, const std::string& subKey) {
    win32::UniqueRegKey key;
    return ::RegOpenKeyExA(root, subKey.c_str(), 0, KEY_READ, key.put()) == ERROR_SUCCESS;
}

inline bool makeKey(HKEY root, const std::string& subKey) {
    win32::UniqueRegKey key;
    return ::RegCreateKeyExA(root, subKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.put(), nullptr) ==
           ERROR_SUCCESS;
}

// None when the key or the value is missing; an empty name is the unnamed value.
inline std::optional<StoredValue> storedValue(HKEY root, const std::string& subKey, const char* name) {
    win32::UniqueRegKey key;
    if (::RegOpenKeyExA(root, subKey.c_str(), 0, KEY_READ, key.put()) != ERROR_SUCCESS) return std::nullopt;
    std::uint8_t buffer[1024];
    DWORD size = sizeof buffer;
    StoredValue value;
    if (::RegQueryValueExA(key.get(), name, nullptr, &value.type, buffer, &size) != ERROR_SUCCESS) return std::nullopt;
    value.bytes.assign(buffer, buffer + size);
    return value;
}

}  // namespace setup::testing
