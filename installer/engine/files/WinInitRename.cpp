/*
 * Works only on text in memory: builds one rename entry and splices it in right after an existing
 * header, or appends it at the end under a new header.
 */
#include "installer/engine/files/WinInitRename.h"

namespace setup {
namespace {

// The header's offset when it starts a line; npos otherwise.
std::size_t findHeader(std::string_view text) {
    // A header that does not start a line, as in "x[Rename]\r\n", is skipped and the search goes
    // on from the next offset.
    for (std::size_t at = text.find(renameSectionHeader); at != std::string_view::npos;
         at = text.find(renameSectionHeader, at + 1))
        if (at == 0 || text[at - 1] == '\n') return at;
    return std::string_view::npos;
}

}  // namespace

std::string renameEntryLine(std::string_view destination, std::string_view source) {
    std::string line;
    line.reserve(destination.size() + source.size() + 3);
    line.append(destination).append("=").append(source).append("\r\n");
    return line;
}

void insertRenameEntry(std::string& iniText, std::string_view line) {
    const std::size_t header = findHeader(iniText);
    if (header != std::string::npos) {
        // Inserting at the header's end puts the newest entry above older ones.
        iniText.insert(header + renameSectionHeader.size(), line);
        return;
    }
    if (!iniText.empty() && iniText.back() != '\n') iniText.append("\r\n");
    iniText.append(renameSectionHeader).append(line);
}

}  // namespace setup
