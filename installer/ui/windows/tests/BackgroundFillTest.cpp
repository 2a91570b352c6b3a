#include "installer/ui/windows/BackgroundFill.h"
#include "installer/ui/windows/tests/FillRows.h"

#include <gtest/gtest.h>

#include <set>

namespace setup {
namespace {

constexpr std::uint32_t red = 0x0000FF;
constexpr std::uint32_t black = 0x000000;

using testing::rowColour;

TEST(BackgroundFillTest, SolidFillCoversTheWindowWithTheFirstColour) {
    const auto fills = backgroundFills(640, 480, false, 0x00123456, 0x00FFFFFF);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0], (FillRectangle{0, 0, 640, 480, 0x00123456}));
}

TEST(BackgroundFillTest, GradientOfAn800RowWindow) {
    const auto fills = backgroundFills(1024, 800, true, red, black);
    // The top quarter, then the gradient's own flat sixth: rows 0 to 299.
    EXPECT_EQ(fills[0], (FillRectangle{0, 0, 1024, 200, red}));
    EXPECT_EQ(fills[1], (FillRectangle{0, 200, 1024, 100, red}));
    for (int row = 0; row < 300; ++row) ASSERT_EQ(rowColour(fills, row), red) << row;
    // 500 blend rows in bands of one row, then one band of the end colour
    // below the window.
    ASSERT_EQ(fills.size(), 2u + 500u + 1u);
    for (std::size_t i = 2; i < fills.size(); ++i) {
        EXPECT_EQ(fills[i].height, 1) << i;
        EXPECT_EQ(fills[i].y, 300 + static_cast<int>(i - 2)) << i;
        EXPECT_EQ(fills[i].width, 1024) << i;
    }
    EXPECT_EQ(fills.back(), (FillRectangle{0, 800, 1024, 1, black}));
    // Slowly at first, then faster, never lighter again.
    EXPECT_EQ(rowColour(fills, 300), red);
    EXPECT_EQ(rowColour(fills, 301), red);    // 255 × 1 / 250000 truncates to 0
    EXPECT_EQ(rowColour(fills, 550), 0xC0u);  // 255 − 255 × 250² / 500²
    EXPECT_EQ(rowColour(fills, 799), 0x02u);  // nearly black
    for (int row = 301; row < 800; ++row) ASSERT_LE(rowColour(fills, row), rowColour(fills, row - 1)) << row;
}

TEST(BackgroundFillTest, GradientOfA3000RowWindowUsesBandsOfSevenRows) {
    const auto fills = backgroundFills(1920, 3000, true, red, black);
    EXPECT_EQ(fills[0], (FillRectangle{0, 0, 1920, 750, red}));
    EXPECT_EQ(fills[1], (FillRectangle{0, 750, 1920, 375, red}));  // the gradient is 2250 rows, 1875 of them blend
    const std::vector<FillRectangle> bands(fills.begin() + 2, fills.end() - 1);
    ASSERT_EQ(bands.size(), 268u);  // 1875 rows in bands of 7, the last one running past the end
    for (std::size_t i = 0; i < bands.size(); ++i) {
        EXPECT_EQ(bands[i].y, 1125 + 7 * static_cast<int>(i));
        EXPECT_EQ(bands[i].height, 7);
        EXPECT_EQ(bands[i].colour, blendedColour(red, black, 7 * static_cast<int>(i), 1875));
    }
    EXPECT_EQ(fills.back(), (FillRectangle{0, 1125 + 268 * 7, 1920, 7, black}));
}

TEST(BackgroundFillTest, ChannelsBlendSeparatelyWithTruncatingDivision) {
    struct Case {
        std::uint32_t from, to;
        int rowsIn, blendHeight;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {red, black, 0, 500, red},
        {red, black, 250, 500, 0xC0},
        {red, black, 499, 500, 0x02},
        // Rising channels: −160 / 9, −192 / 9 and −224 / 9 truncate towards
        // zero (−17, −21, −24), not down.
        {0x00102030, 0x00F0E0D0, 1, 3, 0x00283541},
        // Each channel keeps to its own byte.
        {0x00FF00FF, 0x0000FF00, 1, 2, 0x00C03FC0},
        {0x00FFFFFF, 0x00FFFFFF, 7, 9, 0x00FFFFFF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(blendedColour(c.from, c.to, c.rowsIn, c.blendHeight), c.expected)
            << std::hex << c.from << " -> " << c.to << " at " << std::dec << c.rowsIn << "/" << c.blendHeight;
}

TEST(BackgroundFillTest, TallWindowsStillDarkenSteadily) {
    // 5000 blend rows: 255 × rows² no longer fits 32 bits, which would turn
    // the lower bands into stripes of arbitrary colours.
    const auto fills = backgroundFills(800, 8000, true, 0x00FFFFFF, black);
    std::set<std::uint32_t> seen;
    for (int row = 1; row < 8000; ++row) {
        const std::uint32_t colour = rowColour(fills, row);
        ASSERT_LE(colour & 0xFF, rowColour(fills, row - 1) & 0xFF) << row;
        ASSERT_EQ(colour, (colour & 0xFF) * 0x010101u) << row;  // grey: the channels agree
        seen.insert(colour);
    }
    EXPECT_LE(rowColour(fills, 7999), 0x020202u);
    EXPECT_GT(seen.size(), 150u);  // a smooth blend, not a few stripes
}

TEST(BackgroundFillTest, TinyWindowsArePaintedWholly) {
    // Blends of no rows at all divide nothing.
    for (int height = 0; height <= 6; ++height) {
        const auto fills = backgroundFills(10, height, true, red, black);
        for (const auto& f : fills) EXPECT_GE(f.height, 0) << height;
        for (int row = 0; row < height; ++row) EXPECT_NE(rowColour(fills, row), 0xFFFFFFFFu) << height;
        if (height > 0) {
            EXPECT_EQ(rowColour(fills, 0), red) << height;
        }
    }
}

}  // namespace
}  // namespace setup
