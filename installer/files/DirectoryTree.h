// Directory chains: every missing level from the first directory below the
// drive or share down to the path itself, parents first. Levels that exist
// already or cannot be made are passed over. Paths longer than the path
// buffer are refused (the call fails and creates nothing). The chains that
// serve records return the levels they made, so the caller can log them.
#pragma once

#include <string>
#include <vector>

namespace setup {

// Levels one call created, parents first.
using MadeFolders = std::vector<std::string>;

// For the folder of a file's destination: true only when this call created
// the path itself. An existing folder gives false with the last error
// ERROR_ALREADY_EXISTS.
bool makeDirectoryTree(const std::string& path);

// For folder records: the folder itself when it was made at the first try,
// and otherwise every level made.
MadeFolders makeFolderChain(const std::string& path);

struct ShortcutFolderChain {
    bool isDirectory = false;  // the path is a directory at the end
    MadeFolders made;
};

// For the folder of a shortcut: levels are made only on a drive that exists.
ShortcutFolderChain makeShortcutFolderChain(const std::string& path);

// The path names a directory.
bool isDirectory(const std::string& path);

}  // namespace setup
