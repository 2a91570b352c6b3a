/*
 * Tests runProgram, runBeforeInstall, runAfterInstall and startProcess by starting copies of a
 * probe program that is built beside the test. instruct writes the probe's "<exe>.args" file as
 * "report|code|release". The probe then writes report lines such as show, command and cwd, and it
 * waits for the release file when one is named. Later it creates report plus ".done" and exits
 * with the given code. If the done file exists as soon as runProgram returns, runProgram waited
 * for the probe. RunAppRecord::parse takes comma-separated fields: path, parameters, working
 * folder, show command, an unused fifth field here, and flags.
 */
#include "installer/core/ProcessStart.h"
#include "installer/core/ProgramRunner.h"
#include "installer/files/tests/TempFolder.h"

#include "common/win32/WideText.h"
#include "testsupport/GuiTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace setup {
namespace {

using testing::TempFolder;
using testing::exists;
using testing::readFile;
using testing::writeFile;

// Lets a waiting probe go as soon as its report is there, and remembers it.
class Releaser {
public:
    // The thread polls until the report shows that the probe has started, then writes the release;
    // if waitFor gives up, nothing is released. released_ is declared before thread_, so it
    // already exists when the thread starts.
    Releaser(std::string report, std::string release)
        : thread_([this, report, release] {
              if (testsupport::waitFor([&] { return exists(report); })) {
                  released_ = true;
                  writeFile(release, "go");
              }
          }) {}
    // Joining in the destructor bounds the wait to the Releaser's scope.
    ~Releaser() { thread_.join(); }
    bool released() const { return released_; }

private:
    std::atomic<bool> released_{false};
    std::thread thread_;
};

class ProgramRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test runs its own copy of the probe in a fresh temporary folder, so its .args file
        // sits beside that copy.
        const std::string built = win32::fromWide(testsupport::moduleFolder(), CP_ACP) + "runner_probe.exe";
        ASSERT_TRUE(::CopyFileA(built.c_str(), probe.c_str(), FALSE)) << built;
        char cwd[MAX_PATH];
        ::GetCurrentDirectoryA(MAX_PATH, cwd);
        // Some tests change the current folder; TearDown restores the one recorded here.
        ownFolder = cwd;
    }
    void TearDown() override { ::SetCurrentDirectoryA(ownFolder.c_str()); }

    // "<probe>.args" instructions for a probe started without arguments.
    void instruct(const std::string& exe, const std::string& code, const std::string& release = "") {
        ASSERT_TRUE(writeFile(exe + ".args", report + "|" + code + "|" + release));
    }
    std::string reportLine(const std::string& key) {
        const std::string text = readFile(report);
        const auto at = text.find(key + "=");
        if (at == std::string::npos) return "<none>";
        const auto start = at + key.size() + 1;
        return text.substr(start, text.find("\r\n", start) - start);
    }

    TempFolder folder;
    // The paths are built from folder, which is declared first, so it is set up before they are.
    std::string probe = folder / "probe.exe";
    std::string report = folder / "report.txt";
    std::string done = report + ".done";
    std::string release = folder / "release";
    std::string ownFolder;
};

// A bare path runs hidden (show 0) with only the quoted path as its command line and the
// installer's folder as working folder. It is waited for, since the release is written before
// runProgram returns.
TEST_F(ProgramRunnerTest, PlainPathRunsHiddenWithoutParametersAndIsWaitedFor) {
    instruct(probe, "0", release);
    Releaser releaser(report, release);
    EXPECT_TRUE(runProgram(RunAppRecord::parse(probe)));
    EXPECT_TRUE(releaser.released());
    EXPECT_TRUE(exists(done));
    EXPECT_EQ(reportLine("show"), "0");
    EXPECT_EQ(reportLine("command"), "\"" + probe + "\"");
    EXPECT_EQ(reportLine("cwd"), ownFolder);  // the installer's own folder
}

