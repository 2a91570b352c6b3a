// A small product installed through every page of the wizard, as a person
// installs it: its Setup folder (Setup.exe, Setup.ini, the language files,
// the licence and readme, setup.zip made by Info-ZIP zip), the running
// Setup.exe and the pages driven by their titles and control ids. What it
// installs is removed again when the test ends.
#pragma once

#include "installer/app/tests/SetupFixture.h"
#include "installer/app/tests/WizardLanguages.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace setup::testing {

// Names of what the product installs outside its own folder.
inline constexpr const char* wizardProductName = "Norvane Wizard Test";
inline constexpr const char* wizardToolKey = "Software\\NorvaneWizardTest";
inline constexpr const char* wizardUninstallKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Norvane Wizard Test";

struct WizardScript {
    std::string startLanguage = "English";
    std::string languages = "English,Chinese";
    std::string licenseName = "licence.rtf";  // beside Setup.exe
    std::string requiredDiskSpace;            // none when empty
    std::string installationPath;             // the product's default folder when empty
    bool quickLaunchOffered = false;
    std::vector<std::string> extraDialogs;    // "Name=Yes" lines of [DIALOGS] beyond the defaults
    std::vector<std::string> dialogsOff;      // dialog names switched off
};

class WizardProduct {
public:
    // A Setup folder for the product; the language files in the run's ANSI
    // code page.
    explicit WizardProduct(const std::wstring& name);
    ~WizardProduct();

    void writeScript(const WizardScript& script);
    // Starts Setup.exe in its folder.
    std::unique_ptr<SetupProcess> start();

    SetupFolder& folder() { return folder_; }
    // The script's default application folder (does not exist).
    const std::string& defaultAppDir() const { return defaultAppDir_; }
    // Where the test has the application report its start.
    std::wstring applicationReport() const { return folder_.path() + L"application.txt"; }
    // The user's Start-menu programs folder, its desktop and quick launch bar.
    static std::string programsFolder();
    static std::string desktopFolder();
    static std::string quickLaunchFolder();

private:
    void makeArchive();

    SetupFolder folder_;
    std::string defaultAppDir_;
    MachineKey readmeType_;
};

// A page of the running Setup: waits for the dialog with this title (UTF-8).
HWND waitForPage(SetupProcess& setup, const std::string& title);
// Next (or another button) and waits for the page to go.
bool leavePage(HWND page, int buttonId);
// The control that has the keyboard focus in the page's thread.
HWND focusOf(HWND page);
// Removes a folder and all in it.
void removeFolder(const std::string& path);

}  // namespace setup::testing
