// The product CD as a user meets it, under Wine: the image's tree is a CD
// drive letter; Autorun.exe leads through the agreement and the Internet
// warning to Setup.exe, which is driven through its wizard in Chinese; then
// the installed files, links (read back by lnkinfo), registry and setup.log
// are checked against the product's script, the installed client is started
// from its Start-menu link and asks the platform for its sign-in page, and
// the uninstaller named by the Add/Remove entry leaves the system as it was.
// The proxy's sockets: winsock2.h comes before windows.h.
#include "client/app/tests/LoopbackServer.h"

#include "cd/tests/SystemSnapshot.h"
#include "cd/tests/UninstallerRun.h"
#include "cd/tests/WindowsOfAnyProcess.h"
#include "common/win32/Handles.h"
#include "common/win32/WideText.h"
#include "installer/resources/SetupResourceIds.h"
#include "launcher/app/AutorunIds.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/GuiTest.h"

#include <gtest/gtest.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

using namespace testsupport;
using namespace cdtest;

namespace {

const std::wstring kDrive = CD_DRIVE;  // "n:", the image's tree
const std::wstring kProduct = L"Norvane Publisher";
const std::wstring kMarkerKey = L"SOFTWARE\\Norvane\\Publisher";
const std::wstring kUninstallKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Norvane Publisher";
const std::wstring kInternetSettings = L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

std::wstring shellFolder(int csidl) {
    wchar_t path[MAX_PATH] = {};
    ::SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}
std::wstring programFiles() { return shellFolder(CSIDL_PROGRAM_FILES); }
std::wstring appDir() { return programFiles() + L"\\Norvane\\Publisher"; }
std::wstring programs() { return shellFolder(CSIDL_PROGRAMS); }
std::wstring desktop() { return shellFolder(CSIDL_DESKTOPDIRECTORY); }
std::wstring quickLaunch() { return shellFolder(CSIDL_APPDATA) + L"\\Microsoft\\Internet Explorer\\Quick Launch"; }

std::string utf8(const std::wstring& text) { return win32::fromWide(text); }

// A registry text value; nothing when the key or the value is missing.
std::optional<std::wstring> registryText(HKEY root, const std::wstring& key, const std::wstring& name) {
    wchar_t data[1024] = {};
    DWORD size = sizeof data;
    if (::SHGetValueW(root, key.c_str(), name.c_str(), nullptr, data, &size) != ERROR_SUCCESS) return std::nullopt;
    return std::wstring(data);
}

// A screenshot for a person to look at, of the window uncovered.
void shoot(HWND window, const std::wstring& name) {
    EXPECT_FALSE(screenshotUncovered(window, name).empty()) << utf8(name);
}

// ---- the wizard in Chinese -----------------------------------------------

struct WizardChoices {
    std::wstring programGroup;  // empty: keep the proposed one
};

// From the Language page to the end of Setup; returns Setup's exit code.
DWORD runWizard(const std::wstring& shotPrefix, const WizardChoices& choices = {}) {
    HWND page = waitWindow(L"选择安装语言");
    EXPECT_TRUE(page) << "no Language page";
    if (!page) return STILL_ACTIVE;
    win32::UniqueKernelHandle setup = processOf(page);
    // Chinese first and chosen; English offered.
    EXPECT_EQ(listItems(page, IDC_LIST), (std::vector<std::wstring>{L"Chinese", L"English"}));
    EXPECT_EQ(selectedListItem(page, IDC_LIST), L"Chinese");
    shoot(page, shotPrefix + L"language");
    click(page, IDC_NEXT);

    struct Step {
        const wchar_t* title;
        int next;
        const wchar_t* shot;
    };
    const Step steps[] = {
        {L"欢迎", IDC_NEXT, L"welcome"},
        {L"许可协议", IDC_LICENSE_YES, L"licence"},
        {L"自述文件", IDC_NEXT, L"readme"},
        {L"选择目标位置", IDC_NEXT, L"destination"},
        {L"选择程序文件夹", IDC_NEXT, L"program_folder"},
        {L"程序图标", IDC_NEXT, L"icons"},
        {L"开始复制文件", IDC_NEXT, L"start"},
    };
    for (const Step& step : steps) {
        page = waitWindow(step.title);
        EXPECT_TRUE(page) << "no page " << utf8(step.title);
        if (!page) return STILL_ACTIVE;
        if (step.next == IDC_LICENSE_YES) {
            // The agreement from the CD, in Chinese. This rich edit box gives
            // nothing to a buffer that only fits the length it reports (its
            // line ends grow when they are copied out): ask with room to spare.
            const HWND text = ::GetDlgItem(page, IDC_MAIN_EDIT);
            std::wstring start;
            EXPECT_TRUE(waitFor([&] {
                start.assign(static_cast<size_t>(::SendMessageW(text, WM_GETTEXTLENGTH, 0, 0)) * 2 + 16, L'\0');
                start.resize(static_cast<size_t>(::SendMessageW(text, WM_GETTEXT, start.size(),
                                                                reinterpret_cast<LPARAM>(start.data()))));
                return start.find(L"Norvane软件最终用户许可协议\r\n") != std::wstring::npos;
            })) << utf8(start.substr(0, 100)) << " " << start.size();
            EXPECT_EQ(start.find(L"\\rtf1"), std::wstring::npos) << "shown as rich text, not its source";
        }
        if (std::wstring(step.title) == L"选择程序文件夹" && !choices.programGroup.empty())
            typeText(page, IDC_MAIN_EDIT, choices.programGroup);
        shoot(page, shotPrefix + step.shot);
        click(page, step.next);
    }

    HWND progress = waitWindow(L"正在安装", L"#32770", std::chrono::seconds(10));
    if (progress) shoot(progress, shotPrefix + L"progress");
    page = waitWindow(L"安装完成", L"#32770", std::chrono::seconds(180));
    EXPECT_TRUE(page) << "no Finish page";
    if (!page) return STILL_ACTIVE;
    shoot(page, shotPrefix + L"finish");
    // The client is started from its link below, and nobody reads the readme.
    EXPECT_FALSE(itemChecked(page, IDC_VIEW_README));
    EXPECT_TRUE(itemChecked(page, IDC_RUN_APPLICATION));
    press(page, IDC_RUN_APPLICATION);
    EXPECT_TRUE(waitFor([&] { return !itemChecked(page, IDC_RUN_APPLICATION); }));
    click(page, IDC_FINISH);
    return exitCodeAfterEnd(setup.get());
}

// ---- what the installation leaves ----------------------------------------

// setup.log as the uninstaller reads it: complemented on disk, GBK text.
std::map<std::wstring, std::vector<std::wstring>> readSetupLog() {
    std::string bytes = readFile(appDir() + L"\\setup.log");
    std::map<std::wstring, std::vector<std::wstring>> sections;
    if (bytes.empty()) return sections;
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xA4) << "setup.log is stored complemented";
    if (static_cast<unsigned char>(bytes[0]) == 0xA4)
        for (char& c : bytes) c = static_cast<char>(~static_cast<unsigned char>(c));
    std::wistringstream lines(win32::toWide(bytes, 936));
    std::wstring line, section;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        if (line.size() > 2 && line.front() == L'[' && line.back() == L']')
            section = line.substr(1, line.size() - 2), sections[section];
        else
            sections[section].push_back(line);
    }
    return sections;
}

