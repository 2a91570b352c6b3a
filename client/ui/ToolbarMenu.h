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

    void attach(HWND window) { window_ = window; }
    // Shows item's drop-down and any the user moves on to; returns when the
    // last one closes. A chosen command reaches the window as WM_COMMAND.
    void open(int item);

private:
    static LRESULT CALLBACK filter(int code, WPARAM wParam, LPARAM lParam);
    bool follow(const MSG& msg);

    cMenuBar& bar_;
    HWND window_ = nullptr;
    int current_ = -1;
    int next_ = -1;
};

}  // namespace ui
