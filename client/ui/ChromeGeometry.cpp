/*
 * Turns window sizes and the art layout into plain rectangles for the drawn chrome, and draws
 * nothing itself. layoutCaption cuts the caption picture into a left piece, repeated middle tiles
 * and a right piece. Its result feeds captionButtons, which places the buttons leftwards from the
 * right piece's end. layoutFrame tiles the frame picture down the sides and along the bottom, and
 * clientArea takes the frame off a window rectangle. hitTest maps a window point to a Hit from the
 * same sizes.
 */
#include "client/ui/ChromeGeometry.h"

#include <algorithm>

namespace ui::chrome {

namespace {

// Width of each middle tile; the art for it starts one column past the left piece.
constexpr int kTileWidth = 52;
constexpr int kButtonTop = 5;
constexpr int kMenuBarTop = 26, kMenuBarHeight = 24;
constexpr int kTitleLeft = 92, kTitleRightInset = 96, kTitleTop = 11, kTitleBottom = 29;
constexpr int kFirstItemText = 8, kItemGap = 11;

// Art x of the buttons' normal images.
constexpr int kCloseArt = 241, kRestoreArt = 259, kMaximiseArt = 278, kMinimiseArt = 297;

// Fills [from, to) along one axis with copies of a tile, the last one cut.
template <typename Place>
void tile(int from, int to, int size, Place place) {
    // Example: from 90 to 700 with size 52 gives eleven full tiles at 90, 142, … 610, and a last
    // one 38 wide at 662.
    for (int at = from; at < to; at += size) place(at, std::min(size, to - at));
}

}  // namespace

CaptionLayout layoutCaption(int windowWidth, bool active, const ArtLayout& art) {
    CaptionLayout out;
    // An inactive window takes every piece from the art copy that lies inactiveOffset columns
    // further right; rows stay at 0.
    const int o = active ? 0 : art.inactiveOffset;
    const int h = art.captionHeight;
    const int rightWidth = art.rightSliceEnd - art.rightSliceStart + 1;
    // The right piece sits with its last art column just past the window's
    // edge; it never comes further left than its own width.
    int rightLeft = windowWidth - (art.rightSliceEnd - art.rightSliceStart);
    // With the defaults the right piece is 101 wide, so a window 800 wide puts it at 700, spanning
    // 700 to 801. Below 201 wide it is held at 101 and the title is dropped; for width 200 the
    // middle is then one tile from 90 to 101.
    out.clamped = rightLeft < rightWidth;
    if (out.clamped) rightLeft = rightWidth;
    out.rightPieceLeft = rightLeft;

    // The left piece copies art columns 0 to leftSliceEnd - 1 to the same place.
    out.pieces.push_back({o, 0, {0, 0, art.leftSliceEnd, h}});
    tile(art.leftSliceEnd, rightLeft, kTileWidth,
         [&](int x, int w) { out.pieces.push_back({o + art.leftSliceEnd + 1, 0, {x, 0, x + w, h}}); });
    out.pieces.push_back({o + art.rightSliceStart, 0, {rightLeft, 0, rightLeft + rightWidth, h}});

    // The title runs from x 92 to 96 short of the right edge, e.g. 92 to 704 for width 800.
    if (!out.clamped) out.title = Box{kTitleLeft, kTitleTop, windowWidth - kTitleRightInset, kTitleBottom};
    // The menu bar fills the stretch between the left and right pieces, 24 high.
    out.menuBar = {art.leftSliceEnd, kMenuBarTop, rightLeft, kMenuBarTop + kMenuBarHeight};
    return out;
}

std::vector<ButtonPlace> captionButtons(const CaptionLayout& caption, const CaptionStyle& style, const ArtLayout& art) {
    std::vector<ButtonPlace> out;
    // One past the right piece's last column: 801 for width 800 with the defaults.
    const int rightEnd = caption.rightPieceLeft + art.rightSliceEnd - art.rightSliceStart + 1;
    const int step = art.buttonWidth + 1;
    // The first button sits frameSize - 4 in from rightEnd: 801 - 10 + 4 - 20 = 775, so close
    // covers 775 to 794. Each next button is 20 further left (755, 735), leaving a one-pixel gap.
    int left = rightEnd - art.frameSize + 4 - step;
    auto place = [&](CaptionButton button, int artX) {
        out.push_back({button, {left, kButtonTop, left + art.buttonWidth, kButtonTop + art.buttonHeight}, artX});
        left -= step;
    };
    // Close is placed first, at the right end; a box the style lacks lets the next button take its
    // slot.
    if (style.closeBox) place(CaptionButton::Close, kCloseArt);
    if (style.maximiseBox) place(CaptionButton::MaxRestore, style.maximised ? kRestoreArt : kMaximiseArt);
    if (style.minimiseBox) place(CaptionButton::Minimise, kMinimiseArt);
    return out;
}

std::vector<Blit> layoutFrame(int windowWidth, int windowHeight, const ArtLayout& art) {
    // Pieces of the frame picture, one frameSize square each.
    const int f = art.frameSize;
    const int leftSide = 0, bottomLeft = 2 * f, bottomEdge = 3 * f, rightSide = 4 * f, bottomRight = 6 * f;
    std::vector<Blit> out;
    // The bottom row starts frameSize above the window's bottom but never inside the caption
    // strip: height 600 puts it at 590, height 30 at 48.
    const int bottom = std::max(windowHeight - f, art.captionHeight);
    // Side pieces fill from the strip's bottom to the bottom row: 48 to 590 is 54 tiles of 10 and
    // one of 2.
    tile(art.captionHeight, bottom, f, [&](int y, int h) {
        out.push_back({leftSide, 0, {0, y, f, y + h}});
        out.push_back({rightSide, 0, {windowWidth - f, y, windowWidth, y + h}});
    });
    out.push_back({bottomLeft, 0, {0, bottom, f, bottom + f}});
    tile(f, windowWidth - f, f, [&](int x, int w) { out.push_back({bottomEdge, 0, {x, bottom, x + w, bottom + f}}); });
    out.push_back({bottomRight, 0, {windowWidth - f, bottom, windowWidth, bottom + f}});
    return out;
}

Box clientArea(const Box& window, const ArtLayout& art) {
    Box client{window.left + art.frameSize, window.top + art.captionHeight, window.right - art.frameSize,
               window.bottom - art.frameSize};
    // A window smaller than its frame gives a zero-sized box, never an inverted one.
    client.right = std::max(client.right, client.left);
    client.bottom = std::max(client.bottom, client.top);
    return client;
}

std::vector<MenuBarItem> layoutMenuBar(const std::vector<int>& textWidths, int textHeight) {
    std::vector<MenuBarItem> out;
    int x = kFirstItemText;
    for (int width : textWidths) {
        // The measured text box, moved down 2; the edge 2 outside it.
        Box text{x, 2, x + width, 2 + textHeight};
        out.push_back({text, {text.left - 2, text.top - 2, text.right + 2, text.bottom + 2}});
        // Widths {30, 40} at height 12 give texts 8–38 and 49–89, with edges 6–40 and 47–91, each
        // 0 to 16 high.
        x = text.right + kItemGap;
    }
    return out;
}

std::optional<int> menuBarItemAt(const std::vector<MenuBarItem>& items, int x, int y) {
    for (size_t k = 0; k < items.size(); ++k)
        if (items[k].box.contains(x, y)) return static_cast<int>(k);
    return std::nullopt;
}

Hit hitTest(const HitTestInput& in, const ArtLayout& art) {
    const int f = art.frameSize;
    Hit hit = Hit::Default;
    // Edge bands are frameSize thick on each side, measured from the window's own size.
    const bool left = in.x < f, right = in.x >= in.windowWidth - f;
    const bool top = in.y < f, bottom = in.y >= in.windowHeight - f;
    // On a sizable window the edges come before the caption, so (5, 20) is Left; only the emblem
    // box or a button can still override it below.
    if (in.sizable && (left || right || top || bottom)) {
        if (top) hit = left ? Hit::TopLeft : right ? Hit::TopRight : Hit::Top;
        else if (bottom) hit = left ? Hit::BottomLeft : right ? Hit::BottomRight : Hit::Bottom;
        else hit = left ? Hit::Left : Hit::Right;
    } else if (in.y < in.systemCaptionHeight + f) {
        // Within the system caption height plus frameSize, points up to that height from the left
        // are the system menu; the rest are caption.
        hit = in.x <= in.systemCaptionHeight ? Hit::SystemMenu : Hit::Caption;
    } else if (in.y < art.captionHeight) {
        // The menu bar takes its own mouse messages.
        hit = Hit::Client;
    }
    // A press on the emblem or a button must never start a caption drag.
    if (kSystemMenuBox.contains(in.x, in.y)) hit = Hit::SystemMenu;
    for (const Box& b : in.buttons)
        if (b.contains(in.x, in.y)) hit = Hit::SystemMenu;
    return hit;
}

}  // namespace ui::chrome
