// Recorders for the handler tests: every setup.log entry with its category
// and kind, and every error.log line, in the order they came.
#pragma once

#include "installer/logs/LogRecorder.h"

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace setup::testing {

// One recorded setup.log entry; equality over all three fields lets a test compare whole vectors
// of entries.
struct Entry {
    FileCategory category;
    LogKind kind;
    std::string text;
    bool operator==(const Entry& other) const {
        return std::tie(category, kind, text) == std::tie(other.category, other.kind, other.text);
    }
};

// Prints the enums as numbers, for example {4,0,text} for a shortcut file, so gtest failure
// messages show each entry.
inline std::ostream& operator<<(std::ostream& out, const Entry& entry) {
    return out << "{" << static_cast<int>(entry.category) << "," << static_cast<int>(entry.kind) << "," << entry.text
               << "}";
}

// Keeps every entry as it came, with no section mapping and no dropping of duplicates, unlike
// SetupLog.
class EntryRecorder : public LogRecorder {
public:
    void addEntry(FileCategory category, LogKind kind, std::string_view text) override {
        entries.push_back({category, kind, std::string(text)});
    }
    // Texts of one kind, in arrival order, across all categories.
    std::vector<std::string> texts(LogKind kind) const {
        std::vector<std::string> out;
        for (const auto& entry : entries)
            if (entry.kind == kind) out.push_back(entry.text);
        return out;
    }
    std::vector<Entry> entries;
};

class LineRecorder : public ErrorRecorder {
public:
    // Lines are stored as given, with no line end added.
    void addLine(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

}  // namespace setup::testing
