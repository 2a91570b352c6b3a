// What a registry record does, decided from its fields: the bytes a value
// record writes, whether a key record is logged, and the setup.log texts.
#pragma once

#include "installer/engine/records/RecordLayouts.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace setup {

// The registry's own numbers for the types a record can write.
enum class RegistryValueType : std::uint32_t { string = 1, binary = 3, dword = 4 };

// A value record once its key is open: write these bytes, write nothing (an
// empty type field, which still counts as success) or fail (a type letter
// other than s, d or b with data present).
struct RegistryValuePlan {
    enum class Outcome { write, nothing, unknownType };

    Outcome outcome = Outcome::nothing;
    std::string name;  // empty for "(Default)", the key's unnamed value
    RegistryValueType type = RegistryValueType::string;
    std::vector<std::uint8_t> bytes;
};
RegistryValuePlan planRegistryValue(const RegistryRecord& record);

// Mode 1 logs only keys the record created; mode 2 (the uninstall
// registration) every key record, created, existing or failed.
enum class KeyLogging { createdOnly = 1, always = 2 };
enum class KeyOutcome { existed, created, failed };
bool logsKey(KeyLogging mode, KeyOutcome outcome) noexcept;

// setup.log texts: root,sub-key and root,sub-key,value name as written.
std::string registryKeyEntry(std::string_view root, std::string_view subKey);
std::string registryValueEntry(std::string_view root, std::string_view subKey, std::string_view name);

}  // namespace setup
