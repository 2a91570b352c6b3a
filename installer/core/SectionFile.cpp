/*
 * Parses a whole text once into a sorted list of readable line spans, then answers section queries
 * lazily. section() finds the header, locates its lines in that list and caches the result by
 * name. readText, readBool, line, lineCount and keyIndex all go through section(), and
 * lineNumberAt builds its table of LF positions on first use.
 */
#include "installer/core/SectionFile.h"

#include "installer/core/YesNoRules.h"
#include "installer/files/FileException.h"
#include "installer/files/PathText.h"

#include <algorithm>
#include <cctype>

namespace setup {
namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr std::string_view breakMarker = "<br>";
constexpr std::string_view tabMarker = "<tab>";

bool isBlankChar(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The first "[name]" anywhere in the text, compared exactly.
std::size_t findHeader(std::string_view text, std::string_view name) {
    // Builds "[" + name + "]", for example "[LICENSE_DIALOG]". The search does not check for a
    // line start, so the header also matches inside a value.
    std::string header;
    header.reserve(name.size() + 2);
    header += '[';
    header.append(name);
    header += ']';
    return text.find(header);
}

}  // namespace

// Works in one pass: at each '<' the two markers are tried, and anything else is copied.
// "a<br>b<tab>c" gives a, LF, CR, b, TAB, c, and "<<br>" gives "<" followed by LF CR.
std::string replaceMarkers(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const auto rest = text.substr(i);
            if (rest.substr(0, breakMarker.size()) == breakMarker) {
                out += "\n\r";
                i += breakMarker.size();
                continue;
            }
            if (rest.substr(0, tabMarker.size()) == tabMarker) {
                out += '\t';
                i += tabMarker.size();
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

SectionFile::SectionFile(std::string text) : text_(std::move(text)) {
    const std::string_view all(text_);
    // Every line the walk can reach starts just after a CR LF; it is read
    // only when it has a CR LF of its own and holds something besides blanks.
    for (std::size_t end = all.find(lineEnd); end != std::string_view::npos;) {
        // The text before the first CR LF is never indexed. In "[A]\r\nx=1\r\n" only "x=1" (bytes
        // 5 to 8) becomes a line, though the header search still finds "[A]".
        const std::size_t start = end + lineEnd.size();
        if (start >= all.size()) break;
        const std::size_t ownEnd = all.find(lineEnd, start);
        if (ownEnd == std::string_view::npos) break;
        if (!std::all_of(all.begin() + static_cast<std::ptrdiff_t>(start),
                         all.begin() + static_cast<std::ptrdiff_t>(ownEnd), isBlankChar))
            lines_.push_back({start, ownEnd});
        end = ownEnd;
    }
}

SectionFile SectionFile::open(std::string_view folder, std::string_view name, const Reader& read) {
    auto bytes = read(joinPath(folder, name));
    if (!bytes) throw FileException(std::string(name), FileException::cannotOpen);
    return SectionFile(std::move(*bytes));
}

// Results are cached, misses included, in a std::map whose references stay valid across later
// insertions, so callers may keep the returned reference.
const SectionFile::Section& SectionFile::section(std::string_view name) const {
    if (const auto it = sections_.find(name); it != sections_.end()) return it->second;
    Section found;
    const std::size_t at = findHeader(text_, name);
    const std::size_t end = at == std::string::npos ? std::string::npos : text_.find(lineEnd, at);
    if (end != std::string::npos) {
        // lower_bound on the start positions finds the first indexed line after the header's line.
        // It relies on lines_ being sorted, which holds because the constructor adds lines in text
        // order.
        const auto first = std::lower_bound(lines_.begin(), lines_.end(), end + lineEnd.size(),
                                            [](const Span& line, std::size_t pos) { return line.start < pos; });
        // The section ends before the first indexed line that begins with "[", or at the end of
        // the list.
        const auto last = std::find_if(first, lines_.end(), [this](const Span& line) { return text_[line.start] == '['; });
        found.first = static_cast<std::size_t>(first - lines_.begin());
        found.count = static_cast<std::size_t>(last - first);
    }
    return sections_.emplace(std::string(name), found).first->second;
}

std::optional<std::size_t> SectionFile::keyIndex(std::string_view sectionName, std::string_view key) const {
    const Section& s = section(sectionName);
    for (std::size_t i = s.first; i < s.first + s.count; ++i) {
        const std::string_view raw = lineText(i);
        // Markers hold no "=" and make none, so the first "=" is the same
        // before and after their replacement.
        const std::size_t equals = raw.find('=');
        if (equals == std::string_view::npos) continue;
        // Only the key part has its markers replaced before the exact comparison, and surrounding
        // blanks count.
        if (replaceMarkers(raw.substr(0, equals)) == key) return i - s.first;
    }
    return std::nullopt;
}

std::string SectionFile::readText(std::string_view sectionName, std::string_view key,
                                  std::string_view defaultText) const {
    const auto index = keyIndex(sectionName, key);
    if (!index) return std::string(defaultText);
    const std::string_view raw = lineText(section(sectionName).first + *index);
    // keyIndex matched a line containing "=", so the find succeeds; the value is everything after
    // the first "=".
    return replaceMarkers(raw.substr(raw.find('=') + 1));
}

bool SectionFile::readBool(std::string_view sectionName, std::string_view key, bool defaultValue) const {
    // A missing key and an empty value both come back empty and give the default; any other value
    // is judged by scriptReadsYes.
    const std::string value = readText(sectionName, key, {});
    if (value.empty()) return defaultValue;
    return scriptReadsYes(value);
}

std::size_t SectionFile::lineCount(std::string_view sectionName) const { return section(sectionName).count; }

std::optional<std::string> SectionFile::line(std::string_view sectionName, std::size_t index,
                                             bool replaceMarkerTexts) const {
    const Section& s = section(sectionName);
    if (index >= s.count) return std::nullopt;
    const std::string_view raw = lineText(s.first + index);
    return replaceMarkerTexts ? replaceMarkers(raw) : std::string(raw);
}

std::optional<std::size_t> SectionFile::lineNumber(std::string_view sectionName, std::size_t index) const {
    const Section& s = section(sectionName);
    if (index >= s.count) return std::nullopt;
    return lineNumberAt(lines_[s.first + index].start);
}

std::optional<std::size_t> SectionFile::headerLineNumber(std::string_view sectionName) const {
    const std::size_t at = findHeader(text_, sectionName);
    if (at == std::string::npos) return std::nullopt;
    return lineNumberAt(at);
}

std::size_t SectionFile::lineNumberAt(std::size_t position) const {
    // The LF positions are gathered once and kept in mutable members, which lets this const method
    // fill them.
    if (!lineFeedsFound_) {
        for (std::size_t at = text_.find('\n'); at != std::string::npos; at = text_.find('\n', at + 1))
            lineFeeds_.push_back(at);
        lineFeedsFound_ = true;
    }
    return 1 + static_cast<std::size_t>(std::lower_bound(lineFeeds_.begin(), lineFeeds_.end(), position) -
                                        lineFeeds_.begin());
}

}  // namespace setup
