// What an uninstallation does, in which order, decided from the log alone:
// the before-uninstall command; registered libraries unregistered while their
// files are still there; shortcuts and files; fonts; shared libraries by their
// counts; ini keys; registry values, then keys deepest first; the
// Add/Remove Programs entry, setup.log and error.log; folders deepest first;
// last the uninstaller itself and the folders that hold it. A line that
// names a root, a system or shell folder, a well-known registry key, or
// nothing sound at all is never acted on: it is kept as skipped, with why.
#pragma once

#include "uninstaller/plan/UninstallLog.h"

#include <string>
#include <vector>

namespace uninstall {

enum class ActionKind {
    runCommand,         // target: the command ("BeforeUninstall=" dropped)
    unregisterLibrary,  // target: the library
    deleteFile,         // target: the file
    removeFont,         // target: the font file; name: the fonts key's value
    fontChangeNews,     // once, after the fonts
    releaseSharedFile,  // target: the file, removed when its count ends
    deleteIniKey,       // target: the ini file; key: section; name: key
    deleteRegistryValue,  // root; key, name: the first split of keyAndName whose key holds the name
    deleteRegistryKey,  // root; key
    deleteFolder,       // target: the folder, only when empty
    deleteSelf,         // target: the running uninstaller, removed once it has ended
};

// Where an action stands in the run's end: ordinary, or part of the end
// that only happens when nothing stays behind (the entry, the log files, the
// program itself and the folders holding it).
enum class ActionPhase { items, entry, logFiles, folders, self, afterSelf };

struct RegistryValueName {
    std::string key;
    std::string name;
};

struct Action {
    ActionKind kind;
    ActionPhase phase = ActionPhase::items;
    std::string target;
    std::string root;
    std::string key;
    std::string name;
    // Registry values: every way of splitting "key,name" at a comma, the
    // last comma first (a value name holds a comma less often than a key).
    std::vector<RegistryValueName> valueNames;
    // The log line it comes from, for a log of what stays.
    setup::LogSection section = setup::LogSection::common;
    std::string line;
};

enum class SkipReason { notAbsolute, dotLevel, root, protectedFolder, protectedKey, badRoot, badLine };

struct SkippedLine {
    setup::LogSection section;
    std::string line;
    SkipReason reason;
};

struct UninstallPlan {
    std::vector<Action> actions;
    std::vector<SkippedLine> skipped;
};

struct PlanInput {
    // The log file read (its own entry goes with the log files at the end)
    // and the running program (removed last when the log lists it).
    std::string logPath;
    std::string selfPath;
    // Folders never removed, nor any folder that holds one of them: the
    // Windows and system folders, Program Files, the profile and the shell's
    // folders. Roots are refused whatever this holds.
    std::vector<std::string> protectedFolders;
};

UninstallPlan planUninstall(const UninstallLog& log, const PlanInput& input);

// One line per action for the dry run and the progress display.
std::string describe(const Action& action);
std::string describe(SkipReason reason);

// The Add/Remove Programs key of the product (below HKLM).
std::string uninstallEntryKey(std::string_view productName);

// Registry roots the installer writes: "HKCR", "HKCU", "HKLM", "HKU".
bool isRegistryRoot(std::string_view root);

}  // namespace uninstall
