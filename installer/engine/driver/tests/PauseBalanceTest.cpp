#include "installer/engine/driver/PauseBalance.h"

#include <gtest/gtest.h>

#include <vector>

namespace setup {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// Each step: how much longer than asked the sleep took, and how long the
// next pause must then sleep.
struct Step {
    microseconds late;
    microseconds nextSleep;
};

void follow(const std::vector<Step>& steps) {
    PauseBalance balance;
    const microseconds nominal = milliseconds(50);
    microseconds asked = balance.sleepFor(nominal);
    EXPECT_EQ(asked, nominal);
    for (const Step& step : steps) {
        balance.slept(nominal, asked + step.late);
        asked = balance.sleepFor(nominal);
        EXPECT_EQ(asked, step.nextSleep) << "after a sleep " << step.late.count() << " us late";
    }
}

TEST(PauseBalanceTest, AnOversleptPauseShortensTheNextSoTheSumStaysNominal) {
    // 50 + 3 ms, then 47 + 1, then 49 + 0: 150 ms for three pauses.
    follow({{milliseconds(3), milliseconds(47)},
            {milliseconds(1), milliseconds(49)},
            {microseconds(0), milliseconds(50)}});
}

TEST(PauseBalanceTest, APunctualRunSleepsEveryPauseWhole) {
    follow({{microseconds(0), milliseconds(50)}, {microseconds(0), milliseconds(50)}});
}

TEST(PauseBalanceTest, AnEarlyWakeUpIsNotMadeUpForByALongerPause) {
    follow({{milliseconds(-5), milliseconds(50)}, {milliseconds(2), milliseconds(48)}});
}

TEST(PauseBalanceTest, ALongStallShortensPausesToHalfAndIsForgivenBeyondOnePause) {
    // 200 ms late: at most one pause's worth (50 ms) is carried, repaid by
    // half-length pauses, 25 ms at a time.
    follow({{milliseconds(200), milliseconds(25)},
            {microseconds(0), milliseconds(25)},
            {microseconds(0), milliseconds(50)}});
}

}  // namespace
}  // namespace setup
