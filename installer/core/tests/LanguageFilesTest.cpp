/*
 * Tests how a store loaded from Setup.ini takes its texts from a language file. Which sections are
 * read depends on the dialog pages the script turns on, and DefaultSetupLanguage chooses the file.
 * The fixture puts English.dat and Deutsch.dat beside the program in the fake system.
 * scriptWithPages writes a Setup.ini with the given [DIALOGS] lines followed by a [FINISH_DIALOG]
 * section. load() builds a new store over the fake, and the tests read the results under store
 * names such as WelcomeTitle. message reads [STRINGS] entries on demand, and loadLanguage switches
 * files after loading.
 */
#include "installer/core/tests/LoadFixture.h"
#include "installer/files/FileException.h"

namespace setup {
namespace {

class LanguageFilesTest : public testing::LoadTest {
protected:
    void SetUp() override {
        // English.dat has every section the tests use; "<br>" turns into "\n\r" on reading, and
        // "010" is a key that differs from "10".
        language("English.dat", {
                                    "[FONT]",
                                    "CHARSET=0",
                                    "[REINSTALL_DIALOG]",
                                    "Dialog_Title=Reinstall",
                                    "Static1=Already installed",
                                    "Yes=Remove",
                                    "No=Over it",
                                    "Cancel=Stop",
                                    "Error1=Cannot remove",
                                    "[FILE_IN_USE_DIALOG]",
                                    "Dialog_Title=In use",
                                    "Abort=Abort",
                                    "[LANGUAGE_DIALOG]",
                                    "Dialog_Title=Language",
                                    "Next=Next >",
                                    "[WELCOME_DIALOG]",
                                    "Dialog_Title=Welcome",
                                    "Static1=Welcome to %ProductName%<br>Setup",
                                    "Static4=Fourth",
                                    "Cancel=Cancel",
                                    "[LICENSE_DIALOG]",
                                    "Dialog_Title=License",
                                    "[TARGET_DIRECTORY_DIALOG]",
                                    "Static7=Seventh",
                                    "[CHOOSE_DIRECTORY_DIALOG]",
                                    "Dialog_Title=Choose",
                                    "[PROCESS_DIALOG]",
                                    "Dialog_Title=Installing",
                                    "Static6=Sixth",
                                    "[FINISH_DIALOG]",
                                    "Dialog_Title=Done",
                                    "Check1=View readme",
                                    "Check2=Run it",
                                    "Finish=Finish",
                                    "[EXIT_SETUP_DIALOG]",
                                    "Dialog_Title=Exit?",
                                    "Exit=Exit",
                                    "[STRINGS]",
                                    "1=Requirements",
                                    "21=Not on %1<br>sorry",
                                    "010=padded",
                                    "[UNINSTALL_DIALOG]",
                                    "Title=Remove",
                                });
        // Deutsch.dat lacks several of English.dat's sections and keys, such as WELCOME_DIALOG, so
        // the switch tests can show which values are kept.
        language("Deutsch.dat", {
                                    "[FONT]",
                                    "CHARSET=1",
                                    "[REINSTALL_DIALOG]",
                                    "Dialog_Title=Neu installieren",
                                    "[LANGUAGE_DIALOG]",
                                    "Dialog_Title=Sprache",
                                    "[FILE_IN_USE_DIALOG]",
                                    "Dialog_Title=Belegt",
                                    "[LICENSE_DIALOG]",
                                    "Dialog_Title=Lizenz",
                                    "[PROCESS_DIALOG]",
                                    "Dialog_Title=Installation",
                                    "[FINISH_DIALOG]",
                                    "Check1=Liesmich",
                                    "Check2=Starten",
                                    "[EXIT_SETUP_DIALOG]",
                                    "Exit=Beenden",
                                    "[STRINGS]",
                                    "1=Anforderungen",
                                });
    }
    // SetupLanguages ends in a comma, yet the language list still has two entries.
    void scriptWithPages(const std::string& dialogs, const std::string& finish = "") {
        system.put("Setup.ini", "[GENERAL_INFO]\r\nProductName=Tool\r\n[SETUP_INFO]\r\n"
                                "SetupLanguages=English,Deutsch,\r\n[DIALOGS]\r\n" +
                                    dialogs + "[FINISH_DIALOG]\r\n" + finish);
    }
    // Expands a reference instead of calling get, which would leave an empty value behind; an
    // unknown name stays as "%name%", so the result shows whether the value exists.
    std::string unexpanded(SetupSettings& s, const std::string& name) { return s.expanded("%" + name + "%"); }
};

// Section keys become store names with a page prefix; for example, Static1 in WELCOME_DIALOG
// becomes WelcomeText1, with %ProductName% expanded on reading. The reinstall, in-use and process
// texts are read even though only the welcome page is on.
TEST_F(LanguageFilesTest, TextsAreReadForThePagesThatAreOn) {
    scriptWithPages("WelcomeDialog=Yes\r\n");
    SetupSettings& s = load();
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"ReinstallDialogTitle", "Reinstall"},   {"ReinstallDialogText", "Already installed"},
        {"ReinstallDialogYes", "Remove"},        {"ReinstallDialogNo", "Over it"},
        {"ReinstallDialogCancel", "Stop"},       {"ReinstallDialogError1", "Cannot remove"},
        {"InUseDialogTitle", "In use"},          {"InUseDialogAbort", "Abort"},
        {"WelcomeTitle", "Welcome"},             {"WelcomeText1", "Welcome to Tool\n\rSetup"},
        {"WelcomeText4", "Fourth"},              {"WelcomeCancel", "Cancel"},
        {"ProcessTitle", "Installing"},          {"ProcessStatic6", "Sixth"},
        {"ExitSetupTitle", "Exit?"},             {"ExitExit", "Exit"},
    };
    for (const auto& c : cases) EXPECT_EQ(s.get(c.name), c.expected) << c.name;
    // Pages that are off, and keys the file lacks, leave no value.
    for (const char* name : {"LanguageTitle", "LicenseTitle", "TargetDirText7", "ChooseDirTitle", "FinishTitle",
                             "FinishCheck1", "WelcomeText2", "InUseDialogText1"})
        EXPECT_EQ(unexpanded(s, name), std::string("%") + name + "%") << name;
    EXPECT_EQ(s.getNumber("CHARSET", 10), 0u);
}

