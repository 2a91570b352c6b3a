#include "installer/ui/pages/LanguagePage.h"

#include "installer/core/SetupSettings.h"
#include "installer/resources/SetupResourceIds.h"
#include "installer/ui/pages/ControlText.h"

#include <string>

namespace setup {
namespace {

constexpr TextBinding texts[] = {
    {IDC_TEXT1, "LanguageText1"}, {IDC_NEXT, "LanguageNext"}, {IDCANCEL, "LanguageCancel"}};
constexpr PageLayout layout{"LanguageTitle", texts};

}  // namespace

LanguagePage::LanguagePage(HWND dialog, SetupSettings& settings) : StandardPage(dialog, settings, layout) {}

bool LanguagePage::prepare() {
    const HWND list = item(IDC_LIST);
    // The names as they stand, blanks and all.
    std::string name;
    for (std::size_t index = 0; settings().languageName(index, name); ++index)
        ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    // The list box's own case-insensitive prefix match.
    const std::string current = settings().get("DefaultSetupLanguage");
    ::SendMessageA(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(current.c_str()));
    return true;
}

bool LanguagePage::beforeNext() {
    const auto chosen = selectedListText(item(IDC_LIST));
    // Only another language is loaded: without a choice, or with the current
    // one, its texts stay as they are.
    if (chosen && *chosen != settings().get("DefaultSetupLanguage")) settings().loadLanguage(*chosen);
    return true;
}

}  // namespace setup
