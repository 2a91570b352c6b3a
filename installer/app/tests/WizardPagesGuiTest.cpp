// A person installs the product through every page of the wizard: the real
// Setup.exe started from outside, its pages found by their titles and driven
// by control ids, once in English (code page 1252, switching from German)
// and once in Chinese (code page 936, switching from English to a GBK
// language file with character set 134). Every page is kept as a
// screenshot; afterwards the files, shortcuts, registry entries and
// setup.log are checked against the script.
#include "common/win32/WideText.h"
#include "installer/resources/SetupResourceIds.h"
#include "installer/app/tests/WizardProduct.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/GuiTest.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <shlwapi.h>

#include <cstdlib>
#include <set>
#include <string>

namespace setup::testing {
namespace {

using testsupport::itemChecked;
using testsupport::itemEnabled;
using testsupport::itemVisible;
using testsupport::waitFor;

const DWORD exitFailure = static_cast<DWORD>(-1);

std::string ansiOf(const std::wstring& text) { return win32::fromWide(text, CP_ACP); }
std::wstring fromAnsi(const std::string& text) { return win32::toWide(text, CP_ACP); }

// setup.log is stored with every byte complemented.
std::string decoded(std::string bytes) {
    for (char& c : bytes) c = static_cast<char>(~static_cast<unsigned char>(c));
    return bytes;
}

std::string registryText(HKEY root, const char* key, const char* name) {
    char value[1024] = "";
    DWORD size = sizeof value;
    if (::SHGetValueA(root, key, name, nullptr, value, &size) != ERROR_SUCCESS) return "<missing>";
    return value;
}

bool exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

struct LanguageRun {
    const char* name;
    UINT codePage;
    const WizardLanguage* (*start)();
    const WizardLanguage* (*chosen)();
    const char* languages;
};

// The English run starts in German and switches to English; the Chinese
// run starts in English and switches to Chinese.
const LanguageRun languageRuns[] = {
    {"en", 1252, [] { return &germanWizardLanguage(); }, [] { return &englishWizardLanguage(); }, "Deutsch,English"},
    {"zh", 936, [] { return &englishWizardLanguage(); }, [] { return &chineseWizardLanguage(); }, "English,Chinese"},
};

class WizardTest : public ::testing::Test {
protected:
    WizardTest() : product(testName()) {}
    static std::wstring testName() {
        std::wstring name = wide(::testing::UnitTest::GetInstance()->current_test_info()->name());
        for (wchar_t& c : name)
            if (c == L'/') c = L'-';
        return name;
    }
    // A screenshot of a page as a person sees it, named by the run.
    void keepScreenshot(HWND page, const std::string& name) {
        EXPECT_FALSE(screenshot(page, L"wizard_" + wide(name) + L"_cp" + std::to_wstring(::GetACP())).empty())
            << name;
    }
    // Cancel, then Resume: the page stays as it was.
    void cancelAndResume(SetupProcess& setup, HWND page, const WizardLanguage& language) {
        testsupport::click(page, IDCANCEL);
        HWND confirm = waitForPage(setup, language.titles.exitSetup);
        ASSERT_TRUE(confirm);
        testsupport::click(confirm, IDC_BACK);
        EXPECT_TRUE(testsupport::waitGone(confirm));
        EXPECT_TRUE(::IsWindowVisible(page));
    }

