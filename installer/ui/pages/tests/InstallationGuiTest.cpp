// The whole installation as a user meets it: the real Setup.exe, started in a
// folder of its own with a script, a language file and a setup.zip the test
// makes with Info-ZIP zip; the Process dialog watched and driven by its
// control ids; the files, setup.log, error.log and the registry afterwards.
#include "common/win32/Handles.h"
#include "common/win32/WideText.h"
#include "installer/engine/files/tests/FileInstallTesting.h"
#include "installer/files/tests/TempFolder.h"
#include "testsupport/CrlfText.h"
#include "testsupport/GuiTest.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace setup {
namespace {

using testsupport::ChildProcess;
using testsupport::waitFor;

constexpr int overallBarId = 1032;
constexpr int statusTextId = 1033;
constexpr int sectionBarId = 1034;
constexpr int exitSetupButtonId = 1001;
constexpr int resumeButtonId = 1000;
constexpr int inUseAbortId = 3;
constexpr int inUseRetryId = 4;

const char* const productName = "Norvane Driver Test";
const char* const uninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Norvane Driver Test";
const char* const toolKey = "Software\\NorvaneDriverTest";

long long sizeOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return -1;
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// setup.log is stored with every byte complemented.
std::string decoded(std::string bytes) {
    for (char& c : bytes) c = static_cast<char>(~static_cast<unsigned char>(c));
    return bytes;
}

using testsupport::crlf;

std::wstring wide(const std::string& path) { return win32::toWide(path, CP_ACP); }

// The file names of the modules a process has loaded, in lower case; empty
// when they cannot be listed.
std::set<std::string> loadedModules(DWORD processId) {
    std::set<std::string> names;
    const win32::UniqueFileHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId));
    if (!snapshot) return names;
    MODULEENTRY32W module{};
    module.dwSize = sizeof module;
    for (BOOL more = ::Module32FirstW(snapshot.get(), &module); more;
         more = ::Module32NextW(snapshot.get(), &module)) {
        std::string name = win32::fromWide(module.szModule, CP_ACP);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        names.insert(name);
    }
    return names;
}

struct DialogSearch {
    DWORD processId;
    int controlId;
    HWND found;
};

