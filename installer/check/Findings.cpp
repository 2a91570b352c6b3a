/*
 * Keeps findings in the order they are added, and from a finished list derives two things: an
 * order by place and the process's exit code.
 */
#include "installer/check/Findings.h"

#include <algorithm>

namespace setup::check {

void Findings::add(std::string_view file, std::size_t line, Severity severity, std::string_view code,
                   std::string text) {
    findings_.push_back({std::string(file), line, severity, std::string(code), std::move(text)});
}

// Files compare by the bytes of their labels. stable_sort keeps findings of the same file and line
// in the order they were added.
void sortByPlace(std::vector<Finding>& findings) {
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
}

int exitCodeFor(const std::vector<Finding>& findings, bool warningsAreErrors) {
    int code = 0;
    for (const Finding& f : findings)
        code = std::max(code, f.severity == Severity::error || warningsAreErrors ? 2 : 1);
    return code;
}

}  // namespace setup::check
