// The errors the window chrome raises when it cannot hook a window or get a
// timer: a number above the user-error base, a text and a source.
#pragma once

#include <stdexcept>
#include <string>

namespace ui::chrome {

// Numbers are counted from the base that user-defined errors start at.
inline constexpr long kUserErrorBase = -2147221504;  // 0x80040000

enum class ChromeFault {
    CannotSubclass = 13081,
    AlreadyHandled = 13082,
    InvalidWindow = 13083,
    ExternalWindow = 13084,
    TooManyTimers = 13651,
    NoSystemTimer = 13652,
};

class ChromeError : public std::runtime_error {
public:
    // source: the program's executable name; ".WindowProc" is added.
    ChromeError(ChromeFault fault, const std::string& executableName);

    ChromeFault fault() const { return fault_; }
    long number() const { return kUserErrorBase + static_cast<long>(fault_); }
    const std::string& source() const { return source_; }

private:
    ChromeFault fault_;
    std::string source_;
};

const char* chromeFaultText(ChromeFault fault);

}  // namespace ui::chrome
