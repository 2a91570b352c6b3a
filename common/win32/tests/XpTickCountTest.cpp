// The 32-bit programs' own GetTickCount64 import slot (XpTickCount.c): the
// thread runtime's timed waits call through it.
#include <windows.h>

#include <gtest/gtest.h>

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
