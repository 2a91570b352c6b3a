/*
 * Checks the geometry of the drawn window chrome against fixed pixel values. The cases cover
 * caption pieces and title for several widths, caption button places per style, frame tiles, the
 * client inset, menu bar item boxes and point lookup, the hit test over edges, caption and
 * buttons, and the number, text and source of each chrome error. The stream operators let gtest
 * print boxes and blits when an expectation fails.
 */
#include "client/ui/ChromeGeometry.h"
#include "client/ui/ChromeError.h"

#include <gtest/gtest.h>

#include <ostream>

namespace ui::chrome {
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "{" << b.left << "," << b.top << "," << b.right << "," << b.bottom << "}";
}
std::ostream& operator<<(std::ostream& os, const Blit& b) { return os << "art " << b.srcX << "," << b.srcY << " at " << b.dest; }
}  // namespace ui::chrome

namespace {

using namespace ui::chrome;

// Gives a default box when the style leaves the button out.
Box buttonBox(const std::vector<ButtonPlace>& buttons, CaptionButton which) {
    for (const ButtonPlace& b : buttons)
        if (b.button == which) return b.box;
    return {};
}

TEST(CaptionLayout, WideWindowHasThreePiecesTilesButtonsAndTitle) {
    struct Case {
        bool active;
        // o is the horizontal art offset: the active caption's art starts at 0, the inactive
        // caption's at 400.
        int o;
    };
    for (Case c : {Case{true, 0}, Case{false, 400}}) {
        SCOPED_TRACE(c.active);
        CaptionLayout caption = layoutCaption(800, c.active);
        EXPECT_FALSE(caption.clamped);
        // At width 800 the right piece starts at 700, which leaves 90 to 700 for the middle tiles.
        EXPECT_EQ(caption.rightPieceLeft, 700);
        ASSERT_EQ(caption.pieces.size(), 1u + 12u + 1u);  // 610 pixels of middle: 11 whole tiles and one of 38
        EXPECT_EQ(caption.pieces.front(), (Blit{c.o, 0, {0, 0, 90, 48}}));
        for (size_t k = 1; k + 1 < caption.pieces.size(); ++k) {
            const Blit& t = caption.pieces[k];
            // Every middle tile copies the same art column, one past the left piece's art, which
            // ends at 90.
            EXPECT_EQ(t.srcX, c.o + 91);
            EXPECT_EQ(t.dest.left, 90 + 52 * static_cast<int>(k - 1));
            // Only the last tile is cut, down to the 38 pixels left over.
            EXPECT_EQ(t.dest.width(), k + 2 == caption.pieces.size() ? 38 : 52);
        }
        EXPECT_EQ(caption.pieces.back(), (Blit{c.o + 140, 0, {700, 0, 801, 48}}));
        ASSERT_TRUE(caption.title);
        // The title starts 2 pixels into the middle (90 + 2 = 92) and ends 4 past the right
        // piece's left (700 + 4 = 704).
        EXPECT_EQ(*caption.title, (Box{92, 11, 704, 29}));
        EXPECT_EQ(caption.menuBar, (Box{90, 26, 700, 50}));
    }
}

TEST(CaptionLayout, ButtonsStandRightToLeftOnePixelApart) {
    struct Case {
        const char* name;
        CaptionStyle style;
        int closeLeft, maxLeft, minLeft, maxArt;  // 0: not shown
    };
    // Each box is 19 wide, and the next one starts 20 to its left (775, 755, 735), leaving a
    // one-pixel gap. Maximised switches the max-restore art column from 278 to 259.
    const Case cases[] = {
        {"all boxes", {true, true, true, false}, 775, 755, 735, 278},
        {"maximised", {true, true, true, true}, 775, 755, 735, 259},
        {"no maximise box", {true, false, true, false}, 775, 0, 755, 0},
        {"close only", {true, false, false, false}, 775, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto buttons = captionButtons(layoutCaption(800, true), c.style);
        // The count is close plus each button with a nonzero left: 3, 3, 2 and 1 for the four
        // cases.
        ASSERT_EQ(buttons.size(), static_cast<size_t>(1 + (c.maxLeft != 0) + (c.minLeft != 0)));
        // Close comes first in every case, so the list runs right to left.
        EXPECT_EQ(buttons[0].button, CaptionButton::Close);
        EXPECT_EQ(buttonBox(buttons, CaptionButton::Close), (Box{c.closeLeft, 5, c.closeLeft + 19, 25}));
        EXPECT_EQ(buttons[0].artX, 241);
        if (c.maxLeft) {
            EXPECT_EQ(buttonBox(buttons, CaptionButton::MaxRestore), (Box{c.maxLeft, 5, c.maxLeft + 19, 25}));
            EXPECT_EQ(buttons[1].artX, c.maxArt);
        }
        if (c.minLeft) {
            EXPECT_EQ(buttonBox(buttons, CaptionButton::Minimise), (Box{c.minLeft, 5, c.minLeft + 19, 25}));
            // When minimise is shown it stands leftmost and is therefore the last entry.
            EXPECT_EQ(buttons.back().artX, 297);
        }
    }
}

TEST(CaptionLayout, NarrowWindowClampsTheRightPieceAndHasNoTitle) {
    CaptionLayout caption = layoutCaption(150, true);
    EXPECT_TRUE(caption.clamped);
    EXPECT_FALSE(caption.title);
    // The right piece may not start left of 101, which leaves a single 11-pixel middle tile from
    // 90.
    EXPECT_EQ(caption.rightPieceLeft, 101);
    ASSERT_EQ(caption.pieces.size(), 3u);
    EXPECT_EQ(caption.pieces[1], (Blit{91, 0, {90, 0, 101, 48}}));
    EXPECT_EQ(caption.pieces[2], (Blit{140, 0, {101, 0, 202, 48}}));
    // The buttons follow the clamped piece, not the window's edge.
    EXPECT_EQ(captionButtons(caption, {})[0].box.left, 176);

    // 201 is the narrowest window that keeps its title.
    EXPECT_TRUE(layoutCaption(201, true).title);
    // One pixel narrower, 200, loses the title; this check uses an inactive caption.
    EXPECT_FALSE(layoutCaption(200, false).title);
    // The close button sits 26 left of the right piece's end: 202 - 26 = 176, both in the clamped
    // 150-wide window and in a 201-wide one whose right piece also starts at 101.
    EXPECT_EQ(captionButtons(layoutCaption(201, true), {})[0].box.left, 176);
}

TEST(FrameLayout, SidesBottomAndCornersFromTheirPieces) {
    auto frame = layoutFrame(300, 200);
    // Sides: 142 pixels from 48 to 190, 15 tiles each; bottom: two corners and 28 tiles.
    ASSERT_EQ(frame.size(), 2u * 15u + 2u + 28u);
    // Side tiles alternate left then right, so frame[0] and frame[1] share a row and frame[28] is
    // the 15th left tile, at 48 + 14 * 10 = 188.
    EXPECT_EQ(frame[0], (Blit{0, 0, {0, 48, 10, 58}}));
    EXPECT_EQ(frame[1], (Blit{40, 0, {290, 48, 300, 58}}));
    EXPECT_EQ(frame[28], (Blit{0, 0, {0, 188, 10, 190}}));  // the last side tile is cut
    // After the 30 side tiles come the bottom-left corner (art 20) and the bottom tiles (art 30),
    // with the bottom-right corner (art 60) last.
    EXPECT_EQ(frame[30], (Blit{20, 0, {0, 190, 10, 200}}));
    EXPECT_EQ(frame[31], (Blit{30, 0, {10, 190, 20, 200}}));
    EXPECT_EQ(frame.back(), (Blit{60, 0, {290, 190, 300, 200}}));

    // A window lower than its caption keeps the bottom at 48.
    auto low = layoutFrame(100, 30);
    // Sides from 48 to 48 hold no tiles, and the bottom has two corners plus (100 - 20) / 10 = 8
    // tiles.
    ASSERT_EQ(low.size(), 2u + 8u);
    EXPECT_EQ(low.front(), (Blit{20, 0, {0, 48, 10, 58}}));
}

TEST(FrameLayout, ClientAreaIsInsetByFrameAndCaption) {
    // The insets are 10 on the sides and bottom and 48 at the top: 100 + 10, 50 + 48, 900 - 10 and
    // 650 - 10.
    EXPECT_EQ(clientArea({100, 50, 900, 650}), (Box{110, 98, 890, 640}));
    // Too small a box collapses to an empty box at (10, 48) instead of inverting: right 15 - 10 =
    // 5 becomes 10, and bottom 40 - 10 = 30 becomes 48.
    EXPECT_EQ(clientArea({0, 0, 15, 40}), (Box{10, 48, 10, 48}));
}

TEST(MenuBarLayout, ItemsFromEightWithElevenPixelGaps) {
    auto items = layoutMenuBar({60, 48, 30}, 12);
    ASSERT_EQ(items.size(), 3u);
    // Text starts at 8, and each next text starts 11 after the previous one ends (8 + 60 + 11 =
    // 79, 79 + 48 + 11 = 138). Each box is its text grown by 2 on every side, and the text is as
    // high as the given 12.
    EXPECT_EQ(items[0].text, (Box{8, 2, 68, 14}));
    EXPECT_EQ(items[0].box, (Box{6, 0, 70, 16}));
    EXPECT_EQ(items[1].text, (Box{79, 2, 127, 14}));
    EXPECT_EQ(items[1].box, (Box{77, 0, 129, 16}));
    EXPECT_EQ(items[2].text.left, 138);

    struct Point {
        int x, y;
        std::optional<int> item;
    };
    // Box right and bottom edges are exclusive: 69,15 lies in item 0, but 70,5 and 40,16 do not,
    // and columns 70 to 76 form the gap before item 1.
    const Point points[] = {{6, 0, 0},  {69, 15, 0},         {70, 5, std::nullopt}, {76, 5, std::nullopt},
                            {77, 5, 1}, {5, 5, std::nullopt}, {40, 16, std::nullopt}, {140, 8, 2}};
    for (const Point& p : points) EXPECT_EQ(menuBarItemAt(items, p.x, p.y), p.item) << p.x << "," << p.y;
    EXPECT_TRUE(layoutMenuBar({}, 12).empty());
}

TEST(HitTest, EdgesCaptionSystemMenuAndMenuBar) {
    HitTestInput in;
    in.windowWidth = 800;
    in.windowHeight = 600;
    in.systemCaptionHeight = 19;
    // The button boxes come from the 800-wide active caption with a default style.
    for (const ButtonPlace& b : captionButtons(layoutCaption(800, true), {})) in.buttons.push_back(b.box);
    struct Case {
        int x, y;
        bool sizable;
        Hit hit;
    };
    // With a sizing frame, a point near two edges is a corner (5,5 is TopLeft). Without one, the
    // same point is the system menu and the top edge is caption. Rows 29 to 47 answer Client and
    // rows from 48 answer Default. The emblem ends before x 43, and the button boxes answer
    // SystemMenu down to, but not including, y 25.
    const Case cases[] = {
        {5, 300, true, Hit::Left},         {795, 300, true, Hit::Right},     {400, 595, true, Hit::Bottom},
        {400, 5, true, Hit::Top},          {5, 5, true, Hit::TopLeft},       {795, 5, true, Hit::TopRight},
        {5, 595, true, Hit::BottomLeft},   {795, 595, true, Hit::BottomRight},
        {400, 20, true, Hit::Caption},     {400, 28, true, Hit::Caption},    {60, 20, true, Hit::Caption},
        {11, 15, true, Hit::SystemMenu},   {400, 29, true, Hit::Client},     {100, 40, true, Hit::Client},
        {400, 47, true, Hit::Client},      {400, 48, true, Hit::Default},    {400, 300, true, Hit::Default},
        // The emblem's rectangle and the buttons, even over a sizing edge.
        {30, 40, true, Hit::SystemMenu},   {42, 43, true, Hit::SystemMenu},  {43, 43, true, Hit::Client},
        {780, 8, true, Hit::SystemMenu},   {740, 24, true, Hit::SystemMenu}, {775, 25, true, Hit::Caption},
        // Without a sizing frame the edges are the caption's or the system's.
        {5, 300, false, Hit::Default},     {400, 5, false, Hit::Caption},    {5, 5, false, Hit::SystemMenu},
        {400, 595, false, Hit::Default},
    };
    // One input is reused across the cases, and only the point and sizable change per case.
    for (const Case& c : cases) {
        in.x = c.x;
        in.y = c.y;
        in.sizable = c.sizable;
        EXPECT_EQ(static_cast<int>(hitTest(in)), static_cast<int>(c.hit)) << c.x << "," << c.y << " sizable " << c.sizable;
    }
}

TEST(ChromeError, NumbersTextsAndSource) {
    struct Case {
        ChromeFault fault;
        long number;
        const char* text;
    };
    const Case cases[] = {
        {ChromeFault::CannotSubclass, -2147221504L + 13081, "Can't subclass window"},
        {ChromeFault::AlreadyHandled, -2147221504L + 13082, "Message already handled by another class"},
        {ChromeFault::InvalidWindow, -2147221504L + 13083, "Invalid window"},
        {ChromeFault::ExternalWindow, -2147221504L + 13084, "Can't modify external window"},
        {ChromeFault::TooManyTimers, -2147221504L + 13651, "No more than 10 timers allowed per class"},
        {ChromeFault::NoSystemTimer, -2147221504L + 13652, "Can't create system timer"},
    };
    for (const Case& c : cases) {
        ChromeError e(c.fault, "publisher");
        EXPECT_EQ(e.number(), c.number);
        EXPECT_STREQ(e.what(), c.text);
        // The source is the given name with .WindowProc appended.
        EXPECT_EQ(e.source(), "publisher.WindowProc");
    }
}

}  // namespace