bool lists(const std::vector<std::wstring>& lines, const std::wstring& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// lnkinfo's report of a link, read by the Linux program from outside Wine.
std::string lnkinfo(const std::wstring& link) {
    using UnixName = char*(CDECL*)(LPCWSTR);
    const auto unixName = reinterpret_cast<UnixName>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!unixName) return {};
    char* linkPath = unixName(link.c_str());
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    const std::wstring report = std::wstring(temp) + L"lnkinfo-report.txt";
    ::DeleteFileW(report.c_str());
    char* reportPath = unixName(report.c_str());
    std::string shell = std::string("/bin/sh -c \"lnkinfo '") + linkPath + "' > '" + reportPath + "'\"";
    ::HeapFree(::GetProcessHeap(), 0, linkPath);
    ::HeapFree(::GetProcessHeap(), 0, reportPath);
    STARTUPINFOA start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessA(nullptr, shell.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &started))
        return {};
    win32::UniqueKernelHandle process(started.hProcess), thread(started.hThread);
    // A Unix program is not a Wine process: wait for its report instead.
    std::string text;
    waitFor([&] { return (text = readFile(report)).find("Description") != std::string::npos; },
            std::chrono::seconds(20));
    ::DeleteFileW(report.c_str());
    // "Name  :  value" with its runs of blanks made one.
    std::string squeezed;
    for (char c : text)
        if (!(c == ' ' || c == '\t') || squeezed.empty() || squeezed.back() != ' ') squeezed += (c == '\t' ? ' ' : c);
    return squeezed;
}

