/*
 * Decides from the raw record text whether the wizard's icon choices leave a shortcut or
 * shortcut-folder record out; the test is a plain, case-sensitive substring search.
 */
#include "installer/engine/driver/RecordSkipRules.h"

namespace setup {

namespace {

constexpr std::string_view desktopName = "%Desktop%";
constexpr std::string_view quickLaunchName = "%QuickLaunchBar%";

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

bool skipsRecord(std::string_view section, std::string_view line, IconChoices choices) {
    if (section == "SHORTCUTS") {
        // The link path is field 2: the type letter and its comma come first.
        if (line.size() <= 2) return false;
        // The search starts at the third character, so "1,%Desktop%\Tool.lnk" with desktopIcon
        // false is skipped.
        const std::string_view rest = line.substr(2);
        return (!choices.desktopIcon && contains(rest, desktopName)) ||
               (!choices.quickLaunchIcon && contains(rest, quickLaunchName));
    }
    if (section == "SHORTCUT_FOLDERS") return !choices.desktopIcon && contains(line, desktopName);
    return false;
}

}  // namespace setup
