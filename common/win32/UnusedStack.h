// Giving back the pages of a thread's stack that lie below its frame.
//
// Wine clears close to a megabyte of every new thread's stack before the
// thread's first instruction, so those pages are resident for the thread's
// whole life although a program like the installer never goes that deep.
// Called first thing in a thread, releaseUnusedStack() tells the system that
// the contents of the committed pages below the caller's frame (less a
// margin for the calls still to come) are of no interest: the pages stay
// committed and usable, and are resident again only once the stack grows
// there. Where nothing was cleared (Windows commits a stack as it grows)
// there is little or nothing to release.
#pragma once

namespace win32 {

// Best effort: a query or a release that fails leaves the stack as it was.
void releaseUnusedStack() noexcept;

}  // namespace win32
