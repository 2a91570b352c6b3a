// Setup.exe started from outside, as a user or a script starts it, in
// folders the tests make (Setup.ini, a language file, setup.zip), and driven
// through its dialogs by their control ids and texts.
#include "installer/app/tests/SetupFixture.h"
#include "installer/resources/SetupResourceIds.h"
#include "testsupport/GuiTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace setup::testing {
namespace {

using testsupport::waitFor;

const DWORD exitFailure = static_cast<DWORD>(-1);

std::wstring builtProgram(const char* path) { return wide(path); }

// The language file: every text names its setting, so a test sees which
// setting a control shows.
std::string englishLanguage() {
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

// A Setup folder with the program, English.dat and setup.zip; each test
// writes its own Setup.ini.
class SetupGuiTest : public ::testing::Test {
protected:
    SetupGuiTest() : folder(wide(::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        folder.copy(builtProgram(SETUP_EXE), L"Setup.exe");
        folder.copy(builtProgram(SETUP_ZIP), L"setup.zip");
        folder.put(L"English.dat", englishLanguage());
    }

    void script(std::initializer_list<std::string_view> lines) { folder.put(L"Setup.ini", crlf(lines)); }

    std::unique_ptr<SetupProcess> start(const std::wstring& arguments = {}, std::wstring workingFolder = {}) {
        if (workingFolder.empty()) workingFolder = folder.path();
        auto process = std::make_unique<SetupProcess>(folder.path() + L"Setup.exe", arguments, workingFolder);
        EXPECT_TRUE(process->started());
        return process;
    }

    SetupFolder folder;
};

// The lines every script starts with: a product, no requirements check.
#define ACME_SETUP_INFO \
    "[GENERAL_INFO]", "ProductName=Acme Tool", "[SETUP_INFO]", "DefaultInstallationPath=C:\\Acme\\Tool", \
        "DefaultShortcutFolderName=Acme Tool", "[SYSTEM_REQUIREMENTS]", "AnyWindows=Yes"

TEST_F(SetupGuiTest, MissingScriptEndsWithItsBox) {
    auto setup = start();
    HWND box = setup->waitForDialog(L"Error");
    ASSERT_TRUE(box);
    EXPECT_EQ(messageBoxText(box), L"Can not open file: \"Setup.ini\"");
    click(box, IDOK);
    EXPECT_EQ(setup->exitCode(), exitFailure);
}

TEST_F(SetupGuiTest, MissingLanguageFileEndsWithItsBox) {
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
    waitFor([&] { return (window = testsupport::findTopLevelWindow(setup.id(), L"KvSetup", L"")) != nullptr; });
    return window ? testsupport::windowText(window) : L"<no main window>";
}

TEST_F(SetupGuiTest, CommandLineOptionsReachTheScriptsValues) {
    script({ACME_SETUP_INFO, "[DIALOGS]", "WelcomeDialog=Yes", "SetupWindow=Yes", "[SETUP_WINDOW]",
            "WindowTitle=imitation [%Imitation%] source [%SourceDir%]"});
    {
        auto setup = start(L"-I -S -d \"..\\cd image\"");
        HWND welcome = setup->waitForDialog(L"Welcome to Acme");
        ASSERT_TRUE(welcome);
        EXPECT_EQ(mainWindowTitle(*setup), L"imitation [Y] source [..\\cd image]");
        click(welcome, IDCANCEL);
        HWND confirm = setup->waitForDialog(L"Leave Acme Setup");
        ASSERT_TRUE(confirm);
        click(confirm, IDC_EXIT_SETUP);
        EXPECT_EQ(setup->exitCode(), 0u);
    }
    {
        // Without options SourceDir is the program's own folder.
        auto setup = start();
        HWND welcome = setup->waitForDialog(L"Welcome to Acme");
        ASSERT_TRUE(welcome);
        std::wstring folderPath = folder.path();
        folderPath.pop_back();
        EXPECT_EQ(mainWindowTitle(*setup), L"imitation [%Imitation%] source [" + folderPath + L"]");
        pressEscape(welcome);
        HWND confirm = setup->waitForDialog(L"Leave Acme Setup");
        ASSERT_TRUE(confirm);
        pressEscape(confirm);
        EXPECT_EQ(setup->exitCode(), 0u);
    }
}

// Every page on, walked with Next to the end: each template opens with its
// settings' texts, centred; the Process step passes on at once.
TEST_F(SetupGuiTest, PagesInSequenceWithTheirTexts) {
    script({ACME_SETUP_INFO, "[DIALOGS]", "LanguageDialog=Yes", "WelcomeDialog=Yes", "LicenseDialog=Yes",
            "ReadmeDialog=Yes", "UserInfoDialog=Yes", "TargetDirectoryDialog=Yes", "ProgramGroupDialog=Yes",
            "ProgramIconOptionsDialog=Yes", "StartDialog=Yes", "FinishDialog=Yes"});
    auto setup = start();
    struct Page {
        const wchar_t* title;
        int textId;
        const wchar_t* text;
        int nextId;
    };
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
        {L"Acme is ready", IDC_RUN_APPLICATION, L"Start Acme Tool", IDC_FINISH},
    };
    RECT desktop{};
    ::GetWindowRect(::GetDesktopWindow(), &desktop);
    for (const Page& page : pages) {
        SCOPED_TRACE(utf8(page.title));
        HWND dialog = setup->waitForDialog(page.title);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(itemText(dialog, page.textId), page.text);
        RECT r{};
        ::GetWindowRect(dialog, &r);
        EXPECT_EQ(r.left, desktop.left + ((desktop.right - desktop.left) - (r.right - r.left)) / 2);
        EXPECT_EQ(r.top, desktop.top + ((desktop.bottom - desktop.top) - (r.bottom - r.top)) / 2);
        click(dialog, page.nextId);
        EXPECT_TRUE(waitGone(dialog));
    }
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
    EXPECT_EQ(itemText(confirm, IDC_BACK), L"&Resume");
    EXPECT_EQ(itemText(confirm, IDC_EXIT_SETUP), L"E&xit Setup");
    click(confirm, IDC_BACK);
    EXPECT_TRUE(waitGone(confirm));
    EXPECT_TRUE(::IsWindowVisible(page));
    EXPECT_EQ(itemText(page, IDC_MAIN_EDIT), L"Ada Lovelace");

    // Back on the first page shown leaves at once, without confirmation.
    click(page, IDC_BACK);
    EXPECT_EQ(setup->exitCode(), 0u);
}

TEST_F(SetupGuiTest, LicenseNoAsksAndExitSetupLeaves) {
    script({ACME_SETUP_INFO, "[DIALOGS]", "LicenseDialog=Yes", "StartDialog=Yes"});
    auto setup = start();
    HWND page = setup->waitForDialog(L"Acme licence");
    ASSERT_TRUE(page);
    click(page, IDC_LICENSE_NO);
    HWND confirm = setup->waitForDialog(L"Leave Acme Setup");
    ASSERT_TRUE(confirm);
    click(confirm, IDC_EXIT_SETUP);
    EXPECT_EQ(setup->exitCode(), 0u);
    EXPECT_FALSE(setup->running());
}

TEST_F(SetupGuiTest, BeforeInstallFailureExitsWithOneAndNoWindow) {
    folder.copy(builtProgram(RUNNER_PROBE_EXE), L"check.exe");
    const std::string report = folder.ansiPath() + "check.txt";
    const std::string release = folder.ansiPath() + "release";
    const std::string record = "BeforeInstall=" + folder.ansiPath() + "check.exe," + report + " 3 " + release + ",,1,0,2";
    script({ACME_SETUP_INFO, "[DIALOGS]", "WelcomeDialog=Yes", "SetupWindow=Yes", "[RUNAPPS]",
            "RunBeforeInstall=Yes", record});
    auto setup = start();
    ASSERT_TRUE(waitFor([&] { return fileExists(wide(report)); }));
    // While the program runs, Setup shows no window at all.
    EXPECT_FALSE(hasVisibleWindow(setup->id()));
    writeFile(wide(release), "go");
    EXPECT_EQ(setup->exitCode(), 1u);
}

// Windows XP is the prefix's system.
TEST_F(SetupGuiTest, UnsupportedSystemRefusedBeforeAnyPage) {
    script({"[GENERAL_INFO]", "ProductName=Acme Tool", "[SYSTEM_REQUIREMENTS]", "Windows2000=Yes",
            "AbortInstallation=Yes", "[DIALOGS]", "WelcomeDialog=Yes"});
    auto setup = start();
    HWND box = setup->waitForDialog(L"Acme Setup");
    ASSERT_TRUE(box);
    EXPECT_EQ(messageBoxText(box), L"Acme Tool cannot be installed on Windows XP.");
    click(box, IDOK);
    EXPECT_EQ(setup->exitCode(), 0u);
}

TEST_F(SetupGuiTest, UnsupportedSystemWarnedThenWizard) {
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
    click(welcome, IDCANCEL);
    HWND confirm = setup->waitForDialog(L"Leave Acme Setup");
    ASSERT_TRUE(confirm);
    click(confirm, IDC_EXIT_SETUP);
    EXPECT_EQ(setup->exitCode(), 0u);
}

TEST_F(SetupGuiTest, RestartQuestionWhenAsked) {
    script({ACME_SETUP_INFO, "ForceRestart=Yes", "[DIALOGS]", "FinishDialog=Yes"});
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
    ReinstallTest()
        : product("Acme Reinstall " + std::to_string(::GetCurrentProcessId()) + " " +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()),
          marker("Software\\NorvaneSetupTest\\" + product),
          uninstallEntry("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + product) {
        marker.setText("DeployaAppDir", "1");
    }

    void reinstallScript(std::initializer_list<std::string_view> more = {}) {
        std::string text = lines({"[GENERAL_INFO]", "ProductName=" + product, "[SETUP_INFO]",
                                 "DefaultInstallationPath=C:\\Acme\\Tool", "DefaultShortcutFolderName=Acme Tool",
                                 "EnableUninstaller=Yes", "TestReinstall=Yes",
                                 "TestReinstallRegKey=" + marker.path(), "[SYSTEM_REQUIREMENTS]", "AnyWindows=Yes",
                                 "[DIALOGS]", "TargetDirectoryDialog=Yes", "ProgramGroupDialog=Yes"});
        text += setup::testing::crlf(more);
        folder.put(L"Setup.ini", text);
    }
    static std::string lines(std::initializer_list<std::string> all) {
        std::string text;
        for (const auto& line : all) text += line + "\r\n";
        return text;
    }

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
        click(page, IDCANCEL);
        HWND confirm = setup.waitForDialog(L"Leave Acme Setup");
        ASSERT_TRUE(confirm);
        click(confirm, IDC_EXIT_SETUP);
        EXPECT_EQ(setup.exitCode(), 0u);
    }

    std::string product;
    MachineKey marker;
    MachineKey uninstallEntry;
};

TEST_F(ReinstallTest, NoQuestionWithoutTheMarkerValue) {
    MachineKey bare(marker.path() + " bare");
    std::string text = lines({"[GENERAL_INFO]", "ProductName=" + product, "[SETUP_INFO]", "EnableUninstaller=Yes",
                             "TestReinstall=Yes", "TestReinstallRegKey=" + bare.path(), "[SYSTEM_REQUIREMENTS]",
                             "AnyWindows=Yes", "[DIALOGS]", "WelcomeDialog=Yes"});
    folder.put(L"Setup.ini", text);
    auto setup = start();
    HWND welcome = setup->waitForDialog(L"Welcome to Acme");
    ASSERT_TRUE(welcome);
    EXPECT_EQ(setup->waitForDialog(L"Acme Tool is installed", std::chrono::milliseconds(0)), nullptr);
    click(welcome, IDCANCEL);
    HWND confirm = setup->waitForDialog(L"Leave Acme Setup");
    ASSERT_TRUE(confirm);
    click(confirm, IDC_EXIT_SETUP);
    EXPECT_EQ(setup->exitCode(), 0u);
}

TEST_F(ReinstallTest, NoInstallsOverTheEarlierFolders) {
    marker.setText("AppDir", "D:\\Earlier\\Acme");
    marker.setText("AppShortcutFolder", "Earlier Acme");
    reinstallScript();
    auto setup = start();
    HWND question = waitForQuestion(*setup);
    ASSERT_TRUE(question);
    click(question, IDC_REINSTALL_NO);
    HWND target = setup->waitForDialog(L"Destination");
    ASSERT_TRUE(target);
    EXPECT_EQ(itemText(target, IDC_MAIN_EDIT), L"D:\\Earlier\\Acme");
    click(target, IDC_NEXT);
    HWND group = setup->waitForDialog(L"Program folder");
    ASSERT_TRUE(group);
    EXPECT_EQ(itemText(group, IDC_MAIN_EDIT), L"Earlier Acme");
    leave(*setup, group);
}

TEST_F(ReinstallTest, YesWithoutUninstallEntryWarnsThenInstalls) {
    reinstallScript();
    auto setup = start();
    HWND question = waitForQuestion(*setup);
    ASSERT_TRUE(question);
    click(question, IDC_REINSTALL_YES);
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
    uninstallEntry.setText("UninstallString", "\"" + appFolderAnsi + "uninstall.exe\"");
    reinstallScript();
    auto setup = start();
    HWND question = waitForQuestion(*setup);
    ASSERT_TRUE(question);
    click(question, IDC_REINSTALL_YES);
    EXPECT_EQ(setup->exitCode(), 0u);
    ASSERT_TRUE(waitFor([&] { return fileExists(report + L".done"); }));
    const std::string started = readFile(report);
    std::string folderWithoutSlash = appFolderAnsi;
    folderWithoutSlash.pop_back();
    EXPECT_NE(started.find("cwd=" + folderWithoutSlash + "\r\n"), std::string::npos) << started;
    EXPECT_NE(started.find("command=\"" + appFolderAnsi + "uninstall.exe\"\r\n"), std::string::npos) << started;
}

TEST_F(ReinstallTest, CancelAndEscLeave) {
    reinstallScript();
    {
        auto setup = start();
        HWND question = waitForQuestion(*setup);
        ASSERT_TRUE(question);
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
        script({ACME_SETUP_INFO});
        folder.copy(builtProgram(DIALOG_PROBE_EXE), L"probe.exe");
        return std::make_unique<SetupProcess>(folder.path() + L"probe.exe", arguments, folder.path());
    }
};

TEST_F(QuestionDialogTest, InUseShowsThePathOnItsOwnLine) {
    auto dialog = probe(L"in-use \"C:\\Program Files\\Acme\\acme.dll\"");
    HWND question = dialog->waitForDialog(L"File in use");
    ASSERT_TRUE(question);
    EXPECT_EQ(itemText(question, IDC_TEXT1), L"This file is in use:");
    EXPECT_EQ(itemText(question, IDC_TEXT2), L"C:\\Program Files\\Acme\\acme.dll");
    EXPECT_EQ(itemText(question, IDC_TEXT3), L"Close the program that uses it and retry.");
    EXPECT_EQ(itemText(question, IDC_IN_USE_RETRY), L"&Retry");
    EXPECT_EQ(itemText(question, IDCANCEL), L"&Skip");
    EXPECT_EQ(itemText(question, IDC_IN_USE_ABORT), L"&Abort");
    EXPECT_NE(::SendMessageW(::GetDlgItem(question, IDC_IN_USE_ICON), STM_GETICON, 0, 0), 0);
    pressEscape(question);
    EXPECT_EQ(dialog->exitCode(), 1051u);
}

TEST_F(QuestionDialogTest, InUseAnswers) {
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

}  // namespace
}  // namespace setup::testing
