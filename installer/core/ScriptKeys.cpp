/*
 * Holds constant tables of the script's settings sections: each key's name in Setup.ini, the store
 * name it goes under and its yes/no rule. The tables are gathered into one sections array. Lookup
 * by name searches that array entry by entry, while the fixed accessors pick entries by their
 * position in it, so the array's order is part of what callers get.
 */
#include "installer/core/ScriptKeys.h"

#include <algorithm>

namespace setup {
namespace {

// Short aliases keep each table row on one line.
constexpr YesNoRule none = YesNoRule::none;
constexpr YesNoRule setting = YesNoRule::setting;
constexpr YesNoRule script = YesNoRule::script;

constexpr ScriptKey generalInfoKeys[] = {
    {"ProductName", "ProductName", none},       {"CompanyName", "CompanyName", none},
    {"ProductVersion", "ProductVersion", none}, {"ProductDescription", "ProductDescription", none},
    {"ProductURL", "ProductURL", none},         {"CopyrightNotice", "Copyright", none},
};

// The loading names these twelve keys one by one instead of walking this table, so the two must be
// kept in step.
constexpr ScriptKey setupInfoKeys[] = {
    {"EnableUninstaller", "EnableUninstaller", setting},
    {"AddRemoveProgramsDescription", "AddRemoveProgramsDescription", none},
    {"SetupType", "SetupType", none},
    {"ForceRestart", "ForceRestart", setting},
    {"DefaultInstallationPath", "DefaultInstallationPath", none},
    {"DefaultShortcutFolderName", "DefaultShortcutFolderName", none},
    {"TestReinstall", "TestReinstall", setting},
    {"TestReinstallRegKey", "TestReinstallRegKey", none},
    {"TextLogFileFormat", "TextLogFileFormat", setting},
    {"DefaultSetupLanguage", "DefaultSetupLanguage", none},
    {"SetupLanguages", "SetupLanguages", none},
    {"RequiredDiskSpace", "RequiredDiskSpace", none},
};

// Each stored name is the key with the prefix SysReq.
constexpr ScriptKey systemRequirementKeys[] = {
    {"AnyWindows", "SysReqAnyWindows", setting},   {"Windows95", "SysReqWindows95", setting},
    {"Windows98", "SysReqWindows98", setting},     {"WindowsME", "SysReqWindowsME", setting},
    {"WindowsNT4", "SysReqWindowsNT4", setting},   {"Windows2000", "SysReqWindows2000", setting},
    {"WindowsXP", "SysReqWindowsXP", setting},     {"AbortInstallation", "SysReqAbortInstallation", setting},
};

// Empty store names: the Run switches are read with the script rule, and the command keys go
// straight into the loader's run records instead of the store.
constexpr ScriptKey runAppsKeys[] = {
    {"RunBeforeInstall", "", script},   {"BeforeInstall", "", none},
    {"RunAfterInstall", "", script},    {"AfterInstall", "", none},
    {"RunBeforeUninstall", "", script}, {"BeforeUninstall", "", none},
};

// The flags first, in the order the loading reads them; the picture path last.
constexpr ScriptKey dialogsKeys[] = {
    {"SplashWindow", "DlgSplashWindow", setting},
    {"SetupWindow", "DlgSetupWindow", setting},
    {"CustomDialogImage", "DlgCustomDialogImage", setting},
    {"LanguageDialog", "DlgLanguageDialog", setting},
    {"WelcomeDialog", "DlgWelcomeDialog", setting},
    {"LicenseDialog", "DlgLicenseDialog", setting},
    {"ReadmeDialog", "DlgReadmeDialog", setting},
    {"UserInfoDialog", "DlgUserInfoDialog", setting},
    {"TargetDirectoryDialog", "DlgTargetDirectoryDialog", setting},
    {"ProgramGroupDialog", "DlgProgramGroupDialog", setting},
    {"ProgramIconOptionsDialog", "DlgProgramIconOptionsDialog", setting},
    {"StartDialog", "DlgStartDialog", setting},
    {"FinishDialog", "DlgFinishDialog", setting},
    {"CustomDialogBitmap_Pathname", "CustomDlgBitmap_Pathname", none},
};
// Thirteen, every row but the picture path, which must therefore stay last for dialogFlagKeys to
// leave it out.
constexpr std::size_t dialogFlagCount = std::size(dialogsKeys) - 1;

// Read only when the splash window flag is on; stored with the prefix SplW.
constexpr ScriptKey splashKeys[] = {
    {"Bitmap_Pathname", "SplWBitmap_Pathname", none},
    {"Bitmap_Duration", "SplWBitmap_Duration", none},
};

// Nineteen keys stored with the prefix SW; only the gradient key and the three 3D keys are yes/no
// settings.
constexpr ScriptKey setupWindowKeys[] = {
    {"WindowTitle", "SWWindowTitle", none},
    {"GradientFill", "SWGradientFill", setting},
    {"ColorFrom", "SWColorFrom", none},
    {"ColorTo", "SWColorTo", none},
    {"Heading", "SWHeading", none},
    {"HeadingFont", "SWHeadingFont", none},
    {"HeadingColor", "SWHeadingColor", none},
    {"HeadingAlignment", "SWHeadingAlignment", none},
    {"Heading3D", "SWHeading3D", setting},
    {"Subheading", "SWSubheading", none},
    {"SubheadingFont", "SWSubheadingFont", none},
    {"SubheadingColor", "SWSubheadingColor", none},
    {"SubheadingAlignment", "SWSubheadingAlignment", none},
    {"Subheading3D", "SWSubheading3D", setting},
    {"Footer", "SWFooter", none},
    {"FooterFont", "SWFooterFont", none},
    {"FooterColor", "SWFooterColor", none},
    {"FooterAlignment", "SWFooterAlignment", none},
    {"Footer3D", "SWFooter3D", setting},
};

// The license and readme paths are stored under their own key names, the same names the loading's
// page key list uses.
constexpr ScriptKey licenseKeys[] = {{"License_Pathname", "License_Pathname", none}};
constexpr ScriptKey readmeKeys[] = {{"Readme_Pathname", "Readme_Pathname", none}};
constexpr ScriptKey iconOptionsKeys[] = {
    {"AddCreateDesktopIconOption", "AddCreateDesktopIconOption", setting},
    {"AddCreateQuickLaunchIconOption", "AddCreateQuickLaunchIconOption", setting},
};
// Readme_Pathname here is stored as FinalReadmePathname, so it never overwrites the readme page's
// path stored as Readme_Pathname. The four check box keys are read directly with the script rule.
constexpr ScriptKey finishKeys[] = {
    {"Show_ViewReadme_CheckBox", "", script},
    {"Show_ViewReadme_Checked", "", script},
    {"Readme_Pathname", "FinalReadmePathname", none},
    {"Show_RunApplication_CheckBox", "", script},
    {"Show_RunApplication_Checked", "", script},
    {"Application_Pathname", "Application_Pathname", none},
};

// Eleven sections. generalInfoSection and the accessors below take entries 0, 2, 5 and 6 by
// position, so inserting or reordering rows changes what they return.
const ScriptSection sections[] = {
    {"GENERAL_INFO", generalInfoKeys},
    {"SETUP_INFO", setupInfoKeys},
    {"SYSTEM_REQUIREMENTS", systemRequirementKeys},
    {"RUNAPPS", runAppsKeys},
    {"DIALOGS", dialogsKeys},
    {"SPLASH_WINDOW", splashKeys},
    {"SETUP_WINDOW", setupWindowKeys},
    {"LICENSE_DIALOG", licenseKeys},
    {"README_DIALOG", readmeKeys},
    {"PROGRAM_ICON_OPTIONS_DIALOG", iconOptionsKeys},
    {"FINISH_DIALOG", finishKeys},
};

}  // namespace

std::span<const ScriptSection> scriptSettingsSections() { return sections; }

// Compares the name exactly, letter case included, with each entry in turn. The pointer refers to
// the static array and stays valid.
const ScriptSection* scriptSettingsSection(std::string_view name) {
    const auto it = std::find_if(std::begin(sections), std::end(sections),
                                 [name](const ScriptSection& s) { return name == s.name; });
    return it == std::end(sections) ? nullptr : &*it;
}

const ScriptSection& generalInfoSection() { return sections[0]; }
const ScriptSection& systemRequirementsSection() { return sections[2]; }
const ScriptSection& splashWindowSection() { return sections[5]; }
const ScriptSection& setupWindowSection() { return sections[6]; }
// first(dialogFlagCount) drops the last row, CustomDialogBitmap_Pathname.
std::span<const ScriptKey> dialogFlagKeys() { return std::span<const ScriptKey>(dialogsKeys).first(dialogFlagCount); }

}  // namespace setup
