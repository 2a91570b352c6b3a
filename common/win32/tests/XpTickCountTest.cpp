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

    ::Sleep(50);
    const ULONGLONG second = tickCount64Import();
    EXPECT_GE(second, first + 40);
    EXPECT_LT(second, first + 20000);
}

}  // namespace
