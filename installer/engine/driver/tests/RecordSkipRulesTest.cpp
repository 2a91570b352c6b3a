#include "installer/engine/driver/RecordSkipRules.h"

#include <gtest/gtest.h>

namespace setup {
namespace {

struct SkipCase {
    const char* section;
    const char* line;
    bool desktopIcon;
    bool quickLaunchIcon;
    bool skipped;
};

class RecordSkipRulesTest : public ::testing::TestWithParam<SkipCase> {};

TEST_P(RecordSkipRulesTest, Decides) {
    const SkipCase& c = GetParam();
    EXPECT_EQ(skipsRecord(c.section, c.line, IconChoices{c.desktopIcon, c.quickLaunchIcon}), c.skipped)
        << c.section << ": " << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordSkipRulesTest,
    ::testing::Values(
        // Shortcuts: a desktop or quick launch link the user turned off.
        SkipCase{"SHORTCUTS", "s,%Desktop%\\Tool,%AppDir%\\tool.exe", false, true, true},
        SkipCase{"SHORTCUTS", "s,%Desktop%\\Tool,%AppDir%\\tool.exe", true, false, false},
        SkipCase{"SHORTCUTS", "s,%QuickLaunchBar%\\Tool,x.exe", true, false, true},
        SkipCase{"SHORTCUTS", "s,%QuickLaunchBar%\\Tool,x.exe", false, true, false},
        SkipCase{"SHORTCUTS", "s,%Desktop%\\Tool,x.exe", true, true, false},
        // The name may stand anywhere after the type and its comma, the
        // target included.
        SkipCase{"SHORTCUTS", "s,%Programs%\\Tool,%Desktop%\\x.exe", false, true, true},
        // The first two characters are not looked at.
        SkipCase{"SHORTCUTS", "%Desktop%", false, false, false},
        SkipCase{"SHORTCUTS", "x%Desktop%\\T", false, false, false},
        SkipCase{"SHORTCUTS", "xy%Desktop%\\T", false, false, true},
        SkipCase{"SHORTCUTS", "s,", false, false, false},
        SkipCase{"SHORTCUTS", "", false, false, false},
        // Letter case counts.
        SkipCase{"SHORTCUTS", "s,%desktop%\\Tool,x.exe", false, false, false},
        // Shortcut folders: only the desktop choice, anywhere in the line.
        SkipCase{"SHORTCUT_FOLDERS", "%Desktop%\\Tool", false, true, true},
        SkipCase{"SHORTCUT_FOLDERS", "%Desktop%\\Tool", true, true, false},
        SkipCase{"SHORTCUT_FOLDERS", "%QuickLaunchBar%\\Tool", true, false, false},
        // No other section is ever skipped.
        SkipCase{"APPLICATION_FOLDERS", "%Desktop%\\Tool", false, false, false},
        SkipCase{"APPLICATION_FILES", "1,a.txt,%Desktop%\\a.txt", false, false, false},
        SkipCase{"INI_FILES", "%QuickLaunchBar%\\x.ini,S,K,V", false, false, false}));

}  // namespace
}  // namespace setup
