// What every wizard page before the Process step shares: the fonts with the
// language's character set, the side picture, the title and texts read from
// their settings each time the page opens, the page's own setup, centring,
// and Back, Next and Cancel (Cancel through the Exit Setup confirmation).
#pragma once

#include "installer/ui/framework/CustomImageControl.h"
#include "installer/ui/framework/WizardPage.h"

#include <memory>
#include <span>

namespace setup {

// A control and the setting its text comes from.
struct TextBinding {
    int controlId;
    const char* setting;
};

struct PageLayout {
    const char* titleSetting;
    std::span<const TextBinding> texts;
};

class StandardPage : public WizardPage {
public:
    StandardPage(HWND dialog, SetupSettings& settings, const PageLayout& layout) noexcept
        : WizardPage(dialog, settings), layout_(layout) {}
    bool onInit(HWND dialog) final;
    // Back, Next and Cancel; anything else is the page's own (command()).
    bool onCommand(HWND dialog, int id, int notification) override;
    void onDestroy(HWND dialog) override;

protected:
    // The page's own setup after its texts, before centring; the answer of
    // WM_INITDIALOG (false when the page has put the focus itself).
    virtual bool prepare() { return true; }
    // What Next and Back do before the page ends with them; false keeps the
    // page open.
    virtual bool beforeNext() { return true; }
    virtual void beforeBack() {}
    // A command other than Back, Next and Cancel; true when handled.
    virtual bool command(int /*id*/, int /*notification*/) { return false; }
    // Cancel: the confirmation, then SM_QUIT when the user leaves. Resume
    // leaves the page as it was and the command unhandled.
    bool cancel();

private:
    const PageLayout& layout_;
    std::unique_ptr<CustomImageControl> picture_;  // on pages with a side picture
};

}  // namespace setup
