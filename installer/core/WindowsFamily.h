// Which family of Windows the installer runs on, as GetVersionEx reports it:
// it decides the common folders, how a file in use is replaced at the next
// start and which key lists the fonts. A failed query counts as NT.
#pragma once

namespace setup {

enum class WindowsFamily { nt, windows95, other };

WindowsFamily runningWindowsFamily();

}  // namespace setup