// The product's links and what each must point at.
struct ExpectedLink {
    std::wstring path;
    std::wstring target;
};
std::vector<ExpectedLink> productLinks(const std::wstring& group) {
    const std::wstring app = appDir();
    return {{programs() + L"\\" + group + L"\\Norvane Publisher.lnk", app + L"\\publisher.exe"},
            {programs() + L"\\" + group + L"\\Uninstall Norvane Publisher.lnk", app + L"\\uninstall.exe"},
            {desktop() + L"\\Norvane Publisher.lnk", app + L"\\publisher.exe"},
            {quickLaunch() + L"\\Norvane Publisher.lnk", app + L"\\publisher.exe"}};
}

// ---- the test --------------------------------------------------------------

class ProductCdTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The image's tree is a CD drive for Wine, as a burnt disc would be.
        ::SHSetValueW(HKEY_LOCAL_MACHINE, L"Software\\Wine\\Drives", (kDrive.substr(0, 1) + L":").c_str(), REG_SZ,
                      L"cdrom", sizeof L"cdrom");
        // A fresh Wine prefix lacks the key every Windows has.
        HKEY uninstall = nullptr;
        ::RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", 0, nullptr,
                          0, KEY_ALL_ACCESS, nullptr, &uninstall, nullptr);
        win32::UniqueRegKey closer(uninstall);
        // The client's pages go through a proxy of the test's own, which
        // records what the client asks for (the platform is not reachable).
        DWORD on = 1;
        ::SHSetValueW(HKEY_CURRENT_USER, kInternetSettings.c_str(), L"ProxyEnable", REG_DWORD, &on, sizeof on);
        const std::wstring proxy = L"127.0.0.1:" + std::to_wstring(CD_PROXY_PORT);
        ::SHSetValueW(HKEY_CURRENT_USER, kInternetSettings.c_str(), L"ProxyServer", REG_SZ, proxy.c_str(),
                      static_cast<DWORD>((proxy.size() + 1) * sizeof(wchar_t)));
    }
    static void TearDownTestSuite() {
        ::SHDeleteValueW(HKEY_CURRENT_USER, kInternetSettings.c_str(), L"ProxyEnable");
        ::SHDeleteValueW(HKEY_CURRENT_USER, kInternetSettings.c_str(), L"ProxyServer");
        ::SHDeleteValueW(HKEY_LOCAL_MACHINE, L"Software\\Wine\\Drives", (kDrive.substr(0, 1) + L":").c_str());
    }
    void TearDown() override {
        // Whatever a failed step left must not meet the next run as an
        // earlier installation.
        if (registryText(HKEY_LOCAL_MACHINE, kUninstallKey, L"UninstallString")) uninstallQuietly();
        scrub();
    }

    static SystemSnapshot snapshot() {
        SystemSnapshot s;
        s.addRegistry(HKEY_LOCAL_MACHINE, L"HKLM", L"Software");
        s.addRegistry(HKEY_CURRENT_USER, L"HKCU", L"Software");
        // Wine's own settings, which it rewrites as programs start.
        s.ignore(L"HKCU\\Software\\Wine");
        s.addRegistry(HKEY_CLASSES_ROOT, L"HKCR", L"");
        s.addFolder(programFiles());
        s.addFolder(shellFolder(CSIDL_STARTMENU));
        s.addFolder(desktop());
        s.addFolder(quickLaunch());
        return s;
    }

    // The uninstaller as the Add/Remove entry names it, quiet; its exit code.
    static DWORD uninstallQuietly() {
        const auto command = registryText(HKEY_LOCAL_MACHINE, kUninstallKey, L"UninstallString");
        if (!command) return STILL_ACTIVE;
        std::wstring line = *command + L" /S";
        STARTUPINFOW start{};
        start.cb = sizeof start;
        PROCESS_INFORMATION started{};
        if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, appDir().c_str(), &start,
                              &started))
            return STILL_ACTIVE;
        win32::UniqueKernelHandle process(started.hProcess), thread(started.hThread);
        const DWORD code = exitCodeAfterEnd(process.get(), 120000);
        // It removes its own program file last, from a copy of itself.
        waitFor([] { return !fileExists(appDir()); }, std::chrono::seconds(20));
        return code;
    }

    // Removes what an installation of the product may have left, for runs
    // without an uninstaller or after a failure.
    static void scrub() {
        for (const auto& link : productLinks(kProduct)) ::DeleteFileW(link.path.c_str());
        for (const auto& link : productLinks(kProduct + L" 2")) ::DeleteFileW(link.path.c_str());
        ::RemoveDirectoryW((programs() + L"\\" + kProduct).c_str());
        ::RemoveDirectoryW((programs() + L"\\" + kProduct + L" 2").c_str());
        for (const wchar_t* name :
             {L"publisher.exe", L"uninstall.exe", L"readme.txt", L"license.txt", L"setup.log", L"error.log"})
            ::DeleteFileW((appDir() + L"\\" + name).c_str());
        ::RemoveDirectoryW(appDir().c_str());
        ::RemoveDirectoryW((programFiles() + L"\\Norvane").c_str());
        ::SHDeleteKeyW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Norvane");
        ::SHDeleteKeyW(HKEY_LOCAL_MACHINE, kUninstallKey.c_str());
    }

    // Autorun.exe from the CD drive up to the start of Setup.exe.
    static void runLauncher() {
        ChildProcess autorun(kDrive + L"\\Autorun.exe", L"", kDrive + L"\\");
        ASSERT_TRUE(autorun.started());
        HWND install = waitWindow(L"SETUP", AUTORUN_FRMINSTALL_CLASS);
        ASSERT_TRUE(install);
        shoot(install, L"cd_autorun_install");
        ::PostMessageW(::GetDlgItem(install, IDC_FRMINSTALL_CMDOK), BM_CLICK, 0, 0);
        HWND agreement = waitWindow(L"安装", AUTORUN_FRMXY_CLASS);
        ASSERT_TRUE(agreement);
        ::PostMessageW(::GetDlgItem(agreement, IDC_FRMXY_OPTION1_1), BM_CLICK, 0, 0);
        ASSERT_TRUE(waitFor([&] { return ::IsWindowEnabled(::GetDlgItem(agreement, IDC_FRMXY_CMDOK)) != FALSE; }));
        shoot(agreement, L"cd_autorun_agreement");
        ::PostMessageW(::GetDlgItem(agreement, IDC_FRMXY_CMDOK), BM_CLICK, 0, 0);
        HWND warning = waitWindow(L"Autorun");
        ASSERT_TRUE(warning);
        shoot(warning, L"cd_autorun_internet_warning");
        // Setup starts only once the warning is dismissed.
        EXPECT_TRUE(processesNamed(L"Setup.exe").empty());
        ::PostMessageW(warning, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(autorun.waitForExit(), 0u);
    }

    static void expectInstalled(const std::wstring& group) {
        for (const wchar_t* name : {L"publisher.exe", L"uninstall.exe", L"readme.txt", L"license.txt", L"setup.log"})
            EXPECT_TRUE(fileExists(appDir() + L"\\" + name)) << utf8(name);
        EXPECT_FALSE(fileExists(appDir() + L"\\error.log")) << readFile(appDir() + L"\\error.log");
        EXPECT_NE(win32::toWide(readFile(appDir() + L"\\readme.txt"), 936).find(L"皮毛行业智能发布平台V.2004 自述文件\r\n"),
                  std::wstring::npos);
        EXPECT_NE(win32::toWide(readFile(appDir() + L"\\license.txt"), 936).find(L"Norvane软件最终用户许可协议\r\n"),
                  std::wstring::npos);

        for (const ExpectedLink& link : productLinks(group)) {
            ASSERT_TRUE(fileExists(link.path)) << utf8(link.path);
            const std::string report = lnkinfo(link.path);
            EXPECT_NE(report.find(" Local path : " + utf8(link.target) + "\n"), std::string::npos) << report;
            EXPECT_NE(report.find(" Working directory : " + utf8(appDir()) + "\n"), std::string::npos) << report;
            EXPECT_NE(report.find(" Icon location : " + utf8(link.target) + "\n"), std::string::npos) << report;
        }

        EXPECT_EQ(registryText(HKEY_LOCAL_MACHINE, kMarkerKey, L"DeployaAppDir"), appDir());
        EXPECT_EQ(registryText(HKEY_LOCAL_MACHINE, kMarkerKey, L"AppDir"), appDir());
        EXPECT_EQ(registryText(HKEY_LOCAL_MACHINE, kMarkerKey, L"AppShortcutFolder"), group);
        EXPECT_EQ(registryText(HKEY_LOCAL_MACHINE, kUninstallKey, L"DisplayName"), L"Norvane Publisher V.2004");
        EXPECT_EQ(registryText(HKEY_LOCAL_MACHINE, kUninstallKey, L"UninstallString"),
                  L"\"" + appDir() + L"\\uninstall.exe\"");
    }

    static void expectLogged(const std::map<std::wstring, std::vector<std::wstring>>& log, const std::wstring& group) {
        const auto& common = log.at(L"COMMON");
        ASSERT_EQ(common.size(), 16u);
        EXPECT_EQ(common[0], L"Application_Name=Norvane Publisher");
        // The uninstaller's texts, as the Chinese language file has them.
        EXPECT_EQ(common[1], L"卸载Norvane皮毛行业智能发布平台");
        EXPECT_EQ(common[2], L"确实要从您的计算机上完全删除%1及其所有组件吗？");
        EXPECT_EQ(common[15], L"关闭");
        const auto& files = log.at(L"APPFILES");
        for (const wchar_t* name : {L"publisher.exe", L"uninstall.exe", L"readme.txt", L"license.txt", L"setup.log"})
            EXPECT_TRUE(lists(files, appDir() + L"\\" + name)) << utf8(name);
        for (const ExpectedLink& link : productLinks(group)) EXPECT_TRUE(lists(files, link.path)) << utf8(link.path);
        EXPECT_TRUE(lists(log.at(L"APPDIR"), appDir()));
        EXPECT_TRUE(lists(log.at(L"APPDIR"), programFiles() + L"\\Norvane"));
        EXPECT_TRUE(lists(log.at(L"APPFOLDERS"), programs() + L"\\" + group));
        for (const wchar_t* key : {L"HKLM,SOFTWARE\\Norvane", L"HKLM,SOFTWARE\\Norvane\\Publisher"})
            EXPECT_TRUE(lists(log.at(L"REGENTRY"), key)) << utf8(key);
        EXPECT_TRUE(lists(log.at(L"REGENTRY"), L"HKLM," + kUninstallKey));
        for (const wchar_t* name : {L"DeployaAppDir", L"AppDir", L"AppShortcutFolder", L"Version"})
            EXPECT_TRUE(lists(log.at(L"REGVALUES"), L"HKLM,SOFTWARE\\Norvane\\Publisher," + std::wstring(name)));
        EXPECT_TRUE(lists(log.at(L"REGVALUES"), L"HKLM," + kUninstallKey + L",UninstallString"));
    }
};

