// The OLE picture decoder over bytes in memory.
#include "common/win32/OlePicture.h"

#include "testsupport/BitmapFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Gives the pixel size of the GDI bitmap behind a picture, or {-1, -1} when it is not a bitmap or
// a query fails, so the size checks fail instead of reading garbage.
SIZE bitmapSize(const win32::ComPtr<IPicture>& picture) {
    SHORT type = PICTYPE_UNINITIALIZED;
    OLE_HANDLE handle = 0;
    BITMAP info{};
    // OLE_HANDLE is 32 bits wide, widened through UINT_PTR before it becomes a GDI handle.
    if (FAILED(picture->get_Type(&type)) || type != PICTYPE_BITMAP || FAILED(picture->get_Handle(&handle)) ||
        !::GetObjectW(reinterpret_cast<HGDIOBJ>(static_cast<UINT_PTR>(handle)), sizeof info, &info))
        return {-1, -1};
    return {info.bmWidth, info.bmHeight};
}

TEST(OlePictureTest, BitmapBytesDecodeToABitmapOfTheirSize) {
    // A 5 by 3 bitmap whose red rises by column: column 4 gets 160.
    const std::string bytes = testsupport::bitmapFileBytes(5, 3, [](int x, int) { return RGB(x * 40, 0, 0); });
    const win32::ComPtr<IPicture> copied = win32::decodePicture(bytes);
    ASSERT_TRUE(copied);
    const SIZE size = bitmapSize(copied);
    EXPECT_EQ(size.cx, 5);
    EXPECT_EQ(size.cy, 3);

    win32::GlobalBlock block(bytes.size() + 16);  // a larger block: only `size` bytes are read
    ASSERT_TRUE(block.get());
    std::memcpy(::GlobalLock(block.get()), bytes.data(), bytes.size());
    ::GlobalUnlock(block.get());
    // The moved block belongs to the stream from here on.
    const win32::ComPtr<IPicture> taken = win32::decodePicture(std::move(block), bytes.size());
    ASSERT_TRUE(taken);
    EXPECT_EQ(bitmapSize(taken).cx, 5);
}

TEST(OlePictureTest, WhatIsNotAPictureDecodesToNothing) {
    EXPECT_FALSE(win32::decodePicture(std::string_view{}));
    // Two hundred 'x' bytes match no format the loader knows.
    EXPECT_FALSE(win32::decodePicture(std::string(200, 'x')));
    const std::string bytes = testsupport::bitmapFileBytes(4, 4, [](int, int) { return RGB(0, 0, 0); });
    EXPECT_FALSE(win32::decodePicture(bytes.substr(0, 20)));  // the header cut short
    // A zero size is turned away before the decoder is looked up, and the temporary block is freed
    // as the parameter dies.
    EXPECT_FALSE(win32::decodePicture(win32::GlobalBlock(16), 0));
}

}  // namespace
