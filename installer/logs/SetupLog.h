// The installation log setup.log: everything the installation created, the
// uninstaller's dialog texts and its before-uninstall command, collected in
// memory and written once into the application folder for the uninstaller.
#pragma once

#include "installer/logs/LogRecorder.h"
#include "installer/logs/LogTypes.h"
#include "installer/files/TextFileStore.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace setup {

class SetupLog : public LogRecorder {
public:
    // Mode newLog records the log's own path among the application files;
    // mode existingLog starts from the file already at the path (a
    // reinstallation over an earlier one), read back as text whether it was
    // stored as text or complemented, and lists its own path too.
    enum Mode { newLog = 2, existingLog = 3 };

    SetupLog(TextFileStore& store, std::string_view folder, std::string_view fileName, int mode, bool disabled);
    SetupLog(const SetupLog&) = delete;
    SetupLog& operator=(const SetupLog&) = delete;
    // Writes the file unless disabled or written; a failure is dropped here,
    // since nothing may leave a destructor.
    ~SetupLog() override;

    // Into the section chosen by kind and category, unless that section
    // holds the same text already. There is no current category: each entry
    // names its own, so one writer cannot change where another's entries go.
    void addEntry(FileCategory category, LogKind kind, std::string_view text) override;
    // Appended to "[COMMON]", repetitions kept.
    void addCommonLine(std::string_view text);

    // Moves the log to folder\file name (the folder the installation goes
    // into), keeping every entry. The new path is listed; the old one stays
    // listed only when a file is there (an earlier log read, or one written).
    // The log is written again at its new place.
    void moveTo(std::string_view folder);

    // Writes the file unless disabled or already written. Raises
    // FileException code 5 with the path when it cannot be written; the
    // entries stay, and a later call tries again.
    void writeLog();

    // The log will never be written, not even by the destructor.
    void discard() noexcept { disabled_ = true; }

    // The bytes writeLog writes.
    std::string text() const;

    const std::string& path() const noexcept { return path_; }
    bool disabled() const noexcept { return disabled_; }
    bool written() const noexcept { return written_; }
    // In the order of addition.
    const std::vector<std::string>& lines(LogSection section) const {
        return sections_[static_cast<std::size_t>(section)];
    }

private:
    void addUnique(LogSection section, std::string_view text);
    void readEarlier();

    TextFileStore& store_;
    std::string fileName_;
    std::string path_;
    bool disabled_;
    bool written_ = false;
    bool readEarlierFile_ = false;  // an earlier log was found at the path
    std::array<std::vector<std::string>, logSectionCount> sections_;
};

// Every byte replaced by its complement, when the text starts with "[" (a
// text log); false and unchanged otherwise, so it is never applied twice.
bool complementLogBytes(std::string& bytes);

// A stored log as text: a file that starts with the complement of "[" (0xA4)
// was complemented and is turned back; any other file is taken as it is.
std::string logTextOf(std::string stored);

// The complement step on the stored file: read whole, complemented when it is
// a text log, written beside it and moved over it. Silent when missing or
// unreadable, or when the new bytes cannot be stored whole.
// Callers name the file their run wrote, never one merely found.
void complementStoredLog(TextFileStore& store, const std::string& path);

}  // namespace setup