    WizardProduct product;
};

class WholeInstallationTest : public WizardTest, public ::testing::WithParamInterface<LanguageRun> {
protected:
    void SetUp() override {
        if (::GetACP() != GetParam().codePage) GTEST_SKIP() << "needs code page " << GetParam().codePage;
    }
};

TEST_P(WholeInstallationTest, ThroughEveryPageBackAndForthThenEverythingInstalledAsTheScriptSays) {
    const LanguageRun& run = GetParam();
    const WizardLanguage& first = *run.start();
    const WizardLanguage& chosen = *run.chosen();
    const std::string shot = run.name;
    WizardScript script;
    script.startLanguage = first.name;
    script.languages = run.languages;
    product.writeScript(script);
    // An earlier program folder whose name begins with the default one (in
    // other letter case), a file and a dot-folder, which are not listed.
    const std::string programs = WizardProduct::programsFolder();
    ::CreateDirectoryA((programs + "\\wizard tool old").c_str(), nullptr);
    ::CreateDirectoryA((programs + "\\.wizard hidden").c_str(), nullptr);
    ASSERT_TRUE(writeFile(fromAnsi(programs + "\\Wizard Tool.txt"), "not a folder"));
    auto setup = product.start();

    // Language: the names as the script lists them, the current one chosen.
    HWND page = waitForPage(*setup, first.titles.language);
    ASSERT_TRUE(page);
    EXPECT_EQ(testsupport::listItems(page, IDC_LIST),
              (std::vector<std::wstring>{wide(first.name), wide(chosen.name)}));
    EXPECT_EQ(testsupport::selectedListItem(page, IDC_LIST), wide(first.name));
    keepScreenshot(page, shot + "_01_language");
    ASSERT_TRUE(testsupport::chooseListItem(page, IDC_LIST, wide(chosen.name)));
    ASSERT_TRUE(leavePage(page, IDC_NEXT));

    // Welcome, in the chosen language already; Back returns to the
    // language page, which now has the chosen language selected.
    page = waitForPage(*setup, chosen.titles.welcome);
    ASSERT_TRUE(page) << "the next page did not show the chosen language";
    EXPECT_TRUE(itemVisible(page, IDC_BACK));
    keepScreenshot(page, shot + "_02_welcome");
    ASSERT_TRUE(leavePage(page, IDC_BACK));
    page = waitForPage(*setup, first.titles.language);
    ASSERT_TRUE(page);
    EXPECT_EQ(testsupport::selectedListItem(page, IDC_LIST), wide(chosen.name));
    ASSERT_TRUE(leavePage(page, IDC_NEXT));
    page = waitForPage(*setup, chosen.titles.welcome);
    ASSERT_TRUE(page);
    ASSERT_TRUE(leavePage(page, IDC_NEXT));

    // Licence: formatted rich text, the focus in the text; Esc asks and
    // Resume stays; Back and Next again.
    page = waitForPage(*setup, chosen.titles.license);
    ASSERT_TRUE(page);
    const std::wstring licence = itemText(page, IDC_MAIN_EDIT);
    EXPECT_NE(licence.find(L"Wizard Tool licence"), std::wstring::npos) << utf8(licence);
    EXPECT_EQ(licence.find(L"\\rtf1"), std::wstring::npos) << utf8(licence);
    EXPECT_EQ(focusOf(page), ::GetDlgItem(page, IDC_MAIN_EDIT));
    keepScreenshot(page, shot + "_03_license");
    testsupport::pressEscape(page);
    HWND confirm = waitForPage(*setup, chosen.titles.exitSetup);
    ASSERT_TRUE(confirm);
    keepScreenshot(confirm, shot + "_03_exit_setup");
    testsupport::click(confirm, IDC_BACK);
    EXPECT_TRUE(testsupport::waitGone(confirm));
    ASSERT_TRUE(leavePage(page, IDC_BACK));
    page = waitForPage(*setup, chosen.titles.welcome);
    ASSERT_TRUE(page);
    ASSERT_TRUE(leavePage(page, IDC_NEXT));
    page = waitForPage(*setup, chosen.titles.license);
    ASSERT_TRUE(page);
    ASSERT_TRUE(leavePage(page, IDC_LICENSE_YES));

    // Readme: plain text; the focus ends on Next.
    page = waitForPage(*setup, chosen.titles.readme);
    ASSERT_TRUE(page);
    EXPECT_NE(itemText(page, IDC_MAIN_EDIT).find(L"Read me before installing."), std::wstring::npos);
    EXPECT_EQ(focusOf(page), ::GetDlgItem(page, IDC_NEXT));
    keepScreenshot(page, shot + "_04_readme");
    ASSERT_TRUE(leavePage(page, IDC_BACK));
    page = waitForPage(*setup, chosen.titles.license);
    ASSERT_TRUE(page);
    ASSERT_TRUE(leavePage(page, IDC_LICENSE_YES));
    page = waitForPage(*setup, chosen.titles.readme);
    ASSERT_TRUE(page);
    ASSERT_TRUE(leavePage(page, IDC_NEXT));

    // User information: the boxes start empty, also after Back.
    page = waitForPage(*setup, chosen.titles.userInfo);
    ASSERT_TRUE(page);
    EXPECT_EQ(itemText(page, IDC_MAIN_EDIT), L"");
    testsupport::typeText(page, IDC_MAIN_EDIT, L"Ada Lovelace");
    keepScreenshot(page, shot + "_05_user_info");
    ASSERT_TRUE(leavePage(page, IDC_BACK));
    page = waitForPage(*setup, chosen.titles.readme);
    ASSERT_TRUE(page);
    ASSERT_TRUE(leavePage(page, IDC_NEXT));
    page = waitForPage(*setup, chosen.titles.userInfo);
    ASSERT_TRUE(page);
    EXPECT_EQ(itemText(page, IDC_MAIN_EDIT), L"");
    ASSERT_TRUE(leavePage(page, IDC_NEXT));

    // Destination: the default; a typed folder is dropped by Back, and kept
    // by Next. No space is required, so its figures are hidden.
    page = waitForPage(*setup, chosen.titles.targetDir);
    ASSERT_TRUE(page);
    EXPECT_EQ(ansiOf(itemText(page, IDC_MAIN_EDIT)), product.defaultAppDir());
    EXPECT_FALSE(itemVisible(page, IDC_REQUIRED_SPACE));
    EXPECT_FALSE(itemVisible(page, IDC_FREE_SPACE));
    const std::string appDir = product.folder().ansiPath() + "Typed\\Wizard Tool";
    testsupport::typeText(page, IDC_MAIN_EDIT, fromAnsi(product.folder().ansiPath() + "Elsewhere"));
    ASSERT_TRUE(leavePage(page, IDC_BACK));
    page = waitForPage(*setup, chosen.titles.userInfo);
    ASSERT_TRUE(page);
    EXPECT_EQ(itemText(page, IDC_MAIN_EDIT), L"");
    ASSERT_TRUE(leavePage(page, IDC_NEXT));
    page = waitForPage(*setup, chosen.titles.targetDir);
    ASSERT_TRUE(page);
    EXPECT_EQ(ansiOf(itemText(page, IDC_MAIN_EDIT)), product.defaultAppDir());
    testsupport::typeText(page, IDC_MAIN_EDIT, fromAnsi(appDir));
    keepScreenshot(page, shot + "_06_target_dir");
    ASSERT_TRUE(leavePage(page, IDC_NEXT));

    // Program folder: the user's folders, sorted, the earlier one selected
    // by its prefix while the box keeps the default; a choice from the list
    // fills the box. Back forgets it, and the folder typed page keeps the
    // typed destination.
    page = waitForPage(*setup, chosen.titles.programGroup);
    ASSERT_TRUE(page);
    EXPECT_EQ(itemText(page, IDC_MAIN_EDIT), L"Wizard Tool");
    const std::vector<std::wstring> groups = testsupport::listItems(page, IDC_LIST);
    EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end(),
                               [](const std::wstring& a, const std::wstring& b) { return _wcsicmp(a.c_str(), b.c_str()) < 0; }));
    const std::set<std::wstring> listed(groups.begin(), groups.end());
    EXPECT_TRUE(listed.count(L"wizard tool old"));
    EXPECT_FALSE(listed.count(L"Wizard Tool.txt"));
    EXPECT_FALSE(listed.count(L".wizard hidden"));
    EXPECT_EQ(testsupport::selectedListItem(page, IDC_LIST), L"wizard tool old");
    ASSERT_TRUE(testsupport::chooseListItem(page, IDC_LIST, L"wizard tool old"));
    EXPECT_TRUE(waitFor([&] { return itemText(page, IDC_MAIN_EDIT) == L"wizard tool old"; }));
    ASSERT_TRUE(leavePage(page, IDC_BACK));
    page = waitForPage(*setup, chosen.titles.targetDir);
    ASSERT_TRUE(page);
    EXPECT_EQ(ansiOf(itemText(page, IDC_MAIN_EDIT)), appDir);
    ASSERT_TRUE(leavePage(page, IDC_NEXT));
    page = waitForPage(*setup, chosen.titles.programGroup);
    ASSERT_TRUE(page);
    EXPECT_EQ(itemText(page, IDC_MAIN_EDIT), L"Wizard Tool");
    ASSERT_TRUE(testsupport::chooseListItem(page, IDC_LIST, L"wizard tool old"));
    EXPECT_TRUE(waitFor([&] { return itemText(page, IDC_MAIN_EDIT) == L"wizard tool old"; }));
    testsupport::typeText(page, IDC_MAIN_EDIT, L"Wizard Group");
    keepScreenshot(page, shot + "_07_program_group");
    ASSERT_TRUE(leavePage(page, IDC_NEXT));

