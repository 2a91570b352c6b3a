// Hooks a window of this process by replacing its window procedure. The
// client sees every message first and hands on what it does not handle with
// callOriginal. The hook removes itself when the window is destroyed.
#pragma once

#include <windows.h>

namespace ui {

class ISubclass {
public:
    virtual LRESULT windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;

protected:
    ~ISubclass() = default;
};

class GSubclass {
public:
    GSubclass() = default;
    GSubclass(const GSubclass&) = delete;
    GSubclass& operator=(const GSubclass&) = delete;
    ~GSubclass() { detach(); }

    // Throws chrome::ChromeError when the window cannot be hooked.
    void attach(HWND window, ISubclass& client);
    void detach() noexcept;
    bool attached() const { return window_ != nullptr; }
    HWND window() const { return window_; }

    LRESULT callOriginal(UINT message, WPARAM wParam, LPARAM lParam) const;

private:
    static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    WNDPROC original_ = nullptr;
    ISubclass* client_ = nullptr;
};

}  // namespace ui
