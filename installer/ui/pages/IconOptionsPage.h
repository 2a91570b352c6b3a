// Desktop and quick-launch icons, Yes or No each; a click writes its setting
// at once. A pair the script does not offer is hidden and stays Yes.
#pragma once

#include "installer/ui/pages/StandardPage.h"

namespace setup {

class IconOptionsPage final : public StandardPage {
public:
    IconOptionsPage(HWND dialog, SetupSettings& settings);

protected:
    bool prepare() override;
    bool command(int id, int notification) override;

private:
    // Shows the pair as its setting stands, or hides it with its question.
    void preparePair(const char* offered, const char* setting, int question, int yes, int no);
};

}  // namespace setup
