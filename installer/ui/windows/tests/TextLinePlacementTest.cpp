/*
 * Checks two placement functions by tables of cases. horizontalAnchor turns an alignment setting
 * into a left, centre or right anchor. placeTextLine turns a line kind, that setting, the window
 * size and the heading's line height into an anchor point and a shadow point. Each failing case
 * prints its own inputs beside the expectation.
 */
#include "installer/ui/windows/TextLinePlacement.h"

#include <gtest/gtest.h>

namespace setup {
namespace {

// Only the first character counts: a leading '1' gives centre and a leading '2' gives right, so
// "12" is centre and "21" is right. Any other first character gives left, and so do a leading
// space and the empty string, so "centre" itself is left.
TEST(TextLinePlacementTest, TheAlignmentsFirstCharacterDecides) {
    struct Case {
        const char* setting;
        HorizontalAnchor expected;
    };
    const Case cases[] = {
        {"1", HorizontalAnchor::centre}, {"12", HorizontalAnchor::centre}, {"2", HorizontalAnchor::right},
        {"21", HorizontalAnchor::right}, {"", HorizontalAnchor::left},     {"0", HorizontalAnchor::left},
        {"3", HorizontalAnchor::left},   {" 1", HorizontalAnchor::left},   {"centre", HorizontalAnchor::left},
    };
    // The setting is printed in quotes so that an empty setting or one starting with a space can
    // be seen in a failure.
    for (const auto& c : cases) EXPECT_EQ(horizontalAnchor(c.setting), c.expected) << '"' << c.setting << '"';
}

// From the cases: a left anchor sits at x 20, a right one at width − 20 (1024 → 1004, 800 → 780),
// and a centre one at width / 2 rounded down (1023 → 511). The shadow is always 3 right and 3
// down. The heading sits at y 10 and the subheading at headingLineHeight + 20 (30 → 50, 0 → 20).
// The footer sits at height − 10 (768 → 758, 480 → 470), and its headingLineHeight of 99 has no
// effect.
TEST(TextLinePlacementTest, AnchorsOfTheThreeLines) {
    using H = HorizontalAnchor;
    using V = VerticalAnchor;
    struct Case {
        BackgroundLine line;
        const char* alignment;
        int width, height, headingLineHeight;
        TextLinePlacement expected;
    };
    const Case cases[] = {
        // Heading at the top; its shadow at (x + 3, 13).
        {BackgroundLine::heading, "", 1024, 768, 30, {20, 10, H::left, V::top, 23, 13}},
        {BackgroundLine::heading, "1", 1024, 768, 30, {512, 10, H::centre, V::top, 515, 13}},
        {BackgroundLine::heading, "1", 1023, 768, 30, {511, 10, H::centre, V::top, 514, 13}},
        {BackgroundLine::heading, "2", 1024, 768, 30, {1004, 10, H::right, V::top, 1007, 13}},
        // Subheading below the heading's line.
        {BackgroundLine::subheading, "", 1024, 768, 30, {20, 50, H::left, V::top, 23, 53}},
        {BackgroundLine::subheading, "2", 800, 600, 0, {780, 20, H::right, V::top, 783, 23}},
        // Footer on the bottom edge, 10 above the window's.
        {BackgroundLine::footer, "1", 1024, 768, 30, {512, 758, H::centre, V::bottom, 515, 761}},
        {BackgroundLine::footer, "x", 640, 480, 99, {20, 470, H::left, V::bottom, 23, 473}},
    };
    // The line kind is printed as its integer value, because the enum has no stream operator here.
    for (const auto& c : cases)
        EXPECT_EQ(placeTextLine(c.line, c.alignment, c.width, c.height, c.headingLineHeight), c.expected)
            << static_cast<int>(c.line) << " \"" << c.alignment << "\" " << c.width << "x" << c.height;
}

}  // namespace
}  // namespace setup
