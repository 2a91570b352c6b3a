/*
 * Draws the window's top-level menu items into the caption strip and owner-draws the items of
 * their drop-down menus. draw re-reads the menu and keeps the layout and bar position. itemAt,
 * itemBox and the hot and open tracking use them until the next draw. The hot item follows the
 * pointer through pointerMoved and a polling timer that follow runs while an item is hot or open.
 * Each change of state calls the repaint callback. prepareDropDown must run on a menu before
 * measure and drawItem can serve its items.
 */
#include "client/ui/ChromeMenuBar.h"

#include "common/win32/Handles.h"

#include <algorithm>
#include <cwctype>

namespace ui {

namespace {

// Poll period of the pointer-following timer.
constexpr UINT kPollMilliseconds = 50;
// Drop-down text starts 24 in, leaving room for the check box.
constexpr int kDropDownTextLeft = 24;
constexpr int kAcceleratorGap = 8;
constexpr int kSeparatorInset = 8;
constexpr int kHighlightInset = 2;

// Measures without drawing: DT_CALCRECT makes DrawTextW fill in the rectangle whose size is
// returned.
SIZE textSize(HDC dc, const std::wstring& text, UINT format) {
    RECT r{0, 0, 0, 0};
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_CALCRECT | DT_SINGLELINE);
    return {r.right - r.left, r.bottom - r.top};
}

RECT toRect(const chrome::Box& b) { return {b.left, b.top, b.right, b.bottom}; }

// The font set by the chrome, or the system's when it has none.
HGDIOBJ fontOrDefault(HFONT font) { return font ? static_cast<HGDIOBJ>(font) : ::GetStockObject(DEFAULT_GUI_FONT); }

}  // namespace

// The timer calls poll. timer_ is declared last, so it is destroyed before the members poll reads.
cMenuBar::cMenuBar(std::function<void()> repaint) : repaint_(std::move(repaint)), timer_([this] { poll(); }) {}

void cMenuBar::readItems() {
    items_.clear();
    // With no attached window or no menu, the bar has no items.
    HMENU menu = window_ ? ::GetMenu(window_) : nullptr;
    int n = menu ? ::GetMenuItemCount(menu) : 0;
    for (int k = 0; k < n; ++k) {
        HMENU dropDown = ::GetSubMenu(menu, k);
        if (!dropDown) continue;  // only items that open a drop-down are shown
        // The 256-character buffer cuts longer texts.
        wchar_t text[256] = {};
        ::GetMenuStringW(menu, static_cast<UINT>(k), text, 256, MF_BYPOSITION);
        items_.push_back({dropDown, text});
    }
}

void cMenuBar::draw(HDC strip, const chrome::Box& bar, bool active) {
    // Items are re-read on every draw, so changes to the menu show at the next repaint.
    readItems();
    bar_ = bar;
    win32::SelectScope font(strip, fontOrDefault(barFont_));
    std::vector<int> widths;
    int height = 0;
    for (const Item& item : items_) {
        SIZE s = textSize(strip, item.text, 0);
        widths.push_back(s.cx);
        height = std::max<int>(height, s.cy);
    }
    // layout_ stays bar-relative for itemAt; the loop shifts copies of its boxes by the bar's
    // corner.
    layout_ = chrome::layoutMenuBar(widths, height);
    // Items past the bar's end are cut off.
    const int saved = ::SaveDC(strip);
    ::IntersectClipRect(strip, bar.left, bar.top, bar.right, bar.bottom);
    ::SetBkMode(strip, TRANSPARENT);
    // SaveDC/RestoreDC put back the clip and text settings changed here, leaving the caller's
    // strip DC as it was.
    for (size_t k = 0; k < items_.size(); ++k) {
        chrome::Box text = layout_[k].text, box = layout_[k].box;
        for (chrome::Box* b : {&text, &box}) {
            b->left += bar.left, b->right += bar.left;
            b->top += bar.top, b->bottom += bar.top;
        }
        const bool isOpen = open_ == static_cast<int>(k), isHot = hot_ == static_cast<int>(k);
        // An open item under the pointer looks pressed, with a sunken edge and text moved one
        // pixel. An open item elsewhere, or a hot one, gets a raised edge.
        RECT edge = toRect(box);
        RECT where = toRect(text);
        if (isOpen && pointerOnOpen_) {
            ::DrawEdge(strip, &edge, BDR_SUNKENOUTER, BF_RECT);
            ::OffsetRect(&where, 1, 1);
        } else if (isOpen || isHot) {
            ::DrawEdge(strip, &edge, BDR_RAISEDINNER, BF_RECT);
        }
        ::SetTextColor(strip, !active ? colours_.inactiveText : (isOpen || isHot) ? colours_.textOver : colours_.text);
        ::DrawTextW(strip, items_[k].text.c_str(), static_cast<int>(items_[k].text.size()), &where,
                    DT_SINGLELINE | DT_LEFT | DT_TOP);
    }
    ::RestoreDC(strip, saved);
}

