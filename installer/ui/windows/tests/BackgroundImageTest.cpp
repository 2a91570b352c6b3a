// The rendered background of tall windows, row by row, against the band list.
#include "installer/ui/windows/BackgroundFill.h"
#include "installer/ui/windows/BackgroundImage.h"
#include "installer/ui/windows/tests/FillRows.h"
#include "installer/ui/windows/tests/SetupWindowFixture.h"

#include <algorithm>

namespace setup {
namespace {

using testing::readBitmap;
using testing::rowColour;

// Each row of a 48-pixel-wide render, at its right edge, must match the colour the band list gives
// that row; the banding is then checked from the left edge.
TEST(BackgroundImageTest, TallImagesAreDrawnInTheirBands) {
    BackgroundDesign design;
    design.gradient = true;
    design.colourFrom = 0x00FFFFFF;
    design.colourTo = 0x00000080;
    for (const int height : {3000, 6000}) {
        BackgroundImage image;
        image.render(nullptr, 48, height, design);
        const auto pixels = readBitmap(image.bitmap());
        ASSERT_EQ(pixels.height, height);
        const auto fills = backgroundFills(48, height, true, design.colourFrom, design.colourTo);
        for (int row = 0; row < height; ++row) ASSERT_EQ(pixels.at(47, row), rowColour(fills, row)) << row;
        // One colour for each band of 7 (3000) or 14 (6000) rows, each darker than the last.
        const int band = height == 3000 ? 7 : 14;
        // The first blend row: for 3000 rows, 3000 − 2250 + 2250 / 6 = 1125; for 6000 rows, 6000 −
        // 4500 + 750 = 2250.
        const int blendTop = height - (3 * height) / 4 + (3 * height) / 4 / 6;
        // Starting one band past blendTop keeps row − band inside the blend. The band's last row
        // is clamped so that the final band, which can run past the image, stays readable.
        for (int row = blendTop + band; row < height; row += band) {
            EXPECT_EQ(pixels.at(0, row), pixels.at(0, std::min(row + band - 1, height - 1))) << row;
            // Green falls from 255 to 0 between these colours, so its value shows the darkening.
            EXPECT_LE(GetGValue(pixels.at(0, row)), GetGValue(pixels.at(0, row - band))) << row;
        }
        EXPECT_LE(GetGValue(pixels.at(0, height - 1)), 2);
    }
}

TEST(BackgroundImageTest, NothingForAnEmptyArea) {
    BackgroundImage image;
    image.render(nullptr, 100, 100, BackgroundDesign{});
    ASSERT_TRUE(image.bitmap());
    // Rendering a 0 × 0 area releases the earlier bitmap, and width() drops to 0 with it.
    image.render(nullptr, 0, 0, BackgroundDesign{});  // a minimised window
    EXPECT_EQ(image.bitmap(), nullptr);
    EXPECT_EQ(image.width(), 0);
}

}  // namespace
}  // namespace setup
