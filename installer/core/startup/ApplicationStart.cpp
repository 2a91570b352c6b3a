#include "installer/core/startup/ApplicationStart.h"

#include "installer/core/startup/UninstallerStart.h"

namespace setup {
namespace {

constexpr std::string_view exe = ".exe";

// The end of the program's path: just after the first ".exe" that a blank
// or the end of the text follows; npos when there is none.
std::size_t programEnd(std::string_view text) {
    for (std::size_t at = text.find(exe); at != std::string_view::npos; at = text.find(exe, at + 1)) {
        const std::size_t end = at + exe.size();
        if (end == text.size() || text[end] == ' ' || text[end] == '\t') return end;
    }
    return std::string_view::npos;
}

}  // namespace

ApplicationStart applicationStart(std::string_view pathname) {
    if (pathname.find(exe) == std::string_view::npos)
        return {ApplicationStart::shellOpen, std::string(pathname), folderOf(pathname)};

    if (!pathname.empty() && pathname.front() == '"') {
        const std::size_t close = pathname.find('"', 1);
        const std::string_view program =
            close == std::string_view::npos ? pathname.substr(1) : pathname.substr(1, close - 1);
        return {ApplicationStart::process, std::string(pathname), folderOf(program)};
    }

    const std::size_t end = programEnd(pathname);
    // ".exe" only inside a name ("tool.exe.config"): the whole text is the path.
    const std::string_view program = end == std::string_view::npos ? pathname : pathname.substr(0, end);
    const std::string_view arguments = end == std::string_view::npos ? std::string_view() : pathname.substr(end);
    std::string command = quoted(program);
    command.append(arguments);
    return {ApplicationStart::process, std::move(command), folderOf(program)};
}

}  // namespace setup
