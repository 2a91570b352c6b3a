/*
 * Implements the helpers shared by the installer dialogs. It rebuilds stock fonts with the
 * script's character set, takes texts from the settings store, ends a dialog with a sequence
 * number and centres windows.
 */
#include "installer/ui/framework/WizardPage.h"

#include "installer/core/SetupSettings.h"

#include <string>

namespace setup {
namespace {

win32::UniqueFont stockFontWithCharSet(int stockFont, BYTE charSet) {
    LOGFONTA font{};
    ::GetObjectA(::GetStockObject(stockFont), sizeof font, &font);
    font.lfCharSet = charSet;
    return win32::UniqueFont(::CreateFontIndirectA(&font));
}

BOOL CALLBACK setControlFont(HWND control, LPARAM font) {
    ::SendMessageW(control, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
    return TRUE;
}

}  // namespace

void WizardPage::applyFonts() {
    const auto charSet = static_cast<BYTE>(settings_.getNumber("CHARSET", 10) & 0xFF);
    // WM_SETFONT does not take ownership of a font, so both fonts are kept in members for as long
    // as the page object lives.
    dialogFont_ = stockFontWithCharSet(SYSTEM_FONT, charSet);
    controlFont_ = stockFontWithCharSet(DEFAULT_GUI_FONT, charSet);
    ::SendMessageW(dialog_, WM_SETFONT, reinterpret_cast<WPARAM>(dialogFont_.get()), FALSE);
    ::EnumChildWindows(dialog_, setControlFont, reinterpret_cast<LPARAM>(controlFont_.get()));
}

void WizardPage::setTitleFrom(std::string_view setting) { setText(dialog_, settings_.get(setting)); }

void WizardPage::setItemTextFrom(int controlId, std::string_view setting) {
    setText(item(controlId), settings_.get(setting));
}

bool WizardPage::endWith(unsigned result) {
    ::EndDialog(dialog_, static_cast<INT_PTR>(result));
    return true;
}

void setText(HWND control, std::string_view text) {
    // The copy adds the terminating null that a string_view need not have.
    const std::string terminated(text);
    ::SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(terminated.c_str()));
}

void centreOnScreen(HWND window) {
    RECT desktop{};
    ::GetWindowRect(::GetDesktopWindow(), &desktop);
    RECT own{};
    ::GetWindowRect(window, &own);
    // For a 1920-wide desktop and a 400-wide window, x = 0 + (1920 − 400) / 2 = 760.
    const int x = desktop.left + ((desktop.right - desktop.left) - (own.right - own.left)) / 2;
    const int y = desktop.top + ((desktop.bottom - desktop.top) - (own.bottom - own.top)) / 2;
    ::SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace setup
