/*
 * Carries the worker's reports to the dialog's thread without waiting for it: every report first
 * flushes both bars' held steps, so their last positions reach the dialog ahead of the status
 * text, the hiding or the final command.
 */
#include "installer/ui/pages/DialogProgress.h"

#include "common/win32/EventTrace.h"
#include "installer/ui/framework/SequenceMessages.h"
#include "installer/ui/framework/WizardPage.h"

namespace setup {

void DialogProgress::flushBars() {
    overall_.flush();
    section_.flush();
}

void DialogProgress::setStatus(std::string_view text) {
    flushBars();
    {
        const std::lock_guard lock(statusLock_);
        // Queued under the lock because showNextStatus pops on the dialog's thread; one command is
        // sent for each text, so the texts are shown oldest first.
        statusTexts_.emplace_back(text);
    }
    ::SendNotifyMessageW(dialog_, WM_COMMAND, MAKEWPARAM(showStatusCommand, 0), 0);
}

void DialogProgress::showNextStatus() {
    std::string text;
    {
        const std::lock_guard lock(statusLock_);
        // A command that finds nothing queued changes nothing.
        if (statusTexts_.empty()) return;
        text = std::move(statusTexts_.front());
        statusTexts_.pop_front();
    }
    setText(statusText_, text);
    win32::traceMark("status shown");
}

void DialogProgress::hide() {
    win32::traceMark("hide dialog");
    flushBars();
    ::ShowWindow(dialog_, SW_HIDE);
    win32::traceMark("dialog hidden");
}

void DialogProgress::finished() {
    flushBars();
    ::PostMessageW(dialog_, WM_COMMAND, MAKEWPARAM(SM_INSTALL_DONE, 0), 0);
    win32::traceMark("finished posted");
}

void DialogProgress::stopped() {
    flushBars();
    ::PostMessageW(dialog_, WM_COMMAND, MAKEWPARAM(SM_INSTALL_ABORTED, 0), 0);
    win32::traceMark("stopped posted");
}

}  // namespace setup
