#include "installer/ui/framework/CustomImageControl.h"

#include "common/win32/Handles.h"
#include "installer/core/SetupSettings.h"
#include "installer/ui/framework/DialogRunner.h"
#include "installer/ui/framework/FailureGuard.h"

namespace setup {

CustomImageControl::CustomImageControl(HWND control, SetupSettings& settings)
    : control_(control), picture_(loadPicture(settings.get("CustomDlgBitmap_Pathname"))) {
    // Without a picture the built-in bitmap stays, and so does the control's
    // own procedure. Subclassed last: nothing after it may fail.
    if (!picture_) return;
    ::SetWindowLongPtrW(control_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    previous_ = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(control_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CustomImageControl::procedure)));
}

CustomImageControl::~CustomImageControl() {
    if (previous_ && ::IsWindow(control_)) {
        ::SetWindowLongPtrW(control_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
        ::SetWindowLongPtrW(control_, GWLP_USERDATA, 0);
    }
}

bool CustomImageControl::paint() {
    const SIZE size = picture_.pixelSize();
    if (size.cx <= 0 || size.cy <= 0) return false;
    win32::PaintScope paint(control_);
    picture_.render(paint.dc(), size.cx, size.cy);
    return true;
}

LRESULT CALLBACK CustomImageControl::procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<CustomImageControl*>(::GetWindowLongPtrW(control, GWLP_USERDATA));
    if (!self) return ::DefWindowProcW(control, message, wParam, lParam);
    // A failure ends the page's dialog, which hands it on, as one in the
    // page itself does.
    if (message == WM_PAINT &&
        keepingFailure([self] { return self->paint(); }, false,
                       [control] { ::EndDialog(::GetParent(control), failedDialog); }))
        return 0;
    return ::CallWindowProcW(self->previous_, control, message, wParam, lParam);
}

}  // namespace setup
