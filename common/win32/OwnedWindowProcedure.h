// The window procedure of a window that owns its C++ object. The object
// arrives with WM_NCCREATE (Object::adopt turns the creation parameter into
// the object and keeps the window handle), every message goes to its
// handle(), a failure there falls back to the default procedure so that no
// exception unwinds into the system, and WM_NCDESTROY deletes the object.
#pragma once

#include <windows.h>

namespace win32 {

template <class Object>
LRESULT CALLBACK ownedObjectProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Object* self = nullptr;
    if (message == WM_NCCREATE) {
        self = Object::adopt(window, reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<Object*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    }
    if (!self) return ::DefWindowProcW(window, message, wParam, lParam);

    LRESULT result = 0;
    try {
        result = self->handle(message, wParam, lParam);
    } catch (...) {
        result = ::DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete self;
    }
    return result;
}

}  // namespace win32