    // Icons: Yes on the first visit; the quick-launch pair hidden by the
    // script. No for the desktop, and after Back the page shows that No.
    page = waitForPage(*setup, chosen.titles.iconOptions);
    ASSERT_TRUE(page);
    EXPECT_TRUE(itemChecked(page, IDC_DESKTOP_YES));
    EXPECT_FALSE(itemChecked(page, IDC_DESKTOP_NO));
    EXPECT_FALSE(itemVisible(page, IDC_TEXT3));
    EXPECT_FALSE(itemVisible(page, IDC_QUICK_LAUNCH_YES));
    EXPECT_FALSE(itemVisible(page, IDC_QUICK_LAUNCH_NO));
    testsupport::press(page, IDC_DESKTOP_NO);
    EXPECT_TRUE(waitFor([&] { return itemChecked(page, IDC_DESKTOP_NO); }));
    keepScreenshot(page, shot + "_08_icon_options");
    ASSERT_TRUE(leavePage(page, IDC_BACK));
    page = waitForPage(*setup, chosen.titles.programGroup);
    ASSERT_TRUE(page);
    testsupport::typeText(page, IDC_MAIN_EDIT, L"Wizard Group");
    ASSERT_TRUE(leavePage(page, IDC_NEXT));
    page = waitForPage(*setup, chosen.titles.iconOptions);
    ASSERT_TRUE(page);
    EXPECT_FALSE(itemChecked(page, IDC_DESKTOP_YES));
    EXPECT_TRUE(itemChecked(page, IDC_DESKTOP_NO));
    ASSERT_TRUE(leavePage(page, IDC_NEXT));

