// Directory chains: every missing level from the first directory below the
// drive or share down to the path itself, parents first. Levels that exist
// already or cannot be made are passed over. Paths longer than the path
// buffer are refused (the call fails and creates nothing).
#pragma once

#include "installer/logs/LogRecorder.h"

#include <string>

namespace setup {

// For the folder of a file's destination: true only when this call created
// the path itself. An existing folder gives false with the last error
// ERROR_ALREADY_EXISTS.
bool makeDirectoryTree(const std::string& path);

// For folder records: every level created is recorded as a folder entry of
// the category given.
void makeDirectoryTree(const std::string& path, LogRecorder& log, FileCategory category);

struct ShortcutFolder {};
inline constexpr ShortcutFolder shortcutFolder{};

// For the folder of a shortcut: on a drive that exists, every level created
// is recorded as a folder entry of the category given; true when the path is
// a directory at the end.
bool makeDirectoryTree(const std::string& path, LogRecorder& log, FileCategory category, ShortcutFolder);

// The path names a directory.
bool isDirectory(const std::string& path);

}  // namespace setup
