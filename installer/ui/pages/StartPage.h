// The last question before copying: where the program goes and which
// program folder gets its shortcuts.
#pragma once

#include "installer/ui/pages/StandardPage.h"

namespace setup {

class StartPage final : public StandardPage {
public:
    StartPage(HWND dialog, SetupSettings& settings);

protected:
    bool prepare() override;
};

}  // namespace setup
