// The settings sections of Setup.ini and every key the installer reads from
// them, with the name each is stored under and the yes/no rule its users
// apply. The loading reads its keys from these tables; the script checker
// holds a script against them.
#pragma once

#include <span>
#include <string_view>

namespace setup {

// How a key's value is read as yes or no.
enum class YesNoRule {
    none,     // not a yes/no value
    setting,  // a stored setting: true when it starts with "Y", "y" or "1"
    script,   // read straight from the script: "yes" or "true" in any case, or a leading "1"
};

struct ScriptKey {
    const char* key;
    const char* storedAs;  // empty: read directly, not stored under a name
    YesNoRule rule;
};

struct ScriptSection {
    const char* name;
    std::span<const ScriptKey> keys;
};

// Every settings section of the script, in no particular order.
std::span<const ScriptSection> scriptSettingsSections();
// The section of that exact name; null for a record section or an unknown name.
const ScriptSection* scriptSettingsSection(std::string_view name);

// The sections whose keys the loading reads in the table's order.
const ScriptSection& generalInfoSection();
const ScriptSection& systemRequirementsSection();
const ScriptSection& splashWindowSection();
const ScriptSection& setupWindowSection();
// The "DIALOGS" page and window flags, without the picture path.
std::span<const ScriptKey> dialogFlagKeys();

}  // namespace setup
