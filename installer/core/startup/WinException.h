// A failed system call that ends a whole operation: a message and the
// system's error code taken when it was raised. The Win32 layer raises it
// with the thread's last error (raiseWinException).
#pragma once

#include <string>
#include <utility>

namespace setup {

class WinException {
public:
    WinException(std::string message, unsigned long errorCode) : message_(std::move(message)), errorCode_(errorCode) {}
    virtual ~WinException() = default;

    const std::string& message() const noexcept { return message_; }
    unsigned long errorCode() const noexcept { return errorCode_; }

private:
    std::string message_;
    unsigned long errorCode_;
};

}  // namespace setup
