#include "uninstaller/plan/UninstallLog.h"

#include "installer/logs/EarlierLogReader.h"

namespace uninstall {
namespace {

constexpr std::string_view productPrefix = "Application_Name=";

// Where the reader finds the section: its first occurrence, which must be a
// line of its own; npos otherwise.
std::size_t headerLine(std::string_view text, std::string_view name) {
    std::string header = "[";
    header.append(name);
    header += "]\r\n";
    const std::size_t at = text.find(header.substr(0, header.size() - 2));
    if (at == std::string_view::npos || text.compare(at, header.size(), header) != 0) return std::string_view::npos;
    return at == 0 || (at >= 2 && text.compare(at - 2, 2, "\r\n") == 0) ? at : std::string_view::npos;
}

}  // namespace

std::optional<UninstallLog> readUninstallLog(std::string_view text) {
    if (!text.starts_with("[COMMON]\r\n")) return std::nullopt;
    // In the installer's order: then no line of one section can hold the
    // header of a later one, and a log written back from these lines reads
    // the same.
    std::size_t previous = 0;
    for (std::string_view name : setup::logSectionNames) {
        const std::size_t at = headerLine(text, name);
        if (at == std::string_view::npos || (at <= previous && at != 0)) return std::nullopt;
        previous = at;
    }

    UninstallLog log;
    log.commonLines = setup::readLogSectionAsItStands(text, "COMMON");
    if (log.commonLines.empty() || !log.commonLines.front().starts_with(productPrefix)) return std::nullopt;
    log.productName = log.commonLines.front().substr(productPrefix.size());
    for (std::size_t i = 0; i < dialogLineCount && i + 1 < log.commonLines.size(); ++i)
        log.dialogLines[i] = log.commonLines[i + 1];
    for (std::size_t s = 1; s < setup::logSectionCount; ++s)
        log.sections[s] = setup::readLogSection(text, setup::logSectionNames[s]);
    return log;
}

std::string leftoverLogText(const std::vector<std::string>& commonLines,
                            const std::array<std::vector<std::string>, setup::logSectionCount>& sections) {
    std::string out = "[COMMON]\r\n";
    for (const auto& line : commonLines) out += line + "\r\n";
    for (std::size_t s = 1; s < setup::logSectionCount; ++s) {
        out += '[';
        out += setup::logSectionNames[s];
        out += "]\r\n";
        for (const auto& line : sections[s]) out += line + "\r\n";
    }
    return out;
}

}  // namespace uninstall
