// The decisions of the destination folder page: the folder a Browse puts in
// the box, which folders the installation's path buffers can hold, and
// when the free space is too little.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace setup {

// The chosen folder, a backslash unless it ends with one, then the default
// directory name: "D:\" gives "D:\MyApp", "D:\Tools" gives "D:\Tools\MyApp".
std::string browsedTargetFolder(std::string_view chosen, std::string_view defaultDirectoryName);

// The longest application folder (expanded) whose own files still fit the
// installation's 260-character path buffers: the longest of them,
// "\uninstall.exe", and the terminator after it.
std::size_t longestTargetFolder() noexcept;
inline bool fitsTargetFolder(std::string_view expandedFolder) noexcept {
    return expandedFolder.size() <= longestTargetFolder();
}

// Next is refused for lack of space only when a requirement is set and the
// free space is below it.
inline bool tooLittleSpace(std::uint32_t requiredKB, std::uint32_t freeKB) noexcept {
    return requiredKB != 0 && freeKB < requiredKB;
}

}  // namespace setup
