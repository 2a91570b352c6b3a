#include "installer/ui/pages/DialogProgress.h"

#include "installer/ui/framework/SequenceMessages.h"
#include "installer/ui/framework/WizardPage.h"

namespace setup {

void DialogProgress::flushBars() {
    overall_.flush();
    section_.flush();
}

void DialogProgress::setStatus(std::string_view text) {
    flushBars();
    setText(statusText_, text);
}

void DialogProgress::hide() {
    flushBars();
    ::ShowWindow(dialog_, SW_HIDE);
}

void DialogProgress::finished() {
    flushBars();
    ::PostMessageW(dialog_, WM_COMMAND, MAKEWPARAM(SM_INSTALL_DONE, 0), 0);
}

void DialogProgress::stopped() {
    flushBars();
    ::PostMessageW(dialog_, WM_COMMAND, MAKEWPARAM(SM_INSTALL_ABORTED, 0), 0);
}

}  // namespace setup
