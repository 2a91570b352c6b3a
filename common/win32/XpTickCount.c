/* The static thread runtime of the 32-bit programs imports GetTickCount64
 * from kernel32 for its timed waits. Windows XP has no such function, and a
 * program importing it does not even load there. This file defines the
 * import slot itself, so the linker takes no import from kernel32: the slot
 * calls the system's function where there is one and falls back to
 * GetTickCount (which wraps after 49.7 days) where there is none. */
#include <windows.h>

typedef ULONGLONG(WINAPI *TickCount64)(void);

static ULONGLONG WINAPI tickCount64(void) {
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    /* Looked up on every call: no state, and nothing here may wait on a lock
     * of the thread runtime that calls it. */
    TickCount64 system =
        kernel ? (TickCount64)(void (*)(void))GetProcAddress(kernel, "GetTickCount64") : (TickCount64)0;
    return system ? system() : (ULONGLONG)GetTickCount();
}

TickCount64 tickCount64Import __asm__("__imp__GetTickCount64@0") = tickCount64;
