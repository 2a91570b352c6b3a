// The installation worker: one InstallRun on a thread of its own, with COM
// initialised for that thread for the whole run (the after-install command
// may be a document the shell opens). Created suspended by the Process
// dialog, started once; its last act is the finished or stopped report.
#pragma once

#include "installer/core/SetupSettings.h"
#include "installer/engine/driver/InstallHandlers.h"
#include "installer/engine/driver/InstallRun.h"
#include "installer/engine/driver/WinInstallHost.h"
#include "installer/engine/progress/InstallProgress.h"
#include "installer/thread/Thread.h"

#include <exception>
#include <memory>

namespace setup {

class InstallDriver : public thread::Thread {
public:
    InstallDriver(SetupSettings& settings, InstallProgress& progress, std::unique_ptr<InstallHandlers> handlers);

    // The installation. Nothing leaves it (see InstallRun::run).
    void run() override;

    // Asks the worker to stop after its current record; any thread.
    void requestStop() noexcept { run_.requestStop(); }
    // What made the installation fail, null otherwise. Read after the
    // thread ended.
    std::exception_ptr failure() const noexcept { return run_.failure(); }

private:
    std::unique_ptr<InstallHandlers> handlers_;
    WinInstallHost host_;
    InstallRun run_;
};

}  // namespace setup