std::optional<int> cMenuBar::itemAt(POINT p) const {
    // Before the first draw bar_ is empty and holds no point; other points are made bar-relative
    // for the layout search.
    if (!bar_.contains(p.x, p.y)) return std::nullopt;
    return chrome::menuBarItemAt(layout_, p.x - bar_.left, p.y - bar_.top);
}

std::optional<int> cMenuBar::itemForKey(wchar_t key) const {
    if (!key) return std::nullopt;
    for (size_t k = 0; k < items_.size(); ++k) {
        const std::wstring& t = items_[k].text;
        // A prefix needs a following character, so a trailing & is ignored.
        for (size_t i = 0; i + 1 < t.size(); ++i) {
            if (t[i] != L'&') continue;
            // && is a literal ampersand: both are skipped and the search goes on.
            if (t[i + 1] == L'&') {
                ++i;
                continue;
            }
            // The match ignores case, so "&File" answers to 'f' or 'F', while "A&&B" has no key.
            // The break means only a text's first prefix counts.
            if (std::towupper(t[i + 1]) == std::towupper(key)) return static_cast<int>(k);
            break;
        }
    }
    return std::nullopt;
}

HMENU cMenuBar::dropDown(int item) const {
    return item >= 0 && item < count() ? items_[static_cast<size_t>(item)].dropDown : nullptr;
}

RECT cMenuBar::itemBox(int item) const {
    // An index outside the last draw's layout gives an empty RECT.
    if (item < 0 || item >= static_cast<int>(layout_.size())) return {};
    RECT r = toRect(layout_[static_cast<size_t>(item)].box);
    ::OffsetRect(&r, bar_.left, bar_.top);
    return r;
}

void cMenuBar::pointerMoved(POINT p) {
    updateHot(p);
    follow();
}

// Repaints when the item under the pointer, or whether it is the open one, changes.
void cMenuBar::updateHot(POINT p) {
    std::optional<int> now = itemAt(p);
    const bool onOpen = open_ && now == open_;
    // Nothing changed: no repaint, so a still pointer costs nothing while polling.
    if (now == hot_ && onOpen == pointerOnOpen_) return;
    hot_ = now;
    pointerOnOpen_ = onOpen;
    repaint_();
}

void cMenuBar::setOpen(std::optional<int> item, bool dropDownShown) {
    // hot_ is recomputed from the cursor's position now, since the pointer may not have moved
    // since the last message.
    open_ = item;
    dropDownShown_ = dropDownShown;
    pointerOnOpen_ = false;
    // If the cursor or window rectangle cannot be read, hot_ keeps its old value and the pointer
    // counts as off the open item.
    if (auto p = pointer()) {
        hot_ = itemAt(*p);
        pointerOnOpen_ = open_ && hot_ == open_;
    }
    repaint_();
    follow();
}

std::optional<POINT> cMenuBar::pointer() const {
    POINT p{};
    RECT w{};
    // Screen to window coordinates: a cursor at (500, 130) over a window whose corner is at (400,
    // 100) gives (100, 30).
    if (!window_ || !::GetCursorPos(&p) || !::GetWindowRect(window_, &w)) return std::nullopt;
    return POINT{p.x - w.left, p.y - w.top};
}

