// The picture shown before the wizard: a framed popup exactly the size of
// the picture, centred on the screen, owned by the (still hidden) main
// window. Destroyed with its object.
#pragma once

#include "installer/ui/framework/PictureLoader.h"
#include "installer/ui/windows/Window.h"

#include <string>

namespace setup {

inline constexpr char splashWindowClassName[] = "KvSetupSplash";

class SplashWindow final : public Window {
public:
    // False when the file is missing or not a picture.
    bool load(const std::string& path);
    // The window, hidden, sized and centred for the loaded picture; false
    // when there is no picture or the window cannot be made.
    bool create(HWND owner);
    void show();
    void hide();

protected:
    void onPaint() override;

private:
    Picture picture_;
};

}  // namespace setup
