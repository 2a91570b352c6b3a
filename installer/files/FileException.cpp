/*
 * Maps each FileException code to its fixed English message, with a fallback for any other value.
 */
#include "installer/files/FileException.h"

namespace setup {

const char* FileException::messageOf(int code) noexcept {
    switch (code) {
    case noError: return "No error occurred";
    case fileNotFound: return "File not found";
    case cannotOpen: return "Can not open file";
    case readError: return "There was an error in read operation";
    case seekError: return "There was an error trying to set the file pointer";
    case diskFull: return "The disk is full";
    case endOfFile: return "The end of file was reached";
    // Covers negative codes and any code above endOfFile.
    default: return "Unknown error";
    }
}

}  // namespace setup
