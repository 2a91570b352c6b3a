/*
 * Shows the drop-downs of a drawn menu bar one after another with TrackPopupMenuEx, while a thread
 * message-filter hook watches the menu's modal loop. FilterScope sets the hook and the tracked
 * menu in file-level state for exactly one tracking call and clears both afterwards. Through that
 * state the hook calls follow, which decides whether Left, Right or the pointer over another item
 * ends the current drop-down and stores that item in next_. open then loops to next_, and a next_
 * of -1 ends the loop.
 */
#include "client/ui/ToolbarMenu.h"

namespace ui {

namespace {

// The menu being shown; menus are modal, so there is at most one.
cToolbarMenu* tracking = nullptr;
HHOOK filterHook = nullptr;

class FilterScope {
public:
    FilterScope(cToolbarMenu* menu, HOOKPROC proc) {
        tracking = menu;
        filterHook = ::SetWindowsHookExW(WH_MSGFILTER, proc, nullptr, ::GetCurrentThreadId());
    }
    FilterScope(const FilterScope&) = delete;
    FilterScope& operator=(const FilterScope&) = delete;
    ~FilterScope() {
        if (filterHook) ::UnhookWindowsHookEx(filterHook);
        filterHook = nullptr;
        tracking = nullptr;
    }
};

}  // namespace

cToolbarMenu::~cToolbarMenu() {
    if (!destroyed_) return;
    *destroyed_ = true;
    ::EndMenu();
}

void cToolbarMenu::open(int item) {
    if (!window_ || tracking) return;
    // This flag lives on open's own stack; the destructor sets it through destroyed_ when the
    // window goes during tracking, so open returns without touching any member.
    bool destroyed = false;
    destroyed_ = &destroyed;
    while (item >= 0 && item < bar_.count()) {
        HMENU menu = bar_.dropDown(item);
        if (!menu) break;
        current_ = item;
        next_ = -1;
        bar_.setOpen(item, true);
        RECT box = bar_.itemBox(item);
        RECT window{};
        ::GetWindowRect(window_, &window);
        ::OffsetRect(&box, window.left, window.top);
        // The item's box in screen coordinates is passed as the area to avoid, so the drop-down
        // opens below the item without covering it.
        TPMPARAMS params{sizeof params, box};
        {
            FilterScope scope(this, &cToolbarMenu::filter);
            ::TrackPopupMenuEx(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_VERTICAL, box.left,
                               box.bottom, window_, &params);
        }
        if (destroyed) return;
        bar_.setOpen(std::nullopt, false);
        item = next_;
    }
    current_ = -1;
    destroyed_ = nullptr;
}

// Decides whether a message seen inside the menu's own loop moves on to
// another drop-down; if so the current one is ended.
bool cToolbarMenu::follow(const MSG& msg) {
    const int n = bar_.count();
    if (n <= 0 || current_ < 0) return false;
    int target = -1;
    if (msg.message == WM_KEYDOWN && (msg.wParam == VK_LEFT || msg.wParam == VK_RIGHT)) {
        // The result wraps around: with 5 items, Left from 0 gives (0 + 4) % 5 = 4, and Right from
        // 4 gives (4 + 1) % 5 = 0.
        target = (current_ + (msg.wParam == VK_LEFT ? n - 1 : 1)) % n;
    } else if (msg.message == WM_MOUSEMOVE) {
        RECT window{};
        ::GetWindowRect(window_, &window);
        POINT p{msg.pt.x - window.left, msg.pt.y - window.top};
        bar_.pointerMoved(p);
        if (auto over = bar_.itemAt(p); over && *over != current_) target = *over;
    }
    if (target < 0) return false;
    next_ = target;
    ::EndMenu();
    return true;
}

LRESULT CALLBACK cToolbarMenu::filter(int code, WPARAM wParam, LPARAM lParam) {
    if (code == MSGF_MENU && tracking && lParam) {
        try {
            if (tracking->follow(*reinterpret_cast<const MSG*>(lParam))) return 1;
        } catch (...) {
        }
    }
    return ::CallNextHookEx(filterHook, code, wParam, lParam);
}

}  // namespace ui
