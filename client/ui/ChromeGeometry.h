// The arithmetic of the main window's drawn chrome: where the caption pieces,
// the caption buttons, the title, the menu bar items and the frame tiles go,
// and what a point of the non-client area stands for. All in pixels, relative
// to the window's top-left corner unless said otherwise.
#pragma once

#include <optional>
#include <vector>

namespace ui::chrome {

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const Box&) const = default;
};

// The layout of the two pictures and the caption buttons' size.
struct ArtLayout {
    int captionHeight = 48;  // the caption picture's height: the caption strip
    int frameSize = 10;      // the frame picture's height: the side and bottom frame
    int buttonWidth = 19;
    int buttonHeight = 20;   // also the distance from a button image to its pressed image
    int leftSliceEnd = 90;
    int rightSliceStart = 140;
    int rightSliceEnd = 240;
    int inactiveOffset = 400;
};

// One copy from a picture: the source's top-left corner and where it lands.
struct Blit {
    int srcX = 0, srcY = 0;
    Box dest;
    bool operator==(const Blit&) const = default;
};

enum class CaptionButton { Close, MaxRestore, Minimise };

struct ButtonPlace {
    CaptionButton button;
    Box box;
    int artX = 0;  // of the normal image; the pressed one lies buttonHeight lower
};

// The boxes the window style gives the caption.
struct CaptionStyle {
    bool closeBox = true;  // the system menu
    bool maximiseBox = true;
    bool minimiseBox = true;
    bool maximised = false;
};

// The caption strip of a window of the given width.
struct CaptionLayout {
    std::vector<Blit> pieces;  // left piece, middle tiles, right piece, in drawing order
    int rightPieceLeft = 0;
    bool clamped = false;  // the window is too narrow for the three pieces
    std::optional<Box> title;  // absent when clamped
    Box menuBar;  // where the menu bar is drawn
};

CaptionLayout layoutCaption(int windowWidth, bool active, const ArtLayout& art = {});

// The caption buttons the style has, right to left (close first).
std::vector<ButtonPlace> captionButtons(const CaptionLayout& caption, const CaptionStyle& style,
                                        const ArtLayout& art = {});

// The frame around the client area below the caption strip.
std::vector<Blit> layoutFrame(int windowWidth, int windowHeight, const ArtLayout& art = {});

// The client area inside a window rectangle.
Box clientArea(const Box& window, const ArtLayout& art = {});

// The menu bar: item k's text is textWidths[k] wide and textHeight high.
// Boxes are relative to the bar's top-left corner.
struct MenuBarItem {
    Box text;  // where the text is drawn
    Box box;   // the item's edge
};
std::vector<MenuBarItem> layoutMenuBar(const std::vector<int>& textWidths, int textHeight);
// The item whose box holds the point (bar coordinates); nullopt for none.
std::optional<int> menuBarItemAt(const std::vector<MenuBarItem>& items, int x, int y);

// What a point of the window stands for.
enum class Hit { Default, Client, Caption, SystemMenu, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

struct HitTestInput {
    int x = 0, y = 0;  // relative to the window's top-left corner
    int windowWidth = 0, windowHeight = 0;
    bool sizable = true;
    int systemCaptionHeight = 0;
    std::vector<Box> buttons;  // the caption buttons shown
};

// Hit::Default leaves the answer to the system's own handling; a "menu"
// answer from there is to be taken as the client area.
Hit hitTest(const HitTestInput& in, const ArtLayout& art = {});

// The fixed rectangle that always reports the system menu.
inline constexpr Box kSystemMenuBox{12, 11, 43, 44};

}  // namespace ui::chrome
