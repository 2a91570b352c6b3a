// Moves the wizard from step to step. Show messages and SM_QUIT are sent
// to the main window, so they are handled at once; a page's result is
// posted, so it is handled after the handler that ran the page has
// returned, and the call depth never grows beyond one page.
#pragma once

#include "installer/ui/framework/PageFactory.h"

#include <windows.h>

#include <functional>
#include <memory>

namespace setup {

class SetupSettings;

class PageSequencer {
public:
    // The factory of the page of a slot (1 to 11).
    using FactoryOfSlot = std::function<std::unique_ptr<PageFactory>(int slot, SetupSettings& settings)>;

    PageSequencer(SetupSettings& settings, FactoryOfSlot factoryOfSlot)
        : settings_(settings), factoryOfSlot_(std::move(factoryOfSlot)) {}

    // The window the sequence's messages go to and that owns the pages.
    void attach(HWND mainWindow) noexcept { mainWindow_ = mainWindow; }

    // SM_START, after the start checks: the start step.
    void start();
    void next();
    void back();
    // A show message: that step's page runs modally; its result (SM_NEXT,
    // SM_BACK or SM_QUIT; SM_QUIT too when the dialog could not be made) is
    // posted to the main window.
    void show(unsigned showMessage);

private:
    void send(unsigned message);

    SetupSettings& settings_;
    FactoryOfSlot factoryOfSlot_;
    HWND mainWindow_ = nullptr;
};

}  // namespace setup
