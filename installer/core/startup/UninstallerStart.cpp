/*
 * Builds start commands from stored paths. quoted wraps a text in double quotes, folderOf keeps a
 * path up to its last backslash, and uninstallerStart uses both to turn an UninstallString into a
 * command line and a working folder.
 */
#include "installer/core/startup/UninstallerStart.h"

namespace setup {

std::string quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out.append(text);
    out += '"';
    return out;
}

std::string folderOf(std::string_view path) {
    const std::size_t slash = path.rfind('\\');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::optional<ProgramStart> uninstallerStart(std::string_view value) {
    if (value.empty()) return std::nullopt;
    if (value.front() != '"') {
        // Replacing the first character would cut the path's drive letter off.
        return ProgramStart{quoted(value), folderOf(value)};
    }
    std::string commandLine(value);
    commandLine.front() = '"';
    // For a lone quote the inner text is empty, and so is the folder.
    const std::string_view inner = value.size() >= 2 ? value.substr(1, value.size() - 2) : std::string_view();
    return ProgramStart{commandLine, folderOf(inner)};
}

}  // namespace setup
