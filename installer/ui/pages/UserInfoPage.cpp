/*
 * Binds the user-information page's title and texts and overrides no hook, so Back, Next and
 * Cancel behave exactly as the standard page defines them.
 */
#include "installer/ui/pages/UserInfoPage.h"

#include "installer/resources/SetupResourceIds.h"

namespace setup {
namespace {

constexpr TextBinding texts[] = {
    {IDC_TEXT1, "UserInfoText1"}, {IDC_TEXT2, "UserInfoText2"}, {IDC_TEXT3, "UserInfoText3"},
    {IDC_TEXT4, "UserInfoText4"}, {IDC_BACK, "UserInfoBack"},   {IDC_NEXT, "UserInfoNext"},
    {IDCANCEL, "UserInfoCancel"}};
constexpr PageLayout layout{"UserInfoTitle", texts};

}  // namespace

UserInfoPage::UserInfoPage(HWND dialog, SetupSettings& settings) : StandardPage(dialog, settings, layout) {}

}  // namespace setup
