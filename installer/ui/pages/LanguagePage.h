// The first page: the languages of SetupLanguages, the current one selected;
// Next switches to the chosen language before the next page opens.
#pragma once

#include "installer/ui/pages/StandardPage.h"

namespace setup {

class LanguagePage final : public StandardPage {
public:
    LanguagePage(HWND dialog, SetupSettings& settings);

protected:
    bool prepare() override;
    bool beforeNext() override;
};

}  // namespace setup
