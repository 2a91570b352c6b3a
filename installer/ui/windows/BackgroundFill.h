// The background's fill as solid rectangles: a flat top and, when asked
// for, a gradient below it drawn as at most about 256 bands, so a repaint
// never draws row by row. Colours are Windows colour values, 0x00BBGGRR.
#pragma once

#include <cstdint>
#include <vector>

namespace setup {

struct FillRectangle {
    int x;
    int y;
    int width;
    int height;
    std::uint32_t colour;

    bool operator==(const FillRectangle&) const = default;
};

// The gradient over a rectangle: its top sixth flat in `from`, then bands
// blending along a quadratic curve to `to`, then one more band in `to`
// just below the rectangle (a window cuts it off).
std::vector<FillRectangle> gradientBands(int x, int y, int width, int height, std::uint32_t from,
                                         std::uint32_t to);

// The whole window: `from` alone, or the top quarter flat in `from` with
// the gradient over the three quarters below.
std::vector<FillRectangle> backgroundFills(int width, int height, bool gradient, std::uint32_t from,
                                           std::uint32_t to);

// One band's colour, `rowsIn` rows into a blend of `blendHeight` rows.
std::uint32_t blendedColour(std::uint32_t from, std::uint32_t to, int rowsIn, int blendHeight);

}  // namespace setup
