/*
 * Turns a registry record's fields into decisions without touching the registry: the plan for a
 * value (name, type and bytes), whether a key outcome is logged, and the comma-joined setup.log
 * texts. RegistryRecordHandler calls these and performs the writes itself.
 */
#include "installer/engine/records/RegistryRecordRules.h"

#include "installer/engine/records/RecordFields.h"

#include <cctype>

namespace setup {
namespace {

// "ab" becomes 'a', 'b', 0, the terminated form a string value stores.
std::vector<std::uint8_t> textWithTerminator(std::string_view text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// Lowest byte first, as a dword value is stored: 0x12345678 gives 78 56 34 12.
std::vector<std::uint8_t> littleEndian(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

}  // namespace

// Only the type's first letter counts, in either case, so "String" and "s" both write a string.
// Empty data writes an empty string whatever the letter. "d" with "ff" gives dword bytes ff 00 00
// 00.
RegistryValuePlan planRegistryValue(const RegistryRecord& record) {
    RegistryValuePlan plan;
    if (record.valueName != "(Default)") plan.name = record.valueName;
    if (record.valueType.empty()) return plan;
    plan.outcome = RegistryValuePlan::Outcome::write;
    if (record.data.empty()) return plan;  // an empty string, whatever the letter
    switch (std::tolower(static_cast<unsigned char>(record.valueType.front()))) {
    case 's':
        plan.bytes = textWithTerminator(record.data);
        break;
    case 'd':
        plan.type = RegistryValueType::dword;
        plan.bytes = littleEndian(readHexField(record.data));
        break;
    case 'b':
        plan.type = RegistryValueType::binary;
        plan.bytes = readBinaryTokens(record.data);
        break;
    default:
        plan.outcome = RegistryValuePlan::Outcome::unknownType;
        break;
    }
    return plan;
}

// always logs every outcome, including failed; createdOnly logs only created.
bool logsKey(KeyLogging mode, KeyOutcome outcome) noexcept {
    return mode == KeyLogging::always || outcome == KeyOutcome::created;
}

std::string registryKeyEntry(std::string_view root, std::string_view subKey) {
    std::string entry(root);
    entry += ',';
    entry += subKey;
    return entry;
}

std::string registryValueEntry(std::string_view root, std::string_view subKey, std::string_view name) {
    std::string entry = registryKeyEntry(root, subKey);
    entry += ',';
    entry += name;
    return entry;
}

}  // namespace setup