// SplashWindow alone does not count as a page, so no exit texts are read.
TEST_F(LanguageFilesTest, ExitTextsNeedAtLeastOnePage) {
    scriptWithPages("SplashWindow=Yes\r\n");
    EXPECT_EQ(unexpanded(load(), "ExitSetupTitle"), "%ExitSetupTitle%");
    EXPECT_EQ(settings->get("ProcessTitle"), "Installing");  // always
    // A page that the quiet setup leaves out still counts.
    system.put("Setup.ini", "[SETUP_INFO]\r\nSetupType=1\r\n[DIALOGS]\r\nTargetDirectoryDialog=Yes\r\n");
    // With SetupType=1, the target directory page also brings in the texts for choosing a
    // directory.
    SetupSettings& quiet = load();
    EXPECT_EQ(quiet.get("ExitSetupTitle"), "Exit?");
    EXPECT_EQ(quiet.get("TargetDirText7"), "Seventh");
    EXPECT_EQ(quiet.get("ChooseDirTitle"), "Choose");
}

// On the first load, a check box text is read only when the script shows its box, so FinishCheck2
// stays absent.
TEST_F(LanguageFilesTest, FinishCheckTextsFollowTheirBoxes) {
    scriptWithPages("FinishDialog=Yes\r\n", "Show_ViewReadme_CheckBox=Yes\r\n");
    SetupSettings& s = load();
    EXPECT_EQ(s.get("FinishTitle"), "Done");
    EXPECT_EQ(s.get("FinishFinish"), "Finish");
    EXPECT_EQ(s.get("FinishCheck1"), "View readme");
    EXPECT_EQ(unexpanded(s, "FinishCheck2"), "%FinishCheck2%");
    // On switching both are read whenever the finish page is on.
    s.loadLanguage("Deutsch");
    EXPECT_EQ(s.get("FinishCheck1"), "Liesmich");
    EXPECT_EQ(s.get("FinishCheck2"), "Starten");
    EXPECT_EQ(s.get("FinishTitle"), "Done");  // Deutsch.dat has none
}

// DefaultSetupLanguage names the file, here Deutsch.dat, and stays readable as a value; both
// CHARSET and the messages come from that file.
TEST_F(LanguageFilesTest, TheFileIsChosenByTheScript) {
    system.put("Setup.ini", "[SETUP_INFO]\r\nDefaultSetupLanguage=Deutsch\r\n[DIALOGS]\r\nLicenseDialog=Yes\r\n");
    SetupSettings& s = load();
    EXPECT_EQ(s.get("LicenseTitle"), "Lizenz");
    EXPECT_EQ(s.getNumber("CHARSET", 10), 1u);
    EXPECT_EQ(s.message(1), "Anforderungen");
    EXPECT_EQ(s.get("DefaultSetupLanguage"), "Deutsch");
}