TEST_F(ProductCdTest, FromTheCdDriveThroughTheWizardToARunningClientAndBackToNothing) {
    const SystemSnapshot before = snapshot();

    runLauncher();
    if (HasFatalFailure()) return;
    ASSERT_EQ(runWizard(L"cd_setup_"), 0u);

    expectInstalled(kProduct);
    const auto log = readSetupLog();
    ASSERT_FALSE(log.empty()) << "no setup.log";
    expectLogged(log, kProduct);

    // The client from its Start-menu link, as a user starts it: it asks the
    // platform for its sign-in page.
    {
        publishertest::LoopbackServer proxy(CD_PROXY_PORT);
        ASSERT_TRUE(proxy.listening());
        SHELLEXECUTEINFOW run{};
        run.cbSize = sizeof run;
        run.fMask = SEE_MASK_NOCLOSEPROCESS;
        const std::wstring link = productLinks(kProduct)[0].path;
        run.lpFile = link.c_str();
        run.nShow = SW_SHOWNORMAL;
        ASSERT_TRUE(::ShellExecuteExW(&run));
        win32::UniqueKernelHandle started(run.hProcess);
        // A proxy's request line names the whole address (Wine adds the port).
        const std::string path = "/pelzora/myshop/admin/login.asp?typ=y HTTP/1.1";
        const std::string signIn[] = {"GET http://" NORVANE_SERVER_HOST + path,
                                      "GET http://" NORVANE_SERVER_HOST ":80" + path};
        EXPECT_TRUE(waitFor([&] {
            for (const auto& r : proxy.requests())
                if (r == signIn[0] || r == signIn[1]) return true;
            return false;
        }, std::chrono::seconds(60))) << "requests: " << [&] {
            std::string all;
            for (const auto& r : proxy.requests()) all += r + "\n";
            return all;
        }();
        HWND client = waitWindow(L"Norvane皮毛行业智能发布平台V.2004", L"");
        if (client) shoot(client, L"cd_publisher_from_start_menu");
        for (DWORD id : processesNamed(L"publisher.exe")) {
            win32::UniqueKernelHandle p(::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id));
            ::TerminateProcess(p.get(), 0);
            ::WaitForSingleObject(p.get(), 10000);
        }
    }

    // The uninstaller as Add/Remove Programs starts it: the entry's command.
    const auto command = registryText(HKEY_LOCAL_MACHINE, kUninstallKey, L"UninstallString");
    ASSERT_TRUE(command);
    {
        ChildProcess uninstaller(command->substr(1, command->size() - 2), L"", appDir());
        ASSERT_TRUE(uninstaller.started());
        EXPECT_EQ(uninstallThroughWindow(uninstaller.handle(), appDir(), L"cd_uninstall_"), 0u);
    }
    const auto changes = snapshot().changesSince(before);
    std::string shown;
    for (const auto& c : changes) shown += utf8(c) + "\n";
    EXPECT_TRUE(changes.empty()) << shown;
}

