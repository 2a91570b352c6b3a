// Driving the dialogs of another process as a user would: find a dialog by
// its class and title or by a control it holds, press its buttons by
// control id, type into its boxes, choose in its lists and trees, and wait
// on what it shows (never on a fixed sleep).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// A visible top-level window of the process with this class (any when
// empty) and this exact title (any when empty); NULL when none showed up
// in time or the process ended.
HWND waitForVisibleWindow(DWORD processId, const std::wstring& className, const std::wstring& title,
                          std::chrono::milliseconds timeout = std::chrono::seconds(20));
// A visible dialog of the process that holds this control.
HWND waitForDialogWith(DWORD processId, int controlId, std::chrono::milliseconds timeout = std::chrono::seconds(20));
// A visible window owned by this one: its message box or question.
HWND waitForOwnedWindow(HWND owner, std::chrono::milliseconds timeout = std::chrono::seconds(20));
// Waits until the window is destroyed or hidden.
bool waitGone(HWND window, std::chrono::milliseconds timeout = std::chrono::seconds(20));

// A control's text ("<no control N>" when the dialog lacks it).
std::wstring itemText(HWND dialog, int id);
// Replaces a box's text, as typing would.
void typeText(HWND dialog, int id, const std::wstring& text);
bool itemEnabled(HWND dialog, int id);
bool itemVisible(HWND dialog, int id);
bool itemChecked(HWND dialog, int id);

// A button as the dialog sees its click: the command, whatever the
// button's state.
void click(HWND dialog, int id);
// A button's click, sent: true once the dialog has handled it (false after
// the timeout). For checking that a click changed nothing; a click that
// opens a modal window would keep it waiting.
bool clickHandled(HWND dialog, int id, std::chrono::milliseconds timeout = std::chrono::seconds(10));
// A button as a mouse click on it: check boxes and radio buttons change
// their state first. (Wine clicks a disabled button too: test for the
// button's state rather than pressing it.)
void press(HWND dialog, int id);
// The Esc key, as the dialog manager turns it into IDCANCEL.
void pressEscape(HWND dialog);
// The close box of the caption.
void pressCloseBox(HWND window);

// The items of a list box, in its order.
std::vector<std::wstring> listItems(HWND dialog, int id);
// The selected item's text; none without a selection.
std::optional<std::wstring> selectedListItem(HWND dialog, int id);
// Selects the item with this exact text and tells the dialog, as a click
// on it does; false when there is no such item.
bool chooseListItem(HWND dialog, int id, const std::wstring& text);

// A tree view of another process: its items' texts, expansion and the
// selection, read through memory lent in that process.
class RemoteTree {
public:
    explicit RemoteTree(HWND tree);
    RemoteTree(const RemoteTree&) = delete;
    RemoteTree& operator=(const RemoteTree&) = delete;
    ~RemoteTree();

    HTREEITEM root() const;
    // Expands the item (its owner fills in the children) and gives them.
    std::vector<HTREEITEM> expandedChildren(HTREEITEM item) const;
    std::wstring text(HTREEITEM item) const;
    // The first child whose text satisfies the test; NULL when none.
    template <typename Test>
    HTREEITEM child(HTREEITEM item, Test test) const {
        for (HTREEITEM candidate : expandedChildren(item))
            if (test(text(candidate))) return candidate;
        return nullptr;
    }
    void select(HTREEITEM item) const;

private:
    HWND tree_;
    HANDLE process_ = nullptr;
    void* lent_ = nullptr;
};

// Raises the window until nothing covers it, lets it repaint, and writes
// its screenshot (see saveScreenshot); the path written, or empty.
std::wstring screenshotUncovered(HWND window, const std::wstring& name);

}  // namespace testsupport
