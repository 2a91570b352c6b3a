#include "common/win32/UnusedStack.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

namespace win32 {
namespace {

// Bytes below the caller's frame that are kept as they are: the calls made
// here, and whatever the caller calls next, run there.
constexpr std::uintptr_t keptStackBelowFrame = 64 * 1024;

bool isPlainReadWrite(const MEMORY_BASIC_INFORMATION& region) {
    return region.State == MEM_COMMIT && (region.Protect & (PAGE_GUARD | PAGE_NOACCESS)) == 0 &&
           (region.Protect & (PAGE_READWRITE | PAGE_EXECUTE_READWRITE)) != 0;
}

}  // namespace

void releaseUnusedStack() noexcept {
    volatile char frameMarker = 0;
    const auto frame = reinterpret_cast<std::uintptr_t>(&frameMarker);
    MEMORY_BASIC_INFORMATION stack{};
    if (::VirtualQuery(const_cast<char*>(&frameMarker), &stack, sizeof stack) == 0) return;
    SYSTEM_INFO system{};
    ::GetSystemInfo(&system);
    const std::uintptr_t page = system.dwPageSize;
    const auto low = reinterpret_cast<std::uintptr_t>(stack.AllocationBase);
    if (frame - low <= keptStackBelowFrame) return;
    const std::uintptr_t keepFrom = (frame - keptStackBelowFrame) & ~(page - 1);

    // The stack's allocation is several regions (guard pages at its low end,
    // then committed pages); only plain committed read-write pages are told.
    for (std::uintptr_t at = low; at < keepFrom;) {
        MEMORY_BASIC_INFORMATION region{};
        if (::VirtualQuery(reinterpret_cast<void*>(at), &region, sizeof region) == 0 ||
            region.AllocationBase != stack.AllocationBase)
            return;
        const std::uintptr_t end =
            std::min<std::uintptr_t>(reinterpret_cast<std::uintptr_t>(region.BaseAddress) + region.RegionSize, keepFrom);
        if (end <= at) return;
        if (isPlainReadWrite(region))
            ::VirtualAlloc(reinterpret_cast<void*>(at), end - at, MEM_RESET, PAGE_READWRITE);
        at = end;
    }
}

}  // namespace win32
