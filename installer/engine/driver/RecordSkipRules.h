// The icon options of the wizard leave out shortcuts: a desktop or quick
// launch link the user did not want, and the desktop folder it would need.
// Tested on the record line as the script has it, before expansion.
#pragma once

#include <string_view>

namespace setup {

struct IconChoices {
    bool desktopIcon = true;
    bool quickLaunchIcon = true;
};

// True when the record of this section is left out (neither applied nor
// counted as a step).
bool skipsRecord(std::string_view section, std::string_view line, IconChoices choices);

}  // namespace setup
