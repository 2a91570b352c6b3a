/*
 * Implements both yes/no readers with plain character tests. Only the script reader compares whole
 * words, through a local comparison that ignores letter case.
 */
#include "installer/core/YesNoRules.h"

#include <algorithm>
#include <cctype>

namespace setup {
namespace {

// Words of different lengths never match. Each byte goes through unsigned char before tolower,
// because a negative char value is undefined there.
bool equalsIgnoringCase(std::string_view text, std::string_view word) {
    return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool settingReadsYes(std::string_view value) {
    return !value.empty() && (value.front() == 'Y' || value.front() == 'y' || value.front() == '1');
}

bool scriptReadsYes(std::string_view value) {
    // The empty check guards front(). Any text starting with '1', such as "10", reads yes.
    return equalsIgnoringCase(value, "yes") || equalsIgnoringCase(value, "true") ||
           (!value.empty() && value.front() == '1');
}

}  // namespace setup
