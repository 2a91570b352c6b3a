// The system requirements check at the start of the wizard: which entry of
// the requirements table the running Windows is, and what the script's
// answer for it means.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace setup {

// As GetVersionEx reports it.
struct WindowsVersion {
    unsigned long platform = 0;  // 1: Windows 95 family, 2: NT family
    unsigned long major = 0;
    unsigned long minor = 0;
};

struct RequirementEntry {
    const char* setting;    // "SysReqWindowsXP"
    const char* shownName;  // "Windows XP"
};

// The entry the version matches, or null for a system the table does not
// list (such a system always passes).
const RequirementEntry* matchingRequirement(const WindowsVersion& version);

enum class RequirementVerdict {
    pass,    // supported, or nothing to check
    warn,    // not supported: message 22, warning icon, then go on
    refuse,  // not supported: message 21, error icon, then the close step
};

struct RequirementCheck {
    RequirementVerdict verdict = RequirementVerdict::pass;
    const RequirementEntry* entry = nullptr;  // set unless the verdict is pass
};

// getBool reads a stored setting as the store does (false when missing).
// Quiet setup and SysReqAnyWindows skip the check.
RequirementCheck checkRequirements(const WindowsVersion& version, bool quiet,
                                   const std::function<bool(std::string_view)>& getBool);

// The message text with its first "%1" replaced by the system's name.
std::string requirementMessage(std::string text, std::string_view shownName);

}  // namespace setup
