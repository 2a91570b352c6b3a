// A page of the wizard before its own behaviour exists: it shows its
// template with the texts of its settings and moves the sequence with Back,
// Next and Cancel (through the Exit Setup confirmation). The Finish page
// also takes its two choices; the Process step ends at once with Next.
#pragma once

#include "installer/ui/framework/CustomImageControl.h"
#include "installer/ui/framework/PageFactory.h"
#include "installer/ui/framework/WizardPage.h"

#include <memory>
#include <span>

namespace setup {

struct TextBinding {
    int controlId;
    const char* setting;
};

struct StandInLayout {
    int templateId;
    const char* titleSetting;
    std::span<const TextBinding> texts;
};

class StandInPage : public WizardPage {
public:
    StandInPage(HWND dialog, SetupSettings& settings, const StandInLayout& layout) noexcept
        : WizardPage(dialog, settings), layout_(layout) {}
    bool onInit(HWND dialog) override;
    bool onCommand(HWND dialog, int id, int notification) override;
    void onDestroy(HWND dialog) override;

protected:
    // The page's own setup after its texts, before centring.
    virtual void prepare() {}

private:
    const StandInLayout& layout_;
    std::unique_ptr<CustomImageControl> picture_;  // on pages with a side picture
};

// The layout of a wizard slot (1 to 11); null for any other.
const StandInLayout* standInLayout(int slot);

// The factory of the stand-in page of a slot.
class StandInFactory final : public PageFactory {
public:
    StandInFactory(int slot, SetupSettings& settings) noexcept : slot_(slot), settings_(settings) {}
    std::unique_ptr<DialogObject> create(HWND dialog) override;

private:
    int slot_;
    SetupSettings& settings_;
};

}  // namespace setup
