// setup.log texts for the tests, laid out as the installer writes them.
#pragma once

#include "installer/logs/LogTypes.h"

#include <map>
#include <string>
#include <vector>

namespace uninstall::testing {

using Sections = std::map<setup::LogSection, std::vector<std::string>>;

// "[COMMON]" with the product and the dialog lines, then every section.
inline std::string logText(const std::string& product, const std::vector<std::string>& dialogLines,
                           const Sections& sections) {
    std::string out = "[COMMON]\r\nApplication_Name=" + product + "\r\n";
    for (const auto& line : dialogLines) out += line + "\r\n";
    for (std::size_t s = 1; s < setup::logSectionCount; ++s) {
        out += "[" + std::string(setup::logSectionNames[s]) + "]\r\n";
        const auto found = sections.find(static_cast<setup::LogSection>(s));
        if (found != sections.end())
            for (const auto& line : found->second) out += line + "\r\n";
    }
    return out;
}

}  // namespace uninstall::testing
