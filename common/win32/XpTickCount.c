/* The static thread runtime of the 32-bit programs imports GetTickCount64
 * from kernel32 for its timed waits. Windows XP has no such function, and a
 * program importing it does not even load there. This file defines the
 * import slot itself, so the linker takes no import from kernel32: the slot
 * calls the system's function where there is one and otherwise extends
 * GetTickCount's 32-bit count (which wraps after 49.7 days) to 64 bits, so a
 * timed wait that spans the wrap does not wait for weeks. */
#include <windows.h>

#include "common/win32/XpTickCount.h"

typedef ULONGLONG(WINAPI *TickCount64)(void);

ULONGLONG extendTickCount(volatile ULONGLONG *last, DWORD (*read32)(void)) {
    /* The last count handed out: its low half is the 32-bit count it was
     * made from. A compare-and-swap loop, no lock: nothing here may wait on
     * a lock of the thread runtime that calls it. The 32-bit count is read
     * after the last value is, so when the swap succeeds no later reading
     * was stored before it, and the distance forward, taken modulo 2^32,
     * counts a wrap in between. Calls must come at least once in 49.7 days,
     * which every timed wait's own calls see to. */
    for (;;) {
        const ULONGLONG seen = __atomic_load_n(last, __ATOMIC_ACQUIRE);
        const DWORD now = read32();
        const ULONGLONG next = seen + (DWORD)(now - (DWORD)seen);
        ULONGLONG expected = seen;
        if (__atomic_compare_exchange_n(last, &expected, next, 0, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE)) return next;
    }
}

static DWORD systemTickCount(void) { return GetTickCount(); }

static volatile ULONGLONG lastTickCount;

static ULONGLONG WINAPI tickCount64(void) {
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    /* Looked up on every call: nothing here may wait on a lock of the thread
     * runtime that calls it. */
    TickCount64 system =
        kernel ? (TickCount64)(void (*)(void))GetProcAddress(kernel, "GetTickCount64") : (TickCount64)0;
    return system ? system() : extendTickCount(&lastTickCount, systemTickCount);
}

TickCount64 tickCount64Import __asm__("__imp__GetTickCount64@0") = tickCount64;
