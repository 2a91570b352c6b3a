#include "installer/ui/pages/TargetFolderRules.h"

#include "installer/files/PathText.h"

namespace setup {

std::string browsedTargetFolder(std::string_view chosen, std::string_view defaultDirectoryName) {
    std::string folder(chosen);
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    folder.append(defaultDirectoryName);
    return folder;
}

std::size_t longestTargetFolder() noexcept {
    // The uninstaller, setup.log and error.log are written into the folder.
    constexpr std::string_view longestOwnFile = "\\uninstall.exe";
    return pathBufferSize - 1 - longestOwnFile.size();
}

}  // namespace setup
