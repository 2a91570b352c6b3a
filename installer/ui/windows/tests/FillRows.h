// The colour a row of the background ends up with: later rectangles paint
// over earlier ones; 0xFFFFFFFF where none reaches.
#pragma once

#include "installer/ui/windows/BackgroundFill.h"

#include <vector>

namespace setup::testing {

inline std::uint32_t rowColour(const std::vector<FillRectangle>& fills, int row) {
    std::uint32_t colour = 0xFFFFFFFF;
    for (const auto& f : fills)
        if (row >= f.y && row < f.y + f.height) colour = f.colour;
    return colour;
}

}  // namespace setup::testing
