/*
 * Draws a window's chrome itself. Attach copies the artwork into memory surfaces, builds the
 * fonts, hooks the window and forces a frame recalculation; from then on the hook hands non-client
 * messages here. Painting builds the caption in an off-screen strip and copies it to the window in
 * one blit, then blits the frame pieces. The strip holds the artwork pieces, the caption buttons,
 * the title and the menu bar. The mouse handlers share pressed_/pressedShown_ for a caption-button
 * press and dragging_/dragOffset_ for moving the window by hand. Each one releases the mouse
 * capture it took.
 */
#include "client/ui/NeoCaption.h"

#include "client/ui/ChromeError.h"
#include "client/ui/DesktopComposition.h"
#include "client/ui/ProgramName.h"

#include "common/win32/ScopeGuard.h"

#include <algorithm>

namespace ui {

namespace {

bool hasWideCharacters(const std::wstring& text) {
    // Any character above the ASCII range counts as wide.
    return std::any_of(text.begin(), text.end(), [](wchar_t c) { return c > 0x7F; });
}

win32::UniqueFont makeFont(const FontSpec& spec, int weight, int dpi) {
    // A Chinese face needs its character set named, or the system takes
    // the ANSI code page's and shows no Chinese.
    const BYTE charset = hasWideCharacters(spec.face) ? GB2312_CHARSET : DEFAULT_CHARSET;
    // A negative height asks for the character height rather than the cell height, converted from
    // points to pixels. For example, 8 points at 96 dpi gives MulDiv(8, 96, 72) = 11, so the
    // height is -11.
    return win32::UniqueFont(::CreateFontW(-::MulDiv(spec.points, dpi, 72), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                                           charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                           DEFAULT_PITCH | FF_DONTCARE, spec.face.c_str()));
}

LRESULT hitCode(chrome::Hit hit, LRESULT systemAnswer) {
    using chrome::Hit;
    switch (hit) {
    // The system's menu bar is not drawn. A point the system places on it is treated as client,
    // where buttonDown hands it to the drawn bar.
    case Hit::Default: return systemAnswer == HTMENU ? HTCLIENT : systemAnswer;
    case Hit::Client: return HTCLIENT;
    case Hit::Caption: return HTCAPTION;
    case Hit::SystemMenu: return HTSYSMENU;
    case Hit::Left: return HTLEFT;
    case Hit::Right: return HTRIGHT;
    case Hit::Top: return HTTOP;
    case Hit::Bottom: return HTBOTTOM;
    case Hit::TopLeft: return HTTOPLEFT;
    case Hit::TopRight: return HTTOPRIGHT;
    case Hit::BottomLeft: return HTBOTTOMLEFT;
    case Hit::BottomRight: return HTBOTTOMRIGHT;
    }
    // Reached only for a value outside the enumerators listed above.
    return systemAnswer;
}

void blit(HDC to, const chrome::Blit& b, HDC from) {
    ::BitBlt(to, b.dest.left, b.dest.top, b.dest.width(), b.dest.height(), from, b.srcX, b.srcY, SRCCOPY);
}

}  // namespace

cNeoCaption::cNeoCaption()
    : hook_(*this), menuBar_([this] { paintNonClient(); }), toolbarMenu_(menuBar_) {}

void cNeoCaption::Attach(HWND window, HBITMAP captionArt, HBITMAP frameArt, int buttonWidth, int buttonHeight,
                         int leftSliceEnd, int rightSliceStart, int rightSliceEnd, int inactiveOffset) {
    // Attaching again first gives the earlier window back its frame.
    Detach();
    if (!window || !::IsWindow(window)) throw chrome::ChromeError(chrome::ChromeFault::InvalidWindow, programName());
    const bool visible = ::IsWindowVisible(window) != FALSE;
    // Frozen while the frame changes; an invisible window is left alone, as
    // unfreezing would show it.
    if (visible) ::SendMessageW(window, WM_SETREDRAW, FALSE, 0);
    // If any later step throws, such as hooking the window, the guard turns redraw back on so the
    // window is not left frozen.
    win32::ScopeGuard thaw([&] {
        if (visible) ::SendMessageW(window, WM_SETREDRAW, TRUE, 0);
    });

    win32::WindowDc screen(nullptr);
    // A copy that fails leaves its surface empty. Its size then stays at the ArtLayout default,
    // and the drawing code skips that artwork. The frame width is taken from the frame picture's
    // height.
    captionArt_.createFrom(screen.get(), captionArt);
    frameArt_.createFrom(screen.get(), frameArt);
    art_ = chrome::ArtLayout{};
    if (captionArt_) art_.captionHeight = captionArt_.height();
    if (frameArt_) art_.frameSize = frameArt_.height();
    art_.buttonWidth = buttonWidth;
    art_.buttonHeight = buttonHeight;
    art_.leftSliceEnd = leftSliceEnd;
    art_.rightSliceStart = rightSliceStart;
    art_.rightSliceEnd = rightSliceEnd;
    art_.inactiveOffset = inactiveOffset;
    // The fonts must exist before the menu bar is handed them below.
    createFonts();

    // The window is hooked before window_ is set. If the hook throws, window_ stays null and the
    // window keeps its frame.
    hook_.attach(window);
    window_ = window;
    menuBar_.attach(window);
    menuBar_.setFonts(barFont_.get(), menuFontHandle_.get());
    menuBar_.setColours(menuColours_);
    toolbarMenu_.attach(window);
    // Under desktop composition the system would draw its own frame and
    // caption buttons over ours.
    setSystemFrameRendering(window, false);

    ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The window was just brought to the front, so it is drawn as active. An invisible window
    // stays inactive until WM_NCACTIVATE says otherwise.
    if (visible) {
        ::SetForegroundWindow(window);
        active_ = true;
    }
    // Redraw is turned back on by hand here. This way the full RedrawWindow below runs on an
    // unfrozen window and paints the new frame and all children.
    thaw.dismiss();
    if (visible) ::SendMessageW(window, WM_SETREDRAW, TRUE, 0);
    ::RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void cNeoCaption::Detach() noexcept {
    // Once the window is being destroyed the hook has already gone; then
    // there is no frame to give back.
    const bool restore = hook_.attached() && window_ && ::IsWindow(window_);
    // The hook is detached in every case. Only the frame restore depends on the window still
    // existing.
    hook_.detach();
    if (restore) {
        setSystemFrameRendering(window_, true);
        ::SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                       SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    menuBar_.attach(nullptr);
    toolbarMenu_.attach(nullptr);
    window_ = nullptr;
}

void cNeoCaption::createFonts() {
    int dpi = 96;
    // The screen's vertical dpi is used, or 96 when no screen DC can be had.
    if (win32::WindowDc screen(nullptr); screen) dpi = ::GetDeviceCaps(screen.get(), LOGPIXELSY);
    titleBold_ = makeFont(captionFont_, FW_BOLD, dpi);
    titleNormal_ = makeFont(captionFont_, FW_NORMAL, dpi);
    // The bar text uses the caption face at normal weight. The menu font goes to the bar as its
    // second font.
    barFont_ = makeFont(captionFont_, FW_NORMAL, dpi);
    menuFontHandle_ = makeFont(menuFont_, FW_NORMAL, dpi);
}

POINT cNeoCaption::toWindow(POINT screen) const {
    RECT r{};
    ::GetWindowRect(window_, &r);
    // Window coordinates start at the outer top-left corner. For example, a window at (100, 50)
    // turns screen point (130, 60) into (30, 10).
    return {screen.x - r.left, screen.y - r.top};
}

chrome::CaptionStyle cNeoCaption::captionStyle() const {
    const LONG_PTR style = ::GetWindowLongPtrW(window_, GWL_STYLE);
    chrome::CaptionStyle s;
    s.closeBox = (style & WS_SYSMENU) != 0;
    // The maximise and minimise boxes are shown only when the close box is, that is, when the
    // window has WS_SYSMENU.
    s.maximiseBox = s.closeBox && (style & WS_MAXIMIZEBOX) != 0;
    s.minimiseBox = s.closeBox && (style & WS_MINIMIZEBOX) != 0;
    s.maximised = ::IsZoomed(window_) != FALSE;
    return s;
}

std::vector<chrome::ButtonPlace> cNeoCaption::buttons() const {
    RECT r{};
    ::GetWindowRect(window_, &r);
    // The layout is recomputed on each call from the current width and activation, so button
    // places follow resizing.
    return chrome::captionButtons(chrome::layoutCaption(r.right - r.left, active_, art_), captionStyle(), art_);
}

std::optional<chrome::CaptionButton> cNeoCaption::buttonAt(POINT p) const {
    for (const auto& b : buttons())
        if (b.box.contains(p.x, p.y)) return b.button;
    return std::nullopt;
}

void cNeoCaption::nonClientSize(RECT& area) {
    // Shrinks the proposed window rectangle by the caption and frame that clientArea derives from
    // art_.
    chrome::Box client = chrome::clientArea({area.left, area.top, area.right, area.bottom}, art_);
    area = {client.left, client.top, client.right, client.bottom};
}

void cNeoCaption::paintNonClient() {
    // Before Attach or after Detach there is no window to paint.
    if (!window_) return;
    RECT r{};
    ::GetWindowRect(window_, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    // A DC for the whole window, so drawing reaches the non-client area.
    win32::WindowDc dc(window_, win32::WindowDc::wholeWindow);
    if (!dc || width <= 0 || height <= 0) return;
    // The strip is remade only when the width or the caption height changes. Resizing from 800 to
    // 801 pixels wide remakes it; moving the window does not. If create fails, the caption is
    // skipped for this paint.
    if (strip_.width() != width || strip_.height() != art_.captionHeight) strip_.create(dc.get(), width, art_.captionHeight);
    if (strip_) {
        drawCaption(strip_.dc(), width);
        ::BitBlt(dc.get(), 0, 0, width, art_.captionHeight, strip_.dc(), 0, 0, SRCCOPY);
    }
    if (frameArt_)
        for (const chrome::Blit& b : chrome::layoutFrame(width, height, art_)) blit(dc.get(), b, frameArt_.dc());
}

void cNeoCaption::drawCaption(HDC strip, int width) {
    const chrome::CaptionLayout caption = chrome::layoutCaption(width, active_, art_);
    if (captionArt_) {
        for (const chrome::Blit& piece : caption.pieces) blit(strip, piece, captionArt_.dc());
        for (const chrome::ButtonPlace& b : chrome::captionButtons(caption, captionStyle(), art_)) {
            const bool down = pressed_ == b.button && pressedShown_;
            // Source y is 0 or buttonHeight. The artwork therefore holds each button at column
            // artX, normal in the top row and pressed one button height lower. A button is drawn
            // pressed only while the pointer is still on it.
            blit(strip, {b.artX, down ? art_.buttonHeight : 0, b.box}, captionArt_.dc());
        }
    }
    if (caption.title) {
        const int length = ::GetWindowTextLengthW(window_);
        // The buffer has one extra place for the terminator. It is then cut to the count actually
        // copied, which may be shorter if the title changed between the two calls. An empty title
        // gives an empty string.
        std::wstring title(static_cast<size_t>(std::max(length, 0)) + 1, L'\0');
        title.resize(static_cast<size_t>(::GetWindowTextW(window_, title.data(), length + 1)));
        win32::SelectScope font(strip, active_ ? titleBold_.get() : titleNormal_.get());
        ::SetBkMode(strip, TRANSPARENT);
        ::SetTextColor(strip, active_ ? activeCaption_ : inactiveCaption_);
        RECT box{caption.title->left, caption.title->top, caption.title->right, caption.title->bottom};
        ::DrawTextW(strip, title.c_str(), static_cast<int>(title.size()), &box,
                    DT_SINGLELINE | DT_LEFT | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    // The menu bar is drawn last, on top of the strip.
    menuBar_.draw(strip, caption.menuBar, active_);
}

void cNeoCaption::activationChanged(bool active) {
    // The hook returns TRUE without calling the system, so the new state must be painted here.
    active_ = active;
    paintNonClient();
}

LRESULT cNeoCaption::hitTest(POINT at, LRESULT systemAnswer) {
    RECT r{};
    ::GetWindowRect(window_, &r);
    const POINT p = toWindow(at);
    chrome::HitTestInput in;
    in.x = p.x;
    in.y = p.y;
    in.windowWidth = r.right - r.left;
    in.windowHeight = r.bottom - r.top;
    // Sizing edges are reported only for a thick-frame window that is not maximised.
    in.sizable = (::GetWindowLongPtrW(window_, GWL_STYLE) & WS_THICKFRAME) && !::IsZoomed(window_);
    in.systemCaptionHeight = ::GetSystemMetrics(SM_CYCAPTION);
    for (const auto& b : buttons()) in.buttons.push_back(b.box);
    return hitCode(chrome::hitTest(in, art_), systemAnswer);
}

bool cNeoCaption::nonClientButtonDown(LRESULT hit, POINT at, bool doubleClick) {
    const POINT p = toWindow(at);
    // A press on a caption button is remembered and shown pressed. The mouse is captured so the
    // release arrives even outside the window.
    if (auto button = buttonAt(p)) {
        pressed_ = button;
        pressedShown_ = true;
        paintNonClient();
        ::SetCapture(window_);
        return true;
    }
    // Double-clicks and hits other than the caption go on to the system.
    if (hit != HTCAPTION || doubleClick) return false;
    if (::GetActiveWindow() != window_) ::SetForegroundWindow(window_);
    RECT r{};
    ::GetWindowRect(window_, &r);
    // The pointer's offset from the window corner is kept. For example, a grab at (130, 60) on a
    // window at (100, 50) keeps (30, 10); the pointer later at (400, 300) puts the window at (370,
    // 290).
    dragOffset_ = {at.x - r.left, at.y - r.top};
    dragging_ = true;
    ::SetCapture(window_);
    return true;
}

bool cNeoCaption::mouseMove(POINT at, bool leftDown) {
    if (dragging_) {
        // The window follows the pointer while the button is held and the
        // window stays active.
        if (!leftDown || ::GetActiveWindow() != window_) {
            // The drag ends when the button is released or the window loses activation.
            dragging_ = false;
            ::ReleaseCapture();
        } else {
            // Where the pointer is now: a move message may be older than the
            // window's last move, and its client coordinates with it.
            POINT pointer = at;
            ::GetCursorPos(&pointer);
            ::SetWindowPos(window_, nullptr, pointer.x - dragOffset_.x, pointer.y - dragOffset_.y, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return true;
    }
    const POINT p = toWindow(at);
    if (pressed_) {
        // While a button is held, only its pressed look changes, and it is repainted only when the
        // pointer crosses the button's edge.
        const bool on = buttonAt(p) == pressed_;
        if (on != pressedShown_) {
            pressedShown_ = on;
            paintNonClient();
        }
        return true;
    }
    // Pointer moves in the caption band go to the bar for hot tracking and are taken.
    if (p.y < art_.captionHeight) {
        menuBar_.pointerMoved(p);
        return true;
    }
    // Below the band, the bar is told once more while an item is hot so it can clear it. The
    // message still goes on.
    if (menuBar_.hot()) menuBar_.pointerMoved(p);
    return false;
}

bool cNeoCaption::buttonDown(POINT at) {
    const POINT p = toWindow(at);
    // A press on a bar item opens its drop-down.
    if (auto item = menuBar_.itemAt(p)) {
        toolbarMenu_.open(*item);
        return true;
    }
    // Other presses in the caption band are taken; presses below it go on to the window.
    return p.y < art_.captionHeight;
}

bool cNeoCaption::buttonUp(POINT at) {
    if (dragging_) {
        dragging_ = false;
        ::ReleaseCapture();
        return true;
    }
    const POINT p = toWindow(at);
    if (pressed_) {
        const chrome::CaptionButton button = *pressed_;
        const bool on = buttonAt(p) == button;
        pressed_.reset();
        pressedShown_ = false;
        if (on) {
            // Close is the default. Minimise maps to SC_MINIMIZE; the max/restore button maps to
            // SC_RESTORE when the window is zoomed and to SC_MAXIMIZE otherwise.
            WPARAM command = SC_CLOSE;
            if (button == chrome::CaptionButton::Minimise) command = SC_MINIMIZE;
            if (button == chrome::CaptionButton::MaxRestore) command = ::IsZoomed(window_) ? SC_RESTORE : SC_MAXIMIZE;
            ::PostMessageW(window_, WM_SYSCOMMAND, command, 0);
        }
        // Released after the command is on its way: whoever sees the capture
        // gone may rely on it.
        ::ReleaseCapture();
        paintNonClient();
        return true;
    }
    return p.y < art_.captionHeight;
}

void cNeoCaption::captureLost() {
    // With nothing held there is no state to clear and nothing to repaint.
    if (!pressed_ && !dragging_) return;
    pressed_.reset();
    pressedShown_ = false;
    dragging_ = false;
    paintNonClient();
}

bool cNeoCaption::keyMenu(wchar_t key) {
    // Returning false sends Alt+Space on to the system.
    if (key == L' ') return false;  // Alt+Space: the system menu
    // Alt with an item's key opens that item's drop-down.
    if (auto item = menuBar_.itemForKey(key)) {
        toolbarMenu_.open(*item);
        return true;
    }
    // The system's own menu bar is not shown; it must not be tracked.
    return true;
}

// These three pass straight to the menu bar, which draws and sizes the owner-drawn items.
bool cNeoCaption::measureMenuItem(MEASUREITEMSTRUCT& item) { return menuBar_.measure(item); }
bool cNeoCaption::drawMenuItem(const DRAWITEMSTRUCT& item) { return menuBar_.drawItem(item); }
void cNeoCaption::menuPopup(HMENU menu) { menuBar_.prepareDropDown(menu); }

}  // namespace ui
