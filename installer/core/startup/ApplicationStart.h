// How the run-application step after the last page starts the installed
// application named by Application_Pathname: a text with ".exe" in it is a
// program with, perhaps, arguments after the ".exe"; anything else is a
// document for the shell.
#pragma once

#include <string>
#include <string_view>

namespace setup {

struct ApplicationStart {
    enum Kind { process, shellOpen };
    Kind kind = shellOpen;
    // For a process: the program's path in double quotes, then the
    // arguments as they stood. For the shell: the text itself.
    std::string command;
    // The program's folder (for the shell, the text's), with its backslash.
    std::string workingFolder;
};

// ".exe" is looked for with letter case counting. The program's path ends
// at the first ".exe" followed by a blank or the end of the text, so a path
// with blanks ("C:\Program Files\...") can never start another program;
// a text already starting with a double quote is taken as it is.
ApplicationStart applicationStart(std::string_view pathname);

}  // namespace setup
