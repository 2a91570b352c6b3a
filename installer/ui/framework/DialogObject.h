// What one dialog of the installer is to its dialog procedure: the object
// made for a dialog window at WM_INITDIALOG and deleted at its WM_DESTROY.
// The dialog procedure (runDialog) turns the window's messages into these
// operations.
#pragma once

#include <windows.h>

namespace setup {

class DialogObject {
public:
    DialogObject() = default;
    DialogObject(const DialogObject&) = delete;
    DialogObject& operator=(const DialogObject&) = delete;
    virtual ~DialogObject() = default;

    // WM_INITDIALOG's answer: true lets the dialog manager put the focus on
    // the first tab stop.
    virtual bool onInit(HWND dialog) = 0;
    // A command, or a message from WM_USER on with LOWORD and HIWORD of its
    // wParam; true when handled.
    virtual bool onCommand(HWND dialog, int id, int notification) = 0;
    virtual bool onNotify(HWND /*dialog*/, WPARAM /*wParam*/, LPARAM /*lParam*/) { return false; }
    virtual void onDestroy(HWND /*dialog*/) {}
    virtual void onTimer(HWND /*dialog*/, UINT_PTR /*timerId*/) {}
};

}  // namespace setup
