/*
 * Binds C++ objects to windows and turns messages into their virtual handlers. create passes the
 * object as the creation parameter. At WM_CREATE the procedure stores the handle, calls onCreate,
 * and only then binds the object in GWLP_USERDATA, where later messages find it. WM_DESTROY and
 * the destructor both unbind before the object is torn down. Every message runs inside
 * keepingFailure, so an exception becomes a kept failure and a refusing or zero result.
 */
#include "installer/ui/windows/Window.h"

#include "installer/ui/framework/FailureGuard.h"

#include <exception>

namespace setup {
namespace {

// Null before WM_CREATE has bound the object, and after WM_DESTROY or the destructor has unbound
// it.
Window* boundObject(HWND window) { return reinterpret_cast<Window*>(::GetWindowLongPtrA(window, GWLP_USERDATA)); }

void bind(HWND window, Window* object) {
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
}

LRESULT defaultProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The class may have been registered either way; the default handling
    // must read texts in the window's own character width.
    return ::IsWindowUnicode(window) ? ::DefWindowProcW(window, message, wParam, lParam)
                                     : ::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

Window::~Window() {
    // An object whose window was never made or is already destroyed has nothing to release.
    if (!window_) return;
    killTimer();
    // Unbound first: the window's last messages must not reach an object
    // that is half destroyed.
    bind(window_, nullptr);
    ::DestroyWindow(window_);
}

HWND Window::create(DWORD extendedStyle, const char* className, const char* title, DWORD style, int x, int y,
                    int width, int height, HWND owner) {
    // `this` arrives at WM_CREATE as lpCreateParams, which is how the procedure finds the object.
    const HWND made = ::CreateWindowExA(extendedStyle, className, title, style, x, y, width, height, owner, nullptr,
                                        ::GetModuleHandleA(nullptr), this);
    // A failure kept by the procedure during WM_CREATE is thrown from here, since the procedure
    // did not end the message loop for it.
    if (!made) rethrowPendingFailure();
    return made;
}

bool Window::setTimer(UINT_PTR id, UINT milliseconds) {
    // The id is recorded only when the system accepted the timer.
    if (!window_ || !::SetTimer(window_, id, milliseconds, nullptr)) return false;
    timer_ = id;
    return true;
}

bool Window::killTimer() {
    // False when no timer is recorded; SetupWindow uses this to ignore ticks that arrive after its
    // timer ended.
    if (!timer_) return false;
    // Without a window only the record is cleared.
    if (window_) ::KillTimer(window_, timer_);
    timer_ = 0;
    return true;
}

LRESULT Window::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        // WM_SIZE carries the new client width and height in the low and high words of lParam.
        onSize(LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_PAINT:
        onPaint();
        return 0;
    case WM_ERASEBKGND:
        onEraseBackground();
        // A nonzero answer tells Windows the background is erased, so the class brush is not
        // painted under the window's own drawing.
        return 1;
    case WM_NOTIFY:
        onNotify(wParam, lParam);
        return 0;
    case WM_COMMAND:
        // A command's id is in the low word of wParam; it reaches onMessage like a user message.
        onMessage(LOWORD(wParam), 0, 0);
        return 0;
    case WM_TIMER:
        onTimer();
        return 0;
    default:
        // Messages from WM_USER up, such as the sequence messages, reach onMessage with their
        // parameters dropped.
        if (message >= WM_USER) {
            onMessage(message, 0, 0);
            return 0;
        }
        return defaultProcedure(window_, message, wParam, lParam);
    }
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* object = nullptr;
    // -1 from WM_CREATE makes CreateWindowEx fail; other messages that fail answer 0.
    const LRESULT refused = message == WM_CREATE ? -1 : 0;
    return keepingFailure<LRESULT>(
        [&]() -> LRESULT {
            if (message == WM_CREATE) {
                object = static_cast<Window*>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
                // Creation without an object is refused.
                if (!object) return -1;
                // The handle is set before onCreate, so onCreate can already post to the window.
                object->window_ = window;
                if (!object->onCreate()) {
                    // A refused creation leaves the object without a handle, so its destructor has
                    // nothing to destroy.
                    object->window_ = nullptr;
                    return -1;
                }
                // The object is bound only after onCreate succeeds, so messages sent during
                // onCreate get the default handling.
                bind(window, object);
                return 0;
            }
            object = boundObject(window);
            // Messages before binding or after unbinding get the default handling.
            if (!object) return defaultProcedure(window, message, wParam, lParam);
            if (message == WM_DESTROY) {
                // Unbound first, so no message sent while onDestroy runs, or afterwards, reaches
                // the object.
                bind(window, nullptr);
                object->onDestroy();
                return 0;
            }
            return object->dispatch(message, wParam, lParam);
        },
        refused,
        [&] {
            // A failure while the window is made comes out of create itself;
            // a quit message then would close the box that reports it.
            if (message == WM_CREATE) {
                if (object) object->window_ = nullptr;
                return;
            }
            // The message loop ends and the top-level handler reports what was kept.
            ::PostQuitMessage(-1);
        });
}

bool registerWindowClass(const char* className, HICON largeIcon, HICON smallIcon) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // The whole client area is redrawn when the window grows or shrinks in either direction.
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.hIcon = largeIcon;
    windowClass.hIconSm = smallIcon;
    windowClass.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    // A system colour index plus one is the form a class brush takes for that colour.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = className;
    // A class already registered by this program counts as success.
    return ::RegisterClassExA(&windowClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace setup
