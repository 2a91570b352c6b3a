// Which family of Windows the installer runs on: it decides how a file in use
// is replaced at the next start and which key lists the fonts.
#pragma once

namespace setup {

enum class WindowsFamily { nt, windows95, other };

WindowsFamily runningWindowsFamily();

}  // namespace setup
