#include "installer/ui/pages/DialogProgress.h"

#include "installer/ui/framework/SequenceMessages.h"
#include "installer/ui/framework/WizardPage.h"

#include <commctrl.h>

namespace setup {

namespace {

// The bars' messages are sent without waiting for them to be handled: the
// archive reader steps the lower bar for every 16 KiB block, and a round trip
// to the dialog's thread for each would cost more than the inflating. Sent
// messages are handled in the order they were sent, before anything posted,
// so the status text (sent and waited for) and the final command (posted)
// still come after every bar change made before them.
void sendToBar(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
    ::SendNotifyMessageW(bar, message, wParam, lParam);
}

void setRange(HWND bar, std::uint32_t total, std::uint32_t step) {
    sendToBar(bar, PBM_SETRANGE32, 0, static_cast<LPARAM>(total));
    sendToBar(bar, PBM_SETSTEP, static_cast<WPARAM>(step), 0);
}

}  // namespace

void DialogProgress::setOverallRange(std::uint32_t total, std::uint32_t step) { setRange(overallBar_, total, step); }

void DialogProgress::stepOverall() { sendToBar(overallBar_, PBM_STEPIT, 0, 0); }

void DialogProgress::setSectionRange(std::uint32_t total, std::uint32_t step) { setRange(sectionBar_, total, step); }

void DialogProgress::stepSection() { sendToBar(sectionBar_, PBM_STEPIT, 0, 0); }

void DialogProgress::setStatus(std::string_view text) { setText(statusText_, text); }

void DialogProgress::hide() { ::ShowWindow(dialog_, SW_HIDE); }

void DialogProgress::finished() { ::PostMessageW(dialog_, WM_COMMAND, MAKEWPARAM(SM_INSTALL_DONE, 0), 0); }

void DialogProgress::stopped() { ::PostMessageW(dialog_, WM_COMMAND, MAKEWPARAM(SM_INSTALL_ABORTED, 0), 0); }

}  // namespace setup
