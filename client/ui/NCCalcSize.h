// The message hook of the drawn chrome: takes the window's non-client size,
// painting, hit testing, activation, mouse and menu messages and hands them to
// the chrome through INCAreaMod. What the chrome leaves goes on to the window.
#pragma once

#include "client/ui/Subclass.h"

#include <windows.h>

namespace ui {

// Points are in screen coordinates.
class INCAreaMod {
public:
    // The window rectangle in, the client rectangle out.
    virtual void nonClientSize(RECT& area) = 0;
    virtual void paintNonClient() = 0;
    virtual void activationChanged(bool active) = 0;
    virtual LRESULT hitTest(POINT at, LRESULT systemAnswer) = 0;
    // Each returns whether the chrome took the message.
    virtual bool nonClientButtonDown(LRESULT hit, POINT at, bool doubleClick) = 0;
    virtual bool mouseMove(POINT at, bool leftDown) = 0;
    virtual bool buttonDown(POINT at) = 0;
    virtual bool buttonUp(POINT at) = 0;
    virtual void captureLost() = 0;
    virtual bool keyMenu(wchar_t key) = 0;  // Alt with a key (0 for Alt alone)
    virtual bool measureMenuItem(MEASUREITEMSTRUCT& item) = 0;
    virtual bool drawMenuItem(const DRAWITEMSTRUCT& item) = 0;
    virtual void menuPopup(HMENU menu) = 0;

protected:
    ~INCAreaMod() = default;
};

class cNCCalcSize final : private ISubclass {
public:
    explicit cNCCalcSize(INCAreaMod& chrome) : chrome_(chrome) {}

    // Throws chrome::ChromeError when the window cannot be hooked.
    void attach(HWND window) { hook_.attach(window, *this); }
    void detach() noexcept { hook_.detach(); }
    bool attached() const { return hook_.attached(); }
    LRESULT callDefault(UINT message, WPARAM wParam, LPARAM lParam) const {
        return hook_.callOriginal(message, wParam, lParam);
    }

private:
    LRESULT windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

    INCAreaMod& chrome_;
    GSubclass hook_;
};

}  // namespace ui
