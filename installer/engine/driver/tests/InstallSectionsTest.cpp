#include "installer/engine/driver/InstallSections.h"

#include <gtest/gtest.h>

#include <vector>

namespace setup {
namespace {

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The order is the installation's: folders before the files that go into
// them, registry keys before the file types and shortcuts that may use them.
TEST(InstallSectionsTest, TwelveSectionsInTheInstallationsOrder) {
    std::vector<std::string_view> names;
    for (const auto& s : installSections) names.push_back(s.name);
    EXPECT_EQ(names, (std::vector<std::string_view>{"APPLICATION_FOLDERS", "APPLICATION_FILES", "FONT_FILES",
                                                     "SHARED_FOLDERS", "SHARED_FILES", "SYSTEM_FOLDERS",
                                                     "SYSTEM_FILES", "SHORTCUT_FOLDERS", "REGISTRY_ENTRIES",
                                                     "FILE_TYPES", "SHORTCUTS", "INI_FILES"}));
}

// Each section by the rule its name states: folders to the folder handler,
// files to the file handler (fonts to their own); the application's and the
// fonts' items in the application category, shared ones in shared,
// everything else in system; only shortcut folders left out of the total.
TEST(InstallSectionsTest, HandlerCategoryAndCountFollowFromTheSectionsName) {
    const std::pair<std::string_view, HandlerKind> otherHandlers[] = {
        {"FONT_FILES", HandlerKind::font},         {"REGISTRY_ENTRIES", HandlerKind::registry},
        {"FILE_TYPES", HandlerKind::fileType},     {"SHORTCUTS", HandlerKind::shortcut},
        {"INI_FILES", HandlerKind::iniFile},
    };
    for (const auto& s : installSections) {
        SCOPED_TRACE(s.name);
        HandlerKind handler = endsWith(s.name, "_FOLDERS") ? HandlerKind::folder : HandlerKind::file;
        for (const auto& [name, kind] : otherHandlers)
            if (s.name == name) handler = kind;
        EXPECT_EQ(s.handler, handler);
        const FileCategory category = s.name.rfind("APPLICATION_", 0) == 0 || s.name == "FONT_FILES"
                                          ? FileCategory::application
                                      : s.name.rfind("SHARED_", 0) == 0 ? FileCategory::shared
                                                                        : FileCategory::system;
        EXPECT_EQ(s.category, category);
        EXPECT_EQ(s.counted, s.name != "SHORTCUT_FOLDERS");
    }
}

TEST(InstallSectionsTest, NamedPositionsPointAtTheirSections) {
    EXPECT_EQ(installSections[section::applicationFolders].name, "APPLICATION_FOLDERS");
    EXPECT_EQ(installSections[section::fontFiles].name, "FONT_FILES");
    EXPECT_EQ(installSections[section::sharedFolders].name, "SHARED_FOLDERS");
    EXPECT_EQ(installSections[section::systemFolders].name, "SYSTEM_FOLDERS");
    EXPECT_EQ(installSections[section::shortcutFolders].name, "SHORTCUT_FOLDERS");
    EXPECT_EQ(installSections[section::registryEntries].name, "REGISTRY_ENTRIES");
    EXPECT_EQ(installSections[section::fileTypes].name, "FILE_TYPES");
    EXPECT_EQ(installSections[section::shortcuts].name, "SHORTCUTS");
    EXPECT_EQ(installSections[section::iniFiles].name, "INI_FILES");
}

}  // namespace
}  // namespace setup
