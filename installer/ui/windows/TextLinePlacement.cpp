/*
 * Computes the anchor points of the background's text lines. horizontalAnchor reads the alignment
 * setting's first character, anchorX turns the anchor into an x with a 20-unit margin, and
 * placeTextLine picks the y for each line and adds the shadow offset.
 */
#include "installer/ui/windows/TextLinePlacement.h"

namespace setup {
namespace {

constexpr int margin = 20;
constexpr int shadowOffset = 3;

int anchorX(HorizontalAnchor anchor, int width) {
    switch (anchor) {
    case HorizontalAnchor::centre:
        // For example, width 800 centres the text on x = 400.
        return width >> 1;
    case HorizontalAnchor::right:
        return width - margin;
    case HorizontalAnchor::left:
        break;
    }
    return margin;
}

}  // namespace

HorizontalAnchor horizontalAnchor(std::string_view alignmentSetting) {
    if (alignmentSetting.empty()) return HorizontalAnchor::left;
    switch (alignmentSetting.front()) {
    case '1':
        return HorizontalAnchor::centre;
    case '2':
        return HorizontalAnchor::right;
    default:
        return HorizontalAnchor::left;
    }
}

TextLinePlacement placeTextLine(BackgroundLine line, std::string_view alignmentSetting, int width, int height,
                                int headingLineHeight) {
    const HorizontalAnchor horizontal = horizontalAnchor(alignmentSetting);
    const int x = anchorX(horizontal, width);
    int y = 10;
    VerticalAnchor vertical = VerticalAnchor::top;
    switch (line) {
    case BackgroundLine::heading:
        break;
    case BackgroundLine::subheading:
        // For example, a heading line height of 40 puts the subheading's top at 60.
        y = headingLineHeight + 20;
        break;
    case BackgroundLine::footer:
        // Bottom-anchored: in a client area 600 high the footer's baseline side sits at 590.
        y = height - 10;
        vertical = VerticalAnchor::bottom;
        break;
    }
    // For example, a left heading at (20, 10) gets its shadow at (23, 13).
    return {x, y, horizontal, vertical, x + shadowOffset, y + shadowOffset};
}

}  // namespace setup
