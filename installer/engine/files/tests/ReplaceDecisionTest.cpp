/*
 * Checks replacesExisting, which decides from an install mode and optional version and time facts
 * whether the incoming file replaces the existing one. It also checks the helpers mapping a mode
 * to a rule and to the facts it reads. Mode 0 replaces, modes 1 to 6 compare, and modes 7, -1 and
 * 100 keep.
 */
#include "installer/engine/files/ReplaceDecision.h"

#include <gtest/gtest.h>

namespace setup {
namespace {

// Packs four 16-bit parts with the first in the top bits, so version(2,0,0,0) orders above
// version(1,9,9,9).
constexpr std::uint64_t version(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
    return (std::uint64_t{a} << 48) | (std::uint64_t{b} << 32) | (std::uint64_t{c} << 16) | d;
}

// Times are plain numbers whose order alone matters.
constexpr std::uint64_t older = 1000;
constexpr std::uint64_t newer = 2000;
// An empty optional stands for a version or time that could not be read.
const std::optional<std::uint64_t> none;

// A FileFacts row lists the version first and the time second, as the braces below show.
struct Case {
    const char* what;
    int mode;
    FileFacts existing;
    FileFacts incoming;
    bool replaced;
};

// Mode 1 replaces on an equal or higher version, mode 2 only on a strictly higher one. Modes 3 and
// 4 do the same with times. Mode 5 replaces when mode 1 or mode 3 would, and mode 6 when mode 2 or
// mode 4 would. A missing value on either side makes that comparison fail.
TEST(ReplaceDecisionTest, EveryModeOnVersionsAndTimes) {
    const auto v2000 = version(2, 0, 0, 0);
    const auto v1005 = version(1, 0, 0, 5);
    const Case cases[] = {
        {"mode 0 replaces even a newer file", 0, {v2000, newer}, {v1005, older}, true},
        {"mode 0 without anything known", 0, {}, {}, true},

        {"mode 1 equal versions", 1, {v1005, newer}, {v1005, older}, true},
        {"mode 1 newer version", 1, {v1005, older}, {v2000, older}, true},
        {"mode 1 older version", 1, {v2000, older}, {v1005, newer}, false},
        {"mode 1 existing file has no version", 1, {none, older}, {v2000, newer}, false},
        {"mode 1 new file has no version", 1, {v1005, older}, {none, newer}, false},
        {"mode 2 equal versions", 2, {v1005, older}, {v1005, newer}, false},
        {"mode 2 2.0.0.0 over 1.0.0.5", 2, {v1005, newer}, {v2000, older}, true},
        {"mode 2 1.0.0.5 over 2.0.0.0", 2, {v2000, older}, {v1005, newer}, false},
        {"mode 2 without versions", 2, {}, {}, false},
        // The high double word decides before the low one.
        {"mode 2 low word only", 2, {version(1, 0, 0, 9), none}, {version(1, 0, 1, 0), none}, true},
        {"mode 2 high word wins", 2, {version(1, 9, 9, 9), none}, {version(2, 0, 0, 0), none}, true},

        {"mode 3 equal times", 3, {v2000, older}, {v1005, older}, true},
        {"mode 3 later time", 3, {none, older}, {none, newer}, true},
        {"mode 3 earlier time", 3, {v1005, newer}, {v2000, older}, false},
        {"mode 3 time unknown", 3, {none, none}, {none, newer}, false},
        {"mode 4 equal times", 4, {none, older}, {none, older}, false},
        {"mode 4 later time", 4, {none, older}, {none, newer}, true},

        {"mode 5 newer version, older time", 5, {v1005, newer}, {v2000, older}, true},
        {"mode 5 older version, later time", 5, {v2000, older}, {v1005, newer}, true},
        {"mode 5 older version, earlier time", 5, {v2000, newer}, {v1005, older}, false},
        {"mode 5 no versions, equal times", 5, {none, older}, {none, older}, true},
        {"mode 6 equal versions, equal times", 6, {v1005, older}, {v1005, older}, false},
        {"mode 6 equal versions, later time", 6, {v1005, older}, {v1005, newer}, true},
        {"mode 6 newer version, earlier time", 6, {v1005, newer}, {v2000, older}, true},

        {"mode 7 keeps", 7, {v1005, older}, {v2000, newer}, false},
        {"mode -1 keeps", -1, {v1005, older}, {v2000, newer}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(replacesExisting(c.mode, c.existing, c.incoming), c.replaced) << c.what;
}

// The two predicates tell a caller which facts to gather. Mode 5 reads both, modes 1 and 2 only
// versions, modes 3 and 4 only times, and replace or keep modes read neither.
TEST(ReplaceDecisionTest, RuleAndWhatEachModeReads) {
    struct ModeCase {
        int mode;
        ExistingFileRule rule;
        bool versions;
        bool times;
    };
    const ModeCase cases[] = {
        {0, ExistingFileRule::replace, false, false}, {1, ExistingFileRule::compare, true, false},
        {2, ExistingFileRule::compare, true, false},  {3, ExistingFileRule::compare, false, true},
        {4, ExistingFileRule::compare, false, true},  {5, ExistingFileRule::compare, true, true},
        {6, ExistingFileRule::compare, true, true},   {7, ExistingFileRule::keep, false, false},
        {-1, ExistingFileRule::keep, false, false},   {100, ExistingFileRule::keep, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ruleForMode(c.mode), c.rule) << c.mode;
        EXPECT_EQ(modeComparesVersions(c.mode), c.versions) << c.mode;
        EXPECT_EQ(modeComparesTimes(c.mode), c.times) << c.mode;
    }
}

}  // namespace
}  // namespace setup
