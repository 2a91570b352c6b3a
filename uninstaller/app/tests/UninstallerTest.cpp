// uninstall.exe as a user and a script meet it: installations made by the
// test under Program Files (files, folders, registry, ini keys, shared
// counts) with a setup.log as the installer writes it, the real program
// started from outside, its windows driven by their control ids.
#include "common/win32/Handles.h"
#include "testsupport/GuiTest.h"
#include "uninstaller/app/UninstallIds.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <map>
#include <string>
#include <vector>

namespace {

using testsupport::waitFor;
using testsupport::windowText;
using namespace std::chrono_literals;

// The tests' own key under HKCU; TearDown deletes it with everything below it.
const std::wstring testKey = L"Software\\NorvaneUninstallTest";
// The parent of the uninstall entries under HKLM; a test appends its own entry name.
const std::wstring entryKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// Converts to the system's ANSI code page, as the installer writes the log. The first call gets
// the size and the second converts.
std::string ansi(const std::wstring& text) {
    if (text.empty()) return {};
    const int n = ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::wstring shellFolder(int csidl) {
    wchar_t path[MAX_PATH] = {};
    ::SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

bool exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The ASSERTs end only this helper on failure; the test goes on with the file missing.
void writeFile(const std::wstring& path, const std::string& bytes) {
    win32::UniqueFileHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    ASSERT_TRUE(file) << ansi(path);
    DWORD written = 0;
    ASSERT_TRUE(::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
}

// Clears each entry's attributes first, so a read-only file or folder isn't refused. It recurses
// into subfolders, then removes the folder itself; errors are ignored.
void removeTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found{};
    win32::UniqueFindHandle find(::FindFirstFileW((folder + L"\\*").c_str(), &found));
    if (find) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring path = folder + L"\\" + name;
            ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) removeTree(path);
            else ::DeleteFileW(path.c_str());
        } while (::FindNextFileW(find.get(), &found));
    }
    ::RemoveDirectoryW(folder.c_str());
}

