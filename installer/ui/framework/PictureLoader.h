// Pictures from files for the splash and the pages' side picture: the whole
// file is read into memory and decoded by the system's OLE picture loader,
// so every format it knows (BMP, JPEG, GIF, icons, metafiles) works. A
// picture is drawn at its natural size, from its top-left corner.
#pragma once

#include "common/win32/ComPtr.h"

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <string>
#include <utility>

namespace setup {

class Picture {
public:
    Picture() = default;
    explicit Picture(win32::ComPtr<IPicture> picture) noexcept : picture_(std::move(picture)) {}

    explicit operator bool() const noexcept { return static_cast<bool>(picture_); }
    // Its natural size in pixels of the screen; 0 × 0 when there is none.
    SIZE pixelSize() const;
    // Draws it upright into (0, 0, width, height) of the device context.
    void render(HDC dc, int width, int height) const;

private:
    win32::ComPtr<IPicture> picture_;
};

// The picture of an ANSI path; empty when the file cannot be read whole or
// is not a picture. Nothing is reported: callers fall back silently.
Picture loadPicture(const std::string& path);

// HIMETRIC (0.01 mm) to pixels at the given pixels per inch, to the
// nearest pixel, so a bitmap comes back at exactly the size it was stored.
int himetricToPixels(long himetric, int pixelsPerInch);

}  // namespace setup
