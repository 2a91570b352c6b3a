// The picture loader on the system's OLE picture decoder.
#include "installer/ui/framework/PictureLoader.h"

#include "common/win32/Handles.h"
#include "installer/files/tests/TempFolder.h"
#include "testsupport/BitmapFile.h"

#include <gtest/gtest.h>

namespace setup {
namespace {

using testing::TempFolder;

// Four quadrants of their own colours.
COLORREF quadrant(int x, int y, int width, int height) {
    // Top half red and green, bottom half blue and yellow; in a 64 × 48 picture, (61, 45) is
    // yellow.
    if (y < height / 2) return x < width / 2 ? RGB(255, 0, 0) : RGB(0, 255, 0);
    return x < width / 2 ? RGB(0, 0, 255) : RGB(255, 255, 0);
}

class PictureLoaderTest : public ::testing::Test {
protected:
    // A COM apartment and a temporary folder for each test, since the picture is decoded through
    // COM.
    win32::ComApartment com;
    TempFolder folder;
};

TEST_F(PictureLoaderTest, NaturalSizeIsThePicturesOwnInPixels) {
    // Sizes whose HIMETRIC value falls just below a whole pixel when
    // converted back with truncation (101 → 2672 → 100.99).
    for (const SIZE size : {SIZE{1, 1}, SIZE{101, 37}, SIZE{200, 120}, SIZE{333, 259}}) {
        // Each file is named by its width, so each size gets a file of its own.
        std::string name = std::to_string(size.cx);
        name += ".bmp";
        const std::string path = folder / name;
        ASSERT_TRUE(testing::writeFile(
            path, testsupport::bitmapFileBytes(size.cx, size.cy, [](int, int) { return RGB(1, 2, 3); })));
        const Picture picture = loadPicture(path);
        ASSERT_TRUE(picture) << path;
        const SIZE loaded = picture.pixelSize();
        // Exact equality checks the rounding in himetricToPixels, through the loader's own pixel
        // size.
        EXPECT_EQ(loaded.cx, size.cx);
        EXPECT_EQ(loaded.cy, size.cy);
    }
}

TEST_F(PictureLoaderTest, RendersUprightAtItsNaturalSize) {
    const int width = 64, height = 48;
    const std::string path = folder / "quadrants.bmp";
    ASSERT_TRUE(testing::writeFile(path, testsupport::bitmapFileBytes(width, height, [&](int x, int y) {
                                       return quadrant(x, y, width, height);
                                   })));
    const Picture picture = loadPicture(path);
    ASSERT_TRUE(picture);

    win32::WindowDc screen(nullptr);
    win32::UniqueMemoryDc memory(::CreateCompatibleDC(screen.get()));
    // The target is 10 pixels larger each way, so a pixel outside the drawn area can be checked.
    win32::UniqueBitmap target(::CreateCompatibleBitmap(screen.get(), width + 10, height + 10));
    {
        win32::SelectScope select(memory.get(), target.get());
        ::PatBlt(memory.get(), 0, 0, width + 10, height + 10, WHITENESS);
        picture.render(memory.get(), width, height);
        // The points lie 2 pixels inside each corner; a picture drawn upside down would swap red
        // with blue and green with yellow.
        for (const POINT p : {POINT{2, 2}, POINT{width - 3, 2}, POINT{2, height - 3}, POINT{width - 3, height - 3}})
            EXPECT_EQ(::GetPixel(memory.get(), p.x, p.y), quadrant(p.x, p.y, width, height)) << p.x << "," << p.y;
        // Nothing beyond its own size.
        EXPECT_EQ(::GetPixel(memory.get(), width + 2, height + 2), RGB(255, 255, 255));
    }
}

TEST_F(PictureLoaderTest, WhatIsNotAPictureLoadsNothing) {
    ASSERT_TRUE(testing::writeFile(folder / "text.bmp", "This is no picture at all.\r\n"));
    ASSERT_TRUE(testing::writeFile(folder / "empty.jpg", ""));
    // A missing file, a text file, an empty file, a folder and an empty path each give an empty
    // picture.
    for (const std::string& path : {folder / "missing.bmp", folder / "text.bmp", folder / "empty.jpg",
                                    folder.path(), std::string()}) {
        const Picture picture = loadPicture(path);
        EXPECT_FALSE(picture) << '"' << path << '"';
        // The 0 width comes from the null check in pixelSize, before any COM call.
        EXPECT_EQ(picture.pixelSize().cx, 0);
    }
}

}  // namespace
}  // namespace setup
