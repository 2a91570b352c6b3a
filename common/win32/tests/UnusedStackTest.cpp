// Releasing the stack below a thread's frame: what lies above stays, the
// released pages are no longer resident, and the stack is as usable as
// before, down to its end.
#include "common/win32/UnusedStack.h"

#include "common/win32/Handles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The working-set query of Vista's PSAPI, looked up at run time (the headers
// target XP).
union WorkingSetBlock {
    ULONG_PTR flags;
    struct {
        ULONG_PTR valid : 1;
        ULONG_PTR rest : sizeof(ULONG_PTR) * 8 - 1;
    } bits;
};
struct WorkingSetEntry {
    void* address;
    WorkingSetBlock attributes;
};
using QueryWorkingSetEx = BOOL(WINAPI*)(HANDLE, void*, DWORD);

QueryWorkingSetEx workingSetQuery() {
    if (HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll"))
        if (FARPROC query = ::GetProcAddress(kernel, "K32QueryWorkingSetEx"))
            return reinterpret_cast<QueryWorkingSetEx>(reinterpret_cast<void*>(query));
    return nullptr;
}

bool isResident(const volatile void* address) {
    WorkingSetEntry entry{const_cast<void*>(address), {}};
    const QueryWorkingSetEx query = workingSetQuery();
    return query && query(::GetCurrentProcess(), &entry, sizeof entry) && entry.attributes.bits.valid;
}

const volatile char* pageBelow(const volatile void* address, std::uintptr_t bytes) {
    return reinterpret_cast<const volatile char*>((reinterpret_cast<std::uintptr_t>(address) - bytes) & ~std::uintptr_t{0xFFF});
}

constexpr std::uintptr_t deepOffset = 512 * 1024;

// Fills a large frame and reads it back: the stack far below works.
__attribute__((noinline)) bool useDeepStack() {
    volatile unsigned char block[600 * 1024];
    for (unsigned i = 0; i < sizeof block; ++i) block[i] = static_cast<unsigned char>(i * 13);
    for (unsigned i = 0; i < sizeof block; ++i)
        if (block[i] != static_cast<unsigned char>(i * 13)) return false;
    return true;
}

struct Observation {
    bool queryAvailable = false;
    bool deepResidentBefore = false;
    bool deepResidentAfter = true;
    bool frameResidentAfter = false;
    bool frameKept = false;
    bool deepUsable = false;
};

DWORD WINAPI observeFreshThread(void* parameter) {
    Observation& seen = *static_cast<Observation*>(parameter);
    volatile unsigned char frame[8192];
    for (unsigned i = 0; i < sizeof frame; ++i) frame[i] = static_cast<unsigned char>(i * 7 + 1);
    seen.queryAvailable = workingSetQuery() != nullptr;
    seen.deepResidentBefore = isResident(pageBelow(frame, deepOffset));

    win32::releaseUnusedStack();

    seen.deepResidentAfter = isResident(pageBelow(frame, deepOffset));
    seen.frameResidentAfter = isResident(frame) && isResident(frame + sizeof frame - 1);
    seen.frameKept = true;
    for (unsigned i = 0; i < sizeof frame; ++i)
        if (frame[i] != static_cast<unsigned char>(i * 7 + 1)) seen.frameKept = false;
    seen.deepUsable = useDeepStack();
    return 0;
}

Observation observeInNewThread() {
    Observation seen;
    const win32::UniqueKernelHandle thread(::CreateThread(nullptr, 0, &observeFreshThread, &seen, 0, nullptr));
    EXPECT_TRUE(thread);
    if (thread) ::WaitForSingleObject(thread.get(), INFINITE);
    return seen;
}

TEST(UnusedStack, ReleasesThePagesBelowTheFrameAndKeepsTheFrame) {
    const Observation seen = observeInNewThread();
    ASSERT_TRUE(seen.queryAvailable);
    // A system that did not clear the new stack has nothing there to release.
    if (!seen.deepResidentBefore) GTEST_SKIP() << "the new thread's stack was not resident below its frame";
    EXPECT_FALSE(seen.deepResidentAfter);
    EXPECT_TRUE(seen.frameResidentAfter);
    EXPECT_TRUE(seen.frameKept);
}

TEST(UnusedStack, TheStackStaysUsableToItsEnd) {
    const Observation seen = observeInNewThread();
    EXPECT_TRUE(seen.frameKept);
    EXPECT_TRUE(seen.deepUsable);
}

TEST(UnusedStack, CalledTwiceOnABusyThreadLeavesItWorking) {
    // The test runner's own thread, with frames of its own above this one.
    win32::releaseUnusedStack();
    win32::releaseUnusedStack();
    EXPECT_TRUE(useDeepStack());
}

}  // namespace
