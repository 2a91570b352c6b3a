/*
 * Maps each chrome fault to its fixed message text and builds the exception from it; the text
 * becomes what(), and the source is the executable name with ".WindowProc" appended.
 */
#include "client/ui/ChromeError.h"

namespace ui::chrome {

const char* chromeFaultText(ChromeFault fault) {
    switch (fault) {
    case ChromeFault::CannotSubclass: return "Can't subclass window";
    case ChromeFault::AlreadyHandled: return "Message already handled by another class";
    case ChromeFault::InvalidWindow: return "Invalid window";
    case ChromeFault::ExternalWindow: return "Can't modify external window";
    case ChromeFault::TooManyTimers: return "No more than 10 timers allowed per class";
    case ChromeFault::NoSystemTimer: return "Can't create system timer";
    }
    return "";
}

ChromeError::ChromeError(ChromeFault fault, const std::string& executableName)
    : std::runtime_error(chromeFaultText(fault)), fault_(fault), source_(executableName + ".WindowProc") {}

}  // namespace ui::chrome
