// The installer's two yes/no rules, which stay apart: a stored setting is
// yes when it starts with "Y", "y" or "1" ("Yes", not "True"); a value read
// straight from the script is yes when it is "yes" or "true" in any letter
// case or starts with "1" ("True", not "Y").
#pragma once

#include <string_view>

namespace setup {

bool settingReadsYes(std::string_view value);
bool scriptReadsYes(std::string_view value);

}  // namespace setup
