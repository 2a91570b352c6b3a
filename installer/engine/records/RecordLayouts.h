// The layout of every kind of record line of Setup.ini: which field holds
// what, which fields decode "&comma;", and the few decisions that follow from
// the fields alone (the registry root, the kind of link, the link file's
// extension). Applying a record is its handler's job.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace setup {

// The roots a registry record may name, compared exactly ("HKCR", "HKCU",
// "HKLM", "HKU").
enum class RegistryRoot { classesRoot, currentUser, localMachine, users };

std::optional<RegistryRoot> registryRootNamed(std::string_view text);
std::string_view nameOf(RegistryRoot root);

// "REGISTRY_ENTRIES": key,root,sub-key or value,root,sub-key,name,type,data;
// every field decoded.
struct RegistryRecord {
    enum class Kind { key, value, invalid };

    Kind kind = Kind::invalid;
    std::string kindText;  // field 1, "key" or "value" exactly
    std::string rootText;  // field 2
    std::optional<RegistryRoot> root;
    std::string subKey;     // field 3
    std::string valueName;  // field 4; "(Default)" names the unnamed value
    std::string valueType;  // field 5; its first character counts, in either case
    std::string data;       // field 6
};
RegistryRecord parseRegistryRecord(std::string_view line);

// "FILE_TYPES": every field decoded.
struct FileTypeRecord {
    std::string extension;    // with its dot
    std::string typeName;     // the key below HKEY_CLASSES_ROOT describing the type
    std::string description;
    std::string openCommand;
    std::string iconFile;     // empty: no icon
    std::string iconIndex;    // empty: none
};
FileTypeRecord parseFileTypeRecord(std::string_view line);

// "SHORTCUTS": no field decoded.
struct ShortcutRecord {
    enum class Kind { shellLink, internetShortcut, unknown };

    std::string type;      // first character exactly: "s" shell link, "i" or "w" internet shortcut
    std::string linkPath;  // folder and file name, without extension
    std::string target;    // shell link: target path; internet shortcut: the URL
    std::string arguments;
    std::string iconFile;
    std::int32_t iconIndex = 0;    // decimal
    bool hasShowCommand = false;   // field 7 not empty
    std::int32_t showCommand = 0;  // the SW_ value, decimal
    std::string workingDirectory;
    std::string description;

    Kind kind() const noexcept;
};
ShortcutRecord parseShortcutRecord(std::string_view line);

// A shell link to a target whose last four characters (of more than four)
// are ".pif" in any case is saved as ".pif", every other one as ".lnk".
std::string_view shellLinkExtension(std::string_view target);
inline constexpr std::string_view internetShortcutExtension = ".url";

// "INI_FILES": no field decoded. An empty file means no entry.
struct IniRecord {
    std::string file;
    std::string section;
    std::string key;
    std::string value;
};
IniRecord parseIniRecord(std::string_view line);

// Bits of field 4 of file and font records; bit 1 means nothing.
enum InstallFlag : std::uint32_t {
    registerWithRegsvr32 = 2,
    countAsSharedLibrary = 4,
    notRecordedInLog = 8,
    setFileAttributes = 16,
    askWhenInUse = 32,
};

// "APPLICATION_FILES", "SHARED_FILES", "SYSTEM_FILES": source and destination
// decoded, the numbers not. None for a line of fewer than three fields.
struct FileRecord {
    std::string first;  // present, not interpreted
    std::string source;       // member of setup.zip
    std::string destination;  // full path of the installed file
    std::uint32_t installFlags = 0;  // InstallFlag bits; empty is 0
    std::int32_t replaceMode = 0;    // 0 to 6; empty is 0
    std::uint32_t attributes = 0;    // Win32 attribute bits, used with setFileAttributes

    bool has(InstallFlag flag) const noexcept { return (installFlags & flag) != 0; }
};
std::optional<FileRecord> parseFileRecord(std::string_view line);

// "FONT_FILES": the file record's fields (its replace mode and attributes are
// read and not used) and field 7, the face name, not decoded. None for a line
// of fewer than three fields.
struct FontRecord {
    FileRecord file;
    std::string faceName;
};
std::optional<FontRecord> parseFontRecord(std::string_view line);

// The four folder sections: field 1, decoded; further fields are ignored.
struct FolderRecord {
    std::string path;
};
FolderRecord parseFolderRecord(std::string_view line);

}  // namespace setup
