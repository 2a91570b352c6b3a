// The pages' portable decisions: which files show as rich text, the Start
// page's summary, the folder a Browse gives and the folders and free space
// the destination page accepts.
#include "installer/files/PathText.h"
#include "installer/ui/pages/RichTextRule.h"
#include "installer/ui/pages/StartSummary.h"
#include "installer/ui/pages/TargetFolderRules.h"

#include <gtest/gtest.h>

#include <string>

namespace setup {
namespace {

TEST(RichTextRule, OnlyALowerCaseRtfEndingAfterMoreThanFourCharacters) {
    struct Case {
        const char* path;
        bool rich;
    };
    const Case cases[] = {
        {"C:\\Acme\\licence.rtf", true}, {"a.rtf", true},   {".rtf", false},          {"rtf", false},
        {"C:\\Acme\\Licence.RTF", false}, {"licence.Rtf", false}, {"licence.rtf.txt", false},
        {"licence.txt", false},           {"", false},      {"licence.rtf ", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isRichTextPath(c.path), c.rich) << c.path;
}

TEST(StartSummary, LabelsEachOnTheirLineWithTheValuesIndentedByTwoBlanks) {
    EXPECT_EQ(startSummary("Folder:", "C:\\Program Files\\App", "Group:", "App"),
              "Folder:\r\n  C:\\Program Files\\App\r\n\r\nGroup:\r\n  App");
    // Empty texts leave their places empty; nothing else changes.
    EXPECT_EQ(startSummary("", "", "", ""), "\r\n  \r\n\r\n\r\n  ");
}

TEST(TargetFolderRules, BrowsedFolderGetsTheDefaultDirectoryNameBehindOneBackslash) {
    EXPECT_EQ(browsedTargetFolder("D:\\", "MyApp"), "D:\\MyApp");
    EXPECT_EQ(browsedTargetFolder("D:\\Tools", "MyApp"), "D:\\Tools\\MyApp");
    EXPECT_EQ(browsedTargetFolder("\\\\server\\share", "My App"), "\\\\server\\share\\My App");
    EXPECT_EQ(browsedTargetFolder("D:\\Tools", ""), "D:\\Tools\\");
}

TEST(TargetFolderRules, AFolderFitsOnlyWhenItsUninstallerPathFitsThePathBuffer) {
    const std::size_t longest = longestTargetFolder();
    EXPECT_EQ(longest, 245u);
    const std::string fits = "C:\\" + std::string(longest - 3, 'a');
    EXPECT_TRUE(fitsTargetFolder(fits));
    EXPECT_TRUE(fitsPathBuffer(fits + "\\uninstall.exe"));
    EXPECT_FALSE(fitsTargetFolder(fits + "a"));
    EXPECT_FALSE(fitsPathBuffer(fits + "a\\uninstall.exe"));
}

TEST(TargetFolderRules, TooLittleSpaceOnlyBelowASetRequirement) {
    EXPECT_TRUE(tooLittleSpace(1500, 1000));
    EXPECT_TRUE(tooLittleSpace(1500, 0));
    EXPECT_FALSE(tooLittleSpace(1500, 1500));
    EXPECT_FALSE(tooLittleSpace(0, 0));
    // Unsigned: the largest figures compare as numbers, not as signs.
    EXPECT_TRUE(tooLittleSpace(0xFFFFFFFFu, 0x80000000u));
    EXPECT_FALSE(tooLittleSpace(0x80000000u, 0xFFFFFFFFu));
}

}  // namespace
}  // namespace setup