TEST_F(ProductCdTest, InstallingTwiceAsksNoInstallsOverAndYesStartsTheUninstaller) {
    const SystemSnapshot before = snapshot();
    const std::wstring setupExe = kDrive + L"\\Install\\Setup.exe", setupFolder = kDrive + L"\\Install";
    {
        ChildProcess first(setupExe, L"", setupFolder);
        ASSERT_EQ(runWizard(L"cd_first_"), 0u);
    }
    expectInstalled(kProduct);

    // Again: the question, and No installs over the earlier installation,
    // here with another program folder.
    {
        ChildProcess second(setupExe, L"", setupFolder);
        HWND question = waitWindow(L"已经安装");
        ASSERT_TRUE(question);
        shoot(question, L"cd_setup_reinstall_question");
        click(question, IDC_REINSTALL_NO);
        ASSERT_EQ(runWizard(L"cd_second_", {kProduct + L" 2"}), 0u);
    }
    expectInstalled(kProduct + L" 2");
    const auto log = readSetupLog();
    ASSERT_FALSE(log.empty());
    // One log, both installations' items.
    expectLogged(log, kProduct);
    expectLogged(log, kProduct + L" 2");

    // Yes starts the uninstaller, and Setup ends; the uninstaller removes
    // both installations' items.
    {
        ChildProcess third(setupExe, L"", setupFolder);
        HWND question = waitWindow(L"已经安装");
        ASSERT_TRUE(question);
        click(question, IDC_REINSTALL_YES);
        EXPECT_EQ(third.waitForExit(std::chrono::seconds(30)), 0u);
        HWND window = waitWindow(uninstallerTitle, L"#32770");
        ASSERT_TRUE(window) << "Yes started no uninstaller";
        win32::UniqueKernelHandle uninstaller = processOf(window);
        EXPECT_EQ(uninstallThroughWindow(uninstaller.get(), appDir(), L"cd_reinstall_uninstall_"), 0u);
    }
    const auto changes = snapshot().changesSince(before);
    std::string shown;
    for (const auto& c : changes) shown += utf8(c) + "\n";
    EXPECT_TRUE(changes.empty()) << shown;
}

}  // namespace
