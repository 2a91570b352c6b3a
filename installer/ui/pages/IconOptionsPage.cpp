/*
 * Shows the desktop and quick-launch icon questions as Yes/No button pairs set from their
 * settings, hiding a pair whose offer setting is false, and writes "Yes" or "No" into the setting
 * on each click, so leaving the page needs no step of its own to save the choices.
 */
#include "installer/ui/pages/IconOptionsPage.h"

#include "installer/core/SetupSettings.h"
#include "installer/resources/SetupResourceIds.h"

namespace setup {
namespace {

constexpr TextBinding texts[] = {
    {IDC_TEXT1, "IconOptionsText1"},        {IDC_TEXT2, "IconOptionsText2"},
    {IDC_DESKTOP_YES, "IconOptionsYes"},    {IDC_DESKTOP_NO, "IconOptionsNo"},
    {IDC_TEXT3, "IconOptionsText3"},        {IDC_QUICK_LAUNCH_YES, "IconOptionsYes"},
    {IDC_QUICK_LAUNCH_NO, "IconOptionsNo"}, {IDC_BACK, "IconOptionsBack"},
    {IDC_NEXT, "IconOptionsNext"},          {IDCANCEL, "IconOptionsCancel"}};
constexpr PageLayout layout{"IconOptionsTitle", texts};

// The settings both pairs read and write; a hidden pair cannot be clicked, so its setting keeps
// the value it had.
constexpr const char* desktopSetting = "CreateDesktopIcon";
constexpr const char* quickLaunchSetting = "CreateQuickLaunchIcon";

}  // namespace

IconOptionsPage::IconOptionsPage(HWND dialog, SetupSettings& settings) : StandardPage(dialog, settings, layout) {}

bool IconOptionsPage::prepare() {
    preparePair("AddCreateDesktopIconOption", desktopSetting, IDC_TEXT2, IDC_DESKTOP_YES, IDC_DESKTOP_NO);
    preparePair("AddCreateQuickLaunchIconOption", quickLaunchSetting, IDC_TEXT3, IDC_QUICK_LAUNCH_YES,
                IDC_QUICK_LAUNCH_NO);
    return true;
}

// Both settings start as Yes, so the first visit shows Yes twice; after
// Back the page shows what the user chose before.
void IconOptionsPage::preparePair(const char* offered, const char* setting, int question, int yes, int no) {
    // The buttons are set before the offer test, so a hidden pair still matches its setting;
    // exactly one of Yes and No ends up checked.
    const bool chosenYes = settings().getBool(setting);
    ::CheckDlgButton(dialog(), yes, chosenYes ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(dialog(), no, chosenYes ? BST_UNCHECKED : BST_CHECKED);
    if (settings().getBool(offered)) return;
    // The question text is hidden along with its buttons.
    for (int id : {question, yes, no}) ::ShowWindow(item(id), SW_HIDE);
}

bool IconOptionsPage::command(int id, int notification) {
    // Only clicks count; other notifications from the buttons go unhandled.
    if (notification != BN_CLICKED) return false;
    switch (id) {
    case IDC_DESKTOP_YES: settings().set(desktopSetting, "Yes"); return true;
    case IDC_DESKTOP_NO: settings().set(desktopSetting, "No"); return true;
    case IDC_QUICK_LAUNCH_YES: settings().set(quickLaunchSetting, "Yes"); return true;
    case IDC_QUICK_LAUNCH_NO: settings().set(quickLaunchSetting, "No"); return true;
    default: return false;
    }
}

}  // namespace setup
