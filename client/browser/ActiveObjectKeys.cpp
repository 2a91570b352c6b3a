#include "client/browser/ActiveObjectKeys.h"

namespace browser {

void ActiveObjectKeys::set(IOleInPlaceActiveObject* object) noexcept {
    if (object) object->AddRef();
    object_ = win32::ComPtr<IOleInPlaceActiveObject>::attach(object);
}

bool ActiveObjectKeys::translate(MSG& msg, HWND controlWindow) const {
    if (!object_ || msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST || !msg.hwnd) return false;
    // Without the control's window, the object's own stands for it.
    HWND window = controlWindow;
    if (!window && FAILED(object_->GetWindow(&window))) return false;
    if (!window || (msg.hwnd != window && !::IsChild(window, msg.hwnd))) return false;
    // The object may let itself go while it translates (a page that closes
    // its window): hold it for the call.
    win32::ComPtr<IOleInPlaceActiveObject> object = object_;
    return object->TranslateAccelerator(&msg) == S_OK;
}

}  // namespace browser
