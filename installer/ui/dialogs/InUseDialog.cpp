#include "installer/ui/dialogs/InUseDialog.h"

#include "installer/resources/SetupResourceIds.h"
#include "installer/ui/framework/DialogRunner.h"
#include "installer/ui/framework/SequenceMessages.h"

namespace setup {

bool InUseDialog::onInit(HWND dialog) {
    applyFonts();
    setTitleFrom("InUseDialogTitle");
    setItemTextFrom(IDC_TEXT1, "InUseDialogText1");
    setItemTextFrom(IDC_TEXT2, "InUseFilePathname");
    setItemTextFrom(IDC_TEXT3, "InUseDialogText2");
    setItemTextFrom(IDC_IN_USE_RETRY, "InUseDialogRetry");
    setItemTextFrom(IDCANCEL, "InUseDialogCancel");
    setItemTextFrom(IDC_IN_USE_ABORT, "InUseDialogAbort");
    ::SendMessageW(item(IDC_IN_USE_ICON), STM_SETICON, reinterpret_cast<WPARAM>(::LoadIconW(nullptr, IDI_EXCLAMATION)),
                   0);
    centreOnScreen(dialog);
    return true;
}

bool InUseDialog::onCommand(HWND, int id, int) {
    switch (id) {
    case IDC_IN_USE_RETRY:
        return endWith(SM_INUSE_RETRY);
    case IDCANCEL:
        return endWith(SM_INUSE_CANCEL);
    case IDC_IN_USE_ABORT:
        return endWith(SM_INUSE_ABORT);
    default:
        return false;
    }
}

unsigned askFileInUse(SetupSettings& settings) {
    PageFactoryOf<InUseDialog> factory(settings);
    const INT_PTR answer = runDialog(IDD_IN_USE, nullptr, factory);
    // A dialog that could not be shown gives up on the file, as Cancel does.
    return answer == SM_INUSE_RETRY || answer == SM_INUSE_ABORT ? static_cast<unsigned>(answer) : SM_INUSE_CANCEL;
}

}  // namespace setup
