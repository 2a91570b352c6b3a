/*
 * Binds the welcome texts. Its setup hides Back unless the DlgLanguageDialog setting is true, so
 * without it the user can only move forward or cancel.
 */
#include "installer/ui/pages/WelcomePage.h"

#include "installer/core/SetupSettings.h"
#include "installer/resources/SetupResourceIds.h"

namespace setup {
namespace {

constexpr TextBinding texts[] = {
    {IDC_TEXT1, "WelcomeText1"}, {IDC_TEXT2, "WelcomeText2"}, {IDC_TEXT3, "WelcomeText3"},
    {IDC_TEXT4, "WelcomeText4"}, {IDC_BACK, "WelcomeBack"},   {IDC_NEXT, "WelcomeNext"},
    {IDCANCEL, "WelcomeCancel"}};
constexpr PageLayout layout{"WelcomeTitle", texts};

}  // namespace

WelcomePage::WelcomePage(HWND dialog, SetupSettings& settings) : StandardPage(dialog, settings, layout) {}

bool WelcomePage::prepare() {
    // The button is hidden, not disabled, so it cannot be seen or clicked.
    if (!settings().getBool("DlgLanguageDialog")) ::ShowWindow(item(IDC_BACK), SW_HIDE);
    // Returning true lets the dialog manager set the initial focus.
    return true;
}

}  // namespace setup
