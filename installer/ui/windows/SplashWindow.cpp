/*
 * Shows a loaded picture in a framed popup. load keeps the picture. create sizes the window so its
 * client area equals the picture's pixel size and centres it on the primary screen. onPaint draws
 * the picture at its own size. show and hide do nothing while there is no window.
 */
#include "installer/ui/windows/SplashWindow.h"

#include "common/win32/Handles.h"

namespace setup {
namespace {

constexpr DWORD splashStyle = WS_POPUP;
constexpr DWORD splashExtendedStyle = WS_EX_DLGMODALFRAME;

}  // namespace

bool SplashWindow::load(const std::string& path) {
    picture_ = loadPicture(path);
    return static_cast<bool>(picture_);
}

bool SplashWindow::create(HWND owner) {
    if (!picture_) return false;
    const SIZE size = picture_.pixelSize();
    RECT frame{0, 0, size.cx, size.cy};
    ::AdjustWindowRectEx(&frame, splashStyle, FALSE, splashExtendedStyle);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    if (!Window::create(splashExtendedStyle, splashWindowClassName, nullptr, splashStyle, 0, 0, width, height,
                        owner))
        return false;
    // Halving the free space centres the window; a window larger than the screen gets a negative
    // position.
    const int x = (::GetSystemMetrics(SM_CXSCREEN) - width) >> 1;
    const int y = (::GetSystemMetrics(SM_CYSCREEN) - height) >> 1;
    ::SetWindowPos(handle(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
    return true;
}

void SplashWindow::show() {
    if (!handle()) return;
    ::ShowWindow(handle(), SW_SHOW);
    ::UpdateWindow(handle());
}

void SplashWindow::hide() {
    if (handle()) ::ShowWindow(handle(), SW_HIDE);
}

void SplashWindow::onPaint() {
    win32::PaintScope paint(handle());
    const SIZE size = picture_.pixelSize();
    // An empty picture size draws nothing.
    if (size.cx > 0 && size.cy > 0) picture_.render(paint.dc(), size.cx, size.cy);
}

}  // namespace setup
