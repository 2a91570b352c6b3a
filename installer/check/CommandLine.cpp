/*
 * Turns the checker's arguments into Options, or into an error message; the usage text lists the
 * options and exit codes.
 */
#include "installer/check/CommandLine.h"

namespace setup::check {

const char* const usageText =
    "usage: setupcheck [--lang NAME] [--zip PATH] [--vars FILE] [--werror] [--json] FOLDER-or-Setup.ini\n"
    "  --lang NAME   check with NAME.dat as the language the installer starts with\n"
    "  --zip PATH    the archive (default: setup.zip beside the script)\n"
    "  --vars FILE   Name=Value lines: folder values other than the typical ones\n"
    "  --werror      warnings count as errors\n"
    "  --json        the findings as JSON\n"
    "exit code: 0 clean, 1 warnings only, 2 errors (3: the check could not run)\n";

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // These three options take the next argument as their value.
        std::string* valueOf = a == "--lang" ? &options.language
                               : a == "--zip" ? &options.archive
                               : a == "--vars" ? &options.variables
                                                : nullptr;
        if (valueOf) {
            // An option that needs a value but is the last argument is an error.
            if (i + 1 == arguments.size()) return {std::nullopt, a + " needs a value"};
            *valueOf = arguments[++i];
        } else if (a == "--werror") {
            options.warningsAreErrors = true;
        } else if (a == "--json") {
            options.json = true;
        } else if (a == "--help" || a == "-h") {
            // No options and an empty error: the usage is printed without a complaint.
            return {std::nullopt, {}};
        } else if (a.size() > 1 && a.front() == '-') {
            return {std::nullopt, "unknown option " + a};
        } else if (!options.target.empty()) {
            return {std::nullopt, "one script at a time"};
        } else {
            options.target = a;
        }
    }
    // A target is required even when only flags are given.
    if (options.target.empty()) return {std::nullopt, "no script given"};
    return {options, {}};
}

}  // namespace setup::check
