// Pictures decoded from bytes in memory by the system's OLE picture loader,
// so every format it knows (BMP, JPEG, GIF, icons, metafiles) works.
// OleLoadPicture comes from oleaut32, loaded the first time a picture is
// decoded rather than with the program: a program that shows no picture
// never carries the library (a third of a megabyte resident under Wine).
#pragma once

#include "common/win32/ComPtr.h"

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <string_view>
#include <utility>

namespace win32 {

// A movable memory block; the stream a picture is decoded from takes it over.
class GlobalBlock {
public:
    explicit GlobalBlock(SIZE_T bytes) noexcept : block_(::GlobalAlloc(GMEM_MOVEABLE, bytes)) {}
    GlobalBlock(GlobalBlock&& other) noexcept : block_(other.release()) {}
    GlobalBlock(const GlobalBlock&) = delete;
    GlobalBlock& operator=(const GlobalBlock&) = delete;
    GlobalBlock& operator=(GlobalBlock&&) = delete;
    ~GlobalBlock() {
        if (block_) ::GlobalFree(block_);
    }
    HGLOBAL get() const noexcept { return block_; }
    HGLOBAL release() noexcept { return std::exchange(block_, nullptr); }

private:
    HGLOBAL block_;
};

// The picture in the first `size` bytes of the block; null when they are not
// one (or the decoder is missing).
ComPtr<IPicture> decodePicture(GlobalBlock block, SIZE_T size);

// The same for bytes anywhere in memory, which are copied first.
ComPtr<IPicture> decodePicture(std::string_view bytes);

}  // namespace win32
