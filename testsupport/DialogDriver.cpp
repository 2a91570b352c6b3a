/*
 * Drives another process's dialogs from a test. It finds a visible top-level window of a given
 * process by class, title or a control it holds, then reads and sets control state, and sends
 * clicks and keys. The wait helpers give waitFor a condition that also ends when the target
 * process or owner window is gone, so they return null rather than running out the timeout. Posted
 * messages return before the dialog reacts, while clickHandled blocks until it has. RemoteTree
 * reads tree-view text through memory it lends inside the tree's process.
 */
#include "testsupport/DialogDriver.h"

#include "testsupport/GuiTest.h"

#include <commctrl.h>

namespace testsupport {
namespace {

// Search state carried through EnumWindows' LPARAM. A null or empty className or title, or a zero
// controlId, means that field matches any window, and found stays null until a match.
struct VisibleSearch {
    DWORD processId;
    const std::wstring* className;
    const std::wstring* title;
    int controlId;
    HWND found;
};

// Returning FALSE stops EnumWindows, so found holds the first matching window in enumeration
// order.
BOOL CALLBACK matchVisible(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<VisibleSearch*>(parameter);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !::IsWindowVisible(window)) return TRUE;
    if (search->className && !search->className->empty()) {
        wchar_t className[256] = {};
        ::GetClassNameW(window, className, 256);
        if (*search->className != className) return TRUE;
    }
    if (search->title && !search->title->empty() && windowText(window) != *search->title) return TRUE;
    if (search->controlId && !::GetDlgItem(window, search->controlId)) return TRUE;
    search->found = window;
    return FALSE;
}

// A zero-timeout wait returns WAIT_TIMEOUT only while the process object is unsignalled, that is,
// still running. If OpenProcess fails, this reports not running, which ends waits early.
bool processRunning(DWORD processId) {
    const HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, processId);
    if (!process) return false;
    const bool running = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return running;
}

// Taken by value so the lambda can fill found in this copy. Null comes back on timeout or when the
// process has exited without a match.
HWND waitForMatch(VisibleSearch search, std::chrono::milliseconds timeout) {
    waitFor(
        [&] {
            ::EnumWindows(matchVisible, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr || !processRunning(search.processId);
        },
        timeout);
    return search.found;
}

}  // namespace

HWND waitForVisibleWindow(DWORD processId, const std::wstring& className, const std::wstring& title,
                          std::chrono::milliseconds timeout) {
    return waitForMatch({processId, &className, &title, 0, nullptr}, timeout);
}

HWND waitForDialogWith(DWORD processId, int controlId, std::chrono::milliseconds timeout) {
    // "#32770" is the system dialog-box class, so only dialogs that hold controlId match, whatever
    // their title.
    const std::wstring dialogClass = L"#32770";
    return waitForMatch({processId, &dialogClass, nullptr, controlId, nullptr}, timeout);
}

