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

// What became of a replacement, and so of the prepared file.
enum class Replacement {
    done,       // the destination holds the prepared file; it is not needed
    swapped,    // the destination holds a copy of it now, the old file is
                // deleted at restart; it is not needed
    atRestart,  // it replaces the destination at restart: it must stay
    abandoned,  // nothing happens to the destination (Abort, or no way to
                // replace it at restart); it is not needed
};

class FileReplacer {
public:
    // The store receives "InUseFilePathname" before each question and the
    // cancel request of an Abort. The Windows folder holds "WinInit.Ini".
    FileReplacer(InUseQuestion& question, SetupSettings& settings, WindowsFamily family = runningWindowsFamily());

    // Copies the prepared file over the destination, or leaves the
    // replacement for the next start when the destination is in use. With
    // askWhenInUse among the flags the user is asked first. A move at the
    // next start needs the prepared file on the destination's volume.
    Replacement replaceFile(const std::string& prepared, const std::string& destination, std::uint32_t installFlags);

    // Some file of this installation waits for the next start of Windows.
    bool restartScheduled() const noexcept { return restartScheduled_; }

private:
    Replacement replaceOnNtFamily(const std::string& prepared, const std::string& destination);
    Replacement replaceThroughWinInit(const std::string& prepared, const std::string& destination);

    InUseQuestion& question_;
    SetupSettings& settings_;
    WindowsFamily family_;
    bool restartScheduled_ = false;
};

// Adds "destination=source" as the first entry of the "[Rename]" section of
// "WinInit.Ini" in the folder, creating the file when missing; the paths are
// written as they are given. False when the file cannot be opened (it is
// opened without sharing), read or written.
bool addWinInitRename(const std::string& windowsFolder, const std::string& destination, const std::string& source);

// The 8.3 form of an existing path, which is all the restart-time rename of
// the Windows 95 family reads; the path itself when the system has none.
std::string shortPathOf(const std::string& path);

}  // namespace setup
