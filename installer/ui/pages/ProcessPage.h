// The Process step: it starts the installation worker from onInit, shows its
// progress under the wait cursor and moves on when the worker reports:
// finished goes to the next step, stopped leaves Setup. Cancel asks through
// the Exit Setup confirmation; leaving while the worker runs asks it to stop
// after its current record and keeps the dialog until it has, so the
// process never ends in the middle of a file, a registry write or setup.log.
#pragma once

#include "installer/core/WinSetupSettings.h"
#include "installer/engine/driver/InstallDriver.h"
#include "installer/ui/framework/WizardPage.h"
#include "installer/ui/pages/DialogProgress.h"
#include "installer/ui/pages/InUseDialogQuestion.h"

#include <memory>

namespace setup {

class ProcessPage final : public WizardPage {
public:
    ProcessPage(HWND dialog, SetupSettings& settings);
    // Waits for a worker still running (it was asked to stop), serving the
    // messages it sends meanwhile.
    ~ProcessPage() override;

    bool onInit(HWND dialog) override;
    bool onCommand(HWND dialog, int id, int notification) override;

private:
    void onCancel();
    // The worker has reported: wait for its thread to end, then move on.
    bool onWorkerReport(unsigned defaultResult);

    WaitCursor waitCursor_;
    DialogProgress progress_;
    InUseDialogQuestion inUseQuestion_;
    std::unique_ptr<InstallDriver> worker_;
    bool leaving_ = false;
    bool reported_ = false;
    bool workerFailed_ = false;
};

// Blocks until the handle is signalled, serving only the messages other
// threads send to this one, so a thread that sends to this thread's windows
// can reach its end.
void waitServingSentMessages(HANDLE handle);

}  // namespace setup
