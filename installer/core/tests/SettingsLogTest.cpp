/*
 * Checks the uninstall log SetupSettings keeps: createLog starts it, entries go to the recorder it
 * returns, writeLog writes it during the run, and endRun or destroying the settings stores it for
 * good as setup.log in the application folder. Unless the script sets TextLogFileFormat=Yes, that
 * final copy has every byte complemented, once only. openExistingLog reads an earlier log so a
 * later run adds to it. The file store records bytes per path, counts writes and can refuse paths.
 */
#include "installer/core/tests/LoadFixture.h"
#include "installer/files/FileException.h"

#include <atomic>
#include <set>
#include <thread>

namespace setup {
namespace {

// DefaultInstallationPath C:\App from scriptWith, plus "\setup.log".
const char* const logPath = "C:\\App\\setup.log";

class SettingsLogTest : public testing::LoadTest {
protected:
    void SetUp() override {
        // UNINSTALL_DIALOG lines reach the log's COMMON section as written, markers and variables
        // untouched; the blank line is skipped.
        language("English.dat", {"[UNINSTALL_DIALOG]", "Title=Remove %ProductName%", "", "Text=Sure?<br>Really",
                                 "Yes=<tab>Yes", "[STRINGS]", "1=x"});
    }
    // The extra text lands at the end of SETUP_INFO, so each of its lines must end in CR LF to
    // stay apart from "[RUNAPPS]".
    void scriptWith(const std::string& extra) {
        system.put("Setup.ini", testsupport::crlf({"[GENERAL_INFO]", "ProductName=Tool", "[SETUP_INFO]",
                                                    "DefaultInstallationPath=C:\\App"}) +
                                    extra +
                                    testsupport::crlf({"[RUNAPPS]", "RunBeforeUninstall=Yes",
                                                        "BeforeUninstall=%AppDir%\\stop.exe,,,0,0,0"}));
    }
    static std::string expectedLog(const std::string& appFiles) {
        // COMMON holds the product name, the three dialog lines and twelve empty lines; the other
        // sections follow in fixed order, with BeforeUninstall's %AppDir% expanded to C:\App.
        std::string text = "[COMMON]\r\nApplication_Name=Tool\r\n"
                           "Title=Remove %ProductName%\r\nText=Sure?<br>Really\r\nYes=<tab>Yes\r\n";
        for (int i = 0; i < 12; ++i) text += "\r\n";
        text += "[SHAREDFILES]\r\n[STDFILES]\r\n[APPFILES]\r\n" + appFiles +
                "[APPFOLDERS]\r\n[FONTS]\r\n[APPDIR]\r\n[REGVALUES]\r\n[INIKEYS]\r\n[REGENTRY]\r\n[REGDLLS]\r\n"
                "[RUNAPPS]\r\nBeforeUninstall=C:\\App\\stop.exe,,,0,0,0\r\n";
        return text;
    }
    static std::string complemented(std::string bytes) {
        // Bitwise NOT of every byte is its own inverse, so the same call decodes a stored log and
        // encodes an expected one.
        for (char& c : bytes) c = static_cast<char>(~static_cast<unsigned char>(c));
        return bytes;
    }
};

TEST_F(SettingsLogTest, TheLogIsWrittenAndStoredComplementedAtTheEnd) {
    scriptWith("");
    SetupSettings& s = load();
    LogRecorder& log = s.createLog(false);
    // A second createLog returns the same recorder instead of starting over.
    EXPECT_EQ(&s.createLog(false), &log);
    EXPECT_TRUE(s.holdsLog());
    log.addEntry(FileCategory::application, LogKind::file, "C:\\App\\tool.exe");
    s.endRun();
    EXPECT_FALSE(s.holdsLog());
    ASSERT_EQ(files.files.count(logPath), 1u);
    const std::string& stored = files.files[logPath];
    // The text begins with '[' (0x5B), whose complement is 0xA4.
    EXPECT_EQ(static_cast<unsigned char>(stored[0]), 0xA4);
    // The newest entry comes first: tool.exe precedes setup.log, which createLog entered itself.
    EXPECT_EQ(complemented(stored), expectedLog("C:\\App\\tool.exe\r\nC:\\App\\setup.log\r\n"));
    // Once only: the destructor does not complement it back.
    const int writes = files.writes;
    settings.reset();
    EXPECT_EQ(files.writes, writes);
    EXPECT_EQ(files.files[logPath], complemented(expectedLog("C:\\App\\tool.exe\r\nC:\\App\\setup.log\r\n")));
}

TEST_F(SettingsLogTest, ATextLogStaysText) {
    scriptWith("TextLogFileFormat=Yes\r\n");
    load().createLog(false);
    settings.reset();  // the end of the program
    // Without endRun, destroying the settings still stores the log, here as plain text.
    EXPECT_EQ(files.files[logPath], expectedLog("C:\\App\\setup.log\r\n"));
}

TEST_F(SettingsLogTest, ADisabledLogWritesNothing) {
    scriptWith("");
    load().createLog(true);
    settings->endRun();
    EXPECT_EQ(files.files.count(logPath), 0u);
}

TEST_F(SettingsLogTest, InstallingOverAnEarlierLogAddsToIt) {
    scriptWith("TextLogFileFormat=Yes\r\n");
    files.files[logPath] = "[COMMON]\r\nApplication_Name=Tool\r\n[APPFILES]\r\nC:\\App\\setup.log\r\nC:\\App\\old.dll\r\n";
    SetupSettings& s = load();
    LogRecorder& log = s.openExistingLog();
    EXPECT_EQ(&s.createLog(false), &log);  // no new common lines
    log.addEntry(FileCategory::application, LogKind::file, "C:\\App\\new.exe");
    s.endRun();  // the earlier entries keep their order in the file
    // The read COMMON lines stay as they were with no dialog lines added, the missing sections
    // appear empty in fixed order, new.exe goes ahead of the earlier entries and setup.log is not
    // listed twice.
    EXPECT_EQ(files.files[logPath],
              "[COMMON]\r\nApplication_Name=Tool\r\n[SHAREDFILES]\r\n[STDFILES]\r\n[APPFILES]\r\nC:\\App\\new.exe\r\n"
              "C:\\App\\setup.log\r\nC:\\App\\old.dll\r\n[APPFOLDERS]\r\n[FONTS]\r\n[APPDIR]\r\n[REGVALUES]\r\n"
              "[INIKEYS]\r\n[REGENTRY]\r\n[REGDLLS]\r\n[RUNAPPS]\r\n");
}

TEST_F(SettingsLogTest, AnUnwritableLogFailsAtTheEndOfTheRun) {
    scriptWith("");
    SetupSettings& s = load();
    s.createLog(false);
    // The path is refused only after createLog, so the failure must come from endRun, naming the
    // full path.
    files.refused.insert(logPath);
    try {
        s.endRun();
        FAIL() << "no exception";
    } catch (const FileException& e) {
        EXPECT_EQ(e.fileName(), logPath);
        EXPECT_EQ(e.code(), 5);
    }
}

TEST_F(SettingsLogTest, UninstallLinesAndCommandAsTheLogSeesThem) {
    scriptWith("");
    SetupSettings& s = load();
    EXPECT_EQ(s.uninstallDialogLine(0), "Title=Remove %ProductName%");
    // The blank line is skipped, so index 2 is the "Yes=" line and 3 is past the end; out-of-range
    // indexes, negative ones too, give an empty string.
    EXPECT_EQ(s.uninstallDialogLine(1), "Text=Sure?<br>Really");
    EXPECT_EQ(s.uninstallDialogLine(3), "");
    EXPECT_EQ(s.uninstallDialogLine(-1), "");
    EXPECT_EQ(s.beforeUninstallCommand(), "C:\\App\\stop.exe,,,0,0,0");
    EXPECT_FALSE(s.textLogFileFormat());
}

// A first installation with the default (complemented) log, then a second
// run over it, as the reinstall answer No does.
class ReinstallLogTest : public SettingsLogTest {
protected:
    void SetUp() override {
        SettingsLogTest::SetUp();
        scriptWith("");
        load().createLog(false).addEntry(FileCategory::application, LogKind::file, "C:\\App\\first.exe");
        settings->endRun();
        settings.reset();
        // The first run's stored bytes, complemented, kept for comparison.
        firstLog = files.files[logPath];
        ASSERT_EQ(static_cast<unsigned char>(firstLog[0]), 0xA4);
    }
    // The second run: the earlier log opened in C:\App, the installation
    // into the folder given.
    void reinstallInto(const std::string& folder) {
        // The earlier log is opened while AppDir is still C:\App; only then is AppDir moved, so
        // the log to write goes to the new folder.
        SetupSettings& s = load();
        s.openExistingLog();
        s.setAppDir(folder);
        s.createLog(false).addEntry(FileCategory::application, LogKind::file, folder + "\\second.exe");
        s.endRun();
    }
    std::string firstLog;
};

TEST_F(ReinstallLogTest, TheRewrittenLogHoldsBothInstallations) {
    reinstallInto("C:\\App");
    // The complemented first log is read back, and the second run's entry goes ahead of the first
    // run's.
    EXPECT_EQ(complemented(files.files[logPath]),
              expectedLog("C:\\App\\second.exe\r\nC:\\App\\first.exe\r\nC:\\App\\setup.log\r\n"));
}

TEST_F(ReinstallLogTest, AnotherFolderGetsTheMergedLogComplemented) {
    reinstallInto("D:\\Other");
    EXPECT_EQ(files.files[logPath], firstLog);  // the earlier one stays as it was
    // The new log lists the new entry, its own path, then every entry of the first log.
    EXPECT_EQ(complemented(files.files["D:\\Other\\setup.log"]),
              expectedLog("D:\\Other\\second.exe\r\nD:\\Other\\setup.log\r\nC:\\App\\first.exe\r\n"
                          "C:\\App\\setup.log\r\n"));
}

TEST_F(SettingsLogTest, AnEmptyAppDirComplementsTheLogItWrote) {
    scriptWith("");
    SetupSettings& s = load();
    // With AppDir empty the log path is "\setup.log", still stored complemented.
    s.setAppDir("");
    s.createLog(false);
    s.endRun();
    ASSERT_EQ(files.files.count("\\setup.log"), 1u);
    const std::string text = complemented(files.files["\\setup.log"]);
    EXPECT_EQ(text.rfind("[COMMON]\r\nApplication_Name=Tool\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("[APPFILES]\r\n\\setup.log\r\n[APPFOLDERS]"), std::string::npos) << text;
}

TEST_F(SettingsLogTest, ARunThatWroteNoLogLeavesAnotherLogAlone) {
    const std::string other = "[COMMON]\r\nApplication_Name=Other\r\n";
    // Each pass loads afresh over a foreign log at logPath; ending a run that wrote no log must
    // leave those bytes as they are.
    for (bool disabledLog : {false, true}) {
        scriptWith("");
        files.files[logPath] = other;
        SetupSettings& s = load();
        if (disabledLog) s.createLog(true);  // uninstaller off; else cancelled before installing
        s.endRun();
        EXPECT_EQ(files.files[logPath], other) << disabledLog;
    }
}

TEST_F(SettingsLogTest, TheDriverWritesTheLogAndTheEndStoresItComplemented) {
    scriptWith("");
    SetupSettings& s = load();
    s.createLog(false);
    // writeLog stores plain text during the run; endRun then rewrites it complemented.
    s.writeLog();
    EXPECT_EQ(files.files[logPath], expectedLog("C:\\App\\setup.log\r\n"));
    s.endRun();
    EXPECT_EQ(complemented(files.files[logPath]), expectedLog("C:\\App\\setup.log\r\n"));
    // Refusing the path makes any write by the later writeLog fail visibly.
    files.refused.insert(logPath);
    s.writeLog();  // after the end: nothing, and nothing thrown
}

// The installation worker adding entries while the user interface thread
// writes the log and ends the run: the entries before the end come whole and
// in order, those after are dropped, nothing touches a discarded log.
TEST_F(SettingsLogTest, AWorkerRacingTheEndOfTheRunLosesNothingItAddedBefore) {
    // Text format, so the stored log can be parsed without complementing.
    scriptWith("TextLogFileFormat=Yes\r\n");
    SetupSettings& s = load();
    LogRecorder& log = s.createLog(false);
    std::atomic<int> added{0};
    std::atomic<bool> stop{false};
    // The main thread waits until at least 200 entries are in before writing and ending, so part
    // of the entries surely precede the end.
    std::thread worker([&] {
        for (int i = 0; !stop; ++i) {
            log.addEntry(FileCategory::application, LogKind::registryKey, "HKLM,SOFTWARE\\K" + std::to_string(i));
            added = i + 1;
        }
    });
    while (added < 200) std::this_thread::yield();
    s.writeLog();
    s.endRun();
    // added is set after addEntry returns, so afterEnd is at most the count given before the end;
    // waiting 200 more ensures many additions follow it.
    const int afterEnd = added;
    while (added < afterEnd + 200) std::this_thread::yield();
    stop = true;
    worker.join();

    const std::string& text = files.files[logPath];
    // 12 is the length of "[REGENTRY]\r\n", so from points at the first entry.
    const auto from = text.find("[REGENTRY]\r\n") + 12;
    const auto to = text.find("[REGDLLS]");
    ASSERT_LT(from, to);
    std::vector<int> keys;
    for (std::size_t at = from; at < to;) {
        const auto end = text.find("\r\n", at);
        const std::string line = text.substr(at, end - at);
        ASSERT_EQ(line.rfind("HKLM,SOFTWARE\\K", 0), 0u) << line;
        // 15 is the length of "HKLM,SOFTWARE\K", leaving the number.
        keys.push_back(std::stoi(line.substr(15)));
        at = end + 2;
    }
    // Newest first, none missing from the first one on, none torn.
    ASSERT_GE(keys.size(), 200u);
    // keys[i] must equal size-1-i: the newest first, then every lower number down to 0, none
    // skipped.
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], static_cast<int>(keys.size() - 1 - i));
}

}  // namespace
}  // namespace setup
