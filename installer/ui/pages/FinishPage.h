// The last page: the readme and run-application boxes as the script sets
// them; Finish takes them as the user's choices. There is no way back and
// no Cancel: Esc and the close box do nothing.
#pragma once

#include "installer/ui/pages/StandardPage.h"

namespace setup {

class FinishPage final : public StandardPage {
public:
    FinishPage(HWND dialog, SetupSettings& settings);
    bool onCommand(HWND dialog, int id, int notification) override;

protected:
    bool prepare() override;

private:
    void showBox(int id, bool shown, bool checked);
    bool ticked(int id);
};

}  // namespace setup