// Deletes children depth first, always taking the subkey at index 0, since each deletion moves the
// next one there. RegDeleteKeyW then removes the key, now without subkeys.
void deleteKeyTree(HKEY root, const std::wstring& key) {
    win32::UniqueRegKey opened;
    if (::RegOpenKeyExW(root, key.c_str(), 0, KEY_ALL_ACCESS, opened.put()) == ERROR_SUCCESS) {
        wchar_t name[256];
        for (;;) {
            DWORD size = 256;
            if (::RegEnumKeyExW(opened.get(), 0, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
            deleteKeyTree(root, key + L"\\" + name);
        }
    }
    ::RegDeleteKeyW(root, key.c_str());
}

// Creates the key when needed; the REG_SZ size counts the terminator.
void setValue(HKEY root, const std::wstring& key, const std::wstring& name, const std::wstring& data) {
    win32::UniqueRegKey opened;
    ASSERT_EQ(::RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, opened.put(), nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExW(opened.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                     static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
}

// Writes the SharedDLLs use count of a path, the value the uninstaller lowers.
void setCount(const std::wstring& name, DWORD count) {
    win32::UniqueRegKey opened;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs", 0,
                                nullptr, 0, KEY_ALL_ACCESS, nullptr, opened.put(), nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExW(opened.get(), name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&count), sizeof count);
}

// nullopt when the key or the value is missing.
std::optional<DWORD> sharedCount(const std::wstring& name) {
    win32::UniqueRegKey opened;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs", 0, KEY_READ,
                        opened.put()) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD count = 0, size = sizeof count;
    if (::RegQueryValueExW(opened.get(), name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&count), &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return count;
}

bool keyExists(HKEY root, const std::wstring& key) {
    win32::UniqueRegKey opened;
    return ::RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, opened.put()) == ERROR_SUCCESS;
}

bool valueExists(HKEY root, const std::wstring& key, const std::wstring& name) {
    win32::UniqueRegKey opened;
    return ::RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, opened.put()) == ERROR_SUCCESS &&
           ::RegQueryValueExW(opened.get(), name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

// Everything waiting for the next start of Windows, as one text.
std::wstring pendingDeletions() {
    win32::UniqueRegKey opened;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Control\\Session Manager", 0, KEY_READ,
                        opened.put()) != ERROR_SUCCESS)
        return {};
    DWORD size = 0;
    if (::RegQueryValueExW(opened.get(), L"PendingFileRenameOperations", nullptr, nullptr, nullptr, &size) !=
        ERROR_SUCCESS)
        return {};
    // One wchar_t more than the reported bytes, so the text ends in a zero.
    std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
    ::RegQueryValueExW(opened.get(), L"PendingFileRenameOperations", nullptr, nullptr,
                       reinterpret_cast<BYTE*>(data.data()), &size);
    // Each terminator becomes '|', so a search for a path followed by '|' matches that entry and
    // not a longer path.
    for (auto& c : data)
        if (c == L'\0') c = L'|';
    return data;
}

struct WindowSearch {
    DWORD processId;
    std::vector<HWND> found;
};

// Always returns TRUE, so EnumWindows visits every top-level window.
BOOL CALLBACK collectVisible(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(window, &pid);
    if (pid == search->processId && ::IsWindowVisible(window)) search->found.push_back(window);
    return TRUE;
}

// The visible top-level windows of the process.
std::vector<HWND> visibleWindows(DWORD processId) {
    WindowSearch search{processId, {}};
    ::EnumWindows(collectVisible, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A run without the user: its exit code, what it printed, whether a window showed.
struct QuietRun {
    // Stays STILL_ACTIVE when the process can't be started; GetExitCodeProcess also gives it for a
    // process still running after the wait.
    DWORD exitCode = STILL_ACTIVE;
    std::string output;
    bool windowShown = false;
};

// Starts the program with stdout and stderr on one pipe and polls until it exits, for at most 60
// seconds. Each poll drains the pipe and notes whether the process shows a visible top-level
// window. An error starting it returns the defaults.
QuietRun runQuietly(const std::wstring& program, const std::wstring& arguments) {
    QuietRun run;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!::CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return run;
    win32::UniqueKernelHandle reader(readEnd), writer(writeEnd);
    ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    std::wstring commandLine = L"\"" + program + L"\" " + arguments;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                          &started))
        return run;
    win32::UniqueKernelHandle process(started.hProcess), thread(started.hThread);
    // Closing the test's copy of the write end once the child has started leaves the child's copy
    // as the only one.
    writer.reset();
    const auto drain = [&] {
        DWORD available = 0;
        // PeekNamedPipe first, so ReadFile runs only when bytes wait and never blocks the poll.
        while (::PeekNamedPipe(readEnd, nullptr, 0, nullptr, &available, nullptr) && available) {
            char buffer[4096];
            DWORD got = 0;
            if (!::ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) || !got) break;
            run.output.append(buffer, got);
        }
    };
    waitFor([&] {
        drain();
        run.windowShown = run.windowShown || !visibleWindows(started.dwProcessId).empty();
        return ::WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0;
    }, 60s);
    // A last drain after the exit picks up output written just before it.
    drain();
    ::GetExitCodeProcess(process.get(), &run.exitCode);
    return run;
}

// An installation made by the test: a folder under Program Files with its
// own uninstall.exe, and the setup.log the installer would have written.
class Installation {
public:
    // Clears what an earlier run left, copies the built uninstaller into App, and logs the
    // program, the log and App, as the installer does for these.
    explicit Installation(const std::wstring& name)
        : root_(shellFolder(CSIDL_PROGRAM_FILES) + L"\\NorvaneUninstallTest-" + name), app_(root_ + L"\\App") {
        removeTree(root_);
        ::CreateDirectoryW(root_.c_str(), nullptr);
        ::CreateDirectoryW(app_.c_str(), nullptr);
        // Prefixing L"" makes the adjoined macro literal a wide string.
        EXPECT_TRUE(::CopyFileW(L"" UNINSTALL_EXE, program().c_str(), FALSE));
        add("APPFILES", program());
        add("APPFILES", logPath());
        add("APPDIR", app_);
    }
    ~Installation() { removeTree(root_); }

    const std::wstring& root() const { return root_; }
    const std::wstring& app() const { return app_; }
    std::wstring program() const { return app_ + L"\\uninstall.exe"; }
    std::wstring logPath() const { return app_ + L"\\setup.log"; }

