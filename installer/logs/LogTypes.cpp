/*
 * Picks the setup.log section for an entry. For a file or folder the category decides the section;
 * every other kind has one fixed section, whatever the category.
 */
#include "installer/logs/LogTypes.h"

namespace setup {

std::optional<LogSection> sectionFor(LogKind kind, FileCategory category) {
    switch (kind) {
    case LogKind::file:
        switch (category) {
        case FileCategory::shared: return LogSection::sharedFiles;
        case FileCategory::system: return LogSection::stdFiles;
        case FileCategory::application:
        // Shortcuts are logged with the application files.
        case FileCategory::shortcut: return LogSection::appFiles;
        }
        // Reached only by a category value outside the enumerators, for example
        // static_cast<FileCategory>(3).
        return std::nullopt;
    case LogKind::folder:
        switch (category) {
        case FileCategory::system:
        case FileCategory::shared:
        // A folder made for any category except application goes to APPFOLDERS.
        case FileCategory::shortcut: return LogSection::appFolders;
        case FileCategory::application: return LogSection::appDir;
        }
        return std::nullopt;
    case LogKind::font: return LogSection::fonts;
    case LogKind::registryValue: return LogSection::regValues;
    case LogKind::iniKey: return LogSection::iniKeys;
    case LogKind::registryKey: return LogSection::regEntry;
    case LogKind::registeredLibrary: return LogSection::regDlls;
    case LogKind::runCommand: return LogSection::runApps;
    }
    // Reached only by a kind value outside the enumerators, for example static_cast<LogKind>(8).
    return std::nullopt;
}

}  // namespace setup