TEST_F(ProgramRunnerTest, ExitCodeCountsOnlyWhenTaken) {
    const std::string check = folder / "check.exe";
    ASSERT_TRUE(::CopyFileA(probe.c_str(), check.c_str(), FALSE));
    // The bare name "check.exe" in the records is found in the current folder.
    ASSERT_TRUE(::SetCurrentDirectoryA(folder.path().c_str()));
    struct Case { const char* record; const char* code; bool result; };
    // Flag 2 makes exit code 3 a failure. Flags 0, or a record with no fields, ignore the code.
    // Flags 3 include the no-wait flag, so no code is taken.
    const Case cases[] = {
        {"check.exe,,,1,0,2", "3", false},
        {"check.exe,,,1,0,2", "0", true},
        {"check.exe,,,1,0,0", "3", true},
        {"check.exe", "255", true},
        {"check.exe,,,0,0,3", "0", true},  // not waited for: no exit code to take while it still runs
        {"check.exe,,,0,0,3", "3", true},
    };
    for (const auto& c : cases) {
        ::DeleteFileA(done.c_str());
        const bool waitedFor = !(RunAppRecord::parse(c.record).flags & RunAppRecord::noWait);
        // A probe that runs without waiting blocks on the release, so the test can write the
        // release below; a probe that is waited for gets no release and ends at once.
        instruct(check, c.code, waitedFor ? "" : release);
        EXPECT_EQ(runProgram(RunAppRecord::parse(c.record)), c.result) << c.record << " exit " << c.code;
        // With no before-install record there is nothing to run, and the result is true.
        EXPECT_EQ(runBeforeInstall(nullptr), true);
        writeFile(release, "go");
        EXPECT_TRUE(testsupport::waitFor([&] { return exists(done); })) << c.record;
        ::DeleteFileA(release.c_str());
    }
    instruct(check, "3");
    const RunAppRecord before = RunAppRecord::parse("check.exe,,,1,0,2");
    // A before-install program that exits 3 under flag 2 makes runBeforeInstall fail.
    EXPECT_FALSE(runBeforeInstall(&before));
}

TEST_F(ProgramRunnerTest, Flag1DoesNotWait) {
    instruct(probe, "0", release);
    EXPECT_TRUE(runProgram(RunAppRecord::parse(probe + ",,,0,0,1")));
    EXPECT_FALSE(exists(done));  // it cannot end before the release exists
    ASSERT_TRUE(testsupport::waitFor([&] { return exists(report); }));
    writeFile(release, "go");
    EXPECT_TRUE(testsupport::waitFor([&] { return exists(done); }));
}

// The parameters follow the probe's own argument form: report, exit code, an empty release, and an
// event handle number that the probe signals if that handle is usable in its process. The record
// also sets the working folder and show command 5.
TEST_F(ProgramRunnerTest, ParametersWorkingFolderShowCommandAndNoInheritedHandles) {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    win32::UniqueKernelHandle event(::CreateEventW(&inheritable, TRUE, FALSE, nullptr));
    const std::string eventValue = std::to_string(reinterpret_cast<std::uintptr_t>(event.get()));
    const std::string work = folder / "work";
    ASSERT_TRUE(::CreateDirectoryA(work.c_str(), nullptr));

    const std::string params = "\"" + report + "\" 0 \"\" " + eventValue;
    EXPECT_TRUE(runProgram(RunAppRecord::parse(probe + "," + params + "," + work + ",5,0,2")));
    EXPECT_EQ(reportLine("cwd"), work);
    EXPECT_EQ(reportLine("show"), "5");
    EXPECT_EQ(reportLine("command"), "\"" + probe + "\" " + params);
    EXPECT_EQ(::WaitForSingleObject(event.get(), 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "handle was inherited";

    // The same probe started with inheritance does reach the event, so the check above can fail.
    std::string commandLine = "\"" + probe + "\" " + params;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // Passing TRUE for handle inheritance gives the child the event.
    ASSERT_TRUE(::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                                 &started));
    win32::UniqueKernelHandle process(started.hProcess), thread(started.hThread);
    ::WaitForSingleObject(process.get(), 20000);
    EXPECT_EQ(::WaitForSingleObject(event.get(), 0), static_cast<DWORD>(WAIT_OBJECT_0));
}

// The start Setup hands a program over with (the earlier uninstaller, the
// installed application): the command line and folder as given, the
// program's own window state, and the process to the caller.
TEST_F(ProgramRunnerTest, StartedProcessGetsItsFolderAndCommandLineAsGiven) {
    // startProcess returns the process handle, so the test can wait on it and read exit code 6
    // from the command line.
    const std::string work = folder / "work";
    ASSERT_TRUE(::CreateDirectoryA(work.c_str(), nullptr));
    const std::string commandLine = "\"" + probe + "\" \"" + report + "\" 6";
    const win32::UniqueKernelHandle process = startProcess(commandLine, work);
    ASSERT_TRUE(process);
    ASSERT_EQ(::WaitForSingleObject(process.get(), 20000), static_cast<DWORD>(WAIT_OBJECT_0));
    DWORD exitCode = 0;
    EXPECT_TRUE(::GetExitCodeProcess(process.get(), &exitCode));
    EXPECT_EQ(exitCode, 6u);
    EXPECT_EQ(reportLine("cwd"), work);
    EXPECT_EQ(reportLine("show"), "-1");  // no show command of ours
    EXPECT_EQ(reportLine("command"), commandLine);

    // A program that cannot start gives an empty handle.
    EXPECT_FALSE(startProcess("\"" + folder / "missing.exe" + "\"", ""));
}

// A program that cannot start counts as success with any flags, whether run directly or through
// the shell.
TEST_F(ProgramRunnerTest, ProgramThatCannotStartCountsAsSuccess) {
    EXPECT_TRUE(runProgram(RunAppRecord::parse(folder / "missing.exe,,,1,0,2")));
    EXPECT_TRUE(runProgram(RunAppRecord::parse(folder / "missing.bat,,,1,0,2")));
    EXPECT_TRUE(runProgram(RunAppRecord::parse(folder / "missing.document")));
    EXPECT_TRUE(runProgram(RunAppRecord::parse("")));  // an empty name handed to the shell
}

// A batch file is run as a program, so its exit code 4 counts under flag 2 and is ignored under
// flags 0.
TEST_F(ProgramRunnerTest, BatchFileRunsAsAProgram) {
    const std::string batch = folder / "fail.bat";
    ASSERT_TRUE(writeFile(batch, "@exit 4\r\n"));
    EXPECT_FALSE(runProgram(RunAppRecord::parse(batch + ",,,0,0,2")));
    EXPECT_TRUE(runProgram(RunAppRecord::parse(batch + ",,,0,0,0")));
}

// An empty command starts nothing. The probe's record has no no-wait flag, so the done file exists
// right after the call.
TEST_F(ProgramRunnerTest, AfterInstallCommandIsParsedAndRun) {
    runAfterInstall("");
    EXPECT_FALSE(exists(report));
    runAfterInstall(probe + ",\"" + report + "\" 7,,0,0,2");  // the failing code is not looked at
    EXPECT_TRUE(exists(done));
}

// Registers the document type ".nvtdoc" to be opened by the probe.
class Association {
public:
    // The extension's default value names a class whose open command runs the opener with the
    // document path quoted as "%1". The 15 bytes cover the 14-character class name and its null.
    explicit Association(const std::string& opener) {
        HKEY key = nullptr;
        ::RegCreateKeyExA(HKEY_CLASSES_ROOT, ".nvtdoc", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
        ::RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>("NorvaneTestDoc"), 15);
        ::RegCloseKey(key);
        const std::string command = "\"" + opener + "\" \"%1\"";
        ::RegCreateKeyExA(HKEY_CLASSES_ROOT, "NorvaneTestDoc\\shell\\open\\command", 0, nullptr, 0, KEY_ALL_ACCESS,
                          nullptr, &key, nullptr);
        ::RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                         static_cast<DWORD>(command.size() + 1));
        ::RegCloseKey(key);
    }
    ~Association() {
        // RegDeleteKeyA deletes only keys without subkeys, so the list runs from the deepest key
        // up.
        for (const char* key : {"NorvaneTestDoc\\shell\\open\\command", "NorvaneTestDoc\\shell\\open",
                                "NorvaneTestDoc\\shell", "NorvaneTestDoc", ".nvtdoc"})
            ::RegDeleteKeyA(HKEY_CLASSES_ROOT, key);
    }
};

