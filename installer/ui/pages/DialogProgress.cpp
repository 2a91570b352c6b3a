#include "installer/ui/pages/DialogProgress.h"

#include "installer/ui/framework/SequenceMessages.h"
#include "installer/ui/framework/WizardPage.h"

#include <commctrl.h>

namespace setup {

namespace {

void setRange(HWND bar, std::uint32_t total, std::uint32_t step) {
    ::SendMessageW(bar, PBM_SETRANGE32, 0, static_cast<LPARAM>(total));
    ::SendMessageW(bar, PBM_SETSTEP, static_cast<WPARAM>(step), 0);
}

}  // namespace

void DialogProgress::setOverallRange(std::uint32_t total, std::uint32_t step) { setRange(overallBar_, total, step); }

void DialogProgress::stepOverall() { ::SendMessageW(overallBar_, PBM_STEPIT, 0, 0); }

void DialogProgress::setSectionRange(std::uint32_t total, std::uint32_t step) { setRange(sectionBar_, total, step); }

void DialogProgress::stepSection() { ::SendMessageW(sectionBar_, PBM_STEPIT, 0, 0); }

void DialogProgress::setStatus(std::string_view text) { setText(statusText_, text); }

void DialogProgress::hide() { ::ShowWindow(dialog_, SW_HIDE); }

void DialogProgress::finished() { ::PostMessageW(dialog_, WM_COMMAND, MAKEWPARAM(SM_INSTALL_DONE, 0), 0); }

void DialogProgress::stopped() { ::PostMessageW(dialog_, WM_COMMAND, MAKEWPARAM(SM_INSTALL_ABORTED, 0), 0); }

}  // namespace setup
