/*
 * Checks the path rules the planner uses to refuse lines and to compare and nest folders: a table
 * of cases for absolute, dot-level and root paths, then single checks of comparison, nesting,
 * parent and depth.
 */
#include "uninstaller/plan/RemovalPaths.h"

#include <gtest/gtest.h>

namespace uninstall {
namespace {

TEST(RemovalPathsTest, ClassifiesPaths) {
    struct Case {
        const char* path;
        bool absolute, dotLevel, root;
    };
    // A drive alone ("C:") or a server without a share counts as a root though not absolute;
    // "C:Acme" and "\Acme" are relative; "..x" is a name, not a dot level.
    const Case cases[] = {
        {"C:\\Program Files\\Acme", true, false, false},
        {"c:/program files/acme/", true, false, false},
        {"C:\\", true, false, true},
        {"C:", false, false, true},
        {"C:\\\\", true, false, true},
        {"\\\\server\\share", true, false, true},
        {"\\\\server\\share\\dir", true, false, false},
        {"\\\\server", false, false, true},
        {"Acme\\Tool", false, false, false},
        {"\\Acme", false, false, false},
        {"C:Acme", false, false, false},
        {"C:\\Acme\\..\\Windows", true, true, false},
        {"C:\\Acme\\.", true, true, false},
        {"C:\\Acme\\..x\\a.txt", true, false, false},
        {"", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(isAbsolutePath(c.path), c.absolute);
        EXPECT_EQ(hasDotLevel(c.path), c.dotLevel);
        EXPECT_EQ(isRootPath(c.path), c.root);
    }
}

TEST(RemovalPathsTest, ComparesWithoutCaseOrSeparatorDifferences) {
    EXPECT_TRUE(samePath("C:\\Program Files\\Acme", "c:/PROGRAM FILES//acme\\"));
    EXPECT_FALSE(samePath("C:\\Program Files\\Acme", "C:\\Program Files\\Acme2"));
    EXPECT_TRUE(isInside("C:\\A\\B\\c.txt", "c:\\a"));
    EXPECT_TRUE(isInside("C:\\A\\B", "C:\\"));
    // Nesting is strict and goes by whole levels: a path isn't inside itself, and "C:\AB" isn't
    // inside "C:\A".
    EXPECT_FALSE(isInside("C:\\A", "C:\\A"));
    EXPECT_FALSE(isInside("C:\\AB\\c.txt", "C:\\A"));
    // UTF-8 text passes through untouched: no byte of it is taken for a letter.
    EXPECT_FALSE(samePath("C:\\\xE7\xA8\x8B\xE5\xBA\x8F", "C:\\\xE7\xA8\x8B\xE5\xBA\x8E"));
    EXPECT_EQ(parentOf("C:\\A\\b.txt"), "C:\\A");
    // The parent of a top-level file keeps its separator, giving the root "C:\".
    EXPECT_EQ(parentOf("C:\\b.txt"), "C:\\");
    // Two levels below the drive; the trailing separator adds none.
    EXPECT_EQ(depthOf("C:\\A\\B\\"), 2u);
}

}  // namespace
}  // namespace uninstall