BOOL CALLBACK matchDialog(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<DialogSearch*>(data);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == search.processId && ::GetDlgItem(window, search.controlId)) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// A top-level window of the process under test that holds this control.
HWND findDialogWith(DWORD processId, int controlId) {
    DialogSearch search{processId, controlId, nullptr};
    ::EnumWindows(&matchDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The Process dialog: the one with the bars.
HWND findProcessDialog(DWORD processId) { return findDialogWith(processId, overallBarId); }

struct BarState {
    int position;
    int upper;
};

BarState barState(HWND dialog, int id) {
    const HWND bar = ::GetDlgItem(dialog, id);
    return {static_cast<int>(::SendMessageW(bar, PBM_GETPOS, 0, 0)),
            static_cast<int>(::SendMessageW(bar, PBM_GETRANGE, FALSE, 0))};
}

std::string statusText(HWND dialog) {
    char text[512] = "";
    ::GetWindowTextA(::GetDlgItem(dialog, statusTextId), text, sizeof text);
    return text;
}

// "f101.txt" for ("f", 1, ".txt"): the names sort in record order.
std::string numberedName(const char* stem, int number, const char* extension) {
    char name[64];
    std::snprintf(name, sizeof name, "%s%03d%s", stem, 100 + number, extension);
    return name;
}

// A button pressed as its dialog sees it.
void click(HWND dialog, int id) {
    ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

void deleteKey(HKEY root, const char* path) { ::RegDeleteKeyA(root, path); }

// Cancel on the Process dialog; the Exit Setup confirmation it opens, or null.
HWND askToLeave(const ChildProcess& setup, HWND dialog) {
    click(dialog, IDCANCEL);
    HWND confirm = nullptr;
    waitFor([&] { return (confirm = findDialogWith(setup.id(), exitSetupButtonId)) != nullptr; });
    return confirm;
}

// A Setup folder of its own: Setup.exe, the script, the language file and
// setup.zip made from the members the test writes; the application folder
// beside it.
class InstallationTest : public ::testing::Test {
protected:
    void SetUp() override {
        install = folder.path() + "\\Install";
        payload = folder.path() + "\\payload";
        appDir = folder.path() + "\\Tool";
        ::CreateDirectoryA(install.c_str(), nullptr);
        ::CreateDirectoryA(payload.c_str(), nullptr);
        ASSERT_TRUE(::CopyFileW(SETUP_EXE, wide(install + "\\Setup.exe").c_str(), FALSE));
        EXPECT_TRUE(testing::writeFile(install + "\\English.dat",
                   crlf({"[FONT]", "CHARSET=0", "[PROCESS_DIALOG]", "Dialog_Title=Installing", "Cancel=Cancel",
                         "[EXIT_SETUP_DIALOG]", "Dialog_Title=Exit Setup", "Exit=Exit Setup", "Resume=Resume",
                         "[FILE_IN_USE_DIALOG]", "Dialog_Title=File in use", "Static1=This file is in use:",
                         "Static2=Close the program that uses it.", "Retry=Retry", "Cancel=Skip", "Abort=Abort", "[STRINGS]", "1=Setup", "10=Restart",
                         "11=Restart now?", "[UNINSTALL_DIALOG]", "Title=Remove %ProductName%", "Text=Sure?"})));
        deleteKey(HKEY_CURRENT_USER, (std::string(toolKey) + "\\Missing").c_str());
        deleteKey(HKEY_CURRENT_USER, toolKey);
        deleteKey(HKEY_LOCAL_MACHINE, uninstallKey);
    }
    void TearDown() override {
        deleteKey(HKEY_CURRENT_USER, toolKey);
        deleteKey(HKEY_LOCAL_MACHINE, uninstallKey);
    }

    // A member of setup.zip made by a shell command in the payload folder.
    void member(const std::string& name, const std::string& makeCommand) {
        ASSERT_EQ(testing::runShell(payload, makeCommand + " > " + name), 0) << name;
        members.push_back(name);
    }
    void textMember(const std::string& name, const std::string& text) {
        EXPECT_TRUE(testing::writeFile(payload + "\\" + name, text));
        members.push_back(name);
    }
    void makeArchive() {
        std::string names;
        for (const auto& name : members) names += " " + name;
        testing::makeArchive(payload, "../Install/setup.zip", names);
    }
    void script(const std::string& sections, const std::string& setupInfo = "EnableUninstaller=Yes\r\n") {
        EXPECT_TRUE(testing::writeFile(install + "\\Setup.ini",
                   crlf({"[GENERAL_INFO]", std::string("ProductName=") + productName, "CompanyName=Norvane",
                         "ProductVersion=1.0", "[SETUP_INFO]", "SetupType=1",
                         "DefaultInstallationPath=" + appDir, "AddRemoveProgramsDescription=Driver Test 1.0"}) +
                       setupInfo + sections));
    }
    // setupcheck finds in the fixture only the faults the test means, so
    // what Setup.exe does is tested on the script the test intends.
    void expectOnlyIntendedFaults() {
        DWORD checkExitCode = 0;
        const std::string reportPath = folder.path() + "\\setupcheck.txt";
        {
            SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
            const win32::UniqueFileHandle report(::CreateFileA(reportPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                                               &inherited, CREATE_ALWAYS, 0, nullptr));
            ASSERT_TRUE(report);
            STARTUPINFOA startup{};
            startup.cb = sizeof startup;
            startup.dwFlags = STARTF_USESTDHANDLES;
            startup.hStdOutput = report.get();
            startup.hStdError = report.get();
            std::string command = std::string("\"") + SETUPCHECK_EXE + "\" \"" + install + "\"";
            PROCESS_INFORMATION started{};
            ASSERT_TRUE(::CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                         nullptr, &startup, &started));
            const win32::UniqueKernelHandle process(started.hProcess), thread(started.hThread);
            ASSERT_EQ(::WaitForSingleObject(process.get(), 60000), WAIT_OBJECT_0);
            ::GetExitCodeProcess(process.get(), &checkExitCode);
        }
        // "file:line: error: CODE: text" lines; warnings may stand.
        const std::string report = testing::readFile(reportPath);
        std::multiset<std::string> errors;
        std::istringstream lines(report);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t at = line.find(": error: ");
            if (at == std::string::npos) continue;
            const std::size_t code = at + 9;
            errors.insert(line.substr(code, line.find(':', code) - code));
        }
        EXPECT_EQ(errors, intendedFaults) << "setupcheck exit code " << checkExitCode << "\n" << report;
    }
    std::unique_ptr<ChildProcess> startSetup() {
        expectOnlyIntendedFaults();
        auto setup = std::make_unique<ChildProcess>(wide(install + "\\Setup.exe"), L"",
                                                    wide(install));
        EXPECT_TRUE(setup->started());
        return setup;
    }
    std::string appFile(const std::string& name) const { return appDir + "\\" + name; }
    // The uninstall entry's command, or "(none)".
    static std::string uninstallString() {
        char value[MAX_PATH] = "";
        DWORD size = sizeof value;
        HKEY key = nullptr;
        if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, uninstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return "(none)";
        const LONG read = ::RegQueryValueExA(key, "UninstallString", nullptr, nullptr, reinterpret_cast<BYTE*>(value),
                                             &size);
        ::RegCloseKey(key);
        return read == ERROR_SUCCESS ? std::string(value) : "(none)";
    }
    // The first lines of setup.log: the product and the fifteen lines of the
    // uninstall dialog, as the language file has them.
    std::string commonSection() const {
        std::string text = crlf({"[COMMON]", std::string("Application_Name=") + productName,
                                 "Title=Remove %ProductName%", "Text=Sure?"});
        for (int i = 0; i < 13; ++i) text += "\r\n";
        return text;
    }

    testing::TempFolder folder;
    std::string install, payload, appDir;
    std::vector<std::string> members;
    std::multiset<std::string> intendedFaults;  // codes of the checker's errors
};

TEST_F(InstallationTest, AQuietInstallationInstallsEverythingShowsItsProgressAndWritesBothLogs) {
    // Enough records (50 ms each) and one large member for the progress to
    // be seen moving.
    member("big.bin", "head -c 80000000 /dev/urandom");
    std::string fileRecords;
    std::vector<std::string> small, installedInOrder;
    for (int i = 1; i <= 16; ++i) {
        const std::string name = numberedName("f", i, ".txt");
        textMember(name, "file " + name + "\r\n");
        small.push_back(name);
        fileRecords += "1," + name + ",%AppDir%\\" + name + ",0,0,0\r\n";
        installedInOrder.push_back(appFile(name));
        // The large one in the middle, while the dialog is surely up.
        if (i == 8) {
            fileRecords += "1,big.bin,%AppDir%\\data\\big.bin,0,0,0\r\n";
            installedInOrder.push_back(appFile("data\\big.bin"));
        }
    }
    makeArchive();
    intendedFaults = {"registry-root"};  // and a value whose key is missing, which is only a warning
    script("[APPLICATION_FOLDERS]\r\n%AppDir%\\data\r\n"
           "[APPLICATION_FILES]\r\n" + fileRecords +
           "[REGISTRY_ENTRIES]\r\n"
           "key,HKCU,Software\\NorvaneDriverTest\r\n"
           "value,HKCU,Software\\NorvaneDriverTest,Path,S,%AppDir%\r\n"
           "key,HKXX,Software\\Nowhere\r\n"
           "value,HKCU,Software\\NorvaneDriverTest\\Missing,Name,s,x\r\n"
           "[INI_FILES]\r\n%AppDir%\\tool.ini,Main,Dir,%AppDir%\r\n");

    auto setup = startSetup();
    std::set<int> overallSeen, sectionSeen;
    std::set<std::string> statusSeen, modules;
    bool screenshot = false;
    const bool ended = waitFor(
        [&] {
            if (!setup->running()) return true;
            const HWND dialog = findProcessDialog(setup->id());
            if (!dialog || !::IsWindowVisible(dialog)) return false;
            const std::set<std::string> loadedNow = loadedModules(setup->id());
            modules.insert(loadedNow.begin(), loadedNow.end());
            overallSeen.insert(barState(dialog, overallBarId).position);
            sectionSeen.insert(barState(dialog, sectionBarId).position);
            const std::string status = statusText(dialog);
            statusSeen.insert(status);
            // Once both bars show something and a file is named.
            if (!screenshot && barState(dialog, overallBarId).position > 3 &&
                barState(dialog, sectionBarId).position > 0 && status.rfind(appDir, 0) == 0) {
                screenshot = !testsupport::saveScreenshot(dialog, L"installation_progress").empty();
            }
            return false;
        },
        std::chrono::seconds(120));
    ASSERT_TRUE(ended);
    EXPECT_EQ(setup->waitForExit(), 0u);

    // Both bars moved, and the status text named the files being installed.
    EXPECT_GE(overallSeen.size(), 5u);
    EXPECT_GE(sectionSeen.size(), 5u);
    EXPECT_GE(std::count_if(installedInOrder.begin(), installedInOrder.end(),
                            [&](const auto& path) { return statusSeen.count(path); }),
              3);
    EXPECT_TRUE(screenshot);

    // No page of a quiet setup shows a picture or a rich text box, so the
    // libraries for them stay out of the process while it installs.
    EXPECT_TRUE(modules.count("comctl32.dll")) << "the modules could not be listed";
    EXPECT_FALSE(modules.count("oleaut32.dll"));
    EXPECT_FALSE(modules.count("riched32.dll"));
    EXPECT_FALSE(modules.count("riched20.dll"));

    EXPECT_EQ(sizeOf(appFile("data\\big.bin")), 80000000);
    EXPECT_EQ(testing::readFile(appFile("data\\big.bin")), testing::readFile(payload + "\\big.bin"));
    for (const auto& name : small) EXPECT_EQ(testing::readFile(appFile(name)), "file " + name + "\r\n") << name;

    EXPECT_EQ(testing::readFile(appFile("error.log")),
              crlf({"Invalid major key:HKXX",
                    "Cannot create value:key='Software\\NorvaneDriverTest\\Missing' value name='Name' "
                    "value type='s' value='x"}));

    // Newest entry first in every section but the first.
    std::string appFiles = appFile("error.log") + "\r\n";
    for (auto it = installedInOrder.rbegin(); it != installedInOrder.rend(); ++it) appFiles += *it + "\r\n";
    appFiles += appFile("setup.log") + "\r\n";
    const std::string expected =
        commonSection() + "[SHAREDFILES]\r\n[STDFILES]\r\n[APPFILES]\r\n" + appFiles + "[APPFOLDERS]\r\n[FONTS]\r\n" +
        crlf({"[APPDIR]", appFile("data"), appDir, "[REGVALUES]",
              std::string("HKLM,") + uninstallKey + ",UninstallString", std::string("HKLM,") + uninstallKey +
              ",DisplayName", "HKCU,Software\\NorvaneDriverTest,Path", "[INIKEYS]", appFile("tool.ini") + ",Main,Dir",
              "[REGENTRY]", std::string("HKLM,") + uninstallKey, "HKCU,Software\\NorvaneDriverTest", "[REGDLLS]",
              "[RUNAPPS]"});
    const std::string stored = testing::readFile(appFile("setup.log"));
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(static_cast<unsigned char>(stored[0]), 0xA4);
    EXPECT_EQ(decoded(stored), expected);

    // The Add/Remove Programs entry.
    HKEY key = nullptr;
    ASSERT_EQ(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, uninstallKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    char value[MAX_PATH] = "";
    DWORD size = sizeof value;
    EXPECT_EQ(::RegQueryValueExA(key, "UninstallString", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size),
              ERROR_SUCCESS);
    ::RegCloseKey(key);
    const std::string uninstaller = appFile("uninstall.exe");
    EXPECT_EQ(std::string(value), "\"" + uninstaller + "\"");
}

TEST_F(InstallationTest, LeavingDuringALargeFileEndsAfterThatRecordWithEverythingInstalledRecorded) {
    constexpr long long bigSize = 200LL * 1000 * 1000;
    const std::string bigBytes = std::to_string(bigSize);
    member("big.bin", "head -c " + bigBytes + " /dev/zero");
    std::vector<std::string> records = {"first.txt", "big.bin"};
    textMember("first.txt", "first\r\n");
    for (int i = 1; i <= 40; ++i) {
        const std::string name = numberedName("after", i, ".txt");
        textMember(name, name);
        records.push_back(name);
    }
    makeArchive();
    std::string fileRecords;
    for (const auto& name : records) fileRecords += "1," + name + ",%AppDir%\\" + name + ",0,0,0\r\n";
    script("[APPLICATION_FILES]\r\n" + fileRecords + "[REGISTRY_ENTRIES]\r\nkey,HKCU,Software\\NorvaneDriverTest\r\n");

    auto setup = startSetup();
    HWND dialog = nullptr;
    // In the middle of the large member: its destination in the status text
    // and the lower bar part way through its bytes.
    ASSERT_TRUE(waitFor(
        [&] {
            dialog = findProcessDialog(setup->id());
            if (!dialog || statusText(dialog) != appFile("big.bin")) return false;
            const BarState section = barState(dialog, sectionBarId);
            return section.upper == static_cast<int>(bigSize) && section.position > 0 &&
                   section.position < section.upper;
        },
        std::chrono::seconds(60)));
    const HWND confirm = askToLeave(*setup, dialog);
    ASSERT_TRUE(confirm);
    click(confirm, exitSetupButtonId);
    // A safety net only: it ends once the large file is written.
    EXPECT_EQ(setup->waitForExit(std::chrono::seconds(300)), 0u);

    // The large file is whole; the records after the stop were not applied;
    // the installed files are a leading run of the records.
    EXPECT_EQ(sizeOf(appFile("big.bin")), bigSize);
    std::size_t installed = 0;
    while (installed < records.size() && sizeOf(appFile(records[installed])) >= 0) ++installed;
    for (std::size_t i = installed; i < records.size(); ++i)
        EXPECT_EQ(sizeOf(appFile(records[i])), -1) << records[i] << " after the stop";
    EXPECT_LT(installed, records.size());
    for (std::size_t i = 2; i < installed; ++i) EXPECT_EQ(testing::readFile(appFile(records[i])), records[i]);

    // setup.log lists exactly what was installed, and the uninstall entry,
    // which is there so that it can all be removed.
    std::string appFiles;
    for (std::size_t i = installed; i-- > 0;) appFiles += appFile(records[i]) + "\r\n";
    appFiles += appFile("setup.log") + "\r\n";
    const std::string log = decoded(testing::readFile(appFile("setup.log")));
    EXPECT_NE(log.find("[APPFILES]\r\n" + appFiles + "[APPFOLDERS]"), std::string::npos) << log;
    EXPECT_NE(log.find("[REGENTRY]\r\nHKLM," + std::string(uninstallKey) + "\r\n[REGDLLS]"), std::string::npos)
        << log;
    EXPECT_EQ(uninstallString(), "\"" + appFile("uninstall.exe") + "\"");
}

TEST_F(InstallationTest, CancelThenResumeGoesOnWithTheInstallation) {
    std::string fileRecords;
    std::vector<std::string> names;
    for (int i = 1; i <= 30; ++i) {
        const std::string name = numberedName("r", i, ".txt");
        textMember(name, name);
        names.push_back(name);
        fileRecords += "1," + name + ",%AppDir%\\" + name + ",0,0,0\r\n";
    }
    makeArchive();
    script("[APPLICATION_FILES]\r\n" + fileRecords);

    auto setup = startSetup();
    HWND dialog = nullptr;
    ASSERT_TRUE(waitFor([&] {
        dialog = findProcessDialog(setup->id());
        return dialog && ::IsWindowVisible(dialog);
    }));
    const HWND confirm = askToLeave(*setup, dialog);
    ASSERT_TRUE(confirm);
    click(confirm, resumeButtonId);
    EXPECT_EQ(setup->waitForExit(std::chrono::seconds(60)), 0u);

    for (const auto& name : names) EXPECT_EQ(testing::readFile(appFile(name)), name);
    HKEY key = nullptr;
    EXPECT_EQ(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, uninstallKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    if (key) ::RegCloseKey(key);
}

TEST_F(InstallationTest, AbortInTheInUseDialogStopsAfterThatRecordAndKeepsWhatWasRecorded) {
    for (const char* name : {"a.txt", "held.dll", "c.txt"}) textMember(name, name);
    makeArchive();
    ::CreateDirectoryA(appDir.c_str(), nullptr);
    EXPECT_TRUE(testing::writeFile(appFile("held.dll"), "old"));
    testing::FileHolder holder(appFile("held.dll"), 0);
    ASSERT_TRUE(holder.holding());
    script("[APPLICATION_FILES]\r\n1,a.txt,%AppDir%\\a.txt,0,0,0\r\n1,held.dll,%AppDir%\\held.dll,32,0,0\r\n"
           "1,c.txt,%AppDir%\\c.txt,0,0,0\r\n"
           "[SHARED_FOLDERS]\r\n%AppDir%\\shared\r\n"
           "[REGISTRY_ENTRIES]\r\nkey,HKCU,Software\\NorvaneDriverTest\r\n");

    auto setup = startSetup();
    // The file-in-use dialog, raised by the worker itself.
    HWND question = nullptr;
    ASSERT_TRUE(waitFor([&] {
        question = findDialogWith(setup->id(), inUseRetryId);
        return question && ::IsWindowVisible(question);
    }));
    // Its texts are set and it is painted before a person looks at it.
    EXPECT_TRUE(waitFor([&] {
        return testsupport::windowText(::GetDlgItem(question, inUseAbortId)) == L"Abort";
    }));
    EXPECT_TRUE(waitFor([&] {
        RECT area{};
        ::GetWindowRect(question, &area);
        const testsupport::ScreenPixels pixels(area);
        return pixels.count(area, RGB(0, 0, 0)) < pixels.width() * pixels.height() / 2;
    }));
    EXPECT_FALSE(testsupport::saveScreenshot(question, L"installation_in_use").empty());
    click(question, inUseAbortId);
    EXPECT_EQ(setup->waitForExit(), 0u);
    holder.release();

    EXPECT_EQ(testing::readFile(appFile("a.txt")), "a.txt");
    EXPECT_EQ(testing::readFile(appFile("held.dll")), "old");  // nothing scheduled, nothing replaced
    EXPECT_EQ(sizeOf(appFile("c.txt")), -1);
    EXPECT_EQ(sizeOf(appFile("shared")), -1);
    HKEY key = nullptr;
    EXPECT_NE(::RegOpenKeyExA(HKEY_CURRENT_USER, toolKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    // What was installed can be removed from Add/Remove Programs.
    EXPECT_EQ(uninstallString(), "\"" + appFile("uninstall.exe") + "\"");
    // The aborted record still counts as installed.
    const std::string log = decoded(testing::readFile(appFile("setup.log")));
    EXPECT_NE(log.find("[APPFILES]\r\n" + appFile("held.dll") + "\r\n" + appFile("a.txt") + "\r\n"),
              std::string::npos)
        << log;
}

TEST_F(InstallationTest, AFailureReportedWhileExitSetupIsOpenIsShownBeforeTheRestartQuestion) {
    // The worker waits in the in-use question while Exit Setup opens; Skip
    // lets it swap the held file (a restart is then needed) and fail on
    // error.log, which is a folder. Leaving must not hide that failure.
    for (const char* name : {"a.txt", "held.dll"}) textMember(name, name);
    makeArchive();
    ::CreateDirectoryA(appDir.c_str(), nullptr);
    ::CreateDirectoryA(appFile("error.log").c_str(), nullptr);
    EXPECT_TRUE(testing::writeFile(appFile("held.dll"), "old"));
    testing::FileHolder holder(appFile("held.dll"), testing::shareLikeARunningImage);
    ASSERT_TRUE(holder.holding());
    intendedFaults = {"registry-root"};
    script("[APPLICATION_FILES]\r\n1,a.txt,%AppDir%\\a.txt,0,0,0\r\n1,held.dll,%AppDir%\\held.dll,32,0,0\r\n"
           "[REGISTRY_ENTRIES]\r\nkey,HKXX,A\r\n");

    auto setup = startSetup();
    HWND question = nullptr;
    ASSERT_TRUE(waitFor([&] {
        question = findDialogWith(setup->id(), inUseRetryId);
        return question && ::IsWindowVisible(question);
    }));
    const HWND dialog = findProcessDialog(setup->id());
    ASSERT_NE(dialog, nullptr);
    const HWND confirm = askToLeave(*setup, dialog);
    ASSERT_TRUE(confirm);
    click(question, IDCANCEL);
    // The failed report has ended the Process dialog behind the question.
    ASSERT_TRUE(waitFor([&] { return !::IsWindowVisible(dialog); }, std::chrono::seconds(60)));
    click(confirm, exitSetupButtonId);

    HWND box = nullptr;
    ASSERT_TRUE(waitFor(
        [&] {
            box = testsupport::findTopLevelWindow(setup->id(), L"", L"Error");
            return box != nullptr || testsupport::findTopLevelWindow(setup->id(), L"", L"Restart") != nullptr;
        },
        std::chrono::seconds(60)));
    ASSERT_NE(box, nullptr) << "the restart question came first";
    char text[1024] = "";
    ::GetWindowTextA(::GetDlgItem(box, 0xFFFF), text, sizeof text);
    EXPECT_EQ(std::string(text), "The disk is full: \"" + appFile("error.log") + "\"");
    click(box, IDOK);
    EXPECT_EQ(setup->waitForExit(), static_cast<DWORD>(-1));
    holder.release();
    EXPECT_EQ(testing::readFile(appFile("held.dll")), "held.dll");
}

TEST_F(InstallationTest, ImitationInstallsNothingRunsTheAfterInstallCommandAndAsksForTheForcedRestart) {
    textMember("a.txt", "a");
    makeArchive();
    // The runner probe reports how it was started into the file named first.
    const std::string mark = folder.path() + "\\after-install.txt";
    script("[APPLICATION_FOLDERS]\r\n%AppDir%\r\n[APPLICATION_FILES]\r\n1,a.txt,%AppDir%\\a.txt,0,0,0\r\n"
               "[RUNAPPS]\r\nRunAfterInstall=True\r\nAfterInstall=" RUNNER_PROBE_EXE "," +
               mark + " 0,,0,0,0\r\n",
           "EnableUninstaller=Yes\r\nForceRestart=Yes\r\n");
    auto setup = std::make_unique<ChildProcess>(wide(install + "\\Setup.exe"), L"-i", wide(install));
    HWND box = nullptr;
    ASSERT_TRUE(waitFor([&] { return (box = testsupport::findTopLevelWindow(setup->id(), L"", L"Restart")) != nullptr; },
                        std::chrono::seconds(60)));
    click(box, IDNO);
    EXPECT_EQ(setup->waitForExit(), 0u);
    EXPECT_EQ(sizeOf(appDir), -1);
    ASSERT_TRUE(testing::exists(mark));
    EXPECT_FALSE(testing::readFile(mark).empty());
    HKEY key = nullptr;
    EXPECT_NE(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, uninstallKey, 0, KEY_READ, &key), ERROR_SUCCESS);
}

TEST_F(InstallationTest, WithoutTheUninstallerThereIsNoEntryAndNoLogButErrorLogIsWritten) {
    textMember("a.txt", "a");
    makeArchive();
    intendedFaults = {"registry-root"};
    script("[APPLICATION_FILES]\r\n1,a.txt,%AppDir%\\a.txt,0,0,0\r\n[REGISTRY_ENTRIES]\r\nkey,HKXX,A\r\n",
           "EnableUninstaller=No\r\n");
    auto setup = startSetup();
    EXPECT_EQ(setup->waitForExit(std::chrono::seconds(60)), 0u);
    EXPECT_EQ(testing::readFile(appFile("a.txt")), "a");
    EXPECT_EQ(testing::readFile(appFile("error.log")), "Invalid major key:HKXX\r\n");
    EXPECT_EQ(sizeOf(appFile("setup.log")), -1);
    HKEY key = nullptr;
    EXPECT_NE(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, uninstallKey, 0, KEY_READ, &key), ERROR_SUCCESS);
}

// A folder with a comma in it (legal, and typed on the destination page) and
// a product name with one: installed quietly, then installed over with the
// reinstall question answered No and the wizard left on its first page.
class CommaFolderTest : public InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        char programFiles[MAX_PATH] = "";
        const DWORD length = ::ExpandEnvironmentStringsA("%ProgramFiles%", programFiles, MAX_PATH);
        ASSERT_TRUE(length > 1 && length < MAX_PATH);
        company = std::string(programFiles) + "\\Acme, Ltd";
        toolDir = company + "\\Tool";
        cleanUp();
        EXPECT_TRUE(testing::writeFile(install + "\\English.dat",
                   crlf({"[FONT]", "CHARSET=0", "[REINSTALL_DIALOG]", "Dialog_Title=Installed before",
                         "[WELCOME_DIALOG]", "Dialog_Title=Welcome", "[EXIT_SETUP_DIALOG]",
                         "Dialog_Title=Exit Setup", "Exit=Exit Setup", "Resume=Resume", "[STRINGS]", "1=Setup",
                         "[UNINSTALL_DIALOG]", "Title=Remove %ProductName%", "Text=Sure?", "", "Bye"})));
        textMember("tool.txt", "tool");
        makeArchive();
    }
    void TearDown() override {
        cleanUp();
        InstallationTest::TearDown();
    }
    void cleanUp() {
        for (const char* name : {"tool.txt", "setup.log", "error.log"}) ::DeleteFileA((toolDir + "\\" + name).c_str());
        ::RemoveDirectoryA(toolDir.c_str());
        ::RemoveDirectoryA(company.c_str());
        deleteKey(HKEY_LOCAL_MACHINE, entryKey);
        deleteKey(HKEY_LOCAL_MACHINE, markerKey);
    }
    void commaScript(const char* setupType) {
        const std::string marker = markerKey;
        EXPECT_TRUE(testing::writeFile(install + "\\Setup.ini",
                   crlf({"[GENERAL_INFO]", std::string("ProductName=") + commaProduct, "[SETUP_INFO]", setupType,
                         "DefaultInstallationPath=%ProgramFiles%\\Acme, Ltd\\Tool",
                         "AddRemoveProgramsDescription=%ProductName%, 1.0", "EnableUninstaller=Yes",
                         "TestReinstall=Yes", "TestReinstallRegKey=" + marker, "[SYSTEM_REQUIREMENTS]",
                         "AnyWindows=Yes", "[DIALOGS]", "WelcomeDialog=Yes", "[APPLICATION_FILES]",
                         "1,tool.txt,%AppDir%\\tool.txt,0,0,0", "[REGISTRY_ENTRIES]", "key,HKLM," + marker,
                         "value,HKLM," + marker + ",DeployaAppDir,S,1", "value,HKLM," + marker + ",AppDir,S,%AppDir%"})));
    }
    std::string entryValue(const char* name) const {
        char value[MAX_PATH] = "";
        DWORD size = sizeof value;
        HKEY key = nullptr;
        if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, entryKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return "(no key)";
        const LONG read = ::RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
        ::RegCloseKey(key);
        return read == ERROR_SUCCESS ? std::string(value) : "(no value)";
    }
    HWND waitForWindow(ChildProcess& setup, const wchar_t* title) {
        HWND found = nullptr;
        waitFor([&] { return (found = testsupport::findTopLevelWindow(setup.id(), L"", title)) != nullptr; },
                std::chrono::seconds(60));
        return found;
    }
    FILETIME lastWrite(const std::string& path) const {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        ::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
        return data.ftLastWriteTime;
    }

    static constexpr char commaProduct[] = "Norvane Comma, Test";
    static constexpr char entryKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Norvane Comma, Test";
    static constexpr char markerKey[] = "Software\\NorvaneCommaTest";
    std::string company, toolDir;
};

TEST_F(CommaFolderTest, InstallsThereRegistersTheQuotedUninstallerAndKeepsItOverAReinstallLeftAtOnce) {
    commaScript("SetupType=1");
    auto first = startSetup();
    EXPECT_EQ(first->waitForExit(std::chrono::seconds(60)), 0u);
    EXPECT_EQ(testing::readFile(toolDir + "\\tool.txt"), "tool");
    EXPECT_EQ(sizeOf(company + "\\Acme"), -1) << "the folder was cut at its comma";
    EXPECT_EQ(entryValue("UninstallString"), "\"" + toolDir + "\\uninstall.exe\"");
    EXPECT_EQ(entryValue("DisplayName"), "Norvane Comma, Test, 1.0");
    const std::string logPath = toolDir + "\\setup.log";
    const std::string stored = testing::readFile(logPath);
    // A blank line of the language file is no line of its section.
    std::string expectedCommon = "[COMMON]\r\nApplication_Name=Norvane Comma, Test\r\nTitle=Remove %ProductName%\r\n"
                                 "Text=Sure?\r\nBye\r\n";
    for (int i = 0; i < 12; ++i) expectedCommon += "\r\n";
    expectedCommon += "[SHAREDFILES]\r\n";
    EXPECT_EQ(decoded(stored).substr(0, expectedCommon.size()), expectedCommon);
    EXPECT_NE(decoded(stored).find("[APPFILES]\r\n" + toolDir + "\\tool.txt\r\n" + logPath + "\r\n"), std::string::npos)
        << decoded(stored);
    const FILETIME written = lastWrite(logPath);

    // Installed over it: No keeps the earlier folder, then the wizard is left
    // on its first page. Nothing was installed, so nothing is rewritten.
    commaScript("SetupType=0");
    auto second = startSetup();
    const HWND question = waitForWindow(*second, L"Installed before");
    ASSERT_NE(question, nullptr);
    click(question, 1060);  // No: install over it
    const HWND welcome = waitForWindow(*second, L"Welcome");
    ASSERT_NE(welcome, nullptr);
    click(welcome, IDCANCEL);
    const HWND confirm = waitForWindow(*second, L"Exit Setup");
    ASSERT_NE(confirm, nullptr);
    click(confirm, exitSetupButtonId);
    EXPECT_EQ(second->waitForExit(std::chrono::seconds(60)), 0u);

    EXPECT_EQ(testing::readFile(toolDir + "\\tool.txt"), "tool");
    EXPECT_EQ(entryValue("UninstallString"), "\"" + toolDir + "\\uninstall.exe\"");
    EXPECT_EQ(testing::readFile(logPath), stored);
    const FILETIME after = lastWrite(logPath);
    EXPECT_EQ(::CompareFileTime(&written, &after), 0) << "setup.log was written again";
}

struct FailureCase {
    const char* name;
    bool damagedArchive;       // setup.zip is not an archive
    bool errorLogIsAFolder;    // error.log cannot be written
    const char* message;       // the box's text; %APP% stands for the application folder
};

class FailedInstallationTest : public InstallationTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedInstallationTest, EndsWithOneMessageBoxAndExitCodeMinusOne) {
    const FailureCase& c = GetParam();
    textMember("a.txt", "a");
    makeArchive();
    intendedFaults = {"registry-root"};
    if (c.damagedArchive) {
        EXPECT_TRUE(testing::writeFile(install + "\\setup.zip", "this is not a zip archive"));
        intendedFaults.insert("no-archive");
    }
    if (c.errorLogIsAFolder) {
        ::CreateDirectoryA(appDir.c_str(), nullptr);
        ::CreateDirectoryA(appFile("error.log").c_str(), nullptr);
    }
    script("[APPLICATION_FILES]\r\n1,a.txt,%AppDir%\\a.txt,0,0,0\r\n[REGISTRY_ENTRIES]\r\nkey,HKXX,A\r\n");

