#include "installer/ui/dialogs/ReinstallDialog.h"

#include "installer/resources/SetupResourceIds.h"
#include "installer/ui/framework/DialogRunner.h"
#include "installer/ui/framework/SequenceMessages.h"

namespace setup {

bool ReinstallDialog::onInit(HWND dialog) {
    applyFonts();
    setTitleFrom("ReinstallDialogTitle");
    setItemTextFrom(IDC_TEXT1, "ReinstallDialogText");
    setItemTextFrom(IDC_REINSTALL_YES, "ReinstallDialogYes");
    setItemTextFrom(IDC_REINSTALL_NO, "ReinstallDialogNo");
    setItemTextFrom(IDC_REINSTALL_CANCEL, "ReinstallDialogCancel");
    centreOnScreen(dialog);
    return true;
}

bool ReinstallDialog::onCommand(HWND, int id, int) {
    switch (id) {
    case IDC_REINSTALL_YES:
        return endWith(SM_REINSTALL_UNINSTALL);
    case IDC_REINSTALL_NO:
        return endWith(SM_REINSTALL_OVER);
    case IDC_REINSTALL_CANCEL:
    case IDCANCEL:
        return endWith(SM_REINSTALL_CANCEL);
    default:
        return false;
    }
}

unsigned askReinstall(SetupSettings& settings) {
    PageFactoryOf<ReinstallDialog> factory(settings);
    const INT_PTR answer = runDialog(IDD_REINSTALL, nullptr, factory);
    return answer == SM_REINSTALL_UNINSTALL || answer == SM_REINSTALL_OVER ? static_cast<unsigned>(answer)
                                                                           : SM_REINSTALL_CANCEL;
}

}  // namespace setup
