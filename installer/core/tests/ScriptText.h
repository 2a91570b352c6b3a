// Builds file texts for the settings tests: every line ended by CR LF.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace setup::testing {

inline std::string crlfLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (const auto line : lines) {
        text.append(line);
        text += "\r\n";
    }
    return text;
}

}  // namespace setup::testing
