// The licence agreement: the licence file in the rich edit box, which keeps
// the focus. Yes goes on; No, Esc and the close box ask whether to leave.
#pragma once

#include "installer/ui/pages/StandardPage.h"

namespace setup {

class LicensePage final : public StandardPage {
public:
    LicensePage(HWND dialog, SetupSettings& settings);

protected:
    bool prepare() override;
    bool command(int id, int notification) override;
};

}  // namespace setup
