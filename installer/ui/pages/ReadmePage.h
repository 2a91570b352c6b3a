// The readme file in a rich edit box; the focus ends on Next.
#pragma once

#include "installer/ui/pages/StandardPage.h"

namespace setup {

class ReadmePage final : public StandardPage {
public:
    ReadmePage(HWND dialog, SetupSettings& settings);

protected:
    bool prepare() override;
};

}  // namespace setup
