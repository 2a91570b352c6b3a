// The installer's main window: the painted background behind the wizard, the
// splash before it, and the window the pages post their results to, which
// it routes to the start-up and finishing steps and the page sequence.
#pragma once

#include "installer/ui/windows/BackgroundImage.h"
#include "installer/ui/windows/SplashWindow.h"
#include "installer/ui/windows/Window.h"

namespace setup {

class SetupSettings;
class SetupSteps;

// Registered by start-up with registerWindowClass before the window is made.
inline constexpr char setupWindowClassName[] = "KvSetup";
// The splash's timer on the main window.
inline constexpr UINT_PTR splashTimerId = 1;

class SetupWindow final : public Window {
public:
    // Notes whether the setup is quiet; nothing is read from the store
    // until the window exists.
    SetupWindow(SetupSettings& settings, SetupSteps& steps);

    const BackgroundImage& background() const noexcept { return background_; }
    const SplashWindow& splash() const noexcept { return splash_; }

protected:
    // Shows the splash, or posts SM_START at once when there is none.
    bool onCreate() override;
    // Ends the message loop with 0.
    void onDestroy() override;
    // Renders the background for the new size.
    void onSize(int width, int height) override;
    // One copy of the rendered background.
    void onPaint() override;
    void onMessage(unsigned id, WPARAM wParam, LPARAM lParam) override;
    // The splash's time is up.
    void onTimer() override;

private:
    bool showSplash();
    void start();

    SetupSettings& settings_;
    SetupSteps& steps_;
    const bool quiet_;
    SplashWindow splash_;
    BackgroundImage background_;
};

}  // namespace setup