    // Start: the summary exactly; Cancel and Resume keep the page working.
    page = waitForPage(*setup, chosen.titles.start);
    ASSERT_TRUE(page);
    EXPECT_EQ(itemText(page, IDC_MAIN_EDIT), wide(chosen.startFolderLabel) + L"\r\n  " + fromAnsi(appDir) +
                                                 L"\r\n\r\n" + wide(chosen.startGroupLabel) + L"\r\n  Wizard Group");
    keepScreenshot(page, shot + "_09_start");
    ASSERT_TRUE(leavePage(page, IDC_BACK));
    page = waitForPage(*setup, chosen.titles.iconOptions);
    ASSERT_TRUE(page);
    EXPECT_TRUE(itemChecked(page, IDC_DESKTOP_NO));
    ASSERT_TRUE(leavePage(page, IDC_NEXT));
    page = waitForPage(*setup, chosen.titles.start);
    ASSERT_TRUE(page);
    cancelAndResume(*setup, page, chosen);
    ASSERT_TRUE(leavePage(page, IDC_NEXT));

    // Process: both bars move.
    HWND process = waitForPage(*setup, chosen.titles.process);
    ASSERT_TRUE(process);
    std::set<LRESULT> overall, section;
    bool processShot = false;
    HWND finish = nullptr;
    ASSERT_TRUE(waitFor(
        [&] {
            if (::IsWindow(process)) {
                overall.insert(::SendDlgItemMessageW(process, IDC_OVERALL_PROGRESS, PBM_GETPOS, 0, 0));
                section.insert(::SendDlgItemMessageW(process, IDC_SECTION_PROGRESS, PBM_GETPOS, 0, 0));
                if (!processShot && overall.size() > 2 && section.size() > 2)
                    processShot = !screenshot(process, L"wizard_" + wide(shot) + L"_10_process_cp" +
                                                           std::to_wstring(::GetACP())).empty();
            }
            finish = setup->waitForDialog(wide(chosen.titles.finish), std::chrono::milliseconds(0));
            return finish != nullptr || !setup->running();
        },
        std::chrono::seconds(120)));
    EXPECT_GE(overall.size(), 3u);
    EXPECT_GE(section.size(), 3u);

