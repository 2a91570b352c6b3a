// What the script checker reports: one finding per mistake, with the file
// and line it is on, its severity and a stable code that authors can name
// to silence it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace setup::check {

enum class Severity { warning, error };

struct Finding {
    std::string file;
    std::size_t line = 1;  // from 1, as an editor counts
    Severity severity = Severity::error;
    std::string code;
    std::string text;
};

class Findings {
public:
    void add(std::string_view file, std::size_t line, Severity severity, std::string_view code, std::string text);
    void error(std::string_view file, std::size_t line, std::string_view code, std::string text) {
        add(file, line, Severity::error, code, std::move(text));
    }
    void warning(std::string_view file, std::size_t line, std::string_view code, std::string text) {
        add(file, line, Severity::warning, code, std::move(text));
    }

    const std::vector<Finding>& all() const noexcept { return findings_; }

private:
    std::vector<Finding> findings_;
};

// By file, then line; findings of one line keep the order they were found in.
void sortByPlace(std::vector<Finding>& findings);

// 0 without findings, 1 with warnings only, 2 with an error (or with a
// warning when warnings count as errors).
int exitCodeFor(const std::vector<Finding>& findings, bool warningsAreErrors);

}  // namespace setup::check
