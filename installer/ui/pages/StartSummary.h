// The summary the Start page shows before copying: where the program goes
// and which program folder gets its shortcuts.
#pragma once

#include <string>
#include <string_view>

namespace setup {

// folderLabel, a line with two blanks and the folder, an empty line,
// groupLabel, a line with two blanks and the group (all already expanded).
std::string startSummary(std::string_view folderLabel, std::string_view appDir, std::string_view groupLabel,
                         std::string_view programGroup);

}  // namespace setup
