// The settings store's view of the real system: the registry, the shell's
// special folders, the running program's file name and the file system.
#pragma once

#include "installer/core/SetupSystem.h"
#include "installer/files/WinTextFileStore.h"

namespace setup {

// The platform reported by GetVersionEx is NT.
bool isNtPlatform();

// The Windows folder; empty when it cannot be read.
std::string windowsFolder();

// The folders of the predefined variables; the common ones are the
// all-users folders on NT, the user's own otherwise.
SystemFolders readSystemFolders(bool nt);

class WinSetupSystem : public SetupSystem {
public:
    std::optional<std::string> programFilesDir() override;
    std::optional<std::string> commonFilesDir() override;
    SystemFolders systemFolders() override { return readSystemFolders(isNtPlatform()); }
    std::string programFolder() override;
    // Opened for reading while others may read it too.
    std::optional<std::string> readFile(const std::string& path) override { return files_.readWhole(path); }
    bool existsInCurrentFolder(const std::string& name) override;

private:
    WinTextFileStore files_;
};

}  // namespace setup
