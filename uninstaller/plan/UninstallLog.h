// The installation log as the uninstaller reads it: the product's name, the
// fifteen dialog lines and the entries of every section, newest first as the
// installer wrote them. Read with the installer's own section reader.
#pragma once

#include "installer/logs/LogTypes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace uninstall {

inline constexpr std::size_t dialogLineCount = 15;

struct UninstallLog {
    std::string productName;
    // The "[COMMON]" lines after "Application_Name=", by position; a line the
    // log lacks is empty.
    std::array<std::string, dialogLineCount> dialogLines;
    // "[COMMON]" as it stands, to be written back unchanged.
    std::vector<std::string> commonLines;
    std::array<std::vector<std::string>, setup::logSectionCount> sections;

    const std::vector<std::string>& lines(setup::LogSection section) const {
        return sections[static_cast<std::size_t>(section)];
    }
};

// The text of a setup.log (already turned back when it was stored
// complemented). None when it is not one: it must start with "[COMMON]", whose
// first line names the product, and hold the header of every section on a
// line of its own, in the installer's order. A damaged or foreign file is refused as a whole, so that
// nothing is removed on the strength of a partial list.
std::optional<UninstallLog> readUninstallLog(std::string_view text);

// The setup.log that lists only the given lines, in the installer's layout:
// the "[COMMON]" lines as they stood, then each section's lines in the order
// given (the order they were read in, so a second reading gives them back
// the same).
std::string leftoverLogText(const std::vector<std::string>& commonLines,
                            const std::array<std::vector<std::string>, setup::logSectionCount>& sections);

}  // namespace uninstall