    // Newest first, as the installer writes them: each line goes on top.
    void add(const std::string& section, const std::wstring& line) {
        auto& lines = sections_[section];
        lines.insert(lines.begin(), line);
    }
    // Paths are relative to the installation's root, and the content defaults to "x".
    std::wstring file(const std::wstring& relative, const std::string& content = "x") {
        const std::wstring path = root_ + L"\\" + relative;
        writeFile(path, content);
        return path;
    }
    std::wstring folder(const std::wstring& relative) {
        const std::wstring path = root_ + L"\\" + relative;
        ::CreateDirectoryW(path.c_str(), nullptr);
        return path;
    }
    // The log in the system's code page, complemented unless asked for text.
    std::string logText(const std::string& product, const std::vector<std::wstring>& dialogLines = {}) const {
        // Writes Application_Name, then 15 dialog lines, empty past those given. The 11 sections
        // follow in a fixed order, each holding its lines newest first.
        std::string text = "[COMMON]\r\nApplication_Name=" + product + "\r\n";
        for (std::size_t i = 0; i < 15; ++i) text += (i < dialogLines.size() ? ansi(dialogLines[i]) : "") + "\r\n";
        for (const char* section : {"SHAREDFILES", "STDFILES", "APPFILES", "APPFOLDERS", "FONTS", "APPDIR", "REGVALUES",
                                    "INIKEYS", "REGENTRY", "REGDLLS", "RUNAPPS"}) {
            text += std::string("[") + section + "]\r\n";
            const auto found = sections_.find(section);
            if (found != sections_.end())
                for (const auto& line : found->second) text += ansi(line) + "\r\n";
        }
        return text;
    }
    // Complementing inverts each byte of the whole text, as the stored form of a complemented log.
    void writeLog(const std::string& product, bool complemented, const std::vector<std::wstring>& dialogLines = {}) {
        std::string text = logText(product, dialogLines);
        if (complemented)
            for (char& c : text) c = static_cast<char>(~static_cast<unsigned char>(c));
        writeFile(logPath(), text);
    }

private:
    std::wstring root_, app_;
    std::map<std::string, std::vector<std::wstring>> sections_;
};

// The uninstaller's main window once it shows the given control.
HWND waitForPage(const testsupport::ChildProcess& process, int control) {
    HWND found = nullptr;
    // The page counts as shown once the control is visible and OK is enabled; #32770 is the
    // standard dialog class.
    waitFor([&] {
        found = testsupport::findTopLevelWindow(process.id(), L"#32770", L"");
        return found && ::IsWindowVisible(::GetDlgItem(found, control)) && ::IsWindowEnabled(::GetDlgItem(found, IDOK));
    });
    return found;
}

// A visible dialog of the process that holds this control (the in-use question).
HWND waitForDialogWith(DWORD processId, int control) {
    HWND found = nullptr;
    waitFor([&] {
        // Keeps the last matching window.
        for (HWND window : visibleWindows(processId))
            if (::GetDlgItem(window, control)) found = window;
        return found != nullptr;
    });
    return found;
}

std::vector<std::wstring> listItems(HWND list) {
    std::vector<std::wstring> items;
    const int count = static_cast<int>(::SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        std::wstring item(static_cast<std::size_t>(::SendMessageW(list, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
        // LB_GETTEXT returns the length without the terminator, which trims the buffer to the
        // text.
        item.resize(static_cast<std::size_t>(::SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data()))));
        items.push_back(item);
    }
    return items;
}

// Posted like a button's BN_CLICKED, so the test doesn't block on the dialog's answer.
void click(HWND dialog, int button) { ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0); }

class UninstallerTest : public ::testing::Test {
protected:
    // The registry keys of each test go, whatever the test left.
    void TearDown() override { deleteKeyTree(HKEY_CURRENT_USER, testKey); }
};

