/*
 * Reads RCDATA resources in place, turns their bytes into GDI bitmaps and draws a bitmap into a
 * rectangle. resourceBytes is the base of the other two: it views the module's resource memory
 * without copying it. loadPictureResource decodes those bytes as an OLE picture and copies out its
 * bitmap. drawBitmapStretched copies the bitmap 1:1 when the sizes match, and otherwise stretches
 * it with halftoning.
 */
#include "launcher/app/Resources.h"

#include "common/win32/OlePicture.h"

namespace launcher {

// The view points into the loaded module's memory, so it needs no freeing. A missing resource or a
// failed load or lock gives an empty view.
std::string_view resourceBytes(HINSTANCE instance, int id) {
    HRSRC info = ::FindResourceW(instance, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (!info) return {};
    HGLOBAL loaded = ::LoadResource(instance, info);
    const void* data = loaded ? ::LockResource(loaded) : nullptr;
    if (!data) return {};
    return {static_cast<const char*>(data), ::SizeofResource(instance, info)};
}

// Gives an empty owner when decoding fails, when the picture is not a bitmap (an icon or a
// metafile, for example), when its handle cannot be read, or when the copy fails.
win32::UniqueBitmap loadPictureResource(HINSTANCE instance, int id) {
    const std::string_view bytes = resourceBytes(instance, id);
    const win32::ComPtr<IPicture> picture = win32::decodePicture(bytes);
    if (!picture) return {};
    OLE_HANDLE handle = 0;
    SHORT type = PICTYPE_UNINITIALIZED;
    if (FAILED(picture->get_Type(&type)) || type != PICTYPE_BITMAP || FAILED(picture->get_Handle(&handle)))
        return {};
    // The picture owns its bitmap; keep a copy that outlives it.
    HANDLE own = ::CopyImage(reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(handle)), IMAGE_BITMAP, 0, 0,
                             LR_CREATEDIBSECTION);
    return win32::UniqueBitmap(static_cast<HBITMAP>(own));
}

// Draws nothing for a null bitmap, for a handle that is not a bitmap, or when no memory DC can be
// made.
void drawBitmapStretched(HDC dc, HBITMAP bitmap, const RECT& target) {
    BITMAP info{};
    if (!bitmap || !::GetObjectW(bitmap, sizeof info, &info)) return;
    win32::UniqueMemoryDc memory(::CreateCompatibleDC(dc));
    if (!memory) return;
    win32::SelectScope select(memory.get(), bitmap);
    int width = target.right - target.left, height = target.bottom - target.top;
    // At equal sizes a plain copy is enough, and it avoids the cost of halftoning.
    if (width == info.bmWidth && height == info.bmHeight) {
        ::BitBlt(dc, target.left, target.top, width, height, memory.get(), 0, 0, SRCCOPY);
        return;
    }
    // HALFTONE needs the brush origin reset after it is set. The origin and the mode are both
    // restored afterwards, so the caller's DC is left as it was.
    int oldMode = ::SetStretchBltMode(dc, HALFTONE);
    POINT oldOrigin{};
    ::SetBrushOrgEx(dc, 0, 0, &oldOrigin);
    ::StretchBlt(dc, target.left, target.top, width, height, memory.get(), 0, 0, info.bmWidth, info.bmHeight,
                 SRCCOPY);
    ::SetBrushOrgEx(dc, oldOrigin.x, oldOrigin.y, nullptr);
    ::SetStretchBltMode(dc, oldMode);
}

}  // namespace launcher
