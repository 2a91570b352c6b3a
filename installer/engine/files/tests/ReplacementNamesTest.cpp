/*
 * Checks the name searches used when a destination is taken. freeSwapName appends the first free
 * three-digit counter from 001 to 998, and freeFontPath inserts underscores before the extension.
 * Both take a PathExists predicate, here backed by a fixed set, so no file system is touched.
 */
#include "installer/engine/files/ReplacementNames.h"

#include "installer/files/PathText.h"

#include <gtest/gtest.h>

#include <set>

namespace setup {
namespace {

// The set is moved into the lambda, so the predicate owns it and reports only those paths as
// existing.
PathExists among(std::set<std::string> taken) {
    return [taken = std::move(taken)](const std::string& path) { return taken.count(path) > 0; };
}

TEST(FreeSwapNameTest, FirstFreeCounterAfterTheDestination) {
    const std::string dest = "C:\\App\\tool.dll";
    // The destination itself being taken plays no part; only the counter names are checked.
    EXPECT_EQ(freeSwapName(dest, among({dest})), dest + "001");
    EXPECT_EQ(freeSwapName(dest, among({dest, dest + "001"})), dest + "002");
    // Gaps are used: the first free number wins.
    EXPECT_EQ(freeSwapName(dest, among({dest + "001", dest + "002", dest + "004"})), dest + "003");
}

// With x.dll001 to x.dll998 all taken there is no name. Freeing 998 then yields it, which shows
// 998 is the last number tried.
TEST(FreeSwapNameTest, NoneWhenAllNineHundredNinetyEightAreTaken) {
    std::set<std::string> taken;
    for (int i = 1; i <= 998; ++i) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%03d", i);
        taken.insert(std::string("x.dll") + digits);
    }
    EXPECT_EQ(freeSwapName("x.dll", among(taken)), std::nullopt);
    taken.erase("x.dll998");
    EXPECT_EQ(freeSwapName("x.dll", among(taken)), "x.dll998");
}

// Without an extension, the underscores go in front of the file name ("ab" becomes "_ab", then
// "__ab"), and a bare name with no folder works too.
TEST(FreeFontPathTest, UnderscoresBeforeTheExtensionUntilFree) {
    struct Case {
        const char* what;
        const char* destination;
        std::set<std::string> taken;
        const char* expected;
    };
    const Case cases[] = {
        {"free", "C:\\WINDOWS\\Fonts\\face.ttf", {}, "C:\\WINDOWS\\Fonts\\face.ttf"},
        {"taken once", "C:\\WINDOWS\\Fonts\\face.ttf", {"C:\\WINDOWS\\Fonts\\face.ttf"},
         "C:\\WINDOWS\\Fonts\\face_.ttf"},
        {"taken twice", "C:\\WINDOWS\\Fonts\\face.ttf",
         {"C:\\WINDOWS\\Fonts\\face.ttf", "C:\\WINDOWS\\Fonts\\face_.ttf"}, "C:\\WINDOWS\\Fonts\\face__.ttf"},
        {"short name", "C:\\F\\ab", {"C:\\F\\ab", "C:\\F\\_ab"}, "C:\\F\\__ab"},
        {"no folder", "a.ttf", {"a.ttf"}, "a_.ttf"},
    };
    for (const auto& c : cases) EXPECT_EQ(freeFontPath(c.destination, among(c.taken)), c.expected) << c.what;
}

// Gives up when every candidate exists, and when the path already fills pathBufferSize, since no
// longer name would fit even with nothing taken.
TEST(FreeFontPathTest, EndsWhenThePathBufferIsFull) {
    const PathExists everything = [](const std::string&) { return true; };
    EXPECT_EQ(freeFontPath("C:\\Fonts\\face.ttf", everything), std::nullopt);
    const std::string longest(pathBufferSize - 1, 'x');
    EXPECT_EQ(freeFontPath(longest + "y", [](const std::string&) { return false; }), std::nullopt);
}

}  // namespace
}  // namespace setup