// A single quiet run covers files, a read-only file, an already deleted shortcut, folders, an ini
// key, registry values and keys, and the HKLM uninstall entry. It then checks what goes and what
// stays.
TEST_F(UninstallerTest, QuietlyRemovesWhatTheLogListsThenItselfAndItsFolder) {
    Installation setup(L"quiet");
    const std::wstring sub = setup.folder(L"App\\Data");
    // Read-only, so the removal must clear the flag before deleting it.
    const std::wstring readOnly = setup.file(L"App\\Data\\ro.txt");
    ::SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);
    const std::wstring program = setup.file(L"App\\acme.exe");
    const std::wstring menu = setup.folder(L"Menu");
    const std::wstring ini = setup.file(L"settings.ini", "[Acme]\r\nPath=x\r\nOther=y\r\n");
    setup.add("APPDIR", sub);
    setup.add("APPFILES", program);
    setup.add("APPFILES", readOnly);
    setup.add("APPFOLDERS", menu);
    setup.add("APPFILES", menu + L"\\Acme.lnk");  // the user deleted this shortcut already
    // An INIKEYS line gives file, section and key, separated by commas.
    setup.add("INIKEYS", ini + L",Acme,Path");
    setValue(HKEY_CURRENT_USER, testKey + L"\\Tool", L"Path", L"x");
    // A value the log doesn't list, so this key and its parent must stay.
    setValue(HKEY_CURRENT_USER, testKey + L"\\Grown", L"AddedLater", L"user's");
    setValue(HKEY_LOCAL_MACHINE, entryKey + L"NorvaneQuiet", L"UninstallString", L"\"" + setup.program() + L"\"");
    // Added first, so the parent key ends up last in its section, after its subkeys.
    setup.add("REGENTRY", L"HKCU," + testKey);
    setup.add("REGENTRY", L"HKCU," + testKey + L"\\Grown");
    setup.add("REGENTRY", L"HKCU," + testKey + L"\\Tool");
    setup.add("REGVALUES", L"HKCU," + testKey + L"\\Tool,Path");
    setup.add("REGENTRY", L"HKLM," + entryKey + L"NorvaneQuiet");
    setup.add("REGVALUES", L"HKLM," + entryKey + L"NorvaneQuiet,UninstallString");
    setup.writeLog("NorvaneQuiet", true);

    const QuietRun run = runQuietly(setup.program(), L"/S");
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_FALSE(run.windowShown);
    EXPECT_FALSE(exists(program));
    EXPECT_FALSE(exists(sub));
    EXPECT_FALSE(exists(menu));
    EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, testKey + L"\\Tool"));
    EXPECT_FALSE(keyExists(HKEY_LOCAL_MACHINE, entryKey + L"NorvaneQuiet"));
    // A key that gained a value since stays, with it, and so does its parent.
    EXPECT_TRUE(valueExists(HKEY_CURRENT_USER, testKey + L"\\Grown", L"AddedLater"));
    EXPECT_TRUE(keyExists(HKEY_CURRENT_USER, testKey));
    wchar_t value[16] = {};
    // GetPrivateProfileStringW returns the characters copied. 4 for the default "gone" shows that
    // Path is gone, and 1 for "y" shows that the rest of the section stays.
    EXPECT_EQ(::GetPrivateProfileStringW(L"Acme", L"Path", L"gone", value, 16, ini.c_str()), 4u);
    EXPECT_EQ(std::wstring(value), L"gone");
    EXPECT_EQ(::GetPrivateProfileStringW(L"Acme", L"Other", L"", value, 16, ini.c_str()), 1u);
    // The program and the folder that held it go once it has ended.
    EXPECT_TRUE(waitFor([&] { return !exists(setup.app()); }));
    // The root isn't logged, so it stays after App has gone.
    EXPECT_TRUE(exists(setup.root()));
}

// Both logs list the same library, and the count starts at 2. The first run lowers it to 1 and
// keeps the file, and the second removes the file and its count value.
TEST_F(UninstallerTest, ASharedLibraryOfTwoProductsStaysUntilTheLastOneGoes) {
    Installation first(L"shared1"), second(L"shared2");
    const std::wstring library = first.file(L"shared.dll");
    for (Installation* setup : {&first, &second}) {
        setup->add("SHAREDFILES", library);
        setup->writeLog("NorvaneShared", false);
    }
    setCount(library, 2);

    EXPECT_EQ(runQuietly(first.program(), L"/S").exitCode, 0u);
    EXPECT_TRUE(exists(library));
    EXPECT_EQ(sharedCount(library), 1u);

    EXPECT_EQ(runQuietly(second.program(), L"/S").exitCode, 0u);
    EXPECT_FALSE(exists(library));
    // An empty optional: the count value itself has gone.
    EXPECT_FALSE(sharedCount(library));
}

