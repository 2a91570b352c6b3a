#include "installer/core/startup/CommandLine.h"

#include <cctype>

namespace setup {
namespace {

bool isOption(const std::string& argument, char letter) {
    return argument.size() == 2 && argument[0] == '-' &&
           std::tolower(static_cast<unsigned char>(argument[1])) == letter;
}

}  // namespace

CommandLineOptions readCommandLine(std::span<const std::string> arguments) {
    CommandLineOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (isOption(argument, 'i')) {
            options.imitation = true;
        } else if (isOption(argument, 'd')) {
            // The folder is the next argument, taken as it stands.
            if (i + 1 < arguments.size()) options.sourceDir = arguments[++i];
        }
        // "-s" is recognised and changes nothing, like any other argument.
    }
    return options;
}

}  // namespace setup
