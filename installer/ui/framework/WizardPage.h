// The base of every installer dialog: the wizard pages, the Exit Setup
// confirmation and the in-use and reinstall dialogs. It holds the settings
// store and the two fonts made with the language's character set.
#pragma once

#include "common/win32/Handles.h"
#include "installer/ui/framework/DialogObject.h"

#include <windows.h>

#include <string_view>

namespace setup {

class SetupSettings;

class WizardPage : public DialogObject {
public:
    WizardPage(HWND dialog, SetupSettings& settings) noexcept : dialog_(dialog), settings_(settings) {}

protected:
    // The first step of every onInit: the stock system font for the dialog
    // and the default GUI font for every control, both with the character
    // set of CHARSET (low 8 bits; 0 when missing).
    void applyFonts();
    // The dialog's title and a control's text from a setting, expanded.
    void setTitleFrom(std::string_view setting);
    void setItemTextFrom(int controlId, std::string_view setting);
    // Ends the dialog with a sequence number and reports the command handled.
    bool endWith(unsigned result);

    HWND dialog() const noexcept { return dialog_; }
    HWND item(int controlId) const noexcept { return ::GetDlgItem(dialog_, controlId); }
    SetupSettings& settings() const noexcept { return settings_; }

private:
    HWND dialog_;
    SetupSettings& settings_;
    win32::UniqueFont dialogFont_;
    win32::UniqueFont controlFont_;
};

// Sends WM_SETTEXT with a text of the ANSI code page.
void setText(HWND control, std::string_view text);

// Moves the window to the middle of the desktop window's rectangle, keeping
// its size and Z order and without activating it.
void centreOnScreen(HWND window);

}  // namespace setup
