// The run control behind the main window: the start checks, the page
// sequence, the actions after the last page and the close step. The main
// window routes the sequence's messages here.
#pragma once

#include "installer/app/ReadmeWatcher.h"
#include "installer/core/startup/SystemRequirements.h"
#include "installer/ui/framework/PageSequencer.h"
#include "installer/ui/windows/SetupSteps.h"

#include <windows.h>

#include <memory>

namespace setup {

class SetupSettings;

class SetupRun final : public SetupSteps {
public:
    SetupRun(SetupSettings& settings, const WindowsVersion& version);

    // The main window, once it exists.
    void attach(HWND mainWindow) noexcept;

    void start() override;
    void next() override { sequencer_.next(); }
    void back() override { sequencer_.back(); }
    void show(unsigned showMessage) override { sequencer_.show(showMessage); }
    void finalActions() override;
    void runApplication() override;
    void quit() override;

private:
    // False when the system is refused and Setup is to close.
    bool checkSystemRequirements();
    // True when the readme's viewer runs and will post SM_RUN_APPLICATION.
    bool openReadme();
    void startApplication();
    void post(unsigned message);

    SetupSettings& settings_;
    WindowsVersion version_;
    PageSequencer sequencer_;
    HWND mainWindow_ = nullptr;
    std::unique_ptr<ReadmeWatcher> readmeWatcher_;
};

}  // namespace setup
