// Setup.exe started from outside, as a user or a script starts it, in
// folders the tests make (Setup.ini, a language file, setup.zip), and driven
// through its dialogs by their control ids and texts.
#include "installer/app/tests/SetupFixture.h"
#include "installer/resources/SetupResourceIds.h"
#include "installer/ui/windows/BackgroundFill.h"
#include "testsupport/GuiTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace setup::testing {
namespace {

using testsupport::waitFor;

// The probe and Setup exit with -1 after their failure box; read back as a DWORD exit code this is
// 0xFFFFFFFF.
const DWORD exitFailure = static_cast<DWORD>(-1);

// The program macros hold narrow paths, which are read here as UTF-8.
std::wstring builtProgram(const char* path) { return wide(path); }

// Under code page 936 this gives "_cp936", so screenshots taken under different ANSI pages do not
// overwrite each other.
std::wstring codePageSuffix() { return L"_cp" + std::to_wstring(::GetACP()); }

enum class Press { button, escape };

// Leaves Setup from a page as a user does: Cancel (or Esc) on the page, then
// Exit Setup (or Esc) in the confirmation; Setup ends with 0.
void leaveSetup(SetupProcess& setup, HWND page, Press onPage = Press::button, Press onConfirm = Press::button) {
    // Esc on a page has to reach the same confirmation as the Cancel button.
    onPage == Press::escape ? pressEscape(page) : click(page, IDCANCEL);
    // The title is the EXIT_SETUP_DIALOG section's Dialog_Title from English.dat.
    HWND confirm = setup.waitForDialog(L"Leave Acme Setup");
    ASSERT_TRUE(confirm);
    // Esc on the confirmation is expected to leave Setup just as Exit Setup does.
    onConfirm == Press::escape ? pressEscape(confirm) : click(confirm, IDC_EXIT_SETUP);
    // Leaving at the user's request counts as success, so Setup exits with 0.
    EXPECT_EQ(setup.exitCode(), 0u);
}

// The whole screen, as a person sees the background and the page on it.
void saveScreenshotOfScreen(const std::wstring& name) { testsupport::saveScreenshot(::GetDesktopWindow(), name); }

// The language file: every text names its setting, so a test sees which
// setting a control shows.
std::string englishLanguage() {
    // CHARSET=0 is what the "en" template run expects of every font; the %1 in strings 21 and 22
    // is replaced by the system's name in the unsupported-system tests.
    return crlf({
        "[FONT]", "CHARSET=0",
        "[STRINGS]", "1=Acme Setup", "10=Restart Windows", "11=Restart the computer now?",
        "21=Acme Tool cannot be installed on %1.", "22=Acme Tool was not tested on %1.",
        "[REINSTALL_DIALOG]", "Dialog_Title=Acme Tool is installed", "Static1=Remove the installed copy first?",
        "Yes=&Remove", "No=&Keep", "Cancel=&Leave", "Error1=The installed copy could not be removed.",
        "[FILE_IN_USE_DIALOG]", "Dialog_Title=File in use", "Static1=This file is in use:",
        "Static2=Close the program that uses it and retry.", "Retry=&Retry", "Cancel=&Skip", "Abort=&Abort",
        "[LANGUAGE_DIALOG]", "Dialog_Title=Language of Setup", "Static1=Choose a language.", "Next=&Next >",
        "Cancel=Cancel",
        "[WELCOME_DIALOG]", "Dialog_Title=Welcome to Acme", "Static1=WelcomeText1", "Static2=WelcomeText2",
        "Static3=WelcomeText3", "Static4=WelcomeText4", "Back=< &Back", "Next=&Next >", "Cancel=Cancel",
        "[LICENSE_DIALOG]", "Dialog_Title=Acme licence", "Static1=LicenseText1", "Static2=LicenseText2",
        "Back=< &Back", "Yes=I &agree", "No=I &disagree",
        "[README_DIALOG]", "Dialog_Title=Acme readme", "Static1=ReadmeText1", "Back=< &Back", "Next=&Next >",
        "Cancel=Cancel",
        "[USER_INFO_DIALOG]", "Dialog_Title=About you", "Static1=UserInfoText1", "Static2=Name:",
        "Static3=Company:", "Static4=Serial:", "Back=< &Back", "Next=&Next >", "Cancel=Cancel",
        "[TARGET_DIRECTORY_DIALOG]", "Dialog_Title=Destination", "Static1=TargetDirText1",
        "Static2=TargetDirText2", "Static3=TargetDirText3", "Static4=TargetDirText4", "Static5=Required:",
        "Static7=Free:", "Browse=B&rowse...", "Back=< &Back", "Next=&Next >", "Cancel=Cancel",
        "[CHOOSE_DIRECTORY_DIALOG]", "Dialog_Title=Choose a folder", "Static1=Where to?",
        "[PROGRAM_GROUP_DIALOG]", "Dialog_Title=Program folder", "Static1=ProgmanText1", "Static2=ProgmanText2",
        "Static3=ProgmanText3", "Back=< &Back", "Next=&Next >", "Cancel=Cancel",
        "[PROGRAM_ICON_OPTIONS_DIALOG]", "Dialog_Title=Icons", "Static1=IconOptionsText1",
        "Static2=IconOptionsText2", "Static3=IconOptionsText3", "Yes=Yes, please", "No=No, thanks",
        "Back=< &Back", "Next=&Next >", "Cancel=Cancel",
        "[START_DIALOG]", "Dialog_Title=Ready to copy", "Static1=StartSText1", "Static2=StartSText2",
        "String1=Folder:", "String2=Group:", "Back=< &Back", "Next=&Next >", "Cancel=Cancel",
        "[PROCESS_DIALOG]", "Dialog_Title=Copying", "Cancel=Cancel",
        "[FINISH_DIALOG]", "Dialog_Title=Acme is ready", "Static1=FinishText1", "Static2=FinishText2",
        "Check1=View the readme", "Check2=Start Acme Tool", "Back=< &Back", "Finish=&Finish",
        "[EXIT_SETUP_DIALOG]", "Dialog_Title=Leave Acme Setup", "Static1=ExitSetupText1",
        "Static2=ExitSetupText2", "Static3=ExitSetupText3", "Resume=&Resume", "Exit=E&xit Setup",
    });
}

// The same texts in Chinese (UTF-8 here, GBK in the file), character set 134.
std::string chineseLanguage() {
    // Only the file is GBK; the literals stay UTF-8 in the source, and TemplateTest runs this
    // language only under code page 936.
    return inCodePage(crlf({
        "[FONT]", "CHARSET=134",
        "[STRINGS]", "1=Acme 安装", "10=重新启动", "11=现在重新启动计算机吗？",
        "21=Acme 不能安装在 %1 上。", "22=Acme 未在 %1 上测试过。",
        "[REINSTALL_DIALOG]", "Dialog_Title=已安装 Acme", "Static1=要先删除已安装的版本吗？",
        "Yes=删除(&R)", "No=保留(&K)", "Cancel=退出(&L)", "Error1=无法删除已安装的版本。",
        "[FILE_IN_USE_DIALOG]", "Dialog_Title=文件正在使用", "Static1=下面的文件正在使用：",
        "Static2=请关闭使用它的程序，然后重试。", "Retry=重试(&R)", "Cancel=跳过(&S)", "Abort=中止(&A)",
        "[LANGUAGE_DIALOG]", "Dialog_Title=选择安装语言", "Static1=请选择安装程序使用的语言。", "Next=下一步(&N) >",
        "Cancel=取消",
        "[WELCOME_DIALOG]", "Dialog_Title=欢迎使用 Acme", "Static1=欢迎安装 Acme 工具。",
        "Static2=建议在继续之前关闭其他所有程序。", "Static3=单击“取消”退出安装程序。",
        "Static4=单击“下一步”继续。", "Back=< 上一步(&B)", "Next=下一步(&N) >", "Cancel=取消",
        "[LICENSE_DIALOG]", "Dialog_Title=许可协议", "Static1=请阅读下面的许可协议。",
        "Static2=您接受协议中的全部条款吗？", "Back=< 上一步(&B)", "Yes=是(&Y)", "No=否(&N)",
        "[README_DIALOG]", "Dialog_Title=自述文件", "Static1=请阅读下面的说明。", "Back=< 上一步(&B)",
        "Next=下一步(&N) >", "Cancel=取消",
        "[USER_INFO_DIALOG]", "Dialog_Title=用户信息", "Static1=请输入您的姓名、公司和序列号。", "Static2=姓名：",
        "Static3=公司：", "Static4=序列号：", "Back=< 上一步(&B)", "Next=下一步(&N) >", "Cancel=取消",
        "[TARGET_DIRECTORY_DIALOG]", "Dialog_Title=选择安装目录", "Static1=安装程序将把 Acme 安装到下面的目录中。",
        "Static2=要安装到此目录，请单击“下一步”。", "Static3=要安装到其他目录，请单击“浏览”。",
        "Static4=目标目录", "Static5=所需空间：", "Static7=可用空间：", "Browse=浏览(&R)...",
        "Back=< 上一步(&B)", "Next=下一步(&N) >", "Cancel=取消",
        "[CHOOSE_DIRECTORY_DIALOG]", "Dialog_Title=选择目录", "Static1=请选择安装目录：",
        "[PROGRAM_GROUP_DIALOG]", "Dialog_Title=选择程序组", "Static1=安装程序将把程序图标添加到下面的程序组中。",
        "Static2=程序组：", "Static3=已有的程序组：", "Back=< 上一步(&B)", "Next=下一步(&N) >", "Cancel=取消",
        "[PROGRAM_ICON_OPTIONS_DIALOG]", "Dialog_Title=程序图标", "Static1=您可以创建快速启动程序的图标。",
        "Static2=要在桌面上创建图标吗？", "Static3=要在快速启动栏上创建图标吗？", "Yes=是", "No=否",
        "Back=< 上一步(&B)", "Next=下一步(&N) >", "Cancel=取消",
        "[START_DIALOG]", "Dialog_Title=开始复制文件", "Static1=安装程序已准备好复制文件。",
        "Static2=当前设置：", "String1=目标目录：", "String2=程序组：", "Back=< 上一步(&B)",
        "Next=下一步(&N) >", "Cancel=取消",
        "[PROCESS_DIALOG]", "Dialog_Title=正在安装", "Cancel=取消",
        "[FINISH_DIALOG]", "Dialog_Title=安装完成", "Static1=Acme 已安装到您的计算机上。",
        "Static2=单击“完成”退出安装程序。", "Check1=查看自述文件", "Check2=运行 Acme", "Back=< 上一步(&B)",
        "Finish=完成(&F)",
        "[EXIT_SETUP_DIALOG]", "Dialog_Title=退出安装", "Static1=安装尚未完成。",
        "Static2=如果现在退出，Acme 将不会被安装。", "Static3=要退出安装程序吗？", "Resume=继续(&R)",
        "Exit=退出安装(&X)",
    }), 936);
}

// A Setup folder with the program, English.dat and setup.zip; each test
// writes its own Setup.ini.
class SetupGuiTest : public ::testing::Test {
protected:
    // The folder is named after the running test; English.dat is there before the test body
    // starts, so a script that names no language finds its texts, and Setup.ini is left to the
    // test, so its absence can be tested.
    SetupGuiTest() : folder(folderName()) {
        folder.copy(builtProgram(SETUP_EXE), L"Setup.exe");
        folder.copy(builtProgram(SETUP_ZIP), L"setup.zip");
        folder.put(L"English.dat", englishLanguage());
    }

