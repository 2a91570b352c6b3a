/*
 * String helpers for backslash paths; none of them touch the file system. The level walks give the
 * prefixes that DirectoryTree creates one by one, and spaceQueryRoot gives the folder that
 * FreeSpace asks about.
 */
#include "installer/files/PathText.h"

namespace setup {

std::string joinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    // For example, ("C:\", "a") gives "C:\a", and ("", "a") gives "a".
    if (!path.empty() && path.back() != '\\') path += '\\';
    path += name;
    return path;
}

PathParts splitPath(std::string_view path) {
    const auto cut = path.rfind('\\');
    // A trailing backslash gives an empty name and the folder without it.
    if (cut == std::string_view::npos) return {std::string(), std::string(path)};
    return {std::string(path.substr(0, cut)), std::string(path.substr(cut + 1))};
}

std::string withoutTrailingBackslash(std::string_view path) {
    if (!path.empty() && path.back() == '\\') path.remove_suffix(1);
    return std::string(path);
}

std::optional<std::vector<std::string>> directoryChainLevels(std::string_view path) {
    const bool network = path.size() >= 2 && path[0] == '\\' && path[1] == '\\';
    // For \\srv\share\a\b the fourth backslash follows the share, so the levels are \\srv\share\a
    // and then the whole path. For C:\a\b they are C:\a and then C:\a\b.
    const int backslashesBeforeWalk = network ? 4 : 1;
    std::size_t pos = std::string_view::npos;
    std::size_t from = 0;
    for (int i = 0; i < backslashesBeforeWalk; ++i) {
        pos = path.find('\\', from);
        if (pos == std::string_view::npos) return std::nullopt;
        from = pos + 1;
    }
    std::vector<std::string> levels;
    for (std::size_t next = path.find('\\', from); next != std::string_view::npos; next = path.find('\\', next + 1))
        levels.emplace_back(path.substr(0, next));
    // The whole path is always last, so a path with no backslash past the walk start still yields
    // itself.
    levels.emplace_back(path);
    return levels;
}

std::vector<std::string> shortcutChainLevels(std::string_view path) {
    std::vector<std::string> levels;
    // Starting at index 3 skips the root backslash of "C:\". The i + 1 bound ignores a trailing
    // backslash: "C:\a\b\" gives "C:\a" and then "C:\a\b\".
    const std::size_t start = hasDriveLetter(path) ? 3 : 1;
    for (std::size_t i = start; i + 1 < path.size(); ++i)
        if (path[i] == '\\') levels.emplace_back(path.substr(0, i));
    levels.emplace_back(path);
    return levels;
}

std::string spaceQueryRoot(std::string_view path) {
    if (hasDriveLetter(path)) return std::string(path.substr(0, 2)) + "\\";
    if (!path.starts_with("\\\\")) return std::string(path);
    // The server's and the share's names end at the third and fourth backslash.
    const std::size_t afterServer = path.find('\\', 2);
    // A bare \\server with no share is returned as given.
    if (afterServer == std::string_view::npos) return std::string(path);
    const std::size_t afterShare = path.find('\\', afterServer + 1);
    // A \\server\share with nothing after it gets its closing backslash added.
    if (afterShare == std::string_view::npos) return std::string(path) + "\\";
    return std::string(path.substr(0, afterShare + 1));
}

}  // namespace setup
