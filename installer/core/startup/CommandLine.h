// Setup's command line: "-i" (imitation), "-s" (accepted, no effect) and
// "-d" followed by the source folder, compared without regard to letter
// case. Any other argument is ignored.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace setup {

struct CommandLineOptions {
    bool imitation = false;
    // Exactly as given; none when "-d" is missing or is the last argument.
    std::optional<std::string> sourceDir;
};

// The arguments after the program's own name, in order.
CommandLineOptions readCommandLine(std::span<const std::string> arguments);

}  // namespace setup
