/*
 * Holds the fixed tables that say which language-file texts belong to each dialog and under which
 * setting name each is stored. Each key list pairs a key, as the file names it, with its stored
 * name. A section binds such a list to a file section, and a slot-indexed table gives each page
 * its flag setting and its sections. The accessors hand out references and spans into these
 * tables, which live for the whole program, so callers may keep them.
 */
#include "installer/core/PageTexts.h"

namespace setup {
namespace {

// The FONT section gives one text, stored under the same name as its key.
constexpr TextKey charsetKeys[] = {{"CHARSET", "CHARSET"}};
// Read only by the start-up pass; switching language does not refresh these.
constexpr TextKey reinstallKeys[] = {
    {"Dialog_Title", "ReinstallDialogTitle"}, {"Static1", "ReinstallDialogText"},
    {"Yes", "ReinstallDialogYes"},            {"No", "ReinstallDialogNo"},
    {"Cancel", "ReinstallDialogCancel"},      {"Error1", "ReinstallDialogError1"},
};
constexpr TextKey fileInUseKeys[] = {
    {"Dialog_Title", "InUseDialogTitle"}, {"Static1", "InUseDialogText1"}, {"Static2", "InUseDialogText2"},
    {"Retry", "InUseDialogRetry"},        {"Cancel", "InUseDialogCancel"}, {"Abort", "InUseDialogAbort"},
};
// These belong to the language page, which a language switch does not read again.
constexpr TextKey languageKeys[] = {
    {"Dialog_Title", "LanguageTitle"}, {"Static1", "LanguageText1"},
    {"Next", "LanguageNext"},          {"Cancel", "LanguageCancel"},
};
constexpr TextKey welcomeKeys[] = {
    {"Dialog_Title", "WelcomeTitle"}, {"Static1", "WelcomeText1"}, {"Static2", "WelcomeText2"},
    {"Static3", "WelcomeText3"},      {"Static4", "WelcomeText4"}, {"Back", "WelcomeBack"},
    {"Next", "WelcomeNext"},          {"Cancel", "WelcomeCancel"},
};
constexpr TextKey licenseKeys[] = {
    {"Dialog_Title", "LicenseTitle"}, {"Static1", "LicenseText1"}, {"Static2", "LicenseText2"},
    {"Back", "LicenseBack"},          {"Yes", "LicenseYes"},       {"No", "LicenseNo"},
};
constexpr TextKey readmeKeys[] = {
    {"Dialog_Title", "ReadmeTitle"}, {"Static1", "ReadmeText1"},    {"Back", "ReadmeBack"},
    {"Next", "ReadmeNext"},          {"Cancel", "ReadmeCancel"},
};
constexpr TextKey userInfoKeys[] = {
    {"Dialog_Title", "UserInfoTitle"}, {"Static1", "UserInfoText1"}, {"Static2", "UserInfoText2"},
    {"Static3", "UserInfoText3"},      {"Static4", "UserInfoText4"}, {"Back", "UserInfoBack"},
    {"Next", "UserInfoNext"},          {"Cancel", "UserInfoCancel"},
};
constexpr TextKey targetDirKeys[] = {
    {"Dialog_Title", "TargetDirTitle"}, {"Static1", "TargetDirText1"}, {"Static2", "TargetDirText2"},
    {"Static3", "TargetDirText3"},      {"Static4", "TargetDirText4"}, {"Static5", "TargetDirText5"},
    {"Static7", "TargetDirText7"},      {"Browse", "TargetDirBrowse"}, {"Back", "TargetDirBack"},
    {"Next", "TargetDirNext"},          {"Cancel", "TargetDirCancel"},
};
constexpr TextKey chooseDirKeys[] = {{"Dialog_Title", "ChooseDirTitle"}, {"Static1", "ChooseDirText1"}};
constexpr TextKey programGroupKeys[] = {
    {"Dialog_Title", "ProgmanTitle"}, {"Static1", "ProgmanText1"}, {"Static2", "ProgmanText2"},
    {"Static3", "ProgmanText3"},      {"Back", "ProgmanBack"},     {"Next", "ProgmanNext"},
    {"Cancel", "ProgmanCancel"},
};
constexpr TextKey iconOptionsKeys[] = {
    {"Dialog_Title", "IconOptionsTitle"}, {"Static1", "IconOptionsText1"}, {"Static2", "IconOptionsText2"},
    {"Static3", "IconOptionsText3"},      {"Yes", "IconOptionsYes"},       {"No", "IconOptionsNo"},
    {"Back", "IconOptionsBack"},          {"Next", "IconOptionsNext"},     {"Cancel", "IconOptionsCancel"},
};
constexpr TextKey startKeys[] = {
    {"Dialog_Title", "StartTitle"}, {"Static1", "StartSText1"}, {"Static2", "StartSText2"},
    {"String1", "StartEText1"},     {"String2", "StartEText2"}, {"Back", "StartBack"},
    {"Next", "StartNext"},          {"Cancel", "StartCancel"},
};
constexpr TextKey processKeys[] = {
    {"Dialog_Title", "ProcessTitle"}, {"Static1", "ProcessStatic1"}, {"Static2", "ProcessStatic2"},
    {"Static3", "ProcessStatic3"},    {"Static4", "ProcessStatic4"}, {"Static5", "ProcessStatic5"},
    {"Static6", "ProcessStatic6"},    {"Cancel", "ProcessCancel"},
};
constexpr TextKey finishKeys[] = {
    {"Dialog_Title", "FinishTitle"}, {"Static1", "FinishText1"}, {"Static2", "FinishText2"}};
// The buttons share FINISH_DIALOG with finishKeys but form their own list, so they are stored
// after the two optional check-box texts.
constexpr TextKey finishButtonKeys[] = {{"Back", "FinishBack"}, {"Finish", "FinishFinish"}};
constexpr TextKey exitSetupKeys[] = {
    {"Dialog_Title", "ExitSetupTitle"}, {"Static1", "ExitSetupText1"}, {"Static2", "ExitSetupText2"},
    {"Static3", "ExitSetupText3"},      {"Resume", "ExitResume"},      {"Exit", "ExitExit"},
};

// Each is a one-element list, so that every page can be given as a span of sections.
constexpr TextSection languageSections[] = {{"LANGUAGE_DIALOG", languageKeys}};
constexpr TextSection welcomeSections[] = {{"WELCOME_DIALOG", welcomeKeys}};
constexpr TextSection licenseSections[] = {{"LICENSE_DIALOG", licenseKeys}};
constexpr TextSection readmeSections[] = {{"README_DIALOG", readmeKeys}};
constexpr TextSection userInfoSections[] = {{"USER_INFO_DIALOG", userInfoKeys}};
// The target directory page reads its own section and the folder-choosing one, so both are read
// whenever that page's texts are.
constexpr TextSection targetDirSections[] = {{"TARGET_DIRECTORY_DIALOG", targetDirKeys},
                                             {"CHOOSE_DIRECTORY_DIALOG", chooseDirKeys}};
constexpr TextSection programGroupSections[] = {{"PROGRAM_GROUP_DIALOG", programGroupKeys}};
constexpr TextSection iconOptionsSections[] = {{"PROGRAM_ICON_OPTIONS_DIALOG", iconOptionsKeys}};
constexpr TextSection startSections[] = {{"START_DIALOG", startKeys}};
constexpr TextSection processSections[] = {{"PROCESS_DIALOG", processKeys}};

// These sections are read outside the page loop, each through its own accessor below.
const TextSection charsetSection{"FONT", charsetKeys};
const TextSection reinstallSection{"REINSTALL_DIALOG", reinstallKeys};
const TextSection fileInUseSection{"FILE_IN_USE_DIALOG", fileInUseKeys};
const TextSection exitSetupSection{"EXIT_SETUP_DIALOG", exitSetupKeys};
// The two check-box keys sit outside the key list so that the finish reader can take each one only
// when its box is shown; the plain texts, the check boxes and the buttons all come from
// FINISH_DIALOG.
const FinishTexts finishSection{{"FINISH_DIALOG", finishKeys},
                                {"Check1", "FinishCheck1"},
                                {"Check2", "FinishCheck2"},
                                {"FINISH_DIALOG", finishButtonKeys}};

// Holds a page's flag setting, whose true value makes a language switch reread that page, and its
// sections. In the slot-indexed table below, slot 0 is empty, the process page has no flag, and
// the finish page has no sections because its texts come from finishTexts.
struct PageTexts {
    const char* flag;
    std::span<const TextSection> sections;
};

// Indexed by slot.
const PageTexts pages[] = {
    {"", {}},
    {"DlgLanguageDialog", languageSections},
    {"DlgWelcomeDialog", welcomeSections},
    {"DlgLicenseDialog", licenseSections},
    {"DlgReadmeDialog", readmeSections},
    {"DlgUserInfoDialog", userInfoSections},
    {"DlgTargetDirectoryDialog", targetDirSections},
    {"DlgProgramGroupDialog", programGroupSections},
    {"DlgProgramIconOptionsDialog", iconOptionsSections},
    {"DlgStartDialog", startSections},
    {"", processSections},
    {"DlgFinishDialog", {}},  // finishTexts
};

}  // namespace

// Any slot below 1 or above finishPage gives an empty name instead of indexing past the table; the
// process page gives an empty name too.
std::string_view pageFlagName(int slot) {
    return slot >= 1 && slot <= finishPage ? pages[slot].flag : "";
}

// Same bounds; the finish slot is in range but yields no sections.
std::span<const TextSection> pageTextSections(int slot) {
    if (slot < 1 || slot > finishPage) return {};
    return pages[slot].sections;
}

// Returned by reference: the object lives in this file for the whole program.
const FinishTexts& finishTexts() { return finishSection; }

const TextSection& characterSetTexts() { return charsetSection; }
const TextSection& reinstallTexts() { return reinstallSection; }
const TextSection& fileInUseTexts() { return fileInUseSection; }
const TextSection& exitSetupTexts() { return exitSetupSection; }

}  // namespace setup
