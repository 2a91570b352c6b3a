#include "launcher/app/Window.h"

namespace launcher {

void Window::registerClass(HINSTANCE instance, const wchar_t* className, HICON icon, HBRUSH background) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (::GetClassInfoExW(instance, className, &existing)) return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = win32::ownedObjectProcedure<Window>;
    wc.hInstance = instance;
    wc.hIcon = icon;
    wc.hIconSm = icon;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = className;
    ::RegisterClassExW(&wc);
}

HWND Window::create(HINSTANCE instance, const wchar_t* className, const wchar_t* text, DWORD style, DWORD exStyle,
                    const RECT& bounds, HWND parent, int id) {
    bool destroyed = false;
    destroyed_ = &destroyed;
    HWND created = ::CreateWindowExW(exStyle, className, text, style, bounds.left, bounds.top,
                                     bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this);
    // A window that failed during its creation has deleted the object
    // already; without any window nothing else will.
    if (created)
        destroyed_ = nullptr;
    else if (!destroyed)
        delete this;
    return created;
}

LRESULT Window::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcW(hwnd_, message, wParam, lParam);
}

Window* Window::adopt(HWND window, void* creationParameter) {
    auto* self = static_cast<Window*>(creationParameter);
    self->hwnd_ = window;
    return self;
}

// The window deletes its object at WM_NCDESTROY; create() learns of it here
// when that happens while the window is still being made.
Window::~Window() {
    if (destroyed_) *destroyed_ = true;
}

}  // namespace launcher