    // Finish: both boxes ticked; Esc and the close box do nothing.
    ASSERT_TRUE(finish);
    EXPECT_TRUE(itemChecked(finish, IDC_VIEW_README));
    EXPECT_TRUE(itemChecked(finish, IDC_RUN_APPLICATION));
    EXPECT_FALSE(itemEnabled(finish, IDC_BACK));
    EXPECT_EQ(::GetDlgItem(finish, IDC_NEXT), nullptr);
    EXPECT_EQ(::GetDlgItem(finish, IDCANCEL), nullptr);
    testsupport::pressEscape(finish);
    testsupport::pressCloseBox(finish);
    // The close box turns into a Cancel posted behind it: two clicks on a
    // box, each seen, come after both (and the box is as it was).
    for (const bool ticked : {false, true}) {
        testsupport::press(finish, IDC_VIEW_README);
        EXPECT_TRUE(waitFor([&] { return itemChecked(finish, IDC_VIEW_README) == ticked; }));
    }
    EXPECT_TRUE(::IsWindowVisible(finish));
    EXPECT_EQ(testsupport::waitForOwnedWindow(finish, std::chrono::milliseconds(0)), nullptr)
        << "Esc or the close box asked to leave";
    keepScreenshot(finish, shot + "_11_finish");
    ASSERT_TRUE(leavePage(finish, IDC_FINISH));

    // The readme's viewer, and the application only once it has ended.
    HWND viewer = nullptr;
    ASSERT_TRUE(waitFor([&] {
        // Other tests may have a viewer open too: this one names our readme.
        for (viewer = ::FindWindowExW(nullptr, nullptr, L"Notepad", nullptr); viewer;
             viewer = ::FindWindowExW(nullptr, viewer, L"Notepad", nullptr))
            if (testsupport::windowText(viewer).find(L"readme.wizreadme") != std::wstring::npos) return true;
        return false;
    })) << "no viewer opened the readme";
    EXPECT_FALSE(fileExists(product.applicationReport()));
    ::PostMessageW(viewer, WM_CLOSE, 0, 0);
    EXPECT_EQ(setup->exitCode(), 0u);
    EXPECT_TRUE(waitFor([&] { return fileExists(product.applicationReport() + L".done"); }));

    // What the script installs, where the pages put it.
    EXPECT_EQ(readFile(fromAnsi(appDir + "\\data\\data.txt")), "Wizard Tool data\r\n");
    EXPECT_TRUE(exists(appDir + "\\tool.exe"));
    const std::string group = programs + "\\Wizard Group";
    EXPECT_TRUE(exists(group + "\\Wizard Tool.lnk"));
    EXPECT_FALSE(exists(WizardProduct::desktopFolder() + "\\Wizard Tool.lnk"));  // declined
    EXPECT_TRUE(exists(WizardProduct::quickLaunchFolder() + "\\Wizard Tool.lnk"));  // not offered, so made
    EXPECT_EQ(registryText(HKEY_CURRENT_USER, wizardToolKey, "Folder"), appDir);
    EXPECT_EQ(registryText(HKEY_CURRENT_USER, wizardToolKey, "Group"), "Wizard Group");
    EXPECT_EQ(registryText(HKEY_LOCAL_MACHINE, wizardUninstallKey, "UninstallString"),
              "\"" + appDir + "\\uninstall.exe\"");

    const std::string log = decoded(readFile(fromAnsi(appDir + "\\setup.log")));
    const std::string quickLaunchLink = WizardProduct::quickLaunchFolder() + "\\Wizard Tool.lnk";
    std::string expected = "[COMMON]\r\nApplication_Name=" + std::string(wizardProductName) + "\r\n";
    const std::string uninstallLines = chosen.name == std::string("Chinese")
                                           ? inCodePage("删除 Wizard Tool\r\n确实要删除吗？\r\n", CP_ACP)
                                           : "Remove Wizard Tool\r\nAre you sure?\r\n";
    expected += uninstallLines;
    for (int i = 0; i < 13; ++i) expected += "\r\n";
    expected += "[SHAREDFILES]\r\n[STDFILES]\r\n[APPFILES]\r\n" +
                crlf({quickLaunchLink, group + "\\Wizard Tool.lnk", appDir + "\\data\\big.bin",
                      appDir + "\\data\\data.txt", appDir + "\\readme.wizreadme", appDir + "\\tool.exe",
                      appDir + "\\setup.log"}) +
                crlf({"[APPFOLDERS]", group, "[FONTS]", "[APPDIR]", appDir + "\\data", appDir,
                      product.folder().ansiPath() + "Typed", "[REGVALUES]",
                      std::string("HKLM,") + wizardUninstallKey + ",UninstallString",
                      std::string("HKLM,") + wizardUninstallKey + ",DisplayName",
                      "HKCU,Software\\NorvaneWizardTest,Group", "HKCU,Software\\NorvaneWizardTest,Folder",
                      "[INIKEYS]", "[REGENTRY]", std::string("HKLM,") + wizardUninstallKey,
                      "HKCU,Software\\NorvaneWizardTest", "[REGDLLS]", "[RUNAPPS]"});
    EXPECT_EQ(log, expected);
}