TEST_F(ProgramRunnerTest, DocumentIsOpenedThroughTheShellAndWaitedForWithFlags0) {
    Association association(probe);
    const std::string document = folder / "readme.nvtdoc";
    // The probe gets the document path as its argument, so the document carries the probe's
    // instruction line.
    ASSERT_TRUE(writeFile(document, report + "|0|" + release + "\r\n"));
    {
        Releaser releaser(report, release);
        EXPECT_TRUE(runProgram(RunAppRecord::parse(document)));
        EXPECT_TRUE(releaser.released());
        EXPECT_TRUE(exists(done));
    }
    // The shell passes the document's path to the opener on its command line.
    EXPECT_NE(reportLine("command").find(document), std::string::npos) << reportLine("command");

    // Any flag: opened and not waited for.
    ::DeleteFileA(report.c_str());
    ::DeleteFileA(done.c_str());
    ::DeleteFileA(release.c_str());
    EXPECT_TRUE(runProgram(RunAppRecord::parse(document + ",,,1,0,2")));
    EXPECT_FALSE(exists(done));
    ASSERT_TRUE(testsupport::waitFor([&] { return exists(report); }));
    writeFile(release, "go");
    EXPECT_TRUE(testsupport::waitFor([&] { return exists(done); }));
}

TEST_F(ProgramRunnerTest, ProgramExtensionIsMatchedWithLetterCase) {
    // "CHECK.EXE" holds no ".exe": it goes to the shell, whose result is always
    // success, so its exit code 3 is never taken.
    const std::string upper = folder / "CHECK.EXE";
    ASSERT_TRUE(::CopyFileA(probe.c_str(), upper.c_str(), FALSE));
    instruct(upper, "3");
    EXPECT_TRUE(runProgram(RunAppRecord::parse(upper + ",,,0,0,2")));
    EXPECT_TRUE(testsupport::waitFor([&] { return exists(done); }));
    ::DeleteFileA(done.c_str());
    instruct(probe, "3");  // the same program under a lower-case name
    // Here ".exe" matches, so the program runs directly and its exit code 3 fails under flag 2.
    EXPECT_FALSE(runProgram(RunAppRecord::parse(probe + ",,,0,0,2")));
}

}  // namespace
}  // namespace setup
