#include "installer/core/NearMiss.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace setup {
namespace {

constexpr std::string_view keys[] = {"EnableUninstaller", "SetupType", "ForceRestart", "Windows95", "Windows98"};

TEST(NearMissTest, NamesTheKeyAnAuthorMeant) {
    struct Case {
        std::string text;
        std::optional<std::string_view> meant;
    };
    const std::vector<Case> cases = {
        {"EnableUninstaller ", "EnableUninstaller"},  // a blank before "="
        {" SetupType", "SetupType"},
        {"enableuninstaller", "EnableUninstaller"},   // letter case
        {"EnableUninstaler", "EnableUninstaller"},    // one letter missing
        {"EnalbeUninstaller", "EnableUninstaller"},   // two letters swapped
        {"SetupTyp", "SetupType"},
        {"Windows96", "Windows95"},                   // a tie goes to the earlier candidate
        {"EnableUninstaller", std::nullopt},          // exact: no near miss
        {"Colour", std::nullopt},                     // nothing close
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(nearMiss(c.text, keys), c.meant) << c.text;
}

}  // namespace
}  // namespace setup