    auto setup = startSetup();
    HWND box = nullptr;
    ASSERT_TRUE(waitFor([&] { return (box = testsupport::findTopLevelWindow(setup->id(), L"", L"Error")) != nullptr; },
                        std::chrono::seconds(60)));
    std::string message = c.message;
    if (const auto at = message.find("%APP%"); at != std::string::npos)
        message = message.substr(0, at) + appDir + message.substr(at + 5);
    char text[1024] = "";
    ::GetWindowTextA(::GetDlgItem(box, 0xFFFF), text, sizeof text);
    EXPECT_EQ(std::string(text), message);
    // The box may be found before it has painted: its OK button's caption
    // shows once it has.
    RECT button{};
    ::GetWindowRect(::GetDlgItem(box, IDOK), &button);
    waitFor([&] { return testsupport::ScreenPixels(button).count(button, RGB(0, 0, 0)) > 0; },
            std::chrono::seconds(5));
    testsupport::saveScreenshot(box, wide(std::string("installation_failed_") + c.name));
    // No page of the wizard followed the failure.
    EXPECT_EQ(findProcessDialog(setup->id()), nullptr);
    click(box, IDOK);
    EXPECT_EQ(setup->waitForExit(), static_cast<DWORD>(-1));

    if (c.errorLogIsAFolder) {
        // What was installed before the failure stays recorded.
        EXPECT_EQ(testing::readFile(appFile("a.txt")), "a");
        const std::string log = decoded(testing::readFile(appFile("setup.log")));
        EXPECT_NE(log.find("[APPFILES]\r\n" + appFile("a.txt") + "\r\n" + appFile("setup.log") + "\r\n"),
                  std::string::npos)
            << log;
    } else {
        // Nothing was installed, not even the application folder.
        EXPECT_EQ(sizeOf(appDir), -1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedInstallationTest,
    ::testing::Values(FailureCase{"archive", true, false, "File not found: \"setup.zip\""},
                      FailureCase{"error_log", false, true, "The disk is full: \"%APP%\\error.log\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace setup
