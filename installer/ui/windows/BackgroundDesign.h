// What the background shows, read from the "SETUP_WINDOW" settings (SW...)
// each time it is rendered, so values expanded from other settings are
// current. Missing settings read as empty text, black, the default font and
// left alignment.
#pragma once

#include "installer/core/FontDescription.h"

#include <cstdint>
#include <string>

namespace setup {

class SetupSettings;

struct BackgroundText {
    std::string text;  // ANSI, drawn as one line
    FontDescription font;
    std::uint32_t colour = 0;  // 0x00BBGGRR
    std::string alignment;     // its first character decides (TextLinePlacement)
    bool shadow = false;       // a black copy beneath it
};

struct BackgroundDesign {
    bool gradient = false;
    std::uint32_t colourFrom = 0;  // the solid colour, or the gradient's start
    std::uint32_t colourTo = 0;
    BackgroundText heading;
    BackgroundText subheading;
    BackgroundText footer;
};

BackgroundDesign readBackgroundDesign(SetupSettings& settings);

}  // namespace setup