TEST_F(UninstallerTest, ListPrintsEveryActionInOrderAndRemovesNothing) {
    Installation setup(L"list");
    const std::wstring file = setup.file(L"App\\a.txt");
    setup.add("APPFILES", file);
    setup.add("REGENTRY", L"HKCU," + testKey);
    setup.writeLog("NorvaneList", true);

    // The expected output fixes the order: the logged file, the registry key, the log, the program
    // once it has ended, and App when empty.
    const QuietRun run = runQuietly(setup.program(), L"/list");
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_FALSE(run.windowShown);
    const std::string app = ansi(setup.app());
    EXPECT_EQ(run.output, "delete file " + app + "\\a.txt\r\n"
                          "delete registry key HKCU\\" + ansi(testKey) + " (when it holds nothing else)\r\n"
                          "delete file " + app + "\\setup.log\r\n"
                          "delete program " + app + "\\uninstall.exe (once it has ended)\r\n"
                          "delete folder " + app + " (when empty)\r\n");
    EXPECT_TRUE(exists(file));
    EXPECT_TRUE(exists(setup.logPath()));
    EXPECT_TRUE(exists(setup.program()));
}

TEST_F(UninstallerTest, ADamagedOrMissingLogIsAnErrorThatRemovesNothing) {
    Installation setup(L"damaged");
    const std::wstring file = setup.file(L"App\\a.txt");
    setup.add("APPFILES", file);
    const std::string whole = setup.logText("NorvaneDamaged");
    // Only the first half of the text log is written, so it reads as damaged.
    writeFile(setup.logPath(), whole.substr(0, whole.size() / 2));

    const QuietRun quiet = runQuietly(setup.program(), L"/S");
    EXPECT_EQ(quiet.exitCode, 1u);
    EXPECT_FALSE(quiet.windowShown);
    EXPECT_TRUE(exists(file));

    // Without arguments the error shows in a message box, a #32770 window whose Static children
    // hold the text.
    testsupport::ChildProcess shown(setup.program(), L"");
    HWND box = nullptr;
    ASSERT_TRUE(waitFor([&] { return (box = testsupport::findTopLevelWindow(shown.id(), L"#32770", L"")) != nullptr; }));
    const HWND text = ::FindWindowExW(box, nullptr, L"Static", nullptr);
    std::wstring message;
    for (HWND child = text; child; child = ::FindWindowExW(box, child, L"Static", nullptr))
        message += windowText(child);
    EXPECT_NE(message.find(L"is damaged"), std::wstring::npos) << ansi(message);
    EXPECT_NE(message.find(setup.logPath()), std::wstring::npos) << ansi(message);
    testsupport::saveScreenshot(box, L"uninstall_damaged_log");
    click(box, IDOK);
    // OK on the error box ends the program with 1.
    EXPECT_EQ(shown.waitForExit(), 1u);
    EXPECT_TRUE(exists(file));
    EXPECT_TRUE(exists(setup.logPath()));

    ::DeleteFileW(setup.logPath().c_str());
    EXPECT_EQ(runQuietly(setup.program(), L"/S").exitCode, 1u);
    EXPECT_TRUE(exists(file));
}

