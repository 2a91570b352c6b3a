// One test's world for the file installation: a folder for destinations, a
// staging folder the archive is made from, a temporary folder of its own (so
// temporary copies can be seen), the store, and recorders.
#pragma once

#include "installer/core/SetupSettings.h"
#include "installer/core/WinSetupSystem.h"
#include "installer/files/WinTextFileStore.h"
#include "installer/engine/files/tests/FileInstallTesting.h"

namespace setup::testing {

class FileInstallFixture : public ::testing::Test {
protected:
    FileInstallFixture() { ::CreateDirectoryA(staging.c_str(), nullptr); }
    ~FileInstallFixture() override { forgetPendingMovesFrom(folder.path()); }

    // A member-to-be in the staging folder; its time is set when given.
    std::string stage(const std::string& name, const std::string& bytes, const FILETIME* time = nullptr) {
        const std::string path = staging + "\\" + name;
        EXPECT_TRUE(writeFile(path, bytes)) << path;
        if (time) {
            EXPECT_TRUE(setLastWriteTime(path, *time));
        }
        return path;
    }
    // One of the test build's libraries, with bytes added after its image
    // when "tail" is given (the version resource stays as it is).
    std::string libraryBytes(const std::string& library, const std::string& tail = "") {
        return readFile(programFolder() + "\\" + library) + tail;
    }
    // "setup.zip" in the staging folder with these members.
    std::string archive(const std::string& members, const std::string& options = "") {
        ::DeleteFileA((staging + "\\setup.zip").c_str());
        return makeArchive(staging, "setup.zip", members, options);
    }

    TempFolder folder;
    const std::string staging = folder / "staging";
    const std::string temporary = folder / "temp";
    TemporaryFolderOverride temporaryOverride{temporary};
    WinSetupSystem system;
    WinTextFileStore logFiles;
    SetupSettings settings{system, logFiles, SetupSettings::NoLoad{}};
    EntryRecorder log;
    RecordingProgress progress;
    ScriptedQuestion question;
};

}  // namespace setup::testing
