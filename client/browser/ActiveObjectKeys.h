// The embedded control's in-place active object, as the control hands it to
// its frame, and the keyboard messages meant for it: those for the control's
// window or any window inside it. The control needs to see them before the
// host translates them, or Tab, Delete and the editing keys of its pages'
// forms never reach it.
#pragma once

#include "common/win32/ComPtr.h"

#include <windows.h>
#include <oleidl.h>

namespace browser {

class ActiveObjectKeys {
public:
    // Keeps the object with a reference of its own, letting the one kept
    // before go; nullptr lets it go.
    void set(IOleInPlaceActiveObject* object) noexcept;
    bool active() const noexcept { return static_cast<bool>(object_); }

    // Offers a keyboard message for this window (or a window inside it) to
    // the object's TranslateAccelerator. True when the object took it: the
    // message must then not be translated or dispatched.
    bool translate(MSG& msg, HWND controlWindow) const;

private:
    win32::ComPtr<IOleInPlaceActiveObject> object_;
};

}  // namespace browser
