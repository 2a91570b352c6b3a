// Makes the object of one kind of dialog for a newly created dialog window.
// It is the creation parameter of the dialog box and lives on the caller's
// stack for the whole modal run; the objects reach the settings store
// through it.
#pragma once

#include "installer/ui/framework/DialogObject.h"

#include <windows.h>

#include <memory>

namespace setup {

class SetupSettings;

class PageFactory {
public:
    virtual ~PageFactory() = default;
    // Looks up the dialog's controls; runs inside WM_INITDIALOG.
    virtual std::unique_ptr<DialogObject> create(HWND dialog) = 0;
};

// The factory of a dialog class constructed from its window and the store.
template <typename Dialog>
class PageFactoryOf final : public PageFactory {
public:
    explicit PageFactoryOf(SetupSettings& settings) noexcept : settings_(settings) {}
    std::unique_ptr<DialogObject> create(HWND dialog) override { return std::make_unique<Dialog>(dialog, settings_); }

private:
    SetupSettings& settings_;
};

}  // namespace setup
