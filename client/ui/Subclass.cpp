#include "client/ui/Subclass.h"

#include "client/ui/ChromeError.h"
#include "client/ui/ProgramName.h"

namespace ui {

namespace {

// Marks a window as hooked and leads from it to its hook.
constexpr wchar_t kHookProperty[] = L"NorvaneWindowHook";

[[noreturn]] void raise(chrome::ChromeFault fault) { throw chrome::ChromeError(fault, programName()); }

}  // namespace

void GSubclass::attach(HWND window, ISubclass& client) {
    if (!window || !::IsWindow(window)) raise(chrome::ChromeFault::InvalidWindow);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process != ::GetCurrentProcessId()) raise(chrome::ChromeFault::ExternalWindow);
    if (::GetPropW(window, kHookProperty)) raise(chrome::ChromeFault::AlreadyHandled);
    if (attached()) detach();
    if (!::SetPropW(window, kHookProperty, this)) raise(chrome::ChromeFault::CannotSubclass);
    window_ = window;
    client_ = &client;
    ::SetLastError(0);
    original_ = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&GSubclass::proc)));
    if (!original_) {
        ::RemovePropW(window, kHookProperty);
        window_ = nullptr;
        client_ = nullptr;
        raise(chrome::ChromeFault::CannotSubclass);
    }
}

void GSubclass::detach() noexcept {
    if (!window_) return;
    if (::IsWindow(window_)) {
        // Someone who hooked the window after us still calls our procedure;
        // it then finds no hook and passes messages to the default handling.
        if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window_, GWLP_WNDPROC)) == &GSubclass::proc)
            ::SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
        ::RemovePropW(window_, kHookProperty);
    }
    window_ = nullptr;
    client_ = nullptr;
}

LRESULT GSubclass::callOriginal(UINT message, WPARAM wParam, LPARAM lParam) const {
    if (!window_ || !original_) return 0;
    return ::CallWindowProcW(original_, window_, message, wParam, lParam);
}

LRESULT CALLBACK GSubclass::proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<GSubclass*>(::GetPropW(window, kHookProperty));
    if (!self || !self->client_) return ::DefWindowProcW(window, message, wParam, lParam);
    WNDPROC original = self->original_;
    if (message == WM_NCDESTROY) {
        // Unhooked before the window's own handling, which may free the hook.
        self->detach();
        return ::CallWindowProcW(original, window, message, wParam, lParam);
    }
    try {
        return self->client_->windowProc(window, message, wParam, lParam);
    } catch (...) {
        return ::CallWindowProcW(original, window, message, wParam, lParam);
    }
}

}  // namespace ui
