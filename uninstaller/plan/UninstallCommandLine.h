// The uninstaller's command line: "/S" removes without asking and shows no
// window, "/list" prints what would be done and removes nothing. Letter case
// does not matter. The program also starts a copy of itself with
// "/erase-after PID PATH [FOLDER...]" to remove its own file once it has ended.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace uninstall {

struct UninstallOptions {
    enum Mode { interactive, quiet, list, eraseAfter };
    Mode mode = interactive;
    // eraseAfter: the process to wait for, its program and the folders to
    // remove after it when they are empty.
    unsigned long processId = 0;
    std::string program;
    std::vector<std::string> folders;
};

// None for an unknown argument or a wrong combination ("/S /list").
std::optional<UninstallOptions> parseUninstallCommandLine(const std::vector<std::string>& arguments);

}  // namespace uninstall
