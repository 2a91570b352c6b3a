/*
 * Runs the lifecycle every standard page shares. On opening it sets the fonts, wraps the side
 * picture when the template has one, and fills the title and texts from their settings. It then
 * lets the subclass finish its setup and centres the dialog. Back, Next and Cancel go through the
 * subclass hooks and end the page with a sequence message.
 */
#include "installer/ui/pages/StandardPage.h"

#include "installer/resources/SetupResourceIds.h"
#include "installer/ui/dialogs/ExitSetupDialog.h"
#include "installer/ui/framework/SequenceMessages.h"

namespace setup {

bool StandardPage::onInit(HWND dialog) {
    applyFonts();
    if (HWND picture = item(IDC_PICTURE)) picture_ = std::make_unique<CustomImageControl>(picture, settings());
    setTitleFrom(layout_.titleSetting);
    for (const TextBinding& text : layout_.texts) setItemTextFrom(text.controlId, text.setting);
    // prepare runs after the bound texts, so a subclass can overwrite or hide them; its result
    // becomes the WM_INITDIALOG answer.
    const bool focusLeftToDialogManager = prepare();
    centreOnScreen(dialog);
    return focusLeftToDialogManager;
}

bool StandardPage::onCommand(HWND, int id, int notification) {
    switch (id) {
    case IDC_BACK:
        beforeBack();
        return endWith(SM_BACK);
    case IDC_NEXT:
        // A refused Next still counts as handled (true) but does not end the page.
        return beforeNext() ? endWith(SM_NEXT) : true;
    case IDCANCEL:
        return cancel();
    default:
        return command(id, notification);
    }
}

// endWith runs only after the user confirms leaving; Resume returns false here.
bool StandardPage::cancel() { return confirmExit(dialog(), settings()) && endWith(SM_QUIT); }

void StandardPage::onDestroy(HWND) { picture_.reset(); }

}  // namespace setup
