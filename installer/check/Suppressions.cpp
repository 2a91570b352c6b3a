/*
 * Reads suppression directives from the lines before a script's first section and filters the
 * finished findings through them. The constructor parses once and reports each malformed directive
 * into the shared findings. apply then drops every finding whose code matches a directive, either
 * anywhere or on the directive's target line of the script itself, and appends an unused-directive
 * warning for each directive that matched nothing.
 */
#include "installer/check/Suppressions.h"

#include <algorithm>
#include <cctype>

namespace setup::check {
namespace {

constexpr std::string_view marker = "setupcheck:";

std::string_view skipBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

// The next blank-separated word, taken off the text.
std::string_view nextWord(std::string_view& text) {
    text = skipBlanks(text);
    // find_first_of gives npos when no blank follows; min turns that into the text's end, so the
    // last word is taken whole.
    const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

bool isNumber(std::string_view word) {
    // Fewer than 10 digits, so the largest accepted, 999999999, fits even a 32-bit unsigned long
    // and std::stoul below cannot overflow.
    return !word.empty() && word.size() < 10 &&
           std::all_of(word.begin(), word.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

Suppressions::Suppressions(std::string_view text, std::string_view scriptLabel, Findings& findings)
    : scriptLabel_(scriptLabel) {
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted for every line, blank ones too, so a directive's number is its 1-based physical
        // line in the text.
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Tested before blanks are skipped, so an indented "[" does not end the scan.
        if (!line.empty() && line.front() == '[') break;  // the first section: the installer reads from here

        line = skipBlanks(line);
        // One comment sign is dropped, then blanks, so "#  setupcheck:" matches; the marker is
        // case-sensitive and must follow directly.
        if (!line.empty() && (line.front() == ';' || line.front() == '#')) line = skipBlanks(line.substr(1));
        if (line.substr(0, marker.size()) != marker) continue;
        line.remove_prefix(marker.size());

        const std::string_view verb = nextWord(line);
        const std::string_view code = nextWord(line);
        const std::string_view at = nextWord(line);
        const std::string_view target = nextWord(line);
        const bool wholeCheck = at.empty();
        const bool oneLine = at == "line" && isNumber(target) && nextWord(line).empty();
        if (verb != "ignore" || code.empty() || !(wholeCheck || oneLine)) {
            findings.warning(scriptLabel, number, "bad-directive",
                             "a directive reads \"setupcheck: ignore CODE\" or \"setupcheck: ignore CODE line N\"");
            continue;
        }
        directives_.push_back({number, std::string(code), oneLine ? std::stoul(std::string(target)) : 0});
    }
}

std::vector<Finding> Suppressions::apply(const std::vector<Finding>& findings) const {
    std::vector<bool> used(directives_.size(), false);
    std::vector<Finding> kept;
    for (const Finding& f : findings) {
        bool silenced = false;
        // Every directive is tried, not just the first match, so two directives covering one
        // finding are both marked used.
        for (std::size_t i = 0; i < directives_.size(); ++i) {
            const Directive& d = directives_[i];
            if (d.code != f.code) continue;
            // A line-targeted directive matches only findings of the script file itself; findings
            // of other files pass it.
            if (d.target != 0 && (d.target != f.line || f.file != scriptLabel_)) continue;
            silenced = used[i] = true;
        }
        if (!silenced) kept.push_back(f);
    }
    // Unused-directive warnings are appended after the kept findings and are not filtered
    // themselves; checkScript sorts everything afterwards.
    for (std::size_t i = 0; i < directives_.size(); ++i)
        if (!used[i])
            kept.push_back({scriptLabel_, directives_[i].line, Severity::warning, "unused-directive",
                            "nothing to ignore: no " + directives_[i].code + " finding" +
                                (directives_[i].target ? " on line " + std::to_string(directives_[i].target) : "")});
    return kept;
}

}  // namespace setup::check
