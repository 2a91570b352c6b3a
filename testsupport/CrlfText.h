// File texts for the tests: every line ended by CR LF, as the installer's
// script, language files and logs have them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace testsupport {

inline std::string crlf(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (const auto line : lines) {
        text.append(line);
        text += "\r\n";
    }
    return text;
}

}  // namespace testsupport
