/*
 * Turns uninstall.exe's command line into its exit code. runUninstaller widens nothing itself: it
 * converts the arguments after argv[0] to UTF-8 and parses them, and run then picks the mode. The
 * erase-after mode is handled first and never reads a log. Every other mode reads setup.log beside
 * the program and plans from it. /list prints that plan, /S runs it with a host that asks nothing,
 * and the plain mode hands it to UninstallWindow. The WinRemovals passed to the run writes the
 * leftover log back through the same InstallationLog, so that object must outlive the removal.
 * Exceptions are caught twice: a quiet removal that throws reports partly, and anything else
 * reports nothing removed.
 */
#include "uninstaller/app/UninstallProgram.h"

#include "uninstaller/app/AnsiText.h"
#include "uninstaller/app/ConsoleOutput.h"
#include "uninstaller/app/InstallationLog.h"
#include "uninstaller/app/ProgramPath.h"
#include "uninstaller/app/ProtectedFolders.h"
#include "uninstaller/app/SelfRemoval.h"
#include "uninstaller/app/UninstallWindow.h"
#include "uninstaller/app/WinRemovals.h"
#include "uninstaller/plan/DialogTexts.h"
#include "uninstaller/plan/UninstallCommandLine.h"

#include <exception>

namespace uninstall {
namespace {

// A quiet run asks nothing: a file in use is left (and scheduled).
class QuietHost : public RemovalHost {
public:
    // Declining at once means no file in use can hold up a run nobody is watching.
    bool retryInUse(const std::string&) override { return false; }
    void progress(std::size_t, std::size_t, const Action&) override {}
};

// Callers pass a null log when no sound log has been read yet; the title still comes from
// dialogText.
void showError(const UninstallLog* log, const std::string& message) {
    ::MessageBoxW(nullptr, wide(message).c_str(), wide(dialogText(log, DialogLine::title)).c_str(),
                  MB_OK | MB_ICONERROR);
}

// Builds the /list output: every planned action in plan order, then every skipped line with its
// reason, each ending in CRLF, e.g. "skip C:\Program Files (a folder of Windows or of the shell)".
std::string listing(const UninstallPlan& plan) {
    std::string out;
    for (const auto& action : plan.actions) out += describe(action) + "\r\n";
    for (const auto& line : plan.skipped)
        out += "skip " + line.line + " (" + describe(line.reason) + ")\r\n";
    return out;
}

// The folder the program was started in (the application folder, when Setup
// or the shell started it) would stay while the program runs in it.
void leaveCurrentFolder() {
    // The buffer length passed is MAX_PATH + 1 characters, the array's size; if GetTempPathW fails
    // the current folder is left as it is.
    wchar_t temp[MAX_PATH + 1] = {};
    if (::GetTempPathW(MAX_PATH + 1, temp)) ::SetCurrentDirectoryW(temp);
}

// The order matters: the log is checked before any plan is made, and the plan is complete before
// anything is removed.
int run(HINSTANCE instance, const UninstallOptions& options) {
    // The helper mode gets the process id, the program and its folders from the command line and
    // hands them to eraseAfterExit; it reports removed without looking at any log.
    if (options.mode == UninstallOptions::eraseAfter) {
        std::vector<std::wstring> folders;
        for (const auto& folder : options.folders) folders.push_back(wide(folder));
        eraseAfterExit(options.processId, wide(options.program), folders);
        return exitRemoved;
    }
    const InstallationLog file(InstallationLog::besideProgram());
    const std::string logPath = utf8(file.path());
    // A missing or damaged log removes nothing in every mode: /list prints the message, the
    // interactive mode shows it in a box, /S stays silent, and all return exitNothingRemoved (1 in
    // the tests).
    if (file.state() != InstallationLog::State::sound) {
        const std::string message = dialogText(
            nullptr, file.state() == InstallationLog::State::missing ? DialogLine::logMissing : DialogLine::logDamaged,
            logPath);
        if (options.mode == UninstallOptions::list) writeOutput(message + "\r\n");
        else if (options.mode == UninstallOptions::interactive) showError(nullptr, message);
        return exitNothingRemoved;
    }
    PlanInput input;
    input.logPath = logPath;
    input.selfPath = utf8(runningProgramPath());
    input.protectedFolders = protectedFolders();
    const UninstallPlan plan = planUninstall(file.log(), input);
    // /list ends here, before the folder change and before any removal, and reports success.
    if (options.mode == UninstallOptions::list) {
        writeOutput(listing(plan));
        return exitRemoved;
    }

    // Only the modes that remove leave the folder, after the plan is made.
    leaveCurrentFolder();
    // The writer captures file by reference; file lives until run returns, so it outlasts every
    // use of system.
    WinRemovals system([&file](const std::string& text) { return file.rewrite(text); });
    if (options.mode == UninstallOptions::quiet) {
        QuietHost host;
        try {
            return runRemoval(file.log(), plan, system, host).exitCode();
        } catch (...) {
            return exitPartly;  // stopped half way: something may stay
        }
    }
    // The window returns its own exit code; an exception thrown out of it reaches runUninstaller.
    return UninstallWindow(instance, file.log(), plan, system).run();
}

}  // namespace

// argv[0] is skipped, so only the user's arguments are parsed. An unknown command line prints the
// usage, or shows it in a box when writeOutput reports failure.
int runUninstaller(HINSTANCE instance, int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(utf8(argv[i]));
    const std::optional<UninstallOptions> options = parseUninstallCommandLine(arguments);
    if (!options) {
        const std::string usage = "Usage: uninstall.exe [/S | /list]";
        if (!writeOutput(usage + "\r\n")) showError(nullptr, usage);
        return exitNothingRemoved;
    }
    try {
        return run(instance, *options);
    } catch (const std::exception& e) {
        // Only the interactive mode shows the exception's text; the others just return 1.
        if (options->mode == UninstallOptions::interactive) showError(nullptr, e.what());
        return exitNothingRemoved;
    } catch (...) {
        return exitNothingRemoved;
    }
}

}  // namespace uninstall