// Program Files and the desktop, logged for removal, are skipped in /list and listed on the end
// page. The run still reports that the product was removed and exits with 0.
TEST_F(UninstallerTest, ProgramFilesAndTheDesktopAreSkippedAndReported) {
    Installation setup(L"protected");
    const std::wstring programFiles = shellFolder(CSIDL_PROGRAM_FILES);
    const std::wstring desktop = shellFolder(CSIDL_DESKTOPDIRECTORY);
    ::CreateDirectoryW(desktop.c_str(), nullptr);
    ASSERT_TRUE(exists(desktop));
    setup.add("APPDIR", programFiles);
    setup.add("APPFOLDERS", desktop);
    // Only the title and the question are given; the empty third line falls back to the built-in
    // "&Uninstall" on OK.
    setup.writeLog("NorvaneProtected", true, {L"Remove %1", L"Really remove %1?"});

    const QuietRun list = runQuietly(setup.program(), L"/list");
    EXPECT_NE(list.output.find("skip " + ansi(programFiles) + " (a folder of Windows or of the shell)\r\n"),
              std::string::npos)
        << list.output;
    EXPECT_NE(list.output.find("skip " + ansi(desktop) + " (a folder of Windows or of the shell)\r\n"),
              std::string::npos)
        << list.output;

    testsupport::ChildProcess process(setup.program(), L"");
    HWND window = waitForPage(process, IDC_MESSAGE);
    ASSERT_TRUE(window);
    EXPECT_EQ(windowText(window), L"Remove NorvaneProtected");
    EXPECT_EQ(windowText(::GetDlgItem(window, IDC_MESSAGE)), L"Really remove NorvaneProtected?");
    EXPECT_EQ(windowText(::GetDlgItem(window, IDOK)), L"&Uninstall");
    testsupport::saveScreenshot(window, L"uninstall_question");
    click(window, IDOK);
    ASSERT_TRUE(waitFor([&] { return ::IsWindowVisible(::GetDlgItem(window, IDC_REMAINING)); }));
    const std::vector<std::wstring> items = listItems(::GetDlgItem(window, IDC_REMAINING));
    EXPECT_EQ(items, (std::vector<std::wstring>{
                         L"skipped: " + programFiles + L" (a folder of Windows or of the shell)",
                         L"skipped: " + desktop + L" (a folder of Windows or of the shell)",
                     }));
    EXPECT_EQ(windowText(::GetDlgItem(window, IDC_MESSAGE)), L"NorvaneProtected was removed from your computer.");
    testsupport::saveScreenshot(window, L"uninstall_end_skipped");
    click(window, IDOK);
    EXPECT_EQ(process.waitForExit(), 0u);
    EXPECT_TRUE(exists(programFiles));
    EXPECT_TRUE(exists(desktop));
    // App goes once the program has ended.
    EXPECT_TRUE(waitFor([&] { return !exists(setup.app()); }));
}

