// The checker's command line:
//   setupcheck [--lang NAME] [--zip PATH] [--vars FILE] [--werror] [--json] FOLDER-or-Setup.ini
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace setup::check {

struct Options {
    std::string target;    // a folder holding Setup.ini, or the script itself
    std::string language;  // --lang: the language the installer starts with
    std::string archive;   // --zip: the archive; else setup.zip beside the script
    std::string variables; // --vars: a file of Name=Value folder values
    bool warningsAreErrors = false;
    bool json = false;
};

struct ParsedCommandLine {
    std::optional<Options> options;  // none: print the usage (with the error, if any)
    std::string error;
};

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

extern const char* const usageText;

}  // namespace setup::check