    // Writes Setup.ini with CR LF line ends; a second call replaces the first script.
    void script(std::initializer_list<std::string_view> lines) { folder.put(L"Setup.ini", crlf(lines)); }

    // The test's name, its parameter's slash made a dash.
    static std::wstring folderName() {
        // A parameterised test is named like "EveryPageTemplate/zh"; the slash would make a
        // subfolder, so the name becomes "EveryPageTemplate-zh".
        std::wstring name = wide(::testing::UnitTest::GetInstance()->current_test_info()->name());
        for (wchar_t& c : name)
            if (c == L'/') c = L'-';
        return name;
    }

    // By default Setup runs in its own folder; ArchiveIsLookedForInTheCurrentFolder passes another
    // one, and a failed start is recorded while the object is still returned.
    std::unique_ptr<SetupProcess> start(const std::wstring& arguments = {}, std::wstring workingFolder = {}) {
        if (workingFolder.empty()) workingFolder = folder.path();
        auto process = std::make_unique<SetupProcess>(folder.path() + L"Setup.exe", arguments, workingFolder);
        EXPECT_TRUE(process->started());
        return process;
    }

    // Built before the constructor body copies files into it, and removed along with everything in
    // it when the fixture ends.
    SetupFolder folder;
};

// The lines every script starts with: a product, no requirements check.
// It ends in SETUP_INFO, so a test may add keys of that section after it.
#define ACME_SETUP_INFO \
    "[GENERAL_INFO]", "ProductName=Acme Tool", "[SYSTEM_REQUIREMENTS]", "AnyWindows=Yes", "[SETUP_INFO]", \
        "DefaultInstallationPath=C:\\Acme\\Tool", "DefaultShortcutFolderName=Acme Tool"

// With no Setup.ini written, Setup shows the missing script in an "Error" box and exits with -1
// once OK is clicked.
TEST_F(SetupGuiTest, MissingScriptEndsWithItsBox) {
    auto setup = start();
    HWND box = setup->waitForDialog(L"Error");
    ASSERT_TRUE(box);
    EXPECT_EQ(messageBoxText(box), L"Can not open file: \"Setup.ini\"");
    click(box, IDOK);
    EXPECT_EQ(setup->exitCode(), exitFailure);
}

TEST_F(SetupGuiTest, MissingLanguageFileEndsWithItsBox) {
    // DefaultSetupLanguage names the language file as "<name>.dat", and Deutsch.dat was never put
    // into the folder.
    script({"[SETUP_INFO]", "DefaultSetupLanguage=Deutsch"});
    auto setup = start();
    HWND box = setup->waitForDialog(L"Error");
    ASSERT_TRUE(box);
    EXPECT_EQ(messageBoxText(box), L"Can not open file: \"Deutsch.dat\"");
    click(box, IDOK);
    EXPECT_EQ(setup->exitCode(), exitFailure);
}

TEST_F(SetupGuiTest, ArchiveIsLookedForInTheCurrentFolder) {
    script({ACME_SETUP_INFO, "[DIALOGS]", "WelcomeDialog=Yes"});
    // The script and language file are still found beside the program.
    auto setup = start({}, folder.subfolder(L"elsewhere"));
    HWND box = setup->waitForDialog(L"Error");
    ASSERT_TRUE(box);
    EXPECT_EQ(messageBoxText(box), L"File not found: \"setup.zip\"");
    click(box, IDOK);
    EXPECT_EQ(setup->exitCode(), exitFailure);
}


// The main window's title shows what the script's %Name% references read
// once the command line has been taken.
std::wstring mainWindowTitle(SetupProcess& setup) {
    HWND window = nullptr;
    // The handle is assigned inside the predicate, so the window that was found is kept once
    // waiting stops; "KvSetup" is the main window's class.
    waitFor([&] { return (window = testsupport::findTopLevelWindow(setup.id(), L"KvSetup", L"")) != nullptr; });
    return window ? testsupport::windowText(window) : L"<no main window>";
}

TEST_F(SetupGuiTest, CommandLineOptionsReachTheScriptsValues) {
    script({ACME_SETUP_INFO, "[DIALOGS]", "WelcomeDialog=Yes", "SetupWindow=Yes", "[SETUP_WINDOW]",
            "WindowTitle=imitation [%Imitation%] source [%SourceDir%]"});
    {
        // -I is expected to set %Imitation% to Y and -d to set %SourceDir% to the quoted folder,
        // blank included.
        auto setup = start(L"-I -S -d \"..\\cd image\"");
        HWND welcome = setup->waitForDialog(L"Welcome to Acme");
        ASSERT_TRUE(welcome);
        EXPECT_EQ(mainWindowTitle(*setup), L"imitation [Y] source [..\\cd image]");
        leaveSetup(*setup, welcome);
    }
    {
        // Without options SourceDir is the program's own folder.
        auto setup = start();
        HWND welcome = setup->waitForDialog(L"Welcome to Acme");
        ASSERT_TRUE(welcome);
        std::wstring folderPath = folder.path();
        // The fixture's path ends with a backslash and SourceDir does not, so it is dropped before
        // comparing.
        folderPath.pop_back();
        // Without -I the reference %Imitation% stays in the title as written.
        EXPECT_EQ(mainWindowTitle(*setup), L"imitation [%Imitation%] source [" + folderPath + L"]");
        // The second run leaves by Esc on both the page and the confirmation.
        leaveSetup(*setup, welcome, Press::escape, Press::escape);
    }
}

// Every page on, walked with Next to the end: each template opens with its
// settings' texts, centred; the Process step passes on at once.
TEST_F(SetupGuiTest, PagesInSequenceWithTheirTexts) {
    // All ten pages are on, in the order the pages table expects them.
    script({ACME_SETUP_INFO, "[DIALOGS]", "LanguageDialog=Yes", "WelcomeDialog=Yes", "LicenseDialog=Yes",
            "ReadmeDialog=Yes", "UserInfoDialog=Yes", "TargetDirectoryDialog=Yes", "ProgramGroupDialog=Yes",
            "ProgramIconOptionsDialog=Yes", "StartDialog=Yes", "FinishDialog=Yes"});
    auto setup = start();
    // The title to wait for, one control and the text it must show, and the button that moves on.
    struct Page {
        const wchar_t* title;
        int textId;
        const wchar_t* text;
        int nextId;
    };
    // The licence moves on with its Yes button and the last page with Finish; Destination and
    // Program folder show the defaults from ACME_SETUP_INFO.
    const Page pages[] = {
        {L"Language of Setup", IDC_TEXT1, L"Choose a language.", IDC_NEXT},
        {L"Welcome to Acme", IDC_TEXT4, L"WelcomeText4", IDC_NEXT},
        {L"Acme licence", IDC_TEXT2, L"LicenseText2", IDC_LICENSE_YES},
        {L"Acme readme", IDC_TEXT1, L"ReadmeText1", IDC_NEXT},
        {L"About you", IDC_TEXT3, L"Company:", IDC_NEXT},
        {L"Destination", IDC_MAIN_EDIT, L"C:\\Acme\\Tool", IDC_NEXT},
        {L"Program folder", IDC_MAIN_EDIT, L"Acme Tool", IDC_NEXT},
        {L"Icons", IDC_QUICK_LAUNCH_NO, L"No, thanks", IDC_NEXT},
        {L"Ready to copy", IDC_TEXT2, L"StartSText2", IDC_NEXT},
        {L"Acme is ready", IDC_TEXT1, L"FinishText1", IDC_FINISH},
    };
    // The desktop's rectangle is the reference for the centring checks below.
    RECT desktop{};
    ::GetWindowRect(::GetDesktopWindow(), &desktop);
    for (const Page& page : pages) {
        SCOPED_TRACE(utf8(page.title));
        HWND dialog = setup->waitForDialog(page.title);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(itemText(dialog, page.textId), page.text);
        RECT r{};
        ::GetWindowRect(dialog, &r);
        // Integer division, as the centring is expected to use: on a 1024-pixel desktop a
        // 500-pixel dialog starts at (1024 - 500) / 2 = 262.
        EXPECT_EQ(r.left, desktop.left + ((desktop.right - desktop.left) - (r.right - r.left)) / 2);
        EXPECT_EQ(r.top, desktop.top + ((desktop.bottom - desktop.top) - (r.bottom - r.top)) / 2);
        click(dialog, page.nextId);
        // Waiting for the page to close keeps the next wait from finding an old window.
        EXPECT_TRUE(waitGone(dialog));
    }
    // The Process step has no row in the table since it passes on by itself; finishing ends Setup
    // with 0.
    EXPECT_EQ(setup->exitCode(), 0u);
}

TEST_F(SetupGuiTest, ConfirmExitResumeKeepsThePageAndItsTypedText) {
    script({ACME_SETUP_INFO, "[DIALOGS]", "UserInfoDialog=Yes", "StartDialog=Yes"});
    auto setup = start();
    HWND page = setup->waitForDialog(L"About you");
    ASSERT_TRUE(page);
    ::SendMessageW(::GetDlgItem(page, IDC_MAIN_EDIT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Ada Lovelace"));
    click(page, IDCANCEL);
    HWND confirm = setup->waitForDialog(L"Leave Acme Setup");
    ASSERT_TRUE(confirm);
    EXPECT_EQ(itemText(confirm, IDC_TEXT1), L"ExitSetupText1");
    // On the confirmation, Resume has the id IDC_BACK.
    EXPECT_EQ(itemText(confirm, IDC_BACK), L"&Resume");
    EXPECT_EQ(itemText(confirm, IDC_EXIT_SETUP), L"E&xit Setup");
    // Resume returns to the same page window, so the handle taken before stays valid.
    click(confirm, IDC_BACK);
    EXPECT_TRUE(waitGone(confirm));
    EXPECT_TRUE(::IsWindowVisible(page));
    EXPECT_EQ(itemText(page, IDC_MAIN_EDIT), L"Ada Lovelace");

    // Back on the first page shown leaves at once, without confirmation.
    click(page, IDC_BACK);
    // This page was the first shown, so Back ends Setup with 0 and shows no confirmation.
    EXPECT_EQ(setup->exitCode(), 0u);
}

TEST_F(SetupGuiTest, LicenseNoAsksAndExitSetupLeaves) {
    script({ACME_SETUP_INFO, "[DIALOGS]", "LicenseDialog=Yes", "StartDialog=Yes"});
    auto setup = start();
    HWND page = setup->waitForDialog(L"Acme licence");
    ASSERT_TRUE(page);
    // Declining the licence goes to the exit confirmation instead of leaving at once.
    click(page, IDC_LICENSE_NO);
    HWND confirm = setup->waitForDialog(L"Leave Acme Setup");
    ASSERT_TRUE(confirm);
    click(confirm, IDC_EXIT_SETUP);
    EXPECT_EQ(setup->exitCode(), 0u);
    // Once the exit code has been read, the process has to be gone.
    EXPECT_FALSE(setup->running());
}

TEST_F(SetupGuiTest, BeforeInstallFailureExitsWithOneAndNoWindow) {
    // The runner probe, under the name check.exe, is the program run before installing.
    folder.copy(builtProgram(RUNNER_PROBE_EXE), L"check.exe");
    const std::string report = folder.ansiPath() + "check.txt";
    const std::string release = folder.ansiPath() + "release";
    // The record gives the program, then its argument line (report path, 3 and release path), then
    // the further fields as written.
    const std::string record = "BeforeInstall=" + folder.ansiPath() + "check.exe," + report + " 3 " + release + ",,1,0,2";
    script({ACME_SETUP_INFO, "[DIALOGS]", "WelcomeDialog=Yes", "SetupWindow=Yes", "[RUNAPPS]",
            "RunBeforeInstall=Yes", record});
    auto setup = start();
    // The report appearing shows that check.exe is running, and the release file is what lets it
    // finish.
    ASSERT_TRUE(waitFor([&] { return fileExists(wide(report)); }));
    // While the program runs, Setup shows no window at all.
    EXPECT_FALSE(hasVisibleWindow(setup->id()));
    writeFile(wide(release), "go");
    // Setup is expected to exit with 1 once the program has ended.
    EXPECT_EQ(setup->exitCode(), 1u);
}

// Windows XP is the prefix's system.
TEST_F(SetupGuiTest, UnsupportedSystemRefusedBeforeAnyPage) {
    // Only Windows2000 is allowed and AbortInstallation=Yes, so string 21 is shown and Setup exits
    // with 0 after OK, before any page.
    script({"[GENERAL_INFO]", "ProductName=Acme Tool", "[SYSTEM_REQUIREMENTS]", "Windows2000=Yes",
            "AbortInstallation=Yes", "[DIALOGS]", "WelcomeDialog=Yes"});
    auto setup = start();
    // The box's title is string 1 of the language file.
    HWND box = setup->waitForDialog(L"Acme Setup");
    ASSERT_TRUE(box);
    EXPECT_EQ(messageBoxText(box), L"Acme Tool cannot be installed on Windows XP.");
    click(box, IDOK);
    EXPECT_EQ(setup->exitCode(), 0u);
}

TEST_F(SetupGuiTest, UnsupportedSystemWarnedThenWizard) {
    // AbortInstallation=No shows string 22 as a warning and then the wizard starts.
    script({"[GENERAL_INFO]", "ProductName=Acme Tool", "[SYSTEM_REQUIREMENTS]", "Windows2000=Yes",
            "AbortInstallation=No", "[DIALOGS]", "WelcomeDialog=Yes"});
    auto setup = start();
    HWND box = setup->waitForDialog(L"Acme Setup");
    ASSERT_TRUE(box);
    EXPECT_EQ(messageBoxText(box), L"Acme Tool was not tested on Windows XP.");
    click(box, IDOK);
    HWND welcome = setup->waitForDialog(L"Welcome to Acme");
    ASSERT_TRUE(welcome);
    // Back is hidden without a Language page; Cancel then Exit Setup.
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(welcome, IDC_BACK)));
    leaveSetup(*setup, welcome);
}

TEST_F(SetupGuiTest, RestartQuestionWhenAsked) {
    script({ACME_SETUP_INFO, "ForceRestart=Yes", "[DIALOGS]", "FinishDialog=Yes"});
    // With -i and ForceRestart=Yes, Finish leads to the restart question, titled with string 10
    // and worded with string 11.
    auto setup = start(L"-i");
    HWND finish = setup->waitForDialog(L"Acme is ready");
    ASSERT_TRUE(finish);
    click(finish, IDC_FINISH);
    HWND question = setup->waitForDialog(L"Restart Windows");
    ASSERT_TRUE(question);
    EXPECT_EQ(messageBoxText(question), L"Restart the computer now?");
    // Never Yes: that would restart the prefix.
    click(question, IDNO);
    EXPECT_EQ(setup->exitCode(), 0u);
}


// The reinstall test: a marker key with "DeployaAppDir" and, for some
// tests, the earlier installation's uninstall entry.
class ReinstallTest : public SetupGuiTest {
protected:
    // The product name carries the process id and the test's name so that the keys of different
    // runs never share a path; product is declared first, so it is already built when the two keys
    // use it.
    ReinstallTest()
        : product("Acme Reinstall " + std::to_string(::GetCurrentProcessId()) + " " +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()),
          marker("Software\\NorvaneSetupTest\\" + product),
          uninstallEntry("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + product) {
        // The marker value makes Setup ask the reinstall question; NoQuestionWithoutTheMarkerValue
        // uses a key that lacks it.
        EXPECT_TRUE(marker.setText("DeployaAppDir", "1"));
    }

