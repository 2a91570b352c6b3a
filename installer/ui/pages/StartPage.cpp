/*
 * Binds the Start page texts, then fills the main edit box with a summary of the destination
 * folder and the program group under their labels.
 */
#include "installer/ui/pages/StartPage.h"

#include "installer/core/SetupSettings.h"
#include "installer/resources/SetupResourceIds.h"
#include "installer/ui/pages/StartSummary.h"

namespace setup {
namespace {

constexpr TextBinding texts[] = {{IDC_TEXT1, "StartSText1"}, {IDC_TEXT2, "StartSText2"},
                                 {IDC_BACK, "StartBack"},    {IDC_NEXT, "StartNext"},
                                 {IDCANCEL, "StartCancel"}};
constexpr PageLayout layout{"StartTitle", texts};

}  // namespace

StartPage::StartPage(HWND dialog, SetupSettings& settings) : StandardPage(dialog, settings, layout) {}

bool StartPage::prepare() {
    // The summary is rebuilt each time the page opens, so it shows whatever appDir currently
    // holds, such as a folder stored by a Next on the destination page.
    setText(item(IDC_MAIN_EDIT), startSummary(settings().get("StartEText1"), settings().appDir(),
                                              settings().get("StartEText2"), settings().programGroup()));
    return true;
}

}  // namespace setup
