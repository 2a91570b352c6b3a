// The splash before the wizard: a picture the test makes, shown for its
// duration, then SM_START; no splash when there is no picture or the setup
// is quiet.
#include "testsupport/BitmapFile.h"
#include "installer/ui/windows/tests/SetupWindowFixture.h"
#include "testsupport/GuiTest.h"

namespace setup {
namespace {

// Two 120-pixel halves of 150 rows each, 18000 pixels per half.
constexpr int pictureWidth = 240, pictureHeight = 150;

// Left half orange, right half teal: the splash must show both, upright.
COLORREF splashColour(int x, int) { return x < pictureWidth / 2 ? RGB(255, 128, 0) : RGB(0, 128, 128); }

class SplashTest : public testing::SetupWindowTest {
protected:
    // The picture is written into the test's work folder. Its path goes into Bitmap_Pathname.
    std::string writePicture() {
        const std::string path = work / "splash.bmp";
        EXPECT_TRUE(testing::writeFile(path, testsupport::bitmapFileBytes(pictureWidth, pictureHeight, splashColour)));
        return path;
    }
    // Creates the window and waits for SM_START to reach the steps; the
    // time from creation to then, in milliseconds.
    DWORD runUntilStarted(bool checkSplash) {
        const DWORD begin = ::GetTickCount();
        const HWND window = createWindow();
        EXPECT_TRUE(window);
        if (!window) return 0;
        // The splash is checked straight after creation, while its duration is still running.
        if (checkSplash) expectSplashShown(window);
        EXPECT_TRUE(testsupport::waitFor([&] { return steps.started(); }, std::chrono::seconds(15)));
        return ::GetTickCount() - begin;
    }
    void expectSplashShown(HWND owner) {
        const HWND splash = mainWindow->splash().handle();
        ASSERT_TRUE(splash);
        EXPECT_TRUE(::IsWindowVisible(splash));
        EXPECT_FALSE(::IsWindowVisible(owner));
        // The splash is owned by the main window, which stays hidden while the splash shows.
        EXPECT_EQ(::GetWindow(splash, GW_OWNER), owner);
        char className[64] = {};
        ::GetClassNameA(splash, className, sizeof className);
        EXPECT_STREQ(className, "KvSetupSplash");
        // Exactly the picture's size inside its frame, centred on the screen.
        RECT client{}, frame{};
        ::GetClientRect(splash, &client);
        ::GetWindowRect(splash, &frame);
        EXPECT_EQ(client.right, pictureWidth);
        EXPECT_EQ(client.bottom, pictureHeight);
        EXPECT_GT(frame.right - frame.left, pictureWidth);  // the dialog frame
        // Centring halves the free space: a 1920-pixel screen and a 246-pixel frame give (1920 −
        // 246) >> 1 = 837.
        EXPECT_EQ(frame.left, (::GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) >> 1);
        EXPECT_EQ(frame.top, (::GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) >> 1);
        // The picture on the screen.
        POINT origin{0, 0};
        ::ClientToScreen(splash, &origin);
        const testsupport::ScreenPixels screen({origin.x, origin.y, origin.x + pictureWidth, origin.y + pictureHeight});
        const RECT left{origin.x, origin.y, origin.x + pictureWidth / 2, origin.y + pictureHeight};
        const RECT right{origin.x + pictureWidth / 2, origin.y, origin.x + pictureWidth, origin.y + pictureHeight};
        // Each half must show its own colour on every one of its 18000 pixels, so a picture shown
        // mirrored fails.
        EXPECT_EQ(screen.count(left, splashColour(0, 0)), pictureWidth / 2 * pictureHeight);
        EXPECT_EQ(screen.count(right, splashColour(pictureWidth - 1, 0)), pictureWidth / 2 * pictureHeight);
        testsupport::saveScreenshot(splash, L"setup_splash");
    }
};

// Bitmap_Duration=1 is one second. The lower bound allows for tick granularity and the upper bound
// leaves 1.5 s of slack.
TEST_F(SplashTest, ShownForItsDurationThenTheWizardStarts) {
    load({"[DIALOGS]", "SplashWindow=Yes", "[SPLASH_WINDOW]", "Bitmap_Pathname=" + writePicture(),
          "Bitmap_Duration=1"});
    const DWORD elapsed = runUntilStarted(true);
    EXPECT_GE(elapsed, 950u);
    EXPECT_LE(elapsed, 1000u + 1500u);
    EXPECT_EQ(steps.calls, std::vector<std::string>{"start"});
    // Once the duration ends the splash is hidden. Its handle stays valid until the window goes.
    EXPECT_FALSE(::IsWindowVisible(mainWindow->splash().handle()));  // hidden, destroyed with the window
}

TEST_F(SplashTest, NoDurationMeansTwoSeconds) {
    // Both a zero duration and a missing Bitmap_Duration line give two seconds.
    for (const char* duration : {"Bitmap_Duration=0", ""}) {
        load({"[DIALOGS]", "SplashWindow=Yes", "[SPLASH_WINDOW]", "Bitmap_Pathname=" + writePicture(), duration});
        const DWORD elapsed = runUntilStarted(false);
        EXPECT_GE(elapsed, 1950u) << duration;
        EXPECT_LE(elapsed, 2000u + 1500u) << duration;
        // The window is destroyed before the next load replaces the store.
        mainWindow.reset();
        steps.calls.clear();
    }
}

TEST_F(SplashTest, WithoutAPictureTheWizardStartsAtOnce) {
    ASSERT_TRUE(testing::writeFile(work / "notes.bmp", "not a picture"));
    // A missing file, a file that is not a bitmap, and no pathname at all each mean no splash.
    // Start is then queued at once, and the five-second duration is ignored.
    for (const std::string& line : {"Bitmap_Pathname=" + (work / "missing.bmp"), "Bitmap_Pathname=" + (work / "notes.bmp"),
                                    std::string("Bitmap_Duration=5")}) {
        load({"[DIALOGS]", "SplashWindow=Yes", "[SPLASH_WINDOW]", line, "Bitmap_Duration=5"});
        ASSERT_TRUE(createWindow()) << line;
        EXPECT_TRUE(startIsPending()) << line;
        EXPECT_EQ(mainWindow->splash().handle(), nullptr) << line;
        EXPECT_TRUE(testsupport::waitFor([&] { return steps.started(); }, std::chrono::seconds(1))) << line;
        mainWindow.reset();
        steps.calls.clear();
    }
}

// SetupType=1 overrides both switches: no splash is made, start is queued at once, and the window
// stays hidden throughout.
TEST_F(SplashTest, QuietSetupShowsNoSplashAndNoWindow) {
    load({"[SETUP_INFO]", "SetupType=1", "[DIALOGS]", "SplashWindow=Yes", "SetupWindow=Yes", "[SPLASH_WINDOW]",
          "Bitmap_Pathname=" + writePicture(), "Bitmap_Duration=5"});
    const HWND window = createWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(startIsPending());
    EXPECT_EQ(mainWindow->splash().handle(), nullptr);
    bool shownAtStart = true;
    steps.whenStarting = [&] { shownAtStart = ::IsWindowVisible(window); };
    EXPECT_TRUE(testsupport::waitFor([&] { return steps.started(); }, std::chrono::seconds(1)));
    EXPECT_FALSE(shownAtStart);
    EXPECT_FALSE(::IsWindowVisible(window));
}

// With the switch off, a valid picture is not shown and start is queued at once.
TEST_F(SplashTest, SplashSwitchOffShowsNoSplash) {
    load({"[DIALOGS]", "SplashWindow=No", "[SPLASH_WINDOW]", "Bitmap_Pathname=" + writePicture()});
    ASSERT_TRUE(createWindow());
    EXPECT_TRUE(startIsPending());
    EXPECT_EQ(mainWindow->splash().handle(), nullptr);
}

}  // namespace
}  // namespace setup