TEST_F(LanguageFilesTest, CharsetOf134) {
    language("Chinese.dat", {"[FONT]", "CHARSET=134"});
    system.put("Setup.ini", "[SETUP_INFO]\r\nDefaultSetupLanguage=Chinese\r\n");
    EXPECT_EQ(load().getNumber("CHARSET", 10), 134u);
}

// message(n) looks up n as exact text in [STRINGS] of the open file and gives "" when the key is
// missing. "<br>" is converted, but "%1" is not expanded, so a stored value named "1" does not
// touch the result.
TEST_F(LanguageFilesTest, MessagesAreReadOnDemandWithoutExpansion) {
    scriptWithPages("");
    SetupSettings& s = load();
    EXPECT_EQ(s.message(1), "Requirements");
    EXPECT_EQ(s.message(21), "Not on %1\n\rsorry");
    EXPECT_EQ(s.message(10), "");  // "010" is another key
    EXPECT_EQ(s.message(22), "");
    s.set("1", "one");
    EXPECT_EQ(s.message(21), "Not on %1\n\rsorry");
}

// An index past the list returns false, and name comes back holding "English".
TEST_F(LanguageFilesTest, TheListOfLanguages) {
    scriptWithPages("LanguageDialog=Yes\r\n");
    SetupSettings& s = load();
    std::string name;
    EXPECT_TRUE(s.languageName(0, name));
    EXPECT_EQ(name, "English");
    EXPECT_TRUE(s.languageName(1, name));
    EXPECT_EQ(name, "Deutsch");
    EXPECT_FALSE(s.languageName(2, name));
    EXPECT_EQ(name, "English");
}

// Switching overwrites each value the new file has and keeps English values for the sections it
// lacks. Reinstall and language page texts are not read again. DefaultSetupLanguage and CHARSET
// follow the new file, and messages come only from the new file.
TEST_F(LanguageFilesTest, SwitchingKeepsTextsTheNewFileLacks) {
    scriptWithPages("LanguageDialog=Yes\r\nWelcomeDialog=Yes\r\nLicenseDialog=Yes\r\n");
    SetupSettings& s = load();
    s.loadLanguage("Deutsch");
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"DefaultSetupLanguage", "Deutsch"},
        {"CHARSET", "1"},
        {"InUseDialogTitle", "Belegt"},
        {"InUseDialogAbort", "Abort"},          // kept
        {"LicenseTitle", "Lizenz"},
        {"WelcomeTitle", "Welcome"},            // no WELCOME_DIALOG in Deutsch.dat
        {"ProcessTitle", "Installation"},
        {"ExitExit", "Beenden"},
        {"ExitSetupTitle", "Exit?"},
        {"ReinstallDialogTitle", "Reinstall"},  // never read again
        {"LanguageTitle", "Language"},          // nor the language page's own
    };
    for (const auto& c : cases) EXPECT_EQ(s.get(c.name), c.expected) << c.name;
    EXPECT_EQ(s.message(1), "Anforderungen");
    EXPECT_EQ(s.message(21), "");

    // Switching back restores the English texts.
    s.loadLanguage("English");
    EXPECT_EQ(s.get("LicenseTitle"), "License");
    EXPECT_EQ(s.get("CHARSET"), "0");
}

// Pages are judged on by the store values named "Dlg" plus the page key, read at each switch;
// setting DlgLicenseDialog then lets a second switch read the license texts.
TEST_F(LanguageFilesTest, SwitchingReadsOnlyPagesThatAreOn) {
    scriptWithPages("WelcomeDialog=Yes\r\n");
    SetupSettings& s = load();
    s.loadLanguage("Deutsch");
    EXPECT_EQ(unexpanded(s, "LicenseTitle"), "%LicenseTitle%");
    // The flags are read at the time of the switch.
    s.set("DlgLicenseDialog", "Yes");
    s.loadLanguage("Deutsch");
    EXPECT_EQ(s.get("LicenseTitle"), "Lizenz");
}

// A missing file throws a FileException that carries the file name, code 2 and a message.
TEST_F(LanguageFilesTest, SwitchingToAMissingFile) {
    scriptWithPages("WelcomeDialog=Yes\r\n");
    SetupSettings& s = load();
    try {
        s.loadLanguage("Francais");
        FAIL() << "no exception";
    } catch (const FileException& e) {
        EXPECT_EQ(e.fileName(), "Francais.dat");
        EXPECT_EQ(e.code(), 2);
        EXPECT_STREQ(e.message(), "Can not open file");
    }
    // After the failure DefaultSetupLanguage is empty.
    EXPECT_EQ(s.get("DefaultSetupLanguage"), "");
    EXPECT_EQ(s.message(1), "");  // the old file was closed
}

}  // namespace
}  // namespace setup
