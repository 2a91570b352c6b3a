// The destination folder: typed, or chosen with the shell's folder browser;
// the space the product needs against the space free on the folder's drive.
// Next takes the folder as typed; Back returns to the script's default.
#pragma once

#include "installer/ui/pages/StandardPage.h"

#include <cstdint>
#include <string>

namespace setup {

class TargetDirPage final : public StandardPage {
public:
    TargetDirPage(HWND dialog, SetupSettings& settings);

protected:
    bool prepare() override;
    bool beforeNext() override;
    void beforeBack() override;
    bool command(int id, int notification) override;

private:
    // Shows the free space of the folder's drive; Next only while it is
    // enough. Runs when the page opens and after a Browse, not while typing.
    void checkSpace(const std::string& folder);
    void browse();

    std::uint32_t requiredKB_ = 0;
};

}  // namespace setup
