#include "installer/ui/windows/BackgroundFill.h"

namespace setup {

std::uint32_t blendedColour(std::uint32_t from, std::uint32_t to, int rowsIn, int blendHeight) {
    // Each channel falls from `from` by the square of the distance. The
    // products are taken in 64 bits: in 32 they overflow once the blend is
    // taller than about 2900 rows (255 × rows²), which would scramble the
    // bands of a tall screen; below that the results are the same.
    const std::int64_t distance = static_cast<std::int64_t>(rowsIn) * rowsIn;
    const std::int64_t whole = static_cast<std::int64_t>(blendHeight) * blendHeight;
    std::uint32_t colour = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::int64_t start = (from >> shift) & 0xFF;
        const std::int64_t end = (to >> shift) & 0xFF;
        const std::int64_t channel = start - (start - end) * distance / whole;
        colour |= (static_cast<std::uint32_t>(channel) & 0xFF) << shift;
    }
    return colour;
}

std::vector<FillRectangle> gradientBands(int x, int y, int width, int height, std::uint32_t from,
                                         std::uint32_t to) {
    std::vector<FillRectangle> bands;
    const int flat = height - (5 * height) / 6;
    bands.push_back({x, y, width, flat, from});
    const int blend = height - flat;
    const int quotient = blend / 256;
    const int band = quotient <= 1 ? 1 : quotient;
    int row = y + flat;
    for (; row < y + height; row += band)
        bands.push_back({x, row, width, band, blendedColour(from, to, row - (y + flat), blend)});
    bands.push_back({x, row, width, band, to});
    return bands;
}

std::vector<FillRectangle> backgroundFills(int width, int height, bool gradient, std::uint32_t from,
                                           std::uint32_t to) {
    if (!gradient) return {{0, 0, width, height, from}};
    const int lower = (3 * height) / 4;
    std::vector<FillRectangle> fills{{0, 0, width, height - lower, from}};
    const auto bands = gradientBands(0, height - lower, width, lower, from, to);
    fills.insert(fills.end(), bands.begin(), bands.end());
    return fills;
}

}  // namespace setup
