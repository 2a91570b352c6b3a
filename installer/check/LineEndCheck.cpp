// The reader's line rules: CR LF ends a line, a last line without it is
// never read, and a section starts at the first "[NAME]" anywhere, even
// inside a value.
#include "installer/check/CheckContext.h"

#include "installer/core/ScriptKeys.h"
#include "installer/engine/driver/InstallSections.h"

#include <algorithm>
#include <map>
#include <set>

namespace setup::check {
namespace {

// The same six characters that isspace accepts in the C locale.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Headers written at the start of a line: name and the line numbers they are on.
std::map<std::string, std::vector<std::size_t>, std::less<>> headersAtLineStarts(const SectionFile& file) {
    // A line counts as a header when it starts with '[' and has a ']' before the line's end. The
    // name is the text between them. Line numbers are pushed in file order, so front() is the
    // first occurrence.
    std::map<std::string, std::vector<std::size_t>, std::less<>> headers;
    const std::string& text = file.text();
    for (std::size_t start = 0; start < text.size();) {
        // With no further LF, find returns npos and min clamps it to the text's size, so the last
        // line runs to the end.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (text[start] == '[') {
            const std::size_t close = text.find(']', start);
            if (close != std::string::npos && close < end)
                headers[text.substr(start + 1, close - start - 1)].push_back(file.lineNumberAt(start));
        }
        start = end + 1;
    }
    return headers;
}

}  // namespace

void checkLineEnds(const SectionFile& file, std::string_view label, Findings& findings) {
    const std::string& text = file.text();
    // With no LF at all nothing is reported here. With LF but no CR LF anywhere there is one error
    // for the whole file. With both, every LF without a CR before it is reported.
    if (text.find("\r\n") == std::string::npos) {
        if (text.find('\n') != std::string::npos)
            findings.error(label, 1, "no-crlf",
                           "the file has no CR LF line ends: the installer reads none of its lines (save it with "
                           "Windows line ends)");
    } else {
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
            if (at == 0 || text[at - 1] != '\r')
                findings.error(label, file.lineNumberAt(at), "lone-lf",
                               "the line ends with LF alone: the installer reads it and the next line as one line");
    }
    const std::size_t lastEnd = text.rfind("\r\n");
    // tail is everything after the last CR LF, or the whole text without one. "A=1\r\nB=2" has
    // tail "B=2", which is not blank and so is an error.
    const std::size_t tail = lastEnd == std::string::npos ? 0 : lastEnd + 2;
    if (std::any_of(text.begin() + static_cast<std::ptrdiff_t>(tail), text.end(), [](char c) { return !isBlank(c); }))
        findings.error(label, file.lineNumberAt(text.size()), "last-line-unread",
                       "the last line has no CR LF at its end and is never read: end the file with a line break");
}

void checkSectionHeaders(const SectionFile& file, std::string_view label, const std::set<std::string>& readNames,
                         Findings& findings) {
    const auto headers = headersAtLineStarts(file);
    // Both the names the reader uses and the names written at line starts are tested, so an
    // unknown section with a duplicate is caught too.
    std::set<std::string> names = readNames;
    for (const auto& [name, lines] : headers) names.insert(name);
    for (const std::string& name : names) {
        const auto found = file.headerLineNumber(name);
        if (!found) continue;
        const auto it = headers.find(name);
        // The reader's first match for the name must be the first header written at a line start.
        // Otherwise it finds "[NAME]" earlier, inside some value, or only there.
        const bool atLineStart = it != headers.end() && it->second.front() == *found;
        if (!atLineStart) {
            std::string text = "\"[" + name + "]\" inside a line: the installer takes the section [" + name +
                               "] to start here";
            if (it != headers.end()) text += ", not at its header on line " + std::to_string(it->second.front());
            findings.error(label, *found, "header-in-value", text);
        }
        // Every line-start header after the first is a duplicate. The message names the line the
        // reader actually uses, which may lie inside a value.
        if (it != headers.end())
            for (std::size_t i = 1; i < it->second.size(); ++i)
                findings.warning(label, it->second[i], "duplicate-section",
                                 "the section [" + name + "] appears again: the installer reads only the first, on line " +
                                     std::to_string(*found));
    }
}

void checkLineEnds(CheckContext& context) {
    checkLineEnds(context.script(), context.scriptLabel(), context.findings());
    std::set<std::string> names;
    // The script's known names are its settings sections plus the install sections. Any header
    // written at a line start outside them gets one unknown-section warning at its first line.
    for (const ScriptSection& s : scriptSettingsSections()) names.insert(s.name);
    for (const InstallSection& s : installSections) names.insert(std::string(s.name));
    checkSectionHeaders(context.script(), context.scriptLabel(), names, context.findings());

    for (const auto& [name, lines] : headersAtLineStarts(context.script()))
        if (!names.count(name))
            context.findings().warning(context.scriptLabel(), lines.front(), "unknown-section",
                                       "the installer never reads a section [" + name + "]");
}

}  // namespace setup::check
