// The desktop composition of Windows Vista and 7 (Aero) draws a window's
// frame and caption buttons itself, over whatever the window draws in its
// non-client area. A window that draws its own caption turns that off.
#pragma once

#include <windows.h>

namespace ui {

// Asks the composition to leave the window's non-client area to the window
// (or, with false, to draw it again as the window's style says). False when
// the system has no desktop composition to ask (Windows XP has no dwmapi.dll;
// its function is looked up at run time so that the program still starts).
bool setSystemFrameRendering(HWND window, bool enabled);

}  // namespace ui