// Polls while there is something to follow; stops when nothing is hot or open.
void cMenuBar::follow() {
    // Any exception from setInterval is swallowed, so drawing and mouse handling go on.
    try {
        timer_.setInterval(hot_ || open_ ? kPollMilliseconds : 0);
    } catch (...) {
        // Without a timer the hot item only follows mouse messages.
    }
}

void cMenuBar::poll() {
    // Each tick refreshes the hot item, catching a pointer that leaves the bar with no mouse
    // message to say so.
    if (auto p = pointer()) updateHot(*p);
    // An open item whose drop-down is no longer shown is cleared once the
    // left button is up.
    if (open_ && !dropDownShown_ && !(::GetAsyncKeyState(VK_LBUTTON) & 0x8000)) {
        // The high bit of GetAsyncKeyState is set while the button is held.
        open_.reset();
        pointerOnOpen_ = false;
        repaint_();
    }
    follow();
}

void cMenuBar::prepareDropDown(HMENU menu) {
    const int n = menu ? ::GetMenuItemCount(menu) : 0;
    std::vector<DropDownItem*> added;
    for (int k = 0; k < n; ++k) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE;
        // Items already owner-drawn are skipped, so a second call on the same menu adds nothing
        // twice.
        if (!::GetMenuItemInfoW(menu, static_cast<UINT>(k), TRUE, &info) || (info.fType & MFT_OWNERDRAW)) continue;
        DropDownItem item;
        item.separator = (info.fType & MFT_SEPARATOR) != 0;
        if (!item.separator) {
            wchar_t text[256] = {};
            ::GetMenuStringW(menu, static_cast<UINT>(k), text, 256, MF_BYPOSITION);
            std::wstring all = text;
            // The label is the text before the first tab and the accelerator the rest, e.g.
            // "Open\tCtrl+O". With no tab, substr(0, npos) takes it all.
            size_t tab = all.find(L'\t');
            item.text = all.substr(0, tab);
            if (tab != std::wstring::npos) item.accelerator = all.substr(tab + 1);
        }
        // The entry is stored first so its address can go into the item data. If SetMenuItemInfoW
        // fails, it stays in the deque but is left out of the column sizing.
        dropDownItems_.push_back(std::move(item));
        DropDownItem& kept = dropDownItems_.back();
        // Only the type and the item data change; the text stays in the menu.
        info.fMask = MIIM_FTYPE | MIIM_DATA;
        info.fType |= MFT_OWNERDRAW;
        info.dwItemData = reinterpret_cast<ULONG_PTR>(&kept);
        if (::SetMenuItemInfoW(menu, static_cast<UINT>(k), TRUE, &info)) added.push_back(&kept);
    }
    if (added.empty()) return;
    // The columns follow the widest text and accelerator of the menu.
    win32::WindowDc screen(nullptr);
    if (!screen) return;
    win32::SelectScope font(screen.get(), fontOrDefault(menuFont_));
    // Only this call's items are measured, with the menu font. All of them get the same two
    // widths, so their accelerators line up.
    int textColumn = 0, acceleratorColumn = 0;
    for (const DropDownItem* item : added) {
        textColumn = std::max<int>(textColumn, textSize(screen.get(), item->text, 0).cx);
        if (!item->accelerator.empty())
            acceleratorColumn = std::max<int>(acceleratorColumn, textSize(screen.get(), item->accelerator, 0).cx);
    }
    for (DropDownItem* item : added) item->textColumn = textColumn, item->acceleratorColumn = acceleratorColumn;
}

bool cMenuBar::measure(MEASUREITEMSTRUCT& m) {
    // Anything but a menu item carrying this object's data is left to the caller.
    if (m.CtlType != ODT_MENU || !m.itemData) return false;
    const auto& item = *reinterpret_cast<const DropDownItem*>(m.itemData);
    if (item.separator) {
        m.itemWidth = 2 * kSeparatorInset;
        m.itemHeight = 8;
        return true;
    }
    // 12 is used when no screen DC is available; "Ag" gives the height with ascender and
    // descender.
    int textHeight = 12;
    if (win32::WindowDc screen(nullptr); screen) {
        win32::SelectScope font(screen.get(), fontOrDefault(menuFont_));
        textHeight = textSize(screen.get(), L"Ag", 0).cy;
    }
    // E.g. columns 100 and 40 give 24 + 100 + 16 + 8 + 40 = 188.
    int width = kDropDownTextLeft + item.textColumn + 16;
    if (item.acceleratorColumn) width += kAcceleratorGap + item.acceleratorColumn;
    m.itemWidth = static_cast<UINT>(width);
    // At least 20 high: 12-pixel text gives 20, 16-pixel text 24.
    m.itemHeight = static_cast<UINT>(std::max(textHeight + 8, 20));
    return true;
}

