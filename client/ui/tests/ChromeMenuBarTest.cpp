// The owner-drawn items of the drop-down menus, drawn into a bitmap of this
// process and read back pixel by pixel.
#include "client/ui/ChromeMenuBar.h"

#include "common/win32/Handles.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The item background must differ from the black and navy text colours, so pixel reads can tell
// text from background.
constexpr COLORREF kBackground = RGB(192, 192, 255);
constexpr int kWidth = 220;

// A 32-bit top-down bitmap to draw one item into.
class Canvas {
public:
    // The DIB section's bits are kept so at() can read pixels directly. The destructor selects the
    // previous bitmap back, because a bitmap still selected into a DC cannot be deleted; the
    // destructor body runs before the members release their handles.
    Canvas(int width, int height) : width_(width), height_(height), dc_(::CreateCompatibleDC(nullptr)) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = width;
        // Negative height makes the bitmap top-down, so row y starts y * width pixels into the
        // bits.
        bi.bmiHeader.biHeight = -height;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        bitmap_.reset(::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0));
        previous_ = ::SelectObject(dc_.get(), bitmap_.get());
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() { ::SelectObject(dc_.get(), previous_); }
    HDC dc() const { return dc_.get(); }
    COLORREF at(int x, int y) const {
        ::GdiFlush();
        const std::uint8_t* p = bits_ + (static_cast<size_t>(y) * width_ + x) * 4;
        // 32-bit DIB pixels are stored as blue, green, red, unused, so the bytes are reordered
        // into a COLORREF.
        return RGB(p[2], p[1], p[0]);
    }
    // Pixels of the columns [left, right) (and rows [top, bottom)) that are
    // not the colour.
    int countOther(int left, int right, COLORREF colour, int top = 0, int bottom = -1) const {
        int n = 0;
        // A negative bottom means up to the last row.
        for (int y = top; y < (bottom < 0 ? height_ : bottom); ++y)
            for (int x = left; x < right; ++x) n += at(x, y) != colour;
        return n;
    }
    // Counts the pixels of exactly this colour over the whole canvas.
    int count(COLORREF colour) const { return width_ * height_ - countOther(0, width_, colour); }
    // The first column holding a pixel that is not the colour; -1 for none.
    int firstColumnNot(COLORREF colour) const {
        for (int x = 0; x < width_; ++x)
            for (int y = 0; y < height_; ++y)
                if (at(x, y) != colour) return x;
        return -1;
    }

private:
    int width_, height_;
    win32::UniqueMemoryDc dc_;
    win32::UniqueBitmap bitmap_;
    std::uint8_t* bits_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

class DropDownTest : public ::testing::Test {
protected:
    void SetUp() override {
        // -12 asks for a 12-pixel character height, and the accelerator test counts each character
        // as 12 pixels wide.
        font_.reset(::CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"宋体"));
        bar_.setFonts(font_.get(), font_.get());
        // Black and navy are the text colours the draw test expects for plain and highlighted
        // items, and kBackground is the item background.
        bar_.setColours({RGB(0, 0, 0), RGB(0, 0, 128), RGB(0, 0, 0), kBackground});
        menu_.reset(::CreatePopupMenu());
        ::AppendMenuW(menu_.get(), MF_STRING, 101, L"公司资料\tCtrl+N");
        ::AppendMenuW(menu_.get(), MF_SEPARATOR, 0, nullptr);
        ::AppendMenuW(menu_.get(), MF_STRING | MF_CHECKED, 102, L"网站资料");
        ::AppendMenuW(menu_.get(), MF_STRING | MF_GRAYED, 103, L"供求信息");
        // Makes the items owner-drawn with item data, which the measure and draw helpers read back
        // by position.
        bar_.prepareDropDown(menu_.get());
    }

    ULONG_PTR dataOf(int position) const {
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_DATA;
        ::GetMenuItemInfoW(menu_.get(), static_cast<UINT>(position), TRUE, &info);
        return info.dwItemData;
    }
    // Builds the request a window would get in WM_MEASUREITEM, which the bar must report as
    // handled.
    MEASUREITEMSTRUCT measure(int position) {
        MEASUREITEMSTRUCT m{};
        m.CtlType = ODT_MENU;
        m.itemID = ::GetMenuItemID(menu_.get(), position);
        m.itemData = dataOf(position);
        EXPECT_TRUE(bar_.measure(m));
        return m;
    }
    // Fills a DRAWITEMSTRUCT as for WM_DRAWITEM, with the menu as hwndItem and the full canvas
    // width as the item rectangle.
    void draw(Canvas& canvas, int position, UINT state, int height) {
        DRAWITEMSTRUCT d{};
        d.CtlType = ODT_MENU;
        d.itemID = ::GetMenuItemID(menu_.get(), position);
        d.itemAction = ODA_DRAWENTIRE;
        d.itemState = state;
        d.hwndItem = reinterpret_cast<HWND>(menu_.get());
        d.hDC = canvas.dc();
        d.rcItem = {0, 0, kWidth, height};
        d.itemData = dataOf(position);
        EXPECT_TRUE(bar_.drawItem(d));
    }

    win32::UniqueFont font_;
    win32::UniqueMenu menu_;
    ui::cMenuBar bar_{[] {}};
};

