// Name, company and serial: three boxes that start empty. Nothing typed
// there is checked or kept.
#pragma once

#include "installer/ui/pages/StandardPage.h"

namespace setup {

class UserInfoPage final : public StandardPage {
public:
    UserInfoPage(HWND dialog, SetupSettings& settings);
};

}  // namespace setup
