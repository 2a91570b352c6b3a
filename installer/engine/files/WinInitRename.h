// The "[Rename]" entries of "WinInit.Ini", through which the Windows 95 family
// replaces files at its next start: the entry line and its insertion into the
// file's bytes.
#pragma once

#include <string>
#include <string_view>

namespace setup {

inline constexpr std::string_view renameSectionHeader = "[Rename]\r\n";

// "destination=source\r\n": at the next start the source is moved onto the
// destination. Both paths as they are (long names).
std::string renameEntryLine(std::string_view destination, std::string_view source);

// Puts the line first in the "[Rename]" section: directly after the header
// when the text has one (exact case, at the start of a line), otherwise at
// the end under a new header. A last line without its line end gets one
// first, so the new header starts a line of its own.
void insertRenameEntry(std::string& iniText, std::string_view line);

}  // namespace setup
