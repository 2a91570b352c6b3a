// The Start-menu program folder for the shortcuts: typed, or taken from the
// user's existing program folders. Next takes the box's text; Back returns
// to the script's default.
#pragma once

#include "installer/ui/pages/StandardPage.h"

namespace setup {

class ProgramGroupPage final : public StandardPage {
public:
    ProgramGroupPage(HWND dialog, SetupSettings& settings);

protected:
    bool prepare() override;
    bool beforeNext() override;
    void beforeBack() override;
    bool command(int id, int notification) override;

private:
    void listProgramFolders();
};

}  // namespace setup
