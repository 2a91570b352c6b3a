/*
 * Writes UTF-8 text to standard output, attaching to the parent's console when the process has no
 * output handle of its own. A handle for which GetConsoleMode succeeds is a console and gets
 * UTF-16 through WriteConsoleW. A redirected file or pipe gets the text converted to the ANSI code
 * page through WriteFile.
 */
#include "uninstaller/app/ConsoleOutput.h"

#include "uninstaller/app/AnsiText.h"

#include <windows.h>

namespace uninstall {

bool writeOutput(const std::string& text) {
    HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    // A windowed program started from a console has no handle of its own.
    if ((output == nullptr || output == INVALID_HANDLE_VALUE) && ::AttachConsole(ATTACH_PARENT_PROCESS))
        output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == nullptr || output == INVALID_HANDLE_VALUE) return false;
    DWORD mode = 0, written = 0;
    if (::GetConsoleMode(output, &mode)) {
        const std::wstring wideText = wide(text);
        return ::WriteConsoleW(output, wideText.data(), static_cast<DWORD>(wideText.size()), &written, nullptr) != 0;
    }
    const std::string bytes = ansiFromUtf8(text);
    return ::WriteFile(output, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != 0;
}

}  // namespace uninstall
