// Setup's start-up decisions: the command line, the requirements table, the
// uninstaller's and the application's start, the error box texts.
#include "installer/core/startup/ApplicationStart.h"
#include "installer/core/startup/CommandLine.h"
#include "installer/core/startup/ErrorBoxText.h"
#include "installer/core/startup/SystemRequirements.h"
#include "installer/core/startup/UninstallerStart.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace setup {
namespace {

// The vector lives until the end of the full expression, so the span readCommandLine receives
// stays valid while it runs.
CommandLineOptions read(std::vector<std::string> arguments) { return readCommandLine(arguments); }

TEST(CommandLineTest, OptionsInAnyLetterCase) {
    EXPECT_FALSE(read({}).imitation);
    // Only the option's letter is lowered, so "-I" and "-i" both set imitation.
    EXPECT_TRUE(read({"-i"}).imitation);
    EXPECT_TRUE(read({"-I"}).imitation);
    EXPECT_FALSE(read({"-s"}).imitation);
    EXPECT_FALSE(read({"-S", "/i", "i", "-ix"}).imitation);  // only the exact option counts
    EXPECT_EQ(read({"-D", "E:\\Source"}).sourceDir, "E:\\Source");
}

TEST(CommandLineTest, SourceFolderIsTakenExactlyAndConsumed) {
    // Nothing trims the folder: its relative part and its trailing blank survive.
    EXPECT_EQ(read({"-d", "..\\cd image "}).sourceDir, "..\\cd image ");
    // The folder after "-d" is never read as an option.
    const auto options = read({"-d", "-i"});
    EXPECT_EQ(options.sourceDir, "-i");
    EXPECT_FALSE(options.imitation);
    // A "-d" at the end does nothing; a later "-d" wins.
    EXPECT_EQ(read({"-d"}).sourceDir, std::nullopt);
    // Each "-d" overwrites sourceDir, so "A" gives way to "B", and the "-i" between them is still
    // read as an option.
    EXPECT_EQ(read({"-d", "A", "-i", "-d", "B"}).sourceDir, "B");
}

TEST(SystemRequirementsTest, EachVersionFindsItsEntry) {
    struct Case {
        WindowsVersion version;
        const char* setting;  // null: not in the table
    };
    // Edge cases: 1.4.3 is a Windows 95 family minor the table lacks; 2.3.51 falls under NT4's
    // major-at-most-4 test; 2.5.2 and 2.6.1 are NT versions past the table; platform 3 matches no
    // row.
    const Case cases[] = {
        {{1, 4, 0}, "SysReqWindows95"},   {{1, 4, 10}, "SysReqWindows98"},   {{1, 4, 90}, "SysReqWindowsME"},
        {{1, 4, 3}, nullptr},             {{2, 3, 51}, "SysReqWindowsNT4"},  {{2, 4, 0}, "SysReqWindowsNT4"},
        {{2, 5, 0}, "SysReqWindows2000"}, {{2, 5, 1}, "SysReqWindowsXP"},    {{2, 5, 2}, nullptr},
        {{2, 6, 1}, nullptr},             {{3, 5, 1}, nullptr},
    };
    for (const auto& c : cases) {
        const RequirementEntry* entry = matchingRequirement(c.version);
        SCOPED_TRACE(std::to_string(c.version.platform) + "." + std::to_string(c.version.major) + "." +
                     std::to_string(c.version.minor));
        if (!c.setting) {
            EXPECT_EQ(entry, nullptr);
        } else {
            // ASSERT ends the whole test here, before a null entry would be dereferenced.
            ASSERT_NE(entry, nullptr);
            EXPECT_STREQ(entry->setting, c.setting);
        }
    }
    EXPECT_STREQ(matchingRequirement({2, 5, 1})->shownName, "Windows XP");
    EXPECT_STREQ(matchingRequirement({2, 4, 0})->shownName, "Windows NT4");
}

// check gives checkRequirements a getBool that looks the name up in settings and reads a missing
// name as false.
class RequirementCheckTest : public ::testing::Test {
protected:
    RequirementCheck check(WindowsVersion version, bool quiet = false) {
        return checkRequirements(version, quiet, [this](std::string_view name) {
            const auto it = settings.find(std::string(name));
            return it != settings.end() && it->second;
        });
    }
    std::map<std::string, bool> settings;
};

TEST_F(RequirementCheckTest, ListedSystemWithoutItsKeyIsRefusedOrWarned) {
    const WindowsVersion xp{2, 5, 1};
    // Only 2000 is allowed and aborting is on. XP has its own row but no true key, so it gets
    // refuse, with its entry kept for the message.
    settings = {{"SysReqWindows2000", true}, {"SysReqAbortInstallation", true}};
    RequirementCheck result = check(xp);
    EXPECT_EQ(result.verdict, RequirementVerdict::refuse);
    ASSERT_NE(result.entry, nullptr);
    EXPECT_STREQ(result.entry->shownName, "Windows XP");

    // With aborting off, the same answer becomes warn.
    settings["SysReqAbortInstallation"] = false;
    EXPECT_EQ(check(xp).verdict, RequirementVerdict::warn);

    // Once XP's own key is true the verdict is pass, and the entry stays null.
    settings["SysReqWindowsXP"] = true;
    EXPECT_EQ(check(xp).verdict, RequirementVerdict::pass);
}

TEST_F(RequirementCheckTest, SkippedWhenQuietOrAnyWindowsAndForUnlistedSystems) {
    settings = {{"SysReqAbortInstallation", true}};
    // Quiet setup passes before any setting is read.
    EXPECT_EQ(check({2, 5, 1}, true).verdict, RequirementVerdict::pass);
    // NT 6.0 has no row, so it passes even though aborting is on.
    EXPECT_EQ(check({2, 6, 0}).verdict, RequirementVerdict::pass);
    EXPECT_EQ(check({2, 5, 1}).verdict, RequirementVerdict::refuse);
    settings["SysReqAnyWindows"] = true;
    // SysReqAnyWindows is read before the abort setting and skips the rest of the check.
    EXPECT_EQ(check({2, 5, 1}).verdict, RequirementVerdict::pass);
}

TEST(RequirementMessageTest, OnlyTheFirstPlaceholderIsReplaced) {
    // One find and one replace: the first "%1" becomes the name and the one in parentheses stays.
    EXPECT_EQ(requirementMessage("Setup needs another system than %1 (%1).", "Windows XP"),
              "Setup needs another system than Windows XP (%1).");
    EXPECT_EQ(requirementMessage("No placeholder", "Windows 95"), "No placeholder");
    EXPECT_EQ(requirementMessage("", "Windows 95"), "");
}

TEST(ErrorBoxTextTest, TheThreeLayouts) {
    const ErrorBoxText win = winExceptionBox("Couldn't initialize COM", 5);
    EXPECT_EQ(win.text, "Couldn't initialize COM, Error 5");
    EXPECT_EQ(win.caption, "Exception");
    // 0x80004005 is 2147500037; as a 32-bit int it wraps by 2^32 to -2147467259.
    EXPECT_EQ(winExceptionBox("RegisterClassEx", 0x80004005UL).text, "RegisterClassEx, Error -2147467259");

    // The file texts come from FileException::messageOf. This box is captioned "Error", unlike the
    // "Exception" caption of the other boxes.
    const ErrorBoxText missingScript = fileExceptionBox("Setup.ini", 2);
    EXPECT_EQ(missingScript.text, "Can not open file: \"Setup.ini\"");
    EXPECT_EQ(missingScript.caption, "Error");
    EXPECT_EQ(fileExceptionBox("setup.zip", 1).text, "File not found: \"setup.zip\"");
    EXPECT_EQ(fileExceptionBox("setup.log", 5).text, "The disk is full: \"setup.log\"");
    // A code without its own text gives "Unknown error", still followed by the quoted name.
    EXPECT_EQ(fileExceptionBox("x", 7).text, "Unknown error: \"x\"");

    EXPECT_EQ(unknownFailureBox().text, "Unknown");
    EXPECT_EQ(unknownFailureBox().caption, "Exception");
    EXPECT_EQ(threadErrorBox("Can't create thread.").text, "Can't create thread.");
}

TEST(UninstallerStartTest, QuotedEntryAsTheInstallerWritesIt) {
    // The value already starts with a quote, so the command line comes back unchanged and the
    // folder comes from the text inside the quotes.
    const auto start = uninstallerStart("\"C:\\Program Files\\Acme\\uninstall.exe\"");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->commandLine, "\"C:\\Program Files\\Acme\\uninstall.exe\"");
    EXPECT_EQ(start->workingFolder, "C:\\Program Files\\Acme\\");
    // At a drive's root the folder keeps its backslash ("C:" alone would be
    // the drive's current folder).
    EXPECT_EQ(uninstallerStart("\"C:\\uninstall.exe\"")->workingFolder, "C:\\");
}

