// The destination folder page of the real Setup.exe against real volumes:
// a drive letter mapped to a 1 MiB volume (and the same volume as a network
// share), the shell's folder browser driven through its tree, a folder too long for the
// installation's paths, and leaving Setup from the page.
#include "common/win32/WideText.h"
#include "installer/resources/SetupResourceIds.h"
#include "installer/app/tests/WizardProduct.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/GuiTest.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <cwctype>
#include <string>

namespace setup::testing {
namespace {

using testsupport::itemEnabled;
using testsupport::waitFor;

std::wstring fromAnsi(const std::string& text) { return win32::toWide(text, CP_ACP); }

// The drive letter ("T:") and share the test set-up maps to the small volume.
std::string smallDrive() {
    const char* drive = std::getenv("WIZARD_SMALL_DRIVE");
    return drive ? drive : "";
}
const std::string smallShare = "\\\\norvane-small\\share";

unsigned long long freeKB(const std::string& root) {
    ULARGE_INTEGER available{};
    if (!::GetDiskFreeSpaceExA(root.c_str(), &available, nullptr, nullptr)) return 0;
    return available.QuadPart / 1024;
}

const WizardLanguage& english = englishWizardLanguage();

class TargetDirTest : public ::testing::Test {
protected:
    TargetDirTest() : product(wide(::testing::UnitTest::GetInstance()->current_test_info()->name())) {}

    // Setup started with only the destination and program folder pages.
    HWND startAtTargetDir(const std::string& requiredKB, const std::string& installationPath = {}) {
        WizardScript script;
        script.languages = "English";
        script.requiredDiskSpace = requiredKB;
        script.installationPath = installationPath;
        script.dialogsOff = {"LanguageDialog", "WelcomeDialog", "LicenseDialog", "ReadmeDialog", "UserInfoDialog",
                             "ProgramIconOptionsDialog", "StartDialog", "FinishDialog"};
        product.writeScript(script);
        setup = product.start();
        return waitForPage(*setup, english.titles.targetDir);
    }
    // The small volume is there, and small.
    void requireSmallVolume() {
        ASSERT_FALSE(smallDrive().empty()) << "the test set-up maps a drive letter to the small volume";
        if (freeKB(smallDrive() + "\\") >= 1500) GTEST_SKIP() << "no small volume could be mounted here";
    }
    void leaveSetup(HWND page) {
        testsupport::click(page, IDCANCEL);
        HWND confirm = waitForPage(*setup, english.titles.exitSetup);
        ASSERT_TRUE(confirm);
        testsupport::click(confirm, IDC_EXIT_SETUP);
        EXPECT_EQ(setup->exitCode(), 0u);
    }
    // Browse, the folder chosen in the shell's browser by its path, OK.
    void browseTo(HWND page, const std::string& path) {
        testsupport::click(page, IDC_BROWSE);
        HWND browser = waitForPage(*setup, english.titles.chooseDir);
        ASSERT_TRUE(browser) << "no folder browser with the caption of the settings";
        EXPECT_TRUE(waitFor([&] { return hasStaticText(browser, L"Where shall Wizard Tool go?"); }));
        testsupport::RemoteTree tree(::FindWindowExW(browser, nullptr, L"SysTreeView32", nullptr));
        HTREEITEM item = driveItem(tree, path.substr(0, 2));
        ASSERT_TRUE(item) << "no item for " << path.substr(0, 2);
        std::size_t from = 3;
        while (from < path.size()) {
            const std::size_t end = std::min(path.find('\\', from), path.size());
            const std::wstring name = fromAnsi(path.substr(from, end - from));
            item = tree.child(item, [&](const std::wstring& text) { return _wcsicmp(text.c_str(), name.c_str()) == 0; });
            ASSERT_TRUE(item) << "no folder " << path.substr(from, end - from);
            from = end + 1;
        }
        tree.select(item);
        testsupport::click(browser, IDOK);
        EXPECT_TRUE(testsupport::waitGone(browser));
    }