// The ".rtf" test is case-sensitive: Licence.RTF shows its control words.
// No, Esc and the close box all ask before leaving; leaving installs nothing.
// Welcome, the first page here, has no Back.
TEST_F(WizardTest, LicenceNamedInCapitalsShowsAsPlainTextAndEveryWayOutAsks) {
    const WizardLanguage& english = englishWizardLanguage();
    WizardScript script;
    script.languages = "English";
    script.licenseName = "Licence.RTF";
    script.dialogsOff = {"LanguageDialog"};
    product.writeScript(script);
    auto setup = product.start();
    // Without the language page there is no way back from Welcome.
    HWND welcome = waitForPage(*setup, english.titles.welcome);
    ASSERT_TRUE(welcome);
    EXPECT_FALSE(itemVisible(welcome, IDC_BACK));
    ASSERT_TRUE(leavePage(welcome, IDC_NEXT));
    HWND page = waitForPage(*setup, english.titles.license);
    ASSERT_TRUE(page);
    EXPECT_NE(itemText(page, IDC_MAIN_EDIT).find(L"{\\rtf1\\ansi"), std::wstring::npos)
        << utf8(itemText(page, IDC_MAIN_EDIT));
    keepScreenshot(page, "license_plain_rtf");
    for (const auto& leave : {testsupport::pressEscape, testsupport::pressCloseBox}) {
        leave(page);
        HWND confirm = waitForPage(*setup, english.titles.exitSetup);
        ASSERT_TRUE(confirm);
        testsupport::click(confirm, IDC_BACK);
        EXPECT_TRUE(testsupport::waitGone(confirm));
        EXPECT_TRUE(::IsWindowVisible(page));
    }
    testsupport::click(page, IDC_LICENSE_NO);
    HWND confirm = waitForPage(*setup, english.titles.exitSetup);
    ASSERT_TRUE(confirm);
    testsupport::click(confirm, IDC_EXIT_SETUP);
    EXPECT_EQ(setup->exitCode(), 0u);
    EXPECT_FALSE(exists(product.defaultAppDir()));
}

// The current language is not loaded again: its file may be gone by then.
// Another language whose file is missing ends Setup with the file's box.
TEST_F(WizardTest, OnlyAnotherLanguageIsLoadedAndAMissingOneEndsSetup) {
    const WizardLanguage& english = englishWizardLanguage();
    WizardScript script;
    script.languages = "English,Klingon";
    product.writeScript(script);
    {
        auto setup = product.start();
        HWND page = waitForPage(*setup, english.titles.language);
        ASSERT_TRUE(page);
        ASSERT_TRUE(::DeleteFileW((product.folder().path() + L"English.dat").c_str()));
        ASSERT_TRUE(leavePage(page, IDC_NEXT));
        HWND welcome = waitForPage(*setup, english.titles.welcome);
        ASSERT_TRUE(welcome);
        testsupport::click(welcome, IDCANCEL);
        HWND confirm = waitForPage(*setup, english.titles.exitSetup);
        ASSERT_TRUE(confirm);
        testsupport::click(confirm, IDC_EXIT_SETUP);
        EXPECT_EQ(setup->exitCode(), 0u);
    }
    ASSERT_TRUE(writeFile(product.folder().path() + L"English.dat", inCodePage(english.file(), CP_ACP)));
    auto setup = product.start();
    HWND page = waitForPage(*setup, english.titles.language);
    ASSERT_TRUE(page);
    ASSERT_TRUE(testsupport::chooseListItem(page, IDC_LIST, L"Klingon"));
    testsupport::click(page, IDC_NEXT);
    HWND box = setup->waitForDialog(L"Error");
    ASSERT_TRUE(box);
    EXPECT_EQ(messageBoxText(box), L"Can not open file: \"Klingon.dat\"");
    testsupport::click(box, IDOK);
    EXPECT_EQ(setup->exitCode(), exitFailure);
}

INSTANTIATE_TEST_SUITE_P(Languages, WholeInstallationTest, ::testing::ValuesIn(languageRuns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace setup::testing
