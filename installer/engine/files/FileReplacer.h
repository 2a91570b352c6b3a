// Puts a prepared file (extracted to a temporary copy) in place of an existing
// destination. When the destination is in use it asks the user (flag 32) or
// leaves the replacement for the next start of Windows: on the NT family by
// moving the old file aside at once, or by a move at restart; on the
// Windows 95 family through "WinInit.Ini".
#pragma once

#include "installer/core/SetupSettings.h"
#include "installer/engine/files/InUseQuestion.h"
#include "installer/core/WindowsFamily.h"

#include <cstdint>
#include <string>

namespace setup {

class FileReplacer {
public:
    // The store receives "InUseFilePathname" before each question and the
    // cancel request of an Abort. The Windows folder holds "WinInit.Ini".
    FileReplacer(InUseQuestion& question, SetupSettings& settings, WindowsFamily family = runningWindowsFamily());

    // True when the destination now holds the prepared file. False when the
    // replacement was left for the next start (the prepared file must then
    // stay where it is: it is the source of that replacement, or the
    // destination already holds a copy of it) or abandoned (Cancel on a
    // system that cannot replace at restart, Abort).
    // With askWhenInUse among the flags the user is asked first.
    bool replaceFile(const std::string& prepared, const std::string& destination, std::uint32_t installFlags);

    // Some file of this installation waits for the next start of Windows.
    bool restartScheduled() const noexcept { return restartScheduled_; }

private:
    void replaceOnNtFamily(const std::string& prepared, const std::string& destination);
    void replaceThroughWinInit(const std::string& prepared, const std::string& destination);

    InUseQuestion& question_;
    SetupSettings& settings_;
    WindowsFamily family_;
    bool restartScheduled_ = false;
};

// Adds "destination=source" as the first entry of the "[Rename]" section of
// "WinInit.Ini" in the folder, creating the file when missing. Silent when
// the file cannot be opened (it is opened without sharing).
void addWinInitRename(const std::string& windowsFolder, const std::string& destination, const std::string& source);

}  // namespace setup
