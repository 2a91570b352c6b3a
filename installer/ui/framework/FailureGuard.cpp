/*
 * Turns a kept failure into the caption and text of an error box by rethrowing it and matching its
 * type, and shows that box.
 */
#include "installer/ui/framework/FailureGuard.h"

#include "installer/core/startup/WinException.h"
#include "installer/files/FileException.h"
#include "installer/thread/Thread.h"

#include <windows.h>

namespace setup {

ErrorBoxText describeFailure(std::exception_ptr failure) noexcept {
    try {
        try {
            // A null failure is not rethrown; it falls through to the unknown-failure box.
            if (failure) std::rethrow_exception(failure);
        } catch (const WinException& e) {
            return winExceptionBox(e.message(), e.errorCode());
        } catch (const FileException& e) {
            return fileExceptionBox(e.fileName(), e.code());
        } catch (const thread::GenericError& e) {
            // A GenericError with a null message is described with an empty one.
            return threadErrorBox(e.message() ? e.message() : "");
        } catch (...) {
        }
        // Reached for a null failure or for any type not listed above.
        return unknownFailureBox();
    } catch (...) {
        // Only building the texts can fail here (memory).
        return {};
    }
}

void showFailureBox(std::exception_ptr failure) noexcept {
    const ErrorBoxText box = describeFailure(std::move(failure));
    ::MessageBoxA(nullptr, box.text.c_str(), box.caption.c_str(), MB_OK | MB_ICONWARNING);
}

}  // namespace setup
