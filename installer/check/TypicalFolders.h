// The values a check expands paths with: the installer's predefined folder
// variables as a typical Windows XP machine has them (English, user
// Administrator, Windows on C:, the CD on D:). The installer's paths are
// limited to 260 characters, so lengths are measured with these.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace setup::check {

using NamedValues = std::vector<std::pair<std::string, std::string>>;

// Every predefined variable, in the order the installer sets them, with the
// values a script is checked with.
const NamedValues& typicalFolders();

// The names whose folders exist on every machine and belong to the system
// or the user, not to a product (the drive roots aside).
const std::vector<std::string_view>& systemFolderNames();

// "Name=Value" lines (CR LF or LF); blank lines and lines starting with ";"
// or "#" are skipped. None, with the line number, for a line without "=".
struct VariablesFile {
    NamedValues values;
    std::size_t badLine = 0;
};
VariablesFile parseVariablesFile(std::string_view text);

}  // namespace setup::check
