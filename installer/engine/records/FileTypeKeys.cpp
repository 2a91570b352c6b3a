/*
 * Turns a file-type record into the ordered HKEY_CLASSES_ROOT keys to create, each with its
 * default value and its "HKCR,..." log entries, for the registry handler to apply in that order.
 */
#include "installer/engine/records/FileTypeKeys.h"

#include "installer/engine/records/RegistryRecordRules.h"

namespace setup {
namespace {

// The root name comes from nameOf, so the entries start with "HKCR" as registry records do.
std::string classesEntry(const std::string& path) { return registryKeyEntry(nameOf(RegistryRoot::classesRoot), path); }

}  // namespace

std::vector<FileTypeKey> fileTypeKeys(const FileTypeRecord& record) {
    std::vector<FileTypeKey> keys;
    keys.push_back({record.extension, record.typeName, {classesEntry(record.extension)}});
    keys.push_back({record.typeName, record.description, {classesEntry(record.typeName)}});

    // For type "txtfile" the paths are "txtfile\shell", "txtfile\shell\open" and
    // "txtfile\shell\open\command". Only the last gets the open command as its value, but all
    // three are logged.
    const std::string shell = record.typeName + "\\shell";
    const std::string open = shell + "\\open";
    const std::string command = open + "\\command";
    // The command key's entry comes twice, as it always has; the log keeps one.
    keys.push_back({command, record.openCommand,
                    {classesEntry(shell), classesEntry(open), classesEntry(command), classesEntry(command)}});

    if (!record.iconFile.empty()) {
        std::string icon = record.iconFile;
        // With icon file "app.exe" and index "1" the value is "app.exe,1". An index without an
        // icon file adds no key.
        if (!record.iconIndex.empty()) icon += ',' + record.iconIndex;
        const std::string path = record.typeName + "\\DefaultIcon";
        keys.push_back({path, icon, {classesEntry(path)}});
    }
    return keys;
}

}  // namespace setup
