/*
 * Feeds text built by logText to readUninstallLog and checks the product name, the dialog lines
 * and the lines of each section. It also checks that damaged, cut-short, reordered or foreign text
 * is refused. Text written by leftoverLogText must read back to the same common and section lines.
 * dialogText must prefer a non-empty log line, fall back to built-in wording otherwise, and turn
 * markers into characters.
 */
#include "uninstaller/plan/DialogTexts.h"
#include "uninstaller/plan/UninstallLog.h"
#include "uninstaller/plan/tests/LogText.h"

#include <gtest/gtest.h>

namespace uninstall {
namespace {

using setup::LogSection;
using testing::logText;

TEST(UninstallLogTest, ReadsProductDialogLinesAndSections) {
    const std::string text = logText("Acme", {"Remove Acme", "", "Sure?"},
                                     {{LogSection::appFiles, {"C:\\A\\b.txt", "C:\\A\\setup.log"}},
                                      {LogSection::regEntry, {"HKLM,Software\\Acme"}}});
    const auto log = readUninstallLog(text);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->productName, "Acme");
    EXPECT_EQ(log->dialogLines[0], "Remove Acme");
    EXPECT_EQ(log->dialogLines[1], "");  // blank lines keep their place
    EXPECT_EQ(log->dialogLines[2], "Sure?");
    // Only three dialog lines were given, yet index 14 reads as empty, so dialogLines holds at
    // least fifteen entries.
    EXPECT_EQ(log->dialogLines[14], "");
    EXPECT_EQ(log->lines(LogSection::appFiles), (std::vector<std::string>{"C:\\A\\b.txt", "C:\\A\\setup.log"}));
    EXPECT_EQ(log->lines(LogSection::regEntry), (std::vector<std::string>{"HKLM,Software\\Acme"}));
    // A section with no lines gives an empty list rather than a failure.
    EXPECT_TRUE(log->lines(LogSection::fonts).empty());
}

TEST(UninstallLogTest, RefusesDamagedOrForeignText) {
    const std::string good = logText("Acme", {}, {{LogSection::appFiles, {"C:\\A\\b.txt"}}});
    std::string noProduct = good;
    // The length 17 covers "Application_Name=", so the product key becomes "Name=" and no product
    // line is left.
    noProduct.replace(noProduct.find("Application_Name="), 17, "Name=");
    std::string missingSection = good;
    // Nine characters are the fonts header plus its CRLF, so the section disappears entirely.
    missingSection.erase(missingSection.find("[FONTS]\r\n"), 9);
    std::string swapped = good;  // [APPDIR] before [FONTS]
    // The three replacements swap [FONTS] and [APPDIR] through a temporary name. Every header is
    // still present, so only the header order can make the reader refuse it.
    swapped.replace(swapped.find("[FONTS]"), 7, "[APPDIX]");
    swapped.replace(swapped.find("[APPDIR]"), 8, "[FONTS]");
    swapped.replace(swapped.find("[APPDIX]"), 8, "[APPDIR]");
    std::string headerInsideLine = good;
    // A replace of length zero inserts text before the header, so the header no longer starts its
    // line.
    headerInsideLine.replace(headerInsideLine.find("[APPDIR]"), 0, "C:\\x");
    const std::string cases[] = {
        "",
        "MZ\x90\x00",
        "[Setup]\r\nApplication_Name=Acme\r\n",
        good.substr(0, good.size() / 2),  // cut short: later headers are missing
        noProduct,
        missingSection,
        headerInsideLine,
        swapped,
        "\r\n" + good,
    };
    for (const auto& text : cases) EXPECT_FALSE(readUninstallLog(text)) << text;
    EXPECT_TRUE(readUninstallLog(good));
}

TEST(UninstallLogTest, LeftoverLogReadsBackTheSameLines) {
    const auto log = readUninstallLog(logText("Acme", {"T", "", "Q"}, {}));
    ASSERT_TRUE(log);
    // The sections are indexed by the numeric value of LogSection.
    std::array<std::vector<std::string>, setup::logSectionCount> sections;
    sections[static_cast<std::size_t>(LogSection::appFiles)] = {"C:\\A\\in use.dll", "C:\\A\\setup.log"};
    sections[static_cast<std::size_t>(LogSection::appDir)] = {"C:\\A"};
    const auto again = readUninstallLog(leftoverLogText(log->commonLines, sections));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->commonLines, log->commonLines);
    // The loop starts at 1, so section index 0 is not compared here.
    for (std::size_t s = 1; s < setup::logSectionCount; ++s) EXPECT_EQ(again->sections[s], sections[s]);
}

TEST(DialogTextsTest, LogLinesWinAndEmptyOnesFallBack) {
    auto log = readUninstallLog(logText("Acme", {"Remove %1", "", "Go<br>on<tab>!"}, {}));
    ASSERT_TRUE(log);
    // The %1 marker takes the argument. The empty second log line falls back to the built-in
    // question, and <br> and <tab> become CRLF and a tab.
    EXPECT_EQ(dialogText(&*log, DialogLine::title, "Acme"), "Remove Acme");
    EXPECT_EQ(dialogText(&*log, DialogLine::question, "Acme"),
              "Do you want to remove Acme and all of its components from your computer?");
    EXPECT_EQ(dialogText(&*log, DialogLine::startButton), "Go\r\non\t!");
    EXPECT_EQ(dialogText(nullptr, DialogLine::logMissing, "C:\\A\\setup.log"),
              "The installation log C:\\A\\setup.log was not found. Nothing was removed.");
    // An argument is put in as it is, even when it looks like a marker.
    EXPECT_EQ(dialogText(&*log, DialogLine::title, "%1<br>"), "Remove %1<br>");
}

}  // namespace
}  // namespace uninstall