bool cMenuBar::drawItem(const DRAWITEMSTRUCT& d) {
    if (d.CtlType != ODT_MENU || !d.itemData) return false;
    const auto& item = *reinterpret_cast<const DropDownItem*>(d.itemData);
    HDC dc = d.hDC;
    RECT r = d.rcItem;
    // If the brush cannot be made, the system menu colour fills instead.
    win32::UniqueBrush background(::CreateSolidBrush(colours_.background));
    ::FillRect(dc, &r, background ? background.get() : reinterpret_cast<HBRUSH>(COLOR_MENU + 1));
    if (item.separator) {
        // A two-pixel band at the item's middle, inset 8 on each side, drawn as sunken top and
        // bottom lines.
        RECT line{r.left + kSeparatorInset, (r.top + r.bottom) / 2 - 1, r.right - kSeparatorInset,
                  (r.top + r.bottom) / 2 + 1};
        ::DrawEdge(dc, &line, BDR_SUNKENOUTER, BF_TOP | BF_BOTTOM);
        return true;
    }
    const bool greyed = (d.itemState & (ODS_GRAYED | ODS_DISABLED)) != 0;
    const bool selected = (d.itemState & ODS_SELECTED) != 0 && !greyed;
    if (selected) {
        RECT edge{r.left + kHighlightInset, r.top, r.right - kHighlightInset, r.bottom};
        ::DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
    }
    if (d.itemState & ODS_CHECKED) {
        // Whether the box shows a bullet or a check depends on the radio-check flag. It is read by
        // command id from the menu, which for menu items is what hwndItem holds.
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE;
        ::GetMenuItemInfoW(reinterpret_cast<HMENU>(d.hwndItem), d.itemID, FALSE, &info);
        // The box is up to 16 square and never taller than the item less 2. It sits 4 from the
        // left, centred vertically.
        const int side = std::min<int>(16, r.bottom - r.top - 2);
        RECT box{r.left + 4, r.top + (r.bottom - r.top - side) / 2, 0, 0};
        box.right = box.left + side;
        box.bottom = box.top + side;
        ::DrawEdge(dc, &box, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
        ::DrawFrameControl(dc, &box, DFC_MENU, (info.fType & MFT_RADIOCHECK) ? DFCS_MENUBULLET : DFCS_MENUCHECK);
    }
    win32::SelectScope font(dc, fontOrDefault(menuFont_));
    ::SetBkMode(dc, TRANSPARENT);
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_LEFT | ((d.itemState & ODS_NOACCEL) ? DT_HIDEPREFIX : 0);
    RECT text{r.left + kDropDownTextLeft, r.top, r.right, r.bottom};
    // Every item of a menu starts its accelerator at the same x, since textColumn is that menu's
    // widest text.
    RECT accelerator{text.left + item.textColumn + kAcceleratorGap, r.top, r.right, r.bottom};
    auto put = [&](COLORREF colour, int shift) {
        ::SetTextColor(dc, colour);
        RECT t = text, a = accelerator;
        ::OffsetRect(&t, shift, shift);
        ::OffsetRect(&a, shift, shift);
        ::DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &t, format);
        if (!item.accelerator.empty())
            ::DrawTextW(dc, item.accelerator.c_str(), static_cast<int>(item.accelerator.size()), &a, format);
    };
    if (greyed) {
        // Disabled style: an embossed highlight below the grey text.
        put(::GetSysColor(COLOR_3DHILIGHT), 1);
        put(::GetSysColor(COLOR_GRAYTEXT), 0);
    } else {
        put(selected ? colours_.textOver : colours_.text, 0);
    }
    return true;
}

}  // namespace ui
