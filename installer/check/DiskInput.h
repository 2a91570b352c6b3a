// A check's input read from the disk: the script, the files beside it found
// without regard to letter case (as on the CD), and the archive's directory.
#pragma once

#include "installer/check/CheckInput.h"
#include "installer/check/CommandLine.h"

#include <string>
#include <variant>

namespace setup::check {

// The input, or the reason it could not be read.
std::variant<CheckInput, std::string> readDiskInput(const Options& options);

}  // namespace setup::check
