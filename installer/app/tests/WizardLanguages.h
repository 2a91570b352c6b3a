// The language files of the wizard tests' product, and the titles a test
// expects to see: English, German (only what shows before a switch) and
// Chinese (GBK in the file, character set 134).
#pragma once

#include <string>

namespace setup::testing {

// Texts as UTF-8; the files hold them in the ANSI code page of the run.
struct PageTitles {
    const char* language;
    const char* welcome;
    const char* license;
    const char* readme;
    const char* userInfo;
    const char* targetDir;
    const char* chooseDir;
    const char* programGroup;
    const char* iconOptions;
    const char* start;
    const char* process;
    const char* finish;
    const char* exitSetup;
};

struct WizardLanguage {
    const char* name;  // as in SetupLanguages: the file is NAME.dat
    PageTitles titles;
    const char* startFolderLabel;  // StartEText1
    const char* startGroupLabel;   // StartEText2
    std::string (*file)();         // the file's text, UTF-8
};

const WizardLanguage& englishWizardLanguage();
const WizardLanguage& germanWizardLanguage();
const WizardLanguage& chineseWizardLanguage();

}  // namespace setup::testing
