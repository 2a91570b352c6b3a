// The menu bar drawn in the caption strip: lays out the top-level items of the
// window's own menu that open a drop-down, draws them with their hot and open
// states, follows the pointer with a polling timer, and draws the items of the
// drop-down menus.
#pragma once

#include "client/ui/ChromeGeometry.h"
#include "client/ui/Timer.h"

#include <windows.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

struct MenuColours {
    COLORREF text = RGB(0, 0, 0);
    COLORREF textOver = RGB(0, 0, 0);
    COLORREF inactiveText = RGB(128, 128, 128);
    COLORREF background = RGB(255, 255, 255);
};

class cMenuBar {
public:
    // repaint redraws the caption strip.
    explicit cMenuBar(std::function<void()> repaint);

    void attach(HWND window) { window_ = window; }
    void setFonts(HFONT barFont, HFONT menuFont) { barFont_ = barFont, menuFont_ = menuFont; }
    void setColours(const MenuColours& colours) { colours_ = colours; }

    // Measures the items anew and draws them into the caption strip; bar is
    // the bar's place in it.
    void draw(HDC strip, const chrome::Box& bar, bool active);

    // The item under a point of the window (window coordinates).
    std::optional<int> itemAt(POINT inWindow) const;
    // The item whose access key this is.
    std::optional<int> itemForKey(wchar_t key) const;
    int count() const { return static_cast<int>(items_.size()); }
    HMENU dropDown(int item) const;
    // An item's edge in window coordinates.
    RECT itemBox(int item) const;

    // Pointer tracking: the hot item follows the pointer while the timer runs.
    void pointerMoved(POINT inWindow);
    void setOpen(std::optional<int> item, bool dropDownShown);
    std::optional<int> open() const { return open_; }
    std::optional<int> hot() const { return hot_; }

    // Drop-down menus: items become owner-drawn when their menu opens.
    void prepareDropDown(HMENU menu);
    bool measure(MEASUREITEMSTRUCT& item);
    bool drawItem(const DRAWITEMSTRUCT& item);

private:
    struct Item {
        HMENU dropDown;
        std::wstring text;
    };
    struct DropDownItem {
        std::wstring text, accelerator;
        bool separator = false;
        int textColumn = 0;         // the widest text of its menu
        int acceleratorColumn = 0;  // the widest accelerator of its menu
    };

    void readItems();
    std::optional<POINT> pointer() const;  // in window coordinates
    void updateHot(POINT inWindow);
    void poll();
    void follow();

    std::function<void()> repaint_;
    HWND window_ = nullptr;
    HFONT barFont_ = nullptr, menuFont_ = nullptr;
    MenuColours colours_;
    std::vector<Item> items_;
    std::vector<chrome::MenuBarItem> layout_;
    chrome::Box bar_;
    std::optional<int> hot_, open_;
    bool pointerOnOpen_ = false;
    bool dropDownShown_ = false;
    std::deque<DropDownItem> dropDownItems_;  // stable addresses: item data points here
    CTimer timer_;
};

}  // namespace ui
