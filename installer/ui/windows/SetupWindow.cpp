/*
 * Runs the installer's main window. On creation it either shows the splash with a timer, or posts
 * SM_START at once. The timer's tick posts SM_START and hides the splash. SM_START maximises the
 * window unless setup is quiet or DlgSetupWindow is off, then hands control to SetupSteps. The
 * other sequence messages go straight to the steps. Each size change rereads the design and
 * renders the background, and paint only copies it.
 */
#include "installer/ui/windows/SetupWindow.h"

#include "installer/core/SetupSettings.h"
#include "installer/ui/framework/SequenceMessages.h"
#include "installer/ui/windows/SetupSteps.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

namespace setup {
namespace {

// Used when SplWBitmap_Duration reads as 0.
constexpr std::uint64_t defaultSplashSeconds = 2;

void post(HWND window, unsigned message) { ::PostMessageA(window, message, 0, 0); }

}  // namespace

SetupWindow::SetupWindow(SetupSettings& settings, SetupSteps& steps)
    : settings_(settings), steps_(steps), quiet_(settings.isQuiet()) {}

bool SetupWindow::onCreate() {
    // SM_START is posted, not handled here, so start runs from the message loop after creation has
    // returned.
    if (!showSplash()) post(handle(), SM_START);
    return true;
}

bool SetupWindow::showSplash() {
    if (quiet_ || !settings_.getBool("DlgSplashWindow")) return false;
    // A class that cannot be registered is an error, unlike a missing picture.
    if (!registerWindowClass(splashWindowClassName))
        throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(), "RegisterClassEx");
    // A missing or broken picture is no reason to say anything: the wizard
    // just starts at once.
    if (!splash_.load(settings_.get("SplWBitmap_Pathname")) || !splash_.create(handle())) return false;
    std::uint64_t seconds = settings_.getNumber("SplWBitmap_Duration", 10);
    if (seconds == 0) seconds = defaultSplashSeconds;
    // For example, 10 seconds become 10000 ms; the product is taken in 64 bits and capped at the
    // largest period SetTimer accepts.
    const auto milliseconds = static_cast<UINT>(std::min<std::uint64_t>(seconds * 1000, USER_TIMER_MAXIMUM));
    splash_.show();
    // Without its timer the splash would never end, and the wizard never start.
    if (!setTimer(splashTimerId, milliseconds)) {
        // Hidden again and reported as no splash, so onCreate posts SM_START itself.
        splash_.hide();
        return false;
    }
    return true;
}

void SetupWindow::onDestroy() {
    Window::onDestroy();
    ::PostQuitMessage(0);
}

void SetupWindow::onSize(int width, int height) {
    // The design is read on every resize, so settings changed since the last render show up.
    background_.render(handle(), width, height, readBackgroundDesign(settings_));
}

void SetupWindow::onPaint() {
    win32::PaintScope paint(handle());
    background_.paint(paint.dc());
}

void SetupWindow::onTimer() {
    if (!killTimer()) return;  // a late tick of a timer already ended
    // The start is posted before the splash is hidden, and runs after this tick returns.
    post(handle(), SM_START);
    splash_.hide();
}

void SetupWindow::start() {
    if (settings_.getBool("DlgSetupWindow") && !quiet_) {
        ::ShowWindow(handle(), SW_SHOWMAXIMIZED);
        ::UpdateWindow(handle());
    }
    // The steps start whether or not the window was shown.
    steps_.start();
}

void SetupWindow::onMessage(unsigned id, WPARAM, LPARAM) {
    switch (id) {
    case SM_QUIT:
        steps_.quit();
        return;
    case SM_START:
        start();
        return;
    case SM_NEXT:
        steps_.next();
        return;
    case SM_BACK:
        steps_.back();
        return;
    case SM_FINAL_ACTIONS:
        steps_.finalActions();
        return;
    case SM_RUN_APPLICATION:
        steps_.runApplication();
        return;
    default:
        // Every show message in the range is passed on unchanged, so the steps can tell which page
        // was asked for.
        if (id >= SM_SHOW_LANGUAGE && id <= SM_SHOW_FINISH) steps_.show(id);
        return;
    }
}

}  // namespace setup
