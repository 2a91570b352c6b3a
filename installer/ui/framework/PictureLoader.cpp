/*
 * Reads a picture file whole into a global memory block, hands the block to the OLE decoder and
 * wraps the resulting IPicture. The size and the drawing both start from the picture's HIMETRIC
 * extent; the size converts it to screen pixels at the screen's dots per inch.
 */
#include "installer/ui/framework/PictureLoader.h"

#include "common/win32/Handles.h"
#include "common/win32/OlePicture.h"

#include <utility>

namespace setup {
namespace {

constexpr int himetricPerInch = 2540;

// The file's bytes read into `block`, which must hold exactly `size`.
bool readWhole(HANDLE file, HGLOBAL block, DWORD size) {
    void* memory = ::GlobalLock(block);
    if (!memory) return false;
    DWORD done = 0;
    while (done < size) {
        DWORD read = 0;
        // A read of zero bytes ends the loop, so a file that shrank after its size was taken fails
        // the final check instead of looping forever.
        if (!::ReadFile(file, static_cast<char*>(memory) + done, size - done, &read, nullptr) || read == 0) break;
        done += read;
    }
    ::GlobalUnlock(block);
    return done == size;
}

}  // namespace

int himetricToPixels(long himetric, int pixelsPerInch) {
    // MulDiv rounds to the nearest pixel: 101 px at 96 dpi is stored as 2672 HIMETRIC, and 2672 ×
    // 96 / 2540 = 100.99 comes back as 101, where truncation would give 100.
    return ::MulDiv(static_cast<int>(himetric), pixelsPerInch, himetricPerInch);
}

SIZE Picture::pixelSize() const {
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    if (!picture_ || FAILED(picture_->get_Width(&width)) || FAILED(picture_->get_Height(&height))) return {0, 0};
    win32::WindowDc screen(nullptr);
    return {himetricToPixels(width, ::GetDeviceCaps(screen.get(), LOGPIXELSX)),
            himetricToPixels(height, ::GetDeviceCaps(screen.get(), LOGPIXELSY))};
}

void Picture::render(HDC dc, int width, int height) const {
    OLE_XSIZE_HIMETRIC sourceWidth = 0;
    OLE_YSIZE_HIMETRIC sourceHeight = 0;
    if (!picture_ || FAILED(picture_->get_Width(&sourceWidth)) || FAILED(picture_->get_Height(&sourceHeight)))
        return;
    // HIMETRIC runs upwards: start at the bottom and go up to draw upright.
    picture_->Render(dc, 0, 0, width, height, 0, sourceHeight, sourceWidth, -sourceHeight, nullptr);
}

Picture loadPicture(const std::string& path) {
    if (path.empty()) return {};
    win32::UniqueFileHandle file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                               FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return {};
    DWORD high = 0;
    const DWORD size = ::GetFileSize(file.get(), &high);
    // An empty file, one of 4 GB or more (high part set) and one over 0x7FFFFFFF are all refused
    // before any memory is allocated.
    if ((size == INVALID_FILE_SIZE && ::GetLastError() != NO_ERROR) || high != 0 || size == 0 ||
        size > 0x7FFFFFFF)
        return {};
    win32::GlobalBlock block(size);
    if (!block.get() || !readWhole(file.get(), block.get(), size)) return {};
    // The file handle is closed once its bytes are in memory, before decoding starts.
    file.reset();
    win32::ComPtr<IPicture> picture = win32::decodePicture(std::move(block), size);
    if (!picture) return {};
    return Picture(std::move(picture));
}

}  // namespace setup
