/*
 * Builds a throwaway Setup folder for a test product and drives the running Setup.exe through its
 * pages. The constructor copies in Setup.exe, three language files, two licence copies and a
 * readme, builds setup.zip from a payload, registers the readme's file type and clears the
 * product's registry keys. writeScript must run before start, because Setup.exe reads the
 * Setup.ini it writes. The destructor removes the registry keys, program groups and shortcuts an
 * installation may have left. The free helpers wait for a page by title, press a button and wait
 * for the page to close, and read the keyboard focus.
 */
#include "installer/app/tests/WizardProduct.h"

#include "common/win32/WideText.h"
#include "installer/engine/files/tests/FileInstallTesting.h"
#include "testsupport/DialogDriver.h"

#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>

namespace setup::testing {
namespace {

// Converts to the ANSI code page so that paths can go to the A-suffixed Win32 calls.
std::string ansi(const std::wstring& text) { return win32::fromWide(text, CP_ACP); }

// Passing TRUE asks the shell to create the folder if it is missing; if the call fails, the buffer
// stays empty and an empty string is returned.
std::string specialFolder(int csidl) {
    char path[MAX_PATH] = "";
    ::SHGetSpecialFolderPathA(nullptr, path, csidl, TRUE);
    return path;
}

// A language file in the run's ANSI code page.
std::string languageBytes(const WizardLanguage& language) { return inCodePage(language.file(), CP_ACP); }

}  // namespace

// Shell delete of a whole tree; the result is ignored, so an absent folder is not an error for the
// caller.
void removeFolder(const std::string& path) {
    std::string from = path;
    // pFrom is a list of strings ended by a double null; c_str supplies one terminator and this
    // adds the second.
    from.push_back('\0');
    SHFILEOPSTRUCTA operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    // No confirmation, error box or progress window, so a test never stops on a dialog during
    // cleanup.
    operation.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    ::SHFileOperationA(&operation);
}

std::string WizardProduct::programsFolder() { return specialFolder(CSIDL_PROGRAMS); }
std::string WizardProduct::desktopFolder() { return specialFolder(CSIDL_DESKTOPDIRECTORY); }
std::string WizardProduct::quickLaunchFolder() {
    // The quick launch folder sits under the roaming application data folder.
    return specialFolder(CSIDL_APPDATA) + "\\Microsoft\\Internet Explorer\\Quick Launch";
}

WizardProduct::WizardProduct(const std::wstring& name)
    : folder_(name), readmeType_("Software\\Classes\\.wizreadme") {
    // The default install target lies inside the test's own folder, so a default installation is
    // removed along with it.
    defaultAppDir_ = folder_.ansiPath() + "Programs\\Wizard Tool";
    folder_.copy(wide(SETUP_EXE), L"Setup.exe");
    folder_.put(L"English.dat", languageBytes(englishWizardLanguage()));
    folder_.put(L"Deutsch.dat", languageBytes(germanWizardLanguage()));
    folder_.put(L"Chinese.dat", languageBytes(chineseWizardLanguage()));
    // One licence in rich text, twice: the name decides how it shows.
    const std::string licence = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 {\\b Wizard Tool licence}\\par "
                                "You may use Wizard Tool on one computer.\\par}\r\n";
    folder_.put(L"licence.rtf", licence);
    // Both names get the same content; WizardScript::licenseName chooses which one the script
    // points at.
    folder_.put(L"Licence.RTF", licence);
    folder_.put(L"readme.txt", "Wizard Tool 1.0\r\nRead me before installing.\r\n");
    // The readme the Finish page opens is of a type the text viewer opens.
    EXPECT_TRUE(readmeType_.setText("", "txtfile"));
    // A failed ASSERT inside makeArchive returns only from makeArchive, so the constructor still
    // finishes.
    makeArchive();
    // The quick launch bar as a user who has one has it, so the shortcut
    // makes no folders there.
    ::SHCreateDirectoryExA(nullptr, quickLaunchFolder().c_str(), nullptr);
    ::SHDeleteKeyA(HKEY_CURRENT_USER, wizardToolKey);
    ::SHDeleteKeyA(HKEY_LOCAL_MACHINE, wizardUninstallKey);
}

WizardProduct::~WizardProduct() {
    ::SHDeleteKeyA(HKEY_CURRENT_USER, wizardToolKey);
    ::SHDeleteKeyA(HKEY_LOCAL_MACHINE, wizardUninstallKey);
    // These are the group names the tests may install under; removing one that was never made is
    // harmless.
    for (const char* group : {"Wizard Tool", "Wizard Group", "wizard tool old"})
        removeFolder(programsFolder() + "\\" + group);
    ::DeleteFileA((desktopFolder() + "\\Wizard Tool.lnk").c_str());
    ::DeleteFileA((quickLaunchFolder() + "\\Wizard Tool.lnk").c_str());
}

void WizardProduct::makeArchive() {
    // The payload's files are the ones named in [APPLICATION_FILES] of the script.
    const std::wstring payload = folder_.subfolder(L"payload");
    ::CopyFileA(RUNNER_PROBE_EXE, ansi(payload + L"tool.exe").c_str(), FALSE);
    writeFile(payload + L"readme.wizreadme", "Wizard Tool readme\r\n");
    writeFile(payload + L"data.txt", "Wizard Tool data\r\n");
    // Large enough for the bars to be seen moving.
    ASSERT_EQ(runShell(ansi(payload), "head -c 30000000 /dev/urandom > big.bin"), 0);
    // The archive is written one level up from the payload, into the Setup folder beside
    // Setup.exe.
    testing::makeArchive(ansi(payload), "../setup.zip", "tool.exe readme.wizreadme data.txt big.bin");
}

void WizardProduct::writeScript(const WizardScript& script) {
    const std::string base = folder_.ansiPath();
    std::string dialogs = "SetupWindow=Yes\r\n";
    // Each of the ten standard dialogs gets a line, Yes unless the script lists it in dialogsOff.
    for (const char* name : {"LanguageDialog", "WelcomeDialog", "LicenseDialog", "ReadmeDialog", "UserInfoDialog",
                             "TargetDirectoryDialog", "ProgramGroupDialog", "ProgramIconOptionsDialog",
                             "StartDialog", "FinishDialog"}) {
        bool off = false;
        // The comparison is between std::string and a C string, so it matches by content.
        for (const auto& name2 : script.dialogsOff) off = off || name2 == name;
        dialogs += std::string(name) + (off ? "=No\r\n" : "=Yes\r\n");
    }
    // Extra lines are written after the standard ten, unchanged.
    for (const auto& line : script.extraDialogs) dialogs += line + "\r\n";
    // tool.exe is started with this path as its argument, so a test can see that the Finish page
    // ran the application.
    const std::string report = ansi(applicationReport());
    std::string text = crlf({
        "[GENERAL_INFO]", std::string("ProductName=") + wizardProductName, "CompanyName=Norvane",
        "ProductVersion=1.0",
        "[SYSTEM_REQUIREMENTS]", "AnyWindows=Yes",
        "[SETUP_INFO]", "EnableUninstaller=Yes", "AddRemoveProgramsDescription=Norvane Wizard Test 1.0",
        "DefaultInstallationPath=" + (script.installationPath.empty() ? defaultAppDir_ : script.installationPath),
        "DefaultShortcutFolderName=Wizard Tool",
        "DefaultSetupLanguage=" + script.startLanguage, "SetupLanguages=" + script.languages,
    });
    // Appended before [DIALOGS], so the key lands in [SETUP_INFO].
    if (!script.requiredDiskSpace.empty()) text += "RequiredDiskSpace=" + script.requiredDiskSpace + "\r\n";
    text += "[DIALOGS]\r\n" + dialogs;
    text += crlf({
        "[SETUP_WINDOW]", "WindowTitle=Wizard Tool Setup", "GradientFill=Yes", "ColorFrom=800000", "ColorTo=000000",
        "Heading=Wizard Tool", "HeadingFont=Arial,-32,700", "HeadingColor=FFFFFF",
        "[LICENSE_DIALOG]", "License_Pathname=" + base + script.licenseName,
        "[README_DIALOG]", "Readme_Pathname=" + base + "readme.txt",
        "[PROGRAM_ICON_OPTIONS_DIALOG]", "AddCreateDesktopIconOption=Yes",
        std::string("AddCreateQuickLaunchIconOption=") + (script.quickLaunchOffered ? "Yes" : "No"),
        "[FINISH_DIALOG]", "Show_ViewReadme_CheckBox=yes", "Show_ViewReadme_Checked=yes",
        "Readme_Pathname=%AppDir%\\readme.wizreadme", "Show_RunApplication_CheckBox=yes",
        "Show_RunApplication_Checked=yes", "Application_Pathname=%AppDir%\\tool.exe " + report + " 0",
        "[APPLICATION_FOLDERS]", "%AppDir%\\data",
        "[APPLICATION_FILES]", "1,tool.exe,%AppDir%\\tool.exe,0,0,0",
        "1,readme.wizreadme,%AppDir%\\readme.wizreadme,0,0,0", "1,data.txt,%AppDir%\\data\\data.txt,0,0,0",
        "1,big.bin,%AppDir%\\data\\big.bin,0,0,0",
        "[SHORTCUT_FOLDERS]", "%AppSCFolder%",
        "[SHORTCUTS]", "s,%AppSCFolder%\\Wizard Tool,%AppDir%\\tool.exe,,,0,1,%AppDir%,Wizard Tool",
        "s,%Desktop%\\Wizard Tool,%AppDir%\\tool.exe,,,0,1,%AppDir%,Wizard Tool",
        "s,%QuickLaunchBar%\\Wizard Tool,%AppDir%\\tool.exe,,,0,1,%AppDir%,Wizard Tool",
        "[REGISTRY_ENTRIES]", "key,HKCU,Software\\NorvaneWizardTest",
        "value,HKCU,Software\\NorvaneWizardTest,Folder,s,%AppDir%",
        "value,HKCU,Software\\NorvaneWizardTest,Group,s,%OutputProgramGroup%",
    });
    // Replaces any earlier Setup.ini, so writeScript can be called again before the next start.
    folder_.put(L"Setup.ini", text);
}

std::unique_ptr<SetupProcess> WizardProduct::start() {
    // Setup.exe runs with its own folder as the working folder and no arguments.
    auto process = std::make_unique<SetupProcess>(folder_.path() + L"Setup.exe", L"", folder_.path());
    EXPECT_TRUE(process->started());
    // The process is returned even if it did not start; the EXPECT has already recorded the
    // failure.
    return process;
}

// The title is UTF-8 and is widened before the dialog search.
HWND waitForPage(SetupProcess& setup, const std::string& title) { return setup.waitForDialog(wide(title)); }

bool leavePage(HWND page, int buttonId) {
    // Returns true only when the page closes after the click; a page that stays, for example when
    // the input is refused, gives false.
    testsupport::click(page, buttonId);
    return testsupport::waitGone(page);
}

HWND focusOf(HWND page) {
    GUITHREADINFO info{};
    // cbSize must be set before the call or GetGUIThreadInfo fails.
    info.cbSize = sizeof info;
    // On failure, or when nothing in the page's thread has focus, the result is null.
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(page, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

}  // namespace setup::testing
