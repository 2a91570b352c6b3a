// How the reinstall test starts the earlier installation's uninstaller from
// its Add/Remove Programs entry ("UninstallString").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace setup {

struct ProgramStart {
    std::string commandLine;
    std::string workingFolder;  // ends with a backslash; empty for the current folder
};

// The entry as this installer writes it, the double-quoted path of
// uninstall.exe: the command line is the value with its first character
// made a double quote, the working folder the folder of the text between
// the first and the last character. A value that is not quoted is taken as
// a bare path and quoted whole. None for an empty value.
std::optional<ProgramStart> uninstallerStart(std::string_view uninstallString);

// The text between double quotes.
std::string quoted(std::string_view text);

// The folder part of a path, up to and including its last backslash;
// empty when it has none.
std::string folderOf(std::string_view path);

}  // namespace setup
