// A system for the settings tests: files by full path, folders and registry
// texts as the test sets them, and the files of the current folder.
#pragma once

#include "installer/core/SetupSystem.h"

#include <map>
#include <set>
#include <string>

namespace setup::testing {

// Answers SetupSystem's queries from public fields that a test can change before building a store:
// optional program and common files folders, fixed system folders, the program folder, files keyed
// by full path, and names present in the current folder.
class FakeSetupSystem : public SetupSystem {
public:
    FakeSetupSystem() {
        folders.windows = "C:\\WINDOWS";
        folders.system = "C:\\WINDOWS\\system32";
        folders.desktop = "C:\\Users\\me\\Desktop";
        folders.fonts = "C:\\WINDOWS\\Fonts";
        folders.startUp = "C:\\Users\\me\\Start Menu\\Programs\\Startup";
        folders.startMenu = "C:\\Users\\me\\Start Menu";
        folders.programs = "C:\\Users\\me\\Start Menu\\Programs";
        folders.commonDesktop = "C:\\All\\Desktop";
        folders.commonStartUp = "C:\\All\\Start Menu\\Programs\\Startup";
        folders.commonStartMenu = "C:\\All\\Start Menu";
        folders.appData = "C:\\Users\\me\\Application Data";
        folders.favorites = "C:\\Users\\me\\Favorites";
        folders.personal = "C:\\Users\\me\\My Documents";
        folders.commonPrograms = "C:\\All\\Start Menu\\Programs";
        // Only the temp folder ends in a backslash.
        folders.temp = "C:\\TEMP\\";
        // By default the current folder holds setup.zip.
        currentFolder.insert("setup.zip");
    }

    std::optional<std::string> programFilesDir() override { return programFiles; }
    std::optional<std::string> commonFilesDir() override { return commonFiles; }
    SystemFolders systemFolders() override { return folders; }
    std::string programFolder() override { return setupDir; }
    // Counts every read, found or not, so a test can check how often files are read; an unknown
    // path gives nullopt.
    std::optional<std::string> readFile(const std::string& path) override {
        ++reads;
        const auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    bool existsInCurrentFolder(const std::string& name) override { return currentFolder.count(name) != 0; }

    // A file beside the program.
    void put(const std::string& name, const std::string& text) { files[setupDir + "\\" + name] = text; }

    // A test can set either folder to nullopt so the system reports it as unknown.
    std::optional<std::string> programFiles = std::string("D:\\Programs");
    std::optional<std::string> commonFiles = std::string("D:\\Programs\\Shared");
    SystemFolders folders;
    std::string setupDir = "E:\\Install";
    // Keys are full paths compared exactly, letter case included, so a file put beside the program
    // is found only under setupDir plus a backslash plus its name.
    std::map<std::string, std::string> files;
    std::set<std::string> currentFolder;
    int reads = 0;
};

}  // namespace setup::testing
