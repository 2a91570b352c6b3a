// Loading Setup.ini into the store, in its fixed order, and the page table.
#include "installer/core/SetupSettings.h"

#include "installer/core/PageTexts.h"
#include "installer/core/ScriptKeys.h"
#include "installer/files/FileException.h"

namespace setup {
namespace {

constexpr const char* scriptName = "Setup.ini";
constexpr const char* archiveName = "setup.zip";
constexpr const char* defaultProgramFiles = "C:\\Program Files";
constexpr const char* defaultCommonFiles = "C:\\Program Files\\Common Files";
// Appended to the Programs folders as written, so the stored AppSCFolder and CommonAppSCFolder
// hold the %OutputProgramGroup% reference itself.
constexpr const char* programGroupReference = "\\%OutputProgramGroup%";

// Script keys of the pages, read when the page is shown; stored when not empty.
struct PageScriptKey {
    int slot;
    const char* section;
    const char* key;
};
// Read only for pages whose flag is on, and stored under the key's own name.
constexpr PageScriptKey pageScriptKeys[] = {
    {licensePage, "LICENSE_DIALOG", "License_Pathname"},
    {readmePage, "README_DIALOG", "Readme_Pathname"},
    {iconOptionsPage, "PROGRAM_ICON_OPTIONS_DIALOG", "AddCreateDesktopIconOption"},
    {iconOptionsPage, "PROGRAM_ICON_OPTIONS_DIALOG", "AddCreateQuickLaunchIconOption"},
};

}  // namespace

// Sets the name even to an empty value, replacing anything stored before. The default applies only
// when no line has the key, not when its value is empty.
void SetupSettings::storeAlways(const SectionFile& file, std::string_view section, std::string_view key,
                                std::string_view storedAs, std::string_view defaultText) {
    set(storedAs, file.readText(section, key, defaultText));
}

// An empty or missing value leaves the name as it was, whether unset or holding an earlier value.
void SetupSettings::storeIfNotEmpty(const SectionFile& file, std::string_view section, std::string_view key,
                                    std::string_view storedAs) {
    const std::string value = file.readText(section, key, {});
    if (!value.empty()) set(storedAs, value);
}

// The system folders are fetched once and copied into the store, and both icon choices start at
// "Yes".
void SetupSettings::setPredefinedVariables() {
    const SystemFolders folders = system_.systemFolders();
    set("CreateDesktopIcon", "Yes");
    set("CreateQuickLaunchIcon", "Yes");
    set("SetupDir", system_.programFolder());
    set("WinDir", folders.windows);
    set("WinSysDir", folders.system);
    set("Desktop", folders.desktop);
    set("FontsDir", folders.fonts);
    set("StartUp", folders.startUp);
    set("StartMenu", folders.startMenu);
    set("StartMenuPrograms", folders.programs);
    set("AppSCFolder", folders.programs + programGroupReference);
    set("CommonDesktop", folders.commonDesktop);
    set("CommonStartUp", folders.commonStartUp);
    set("CommonStartMenu", folders.commonStartMenu);
    set("ApplicationData", folders.appData);
    set("ControlPanel", folders.controlPanel);
    set("Favorites", folders.favorites);
    set("MyDocuments", folders.personal);
    set("CommonStartMenuPrograms", folders.commonPrograms);
    set("CommonAppSCFolder", folders.commonPrograms + programGroupReference);
    set("QuickLaunchBar", folders.appData + "\\Microsoft\\Internet Explorer\\Quick Launch");
    set("TempDir", folders.temp);
}

// The order matters. ProgramFiles and the predefined variables are set before any script text is
// expanded, SetupType before quiet_ reads it back, the language file before its texts, and the
// DIALOGS flags before the sections they switch on.
void SetupSettings::load() {
    set("ProgramFiles", system_.programFilesDir().value_or(defaultProgramFiles));
    setPredefinedVariables();

    const auto read = [this](const std::string& path) { return system_.readFile(path); };
    // Held by the object so loadPages can reach it; a Setup.ini that cannot be read raises
    // FileException from open.
    script_ = std::make_unique<SectionFile>(SectionFile::open(system_.programFolder(), scriptName, read));
    const SectionFile& script = *script_;

    const ScriptSection& generalInfo = generalInfoSection();
    for (const auto& k : generalInfo.keys) storeAlways(script, generalInfo.name, k.key, k.storedAs);

    storeAlways(script, "SETUP_INFO", "EnableUninstaller", "EnableUninstaller");
    storeAlways(script, "SETUP_INFO", "AddRemoveProgramsDescription", "AddRemoveProgramsDescription");
    storeAlways(script, "SETUP_INFO", "SetupType", "SetupType");
    // quiet_ is true only when the stored SetupType reads back as the number 1.
    quiet_ = getNumber("SetupType", 10) == 1;
    storeAlways(script, "SETUP_INFO", "ForceRestart", "ForceRestart");

    set("CommonFiles", system_.commonFilesDir().value_or(defaultCommonFiles));

    // Expanded once, now: a later change of ProgramFiles leaves AppDir alone.
    const std::string installationPath = expanded(script.readText("SETUP_INFO", "DefaultInstallationPath", {}));
    set("DefaultInstallationPath", installationPath);
    set("AppDir", installationPath);
    // The last path element becomes the directory name: "C:\Program Files\Tool" gives "Tool". A
    // path with no backslash, or one ending in a backslash, gives an empty name.
    const std::size_t lastBackslash = installationPath.rfind('\\');
    set("DefaultDirectoryName",
        lastBackslash == std::string::npos ? std::string() : installationPath.substr(lastBackslash + 1));

    // Stored twice, as the default and as OutputProgramGroup, the name the AppSCFolder values
    // refer to.
    const std::string shortcutFolder = expanded(script.readText("SETUP_INFO", "DefaultShortcutFolderName", {}));
    set("DefaultShortcutFolderName", shortcutFolder);
    set("OutputProgramGroup", shortcutFolder);

    storeAlways(script, "SETUP_INFO", "TestReinstall", "TestReinstall");
    storeAlways(script, "SETUP_INFO", "TestReinstallRegKey", "TestReinstallRegKey");
    // Only this key has a default: a missing TextLogFileFormat is stored as "No".
    storeAlways(script, "SETUP_INFO", "TextLogFileFormat", "TextLogFileFormat", "No");

    storeIfNotEmpty(script, "SETUP_INFO", "DefaultSetupLanguage", "DefaultSetupLanguage");
    storeIfNotEmpty(script, "SETUP_INFO", "SetupLanguages", "SetupLanguages");
    const std::string language = get("DefaultSetupLanguage");
    // A stored "German" opens German.dat; without a stored language, English.dat is opened.
    openLanguageFile(language.empty() ? std::string("English.dat") : language + ".dat");

    storeIfNotEmpty(script, "SETUP_INFO", "RequiredDiskSpace", "RequiredDiskSpace");
    const ScriptSection& requirements = systemRequirementsSection();
    // Only non-empty requirement values are stored, so an absent key leaves its SysReq name unset.
    for (const auto& k : requirements.keys) storeIfNotEmpty(script, requirements.name, k.key, k.storedAs);

    // The before-install command is expanded and parsed now. The after-install and
    // before-uninstall commands are kept as raw text, and only when switched on and non-empty.
    if (script.readBool("RUNAPPS", "RunBeforeInstall", false))
        beforeInstall_ = RunAppRecord::parse(expanded(script.readText("RUNAPPS", "BeforeInstall", {})));
    if (script.readBool("RUNAPPS", "RunAfterInstall", false)) {
        std::string command = script.readText("RUNAPPS", "AfterInstall", {});
        if (!command.empty()) afterInstall_ = std::move(command);
    }
    if (script.readBool("RUNAPPS", "RunBeforeUninstall", false)) {
        std::string command = script.readText("RUNAPPS", "BeforeUninstall", {});
        if (!command.empty()) beforeUninstall_ = std::move(command);
    }

    for (const auto& k : dialogFlagKeys()) storeIfNotEmpty(script, "DIALOGS", k.key, k.storedAs);

    readAlwaysLanguageTexts();

    // These flags were just stored from DIALOGS; a section whose flag is off is not read at all.
    if (getBool("DlgSplashWindow"))
        for (const auto& k : splashWindowSection().keys) storeIfNotEmpty(script, "SPLASH_WINDOW", k.key, k.storedAs);
    if (getBool("DlgCustomDialogImage"))
        storeIfNotEmpty(script, "DIALOGS", "CustomDialogBitmap_Pathname", "CustomDlgBitmap_Pathname");
    if (getBool("DlgSetupWindow"))
        for (const auto& k : setupWindowSection().keys) storeIfNotEmpty(script, "SETUP_WINDOW", k.key, k.storedAs);

    loadPages();

    // The archive check comes last, after every setting is loaded. A missing archive raises
    // FileException with the archive's name.
    if (!system_.existsInCurrentFolder(archiveName)) throw FileException(archiveName, FileException::fileNotFound);
}

void SetupSettings::loadPages() {
    const SectionFile& script = *script_;
    // Indexed by slot, so entry 0 stays unused and slot 12 fits.
    std::array<bool, pageSlotCount + 1> shown{};
    // Slots 1 to 9 follow their flags. The progress page's texts are read whatever the flags say,
    // yet its entry is never set here.
    for (int slot = languagePage; slot <= startPageSlot; ++slot) {
        if (!getBool(pageFlagName(slot))) continue;
        shown[static_cast<std::size_t>(slot)] = true;
        for (const auto& k : pageScriptKeys)
            if (k.slot == slot) storeIfNotEmpty(script, k.section, k.key, k.key);
        readPageLanguageTexts(slot);
    }
    readPageLanguageTexts(processPage);

    if (getBool(pageFlagName(finishPage))) {
        shown[finishPage] = true;
        showViewReadmeBox_ = script.readBool("FINISH_DIALOG", "Show_ViewReadme_CheckBox", false);
        // The checked state and the path are read only for a shown box; otherwise the checked
        // member is not touched.
        if (showViewReadmeBox_) {
            viewReadmeChecked_ = script.readBool("FINISH_DIALOG", "Show_ViewReadme_Checked", false);
            storeIfNotEmpty(script, "FINISH_DIALOG", "Readme_Pathname", "FinalReadmePathname");
        }
        showRunApplicationBox_ = script.readBool("FINISH_DIALOG", "Show_RunApplication_CheckBox", false);
        if (showRunApplicationBox_) {
            runApplicationChecked_ = script.readBool("FINISH_DIALOG", "Show_RunApplication_Checked", false);
            storeIfNotEmpty(script, "FINISH_DIALOG", "Application_Pathname", "Application_Pathname");
        }
        readFinishLanguageTexts(showViewReadmeBox_, showRunApplicationBox_);
    }

    bool anyPage = false;
    for (bool on : shown) anyPage = anyPage || on;
    // Exit texts are read only when at least one of slots 1 to 9 or the finish page is shown; the
    // progress page alone does not count.
    if (anyPage) readExitLanguageTexts();

    fillPageTable(shown);
}

void SetupSettings::fillPageTable(const std::array<bool, pageSlotCount + 1>& shown) {
    pageEnabled_.fill(false);
    // A quiet setup turns every page off and starts at the progress step.
    if (quiet_) {
        startPage_ = processPage;
    } else {
        for (int slot = languagePage; slot <= finishPage; ++slot)
            pageEnabled_[static_cast<std::size_t>(slot)] = shown[static_cast<std::size_t>(slot)];
        startPage_ = processPage;
        // Walking down from slot 9 leaves the lowest shown slot as the start: with pages 2 and 6
        // shown, the start is 2. With none of 1 to 9 shown it stays processPage, and the finish
        // page is never the start.
        for (int slot = startPageSlot; slot >= languagePage; --slot)
            if (shown[static_cast<std::size_t>(slot)]) startPage_ = slot;
    }
    // The progress step and the actions after the last page are always part
    // of the sequence.
    pageEnabled_[processPage] = true;
    pageEnabled_[finalActionsPage] = true;
}

}  // namespace setup
