#include "installer/ui/pages/ReadmePage.h"

#include "installer/core/SetupSettings.h"
#include "installer/resources/SetupResourceIds.h"
#include "installer/ui/pages/RichEditFile.h"

namespace setup {
namespace {

constexpr TextBinding texts[] = {
    {IDC_TEXT1, "ReadmeText1"}, {IDC_BACK, "ReadmeBack"}, {IDC_NEXT, "ReadmeNext"}, {IDCANCEL, "ReadmeCancel"}};
constexpr PageLayout layout{"ReadmeTitle", texts};

}  // namespace

ReadmePage::ReadmePage(HWND dialog, SetupSettings& settings) : StandardPage(dialog, settings, layout) {}

bool ReadmePage::prepare() {
    streamFileInto(item(IDC_MAIN_EDIT), settings().get("Readme_Pathname"));
    // The dialog manager then moves the focus on to the first tab stop.
    ::SetFocus(item(IDC_MAIN_EDIT));
    return true;
}

}  // namespace setup
