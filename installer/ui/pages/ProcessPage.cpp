#include "installer/ui/pages/ProcessPage.h"

#include "common/win32/EventTrace.h"
#include "installer/core/SetupSettings.h"
#include "installer/engine/driver/WinInstallHandlers.h"
#include "installer/resources/SetupResourceIds.h"
#include "installer/ui/dialogs/ExitSetupDialog.h"
#include "installer/ui/framework/SequenceMessages.h"

namespace setup {

void waitServingSentMessages(HANDLE handle) {
    MSG message;
    for (;;) {
        // Peeking serves the sent messages; nothing posted is taken.
        ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        const DWORD woken = ::MsgWaitForMultipleObjects(1, &handle, FALSE, INFINITE, QS_SENDMESSAGE);
        if (woken != WAIT_OBJECT_0 + 1) return;  // ended, or the handle is unusable
    }
}

ProcessPage::ProcessPage(HWND dialog, SetupSettings& settings)
    : WizardPage(dialog, settings),
      progress_(dialog, item(IDC_OVERALL_PROGRESS), item(IDC_SECTION_PROGRESS), item(IDC_STATUS_TEXT)),
      inUseQuestion_(settings) {}

ProcessPage::~ProcessPage() {
    // A worker whose thread could not be started never ends: its object
    // lets the suspended thread go instead.
    if (!worker_ || !worker_->started()) return;
    worker_->requestStop();
    waitServingSentMessages(worker_->handle());
}

bool ProcessPage::onInit(HWND dialog) {
    win32::traceMark("process dialog init");
    applyFonts();
    setTitleFrom("ProcessTitle");
    setItemTextFrom(IDCANCEL, "ProcessCancel");
    auto handlers = std::make_unique<WinInstallHandlers>(settings(), progress_, inUseQuestion_);
    worker_ = std::make_unique<InstallDriver>(settings(), progress_, std::move(handlers));
    worker_->start();
    win32::traceMark("worker started");
    centreOnScreen(dialog);
    return true;
}

bool ProcessPage::onCommand(HWND /*dialog*/, int id, int /*notification*/) {
    switch (id) {
        case SM_INSTALL_DONE: return onWorkerReport(SM_NEXT);
        case SM_INSTALL_ABORTED: return onWorkerReport(SM_QUIT);
        case IDCANCEL: onCancel(); return true;
        case DialogProgress::showStatusCommand: progress_.showNextStatus(); return true;
        default: return false;
    }
}

void ProcessPage::onCancel() {
    if (leaving_) return;  // already waiting for the worker to stop
    if (!confirmExit(dialog(), settings())) return;
    if (reported_) {
        // The worker reported while the question was open: it has ended. A
        // failed report has ended the dialog already, and its failure must
        // reach the top level before anything else (the restart question):
        // leaving never replaces it.
        if (!workerFailed_) endWith(SM_QUIT);
        return;
    }
    leaving_ = true;
    worker_->requestStop();
    ::EnableWindow(item(IDCANCEL), FALSE);
}

bool ProcessPage::onWorkerReport(unsigned defaultResult) {
    win32::traceMark("worker report taken");
    reported_ = true;
    // The report is the worker's last act; its thread ends at once.
    waitServingSentMessages(worker_->handle());
    const std::exception_ptr failure = worker_->failure();
    worker_.reset();
    win32::traceMark("worker ended");
    // An installation that failed as a whole ends Setup with the error's
    // message and exit code -1, never as if it had worked.
    workerFailed_ = static_cast<bool>(failure);
    if (failure) std::rethrow_exception(failure);
    return endWith(leaving_ ? SM_QUIT : defaultResult);
}

}  // namespace setup
