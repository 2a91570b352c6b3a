// The main window's background, rendered once per client size into a bitmap
// of its own, so that every repaint is a single copy.
#pragma once

#include "common/win32/Handles.h"
#include "installer/ui/windows/BackgroundDesign.h"

#include <windows.h>

namespace setup {

class BackgroundImage {
public:
    // Draws the design for a client area of width × height into a new
    // bitmap compatible with the window, which replaces the previous one.
    // An empty area (a minimised window) leaves no bitmap.
    void render(HWND window, int width, int height, const BackgroundDesign& design);
    // Copies the bitmap unchanged to (0, 0) of the device context; nothing
    // before the first rendering.
    void paint(HDC dc) const;

    HBITMAP bitmap() const noexcept { return bitmap_.get(); }
    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }

private:
    win32::UniqueBitmap bitmap_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace setup
