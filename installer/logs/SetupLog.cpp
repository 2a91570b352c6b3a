#include "installer/logs/SetupLog.h"

#include "installer/logs/EarlierLogReader.h"
#include "installer/files/FileException.h"
#include "installer/files/PathText.h"

#include <algorithm>

namespace setup {
namespace {

// The log's folder always gets its backslash, even an empty one.
std::string logPathOf(std::string_view folder, std::string_view fileName) {
    std::string path(folder);
    if (path.empty() || path.back() != '\\') path += '\\';
    path += fileName;
    return path;
}

// The first byte of a complemented log: the complement of "[".
constexpr unsigned char complementOfBracket = 0xFF - '[';

}  // namespace

SetupLog::SetupLog(TextFileStore& store, std::string_view folder, std::string_view fileName, int mode,
                   bool disabled)
    : store_(store), fileName_(fileName), path_(logPathOf(folder, fileName)), disabled_(disabled) {
    if (disabled_) return;
    if (mode == existingLog) readEarlier();
    // The uninstaller removes the log by this entry; an earlier log whose
    // list lost it still gets it back.
    if (mode == newLog || mode == existingLog) addUnique(LogSection::appFiles, path_);
}

SetupLog::~SetupLog() {
    try {
        writeLog();
    } catch (const FileException&) {
    }
}

void SetupLog::addEntry(FileCategory category, LogKind kind, std::string_view text) {
    if (disabled_) return;
    if (const auto section = sectionFor(kind, category)) addUnique(*section, text);
}

void SetupLog::addCommonLine(std::string_view text) {
    if (disabled_) return;
    sections_[static_cast<std::size_t>(LogSection::common)].emplace_back(text);
}

void SetupLog::addUnique(LogSection section, std::string_view text) {
    auto& lines = sections_[static_cast<std::size_t>(section)];
    if (std::find(lines.begin(), lines.end(), text) == lines.end()) lines.emplace_back(text);
}

void SetupLog::moveTo(std::string_view folder) {
    if (disabled_) return;
    const std::string moved = logPathOf(folder, fileName_);
    if (moved == path_) return;
    auto& appFiles = sections_[static_cast<std::size_t>(LogSection::appFiles)];
    const bool fileAtOldPath = readEarlierFile_ || written_;
    const auto old = std::find(appFiles.begin(), appFiles.end(), path_);
    if (!fileAtOldPath && old != appFiles.end()) appFiles.erase(old);
    path_ = moved;
    // Nothing is at the new path yet: neither this log nor the earlier one.
    written_ = false;
    readEarlierFile_ = false;
    addUnique(LogSection::appFiles, path_);
}

void SetupLog::readEarlier() {
    const auto stored = store_.readWhole(path_);
    if (!stored) return;
    readEarlierFile_ = true;
    const std::string earlier = logTextOf(*stored);
    // "[COMMON]" is read by position (the uninstaller's dialog lines), so it
    // is kept exactly: blank lines and repetitions too.
    for (auto& line : readLogSectionAsItStands(earlier, nameOf(LogSection::common)))
        sections_[static_cast<std::size_t>(LogSection::common)].push_back(std::move(line));
    for (std::size_t i = 0; i < logSectionCount; ++i) {
        const auto section = static_cast<LogSection>(i);
        if (section == LogSection::common) continue;
        auto old = readLogSection(earlier, logSectionNames[i]);
        // The old file lists its entries newest first; taking them oldest
        // first keeps that order when the sections are reversed on writing,
        // so the merged log still names children before their parents.
        std::reverse(old.begin(), old.end());
        for (const auto& line : old) addUnique(section, line);
    }
}

std::string SetupLog::text() const {
    std::string out;
    for (std::size_t i = 0; i < logSectionCount; ++i) {
        out += '[';
        out += logSectionNames[i];
        out += "]\r\n";
        const auto& lines = sections_[i];
        auto emit = [&out](const std::string& line) {
            out += line;
            out += "\r\n";
        };
        if (static_cast<LogSection>(i) == LogSection::common)
            std::for_each(lines.begin(), lines.end(), emit);
        else
            std::for_each(lines.rbegin(), lines.rend(), emit);
    }
    return out;
}

void SetupLog::writeLog() {
    if (disabled_ || written_) return;
    written_ = true;
    // Beside the old file first: a reinstallation's earlier log is the only
    // record of that installation, and a short write must not cut it.
    if (!fitsPathBuffer(path_) || !store_.replaceWhole(path_, text())) {
        // Nothing recorded is lost: the entries stay and a later write retries.
        written_ = false;
        throw FileException(path_, FileException::diskFull);
    }
}

bool complementLogBytes(std::string& bytes) {
    if (bytes.empty() || bytes.front() != '[') return false;
    for (char& c : bytes) c = static_cast<char>(~static_cast<unsigned char>(c));
    return true;
}

std::string logTextOf(std::string stored) {
    if (!stored.empty() && static_cast<unsigned char>(stored.front()) == complementOfBracket)
        for (char& c : stored) c = static_cast<char>(~static_cast<unsigned char>(c));
    return stored;
}

void complementStoredLog(TextFileStore& store, const std::string& path) {
    auto bytes = store.readWhole(path);
    if (bytes && complementLogBytes(*bytes)) store.replaceWhole(path, *bytes);
}

}  // namespace setup
