/*
 * Turns the running version into a requirements verdict. matchingRequirement tries the rows of a
 * fixed table in order and returns the first whose test accepts the version. checkRequirements
 * reads the script's answers through getBool and turns that entry into pass, warn or refuse.
 * requirementMessage fills the entry's shown name into a message. Returned entries point into the
 * static table, so they stay valid for the whole run.
 */
#include "installer/core/startup/SystemRequirements.h"

namespace setup {
namespace {

struct TableRow {
    RequirementEntry entry;
    bool (*matches)(const WindowsVersion&);
};

// The NT4 row takes every NT major up to 4, so 3.51 counts as NT4. Windows 95 family minors other
// than 0, 10 and 90, and NT 5.2 or later, match no row.
constexpr TableRow table[] = {
    {{"SysReqWindows95", "Windows 95"}, [](const WindowsVersion& v) { return v.platform == 1 && v.major == 4 && v.minor == 0; }},
    {{"SysReqWindows98", "Windows 98"}, [](const WindowsVersion& v) { return v.platform == 1 && v.major == 4 && v.minor == 10; }},
    {{"SysReqWindowsME", "Windows ME"}, [](const WindowsVersion& v) { return v.platform == 1 && v.major == 4 && v.minor == 90; }},
    {{"SysReqWindowsNT4", "Windows NT4"}, [](const WindowsVersion& v) { return v.platform == 2 && v.major <= 4; }},
    {{"SysReqWindows2000", "Windows 2000"}, [](const WindowsVersion& v) { return v.platform == 2 && v.major == 5 && v.minor == 0; }},
    {{"SysReqWindowsXP", "Windows XP"}, [](const WindowsVersion& v) { return v.platform == 2 && v.major == 5 && v.minor == 1; }},
};

}  // namespace

const RequirementEntry* matchingRequirement(const WindowsVersion& version) {
    for (const auto& row : table)
        if (row.matches(version)) return &row.entry;
    return nullptr;
}

RequirementCheck checkRequirements(const WindowsVersion& version, bool quiet,
                                   const std::function<bool(std::string_view)>& getBool) {
    if (quiet || getBool("SysReqAnyWindows")) return {};
    const bool abort = getBool("SysReqAbortInstallation");
    const RequirementEntry* entry = matchingRequirement(version);
    // A listed system whose key the script leaves out counts as unsupported.
    if (!entry || getBool(entry->setting)) return {};
    return {abort ? RequirementVerdict::refuse : RequirementVerdict::warn, entry};
}

std::string requirementMessage(std::string text, std::string_view shownName) {
    const std::size_t at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, shownName);
    return text;
}

}  // namespace setup
