/*
 * Checks that parseUninstallCommandLine turns an argument list into a mode, or refuses it by
 * returning no value. It also checks that the erase-after form fills in the process id, the
 * program and the folders.
 */
#include "uninstaller/plan/UninstallCommandLine.h"

#include <gtest/gtest.h>

namespace uninstall {
namespace {

TEST(UninstallCommandLineTest, ReadsModes) {
    // An empty mode means the parser must refuse those arguments.
    struct Case {
        std::vector<std::string> arguments;
        std::optional<UninstallOptions::Mode> mode;
    };
    // Switches match in any case and a repeated switch is accepted. Two different modes, a dash
    // prefix, extra characters, or an erase-after with no program, a non-numeric id or another
    // switch beside it are all refused.
    const Case cases[] = {
        {{}, UninstallOptions::interactive},
        {{"/S"}, UninstallOptions::quiet},
        {{"/s"}, UninstallOptions::quiet},
        {{"/LIST"}, UninstallOptions::list},
        {{"/S", "/S"}, UninstallOptions::quiet},
        {{"/S", "/list"}, std::nullopt},
        {{"-S"}, std::nullopt},
        {{"/Sx"}, std::nullopt},
        {{"/erase-after", "12"}, std::nullopt},
        {{"/erase-after", "12x", "C:\\a.exe"}, std::nullopt},
        {{"/S", "/erase-after", "12", "C:\\a.exe"}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto options = parseUninstallCommandLine(c.arguments);
        // The printed arguments name the failing case, and the ASSERT stops the test before an
        // empty result is dereferenced.
        ASSERT_EQ(options.has_value(), c.mode.has_value()) << ::testing::PrintToString(c.arguments);
        if (options) {
            EXPECT_EQ(options->mode, *c.mode);
        }
    }
}

TEST(UninstallCommandLineTest, EraseAfterNamesProcessProgramAndFolders) {
    // Every argument after the program path becomes a folder, kept in order.
    const auto options = parseUninstallCommandLine({"/erase-after", "4242", "C:\\A\\uninstall.exe", "C:\\A", "C:\\B"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->mode, UninstallOptions::eraseAfter);
    EXPECT_EQ(options->processId, 4242u);
    EXPECT_EQ(options->program, "C:\\A\\uninstall.exe");
    EXPECT_EQ(options->folders, (std::vector<std::string>{"C:\\A", "C:\\B"}));
}

}  // namespace
}  // namespace uninstall
