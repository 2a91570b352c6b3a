/*
 * Runs the reinstall test: a set TestReinstall flag and a marker key under HKEY_LOCAL_MACHINE
 * holding DeployaAppDir lead to askReinstall. Removing starts the uninstaller named by the
 * product's Uninstall entry. Installing over copies the marker's folders into the settings. Every
 * other path goes on or stops without touching the registry.
 */
#include "installer/app/ReinstallTest.h"

#include "common/win32/Handles.h"
#include "installer/core/ProcessStart.h"
#include "installer/core/RegistryHelper.h"
#include "installer/core/SetupSettings.h"
#include "installer/core/startup/UninstallerStart.h"
#include "installer/ui/dialogs/ReinstallDialog.h"
#include "installer/ui/framework/SequenceMessages.h"

#include <windows.h>

#include <cstring>
#include <optional>
#include <string>

namespace setup {
namespace {

constexpr const char* uninstallRoot = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// Any value type is accepted. The text is cut at the first NUL or at the buffer's end. Any query
// failure, including a value too large for the buffer, gives nullopt.
std::optional<std::string> textValue(HKEY key, const char* name) {
    char buffer[registryValueBufferSize] = {};
    DWORD size = sizeof buffer;
    DWORD type = 0;
    if (::RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::string(buffer, ::strnlen(buffer, sizeof buffer));
}

// Only whether the value exists; its type and content are never read.
bool hasValue(HKEY key, const char* name) {
    return ::RegQueryValueExA(key, name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

// Starts the earlier installation's uninstaller, which then runs on its own.
bool startUninstaller(SetupSettings& settings) {
    // For a product named "Acme Tool" this opens
    // SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Acme Tool.
    const std::string keyPath = uninstallRoot + settings.productName();
    win32::UniqueRegKey key;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS)
        return false;
    const std::optional<std::string> uninstallString = textValue(key.get(), "UninstallString");
    if (!uninstallString) return false;
    // A command line uninstallerStart cannot turn into a start counts as a failure to start.
    const std::optional<ProgramStart> start = uninstallerStart(*uninstallString);
    if (!start) return false;
    return static_cast<bool>(startProcess(start->commandLine, start->workingFolder));
}

// The earlier installation's folders become the defaults, and its log is
// continued.
void installOver(SetupSettings& settings, HKEY marker) {
    if (const auto appDir = textValue(marker, "AppDir")) {
        settings.set("DefaultInstallationPath", *appDir);
        settings.setAppDir(*appDir);
    }
    if (const auto group = textValue(marker, "AppShortcutFolder")) {
        settings.set("DefaultShortcutFolderName", *group);
        settings.setProgramGroup(*group);
    }
    settings.openExistingLog();
}

}  // namespace

ReinstallOutcome runReinstallTest(SetupSettings& settings) {
    if (!settings.getBool("TestReinstall")) return ReinstallOutcome::goOn;
    win32::UniqueRegKey marker;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, settings.get("TestReinstallRegKey").c_str(), 0, KEY_QUERY_VALUE,
                        marker.put()) != ERROR_SUCCESS)
        return ReinstallOutcome::goOn;
    // Presence alone marks an earlier installation; the value's content is not read here.
    if (!hasValue(marker.get(), "DeployaAppDir")) return ReinstallOutcome::goOn;

    switch (askReinstall(settings)) {
    case SM_REINSTALL_UNINSTALL:
        // The marker is closed before the uninstaller starts, so Setup holds no handle on that key
        // while it runs.
        marker.reset();
        if (startUninstaller(settings)) return ReinstallOutcome::stop;
        ::MessageBoxA(nullptr, settings.get("ReinstallDialogError1").c_str(), "Setup", MB_OK | MB_ICONWARNING);
        return ReinstallOutcome::goOn;
    case SM_REINSTALL_OVER:
        installOver(settings, marker.get());
        return ReinstallOutcome::goOn;
    // Any other answer from the dialog ends Setup.
    default:
        return ReinstallOutcome::stop;
    }
}

}  // namespace setup
