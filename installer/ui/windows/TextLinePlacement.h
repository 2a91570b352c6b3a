// Where the background's three lines of text go: the heading at the top,
// the subheading below it, the footer at the bottom, each left, centred or
// right after the first character of its alignment setting, each with a
// shadow three units down and to the right.
#pragma once

#include <string_view>

namespace setup {

enum class BackgroundLine { heading, subheading, footer };

// How the text lies on its anchor point.
enum class HorizontalAnchor { left, centre, right };
enum class VerticalAnchor { top, bottom };

struct TextLinePlacement {
    int x;
    int y;
    HorizontalAnchor horizontal;
    VerticalAnchor vertical;
    int shadowX;
    int shadowY;

    bool operator==(const TextLinePlacement&) const = default;
};

// "1…" centre, "2…" right, anything else (also empty) left.
HorizontalAnchor horizontalAnchor(std::string_view alignmentSetting);

// The line's place in a client area of width × height; the subheading goes
// below the heading's line height (character height plus external leading).
TextLinePlacement placeTextLine(BackgroundLine line, std::string_view alignmentSetting, int width, int height,
                                int headingLineHeight);

}  // namespace setup
