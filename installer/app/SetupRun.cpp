/*
 * Drives a Setup run behind the main window. start checks the system, then starts the page
 * sequence. finalActions either opens the readme, whose watcher posts SM_RUN_APPLICATION when the
 * viewer ends, or calls runApplication directly. runApplication starts the application unless a
 * restart is pending and then posts SM_QUIT. quit offers the restart before posting WM_CLOSE.
 * attach must come before start, since every message goes to mainWindow_.
 */
#include "installer/app/SetupRun.h"

#include "common/win32/Handles.h"
#include "installer/core/ProcessStart.h"
#include "installer/app/SystemRestart.h"
#include "installer/core/PageTexts.h"
#include "installer/core/SetupSettings.h"
#include "installer/core/startup/ApplicationStart.h"
#include "installer/core/startup/RestartFlag.h"
#include "installer/ui/framework/SequenceMessages.h"
#include "installer/ui/pages/PageCatalogue.h"

#include <shellapi.h>

#include <string>
#include <utility>

namespace setup {

SetupRun::SetupRun(SetupSettings& settings, const WindowsVersion& version)
    : settings_(settings), version_(version), sequencer_(settings, pageFactoryFor) {}

// Until this runs, mainWindow_ is null and the sequencer has no window to post to.
void SetupRun::attach(HWND mainWindow) noexcept {
    mainWindow_ = mainWindow;
    sequencer_.attach(mainWindow);
}

void SetupRun::post(unsigned message) { ::PostMessageW(mainWindow_, message, 0, 0); }

void SetupRun::start() {
    if (!checkSystemRequirements()) {
        ::SendMessageW(mainWindow_, SM_QUIT, 0, 0);
        return;
    }
    sequencer_.start();
}

bool SetupRun::checkSystemRequirements() {
    const RequirementCheck check = checkRequirements(version_, settings_.isQuiet(),
                                                     [this](std::string_view name) { return settings_.getBool(name); });
    if (check.verdict == RequirementVerdict::pass) return true;
    const bool refuse = check.verdict == RequirementVerdict::refuse;
    // Message 21 goes with a refusal and message 22 with a warning. After a warning this still
    // returns true and Setup goes on.
    const std::string text = requirementMessage(settings_.message(refuse ? 21 : 22), check.entry->shownName);
    ::MessageBoxA(nullptr, text.c_str(), settings_.message(1).c_str(),
                  MB_OK | (refuse ? MB_ICONERROR : MB_ICONWARNING));
    return !refuse;
}

void SetupRun::finalActions() {
    if (settings_.getBool("Imitation")) {
        post(SM_QUIT);
        return;
    }
    settings_.setCurrentPage(finalActionsPage);
    // When the watcher runs, the application start waits for its SM_RUN_APPLICATION; otherwise it
    // happens now.
    if (settings_.viewReadme() && openReadme()) return;
    runApplication();
}

bool SetupRun::openReadme() {
    const std::string readme = settings_.get("FinalReadmePathname");
    SHELLEXECUTEINFOA execute{};
    execute.cbSize = sizeof execute;
    // Asks the shell for the viewer's process handle, which the watcher waits on.
    execute.fMask = SEE_MASK_NOCLOSEPROCESS;
    execute.lpFile = readme.c_str();
    execute.nShow = SW_SHOWNORMAL;
    if (!::ShellExecuteExA(&execute)) return false;
    win32::UniqueKernelHandle viewer(execute.hProcess);
    // A viewer that was already running gives no process to wait for.
    if (!viewer) return false;
    try {
        // Kept in the member so its destructor, run with SetupRun's, waits until the thread has
        // taken the handle. A thread that cannot start falls back to starting the application at
        // once.
        readmeWatcher_ = std::make_unique<ReadmeWatcher>(std::move(viewer), mainWindow_);
        return true;
    } catch (const thread::GenericError&) {
        return false;
    }
}

void SetupRun::runApplication() {
    // Set again because this is also reached through the watcher's SM_RUN_APPLICATION, not only
    // from finalActions.
    settings_.setCurrentPage(finalActionsPage);
    // A pending restart skips the application; SM_QUIT is posted either way.
    if (settings_.runApplication() && !restartNeeded()) startApplication();
    post(SM_QUIT);
}

void SetupRun::startApplication() {
    const ApplicationStart start = applicationStart(settings_.get("Application_Pathname"));
    if (start.kind == ApplicationStart::process) {
        startProcess(start.command, start.workingFolder);  // runs on its own: not waited for
        return;
    }
    SHELLEXECUTEINFOA execute{};
    execute.cbSize = sizeof execute;
    execute.fMask = SEE_MASK_NOCLOSEPROCESS;
    execute.lpFile = start.command.c_str();
    execute.lpDirectory = start.workingFolder.empty() ? nullptr : start.workingFolder.c_str();
    execute.nShow = SW_SHOWNORMAL;
    if (!::ShellExecuteExA(&execute)) return;
    // The result is not looked at; the process handle the shell gave is closed.
    const win32::UniqueKernelHandle opened(execute.hProcess);
}

void SetupRun::quit() {
    // Declining the restart, or asking for it, still closes the window.
    if (restartNeeded()) {
        const std::string caption = settings_.message(10);
        const std::string text = settings_.message(11);
        if (::MessageBoxA(mainWindow_, text.c_str(), caption.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES)
            requestSystemRestart();
    }
    post(WM_CLOSE);
}

}  // namespace setup