    // TestReinstallRegKey points Setup at the marker key; the extra lines go after the DIALOGS
    // section, so they fall into it unless they open a section of their own.
    void reinstallScript(std::initializer_list<std::string_view> more = {}) {
        std::string text = lines({"[GENERAL_INFO]", "ProductName=" + product, "[SETUP_INFO]",
                                 "DefaultInstallationPath=C:\\Acme\\Tool", "DefaultShortcutFolderName=Acme Tool",
                                 "EnableUninstaller=Yes", "TestReinstall=Yes",
                                 "TestReinstallRegKey=" + marker.path(), "[SYSTEM_REQUIREMENTS]", "AnyWindows=Yes",
                                 "[DIALOGS]", "TargetDirectoryDialog=Yes", "ProgramGroupDialog=Yes"});
        // lines() takes std::string because product is built at run time, while crlf takes string
        // views.
        text += setup::testing::crlf(more);
        folder.put(L"Setup.ini", text);
    }
    // Each line gets its own CR LF, the last one included.
    static std::string lines(std::initializer_list<std::string> all) {
        std::string text;
        for (const auto& line : all) text += line + "\r\n";
        return text;
    }

    // Returns null when the question never appears and checks its texts only when it did, leaving
    // the assertion to the caller.
    HWND waitForQuestion(SetupProcess& setup) {
        HWND question = setup.waitForDialog(L"Acme Tool is installed");
        if (question) {
            EXPECT_EQ(itemText(question, IDC_TEXT1), L"Remove the installed copy first?");
            EXPECT_EQ(itemText(question, IDC_REINSTALL_YES), L"&Remove");
        }
        return question;
    }
    // Leaves from the destination page through the confirmation.
    static void leave(SetupProcess& setup, HWND page) {
        leaveSetup(setup, page);
    }

