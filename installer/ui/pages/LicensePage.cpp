/*
 * Streams the file named by License_Pathname into the page's rich edit box; Yes ends the page with
 * SM_NEXT and No goes through cancel().
 */
#include "installer/ui/pages/LicensePage.h"

#include "installer/core/SetupSettings.h"
#include "installer/resources/SetupResourceIds.h"
#include "installer/ui/framework/SequenceMessages.h"
#include "installer/ui/pages/RichEditFile.h"

namespace setup {
namespace {

constexpr TextBinding texts[] = {{IDC_TEXT1, "LicenseText1"},    {IDC_TEXT2, "LicenseText2"},
                                 {IDC_BACK, "LicenseBack"},      {IDC_LICENSE_YES, "LicenseYes"},
                                 {IDC_LICENSE_NO, "LicenseNo"}};
constexpr PageLayout layout{"LicenseTitle", texts};

}  // namespace

LicensePage::LicensePage(HWND dialog, SetupSettings& settings) : StandardPage(dialog, settings, layout) {}

bool LicensePage::prepare() {
    streamFileInto(item(IDC_MAIN_EDIT), settings().get("License_Pathname"));
    // The reader starts in the agreement, not on a button.
    ::SetFocus(item(IDC_MAIN_EDIT));
    // False, unlike ReadmePage, so the focus set above is not moved on to the first tab stop.
    return false;
}

bool LicensePage::command(int id, int) {
    switch (id) {
    case IDC_LICENSE_YES:
        return endWith(SM_NEXT);
    case IDC_LICENSE_NO:
        // No is handled as a cancel, which asks whether to leave.
        return cancel();
    default:
        return false;
    }
}

}  // namespace setup