    static bool hasStaticText(HWND window, const std::wstring& text) {
        for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            if (testsupport::windowText(child) == text) return true;
        return false;
    }
    // The item of a drive: its text names the drive (" (C:)"). Wine's
    // browser lists the drives at the top of its tree; below a computer
    // item they would be one level down.
    static HTREEITEM driveItem(const testsupport::RemoteTree& tree, const std::string& drive) {
        const std::wstring letter = fromAnsi(drive);
        auto namesDrive = [&](const std::wstring& text) {
            std::wstring upper = text;
            for (wchar_t& c : upper) c = static_cast<wchar_t>(std::towupper(c));
            return upper.find(letter) != std::wstring::npos;
        };
        if (HTREEITEM item = tree.child(tree.root(), namesDrive)) return item;
        std::string seen;
        for (HTREEITEM top : tree.expandedChildren(tree.root())) {
            if (HTREEITEM item = tree.child(top, namesDrive)) return item;
            seen += utf8(tree.text(top)) + "; ";
        }
        ADD_FAILURE() << "the browser's tree shows " << utf8(tree.text(tree.root())) << " with " << seen;
        return nullptr;
    }

    WizardProduct product;
    std::unique_ptr<SetupProcess> setup;
};

TEST_F(TargetDirTest, TooLittleSpaceDisablesNextOnlyWhenChecked) {
    requireSmallVolume();
    if (HasFatalFailure() || IsSkipped()) return;
    const std::string drive = smallDrive();
    const std::string free = std::to_string(freeKB(drive + "\\")) + " KB";

    // The default on the small volume: 1500 KB needed, Next disabled and a
    // press on it does nothing.
    HWND page = startAtTargetDir("1500", drive + "\\Wizard Tool");
    ASSERT_TRUE(page);
    EXPECT_EQ(itemText(page, IDC_TEXT5), L"Space required:");
    EXPECT_EQ(itemText(page, IDC_REQUIRED_SPACE), L"1500 KB");
    EXPECT_EQ(itemText(page, IDC_TEXT7), L"Space available:");
    EXPECT_EQ(itemText(page, IDC_FREE_SPACE), fromAnsi(free));
    EXPECT_FALSE(itemEnabled(page, IDC_NEXT));
    screenshot(page, L"wizard_target_dir_too_little_space");

    // A folder with enough space, through the browser: Next again.
    browseTo(page, "C:\\users");
    EXPECT_EQ(itemText(page, IDC_MAIN_EDIT), L"C:\\users\\Wizard Tool");
    EXPECT_TRUE(itemEnabled(page, IDC_NEXT));
    EXPECT_NE(itemText(page, IDC_FREE_SPACE), fromAnsi(free));

    // Typing does not check: a folder on the small volume is taken.
    testsupport::typeText(page, IDC_MAIN_EDIT, fromAnsi(drive + "\\Typed"));
    EXPECT_TRUE(itemEnabled(page, IDC_NEXT));
    ASSERT_TRUE(leavePage(page, IDC_NEXT));
    HWND group = waitForPage(*setup, english.titles.programGroup);
    ASSERT_TRUE(group);
    // Back: the page opens on what Next took and checks it.
    ASSERT_TRUE(leavePage(group, IDC_BACK));
    page = waitForPage(*setup, english.titles.targetDir);
    ASSERT_TRUE(page);
    EXPECT_EQ(itemText(page, IDC_MAIN_EDIT), fromAnsi(drive + "\\Typed"));
    EXPECT_FALSE(itemEnabled(page, IDC_NEXT));
    leaveSetup(page);
}

// (The shell lists only the drives Wine knew when it started, so the
// browser reaches C: but not the test's small volume.)
TEST_F(TargetDirTest, BrowsingAppendsTheDefaultDirectoryNameToTheChosenFolder) {
    HWND page = startAtTargetDir("");
    ASSERT_TRUE(page);
    browseTo(page, "C:\\");
    EXPECT_EQ(itemText(page, IDC_MAIN_EDIT), L"C:\\Wizard Tool");
    browseTo(page, "C:\\users");
    EXPECT_EQ(itemText(page, IDC_MAIN_EDIT), L"C:\\users\\Wizard Tool");
    // Cancelling the browser changes nothing.
    testsupport::click(page, IDC_BROWSE);
    HWND browser = waitForPage(*setup, english.titles.chooseDir);
    ASSERT_TRUE(browser);
    screenshot(browser, L"wizard_folder_browser");
    testsupport::click(browser, IDCANCEL);
    EXPECT_TRUE(testsupport::waitGone(browser));
    EXPECT_EQ(itemText(page, IDC_MAIN_EDIT), L"C:\\users\\Wizard Tool");
    leaveSetup(page);
}

// A network folder's space is read on its share's root: the folder itself
// need not exist yet.
TEST_F(TargetDirTest, NetworkFolderSpaceIsTheSharesFreeSpace) {
    const std::string share = smallShare + "\\";
    const unsigned long long shareFree = freeKB(share);
    if (shareFree == 0) GTEST_SKIP() << "this Wine cannot reach the mapped share";
    HWND page = startAtTargetDir("500", smallShare + "\\Wizard Tool");
    ASSERT_TRUE(page);
    EXPECT_EQ(itemText(page, IDC_FREE_SPACE), std::to_wstring(shareFree) + L" KB");
    EXPECT_TRUE(itemEnabled(page, IDC_NEXT));
    leaveSetup(page);
}

TEST_F(TargetDirTest, AFolderTooLongForTheInstallationsPathsIsRefusedWithItsLimit) {
    HWND page = startAtTargetDir("");
    ASSERT_TRUE(page);
    std::string tooLong = product.folder().ansiPath();
    tooLong += std::string(246 - tooLong.size(), 'x');
    testsupport::typeText(page, IDC_MAIN_EDIT, fromAnsi(tooLong));
    testsupport::click(page, IDC_NEXT);
    HWND box = testsupport::waitForOwnedWindow(page);
    ASSERT_TRUE(box);
    EXPECT_EQ(testsupport::windowText(box), fromAnsi(english.titles.targetDir));
    EXPECT_NE(messageBoxText(box).find(L"245"), std::wstring::npos) << utf8(messageBoxText(box));
    screenshot(box, L"wizard_target_dir_too_long");
    testsupport::click(box, IDOK);
    EXPECT_TRUE(testsupport::waitGone(box));
    EXPECT_TRUE(::IsWindowVisible(page));
    // One character less is taken.
    tooLong.pop_back();
    testsupport::typeText(page, IDC_MAIN_EDIT, fromAnsi(tooLong));
    ASSERT_TRUE(leavePage(page, IDC_NEXT));
    HWND group = waitForPage(*setup, english.titles.programGroup);
    ASSERT_TRUE(group);
    // An empty box: Next does nothing.
    testsupport::typeText(group, IDC_MAIN_EDIT, L"");
    ASSERT_TRUE(testsupport::clickHandled(group, IDC_NEXT));
    EXPECT_TRUE(::IsWindowVisible(group));
    ASSERT_TRUE(leavePage(group, IDC_BACK));
    page = waitForPage(*setup, english.titles.targetDir);
    ASSERT_TRUE(page);
    EXPECT_EQ(itemText(page, IDC_MAIN_EDIT), fromAnsi(tooLong));
    testsupport::typeText(page, IDC_MAIN_EDIT, L"");
    ASSERT_TRUE(testsupport::clickHandled(page, IDC_NEXT));
    EXPECT_TRUE(::IsWindowVisible(page));
    leaveSetup(page);
    // Nothing was installed.
    EXPECT_EQ(::GetFileAttributesW(fromAnsi(tooLong).c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(::GetFileAttributesW(fromAnsi(product.defaultAppDir()).c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace setup::testing
