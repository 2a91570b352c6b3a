// The installer's archive on Windows: members are found by name in any letter
// case and extracted to files stamped with the member's time, the section bar
// moving one step per block.
#pragma once

#include "installer/engine/files/ZipArchive.h"
#include "installer/engine/progress/InstallProgress.h"

#include <string>

namespace setup {

class ArchiveReader {
public:
    // isOpen() tells whether the archive could be opened.
    ArchiveReader(const std::string& archivePath, InstallProgress& progress);

    bool isOpen() const noexcept { return archive_.isOpen(); }
    // Makes the member current; false when the archive has none of that name.
    bool locate(const std::string& member);
    // Writes the current member to the path (created, or emptied when it
    // exists). True only when the whole member was written and its check sum
    // matched; otherwise nothing is left at the path.
    bool extractTo(const std::string& path);

private:
    ZipArchive archive_;
    InstallProgress& progress_;
};

}  // namespace setup