// A file held open without sharing can't be deleted. Retry asks again while the handle stays open,
// and Ignore leaves the file. The file and App are then scheduled, and the run exits with 2, while
// the free file, the log and the program still go.
TEST_F(UninstallerTest, AFileInUseIsRetriedThenIgnoredReportedAndScheduled) {
    Installation setup(L"inuse");
    const std::wstring held = setup.file(L"App\\held.dll");
    const std::wstring free = setup.file(L"App\\free.txt");
    setup.add("APPFILES", held);
    setup.add("APPFILES", free);
    setup.writeLog("NorvaneInUse", true);
    // Share mode 0: the uninstaller's delete gets a sharing violation.
    win32::UniqueFileHandle holder(::CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(holder);

    testsupport::ChildProcess process(setup.program(), L"");
    HWND window = waitForPage(process, IDC_MESSAGE);
    ASSERT_TRUE(window);
    click(window, IDOK);
    HWND question = waitForDialogWith(process.id(), IDRETRY);
    ASSERT_TRUE(question);
    EXPECT_NE(windowText(::GetDlgItem(question, IDC_MESSAGE)).find(held), std::wstring::npos);
    EXPECT_EQ(windowText(::GetDlgItem(question, IDIGNORE)), L"&Ignore");
    testsupport::saveScreenshot(question, L"uninstall_file_in_use");
    testsupport::saveScreenshot(window, L"uninstall_progress");
    click(question, IDRETRY);
    // Still in use: asked again.
    ASSERT_TRUE(waitFor([&] { return !::IsWindow(question); }));
    // A new dialog, not the closed one, so it is searched for again.
    question = waitForDialogWith(process.id(), IDRETRY);
    ASSERT_TRUE(question);
    click(question, IDIGNORE);

    ASSERT_TRUE(waitFor([&] { return ::IsWindowVisible(::GetDlgItem(window, IDC_REMAINING)); }));
    const std::vector<std::wstring> items = listItems(::GetDlgItem(window, IDC_REMAINING));
    EXPECT_EQ(items, (std::vector<std::wstring>{L"at the next start of Windows: delete file " + held,
                                                L"at the next start of Windows: delete folder " + setup.app() +
                                                    L" (when empty)"}));
    const std::wstring message = windowText(::GetDlgItem(window, IDC_MESSAGE));
    EXPECT_NE(message.find(L"were not removed"), std::wstring::npos);
    EXPECT_NE(message.find(L"when Windows restarts"), std::wstring::npos);
    testsupport::saveScreenshot(window, L"uninstall_end_partly");
    click(window, IDOK);
    EXPECT_EQ(process.waitForExit(), 2u);
    EXPECT_FALSE(exists(free));
    EXPECT_TRUE(exists(held));
    EXPECT_NE(pendingDeletions().find(held), std::wstring::npos);
    // App followed by '|' matches the entry for App itself, not one for a file inside it.
    EXPECT_NE(pendingDeletions().find(setup.app() + L"|"), std::wstring::npos);
    // Nothing was left unscheduled: the log and the program went.
    EXPECT_FALSE(exists(setup.logPath()));
    EXPECT_TRUE(waitFor([&] { return !exists(setup.program()); }));
}

// Cancel on the question page ends with 1 and leaves both the file and the log.
TEST_F(UninstallerTest, CancelRemovesNothing) {
    Installation setup(L"cancel");
    const std::wstring file = setup.file(L"App\\a.txt");
    setup.add("APPFILES", file);
    setup.writeLog("NorvaneCancel", true);
    testsupport::ChildProcess process(setup.program(), L"");
    HWND window = waitForPage(process, IDC_MESSAGE);
    ASSERT_TRUE(window);
    click(window, IDCANCEL);
    EXPECT_EQ(process.waitForExit(), 1u);
    EXPECT_TRUE(exists(file));
    EXPECT_TRUE(exists(setup.logPath()));
}

// A quiet run removes the logged font file and its value and keeps another font's value. The
// logged BeforeUninstall command must have run, which its marker file shows.
TEST_F(UninstallerTest, FontsGoWithTheirValueAndTheBeforeUninstallCommandRunsFirst) {
    Installation setup(L"fonts");
    const std::wstring fontsFolder = shellFolder(CSIDL_FONTS);
    const std::wstring font = fontsFolder + L"\\norvane_uninstall_test.ttf";
    // Not a real font; the unloading result isn't checked, and the file and value must still go.
    writeFile(font, "not really a font");
    const std::wstring fontsKey = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
    setValue(HKEY_LOCAL_MACHINE, fontsKey, L"Norvane Test Sans (TrueType)", L"norvane_uninstall_test.ttf");
    // Another product's font of another face stays.
    setValue(HKEY_LOCAL_MACHINE, fontsKey, L"Norvane Other (TrueType)", L"norvane_other.ttf");
    setup.add("FONTS", font + L",Norvane Test Sans (TrueType)");
    const std::wstring marker = setup.root() + L"\\before-uninstall-ran";
    setup.add("RUNAPPS", L"BeforeUninstall=" + shellFolder(CSIDL_SYSTEM) + L"\\cmd.exe,/c echo ran> \"" + marker +
                             L"\",,0,0,2,");
    setup.writeLog("NorvaneFonts", true);

    EXPECT_EQ(runQuietly(setup.program(), L"/S").exitCode, 0u);
    // The marker exists only if cmd ran the command.
    EXPECT_TRUE(exists(marker));
    EXPECT_FALSE(exists(font));
    EXPECT_FALSE(valueExists(HKEY_LOCAL_MACHINE, fontsKey, L"Norvane Test Sans (TrueType)"));
    EXPECT_TRUE(valueExists(HKEY_LOCAL_MACHINE, fontsKey, L"Norvane Other (TrueType)"));
    win32::UniqueRegKey key;
    // The other font's value is removed by hand; nothing else cleans values under HKLM.
    ASSERT_EQ(::RegOpenKeyExW(HKEY_LOCAL_MACHINE, fontsKey.c_str(), 0, KEY_SET_VALUE, key.put()), ERROR_SUCCESS);
    ::RegDeleteValueW(key.get(), L"Norvane Other (TrueType)");
}

// cmd exits with 3, so the command fails and the run ends with 1 before anything is removed: the
// file, the log and the program all stay.
TEST_F(UninstallerTest, ABeforeUninstallCommandThatFailsStopsTheRunBeforeAnythingGoes) {
    Installation setup(L"refused");
    const std::wstring file = setup.file(L"App\\a.txt");
    setup.add("APPFILES", file);
    // Flag 2: its exit code counts.
    setup.add("RUNAPPS", L"BeforeUninstall=" + shellFolder(CSIDL_SYSTEM) + L"\\cmd.exe,/c exit 3,,0,0,2,");
    setup.writeLog("NorvaneRefused", true);

    EXPECT_EQ(runQuietly(setup.program(), L"/S").exitCode, 1u);
    EXPECT_TRUE(exists(file));
    EXPECT_TRUE(exists(setup.logPath()));
    EXPECT_TRUE(exists(setup.program()));
}

// The dialog lines of a Chinese language file (GBK), shown as they are.
TEST_F(UninstallerTest, ChineseDialogLinesUnderCodePage936) {
    if (::GetACP() != 936) GTEST_SKIP() << "runs under code page 936 (uninstaller_gui_test_cp936)";
    Installation setup(L"chinese");
    // Folder and file names outside ASCII, logged through the code page.
    const std::wstring folder = setup.folder(L"App\\\x6570\x636e");  // 数据
    const std::wstring file = setup.file(L"App\\\x6570\x636e\\\x8bf4\x660e.txt");  // 说明.txt
    setup.add("APPDIR", folder);
    setup.add("APPFILES", file);
    // Seven of the 15 dialog lines are given, and %1 in them becomes the product name.
    setup.writeLog("Norvane", true,
                   {L"\x5378\x8f7d %1", L"\x786e\x5b9a\x8981\x5220\x9664 %1 \x5417\xff1f", L"\x5378\x8f7d(&U)",
                    L"\x53d6\x6d88", L"\x6b63\x5728\x5220\x9664 %1\x2026", L"\x6b63\x5728\x5220\x9664\xff1a",
                    L"%1 \x5df2\x4ece\x60a8\x7684\x7535\x8111\x4e2d\x5220\x9664\x3002"});
    testsupport::ChildProcess process(setup.program(), L"");
    HWND window = waitForPage(process, IDC_MESSAGE);
    ASSERT_TRUE(window);
    EXPECT_EQ(windowText(window), L"\x5378\x8f7d Norvane");
    EXPECT_EQ(windowText(::GetDlgItem(window, IDC_MESSAGE)), L"\x786e\x5b9a\x8981\x5220\x9664 Norvane \x5417\xff1f");
    EXPECT_EQ(windowText(::GetDlgItem(window, IDCANCEL)), L"\x53d6\x6d88");
    testsupport::saveScreenshot(window, L"uninstall_question_cp936");
    click(window, IDOK);
    // The end page: Cancel has gone.
    ASSERT_TRUE(waitFor([&] { return !::IsWindowVisible(::GetDlgItem(window, IDCANCEL)); }));
    EXPECT_EQ(windowText(::GetDlgItem(window, IDC_MESSAGE)),
              L"Norvane \x5df2\x4ece\x60a8\x7684\x7535\x8111\x4e2d\x5220\x9664\x3002");
    testsupport::saveScreenshot(window, L"uninstall_end_cp936");
    click(window, IDOK);
    EXPECT_EQ(process.waitForExit(), 0u);
    EXPECT_FALSE(exists(file));
    EXPECT_FALSE(exists(folder));
}

// The expectations rest on values the library writes under the test key: after the run
// Unregistered is present, Registered absent, and the file is gone.
TEST_F(UninstallerTest, ARegisteredLibraryIsUnregisteredBeforeItsFileGoes) {
    Installation setup(L"registered");
    const std::wstring library = setup.app() + L"\\registered.dll";
    ASSERT_TRUE(::CopyFileW(L"" REGISTERED_LIBRARY, library.c_str(), FALSE));
    setup.add("APPFILES", library);
    setup.add("REGDLLS", library);
    setup.writeLog("NorvaneRegistered", true);

    EXPECT_EQ(runQuietly(setup.program(), L"/S").exitCode, 0u);
    EXPECT_TRUE(valueExists(HKEY_CURRENT_USER, testKey, L"Unregistered"));
    EXPECT_FALSE(valueExists(HKEY_CURRENT_USER, testKey, L"Registered"));
    EXPECT_FALSE(exists(library));
}

}  // namespace
