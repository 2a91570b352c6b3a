// Starting the installer from the CD: "Install\Setup.exe" beside the
// launcher, no arguments, a normal window, not waited for.
#pragma once

#include <windows.h>

#include <string>

namespace launcher {

// Full path of the running launcher program.
std::wstring ownProgramPath();

// The installer's path for the running launcher.
std::wstring ownInstallerPath();

struct InstallerStart {
    enum class Outcome {
        started,
        declined,  // the user said no when Windows asked for consent
        failed,
    };
    Outcome outcome;
    std::wstring message;  // when it failed: for the user, naming the file
};

// Starts the program at this path in its own folder (so that it finds the
// files it expects beside itself), in a normal window, and lets it run on.
// Windows asks for consent first when the program must run elevated; owner
// is the window that prompt belongs to.
InstallerStart startInstaller(const std::wstring& path, HWND owner);

}  // namespace launcher
