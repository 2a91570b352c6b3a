// The side picture of a page (control 1040): the template's built-in bitmap,
// or, when the script names a custom dialog image that loads, that picture
// at its natural size from the control's top-left corner, cut at its edges.
#pragma once

#include "installer/ui/framework/PictureLoader.h"

#include <windows.h>

namespace setup {

class SetupSettings;

class CustomImageControl {
public:
    // Subclasses the control and loads CustomDlgBitmap_Pathname (expanded);
    // a picture that does not load leaves the built-in bitmap.
    CustomImageControl(HWND control, SetupSettings& settings);
    CustomImageControl(const CustomImageControl&) = delete;
    CustomImageControl& operator=(const CustomImageControl&) = delete;
    // Gives the control its own procedure back and releases the picture.
    ~CustomImageControl();

private:
    static LRESULT CALLBACK procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
    // True when the picture was painted.
    bool paint();

    HWND control_;
    Picture picture_;
    WNDPROC previous_ = nullptr;  // set once the control is subclassed
};

}  // namespace setup