TEST_F(DropDownTest, ItemsBecomeOwnerDrawnAndKeepTheirTexts) {
    const wchar_t* texts[] = {L"公司资料\tCtrl+N", L"", L"网站资料", L"供求信息"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_ID;
        ASSERT_TRUE(::GetMenuItemInfoW(menu_.get(), static_cast<UINT>(k), TRUE, &info));
        // Every item, the separator included, becomes owner-drawn with nonzero data.
        EXPECT_TRUE(info.fType & MFT_OWNERDRAW);
        EXPECT_NE(info.dwItemData, 0u);
        wchar_t text[64] = {};
        ::GetMenuStringW(menu_.get(), static_cast<UINT>(k), text, 64, MF_BYPOSITION);
        EXPECT_STREQ(text, texts[k]);
    }
    EXPECT_EQ(::GetMenuItemID(menu_.get(), 0), 101u);
    EXPECT_EQ(::GetMenuState(menu_.get(), 2, MF_BYPOSITION) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    // Opening again changes nothing more.
    const ULONG_PTR before = dataOf(0);
    bar_.prepareDropDown(menu_.get());
    EXPECT_EQ(dataOf(0), before);
}

TEST_F(DropDownTest, MeasuredWithTheMenuFontAndItsColumns) {
    MEASUREITEMSTRUCT plain = measure(0), separator = measure(1), checked = measure(2);
    EXPECT_GE(plain.itemHeight, 20u);
    EXPECT_LT(separator.itemHeight, plain.itemHeight);
    // All items share the columns: the widest text, then the accelerators.
    EXPECT_EQ(plain.itemWidth, checked.itemWidth);
    // Wider than the 24-pixel check column, four 12-pixel characters and the 8-pixel gap together
    // (24 + 48 + 8 = 80), since the accelerator column follows.
    EXPECT_GT(static_cast<int>(plain.itemWidth), 24 + 4 * 12 + 8);
}

TEST_F(DropDownTest, DrawsBackgroundTextSeparatorCheckGreyAndHighlight) {
    // Every case, the separator too, is drawn at the height of a text item.
    const int h = static_cast<int>(measure(0).itemHeight);
    struct Case {
        const char* name;
        int position;
        UINT state;
    };
    const Case cases[] = {
        {"plain", 0, 0},          {"selected", 0, ODS_SELECTED},        {"separator", 1, 0},
        {"checked", 2, ODS_CHECKED}, {"greyed", 3, ODS_GRAYED},         {"greyed selected", 3, ODS_GRAYED | ODS_SELECTED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(kWidth, h);
        draw(canvas, c.position, c.state, h);
        EXPECT_EQ(canvas.at(1, 1), kBackground);
        EXPECT_EQ(canvas.at(kWidth - 1, h / 2), kBackground);
        // A greyed item gets no highlight even when selected.
        const bool highlighted = (c.state & ODS_SELECTED) && !(c.state & ODS_GRAYED);
        // The raised edge 2 pixels in from the sides, only on a highlighted item.
        EXPECT_EQ(canvas.at(2, 0) != kBackground, highlighted);
        EXPECT_EQ(canvas.at(kWidth - 3, h / 2) != kBackground, highlighted);
        if (c.position == 1) {
            // Only the separator's line may be drawn, clear of the outer 8 columns and across the
            // middle just above h / 2.
            EXPECT_EQ(canvas.countOther(0, 8, kBackground), 0) << "8 pixels in from the left";
            EXPECT_EQ(canvas.countOther(kWidth - 8, kWidth, kBackground), 0) << "8 pixels in from the right";
            EXPECT_NE(canvas.at(kWidth / 2, h / 2 - 1), kBackground) << "the line";
            continue;
        }
        // Left of x 24 only the edge and the check box; the text after it.
        EXPECT_EQ(canvas.countOther(0, 4, kBackground, 1, h - 1), highlighted ? h - 2 : 0);
        EXPECT_EQ(canvas.countOther(4, 24, kBackground, 1, h - 1) > 0, (c.state & ODS_CHECKED) != 0) << "check box";
        EXPECT_GT(canvas.countOther(24, kWidth - 4, kBackground, 1, h - 1), 20);
        const COLORREF textColour = highlighted ? RGB(0, 0, 128) : RGB(0, 0, 0);
        if (c.state & ODS_GRAYED) {
            // Greyed text uses the system grey text colour, and no black pixel appears.
            EXPECT_EQ(canvas.count(RGB(0, 0, 0)), 0);
            EXPECT_GT(canvas.count(::GetSysColor(COLOR_GRAYTEXT)), 10);
        } else {
            EXPECT_GT(canvas.count(textColour), 10);
        }
    }
}

TEST_F(DropDownTest, AcceleratorFollowsTheWidestTextPlusEight) {
    const int h = static_cast<int>(measure(0).itemHeight);
    Canvas withAccelerator(kWidth, h), without(kWidth, h);
    draw(withAccelerator, 0, 0, h);
    draw(without, 2, 0, h);
    // Four characters of 12 pixels from x 24: the accelerator starts after 24 + 48 + 8.
    EXPECT_EQ(without.countOther(24 + 48 + 8, kWidth, kBackground), 0);
    EXPECT_GT(withAccelerator.countOther(24 + 48 + 8, kWidth, kBackground), 10);
    // Text starts at 24 and the widest item's four characters end at 72, so columns 73 to 79 stay
    // empty before the accelerator at 80.
    EXPECT_EQ(withAccelerator.countOther(24 + 48 + 1, 24 + 48 + 8, kBackground), 0) << "the gap";
}

}  // namespace
