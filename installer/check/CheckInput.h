// What one check reads: the script, the files beside it (language files,
// licence and readme) and the archive's directory. The command line fills it
// from the disk; tests and the fuzz target fill it from memory.
#pragma once

#include "installer/engine/files/ZipArchive.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace setup::check {

struct CheckInput {
    std::string scriptLabel = "Setup.ini";  // the script's name in reports
    std::string scriptText;
    // Reports name a file beside the script by this prefix and its name.
    std::string folderLabel;
    // A file beside the script by its name as the script writes it
    // (backslashes between folders, any letter case); none when it is not there.
    std::function<std::optional<std::string>(std::string_view name)> readBeside;
    std::function<bool(std::string_view name)> existsBeside;
    // The language the installer starts with, in place of the script's
    // DefaultSetupLanguage; empty: the script's.
    std::string startLanguage;
    std::string archiveLabel = "setup.zip";
    // The archive's directory; none when there is no readable archive.
    std::optional<std::vector<ListedMember>> archive;
    // Folder values other than the typical ones, by name.
    std::vector<std::pair<std::string, std::string>> variables;
};

}  // namespace setup::check
