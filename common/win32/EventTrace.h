// Where a program's time goes, measured on the real system: marks with a
// timestamp, taken from any thread. Off unless the environment variable
// NORVANE_TRACE names a file when the first mark is made; then each mark is
// kept in a fixed table in memory (no allocation, no system call besides the
// clock, so tracing barely moves what it measures) and writeTrace() writes
// the table to that file, one line per mark, after a first line "# process
// created at S s since 1970 (UTC)":
//   milliseconds since the process was created <TAB> thread id <TAB> event <TAB> detail
// Events are string literals; the detail is a number of the caller's (a
// record's index, a slept duration), -1 when there is none.
#pragma once

namespace win32 {

void traceMark(const char* event, long detail = -1) noexcept;
// Whether marks are being kept, for callers whose detail costs something.
bool tracing() noexcept;
// Writes what was marked so far and empties the table. Nothing when off.
void writeTrace() noexcept;

}  // namespace win32
