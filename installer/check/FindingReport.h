// The findings as a compiler prints them, or as JSON for editors and CI.
#pragma once

#include "installer/check/Findings.h"

#include <string>
#include <vector>

namespace setup::check {

// "file:line: error|warning: CODE: text", one finding a line. Warnings that
// count as errors are printed as errors.
std::string compilerStyleReport(const std::vector<Finding>& findings, bool warningsAreErrors);

// An array of {"file", "line", "severity", "code", "message"} objects. The
// texts are the script's own bytes: control characters are escaped, other
// bytes pass unchanged.
std::string jsonReport(const std::vector<Finding>& findings, bool warningsAreErrors);

}  // namespace setup::check
