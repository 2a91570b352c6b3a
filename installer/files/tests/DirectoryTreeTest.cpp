/*
 * Tests the directory makers against a temporary folder. The plain maker reports whether it made
 * the path. The chain maker lists each level it made. The shortcut-folder variant also reports
 * whether the path ends up a directory. All of them must refuse paths too long for the path
 * buffer.
 */
#include "installer/files/DirectoryTree.h"
#include "installer/files/tests/TempFolder.h"

#include <gtest/gtest.h>

namespace setup {
namespace {

using testing::TempFolder;
using testing::exists;
using Lines = std::vector<std::string>;

class DirectoryTreeTest : public ::testing::Test {
protected:
    TempFolder folder;
};

// A drive letter that names no drive, or none when all are taken.
std::string unusedDrive() {
    const DWORD drives = ::GetLogicalDrives();
    // Scans from Z down to D, so A to C are never offered; bit i of the mask stands for the letter
    // 'A' + i.
    for (int i = 25; i >= 3; --i)
        if (!(drives & (1u << i))) return std::string(1, static_cast<char>('A' + i)) + ":";
    return {};
}

TEST_F(DirectoryTreeTest, FileFolderVariantReportsWhetherItMadeThePath) {
    const std::string a = folder / "A", ab = folder / "A\\B", abc = folder / "A\\B\\C";
    EXPECT_TRUE(makeDirectoryTree(ab));  // parent missing: both made
    EXPECT_TRUE(exists(a));
    EXPECT_TRUE(isDirectory(ab));

    ::SetLastError(0);
    EXPECT_FALSE(makeDirectoryTree(ab));  // exists already
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));

    EXPECT_TRUE(makeDirectoryTree(abc + "\\"));  // one trailing backslash dropped
    EXPECT_TRUE(isDirectory(abc));
    EXPECT_FALSE(makeDirectoryTree(abc + "\\"));
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
}

TEST_F(DirectoryTreeTest, FileFolderVariantFailsOnUnknownDriveAndUnderAFile) {
    const std::string drive = unusedDrive();
    ASSERT_FALSE(drive.empty());
    EXPECT_FALSE(makeDirectoryTree(drive + "\\A\\B"));
    ASSERT_TRUE(testing::writeFile(folder / "file", "x"));
    EXPECT_FALSE(makeDirectoryTree(folder / "file\\A"));
}

TEST_F(DirectoryTreeTest, FolderChainReportsEveryLevelItMadeParentsFirst) {
    ASSERT_TRUE(makeDirectoryTree(folder / "Old"));
    // Old exists beforehand, so only the two new levels are listed, parent before child.
    EXPECT_EQ(makeFolderChain(folder / "Old\\New\\Deeper"), (Lines{folder / "Old\\New", folder / "Old\\New\\Deeper"}));
    EXPECT_TRUE(isDirectory(folder / "Old\\New\\Deeper"));

    EXPECT_EQ(makeFolderChain(folder / "Old\\New\\Deeper"), Lines{});             // nothing new
    EXPECT_EQ(makeFolderChain(folder / "Old\\Flat"), (Lines{folder / "Old\\Flat"}));  // made at the first try
}

TEST_F(DirectoryTreeTest, ShortcutChainChecksTheDriveFirst) {
    const std::string drive = unusedDrive();
    ASSERT_FALSE(drive.empty());
    struct Case { std::string path; bool result; };
    const Case cases[] = {
        {"", true},
        {"C:\\", true},
        {"C:", true},
        {drive + "\\", true},  // shorter than four characters: a root, not looked at
        {drive + "\\Programs\\Tool", false},
        {folder.path(), true},  // a directory already
    };
    // None of these paths gets a folder made. Roots and an existing directory report true, and the
    // unknown drive stops the walk before anything is created.
    for (const auto& c : cases) {
        const ShortcutFolderChain chain = makeShortcutFolderChain(c.path);
        EXPECT_EQ(chain.isDirectory, c.result) << c.path;
        EXPECT_TRUE(chain.made.empty()) << c.path;
    }
}

TEST_F(DirectoryTreeTest, ShortcutChainMakesAndReportsTheChain) {
    const ShortcutFolderChain chain = makeShortcutFolderChain(folder / "Menu\\Group\\Sub");
    EXPECT_TRUE(chain.isDirectory);
    EXPECT_TRUE(isDirectory(folder / "Menu\\Group\\Sub"));
    // All three levels are new under the temporary folder, so each one is listed, outermost first.
    EXPECT_EQ(chain.made, (Lines{folder / "Menu", folder / "Menu\\Group", folder / "Menu\\Group\\Sub"}));
    ASSERT_TRUE(testing::writeFile(folder / "file", "x"));
    EXPECT_FALSE(makeShortcutFolderChain(folder / "file\\Sub").isDirectory);
}

TEST_F(DirectoryTreeTest, PathsBeyondTheBufferAreRefusedInEveryVariant) {
    // 300 characters past the folder go well beyond the 259 that the path buffer holds.
    const std::string tooLong = folder / ("Top\\" + std::string(300, 'd'));
    EXPECT_FALSE(makeDirectoryTree(tooLong));
    EXPECT_EQ(makeFolderChain(tooLong), Lines{});
    const ShortcutFolderChain chain = makeShortcutFolderChain(tooLong);
    EXPECT_FALSE(chain.isDirectory);
    EXPECT_TRUE(chain.made.empty());
    // The length check comes before any folder is made, so even the short parent is absent.
    EXPECT_FALSE(exists(folder / "Top"));  // not even the parent
}

}  // namespace
}  // namespace setup
