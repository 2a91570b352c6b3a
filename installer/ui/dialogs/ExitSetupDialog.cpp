#include "installer/ui/dialogs/ExitSetupDialog.h"

#include "installer/resources/SetupResourceIds.h"
#include "installer/ui/framework/DialogRunner.h"
#include "installer/ui/framework/SequenceMessages.h"

namespace setup {

bool ExitSetupDialog::onInit(HWND dialog) {
    applyFonts();
    setTitleFrom("ExitSetupTitle");
    setItemTextFrom(IDC_TEXT1, "ExitSetupText1");
    setItemTextFrom(IDC_TEXT2, "ExitSetupText2");
    setItemTextFrom(IDC_TEXT3, "ExitSetupText3");
    setItemTextFrom(IDC_BACK, "ExitResume");
    setItemTextFrom(IDC_EXIT_SETUP, "ExitExit");
    centreOnScreen(dialog);
    return true;
}

bool ExitSetupDialog::onCommand(HWND, int id, int) {
    switch (id) {
    case IDC_EXIT_SETUP:
    case IDCANCEL:
        return endWith(SM_QUIT);
    case IDC_BACK:
        return endWith(SM_RESUME);
    default:
        return false;
    }
}

bool confirmExit(HWND pageDialog, SetupSettings& settings) {
    PageFactoryOf<ExitSetupDialog> factory(settings);
    return runDialog(IDD_EXIT_SETUP, pageDialog, factory) == SM_QUIT;
}

}  // namespace setup