    std::string product;
    MachineKey marker;
    MachineKey uninstallEntry;
};

TEST_F(ReinstallTest, NoQuestionWithoutTheMarkerValue) {
    // The key is made but never gets the marker value, so the welcome page has to come up without
    // the question.
    MachineKey bare(marker.path() + " bare");
    ASSERT_TRUE(bare.created());
    std::string text = lines({"[GENERAL_INFO]", "ProductName=" + product, "[SETUP_INFO]", "EnableUninstaller=Yes",
                             "TestReinstall=Yes", "TestReinstallRegKey=" + bare.path(), "[SYSTEM_REQUIREMENTS]",
                             "AnyWindows=Yes", "[DIALOGS]", "WelcomeDialog=Yes"});
    folder.put(L"Setup.ini", text);
    auto setup = start();
    HWND welcome = setup->waitForDialog(L"Welcome to Acme");
    ASSERT_TRUE(welcome);
    // A zero timeout makes a single look instead of a wait.
    EXPECT_EQ(setup->waitForDialog(L"Acme Tool is installed", std::chrono::milliseconds(0)), nullptr);
    leaveSetup(*setup, welcome);
}

TEST_F(ReinstallTest, NoInstallsOverTheEarlierFolders) {
    // The earlier log is continued in its folder and written at the end.
    const std::string earlierFolder = inCodePage(utf8(folder.subfolder(L"Earlier Acme")), CP_ACP);
    // AppDir is stored without its trailing backslash: "...\Earlier Acme\" becomes "...\Earlier
    // Acme".
    ASSERT_TRUE(marker.setText("AppDir", earlierFolder.substr(0, earlierFolder.size() - 1)));
    ASSERT_TRUE(marker.setText("AppShortcutFolder", "Earlier Acme"));
    reinstallScript();
    auto setup = start();
    HWND question = waitForQuestion(*setup);
    ASSERT_TRUE(question);
    click(question, IDC_REINSTALL_NO);
    HWND target = setup->waitForDialog(L"Destination");
    ASSERT_TRUE(target);
    // After No, the destination is the earlier installation's folder, and the program folder page
    // shows the earlier shortcut folder.
    EXPECT_EQ(itemText(target, IDC_MAIN_EDIT), folder.path() + L"Earlier Acme");
    click(target, IDC_NEXT);
    HWND group = setup->waitForDialog(L"Program folder");
    ASSERT_TRUE(group);
    EXPECT_EQ(itemText(group, IDC_MAIN_EDIT), L"Earlier Acme");
    leave(*setup, group);

    // Nothing was installed: the earlier installation's log is left as it
    // was (here there was none), not written again.
    EXPECT_FALSE(fileExists(folder.path() + L"Earlier Acme\\setup.log"));
}

TEST_F(ReinstallTest, LeavingBeforeInstallingKeepsTheEarlierLogAndReportsNothing) {
    // The earlier log stays byte for byte; an earlier folder that is gone
    // is no failure either, since nothing is written there.
    const std::wstring earlier = folder.subfolder(L"Earlier Acme") + L"setup.log";
    // The \xA4 byte is not ASCII, so a log written again with a different encoding would not
    // compare equal.
    const std::string earlierBytes = "\xA4 stored earlier, not to be touched";
    ASSERT_TRUE(writeFile(earlier, earlierBytes));
    // The first AppDir exists and holds the log; the second names a folder that does not exist.
    for (const std::string& appDir :
         {inCodePage(utf8(folder.path() + L"Earlier Acme"), CP_ACP), folder.ansiPath() + "gone\\Acme"}) {
        SCOPED_TRACE(appDir);
        ASSERT_TRUE(marker.setText("AppDir", appDir));
        reinstallScript();
        auto setup = start();
        HWND question = waitForQuestion(*setup);
        ASSERT_TRUE(question);
        click(question, IDC_REINSTALL_NO);
        HWND target = setup->waitForDialog(L"Destination");
        ASSERT_TRUE(target);
        leave(*setup, target);  // exit code 0: no box stood in the way
    }
    // Compared only after both runs have left.
    EXPECT_EQ(readFile(earlier), earlierBytes);
    // Leaving must not create the folder that was missing.
    EXPECT_FALSE(fileExists(folder.path() + L"gone"));
}

TEST_F(ReinstallTest, YesWithoutUninstallEntryWarnsThenInstalls) {
    reinstallScript();
    auto setup = start();
    HWND question = waitForQuestion(*setup);
    ASSERT_TRUE(question);
    click(question, IDC_REINSTALL_YES);
    // Without an uninstall entry, Yes shows Error1 in a box titled "Setup", and then the wizard
    // goes on with the script's default path.
    HWND box = setup->waitForDialog(L"Setup");
    ASSERT_TRUE(box);
    EXPECT_EQ(messageBoxText(box), L"The installed copy could not be removed.");
    click(box, IDOK);
    HWND target = setup->waitForDialog(L"Destination");
    ASSERT_TRUE(target);
    EXPECT_EQ(itemText(target, IDC_MAIN_EDIT), L"C:\\Acme\\Tool");
    leave(*setup, target);
}

TEST_F(ReinstallTest, YesStartsTheUninstallerAndEnds) {
    const std::wstring appFolder = folder.subfolder(L"Earlier Acme");
    ::CopyFileW(builtProgram(RUNNER_PROBE_EXE).c_str(), (appFolder + L"uninstall.exe").c_str(), FALSE);
    const std::wstring report = folder.path() + L"uninstaller.txt";
    // The probe takes its instructions from "<own path>.args" when it has no arguments.
    writeFile(appFolder + L"uninstall.exe.args", inCodePage(utf8(report), CP_ACP) + "|0");
    const std::string appFolderAnsi = inCodePage(utf8(appFolder), CP_ACP);
    // UninstallString is the quoted path of the copied probe in the earlier folder.
    ASSERT_TRUE(uninstallEntry.setText("UninstallString", "\"" + appFolderAnsi + "uninstall.exe\""));
    reinstallScript();
    auto setup = start();
    HWND question = waitForQuestion(*setup);
    ASSERT_TRUE(question);
    click(question, IDC_REINSTALL_YES);
    // Setup ends with 0 right after starting the uninstaller, without showing a page.
    EXPECT_EQ(setup->exitCode(), 0u);
    // The test waits for the ".done" file before it reads the report.
    ASSERT_TRUE(waitFor([&] { return fileExists(report + L".done"); }));
    const std::string started = readFile(report);
    std::string folderWithoutSlash = appFolderAnsi;
    folderWithoutSlash.pop_back();
    // The uninstaller is expected to run in its own folder, without the trailing backslash, with
    // the command line as quoted in UninstallString.
    EXPECT_NE(started.find("cwd=" + folderWithoutSlash + "\r\n"), std::string::npos) << started;
    EXPECT_NE(started.find("command=\"" + appFolderAnsi + "uninstall.exe\"\r\n"), std::string::npos) << started;
}

TEST_F(ReinstallTest, CancelAndEscLeave) {
    reinstallScript();
    {
        auto setup = start();
        HWND question = waitForQuestion(*setup);
        ASSERT_TRUE(question);
        // The question's Cancel button and Esc both end Setup with 0, without the exit
        // confirmation.
        click(question, IDC_REINSTALL_CANCEL);
        EXPECT_EQ(setup->exitCode(), 0u);
    }
    {
        auto setup = start();
        HWND question = waitForQuestion(*setup);
        ASSERT_TRUE(question);
        pressEscape(question);
        EXPECT_EQ(setup->exitCode(), 0u);
    }
}

// The two questions outside the wizard, run by the dialog probe: their
// answers are its exit code.
class QuestionDialogTest : public SetupGuiTest {
protected:
    std::unique_ptr<SetupProcess> probe(const std::wstring& arguments) {
        // The probe loads the store from the folder beside it, so it needs the script and
        // English.dat there.
        script({ACME_SETUP_INFO});
        folder.copy(builtProgram(DIALOG_PROBE_EXE), L"probe.exe");
        // The probe runs in the Setup folder as its working folder.
        return std::make_unique<SetupProcess>(folder.path() + L"probe.exe", arguments, folder.path());
    }
};

TEST_F(QuestionDialogTest, InUseShowsThePathOnItsOwnLine) {
    auto dialog = probe(L"in-use \"C:\\Program Files\\Acme\\acme.dll\"");
    HWND question = dialog->waitForDialog(L"File in use");
    ASSERT_TRUE(question);
    EXPECT_EQ(itemText(question, IDC_TEXT1), L"This file is in use:");
    // The path has its own control between the two static texts, even though it contains blanks.
    EXPECT_EQ(itemText(question, IDC_TEXT2), L"C:\\Program Files\\Acme\\acme.dll");
    EXPECT_EQ(itemText(question, IDC_TEXT3), L"Close the program that uses it and retry.");
    EXPECT_EQ(itemText(question, IDC_IN_USE_RETRY), L"&Retry");
    EXPECT_EQ(itemText(question, IDCANCEL), L"&Skip");
    EXPECT_EQ(itemText(question, IDC_IN_USE_ABORT), L"&Abort");
    // A nonzero handle means the icon control was given an icon.
    EXPECT_NE(::SendMessageW(::GetDlgItem(question, IDC_IN_USE_ICON), STM_GETICON, 0, 0), 0);
    pressEscape(question);
    // Esc gives the same code as the Skip button.
    EXPECT_EQ(dialog->exitCode(), 1051u);
}

TEST_F(QuestionDialogTest, InUseAnswers) {
    // Each button with its expected exit code; every answer needs a fresh probe, because each
    // answer ends one.
    const std::pair<int, DWORD> answers[] = {{IDC_IN_USE_RETRY, 1050}, {IDCANCEL, 1051}, {IDC_IN_USE_ABORT, 1052}};
    for (const auto& [button, result] : answers) {
        auto dialog = probe(L"in-use C:\\x.dll");
        HWND question = dialog->waitForDialog(L"File in use");
        ASSERT_TRUE(question);
        click(question, button);
        EXPECT_EQ(dialog->exitCode(), result);
    }
}

TEST_F(QuestionDialogTest, ReinstallAnswers) {
    const std::pair<int, DWORD> answers[] = {
        {IDC_REINSTALL_YES, 1047}, {IDC_REINSTALL_NO, 1048}, {IDC_REINSTALL_CANCEL, 1049}, {IDCANCEL, 1049}};
    for (const auto& [button, result] : answers) {
        auto dialog = probe(L"reinstall");
        HWND question = dialog->waitForDialog(L"Acme Tool is installed");
        ASSERT_TRUE(question);
        if (button == IDCANCEL)
            pressEscape(question);
        else
            click(question, button);
        EXPECT_EQ(dialog->exitCode(), result);
    }
}


// After the Finish page: the readme opens through the shell, and the
// application (in a folder with a blank, beside a "Program.exe" that an
// unquoted command line would start instead) only once the readme's
// viewer has ended.
TEST_F(SetupGuiTest, FinalActionsOpenTheReadmeThenStartTheApplication) {
    // The application sits in a folder with a blank; the decoy "Program.exe" in the parent folder
    // is what an unquoted "...\Program Files\acme.exe" would start.
    const std::wstring programs = folder.subfolder(L"Program Files");
    ::CopyFileW(builtProgram(RUNNER_PROBE_EXE).c_str(), (programs + L"acme.exe").c_str(), FALSE);
    folder.copy(builtProgram(RUNNER_PROBE_EXE), L"Program.exe");
    const std::wstring decoyReport = folder.path() + L"decoy.txt";
    // The decoy would write decoy.txt, which must never appear.
    folder.put(L"Program.exe.args", inCodePage(utf8(decoyReport), CP_ACP) + "|0");
    const std::wstring appReport = folder.path() + L"application.txt";
    folder.put(L"readme-acme.acmereadme", "Acme Tool readme\r\n");
    // The readme's type opens with the system's text viewer.
    MachineKey readmeType("Software\\Classes\\.acmereadme");
    // The empty name sets the extension key's default value to the text file type.
    ASSERT_TRUE(readmeType.setText("", "txtfile"));

    const std::string base = folder.ansiPath();
    // The program path holds a blank and is followed by its arguments; Setup has to quote the
    // program part when it starts it.
    const std::string application =
        "Application_Pathname=" + base + "Program Files\\acme.exe " + inCodePage(utf8(appReport), CP_ACP) + " 0";
    const std::string readme = "Readme_Pathname=" + base + "readme-acme.acmereadme";
    // The readme box starts checked and the run box unchecked.
    script({ACME_SETUP_INFO, "[DIALOGS]", "FinishDialog=Yes", "[FINISH_DIALOG]", "Show_ViewReadme_CheckBox=yes",
            "Show_ViewReadme_Checked=yes", readme, "Show_RunApplication_CheckBox=true",
            "Show_RunApplication_Checked=no", application});
    auto setup = start();
    HWND finish = setup->waitForDialog(L"Acme is ready");
    ASSERT_TRUE(finish);
    EXPECT_EQ(::SendMessageW(::GetDlgItem(finish, IDC_VIEW_README), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(::SendMessageW(::GetDlgItem(finish, IDC_RUN_APPLICATION), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    // The user ticks the second box.
    ::SendMessageW(::GetDlgItem(finish, IDC_RUN_APPLICATION), BM_SETCHECK, BST_CHECKED, 0);
    click(finish, IDC_FINISH);

    HWND viewer = nullptr;
    // The viewer is found by its class and by a title that contains the readme's name.
    ASSERT_TRUE(waitFor([&] {
        viewer = ::FindWindowW(L"Notepad", nullptr);
        return viewer && testsupport::windowText(viewer).find(L"readme-acme") != std::wstring::npos;
    })) << "no viewer opened the readme";
    // While the viewer is open, Setup is still running and the application has not started yet.
    EXPECT_TRUE(setup->running());
    EXPECT_FALSE(fileExists(appReport));
    ::PostMessageW(viewer, WM_CLOSE, 0, 0);

    EXPECT_EQ(setup->exitCode(), 0u);
    ASSERT_TRUE(waitFor([&] { return fileExists(appReport + L".done"); }));
    const std::string started = readFile(appReport);
    // The application is expected to run in its own folder, without a trailing backslash.
    EXPECT_NE(started.find("cwd=" + base + "Program Files\r\n"), std::string::npos) << started;
    // The program path is quoted and followed by a blank and then its arguments.
    EXPECT_NE(started.find("command=\"" + base + "Program Files\\acme.exe\" "), std::string::npos) << started;
    EXPECT_FALSE(fileExists(decoyReport));
}

TEST_F(SetupGuiTest, SplashShowsForTwoSecondsWhenItsDurationIsZero) {
    // A 240 by 120 picture of one colour, so any pixel that has been painted can be checked.
    folder.put(L"splash.bmp", solidBitmap(240, 120, 0, 128, 255));
    script({ACME_SETUP_INFO, "[DIALOGS]", "SplashWindow=Yes", "WelcomeDialog=Yes", "[SPLASH_WINDOW]",
            "Bitmap_Pathname=" + folder.ansiPath() + "splash.bmp", "Bitmap_Duration=0"});
    auto setup = start();
    HWND splash = setup->waitForWindowOfClass(L"KvSetupSplash");
    ASSERT_TRUE(splash);
    const auto shown = std::chrono::steady_clock::now();
    RECT client{};
    ::GetClientRect(splash, &client);
    // The splash's client area matches the bitmap's size exactly.
    EXPECT_EQ(client.right, 240);
    EXPECT_EQ(client.bottom, 120);
    screenshot(splash, L"setup_splash" + codePageSuffix());
    // The middle of the picture, converted to screen coordinates for sampling.
    POINT middle{120, 60};
    ::ClientToScreen(splash, &middle);
    // The splash may be found before it has painted.
    COLORREF seen = CLR_INVALID;
    // Polls for up to 1.5 seconds, since the splash may be found before it has painted.
    testsupport::waitFor([&] {
        seen = testsupport::ScreenPixels({middle.x, middle.y, middle.x + 1, middle.y + 1}).at(middle.x, middle.y);
        return seen == RGB(0, 128, 255);
    }, std::chrono::milliseconds(1500));
    EXPECT_EQ(seen, RGB(0, 128, 255));

    HWND welcome = setup->waitForDialog(L"Welcome to Acme");
    ASSERT_TRUE(welcome);
    // Counted from when the splash was found, so 1800 ms leaves room for the moment between its
    // appearing and being found.
    EXPECT_GE(std::chrono::steady_clock::now() - shown, std::chrono::milliseconds(1800));
    // The splash is hidden by the time the first page is up.
    EXPECT_FALSE(::IsWindowVisible(splash));
    leaveSetup(*setup, welcome);
}

TEST_F(SetupGuiTest, MissingSplashPictureStartsTheWizardAtOnce) {
    // With the picture missing, no splash window should exist; the wizard must come up within 4
    // seconds although Bitmap_Duration is 5.
    script({ACME_SETUP_INFO, "[DIALOGS]", "SplashWindow=Yes", "WelcomeDialog=Yes", "[SPLASH_WINDOW]",
            "Bitmap_Pathname=" + folder.ansiPath() + "missing.bmp", "Bitmap_Duration=5"});
    auto setup = start();
    bool splashSeen = false;
    HWND welcome = nullptr;
    ASSERT_TRUE(waitFor([&] {
        // Checked on every poll, so even a splash that is shown only briefly is caught.
        splashSeen = splashSeen || testsupport::findTopLevelWindow(setup->id(), L"KvSetupSplash", L"");
        welcome = setup->waitForDialog(L"Welcome to Acme", std::chrono::milliseconds(0));
        return welcome != nullptr;
    }, std::chrono::seconds(4)));
    EXPECT_FALSE(splashSeen);
    leaveSetup(*setup, welcome, Press::escape, Press::button);
}


// Every template of the installer, in English and (under code page 936) in
// Chinese: its texts, the character set of every font, a screenshot.
struct TemplateLanguage {
    // Used in test names and screenshot names.
    const char* name;
    // The ANSI code page the run needs; CP_ACP means any.
    UINT codePage;
    // The character set every font of the templates must have.
    int charSet;
    // Produces the bytes of the language file.
    std::string (*file)();
};

class TemplateTest : public SetupGuiTest, public ::testing::WithParamInterface<TemplateLanguage> {
protected:
    void SetUp() override {
        // "zh" is skipped unless the system's ANSI page is 936; "en" gives CP_ACP and always runs.
        if (GetParam().codePage != CP_ACP && GetParam().codePage != ::GetACP())
            GTEST_SKIP() << "needs code page " << GetParam().codePage;
        // Replaces the English file that the base constructor wrote, under the same name, so Setup
        // loads this language without being told.
        folder.put(L"English.dat", GetParam().file());
        script({ACME_SETUP_INFO, "[DIALOGS]", "LanguageDialog=Yes", "WelcomeDialog=Yes", "LicenseDialog=Yes",
                "ReadmeDialog=Yes", "UserInfoDialog=Yes", "TargetDirectoryDialog=Yes", "ProgramGroupDialog=Yes",
                "ProgramIconOptionsDialog=Yes", "StartDialog=Yes", "FinishDialog=Yes", "[FINISH_DIALOG]",
                "Show_ViewReadme_CheckBox=yes", "Show_RunApplication_CheckBox=yes"});
        // The probe loads the store from this folder, so it sits beside the script and the
        // language file.
        folder.copy(builtProgram(DIALOG_PROBE_EXE), L"probe.exe");
    }
    std::wstring name(const wchar_t* what) const {
        // For example, "130_welcome" in "zh" under 936 gives "setup_130_welcome_zh_cp936".
        return std::wstring(L"setup_") + what + L"_" + wide(GetParam().name) + codePageSuffix();
    }
    // Every control that keeps a font (picture statics keep none) has one
    // of the expected character set.
    void expectFonts(const std::wstring& report) {
        // The probe writes the report once the page has opened, so its appearance also means the
        // dialog is ready.
        ASSERT_TRUE(waitFor([&] { return fileExists(report); }));
        const std::string lines = readFile(report);
        std::size_t from = 0;
        int controls = 0;
        while (from < lines.size()) {
            const std::size_t end = lines.find("\r\n", from);
            // Each line is "id=charset"; a report without a final CR LF still gives its last line,
            // because npos takes the rest.
            const std::string line = lines.substr(from, end - from);
            from = end == std::string::npos ? lines.size() : end + 2;
            const std::string charSet = line.substr(line.find('=') + 1);
            // The dialog's own line, empty lines and -1 (a control with no font) are not counted.
            if (line.rfind("dialog=", 0) == 0 || line.empty() || charSet == "-1") continue;
            ++controls;
            EXPECT_EQ(charSet, std::to_string(GetParam().charSet)) << line;
        }
        // At least two controls with fonts, so a report that lists almost none fails.
        EXPECT_GT(controls, 1) << lines;
    }
};

// English expects character set 0 under any page; Chinese needs 936 and expects 134.
const TemplateLanguage templateLanguages[] = {
    {"en", CP_ACP, 0, englishLanguage},
    {"zh", 936, 134, chineseLanguage},
};

TEST_P(TemplateTest, EveryPageTemplate) {
    struct Page {
        int slot;
        const wchar_t* what;
        int closeWith;
    };
    // Slots 1 to 11 in wizard order; the Process template (slot 10) is left through Cancel and the
    // exit confirmation.
    const Page pages[] = {
        {1, L"145_language", IDC_NEXT},     {2, L"130_welcome", IDC_NEXT},         {3, L"131_license", IDC_LICENSE_YES},
        {4, L"135_readme", IDC_NEXT},       {5, L"143_user_info", IDC_NEXT},      {6, L"136_target_dir", IDC_NEXT},
        {7, L"137_program_group", IDC_NEXT}, {8, L"161_icon_options", IDC_NEXT},  {9, L"138_start", IDC_NEXT},
        {10, L"144_process", IDCANCEL},     {11, L"139_finish", IDC_FINISH},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(utf8(page.what));
        // Each slot has its own report, so an earlier page's report cannot satisfy the wait.
        const std::wstring report = folder.path() + L"fonts-" + std::to_wstring(page.slot) + L".txt";
        // The report path is quoted because the folder path may contain blanks.
        SetupProcess probe(folder.path() + L"probe.exe", L"page " + std::to_wstring(page.slot) + L" \"" + report + L"\"",
                           folder.path());
        // The probe shows a single dialog, so any "#32770" window of it is the page.
        HWND dialog = probe.waitForWindowOfClass(L"#32770");
        ASSERT_TRUE(dialog);
        expectFonts(report);
        EXPECT_FALSE(screenshot(dialog, name(page.what)).empty());
        if (page.closeWith == IDCANCEL) {
            click(dialog, IDCANCEL);
            HWND confirm = nullptr;
            // The confirmation is the probe's other "#32770" window, so the poll goes on until the
            // top one found is not the page.
            ASSERT_TRUE(waitFor([&] {
                HWND top = probe.waitForWindowOfClass(L"#32770", std::chrono::milliseconds(0));
                confirm = top != dialog ? top : nullptr;
                return confirm != nullptr;
            }));
            click(confirm, IDC_EXIT_SETUP);
            // Confirming Exit Setup on the Process template is expected to end the probe with
            // 1026.
            EXPECT_EQ(probe.exitCode(), 1026u);
        } else {
            click(dialog, page.closeWith);
            // Next, licence Yes and Finish are all expected to end the probe with 1028.
            EXPECT_EQ(probe.exitCode(), page.closeWith == IDC_BACK ? 1029u : 1028u);
        }
    }
}

TEST_P(TemplateTest, QuestionDialogTemplates) {
    {
        // The welcome page (slot 2) is opened only to reach the exit confirmation for its
        // screenshot.
        SetupProcess probe(folder.path() + L"probe.exe", L"page 2 \"" + folder.path() + L"fonts.txt\"", folder.path());
        HWND welcome = probe.waitForWindowOfClass(L"#32770");
        ASSERT_TRUE(welcome);
        click(welcome, IDCANCEL);
        HWND confirm = nullptr;
        ASSERT_TRUE(waitFor([&] {
            HWND top = probe.waitForWindowOfClass(L"#32770", std::chrono::milliseconds(0));
            confirm = top != welcome ? top : nullptr;
            return confirm != nullptr;
        }));
        EXPECT_FALSE(screenshot(confirm, name(L"129_exit_setup")).empty());
        // Resume returns to the same page, and its Next then ends the probe with 1028.
        click(confirm, IDC_BACK);
        EXPECT_TRUE(waitGone(confirm));
        EXPECT_TRUE(::IsWindowVisible(welcome));
        click(welcome, IDC_NEXT);
        EXPECT_EQ(probe.exitCode(), 1028u);
    }
    {
        SetupProcess probe(folder.path() + L"probe.exe", L"in-use \"C:\\Program Files\\Acme\\acme.dll\"", folder.path());
        HWND dialog = probe.waitForWindowOfClass(L"#32770");
        ASSERT_TRUE(dialog);
        EXPECT_FALSE(screenshot(dialog, name(L"148_in_use")).empty());
        pressEscape(dialog);
        // Esc on the file-in-use question gives the Skip button's code.
        EXPECT_EQ(probe.exitCode(), 1051u);
    }
    {
        SetupProcess probe(folder.path() + L"probe.exe", L"reinstall", folder.path());
        HWND dialog = probe.waitForWindowOfClass(L"#32770");
        ASSERT_TRUE(dialog);
        EXPECT_FALSE(screenshot(dialog, name(L"159_reinstall")).empty());
        pressEscape(dialog);
        // Esc on the reinstall question gives the Cancel button's code.
        EXPECT_EQ(probe.exitCode(), 1049u);
    }
}

// The instances are named by the language, as in "EveryPageTemplate/en".
INSTANTIATE_TEST_SUITE_P(Languages, TemplateTest, ::testing::ValuesIn(templateLanguages),
                         [](const auto& info) { return std::string(info.param.name); });


// The background behind the first page: shown maximised, every pixel row of
// a column beside the page in the colour of the band list's rectangle there.
TEST_F(SetupGuiTest, BackgroundRowsFollowTheBandList) {
    script({ACME_SETUP_INFO, "[DIALOGS]", "SetupWindow=Yes", "WelcomeDialog=Yes", "[SETUP_WINDOW]",
            "WindowTitle=Acme Tool Setup", "GradientFill=Yes", "ColorFrom=0000FF", "ColorTo=FF0000"});
    auto setup = start();
    HWND welcome = setup->waitForDialog(L"Welcome to Acme");
    ASSERT_TRUE(welcome);
    HWND window = testsupport::findTopLevelWindow(setup->id(), L"KvSetup", L"Acme Tool Setup");
    ASSERT_TRUE(window);
    EXPECT_TRUE(::IsWindowVisible(window));
    // The background window is expected to be maximised.
    EXPECT_TRUE(::IsZoomed(window));
    RECT client{};
    ::GetClientRect(window, &client);
    ASSERT_GT(client.bottom, 100);
    POINT origin{0, 0};
    ::ClientToScreen(window, &origin);
    // The page stays in front: the column at x 4 lies left of it.
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    saveScreenshotOfScreen(L"setup_background" + codePageSuffix());
    // Column 4 lies left of the page, so the page covers no pixel of it.
    const int x = 4;
    // The expected rectangles for this client size and these two colours.
    const std::vector<FillRectangle> fills = backgroundFills(client.right, client.bottom, true, 0x0000FF, 0xFF0000);
    testsupport::ScreenPixels pixels({origin.x, origin.y, origin.x + client.right, origin.y + client.bottom});
    int wrong = 0;
    for (int y = 0; y < client.bottom; ++y) {
        // CLR_INVALID stays when no rectangle covers the pixel, so an uncovered row counts as
        // wrong.
        COLORREF expected = CLR_INVALID;
        // A later rectangle overrides an earlier one, so the last one that covers the pixel
        // decides its colour.
        for (const FillRectangle& fill : fills)
            if (x >= fill.x && x < fill.x + fill.width && y >= fill.y && y < fill.y + fill.height)
                expected = fill.colour;
        const COLORREF seen = pixels.at(origin.x + x, origin.y + y);
        // Every wrong row is counted, but only the first five are reported, to keep the output
        // short.
        if (seen != expected && ++wrong <= 5)
            ADD_FAILURE() << "row " << y << ": " << std::hex << seen << " instead of " << expected;
    }
    EXPECT_EQ(wrong, 0);
    // The top quarter is the start colour, the last row nearly the end colour.
    EXPECT_EQ(pixels.at(origin.x + x, origin.y), RGB(255, 0, 0));
    // The last row's blue component must exceed 200.
    EXPECT_GT(GetBValue(pixels.at(origin.x + x, origin.y + client.bottom - 1)), 200);
    leaveSetup(*setup, welcome, Press::escape, Press::button);
}


// A custom side picture smaller than the control: drawn at its own size from
// the control's top-left corner; the built-in picture shows beside it.
TEST_F(SetupGuiTest, CustomSidePictureAtItsNaturalSize) {
    // A green picture, 40 by 50, smaller than the picture control.
    folder.put(L"side.bmp", solidBitmap(40, 50, 0, 255, 0));
    script({ACME_SETUP_INFO, "[DIALOGS]", "WelcomeDialog=Yes", "CustomDialogImage=Yes",
            "CustomDialogBitmap_Pathname=" + folder.ansiPath() + "side.bmp"});
    auto setup = start();
    HWND welcome = setup->waitForDialog(L"Welcome to Acme");
    ASSERT_TRUE(welcome);
    RECT picture{};
    ::GetWindowRect(::GetDlgItem(welcome, IDC_PICTURE), &picture);
    // The picture's own area from the control's top-left corner, and the 50 rows below it, which
    // must hold no green.
    const RECT inside{picture.left, picture.top, picture.left + 40, picture.top + 50};
    const RECT below{picture.left, picture.top + 50, picture.left + 40, picture.top + 100};
    // The page may be found before its picture control has painted.
    int greenInside = 0;
    int greenBelow = 0;
    testsupport::waitFor([&] {
        testsupport::ScreenPixels pixels(picture);
        greenInside = pixels.count(inside, RGB(0, 255, 0));
        greenBelow = pixels.count(below, RGB(0, 255, 0));
        // Waits until all 40 × 50 = 2000 pixels are green, since the control may paint after the
        // page is found.
        return greenInside == 40 * 50;
    });
    screenshot(welcome, L"setup_custom_side_picture" + codePageSuffix());
    EXPECT_EQ(greenInside, 40 * 50);
    EXPECT_EQ(greenBelow, 0);
    leaveSetup(*setup, welcome, Press::escape, Press::button);
}


// Quiet setup: no splash, no background, no page but Process, which ends at
// once here; the run ends normally.
TEST_F(SetupGuiTest, QuietSetupShowsNoPage) {
    folder.put(L"splash.bmp", solidBitmap(64, 64, 255, 255, 255));
    // Splash, background window and pages are all switched on, so their absence comes from
    // SetupType=1 alone.
    script({ACME_SETUP_INFO, "SetupType=1", "[DIALOGS]", "SplashWindow=Yes", "SetupWindow=Yes", "WelcomeDialog=Yes",
            "FinishDialog=Yes", "[SPLASH_WINDOW]", "Bitmap_Pathname=" + folder.ansiPath() + "splash.bmp",
            "[SETUP_WINDOW]", "WindowTitle=Acme Tool Setup"});
    auto setup = start();
    bool pageSeen = false;
    bool windowSeen = false;
    // Polls until the process ends, keeping any sighting in between.
    EXPECT_TRUE(waitFor([&] {
        pageSeen = pageSeen || setup->waitForDialog(L"Welcome to Acme", std::chrono::milliseconds(0)) ||
                   setup->waitForDialog(L"Acme is ready", std::chrono::milliseconds(0));
        HWND window = testsupport::findTopLevelWindow(setup->id(), L"KvSetup", L"");
        // The main window counts only when it is visible; the splash counts if it exists at all.
        windowSeen = windowSeen || (window && ::IsWindowVisible(window)) ||
                     testsupport::findTopLevelWindow(setup->id(), L"KvSetupSplash", L"");
        return !setup->running();
    }));
    EXPECT_FALSE(pageSeen);
    EXPECT_FALSE(windowSeen);
    EXPECT_EQ(setup->exitCode(), 0u);
}

}  // namespace
}  // namespace setup::testing
