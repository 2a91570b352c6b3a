// The main window on a real store: its background, what SM_START shows, the
// routing of the wizard's messages and the end of the message loop.
#include "installer/ui/windows/BackgroundFill.h"
#include "installer/ui/windows/tests/FillRows.h"
#include "installer/ui/windows/tests/SetupWindowFixture.h"
#include "testsupport/GuiTest.h"

#include <algorithm>
#include <stdexcept>

namespace setup {
namespace {

using testing::BitmapPixels;
using testing::readBitmap;
using SetupWindowTest = testing::SetupWindowTest;

// The script's hex colours compare equal to COLORREF values, so ColorFrom=0000FF is this red.
constexpr COLORREF red = RGB(255, 0, 0);

// Resizes the window so that its client area is width × height.
void setClientSize(HWND window, int width, int height) {
    // The client rectangle is grown by the frame that the window's own styles and extended styles
    // add, with no menu. SetWindowPos then resizes the window, and the tests rely on that resize
    // to give it its first background.
    RECT frame{0, 0, width, height};
    ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongA(window, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(::GetWindowLongA(window, GWL_EXSTYLE)));
    ::SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Every row of the bitmap, at its left edge, middle and right edge, has the
// colour the fill rectangles give it.
void expectRowsMatchTheBands(const BitmapPixels& image, bool gradient, COLORREF from, COLORREF to) {
    // The bitmap's own size is passed, so a bitmap of the wrong size is measured against its own
    // band list.
    const auto fills = backgroundFills(image.width, image.height, gradient, from, to);
    for (int row = 0; row < image.height; ++row) {
        const COLORREF expected = testing::rowColour(fills, row);
        // Three columns per row catch a band that falls short of the full width.
        for (int x : {0, image.width / 2, image.width - 1})
            ASSERT_EQ(image.at(x, row), expected) << "row " << row << ", x " << x;
    }
}

// A 700 × 800 client area gives the same rows as the 800-row band list: 300 rows of red, then 500
// blend rows that end just below black.
TEST_F(SetupWindowTest, GradientRowsFollowTheBandList) {
    load({"[DIALOGS]", "SetupWindow=Yes", "[SETUP_WINDOW]", "GradientFill=Yes", "ColorFrom=0000FF",
          "ColorTo=000000"});
    const HWND window = createWindow();
    ASSERT_TRUE(window);
    // A top-level window has its first size when it is first sized or shown.
    EXPECT_EQ(mainWindow->background().bitmap(), nullptr);

    // No bitmap existed until this resize, so this is the background's first render.
    setClientSize(window, 700, 800);
    const BitmapPixels image = readBitmap(mainWindow->background().bitmap());
    ASSERT_EQ(image.width, 700);
    ASSERT_EQ(image.height, 800);
    expectRowsMatchTheBands(image, true, red, 0);
    // The worked figures: 300 rows of pure red, then a darkening by rows
    // down to nearly black.
    for (int row = 0; row < 300; ++row) ASSERT_EQ(image.at(350, row), red) << row;
    // Row 550 lies 250 rows into the blend: 255 × 250² / 500² = 63.75 truncates to 63, and 255 −
    // 63 = 192 = 0xC0.
    EXPECT_EQ(image.at(350, 550), RGB(0xC0, 0, 0));
    // At 499 rows in, 255 × 249001 / 250000 truncates to 253, which leaves 2.
    EXPECT_EQ(image.at(350, 799), RGB(2, 0, 0));
    // Only the red byte is non-zero here, so comparing whole COLORREFs compares red.
    for (int row = 301; row < 800; ++row) ASSERT_LE(image.at(350, row), image.at(350, row - 1)) << row;
}

// ColorFrom alone gives a solid fill even though ColorTo is set. With no [SETUP_WINDOW] section
// the whole area is black.
TEST_F(SetupWindowTest, SolidFillAndMissingSettings) {
    struct Case {
        const char* what;
        std::initializer_list<std::string_view> script;
        COLORREF colour;
    };
    const Case cases[] = {
        {"solid", {"[DIALOGS]", "SetupWindow=Yes", "[SETUP_WINDOW]", "ColorFrom=FF0000", "ColorTo=00FF00"},
         RGB(0, 0, 255)},
        {"no settings", {"[DIALOGS]", "SetupWindow=Yes"}, RGB(0, 0, 0)},
    };
    for (const auto& c : cases) {
        // load replaces the store. The window from the previous pass was created from that store,
        // so it is destroyed at the end of each pass, before this call.
        load(c.script);
        const HWND window = createWindow();
        ASSERT_TRUE(window) << c.what;
        setClientSize(window, 320, 240);
        const BitmapPixels image = readBitmap(mainWindow->background().bitmap());
        ASSERT_EQ(image.width, 320) << c.what;
        // Every pixel has the expected colour exactly when the count equals the pixel total.
        EXPECT_EQ(std::count(image.pixels.begin(), image.pixels.end(), c.colour),
                  static_cast<std::ptrdiff_t>(image.pixels.size()))
            << c.what;
        mainWindow.reset();
    }
}

// The smallest rectangle holding every pixel of one colour within rows
// [top, bottom); empty when there is none.
RECT boundsOf(const BitmapPixels& image, COLORREF colour, int top, int bottom) {
    // The bounds start inverted, so the first matching pixel sets all four edges. If nothing
    // matches, right stays −1 and an all-zero RECT is returned, which is why callers check right >
    // 0.
    RECT r{image.width, image.height, -1, -1};
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y) == colour) {
                r.left = std::min<LONG>(r.left, x);
                r.top = std::min<LONG>(r.top, y);
                // right and bottom are exclusive, one past the last matching pixel.
                r.right = std::max<LONG>(r.right, x + 1);
                r.bottom = std::max<LONG>(r.bottom, y + 1);
            }
    return r.right < 0 ? RECT{} : r;
}

// The line height GDI gives the described font on the screen DC: the character height plus
// external leading. The subheading's line starts this far below the heading's line.
int lineHeightOf(const char* fontSetting) {
    const LOGFONTA description = toLogFont(parseFontDescription(fontSetting));
    win32::UniqueFont font(::CreateFontIndirectA(&description));
    win32::WindowDc screen(nullptr);
    // The metrics are read with the font selected into the screen DC.
    win32::SelectScope select(screen.get(), font.get());
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(screen.get(), &metrics);
    return metrics.tmHeight + metrics.tmExternalLeading;
}

// The assertions show HeadingAlignment=2 placing the heading at the right margin, an empty
// SubheadingAlignment placing it at the left, and FooterAlignment=1 centring it, with 20-pixel
// margins at the top and sides and 10 at the bottom. 3D adds a black copy offset 3 pixels.
TEST_F(SetupWindowTest, TextLinesWithTheirAnchorsAndShadows) {
    const COLORREF white = RGB(255, 255, 255), green = RGB(0, 255, 0), yellow = RGB(255, 255, 0),
                   black = RGB(0, 0, 0);
    load({"[DIALOGS]", "SetupWindow=Yes", "[SETUP_WINDOW]", "ColorFrom=800000",  // navy
          "Heading=Acme Tool Setup", "HeadingFont=Arial,-40,700", "HeadingColor=FFFFFF", "HeadingAlignment=2",
          "Heading3D=Yes",  //
          "Subheading=Version 2004", "SubheadingFont=Arial,-24,400", "SubheadingColor=00FF00",
          "SubheadingAlignment=",  //
          "Footer=Acme Corporation", "FooterFont=Arial,-20,700", "FooterColor=00FFFF", "FooterAlignment=1",
          "Footer3D=Yes"});
    const HWND window = createWindow();
    ASSERT_TRUE(window);
    setClientSize(window, 800, 600);
    const BitmapPixels image = readBitmap(mainWindow->background().bitmap());
    ASSERT_EQ(image.width, 800);
    ASSERT_EQ(image.height, 600);
    // The heading and subheading are looked for in the top half and the footer in the bottom half,
    // so their black shadows are never mixed up.
    const int half = image.height / 2;

    // Heading: its right edge at 780, a black copy 3 down and right beneath it.
    const RECT heading = boundsOf(image, white, 0, half);
    ASSERT_GT(heading.right, 0);
    EXPECT_LE(heading.right, 780);
    // Glyph side bearings can leave the last painted pixel a few pixels short of the 780 margin.
    EXPECT_GE(heading.right, 774);
    EXPECT_GE(heading.top, 10);
    const RECT headingShadow = boundsOf(image, black, 0, heading.bottom + 4);
    ASSERT_GT(headingShadow.right, 0);
    // The shadow's right and bottom edges stick out 3 pixels beyond the white text; a tolerance of
    // 2 allows for antialiased edges.
    EXPECT_NEAR(headingShadow.right, heading.right + 3, 2);
    EXPECT_NEAR(headingShadow.bottom, heading.bottom + 3, 2);
    EXPECT_NEAR(headingShadow.left, heading.left + 3, 2);

    // Subheading: from x 20, below the heading's line, no shadow.
    const int lineHeight = lineHeightOf("Arial,-40,700");
    const RECT subheading = boundsOf(image, green, 0, half);
    ASSERT_GT(subheading.right, 0);
    EXPECT_GE(subheading.left, 20);
    EXPECT_LE(subheading.left, 24);
    // The subheading's line starts at 20 plus the heading's line height. Its glyph tops fall
    // within 10 pixels of that.
    EXPECT_GE(subheading.top, lineHeight + 20);
    EXPECT_LE(subheading.top, lineHeight + 20 + 10);
    // The subheading is not 3D, so no black appears below the heading's shadow in the top half.
    EXPECT_EQ(boundsOf(image, black, heading.bottom + 4, half).right, 0);

    // Footer: centred, its line's bottom on row 590, with a shadow.
    const RECT footer = boundsOf(image, yellow, half, image.height);
    ASSERT_GT(footer.right, 0);
    // The footer is centred on the 800-pixel width.
    EXPECT_NEAR((footer.left + footer.right) / 2, 400, 3);
    // The line's bottom sits 10 above the 600-row edge; the glyph bottoms end at most 10 rows
    // above it.
    EXPECT_LE(footer.bottom, 590);
    EXPECT_GT(footer.bottom, 590 - 10);
    const RECT footerShadow = boundsOf(image, black, half, image.height);
    EXPECT_NEAR(footerShadow.right, footer.right + 3, 2);
    EXPECT_NEAR(footerShadow.bottom, footer.bottom + 3, 2);
}

// With no splash, SM_START is already queued when creation returns. The window must be shown,
// maximised and painted by the time the steps' start runs.
TEST_F(SetupWindowTest, StartShowsTheBackgroundMaximisedAndPaintedBeforeTheWizard) {
    load({"[DIALOGS]", "SetupWindow=Yes", "[SETUP_WINDOW]", "WindowTitle=Acme Setup", "GradientFill=Yes",
          "ColorFrom=0000FF", "ColorTo=400000", "Heading=Acme Tool 2004", "HeadingFont=Arial,-36,700",
          "HeadingColor=FFFFFF", "Heading3D=Yes", "Subheading=The setup will guide you through the installation",
          "SubheadingFont=Arial,-20,400", "SubheadingColor=00FFFF", "Footer=Copyright Acme Corporation",
          "FooterFont=Arial,-16,400", "FooterColor=C0C0C0", "FooterAlignment=2", "Footer3D=Yes"});
    const HWND window = createWindow();
    ASSERT_TRUE(window);
    EXPECT_FALSE(::IsWindowVisible(window));
    EXPECT_TRUE(startIsPending());  // no splash: the wizard starts at once

    bool shownAtStart = false, zoomedAtStart = false;
    int rowsMatchingAtStart = -1;
    // This runs inside steps.start(), so it records the window's state at the moment the wizard
    // begins.
    steps.whenStarting = [&] {
        shownAtStart = ::IsWindowVisible(window);
        zoomedAtStart = ::IsZoomed(window);
        // What the screen shows already is the rendered background.
        const BitmapPixels image = readBitmap(mainWindow->background().bitmap());
        POINT origin{0, 0};
        ::ClientToScreen(window, &origin);
        // The screen is read at the window's client area. A row counts when its rightmost
        // on-screen pixel equals the bitmap's, so a count equal to the client height means the
        // whole background was visible before start.
        const testsupport::ScreenPixels screen(
            RECT{origin.x, origin.y, origin.x + image.width, origin.y + image.height});
        rowsMatchingAtStart = 0;
        for (int row = 0; row < image.height; ++row)
            if (screen.at(origin.x + image.width - 1, origin.y + row) == image.at(image.width - 1, row))
                ++rowsMatchingAtStart;
    };
    EXPECT_TRUE(testsupport::waitFor([&] { return steps.started(); }));
    EXPECT_EQ(steps.calls, std::vector<std::string>{"start"});
    EXPECT_TRUE(shownAtStart);
    EXPECT_TRUE(zoomedAtStart);
    RECT client{};
    ::GetClientRect(window, &client);
    // The background was rendered at the maximised client size, not at the default size the window
    // was created with.
    EXPECT_EQ(mainWindow->background().width(), client.right);
    EXPECT_EQ(mainWindow->background().height(), client.bottom);
    EXPECT_EQ(rowsMatchingAtStart, client.bottom);
    EXPECT_EQ(testsupport::windowText(window), L"Acme Setup");
    EXPECT_FALSE(testsupport::saveScreenshot(window, L"setup_window_background").empty());
}

// With SetupWindow=No the window is not shown even while the wizard starts, and it stays hidden
// afterwards.
TEST_F(SetupWindowTest, StaysHiddenWithoutTheBackgroundSwitch) {
    load({"[DIALOGS]", "SetupWindow=No", "[SETUP_WINDOW]", "ColorFrom=0000FF"});
    const HWND window = createWindow();
    ASSERT_TRUE(window);
    bool shownAtStart = true;
    steps.whenStarting = [&] { shownAtStart = ::IsWindowVisible(window); };
    EXPECT_TRUE(testsupport::waitFor([&] { return steps.started(); }));
    EXPECT_FALSE(shownAtStart);
    EXPECT_FALSE(::IsWindowVisible(window));
}

TEST_F(SetupWindowTest, SequenceMessagesAndTheirCommandsAreRouted) {
    load({"[DIALOGS]", "SetupWindow=No"});
    const HWND window = createWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(testsupport::waitFor([&] { return steps.started(); }));

    // The routing table: each sequence message calls one step, and each SM_SHOW_* value calls show
    // with its own number.
    std::vector<std::pair<unsigned, std::string>> expected = {
        {SM_QUIT, "quit"},       {SM_START, "start"},
        {SM_NEXT, "next"},       {SM_BACK, "back"},
        {SM_FINAL_ACTIONS, "finalActions"},
        {SM_RUN_APPLICATION, "runApplication"},
    };
    for (unsigned show = SM_SHOW_LANGUAGE; show <= SM_SHOW_FINISH; ++show)
        expected.emplace_back(show, "show " + std::to_string(show));
    auto routeOf = [&](unsigned id) -> std::string {
        for (const auto& [message, call] : expected)
            if (message == id) return call;
        return {};
    };
    // Every number from WM_USER to past the last sequence message, and some
    // far beyond: as a message, and as a command of that id.
    std::vector<unsigned> ids;
    // WM_USER is 1024, so this covers 1024 through 1060, then three far-off ids.
    for (unsigned id = WM_USER; id <= 1060; ++id) ids.push_back(id);
    ids.insert(ids.end(), {2000u, 0x7FFFu, 0xBFFFu});
    for (unsigned id : ids) {
        const std::vector<std::string> want =
            routeOf(id).empty() ? std::vector<std::string>{} : std::vector<std::string>{routeOf(id)};
        steps.calls.clear();
        // Each id returns 0 and calls at most its one mapped step. Ids outside the table must call
        // nothing.
        EXPECT_EQ(::SendMessageA(window, id, 17, 23), 0) << id;
        EXPECT_EQ(steps.calls, want) << "message " << id;
        if (id > 0xFFFF) continue;
        steps.calls.clear();
        // The same id sent as WM_COMMAND, with notification code 1 in the high word, must route
        // exactly as the message does.
        EXPECT_EQ(::SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, 1), 0), 0) << id;
        EXPECT_EQ(steps.calls, want) << "command " << id;
    }
}

