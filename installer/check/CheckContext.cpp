/*
 * Holds the state that every check of one script shares: the parsed script, the findings, and a
 * table of name-to-value pairs used to expand %Name% references the way the installer would after
 * loading. A lookup tries values_ first, which holds the caller's variables and then the script's
 * stored settings, and falls back to a static table of typical folders and language-text names
 * built once. The constructor's order matters: variables are stored before the script's values, so
 * the script's values can expand them. The quiet and uninstaller flags are derived last, once
 * expansion works.
 */
#include "installer/check/CheckContext.h"

#include "installer/check/TypicalFolders.h"
#include "installer/core/Expansion.h"
#include "installer/core/PageTexts.h"
#include "installer/core/ScriptKeys.h"
#include "installer/core/TextNumbers.h"
#include "installer/core/YesNoRules.h"

#include <algorithm>

namespace setup::check {
namespace {

void storeTextNames(std::unordered_map<std::string, std::string>& values, const TextSection& section) {
    // try_emplace with only a key inserts an empty value and never overwrites, so a typical folder
    // stored earlier keeps its path.
    for (const TextKey& k : section.keys) values.try_emplace(k.storedAs);
}

// What every check starts from: the typical folders and the names of the
// language texts, whose values are not the script's concern. Made once.
const std::unordered_map<std::string, std::string>& startingValues() {
    // A function-local static lambda runs once, even when checks run on several threads.
    static const auto values = [] {
        std::unordered_map<std::string, std::string> v;
        for (const auto& [name, folder] : typicalFolders()) v[name] = folder;
        // The loop relies on the page slots being consecutive integers from languagePage to
        // processPage.
        for (int slot = languagePage; slot <= processPage; ++slot)
            for (const TextSection& section : pageTextSections(slot)) storeTextNames(v, section);
        for (const TextSection* section :
             {&characterSetTexts(), &reinstallTexts(), &fileInUseTexts(), &exitSetupTexts()})
            storeTextNames(v, *section);
        const FinishTexts& finish = finishTexts();
        storeTextNames(v, finish.texts);
        storeTextNames(v, finish.buttons);
        v.try_emplace(finish.viewReadme.storedAs);
        v.try_emplace(finish.runApplication.storedAs);
        return v;
    }();
    return values;
}

}  // namespace

CheckContext::CheckContext(const CheckInput& input, Findings& findings)
    : input_(input), findings_(findings), script_(input.scriptText) {
    // The predefined values first, then the script's, as the installer sets
    // them; values_ holds what differs from the starting values.
    for (const auto& [name, v] : input.variables) values_[name] = v;
    storeScriptValues();

    // SetupType is expanded and read as a base-10 number; only the value 1 makes the setup quiet.
    quiet_ = readUnsigned(expand(script_.readText("SETUP_INFO", "SetupType", {})), 10) == 1;
    uninstaller_ = settingIsYes("SETUP_INFO", "EnableUninstaller");
}

void CheckContext::storeScriptValues() {
    // Every name the loading may store, so that a reference to one counts
    // as known.
    for (const ScriptSection& section : scriptSettingsSections())
        for (const ScriptKey& k : section.keys)
            if (*k.storedAs) values_[k.storedAs] = script_.readText(section.name, k.key, {});
    // The default applies only when the key is absent; a key written with an empty value stays
    // empty.
    if (values_["TextLogFileFormat"].empty() && !script_.keyIndex("SETUP_INFO", "TextLogFileFormat"))
        values_["TextLogFileFormat"] = "No";

    // Expanded once at load, as the installer does.
    appDir_ = expand(values_["DefaultInstallationPath"]);
    values_["DefaultInstallationPath"] = appDir_;
    values_["AppDir"] = appDir_;
    const std::size_t lastBackslash = appDir_.rfind('\\');
    // The last path part, e.g. "C:\Programs\Wizard Tool" gives "Wizard Tool"; a path with no
    // backslash gives an empty name.
    values_["DefaultDirectoryName"] = lastBackslash == std::string::npos ? std::string() : appDir_.substr(lastBackslash + 1);
    const std::string group = expand(values_["DefaultShortcutFolderName"]);
    values_["DefaultShortcutFolderName"] = group;
    values_["OutputProgramGroup"] = group;
}

std::size_t CheckContext::lineOf(std::string_view section, std::size_t index) const {
    return script_.lineNumber(section, index).value_or(1);
}

std::size_t CheckContext::keyLine(std::string_view section, std::string_view key) const {
    if (const auto index = script_.keyIndex(section, key)) return lineOf(section, *index);
    return script_.headerLineNumber(section).value_or(1);
}

const std::string* CheckContext::value(std::string_view name) const {
    const std::string key(name);
    // values_ shadows the starting values, so a script or variable can override a typical folder;
    // the returned pointer stays valid only until values_ changes.
    if (const auto it = values_.find(key); it != values_.end()) return &it->second;
    const auto& starting = startingValues();
    const auto it = starting.find(key);
    return it == starting.end() ? nullptr : &it->second;
}

std::vector<std::string_view> CheckContext::knownNames() const {
    std::vector<std::string_view> names;
    for (const auto& [name, v] : values_) names.push_back(name);
    for (const auto& [name, v] : startingValues()) names.push_back(name);
    std::sort(names.begin(), names.end());
    // Sorting puts names present in both tables next to each other, so unique leaves each name
    // once.
    names.erase(std::unique(names.begin(), names.end()), names.end());  // a stable choice among equally near names
    return names;
}

std::string CheckContext::expand(std::string_view text, char valueComma) const {
    return expandReferences(text, [this](std::string_view name) { return value(name); }, valueComma);
}

bool CheckContext::settingIsYes(std::string_view section, std::string_view key) const {
    // Unlike scriptIsYes, the text is expanded first and read with the setting's rule rather than
    // the script's.
    return settingReadsYes(expand(script_.readText(section, key, {})));
}

bool CheckContext::scriptIsYes(std::string_view section, std::string_view key) const {
    return scriptReadsYes(script_.readText(section, key, {}));
}

}  // namespace setup::check
