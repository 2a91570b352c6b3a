/*
 * Builds an off-screen surface in steps that depend on each other. reset selects the original
 * object back into the DC and frees the DC and bitmap. create calls reset first and then makes a
 * DC and bitmap that match the reference DC. createFrom sizes such a surface to a picture and
 * copies the picture in through a second, temporary DC.
 */
#include "client/ui/MemDC.h"

namespace ui {

void cMemDC::reset() noexcept {
    // The bitmap is selected out before either handle is freed, so the bitmap is no longer held by
    // the DC when it is deleted.
    if (dc_ && previous_) ::SelectObject(dc_.get(), previous_);
    previous_ = nullptr;
    bitmap_.reset();
    dc_.reset();
    width_ = height_ = 0;
}

bool cMemDC::create(HDC reference, int width, int height) {
    // The earlier surface always goes first, so every failed call leaves the object empty and its
    // bool test false.
    reset();
    if (width <= 0 || height <= 0) return false;
    win32::UniqueMemoryDc dc(::CreateCompatibleDC(reference));
    win32::UniqueBitmap bitmap(::CreateCompatibleBitmap(reference, width, height));
    // When only one of the two handles was made, the locals free it on return.
    if (!dc || !bitmap) return false;
    // The object that was selected before is kept so that reset can put it back.
    previous_ = ::SelectObject(dc.get(), bitmap.get());
    dc_ = std::move(dc);
    bitmap_ = std::move(bitmap);
    width_ = width;
    height_ = height;
    return true;
}

bool cMemDC::createFrom(HDC reference, HBITMAP picture) {
    BITMAP info{};
    if (!picture || !::GetObjectW(picture, sizeof info, &info)) return false;
    if (!create(reference, info.bmWidth, info.bmHeight)) return false;
    win32::UniqueMemoryDc source(::CreateCompatibleDC(reference));
    if (!source) return false;
    win32::SelectScope selected(source.get(), picture);
    return ::BitBlt(dc_.get(), 0, 0, width_, height_, source.get(), 0, 0, SRCCOPY) != FALSE;
}

}  // namespace ui
