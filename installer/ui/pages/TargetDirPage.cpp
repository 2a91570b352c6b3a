/*
 * Runs the destination page. A required space of zero switches the space display off; otherwise
 * the page shows the required and free kilobytes, and Next is enabled only while the free space is
 * enough. Browse opens the shell folder browser rooted at the desktop, puts the chosen folder plus
 * the default directory name into the box, and checks the space again. Next rejects folders that
 * are empty or too long once expanded, then stores the typed text. Back puts the default
 * installation path back.
 */
#include "installer/ui/pages/TargetDirPage.h"

#include "common/win32/ComPtr.h"
#include "installer/core/SetupSettings.h"
#include "installer/core/startup/RaiseWinException.h"
#include "installer/files/FreeSpace.h"
#include "installer/resources/SetupResourceIds.h"
#include "installer/ui/pages/ControlText.h"
#include "installer/ui/pages/TargetFolderRules.h"

#include <shlobj.h>

#include <memory>

namespace setup {
namespace {

constexpr TextBinding texts[] = {
    {IDC_TEXT1, "TargetDirText1"}, {IDC_TEXT2, "TargetDirText2"},   {IDC_TEXT3, "TargetDirText3"},
    {IDC_TEXT4, "TargetDirText4"}, {IDC_MAIN_EDIT, "AppDir"},       {IDC_BROWSE, "TargetDirBrowse"},
    {IDC_BACK, "TargetDirBack"},   {IDC_NEXT, "TargetDirNext"},     {IDCANCEL, "TargetDirCancel"}};
constexpr PageLayout layout{"TargetDirTitle", texts};

// kilobytes(1500) gives "1500 KB".
std::string kilobytes(std::uint32_t value) { return std::to_string(value) + " KB"; }

// The browser's caption, set once its window exists.
int CALLBACK browserEvent(HWND browser, UINT event, LPARAM, LPARAM caption) {
    // caption is the address of the std::string local to browse(), which stays alive because
    // SHBrowseForFolderA is modal and returns before browse() does.
    if (event == BFFM_INITIALIZED) ::SetWindowTextA(browser, reinterpret_cast<const std::string*>(caption)->c_str());
    return 0;
}

// An item ID list the shell allocated, given back through its allocator.
struct ShellMemoryRelease {
    IMalloc* allocator;
    // Lists are freed with the shell allocator, not with delete; the allocator is borrowed, and
    // browse() declares its ComPtr before both lists so that it is released after them.
    void operator()(ITEMIDLIST* list) const noexcept { allocator->Free(list); }
};
using ShellItemList = std::unique_ptr<ITEMIDLIST, ShellMemoryRelease>;

}  // namespace

TargetDirPage::TargetDirPage(HWND dialog, SetupSettings& settings) : StandardPage(dialog, settings, layout) {}

bool TargetDirPage::prepare() {
    requiredKB_ = settings().getNumber("RequiredDiskSpace", 10);
    // Zero switches the space check off: the four space controls are hidden, and checkSpace
    // returns early, so Next is never disabled for space.
    if (requiredKB_ == 0) {
        for (int id : {IDC_TEXT5, IDC_REQUIRED_SPACE, IDC_TEXT7, IDC_FREE_SPACE}) ::ShowWindow(item(id), SW_HIDE);
        return true;
    }
    // These two texts are bound only here because they show only when a requirement is set.
    setItemTextFrom(IDC_TEXT5, "TargetDirText5");
    setItemTextFrom(IDC_TEXT7, "TargetDirText7");
    setText(item(IDC_REQUIRED_SPACE), kilobytes(requiredKB_));
    // The first check uses the stored appDir, the same value the AppDir binding put into the edit
    // box.
    checkSpace(settings().appDir());
    return true;
}

void TargetDirPage::checkSpace(const std::string& folder) {
    if (requiredKB_ == 0) return;
    // For example, 2048 KB required against 1024 KB free disables Next until a Browse reaches a
    // drive with enough space.
    const std::uint32_t freeKB = freeSpaceKB(folder);
    setText(item(IDC_FREE_SPACE), kilobytes(freeKB));
    ::EnableWindow(item(IDC_NEXT), !tooLittleSpace(requiredKB_, freeKB));
}

bool TargetDirPage::beforeNext() {
    const std::string folder = editText(item(IDC_MAIN_EDIT));
    // An empty box ignores Next silently and keeps the page open.
    if (folder.empty()) return false;
    // A longer folder would reach the installation cut off or overrunning
    // its path buffers: the user is told the limit and stays on the page.
    if (!fitsTargetFolder(settings().expanded(folder))) {
        // The length test uses the expanded text, because variables such as %ProgramFiles% can
        // make the path longer than it looks.
        const std::string message = "The destination folder is too long. It may have at most " +
                                    std::to_string(longestTargetFolder()) + " characters.";
        const std::string caption = settings().get("TargetDirTitle");
        ::MessageBoxA(dialog(), message.c_str(), caption.c_str(), MB_OK | MB_ICONWARNING);
        ::SetFocus(item(IDC_MAIN_EDIT));
        return false;
    }
    // The folder is stored as typed, unexpanded, for the later pages to use.
    settings().setAppDir(folder);
    return true;
}

// Back drops whatever was typed, so a later visit to this page starts from the default path again.
void TargetDirPage::beforeBack() { settings().setAppDir(settings().defaultInstallationPath()); }

bool TargetDirPage::command(int id, int) {
    // Any other id returns false, leaving the command unhandled.
    if (id != IDC_BROWSE) return false;
    browse();
    return true;
}

void TargetDirPage::browse() {
    win32::ComPtr<IShellFolder> desktop;
    // Failing to get the desktop or the shell allocator raises an exception instead of silently
    // returning.
    if (FAILED(::SHGetDesktopFolder(desktop.put()))) raiseWinException("SHGetDesktopFolder failed");
    win32::ComPtr<IMalloc> allocator;
    if (FAILED(::SHGetMalloc(allocator.put()))) raiseWinException("Couldn't obtain Shell Malloc");

    // The desktop itself as the browser's root.
    ITEMIDLIST* parsed = nullptr;
    // Parsing an empty name on the desktop folder gives the desktop's own ID list; the array is
    // writable because ParseDisplayName takes a non-const string.
    wchar_t nothing[] = L"";
    // If parsing fails, or yields no list, no browser opens and nothing changes.
    if (FAILED(desktop->ParseDisplayName(dialog(), nullptr, nothing, nullptr, &parsed, nullptr)) || !parsed) return;
    const ShellItemList root(parsed, ShellMemoryRelease{allocator.get()});

    const std::string instruction = settings().get("ChooseDirText1");
    const std::string caption = settings().get("ChooseDirTitle");
    char chosenName[MAX_PATH] = "";
    BROWSEINFOA browser{};
    browser.hwndOwner = dialog();
    browser.pidlRoot = root.get();
    browser.pszDisplayName = chosenName;
    browser.lpszTitle = instruction.c_str();
    // Only file-system folders can be chosen, so a chosen item normally has a path.
    browser.ulFlags = BIF_RETURNONLYFSDIRS;
    browser.lpfn = browserEvent;
    browser.lParam = reinterpret_cast<LPARAM>(&caption);
    const ShellItemList chosen(::SHBrowseForFolderA(&browser), ShellMemoryRelease{allocator.get()});
    if (!chosen) return;  // cancelled: nothing changes

    char path[MAX_PATH] = "";
    // An item without a file-system path leaves the box and the space display unchanged.
    if (!::SHGetPathFromIDListA(chosen.get(), path)) return;
    // "D:\Tools" becomes "D:\Tools\" plus the default directory name.
    const std::string folder = browsedTargetFolder(path, settings().defaultDirectoryName());
    setText(item(IDC_MAIN_EDIT), folder);
    // The space is rechecked for the browsed folder; typed text is checked only when Next stores
    // it.
    checkSpace(folder);
}

}  // namespace setup
