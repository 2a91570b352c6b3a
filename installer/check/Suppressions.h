// Findings an author has looked at and accepted, kept with the script: lines
// before the script's first section, which the installer never reads.
//
//   ; setupcheck: ignore CODE            the code nowhere in this check
//   ; setupcheck: ignore CODE line N     the code on line N of the script
//
// The ";" may be "#" or left out. A directive that silences nothing is
// itself reported, so stale ones do not pile up.
#pragma once

#include "installer/check/Findings.h"

#include <string>
#include <string_view>
#include <vector>

namespace setup::check {

class Suppressions {
public:
    // Reads the directives of a script; malformed ones are reported.
    Suppressions(std::string_view scriptText, std::string_view scriptLabel, Findings& findings);

    // The findings without those the directives silence; reports the
    // directives that silenced nothing.
    std::vector<Finding> apply(const std::vector<Finding>& findings) const;

private:
    struct Directive {
        std::size_t line;  // where the directive is
        std::string code;
        std::size_t target = 0;  // 0: the whole check
    };
    std::string scriptLabel_;
    std::vector<Directive> directives_;
};

}  // namespace setup::check
