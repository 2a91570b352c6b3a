#include "installer/engine/driver/InstallDriver.h"

#include "common/win32/ComPtr.h"
#include "common/win32/EventTrace.h"

namespace setup {

InstallDriver::InstallDriver(SetupSettings& settings, InstallProgress& progress,
                             std::unique_ptr<InstallHandlers> handlers)
    : handlers_(std::move(handlers)),
      host_(settings),
      run_(settings, progress, *handlers_, host_) {}

void InstallDriver::run() {
    win32::traceMark("worker running");
    // The run's one COM apartment (the shortcut handler's shell objects are
    // made under it). It ends after the final report; the Process dialog
    // waits for the thread itself before the process may end.
    const win32::ComApartment apartment;
    win32::traceMark("worker COM initialised");
    run_.run();
}

}  // namespace setup
