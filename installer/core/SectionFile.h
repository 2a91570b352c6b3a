// The installer's reader of sectioned text files (Setup.ini, the language
// files): the whole text in memory, unchanged. A section starts at the first
// occurrence of "[name]" anywhere in the text; its lines are the following
// non-blank CR LF lines up to one that begins with "[". A last line without
// CR LF is never read. Lines are indexed once, so reading every line of a
// section costs time in proportion to its size.
//
// Not safe for use from two threads at once (section positions are cached on
// first use); the settings store serialises its use.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace setup {

// "<br>" becomes LF CR, "<tab>" a TAB; the search goes on after each
// replacement, so replacements do not nest.
std::string replaceMarkers(std::string_view text);

class SectionFile {
public:
    // A whole file's bytes by path; nothing when it cannot be opened or read.
    using Reader = std::function<std::optional<std::string>(const std::string& path)>;

    explicit SectionFile(std::string text);

    // Reads folder + "\" + name (no backslash added when the folder is empty
    // or ends with one). Raises FileException code 2 with the name as given.
    static SectionFile open(std::string_view folder, std::string_view name, const Reader& read);

    // The value of the first line of the section whose key (text before its
    // first "=") equals the key exactly, markers replaced; the default when
    // no line matches. Nothing is trimmed.
    std::string readText(std::string_view section, std::string_view key, std::string_view defaultText) const;
    // The script's own yes/no rule: empty gives the default; "yes" or "true"
    // in any letter case, or a leading "1", is true.
    bool readBool(std::string_view section, std::string_view key, bool defaultValue) const;
    // Number of lines of the section; 0 when it is missing.
    std::size_t lineCount(std::string_view section) const;
    // The index-th line (from 0) without its CR LF, markers replaced when
    // asked; nothing when the section is missing or shorter.
    std::optional<std::string> line(std::string_view section, std::size_t index, bool replaceMarkerTexts) const;

    // Where things are, for reports: line numbers count from 1 and advance at
    // every LF, as an editor shows them (a lone LF ends no line the reader
    // sees, but it does end one on the author's screen).
    // The index (from 0) of the line readText takes the value from.
    std::optional<std::size_t> keyIndex(std::string_view section, std::string_view key) const;
    // The line number of the section's index-th line; none when it has no such line.
    std::optional<std::size_t> lineNumber(std::string_view section, std::size_t index) const;
    // The line number of the place the section is found (its first "[name]");
    // none when the section is missing.
    std::optional<std::size_t> headerLineNumber(std::string_view section) const;
    // The line number of a byte position of the text.
    std::size_t lineNumberAt(std::size_t position) const;

    const std::string& text() const noexcept { return text_; }

private:
    struct Span {
        std::size_t start;
        std::size_t end;  // position of the line's own CR LF
    };
    struct Section {
        std::size_t first = 0;  // index into lines_
        std::size_t count = 0;
    };

    const Section& section(std::string_view name) const;
    std::string_view lineText(std::size_t index) const {
        return std::string_view(text_).substr(lines_[index].start, lines_[index].end - lines_[index].start);
    }

    std::string text_;
    mutable std::vector<std::size_t> lineFeeds_;  // positions of every LF, made on first use
    mutable bool lineFeedsFound_ = false;
    std::vector<Span> lines_;  // every readable (non-blank, CR LF ended) line after a CR LF, in order
    mutable std::map<std::string, Section, std::less<>> sections_;
};

}  // namespace setup
