// The comma-separated list of languages offered by the script: split at
// commas without trimming; a comma at the very end starts no further name,
// and an empty list holds one empty name.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace setup {

// Names are cut to this many characters.
inline constexpr std::size_t maxLanguageNameLength = 1023;

// The index-th name (from 0); nothing when the list has fewer names.
std::optional<std::string> languageNameAt(std::string_view list, std::size_t index);

}  // namespace setup
