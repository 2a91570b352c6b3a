/*
 * Applies registry record lines. apply parses a line, rejects an unknown root and sends key
 * records to applyKey and value records to applyValue, while applyFileType writes a file type's
 * keys below HKEY_CLASSES_ROOT. Keys are opened or created with full access through handles that
 * close when they leave scope. Written keys and values go to setup.log under the system category,
 * and problems become error.log lines. Whether a key record is logged depends on keyLogging_,
 * which registerUninstaller sets to always while it applies its records.
 */
#include "installer/engine/records/RegistryRecordHandler.h"

#include "common/win32/Handles.h"
#include "installer/engine/records/FileTypeKeys.h"
#include "installer/engine/records/RecordErrors.h"

#include <windows.h>

namespace setup {
namespace {

// Registry, ini and file-type entries are written while the installation's
// category is "system"; the category only matters to file and folder entries.
constexpr FileCategory entryCategory = FileCategory::system;

// The fallback nullptr is reached only for a value outside the four enumerators.
HKEY rootKey(RegistryRoot root) {
    switch (root) {
    case RegistryRoot::classesRoot: return HKEY_CLASSES_ROOT;
    case RegistryRoot::currentUser: return HKEY_CURRENT_USER;
    case RegistryRoot::localMachine: return HKEY_LOCAL_MACHINE;
    case RegistryRoot::users: return HKEY_USERS;
    }
    return nullptr;
}

// Callers test the result as a bool: on any failure the handle is reset, so a missing key and a
// key that cannot be opened with full access both come back empty.
win32::UniqueRegKey openKey(HKEY root, const std::string& subKey) {
    win32::UniqueRegKey key;
    if (::RegOpenKeyExA(root, subKey.c_str(), 0, KEY_ALL_ACCESS, key.put()) != ERROR_SUCCESS) key.reset();
    return key;
}

// RegCreateKeyExA also opens a key that already exists, so a non-empty result means the key exists
// now, not that it is new.
win32::UniqueRegKey createKey(HKEY root, const std::string& subKey) {
    win32::UniqueRegKey key;
    if (::RegCreateKeyExA(root, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                          key.put(), nullptr) != ERROR_SUCCESS)
        key.reset();
    return key;
}

// The enum's numbers are the registry's own type numbers, so the cast passes them straight
// through. An empty byte vector passes a null pointer with length zero.
bool setValue(HKEY key, const std::string& name, RegistryValueType type, const std::vector<std::uint8_t>& bytes) {
    return ::RegSetValueExA(key, name.c_str(), 0, static_cast<DWORD>(type), bytes.empty() ? nullptr : bytes.data(),
                            static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS;
}

// Copies the text with its terminating zero, so "abc" becomes 4 bytes written to the key's unnamed
// value.
bool setDefaultText(HKEY key, const std::string& text) {
    const std::vector<std::uint8_t> bytes(text.c_str(), text.c_str() + text.size() + 1);
    return setValue(key, {}, RegistryValueType::string, bytes);
}

}  // namespace

RegistryRecordHandler::RegistryRecordHandler(LogRecorder& log, ErrorRecorder& errors) : log_(log), errors_(errors) {}

void RegistryRecordHandler::apply(const std::string& line) {
    const RegistryRecord record = parseRegistryRecord(line);
    // The root is checked before the kind, so a line with a bad root and a bad type reports only
    // the root.
    if (!record.root) {
        errors_.addLine(recordErrors::invalidMajorKey(record.rootText));
        return;
    }
    switch (record.kind) {
    case RegistryRecord::Kind::key: applyKey(record); break;
    case RegistryRecord::Kind::value: applyValue(record); break;
    case RegistryRecord::Kind::invalid: errors_.addLine(recordErrors::invalidRecordType(record.kindText)); break;
    }
}

// Opening comes first, so an existing key is never recreated; creation is tried only when opening
// fails. The opened handle is a temporary and closes at once. Under createdOnly, only a created
// key is logged. Under always, a key that existed or failed is logged as well.
void RegistryRecordHandler::applyKey(const RegistryRecord& record) {
    const HKEY root = rootKey(*record.root);
    KeyOutcome outcome = KeyOutcome::existed;
    if (!openKey(root, record.subKey)) {
        outcome = createKey(root, record.subKey) ? KeyOutcome::created : KeyOutcome::failed;
        if (outcome == KeyOutcome::failed) errors_.addLine(recordErrors::cannotCreateKey(record.subKey));
    }
    if (logsKey(keyLogging_, outcome)) addKeyEntry(registryKeyEntry(record.rootText, record.subKey));
}

// A missing key is an error here, with nothing written. The "nothing" plan counts as success and
// still logs the value entry. An unknown type, or a failed write, produces the cannotCreateValue
// line.
void RegistryRecordHandler::applyValue(const RegistryRecord& record) {
    bool written = false;
    // Values never create their key.
    if (const auto key = openKey(rootKey(*record.root), record.subKey)) {
        const RegistryValuePlan plan = planRegistryValue(record);
        switch (plan.outcome) {
        case RegistryValuePlan::Outcome::nothing: written = true; break;
        case RegistryValuePlan::Outcome::write: written = setValue(key.get(), plan.name, plan.type, plan.bytes); break;
        case RegistryValuePlan::Outcome::unknownType: break;
        }
    }
    if (written)
        log_.addEntry(entryCategory, LogKind::registryValue,
                      registryValueEntry(record.rootText, record.subKey, record.valueName));
    else
        errors_.addLine(
            recordErrors::cannotCreateValue(record.subKey, record.valueName, record.valueType, record.data));
}

// Each key is logged whether it is new or not, and keyLogging_ plays no part. If a key cannot be
// created, the return skips it and every later key, with no error line.
void RegistryRecordHandler::applyFileType(const FileTypeRecord& record) {
    for (const FileTypeKey& each : fileTypeKeys(record)) {
        const auto key = createKey(HKEY_CLASSES_ROOT, each.path);
        if (!key) return;
        setDefaultText(key.get(), each.defaultValue);
        for (const std::string& entry : each.entries) addKeyEntry(entry);
    }
}

// Every key entry shares the system category and the registryKey kind, whichever record wrote it.
void RegistryRecordHandler::addKeyEntry(const std::string& text) {
    log_.addEntry(entryCategory, LogKind::registryKey, text);
}

}  // namespace setup
