// The one message box of the top-level handler: what it says for each kind
// of failure that ends Setup.
#pragma once

#include <string>
#include <string_view>

namespace setup {

struct ErrorBoxText {
    std::string text;
    std::string caption;
    // Every box of the handler has the warning icon.
};

// "%s, Error %d": the message, then the code as a signed decimal.
ErrorBoxText winExceptionBox(std::string_view message, unsigned long errorCode);
// The code's text, ": ", and the file name in double quotes.
ErrorBoxText fileExceptionBox(std::string_view fileName, int code);
// A failure of the thread wrapper: its own message (for example
// "Can't create thread.").
ErrorBoxText threadErrorBox(std::string_view message);
// Anything else.
ErrorBoxText unknownFailureBox();

}  // namespace setup
