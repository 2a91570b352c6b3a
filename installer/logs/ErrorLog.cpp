/*
 * Keeps error lines in memory until write stores them as one file in the application folder and
 * then reports that file to the log recorder. The destructor makes the last write attempt.
 */
#include "installer/logs/ErrorLog.h"

#include "installer/files/FileException.h"
#include "installer/files/PathText.h"

namespace setup {

ErrorLog::ErrorLog(TextFileStore& store, std::string_view appFolder, LogRecorder& log)
    : store_(store), path_(std::string(appFolder) + "\\error.log"), log_(log) {}

ErrorLog::~ErrorLog() {
    try {
        write();
    } catch (const FileException&) {
    }
}

void ErrorLog::addLine(std::string_view line) { lines_.emplace_back(line); }

std::string ErrorLog::text() const {
    std::string out;
    for (const auto& line : lines_) {
        out += line;
        out += "\r\n";
    }
    return out;
}

void ErrorLog::write() {
    if (lines_.empty()) return;
    // A path that fitsPathBuffer rejects and a failed replace end the same way: the disk-full
    // code, with lines_ left whole.
    if (!fitsPathBuffer(path_) || !store_.replace(path_, text())) throw FileException(path_, FileException::diskFull);
    // Cleared before the entry is recorded, so a later write, such as the destructor's, returns at
    // once and the file is not recorded twice.
    lines_.clear();
    log_.addEntry(FileCategory::application, LogKind::file, path_);
}

}  // namespace setup