TEST_F(SetupWindowTest, ClosingEndsTheMessageLoopWithZero) {
    load({"[DIALOGS]", "SetupWindow=Yes"});
    const HWND window = createWindow();
    ASSERT_TRUE(window);
    // Queued messages are dispatched first, so any WM_QUIT found next comes from the close.
    drainMessages();
    EXPECT_FALSE(takeQuit());
    // What the close step does: the default handling destroys the window.
    ::SendMessageA(window, WM_CLOSE, 0, 0);
    // Default handling of WM_CLOSE destroys the window; the wrapper's handle is cleared and a quit
    // with exit code 0 is posted.
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(mainWindow->handle(), nullptr);
    EXPECT_EQ(takeQuit(), WPARAM{0});
}

TEST_F(SetupWindowTest, AFailingStepReachesTheTopLevel) {
    load({"[DIALOGS]", "SetupWindow=No"});
    // The exception is thrown from inside start while SM_START is handled.
    steps.whenStarting = [] { throw std::runtime_error("start checks failed"); };
    const HWND window = createWindow();
    ASSERT_TRUE(window);
    // The window procedure catches the exception and returns 0. The failure is kept in
    // pendingFailure and the loop is ended with exit code −1.
    EXPECT_EQ(::SendMessageA(window, SM_START, 0, 0), 0);
    const std::exception_ptr failure = pendingFailure().take();
    ASSERT_TRUE(failure);
    EXPECT_THROW(std::rethrow_exception(failure), std::runtime_error);
    EXPECT_EQ(takeQuit(), static_cast<WPARAM>(-1));
    // The thrower is cleared so that messages dispatched later, such as those TearDown drains, run
    // start without failing.
    steps.whenStarting = nullptr;
}

}  // namespace
}  // namespace setup
