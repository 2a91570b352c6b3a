// The product's script and language files as the installer reads them: every
// text of every page in both languages, the uninstaller's fifteen texts, the
// pages and folders the script chooses, and the registry records that let
// the uninstaller leave no empty key behind.
#include "installer/core/PageTexts.h"
#include "installer/core/SectionFile.h"
#include "installer/core/tests/LoadFixture.h"
#include "installer/engine/driver/RecordSkipRules.h"
#include "installer/engine/records/RecordLayouts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace setup {
namespace {

// A source file with CR LF line ends, as the CD build writes it (the code page
// does not change where lines, sections and keys are).
std::string productFile(const std::string& relative) {
    // Read in binary so the bytes arrive unchanged; a missing file fails this expectation and then
    // reads as an empty string.
    std::ifstream in(std::string(CD_SOURCE_DIR) + "/product/" + relative, std::ios::binary);
    EXPECT_TRUE(in) << relative;
    std::stringstream text;
    text << in.rdbuf();
    std::string crlf;
    // Each LF gets a CR before it, so "a\nb\n" becomes "a\r\nb\r\n"; a CR already in the source is
    // kept, which would give CR CR LF.
    for (const char c : text.str()) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

// Gathers the sections of the fixed dialogs, the finish page's texts and buttons, then every
// section of each page slot from languagePage through processPage, counting the slots as
// consecutive ints.
std::vector<TextSection> everyTextSection() {
    std::vector<TextSection> sections = {characterSetTexts(), reinstallTexts(), fileInUseTexts(), exitSetupTexts(),
                                         finishTexts().texts, finishTexts().buttons};
    for (int slot = languagePage; slot <= processPage; ++slot)
        for (const TextSection& s : pageTextSections(slot)) sections.push_back(s);
    return sections;
}

class ProductLanguageTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ProductLanguageTest, CarriesEveryTextTheInstallerReads) {
    // GetParam() is "Chinese" or "English" from the instantiation below, so this opens
    // language/Chinese.txt or language/English.txt.
    const SectionFile file(productFile(std::string("language/") + GetParam() + ".txt"));
    // With an empty default, an absent key and an empty text both read as empty, so one check
    // catches either.
    for (const TextSection& section : everyTextSection())
        for (const TextKey& key : section.keys)
            EXPECT_FALSE(file.readText(section.name, key.key, {}).empty()) << section.name << " " << key.key;
    // The two finish check-box captions are looked up by the keys finishTexts() names for them.
    EXPECT_FALSE(file.readText("FINISH_DIALOG", finishTexts().viewReadme.key, {}).empty());
    EXPECT_FALSE(file.readText("FINISH_DIALOG", finishTexts().runApplication.key, {}).empty());
    // Besides being present, entries 21 and 22 must carry the %1 placeholder, checked just below.
    for (const char* number : {"1", "10", "11", "21", "22"})
        EXPECT_FALSE(file.readText("STRINGS", number, {}).empty()) << "STRINGS " << number;
    EXPECT_NE(file.readText("STRINGS", "21", {}).find("%1"), std::string::npos);
    EXPECT_NE(file.readText("STRINGS", "22", {}).find("%1"), std::string::npos);
}

// The uninstaller takes its texts from these lines by position; "%1" is
// the product, the file or the log in the lines that name one, and only
// there.
TEST_P(ProductLanguageTest, HandsTheUninstallerFifteenTextsInItsOrder) {
    const SectionFile file(productFile(std::string("language/") + GetParam() + ".txt"));
    // Exactly fifteen, because the texts are taken by position: one line more or less shifts every
    // later text.
    ASSERT_EQ(file.lineCount("UNINSTALL_DIALOG"), 15u);
    const std::set<std::size_t> namingLines = {1, 4, 6, 7, 9, 12, 13};
    for (std::size_t i = 0; i < 15; ++i) {
        // The count was asserted as 15 above, so each index from 0 to 14 names an existing line.
        const std::string line = *file.line("UNINSTALL_DIALOG", i, false);
        EXPECT_EQ(line.find("%1") != std::string::npos, namingLines.count(i) == 1) << "line " << i + 1 << ": " << line;
        EXPECT_EQ(line.find('['), std::string::npos) << "line " << i + 1;
    }
}

// Runs both ProductLanguageTest tests once per language file.
INSTANTIATE_TEST_SUITE_P(Languages, ProductLanguageTest, ::testing::Values("Chinese", "English"));

class ProductScriptTest : public testing::LoadTest {
protected:
    // The script and the two language files, the latter as .dat, are placed in the fixture's
    // system before each test calls load().
    void SetUp() override {
        system.put("Setup.ini", productFile("Setup.ini"));
        system.put("Chinese.dat", productFile("language/Chinese.txt"));
        system.put("English.dat", productFile("language/English.txt"));
    }
    // Asks scriptLine for index 0, 1, 2 and so on until it returns false, so an empty or missing
    // section gives an empty vector.
    std::vector<std::string> lines(SetupSettings& s, std::string_view section) {
        std::vector<std::string> result;
        std::string line;
        for (std::size_t i = 0; s.scriptLine(section, i, line); ++i) result.push_back(line);
        return result;
    }
};

TEST_F(ProductScriptTest, LoadsInChineseWithEveryPageButUserInformation) {
    SetupSettings& s = load();
    EXPECT_EQ(s.get("DefaultSetupLanguage"), "Chinese");
    EXPECT_EQ(s.getNumber("CHARSET", 10), 134u);
    std::string name;
    // Languages are numbered from 0; index 2 failing shows the script offers exactly these two.
    ASSERT_TRUE(s.languageName(0, name));
    EXPECT_EQ(name, "Chinese");
    ASSERT_TRUE(s.languageName(1, name));
    EXPECT_EQ(name, "English");
    EXPECT_FALSE(s.languageName(2, name));

    EXPECT_FALSE(s.isQuiet());
    // Each slot from languagePage to finishPage is expected enabled, except userInfoPage alone.
    for (int slot = languagePage; slot <= finishPage; ++slot)
        EXPECT_EQ(s.pageEnabled(slot), slot != userInfoPage) << "slot " << slot;
    EXPECT_EQ(s.startPage(), languagePage);
    EXPECT_TRUE(s.getBool("EnableUninstaller"));
    EXPECT_TRUE(s.getBool("TestReinstall"));
    EXPECT_FALSE(s.getBool("TextLogFileFormat"));
    EXPECT_TRUE(s.getBool("AddCreateDesktopIconOption"));
    EXPECT_TRUE(s.getBool("AddCreateQuickLaunchIconOption"));

    EXPECT_EQ(s.appDir(), "D:\\Programs\\Norvane\\Publisher");
    EXPECT_EQ(s.get("OutputProgramGroup"), "Norvane Publisher");
    EXPECT_EQ(s.get("License_Pathname"), "E:\\Install\\License.rtf");
    EXPECT_EQ(s.get("Readme_Pathname"), "E:\\Install\\Readme.rtf");

    EXPECT_TRUE(s.showViewReadmeCheckBox());
    EXPECT_TRUE(s.showRunApplicationCheckBox());
    EXPECT_TRUE(s.runApplicationChecked());
    // Both finish-page paths point into appDir, where the next test expects readme.txt and
    // publisher.exe to be installed.
    EXPECT_EQ(s.get("FinalReadmePathname"), "D:\\Programs\\Norvane\\Publisher\\readme.txt");
    EXPECT_EQ(s.get("Application_Pathname"), "D:\\Programs\\Norvane\\Publisher\\publisher.exe");
}

TEST_F(ProductScriptTest, InstallsTheClientAndTheUninstallerIntoTheApplicationFolder) {
    SetupSettings& s = load();
    const auto folders = lines(s, "APPLICATION_FOLDERS");
    ASSERT_EQ(folders.size(), 1u);
    // The one folder record must expand to the same path as appDir().
    EXPECT_EQ(s.expanded(parseFolderRecord(folders[0]).path), s.appDir());

    std::set<std::string> installed;
    for (const std::string& line : lines(s, "APPLICATION_FILES")) {
        // The line is expanded before parsing, so destination holds the resolved folder; each file
        // must land directly in appDir under its source name and go into the log.
        const auto record = parseFileRecord(s.expanded(line));
        ASSERT_TRUE(record) << line;
        EXPECT_EQ(record->destination, s.appDir() + "\\" + record->source);
        EXPECT_FALSE(record->has(notRecordedInLog)) << line;
        installed.insert(record->source);
    }
    // Compared as a set, so record order does not matter and a second record for the same source
    // would go unnoticed.
    EXPECT_EQ(installed, (std::set<std::string>{"publisher.exe", "uninstall.exe", "readme.txt", "license.txt"}));
}

TEST_F(ProductScriptTest, ShortcutsGoToTheProgramGroupAndTheOfferedIconPlaces) {
    SetupSettings& s = load();
    const auto shortcuts = lines(s, "SHORTCUTS");
    std::vector<std::string> links;
    int desktop = 0, quickLaunch = 0;
    for (const std::string& line : shortcuts) {
        // A line counts as a desktop link when skipsRecord drops it with the first icon choice
        // off, and as a Quick Launch link when it drops it with the second off; exactly one of
        // each is expected.
        if (skipsRecord("SHORTCUTS", line, IconChoices{false, true})) ++desktop;
        if (skipsRecord("SHORTCUTS", line, IconChoices{true, false})) ++quickLaunch;
        const ShortcutRecord link = parseShortcutRecord(s.expanded(line));
        EXPECT_EQ(link.kind(), ShortcutRecord::Kind::shellLink) << line;
        // Recorded as "link -> target" in script order, so the expected list below also fixes the
        // order; link paths carry no .lnk extension.
        links.push_back(s.expanded(link.linkPath) + " -> " + link.target);
    }
    EXPECT_EQ(desktop, 1);
    EXPECT_EQ(quickLaunch, 1);
    const std::string app = "D:\\Programs\\Norvane\\Publisher\\";
    EXPECT_EQ(links, (std::vector<std::string>{
                         "C:\\Users\\me\\Start Menu\\Programs\\Norvane Publisher\\Norvane Publisher -> " + app +
                             "publisher.exe",
                         "C:\\Users\\me\\Start Menu\\Programs\\Norvane Publisher\\Uninstall Norvane Publisher -> " +
                             app + "uninstall.exe",
                         "C:\\Users\\me\\Desktop\\Norvane Publisher -> " + app + "publisher.exe",
                         "C:\\Users\\me\\Application Data\\Microsoft\\Internet Explorer\\Quick Launch\\Norvane "
                         "Publisher -> " +
                             app + "publisher.exe"}));
}

// A key record records only its own key, so the uninstaller removes a level
// only when a record names it: every level below SOFTWARE of every key the
// script writes has a key record, before the values that need it.
TEST_F(ProductScriptTest, EveryLevelOfTheProductKeysHasItsKeyRecord) {
    SetupSettings& s = load();
    std::set<std::string> keys;
    std::set<std::string> markerValues;
    for (const std::string& line : lines(s, "REGISTRY_ENTRIES")) {
        const RegistryRecord r = parseRegistryRecord(s.expanded(line));
        ASSERT_TRUE(r.root) << line;
        const std::string key = r.rootText + "," + r.subKey;
        if (r.kind == RegistryRecord::Kind::key) {
            // For HKLM,SOFTWARE\Norvane\Publisher the parent SOFTWARE\Norvane must already be in
            // keys; SOFTWARE\Norvane itself is exempt because its parent is SOFTWARE.
            const auto parent = r.subKey.rfind('\\');
            if (parent != std::string::npos && r.subKey.substr(0, parent) != "SOFTWARE") {
                EXPECT_TRUE(keys.count(r.rootText + "," + r.subKey.substr(0, parent))) << "no parent record: " << line;
            }
            // Recorded only after the parent check, so a key record must come after its parent's
            // in the script.
            keys.insert(key);
            continue;
        }
        ASSERT_EQ(r.kind, RegistryRecord::Kind::value) << line;
        // A value passes only when its key record appeared earlier in the section, not merely
        // somewhere in it.
        EXPECT_TRUE(keys.count(key)) << "value before its key record: " << line;
        // The key named by TestReinstallRegKey is the reinstall marker; its folder values must
        // equal appDir() and its shortcut folder the default program group.
        if (r.rootText == "HKLM" && r.subKey == s.get("TestReinstallRegKey")) {
            markerValues.insert(r.valueName);
            if (r.valueName == "AppDir" || r.valueName == "DeployaAppDir") {
                EXPECT_EQ(r.data, s.appDir());
            }
            if (r.valueName == "AppShortcutFolder") {
                EXPECT_EQ(r.data, "Norvane Publisher");
            }
        }
    }
    // Each of the three values must be written at least once under the marker key.
    for (const char* name : {"DeployaAppDir", "AppDir", "AppShortcutFolder"})
        EXPECT_TRUE(markerValues.count(name)) << "the reinstall marker lacks " << name;
}

}  // namespace
}  // namespace setup