namespace {

struct OwnedSearch {
    HWND owner;
    HWND found;
};

BOOL CALLBACK matchOwned(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<OwnedSearch*>(parameter);
    if (::GetWindow(window, GW_OWNER) != search->owner || !::IsWindowVisible(window)) return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

// The wait also ends once the owner is destroyed, returning null.
HWND waitForOwnedWindow(HWND owner, std::chrono::milliseconds timeout) {
    OwnedSearch search{owner, nullptr};
    waitFor(
        [&] {
            ::EnumWindows(matchOwned, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr || !::IsWindow(owner);
        },
        timeout);
    return search.found;
}

// A window that is merely hidden counts as gone. The result is waitFor's.
bool waitGone(HWND window, std::chrono::milliseconds timeout) {
    return waitFor([&] { return !::IsWindow(window) || !::IsWindowVisible(window); }, timeout);
}

std::wstring itemText(HWND dialog, int id) {
    HWND item = ::GetDlgItem(dialog, id);
    // A placeholder naming the id makes a failed comparison show which control was missing.
    return item ? windowText(item) : L"<no control " + std::to_wstring(id) + L">";
}

// WM_SETTEXT replaces the text at once, with no keystrokes and no per-key notifications.
void typeText(HWND dialog, int id, const std::wstring& text) {
    ::SendMessageW(::GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

bool itemEnabled(HWND dialog, int id) { return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE; }

bool itemVisible(HWND dialog, int id) { return ::IsWindowVisible(::GetDlgItem(dialog, id)) != FALSE; }

bool itemChecked(HWND dialog, int id) {
    return ::SendMessageW(::GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Posts the notification the button would send. It does not pass through the button, so it arrives
// even if the button is disabled, and this returns before the dialog handles it.
void click(HWND dialog, int id) {
    ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

// True only if the dialog processed the command within the timeout. For example, 500 ms is passed
// as 500 to SendMessageTimeoutW, and a hung dialog gives false.
bool clickHandled(HWND dialog, int id, std::chrono::milliseconds timeout) {
    DWORD_PTR answer = 0;
    return ::SendMessageTimeoutW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                                 reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)), SMTO_NORMAL,
                                 static_cast<UINT>(timeout.count()), &answer) != 0;
}

// BM_CLICK makes the button click itself, so its own state and notifications apply, unlike click.
void press(HWND dialog, int id) { ::PostMessageW(::GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

// A posted key-down and key-up pair imitating one Esc press.
void pressEscape(HWND dialog) {
    ::PostMessageW(dialog, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    ::PostMessageW(dialog, WM_KEYUP, VK_ESCAPE, 0xC0010001);
}

void pressCloseBox(HWND window) { ::PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

// For each index, the length is read first, then a buffer one longer for the terminator, then
// trimmed to the length. A negative length is taken as zero. A missing list gives LB_ERR as the
// count, so the loop is skipped and the result is empty.
std::vector<std::wstring> listItems(HWND dialog, int id) {
    const HWND list = ::GetDlgItem(dialog, id);
    std::vector<std::wstring> items;
    const LRESULT count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT index = 0; index < count; ++index) {
        const LRESULT length = ::SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
        std::wstring text(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, L'\0');
        ::SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length < 0 ? 0 : length));
        items.push_back(text);
    }
    return items;
}

std::optional<std::wstring> selectedListItem(HWND dialog, int id) {
    const LRESULT selected = ::SendMessageW(::GetDlgItem(dialog, id), LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR) return std::nullopt;
    // Re-reads every item, and at throws if the list changed and the index is now out of range.
    return listItems(dialog, id).at(static_cast<std::size_t>(selected));
}

// Selects the first exact match. LB_SETCURSEL does not notify the parent, so LBN_SELCHANGE is
// posted to make the dialog react.
bool chooseListItem(HWND dialog, int id, const std::wstring& text) {
    const std::vector<std::wstring> items = listItems(dialog, id);
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index] != text) continue;
        const HWND list = ::GetDlgItem(dialog, id);
        ::SendMessageW(list, LB_SETCURSEL, index, 0);
        ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
        return true;
    }
    return false;
}

// Opens the tree's process with memory rights and commits a 4096-byte page there. Either step may
// fail and leave null, and text then returns empty.
RemoteTree::RemoteTree(HWND tree) : tree_(tree) {
    DWORD owner = 0;
    ::GetWindowThreadProcessId(tree, &owner);
    process_ = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, owner);
    if (process_) lent_ = ::VirtualAllocEx(process_, nullptr, 4096, MEM_COMMIT, PAGE_READWRITE);
}

RemoteTree::~RemoteTree() {
    if (lent_) ::VirtualFreeEx(process_, lent_, 0, MEM_RELEASE);
    if (process_) ::CloseHandle(process_);
}

HTREEITEM RemoteTree::root() const {
    return reinterpret_cast<HTREEITEM>(::SendMessageW(tree_, TVM_GETNEXTITEM, TVGN_ROOT, 0));
}

// Expands first so that children filled in on expansion exist. It then walks the first child and
// its siblings until a null handle.
std::vector<HTREEITEM> RemoteTree::expandedChildren(HTREEITEM item) const {
    ::SendMessageW(tree_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
    std::vector<HTREEITEM> children;
    for (auto child = reinterpret_cast<HTREEITEM>(
             ::SendMessageW(tree_, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item)));
         child; child = reinterpret_cast<HTREEITEM>(
                    ::SendMessageW(tree_, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(child))))
        children.push_back(child);
    return children;
}

std::wstring RemoteTree::text(HTREEITEM item) const {
    if (!lent_) return {};
    // The item's description first, its text buffer behind it.
    constexpr int capacity = 1024;
    // The TVITEMW sits at offset 0 and the text starts at byte 512. 1024 wide chars take 2048
    // bytes, ending at 2560, inside the 4096-byte page.
    auto* buffer = reinterpret_cast<wchar_t*>(static_cast<char*>(lent_) + 512);
    TVITEMW description{};
    description.mask = TVIF_TEXT | TVIF_HANDLE;
    description.hItem = item;
    description.pszText = buffer;
    description.cchTextMax = capacity;
    SIZE_T moved = 0;
    if (!::WriteProcessMemory(process_, lent_, &description, sizeof description, &moved)) return {};
    if (!::SendMessageW(tree_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(lent_))) return {};
    wchar_t text[capacity] = {};
    // Reads one character short of the local array, so its last zero stays and the result holds at
    // most 1023 characters.
    if (!::ReadProcessMemory(process_, buffer, text, sizeof text - sizeof(wchar_t), &moved)) return {};
    return text;
}

void RemoteTree::select(HTREEITEM item) const {
    ::SendMessageW(tree_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
}

// Raises the window without activating it, retrying until four points just inside its corners and
// its centre all belong to it. The right and bottom edges are exclusive, hence 3 there and 2 on
// the left and top. The wait's result is ignored, and the screenshot is taken after a forced
// repaint of the window and its children.
std::wstring screenshotUncovered(HWND window, const std::wstring& name) {
    waitFor([&] {
        ::SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        RECT r{};
        ::GetWindowRect(window, &r);
        const POINT probes[] = {{r.left + 2, r.top + 2},
                                {r.right - 3, r.top + 2},
                                {r.left + 2, r.bottom - 3},
                                {r.right - 3, r.bottom - 3},
                                {(r.left + r.right) / 2, (r.top + r.bottom) / 2}};
        for (POINT p : probes) {
            HWND at = ::WindowFromPoint(p);
            if (!at || ::GetAncestor(at, GA_ROOT) != window) return false;
        }
        return true;
    });
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    return saveScreenshot(window, name);
}

}  // namespace testsupport
