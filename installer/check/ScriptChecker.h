// The whole check of a script: every finding of every check in one run,
// sorted by file and line, less those the script's directives silence.
#pragma once

#include "installer/check/CheckInput.h"
#include "installer/check/Findings.h"

#include <vector>

namespace setup::check {

std::vector<Finding> checkScript(const CheckInput& input);

}  // namespace setup::check
