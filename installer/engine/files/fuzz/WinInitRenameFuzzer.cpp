// The "[Rename]" insertion on any file bytes and any line: the first byte
// splits the rest of the input into the file and the line. The result must
// equal a line-by-line walk's, and once a header is there, a further entry
// must find it instead of adding another one.
#include "installer/engine/files/WinInitRename.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// The rule walked line by line: after the first line that starts with the
// header, else at the end under a new header on a line of its own.
std::string walkedLines(const std::string& before, const std::string& line) {
    const std::string_view header = setup::renameSectionHeader;
    for (std::size_t lineStart = 0; lineStart <= before.size();) {
        if (before.compare(lineStart, header.size(), header) == 0) {
            std::string result = before;
            result.insert(lineStart + header.size(), line);
            return result;
        }
        const std::size_t lineEnd = before.find('\n', lineStart);
        if (lineEnd == std::string::npos) break;
        lineStart = lineEnd + 1;
    }
    std::string result = before;
    if (!result.empty() && result.back() != '\n') result += "\r\n";
    return result.append(header).append(line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = data[0] % (input.size() + 1);
    const std::string before = input.substr(0, split);
    const std::string line = input.substr(split);

    std::string text = before;
    setup::insertRenameEntry(text, line);
    check(text == walkedLines(before, line));

    const std::size_t sizeBefore = text.size();
    setup::insertRenameEntry(text, "a=b\r\n");
    check(text.size() == sizeBefore + 5);
    return 0;
}
