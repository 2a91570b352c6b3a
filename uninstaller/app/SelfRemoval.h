// A running program cannot delete its own file. The uninstaller copies itself
// into the temporary folder and starts the copy, which waits for the
// uninstaller to end, deletes its file and then the folders that held it
// (each only when empty). The copy is marked for deletion at the next start
// of Windows, when nothing runs it any more.
#pragma once

#include <string>
#include <vector>

namespace uninstall {

// False when the copy could not be made or started.
bool startSelfRemoval(const std::wstring& program, const std::vector<std::wstring>& folders);

// The copy's work: waits for the process (at most a minute), deletes the
// program (or marks it for deletion at restart when it stays in use), then
// the folders, in order, each only when empty.
void eraseAfterExit(unsigned long processId, const std::wstring& program, const std::vector<std::wstring>& folders);

}  // namespace uninstall
