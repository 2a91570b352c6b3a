// The record sections of Setup.ini in the order an installation processes
// them, with the handler each one needs, the category its files and folders
// are logged under and whether the overall bar counts its records.
#pragma once

#include "installer/logs/LogTypes.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace setup {

enum class HandlerKind { folder, file, font, registry, fileType, shortcut, iniFile };

struct InstallSection {
    std::string_view name;
    HandlerKind handler;
    FileCategory category;
    bool counted;
};

inline constexpr std::size_t installSectionCount = 12;

// Shortcut links log themselves under the shortcut category; the section's
// own category only reaches folder and file entries.
inline constexpr std::array<InstallSection, installSectionCount> installSections = {{
    {"APPLICATION_FOLDERS", HandlerKind::folder, FileCategory::application, true},
    {"APPLICATION_FILES", HandlerKind::file, FileCategory::application, true},
    {"FONT_FILES", HandlerKind::font, FileCategory::application, true},
    {"SHARED_FOLDERS", HandlerKind::folder, FileCategory::shared, true},
    {"SHARED_FILES", HandlerKind::file, FileCategory::shared, true},
    {"SYSTEM_FOLDERS", HandlerKind::folder, FileCategory::system, true},
    {"SYSTEM_FILES", HandlerKind::file, FileCategory::system, true},
    {"SHORTCUT_FOLDERS", HandlerKind::folder, FileCategory::system, false},
    {"REGISTRY_ENTRIES", HandlerKind::registry, FileCategory::system, true},
    {"FILE_TYPES", HandlerKind::fileType, FileCategory::system, true},
    {"SHORTCUTS", HandlerKind::shortcut, FileCategory::system, true},
    {"INI_FILES", HandlerKind::iniFile, FileCategory::system, true},
}};

// Positions in the table of the sections the run treats specially.
namespace section {
inline constexpr std::size_t applicationFolders = 0;
inline constexpr std::size_t fontFiles = 2;
inline constexpr std::size_t sharedFolders = 3;
inline constexpr std::size_t systemFolders = 5;
inline constexpr std::size_t shortcutFolders = 7;
inline constexpr std::size_t registryEntries = 8;
inline constexpr std::size_t fileTypes = 9;
inline constexpr std::size_t shortcuts = 10;
inline constexpr std::size_t iniFiles = 11;
}  // namespace section

}  // namespace setup
