/*
 * Builds the record handlers' error.log lines by appending each argument to a fixed prefix, with
 * no line end added.
 */
#include "installer/engine/records/RecordErrors.h"

namespace setup::recordErrors {
namespace {

// No separator goes between head and tail, so each prefix carries its own colon or quote.
std::string joined(std::string_view head, std::string_view tail) {
    std::string line(head);
    line += tail;
    return line;
}

}  // namespace

std::string invalidMajorKey(std::string_view root) { return joined("Invalid major key:", root); }

std::string cannotCreateKey(std::string_view subKey) { return joined("Cannot create key:", subKey); }

std::string cannotCreateValue(std::string_view subKey, std::string_view name, std::string_view type,
                              std::string_view data) {
    // For sub-key "Software\X", name "v", type "s" and data "1" the line is "Cannot create
    // value:key='Software\X' value name='v' value type='s' value='1".
    std::string line = joined("Cannot create value:key='", subKey);
    line += "' value name='";
    line += name;
    line += "' value type='";
    line += type;
    line += "' value='";
    line += data;
    return line;
}

std::string invalidRecordType(std::string_view kind) {
    return joined("Invalid record type(need key or value):", kind);
}

std::string cannotMakeShortcutFolder(std::string_view folder) {
    return joined("can't make dir for shortcut:", folder);
}

std::string unknownLinkType(std::string_view type) { return joined("Unknown link type:", type); }

std::string cannotSaveShortcut(std::string_view linkFile) { return joined("can't save shortcut:", linkFile); }

}  // namespace setup::recordErrors
