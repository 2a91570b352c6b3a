/*
 * Finds a section header by plain text search and collects the CR LF lines that follow it,
 * stopping at a line that begins with "[". readLogSection skips blank lines through nextLine,
 * while readLogSectionAsItStands keeps them. In both, a line with no CR LF after it is not
 * returned.
 */
#include "installer/logs/EarlierLogReader.h"

namespace setup {
namespace {

constexpr std::string_view lineEnd = "\r\n";

bool isBlankChar(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Start of the next non-blank line after position p, or npos.
std::size_t nextLine(std::string_view text, std::size_t p) {
    for (;;) {
        const std::size_t end = text.find(lineEnd, p);
        if (end == std::string_view::npos) return std::string_view::npos;
        const std::size_t start = end + lineEnd.size();
        if (start >= text.size()) return std::string_view::npos;
        const std::size_t ownEnd = text.find(lineEnd, start);
        if (ownEnd == std::string_view::npos) return std::string_view::npos;  // never read
        bool blank = true;
        for (std::size_t i = start; i < ownEnd && blank; ++i) blank = isBlankChar(text[i]);
        // Blank means whitespace characters only. For "[A]" CR LF CR LF "x" CR LF, the empty line
        // is skipped and the start of x, at 7, is returned.
        if (!blank) return start;
        p = start;
    }
}

std::size_t headerAt(std::string_view text, std::string_view name) {
    std::string header(1, '[');
    header.append(name);
    header += ']';
    // The first match anywhere counts, even one inside another line.
    return text.find(header);
}

}  // namespace

std::vector<std::string> readLogSection(std::string_view text, std::string_view name) {
    std::vector<std::string> lines;
    const std::size_t at = headerAt(text, name);
    if (at == std::string_view::npos) return lines;
    for (std::size_t line = nextLine(text, at); line != std::string_view::npos && text[line] != '[';
         line = nextLine(text, line)) {
        // nextLine only returns lines that have their own CR LF, so this find always succeeds.
        lines.emplace_back(text.substr(line, text.find(lineEnd, line) - line));
    }
    return lines;
}

std::vector<std::string> readLogSectionAsItStands(std::string_view text, std::string_view name) {
    std::vector<std::string> lines;
    const std::size_t at = headerAt(text, name);
    if (at == std::string_view::npos) return lines;
    std::size_t start = text.find(lineEnd, at);
    while (start != std::string_view::npos) {
        start += lineEnd.size();
        const std::size_t end = text.find(lineEnd, start);
        // For "[A]" CR LF CR LF "x" CR LF "[B]", this gives "" and "x": the blank line is kept,
        // and the loop stops before "[B]".
        if (end == std::string_view::npos || text.substr(start, 1) == "[") break;
        lines.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

}  // namespace setup
