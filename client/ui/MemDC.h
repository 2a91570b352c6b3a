// An off-screen drawing surface: a memory DC with its own bitmap selected,
// either blank or a copy of a picture.
#pragma once

#include "common/win32/Handles.h"

#include <windows.h>

namespace ui {

class cMemDC {
public:
    cMemDC() = default;
    cMemDC(const cMemDC&) = delete;
    cMemDC& operator=(const cMemDC&) = delete;
    ~cMemDC() { reset(); }

    // A blank surface like the reference DC; false when the system refuses.
    bool create(HDC reference, int width, int height);
    // A surface holding a copy of the picture.
    bool createFrom(HDC reference, HBITMAP picture);
    void reset() noexcept;

    HDC dc() const { return dc_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }
    explicit operator bool() const { return static_cast<bool>(dc_); }

private:
    win32::UniqueMemoryDc dc_;
    win32::UniqueBitmap bitmap_;
    HGDIOBJ previous_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace ui
