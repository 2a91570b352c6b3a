/*
 * Turns the argument list into UninstallOptions. The first argument is tested as a switch. The
 * erase-after form needs its process id and program and takes any further arguments as folders.
 * Otherwise, each argument must be /S or /list, all of them the same one. No argument gives
 * interactive.
 */
#include "uninstaller/plan/UninstallCommandLine.h"

#include "uninstaller/plan/RemovalPaths.h"

#include <charconv>

namespace uninstall {

std::optional<UninstallOptions> parseUninstallCommandLine(const std::vector<std::string>& arguments) {
    UninstallOptions options;
    if (!arguments.empty() && asciiLower(arguments[0]) == "/erase-after") {
        if (arguments.size() < 3) return std::nullopt;
        const std::string& pid = arguments[1];
        // The whole text must be decimal digits that fit processId, so "12a" or an overflowing
        // number is refused.
        const auto [end, error] = std::from_chars(pid.data(), pid.data() + pid.size(), options.processId);
        if (error != std::errc() || end != pid.data() + pid.size() || arguments[2].empty()) return std::nullopt;
        options.mode = UninstallOptions::eraseAfter;
        options.program = arguments[2];
        options.folders.assign(arguments.begin() + 3, arguments.end());
        return options;
    }
    for (const auto& argument : arguments) {
        const std::string word = asciiLower(argument);
        UninstallOptions::Mode mode;
        if (word == "/s") mode = UninstallOptions::quiet;
        else if (word == "/list") mode = UninstallOptions::list;
        else return std::nullopt;
        // Repeating a switch ("/s /S") is accepted; a different second switch refuses the whole
        // line.
        if (options.mode != UninstallOptions::interactive && options.mode != mode) return std::nullopt;
        options.mode = mode;
    }
    return options;
}

}  // namespace uninstall
