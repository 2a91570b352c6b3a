/* The 64-bit tick count made from a 32-bit one, for the GetTickCount64
 * stand-in of the 32-bit programs (XpTickCount.c). */
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The 32-bit count read32 gives, extended by the wraps seen since the last
 * call that shared this state (zero at first). Safe to call from several
 * threads at once; it must be called at least once every 49.7 days. */
ULONGLONG extendTickCount(volatile ULONGLONG *last, DWORD (*read32)(void));

#ifdef __cplusplus
}
#endif
