// The logs on real files: the bytes on disk, the complement step, reading an
// earlier log, error.log, and folders recorded by the directory chains.
#include "installer/files/DirectoryTree.h"
#include "installer/logs/ErrorLog.h"
#include "installer/files/FileException.h"
#include "installer/logs/SetupLogKeeper.h"
#include "installer/files/WinTextFileStore.h"
#include "installer/files/tests/TempFolder.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace setup {
namespace {

using testing::TempFolder;
using testing::exists;
using testing::readFile;
using testing::writeFile;
using Lines = std::vector<std::string>;

// Settings backed by a real folder: three dialog texts followed by empty lines up to the
// fifteenth, no before-uninstall command, and a text-format switch that each test sets.
class RealSettings : public LogSettings {
public:
    explicit RealSettings(std::string dir) : dir_(std::move(dir)) {}
    std::string appDir() override { return dir_; }
    std::string productName() override { return "Norvane Tool"; }
    std::string uninstallDialogLine(int index) override {
        const char* lines[] = {"Caption=Remove", "Question=Remove all?", "Done=Removed"};
        return index < 3 ? lines[index] : "";
    }
    std::optional<std::string> beforeUninstallCommand() override { return std::nullopt; }
    bool textLogFileFormat() override { return textLog; }
    bool textLog = false;

private:
    std::string dir_;
};

// Inverts every byte without looking at the first one, unlike complementLogBytes, so a test can
// turn the stored form back into text.
std::string complemented(std::string bytes) {
    for (char& c : bytes) c = static_cast<char>(~static_cast<unsigned char>(c));
    return bytes;
}

// Each test gets a fresh temporary folder; logFile and errorFile are the paths the keeper's log
// and ErrorLog use inside it.
class LogFilesTest : public ::testing::Test {
protected:
    TempFolder folder;
    WinTextFileStore store;
    RealSettings settings{folder.path()};
    std::string logFile = folder / "setup.log";
    std::string errorFile = folder / "error.log";
};

TEST_F(LogFilesTest, InstallationWithoutErrorsLeavesTextOrComplementedLogAndNoErrorLog) {
    for (bool textLog : {true, false}) {
        SCOPED_TRACE(textLog ? "text" : "complemented");
        ::DeleteFileA(logFile.c_str());
        settings.textLog = textLog;
        const std::string top = textLog ? "Text" : "Stored";
        SetupLogKeeper keeper(settings, store);
        SetupLog& log = keeper.createLog(false);
        {
            // This error log gets no lines, so write returns at once: no error.log appears and
            // setup.log gets no entry for it.
            ErrorLog errors(store, folder.path(), log);
            // Recorded as application folders, so they land in APPDIR.
            recordFolders(log, FileCategory::application, makeFolderChain(folder / top));
            recordFolders(log, FileCategory::application, makeFolderChain(folder / (top + "\\B")));
            log.addEntry(FileCategory::application, LogKind::file, folder / (top + "\\B\\tool.exe"));
            errors.write();
        }
        keeper.finish();
        EXPECT_FALSE(exists(errorFile));
        Lines common = {"Application_Name=Norvane Tool", "Caption=Remove", "Question=Remove all?", "Done=Removed"};
        // The product name plus fifteen dialog lines: three texts and twelve empty strings, so
        // resizing from four to sixteen adds the twelve blank lines.
        common.resize(16);
        std::string expected = "[COMMON]\r\n";
        for (const auto& line : common) expected += line + "\r\n";
        // Sections other than COMMON are written newest first: tool.exe was added after the log's
        // own path, so it comes first, and Text\B (or Stored\B) comes before the top folder
        // because it was recorded after it.
        expected += "[SHAREDFILES]\r\n[STDFILES]\r\n[APPFILES]\r\n" + folder / (top + "\\B\\tool.exe") + "\r\n" +
                    logFile + "\r\n[APPFOLDERS]\r\n[FONTS]\r\n[APPDIR]\r\n" + folder / (top + "\\B") + "\r\n" +
                    folder / top +
                    "\r\n[REGVALUES]\r\n[INIKEYS]\r\n[REGENTRY]\r\n[REGDLLS]\r\n[RUNAPPS]\r\n";
        const std::string onDisk = readFile(logFile);
        if (textLog) {
            EXPECT_EQ(onDisk, expected);
        } else {
            ASSERT_FALSE(onDisk.empty());
            EXPECT_EQ(static_cast<unsigned char>(onDisk[0]), 0xA4);
            // Inverting the stored bytes must give exactly the text the text pass writes.
            EXPECT_EQ(complemented(onDisk), expected);
        }
        // A second complement step finds no "[" and leaves the file alone.
        const std::string before = readFile(logFile);
        complementStoredLog(store, logFile);
        // In the text pass the file still starts with "[", so this call is the first complement
        // step and inverts it.
        EXPECT_EQ(readFile(logFile), textLog ? complemented(before) : before);
    }
}

TEST_F(LogFilesTest, ErrorsGoToErrorLogWhichIsRecordedAmongApplicationFiles) {
    settings.textLog = true;
    SetupLogKeeper keeper(settings, store);
    SetupLog& log = keeper.createLog(false);
    {
        // Given the keeper's log as recorder, so the error log's path lands in APPFILES.
        ErrorLog errors(store, folder.path(), log);
        errors.addLine("Invalid major key:HKXX");
        errors.addLine("Unknown link type:q");
    }  // written on destruction
    // The destructor wrote the file and recorded it before keeper.finish wrote setup.log, so the
    // entry is in the written log.
    EXPECT_EQ(readFile(errorFile), "Invalid major key:HKXX\r\nUnknown link type:q\r\n");
    keeper.finish();
    const std::string onDisk = readFile(logFile);
    // error.log comes before the log's own path because APPFILES is written newest first.
    EXPECT_NE(onDisk.find("[APPFILES]\r\n" + errorFile + "\r\n" + logFile + "\r\n[APPFOLDERS]"), std::string::npos)
        << onDisk;
}

TEST_F(LogFilesTest, ReinstallationMergesTheEarlierTextLog) {
    const std::string earlier = "[COMMON]\r\nApplication_Name=Norvane Tool\r\n[SHAREDFILES]\r\n[STDFILES]\r\n"
                                "[APPFILES]\r\n" + folder / "old.exe" + "\r\n" + logFile + "\r\n[APPFOLDERS]\r\n"
                                "[FONTS]\r\n[APPDIR]\r\n[REGVALUES]\r\n[INIKEYS]\r\n[REGENTRY]\r\nHKLM,SOFTWARE\\Old\r\n"
                                "[REGDLLS]\r\n[RUNAPPS]\r\n";
    ASSERT_TRUE(writeFile(logFile, earlier));
    settings.textLog = true;
    SetupLogKeeper keeper(settings, store);
    // Reads the earlier text log; since this run has not used it yet, finish would leave it
    // unwritten.
    keeper.openExistingLog();
    // appDir is the folder the earlier log was read from, so moveTo returns at once; COMMON
    // already holds one line, so no dialog lines are added.
    SetupLog& log = keeper.createLog(false);
    log.addEntry(FileCategory::application, LogKind::file, folder / "new.exe");
    // REGENTRY already holds this key from the earlier file, so addUnique drops it and the key
    // appears once.
    log.addEntry(FileCategory::application, LogKind::registryKey, "HKLM,SOFTWARE\\Old");
    keeper.finish();
    // The earlier APPFILES list is read reversed as logFile, old.exe; the log's own path is a
    // duplicate; new.exe is added last. Written reversed, that gives new.exe, old.exe, logFile.
    EXPECT_EQ(readFile(logFile), "[COMMON]\r\nApplication_Name=Norvane Tool\r\n[SHAREDFILES]\r\n[STDFILES]\r\n"
                                 "[APPFILES]\r\n" + folder / "new.exe" + "\r\n" + folder / "old.exe" + "\r\n" +
                                     logFile + "\r\n[APPFOLDERS]\r\n[FONTS]\r\n[APPDIR]\r\n[REGVALUES]\r\n"
                                 "[INIKEYS]\r\n[REGENTRY]\r\nHKLM,SOFTWARE\\Old\r\n[REGDLLS]\r\n[RUNAPPS]\r\n");
}

TEST_F(LogFilesTest, ReinstallationOverAComplementedLogKeepsEverything) {
    // The first installation stores its log complemented, as by default.
    {
        SetupLogKeeper first(settings, store);
        first.createLog(false).addEntry(FileCategory::application, LogKind::file, folder / "old.exe");
        // Left at the default, textLog is false, so this log is stored complemented.
        first.finish();
    }
    ASSERT_EQ(static_cast<unsigned char>(readFile(logFile)[0]), 0xA4);
    SetupLogKeeper again(settings, store);
    // The first byte is 0xA4, so logTextOf turns the file back into text and all sixteen COMMON
    // lines, blank ones too, are read as they stood.
    again.openExistingLog();
    again.createLog(false).addEntry(FileCategory::application, LogKind::file, folder / "new.exe");
    again.finish();
    const std::string text = complemented(readFile(logFile));
    std::string common = "[COMMON]\r\nApplication_Name=Norvane Tool\r\nCaption=Remove\r\nQuestion=Remove all?\r\n"
                         "Done=Removed\r\n";
    // The twelve empty dialog lines, kept because COMMON is read as it stands.
    for (int i = 0; i < 12; ++i) common += "\r\n";
    EXPECT_EQ(text, common + "[SHAREDFILES]\r\n[STDFILES]\r\n[APPFILES]\r\n" + folder / "new.exe" + "\r\n" +
                        folder / "old.exe" + "\r\n" + logFile +
                        "\r\n[APPFOLDERS]\r\n[FONTS]\r\n[APPDIR]\r\n[REGVALUES]\r\n[INIKEYS]\r\n[REGENTRY]\r\n"
                        "[REGDLLS]\r\n[RUNAPPS]\r\n");
}

TEST_F(LogFilesTest, LogThatCannotBeCreatedRaisesCode5AndIsWrittenLater) {
    const std::string missingDir = folder / "NotYet";
    // The folder does not exist yet, so every write below fails until it is made.
    SetupLog log(store, missingDir, "setup.log", SetupLog::newLog, false);
    log.addEntry(FileCategory::application, LogKind::iniKey, "win.ini,Section,Key");
    // Records into the SetupLog directly, so its path joins APPFILES once it is written.
    ErrorLog errors(store, missingDir, log);
    errors.addLine("Cannot create key:SOFTWARE\\X");
    for (auto attempt : {0, 1}) {
        try {
            // The first attempt writes setup.log and the second error.log; each must throw rather
            // than reach FAIL.
            if (attempt == 0) log.writeLog(); else errors.write();
            FAIL() << "no exception";
        } catch (const FileException& e) {
            EXPECT_EQ(e.code(), 5);
            EXPECT_EQ(e.fileName(), attempt == 0 ? missingDir + "\\setup.log" : missingDir + "\\error.log");
        }
    }
    ASSERT_TRUE(makeDirectoryTree(missingDir));
    // error.log goes first so that its entry is in setup.log; writeLog writes again because the
    // failed attempt reset written_.
    errors.write();
    log.writeLog();
    EXPECT_EQ(readFile(missingDir + "\\error.log"), "Cannot create key:SOFTWARE\\X\r\n");
    const std::string onDisk = readFile(missingDir + "\\setup.log");
    EXPECT_NE(onDisk.find("[INIKEYS]\r\nwin.ini,Section,Key\r\n"), std::string::npos) << onDisk;
    EXPECT_NE(onDisk.find(missingDir + "\\error.log\r\n"), std::string::npos) << onDisk;
}

TEST_F(LogFilesTest, StoreReadsWholeFilesAndOverwritesOnlyExistingOnes) {
    EXPECT_FALSE(store.readWhole(logFile).has_value());
    EXPECT_FALSE(store.overwrite(logFile, "x"));
    EXPECT_FALSE(exists(logFile));
    // The embedded NUL shows that the store keeps all five bytes rather than stopping at the first
    // zero.
    ASSERT_TRUE(store.replace(logFile, std::string("a\0b\r\n", 5)));
    EXPECT_EQ(store.readWhole(logFile), std::string("a\0b\r\n", 5));
    // Writing "XY" over the existing file changes only the first two bytes, so "a\0b\r\n" becomes
    // "XYb\r\n".
    EXPECT_TRUE(store.overwrite(logFile, "XY"));
    EXPECT_EQ(store.readWhole(logFile), std::string("XYb\r\n", 5));
    ASSERT_TRUE(store.replace(logFile, ""));
    // Replacing with "" leaves an empty file, which reads back as an empty value, not as a missing
    // one.
    EXPECT_EQ(store.readWhole(logFile), std::string());
}

TEST_F(LogFilesTest, StoreReplacesAWholeFileThroughOneBesideIt) {
    ASSERT_TRUE(store.replace(logFile, "old"));
    ASSERT_TRUE(store.replaceWhole(logFile, "new and longer"));
    EXPECT_EQ(readFile(logFile), "new and longer");
    // No setup.lo~ is left in the folder after the replace.
    EXPECT_FALSE(exists(folder / "setup.lo~"));

    // Held without sharing, the file cannot be replaced: it stays as it was,
    // and nothing is left beside it.
    {
        // A share mode of 0 denies any other open, so the replace below cannot take the file's
        // place.
        HANDLE held = ::CreateFileA(logFile.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        EXPECT_FALSE(store.replaceWhole(logFile, "lost"));
        ::CloseHandle(held);
    }
    EXPECT_EQ(readFile(logFile), "new and longer");
    EXPECT_FALSE(exists(folder / "setup.lo~"));

    // Moving a missing source fails and leaves the target in place.
    EXPECT_FALSE(store.moveOver(folder / "missing", logFile));
    store.remove(logFile);
    EXPECT_FALSE(exists(logFile));
    store.remove(logFile);  // nothing there: nothing happens
}

}  // namespace
}  // namespace setup
