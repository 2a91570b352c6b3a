/*
 * Renders the background design once into an off-screen bitmap and copies that bitmap to the
 * window on each paint. render makes a bitmap and memory DC compatible with the window and fills
 * the rectangles from backgroundFills. drawImage then draws the heading, subheading and footer
 * through drawLine, which places each line with placeTextLine. The heading must come first because
 * its line height places the subheading. Every render first drops the old bitmap, so a failed
 * render leaves paint drawing nothing.
 */
#include "installer/ui/windows/BackgroundImage.h"

#include "installer/core/WinSetupSettings.h"
#include "installer/ui/windows/BackgroundFill.h"
#include "installer/ui/windows/TextLinePlacement.h"

namespace setup {
namespace {

// COLORREF 0 is black, the colour of every shadow.
constexpr COLORREF shadowColour = 0;

// The brush is declared before the selection scope, so the scope ends first and the brush is still
// alive while it is selected.
void fill(HDC dc, const FillRectangle& area) {
    win32::UniqueBrush brush(::CreateSolidBrush(area.colour));
    win32::SelectScope select(dc, brush.get());
    ::PatBlt(dc, area.x, area.y, area.width, area.height, PATCOPY);
}

// For example, a footer anchored right gives TA_BOTTOM | TA_RIGHT, so the text ends at x and its
// bottom sits on y.
UINT textAlignment(const TextLinePlacement& place) {
    UINT alignment = place.vertical == VerticalAnchor::bottom ? TA_BOTTOM : TA_TOP;
    switch (place.horizontal) {
    case HorizontalAnchor::centre:
        return alignment | TA_CENTER;
    case HorizontalAnchor::right:
        return alignment | TA_RIGHT;
    case HorizontalAnchor::left:
        break;
    }
    return alignment | TA_LEFT;
}

// One line in its font, its shadow first so the coloured text lies on top.
// Returns the font's line height (character height plus external leading):
// the heading's places the subheading.
int drawLine(HDC dc, const BackgroundText& line, BackgroundLine which, int width, int height,
             int headingLineHeight) {
    const LOGFONTA description = toLogFont(line.font);
    win32::UniqueFont font(::CreateFontIndirectA(&description));
    win32::SelectScope select(dc, font.get());
    TEXTMETRICA metrics{};
    // If the metrics cannot be read, the height is 0 and a subheading placed from it lands at y =
    // 20.
    const int lineHeight = ::GetTextMetricsA(dc, &metrics) ? metrics.tmHeight + metrics.tmExternalLeading : 0;
    const TextLinePlacement place = placeTextLine(which, line.alignment, width, height, headingLineHeight);
    ::SetTextAlign(dc, textAlignment(place));
    // TextOutA takes an int count of characters; the ANSI text is passed as is, not
    // null-terminated.
    const int length = static_cast<int>(line.text.size());
    if (line.shadow) {
        ::SetTextColor(dc, shadowColour);
        ::TextOutA(dc, place.shadowX, place.shadowY, line.text.data(), length);
    }
    ::SetTextColor(dc, line.colour);
    ::TextOutA(dc, place.x, place.y, line.text.data(), length);
    return lineHeight;
}

void drawImage(HDC dc, int width, int height, const BackgroundDesign& design) {
    // All fills are drawn before any text, so the text lies on the finished background.
    for (const auto& area : backgroundFills(width, height, design.gradient, design.colourFrom, design.colourTo))
        fill(dc, area);

    const int savedState = ::SaveDC(dc);  // alignment, colours and mode back as they were
    ::SetBkMode(dc, TRANSPARENT);
    // The heading's own placement ignores the heading height, so 0 is passed; the footer also
    // ignores the value it receives.
    const int headingLineHeight = drawLine(dc, design.heading, BackgroundLine::heading, width, height, 0);
    drawLine(dc, design.subheading, BackgroundLine::subheading, width, height, headingLineHeight);
    drawLine(dc, design.footer, BackgroundLine::footer, width, height, headingLineHeight);
    ::RestoreDC(dc, savedState);
}

}  // namespace

void BackgroundImage::render(HWND window, int width, int height, const BackgroundDesign& design) {
    // Whatever happens, the old image is not painted at the new size.
    bitmap_.reset();
    width_ = width;
    height_ = height;
    // The new size is recorded even when it is empty, but no bitmap is made for it.
    if (width <= 0 || height <= 0) return;
    win32::WindowDc windowDc(window);
    win32::UniqueBitmap image(::CreateCompatibleBitmap(windowDc.get(), width, height));
    win32::UniqueMemoryDc memory(::CreateCompatibleDC(windowDc.get()));
    // If either handle fails, render returns with no bitmap; the owning wrappers release whatever
    // was made.
    if (!image || !memory) return;
    {
        // The selection ends before the bitmap is kept, because a GDI bitmap can be selected into
        // only one DC at a time and paint selects it again.
        win32::SelectScope select(memory.get(), image.get());
        drawImage(memory.get(), width, height, design);
    }
    bitmap_ = std::move(image);
}

void BackgroundImage::paint(HDC dc) const {
    if (!bitmap_) return;
    // Each paint uses a fresh memory DC that ends with the call.
    win32::UniqueMemoryDc memory(::CreateCompatibleDC(dc));
    win32::SelectScope select(memory.get(), bitmap_.get());
    ::BitBlt(dc, 0, 0, width_, height_, memory.get(), 0, 0, SRCCOPY);
}

}  // namespace setup
