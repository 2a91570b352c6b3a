// Where the installation reports what it installed (setup.log entries) and
// what went wrong (error.log lines). Record handlers and the driver talk to
// these two interfaces only, so the log's owner can decide how entries reach
// the log (under a lock, dropped after the run ended) and tests can record
// them.
#pragma once

#include "installer/logs/LogTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace setup {

class LogRecorder {
public:
    virtual ~LogRecorder() = default;
    // One entry of setup.log; the category says where the item belongs.
    virtual void addEntry(FileCategory category, LogKind kind, std::string_view text) = 0;
};

// Folders an installation step made, parents first, as folder entries.
inline void recordFolders(LogRecorder& log, FileCategory category, const std::vector<std::string>& folders) {
    for (const auto& folder : folders) log.addEntry(category, LogKind::folder, folder);
}

class ErrorRecorder {
public:
    virtual ~ErrorRecorder() = default;
    // One line of error.log, without its line end.
    virtual void addLine(std::string_view line) = 0;
};

}  // namespace setup
