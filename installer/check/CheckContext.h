// What every check of one script shares: the script as the installer reads
// it, the values its %Name% references expand to, and the findings.
#pragma once

#include "installer/check/CheckInput.h"
#include "installer/check/Findings.h"
#include "installer/core/SectionFile.h"

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace setup::check {

// A record line as the installation applies it: markers replaced and
// references expanded with the check's values, their commas carried apart
// from the line's own.
struct ScriptRecord {
    std::size_t section;  // index into installSections
    std::size_t line;
    std::string text;
};

class CheckContext {
public:
    CheckContext(const CheckInput& input, Findings& findings);

    const CheckInput& input() const noexcept { return input_; }
    const SectionFile& script() const noexcept { return script_; }
    Findings& findings() noexcept { return findings_; }
    const std::string& scriptLabel() const noexcept { return input_.scriptLabel; }
    // The report name of a file beside the script.
    std::string besideLabel(std::string_view name) const { return input_.folderLabel + std::string(name); }

    // Line numbers of the script for reports: a section's index-th line; the
    // line of a key (else its section's header, else line 1).
    std::size_t lineOf(std::string_view section, std::size_t index) const;
    std::size_t keyLine(std::string_view section, std::string_view key) const;

    // The value of a name as the installer would hold it after loading
    // (typical folders, the script's stored values); null when it has none.
    const std::string* value(std::string_view name) const;
    bool isKnownName(std::string_view name) const { return value(name) != nullptr; }
    // Every name that has a value, for "did you mean".
    std::vector<std::string_view> knownNames() const;
    // %Name% references replaced by those values; the commas the values
    // bring in become valueComma (record lines keep them inside their field).
    std::string expand(std::string_view text, char valueComma = ',') const;
    // A stored setting read with its yes/no rule ("DIALOGS" flags and the like).
    bool settingIsYes(std::string_view section, std::string_view key) const;
    bool scriptIsYes(std::string_view section, std::string_view key) const;

    // SetupType 1: no page is shown.
    bool quiet() const noexcept { return quiet_; }
    bool uninstallerEnabled() const noexcept { return uninstaller_; }
    // The application folder (DefaultInstallationPath expanded at load).
    const std::string& appDir() const noexcept { return appDir_; }

    // Every record line of the script in the order of the installation;
    // filled by checkRecords for the checks after it.
    std::vector<ScriptRecord>& records() noexcept { return records_; }

private:
    void storeScriptValues();

    const CheckInput& input_;
    Findings& findings_;
    SectionFile script_;
    std::unordered_map<std::string, std::string> values_;
    bool quiet_ = false;
    bool uninstaller_ = false;
    std::string appDir_;
    std::vector<ScriptRecord> records_;
};

// The checks, each over one concern; ScriptChecker runs them in this order.
void checkLineEnds(CheckContext& context);
void checkSettingsKeys(CheckContext& context);
void checkReferences(CheckContext& context);
void checkRecords(CheckContext& context);
void checkCdFiles(CheckContext& context);
void checkUninstallation(CheckContext& context);
void checkLanguageFiles(CheckContext& context);

// The line-end rules for any file the installer reads (also language files).
void checkLineEnds(const SectionFile& file, std::string_view label, Findings& findings);
// Sections found inside a line, and sections written twice; readNames are
// the sections the installer looks for in the file.
void checkSectionHeaders(const SectionFile& file, std::string_view label, const std::set<std::string>& readNames,
                         Findings& findings);

}  // namespace setup::check
