/*
 * Builds the Start summary: ("Folder:", "C:\Tool", "Group:", "Tool") gives "Folder:\r\n
 * C:\Tool\r\n\r\nGroup:\r\n  Tool".
 */
#include "installer/ui/pages/StartSummary.h"

namespace setup {

std::string startSummary(std::string_view folderLabel, std::string_view appDir, std::string_view groupLabel,
                         std::string_view programGroup) {
    std::string summary(folderLabel);
    summary.append("\r\n  ").append(appDir).append("\r\n\r\n");
    summary.append(groupLabel).append("\r\n  ").append(programGroup);
    return summary;
}

}  // namespace setup
