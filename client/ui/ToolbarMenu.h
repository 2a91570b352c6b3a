// Opens the drop-down menus of the drawn menu bar under their items and
// follows the keyboard and the mouse while one is open: Left and Right, or
// the pointer over another item, move on to the neighbouring drop-down.
#pragma once

#include "client/ui/ChromeMenuBar.h"

#include <windows.h>

namespace ui {

class cToolbarMenu {
public:
    explicit cToolbarMenu(cMenuBar& bar) : bar_(bar) {}
    cToolbarMenu(const cToolbarMenu&) = delete;
    cToolbarMenu& operator=(const cToolbarMenu&) = delete;
    // Ends a drop-down still open: the window it belongs to is going.
    ~cToolbarMenu();

    void attach(HWND window) { window_ = window; }
    // Shows item's drop-down and any the user moves on to; returns when the
    // last one closes. A chosen command reaches the window as WM_COMMAND.
    // The menu's loop dispatches the window's messages: when one destroys the
    // window (and this object with it), nothing of it is touched after.
    void open(int item);

private:
    static LRESULT CALLBACK filter(int code, WPARAM wParam, LPARAM lParam);
    bool follow(const MSG& msg);

    cMenuBar& bar_;
    HWND window_ = nullptr;
    int current_ = -1;
    int next_ = -1;
    bool* destroyed_ = nullptr;  // set while open() runs
};

}  // namespace ui
