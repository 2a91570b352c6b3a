// What the settings store takes from the system it runs on: the folders
// behind the predefined variables, two registry texts, the folder of the
// running program, file contents and the presence of the archive. The
// Win32 layer answers from the real system; tests give their own answers.
#pragma once

#include <optional>
#include <string>

namespace setup {

// Folder paths as the shell gives them, without a trailing backslash
// (except temp, which has one); empty when the shell has no file-system
// path for the folder. The common folders are the all-users ones on NT and
// the user's own elsewhere.
struct SystemFolders {
    std::string windows;
    std::string system;
    std::string desktop;
    std::string fonts;
    std::string startUp;
    std::string startMenu;
    std::string programs;
    std::string commonDesktop;
    std::string commonStartUp;
    std::string commonStartMenu;
    std::string appData;
    std::string controlPanel;
    std::string favorites;
    std::string personal;
    std::string commonPrograms;
    std::string temp;
};

class SetupSystem {
public:
    virtual ~SetupSystem() = default;
    // Text value "ProgramFilesDir" of HKLM\Software\Microsoft\Windows\CurrentVersion.
    virtual std::optional<std::string> programFilesDir() = 0;
    // Value "CommonFilesDir" of the same key.
    virtual std::optional<std::string> commonFilesDir() = 0;
    virtual SystemFolders systemFolders() = 0;
    // Folder of the running program, without a trailing backslash.
    virtual std::string programFolder() = 0;
    // A whole file, opened for reading while others may read it too.
    virtual std::optional<std::string> readFile(const std::string& path) = 0;
    // A file or folder of that name exists relative to the current folder.
    virtual bool existsInCurrentFolder(const std::string& name) = 0;
};

}  // namespace setup
