// The welcome texts; no way back when there is no Language page.
#pragma once

#include "installer/ui/pages/StandardPage.h"

namespace setup {

class WelcomePage final : public StandardPage {
public:
    WelcomePage(HWND dialog, SetupSettings& settings);

protected:
    bool prepare() override;
};

}  // namespace setup