TEST(UninstallerStartTest, UnquotedOrEmptyEntry) {
    // An unquoted path with a blank is quoted whole, so the blank cannot split it. The folder runs
    // to the last backslash.
    const auto bare = uninstallerStart("C:\\Acme Tool\\uninstall.exe");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->commandLine, "\"C:\\Acme Tool\\uninstall.exe\"");
    EXPECT_EQ(bare->workingFolder, "C:\\Acme Tool\\");
    EXPECT_FALSE(uninstallerStart(""));
    // A lone quote still yields a start: the inner text is empty, so the working folder is empty
    // too.
    EXPECT_EQ(uninstallerStart("\"")->workingFolder, "");
}

TEST(ApplicationStartTest, ProgramPathIsQuotedAndArgumentsKept) {
    struct Case {
        const char* pathname;
        ApplicationStart::Kind kind;
        const char* command;
        const char* folder;
    };
    // In "my.exe files" a blank follows the first ".exe", so the path ends there. In
    // "tool.exe.config.exe" a dot follows the first ".exe", so the last one ends the path.
    // "x.exeption" has no ".exe" that ends a word, so the whole text is the path. "tool.exe" has
    // no backslash and gets an empty folder.
    const Case cases[] = {
        {"C:\\Program Files\\Acme\\tool.exe", ApplicationStart::process, "\"C:\\Program Files\\Acme\\tool.exe\"",
         "C:\\Program Files\\Acme\\"},
        {"C:\\Program Files\\Acme\\tool.exe -open C:\\Data\\x.txt", ApplicationStart::process,
         "\"C:\\Program Files\\Acme\\tool.exe\" -open C:\\Data\\x.txt", "C:\\Program Files\\Acme\\"},
        // The first ".exe" that ends a word ends the path.
        {"C:\\my.exe files\\run.exe /s", ApplicationStart::process, "\"C:\\my.exe\" files\\run.exe /s", "C:\\"},
        {"C:\\Acme\\tool.exe.config.exe", ApplicationStart::process, "\"C:\\Acme\\tool.exe.config.exe\"",
         "C:\\Acme\\"},
        {"C:\\Acme\\x.exeption", ApplicationStart::process, "\"C:\\Acme\\x.exeption\"", "C:\\Acme\\"},
        {"\"C:\\Program Files\\Acme\\tool.exe\" -x", ApplicationStart::process,
         "\"C:\\Program Files\\Acme\\tool.exe\" -x", "C:\\Program Files\\Acme\\"},
        {"tool.exe", ApplicationStart::process, "\"tool.exe\"", ""},
        // Letter case counts: ".EXE" is a document for the shell.
        {"C:\\Acme\\TOOL.EXE", ApplicationStart::shellOpen, "C:\\Acme\\TOOL.EXE", "C:\\Acme\\"},
        {"C:\\Acme Docs\\readme.txt", ApplicationStart::shellOpen, "C:\\Acme Docs\\readme.txt", "C:\\Acme Docs\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pathname);
        const ApplicationStart start = applicationStart(c.pathname);
        EXPECT_EQ(start.kind, c.kind);
        EXPECT_EQ(start.command, c.command);
        EXPECT_EQ(start.workingFolder, c.folder);
    }
}

}  // namespace
}  // namespace setup
