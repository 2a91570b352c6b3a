// Carries out a plan through the system's operations (Removals) and keeps
// the account of every item: removed, already gone, kept on purpose,
// scheduled for the next start of Windows, or left. The decisions live here,
// so they are tested without a system:
// - a file in use is offered again (Retry) until the user ignores it; then it
//   is scheduled for removal at restart where that can be done;
// - a shared file goes only when its count ends, and its count goes with it;
// - a registry key or folder that still holds something stays;
// - what can be neither removed nor scheduled stays listed in a new setup.log,
//   and the Add/Remove Programs entry, the log and the program stay with it,
//   so that the next run retries exactly those items.
#pragma once

#include "uninstaller/plan/UninstallPlan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace uninstall {

enum class DeleteResult { removed, missing, inUse, failed };
enum class ContainerState { missing, empty, notEmpty };

// The system's side, one operation each.
class Removals {
public:
    virtual ~Removals() = default;
    // False when it could not be started or reported failure.
    virtual bool runCommand(const std::string& command) = 0;
    virtual bool unregisterLibrary(const std::string& path) = 0;
    virtual DeleteResult deleteFile(const std::string& path) = 0;
    // Marks the file or (empty) folder for removal at the next start.
    virtual bool scheduleDeletion(const std::string& path) = 0;
    // The fonts key's value goes, and Windows unloads the font.
    virtual void unloadFont(const std::string& path, const std::string& valueName) = 0;
    virtual void broadcastFontChange() = 0;
    // The SharedDLLs count of the path; none when it has none.
    virtual std::optional<std::uint32_t> sharedCount(const std::string& path) = 0;
    virtual void setSharedCount(const std::string& path, std::uint32_t count) = 0;
    virtual void deleteSharedCount(const std::string& path) = 0;
    virtual DeleteResult deleteIniKey(const std::string& file, const std::string& section, const std::string& key) = 0;
    virtual bool registryValueExists(const std::string& root, const std::string& key, const std::string& name) = 0;
    virtual DeleteResult deleteRegistryValue(const std::string& root, const std::string& key, const std::string& name) = 0;
    virtual ContainerState registryKeyState(const std::string& root, const std::string& key) = 0;
    virtual bool deleteRegistryKey(const std::string& root, const std::string& key) = 0;
    virtual ContainerState folderState(const std::string& path) = 0;
    virtual bool deleteFolder(const std::string& path) = 0;
    // Writes setup.log anew with the text.
    virtual bool writeLog(const std::string& text) = 0;
    // Removes the program once it has ended, then the folders given (each
    // only when empty, in this order).
    virtual bool removeSelfAfterExit(const std::string& path, const std::vector<std::string>& folders) = 0;
};

// What the user is asked and shown while the run goes.
class RemovalHost {
public:
    virtual ~RemovalHost() = default;
    // A file is in use: true to try again, false to leave it.
    virtual bool retryInUse(const std::string& path) = 0;
    // Action index (from 0) about to be carried out.
    virtual void progress(std::size_t index, std::size_t count, const Action& action) = 0;
};

enum class Outcome {
    removed,
    alreadyGone,  // counts as removed
    kept,         // on purpose: a shared file another product still uses
    notEmpty,     // a key or folder holding what was not listed; stays
    scheduled,    // removed at the next start of Windows
    left,         // could be neither removed nor scheduled
    notRun,       // part of the end, held back because items were left
    failed,       // an unregistration failed, or the before-uninstall command (which stops the run)
    skipped,      // a line the plan refused to act on
};

struct ItemReport {
    Outcome outcome;
    std::string item;  // the action's description
};

// The program's exit codes.
enum ExitCode : int {
    exitRemoved = 0,         // everything listed is gone
    exitNothingRemoved = 1,  // cancelled, or no sound log: nothing was touched
    exitPartly = 2,          // some items stay or wait for a restart (listed)
};

struct RemovalResult {
    std::vector<ItemReport> items;
    // Written when something was left.
    std::optional<std::string> leftoverLog;
    // The before-uninstall command failed: nothing was removed.
    bool stopped = false;
    bool restartNeeded() const;
    // Items for the end page: everything that is not gone.
    std::vector<ItemReport> remaining() const;
    int exitCode() const;
};

RemovalResult runRemoval(const UninstallLog& log, const UninstallPlan& plan, Removals& system, RemovalHost& host);

}  // namespace uninstall
