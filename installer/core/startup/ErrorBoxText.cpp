#include "installer/core/startup/ErrorBoxText.h"

#include "installer/files/FileException.h"

#include <string>

namespace setup {

ErrorBoxText winExceptionBox(std::string_view message, unsigned long errorCode) {
    // The code is shown as C's "%d" shows it: a code with the top bit set
    // (an HRESULT) comes out negative.
    const auto asSigned = static_cast<int>(static_cast<unsigned int>(errorCode));
    return {std::string(message) + ", Error " + std::to_string(asSigned), "Exception"};
}

ErrorBoxText fileExceptionBox(std::string_view fileName, int code) {
    return {std::string(FileException::messageOf(code)) + ": \"" + std::string(fileName) + "\"", "Error"};
}

ErrorBoxText threadErrorBox(std::string_view message) { return {std::string(message), "Exception"}; }

ErrorBoxText unknownFailureBox() { return {"Unknown", "Exception"}; }

}  // namespace setup
