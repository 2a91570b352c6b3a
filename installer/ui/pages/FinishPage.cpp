/*
 * Sets the Finish page's two check boxes from the settings and, on Finish, writes back what the
 * user ticked before ending the page with SM_NEXT.
 */
#include "installer/ui/pages/FinishPage.h"

#include "installer/core/SetupSettings.h"
#include "installer/resources/SetupResourceIds.h"
#include "installer/ui/framework/SequenceMessages.h"

namespace setup {
namespace {

constexpr TextBinding texts[] = {
    {IDC_TEXT1, "FinishText1"}, {IDC_VIEW_README, "FinishCheck1"}, {IDC_RUN_APPLICATION, "FinishCheck2"},
    {IDC_TEXT2, "FinishText2"}, {IDC_BACK, "FinishBack"},           {IDC_FINISH, "FinishFinish"}};
constexpr PageLayout layout{"FinishTitle", texts};

}  // namespace

FinishPage::FinishPage(HWND dialog, SetupSettings& settings) : StandardPage(dialog, settings, layout) {}

bool FinishPage::prepare() {
    // A box the script does not show is also unchecked, so a later ticked call reads it as false
    // on both counts.
    showBox(IDC_VIEW_README, settings().showViewReadmeCheckBox(), settings().viewReadmeChecked());
    showBox(IDC_RUN_APPLICATION, settings().showRunApplicationCheckBox(), settings().runApplicationChecked());
    return true;
}

// Every command but Finish, Back and Cancel included, is returned unhandled.
bool FinishPage::onCommand(HWND, int id, int) {
    if (id != IDC_FINISH) return false;
    settings().setViewReadme(ticked(IDC_VIEW_README));
    settings().setRunApplication(ticked(IDC_RUN_APPLICATION));
    // Both choices are stored before the page ends, so whatever follows Finish reads them.
    return endWith(SM_NEXT);
}

void FinishPage::showBox(int id, bool shown, bool checked) {
    ::ShowWindow(item(id), shown ? SW_SHOW : SW_HIDE);
    ::CheckDlgButton(dialog(), id, shown && checked ? BST_CHECKED : BST_UNCHECKED);
}

// A hidden box counts as not ticked.
bool FinishPage::ticked(int id) {
    return ::IsWindowVisible(item(id)) && ::IsDlgButtonChecked(dialog(), id) == BST_CHECKED;
}

}  // namespace setup
