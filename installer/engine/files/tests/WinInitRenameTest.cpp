/*
 * Checks the text helpers behind WinInit.Ini. renameEntryLine builds "target=source" with CR LF
 * and keeps long names. insertRenameEntry puts a line directly under the first exact-case [Rename]
 * header that starts a line, and appends a header when there is none.
 */
#include "installer/engine/files/WinInitRename.h"

#include <gtest/gtest.h>

namespace setup {
namespace {

TEST(WinInitRenameTest, EntryLineKeepsLongNames) {
    EXPECT_EQ(renameEntryLine("C:\\Program Files\\Acme\\tool.dll", "C:\\WINDOWS\\TEMP\\tmp1A.tmp"),
              "C:\\Program Files\\Acme\\tool.dll=C:\\WINDOWS\\TEMP\\tmp1A.tmp\r\n");
}

TEST(WinInitRenameTest, EntryGoesFirstUnderTheHeader) {
    const std::string line = "C:\\A\\new.dll=C:\\T\\tmp1.tmp\r\n";
    struct Case {
        const char* what;
        const char* before;
        const char* after;
    };
    // The rows show that the header must match in case and start a line, and that a last line
    // lacking CR LF gets one before the new section.
    const Case cases[] = {
        {"empty file", "", "[Rename]\r\nC:\\A\\new.dll=C:\\T\\tmp1.tmp\r\n"},
        {"header with entries",
         "[Rename]\r\nC:\\A\\old.dll=C:\\T\\tmp0.tmp\r\n",
         "[Rename]\r\nC:\\A\\new.dll=C:\\T\\tmp1.tmp\r\nC:\\A\\old.dll=C:\\T\\tmp0.tmp\r\n"},
        {"header after another section",
         "[Other]\r\nx=1\r\n[Rename]\r\nNUL=C:\\gone.txt\r\n",
         "[Other]\r\nx=1\r\n[Rename]\r\nC:\\A\\new.dll=C:\\T\\tmp1.tmp\r\nNUL=C:\\gone.txt\r\n"},
        {"other sections only",
         "[Other]\r\nx=1\r\n",
         "[Other]\r\nx=1\r\n[Rename]\r\nC:\\A\\new.dll=C:\\T\\tmp1.tmp\r\n"},
        {"header in another case is not the header",
         "[rename]\r\n",
         "[rename]\r\n[Rename]\r\nC:\\A\\new.dll=C:\\T\\tmp1.tmp\r\n"},
        {"last line without line end",
         "[Other]\r\nx=1",
         "[Other]\r\nx=1\r\n[Rename]\r\nC:\\A\\new.dll=C:\\T\\tmp1.tmp\r\n"},
        {"header text inside a line is not a header",
         "x=[Rename]\r\n",
         "x=[Rename]\r\n[Rename]\r\nC:\\A\\new.dll=C:\\T\\tmp1.tmp\r\n"},
    };
    for (const auto& c : cases) {
        std::string text = c.before;
        insertRenameEntry(text, line);
        EXPECT_EQ(text, c.after) << c.what;
    }
}

TEST(WinInitRenameTest, ZeroBytesBeforeTheHeaderDoNotHideIt) {
    // The explicit length keeps the zero byte inside the text. The expected 22 bytes show the zero
    // kept and the entry placed under the existing header.
    std::string text("junk\0\r\n[Rename]\r\n", 17);
    insertRenameEntry(text, "a=b\r\n");
    EXPECT_EQ(text, std::string("junk\0\r\n[Rename]\r\na=b\r\n", 22));
}

// Each insert goes directly under the header, so entries come out newest first.
TEST(WinInitRenameTest, SecondEntryLandsUnderTheFirstHeader) {
    std::string text;
    insertRenameEntry(text, "a=1\r\n");
    insertRenameEntry(text, "b=2\r\n");
    EXPECT_EQ(text, "[Rename]\r\nb=2\r\na=1\r\n");
}

}  // namespace
}  // namespace setup
