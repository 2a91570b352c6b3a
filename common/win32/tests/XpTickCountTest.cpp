// The 32-bit programs' own GetTickCount64 import slot (XpTickCount.c): the
// thread runtime's timed waits call through it.
#include "common/win32/XpTickCount.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using TickCount64 = ULONGLONG(WINAPI*)();
extern "C" TickCount64 tickCount64Import __asm__("__imp__GetTickCount64@0");

namespace {

TEST(XpTickCount, ImportSlotCountsMillisecondsLikeGetTickCount) {
    ASSERT_NE(tickCount64Import, nullptr);
    const DWORD before = ::GetTickCount();
    const ULONGLONG first = tickCount64Import();
    const DWORD after = ::GetTickCount();
    // The low 32 bits are GetTickCount's count, read between the two calls.
    EXPECT_LE(static_cast<DWORD>(first) - before, after - before);

    // Once the system's count has moved on, so has the slot's.
    const DWORD start = ::GetTickCount();
    for (int i = 0; i < 100000 && ::GetTickCount() == start; ++i) ::Sleep(1);
    ASSERT_NE(::GetTickCount(), start);
    const ULONGLONG second = tickCount64Import();
    EXPECT_GT(second, first);
    EXPECT_LT(second, first + 600000);
}

}  // namespace

// The XP path: GetTickCount's 32-bit count extended across its wrap. A fake
// count stands in for GetTickCount, which wraps only after 49.7 days.
namespace {

std::atomic<DWORD> fakeCount;
DWORD readFakeCount() { return fakeCount.load(); }
DWORD advanceFakeCount() { return fakeCount.fetch_add(7) + 7; }

TEST(XpTickCount, CountGoesOnPastTheWrapOf32Bits) {
    volatile ULONGLONG last = 0;
    struct Step { DWORD count; ULONGLONG expected; };
    const Step steps[] = {
        {0x00000010u, 0x00000010ull},
        {0xFFFFFF00u, 0xFFFFFF00ull},
        {0xFFFFFFFFu, 0xFFFFFFFFull},
        {0x00000005u, 0x100000005ull},  // wrapped
        {0x00000005u, 0x100000005ull},  // no time passed
        {0x80000000u, 0x180000000ull},
        {0x00000001u, 0x200000001ull},  // wrapped again, 2^31 later
    };
    for (const auto& step : steps) {
        fakeCount = step.count;
        EXPECT_EQ(extendTickCount(&last, readFakeCount), step.expected) << std::hex << step.count;
    }
}

TEST(XpTickCount, ThreadsSharingTheCountNeverSeeItGoBack) {
    volatile ULONGLONG last = 0;
    fakeCount = 0xFFFF0000u;
    extendTickCount(&last, readFakeCount);
    std::atomic<bool> wentBack{false};
    auto work = [&] {
        ULONGLONG previous = 0;
        for (int i = 0; i < 20000; ++i) {
            const ULONGLONG now = extendTickCount(&last, advanceFakeCount);
            if (now < previous) wentBack = true;
            previous = now;
        }
    };
    std::thread other(work);
    work();
    other.join();
    EXPECT_FALSE(wentBack.load());
    // At least 40000 steps of 7 from 0xFFFF0000: wrapped once, nothing lost.
    ASSERT_LT(fakeCount.load(), 0xFFFF0000u);
    EXPECT_EQ(extendTickCount(&last, readFakeCount), 0x100000000ull + fakeCount.load());
}

}  // namespace
