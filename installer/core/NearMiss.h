// Near misses of a name: the candidate an author most likely meant when a
// name matches none of them exactly. The installer compares its names
// exactly, so a key with a blank before "=" or one letter off is simply
// never read; reports use this to say which name was meant.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace setup {

// The candidate equal to the text once blanks around it are dropped or
// letter case is ignored; else the one within a small edit distance
// (one edit for short names, up to a quarter of the length for longer
// ones), the closest first and the earlier on a tie. None when no
// candidate is that close or the text equals one exactly.
std::optional<std::string_view> nearMiss(std::string_view text, std::span<const std::string_view> candidates);

}  // namespace setup
