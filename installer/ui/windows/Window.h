// An object bound to one window, and the window procedure that all of the
// installer's own window classes share. The procedure finds the object in the
// window's user data (set from the creation parameter at WM_CREATE) and turns
// the messages into the virtual operations below.
#pragma once

#include <windows.h>

namespace setup {

class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    // Kills the timer and destroys the window if they still exist.
    virtual ~Window();

    // CreateWindowEx with this object as the creation parameter; null when
    // the window could not be made (onCreate refused it, among others).
    HWND create(DWORD extendedStyle, const char* className, const char* title, DWORD style, int x, int y,
                int width, int height, HWND owner);

    HWND handle() const noexcept { return window_; }

protected:
    // WM_CREATE: false makes the creation fail.
    virtual bool onCreate() { return true; }
    // WM_DESTROY, after the user data was cleared.
    virtual void onDestroy() { window_ = nullptr; }
    // WM_SIZE: the new client size.
    virtual void onSize(int /*width*/, int /*height*/) {}
    // WM_ERASEBKGND: the procedure answers "erased" whatever this does.
    virtual void onEraseBackground() {}
    virtual void onPaint() {}
    // A message numbered WM_USER or above, or a WM_COMMAND with `id` as its
    // command: either way both parameters arrive as 0.
    virtual void onMessage(unsigned /*id*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {}
    virtual void onNotify(WPARAM /*wParam*/, LPARAM /*lParam*/) {}
    virtual void onTimer() {}

    // One timer per window. False when the system refused it.
    bool setTimer(UINT_PTR id, UINT milliseconds);
    // True when a timer was set.
    bool killTimer();
    UINT_PTR timerId() const noexcept { return timer_; }

private:
    friend LRESULT CALLBACK windowProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    UINT_PTR timer_ = 0;
};

// The window procedure of every class registered for a Window. No exception
// leaves it: one is kept in setup::pendingFailure() and the message loop is
// ended with -1, so the program's top-level handler reports it.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Registers a class served by windowProcedure: redraw on resize in both
// directions, the arrow cursor, no menu, no extra bytes. A class already
// registered by this program counts as registered. False on failure, with
// the system's error code left for GetLastError.
bool registerWindowClass(const char* className, HICON largeIcon = nullptr, HICON smallIcon = nullptr);

}  // namespace setup
