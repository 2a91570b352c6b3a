// The feed against a bar stepped message by message: the fed bar is never
// ahead of the other, shows the same once the feed is flushed (as it is
// before anything else reaches the dialog), and got far fewer messages.
#include "installer/ui/pages/ProgressBarFeed.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

namespace setup {
namespace {

int positionMessages = 0;
int rangeMessages = 0;
WNDPROC barProcedure = nullptr;

// Counts the messages that move the fed bar or change its range.
LRESULT CALLBACK countingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == PBM_SETPOS || message == PBM_STEPIT) ++positionMessages;
    if (message == PBM_SETRANGE32 || message == PBM_SETSTEP) ++rangeMessages;
    return ::CallWindowProcW(barProcedure, window, message, wParam, lParam);
}

class ProgressBarFeedTest : public ::testing::Test {
protected:
    void SetUp() override {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
        ::InitCommonControlsEx(&controls);
        plain_ = makeBar(10);
        fed_ = makeBar(40);
        barProcedure = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(fed_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&countingProcedure)));
        positionMessages = 0;
        rangeMessages = 0;
    }
    void TearDown() override {
        ::DestroyWindow(plain_);
        ::DestroyWindow(fed_);
    }
    // The width of the Process dialog's bars.
    static HWND makeBar(int top) {
        return ::CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_POPUP | WS_BORDER, 0, top, 357, 15, nullptr, nullptr,
                                 nullptr, nullptr);
    }
    static int drawn(HWND bar) {
        RECT client{};
        ::GetClientRect(bar, &client);
        const auto upper = static_cast<long long>(::SendMessageW(bar, PBM_GETRANGE, FALSE, 0));
        const auto position = static_cast<long long>(::SendMessageW(bar, PBM_GETPOS, 0, 0));
        return upper == 0 ? 0 : static_cast<int>(position * client.right / upper);
    }

    HWND plain_ = nullptr;
    HWND fed_ = nullptr;
};

struct FeedCase {
    std::uint32_t total;
    std::uint32_t step;
    int steps;
};

class ProgressBarFeedCases : public ProgressBarFeedTest, public ::testing::WithParamInterface<FeedCase> {};

TEST_P(ProgressBarFeedCases, DrawsWhatPlainStepsDrawWithFewMessages) {
    const FeedCase& c = GetParam();
    ::SendMessageW(plain_, PBM_SETRANGE32, 0, c.total);
    ::SendMessageW(plain_, PBM_SETSTEP, c.step, 0);
    ProgressBarFeed feed(fed_);
    feed.setRange(c.total, c.step);
    for (int i = 0; i < c.steps; ++i) {
        const int before = drawn(plain_);
        ::SendMessageW(plain_, PBM_STEPIT, 0, 0);
        feed.step();
        // Behind by what is held back, never ahead (a start-over shows at once).
        if (drawn(plain_) >= before) ASSERT_LE(drawn(fed_), drawn(plain_)) << "after step " << i + 1;
        else ASSERT_EQ(drawn(fed_), drawn(plain_)) << "after step " << i + 1;
        if (i % 997 == 0) {
            feed.flush();
            ASSERT_EQ(::SendMessageW(fed_, PBM_GETPOS, 0, 0), ::SendMessageW(plain_, PBM_GETPOS, 0, 0));
        }
    }
    feed.flush();
    EXPECT_EQ(::SendMessageW(fed_, PBM_GETPOS, 0, 0), ::SendMessageW(plain_, PBM_GETPOS, 0, 0));
    EXPECT_LE(positionMessages, 2 * 357 + 30) << positionMessages << " for " << c.steps << " steps";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressBarFeedCases,
    ::testing::Values(
        // A 200 MB member in 16 KiB blocks: 12208 steps, the last one past
        // the end, where the bar starts over.
        FeedCase{200000000, 16384, 12208},
        // A small member: one block already past the end.
        FeedCase{1000, 16384, 1},
        // Records of a section, one step each, and more steps than records.
        FeedCase{20, 1, 20}, FeedCase{3, 1, 7},
        // A range of 0: every step starts over.
        FeedCase{0, 1, 3}));

TEST_F(ProgressBarFeedTest, ANewRangeComesAfterTheStepsHeldBack) {
    ProgressBarFeed feed(fed_);
    feed.setRange(1000000, 1);
    for (int i = 0; i < 1000; ++i) feed.step();  // less than one pixel's worth
    feed.setRange(10, 1);  // the control keeps the position inside the new range
    EXPECT_EQ(::SendMessageW(fed_, PBM_GETPOS, 0, 0), 10);
    feed.step();  // past the end: it starts over
    ::SendMessageW(plain_, PBM_SETRANGE32, 0, 10);
    ::SendMessageW(plain_, PBM_SETSTEP, 1, 0);
    ::SendMessageW(plain_, PBM_SETPOS, 10, 0);
    ::SendMessageW(plain_, PBM_STEPIT, 0, 0);
    EXPECT_EQ(::SendMessageW(fed_, PBM_GETPOS, 0, 0), ::SendMessageW(plain_, PBM_GETPOS, 0, 0));
}

TEST_F(ProgressBarFeedTest, ARangeTheBarHasIsNotToldAgain) {
    ProgressBarFeed feed(fed_);
    feed.setRange(0, 1);
    EXPECT_EQ(rangeMessages, 2);
    feed.setRange(0, 1);  // the next empty section
    EXPECT_EQ(rangeMessages, 2);
    feed.step();
    feed.setRange(0, 1);
    EXPECT_EQ(rangeMessages, 2);
    // A new step size alone is told, with its range.
    feed.setRange(0, 2);
    EXPECT_EQ(rangeMessages, 4);
    EXPECT_EQ(::SendMessageW(fed_, PBM_GETRANGE, FALSE, 0), 0);
    // Nor the control's own range and step at the start, which the feed
    // takes a new bar to have.
    ProgressBarFeed fresh(fed_);
    fresh.setRange(100, 10);
    EXPECT_EQ(rangeMessages, 4);
    EXPECT_EQ(::SendMessageW(plain_, PBM_GETRANGE, FALSE, 0), 100);
    EXPECT_EQ(::SendMessageW(plain_, PBM_SETSTEP, 10, 0), 10);  // answers the step it had
}

}  // namespace
}  // namespace setup
