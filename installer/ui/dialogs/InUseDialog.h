// The question the installation worker asks when a file it must replace is
// in use: Retry (SM_INUSE_RETRY), Cancel, Esc or the close box
// (SM_INUSE_CANCEL), Abort (SM_INUSE_ABORT). Run on the worker's thread
// with no owner window; InUseFilePathname names the file.
#pragma once

#include "installer/ui/framework/WizardPage.h"

namespace setup {

class InUseDialog final : public WizardPage {
public:
    using WizardPage::WizardPage;
    bool onInit(HWND dialog) override;
    bool onCommand(HWND dialog, int id, int notification) override;
};

// Runs it and returns its answer, one of the three numbers above.
unsigned askFileInUse(SetupSettings& settings);

}  // namespace setup
