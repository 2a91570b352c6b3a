/*
 * Maps each Setup.ini record kind to its struct by field position, all through RecordFields,
 * choosing per field whether "&comma;" is decoded. One table links root names and RegistryRoot in
 * both directions. File and font records share one field reader and refuse lines of fewer than
 * three fields. The other parsers accept any line and leave missing fields empty or 0. The
 * shortcut kind and the link extension are decided from the parsed text alone.
 */
#include "installer/engine/records/RecordLayouts.h"

#include "installer/engine/records/RecordFields.h"

#include <array>
#include <cctype>
#include <utility>

namespace setup {
namespace {

// Both registryRootNamed and nameOf scan this table, so a root added here is both parsed and named
// in log entries.
constexpr std::array<std::pair<std::string_view, RegistryRoot>, 4> registryRoots = {{
    {"HKCR", RegistryRoot::classesRoot},
    {"HKCU", RegistryRoot::currentUser},
    {"HKLM", RegistryRoot::localMachine},
    {"HKU", RegistryRoot::users},
}};

// The comparison ignores case, with a cast to unsigned char for tolower, so "APP.PIF" matches.
// Texts shorter than four characters are refused before taking the tail.
bool endsWithPif(std::string_view text) {
    constexpr std::string_view pif = ".pif";
    if (text.size() < pif.size()) return false;
    const std::string_view tail = text.substr(text.size() - pif.size());
    for (std::size_t i = 0; i < pif.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != pif[i]) return false;
    return true;
}

// Fields 4 to 6 are read as decimal, so an empty or non-numeric field becomes 0. Flags and
// attributes keep their bit pattern through the cast from signed.
FileRecord fileFields(const RecordFields& fields) {
    FileRecord record;
    record.first = fields.raw(1);
    record.source = fields.decoded(2);
    record.destination = fields.decoded(3);
    record.installFlags = static_cast<std::uint32_t>(readDecimalField(fields.raw(4)));
    record.replaceMode = readDecimalField(fields.raw(5));
    record.attributes = static_cast<std::uint32_t>(readDecimalField(fields.raw(6)));
    return record;
}

}  // namespace

// Names are compared byte for byte: "hkcr", or "HKCR" with a trailing blank, gives none.
std::optional<RegistryRoot> registryRootNamed(std::string_view text) {
    for (const auto& [name, root] : registryRoots)
        if (name == text) return root;
    return std::nullopt;
}

std::string_view nameOf(RegistryRoot root) {
    for (const auto& [name, each] : registryRoots)
        if (each == root) return name;
    return {};
}

RegistryRecord parseRegistryRecord(std::string_view line) {
    const RecordFields fields(line);
    RegistryRecord record;
    record.kindText = fields.decoded(1);
    record.rootText = fields.decoded(2);
    record.root = registryRootNamed(record.rootText);
    record.subKey = fields.decoded(3);
    record.valueName = fields.decoded(4);
    record.valueType = fields.decoded(5);
    record.data = fields.decoded(6);
    // Any other kind text, including "Key", leaves the kind invalid, and kindText is kept for the
    // error line.
    if (record.kindText == "key")
        record.kind = RegistryRecord::Kind::key;
    else if (record.kindText == "value")
        record.kind = RegistryRecord::Kind::value;
    return record;
}

FileTypeRecord parseFileTypeRecord(std::string_view line) {
    // Missing fields come back empty, so a record of two fields has no description, command or
    // icon.
    const RecordFields fields(line);
    return {fields.decoded(1), fields.decoded(2), fields.decoded(3),
            fields.decoded(4), fields.decoded(5), fields.decoded(6)};
}

ShortcutRecord::Kind ShortcutRecord::kind() const noexcept {
    // Only the first character counts, and case matters: "shell" is a shell link, "www" an
    // internet shortcut, "S" unknown.
    if (type.empty()) return Kind::unknown;
    switch (type.front()) {
    case 's': return Kind::shellLink;
    case 'i':
    case 'w': return Kind::internetShortcut;
    default: return Kind::unknown;
    }
}

ShortcutRecord parseShortcutRecord(std::string_view line) {
    const RecordFields fields(line);
    ShortcutRecord record;
    record.type = fields.raw(1);
    record.linkPath = fields.raw(2);
    record.target = fields.raw(3);
    record.arguments = fields.raw(4);
    record.iconFile = fields.raw(5);
    record.iconIndex = readDecimalField(fields.raw(6));
    // Presence is tested separately because an empty field and "0" both read as 0, which is
    // SW_HIDE.
    record.hasShowCommand = !fields.raw(7).empty();
    record.showCommand = readDecimalField(fields.raw(7));
    record.workingDirectory = fields.raw(8);
    record.description = fields.raw(9);
    return record;
}

std::string_view shellLinkExtension(std::string_view target) {
    // The size test excludes a target of just ".pif", which gets ".lnk", while "a.PIF" gets
    // ".pif".
    return target.size() > 4 && endsWithPif(target) ? ".pif" : ".lnk";
}

IniRecord parseIniRecord(std::string_view line) {
    const RecordFields fields(line);
    return {fields.raw(1), fields.raw(2), fields.raw(3), fields.raw(4)};
}

std::optional<FileRecord> parseFileRecord(std::string_view line) {
    const RecordFields fields(line);
    // Three fields means at least two commas: "x,a.dll" gives none, while "x,a.dll," gives a
    // record with an empty destination.
    if (fields.count() < 3) return std::nullopt;
    return fileFields(fields);
}

std::optional<FontRecord> parseFontRecord(std::string_view line) {
    const RecordFields fields(line);
    if (fields.count() < 3) return std::nullopt;
    // The face name is taken raw, so an "&comma;" in it stays as written.
    return FontRecord{fileFields(fields), fields.raw(7)};
}

FolderRecord parseFolderRecord(std::string_view line) { return {RecordFields(line).decoded(1)}; }

}  // namespace setup
