// The main window on a real settings store: the test writes Setup.ini and
// English.dat beside the test program (removed afterwards) and a setup.zip
// into a current folder of its own, loads the store, and creates the window
// as start-up does. The wizard's steps are recorded instead of run.
#pragma once

#include "common/win32/ComPtr.h"
#include "installer/core/WinSetupSettings.h"
#include "installer/core/tests/ScriptBesideProgram.h"
#include "testsupport/CrlfText.h"
#include "installer/files/tests/TempFolder.h"
#include "installer/ui/framework/FailureSlot.h"
#include "installer/ui/framework/SequenceMessages.h"
#include "installer/ui/windows/SetupSteps.h"
#include "installer/ui/windows/SetupWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace setup::testing {

class RecordingSteps : public SetupSteps {
public:
    void start() override {
        calls.push_back("start");
        if (whenStarting) whenStarting();
    }
    void next() override { calls.push_back("next"); }
    void back() override { calls.push_back("back"); }
    void show(unsigned showMessage) override { calls.push_back("show " + std::to_string(showMessage)); }
    void finalActions() override { calls.push_back("finalActions"); }
    void runApplication() override { calls.push_back("runApplication"); }
    void quit() override { calls.push_back("quit"); }

    bool started() const {
        for (const auto& call : calls)
            if (call == "start") return true;
        return false;
    }

    std::vector<std::string> calls;
    std::function<void()> whenStarting;
};

// A bitmap's pixels as colour values (0x00BBGGRR), rows from the top.
struct BitmapPixels {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
    COLORREF at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

inline BitmapPixels readBitmap(HBITMAP bitmap) {
    BitmapPixels out;
    BITMAP info{};
    if (!bitmap || !::GetObjectA(bitmap, sizeof info, &info)) return out;
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = info.bmWidth;
    format.bmiHeader.biHeight = -info.bmHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<RGBQUAD> bgra(static_cast<size_t>(info.bmWidth) * info.bmHeight);
    win32::WindowDc screen(nullptr);
    if (::GetDIBits(screen.get(), bitmap, 0, info.bmHeight, bgra.data(), &format, DIB_RGB_COLORS) != info.bmHeight)
        return out;
    out.width = info.bmWidth;
    out.height = info.bmHeight;
    out.pixels.reserve(bgra.size());
    for (const RGBQUAD& p : bgra) out.pixels.push_back(RGB(p.rgbRed, p.rgbGreen, p.rgbBlue));
    return out;
}

class SetupWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        put("English.dat", testsupport::crlf({"[STRINGS]", "1=Setup"}));
        ASSERT_TRUE(registerWindowClass(setupWindowClassName));
        pendingFailure().take();
    }
    void TearDown() override {
        mainWindow.reset();
        store.reset();
        drainMessages();
        EXPECT_FALSE(pendingFailure().take()) << "a window procedure caught a failure";
    }

    void put(const std::string& name, const std::string& text) { beside_.put(name, text); }
    SetupSettings& load(std::initializer_list<std::string_view> scriptLines) {
        put("Setup.ini", testsupport::crlf(scriptLines));
        store = std::make_unique<WinSetupSettings>();
        return store->settings();
    }
    // As start-up makes it: hidden, at the default place and size, no owner.
    HWND createWindow() {
        mainWindow = std::make_unique<SetupWindow>(store->settings(), steps);
        return mainWindow->create(0, setupWindowClassName, "Acme Setup", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr);
    }
    bool startIsPending() const {
        MSG msg;
        return ::PeekMessageA(&msg, mainWindow->handle(), SM_START, SM_START, PM_NOREMOVE) != FALSE;
    }
    // The message that ended the loop, if one was posted: its exit code.
    static std::optional<WPARAM> takeQuit() {
        MSG msg;
        if (!::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return std::nullopt;
        return msg.wParam;
    }
    static void drainMessages() {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
    }

    win32::ComApartment com;
    ScriptBesideProgram beside_;
    const TempFolder& work = beside_.work();
    RecordingSteps steps;
    std::unique_ptr<WinSetupSettings> store;
    std::unique_ptr<SetupWindow> mainWindow;
};

}  // namespace setup::testing
